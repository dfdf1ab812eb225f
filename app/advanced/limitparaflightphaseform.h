#ifndef LIMITPARAFLIGHTPHASEFORM_H
#define LIMITPARAFLIGHTPHASEFORM_H

#include "ovparampage.h"

namespace Ui {
class LimitParaFlightPhaseForm;
}

// The flight-phase threshold page of the advanced configuration (fixed wings
// and quad-planes): the calibrated airspeed and the velocity at which the
// controller passes from its ground phase to its flight phase and back. One
// 60-byte block (0x22 on fixed wings, 0x82 on quad-planes) whose first four
// floats are shown; the other 44 bytes are the controller's own and go back
// as they came. In the files the block is "FlightPhaseThreshold".
class LimitParaFlightPhaseForm : public OvParamPage
{
    Q_OBJECT
public:
    LimitParaFlightPhaseForm(QWidget *parent, MsgLooper *looper);
    ~LimitParaFlightPhaseForm() override;

    // The page's one batch item, whatever the index: once it succeeded in a
    // batch, further calls start nothing until the next batch mode.
    bool execute(bool download, int index) override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_InfoDownload_clicked();
    void on_btn_InfoUpload_clicked();

private:
    Ui::LimitParaFlightPhaseForm *ui;
};

#endif // LIMITPARAFLIGHTPHASEFORM_H
