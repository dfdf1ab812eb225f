#ifndef TRANSFERPROTECTFORM_H
#define TRANSFERPROTECTFORM_H

#include "ovparampage.h"

namespace Ui {
class TransferProtectForm;
}

// Transfer protection of a quad-plane, block 0x94 (3 bytes): its switch and
// time-out in seconds.
class TransferProtectForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Transfer = 0 };

    TransferProtectForm(QWidget *parent, MsgLooper *looper);
    ~TransferProtectForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_TransProtInfoDownload_clicked();
    void on_btn_TransProtInfoUpload_clicked();

private:
    Ui::TransferProtectForm *ui;
};

#endif // TRANSFERPROTECTFORM_H
