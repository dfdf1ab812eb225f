#ifndef QPTELEMETRYCFGPAGEFORM_H
#define QPTELEMETRYCFGPAGEFORM_H

#include "ovtelemetrypage.h"

namespace Ui {
class QPTelemetryCfgPageForm;
}

// The live telemetry page of the quad-plane: its form and its layout (the
// frame, OvTelemetryPage, does the rest).
class QPTelemetryCfgPageForm : public OvTelemetryPage
{
    Q_OBJECT
public:
    explicit QPTelemetryCfgPageForm(QWidget *parent);
    ~QPTelemetryCfgPageForm() override;

    // What the page decodes and shows.
    static OvTelemetryLayout layoutTable();

private:
    Ui::QPTelemetryCfgPageForm *ui;
};

#endif // QPTELEMETRYCFGPAGEFORM_H
