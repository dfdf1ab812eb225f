#include "mrtelemetrycfgpageform.h"
#include "ui_mrtelemetrycfgpageform.h"

#include <QtCore/QCoreApplication>

// The form's caption of the system voltage ends in a blank, a key of its own.
static const char *const SystemVoltageCaption =
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSystemVoltage ");

MRTelemetryCfgPageForm::MRTelemetryCfgPageForm(QWidget *parent)
    : OvTelemetryPage(parent, layoutTable()), ui(new Ui::MRTelemetryCfgPageForm)
{
    Q_UNUSED(SystemVoltageCaption);
    ui->setupUi(this);
    initFrame();
}

MRTelemetryCfgPageForm::~MRTelemetryCfgPageForm()
{
    delete ui;
}

OvTelemetryLayout MRTelemetryCfgPageForm::layoutTable()
{
    using D = OvTelDecoder;

    OvTelemetryLayout l;
    l.vehicleType = 1;
    l.highRateSize = 100;
    l.decoders = {
        {0x09, 100, D::HighRate, 0},
        {0x0A, 122, D::Extended, 0},
        {0x0B, 123, D::SmartBattery, 0},
        {0x0C, 121, D::SensorState, 0},
        {0x48, 122, D::AdditionalInfo, 0},
        {0xBB, 145, D::SmartBattery, 1}, // airborne record, played back
    };
    // The record carries the mode status behind the mode: the display and a
    // retranslation both pass it.
    l.modeByte = 43;
    l.modeStatusByte = 44;
    l.flightPhaseByte = 45;
    return l;
}
