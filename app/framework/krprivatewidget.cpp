/*
 * Provides the shared behaviour of every parameter page. The file import and export methods report
 * success and do nothing. Language switching reloads a shared translator and calls retranslate.
 * Static helpers colour group boxes by sync state, style tab buttons and compare firmware
 * versions. Editor limits are read in a chain: loadLimitsRoot gives the cached limits document,
 * limitsSection walks a child path inside it, load*SpinCfg parse one field's attributes into a
 * record, and apply*SpinCfg and showRange put the record on an editor and its label.
 */
#include "krprivatewidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTranslator>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>

#include <cmath>

const QString KrPrivateWidget::LimitsFileName = QStringLiteral("gncctrlparaformconfig.xml");

KrPrivateWidget::KrPrivateWidget(QWidget *parent, MsgLooper *looper_)
    : QWidget(parent),
      translator(nullptr),
      languageFiles(nullptr),
      looper(looper_),
      advancedFeature(false),
      hardwareType(0),
      indent(QStringLiteral("    "))
{
    firmwareVersion.deviceCode = 0xFF;
}

KrPrivateWidget::~KrPrivateWidget() = default;

// These defaults leave the document untouched and return true, so a page with nothing to store
// does not fail a whole-set export or import.
bool KrPrivateWidget::exportToXml(QDomElement &, QDomDocument &) { return true; }
bool KrPrivateWidget::exportToJson(QJsonObject &) { return true; }
bool KrPrivateWidget::importFromXml(const QDomElement &) { return true; }
bool KrPrivateWidget::importFromJson(const QJsonObject &) { return true; }
bool KrPrivateWidget::importFromXmlReport(const QDomElement &, bool) { return true; }
bool KrPrivateWidget::importFromJsonReport(const QJsonObject &, bool) { return true; }
void KrPrivateWidget::refreshDeviceInfo() {}

void KrPrivateWidget::setTitle(const QString &t)
{
    title = t;
}

QString KrPrivateWidget::taskTitle() const
{
    return title + QStringLiteral(": ") + blockTitle;
}

void KrPrivateWidget::onActionChineseTriggered()
{
    switchLanguage(QStringLiteral("zh_CN"));
}

void KrPrivateWidget::onActionEnglishTriggered()
{
    switchLanguage(QStringLiteral("en_US"));
}

void KrPrivateWidget::switchLanguage(const QString &code)
{
    // Without a translator the language code is not changed either.
    if (!translator)
        return;
    language = code;
    // A code missing from the map, or no map at all, gives an empty file name; retranslate() still
    // runs after load whatever load returns.
    const QString file = languageFiles ? languageFiles->value(code) : QString();
    translator->load(file);
    QCoreApplication::installTranslator(translator);
    retranslate();
}

const QColor &KrPrivateWidget::syncedColor()
{
    // Function-local statics are built on the first call, so the returned references stay valid
    // for the rest of the program.
    static const QColor c(255, 255, 255, 255);
    return c;
}

const QColor &KrPrivateWidget::unsyncedColor()
{
    static const QColor c(255, 140, 80, 200);
    return c;
}

void KrPrivateWidget::paintSyncState(QWidget *group, bool synced)
{
    if (!group)
        return;
    QPalette palette = group->palette();
    // The palette brush is only painted when the widget fills its own background.
    group->setAutoFillBackground(true);
    palette.setBrush(group->backgroundRole(), QBrush(synced ? syncedColor() : unsyncedColor()));
    group->setPalette(palette);
}

void KrPrivateWidget::setTabButtonStyle(QAbstractButton *button, bool selected)
{
    if (button)
        button->setStyleSheet(tabButtonStyle(selected));
}

QString KrPrivateWidget::tabButtonStyle(bool selected)
{
    // One rule per state, the font 10 pt, 9 pt under the mouse, 11 pt pressed.
    static const QString plain = QStringLiteral(
        "QPushButton{background-color:white;border-bottom:6px;border-left:0px;border-right:0px;border-top:0px;font:10pt bold;}"
        "QPushButton:hover{background-color:white;border-bottom:6px;border-left:0px;border-right:0px;border-top:0px;font:9pt bold;}"
        "QPushButton:pressed{background-color:white;border-bottom:6px;border-left:0px;border-right:0px;border-top:0px;font:11pt bold;}");
    static const QString chosen = QStringLiteral(
        "QPushButton{background-color:white;border-bottom-style: solid;border-bottom-width: 6px;border-bottom-color: rgb(0,112,192);border-bottom: 5px solid rgb(0,112,192);border-left:0px;border-right:0px;border-top:0px;font:10pt bold;}"
        "QPushButton:hover{background-color:white;border-bottom-style: solid;border-bottom-width: 6px;border-bottom-color: rgb(0,112,192);border-bottom: 5px solid rgb(0,112,192);border-left:0px;border-right:0px;border-top:0px;font:9pt bold;}"
        "QPushButton:pressed{background-color:white;border-bottom-style: solid;border-bottom-width: 6px;border-bottom-color: rgb(0,112,192);border-bottom: 5px solid rgb(0,112,192);border-left:0px;border-right:0px;border-top:0px;font:11pt bold;}");
    return selected ? chosen : plain;
}

void KrPrivateWidget::setSyncState(QWidget *group, bool *syncedFlag, bool synced)
{
    // With a null flag the group is repainted on every call.
    if (syncedFlag && *syncedFlag && synced)
        return;
    if (syncedFlag)
        *syncedFlag = synced;
    paintSyncState(group, synced);
}

void KrPrivateWidget::setComboIndex(int index, QComboBox *combo)
{
    if (combo)
        combo->setCurrentIndex(index);
}

void KrPrivateWidget::disableAndHide(QWidget *w)
{
    if (!w)
        return;
    w->setEnabled(false);
    w->hide();
}

void KrPrivateWidget::enableAndShow(QWidget *w)
{
    if (!w)
        return;
    w->setEnabled(true);
    w->show();
}

bool KrPrivateWidget::isFirmwareAtLeast(quint8 major, quint8 minor, quint8 patch) const
{
    // Versions are compared field by field, and a lower field counts only when the higher ones are
    // equal. Against 2.2.9, firmware 2.3.1 passes because its minor 3 is greater than 2. Against
    // 2.3.1, firmware 2.3.1 passes because its patch 1 is at least 1.
    if (firmwareVersion.major != major)
        return firmwareVersion.major > major;
    if (firmwareVersion.minor != minor)
        return firmwareVersion.minor > minor;
    return firmwareVersion.patch >= patch;
}

bool KrPrivateWidget::supportsAvionicsModules(quint8 code)
{
    // The three ranges are inclusive: 42 and 81 give true, while 44 and 50 give false.
    return (code >= 41 && code <= 43) || (code >= 47 && code <= 49) || (code >= 80 && code <= 82);
}

namespace {

// The output keeps its value unless the trimmed text parses as a base-10 integer, so "0x10" is
// rejected and " 12 " is accepted.
bool intAttribute(const QDomElement &e, const QString &name, int &out)
{
    if (!e.hasAttribute(name))
        return false;
    bool ok = false;
    const int v = e.attribute(name).trimmed().toInt(&ok, 10);
    if (ok)
        out = v;
    return ok;
}

bool floatAttribute(const QDomElement &e, const QString &name, float &out)
{
    if (!e.hasAttribute(name))
        return false;
    bool ok = false;
    const double v = e.attribute(name).trimmed().toDouble(&ok);
    // A non-finite number leaves the output unchanged, yet the call still returns true.
    if (ok && std::isfinite(v))
        out = float(v);
    return ok;
}

} // namespace

void KrPrivateWidget::parseIntSpinCfg(tIntSpinCfg &cfg, const QDomElement &e)
{
    intAttribute(e, QStringLiteral("MAX"), cfg.max);
    intAttribute(e, QStringLiteral("MIN"), cfg.min);
    intAttribute(e, QStringLiteral("SingleStep"), cfg.singleStep);
}

void KrPrivateWidget::parseDoubleSpinCfg(tDoubleSpinCfg &cfg, const QDomElement &e)
{
    floatAttribute(e, QStringLiteral("MAX"), cfg.max);
    floatAttribute(e, QStringLiteral("MIN"), cfg.min);
    int precision = cfg.precision;
    // Only the low byte of the parsed value is kept: 258 becomes 2 and -1 becomes 255.
    if (intAttribute(e, QStringLiteral("Precision"), precision))
        cfg.precision = quint8(precision & 0xFF);
    floatAttribute(e, QStringLiteral("SingleStep"), cfg.singleStep);
}

bool KrPrivateWidget::loadIntSpinCfg(const QDomElement &section, tIntSpinCfg &cfg,
                                     const QString &field)
{
    // Only the first element with that name is read, and when there is none the record is left
    // unchanged.
    const QDomElement e = section.firstChildElement(field);
    if (e.isNull())
        return false;
    parseIntSpinCfg(cfg, e);
    return true;
}

bool KrPrivateWidget::loadDoubleSpinCfg(const QDomElement &section, tDoubleSpinCfg &cfg,
                                        const QString &field)
{
    const QDomElement e = section.firstChildElement(field);
    if (e.isNull())
        return false;
    parseDoubleSpinCfg(cfg, e);
    return true;
}

void KrPrivateWidget::applyIntSpinCfg(QSpinBox *box, const tIntSpinCfg &cfg)
{
    if (!box)
        return;
    // QSpinBox makes min the only allowed value when max is below it.
    box->setRange(cfg.min, cfg.max);
    box->setSingleStep(cfg.singleStep);
}

void KrPrivateWidget::applyDoubleSpinCfg(QDoubleSpinBox *box, const tDoubleSpinCfg &cfg)
{
    if (!box)
        return;
    box->setRange(double(cfg.min), double(cfg.max));
    // The decimals are set after the range, so QDoubleSpinBox may round limits already set, for
    // example a max of 99.99 with precision 1.
    box->setDecimals(cfg.precision);
    box->setSingleStep(double(cfg.singleStep));
}

namespace {

// A limit as a range label shows it: whole numbers in full (a baud rate of
// 2000000, not "2e+06"), others with the fewest digits that give the limit
// back (limits are often floats: 99.99, not 99.9899978638).
QString limitText(double v)
{
    if (std::fabs(v) < 9007199254740992.0 && v == std::trunc(v))
        return QString::number(qint64(v));
    const bool asFloat = std::fabs(v) <= 3.0e38;
    // The loop tries 1 to 16 significant digits and stops at the first text that reads back as v,
    // or, within float magnitude, as the same float. For v = double(99.99f) = 99.9899978638, three
    // digits give "100", which is a different float, and four give "99.99", whose float equals
    // float(v).
    for (int digits = 1; digits < 17; ++digits) {
        const double back = QString::number(v, 'g', digits).toDouble();
        if (back == v || (asFloat && std::fabs(back) <= 3.0e38 && float(back) == float(v)))
            return QString::number(v, 'g', digits);
    }
    // When no shorter form matches, 17 digits are used.
    return QString::number(v, 'g', 17);
}

} // namespace

void KrPrivateWidget::showRange(QLabel *label, double min, double max)
{
    if (label)
        label->setText(QStringLiteral("%1~%2").arg(limitText(min), limitText(max)));
}

QDomElement KrPrivateWidget::loadLimitsRoot()
{
    // Every page asks for the file: it is read once, and again only when
    // another file stands in its place (other directory, time or size).
    struct Cache
    {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        QDomDocument doc;
    };
    static Cache cache;
    // The path is built from the current working directory on each call, so changing that
    // directory points to another file and forces a new read.
    const QFileInfo info(QDir::currentPath() + QLatin1Char('/') + LimitsFileName);
    // A missing file returns null without clearing the cache, so a file that reappears unchanged
    // is served from memory.
    if (!info.isFile())
        return QDomElement();
    if (cache.path == info.absoluteFilePath() && cache.modified == info.lastModified()
        && cache.size == info.size())
        return cache.doc.documentElement();
    // The cache is reset before reading so nothing of the previous document survives. The new
    // path, time and size are recorded even if the read fails, so later calls return that result
    // without reading again.
    cache = Cache();
    cache.path = info.absoluteFilePath();
    cache.modified = info.lastModified();
    cache.size = info.size();
    QFile file(cache.path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || !cache.doc.setContent(&file))
        cache.doc = QDomDocument(); // not XML: no limits until the file changes
    return cache.doc.documentElement();
}

QDomElement KrPrivateWidget::limitsSection(const QDomElement &root, const QString &path)
{
    QDomElement e = root;
    // Empty steps are skipped, so "/Page//Group" walks the same path as "Page/Group", and an empty
    // path returns root itself.
    const QStringList steps = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        if (e.isNull())
            break;
        e = e.firstChildElement(step);
    }
    return e;
}

