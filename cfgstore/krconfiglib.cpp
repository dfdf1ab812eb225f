#include "krconfiglib.h"
#include "settingsxml.h"

#include <QtCore/QDebug>
#include <limits>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTextStream>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

using namespace SettingsXml;

namespace {

constexpr qint64 BytesPerMiB = 1048576;

// A settings file is a few kilobytes; anything far beyond that is not one.
constexpr qint64 MaxSettingsFileBytes = 4 * BytesPerMiB;

// Link kinds, as the link controller factory codes them.
constexpr int LinkUdp = 0;
constexpr int LinkSerial = 1;

// Protocol types the protocol factory knows (multirotor .. SBUS).
constexpr int FirstProtocolType = 1;
constexpr int LastProtocolType = 5;

const char *const FeatureSections[] = {
    "AdvancedFeature", "TiltRotorFeature", "AdvDevFeature", "MissileCtrlFeature"
};

// Reads the link kind of a "ctrl"/"yokeCtrl" section. Kinds other than 0
// and 1 are set up as UDP, so the kind is stored as UDP as well: whoever
// reads the kind then always gets the class of the settings object.
int readLinkKind(const QDomElement &section)
{
    const QString text = section.attribute(QStringLiteral("type"));
    const Number n = parseNumber(text);
    const qint64 kind = n.kind == Number::Value ? n.value : 0;
    if (n.kind == Number::Overflow || (kind != LinkUdp && kind != LinkSerial)) {
        qWarning("Unknown link type \"%s\" in section %s; using UDP.",
                 qPrintable(text), qPrintable(section.tagName()));
        return LinkUdp;
    }
    return int(kind);
}

// Creates the settings object for a link section and fills it.
KrCtrlConfigBase *loadLink(const QDomElement &section, int &kind)
{
    kind = readLinkKind(section);
    KrCtrlConfigBase *config = nullptr;
    if (kind == LinkSerial)
        config = new KrSerialCtrlConfig;
    else
        config = new KrUdpCtrlConfig;
    config->loadConfig(section);
    return config;
}

// The kind written for a link section follows the settings object when there
// is one, so the file cannot pair a serial kind with UDP settings.
int linkKindOf(const KrCtrlConfigBase *config, int kind)
{
    if (dynamic_cast<const KrSerialCtrlConfig *>(config))
        return LinkSerial;
    if (dynamic_cast<const KrUdpCtrlConfig *>(config))
        return LinkUdp;
    return kind;
}

void saveLink(QDomElement &root, QDomDocument &document, const QString &name,
              int kind, KrCtrlConfigBase *config)
{
    QDomElement e = section(root, document, name);
    e.setAttribute(QStringLiteral("type"), QString::number(linkKindOf(config, kind)));
    if (config)
        config->saveConfig(e, document);
}

} // namespace

const qint64 KrConfigLib::MaxFileSizeMiB = std::numeric_limits<qint64>::max() / BytesPerMiB;

KrConfigLib::KrConfigLib() = default;

KrConfigLib::~KrConfigLib()
{
    delete ctrlConfig;
    delete yokeCtrlConfig;
}

bool KrConfigLib::loadFromFile(QString path, ConfigFormat format)
{
    if (!QFile::exists(path))
        return false;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("Couldn't open load file.");
        return false;
    }
    if (format != XML)
        return false;
    if (file.size() > MaxSettingsFileBytes) {
        qWarning("Settings file %s is too large (%lld bytes).", qPrintable(path), file.size());
        return false;
    }

    QDomDocument document;
    if (!document.setContent(&file, false))
        return false;
    const QDomElement root = document.documentElement();
    if (root.isNull())
        return false;
    return loadConfig(root);
}

bool KrConfigLib::loadConfig(const QDomElement &root)
{
    {
        const Number n = parseNumber(root.attribute(QStringLiteral("default_ui")));
        defaultUi = n.kind != Number::NotANumber && n.value != 0;
    }

    QDomElement e = child(root, QStringLiteral("ctrl"));
    if (!e.isNull()) {
        KrCtrlConfigBase *config = loadLink(e, ctrlType);
        delete ctrlConfig;
        ctrlConfig = config;
    }

    e = child(root, QStringLiteral("yokeCtrl"));
    if (!e.isNull()) {
        KrCtrlConfigBase *config = loadLink(e, yokeCtrlType);
        delete yokeCtrlConfig;
        yokeCtrlConfig = config;
    }

    e = child(root, QStringLiteral("protocol"));
    if (!e.isNull()) {
        assignInt(e.attribute(QStringLiteral("type")), protocolType,
                  FirstProtocolType, LastProtocolType, "protocol type");
    }

    e = child(root, QStringLiteral("configurationStation"));
    if (!e.isNull()) {
        configurationStationExist = isTrue(e.attribute(QStringLiteral("exist")));
        if (configurationStationExist)
            configurationStation.loadConfig(e);
    }

    e = child(root, QStringLiteral("exportformat"));
    if (!e.isNull())
        assignInt(e.attribute(QStringLiteral("type")), exportFormat, -MaxInt - 1, MaxInt, "export format");

    e = child(root, QStringLiteral("importformat"));
    if (!e.isNull())
        assignInt(e.attribute(QStringLiteral("type")), importFormat, -MaxInt - 1, MaxInt, "import format");

    e = child(root, QStringLiteral("LogRecord"));
    if (!e.isNull()) {
        autoRecord = isTrue(e.attribute(QStringLiteral("autorecord")));

        // The file gives MiB, the member holds bytes. Negative sizes are
        // refused; sizes beyond what 64 bits of bytes hold are clamped.
        const QString sizeText = e.attribute(QStringLiteral("fileSizeMax"));
        const Number size = parseNumber(sizeText);
        qint64 mib = size.kind == Number::NotANumber ? 0 : size.value;
        if (size.kind == Number::Overflow)
            mib = size.value < 0 ? -1 : MaxFileSizeMiB;
        if (mib < 0) {
            qWarning("Negative LogRecord fileSizeMax \"%s\" ignored.", qPrintable(sizeText));
        } else {
            if (mib > MaxFileSizeMiB) {
                qWarning("LogRecord fileSizeMax \"%s\" clamped to %lld MiB.",
                         qPrintable(sizeText), MaxFileSizeMiB);
                mib = MaxFileSizeMiB;
            }
            fileSizeMax = mib * BytesPerMiB;
        }

        assignInt(e.attribute(QStringLiteral("fileNumMax")), fileNumMax, 0, MaxInt,
                  "LogRecord fileNumMax");
    }

    bool *const switches[] = {
        &advancedFeature, &tiltRotorFeature, &advDevFeature, &missileCtrlFeature
    };
    for (int i = 0; i < 4; ++i) {
        e = child(root, QLatin1String(FeatureSections[i]));
        if (!e.isNull())
            *switches[i] = isTrue(e.attribute(QStringLiteral("enble")));
    }
    return true;
}

bool KrConfigLib::saveToFile(QString path, ConfigFormat format)
{
    if (format != XML)
        return false;

    // Written beside the target and renamed over it on commit, so a crash or
    // a full disk never leaves a truncated settings file behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning("Couldn't open save file.");
        return false;
    }

    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(QStringLiteral("config"));
    document.appendChild(root);

    const bool result = saveConfig(root, document);

    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    document.save(stream, 4, QDomNode::EncodingFromTextStream);
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit()) {
        qWarning("Couldn't write save file %s: %s", qPrintable(path), qPrintable(file.errorString()));
        file.cancelWriting();
        return false;
    }
    return result;
}

bool KrConfigLib::saveConfig(QDomElement &root, QDomDocument &document)
{
    root.setAttribute(QStringLiteral("default_ui"), defaultUi ? QStringLiteral("1") : QStringLiteral("0"));

    saveLink(root, document, QStringLiteral("ctrl"), ctrlType, ctrlConfig);

    section(root, document, QStringLiteral("protocol"))
        .setAttribute(QStringLiteral("type"), QString::number(protocolType));
    section(root, document, QStringLiteral("exportformat"))
        .setAttribute(QStringLiteral("type"), QString::number(exportFormat));
    section(root, document, QStringLiteral("importformat"))
        .setAttribute(QStringLiteral("type"), QString::number(importFormat));

    QDomElement e = section(root, document, QStringLiteral("heartbeat"));
    heartbeat.saveConfig(e, document);

    e = section(root, document, QStringLiteral("configurationStation"));
    e.setAttribute(QStringLiteral("exist"), boolText(configurationStationExist));
    if (configurationStationExist)
        configurationStation.saveConfig(e, document);

    e = section(root, document, QStringLiteral("logRecording"));
    e.setAttribute(QStringLiteral("exist"), boolText(logRecordingExist));
    if (logRecordingExist)
        logRecording.saveConfig(e, document);

    // Sections the program reads as well. The RC receiver link is written
    // only when there is a settings object for it: an empty section would
    // load back as a serial link on "COM1" where there was none.
    if (yokeCtrlConfig)
        saveLink(root, document, QStringLiteral("yokeCtrl"), yokeCtrlType, yokeCtrlConfig);

    e = section(root, document, QStringLiteral("LogRecord"));
    e.setAttribute(QStringLiteral("autorecord"), boolText(autoRecord));
    // Whole MiB in the file; a byte count that is not a whole MiB (such as
    // the default) is rounded up, so it never turns into 0 ("use the
    // recorder's default") or shrinks.
    const qint64 bytes = qMax<qint64>(fileSizeMax, 0);
    const qint64 mib = bytes / BytesPerMiB + (bytes % BytesPerMiB ? 1 : 0);
    e.setAttribute(QStringLiteral("fileSizeMax"), QString::number(mib));
    e.setAttribute(QStringLiteral("fileNumMax"), QString::number(qMax(fileNumMax, 0)));

    const bool switches[] = {
        advancedFeature, tiltRotorFeature, advDevFeature, missileCtrlFeature
    };
    for (int i = 0; i < 4; ++i) {
        section(root, document, QLatin1String(FeatureSections[i]))
            .setAttribute(QStringLiteral("enble"), boolText(switches[i]));
    }
    return true;
}
