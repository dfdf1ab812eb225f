/*
 * Describes the dynamic landing page as four parameter blocks and places their groups by vehicle
 * type. blockTable returns the blocks in the order of the Block enum that the button slots pass to
 * downloadBlock and uploadBlock, each record's known fields at fixed byte offsets. The constructor
 * registers the blocks and combo texts, then calls arrange. setProtocol calls arrange again after
 * the base class takes the protocol, since the vehicle type decides where the groups stand.
 */
#include "dynlandform.h"

#include "ui_dynlandform.h"

using F = OvParamField;

QVector<OvParamBlock> DynLandForm::blockTable()
{
    // All four blocks look up their limits under this one path.
    const QString limits = QStringLiteral("DynLandForm");

    OvParamBlock net = OvParamBlock::inGroup("NetCatchInfo", "MsgNetCatchInfo", OvQP, 0x003E, 18,
                                             "groupBox_NetCatchCtrlPara", "Info");
    net.limitsPath = limits;
    net.jsonDirect = true;
    net.log.download = QStringLiteral("Download Net Catch parameter[%s]");
    net.log.downloadOk = QStringLiteral("Successful to Net Catch parameter[%s]");
    net.log.downloadFailed = QStringLiteral("Failed to download Net Catch parameter[%s]");
    net.log.upload = QStringLiteral("Upload Net Catch parameter[%s][%s]");
    net.log.uploadResult = QStringLiteral("%s to upload Net Catch parameter [%s]");
    // Fields fill bytes 0..16 of the 18: three 16-bit values, floats at 6 and 10, the direction
    // byte at 14 and the speed word at 15..16; a stored speed of 250 shows as 2.50.
    net.fields = {
        F::u16("Radius", 0).spin("spinBox_LARadValue", "Radius", "label_LARadRange"),
        F::u16("RelativeHeight", 2).spin("spinBox_LARelHeightValue", "RelativeHeight",
                                         "label_LARelHeightRange"),
        F::u16("Distance", 4).spin("spinBox_LADistanceValue", "Distance", "label_LADistanceRange"),
        F::f32("RelativeVelocity", 6).doubleSpin("spinBox_LARelVelValue", "RelativeVelocity",
                                                 "label_LARelVelRange"),
        F::f32("ResumeHeight", 10).doubleSpin("spinBox_AntRelHeightValue", "ResumeHeight",
                                              "label_AntRelHeightRange"),
        F::u8("HoverDir", 14).combo("cmb_DynRecvHoverDir"),
        // Kept in hundredths, shown in m/s.
        F::u16("HoverSpeed", 15)
            .scaled(0.01)
            .doubleSpin("spinBox_DynRecvHoverSpeedValue", "DynRecvHoverSpeed",
                        "label_DynRecvHoverSpeedRange")
            .fallbackLimits(0, 140, 2, 1),
        // byte 17 is the controller's own: carried, never shown
    };

    OvParamBlock recovery = OvParamBlock::inGroup("DynRecoveryEx", "MsgDynRecoveryEx", OvQP, 0x00A4,
                                                  20, "groupBox_DynRecvCtrlParaEx", "DynRecvExInfo");
    recovery.limitsPath = limits;
    recovery.jsonDirect = true;
    recovery.log.download = QStringLiteral("Download Dynamic Recovery Ex parameter[%s]");
    recovery.log.downloadOk = QStringLiteral("Successful to Dynamic Recovery Ex parameter[%s]");
    recovery.log.downloadFailed = QStringLiteral("Failed to download  Dynamic Recovery Ex parameter[%s]");
    recovery.log.upload = QStringLiteral("Upload Dynamic Recovery Ex parameter[%s][%s]");
    recovery.log.uploadResult = QStringLiteral("%s to upload Dynamic Recovery Ex parameter [%s]");
    // Of the 20 bytes only the transfer height word at byte 0 is edited.
    recovery.fields = {
        F::u16("TransferHeight", 0).spin("spinBox_TransHeightValue", "DRETransferPointHeight",
                                         "label_TransHeightRange"),
        // bytes 2..19 are the controller's own
    };

    // One record, one group: block 0x1C8 on multirotors, 0x180 on quad-planes.
    OvParamBlock yaw = OvParamBlock::inGroup("DLYLandYaw", "MsgDLYLandYaw", OvMR | OvQP, 0x01C8, 16,
                                             "groupBox_DynLandYawPara", "DLYYawCP");
    yaw.vehicleIds = {{3, 0x0180}};
    yaw.limitsPath = limits;
    yaw.jsonDirect = true;
    yaw.log.download = QStringLiteral("Download Dynamic Recovery Land Yaw parameter[%s]");
    yaw.log.downloadOk = QStringLiteral("Successful to Dynamic Recovery Land Yaw parameter[%s]");
    yaw.log.downloadFailed =
        QStringLiteral("Failed to download  Dynamic Recovery Land Yaw parameter[%s]");
    yaw.log.upload = QStringLiteral("Upload Dynamic Recovery Land Yaw parameter[%s][%s]");
    yaw.log.uploadResult = QStringLiteral("%s to upload Dynamic Recovery Land Yaw parameter [%s]");
    yaw.fields = {
        F::u8("LandYaw", 0).combo("cmb_DLYYawLandingValue"),
        // bytes 1..15 are the controller's own
    };

    // Multirotors only; two floats at bytes 0 and 4 give the lower and upper bound of the relative
    // height.
    OvParamBlock follow = OvParamBlock::inGroup("FollowMeControl", "MsgFollowMeControl", OvMR, 0x01CE,
                                                20, "groupBox_MRFollowCtrl", "MRFMC");
    follow.limitsPath = limits;
    follow.jsonDirect = true;
    follow.log.download = QStringLiteral("Download MR FollowMe Control parameter[%s]");
    follow.log.downloadOk = QStringLiteral("Successful to MR FollowMe Control parameter[%s]");
    follow.log.downloadFailed = QStringLiteral("Failed to download MR FollowMe Control parameter[%s]");
    follow.log.upload = QStringLiteral("Upload MR FollowMe Control parameter[%s][%s]");
    follow.log.uploadResult = QStringLiteral("%s to upload MR FollowMe Control parameter [%s]");
    follow.fields = {
        F::f32("RelHeightLowLimit", 0).doubleSpin("spinBox_MRFMCRelHeightLLValue",
                                                  "MRFMCRelHeightLowLimit",
                                                  "label_MRFMCRelHeightLLRange"),
        F::f32("RelHeightUpperLimit", 4).doubleSpin("spinBox_MRFMCRelHeightULValue",
                                                    "MRFMCRelHeightUpperLimit",
                                                    "label_MRFMCRelHeightULRange"),
        // bytes 8..19 are the controller's own
    };

    // The order must match the Block enum the button slots pass: net catch 0, recovery 1, landing
    // yaw 2, follow-me 3.
    return {net, recovery, yaw, follow};
}

QVector<OvText> DynLandForm::textTable()
{
    return {
        {"cmb_DynRecvHoverDir", {"LitClockwise", "LitAnticlockwise"}},
        {"cmb_DLYYawLandingValue", {"LitDisable", "LitEnable"}},
    };
}

DynLandForm::DynLandForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::DynLandForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    setTexts(textTable());
    applyTexts(textTable());
    // arrange runs here and again in setProtocol; both branches set both coordinates, so a later
    // call fully replaces an earlier placement.
    arrange();
}

DynLandForm::~DynLandForm()
{
    delete ui;
}

void DynLandForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // The base call comes first so arrange reads the vehicle type after the protocol is taken.
    arrange();
}

void DynLandForm::arrange()
{
    // The two yoke rows belong to no record: never shown.
    const std::initializer_list<QWidget *> yokeRows = {
        ui->label_YokeToLineErrLimit,   ui->label_YokeToLineErrLimitUnit,
        ui->spinBox_YokeToLineErrLimitValue, ui->label_YokeToLineErrLimitRange,
        ui->label_YokeToTarHeightLimit, ui->label_YokeToTarHeightLimitUnit,
        ui->spinBox_YokeToTarHeightLimitValue, ui->label_YokeToTarHeightLimitRange};
    // This runs on every arrange call, so the rows stay hidden whatever the vehicle type.
    for (QWidget *w : yokeRows)
        disableAndHide(w);
    // A multirotor has the two right-hand groups only: they move to the left.
    if (vehicleType() == 1) {
        ui->groupBox_DynLandYawPara->move(10, 10);
        ui->groupBox_MRFollowCtrl->move(10, 140);
    } else {
        // Other types keep both groups in the right column at x 410; in both branches y 10 and 140
        // stack landing yaw above follow-me.
        ui->groupBox_DynLandYawPara->move(410, 10);
        ui->groupBox_MRFollowCtrl->move(410, 140);
    }
}

void DynLandForm::retranslate()
{
    ui->retranslateUi(this);
    // The base call follows retranslateUi, so texts it sets are not overwritten by the form's own.
    OvParamPage::retranslate();
}

// Each pair moves one block, named by its Block value.
void DynLandForm::on_btn_InfoDownload_clicked() { downloadBlock(NetCatchInfo); }
void DynLandForm::on_btn_InfoUpload_clicked() { uploadBlock(NetCatchInfo); }
void DynLandForm::on_btn_DynRecvExInfoDownload_clicked() { downloadBlock(DynRecoveryEx); }
void DynLandForm::on_btn_DynRecvExInfoUpload_clicked() { uploadBlock(DynRecoveryEx); }
void DynLandForm::on_btn_DLYYawCPDownload_clicked() { downloadBlock(LandYaw); }
void DynLandForm::on_btn_DLYYawCPUpload_clicked() { uploadBlock(LandYaw); }
void DynLandForm::on_btn_MRFMCDownload_clicked() { downloadBlock(FollowMeControl); }
void DynLandForm::on_btn_MRFMCUpload_clicked() { uploadBlock(FollowMeControl); }
