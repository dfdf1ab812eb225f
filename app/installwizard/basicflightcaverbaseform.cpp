#include "basicflightcaverbaseform.h"

#include "fwairspeedform.h"
#include "fwheightform.h"
#include "fwlocationform.h"
#include "mrattitudeform.h"
#include "mrheightform.h"
#include "mrlocationform.h"
#include "yokemodeparaform.h"

#include <QtCore/QCoreApplication>

namespace {

// Where each section lies: the owning page's block, its element path from
// the document element of an XML file, its top-level JSON key, its title
// and the group box of the steps that shows its limits.
struct SectionFile
{
    const char *xmlPath;
    const char *jsonKey;
    const char *titleKey;
    const char *group;
};
const SectionFile kFiles[] = {
    {"Basic/YokeMode/Info", "YokeMode", "MsgYokeMode", "groupBox_YokeInfoCtrlPara"},
    {"FWConfiguation/FWHeight/Height", "FWHeight", "MsgFWHeight", "groupBox_AutoFlyPara"},
    {"FWConfiguation/FWLocation/GuiCtrl", "FWGuiCtrl", "MsgFWGuiCtrl", "groupBox_AutoFlyPara"},
    {"FWConfiguation/FWAirSpeed/FWAirSpeed", "FWAirSpeed", "MsgFWAirSpeed", "groupBox_AutoFlyPara"},
    {"MRConfiguation/MRLocation/LocationAttitude", "MRLocationVelAttr", "MsgMRLocationVelAttr",
     "groupBox_AutoFlyPara"},
    {"MRConfiguation/MRAttitude", "MRAttitude", "MsgMRAttitude", "groupBox_AutoFlyPara"},
    {"MRConfiguation/MRHeight/VVel", "VVel", "MsgVVel", "groupBox_AutoFlyPara"},
    {"MRConfiguation/MRLocation/LocationVelocity", "MRLocationVel", "MsgMRLocationVel",
     "groupBox_AutoFlyPara"},
};

// The owning page's block of a section.
OvParamBlock ownerBlock(BasicFlightCaverBaseForm::Section s)
{
    using B = BasicFlightCaverBaseForm;
    switch (s) {
    case B::YokeMode: return YokeModeParaForm::blockTable().at(YokeModeParaForm::Yoke);
    case B::FwHeight: return FWHeightForm::blockTable().at(FWHeightForm::Height);
    case B::FwGuiCtrl: return FWLocationForm::blockTable().at(FWLocationForm::GuiCtrl);
    case B::FwAirSpeed: return FWAirSpeedForm::blockTable().at(FWAirSpeedForm::AirSpeed);
    case B::MrLocAttitude: return MRLocationForm::blockTable().at(MRLocationForm::LocationAttitude);
    case B::MrAttitude: return MRAttitudeForm::blockTable().at(MRAttitudeForm::Attitude);
    case B::MrVVel: return MRHeightForm::blockTable().at(MRHeightForm::VVel);
    case B::MrLocVelocity: return MRLocationForm::blockTable().at(MRLocationForm::LocationVelocity);
    }
    return OvParamBlock();
}

QString fieldPath(const OvParamField &f)
{
    return f.group.isEmpty() ? f.name : f.group + QLatin1Char('/') + f.name;
}

} // namespace

BasicFlightCaverBaseForm::BasicFlightCaverBaseForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BasicFlightCaverBaseForm"));
    // The wizard's page stack is 824 x 562.
    setFixedSize(824, 562);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Said in the base's own context here; the engine says the step's texts
    // (block titles, boxes) in the context of the step's class.
    setWindowTitle(QCoreApplication::translate(metaObject()->className(), "Form"));
}

QVector<OvParamBlock> BasicFlightCaverBaseForm::blockTable(int vehicleType, const QVector<Section> &order,
                                                          const QVector<Limit> &limits, const Lines &lines)
{
    QVector<OvParamBlock> blocks;
    for (const Section s : order) {
        const SectionFile &file = kFiles[s];
        OvParamBlock b = ownerBlock(s);
        b.key = QLatin1String(file.xmlPath);
        b.jsonKey = QLatin1String(file.jsonKey);
        b.jsonDirect = true; // the flat top-level keys of a station file
        b.titleKey = QLatin1String(file.titleKey);
        b.group = QLatin1String(file.group);
        b.lamp = QStringLiteral("label_RxDataIcon");
        b.downloadButton.clear();
        b.uploadButton.clear();
        b.inBatch = false; // the wizard's step only, never download/upload all
        // Boxes and report lines in the step's own texts, not the owner's.
        b.refusedText.clear();
        b.refusedTexts.clear();
        b.refusedPrefix.clear();
        b.refusedReasons.clear();
        b.refusedBox = OvParamBox();
        b.unreadBox = OvParamBox();
        b.xmlReport = OvReportLine();
        b.jsonReport = OvReportLine();
        b.reportParts.clear();
        // The stick-limit block has no version in the files the wizard was
        // first given; the RC page writes one: either reads.
        if (s == YokeMode)
            b.verNoInFiles = false;
        const QString id = QStringLiteral("0x%1").arg(b.idFor(vehicleType), 0, 16);
        b.log = OvParamLogLines();
        b.log.downloadOk = QString::fromLatin1(lines.downloaded).replace(QLatin1String("0x%x"), id);
        b.log.downloadFailed = QString::fromLatin1(lines.downloadFailed).replace(QLatin1String("0x%x"), id);
        b.log.uploadResult = QString::fromLatin1(lines.uploaded).replace(QLatin1String("0x%x"), id);
        b.logFrom.clear();
        for (OvParamField &f : b.fields) {
            const Limit *limit = nullptr;
            for (const Limit &l : limits)
                if (l.section == s && fieldPath(f) == QLatin1String(l.field))
                    limit = &l;
            f.firmwareRow.clear();
            if (!limit) {
                // Carried as read: no editor on this page.
                f.kind = OvEditorKind::None;
                f.editor.clear();
                f.rangeLabel.clear();
                continue;
            }
            const QString stem = QLatin1String(limit->stem);
            f = f.doubleSpinRow(stem, f.limit).fallbackLimits(0, 99.99, 2, 0.01);
        }
        blocks << b;
    }
    if (blocks.isEmpty())
        return blocks;
    OvParamBlock &head = blocks[0];
    head.downloadButton = QStringLiteral("btn_Download");
    head.uploadButton = QStringLiteral("btn_Upload");
    for (int k = 1; k < blocks.size(); ++k)
        head.walk.chain << k;
    head.walk.timeoutMs = 500;
    head.walk.tries = 4; // one send and three resends
    head.walk.downloadLine = QStringLiteral("Download Basic Caver parameter");
    head.walk.uploadLine = QLatin1String(lines.uploadStart);
    head.walk.timeoutText = QStringLiteral("MsgDownloadFailedTimeOut");
    head.walk.uploadTimeoutText = QStringLiteral("MsgUploadFailedTimeOut");
    head.walk.timeoutBox = OvParamBox::criticalBox(QStringLiteral("MsgInfomation"),
                                                   QStringLiteral("MsgDownloadFailedTimeOut"));
    head.walk.unreadBox = OvParamBox::info(QStringLiteral("MsgMustDownloadFirst"));
    return blocks;
}

bool BasicFlightCaverBaseForm::paramSynced() const
{
    for (int b = 0; b < blocks().size(); ++b)
        if (isAvailable(b) && !unit(b).hasData)
            return false;
    return !blocks().isEmpty();
}
