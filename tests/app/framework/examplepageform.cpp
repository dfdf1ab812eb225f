#include "examplepageform.h"

#include "ui_examplepageform.h"

#include "ovfcsprotocolbase.h"
#include "ovfcsrecords.h"

using F = OvParamField;

QVector<OvParamBlock> ExamplePageForm::blockTable() const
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
        // bytes 10..12 are the controller's own: carried, never shown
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
    actuator.fields = {
        F::u16("PosMax", 0).spin("spinBox_PosMax", "Max"),
        F::u16("PosMid", 2).spin("spinBox_PosMid", "Mid"),
        F::u16("PosMin", 4).spin("spinBox_PosMin", "Min"),
        F::u8("Reverse", 6).combo("cmb_Reverse"),
        F::u16("Unload", 7).spin("spinBox_Unload", "Unload"),
    };

    // Four SBUS travel channels: the buttons walk all four, 1000 ms per
    // request, four sends per channel; in a batch each channel is an item.
    OvParamBlock travel;
    travel.key = QStringLiteral("Travel");
    travel.titleKey = QStringLiteral("MsgTravel");
    travel.id = 0x00DA;
    travel.length = 9;
    travel.records = 4;
    travel.selector = QStringLiteral("spinBox_TravelChannel");
    travel.recordName = QStringLiteral("SBUS%1");
    travel.group = QStringLiteral("groupBox_Travel");
    travel.useWidgets(QStringLiteral("Travel"));
    travel.log.download = QStringLiteral("Download SBUS[%d] Travel parameter[%s]");
    travel.log.downloadOk = QStringLiteral("Successful to download SBUS[%d] Travel parameter[%s]");
    travel.log.downloadFailed = QStringLiteral("Failed to download SBUS[%d] Travel parameter[%s]");
    travel.log.upload = QStringLiteral("Upload SBUS[%d] Travel parameter[%s][%s]");
    travel.log.uploadResult = QStringLiteral("%s to upload SBUS[%d] Travel parameter[%s]");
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
    travel.walk.timeoutText = QStringLiteral("MsgTranportTimeOut");

    // Camera trigger timing, chained with the capture parameters: one button
    // pair, one group, one batch item reported once.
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
    trigger.walk.chain = {CapPara};
    trigger.walk.oneBatchItem = true;
    trigger.walk.timeoutMs = 1000;
    trigger.walk.tries = 3;

    OvParamBlock capPara;
    capPara.key = QStringLiteral("CameraCapture");
    capPara.titleKey = QStringLiteral("MsgCameraCapture");
    capPara.id = 0x0F0D;
    capPara.length = 6;
    capPara.group = QStringLiteral("groupBox_Camera");
    capPara.log = OvParamLogLines::named(QStringLiteral("Camera Capture"));
    capPara.fields = {
        F::u16("Interval", 0).spin("spinBox_CapInterval"),
        F::u32("Count", 2),
    };

    // Serial ports COM2..COM4, one record per port through the port's own
    // command pair: the request names the port, the reply carries it.
    OvParamBlock port;
    port.key = QStringLiteral("SerialPort");
    port.titleKey = QStringLiteral("MsgSerialPort");
    port.length = tGNCComConfigPara::Size;
    port.records = 3;
    port.selector = QStringLiteral("cmb_Port");
    port.recordName = QStringLiteral("Port%1");
    port.group = QStringLiteral("groupBox_Port");
    port.useWidgets(QStringLiteral("Port"));
    port.log.download = QStringLiteral("Download COM[%d] parameter[%s]");
    port.log.downloadOk = QStringLiteral("Successful to download COM[%d] parameter[%s]");
    port.log.downloadFailed = QStringLiteral("Failed to download COM[%d] parameter[%s]");
    port.log.upload = QStringLiteral("Upload COM[%d] parameter[%s][%s]");
    port.log.uploadResult = QStringLiteral("%s to upload COM[%d] parameter[%s]");
    port.readBeforeUpload = true; // bytes 9..12 come from the controller only
    port.fields = {
        F::u8("ComIndex", 0),
        F::u8("ReceiveFeature", 1).spin("spinBox_PortRx"),
        F::u8("SendFeature", 2),
        F::i32("BaudRate", 3).spin("spinBox_PortBaud"),
        F::u8("PortType", 7),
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
    const ExamplePageForm *page = this;
    port.command.parseRead = [page](const uchar *sub, int, QByteArray &record) {
        tGNCComConfigPara r;
        if (!page->protocol() || page->protocol()->respondGetGNCComConfig(sub, &r) != 0)
            return -1;
        record = QByteArray(tGNCComConfigPara::Size, '\0');
        r.toBytes(reinterpret_cast<uchar *>(record.data()));
        return int(r.comIndex) - 2; // the port it carries
    };
    port.command.parseWrite = [page](const uchar *sub, int) {
        uchar status = 0;
        if (!page->protocol() || page->protocol()->respondSetGNCComConfig(sub, &status) != 0)
            return -1;
        return int(status);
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
    version.command.read = [](OVFcsProtocolBase *p, int) {
        uchar len = 0;
        const uchar *sub = p->getFcsVersion(len);
        return OvParamCommand::bytes(sub, len);
    };
    version.command.readReplyId = OVFcsProtocolBase::ID_FCS_VERSION;
    version.command.parseRead = [page](const uchar *sub, int, QByteArray &record) {
        // A status in place of the version is no version.
        tVer v;
        if (!page->protocol() || page->protocol()->respondReadFcsVersion(sub, &v) != 0)
            return -1;
        record = QByteArray(tVer::Size, '\0');
        v.toBytes(reinterpret_cast<uchar *>(record.data()));
        return 0;
    };

    return {batProt, vertVel, actuator, travel, trigger, capPara, port, version};
}

QVector<OvParamAction> ExamplePageForm::actionTable()
{
    OvParamAction restore;
    restore.titleKey = QStringLiteral("MsgRestore");
    restore.request = [](OVFcsProtocolBase *p) {
        uchar len = 0;
        const uchar *sub = p->loadDefaultParam(len);
        return OvParamCommand::bytes(sub, len);
    };
    restore.replyId = OVFcsProtocolBase::ID_LOAD_DEFAULT_PARAM;
    restore.timeoutMs = 1000;
    restore.lamp = QStringLiteral("label_RestoreRxDataIcon");
    restore.sentLine = QStringLiteral("Restore all control parameters on your GNC");
    restore.resultLine = QStringLiteral("%s to restore all control parameter on your GNC");
    restore.failedText = QStringLiteral("MsgRestoreFailed");

    OvParamAction photo;
    photo.titleKey = QStringLiteral("MsgTakePhoto");
    photo.request = [](OVFcsProtocolBase *p) {
        uchar len = 0;
        const uchar *sub = p->takePhoto(len);
        return OvParamCommand::bytes(sub, len);
    };
    photo.lamp = QStringLiteral("label_PhotoRxDataIcon");
    photo.sentLine = QStringLiteral("Take a photo");
    photo.resultLine = QStringLiteral("%s to send the photo command");

    return {restore, photo};
}

ExamplePageForm::ExamplePageForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::ExamplePageForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    setActions(actionTable());
}

ExamplePageForm::~ExamplePageForm()
{
    delete ui;
}

void ExamplePageForm::retranslate()
{
    ui->retranslateUi(this);
}

void ExamplePageForm::on_btn_BatProtDownload_clicked() { downloadBlock(BatProt); }
void ExamplePageForm::on_btn_BatProtUpload_clicked() { uploadBlock(BatProt); }
void ExamplePageForm::on_btn_VertVelDownload_clicked() { downloadBlock(VertVel); }
void ExamplePageForm::on_btn_VertVelUpload_clicked() { uploadBlock(VertVel); }
void ExamplePageForm::on_btn_ActuatorDownload_clicked() { downloadBlock(Actuator); }
void ExamplePageForm::on_btn_ActuatorUpload_clicked() { uploadBlock(Actuator); }
void ExamplePageForm::on_btn_TravelDownload_clicked() { downloadBlock(Travel); }
void ExamplePageForm::on_btn_TravelUpload_clicked() { uploadBlock(Travel); }
void ExamplePageForm::on_btn_CameraDownload_clicked() { downloadBlock(Trigger); }
void ExamplePageForm::on_btn_CameraUpload_clicked() { uploadBlock(Trigger); }
void ExamplePageForm::on_btn_PortDownload_clicked() { downloadBlock(Port); }
void ExamplePageForm::on_btn_PortUpload_clicked() { uploadBlock(Port); }
void ExamplePageForm::on_btn_VersionDownload_clicked() { downloadBlock(Version); }
void ExamplePageForm::on_btn_Restore_clicked() { runAction(Restore); }
void ExamplePageForm::on_btn_Photo_clicked() { runAction(Photo); }
