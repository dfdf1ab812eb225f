#ifndef FWTELEMETRYCFGPAGEFORM_H
#define FWTELEMETRYCFGPAGEFORM_H

#include "ovtelemetrypage.h"

namespace Ui {
class FWTelemetryCfgPageForm;
}

// The live telemetry page of the fixed wing: its form and its layout (the
// frame, OvTelemetryPage, does the rest).
class FWTelemetryCfgPageForm : public OvTelemetryPage
{
    Q_OBJECT
public:
    explicit FWTelemetryCfgPageForm(QWidget *parent);
    ~FWTelemetryCfgPageForm() override;

    // What the page decodes and shows.
    static OvTelemetryLayout layoutTable();

private:
    Ui::FWTelemetryCfgPageForm *ui;
};

#endif // FWTELEMETRYCFGPAGEFORM_H
