/*
 * Tests an SBUS receiver over a serial link of its own, run on a MsgYokeHeartbeat thread. The
 * constructor lists the ports, copies the serial settings, wires the link's signals and a 200 ms
 * check timer, and builds an 18-row channel table. Pressing the open button starts the thread and
 * emits openYokeSerial. A failed open, or the thread ending by itself, closes the link again. Each
 * good frame stamps m_lastGoodMs and redraws the table, and the timer colours the lamp from that
 * stamp. m_linkOpen gates every handler.
 */
#include "yoketestform.h"

#include "ui_yoketestform.h"

#include "ovdialogservice.h"
#include "progressbar.h"

#include "krbytes.h"
#include "krserialctrlconfig.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtSerialPort/QSerialPortInfo>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace {

// Proportional channels; the table adds two rows after them for the digital channels 17 and 18.
constexpr int kChannels = 16;
// How often the lamp is re-judged while the link is open.
constexpr int kCheckMs = 200;
// How long closing waits for the link thread to end.
constexpr int kStopWaitMs = 3000;

// The default port lister: the system's serial port names, in the order QSerialPortInfo gives
// them.
QStringList systemPorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}

// Makes a green bar with the given range, start value and caption, in a 10-point font.
ProgressBar *bar(QWidget *parent, const QString &name, double min, double max, double value,
                 const QString &caption)
{
    auto *b = new ProgressBar(parent);
    b->setObjectName(name);
    b->setRange(min, max);
    b->setValue(value);
    b->setColor(QColor(0, 255, 0, 255));
    QFont font = b->font();
    font.setPointSize(10);
    b->setFont(font);
    b->setText(caption);
    return b;
}

// A framed label for a channel's number.
QLabel *valueBox(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    return l;
}

} // namespace

// The port list must exist before applyLinkConfig, which selects the configured port by name in
// m_portNames. connectLink starts the check timer.
YokeTestForm::YokeTestForm(QWidget *parent, KrCtrlConfigBase *yokeLinkConfig)
    : KrPrivateWidget(parent, nullptr), ui(new Ui::YokeTestForm), m_lister(&systemPorts),
      m_config(yokeLinkConfig)
{
    ui->setupUi(this);
    refreshPortList();
    applyLinkConfig();
    connectLink();
    buildChannelTable();
}

YokeTestForm::~YokeTestForm()
{
    // The link thread ends before the page it reports to.
    m_checkTimer->stop();
    // Cuts the link's signals to this page before waiting, so a late frame or finished signal
    // cannot reach a half-destroyed page. This wait has no time limit, unlike closeLink.
    disconnect(&m_link, nullptr, this, nullptr);
    if (m_link.isRunning()) {
        m_link.stopService();
        m_link.wait();
    }
    delete ui;
}

// An empty function falls back to the system list. The configuration is then reapplied so the
// configured port is selected if the new list has it.
void YokeTestForm::setPortLister(PortLister lister)
{
    m_lister = lister ? std::move(lister) : PortLister(&systemPorts);
    refreshPortList();
    applyLinkConfig();
}

// ---- Set-up ---------------------------------------------------------------------

void YokeTestForm::refreshPortList()
{
    // An empty list clears both the names and the combo and selects nothing.
    const QStringList ports = m_lister();
    QComboBox *list = ui->cmBox_SerialPortList;
    if (ports.isEmpty()) {
        m_portNames.clear();
        list->clear();
        return;
    }
    // The chosen port stays chosen while it is there.
    const QString chosen = list->currentIndex() >= 0 ? m_portNames.value(list->currentIndex())
                                                      : QString();
    list->clear();
    m_portNames = ports;
    list->addItems(m_portNames);
    list->setCurrentIndex(std::max(0, int(m_portNames.indexOf(chosen))));
}

void YokeTestForm::applyLinkConfig()
{
    // Only a serial configuration is read; any other keeps the defaults (115200 baud, 8 data bits,
    // parity 2, stop bits 2).
    const auto *serial = dynamic_cast<const KrSerialCtrlConfig *>(m_config);
    if (!serial)
        return;
    const int index = m_portNames.indexOf(serial->com);
    // The configured port is selected only if it is listed; the serial settings below are copied
    // either way.
    if (index >= 0)
        ui->cmBox_SerialPortList->setCurrentIndex(index);
    m_baud = serial->baud;
    m_dataBits = serial->databits;
    m_parity = serial->parity;
    m_stopBits = serial->stopbits;
}

void YokeTestForm::connectLink()
{
    // The link object runs its own thread. These connections carry frames, open results and the
    // thread's end back to this page.
    connect(&m_link, &MsgYokeHeartbeat::readyReadYokeMsg, this, &YokeTestForm::onReadYokeMsg);
    connect(this, &YokeTestForm::openYokeSerial, &m_link, &MsgYokeHeartbeat::onOpenCtrlSerial);
    connect(&m_link, &MsgYokeHeartbeat::openYokeComm, this, &YokeTestForm::onOpenYokeComm);
    connect(this, &YokeTestForm::closeYokeComm, &m_link, &MsgYokeHeartbeat::onCloseCtrlComm);
    connect(&m_link, &QThread::finished, this, &YokeTestForm::onMsgYokeFinished);
    // Parented to the page, so it is deleted with it; the destructor stops it first.
    m_checkTimer = new QTimer(this);
    connect(m_checkTimer, &QTimer::timeout, this, &YokeTestForm::onCheckTimeOut);
    m_checkTimer->start(kCheckMs);
}

// Columns are name, value, raw bar and stick bar, stretched 1:1:5:5. Row 0 holds the headers and
// rows 1..18 the channels, so m_channels[k-1] is grid row k.
void YokeTestForm::buildChannelTable()
{
    QGridLayout *grid = ui->GLayout_RawDataItem;
    QWidget *host = ui->gridLayoutWidget;
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, c < 2 ? 1 : 5);
    m_rawHeader = new QLabel(tr("MsgSBusRawData"), host);
    m_rawHeader->setAlignment(Qt::AlignCenter);
    m_yokeHeader = new QLabel(tr("MsgSBusYokeData"), host);
    m_yokeHeader->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_rawHeader, 0, 2);
    grid->addWidget(m_yokeHeader, 0, 3);

    for (int k = 1; k <= kChannels + 2; ++k) {
        Channel ch;
        const QString n = QString::number(k);
        const bool proportional = k <= kChannels;
        ch.name = new QLabel(proportional ? QStringLiteral("CH%1").arg(k)
                                          : tr(k == 17 ? "LabCH17" : "LabCH18"),
                             host);
        ch.value = valueBox(host, QStringLiteral("labValueCH") + n);
        if (proportional) {
            // Raw bars span -1024..1024 around the centre value 1024 and start full left at
            // "-100%".
            ch.raw = bar(host, QStringLiteral("pbRawCH") + n, -1024, 1024, -1024,
                         QStringLiteral("%1%").arg(-100));
            // Stick bars span 18..238, i.e. -110..110 shifted by 128, and start at "-110%".
            ch.stick = bar(host, QStringLiteral("pbYokeCH") + n, 18, 238, 18,
                           QStringLiteral("%1%").arg(-110));
            grid->addWidget(ch.stick, k, 3);
        } else {
            // Digital channels get a 0..1 bar and no stick bar.
            ch.raw = bar(host, QStringLiteral("pbRawCH") + n, 0, 1, 0, QStringLiteral("%1%").arg(0));
        }
        grid->addWidget(ch.name, k, 0);
        grid->addWidget(ch.value, k, 1);
        grid->addWidget(ch.raw, k, 2);
        m_channels.append(ch);
    }
}

void YokeTestForm::retranslate()
{
    // The guards allow calls before buildChannelTable has made the headers and rows.
    if (m_rawHeader)
        m_rawHeader->setText(tr("MsgSBusRawData"));
    if (m_yokeHeader)
        m_yokeHeader->setText(tr("MsgSBusYokeData"));
    if (m_channels.size() == kChannels + 2) {
        m_channels[kChannels].name->setText(tr("LabCH17"));
        m_channels[kChannels + 1].name->setText(tr("LabCH18"));
    }
    ui->label_State->setText(tr("LabState"));
    // The button text follows the open state rather than a fixed id.
    ui->btn_OpenCloseDriver->setText(m_linkOpen ? tr("BtnClose") : tr("BtnOpen"));
    ui->btn_SearchSerialPort->setText(tr("BtnSearchSerialPort"));
    ui->label_YokeLinkState->setText(tr("LabLinkState"));
}

// ---- Opening and closing --------------------------------------------------------

void YokeTestForm::on_btn_SearchSerialPort_clicked()
{
    refreshPortList();
}

// The id is translated only when shown; callers mark it with QT_TR_NOOP so the translation tools
// still find it.
void YokeTestForm::errorBox(const char *textId)
{
    OvDialogService::warning(nullptr, tr("MsgError"), tr(textId), QMessageBox::Ok);
}

void YokeTestForm::on_btn_OpenCloseDriver_clicked(bool pressed)
{
    // The button is checkable: releasing it closes the link, pressing it opens.
    if (!pressed) {
        closeLink();
        return;
    }
    // The link is built from the station settings: a serial link only.
    auto *serial = dynamic_cast<KrSerialCtrlConfig *>(m_config);
    // Each refusal unchecks the button again so it matches the closed state.
    if (!serial) {
        ui->btn_OpenCloseDriver->setChecked(false);
        errorBox(QT_TR_NOOP("MsgYokeLinkNotSerial"));
        return;
    }
    const int index = ui->cmBox_SerialPortList->currentIndex();
    if (index < 0 || index >= m_portNames.size()) {
        ui->btn_OpenCloseDriver->setChecked(false);
        errorBox(QT_TR_NOOP("MsgMustChooseSerialport"));
        return;
    }
    // Set before the thread starts, so onOpenYokeComm and onMsgYokeFinished treat a failure as one
    // of this open. m_lastGoodMs is reset so no earlier frame's time counts.
    m_linkOpen = true;
    m_lastGoodMs = 0;
    ui->btn_SearchSerialPort->setEnabled(false);
    ui->cmBox_SerialPortList->setEnabled(false);
    ui->btn_OpenCloseDriver->setText(tr("BtnClose"));
    m_portName = m_portNames.at(index);
    serial->com = m_portName; // in memory only; the settings file is not written
    // Type and configuration first, then the thread; the open request follows, with the settings
    // copied by applyLinkConfig.
    m_link.configure(COMM_DEVICE_TYPE_SERIAL, serial, 0);
    m_link.startService(false);
    emit openYokeSerial(m_portName, m_baud, m_dataBits, m_parity, m_stopBits);
}

// Only a failure while open acts. A success, or a result arriving after closing, is ignored.
void YokeTestForm::onOpenYokeComm(bool, bool succ)
{
    if (!m_linkOpen || succ)
        return;
    closeLink();
    errorBox(QT_TR_NOOP("MsgFailedOpenSerialPort"));
}

void YokeTestForm::onMsgYokeFinished()
{
    // A thread started since then is not the one that ended.
    if (m_link.isRunning())
        return;
    if (m_linkOpen) {
        // It ended on its own: no link could be made from the settings.
        closeLink();
        errorBox(QT_TR_NOOP("MsgFailedOpenSerialPort"));
    }
    setLinkLamp(false);
}

void YokeTestForm::closeLink()
{
    // Cleared first, so frames, open results and the finished signal arriving later do nothing
    // beyond turning the lamp red.
    m_linkOpen = false;
    emit closeYokeComm();
    m_link.stopService();
    // Waits at most kStopWaitMs for the thread.
    m_link.wait(kStopWaitMs);
    ui->btn_OpenCloseDriver->setChecked(false);
    ui->btn_OpenCloseDriver->setText(tr("BtnOpen"));
    ui->btn_SearchSerialPort->setEnabled(true);
    ui->cmBox_SerialPortList->setEnabled(true);
    setLinkLamp(false);
}

// ---- Frames ------------------------------------------------------------------------

void YokeTestForm::onReadYokeMsg(const QByteArray &, bool ok)
{
    // A frame that failed the receiver's check shows nothing and keeps the
    // lamp as it is.
    if (!ok || !m_linkOpen)
        return;
    // Stamped before drawing; the lamp check reads only this time.
    m_lastGoodMs = QDateTime::currentMSecsSinceEpoch();
    // Draws the link's decoded record, not the raw frame passed with the signal.
    showFrame(m_link.sbusFrame());
}

void YokeTestForm::showFrame(const QByteArray &record)
{
    // Needs a record of exactly SBUS_DATA_SIZE and a complete table, since bytes up to 34 are
    // read.
    if (record.size() != MsgYokeHeartbeat::SBUS_DATA_SIZE || m_channels.size() != kChannels + 2)
        return;
    const auto *p = reinterpret_cast<const uchar *>(record.constData());
    for (int k = 0; k < kChannels; ++k) {
        // Channel k is a 16-bit value at bytes 2k and 2k+1; 1024 is the centre.
        const int raw = KrBytes::getU16(p + 2 * k);
        Channel &ch = m_channels[k];
        const QString text = QString::number(raw);
        if (ch.value->text() == text)
            continue; // unchanged: nothing to redraw
        ch.value->setText(text);
        // Percent is (raw-1024) * 100/1024. For example raw 1536 gives 512 on the bar and
        // "50.000%".
        ch.raw->setValue(raw - 1024);
        ch.raw->setText(QStringLiteral("%1%").arg((raw - 1024) * 0.09765625, 0, 'f', 3));
        // The stick value is shifted by 128 onto the 18..238 bar and shown to one decimal.
        const float stick = MsgYokeHeartbeat::raw2FYoke(ushort(raw));
        ch.stick->setValue(stick + 128);
        ch.stick->setText(QStringLiteral("%1%").arg(double(stick), 0, 'f', 1));
    }
    for (int k = 0; k < 2; ++k) {
        // Bytes 32 and 33 are the digital channels. Any non-zero byte counts as on, filling the
        // bar and showing "100%", while the byte itself is shown as the value.
        const int flag = p[32 + k];
        Channel &ch = m_channels[kChannels + k];
        const int on = flag != 0 ? 1 : 0;
        ch.value->setText(QString::number(flag));
        ch.raw->setValue(on);
        ch.raw->setText(QStringLiteral("%1%").arg(100.0 * on, 0, 'g', 6));
    }
    // Byte 34 is the receiver's frame state: 0 reads as connected, anything else as unconnected,
    // e.g. "3(" followed by the unconnected text and ")".
    const int state = p[34];
    ui->label_ValueState->setText(QStringLiteral("%1(%2)").arg(state).arg(
        state == 0 ? tr("LabConnected") : tr("LabUnconnected")));
}

// ---- Lamp ------------------------------------------------------------------------------

void YokeTestForm::onCheckTimeOut()
{
    // Only while open; closeLink and onMsgYokeFinished have already turned the lamp red when
    // closed.
    if (m_linkOpen)
        setLinkLamp(MsgYokeHeartbeat::isYokeAliveAt(m_lastGoodMs, QDateTime::currentMSecsSinceEpoch()));
}

void YokeTestForm::setLinkLamp(bool alive)
{
    // Green when alive, red otherwise; the colour is the only state the lamp carries.
    ui->label_YokeLinkStateValue->setStyleSheet(alive ? QStringLiteral("background-color:rgb(0, 255, 0)")
                                                      : QStringLiteral("background-color:rgb(255, 0, 0)"));
}
