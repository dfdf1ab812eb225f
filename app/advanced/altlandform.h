#ifndef ALTLANDFORM_H
#define ALTLANDFORM_H

#include "ovparampage.h"

namespace Ui {
class AltLandForm;
}

// Alternate landing of a quad-plane: four actions (low battery, engine stop,
// crash, conversion) switched on or off, the first four bytes of block
// 0x0F01 (15 bytes; the rest is the controller's and travels untouched).
class AltLandForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { AltLanding = 0 };

    AltLandForm(QWidget *parent, MsgLooper *looper);
    ~AltLandForm() override;

    void retranslate() override;
    // The page's one batch item, whatever the index; none again once it
    // succeeded in this batch.
    bool execute(bool download, int index) override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_AltLandDownload_clicked();
    void on_btn_AltLandUpload_clicked();

private:
    Ui::AltLandForm *ui;
};

#endif // ALTLANDFORM_H
