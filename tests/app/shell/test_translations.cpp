// Every translation id the station shows has its English. The compiled
// English translation is installed behind a translator that records each id
// the station asks for and the English lacks, then, for each vehicle type on
// every board the simulator knows, the main window is built with every page
// the station has and, with the board announced on an old and a new
// firmware, every page of every container is translated again (its form,
// its text table with its combo items and tabs), with every text its tables
// can raise in a box: block titles, refusal, unread and walk boxes, import
// report lines, action questions (OvParamPage::tableTextIds()) and the
// engine's own boxes (the ids the translation source holds for the engine's
// own code). The menus, the installation guide's welcome page and its
// wizard with each step, the live telemetry's value texts, the start-up
// dialogs and the titles of the background blocks (every entry of the
// catalogue, every channel) are translated the same way. The suite fails on every id shown
// without its English, naming where, the context and the id.
//
// An id is what translations/update-ts.sh collects, by the script's own rule,
// read from the script so the two cannot part: one word of letters, digits
// and underscores with a capital after a small letter or an underscore
// between letters ("MsgInfo", "CmRefChan0", "FC_WAITING"), or one of its
// prefixes (Msg, Lab, Btn, ...) followed by a capital or a digit
// ("Cmb300", "LabUSec"); and every text the translation source holds in its
// context whatever its shape, what the code marks for translation
// ("Labkilogram", "Info"). An empty text, a number, a unit or a word of
// English ("Hz", "m/s", "KP", "Form", "Action") passes through a form's
// translation as it is and is no id.

#include "stationwindow.h"

#include "installwizardform.h"
#include "ovparampage.h"
#include "ovselectfirmwaredialog.h"
#include "ovstartupwaitdialog.h"
#include "ovsynccatalogue.h"
#include "ovtelemetrypage.h"
#include "wizardwelcomeform.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamReader>
#include <QtWidgets/QPushButton>
#include <QtTest/QtTest>

#include <algorithm>

// The recorder is a member of the suite's class: a namespace of its own,
// not an anonymous one.
namespace translationcheck {

// The script's rule of an id by its shape: its patterns ID_WORD and
// ID_HUMP, or CODE_ID over its ID_PREFIXES.
class IdRule
{
public:
    bool load(const QString &scriptPath)
    {
        QFile file(scriptPath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QString script = QString::fromUtf8(file.readAll());
        // NAME = re.compile(r"pattern" ...): the pattern.
        const auto pattern = [&script](const char *name) {
            return QRegularExpression(QStringLiteral("^%1 = re\\.compile\\(r\"([^\"]*)\"").arg(QLatin1String(name)),
                                      QRegularExpression::MultilineOption)
                .match(script)
                .captured(1);
        };
        const QRegularExpression tuple(QStringLiteral("^ID_PREFIXES = \\(([^)]*)\\)"),
                                       QRegularExpression::MultilineOption);
        QStringList prefixes;
        auto quoted = QRegularExpression(QStringLiteral("\"(\\w+)\"")).globalMatch(tuple.match(script).captured(1));
        while (quoted.hasNext())
            prefixes << quoted.next().captured(1);
        const QString anyPrefix = prefixes.join(QLatin1Char('|'));
        m_word.setPattern(pattern("ID_WORD"));
        m_hump.setPattern(pattern("ID_HUMP"));
        m_prefixed.setPattern(pattern("CODE_ID").replace(QLatin1String("%s"), anyPrefix));
        return !anyPrefix.isEmpty() && !m_word.pattern().isEmpty() && !m_hump.pattern().isEmpty()
               && m_prefixed.pattern().contains(anyPrefix) && m_word.isValid() && m_hump.isValid()
               && m_prefixed.isValid();
    }

    bool isId(const QString &text) const
    {
        return (m_word.match(text).hasMatch() && m_hump.match(text).hasMatch()) || m_prefixed.match(text).hasMatch();
    }

private:
    QRegularExpression m_word, m_hump, m_prefixed;
};

// The English translation, asked through a translator that notes every id
// it lacks and where the station stood when it asked. Qt asks every
// installed translator in turn until one answers, so this one is the only
// English installed: a miss it notes is a text the operator sees raw.
class MissRecorder : public QTranslator
{
public:
    bool loadEnglish(const QString &path) { return m_english.load(path); }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        const QString text = m_english.translate(context, sourceText, disambiguation, n);
        if (text.isEmpty()) {
            const QString source = QString::fromUtf8(sourceText);
            const QString key = QStringLiteral("%1 / %2").arg(QLatin1String(context), source);
            if (rule.isId(source) || held.contains(key)) {
                QStringList &places = misses[key];
                if (!places.contains(where))
                    places << where;
            }
        }
        return text;
    }
    bool isEmpty() const override { return false; }

    IdRule rule;
    // "context / text" of every text the translation source holds.
    QSet<QString> held;
    // Where the station stands while it is asked (a page, a step).
    QString where;
    // "context / id" -> where it was asked.
    mutable QMap<QString, QStringList> misses;

private:
    QTranslator m_english;
};

} // namespace translationcheck

namespace {

// The texts of the translation source, by context.
QHash<QString, QStringList> sourceTexts()
{
    QFile file(QStringLiteral(GNC_SOURCE_DIR "/translations/stratel_en_US.ts"));
    QHash<QString, QStringList> texts;
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString name;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            name = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            texts[name] << xml.readElementText();
    }
    return texts;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void recorderNotesIdsOnly();
    void startupDialogs();
    void catalogueTitles();
    void everyShownIdHasEnglish_data();
    void everyShownIdHasEnglish();

private:
    // Translates a page again, and every text its tables (and those of the
    // pages inside it) can raise in a box, in the page's context.
    void translatePage(KrPrivateWidget &page, const QString &where);
    // One line per id asked without English; empty when none was.
    QStringList missed() const;

    translationcheck::MissRecorder m_recorder;
    QStringList m_engineIds;
};

void TestTranslations::initTestCase()
{
    QVERIFY2(m_recorder.loadEnglish(QCoreApplication::applicationDirPath() + "/stratel_en_US.qm"),
             "the compiled English translation is missing beside the test");
    QVERIFY2(m_recorder.rule.load(QStringLiteral(GNC_SOURCE_DIR "/translations/update-ts.sh")),
             "translations/update-ts.sh no longer states its rule of an id as ID_PREFIXES, ID_WORD, "
             "ID_HUMP and CODE_ID");
    QVERIFY(QCoreApplication::installTranslator(&m_recorder));
    const QHash<QString, QStringList> texts = sourceTexts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        for (const QString &text : it.value())
            m_recorder.held.insert(QStringLiteral("%1 / %2").arg(it.key(), text));
    // The engine's own texts (its boxes, the refusal of an editor's input):
    // what the translation source holds for the engine's code.
    m_engineIds = texts.value(QStringLiteral("OvParamPage"));
    QVERIFY(m_engineIds.contains(QStringLiteral("MsgInputOutOfRange")));
}

void TestTranslations::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_recorder);
}

void TestTranslations::init()
{
    m_recorder.misses.clear();
}

QStringList TestTranslations::missed() const
{
    QStringList lines;
    for (auto it = m_recorder.misses.cbegin(); it != m_recorder.misses.cend(); ++it) {
        // A page's name says more than the window being built.
        const QStringList &places = it.value();
        const auto page = std::find_if(places.cbegin(), places.cend(), [](const QString &place) {
            return place.startsWith(QLatin1String("firmware"));
        });
        const QString first = page != places.cend() ? *page : places.first();
        lines << QStringLiteral("no English: %1 on %2%3")
                     .arg(it.key(), first,
                          places.size() > 1 ? QStringLiteral(" (and %1 more places)").arg(places.size() - 1)
                                            : QString());
    }
    return lines;
}

void TestTranslations::translatePage(KrPrivateWidget &page, const QString &where)
{
    m_recorder.where = where;
    page.retranslate();
    QList<OvParamPage *> params = page.findChildren<OvParamPage *>();
    if (auto *self = qobject_cast<OvParamPage *>(&page))
        params.prepend(self);
    for (OvParamPage *p : qAsConst(params)) {
        const QByteArray context = p->metaObject()->className();
        m_recorder.where = p == &page ? where : where + "/" + context;
        for (const QString &id : p->tableTextIds() + m_engineIds)
            QCoreApplication::translate(context.constData(), id.toUtf8().constData());
    }
}

// The rule of what counts as an id, and a miss noted with where it was: by
// its shape anywhere, by the translation source in its own context only.
void TestTranslations::recorderNotesIdsOnly()
{
    const QString held = QStringLiteral("OvOther2CheckParamForm / Labheld");
    m_recorder.held.insert(held);
    m_recorder.where = QStringLiteral("here");
    for (const char *text : {"CmNoSuchText", "FC_NO_SUCH_STATE", "Cmb999", "Labheld", "Labnosuch", "Cmb", "Info",
                             "Action", "Table", "Form", "Hz", "ms", "m/s", "KP", "100", "", "Two words"})
        QCoreApplication::translate("OvOther2CheckParamForm", text);
    m_recorder.held.remove(held);
    QCOMPARE(QCoreApplication::translate("OvOther2CheckParamForm", "BtnDownload"), QStringLiteral("Download"));
    QCOMPARE(QCoreApplication::translate("BasicProfileFlightForm", "Labkilogram"), QStringLiteral("kg"));
    QCOMPARE(missed(), QStringList({"no English: OvOther2CheckParamForm / CmNoSuchText on here",
                                    "no English: OvOther2CheckParamForm / Cmb999 on here",
                                    "no English: OvOther2CheckParamForm / FC_NO_SUCH_STATE on here",
                                    "no English: OvOther2CheckParamForm / Labheld on here"}));
}

// The start-up dialogs: the wait, and the vehicle-type choice with each
// choice and each detected type.
void TestTranslations::startupDialogs()
{
    m_recorder.where = QStringLiteral("OvStartupWaitDialog");
    {
        OvStartupWaitDialog wait;
    }
    m_recorder.where = QStringLiteral("OvSelectFirmwareDialog");
    OvSelectFirmwareDialog select;
    for (const char *name : {"btnMR", "btnFW", "btnQP"}) {
        auto *button = select.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(button);
        button->click();
    }
    for (int type = 1; type <= 3; ++type)
        select.onFirwareProtocolType(type);
    QCOMPARE(missed(), QStringList());
}

// The titles that name a block no page shows: every entry's (those the
// factory does not build too) and every channel's, through the lookup that
// boxes and log lines use.
void TestTranslations::catalogueTitles()
{
    m_recorder.where = QStringLiteral("the background block catalogue");
    for (const OvSyncBlockEntry &e : OvSyncCatalogue::entries()) {
        if (qstrlen(e.titleKey) > 0)
            QCoreApplication::translate(OvSyncCatalogue::titleContext, e.titleKey);
        for (int id = e.id; id <= e.lastId; ++id)
            OvSyncCatalogue::title(id);
    }
    QCOMPARE(missed(), QStringList());
}

void TestTranslations::everyShownIdHasEnglish_data()
{
    apptest::addBoardRows();
}

void TestTranslations::everyShownIdHasEnglish()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    m_recorder.where = QStringLiteral("the main window as it is built");
    apptest::StationWindow station(vehicle, deviceCode);
    QVERIFY(station.ready());
    GNCParaConfigMainWindow &window = station.window();

    int pages = 0;
    for (int major : apptest::StationWindow::firmwareMajors()) {
        const QString firmware = QStringLiteral("firmware %1: ").arg(major);
        m_recorder.where = firmware + "the board announced";
        station.announce(major);
        for (const apptest::StationPage &p : station.pages()) {
            translatePage(*p.page, firmware + p.name());
            ++pages;
        }
        // The window itself: its title, status bar and menus, its pages
        // outside the containers, and the texts the live telemetry shows
        // with the values.
        m_recorder.where = firmware + "the main window";
        window.setLanguage(QStringLiteral("en_US"));
        for (OvTelemetryPage *telemetry : window.findChildren<OvTelemetryPage *>()) {
            const QByteArray context = telemetry->metaObject()->className();
            m_recorder.where = firmware + context;
            for (const QString &id : telemetry->tableTextIds())
                QCoreApplication::translate(context.constData(), id.toUtf8().constData());
        }

        // The installation guide: its welcome page, then the wizard and
        // each of its steps.
        m_recorder.where = firmware + "the installation guide";
        window.onInstallGuideTrigged();
        auto *welcome = window.findChild<WizardWelcomeForm *>();
        QVERIFY(welcome);
        translatePage(*welcome, firmware + "WizardWelcomeForm");
        m_recorder.where = firmware + "the installation wizard as it is built";
        if (!window.findChild<InstallWizardForm *>())
            welcome->findChild<QPushButton *>(QStringLiteral("BtnStart"))->click();
        auto *wizard = window.findChild<InstallWizardForm *>();
        QVERIFY(wizard);
        translatePage(*wizard, firmware + "InstallWizardForm");
    }
    QVERIFY(pages > 0); // the window built its containers

    const QStringList lines = missed();
    for (const QString &line : lines)
        qWarning("%s", qPrintable(line));
    QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("%1 ids shown without English (listed above)")
                                             .arg(lines.size())));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
