/*
 * Describes the multirotor basic-limits step as a parameter table and binds it to this form.
 * blockTable hands the shared builder in BasicFlightCaverBaseForm a leading 1, the blocks in
 * transfer order, the limit entries and four log formats. The constructor attaches that table, and
 * the two buttons move every block through the base page's whole-set transfer.
 */
#include "basicflightcavermrform.h"

#include "ui_basicflightcavermrform.h"

QVector<OvParamBlock> BasicFlightCaverMRForm::blockTable()
{
    // Static, so the ten entries are built on the first call and shared by every later call and
    // form.
    static const QVector<Limit> limits = {
        {YokeMode, "MRAttitudeAnglelimit", "YokeParaMRAttAnglelimit"},
        {YokeMode, "MRYawVelocityMax", "YokeParaMRYawVelMax"},
        {YokeMode, "MRAscentVelocityMax", "YokeParaMRAscentVelMax"},
        {YokeMode, "MRDescendVelocityMax", "YokeParaMRDescendVelMax"},
        {YokeMode, "MRLevelVelocityMax", "YokeParaMRLevelVelMax"},
        {MrLocAttitude, "Limit", "AutoFlyMRAttAnglelimit"},
        {MrAttitude, "YawChannel/Limit", "AutoFlyYawAngleVellimit"},
        {MrVVel, "MaxLimit", "AutoFlyAscentVelMax"},
        {MrVVel, "MinLimit", "AutoFlyDescendVelMax"},
        {MrLocVelocity, "Limit", "AutoFlyLevelVelMax"},
    };
    // The block list follows the header's Block enum (Yoke = 0 to LocVelocity = 4); reordering one
    // without the other shifts every index.
    return BasicFlightCaverBaseForm::blockTable(1, {YokeMode, MrLocAttitude, MrAttitude, MrVVel, MrLocVelocity}, limits,
        {"Upload Basic Caver parameter[%s][%s]", "Successful to download Basic Caver parameter[0x%x]",
        // The failure line doubles its word as the station always wrote it.
        "Failed to download Basic Caver parameterparameter[0x%x]", "%s to upload Yoke Mode MR parameter 0x%x"});
}

BasicFlightCaverMRForm::BasicFlightCaverMRForm(QWidget *parent, MsgLooper *looper)
    : BasicFlightCaverBaseForm(parent, looper), ui(new Ui::BasicFlightCaverMRForm)
{
    ui->setupUi(this);
    // setupUi runs first so the widgets the table names exist when it is attached.
    setBlocks(blockTable());
}

BasicFlightCaverMRForm::~BasicFlightCaverMRForm()
{
    delete ui;
}

void BasicFlightCaverMRForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void BasicFlightCaverMRForm::on_btn_Download_clicked() { downloadAll(); }
void BasicFlightCaverMRForm::on_btn_Upload_clicked() { uploadAll(); }
