/*
 * Defines the three parameter blocks of the multirotor layout page and keeps the D-BUS grid's
 * editors in step with their records. blockTable lays out the mixer layout, the Y3R geometry and
 * the 32-output D-BUS assignment field by field, and textTable supplies the captions and combo
 * items. The constructor fills the flight-type combo itself, applies the texts, installs the
 * blocks, then connects each function combo to showDBusRow. showDBusRow runs when a D-BUS record
 * is shown, a function is picked or the language changes; it reads function byte 0 of that
 * output's working record. blockAvailable offers the D-BUS block only to device code 80.
 */
#include "mrcontrollayoutform.h"

#include "ui_mrcontrollayoutform.h"

#include "actuatorblocks.h"


using F = OvParamField;

namespace {

// Functions whose output drives a motor: only they take a motor number.
bool drivesMotor(int function)
{
    // showDBusRow opens the motor combo only for codes 3 and 4; every other code, 0 included,
    // closes it.
    return function == 3 || function == 4;
}

// The flight types in value order; the names are the same in every
// language.
const char *const kFlightTypes[] = {"I4",   "X4",  "I6",  "V6",  "Y6",  "IY6", "X8",
                                    "I8",   "V8",  "I4R", "X4R", "I6R", "V6R", "Y6R",
                                    "IY6R", "X8R", "I8R", "V8R", "X8CRP", "IX8"};

} // namespace

// Item i of each function combo stands for byte dbusFunctions()[i], so item 2 (parachute) is byte
// 5. The five names textTable gives each function combo must keep this order.
QVector<int> MRControlLayoutForm::dbusFunctions()
{
    // unused, electric rotor, parachute, engine starter, mission servo
    return {0, 3, 5, 6, 7};
}

QVector<OvParamBlock> MRControlLayoutForm::blockTable()
{
    OvParamBlock layout;
    layout.key = QStringLiteral("MRControlAllocation");
    layout.titleKey = QString::fromLatin1(QT_TRANSLATE_NOOP("MRControlLayoutForm", "MRControlAllocation"));
    layout.vehicles = OvMR;
    layout.id = 0x0017;
    layout.length = 15;
    layout.jsonDirect = true;
    layout.group = QStringLiteral("groupBox_MRControlAlloc");
    layout.lamp = QStringLiteral("label_RxDataIcon");
    layout.downloadButton = QStringLiteral("btn_downloand");
    layout.uploadButton = QStringLiteral("btn_upload");
    layout.limitsPath = QStringLiteral("MRControlLayoutForm");
    layout.log = OvParamLogLines::named(QStringLiteral("MR Control Layout control"));
    // A JSON import reports the layout under an id of its own.
    layout.jsonReport.id = QStringLiteral("MsgMRControlAllocation");
    // The offsets and sizes fill the 15 bytes exactly: Type is 1 byte at 0, TiltK and YawK are 4
    // bytes each at 1 and 5, and three 2-byte values sit at 9, 11 and 13, ending at 15.
    layout.fields = {
        F::u8("Type", 0).combo("cmb_FlightTypeValue"),
        F::f32("TiltK", 1).doubleSpin("spinBox_TiltKValue", "TiltK", "label_TiltKValueRange"),
        F::f32("YawK", 5).doubleSpin("spinBox_YawKValue", "YawK", "label_YawKValueRange"),
        F::u16("PlusMax", 9).spin("spinBox_PlusMaxValue", "PlusMax", "label_PlusMaxValueRange"),
        F::u16("PlusMin", 11).spin("spinBox_PlusMinValue", "PlusMin", "label_PlusMinValueRange"),
        F::u16("PlusStop", 13).spin("spinBox_PlusStopValue", "PlusStop", "label_PlusStopValueRange"),
    };

    OvParamBlock y3r;
    y3r.key = QStringLiteral("MRY3RCa");
    y3r.titleKey = QStringLiteral("MsgMRY3RCa");
    y3r.vehicles = OvMR;
    y3r.id = 0x0008;
    // The 33 bytes hold six 2-byte coordinates at 0..11, the direction byte at 12 and five 4-byte
    // floats at 13, 17, 21, 25 and 29, the last ending at 33.
    y3r.length = 33;
    y3r.jsonDirect = true;
    y3r.group = QStringLiteral("gpbY3CtrlAssign");
    y3r.lamp = QStringLiteral("labY3CaRxDataIcon");
    y3r.downloadButton = QStringLiteral("btnY3CaDownloand");
    y3r.uploadButton = QStringLiteral("btnY3CaUpload");
    y3r.limitsPath = QStringLiteral("MRControlLayoutForm/MrY3R");
    y3r.refusedText = QString::fromLatin1(QT_TRANSLATE_NOOP("MRControlLayoutForm", "MSgUploadingMRY3RParaFailed"));
    y3r.log.download = QStringLiteral("Download MR Y3R Layout parameter[%s]");
    y3r.log.downloadOk = QStringLiteral("Successful to download MR Y3R layout parameter[%s]");
    y3r.log.downloadFailed = QStringLiteral("Failed to download MR Y3R layout parameter[%s]");
    y3r.log.upload = QStringLiteral("Upload MR Y3R Layout parameter[%s][%s]");
    y3r.log.uploadResult = QStringLiteral("%s to upload MR Y3R Layout parameter[%s]");
    // Motor k (1..3) sits at X 4(k-1), Y 4(k-1)+2; the JSON array "Pos"
    // holds the X coordinates first, then the Y coordinates. Coordinates are
    // signed: without limits of their own the editors take the whole range.
    for (int axis = 0; axis < 2; ++axis) {
        for (int k = 0; k < 3; ++k) {
            const QString name = QStringLiteral("%1%2").arg(QLatin1Char(axis ? 'Y' : 'X')).arg(k + 1);
            // Example: axis 1 and k 1 give field Y2 at offset 6, JSON element Pos[4], edited by
            // sbMotorCoorY2.
            y3r.fields.append(F::i16(name, 4 * k + 2 * axis)
                                  .element(QStringLiteral("Pos"), 3 * axis + k)
                                  .spin(QStringLiteral("sbMotorCoor") + name, name)
                                  .fallbackLimits(-32768, 32767));
        }
    }
    // Only MotorDir goes into files; the three bit fields share its byte and are skipped there. A
    // byte of 0x05 shows motors 1 and 3 counter-clockwise and motor 2 clockwise.
    y3r.fields += {
        // The direction byte travels whole; bits 0..2 (motors 1..3, set for
        // counter-clockwise) have a combo each, the other bits are kept.
        F::u8("MotorDir", 12).jsonAs("Dir"),
        F::u8("MotorDir1", 12).bits(0x01).combo("cmbMotorDir1").notInFiles(),
        F::u8("MotorDir2", 12).bits(0x02).combo("cmbMotorDir2").notInFiles(),
        F::u8("MotorDir3", 12).bits(0x04).combo("cmbMotorDir3").notInFiles(),
        F::f32("ServoTiltAngle", 13).spin("sbServoTiltAng", "ServoTiltAng", "labServoTiltAngRange"),
        F::f32("Kp", 17).doubleSpin("dsbMotorKp", "Kp", "labMotorKpRange"),
        F::f32("Kq", 21).doubleSpin("dsbMotorKq", "Kq", "labMotorKqRange"),
        F::f32("Kh", 25).doubleSpin("dsbMotorKh", "Kh", "labMotorKhRange"),
        F::f32("Ka", 29).doubleSpin("dsbMotorKa", "Ka", "labMotorKaRange"),
    };

    // One section per output, "DBUS_1".."DBUS_32", straight in the page's
    // element (object); the buttons walk the 32 outputs, each request
    // waiting 800 ms; the bar counts the outputs.
    OvParamBlock dbus = dbusAssignBlock(OvMR, 5, 800, QStringLiteral("MsgDBusCtrlAssign"));
    dbus.walk.timeoutText = QStringLiteral("MsgDBusCtrlAssignTimeOut");
    // The five fields fill the 5-byte record: the function at 0 and parameters 1..4 at offsets
    // 1..4.
    dbus.fields = {
        F::u8("Func", 0).combo(QStringLiteral("cmbDBus%1Func"), dbusFunctions()),
        // Parameter 1 is the motor number (0 none, 1..8); 2..4 are carried.
        F::u8("Para_1", 1).element(QStringLiteral("Para"), 0).combo(QStringLiteral("cmbDBus%1Motor")),
        F::u8("Para_2", 2).element(QStringLiteral("Para"), 1),
        F::u8("Para_3", 3).element(QStringLiteral("Para"), 2),
        F::u8("Para_4", 4).element(QStringLiteral("Para"), 3),
    };

    // The order must match the Block enum: Layout 0, Y3R 1, DBus 2.
    return {layout, y3r, dbus};
}

QVector<OvText> MRControlLayoutForm::textTable()
{
    QVector<OvText> texts = {
        {"groupBox_MRControlAlloc", {"GpbControlAllocation"}},
        {"label_FlightType", {"LabFlightType"}},
        {"label_TiltK", {"LabTiltK"}},
        {"label_YawK", {"LabYawK"}},
        {"label_PlusMax", {"LabPlusMax"}},
        {"label_PlusMin", {"LabPlusMin"}},
        {"label_PlusStop", {"LabPlusStop"}},
        {"btn_downloand", {"BtnDownload"}},
        {"btnY3CaDownloand", {"BtnDownload"}},
        {"btnDBusCaDownload", {"BtnDownload"}},
        {"btn_upload", {"BtnUpload"}},
        {"btnY3CaUpload", {"BtnUpload"}},
        {"btnDBusCaUpload", {"BtnUpload"}},
        {"gpbY3CtrlAssign", {QT_TRANSLATE_NOOP("MRControlLayoutForm", "gpbY3CtrlAssign")}},
        {"labServoTiltAng", {"LabServoTiltAng"}},
        {"labMotorKp", {"LabMotorKp"}},
        {"labMotorKq", {"LabMotorKq"}},
        {"labMotorKh", {"LabMotorKh"}},
        {"labMotorKa", {"LabMotorKa"}},
        {"gpbDBusCtrlAssign", {"GbpDBusCtrlAssign"}},
        {"LabDBusFunc1", {"LabFunction"}},
        {"LabDBusFunc2", {"LabFunction"}},
        {"LabDBusMotor1", {"LabMotorIndex"}},
        {"LabDBusMotor2", {"LabMotorIndex"}},
    };
    // Item 0 is clockwise and item 1 counter-clockwise, matching a clear or a set direction bit.
    for (int k = 1; k <= 3; ++k)
        texts.append(OvText{QStringLiteral("cmbMotorDir%1").arg(k), {"LitClockWise", "LitCountClockWise"}});
    // Motor numbers are digits in every language.
    const QStringList motors = {QStringLiteral("LabDBusUnsed"), QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
    // Each of the 32 outputs gets the same five function names and nine motor items, 64 entries in
    // all; motor item i reads as motor i, and item 0 as none.
    for (int n = 1; n <= DBusOutputs; ++n) {
        texts.append(OvText{QStringLiteral("cmbDBus%1Func").arg(n),
                            {"LabUnused", "LabElectircRotor", "LabParachute", "LabEngineStarter",
                             "LabMissionServo"}});
        texts.append(OvText{QStringLiteral("cmbDBus%1Motor").arg(n), motors});
    }
    return texts;
}

MRControlLayoutForm::MRControlLayoutForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::MRControlLayoutForm)
{
    ui->setupUi(this);
    // The 20 names go in table order, so combo item 1 is X4 and item 19 is IX8.
    for (const char *name : kFlightTypes)
        ui->cmb_FlightTypeValue->addItem(QString::fromLatin1(name));
    // The other combos take their items from the text table.
    setTexts(textTable());
    applyTexts(textTable());
    composeMotorCaptions();
    // The bar's maximum is the output count, so "%v/%m" shows progress such as 5/32; the bar
    // starts hidden.
    ui->pbDBus->setRange(0, DBusOutputs);
    ui->pbDBus->setFormat(QStringLiteral("%v/%m"));
    ui->pbDBus->hide();
    // The blocks are installed before the rows are refreshed below, because showDBusRow reads
    // unit(DBus, n).working.
    setBlocks(blockTable());
    for (int n = 0; n < DBusOutputs; ++n) {
        auto *func = findChild<QComboBox *>(QStringLiteral("cmbDBus%1Func").arg(n + 1));
        connect(func, QOverload<int>::of(&QComboBox::activated), this,
                &MRControlLayoutForm::onDBusFunctionChosen);
        // Sets each row's first enable state and tooltip from the record present; an empty record
        // leaves the row as setupUi built it.
        showDBusRow(n);
    }
}

MRControlLayoutForm::~MRControlLayoutForm()
{
    delete ui;
}

// retranslateUi resets the form's texts, so the composed motor captions and the tooltips, which
// copy a combo's current text, are rebuilt afterwards.
void MRControlLayoutForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    composeMotorCaptions();
    for (int n = 0; n < DBusOutputs; ++n)
        showDBusRow(n);
}

void MRControlLayoutForm::composeMotorCaptions()
{
    const QString motor = tr("LabMotor");
    const QString coord = tr("LabCoord");
    const QString dir = tr("LabRotationDir");
    QLabel *const coords[] = {ui->labMotorCoor1, ui->labMotorCoor2, ui->labMotorCoor3};
    QLabel *const dirs[] = {ui->labMotorDir1, ui->labMotorDir2, ui->labMotorDir3};
    for (int k = 0; k < 3; ++k) {
        // Motor numbers are 1-based, so k 0 gives "1", and the second text follows the number with
        // no space between them.
        coords[k]->setText(QStringLiteral("%1 %2%3").arg(motor).arg(k + 1).arg(coord));
        dirs[k]->setText(QStringLiteral("%1 %2%3").arg(motor).arg(k + 1).arg(dir));
    }
}

bool MRControlLayoutForm::blockAvailable(int block) const
{
    if (!OvParamPage::blockAvailable(block))
        return false;
    // Layout and Y3R depend on the base class alone; D-BUS also needs device code 80, so any other
    // controller sees at most two blocks.
    return block != DBus || firmwareVersion.deviceCode == DBusDeviceCode;
}

void MRControlLayoutForm::recordShown(int block, int record)
{
    // Here record is the output index, 0..31, of the D-BUS record that was shown.
    if (block == DBus)
        showDBusRow(record);
}

void MRControlLayoutForm::onDBusFunctionChosen()
{
    // The engine has taken the choice into the record already.
    for (int n = 0; n < DBusOutputs; ++n) {
        // Scans the 32 function combos for the sender; a signal from any other object matches none
        // and changes nothing.
        if (sender() == findChild<QComboBox *>(QStringLiteral("cmbDBus%1Func").arg(n + 1))) {
            showDBusRow(n);
            return;
        }
    }
}

void MRControlLayoutForm::showDBusRow(int output)
{
    // output is 0-based while the widget names are 1-based: output 0 uses cmbDBus1Func and
    // cmbDBus1Motor.
    auto *func = findChild<QComboBox *>(QStringLiteral("cmbDBus%1Func").arg(output + 1));
    auto *motor = findChild<QComboBox *>(QStringLiteral("cmbDBus%1Motor").arg(output + 1));
    const QByteArray &record = unit(DBus, output).working;
    // A missing widget or an empty record leaves the row as it is.
    if (!func || !motor || record.isEmpty())
        return;
    // Example: byte 3 opens the motor combo and sets the tooltip to the item's text; byte 0 closes
    // it and clears the tooltip; byte 4 opens it but leaves the tooltip untouched.
    const int function = uchar(record.at(0));
    motor->setEnabled(drivesMotor(function));
    // A function the list does not offer keeps the tooltip that says so.
    if (dbusFunctions().contains(function))
        func->setToolTip(function == 0 ? QString() : func->currentText());
}

// Each button passes its block's index; the D-BUS pair moves all 32 outputs in one walk.
void MRControlLayoutForm::on_btn_downloand_clicked() { downloadBlock(Layout); }
void MRControlLayoutForm::on_btn_upload_clicked() { uploadBlock(Layout); }
void MRControlLayoutForm::on_btnY3CaDownloand_clicked() { downloadBlock(Y3R); }
void MRControlLayoutForm::on_btnY3CaUpload_clicked() { uploadBlock(Y3R); }
void MRControlLayoutForm::on_btnDBusCaDownload_clicked() { downloadBlock(DBus); }
void MRControlLayoutForm::on_btnDBusCaUpload_clicked() { uploadBlock(DBus); }
