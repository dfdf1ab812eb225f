#ifndef OVOTHER2MROBSAVOIDFORM_H
#define OVOTHER2MROBSAVOIDFORM_H

#include "ovparampage.h"

namespace Ui {
class OvOther2MrObsAvoidForm;
}

// Obstacle avoidance of a multirotor: the detection geometry (0x01CA, 36
// bytes: camera angles and pitch, passage, avoidance distance and, from
// firmware 2.19.20 on, the omnidirectional minimum distance), the switch and
// mode (0x01CB, 13 bytes; the third mode, loitering above, from 2.19.20 on)
// and the manoeuvre (0x01CC, 20 bytes: climb speed, waiting and climbing
// time in ms, edited in whole seconds). The bytes it does not show are the
// controller's and travel back unchanged.
class OvOther2MrObsAvoidForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { DetectPara = 0, DetectCfg = 1, CtrlPara = 2 };

    OvOther2MrObsAvoidForm(QWidget *parent, MsgLooper *looper);
    ~OvOther2MrObsAvoidForm() override;

    static QVector<OvParamBlock> blockTable();
    // The combo texts; the mode list has its third item from 2.19.20 on.
    static QVector<OvText> textTable(bool topLoiter);
    // The controller's firmware is 2.19.20 or newer (asked at every use).
    static bool topLoiterFirmware();

    void retranslate() override;
    // The minimum-distance row and the mode list follow the controller's
    // firmware; the editors show the working copies again after the refill.
    void refreshDeviceInfo() override;

private slots:
    void on_btnOdpDownload_clicked();
    void on_btnOdpUpload_clicked();
    void on_btnOdcDownload_clicked();
    void on_btnOdcUpload_clicked();
    void on_btnOcpDownload_clicked();
    void on_btnOcpUpload_clicked();

private:
    void applyModeTexts();

    Ui::OvOther2MrObsAvoidForm *ui;
};

#endif // OVOTHER2MROBSAVOIDFORM_H
