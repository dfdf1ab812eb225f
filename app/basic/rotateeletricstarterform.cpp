/*
 * Describes the engine page's five blocks in one table and leaves the transfers to OvParamPage.
 * Three blocks are addressed by id (0x00F9, 0x0F25, 0x0F24). Two have id 0, the tachometer and the
 * electric starter, and bring their own read, write and reply-parsing lambdas built on the
 * protocol's tachometer and starter calls. blockAvailable() narrows the base page's choice by
 * device code, vehicle type and firmware version, read from the process-wide OvStratelInstance at
 * each call. blockInFile() keeps the tachometer and starter in files whatever the device code. The
 * buttons only route a Block index to downloadBlock or uploadBlock.
 */
#include "rotateeletricstarterform.h"

#include "ui_rotateeletricstarterform.h"

#include "ovstratelinstance.h"

#include "ovfcsprotocolbase.h"
#include "ovfcsrecords.h"

using F = OvParamField;

namespace {

// What a refused tachometer or starter write's status means.
const QMap<int, QString> kRefusalReasons = {
    {1, QStringLiteral("MsgProtocolError")},
    {2, QStringLiteral("MsgGNCNonWaitMode")},
    {3, QStringLiteral("MsgGNCSetError")},
    {-1, QStringLiteral("MsgUnknownError")},
};

// Read afresh at each call, so the answer follows whichever controller OvStratelInstance currently
// reports.
bool isBoardWithoutTachometer()
{
    const int code = OvStratelInstance::instance()->firmwareVersion().deviceCode;
    return code == 81 || code == 82;
}

} // namespace

// Not static, unlike the batch and text tables, because the parse lambdas capture this to reach
// protocol().
QVector<OvParamBlock> RotateEletricStarterForm::blockTable()
{
    // The five blocks share one vehicle mask, the union of the OvFW and OvQP bits.
    const uint engines = OvFW | OvQP;

    OvParamBlock source = OvParamBlock::inGroup("TachometerSource", "MsgTachometerSource", engines,
                                                0x00F9, 9, "groupBox_TachSrc", "TachSrc");
    source.limitsPath = QStringLiteral("EngineRPMSelParaForm");
    source.log = OvParamLogLines::namedSpaced(QStringLiteral("Tachmeter Source"));
    // The source code sits at byte 0 and the hold times are u16 at bytes 1 and 3. For example, a
    // wire value of 1500 shows as 1.500 in the editor.
    source.fields = {
        F::u8("Source", 0).combo("cmb_TachSrcValue"),
        // Milliseconds on the wire, seconds in the editors.
        F::u16("startHoldTime", 1).scaled(0.001)
            .doubleSpin("spinBox_EleStartHoldTimeValue", "StartHoldTime", "label_EleStartHoldTimeRange"),
        F::u16("stopHoldTime", 3).scaled(0.001)
            .doubleSpin("spinBox_FlameHoldTimeValue", "FlameHoldTime", "label_FlameHoldTimeRange"),
    };

    // The tachometer input and the electric starter: commands of their own;
    // their bytes after the shown ones come from a read only.
    OvParamBlock tach = OvParamBlock::inGroup("Tachometer", "MsgTachometer", engines, 0,
                                              tTachometerPara::Size, "groupBox_TachometerPara",
                                              "Tachometer");
    // Limits come from the RotateEletricStarterForm section, while the source block reads
    // EngineRPMSelParaForm and the starter names no path of its own.
    tach.limitsPath = QStringLiteral("RotateEletricStarterForm");
    tach.readBeforeUpload = true;
    tach.log.download = QStringLiteral("Download Tachometer parameter[%s]");
    tach.log.downloadOk = QStringLiteral("Successful to download Tachmometer parameter[%s]");
    tach.log.upload = QStringLiteral("Upload Tachometer parameter[%s][%s]");
    tach.log.uploadResult = QStringLiteral("%s to upload Tachometer parameter[%s],resultcode:%d");
    // The result line's %d is filled with the status that parseWrite returned.
    tach.log.statusInResult = true;
    tach.refusedText = QStringLiteral("MsgUploadingTachometerFailed");
    // Keys 1 to 3 are statuses a write reply can carry. Key -1 matches what both parsers return
    // when there is no protocol or the reply does not decode.
    tach.refusedReasons = kRefusalReasons;
    tach.fields = {
        F::u8("GPIO", 0).combo("cmb_PinConfigValue"),
        F::u8("Filter", 1).spin("spinBox_FilterParaValue", "FilterParameter", "label_FilterParaRange"),
    };
    // len starts at 0 and is passed by reference to downloadTachometer. The returned pointer and
    // len then go to OvParamCommand::bytes. The block index argument is ignored.
    tach.command.read = [](OVFcsProtocolBase *p, int) {
        uchar len = 0;
        const uchar *sub = p->downloadTachometer(0, len);
        return OvParamCommand::bytes(sub, len);
    };
    // A record whose length differs from tTachometerPara::Size yields an empty QByteArray.
    // Otherwise the raw record goes to uploadTachometer with len set to that size.
    tach.command.write = [](OVFcsProtocolBase *p, int, const QByteArray &record) {
        if (record.size() != tTachometerPara::Size)
            return QByteArray();
        uchar len = tTachometerPara::Size;
        const uchar *sub = p->uploadTachometer(reinterpret_cast<const uchar *>(record.constData()), len);
        return OvParamCommand::bytes(sub, len);
    };
    tach.command.readReplyId = OVFcsProtocolBase::ID_TACHOMETER_GET;
    tach.command.writeReplyId = OVFcsProtocolBase::ID_TACHOMETER_SET;
    // Decodes the reply into a tTachometerPara and serialises it back into a record exactly
    // tTachometerPara::Size bytes long. Returns -1 without a protocol or on a nonzero respond
    // result, and 0 on success.
    tach.command.parseRead = [this](const uchar *sub, int, QByteArray &record) {
        tTachometerPara r;
        if (!protocol() || protocol()->respondTachometer(sub, &r) != 0)
            return -1;
        record = QByteArray(tTachometerPara::Size, '\0');
        r.toBytes(reinterpret_cast<uchar *>(record.data()));
        return 0;
    };
    // Returns the reply's status byte as an int, so 0 and the refusal codes pass through
    // unchanged. Returns -1 when the reply cannot be read.
    tach.command.parseWrite = [this](const uchar *sub, int) {
        uchar status = 0;
        if (!protocol() || protocol()->respondUploadTachometer(sub, &status) != 0)
            return -1;
        return int(status);
    };

    // Same shape as the tachometer block, with the starter's calls, size and reply ids. Its one
    // field is the enable byte at offset 0.
    OvParamBlock starter = OvParamBlock::inGroup("EngineStarter", "MsgEngineStarter", engines, 0,
                                                 tEnableElecStarterPara::Size,
                                                 "groupBox_ElectricStart", "StartEngine");
    starter.readBeforeUpload = true;
    starter.log.download = QStringLiteral("Download Electirc Starter parameter[%s]");
    starter.log.downloadOk = QStringLiteral("Successful to download Electric Starter parameter[%s]");
    starter.log.upload = QStringLiteral("Upload Electirc Starter parameter[%s][%s]");
    starter.log.uploadResult = QStringLiteral("%s to upload Electric Starter parameter[%s],RetCode:%d");
    starter.log.statusInResult = true;
    starter.refusedText = QStringLiteral("MsgUploadingElectricStarterFailed");
    starter.refusedReasons = kRefusalReasons;
    starter.fields = {F::u8("Enable", 0).combo("cmb_PWM10ForSigValue")};
    starter.command.read = [](OVFcsProtocolBase *p, int) {
        uchar len = 0;
        const uchar *sub = p->downloadElectricStarter(0, len);
        return OvParamCommand::bytes(sub, len);
    };
    starter.command.write = [](OVFcsProtocolBase *p, int, const QByteArray &record) {
        if (record.size() != tEnableElecStarterPara::Size)
            return QByteArray();
        uchar len = tEnableElecStarterPara::Size;
        const uchar *sub =
            p->uploadElectricStarter(reinterpret_cast<const uchar *>(record.constData()), len);
        return OvParamCommand::bytes(sub, len);
    };
    starter.command.readReplyId = OVFcsProtocolBase::ID_STARTER_GET;
    starter.command.writeReplyId = OVFcsProtocolBase::ID_STARTER_SET;
    starter.command.parseRead = [this](const uchar *sub, int, QByteArray &record) {
        tEnableElecStarterPara r;
        if (!protocol() || protocol()->respondElectricStarter(sub, &r) != 0)
            return -1;
        record = QByteArray(tEnableElecStarterPara::Size, '\0');
        r.toBytes(reinterpret_cast<uchar *>(record.data()));
        return 0;
    };
    starter.command.parseWrite = [this](const uchar *sub, int) {
        uchar status = 0;
        if (!protocol() || protocol()->respondUploadElectricStarter(sub, &status) != 0)
            return -1;
        return int(status);
    };

    // Only the type byte at offset 0 of the 25 has an editor.
    OvParamBlock type = OvParamBlock::inGroup("EngineCtrlType", "MsgEngineType", engines, 0x0F25,
                                              25, "groupBox_ECT", "ECT");
    type.log = OvParamLogLines::namedSpaced(QStringLiteral("Engine Type"));
    type.fields = {F::u8("Type", 0).combo("cmb_ECT_EngineTypeValue")};

    // Three float throttles sit at bytes 0, 4 and 8 of the 36.
    OvParamBlock ecu = OvParamBlock::inGroup("ECUEngineControl", "MsgECUEngineControl", engines,
                                             0x0F24, 36, "groupBox_ECUEC", "ECUEC");
    ecu.limitsPath = QStringLiteral("ECUEngineControlForm");
    ecu.log = OvParamLogLines::namedSpaced(QStringLiteral("ECU Engine Control"));
    ecu.fields = {
        F::f32("MinThrustThr", 0)
            .doubleSpin("spinBox_ECUEC_IdleTHRValue", "IdleThrottle", "label_ECUEC_IdleTHRRange"),
        F::f32("StartEngineThr", 4)
            .doubleSpin("spinBox_ECUEC_BootTHRValue", "BootThrottle", "label_ECUEC_BootTHRRange"),
        F::f32("HotEngineThr", 8)
            .doubleSpin("spinBox_ECUEC_HotTHRValue", "HotThrottle", "label_ECUEC_HotTHRRange"),
    };

    return {source, tach, starter, type, ecu};
}

// Batch order differs from the file order: source, ECU control, engine type, starter, then
// tachometer.
QVector<OvBatchItem> RotateEletricStarterForm::batchTable()
{
    return {{TachSource, -1}, {EcuControl, -1}, {EngineType, -1}, {Starter, -1}, {Tachometer, -1}};
}

QVector<OvText> RotateEletricStarterForm::textTable()
{
    return {
        {"cmb_PinConfigValue", {"LitFloated", "LitPullUp", "LitPullDown"}},
        {"cmb_PWM10ForSigValue", {"LitClose", "LitEnable"}},
        {"cmb_TachSrcValue", {"LitGNCPWM", "LitIMU", "LitMotorMonitor"}},
        {"cmb_ECT_EngineTypeValue", {"LitSimple", "LitStandard", "LitEP", "LitDLA"}},
    };
}

RotateEletricStarterForm::RotateEletricStarterForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::RotateEletricStarterForm)
{
    // setupUi runs first because the tables name the form's widgets by object name.
    ui->setupUi(this);
    setBlocks(blockTable());
    setBatchItems(batchTable());
    setTexts(textTable());
    applyTexts(textTable());
}

RotateEletricStarterForm::~RotateEletricStarterForm()
{
    delete ui;
}

void RotateEletricStarterForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

bool RotateEletricStarterForm::supportsQpEcuControl() const
{
    // Firmware of at least 2.19.0 is needed; an exact 2.19.0 gives a compare result of 0, which
    // still passes.
    return vehicleType() == 3 && OvStratelInstance::instance()->compareFirmwareVersion(2, 19, 0) >= 0;
}

bool RotateEletricStarterForm::supportsQpEngineType() const
{
    // The version must be strictly after 2.19.50. So on exactly 2.19.50, vehicle type 3 gets the
    // ECU throttles but not the engine type.
    return vehicleType() == 3 && OvStratelInstance::instance()->compareFirmwareVersion(2, 19, 50) > 0;
}

bool RotateEletricStarterForm::supportsFwEngineControl() const
{
    // Vehicle type 2 on firmware 2.20.0 or later turns on both the engine type and the ECU
    // throttles.
    return vehicleType() == 2 && OvStratelInstance::instance()->compareFirmwareVersion(2, 20, 0) >= 0;
}

bool RotateEletricStarterForm::blockAvailable(int block) const
{
    // The base page's verdict comes first and can only be narrowed here. TachSource, the one block
    // not listed below, keeps that verdict.
    if (!OvParamPage::blockAvailable(block))
        return false;
    switch (block) {
    case Tachometer:
    case Starter:
        // The tachometer and starter go together: both are hidden on device codes 81 and 82.
        return !isBoardWithoutTachometer();
    case EngineType:
        return supportsQpEngineType() || supportsFwEngineControl();
    case EcuControl:
        return supportsQpEcuControl() || supportsFwEngineControl();
    default:
        return true;
    }
}

bool RotateEletricStarterForm::blockInFile(int block, bool json) const
{
    // Every fixed wing's and quad-plane's files carry the tachometer and the
    // starter, also those of a board without them (without values there
    // while unread); such a board takes them from a file that holds them and
    // misses them in none.
    if (block == Tachometer || block == Starter)
        return OvParamPage::blockAvailable(block) && blocks().at(block).inFiles;
    // Other blocks keep the base rule. The two above call the base blockAvailable rather than this
    // override, so the device code is not checked, and json is not consulted.
    return OvParamPage::blockInFile(block, json);
}

// Each button hands its Block index to the base page's download or upload.
void RotateEletricStarterForm::on_btn_TachometerDownload_clicked() { downloadBlock(Tachometer); }
void RotateEletricStarterForm::on_btn_TachometerUpload_clicked() { uploadBlock(Tachometer); }
void RotateEletricStarterForm::on_btn_StartEngineDownload_clicked() { downloadBlock(Starter); }
void RotateEletricStarterForm::on_btn_StartEngineUpload_clicked() { uploadBlock(Starter); }
void RotateEletricStarterForm::on_btn_TachSrcDownload_clicked() { downloadBlock(TachSource); }
void RotateEletricStarterForm::on_btn_TachSrcUpload_clicked() { uploadBlock(TachSource); }
void RotateEletricStarterForm::on_btn_ECTDownload_clicked() { downloadBlock(EngineType); }
void RotateEletricStarterForm::on_btn_ECTUpload_clicked() { uploadBlock(EngineType); }
void RotateEletricStarterForm::on_btn_ECUECDownload_clicked() { downloadBlock(EcuControl); }
void RotateEletricStarterForm::on_btn_ECUECUpload_clicked() { uploadBlock(EcuControl); }
