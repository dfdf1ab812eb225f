#include "examplepageform.h"

#include "ui_examplepageform.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"
#include "ovfcsrecords.h"

using F = OvParamField;

namespace {

const uchar *wireBytes(const QByteArray &bytes)
{
    return reinterpret_cast<const uchar *>(bytes.constData());
}

} // namespace

QVector<OvParamBlock> ExamplePageForm::blockTable()
{
    OvParamBlock batProt;
    batProt.key = QStringLiteral("BatteryProtection");
    batProt.titleKey = QStringLiteral("MsgBatProt");
    batProt.id = 0x00FE;
    batProt.length = 13;
    batProt.group = QStringLiteral("groupBox_BatProt");
    batProt.useWidgets(QStringLiteral("BatProt"));
    batProt.limitsPath = QStringLiteral("ExamplePageForm/BatProt");
    batProt.log = OvParamLogLines::named(QStringLiteral("Battery Protection"));
    batProt.fields = {
        F::u16("LowVolt", 0).scaled(0.01).doubleSpin("doubleSpinBox_LowVolt", "LowVolt",
                                                     "label_LowVoltRange"),
        F::u16("CritVolt", 2).scaled(0.01).doubleSpin("doubleSpinBox_CritVolt", "CritVolt"),
        F::u8("Action", 4).combo("cmb_Action", {0, 1, 3}),
        F::f32("Delay", 5).doubleSpin("doubleSpinBox_Delay", "Delay"),
        F::u8("Enable", 9).check("chk_Enable"),
        // Controllers from 2.19.20 on cut off at byte 10; before, the byte
        // is theirs and its row is hidden.
        F::u8("Cutoff", 10)
            .spin("spinBox_Cutoff", "Cutoff", "label_CutoffRange")
            .fromFirmware(2, 19, 20, {"label_spinBox_Cutoff"}),
        // bytes 11..12 are the controller's own: carried, never shown
    };

    OvParamBlock vertVel;
    vertVel.key = QStringLiteral("VerticalVelocity");
    vertVel.titleKey = QStringLiteral("MsgVertVel");
    vertVel.id = 0x0013;
    vertVel.vehicleIds = {{2, 0x0184}};
    vertVel.length = 28;
    vertVel.vehicleLengths = {{2, 24}};
    vertVel.group = QStringLiteral("groupBox_VertVel");
    vertVel.useWidgets(QStringLiteral("VertVel"));
    vertVel.limitsPath = QStringLiteral("ExamplePageForm/VertVel");
    vertVel.log = OvParamLogLines::named(QStringLiteral("Vertical Velocity"));
    vertVel.fields = {
        F::i16("KP", 0).spin("spinBox_KP", "KP", "label_KPRange"),
        F::i16("KI", 2).spin("spinBox_KI", "KI"),
        F::f32("Limit", 4).doubleSpin("doubleSpinBox_Limit", "Limit"),
    };

    OvParamBlock actuator;
    actuator.key = QStringLiteral("Actuator");
    actuator.jsonKey = QStringLiteral("ActuatorInfo");
    actuator.titleKey = QStringLiteral("MsgActuator");
    actuator.id = 0x00D0;
    actuator.length = 9;
    actuator.records = 4;
    actuator.selector = QStringLiteral("spinBox_Channel");
    actuator.recordName = QStringLiteral("PWM%1");
    actuator.group = QStringLiteral("groupBox_Actuator");
    actuator.useWidgets(QStringLiteral("Actuator"));
    actuator.limitsPath = QStringLiteral("ExamplePageForm/Actuator");
    actuator.log.download = QStringLiteral("Download PWM[%d] Actuator control parameter[%s]");
    actuator.log.downloadOk = QStringLiteral("Successful to download PWM[%d] Actuator control parameter[%s]");
    actuator.log.downloadFailed = QStringLiteral("Failed to download PWM[%d] Actuator control parameter[%s]");
    actuator.log.upload = QStringLiteral("Upload PWM[%d] Actuator control parameter[%s][%s]");
    actuator.log.uploadResult = QStringLiteral("%s to upload PWM[%d] Actuator control parameter[%s]");
    // A refusal names the block in a text of the page's own; the import
    // report names the channels a file lacks, with ids of its own per form:
    // XML "MsgActuatorPWM:MsgChannel2 ,4" alone (a missing element:
    // "MsgActuatorPWMMsgAllChannel"), JSON the same line followed by
    // "MsgActuatorMsgAllChannel".
    actuator.refusedBox = OvParamBox::info(QStringLiteral("%1:%2"),
                                           {QStringLiteral("MsgUploadParaFailed"), OvParamBox::titleArg()});
    actuator.xmlReport = {QStringLiteral("MsgActuatorPWM"), QStringLiteral("MsgAllChannel")};
    actuator.jsonReport = {QString(), QStringLiteral("MsgAllChannel"), true};
    actuator.recordReport = QStringLiteral("MsgActuatorPWM");
    actuator.fields = {
        F::u16("PosMax", 0).spin("spinBox_PosMax", "Max"),
        F::u16("PosMid", 2).spin("spinBox_PosMid", "Mid"),
        F::u16("PosMin", 4).spin("spinBox_PosMin", "Min"),
        F::u8("Reverse", 6).combo("cmb_Reverse"),
        F::u16("Unload", 7).spin("spinBox_Unload", "Unload"),
    };

    OvParamBlock options = OvParamBlock::inGroup("Options", "MsgOptions", OvAllVehicles, 0x0F0D, 6,
                                                 "groupBox_Options", "Options");
    options.limitsPath = QStringLiteral("ExamplePageForm/Options");
    options.log = OvParamLogLines::named(QStringLiteral("Options"));
    // The result line names the controller's status.
    options.log.uploadResult = QStringLiteral("%s to upload Options parameter[%s],status:%d");
    options.log.statusInResult = true;
    options.jsonDirect = true; // a direct member of the page's object only
    // A refusal's box: status 7 has a text of its own, status 3 a reason
    // after the usual text, any other status the reason "unknown".
    options.refusedTexts = {{7, QStringLiteral("MsgOptionsLocked")}};
    options.refusedReasons = {{3, QStringLiteral("MsgOptionsBusy")},
                              {-1, QStringLiteral("MsgUnknownError")}};
    options.fields = {
        // Byte 0 travels whole in the files; its bits 0..2 have editors of
        // their own, bits 3..7 are the controller's.
        F::u8("Flags", 0),
        F::u8("Hold", 0).bits(0x01).check("chk_Hold").notInFiles(),
        F::u8("Turn", 0).bits(0x06).combo("cmb_Turn").notInFiles(),
        // Multirotors keep the rate at byte 1, fixed wings at byte 3,
        // quad-planes not at all.
        F::u16("Rate", 1)
            .perVehicle({{1, 1}, {2, 3}})
            .scaled(0.1)
            .line("lineEdit_Rate", 'f', 1, "Rate", "label_RateRange")
            .fallbackLimits(0, 500)
            .in("Timing"),
        F::u8("Mode", 5)
            .radio({{"rBtn_ModeOff", 0}, {"rBtn_ModeOn", 1}})
            .jsonAs("ModeSel")
            .optional(),
    };

    OvParamBlock gain;
    gain.key = QStringLiteral("Gain");
    gain.titleKey = QStringLiteral("MsgGain");
    gain.id = 0x00DA;
    gain.length = 9;
    gain.records = 4;
    gain.grid = true;
    gain.recordName = QStringLiteral("SBUS%1");
    gain.group = QStringLiteral("groupBox_Gain");
    gain.useWidgets(QStringLiteral("Gain"));
    gain.limitsPath = QStringLiteral("ExamplePageForm");
    gain.log = OvParamLogLines::named(QStringLiteral("SBUS[%d] Gain"));
    gain.logFrom = {{3, OvParamLogLines::named(QStringLiteral("External SBUS[%d] Gain"))}};
    gain.fields = {
        F::u16("PosMax", 0).spin("spinBox_Gain%1", "Gain/Max").fallbackLimits(800, 2200),
        F::u8("Reverse", 6).check("chk_GainRev%1"),
    };

    // Four SBUS travel channels: the buttons walk all four, 1000 ms per
    // request, four sends per channel; in a batch each channel is an item.
    OvParamBlock travel;
    travel.key = QStringLiteral("Travel");
    travel.titleKey = QStringLiteral("MsgTravel");
    travel.id = 0x00DE;
    travel.length = 9;
    travel.records = 4;
    travel.selector = QStringLiteral("spinBox_TravelChannel");
    travel.recordName = QStringLiteral("SBUS%1");
    travel.group = QStringLiteral("groupBox_Travel");
    travel.useWidgets(QStringLiteral("Travel"));
    travel.log = OvParamLogLines::named(QStringLiteral("SBUS[%d] Travel"));
    travel.fields = {
        F::u16("PosMax", 0).spin("spinBox_TravelMax"),
        F::u16("PosMid", 2),
        F::u16("PosMin", 4),
        F::u8("Reverse", 6),
        F::u16("Unload", 7),
    };
    travel.walk.allRecords = true;
    travel.walk.timeoutMs = 1000;
    travel.walk.tries = 4;
    travel.walk.progressBar = QStringLiteral("progressBar_Travel");
    travel.walk.downloadLine = QStringLiteral("Download SBUS Travel parameter[%s]");
    travel.walk.uploadLine = QStringLiteral("Upload SBUS Travel parameter[%s][%s]");
    travel.walk.timeoutLine = QStringLiteral("Time out tranport SBUS[%d] Travel parameter[%s]");
    // The boxes name the channel: a give-up "SBUS2 <MsgTranportTimeOut>",
    // an upload with a channel never read "SBUS3 <MsgNotDownloaded>,
    // <MsgMustSyncDataFirst>".
    travel.walk.timeoutBox = OvParamBox::info(QStringLiteral("SBUS%1 %2"),
                                              {OvParamBox::recordArg(), QStringLiteral("MsgTranportTimeOut")});
    travel.unreadBox = OvParamBox::info(QStringLiteral("SBUS%1 %2,%3"),
                                        {OvParamBox::recordArg(), QStringLiteral("MsgNotDownloaded"),
                                         QStringLiteral("MsgMustSyncDataFirst")});

    // Camera trigger timing, chained with the structure monitor: one button
    // pair, one group, one batch item reported once, under the title of the
    // block whose reply ended it.
    OvParamBlock trigger;
    trigger.key = QStringLiteral("CameraTrigger");
    trigger.titleKey = QStringLiteral("MsgCameraTrigger");
    trigger.id = 0x00F0;
    trigger.length = 4;
    trigger.group = QStringLiteral("groupBox_Camera");
    trigger.useWidgets(QStringLiteral("Camera"));
    trigger.log = OvParamLogLines::named(QStringLiteral("Camera Trigger"));
    trigger.fields = {
        F::u16("Delay", 0).spin("spinBox_TriggerDelay"),
        F::u16("Width", 2).spin("spinBox_TriggerWidth"),
    };
    trigger.walk.chain = {Monitor};
    trigger.walk.oneBatchItem = true;
    trigger.walk.reportUnderStep = true;
    trigger.walk.timeoutMs = 1000;
    trigger.walk.tries = 3;

    OvParamBlock monitor;
    monitor.key = QStringLiteral("StructMonitor");
    monitor.titleKey = QStringLiteral("MsgStructMonitor");
    monitor.id = 0x0F0F;
    monitor.length = 10;
    monitor.group = QStringLiteral("groupBox_Camera");
    // Its upload result line puts a blank before the mode.
    monitor.log = OvParamLogLines::namedSpaced(QStringLiteral("Structure Monitor"));
    monitor.fields = {
        F::u16("Limit", 0).spin("spinBox_MonitorLimit"),
        F::u32("Count", 2),
        F::u32("Time", 6),
    };

    // Serial ports COM2..COM4, one record per port through the port's own
    // command pair: the request names the port, the reply carries it.
    OvParamBlock port;
    port.key = QStringLiteral("SerialPort");
    port.titleKey = QStringLiteral("MsgSerialPort");
    port.recordTitleKey = QStringLiteral("MsgPort"); // one of them: "MsgPort 2"
    port.length = tGNCComConfigPara::Size;
    port.records = 3;
    port.selector = QStringLiteral("cmb_Port");
    port.recordName = QStringLiteral("Port%1");
    // In the files the ports are written flat: one "SerialPort" element
    // (object) with one "VerNo", a field's name carrying its port
    // ("BaudRate2" in XML, "2BaudRate" in JSON); only the second port has a
    // line standard.
    port.setVerNo = true;
    port.flatName = [](const QString &field, int record, bool json) {
        const QString n = QString::number(record + 2);
        return json ? n + field : field + n;
    };
    port.flatField = [](const QString &field, int record, int) {
        return field != QLatin1String("PortType") || record == 1;
    };
    port.group = QStringLiteral("groupBox_Port");
    port.useWidgets(QStringLiteral("Port"));
    port.log = OvParamLogLines::named(QStringLiteral("COM[%d]"));
    port.readBeforeUpload = true; // bytes 9..12 come from the controller only
    port.fields = {
        F::u8("ComIndex", 0),
        F::u8("ReceiveFeature", 1).spin("spinBox_PortRx"),
        F::u8("SendFeature", 2),
        F::i32("BaudRate", 3).spin("spinBox_PortBaud"),
        F::u8("PortType", 7).optional(),
        F::u8("InvLevel", 8),
    };
    port.command.read = [](OVFcsProtocolBase *p, int record) {
        uchar len = 0;
        const uchar *sub = p->downloadGNCComConfig(uchar(record + 2), len);
        return OvParamCommand::bytes(sub, len);
    };
    port.command.write = [](OVFcsProtocolBase *p, int record, const QByteArray &bytes) {
        if (bytes.size() != tGNCComConfigPara::Size || uchar(bytes.at(0)) != record + 2)
            return QByteArray();
        uchar len = uchar(bytes.size());
        const uchar *sub = p->uploadGNCComConfig(reinterpret_cast<const uchar *>(bytes.constData()), len);
        return OvParamCommand::bytes(sub, len);
    };
    port.command.readReplyId = OVFcsProtocolBase::ID_COM_CONFIG_GET;
    port.command.writeReplyId = OVFcsProtocolBase::ID_COM_CONFIG_SET;
    // [DF][13][record]: the record names its port (record number + 2).
    port.command.parseRead = [](const uchar *sub, int subLen, QByteArray &record) {
        if (subLen != 2 + tGNCComConfigPara::Size || sub[1] != tGNCComConfigPara::Size)
            return -1;
        record = QByteArray(reinterpret_cast<const char *>(sub) + 2, tGNCComConfigPara::Size);
        return int(sub[2]) - 2;
    };
    // [DE][1][status]
    port.command.parseWrite = [](const uchar *sub, int subLen) {
        return subLen == 3 && sub[1] == 1 ? int(sub[2]) : -1;
    };

    // The firmware version: read only, in no file and no batch.
    OvParamBlock version;
    version.titleKey = QStringLiteral("MsgVersion");
    version.length = tVer::Size;
    version.group = QStringLiteral("groupBox_Version");
    version.useWidgets(QStringLiteral("Version"));
    version.log.download = QStringLiteral("Download firmware version[%s]");
    version.log.downloadOk = QStringLiteral("Successful to download firmware version[%s]");
    version.log.downloadFailed = QStringLiteral("Failed to download firmware version[%s]");
    version.inBatch = false;
    version.inFiles = false;
    version.fields = {F::u8("DeviceCode", 0), F::u8("Major", 1), F::u8("Minor", 2), F::u8("Patch", 3)};
    // [E2][4][version]; a status in place of the version is no version.
    version.command = OvParamCommand::readOnly(&OVFcsProtocolBase::getFcsVersion,
                                               OVFcsProtocolBase::ID_FCS_VERSION, tVer::Size);

    // The telemetry period through its own command pair (read 0xDB, write
    // 0xDA), which the list and the files show as a rate: 100 ms is
    // "10" Hz. A period no item stands for (99 ms) is an item of its own,
    // marked, and goes back unchanged; one no whole rate gives back (0,
    // 300 ms) is in the files without values, and a file's rate of 0
    // stands for none.
    OvParamBlock telRate = OvParamBlock::inGroup("TelemetryRate", "MsgTeleCycle", OvAllVehicles, 0,
                                                 2, "groupBox_TelRate", "TelRate");
    telRate.log = OvParamLogLines::named(QStringLiteral("Telemetry Period"));
    telRate.fields = {
        F::u16("teleCycle", 0).combo("cmb_TelRate", {100, 200, 40}).asRate(1000, QStringLiteral("ms")),
    };
    telRate.command.read = OvParamCommand::plainRead(&OVFcsProtocolBase::getTelPeriod);
    telRate.command.write = [](OVFcsProtocolBase *p, int, const QByteArray &bytes) {
        uchar len = 0;
        const uchar *sub = bytes.size() == 2 ? p->setTelPeriod(KrBytes::getU16(wireBytes(bytes)), len)
                                             : nullptr;
        return OvParamCommand::bytes(sub, len);
    };
    telRate.command.readReplyId = OVFcsProtocolBase::ID_GET_TEL_PERIOD;
    telRate.command.writeReplyId = OVFcsProtocolBase::ID_SET_TEL_PERIOD;
    // [DB][2][period]; a status in place of the period is none.
    telRate.command.parseRead = OvParamCommand::fixedRecord(2);
    // [DA][1][status]
    telRate.command.parseWrite = [](const uchar *sub, int subLen) {
        return subLen == 3 && sub[1] == 1 ? int(sub[2]) : -1;
    };

    return {batProt, vertVel, actuator, options, gain, travel, trigger, monitor, port, version, telRate};
}

QVector<OvBatchItem> ExamplePageForm::batchTable()
{
    // The grid before the channel set, the options after them; the camera
    // pair is one chained item.
    return {{BatProt, -1}, {VertVel, -1}, {Gain, -1}, {Actuator, -1}, {Options, -1},
            {Travel, -1}, {Trigger, -1, true}, {Port, -1}, {TelRate, -1}};
}

QVector<OvText> ExamplePageForm::textTable()
{
    return {
        {"groupBox_Options", {"GpbOptions"}},
        {"label_chk_Hold", {"LabHoldMR"}, OvMR},
        {"label_chk_Hold", {"LabHold"}, OvFW | OvQP},
        {"cmb_Turn", {"LitTurnLeft", "LitTurnRight", "LitTurnBoth"}},
        {"btn_OptionsDownload", {"BtnDownload"}},
    };
}

QVector<OvParamAction> ExamplePageForm::actionTable()
{
    OvParamAction restore;
    restore.titleKey = QStringLiteral("MsgRestore");
    restore.request = OvParamAction::plainRequest(&OVFcsProtocolBase::loadDefaultParam);
    restore.replyId = OVFcsProtocolBase::ID_LOAD_DEFAULT_PARAM;
    restore.timeoutMs = 1000;
    restore.lamp = QStringLiteral("label_RestoreRxDataIcon");
    restore.sentLine = QStringLiteral("Restore all control parameters on your GNC");
    restore.resultLine = QStringLiteral("%s to restore all control parameter on your GNC");
    restore.failedText = QStringLiteral("MsgRestoreFailed");

    OvParamAction photo;
    photo.titleKey = QStringLiteral("MsgTakePhoto");
    photo.request = OvParamAction::plainRequest(&OVFcsProtocolBase::takePhoto);
    photo.lamp = QStringLiteral("label_PhotoRxDataIcon");
    photo.sentLine = QStringLiteral("Take a photo");
    photo.resultLine = QStringLiteral("%s to send the photo command");

    // Clearing the stored points takes two clicks within a second, asks
    // first and logs at the fatal level.
    OvParamAction clear;
    clear.titleKey = QStringLiteral("MsgClearPoints");
    clear.request = OvParamAction::plainRequest(&OVFcsProtocolBase::cleanAerialPointsInfo);
    clear.replyId = OVFcsProtocolBase::ID_CLEAN_AERIAL_POINTS;
    clear.lamp = QStringLiteral("label_ClearRxDataIcon");
    clear.clicks = 2;
    clear.clickWindowMs = 1000;
    clear.question = QStringLiteral("MsgClearPointsQuestion");
    clear.logLevel = OvParamAction::Fatal;
    clear.sentLine = QStringLiteral("Clear the aerial-photo points");
    clear.resultLine = QStringLiteral("%s to clear the aerial-photo points");

    return {restore, photo, clear};
}

ExamplePageForm::ExamplePageForm(QWidget *parent, MsgLooper *looper)
    : ExamplePageForm(parent, looper, blockTable())
{
    setBatchItems(batchTable());
    setTexts(textTable());
    // What the page says on a board that has none of its groups.
    setUnavailableText(QStringLiteral("MsgExampleNeedsBoard"));
}

ExamplePageForm::ExamplePageForm(QWidget *parent, MsgLooper *looper,
                                 const QVector<OvParamBlock> &table)
    : OvParamPage(parent, looper), ui(new Ui::ExamplePageForm)
{
    ui->setupUi(this);
    setBlocks(table);
    setActions(actionTable());
}

ExamplePageForm::~ExamplePageForm()
{
    delete ui;
}

QVector<int> ExamplePageForm::recordsMoved(int block) const
{
    if (block == Travel && hardwareType == 4)
        return {3, 0, 1};
    return OvParamPage::recordsMoved(block);
}

void ExamplePageForm::refreshDeviceInfo()
{
    OvParamPage::refreshDeviceInfo();
    withholdItems(QStringLiteral("cmb_Action"), hardwareType == 4 ? QVector<int>{3} : QVector<int>{});
}

bool ExamplePageForm::blockAvailable(int block) const
{
    return OvParamPage::blockAvailable(block) && !(block == Options && hardwareType == 6);
}

bool ExamplePageForm::blockInFile(int block, bool json) const
{
    if (block == Options)
        return OvParamPage::blockAvailable(block) && blocks().at(block).inFiles;
    return OvParamPage::blockInFile(block, json);
}

void ExamplePageForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

bool ExamplePageForm::writeTravelUnload(int unload)
{
    constexpr int kUnloadField = 4;
    OvParamRecordWalk walk;
    walk.block = Travel;
    walk.records = {0, 1};
    walk.walk.tries = 2;
    // No start line: each channel's result line says what happened. The
    // operator's action only: a batch asking for it gets a box; its own
    // boxes for a channel never read and for giving up.
    walk.walk.startLine = false;
    walk.walk.batchBox = OvParamBox::info(QStringLiteral("MsgSyncAllParaNotUpload"));
    walk.walk.unreadBox = OvParamBox::info(QStringLiteral("MsgMustDownloadPara"));
    walk.walk.timeoutBox = OvParamBox::criticalBox(QStringLiteral("MsgInfomation"),
                                                   QStringLiteral("MsgUploadFailedTimeOut"));
    for (int r : walk.records)
        editWorking(Travel, kUnloadField, unload, r);
    return runRecordWalk(walk, false);
}

void ExamplePageForm::presetTravelMax(int value)
{
    constexpr int kMaxField = 0;
    editWorking(Travel, kMaxField, value);
    showWorking(Travel);
}

void ExamplePageForm::on_btn_BatProtDownload_clicked() { downloadBlock(BatProt); }
void ExamplePageForm::on_btn_BatProtUpload_clicked() { uploadBlock(BatProt); }
void ExamplePageForm::on_btn_VertVelDownload_clicked() { downloadBlock(VertVel); }
void ExamplePageForm::on_btn_VertVelUpload_clicked() { uploadBlock(VertVel); }
void ExamplePageForm::on_btn_ActuatorDownload_clicked() { downloadBlock(Actuator); }
void ExamplePageForm::on_btn_ActuatorUpload_clicked() { uploadBlock(Actuator); }
void ExamplePageForm::on_btn_OptionsDownload_clicked() { downloadBlock(Options); }
void ExamplePageForm::on_btn_OptionsUpload_clicked() { uploadBlock(Options); }
void ExamplePageForm::on_btn_GainDownload_clicked() { downloadBlock(Gain); }
void ExamplePageForm::on_btn_GainUpload_clicked() { uploadBlock(Gain); }
void ExamplePageForm::on_btn_TravelDownload_clicked() { downloadBlock(Travel); }
void ExamplePageForm::on_btn_TravelUpload_clicked() { uploadBlock(Travel); }
void ExamplePageForm::on_btn_CameraDownload_clicked() { downloadBlock(Trigger); }
void ExamplePageForm::on_btn_CameraUpload_clicked() { uploadBlock(Trigger); }
void ExamplePageForm::on_btn_PortDownload_clicked() { downloadBlock(Port); }
void ExamplePageForm::on_btn_PortUpload_clicked() { uploadBlock(Port); }
void ExamplePageForm::on_btn_VersionDownload_clicked() { downloadBlock(Version); }
void ExamplePageForm::on_btn_TelRateDownload_clicked() { downloadBlock(TelRate); }
void ExamplePageForm::on_btn_TelRateUpload_clicked() { uploadBlock(TelRate); }
void ExamplePageForm::on_btn_Restore_clicked() { runAction(Restore); }
void ExamplePageForm::on_btn_Photo_clicked() { runAction(Photo); }
void ExamplePageForm::on_btn_Clear_clicked() { runAction(Clear); }
