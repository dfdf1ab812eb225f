#ifndef OVPAYLOADPARAFORM_H
#define OVPAYLOADPARAFORM_H

#include "ovparampage.h"

namespace Ui {
class OvPayLoadParaForm;
}

// The payload page of the advanced configuration: the gimbal frame's roll
// and pitch tilt angles (block 0xF02, 17 bytes, every vehicle type). The
// gimbal type byte and the last eight bytes are the controller's own: the
// type travels through the files, both go back as they came. In the files
// the block is "GimbalFrame".
class OvPayLoadParaForm : public OvParamPage
{
    Q_OBJECT
public:
    OvPayLoadParaForm(QWidget *parent, MsgLooper *looper);
    ~OvPayLoadParaForm() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_GFDownload_clicked();
    void on_btn_GFUpload_clicked();

private:
    Ui::OvPayLoadParaForm *ui;
};

#endif // OVPAYLOADPARAFORM_H
