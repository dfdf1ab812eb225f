#include "mrassigncontrolform.h"

#include "ui_mrassigncontrolform.h"

#include "ovfcsprotocolbase.h"
#include "ovfcsrecords.h"

using F = OvParamField;

namespace {

constexpr uint kMultirotor = 0x02; // vehicle mask: the page exists for multirotors only

// The five fields of an actuator record; byte 6 is named by the caller
// ("Reverse" for the SBUS channels, "Direction" for the parachute).
QVector<OvParamField> actuatorFields(const QString &prefix, const QString &directionName,
                                     const QString &limitPrefix)
{
    const QString spin = QStringLiteral("spinBox_Actuator_%1_%2Value");
    const QString range = QStringLiteral("label_Actuator_%1_%2Range");
    auto editor = [&](const char *row, const char *limit, const F &f) {
        return f.spin(spin.arg(prefix, QLatin1String(row)), limitPrefix + QLatin1String(limit),
                      range.arg(prefix, QLatin1String(row)));
    };
    return {
        editor("Max", "Max", F::u16(QStringLiteral("PosMax"), 0)),
        editor("Mid", "Mid", F::u16(QStringLiteral("PosMid"), 2)),
        editor("Min", "Min", F::u16(QStringLiteral("PosMin"), 4)),
        F::u8(directionName, 6).asFlag().combo(
            QStringLiteral("cmb_Actuator_%1_DirectionValue").arg(prefix)),
        editor("Unload", "Unload", F::u16(QStringLiteral("Unload"), 7)),
    };
}

} // namespace

QVector<OvParamBlock> MRAssignControlForm::blockTable() const
{
    OvParamBlock sbus;
    sbus.key = QStringLiteral("Actuator_SBUS_MR");
    sbus.jsonKey = QStringLiteral("MRActuatorSBUSInfo");
    sbus.titleKey = QStringLiteral("MsgMRActuatorSBUSInfo");
    sbus.vehicles = kMultirotor;
    sbus.id = 0xDA; // SBUS 1; channel c is 0xD9 + c
    sbus.length = 9;
    sbus.records = SbusChannels;
    sbus.selector = QStringLiteral("spinBox_Actuator_SBUS_NumValue");
    sbus.recordName = QStringLiteral("SBUS%1");
    sbus.setVerNo = true; // one "VerNo" on the group, none in the channels
    sbus.group = QStringLiteral("groupBox_ActuatorSBUSInfoCtrlPara");
    sbus.useWidgets(QStringLiteral("ActuatorSBUSInfo"));
    sbus.limitsPath = QStringLiteral("MRAssignControlForm/ActuatorControl");
    sbus.log.download = QStringLiteral("Download SBUS[%d] Actuator control parameter[%s]");
    sbus.log.downloadOk = QStringLiteral("Successful to download SBUS[%d] Actuator control parameter[%s]");
    sbus.log.downloadFailed = QStringLiteral("Failed to download SBUS[%d] Actuator control parameter[%s]");
    sbus.log.upload = QStringLiteral("Upload SBUS[%d] Actuator control parameter[%s][%s]");
    sbus.log.uploadResult = QStringLiteral("%s to upload SBUS[%d] Actuator control parameter[%s]");
    sbus.fields = actuatorFields(QStringLiteral("SBUS"), QStringLiteral("Reverse"),
                                 QStringLiteral("SBUS"));

    OvParamBlock parachute;
    parachute.key = QStringLiteral("Actuator_PWM9_MR");
    parachute.titleKey = QStringLiteral("MsgActuatorPrcht");
    parachute.vehicles = kMultirotor;
    parachute.id = 0xD8; // PWM output 9
    parachute.length = 9;
    parachute.group = QStringLiteral("groupBox_ActuatorPWM9InfoCtrlPara");
    parachute.useWidgets(QStringLiteral("ActuatorPWM9Info"));
    parachute.limitsPath = QStringLiteral("MRAssignControlForm/ActuatorPrcht");
    // The parachute download logs its request only.
    parachute.log.download = QStringLiteral("Download Parachute Actuator control parameter[%s]");
    parachute.log.upload = QStringLiteral("Upload Parachute Actuator control parameter[%s][%s]");
    parachute.log.uploadResult = QStringLiteral("%s to upload PWM[9] Actuator control parameter[%s]");
    parachute.fields = actuatorFields(QStringLiteral("PWM9"), QStringLiteral("Direction"),
                                      QString());

    OvParamBlock voltage;
    voltage.key = QStringLiteral("PWMVoltage");
    voltage.titleKey = QStringLiteral("MsgPWMVoltage");
    voltage.vehicles = kMultirotor;
    voltage.length = PwmVoltageSize;
    voltage.group = QStringLiteral("groupBox_PWMVOLT");
    voltage.useWidgets(QStringLiteral("PWMVOLT"));
    // A failed read has no line of its own.
    voltage.log.download = QStringLiteral("Download PWM Voltage parameter[%s]");
    voltage.log.downloadOk = QStringLiteral("Successful to Read PWM Voltage parameter[%s]");
    voltage.log.upload = QStringLiteral("Upload PWM Voltage parameter[%s][%s]");
    voltage.log.uploadResult = QStringLiteral("%s to set PWM Voltage parameter[%s]");
    // Bytes 3..13 are the controller's own: not shown, not in the files, and
    // known only from a read, so a voltage record from a file alone is never
    // set.
    voltage.readBeforeUpload = true;
    voltage.fields = {
        F::u8(QStringLiteral("voltCfg0"), 0).combo(QStringLiteral("cmb_PWMVOLTCH18Value")),
        F::u8(QStringLiteral("voltCfg1"), 1).combo(QStringLiteral("cmb_PWMVOLTCH914Value")),
        F::u8(QStringLiteral("voltCfg2"), 2).combo(QStringLiteral("cmb_PWMVOLTCHPhotoValue")),
    };
    OvParamCommand &c = voltage.command;
    c.read = [](OVFcsProtocolBase *p, int) {
        uchar len = 0;
        const uchar *s = p->readPWMVoltage(len);
        return OvParamCommand::bytes(s, len);
    };
    c.write = [](OVFcsProtocolBase *p, int, const QByteArray &record) {
        if (record.size() != tGNCPWMVoltage::Size)
            return QByteArray();
        uchar len = uchar(record.size());
        const uchar *s = p->setPWMVoltage(reinterpret_cast<const uchar *>(record.constData()), len);
        return OvParamCommand::bytes(s, len);
    };
    c.readReplyId = OVFcsProtocolBase::ID_PWM_VOLTAGE_GET;
    c.writeReplyId = OVFcsProtocolBase::ID_PWM_VOLTAGE_SET;
    // The replies are parsed by the page's protocol object.
    const MRAssignControlForm *page = this;
    c.parseRead = [page](const uchar *sub, int subLen, QByteArray &record) {
        OVFcsProtocolBase *p = page->protocol();
        tGNCPWMVoltage v;
        if (!p || subLen < 2 || p->respondReadPWMVoltage(sub, &v) != 0)
            return -1;
        record = QByteArray(tGNCPWMVoltage::Size, '\0');
        v.toBytes(reinterpret_cast<uchar *>(record.data()));
        return 0;
    };
    // An acknowledgement that is not exactly one status byte is a failure,
    // never a success.
    c.parseWrite = [page](const uchar *sub, int subLen) {
        OVFcsProtocolBase *p = page->protocol();
        uchar status = 0;
        if (!p || subLen < 2 || p->respondSetPWMVoltage(sub, &status) != 0)
            return -1;
        return int(status);
    };

    return {sbus, parachute, voltage};
}

MRAssignControlForm::MRAssignControlForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::MRAssignControlForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    // The selector offers the sixteen channels, whatever the limits file says.
    QSpinBox *channel = ui->spinBox_Actuator_SBUS_NumValue;
    showRange(ui->label_Actuator_SBUS_NumRange, channel->minimum(), channel->maximum());
}

MRAssignControlForm::~MRAssignControlForm()
{
    delete ui;
}

void MRAssignControlForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

bool MRAssignControlForm::blockAvailable(int block) const
{
    if (!OvParamPage::blockAvailable(block))
        return false;
    switch (block) {
    case ParachuteActuator:
        return hardwareType != 7; // family 7 boards have no parachute output
    case PwmVoltage:
        return hardwareType == 4 || hardwareType == 5;
    default:
        return true;
    }
}

void MRAssignControlForm::on_btn_ActuatorSBUSInfoDownload_clicked() { downloadBlock(SbusActuator); }
void MRAssignControlForm::on_btn_ActuatorSBUSInfoUpload_clicked() { uploadBlock(SbusActuator); }
void MRAssignControlForm::on_btn_ActuatorPWM9InfoDownload_clicked() { downloadBlock(ParachuteActuator); }
void MRAssignControlForm::on_btn_ActuatorPWM9InfoUpload_clicked() { uploadBlock(ParachuteActuator); }
void MRAssignControlForm::on_btn_PWMVOLTDownload_clicked() { downloadBlock(PwmVoltage); }
void MRAssignControlForm::on_btn_PWMVOLTUpload_clicked() { uploadBlock(PwmVoltage); }
