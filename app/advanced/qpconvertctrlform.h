#ifndef QPCONVERTCTRLFORM_H
#define QPCONVERTCTRLFORM_H

#include "ovparampage.h"

namespace Ui {
class QpConvertCtrlForm;
}

// The quad-plane conversion page of the advanced configuration: how the
// quad-plane passes between multirotor and fixed-wing flight (multirotor
// climb height and speed, a wait, the transition throttle, the fixed-wing
// climb height increase and pitch). One 21-byte block, 0x96, whose floats
// lie unaligned behind the one-byte wait time; in the files it is "Convert".
class QpConvertCtrlForm : public OvParamPage
{
    Q_OBJECT
public:
    QpConvertCtrlForm(QWidget *parent, MsgLooper *looper);
    ~QpConvertCtrlForm() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_QpConvertDownload_clicked();
    void on_btn_QpConvertUpload_clicked();

private:
    Ui::QpConvertCtrlForm *ui;
};

#endif // QPCONVERTCTRLFORM_H
