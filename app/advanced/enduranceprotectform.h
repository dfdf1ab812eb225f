#ifndef ENDURANCEPROTECTFORM_H
#define ENDURANCEPROTECTFORM_H

#include "ovparampage.h"

namespace Ui {
class EnduranceProtectForm;
}

// Endurance protection, every vehicle type: what the aircraft does once its
// flight time runs out (the jump mode) and after how many seconds, block
// 0xF5 (5 bytes).
class EnduranceProtectForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Endurance = 0 };

    EnduranceProtectForm(QWidget *parent, MsgLooper *looper);
    ~EnduranceProtectForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_DuranceDownload_clicked();
    void on_btn_DuranceUpload_clicked();

private:
    Ui::EnduranceProtectForm *ui;
};

#endif // ENDURANCEPROTECTFORM_H
