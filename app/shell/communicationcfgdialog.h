#ifndef COMMUNICATIONCFGDIALOG_H
#define COMMUNICATIONCFGDIALOG_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class KrConfigLib;
class KrCtrlConfigBase;
class QComboBox;

namespace Ui {
class CommunicationCfgDialog;
}

// The flight-controller link settings: UDP (address, peer port, local port)
// or a serial port with its baud rate, opened and closed with one toggle
// button. The dialog opens nothing itself: it asks through
// openGNCUdpDriver / openGNCSerialDriver / closeGNCDriver, which the main
// window connects to the looper, and it learns the outcome from the looper's
// openPlaneComm(udp, ok), connected to onLinkOpened(), led by the cause of a
// failure (openPlaneCommFailed, connected to onLinkOpenFailed()).
//
// States: Closed -> (press, input valid, request emitted) Opening
//         Opening -> (looper: opened) Open, or (looper: failed) Closed
//         Opening or Open -> (press) Closed, closeGNCDriver emitted.
// "Connected" (status text, "Connect to ... now" / "Open ... now" log line,
// startReceiveData) is reported only once the looper says the link opened;
// a failed open is reported with a status text, a log line and an error box.
// The first open at start-up (openConfiguredLink()) opens what the settings
// file names: when it is refused or fails for an address that is no IPv4
// address, a local UDP port that cannot be bound or a serial device that
// cannot be opened, the box is the warning start-up shows for the same case
// (OvFirmwareDetector::linkFaultText()), naming the link settings
// (sysconfig.xml) and what to do.
//
// Answers are matched to requests in order (both travel queued between the
// same two threads); an answer to a request the operator has since cancelled
// is dropped. A failure reported while the dialog shows the link open means
// the link is down: the dialog goes back to Closed and says so.
//
// Input is checked before anything is emitted: the address must be dotted
// IPv4 text, both ports 1..65535. A configured serial port that a search
// does not find, or a baud rate outside the standard list, stays selected
// (the port marked as missing); it is never swapped for another.
//
// Every box goes through OvDialogService. GUI thread only.
class CommunicationCfgDialog : public QDialog
{
    Q_OBJECT
public:
    enum LinkState { Closed, Opening, Open };

    explicit CommunicationCfgDialog(QWidget *parent = nullptr);
    // The same, then filled from the store's flight-controller link
    // (loadLinkSettings with udp exactly when its ctrlType is 0).
    CommunicationCfgDialog(KrConfigLib *sysConfig, QWidget *parent = nullptr);
    ~CommunicationCfgDialog() override;

    void setDefaults();
    void fillBaudRates();
    // Lists the serial ports that can be opened right now; the port selected
    // before stays selected (marked missing when it is no longer found).
    void searchSerialPorts(QComboBox *box);
    // Fills the dialog from the link settings: a KrUdpCtrlConfig when udp,
    // else a KrSerialCtrlConfig. Null leaves the defaults.
    void loadLinkSettings(bool udp, KrCtrlConfigBase *settings);
    void retranslate();

    LinkState linkState() const { return m_state; }
    // True while the looper has confirmed the link open.
    bool isOpen() const { return m_open; }
    // The text last announced with updateComStateInfo.
    QString statusText() const { return m_statusText; }

    QString address() const { return m_address; }
    int peerPort() const { return m_peerPort; }
    int localPort() const { return m_localPort; }
    QString portName() const { return m_portName; }
    int baudRate() const { return m_baudRate; }
    QStringList portNames() const { return m_portNames; }
    QList<int> baudRates() const { return m_baudRates; }

    // Dotted-quad IPv4 text: four decimal parts 0..255 without leading zeros.
    static bool isIpv4Text(const QString &text);
    // A UDP port as decimal text, 1..65535; 0 for anything else.
    static int portFromText(const QString &text);

    // The private address the dialog shows until settings are loaded.
    static QString defaultAddress();

signals:
    void openGNCUdpDriver(QString address, int peerPort, int localPort);
    void openGNCSerialDriver(QString portName, int baudRate, int dataBits, int parity,
                             int stopBits);
    void closeGNCDriver();
    // The link is up (after each confirmed open).
    void startReceiveData();
    void updateComStateInfo(QString &text);

public slots:
    // Presses the open/close button once, whatever the argument.
    void clickOpenDriverBtn(bool);
    // Opens the link the dialog was filled with from the settings file, as
    // the main window does at start-up; nothing while a link is open or
    // opening.
    void openConfiguredLink();
    // The looper's answer to an open request (MsgLooper::openPlaneComm).
    void onLinkOpened(bool udp, bool ok);
    // Why the open answered next failed (MsgLooper::openPlaneCommFailed):
    // the failure text names the cause.
    void onLinkOpenFailed(bool udp, QString reason);

private slots:
    void on_RadioBtn_UDPMode_clicked();
    void on_RadioBtn_SerialPortMode_clicked();
    void on_btn_OpenCloseDriver_clicked(bool checked);
    void on_btn_SearchSerialPort_clicked();

private:
    void setUdpControlsEnabled(bool enabled);
    void setSerialControlsEnabled(bool enabled);
    void enableCheckedModeControls();
    // Back to Closed: button unchecked and "BtnOpen", mode choice and the
    // checked mode's controls enabled.
    void showClosed();
    void openLink();
    void closeLink();
    // Refuses an open press: error box, button released, nothing emitted.
    void refuseOpen(bool critical, const QString &text);
    // The open failed or the open link went down; `reason` is the link's
    // own word on why (may be empty). `configured`: the open of the
    // settings file's link failed.
    void linkFailed(const QString &reason, bool configured);
    // Says in a warning box (and the status text) that the settings file's
    // link cannot be opened; `text` from OvFirmwareDetector::linkFaultText().
    void warnConfiguredLink(const QString &text);
    void announce(const QString &text);
    // Adds a port the search did not find, marked as missing, and selects it.
    void addMissingPort(QComboBox *box, const QString &name);
    QString missingPortText(const QString &name) const;
    bool isMissingItem(const QComboBox *box, int index) const;
    QString endpointText() const;

    Ui::CommunicationCfgDialog *ui;
    bool m_udpMode = false;
    QString m_address;
    int m_peerPort = 3521;
    int m_localPort = 3521;
    QStringList m_portNames;
    QList<int> m_baudRates;
    QString m_portName;
    int m_baudRate = 115200;
    int m_dataBits = 8;
    int m_parity = 0;
    int m_stopBits = 1;
    bool m_open = false;

    LinkState m_state = Closed;
    // Open requests emitted whose answer has not come back yet.
    int m_pendingAnswers = 0;
    // The serial port of the last request was not found by a search.
    bool m_requestedPortMissing = false;
    // openConfiguredLink() is pressing the button / the last request was
    // made by it.
    bool m_openingConfigured = false;
    bool m_requestConfigured = false;
    QString m_statusText;
    // The cause the looper gave with the failure it answers next.
    QString m_failureReason;
};

#endif // COMMUNICATIONCFGDIALOG_H
