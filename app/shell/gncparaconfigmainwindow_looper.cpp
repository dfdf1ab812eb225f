// The main window's looper wiring, save on controller and link recording.

#include "gncparaconfigmainwindow.h"
#include "ui_gncparaconfigmainwindow.h"

#include "logrecordtask.h"
#include "msglooper.h"
#include "ovdialogservice.h"
#include "ovfirmwaredetector.h"
#include "ovlogger.h"
#include "ovstratelinstance.h"

#include "krprotocolbase.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QMessageBox>

namespace {

const char *const SaveSuccessStyle =
    "QPushButton{border-image:url(:/images/mainwindow/btn-gnc-savectrlpara-Success.png);}"
    "QPushButton:pressed{border-image:url(:/images/mainwindow/btn-gnc-savectrlpara-select.png);}"
    "background-color:rgb(0, 255, 0)";
const char *const SaveFailedStyle =
    "QPushButton{border-image:url(:/images/mainwindow/btn-gnc-savectrlpara-Failed.png);}"
    "QPushButton:pressed{border-image:url(:/images/mainwindow/btn-gnc-savectrlpara-select.png);}"
    "background-color:rgb(0, 255, 0)";
const char *const SaveNormalStyle =
    "QPushButton{border-image:url(:/images/mainwindow/btn-gnc-savectrlpara-normal.png);}"
    "QPushButton:pressed{border-image:url(:/images/mainwindow/btn-gnc-savectrlpara-select.png);}"
    "background-color:transparent;";
const char *const RecordLitStyle =
    "QPushButton{border-image:url(:/images/mainwindow/btn-logrecord-worked.png);}"
    "QPushButton:hover{border-image:url(:/images/mainwindow/btn-logrecord-worked.png);}"
    "QPushButton:pressed{border-image:url(:/images/mainwindow/btn-logrecord-pressed.png);}"
    "background-color:transparent;";
const char *const RecordNormalStyle =
    "QPushButton{border-image:url(:/images/mainwindow/btn-logrecord-normal.png);}"
    "QPushButton:hover{border-image:url(:/images/mainwindow/btn-logrecord-normal.png);}"
    "QPushButton:pressed{border-image:url(:/images/mainwindow/btn-logrecord-pressed.png);}"
    "background-color:transparent;";

} // namespace

// Creates the looper, which this window owns through looperGuard while the rest of the class uses
// the raw looper alias. It then wires telemetry, link packages, termination and background
// parameter sync to the window's slots. Recording starts last, so the recorder can connect to a
// looper that already exists.
void GNCParaConfigMainWindow::createMsgLooper()
{
    looperGuard.reset(new MsgLooper);
    looper = looperGuard.get();
    looper->configure(this, PROTOCOL_TYPE(sysConfig.protocolType),
                      COMM_DEVICE_TYPE(sysConfig.ctrlType), sysConfig.ctrlConfig,
                      sysConfig.yokeCtrlType, sysConfig.yokeCtrlConfig, 0);
    // protocol stays null when the looper's protocol is not an OVFcsProtocolBase. In that case the
    // background sync is never set up, and save requests and version replies are skipped.
    protocol = dynamic_cast<OVFcsProtocolBase *>(looper->protocol);

    connect(looper, &MsgLooper::GNCDataRx, this, &GNCParaConfigMainWindow::onGNCDataRx);
    // Every package, good or bad, counts for the link-quality indicator.
    connect(looper, &MsgLooper::readyReadCopyedData, this, &GNCParaConfigMainWindow::onLinkPackage);
    connect(this, &GNCParaConfigMainWindow::readyTerminateLooper, looper,
            &MsgLooper::onTerminateLooper);
    // When the looper thread ends, onMsgLooperFinished shuts the whole application down. Emitting
    // readyTerminateLooper is therefore the way to start an exit.
    connect(looper, &QThread::finished, this, &GNCParaConfigMainWindow::onMsgLooperFinished);

    if (protocol)
        bkgSync.setup(protocol, looper);
    connect(&bkgSync, &OvBkgSyncParamThread::sigSyncParamSucc, this,
            &GNCParaConfigMainWindow::onSyncParamSuccInBkgThread);
    connect(&bkgSync, &OvBkgSyncParamThread::sigSyncParamFinished, this,
            &GNCParaConfigMainWindow::onSyncParamFinishedInBkgThread);
    connect(&bkgSync, &OvBkgSyncParamThread::sigSyncParamTimeout, this,
            &GNCParaConfigMainWindow::onSyncParamTimeoutInBkgThread);

    openOperationLog();
    OVLogger::instance()->fatal(true, "%s Stratel[V%s] service start!", "Orvane", AppVersion);

    // Auto-recording uses the same path as the record button, so the button blinks and the
    // recorder gets every copied package.
    if (sysConfig.autoRecord) {
        startLogRecording();
        OVLogger::instance()->info(true, "start to record the telemetry data from GNC automatically");
    }
}

void GNCParaConfigMainWindow::onMsgLooperFinished()
{
    // The flag is set and recording is stopped before close(), so the recorder is retired while
    // the window and its ui still exist.
    exitConfirmed = true;
    stopLogRecording();
    OVLogger::instance()->fatal(true, "%s Stratel[V%s] exit now!", "Orvane", AppVersion);
    close();
    QCoreApplication::quit();
}

// ---------------------------------------------------------------------------
// Save on controller.
// ---------------------------------------------------------------------------

void GNCParaConfigMainWindow::on_btn_GNCSaveCtrlPara_clicked()
{
    sendSaveParams();
    OVLogger::instance()->info(true, "Save all control parameters on your GNC");
}

// Queues the controller's save request and starts a 1000 ms watchdog. If no save reply arrives in
// time, the button shows failure. The watchdog runs even when no request could be sent, so a
// missing protocol or looper still ends in a failed flash after one second.
void GNCParaConfigMainWindow::sendSaveParams()
{
    if (protocol && looper) {
        uchar len = 0;
        const uchar *request = protocol->saveParam(len);
        if (request && len > 0)
            looper->sendRing.push(request, len);
    }
    // The timer is created once, parented to the window, and each click restarts its full second.
    if (!saveTimer) {
        saveTimer = new QTimer(this);
        connect(saveTimer, &QTimer::timeout, this, &GNCParaConfigMainWindow::onGNCSaveCtrlParaTimeOut);
    }
    saveTimer->start(1000);
}

// Handles one package from mainQueue. The package must hold at least two subframes, because the
// first is telemetry and is left to other code.
void GNCParaConfigMainWindow::onReadGNCMsg()
{
    const QByteArray package = mainQueue.pop();
    if (package.isEmpty())
        return;
    const uchar *frame = reinterpret_cast<const uchar *>(package.constData());
    const int length = package.size();
    const int count = KrProtocolBase::getFrameNum(frame, length);
    if (count < 2)
        return;
    // Subframe 0 is the leading telemetry record; a save reply or a
    // firmware-version reply follows it.
    for (int i = 1; i < count; ++i) {
        uchar subLen = 0;
        const uchar *sub = KrProtocolBase::getFrameAt(frame, length, uchar(i), subLen);
        if (!sub || subLen < 2)
            break;
        if (sub[0] == 0xD0) {
            handleSaveReply(sub);
            break;
        }
        if (sub[0] == OVFcsProtocolBase::ID_FCS_VERSION)
            handleVersionReply(sub, subLen);
    }
}

void GNCParaConfigMainWindow::handleVersionReply(const uchar *subframe, int length)
{
    // A controller whose version changed since detection (another board on
    // the link, new firmware): the pages apply the new family and firmware
    // rules. A record of a device code the station does not know changes
    // nothing, and neither does one during a batch, whose items were counted
    // under the old rules (the version is asked again after every batch).
    tVer version;
    if (isBatchRunning() || !OvFirmwareDetector::readVersionReply(protocol, subframe, length, &version)
        || OvFirmwareDetector::mapDeviceCodeToFirmwareType(version.deviceCode) == 0)
        return;
    // All four fields must match the stored version for the reply to be ignored. A change in any
    // one of them, such as the patch number, triggers the update.
    const tVer &stored = OvStratelInstance::instance()->firmwareVersion();
    if (version.deviceCode == stored.deviceCode && version.major == stored.major
        && version.minor == stored.minor && version.patch == stored.patch)
        return;
    // The new version is stored before the pages are refreshed by onUpdateGNCVerType.
    OvStratelInstance::instance()->setFirmwareVersion(version);
    onUpdateGNCVerType();
}

void GNCParaConfigMainWindow::handleSaveReply(const uchar *subframe)
{
    // The watchdog is stopped first, so a reply that arrives in time is not later overwritten by a
    // timeout failure.
    if (saveTimer)
        saveTimer->stop();
    // Only a status of 0 counts as success. Without a protocol the status is forced to -1, which
    // is reported as failed.
    const int status = protocol ? protocol->respondSaveParam(subframe) : -1;
    OVLogger::instance()->info(false, "%s to save all control parameter on your GNC",
                               status == 0 ? "Successful" : "Failed");
    showSaveResult(status == 0);
}

void GNCParaConfigMainWindow::onGNCSaveCtrlParaTimeOut()
{
    if (saveTimer)
        saveTimer->stop();
    showSaveResult(false);
}

// Shows the success or failure image for 100 ms, after which onGNCSaveLanternOn restores the
// normal image.
void GNCParaConfigMainWindow::showSaveResult(bool ok)
{
    ui->btn_GNCSaveCtrlPara->setStyleSheet(QLatin1String(ok ? SaveSuccessStyle : SaveFailedStyle));
    QTimer::singleShot(100, this, &GNCParaConfigMainWindow::onGNCSaveLanternOn);
}

void GNCParaConfigMainWindow::onGNCSaveLanternOn()
{
    ui->btn_GNCSaveCtrlPara->setStyleSheet(QLatin1String(SaveNormalStyle));
}

// ---------------------------------------------------------------------------
// Link recording.
// ---------------------------------------------------------------------------

void GNCParaConfigMainWindow::on_btn_logrecord_clicked()
{
    // Both questions default to No, so dismissing the dialog leaves the recording state unchanged.
    if (!logRecording) {
        const auto answer = OvDialogService::question(
            this, tr("MsgQuestion"), tr("MsgWantToStartToLogRecordTask"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        startLogRecording();
        OVLogger::instance()->info(true, "Start to record all telemetry data from your GNC");
    } else {
        const auto answer = OvDialogService::question(
            this, tr("MsgQuestion"), tr("MsgNowLogRecordingWantToStopThisTask"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        stopLogRecording();
        OVLogger::instance()->info(true, "Stop to record all telemetry data from your GNC");
    }
}

// Does nothing if recording is already active, so auto-start and a later click cannot create a
// second recorder. The recorder follows the vehicle type and the configured file-size and
// file-count limits.
void GNCParaConfigMainWindow::startLogRecording()
{
    if (logRecording)
        return;
    logRecordTask = new LogRecordTask;
    logRecordTask->configure(vehicleType(), sysConfig.fileSizeMax, sysConfig.fileNumMax);
    logRecordTask->startRecord();
    logRecording = true;
    // Every copied link package from the looper is delivered to the recorder from this point until
    // stopLogRecording disconnects it.
    if (looper)
        connect(looper, &MsgLooper::readyReadCopyedData, logRecordTask,
                &LogRecordTask::onReadCopyedData);
    setRecordButtonLit(true);
    // A new blink timer is made for each recording session; stopLogRecording stops and deletes it.
    logRecordStateTimer = new QTimer(this);
    connect(logRecordStateTimer, &QTimer::timeout, this, &GNCParaConfigMainWindow::onLRStateTimeOut);
    logRecordStateTimer->start(1000);
}

void GNCParaConfigMainWindow::stopLogRecording()
{
    // The guard checks logRecordTask rather than logRecording, so calling this twice, as on exit
    // after a manual stop, is harmless.
    if (!logRecordTask)
        return;
    // The recorder is disconnected before stopRecord, so no more packages reach a recorder that is
    // shutting down.
    if (looper)
        disconnect(looper, &MsgLooper::readyReadCopyedData, logRecordTask,
                   &LogRecordTask::onReadCopyedData);
    logRecordTask->stopRecord();
    // The recorder's thread ends on its own; it is freed once it has
    // finished (or by the destructor, which waits for it).
    LogRecordTask *task = logRecordTask;
    logRecordTask = nullptr;
    // The recorder belongs to its own (ending) thread, so it is freed here,
    // in the GUI thread, once that thread is done.
    retiredRecorders.append(task);
    // removeOne makes release act only once per recorder. It may run from the queued finished
    // signal, from the immediate isFinished check below, or not at all if the recorder was already
    // taken from retiredRecorders.
    auto release = [this, task] {
        if (!retiredRecorders.removeOne(task))
            return;
        task->wait();
        delete task;
    };
    connect(task, &QThread::finished, this, release, Qt::QueuedConnection);
    // A thread that has already finished will not emit finished again, so it is released at once.
    // Otherwise the queued slot frees it later in the GUI thread.
    if (task->isFinished())
        release();

    logRecording = false;
    if (logRecordStateTimer) {
        logRecordStateTimer->stop();
        delete logRecordStateTimer;
        logRecordStateTimer = nullptr;
    }
    // The button is restyled only while ui is still present.
    if (ui)
        setRecordButtonLit(false);
}

// Runs once a second while recording. When logRecordBlink is false, the button is lit and the flag
// becomes true; on the next tick it is unlit. The result is a two-second blink cycle.
void GNCParaConfigMainWindow::onLRStateTimeOut()
{
    // If a tick arrives after recording has stopped, it only leaves the button unlit.
    if (!logRecording) {
        setRecordButtonLit(false);
        return;
    }
    const bool wasSet = logRecordBlink;
    logRecordBlink = !logRecordBlink;
    setRecordButtonLit(!wasSet);
}

void GNCParaConfigMainWindow::setRecordButtonLit(bool lit)
{
    ui->btn_logrecord->setStyleSheet(QLatin1String(lit ? RecordLitStyle : RecordNormalStyle));
}
