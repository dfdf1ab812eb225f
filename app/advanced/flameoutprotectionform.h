#ifndef FLAMEOUTPROTECTIONFORM_H
#define FLAMEOUTPROTECTIONFORM_H

#include "ovparampage.h"

namespace Ui {
class FlameoutProtectionForm;
}

// Engine flame-out protection of fixed wings and quad-planes: the switch
// and engine-speed threshold (0x23, 3 bytes), and the throttle threshold
// with its hold time, kept in milliseconds and shown in seconds (0xAE,
// 16 bytes).
class FlameoutProtectionForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Flameout = 0, FlameoutEx = 1 };

    FlameoutProtectionForm(QWidget *parent, MsgLooper *looper);
    ~FlameoutProtectionForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_InfoDownload_clicked();
    void on_btn_InfoUpload_clicked();
    void on_btn_FLPEInfoDownload_clicked();
    void on_btn_FLPEInfoUpload_clicked();

private:
    Ui::FlameoutProtectionForm *ui;
};

#endif // FLAMEOUTPROTECTIONFORM_H
