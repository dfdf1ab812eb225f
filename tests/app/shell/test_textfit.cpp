// Every English text the station shows fits its widget. The main window is
// built for each vehicle type with the compiled English translation, offscreen,
// and walked through the widget tree: every page of every stacked widget (the
// content guide's containers, their pages and the tabs in them) is brought to
// the front in turn, and every visible label, button, check box, radio
// button, group-box title and combo-box item is measured with its font
// against the room its widget gives it. The link dialog (in both link modes)
// and the start-up dialogs are measured the same way. Pages added later are
// checked without a change here.

#include "apptestsupport.h"

#include "communicationcfgdialog.h"
#include "gncparaconfigmainwindow.h"
#include "ovresources.h"
#include "ovselectfirmwaredialog.h"
#include "ovstartupwaitdialog.h"
#include "ovstratelinstance.h"
#include "progressbar.h"
#include "telemetrykeyitem.h"

#include <QtCore/QTranslator>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolButton>
#include <QtTest/QtTest>

#include <memory>

namespace {

using namespace apptest;

// Where a widget sits: the object names (or class names) from its window down.
QString widgetPath(const QWidget *w)
{
    QStringList parts;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                : p->objectName());
        if (p->isWindow())
            break;
    }
    return parts.join(QLatin1Char('/'));
}

int mnemonicWidth(const QFontMetrics &fm, const QString &text)
{
    return fm.size(Qt::TextShowMnemonic, text).width();
}

// Collects every text that does not fit, as "path: "text" needs N px, has M".
class FitCheck
{
public:
    QStringList clipped;
    int measured = 0;

    // One line per clipped text (the test's failure message is cut short).
    QString summary()
    {
        clipped.removeDuplicates();
        for (const QString &line : qAsConst(clipped))
            qWarning("%s", qPrintable(line));
        return QStringLiteral("%1 texts do not fit (listed above)").arg(clipped.size());
    }

    // Measures the widgets of `root` that are shown, then brings every page
    // of each stacked widget below it to the front and measures that page.
    void walk(QWidget *root)
    {
        settle(root);
        for (QWidget *w : root->findChildren<QWidget *>()) {
            if (w->window() != root->window() || !w->isVisible() || insideStack(w, root))
                continue;
            measure(w);
        }
        for (QStackedWidget *stack : outerStacks(root)) {
            const int current = stack->currentIndex();
            for (int i = 0; i < stack->count(); ++i) {
                stack->setCurrentIndex(i);
                walk(stack->widget(i));
            }
            stack->setCurrentIndex(current);
        }
    }

private:
    static void settle(QWidget *w)
    {
        for (QWidget *p = w; p; p = p->parentWidget())
            if (p->layout())
                p->layout()->activate();
        QCoreApplication::processEvents();
    }

    // True when a stacked widget stands between `w` and `root`: its page is
    // measured when that stack is walked.
    static bool insideStack(const QWidget *w, const QWidget *root)
    {
        for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
            if (qobject_cast<const QStackedWidget *>(p))
                return true;
        return false;
    }

    // The stacked widgets below `root` with no other stacked widget between.
    static QList<QStackedWidget *> outerStacks(QWidget *root)
    {
        QList<QStackedWidget *> out;
        for (QStackedWidget *s : root->findChildren<QStackedWidget *>())
            if (s->window() == root->window() && !insideStack(s, root))
                out.append(s);
        return out;
    }

    void report(const QWidget *w, const QString &text, int need, int have)
    {
        if (need > have)
            clipped << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                           .arg(widgetPath(w), text)
                           .arg(need)
                           .arg(have);
    }

    void measure(QWidget *w)
    {
        ++measured;
        // A value bar paints its own caption; its label text is never shown.
        if (qobject_cast<ProgressBar *>(w))
            return;
        if (auto *label = qobject_cast<QLabel *>(w))
            measureLabel(label);
        else if (auto *check = qobject_cast<QCheckBox *>(w))
            measureIndicatorButton(check, QStyle::SE_CheckBoxContents);
        else if (auto *radio = qobject_cast<QRadioButton *>(w))
            measureIndicatorButton(radio, QStyle::SE_RadioButtonContents);
        else if (auto *push = qobject_cast<QPushButton *>(w))
            measurePushButton(push);
        else if (auto *tool = qobject_cast<QToolButton *>(w))
            measureToolButton(tool);
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            measureGroupTitle(group);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            measureCombo(combo);
    }

    void measureLabel(QLabel *label)
    {
        const QString text = label->text();
        if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
            return;
        const QFontMetrics fm = label->fontMetrics();
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        const int have = room.width() - indent;
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (label->wordWrap()) {
            // Wrapped text: every word fits the width, the lines the height.
            report(label, text, label->heightForWidth(label->width()), label->height());
            for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
                if (!rich)
                    report(label, word, fm.horizontalAdvance(word), have);
            return;
        }
        int need = 0;
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            need = qCeil(doc.idealWidth());
        } else {
            const QSize size = fm.size(0, text);
            need = size.width();
            if (text.contains(QLatin1Char('\n')))
                report(label, text, size.height(), room.height());
        }
        report(label, text, need, have);
    }

    // A button's style option as the style sees it, and the width its text
    // (and icon) takes.
    static QStyleOptionButton buttonOption(const QAbstractButton *button)
    {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        return opt;
    }
    static int buttonNeed(const QAbstractButton *button)
    {
        int need = mnemonicWidth(button->fontMetrics(), button->text());
        if (!button->icon().isNull())
            need += button->iconSize().width() + 4;
        return need;
    }

    void measureIndicatorButton(QAbstractButton *button, QStyle::SubElement contents)
    {
        if (button->text().isEmpty())
            return;
        const QStyleOptionButton opt = buttonOption(button);
        const QRect room = button->style()->subElementRect(contents, &opt, button);
        report(button, button->text(), buttonNeed(button), room.width());
    }

    void measurePushButton(QPushButton *button)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton opt = buttonOption(button);
        if (button->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (button->menu())
            opt.features |= QStyleOptionButton::HasMenu;
        int have = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button).width();
        if (button->menu())
            have -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button);
        report(button, button->text(), buttonNeed(button), have);
    }

    void measureToolButton(QToolButton *button)
    {
        if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        report(button, button->text(), button->sizeHint().width(), button->width());
    }

    void measureGroupTitle(QGroupBox *group)
    {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = Qt::Alignment(group->alignment());
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group->isFlat())
            opt.features |= QStyleOptionFrame::Flat;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
        const int need = qMax(title.left(), 0) + mnemonicWidth(group->fontMetrics(), group->title());
        report(group, group->title(), need, group->width());
    }

    void measureCombo(QComboBox *combo)
    {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        opt.iconSize = combo->iconSize();
        opt.subControls = QStyle::SC_All;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                           QStyle::SC_ComboBoxEditField, combo);
        // The shown item is drawn one pixel in from each side of the field.
        const int have = field.width() - 2;
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            if (text.isEmpty())
                continue;
            int need = combo->fontMetrics().horizontalAdvance(text);
            if (!combo->itemIcon(i).isNull())
                need += combo->iconSize().width() + 4;
            report(combo, text, need, have);
        }
    }
};

// The English translation the build compiles beside the tests.
struct English
{
    English()
    {
        loaded = translator.load(QCoreApplication::applicationDirPath() + "/stratel_en_US.qm");
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~English() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindow_data();
    void mainWindow();
    void startupDialogs();

private:
    std::unique_ptr<English> english;
};

void TestTextFit::initTestCase()
{
    ovInitResources();
    english.reset(new English);
    QVERIFY2(english->loaded, "the compiled English translation is missing beside the test");
}

void TestTextFit::mainWindow_data()
{
    // Groups and pages only some controllers and settings have too.
    apptest::addStationVariantRows();
}

void TestTextFit::mainWindow()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(bool, tiltRotor);
    TempWorkDir work;
    DialogRecorder boxes;
    const quint16 stationPort = freeUdpPort();
    SimPeer sim(vehicle, stationPort, deviceCode);
    OvStratelInstance *state = OvStratelInstance::instance();
    const bool tiltBefore = state->tiltRotorFeature();
    const tVer firmwareBefore = state->firmwareVersion();
    state->setTiltRotorFeature(tiltRotor);
    QVERIFY(writeFile(work.path() + "/sysconfig.xml", sysconfigXml(vehicle, sim.port(), stationPort)));
    // The editor limits the station is shipped with: the range labels show them.
    QVERIFY(QFile::copy(QStringLiteral(GNC_SOURCE_DIR "/config/gncctrlparaformconfig.xml"),
                        work.path() + "/gncctrlparaformconfig.xml"));
    OvStratelInstance::instance()->setFirmwareType(vehicle);

    QTranslator unused;
    QMap<QString, QString> files{{QStringLiteral("en_US"), english->translator.filePath()}};
    GNCParaConfigMainWindow window;
    window.setTranslator(&unused, &files);
    window.setLanguage(QStringLiteral("en_US"));
    window.show();
    state->setTiltRotorFeature(tiltBefore);
    if (deviceCode) {
        // The controller's version as the detector reports it.
        tVer version;
        version.deviceCode = uchar(deviceCode);
        version.major = 2;
        version.minor = 3;
        version.patch = 4;
        state->setFirmwareVersion(version);
        window.onUpdateGNCVerType();
    }

    // The status bar with values as wide as a flight gives them.
    TelemetryKeyItem item;
    item.navStatus = 0; // "AHRS", the wider of the two
    item.satelliteCount = 28;
    item.airspeed = 9999;           // 99.99 m/s
    item.voltage = 5040;            // 50.40 V
    item.relativeAltitude = -1234560; // -1234.56 m
    qstrncpy(item.modeName, "Auto", sizeof item.modeName);
    item.duration = 65535;
    window.onUpdateBottomItem(item);

    FitCheck check;
    check.walk(&window);

    CommunicationCfgDialog *link = window.findChild<CommunicationCfgDialog *>();
    QVERIFY(link);
    link->show();
    for (const char *mode : {"RadioBtn_UDPMode", "RadioBtn_SerialPortMode"}) {
        auto *radio = link->findChild<QRadioButton *>(QLatin1String(mode));
        QVERIFY(radio);
        radio->setChecked(true);
        check.walk(link);
    }
    link->hide();
    state->setFirmwareVersion(firmwareBefore);

    QVERIFY2(check.clipped.isEmpty(), qPrintable(check.summary()));
    QVERIFY(check.measured > 0); // the walk reached the widgets
}

void TestTextFit::startupDialogs()
{
    FitCheck check;
    {
        OvStartupWaitDialog wait;
        wait.show();
        check.walk(&wait);
    }
    {
        OvSelectFirmwareDialog select;
        select.show();
        check.walk(&select);
        // Each choice and each detected type shows its own line.
        for (const char *name : {"btnMR", "btnFW", "btnQP"}) {
            auto *button = select.findChild<QPushButton *>(QLatin1String(name));
            QVERIFY(button);
            button->click();
            check.walk(&select);
        }
        for (int type = 1; type <= 3; ++type) {
            select.onFirwareProtocolType(type);
            check.walk(&select);
        }
    }
    QVERIFY2(check.clipped.isEmpty(), qPrintable(check.summary()));
}

QTEST_MAIN(TestTextFit)
#include "test_textfit.moc"
