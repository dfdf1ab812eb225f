#ifndef ASSIGNCONTROLFORM_H
#define ASSIGNCONTROLFORM_H

#include "ovparampage.h"

#include <QtCore/QVector>

namespace Ui {
class AssignControlForm;
}

class OvAssignCtrolDBusCtrlForm;
class QSpinBox;

// The actuator page of the basic configuration for fixed wings and
// quad-planes: which control function drives which output and how far each
// output moves.
//
//  - control matrices: one row of seven signed percent weights (roll, pitch,
//    yaw, throttle, parachute, flap, photo) per output, PWM1-10 (blocks
//    176-185, with PWM11-14 at 196-199 on boards of hardware family 4 or 5)
//    and SBUS1-10 (186-195), shown as grids; a row whose weights add up to
//    more than 100 in magnitude is marked and asks before an upload;
//  - actuator travel: maximum, middle and minimum pulse width, direction and
//    unloaded pulse width of PWM1-10 (208-217; PWM11-15 at 235-239 on family
//    4 or 5) and SBUS1-16 (218-233), one channel at a time behind the channel
//    selector; a PWM channel can be a photo output (20000/0/0/0);
//  - the PWM output voltage (commands 0x6D/0x6C, family 4 or 5);
//  - PWM9 as brake (fixed wings; a raw 0x80 subframe the controller answers
//    and reports on its own);
//  - on boards with D-BUS outputs (device codes 81 and 82) only the SBUS
//    travel and the D-BUS tab (OvAssignCtrolDBusCtrlForm), whose records
//    join this page's batch items and files.
//
// The installation wizard builds a page of its own and reads
// isAllParaSynced().
class AssignControlForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { MatrixPWM = 0, MatrixSBUS = 1, ActuatorPWM = 2, ActuatorSBUS = 3, Voltage = 4 };
    enum Layout : int { Standard = 0, Family45 = 1, DBusLayout = 2 };
    enum Tab : int { TabPWM = 0, TabSBUS = 1, TabVoltage = 2, TabDBus = 3 };
    // The record of a PWM channel in photo mode (its direction is its own).
    enum : int { PhotoPosMax = 20000 };

    AssignControlForm(QWidget *parent, MsgLooper *looper);
    ~AssignControlForm() override;

    static QVector<OvParamBlock> blockTable(const OvParamPage *page);

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void setTaskHandler(IDownUpTaskHandler *handler) override;
    void setBatchMode(int mode) override;
    int blockCount(bool download) override;
    bool execute(bool download, int index) override;
    void onReceiveAnswers(const tdu1 *pBuffer, int len, bool ok, quint32 answered) override;

    void retranslate() override;
    void setTitle(const QString &title) override;
    void refreshDeviceInfo() override;
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override;
    bool exportToJson(QJsonObject &root) override;
    bool importFromXml(const QDomElement &parent) override;
    bool importFromJson(const QJsonObject &root) override;
    void clearSyncState() override;
    void highlightUnsyncedGroups() override;

    // Every matrix row and actuator channel the board's layout shows is in
    // sync with the controller (voltage, brake and D-BUS records aside).
    // The result is also written to *out when given.
    bool isAllParaSynced(bool *out = nullptr);

    Layout layout() const;
    OvAssignCtrolDBusCtrlForm *dbusPage() const { return m_dbus; }
    // The brake state the controller last reported or accepted (or a file
    // gave), and whether a report has come since the page was built.
    bool brakeKept() const { return m_brakeKept; }
    bool brakeReportSeen() const { return m_brakeReportSeen; }

    // Sum of the magnitudes of a row's seven weights (a 7-byte record).
    static int matrixRowSum(const QByteArray &row);
    static bool isPhotoRecord(const QByteArray &record);

protected:
    bool blockAvailable(int block) const override;
    void recordShown(int block, int record) override;
    bool handleOwnSubframe(const uchar *sub, int subLen) override;

private slots:
    void on_btnTabPWM_clicked();
    void on_btnTabSBUS_clicked();
    void on_btnPWMVoltPara_clicked();
    void on_btnTabDBus_clicked();
    void on_btn_MatrixPWMInfoDownload_clicked();
    void on_btn_MatrixPWMInfoUpload_clicked();
    void on_btn_MatrixSBUSInfoDownload_clicked();
    void on_btn_MatrixSBUSInfoUpload_clicked();
    void on_btn_ActuatorPWMInfoDownload_clicked();
    void on_btn_ActuatorPWMInfoUpload_clicked();
    void on_btn_ActuatorSBUSInfoDownload_clicked();
    void on_btn_ActuatorSBUSInfoUpload_clicked();
    void on_btn_APWM14MTUpload_clicked();
    void on_btn_PWMVOLTDownload_clicked();
    void on_btn_PWMVOLTUpload_clicked();
    void on_cmb_Actuator_PWM9_Brake_activated(int index);
    void on_btn_APWM9BrakeDownload_clicked();
    void on_btn_APWM9BrakeUpload_clicked();
    void onUpdateActuatorPWMModeValue(int mode);

private:
    QVector<OvText> textTable() const;
    void selectTab(int tab);
    void applyLayout();
    void applyVehicleGroups();
    void loadTuneLimits();
    // The matrix rows' marks: a row over 100 in red.
    void paintMatrixRow(int block, int row);
    // The weights of the rows an upload sends: true when none is over 100
    // or the operator goes on (asked at most once per batch).
    bool confirmMatrixSums(int block, int record);
    // The mode a PWM channel is shown in: the operator's choice while the
    // channel's kept record is the one it was made on, else what the record
    // says.
    int pwmMode(int record) const;
    void showPwmMode(int record);
    // Brake: the report and acknowledgement subframes, and the file sections.
    bool brakeApplies() const;
    void setBrakeCombo(int index);
    void writeBrakeXml(QDomElement &parent, QDomDocument &doc) const;
    bool readBrakeXml(const QDomElement &parent);
    void readBrakeJson(const QJsonObject &root, bool &ok);
    void flashBrakeLamp(bool ok);

    Ui::AssignControlForm *ui;
    OvAssignCtrolDBusCtrlForm *m_dbus;
    // Matrix editors per block, row and column.
    QVector<QVector<QSpinBox *>> m_matrixEditors[2];
    // The operator's choice of mode per PWM channel and the kept record it
    // was made on (-1: none).
    QVector<int> m_modeChoice;
    QVector<QByteArray> m_modeChoiceKept;
    // The answer to the question about weights over 100 in this batch
    // (NoButton: not asked yet).
    int m_sumAnswer;
    int m_currentTab;
    // Brake: the controller's state as last reported, accepted or read from a
    // file; the choice sent and waiting for its acknowledgement (-1: none).
    bool m_brakeKept;
    bool m_brakeReportSeen;
    bool m_brakeLocalChange;
    int m_brakeSent;
};

#endif // ASSIGNCONTROLFORM_H
