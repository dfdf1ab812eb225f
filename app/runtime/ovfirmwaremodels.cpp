/*
 * Keeps the station's firmware model table as one static list and answers every lookup by scanning
 * it in order and taking the first match. A device code maps to its translated name, or to its
 * vehicle type through the untranslated name. A text maps to a device code, and a version record
 * maps to its display text.
 */
#include "ovfirmwaremodels.h"

#include <QtCore/QCoreApplication>

const char *const OvFirmwareModels::Context = "GNCVerInfoPageForm";

const QVector<OvFirmwareModel> &OvFirmwareModels::table()
{
    // Built on first use and shared after that. QT_TRANSLATE_NOOP only marks each name for
    // translation, so the table keeps the untranslated names that vehicleType() reads the tags
    // from.
    static const QVector<OvFirmwareModel> models = {
        {8, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "YQ QP GNC")},
        {11, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "R7 QP GNC")},
        {7, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "YQ3 FW GNC")},
        {10, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "R7 FW GNC")},
        {6, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "YQ3 MR GNC")},
        {9, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "R7 MR GNC")},
        {15, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "YQ3 TZ FW GNC")},
        {12, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "WQ FW GNC")},
        {25, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "HIL QP GNC")},
        {24, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "HIL FW GNC")},
        {23, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "HIL MR GNC")},
        {33, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "R9 MR GNC")},
        {34, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "R9 FW GNC")},
        {35, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "R9 QP GNC")},
        {41, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "R5 MR GNC")},
        {42, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "R5 FW GNC")},
        {43, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "R5 QP GNC")},
        {47, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "R86 MR GNC")},
        {48, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "R86 FW GNC")},
        {49, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "R86 QP GNC")},
        {80, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "YQ4 MR GNC")},
        {81, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "YQ4 FW GNC")},
        {82, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "YQ4 QP GNC")},
    };
    return models;
}

QString OvFirmwareModels::name(int deviceCode)
{
    for (const OvFirmwareModel &m : table())
        if (m.deviceCode == deviceCode)
            return QCoreApplication::translate(Context, m.name);
    return QCoreApplication::translate("GNCVerInfoPageForm", "UNKNOWN GNC");
}

int OvFirmwareModels::deviceCodeOf(const QString &text)
{
    // Matches translated names, so the text must be in the language now loaded. When a text holds
    // several names, the earliest one in table order wins.
    for (const OvFirmwareModel &m : table())
        if (text.contains(QCoreApplication::translate(Context, m.name)))
            return m.deviceCode;
    return -1;
}

int OvFirmwareModels::vehicleTypeOf(const QString &text)
{
    // The tags are checked in a fixed order, so a text holding both "MR" and "FW" gives 1. For
    // example, "R7 FW GNC" has no "MR" and gives 2.
    if (text.contains(QLatin1String("MR")))
        return 1;
    if (text.contains(QLatin1String("FW")))
        return 2;
    if (text.contains(QLatin1String("QP")))
        return 3;
    return 0;
}

int OvFirmwareModels::vehicleType(int deviceCode)
{
    // Reading the untranslated name keeps the type independent of any translation. For example,
    // code 34 is "R9 FW GNC", which gives 2.
    for (const OvFirmwareModel &m : table())
        if (m.deviceCode == deviceCode)
            return vehicleTypeOf(QLatin1String(m.name));
    return 0;
}

QString OvFirmwareModels::versionText(const tVer &version)
{
    // For code 9 and version 1.2.3 with no translation loaded, this gives "[R7 MR GNC]1.2.3".
    return QStringLiteral("[%1]%2.%3.%4")
        .arg(name(version.deviceCode))
        .arg(version.major)
        .arg(version.minor)
        .arg(version.patch);
}
