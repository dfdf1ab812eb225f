#ifndef MRTELEMETRYCFGPAGEFORM_H
#define MRTELEMETRYCFGPAGEFORM_H

#include "ovtelemetrypage.h"

namespace Ui {
class MRTelemetryCfgPageForm;
}

// The live telemetry page of the multirotor: its form and its layout (the
// frame, OvTelemetryPage, does the rest).
class MRTelemetryCfgPageForm : public OvTelemetryPage
{
    Q_OBJECT
public:
    explicit MRTelemetryCfgPageForm(QWidget *parent);
    ~MRTelemetryCfgPageForm() override;

    // What the page decodes and shows.
    static OvTelemetryLayout layoutTable();

private:
    Ui::MRTelemetryCfgPageForm *ui;
};

#endif // MRTELEMETRYCFGPAGEFORM_H
