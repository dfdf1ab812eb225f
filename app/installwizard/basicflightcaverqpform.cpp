/*
 * Describes the quad-plane basic-limits step as a parameter table for the shared builder in
 * BasicFlightCaverBaseForm and binds it to this form. The table covers the stick-mode block, three
 * fixed-wing blocks and four multirotor blocks. The constructor attaches it once the generated
 * widgets exist, and the two buttons run the whole set through the base page's download and
 * upload.
 */
#include "basicflightcaverqpform.h"

#include "ui_basicflightcaverqpform.h"

QVector<OvParamBlock> BasicFlightCaverQPForm::blockTable()
{
    // Twenty-one entries: eleven on the stick-mode block, five on the fixed-wing blocks, then the
    // same five multirotor entries as the multirotor form; static, built on the first call.
    static const QVector<Limit> limits = {
        {YokeMode, "PitchLimit", "YokeParaPitchLimit"},
        {YokeMode, "RollLimit", "YokeParaRollLimit"},
        {YokeMode, "AirSpeedMin", "YokeParaAirSpeedMin"},
        {YokeMode, "CruiseAirSpeed", "YokeParaCruiseAirSpeed"},
        {YokeMode, "AirSpeedMax", "YokeParaAirSpeedMax"},
        {YokeMode, "MRAttitudeAnglelimit", "YokeParaMRAttAnglelimit"},
        {YokeMode, "MRYawVelocityMax", "YokeParaMRYawVelMax"},
        {YokeMode, "MRAscentVelocityMax", "YokeParaMRAscentVelMax"},
        {YokeMode, "MRDescendVelocityMax", "YokeParaMRDescendVelMax"},
        {YokeMode, "MRLevelVelocityMax", "YokeParaMRLevelVelMax"},
        {YokeMode, "QPTranferVelocity", "YokeParaQPTranVel"},
        {FwHeight, "MaxLimit", "AutoFlyClimbAngleMax"},
        {FwHeight, "MinLimit", "AutoFlyDiveAngleMax"},
        {FwGuiCtrl, "RollLimit", "AutoFlyRollMax"},
        {FwAirSpeed, "MaxLimit", "AutoFlyThrMax"},
        {FwAirSpeed, "MinLimit", "AutoFlyThrMin"},
        {MrLocAttitude, "Limit", "AutoFlyMRAttAnglelimit"},
        {MrAttitude, "YawChannel/Limit", "AutoFlyYawAngleVellimit"},
        {MrVVel, "MaxLimit", "AutoFlyAscentVelMax"},
        {MrVVel, "MinLimit", "AutoFlyDescendVelMax"},
        {MrLocVelocity, "Limit", "AutoFlyLevelVelMax"},
    };
    // The eight blocks follow the header's Block enum (Yoke = 0 to LocVelocity = 7); the leading 3
    // takes the place of the multirotor form's 1.
    return BasicFlightCaverBaseForm::blockTable(3, {YokeMode, FwHeight, FwGuiCtrl, FwAirSpeed, MrLocAttitude, MrAttitude, MrVVel, MrLocVelocity}, limits,
        {"Upload Basic Caver parameter[%s][%s]", "Successful to download Basic Caver parameter[0x%x]",
        // The failure line doubles its word as the station always wrote it.
        "Failed to download Basic Caver parameterparameter[0x%x]",
        "%s to upload Yoke Mode control parameter 0x%x"});
}

BasicFlightCaverQPForm::BasicFlightCaverQPForm(QWidget *parent, MsgLooper *looper)
    : BasicFlightCaverBaseForm(parent, looper), ui(new Ui::BasicFlightCaverQPForm)
{
    ui->setupUi(this);
    // setupUi runs first so the widgets named by the table exist when it is attached.
    setBlocks(blockTable());
}

BasicFlightCaverQPForm::~BasicFlightCaverQPForm()
{
    delete ui;
}

void BasicFlightCaverQPForm::retranslate()
{
    ui->retranslateUi(this);
    // The base page's texts are applied after the generated ones, so retranslateUi cannot
    // overwrite them.
    OvParamPage::retranslate();
}

void BasicFlightCaverQPForm::on_btn_Download_clicked() { downloadAll(); }
void BasicFlightCaverQPForm::on_btn_Upload_clicked() { uploadAll(); }
