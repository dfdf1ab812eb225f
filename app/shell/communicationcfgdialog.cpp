/*
 * Keeps the flight-controller link settings in its members and widgets, and turns the open/close
 * toggle into link requests without opening any port itself. A press runs openLink(), which checks
 * the checked mode's input. It then disables the controls, sets m_state to Opening, counts the
 * request in m_pendingAnswers and emits the UDP or serial open signal. closeLink() emits the close
 * at once. The answers come back in onLinkOpenFailed() (the cause) and then onLinkOpened() (the
 * outcome), which drops stale answers and either reports the link up or hands over to
 * linkFailed(). The serial combo box holds each port's bare name as item data, plus at most one
 * flagged entry for a chosen port that a search no longer finds. searchSerialPorts(),
 * loadLinkSettings() and retranslate() keep that entry in step.
 */
#include "communicationcfgdialog.h"
#include "ui_communicationcfgdialog.h"

#include "krconfiglib.h"
#include "krserialctrlconfig.h"
#include "krudpctrlconfig.h"
#include "ovdialogservice.h"
#include "ovfirmwaredetector.h"
#include "ovlogger.h"

#include <QtCore/QRegularExpression>
#include <QtSerialPort/QSerialPort>
#include <QtSerialPort/QSerialPortInfo>

namespace {

// Item data of the serial combo box: the port name, and whether the port is
// one the last search did not find.
constexpr int PortNameRole = Qt::UserRole;
// Only entries added by addMissingPort() carry true under this role. Entries from a search carry
// nothing here, which reads as false.
constexpr int MissingRole = Qt::UserRole + 1;

// Gives the logger's %s arguments their bytes. The temporary QByteArray lives until the end of the
// full expression, so constData() stays valid for the whole logging call.
QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

} // namespace

CommunicationCfgDialog::CommunicationCfgDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::CommunicationCfgDialog)
{
    // The widgets must exist before setDefaults() writes the default values into them.
    ui->setupUi(this);
    setDefaults();
}

CommunicationCfgDialog::CommunicationCfgDialog(KrConfigLib *sysConfig, QWidget *parent)
    : CommunicationCfgDialog(parent)
{
    // A null store leaves the values setDefaults() gave.
    if (sysConfig)
        loadLinkSettings(sysConfig->ctrlType == 0, sysConfig->ctrlConfig);
}

CommunicationCfgDialog::~CommunicationCfgDialog()
{
    delete ui;
}

QString CommunicationCfgDialog::defaultAddress()
{
    return QStringLiteral("192.168.1.10");
}

void CommunicationCfgDialog::setDefaults()
{
    // The members are set before fillBaudRates() copies them into the widgets. The port search
    // runs first, so the serial list is already filled when loadLinkSettings() looks ports up in
    // m_portNames.
    m_address = defaultAddress();
    m_peerPort = 3521;
    m_localPort = 3521;
    m_baudRates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    // 115200 is the last of the eight standard rates, so fillBaudRates() selects index 7.
    m_baudRate = 115200;
    searchSerialPorts(ui->cmBox_SerialPortList);
    fillBaudRates();
}

void CommunicationCfgDialog::fillBaudRates()
{
    // Besides the baud list, this writes the UDP address and both ports into their fields.
    ui->lineEdit_GNCIpValue->setText(m_address);
    ui->lineEdit_GNCPeerPortValue->setText(QString::number(m_peerPort));
    ui->lineEdit_LocalPortValue->setText(QString::number(m_localPort));
    // Each item carries its rate as item data under Qt::UserRole. loadLinkSettings() reads it back
    // with findData() and openLink() with itemData().
    for (int rate : qAsConst(m_baudRates))
        ui->cmBox_BaudRateList->addItem(QString::number(rate), rate);
    // indexOf() gives -1 for a rate outside the list, which leaves no rate selected.
    ui->cmBox_BaudRateList->setCurrentIndex(m_baudRates.indexOf(m_baudRate));
}

void CommunicationCfgDialog::searchSerialPorts(QComboBox *box)
{
    // With a null box nothing happens and m_portNames keeps its old list.
    if (!box)
        return;

    QStringList found;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        // Only ports that can be opened now are offered; one held by any
        // program, this station included, is left out.
        QSerialPort probe(info.portName());
        // The existing note has a consequence: while the link holds the selected port, a new
        // search keeps that port selected only as a missing entry.
        if (probe.open(QIODevice::ReadWrite)) {
            probe.close();
            found.append(info.portName());
        }
    }

    // The choice is read before clear() resets the index. It comes from item data, so a missing
    // entry's decorated text still yields the bare port name.
    const int current = box->currentIndex();
    const QString selected = current >= 0 ? box->itemData(current, PortNameRole).toString()
                                          : QString();
    // m_portNames holds only the ports found, in combo order, so its indices equal the combo
    // indices. A missing entry is always appended after them.
    m_portNames = found;
    box->clear();
    for (const QString &name : qAsConst(found))
        box->addItem(name, name);

    // Example: COM3 and COM5 found with COM5 chosen before gives position 1. With no earlier
    // choice the first port is selected, or none when nothing was found.
    const int position = found.indexOf(selected);
    if (position >= 0) {
        box->setCurrentIndex(position);
    } else if (!selected.isEmpty()) {
        // The port chosen before is gone: keep it, said to be missing,
        // rather than switch the link to another port.
        addMissingPort(box, selected);
    } else {
        box->setCurrentIndex(found.isEmpty() ? -1 : 0);
    }
}

void CommunicationCfgDialog::addMissingPort(QComboBox *box, const QString &name)
{
    // The shown text carries the translated suffix. addItem() stores the bare name as user data,
    // which is PortNameRole, so openLink() still sends the real name.
    box->addItem(missingPortText(name), name);
    const int index = box->count() - 1;
    box->setItemData(index, true, MissingRole);
    box->setItemData(index, missingPortText(name), Qt::ToolTipRole);
    box->setCurrentIndex(index);
}

QString CommunicationCfgDialog::missingPortText(const QString &name) const
{
    // Example: "COM7" becomes "COM7 (" + the translated MsgSerialPortMissing + ")".
    return QStringLiteral("%1 (%2)").arg(name, tr("MsgSerialPortMissing"));
}

bool CommunicationCfgDialog::isMissingItem(const QComboBox *box, int index) const
{
    // Index -1 (no selection) counts as not missing.
    return index >= 0 && box->itemData(index, MissingRole).toBool();
}

void CommunicationCfgDialog::loadLinkSettings(bool udp, KrCtrlConfigBase *settings)
{
    if (!settings)
        return;

    // The mode and the enabled controls are applied before the type check. A settings object of
    // the wrong kind therefore still shows the requested mode, with the default field values.
    m_udpMode = udp;
    if (udp) {
        ui->RadioBtn_UDPMode->setChecked(true);
        setUdpControlsEnabled(true);
        setSerialControlsEnabled(false);
    } else {
        ui->RadioBtn_SerialPortMode->setChecked(true);
        setUdpControlsEnabled(false);
        setSerialControlsEnabled(true);
    }

    if (udp) {
        // dynamic_cast yields null when the settings are not UDP settings. That case is logged and
        // the defaults stay.
        auto *config = dynamic_cast<KrUdpCtrlConfig *>(settings);
        if (!config) {
            OVLogger::instance()->fatal(true, "UDP link settings expected; defaults kept");
            return;
        }
        m_address = config->host;
        m_peerPort = config->hostPort;
        m_localPort = config->localPort;
        ui->lineEdit_GNCIpValue->setText(m_address);
        ui->lineEdit_GNCPeerPortValue->setText(QString::number(m_peerPort));
        ui->lineEdit_LocalPortValue->setText(QString::number(m_localPort));
        return;
    }

    auto *config = dynamic_cast<KrSerialCtrlConfig *>(settings);
    if (!config) {
        OVLogger::instance()->fatal(true, "Serial link settings expected; defaults kept");
        return;
    }

    // The removal walks backwards so removeItem() does not shift indices still to visit.
    // Afterwards only searched ports remain, so the index from m_portNames below selects the same
    // port in the combo.
    QComboBox *ports = ui->cmBox_SerialPortList;
    // A missing entry of an earlier choice makes way for this one.
    for (int i = ports->count() - 1; i >= 0; --i)
        if (isMissingItem(ports, i))
            ports->removeItem(i);
    // Example: m_portNames of COM3 and COM5 with a configured COM5 selects index 1.
    const int found = m_portNames.indexOf(config->com);
    if (found >= 0) {
        ports->setCurrentIndex(found);
    } else {
        if (config->com.isEmpty()) {
            // With no port configured nothing is selected. openLink() refuses with
            // MsgMustSelectSerialport until the operator picks one.
            ports->setCurrentIndex(-1);
            OVLogger::instance()->fatal(true, "No serial port configured");
        } else {
            addMissingPort(ports, config->com);
            OVLogger::instance()->fatal(true, "Serial port %s not found",
                                        utf8(config->com).constData());
        }
    }

    // These are stored whatever became of the port. Data bits, parity and stop bits have no
    // widgets; they go out unchanged with every serial open request.
    m_baudRate = config->baud;
    m_dataBits = config->databits;
    m_parity = config->parity;
    m_stopBits = config->stopbits;

    QComboBox *rates = ui->cmBox_BaudRateList;
    // Example: a configured 250000 is not found and is positive, so it is appended and selected. A
    // configured 0 stays at -1.
    int rateIndex = rates->findData(m_baudRate);
    if (rateIndex < 0 && m_baudRate > 0) {
        // Not one of the standard rates: offered as configured, not replaced.
        rates->addItem(QString::number(m_baudRate), m_baudRate);
        rateIndex = rates->count() - 1;
        OVLogger::instance()->fatal(true, "Baud rate %d is not a standard rate", m_baudRate);
    } else if (rateIndex < 0) {
        OVLogger::instance()->fatal(true, "Baud rate %d is not valid", m_baudRate);
    }
    // With -1 the selection is cleared, and openLink() then refuses with MsgMustSelectBaudRate.
    rates->setCurrentIndex(rateIndex);
}

void CommunicationCfgDialog::setUdpControlsEnabled(bool enabled)
{
    ui->lineEdit_GNCIpValue->setEnabled(enabled);
    ui->lineEdit_GNCPeerPortValue->setEnabled(enabled);
    ui->lineEdit_LocalPortValue->setEnabled(enabled);
}

void CommunicationCfgDialog::setSerialControlsEnabled(bool enabled)
{
    ui->cmBox_SerialPortList->setEnabled(enabled);
    // The search button goes with the list, so no search refills the ports while UDP is chosen or
    // a request is out.
    ui->btn_SearchSerialPort->setEnabled(enabled);
    ui->cmBox_BaudRateList->setEnabled(enabled);
}

void CommunicationCfgDialog::enableCheckedModeControls()
{
    // Only the checked mode's controls are enabled; the other mode's keep their state. With
    // neither mode checked, nothing changes.
    if (ui->RadioBtn_SerialPortMode->isChecked())
        setSerialControlsEnabled(true);
    else if (ui->RadioBtn_UDPMode->isChecked())
        setUdpControlsEnabled(true);
}

void CommunicationCfgDialog::on_RadioBtn_UDPMode_clicked()
{
    // Only the controls change here; m_udpMode changes only in openLink() and loadLinkSettings().
    setUdpControlsEnabled(true);
    setSerialControlsEnabled(false);
}

void CommunicationCfgDialog::on_RadioBtn_SerialPortMode_clicked()
{
    setUdpControlsEnabled(false);
    setSerialControlsEnabled(true);
}

void CommunicationCfgDialog::on_btn_SearchSerialPort_clicked()
{
    searchSerialPorts(ui->cmBox_SerialPortList);
}

void CommunicationCfgDialog::clickOpenDriverBtn(bool)
{
    // click() toggles the checkable button and emits clicked synchronously. A Closed link
    // therefore opens, and an Opening or Open one closes.
    ui->btn_OpenCloseDriver->click();
}

void CommunicationCfgDialog::openConfiguredLink()
{
    // While a link is Opening or Open, a press would close it, so nothing is pressed.
    if (m_state != Closed)
        return;
    // clicked runs openLink() synchronously inside click(). The flag is therefore true exactly
    // while openLink() reads it and copies it into m_requestConfigured.
    m_openingConfigured = true;
    ui->btn_OpenCloseDriver->click();
    m_openingConfigured = false;
}

void CommunicationCfgDialog::on_btn_OpenCloseDriver_clicked(bool checked)
{
    // checked is the button's state after the press: checked asks to open, unchecked asks to
    // close.
    if (checked)
        openLink();
    else
        closeLink();
}

void CommunicationCfgDialog::refuseOpen(bool critical, const QString &text)
{
    // The press has already checked the button. Unchecking it and restoring its label returns the
    // dialog to Closed looks without emitting anything; m_state stays Closed.
    ui->btn_OpenCloseDriver->setChecked(false);
    ui->btn_OpenCloseDriver->setText(tr("BtnOpen"));
    if (critical)
        OvDialogService::critical(nullptr, tr("MsgError"), text, QMessageBox::Ok);
    else
        OvDialogService::warning(nullptr, tr("MsgError"), text, QMessageBox::Ok);
}

bool CommunicationCfgDialog::isIpv4Text(const QString &text)
{
    static const QRegularExpression part(QStringLiteral("^(0|[1-9][0-9]{0,2})$"));
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &p : parts) {
        if (!part.match(p).hasMatch() || p.toInt() > 255)
            return false;
    }
    return true;
}

int CommunicationCfgDialog::portFromText(const QString &text)
{
    // Examples: " 80 " gives 80, "08080" gives 8080 (leading zeros pass here), "65536" and "0"
    // give 0, "-1" fails the pattern.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    const QString t = text.trimmed();
    if (!digits.match(t).hasMatch())
        return 0;
    const int port = t.toInt();
    return port >= 1 && port <= 65535 ? port : 0;
}

void CommunicationCfgDialog::openLink()
{
    // UDP counts only when serial is not checked. With neither checked, the open is refused.
    const bool serial = ui->RadioBtn_SerialPortMode->isChecked();
    const bool udp = !serial && ui->RadioBtn_UDPMode->isChecked();
    if (!serial && !udp) {
        refuseOpen(true, tr("MsgNotSelectAnyDevice"));
        return;
    }

    QString address;
    int peerPort = 0;
    int localPort = 0;
    int portIndex = -1;
    int rateIndex = -1;
    if (serial) {
        portIndex = ui->cmBox_SerialPortList->currentIndex();
        rateIndex = ui->cmBox_BaudRateList->currentIndex();
        if (portIndex < 0) {
            refuseOpen(false, tr("MsgMustSelectSerialport"));
            return;
        }
        // A selected rate whose item data is not positive is refused as well.
        if (rateIndex < 0 || ui->cmBox_BaudRateList->itemData(rateIndex).toInt() <= 0) {
            refuseOpen(true, tr("MsgMustSelectBaudRate"));
            return;
        }
    } else {
        // The address is trimmed here, and the port texts inside portFromText(). The messages
        // quote the port texts as typed.
        address = ui->lineEdit_GNCIpValue->text().trimmed();
        const QString peerText = ui->lineEdit_GNCPeerPortValue->text();
        const QString localText = ui->lineEdit_LocalPortValue->text();
        peerPort = portFromText(peerText);
        localPort = portFromText(localText);
        const QString range = QStringLiteral("1-65535");
        if (!isIpv4Text(address)) {
            // The settings file's own open does not get the plain error box for a bad address:
            // showClosed() releases the button and the start-up style warning follows. Its invalid
            // ports still go through refuseOpen().
            if (m_openingConfigured) {
                showClosed();
                warnConfiguredLink(OvFirmwareDetector::linkFaultText(
                    OvFirmwareDetector::LinkFault::AddressInvalid, address, QString(), false));
                return;
            }
            refuseOpen(true, QStringLiteral("%1: \"%2\"").arg(tr("MsgInvalidIPv4Address"), address));
            return;
        }
        if (!peerPort) {
            // Example: a peer port of "70000" gives MsgInvalidPeerPort: "70000" (1-65535).
            refuseOpen(true, QStringLiteral("%1: \"%2\" (%3)")
                                 .arg(tr("MsgInvalidPeerPort"), peerText, range));
            return;
        }
        if (!localPort) {
            refuseOpen(true, QStringLiteral("%1: \"%2\" (%3)")
                                 .arg(tr("MsgInvalidLocalPort"), localText, range));
            return;
        }
    }

    // The request goes out; the looper's answer decides what is shown.
    if (serial)
        setSerialControlsEnabled(false);
    else
        setUdpControlsEnabled(false);
    ui->btn_OpenCloseDriver->setText(tr("BtnClose"));
    ui->RadioBtn_UDPMode->setEnabled(false);
    ui->RadioBtn_SerialPortMode->setEnabled(false);
    m_udpMode = udp;
    // m_open stays false until onLinkOpened() confirms the open.
    m_open = false;
    m_state = Opening;
    // Each emitted request adds one here, and each answer in onLinkOpened() takes one off, so
    // answers can be matched in order.
    ++m_pendingAnswers;
    m_requestConfigured = m_openingConfigured;

    if (udp) {
        m_address = address;
        m_peerPort = peerPort;
        m_localPort = localPort;
        emit openGNCUdpDriver(m_address, m_peerPort, m_localPort);
    } else {
        // Item data holds the bare name even for a missing entry. m_requestedPortMissing lets a
        // failure text say the port was not found.
        m_portName = ui->cmBox_SerialPortList->itemData(portIndex, PortNameRole).toString();
        m_requestedPortMissing = isMissingItem(ui->cmBox_SerialPortList, portIndex);
        m_baudRate = ui->cmBox_BaudRateList->itemData(rateIndex).toInt();
        emit openGNCSerialDriver(m_portName, m_baudRate, m_dataBits, m_parity, m_stopBits);
    }
}

QString CommunicationCfgDialog::endpointText() const
{
    return m_udpMode ? QStringLiteral("%1:%2").arg(m_address).arg(m_peerPort) : m_portName;
}

void CommunicationCfgDialog::onLinkOpenFailed(bool, QString reason)
{
    // The cause waits here for the next onLinkOpened(), which takes it. Both signals come queued
    // from the looper, so the cause arrives before its answer.
    m_failureReason = reason;
}

void CommunicationCfgDialog::onLinkOpened(bool udp, bool ok)
{
    // The cause belongs to this answer only.
    const QString reason = ok ? QString() : m_failureReason;
    // The cause is cleared on every answer, dropped ones included, so it never attaches to a later
    // answer.
    m_failureReason.clear();
    // Example: open (1 pending), close, then open again (2 pending, Opening). The first answer
    // leaves 1 and is dropped; the second reaches 0 with Opening and is handled. An open followed
    // by a close leaves Closed, so its answer only lowers the count.
    if (m_pendingAnswers > 0) {
        // Answers come back in the order of the requests; only the answer
        // to the latest one counts.
        if (--m_pendingAnswers > 0 || m_state != Opening)
            return;
        // The flag is cleared before branching, so a later failure of the open link is never
        // reported as the settings file's link.
        const bool configured = m_requestConfigured;
        m_requestConfigured = false;
        if (!ok) {
            linkFailed(reason, configured);
            return;
        }
        m_state = Open;
        m_open = true;
        if (m_udpMode)
            OVLogger::instance()->fatal(true, "Connect to %s:%d now", utf8(m_address).constData(),
                                        m_peerPort);
        else
            OVLogger::instance()->fatal(true, "Open %s now", utf8(m_portName).constData());
        // This is emitted after every confirmed open, not just the first.
        emit startReceiveData();
        announce(QStringLiteral("%1: %2").arg(
            m_udpMode ? tr("MsgDriverUDPConnected") : tr("MsgDriverSerialPortConnected"),
            endpointText()));
        return;
    }

    // Nothing asked: only a failure of the link shown as open matters.
    if (m_state == Open && udp == m_udpMode && !ok)
        linkFailed(reason, false);
}

void CommunicationCfgDialog::linkFailed(const QString &reason, bool configured)
{
    // State goes back first, so statusText, linkState and isOpen agree before any box blocks.
    m_state = Closed;
    m_open = false;
    showClosed();

    using Fault = OvFirmwareDetector::LinkFault;
    QString text;
    if (m_udpMode) {
        OVLogger::instance()->fatal(true, "Connect to %s:%d failed", utf8(m_address).constData(),
                                    m_peerPort);
        // The local port is the one thing an open binds.
        if (configured) {
            // The settings file's link gets only the warning: no error box and no text of its own.
            warnConfiguredLink(OvFirmwareDetector::linkFaultText(
                Fault::UdpPortNotBound, QString::number(m_localPort), reason, false));
            return;
        }
        text = QStringLiteral("%1: %2").arg(tr("MsgDriverUDPConnectFailed"), endpointText());
        // Example with a cause: the endpoint line, then "<MsgLocalPortNotBound> 3521: <cause>",
        // then the hint. The chained arg() calls fill %1, %2, then %3 and %4.
        if (!reason.isEmpty())
            text += QStringLiteral("\n%1 %2: %3\n%4")
                        .arg(tr("MsgLocalPortNotBound"))
                        .arg(m_localPort)
                        .arg(reason, tr("MsgLocalPortNotBoundHint"));
    } else {
        OVLogger::instance()->fatal(true, "Open %s failed", utf8(m_portName).constData());
        if (configured) {
            warnConfiguredLink(OvFirmwareDetector::linkFaultText(Fault::SerialNotOpened, m_portName,
                                                                 reason, false));
            return;
        }
        text = QStringLiteral("%1: %2").arg(tr("MsgDriverSerialPortOpenFailed"), endpointText());
        // The port was a missing entry when requested, so the text says so.
        if (m_requestedPortMissing)
            text += QStringLiteral(" (%1)").arg(tr("MsgSerialPortMissing"));
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
    }
    // The status text is set before the modal box, so listeners see the failure even while the box
    // is open.
    announce(text);
    OvDialogService::critical(nullptr, tr("MsgError"), text, QMessageBox::Ok);
}

void CommunicationCfgDialog::warnConfiguredLink(const QString &text)
{
    // The status text gets the same words as the box.
    announce(text);
    // A warning, titled as one, as at start-up.
    OvDialogService::warning(nullptr, tr("MsgWarning"), text, QMessageBox::Ok);
}

void CommunicationCfgDialog::showClosed()
{
    // Only the checked mode's controls come back. Both mode buttons are enabled again since
    // openLink() disabled them.
    enableCheckedModeControls();
    ui->RadioBtn_UDPMode->setEnabled(true);
    ui->RadioBtn_SerialPortMode->setEnabled(true);
    ui->btn_OpenCloseDriver->setChecked(false);
    ui->btn_OpenCloseDriver->setText(tr("BtnOpen"));
}

void CommunicationCfgDialog::closeLink()
{
    // m_pendingAnswers is left as it is: an answer still on its way later finds Closed and is only
    // counted off.
    m_state = Closed;
    m_open = false;
    // The close request is emitted whether the link was Opening or Open.
    emit closeGNCDriver();
    showClosed();

    QString text;
    if (m_udpMode) {
        text = tr("MsgDriverUDPDisconnected");
        OVLogger::instance()->fatal(true, "Disconnect to %s:%d now", utf8(m_address).constData(),
                                    m_peerPort);
    } else {
        text = tr("MsgDriverSerialPortDisconnected");
        OVLogger::instance()->fatal(true, "Close %s now", utf8(m_portName).constData());
    }
    announce(text);
}

void CommunicationCfgDialog::announce(const QString &text)
{
    m_statusText = text;
    // The signal takes a non-const reference. A receiver that changes the text changes only this
    // copy, never m_statusText.
    QString copy = text;
    emit updateComStateInfo(copy);
}

void CommunicationCfgDialog::retranslate()
{
    setWindowTitle(tr("MsgFCCommunicationConfig"));
    ui->groupBox_GNCComCfg->setTitle(tr("MsgFCCommunictiaonConfig"));
    ui->label_GNCIP->setText(tr("LabGNCIP"));
    ui->RadioBtn_UDPMode->setText(tr("RdbUDPMode"));
    ui->label_FCPeerPort->setText(tr("LabGNCPeerPort"));
    ui->label_LocalPort->setText(tr("LabLocalPort"));
    ui->RadioBtn_SerialPortMode->setText(tr("RdbSerialPortMode"));
    ui->label_BaudRate->setText(tr("LabBaudRate"));
    // Opening and Open both show Close, because a press in either state closes.
    ui->btn_OpenCloseDriver->setText(m_state != Closed ? tr("BtnClose") : tr("BtnOpen"));
    ui->btn_SearchSerialPort->setText(tr("LabSearchSerialPort"));

    QComboBox *ports = ui->cmBox_SerialPortList;
    // A missing entry's text includes a translated suffix. It is rebuilt from the bare name kept
    // under PortNameRole, along with its tooltip.
    for (int i = 0; i < ports->count(); ++i) {
        if (!isMissingItem(ports, i))
            continue;
        const QString text = missingPortText(ports->itemData(i, PortNameRole).toString());
        ports->setItemText(i, text);
        ports->setItemData(i, text, Qt::ToolTipRole);
    }
}
