#ifndef GNCVERINFOPAGEFORM_H
#define GNCVERINFOPAGEFORM_H

#include "ovparampage.h"

#include <QtCore/QAtomicInteger>
#include <QtCore/QString>

#include <functional>

class QTimer;

namespace Ui {
class GNCVerInfoPageForm;
}

// The firmware version page, first page of the information tab: which
// firmware the connected controller runs (version 0xE2, shown as
// "[<model name>]<major>.<minor>.<patch>") and when it was built (0xE3),
// the controller's plane mark (0x7B, never shown here), the restore of the
// controller's default parameters (0xD1, after four quick clicks and a
// question), and the buttons of the whole-set export and import, which the
// main window carries out.
//
// The three reads are read-only commands of the page engine, each waiting
// 1000 ms for its reply; a status in place of a record, or no reply, is a
// failure: nothing is stored or announced. A new version record of a
// controller the station knows is stored in the process state and announced
// (sigSynGNCFirmwareVerType), a new plane mark likewise (sigReadPlaneMark).
// Until the version and the plane mark have been read the page asks for
// them itself every 10 s while the link delivers, one request at a time and
// never during a batch. A download batch moves two items: version, then
// build time.
//
// Its section of the whole-set parameter file is "GNCVerInfo" (Version,
// BuildTime, PlaneMark as texts; in XML nested in the container's element of
// the same name). The version text read from a file is kept apart: it tells
// which vehicle type the file was written for (versionFirmwareType) and is
// shown and exported again only while no version was read from the
// controller; it never becomes the station's firmware version.
class GNCVerInfoPageForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Version = 0, BuildTime = 1, PlaneMark = 2 };
    enum Action : int { Restore = 0 };

    GNCVerInfoPageForm(QWidget *parent, MsgLooper *looper);
    ~GNCVerInfoPageForm() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();
    static QVector<OvParamAction> actionTable();
    // The orange restore button (wherever the restore is offered).
    static QString restoreButtonStyle();
    // The section of a parameter file that holds the version information
    // (the other information page writes its own values into it too).
    static QString fileSection() { return QStringLiteral("GNCVerInfo"); }
    // The clock of the restore's click series (tests give their own).
    using OvParamPage::setClock;

    void retranslate() override;
    void setProtocol(OVFcsProtocolBase *protocol) override;

    // Two download items, whichever direction is asked (an upload runs none).
    int blockCount(bool download) override;

    // The file section (the element or object the container hands over).
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override;
    bool exportToJson(QJsonObject &section) override;
    // Reads the section; with apply false only the texts kept for the
    // vehicle-type check change.
    bool importFromXmlReport(const QDomElement &parent, bool apply) override;
    bool importFromJsonReport(const QJsonObject &section, bool apply) override;

    // Looper thread: notes that the link delivers, then the engine's intake.
    void onReceiveAnswers(const tdu1 *package, int len, bool ok, quint32 answered) override;

    // Requests of the container's slots and of the page's own clock: sent
    // when nothing else is awaited, else as soon as that is over; never
    // during a batch (its items read them).
    void requestVersion();
    void requestBuildTime();
    void requestPlaneMark();

    // The vehicle type named by the version text last read from a file (0
    // without one, or without a vehicle tag in it).
    int versionFirmwareType() const;
    // The device code of the first model name in a text; -1 when none.
    static int firmwareTypeCode(const QString &text);

    // What the page shows and exports, and what the last file held.
    const QString &versionText() const { return m_versionText; }
    const QString &buildTimeText() const { return m_buildTimeText; }
    const QString &parsedVersionText() const { return m_parsedVersionText; }
    const QString &parsedBuildTimeText() const { return m_parsedBuildTimeText; }

    // The export and import buttons: off while a batch runs (the main window
    // refuses its file actions then).
    void setFileActionsEnabled(bool enabled);

signals:
    void exportAllPara2File();
    void improtAllParaFromFile(bool importAsgCtrl);
    void sigSynGNCFirmwareVerType();
    void sigReadPlaneMark();

protected:
    void recordShown(int block, int record) override;

private slots:
    void on_btn_GetVerNoDownload_clicked();
    void on_btn_GetVerBuildTime_clicked();
    void on_btn_RestoreCtrlPara_clicked();
    void on_btn_ImportAllPara_clicked();
    void on_btn_ExportAllPara_clicked();
    void on_chkImportSerialParam_clicked();
    // Every 10 s: the version and plane mark not read yet.
    void onAutoRequest();
    // After each received package: a request that waited goes out.
    void sendWaitingRequest();

private:
    void request(int block);
    // Shown texts: the controller's when read, else the last file's.
    void showTexts();
    // An export that wrote an empty text notes its block.
    void noteEmptyTexts() const;
    void announceVersion();
    void announcePlaneMark();

    Ui::GNCVerInfoPageForm *ui;
    QString m_versionText;
    QString m_buildTimeText;
    QString m_parsedVersionText;
    QString m_parsedBuildTimeText;
    // The texts of the last applied import.
    QString m_fileVersionText;
    QString m_fileBuildTimeText;
    // The records announced last.
    bool m_versionAnnounced = false;
    tVer m_announcedVersion;
    QByteArray m_announcedMark;
    // Requests that wait for the one in transfer (bit per block).
    uint m_waiting = 0;
    QTimer *m_autoTimer = nullptr;
    QAtomicInteger<int> m_linkDelivers{0};
};

#endif // GNCVERINFOPAGEFORM_H
