/*
 * Builds the quad-plane's live telemetry page. The form must be set up before initFrame(), because
 * the frame finds its widgets by object name.
 */
#include "qptelemetrycfgpageform.h"
#include "ui_qptelemetrycfgpageform.h"

QPTelemetryCfgPageForm::QPTelemetryCfgPageForm(QWidget *parent)
    : OvTelemetryPage(parent, layoutTable()), ui(new Ui::QPTelemetryCfgPageForm)
{
    ui->setupUi(this);
    initFrame();
}

QPTelemetryCfgPageForm::~QPTelemetryCfgPageForm()
{
    delete ui;
}

// Vehicle type 3 with a 111-byte high-rate record. Each decoder takes only its id at the exact
// length listed; id 0xBB is decoded like a smart-battery subframe but marked as played back.
OvTelemetryLayout QPTelemetryCfgPageForm::layoutTable()
{
    using D = OvTelDecoder;

    OvTelemetryLayout l;
    l.vehicleType = 3;
    l.highRateSize = 111;
    l.decoders = {
        {0x05, 111, D::HighRate, 0},
        {0x06, 133, D::Extended, 0},
        {0x07, 134, D::SmartBattery, 0},
        {0x08, 132, D::SensorState, 0},
        {0x44, 133, D::AdditionalInfo, 0},
        {0xBB, 156, D::SmartBattery, 1}, // airborne record, played back
    };
    l.modeByte = 47;
    l.modeStatusByte = 48;
    l.flightPhaseByte = 49;
    return l;
}
