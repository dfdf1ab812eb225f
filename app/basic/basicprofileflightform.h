#ifndef BASICPROFILEFLIGHTFORM_H
#define BASICPROFILEFLIGHTFORM_H

#include "ovparampage.h"

namespace Ui {
class BasicProfileFlightForm;
}

// The basic flight profile page, for every vehicle type: the flight profile
// (speeds, engines, weight, thrust, angles, SBUS and parachute use, take-off
// and fall-off modes; 0x00, 2 bytes on multirotors, 0x20, 32 bytes on fixed
// wings, 0x80, 34 bytes on quad-planes), the GNC mode configuration (0x04,
// 0xA1, 0x83, 18 bytes), the home-point defaults (0xF6, 16 bytes), the glide
// ratio (0xAC, 16 bytes, quad-planes only) and the route merge setting (its
// own commands: read 0xA5, set 0xA6). The flight dynamics group of the form
// stands for no block and stays hidden.
//
// Besides the basic tab the installation wizard builds the page on its own
// (constructor, setProtocol, the imports) and asks profileReplySeen().
class BasicProfileFlightForm : public OvParamPage
{
    Q_OBJECT
public:
    // File (table) order.
    enum Block : int { Profile = 0, GncMode = 1, HomePoint = 2, Glide = 3, RouteMerge = 4 };

    BasicProfileFlightForm(QWidget *parent, MsgLooper *looper);
    ~BasicProfileFlightForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void refreshDeviceInfo() override;
    void retranslate() override;

    // The page holds a flight profile, read from the controller or a file.
    bool profileReplySeen() const;

    QVector<OvParamBlock> blockTable();
    static QVector<OvBatchItem> batchTable();
    static QVector<OvText> textTable();

protected:
    void recordShown(int block, int record) override;

private slots:
    void on_btn_downloand_clicked();
    void on_btn_upload_clicked();
    void on_btn_GNCModeDownload_clicked();
    void on_btn_GNCModeUpload_clicked();
    void on_btn_HPTDefParaDownload_clicked();
    void on_btn_HPTDefParaUpload_clicked();
    void on_btn_GlideParaDownload_clicked();
    void on_btn_GlideParaUpload_clicked();
    void on_btnReadRouteMerge_clicked();
    void on_btnSetRouteMerge_clicked();
    void on_cmb_HomePointModeValue_activated(int index);

private:
    void arrangeForMultirotor();
    void arrangeForFixedWing();
    void arrangeForQuadPlane();
    // The home-point defaults are edited only while the home point is
    // caught automatically or by its beacon (home-point modes 1 and 2).
    void setHomePointGroupDisabled(bool disabled);
    void followHomePointMode();

    Ui::BasicProfileFlightForm *ui;
    bool m_arranged = false;
};

#endif // BASICPROFILEFLIGHTFORM_H
