#ifndef MRCRASHPROTECTFORM_H
#define MRCRASHPROTECTFORM_H

#include "ovparampage.h"

namespace Ui {
class MrCrashProtectForm;
}

// Crash protection of a multirotor, block 0x1CD (25 bytes): four
// protections, each with its switch: opening the parachute (with its delay),
// descent rate, attitude and angular rate (thresholds and delays).
class MrCrashProtectForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { CrashProtect = 0 };

    MrCrashProtectForm(QWidget *parent, MsgLooper *looper);
    ~MrCrashProtectForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_CPDownload_clicked();
    void on_btn_CPUpload_clicked();

private:
    Ui::MrCrashProtectForm *ui;
};

#endif // MRCRASHPROTECTFORM_H
