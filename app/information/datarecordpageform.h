#ifndef DATARECORDPAGEFORM_H
#define DATARECORDPAGEFORM_H

#include "drexportworktask.h"
#include "ovparampage.h"

#include <QtCore/QMutex>
#include <QtCore/QQueue>

namespace Ui {
class DataRecordPageForm;
}

// The controller's on-board data recorder: its state (0xB4: storage,
// recorded amount, record frequency; a read-only command), its commands
// (0xB5 [cmd][frequency u16]: 1 export, 2 start recording, 3 end, 4 clear,
// each an action waiting for its status) and the export itself.
//
// An export starts when the controller accepts command 1 (status 0): the
// writer opens the chosen file and every recorder frame the controller then
// streams (a package led by 0xBB, followed by the progress 0xBC) is stored
// as one 256-byte record: the package as received, zero filler, and the
// time it was handled at offset 250 (ms since the epoch, low 48 bits).
// Packages that fail their check never reach the page. The export ends when
// the controller accepts command 3, or with the first telemetry subframe
// (the controller streams its flight state again). A file the writer cannot
// open ends the export with a box and asks the controller to stop.
class DataRecordPageForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Status = 0 };
    enum Action : int { Export = 0, Start = 1, End = 2, Clear = 3 };
    enum { RecordSize = 256, StampOffset = 250 };

    DataRecordPageForm(QWidget *parent, MsgLooper *looper);
    ~DataRecordPageForm() override;

    static QVector<OvParamBlock> blockTable();
    QVector<OvParamAction> actionTable();
    static QVector<OvText> textTable();

    void retranslate() override;
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override;
    bool exportToJson(QJsonObject &root) override;
    void onReceiveAnswers(const tdu1 *package, int len, bool ok, quint32 answered) override;

    // The proposed export file name for a vehicle type at a local time.
    static QString defaultFileName(int vehicleType, const QDateTime &when);
    // One record of the export file from a received package and a time.
    static QByteArray buildRecord(const QByteArray &package, qint64 msecsSinceEpoch);
    // The progress texts: percent done, remaining and total seconds; 0
    // percent and no time when the total is 0, exported above the total
    // counts as done.
    static int progressPercent(quint32 exported, quint32 total);
    static quint32 remainingSeconds(quint32 exported, quint32 total, quint32 rate);

    bool receiving() const { return m_receiving; }
    int exportState() const { return m_exportState; }
    DRExPortWorkTask &writer() { return m_writer; }

signals:
    void readyUpdateDRExPState(int state);
    void readyDRExportProgress(uint exported, uint total, unsigned short frequency);
    void sendRawDataToWorkThrd(QByteArray record);

public slots:
    void onDRExportUpdateProgress(uint exported, uint total, unsigned short frequency);
    void onDRExPWorkTaskFinished();
    void onDRExPWorkFailed(int code);

private slots:
    void on_btn_OpenDREXPFile_clicked();
    void on_btn_ExportDataRecorded_clicked();
    void on_btn_StartExportDataRecorded_clicked();
    void on_btn_EndExportDataRecorded_clicked();
    void on_btn_ClearExportDataRecorded_clicked();
    void on_btn_GetDataRecordState_clicked();
    void onExportFQValueChanged(int value);

protected:
    bool handleOwnSubframe(const uchar *sub, int subLen) override;
    void recordShown(int block, int record) override;
    void actionFinished(int action, int status, bool timedOut) override;

private:
    void sendCommand(int action);
    void beginExport();
    void endExport(bool complete);
    void setExportControlsEnabled(bool enabled);

    Ui::DataRecordPageForm *ui;
    quint16 m_frequency = 20;
    bool m_receiving = false;
    int m_exportState = 8; // 8 idle or ended, 2 export requested, 4 running
    quint32 m_lastRemaining = 0;
    DRExPortWorkTask m_writer;
    // Packages led by a recorder frame, parked by the looper thread until
    // the GUI thread reaches their subframe.
    QMutex m_frameLock;
    QQueue<QByteArray> m_frames;
};

#endif // DATARECORDPAGEFORM_H
