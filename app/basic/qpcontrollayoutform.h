#ifndef QPCONTROLLAYOUTFORM_H
#define QPCONTROLLAYOUTFORM_H

#include "ovparampage.h"

namespace Ui {
class QPControlLayoutForm;
}

// The quad-plane control allocation sub-page of the basic configuration:
// the multirotor layout the quad-plane lifts with (block 0x95, one code
// byte: 1 "X4", 10 "X4R", 19 "Y3R") and the allocation extension (block
// 0x98, 20 bytes, of which the page edits the tilt and yaw coefficients; the
// other twelve bytes are the controller's own and go back as read).
class QPControlLayoutForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { FlightType = 0, CtrlAllocEx = 1 };

    QPControlLayoutForm(QWidget *parent, MsgLooper *looper);
    ~QPControlLayoutForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_downloand_clicked();
    void on_btn_upload_clicked();
    void on_btn_CtrlAllocExDownload_clicked();
    void on_btn_CtrlAllocExUpload_clicked();

private:
    Ui::QPControlLayoutForm *ui;
};

#endif // QPCONTROLLAYOUTFORM_H
