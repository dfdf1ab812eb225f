/*
 * Attitude-smoothing page with five blocks, all built through one helper that gives them the same
 * limits path, direct JSON placement and the same pattern of log lines and refusal box. A text
 * table covers the labels, units and buttons. The constructor installs both tables, hides the
 * in-loop group and lays out the Info group for the current vehicle type. setProtocol repeats that
 * layout after the base has taken the protocol. Each download or upload button passes its own
 * Block value to the base.
 */
#include "attitudesmoothform.h"

#include "ui_attitudesmoothform.h"

using F = OvParamField;

namespace {

// The four widgets of a row of the form: name, unit, editor, range.
QVector<QWidget *> rowWidgets(QWidget *page, const QString &row)
{
    // Looks up label_<row>, label_<row>Unit, spinBox_<row>Value and label_<row>Range in that
    // order; for row "MRPitch" the first name is "label_MRPitch". A name that is not found is
    // skipped, so the result can hold fewer than four widgets, and the ones after it shift up a
    // slot.
    QVector<QWidget *> out;
    for (const QString &name : {QStringLiteral("label_%1"), QStringLiteral("label_%1Unit"),
                                QStringLiteral("spinBox_%1Value"), QStringLiteral("label_%1Range")})
        if (QWidget *w = page->findChild<QWidget *>(name.arg(row)))
            out.append(w);
    return out;
}

// Every block of the page goes through here, so all five share one limits path and jsonDirect. For
// the IMU filter, logName "IMU Filter" and downloadOkName "IMU Measure Filter" give the request
// line "IMU Filter parameter", the download result "IMU Measure Filter parameter" and the upload
// result "IMU Measure Filter parameter " with its trailing blank.
OvParamBlock smoothBlock(const QString &key, const QString &titleKey, uint id, int length,
                         const QString &group, const QString &widgets, const QString &logName,
                         const QString &downloadOkName)
{
    OvParamBlock b = OvParamBlock::inGroup(key, titleKey, OvAllVehicles, id, length, group, widgets);
    b.limitsPath = QStringLiteral("AttitudeSmoothForm");
    b.jsonDirect = true;
    // The results name the block in words of their own; the upload result
    // has a blank before its mode.
    const QString result = downloadOkName + QStringLiteral(" parameter");
    b.log = OvParamLogLines::phrased(logName + QStringLiteral(" parameter"), result,
                                     result + QLatin1Char(' '));
    // A refused upload: "<failure>:<block title>", the smoothing block's
    // failure text its own.
    b.refusedBox = OvParamBox::info(QStringLiteral("%1:%2"),
                                    {id == 0xF3 ? QStringLiteral("MsgUploadingParaFailed")
                                                : QStringLiteral("MsgUploadParaFailed"),
                                     OvParamBox::titleArg()});
    return b;
}

} // namespace

QVector<OvParamBlock> AttitudeSmoothForm::blockTable()
{
    OvParamBlock info = smoothBlock(
        QStringLiteral("AttitudeSmoothInfo"), QStringLiteral("MsgAttitudeSmooth"), 0xF3, 12,
        QStringLiteral("groupBox_InfoCtrlPara"), QStringLiteral("Info"),
        QStringLiteral("Attitude Smooth"), QStringLiteral("Attitude Smooth"));
    // Only this block sets its JSON key here; the other four keep whatever inGroup gave them.
    info.jsonKey = QStringLiteral("AttitudeSmooth");
    // Six u16 fields at offsets 0, 2, 4, 6, 8 and 10 fill the 12 bytes exactly. applyLayout only
    // hides rows and never removes a field.
    info.fields = {
        F::u16("FWPitch", 0).spinRow("FWPitch", "FWPitch"),
        F::u16("FWRoll", 2).spinRow("FWRoll", "FWRoll"),
        F::u16("FWRudder", 4).spinRow("FWRudder", "FWRudder"),
        F::u16("MRPitch", 6).spinRow("MRPitch", "MRPitch"),
        F::u16("MRRoll", 8).spinRow("MRRoll", "MRRoll"),
        F::u16("MRAnglarRate", 10).spinRow("MRAnglarRate", "MRAnglarRate"),
    };

    OvParamBlock imuf = smoothBlock(
        QStringLiteral("IMUFilter"), QStringLiteral("MsgIMUFilter"), 0xF4, 2,
        QStringLiteral("groupBox_IMUFPara"), QStringLiteral("IMUF"), QStringLiteral("IMU Filter"),
        QStringLiteral("IMU Measure Filter"));
    // The row names differ from the field keys here (IMUAngVel for IMUAnglarRate, IMUAcc for
    // IMUAcceleration), and the text table's label names follow the row names.
    imuf.fields = {
        F::u8("IMUAnglarRate", 0).spinRow("IMUAngVel", "IMUFAnglarRate"),
        F::u8("IMUAcceleration", 1).spinRow("IMUAcc", "IMUAcceleration"),
    };

    OvParamBlock lpf = smoothBlock(
        QStringLiteral("IMULowPassedFilter"), QStringLiteral("MsgIMULowPassedFilter"), 0xF8, 24,
        QStringLiteral("groupBox_IMULowPassFilter"), QStringLiteral("IMULPF"),
        QStringLiteral("IMU Low Passed Filter"), QStringLiteral("IMU Low Passed Filter"));
    // Replaces only the download-failure line that smoothBlock produced; the other log lines stay
    // as phrased there.
    lpf.log.downloadFailed =
        QStringLiteral("Failed to download IMU IMU Low Passed Filter parameter[%s]");
    // Six four-byte f32 fields at offsets 0 to 20 fill all 24 bytes.
    lpf.fields = {
        F::f32("IMUGryroXHertz", 0).doubleSpinRow("IMULPFGyroX", "IMULPFGyroXHertz"),
        F::f32("IMUGryroYHertz", 4).doubleSpinRow("IMULPFGyroY", "IMULPFGyroYHertz"),
        F::f32("IMUGryroZHertz", 8).doubleSpinRow("IMULPFGyroZ", "IMULPFGyroZHertz"),
        F::f32("IMUAccelerometerXHertz", 12).doubleSpinRow("IMULPFAccX", "IMULPFAccXHertz"),
        F::f32("IMUAccelerometerYHertz", 16).doubleSpinRow("IMULPFAccY", "IMULPFAccYHertz"),
        F::f32("IMUAccelerometerZHertz", 20).doubleSpinRow("IMULPFAccZ", "IMULPFAccZHertz"),
    };

    OvParamBlock arf = smoothBlock(
        QStringLiteral("MRAngRateFilter"), QStringLiteral("MsgMRAngRateFilter"), 0xFB, 24,
        QStringLiteral("groupBox_MRARFPara"), QStringLiteral("MRARF"),
        QStringLiteral("MR Angle Rate Filter"), QStringLiteral("MR Angle Rate Filter"));
    // Narrows the OvAllVehicles mask that smoothBlock set; TARL below narrows it the same way to
    // FW and QP.
    arf.vehicles = OvMR | OvQP;
    // Three f32 fields cover bytes 0 to 11 of the 24.
    arf.fields = {
        F::f32("MRARFXHertz", 0).doubleSpinRow("MRARFXHz", "MRARFXHertz"),
        F::f32("MRARFYHertz", 4).doubleSpinRow("MRARFYHz", "MRARFYHertz"),
        F::f32("MRARFZHertz", 8).doubleSpinRow("MRARFZHz", "MRARFZHertz"),
        // bytes 12..23 are the controller's own: carried, never shown
    };

    OvParamBlock tarl = smoothBlock(
        QStringLiteral("TargetAttitudeRateLimit"), QStringLiteral("MsgTargetAttitudeRateLimit"),
        0xAD, 20, QStringLiteral("groupBox_TARLPara"), QStringLiteral("TARL"),
        QStringLiteral("Target Attitude Rate Limit"), QStringLiteral("Target Attitude Rate Limit"));
    tarl.vehicles = OvFW | OvQP;
    tarl.fields = {
        F::f32("PitchRLimit", 0).doubleSpinRow("TARLPitchRL", "TARLPitchRLimit"),
        F::f32("RollRLimit", 4).doubleSpinRow("TARLRollRL", "TARLRollRLimit"),
        // bytes 8..19 are the controller's own: carried, never shown
    };

    // Listed in the order of the Block enum values 0 to 4 that the button slots pass: Info, IMUF,
    // IMULPF, MRARF, TARL.
    return {info, imuf, lpf, arf, tarl};
}

QVector<OvText> AttitudeSmoothForm::textTable()
{
    // The MRILC group, its mode label and its buttons get texts too, even though the constructor
    // hides that group.
    QVector<OvText> t = {
        {"groupBox_InfoCtrlPara", {"GpbAttitudeSmoothPara"}},
        {"groupBox_IMUFPara", {"GpbIMUFilterPara"}},
        {"groupBox_IMULowPassFilter", {"GpbIMULowPassFilterPara"}},
        {"groupBox_MRARFPara", {"GpbMRAngRateFilterPara"}},
        {"groupBox_MRILCtrlPara", {"GpbMRILCtrlPara"}},
        {"groupBox_TARLPara", {"GpbTarAttRateLimitPara"}},
        {"label_FWPitch", {"LabFWPitch"}},
        {"label_FWRoll", {"LabFWRoll"}},
        {"label_FWRudder", {"LabFWRudder"}},
        {"label_MRPitch", {"LabMRPitch"}},
        {"label_MRRoll", {"LabMRRoll"}},
        {"label_MRAnglarRate", {"LabMRAngleRate"}},
        {"label_IMUAngVel", {"LagAnglarRate"}},
        {"label_IMUAcc", {"LabAcceleration "}},
        {"label_IMULPFGyroX", {"LabGyroXHertz"}},
        {"label_IMULPFGyroY", {"LabGyroYHertz"}},
        {"label_IMULPFGyroZ", {"LabGyroZHertz"}},
        {"label_IMULPFAccX", {"LabAccXHertz"}},
        {"label_IMULPFAccY", {"LabAccYHertz"}},
        {"label_IMULPFAccZ", {"LabAccZHertz"}},
        {"label_MRARFXHz", {"LabXHertz"}},
        {"label_MRARFYHz", {"LabYHertz"}},
        {"label_MRARFZHz", {"LabZHertz"}},
        {"label_TARLPitchRL", {"LabPitchRateLimit"}},
        {"label_TARLRollRL", {"LabRollRateLimit"}},
        {"label_MRILCtrlMode", {"LabMode"}},
        {"label_TARLPitchRLUnit", {"LabDegPerSec"}},
        {"label_TARLRollRLUnit", {"LabDegPerSec"}},
    };
    // Nine rows share the unit key LabHz; "IMULPFGyroX" yields "label_IMULPFGyroXUnit".
    for (const char *row : {"IMULPFGyroX", "IMULPFGyroY", "IMULPFGyroZ", "IMULPFAccX",
                            "IMULPFAccY", "IMULPFAccZ", "MRARFXHz", "MRARFYHz", "MRARFZHz"})
        t.append({QStringLiteral("label_%1Unit").arg(QLatin1String(row)), {"LabHz"}});
    // Each of the six prefixes yields a download and an upload button name, 12 entries in all,
    // such as "btn_TARLDownload".
    for (const char *group : {"Info", "IMUF", "IMULPF", "MRARF", "MRILC", "TARL"}) {
        t.append({QStringLiteral("btn_%1Download").arg(QLatin1String(group)), {"BtnDownload"}});
        t.append({QStringLiteral("btn_%1Upload").arg(QLatin1String(group)), {"BtnUpload"}});
    }
    return t;
}

AttitudeSmoothForm::AttitudeSmoothForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::AttitudeSmoothForm)
{
    ui->setupUi(this);
    // A garbled acknowledgement of a batch upload fails the item at once.
    badAckFailsBatchItem = true;
    setBlocks(blockTable());
    setTexts(textTable());
    // The in-loop control mode is never moved: its group stays hidden.
    disableAndHide(ui->groupBox_MRILCtrlPara);
    // Runs with whatever vehicleType() returns before any protocol is set, and setProtocol lays
    // out again later. Unlike the other two forms, this constructor calls no applyTexts.
    applyLayout(vehicleType());
}

AttitudeSmoothForm::~AttitudeSmoothForm()
{
    delete ui;
}

void AttitudeSmoothForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // Every move goes to a fixed position, so calling this again puts the widgets back in the same
    // place.
    applyLayout(vehicleType());
}

void AttitudeSmoothForm::applyLayout(int vehicle)
{
    static const char *const fwRows[] = {"FWPitch", "FWRoll", "FWRudder"};
    static const char *const mrRows[] = {"MRPitch", "MRRoll", "MRAnglarRate"};
    // Type 1 hides the fixed-wing rows and type 2 the multirotor rows. Any other value returns
    // here, which also skips the Info button moves further down.
    if (vehicle != 1 && vehicle != 2)
        return; // a quad-plane shows every row where the form put it
    const auto &hidden = vehicle == 1 ? fwRows : mrRows;
    for (const char *row : hidden)
        for (QWidget *w : rowWidgets(this, QLatin1String(row)))
            disableAndHide(w);
    if (vehicle == 1) {
        // The multirotor rows move up into the place of the hidden ones.
        const int y[] = {40, 70, 100};
        for (int i = 0; i < 3; ++i) {
            const QVector<QWidget *> w = rowWidgets(this, QLatin1String(mrRows[i]));
            const int x[] = {21, 150, 185, 280};
            // The k < 4 bound keeps x in range. A row that found fewer widgets moves only those,
            // in the order found.
            for (int k = 0; k < w.size() && k < 4; ++k)
                w.at(k)->move(x[k], y[i]);
        }
    }
    // Reached only for types 1 and 2. The Info icon and buttons go to y = 160 and the group
    // becomes 401 × 200, holding the three rows each type leaves visible.
    ui->label_InfoRxDataIcon->move(120, 160);
    ui->btn_InfoDownload->move(170, 160);
    ui->btn_InfoUpload->move(270, 160);
    ui->groupBox_InfoCtrlPara->setGeometry(10, 10, 401, 200);
}

// Each slot passes its own Block value to downloadBlock or uploadBlock.
void AttitudeSmoothForm::on_btn_InfoDownload_clicked() { downloadBlock(Info); }
void AttitudeSmoothForm::on_btn_InfoUpload_clicked() { uploadBlock(Info); }
void AttitudeSmoothForm::on_btn_IMUFDownload_clicked() { downloadBlock(IMUF); }
void AttitudeSmoothForm::on_btn_IMUFUpload_clicked() { uploadBlock(IMUF); }
void AttitudeSmoothForm::on_btn_IMULPFDownload_clicked() { downloadBlock(IMULPF); }
void AttitudeSmoothForm::on_btn_IMULPFUpload_clicked() { uploadBlock(IMULPF); }
void AttitudeSmoothForm::on_btn_MRARFDownload_clicked() { downloadBlock(MRARF); }
void AttitudeSmoothForm::on_btn_MRARFUpload_clicked() { uploadBlock(MRARF); }
void AttitudeSmoothForm::on_btn_TARLDownload_clicked() { downloadBlock(TARL); }
void AttitudeSmoothForm::on_btn_TARLUpload_clicked() { uploadBlock(TARL); }
