#ifndef OTHERINFOPAGEFORM_H
#define OTHERINFOPAGEFORM_H

#include "ovpagecontainer.h"

class GNCVerInfoPageForm;
class OvCANRouteSettingForm;

// The information tab: the firmware version page and the CAN routing page,
// the same two for every vehicle type (the data-recorder page has its row,
// not built yet). Towards the main window it stands for the version page: it
// takes part in download batches with its two items, holds the "GNCVerInfo"
// section of the whole-set parameter file (in XML its own element around the
// page's), tells which vehicle type a file was written for, and relays the
// version page's signals (version read, plane mark read, export all, import
// all). The CAN routing page takes no part in batches or files.
class OtherInfoPageForm : public OvPageContainer
{
    Q_OBJECT
public:
    enum PageRow : int { VersionRow = 0, DataRecordRow = 1, CanRouteRow = 2 };

    // The page kinds, in list order.
    static const QVector<Row> &pageRows();

    OtherInfoPageForm(QWidget *parent, MsgLooper *looper, const QVector<Row> &rows = pageRows());

    GNCVerInfoPageForm *versionPage() const;
    OvCANRouteSettingForm *canRoutePage() const;

    // The "GNCVerInfo" section in the main window's `Information` element
    // or object.
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override;
    bool exportToJson(QJsonObject &information) override;
    bool importFromXml(const QDomElement &information) override;
    bool importFromJson(const QJsonObject &information) override;

    // Reads the section of a file without taking anything, for
    // fileFirmwareType(); false when the file has none (or it is unusable).
    bool loadVersionInfoFromXml(const QDomNode &information);
    bool loadVersionInfoFromJson(const QJsonObject &information);
    // The vehicle type named by the version text of the file read last; 0
    // without one.
    int fileFirmwareType() const;

    // The version page's export and import buttons follow the main window's
    // batch: off while one runs.
    void setFileActionsEnabled(bool enabled);

signals:
    void readyUpdateDRExPState(int state);
    void exportAllPara();
    void importAllPara(bool importAsgCtrl);
    void sigSynGNCFirmwareVerType();
    void sigReadPlaneMark();

public slots:
    void onGetVersionType();
    void onGetPlaneMark();
};

#endif // OTHERINFOPAGEFORM_H
