/*
 * Describes the GPS-loss protection block as one table with two overlapping field layouts and two
 * combo text sets, one per vehicle kind. The base page is given both tables in the constructor.
 * setProtocol then shows the box of the layout that matches the vehicle type. The two buttons hand
 * the single block to the base's download and upload.
 */
#include "gpslostprotectform.h"

#include "ui_gpslostprotectform.h"

using F = OvParamField;

QVector<OvParamBlock> GPSLostProtectForm::blockTable()
{
    // The default id 0x0025 and length 9 serve fixed wings and quad-planes; vehicleIds and
    // vehicleLengths give vehicle type 1 its own id 0x0003 and 6 bytes.
    OvParamBlock b = OvParamBlock::inGroup("Info", "MsgGPSLostProtect", OvAllVehicles, 0x0025, 9,
                                           "groupBox_GPSLostPara", "GPSLost");
    b.vehicleIds = {{1, 0x0003}};
    b.vehicleLengths = {{1, 6}};
    b.jsonKey = QStringLiteral("GPSLostProtectForm");
    b.limitsPath = QStringLiteral("GPSLostProtectForm");
    b.log = OvParamLogLines::phrased(QStringLiteral("GPS Lost Protect parameter"),
                                     QStringLiteral("GPS Lost parameter"),
                                     QStringLiteral("GPS Lost Protect parameter"));
    // Both layouts start at byte 0, so one byte means different things per vehicle: byte 1 is the
    // multirotor action (u8) but the first byte of the fixed-wing roll-limit float (bytes 1..4).
    // Multirotor fields end at 4+2 = 6 and fixed-wing ones at 7+2 = 9, matching the two lengths.
    b.fields = {
        // Multirotors.
        F::u8("OpenProtect", 0).forVehicles(OvMR).combo("cmb_MROpenProtectValue"),
        F::u8("Action", 1).forVehicles(OvMR).combo("cmb_MRActionValue"),
        F::u16("HoldTime", 2).forVehicles(OvMR).spinRow("MRHoldTime", "MRHoldTime"),
        F::u16("RelativeHeightLimit", 4).forVehicles(OvMR).spinRow("MRRelHeightLimit", "MRRelHeightLimit"),
        // Fixed wings and quad-planes.
        F::u8("OpenProtect", 0).forVehicles(OvFW | OvQP).combo("cmb_FWOpenProtectValue"),
        F::f32("RollLimit", 1).forVehicles(OvFW | OvQP)
            .doubleSpin("spinBox_FWRollLimitValue", "FWRollLimit", "label_FWRollLimitRange"),
        F::u16("RelativeHeightLimit", 5).forVehicles(OvFW | OvQP)
            .spin("spinBox_FWRelHeightLimitValue", "FWRelativeHeightLimit", "label_FWRelHeightLimitRange"),
        F::u16("YawHoldTime", 7).forVehicles(OvFW | OvQP).spinRow("FWYawHoldTime", "FWYawHoldTime"),
    };
    return {b};
}

QVector<OvText> GPSLostProtectForm::textTable()
{
    // The fixed-wing open-protect combo offers three entries while the multirotor switch offers
    // two, each list limited to its vehicles like the fields.
    return {
        {"cmb_MROpenProtectValue", {"LitClose", "LitEnable"}, OvMR},
        {"cmb_MRActionValue", {"LitHoldForSate", "LitHoldForTopland"}, OvMR},
        {"cmb_FWOpenProtectValue", {"LitClose", "LitHoverWaitGPS", "LitReckonHome"}, OvFW | OvQP},
    };
}

GPSLostProtectForm::GPSLostProtectForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::GPSLostProtectForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    setTexts(textTable());
    applyTexts(textTable());
}

GPSLostProtectForm::~GPSLostProtectForm()
{
    delete ui;
}

void GPSLostProtectForm::setProtocol(OVFcsProtocolBase *protocol)
{
    // The vehicle type is read only after the base has taken the new protocol.
    OvParamPage::setProtocol(protocol);
    // The box of the vehicle's layout, at the top of the page's group.
    QWidget *shown = nullptr;
    QWidget *hidden = nullptr;
    if (vehicleType() == 1) {
        shown = ui->groupBox_MRGPSLost;
        hidden = ui->groupBox_FWGPSLost;
    } else if (vehicleType() == 2 || vehicleType() == 3) {
        shown = ui->groupBox_FWGPSLost;
        hidden = ui->groupBox_MRGPSLost;
    }
    // A vehicle type other than 1, 2 or 3 leaves both boxes untouched.
    if (!shown)
        return;
    disableAndHide(hidden);
    enableAndShow(shown);
    // Whichever box is shown is placed at the same spot in the group, with the other one hidden.
    shown->move(15, 20);
}

void GPSLostProtectForm::retranslate()
{
    // The designer's texts are reset first and the base's table texts are laid over them
    // afterwards.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void GPSLostProtectForm::on_btn_GPSLostDownload_clicked() { downloadBlock(GPSLost); }
void GPSLostProtectForm::on_btn_GPSLostUpload_clicked() { uploadBlock(GPSLost); }
