/*
 * Fixed-wing step of the basic-flight-limits wizard: lists which fields of its four blocks get
 * limit editors and passes them to the shared table builder with the step's log lines. The
 * constructor installs that table once the UI exists.
 */
#include "basicflightcaverfwform.h"

#include "ui_basicflightcaverfwform.h"

QVector<OvParamBlock> BasicFlightCaverFWForm::blockTable()
{
    // Each stem must match the UI's spinBox_<stem>Value and label_<stem>Range names; fields not
    // listed keep their read values and get no editor.
    static const QVector<Limit> limits = {
        {YokeMode, "PitchLimit", "YokeParaPitchLimit"},
        {YokeMode, "RollLimit", "YokeParaRollLimit"},
        {YokeMode, "AirSpeedMin", "YokeParaAirSpeedMin"},
        {YokeMode, "CruiseAirSpeed", "YokeParaCruiseAirSpeed"},
        {YokeMode, "AirSpeedMax", "YokeParaAirSpeedMax"},
        {FwHeight, "MaxLimit", "AutoFlyClimbAngleMax"},
        {FwHeight, "MinLimit", "AutoFlyDiveAngleMax"},
        {FwGuiCtrl, "RollLimit", "AutoFlyRollMax"},
        {FwAirSpeed, "MaxLimit", "AutoFlyThrMax"},
        {FwAirSpeed, "MinLimit", "AutoFlyThrMin"},
    };
    // Vehicle type 2 fixes the block ids in the log lines; the section order must match the Block
    // enum.
    return BasicFlightCaverBaseForm::blockTable(2, {YokeMode, FwHeight, FwGuiCtrl, FwAirSpeed}, limits,
        {"Upload Basic Caver FW parameter[%s][%s]", "Successful to download Basic Caver FW parameter[0x%x]",
        "Failed to download Basic Caver FW parameter[0x%x]", "%s to upload Yoke Mode FW parameter 0x%x"});
}

BasicFlightCaverFWForm::BasicFlightCaverFWForm(QWidget *parent, MsgLooper *looper)
    : BasicFlightCaverBaseForm(parent, looper), ui(new Ui::BasicFlightCaverFWForm)
{
    ui->setupUi(this);
    // After setupUi(), so the rows named by the stems exist.
    setBlocks(blockTable());
}

BasicFlightCaverFWForm::~BasicFlightCaverFWForm()
{
    delete ui;
}

void BasicFlightCaverFWForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void BasicFlightCaverFWForm::on_btn_Download_clicked() { downloadAll(); }
void BasicFlightCaverFWForm::on_btn_Upload_clicked() { uploadAll(); }
