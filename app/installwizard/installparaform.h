#ifndef INSTALLPARAFORM_H
#define INSTALLPARAFORM_H

#include "ovparampage.h"

namespace Ui {
class InstallParaForm;
}

class QRadioButton;

// The installation wizard's installation step: the controller's mounting
// attitude, the position of its GPS antenna, the compass type and the GPS
// redundancy, each read and written with the command pair the installation
// guide uses (the antenna read asks for no antenna in particular: the
// reply's "Id" picks the one shown). The antenna offsets are shown as the
// controller holds them, in millimetres. Outside the batch transfers; a
// whole-set import hands the page the guide's sections, of which it reads
// the four blocks above. The step is done once all four were read from the
// controller or a file.
//
// The attitude's mounting presets (yaw 0, 90, 180 or 270 with pitch and
// roll 0) write the working record; "custom" goes back to the attitude last
// read. After every read the preset the attitude matches is selected.
class InstallParaForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Attitude = 0, Antenna = 1, MagType = 2, GpsRed = 3 };

    InstallParaForm(QWidget *parent, MsgLooper *looper);
    ~InstallParaForm() override;

    static QVector<OvParamBlock> blockTable();

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;
    // The page writes nothing into parameter files.
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override;
    bool exportToJson(QJsonObject &root) override;
    // The guide's sections: its XML element, or the JSON object holding its
    // blocks as direct members (the file's top level as the station writes
    // it). Blocks a file lacks are reported (errorText, importTally()).
    bool importFromXml(const QDomElement &parent) override;
    bool importFromJson(const QJsonObject &root) override;

    // True once every block was read from the controller or a file; the
    // same is written to `synced` (when given).
    bool isAllParaSynced(bool *synced);
    // One bit per block read (0x1 attitude, 0x2 antenna, 0x4 compass type,
    // 0x8 GPS redundancy).
    quint16 syncMask() const;

protected:
    void recordShown(int block, int record) override;

private slots:
    void on_RBtnCustomed_clicked(bool checked);
    void on_RBtnMode1_clicked(bool checked);
    void on_RBtnMode2_clicked(bool checked);
    void on_RBtnMode3_clicked(bool checked);
    void on_RBtnMode4_clicked(bool checked);
    void on_btn_InstAttAngleDownload_clicked();
    void on_btn_InstAttAngleUpload_clicked();
    void on_btn_InstGPSAerialPOSDownload_clicked();
    void on_btn_InstGPSAerialPOSUpload_clicked();
    void on_btn_MagRedTypeDownload_clicked();
    void on_btn_MagRedTypeUpload_clicked();
    void on_btn_GPSRedMgrDownload_clicked();
    void on_btn_GPSRedMgrUpload_clicked();

private:
    static QVector<OvText> textTable();
    // Mode 0: custom, the attitude last read; 1..4: yaw 0, 90, 180, 270.
    void choosePreset(int mode);
    // Selects the preset the attitude last read matches.
    void matchPreset();
    QRadioButton *presetButton(int mode) const;
    void showPresetPictures(int selected);

    Ui::InstallParaForm *ui;
    bool m_presetBusy;
};

#endif // INSTALLPARAFORM_H
