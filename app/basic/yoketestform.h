#ifndef YOKETESTFORM_H
#define YOKETESTFORM_H

#include "krprivatewidget.h"
#include "msgyokeheartbeat.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

class KrCtrlConfigBase;
class ProgressBar;
class QLabel;
class QTimer;

namespace Ui {
class YokeTestForm;
}

// The stick test page of the basic configuration: it opens a serial link
// of its own to an SBUS receiver (the station settings' RC receiver link)
// and shows every decoded frame live: channels 1..16 as raw value, raw bar
// and stick bar, the digital channels 17 and 18, the receiver's frame state,
// and a lamp that is green while good frames arrive. It moves no parameter
// and takes part in no batch or file.
class YokeTestForm : public KrPrivateWidget
{
    Q_OBJECT
public:
    // The serial ports offered, by name (the system's list by default).
    using PortLister = std::function<QStringList()>;

    YokeTestForm(QWidget *parent, KrCtrlConfigBase *yokeLinkConfig);
    ~YokeTestForm() override;

    void retranslate() override;

    // Lists ports from elsewhere (a test's pseudo terminal, say) and lists
    // them now.
    void setPortLister(PortLister lister);
    bool linkOpen() const { return m_linkOpen; }

signals:
    void openYokeSerial(QString com, int baud, int dataBits, int parity, int stopBits);
    void closeYokeComm();

private slots:
    void on_btn_SearchSerialPort_clicked();
    void on_btn_OpenCloseDriver_clicked(bool pressed);
    void onReadYokeMsg(const QByteArray &frame, bool ok);
    void onOpenYokeComm(bool udp, bool succ);
    void onMsgYokeFinished();
    void onCheckTimeOut();

private:
    struct Channel
    {
        QLabel *name = nullptr;
        QLabel *value = nullptr;
        ProgressBar *raw = nullptr;
        ProgressBar *stick = nullptr; // channels 1..16 only
    };

    void refreshPortList();
    void applyLinkConfig();
    void connectLink();
    void buildChannelTable();
    void showFrame(const QByteArray &record);
    void setLinkLamp(bool alive);
    // Back to closed: the link thread ended, the controls as before opening.
    void closeLink();
    void errorBox(const char *textId);

    Ui::YokeTestForm *ui;
    PortLister m_lister;
    QStringList m_portNames;
    QString m_portName;
    int m_baud = 115200;
    int m_dataBits = 8;
    int m_parity = 2;   // even
    int m_stopBits = 2; // two
    bool m_linkOpen = false;
    QLabel *m_rawHeader = nullptr;
    QLabel *m_yokeHeader = nullptr;
    QVector<Channel> m_channels; // 1..16, then 17 and 18
    MsgYokeHeartbeat m_link;
    KrCtrlConfigBase *m_config;
    // When the last frame that passed the receiver's check came (ms since
    // the epoch); 0 before the first.
    qint64 m_lastGoodMs = 0;
    QTimer *m_checkTimer = nullptr;
};

#endif // YOKETESTFORM_H
