// The magnetometer calibration page: commands, sample routing, workers and
// the operator's actions.

#include "calimagpageform.h"
#include "ui_calimagpageform.h"

#include "compasscorrectitem.h"
#include "msglooper.h"
#include "ovdialogservice.h"
#include "ovlogger.h"
#include "ovsubframes.h"
#include "ovtwinklelabel.h"

#include "ovfcsprotocolbase.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <cmath>

namespace {

// Subframe ids of the calibration.
constexpr uchar kCalibrate = 0xC0;
// The raw-sample ids are routed only while that compass's stream is on and fed. The result ids are
// routed only while a sent result awaits its acknowledgement, as dispatch() shows.
constexpr uchar kRawSample = 0xC1;
constexpr uchar kResult = 0xC2;
constexpr uchar kExRawSample = 0xCB;
constexpr uchar kExResult = 0xCC;

// Any whole frame fits a slot.
constexpr quint16 kQueueItemSize = 260;
// Twenty slots of 260 bytes each. When push() refuses a package, onReceive emits no signal, so
// that package is dropped.
constexpr quint16 kQueueSlots = 20;
// Calibrate commands remembered while their acknowledgements are out.
constexpr int kMaxAwaitedAcks = 8;

// Used by workerResult() to colour the shown parameters: green for an accepted fit, red for a
// rejected one.
const QColor kAccepted(0, 255, 0, 255);
const QColor kRejected(255, 0, 0, 255);

} // namespace

// Maps External to the external set and any other value, Both included, to the built-in set.
CaliMagPageForm::Side &CaliMagPageForm::side(int compass)
{
    return compass == External ? *externalSide : *builtInSide;
}

// ---- Construction ----------------------------------------------------------------

CaliMagPageForm::CaliMagPageForm(QWidget *parent, MsgLooper *looper, bool inWizard)
    : KrPrivateWidget(parent, looper),
      compassState(1),
      resultSent(false),
      ui(new Ui::CaliMagPageForm),
      protocol(nullptr),
      builtInActive(0),
      builtInChart(nullptr),
      builtInPlots{nullptr, nullptr, nullptr},
      builtInOscMode(false),
      builtInDone(false),
      pointCountIndex(0),
      externalOscMode(false),
      externalDone(false),
      externalActive(0),
      externalChart(nullptr),
      externalPlots{nullptr, nullptr, nullptr},
      builtInFeed(false),
      externalFeed(false),
      inWizard(inWizard),
      builtInSendAwaited(false),
      externalSendAwaited(false),
      builtInDeclinationValid(true),
      externalDeclinationValid(true),
      pendingCompassState(-1),
      connected(false)
{
    // This must run before build() below, because findChild() can only find widgets that setupUi
    // has created.
    ui->setupUi(this);
    // In the wizard the page keeps whatever size its parent gives it; only the main window's page
    // is pinned.
    if (!inWizard) {
        // The main window's page; its contents as wide as the view beside
        // the scroll bar (12 px) and the frame, so nothing is cut at the
        // right.
        setFixedSize(904, 562);
        ui->scrollArea->setFixedSize(904, 562);
        ui->scrollAreaWidgetContents->setFixedSize(890, 625);
    }
    // Each slot holds one whole package. onReceive's length check keeps len within the quint16
    // that push() takes.
    queue.resize(kQueueItemSize, kQueueSlots);

    // The two compasses' widget sets, by object name.
    auto build = [this](int compass) {
        // The external widgets carry the suffix "_Ex".
        const QString s = compass == External ? QStringLiteral("_Ex") : QString();
        // Looks up a widget by object name. In debug builds the assertion names the object that is
        // not found.
        auto child = [this](const QString &name) {
            QWidget *w = findChild<QWidget *>(name);
            Q_ASSERT_X(w, "CaliMagPageForm", qPrintable(name));
            return w;
        };
        auto *d = new Side;
        const bool e = compass == External;
        // A Side holds pointers to this page's own members, so writing through it is the same as
        // writing the flat field; for example, *d.active and builtInActive are one int.
        d->active = e ? &externalActive : &builtInActive;
        d->feed = e ? &externalFeed : &builtInFeed;
        d->oscMode = e ? &externalOscMode : &builtInOscMode;
        d->done = e ? &externalDone : &builtInDone;
        d->ended = e ? &externalEnded : &builtInEnded;
        d->result = e ? &externalResult : &builtInResult;
        d->chart = e ? &externalChart : &builtInChart;
        // The member array decays to a pointer to its first element, so d->plots[i] below fills
        // builtInPlots or externalPlots directly.
        d->plots = e ? externalPlots : builtInPlots;
        d->sendAwaited = e ? &externalSendAwaited : &builtInSendAwaited;
        d->declinationValid = e ? &externalDeclinationValid : &builtInDeclinationValid;
        d->oscButton = static_cast<QToolButton *>(child(QStringLiteral("btn_ShowStopOsc") + s));
        d->sendButton =
            static_cast<QPushButton *>(child(QStringLiteral("btn_CaliMagResultParaSend") + s));
        d->sendLamp = static_cast<OvTwinkleLabel *>(
            child(QStringLiteral("label_CaliMagSendRxDataIcon") + s));
        d->declination =
            static_cast<QLineEdit *>(child(QStringLiteral("label_MagDeclinationValue") + s));
        d->decInfo = static_cast<QLabel *>(child(QStringLiteral("label_MagDecInfo") + s));
        // Offsets go to values 0 to 2. For the external side, i = 0 looks up
        // "label_HardMagParaValue_Ex_1"; for the built-in side it looks up
        // "label_HardMagParaValue_1".
        for (int i = 0; i < 3; ++i)
            d->values[i] = static_cast<QLabel *>(
                child(QStringLiteral("label_HardMagParaValue%1_%2").arg(s).arg(i + 1)));
        // Matrix cells go to values 3 to 11, row by row. For example, i = 5 gives row 5/3+1 = 2
        // and column 5%3+1 = 3, so "label_SoftMagParaValue_23" is stored in values[8].
        for (int i = 0; i < 9; ++i)
            d->values[3 + i] = static_cast<QLabel *>(child(
                QStringLiteral("label_SoftMagParaValue%1_%2%3").arg(s).arg(i / 3 + 1).arg(i % 3 + 1)));
        d->autoBox = static_cast<QCheckBox *>(child(QStringLiteral("checkBox_CaliMag") + s));
        d->maxEdit = static_cast<QLineEdit *>(child(QStringLiteral("lineEdit_CaliMagMaxSet") + s));
        d->minEdit = static_cast<QLineEdit *>(child(QStringLiteral("lineEdit_CaliMagMinSet") + s));
        d->setButton = static_cast<QPushButton *>(child(QStringLiteral("pushButton_CaliMag_Set") + s));
        const char *plotNames[3] = {"widget_XYFlat", "widget_YZFlat", "widget_XZFlat"};
        for (int i = 0; i < 3; ++i)
            d->plots[i] = static_cast<CompassCorrectItem *>(
                child(QLatin1String(plotNames[i]) + s));
        return d;
    };
    // side() dereferences these pointers, so both sets must exist before the loop below and before
    // any slot runs.
    builtInSide.reset(build(BuiltIn));
    externalSide.reset(build(External));

    setupDisplay();
    fillPointCountCombo();

    // Send and declination stay locked until a worker reports an accepted result.
    for (int compass : {BuiltIn, External}) {
        Side &d = side(compass);
        d.sendButton->setEnabled(false);
        d.declination->setEnabled(false);
        d.decInfo->hide();
    }
    applyCompassState(compassState);
}

CaliMagPageForm::~CaliMagPageForm()
{
    // Nothing reaches the page from the looper any more, then the workers'
    // threads end before the workers go.
    if (looper)
        looper->unregisterHandler(this);
    builtInTask.stopCalibration();
    externalTask.stopCalibration();
    delete ui;
}

// setProtocol may be called more than once. The pointer is replaced every time, but the connected
// flag wires the signals only once, so no slot runs twice per signal.
void CaliMagPageForm::setProtocol(OVFcsProtocolBase *p)
{
    protocol = p;
    // The samples and results travel through queued connections between threads, which need these
    // types registered.
    qRegisterMetaType<tMagRawData>("tMagRawData");
    qRegisterMetaType<tHSMagCaliPara>("tHSMagCaliPara");
    if (connected)
        return;
    connected = true;
    // onReceive emits this signal in the looper thread. Because the page lives in the GUI thread,
    // the default connection queues it, so onReadGNCMsg runs in the GUI thread.
    connect(this, &CaliMagPageForm::readyReadGNCMsg, this, &CaliMagPageForm::onReadGNCMsg);

    connect(this, &CaliMagPageForm::updateRawMagDataUI, this,
            &CaliMagPageForm::onUpdateRawMagDataUI);
    connect(&builtInTask, &QThread::finished, this, &CaliMagPageForm::onWorkTaskFinished);
    connect(&builtInTask, &CaliMagWorkTask::magCaliProg, this, &CaliMagPageForm::onUpdateCaliProg);
    connect(&builtInTask, &CaliMagWorkTask::magCaliFailed, this, &CaliMagPageForm::onMagCaliFailed);
    connect(this, &CaliMagPageForm::sendRawDataToWorkThrd, &builtInTask,
            &CaliMagWorkTask::onReadMagRawData);
    connect(&builtInTask, &CaliMagWorkTask::magCalibratedResult, this,
            &CaliMagPageForm::onMagCalibratedResult);

    connect(this, &CaliMagPageForm::updateExRawMagDataUI, this,
            &CaliMagPageForm::onUpdateExRawMagDataUI);
    connect(&externalTask, &QThread::finished, this, &CaliMagPageForm::onExWorkTaskFinished);
    connect(&externalTask, &CaliMagWorkTask::magCaliProg, this,
            &CaliMagPageForm::onUpdateExCaliProg);
    connect(&externalTask, &CaliMagWorkTask::magCaliFailed, this,
            &CaliMagPageForm::onExMagCaliFailed);
    connect(this, &CaliMagPageForm::sendExRawDataToWorkThrd, &externalTask,
            &CaliMagWorkTask::onReadMagRawData);
    connect(&externalTask, &CaliMagWorkTask::magCalibratedResult, this,
            &CaliMagPageForm::onExMagCalibratedResult);
}

// ---- Compass state ---------------------------------------------------------------

void CaliMagPageForm::setCompassState(int state)
{
    onUpdateCompassState(state);
}

void CaliMagPageForm::onUpdateCompassState(int state)
{
    // A stream in progress keeps the layout and the compasses it started
    // with; the new state waits until every stream is off.
    if (builtInActive == 1 || externalActive == 1) {
        // Only the latest state is kept; an earlier pending one is overwritten.
        pendingCompassState = state;
        return;
    }
    pendingCompassState = -1;
    compassState = state;
    applyCompassState(state);
    update();
}

void CaliMagPageForm::applyPendingCompassState()
{
    // Called from endRun() and from the oscillograph stop path, once the flags they clear allow
    // it.
    if (pendingCompassState < 0 || builtInActive == 1 || externalActive == 1)
        return;
    onUpdateCompassState(pendingCompassState);
}

// ---- Receive path ------------------------------------------------------------------

void CaliMagPageForm::onReceive(const tdu1 *data, int len, bool ok)
{
    // push() takes a quint16 length, so longer packages are refused here. Without this check a
    // 70000-byte length would wrap to 4464.
    if (!ok || !data || len <= 0 || len > 0xFFFF)
        return;
    // Replies ride behind the leading subframe: a package with a single
    // subframe carries nothing for the page.
    if (KrProtocolBase::getFrameNum(data, len) <= 1)
        return;
    // Each stored package gets one signal, and each onReadGNCMsg pops one package.
    if (queue.push(data, quint16(len)))
        emit readyReadGNCMsg();
}

void CaliMagPageForm::onReadGNCMsg()
{
    const QByteArray package = queue.pop();
    // A package that arrives before setProtocol is popped and dropped; it is not retried.
    if (package.isEmpty() || !protocol)
        return;
    // Index 1 skips the leading subframe, as onReceive's comment describes. The callback returns
    // true for every subframe.
    ovForEachSubframe(package, 1, [this](const uchar *sub, int subLen) {
        dispatch(sub, subLen);
        return true;
    });
}

void CaliMagPageForm::dispatch(const uchar *sub, int)
{
    // Routes by the id in the subframe's first byte. Ids not listed are ignored.
    switch (sub[0]) {
    case kCalibrate:
        takeCalibrateAck(sub);
        break;
    case kRawSample:
        // A sample counts only while the stream is on and fed. This keeps samples that arrive
        // after Stop or after an oscillograph stop away from the display and the worker.
        if (builtInActive == 1 && builtInFeed)
            takeSample(BuiltIn, sub);
        break;
    case kResult:
        // Sent during the run or after it ended by itself.
        if (builtInSendAwaited)
            takeResultAck(BuiltIn, sub);
        break;
    case kExRawSample:
        if (externalActive == 1 && externalFeed)
            takeSample(External, sub);
        break;
    case kExResult:
        if (externalSendAwaited)
            takeResultAck(External, sub);
        break;
    default:
        break;
    }
}

void CaliMagPageForm::takeCalibrateAck(const uchar *sub)
{
    // Another page on the same link (the wizard's) may have sent it.
    if (calibrateAcks.isEmpty())
        return;
    // Acknowledgements are paired with commands in the order they were sent. For example, after
    // Start then Stop, the first acknowledgement removes the Start entry (true).
    const bool start = calibrateAcks.takeFirst();
    if (builtInOscMode)
        flashLamp(ui->label_ShowStopOscRxDataIcon);
    else if (externalOscMode)
        flashLamp(ui->label_ShowStopOscRxDataIcon_Ex);
    else
        flashLamp(ui->label_CaliMagStartRxDataIcon);
    // The entry is used up even when the reply reports a failure; only the log line is skipped.
    if (protocol->respondCalibrationCompass(sub) != 0)
        return;
    if (start)
        OVLogger::instance()->info(false, "Successful to start to Magnetic calibration");
    else
        OVLogger::instance()->info(false, "Successful to stop to Magnetic calibration");
}

void CaliMagPageForm::takeSample(int compass, const uchar *sub)
{
    Side &d = side(compass);
    tMagRawData sample;
    const int status = compass == External ? protocol->respondExMagneticRawData(sub, &sample)
                                           : protocol->respondMagneticRawData(sub, &sample);
    // Once an accepted result has set done, later samples for that compass neither show nor feed
    // the worker.
    if (status != 0 || *d.done)
        return;
    if (compass == External) {
        // External samples count only in compass state 2. Built-in samples count in any state
        // except 0.
        if (compassState != 2)
            return;
        emit updateExRawMagDataUI(sample);
        // In oscillograph mode the sample is only displayed; the worker gets nothing.
        if (!externalOscMode)
            emit sendExRawDataToWorkThrd(sample);
    } else {
        if (compassState == 0)
            return;
        emit updateRawMagDataUI(sample);
        if (!builtInOscMode)
            emit sendRawDataToWorkThrd(sample);
    }
}

void CaliMagPageForm::takeResultAck(int compass, const uchar *sub)
{
    Side &d = side(compass);
    *d.sendAwaited = false;
    flashLamp(d.sendLamp);
    const bool external = compass == External;
    const int status = external ? protocol->respondSendExMagCaliResult(sub)
                                : protocol->respondSendMagCaliResult(sub);
    if (status == 0) {
        // resultSent stays true until the next Start clears it.
        resultSent = true;
        if (external)
            OVLogger::instance()->info(
                false, "Successful to send the External Magetic Data Calibrated to your GNC");
        else
            OVLogger::instance()->info(false,
                                       "Successful to send the Magetic Data Calibrated to your GNC");
        return;
    }
    OvDialogService::information(this, tr("MsgInfo"),
                                 external ? tr("MsgSendingExeternalSoftHardMagFailed")
                                          : tr("MsgSendingSoftHardMagFailed"),
                                 QMessageBox::Ok);
}

// ---- Commands ------------------------------------------------------------------------

void CaliMagPageForm::push(const uchar *data, uchar len)
{
    // With no looper, or no command built, nothing is sent.
    if (!data || !looper)
        return;
    looper->sendRing.push(data, len);
}

void CaliMagPageForm::sendCalibrateCompass(bool start, int compass)
{
    // With Both in a state other than 2, only the built-in flags change. The external stream's
    // flags are never touched then.
    if (compass == BuiltIn || compass == Both) {
        builtInActive = start ? 1 : 0;
        builtInDone = false;
        builtInEnded = false;
    }
    if ((compass == External || compass == Both) && compassState == 2) {
        externalActive = start ? 1 : 0;
        externalDone = false;
        externalEnded = false;
    }
    // An acknowledgement of an earlier send is no longer awaited.
    if (compass == BuiltIn || compass == Both)
        builtInSendAwaited = false;
    if (compass == External || compass == Both)
        externalSendAwaited = false;
    if (!protocol)
        return;
    // The only payload byte is 1 to start or 0 to stop. No compass is selected in the command, so
    // it switches the controller's whole stream.
    const uchar payload = start ? 1 : 0;
    uchar len = 1;
    const uchar *command = protocol->calibrateCompass(&payload, len);
    push(command, len);
    // One entry is appended per call that reaches this point. With kMaxAwaitedAcks at 8, a ninth
    // pending entry drops the oldest.
    calibrateAcks.append(start);
    while (calibrateAcks.size() > kMaxAwaitedAcks)
        calibrateAcks.removeFirst();
}

void CaliMagPageForm::on_btn_CaliMagParaStartEnd_clicked(bool checked)
{
    // Start and a manual Stop both lock send and declination. endRun() called from workerResult()
    // skips this step, so accepted results stay sendable.
    for (int compass : {BuiltIn, External}) {
        Side &d = side(compass);
        d.sendButton->setEnabled(false);
        d.declination->setEnabled(false);
        d.decInfo->hide();
    }

    if (checked) {
        ui->btn_CaliMagParaStartEnd->setText(tr("BtnStop"));
        ui->btn_ShowStopOsc->setEnabled(false);
        ui->cmb_CollectPointNum->setEnabled(false);
        resetProgress();
        resetExProgress();
        clearBuiltInPlots();
        resultSent = false;
        sendCalibrateCompass(true, Both);
        // Combo index 1 asks each worker for 300 points; any other index passes -1.
        const int target = pointCountIndex == 1 ? 300 : -1;
        // The stream flags are all set within this one GUI-thread handler. Samples are dispatched
        // in the GUI thread too, so none can be handled between these lines.
        builtInTask.startCalibration(target);
        builtInOscMode = false;
        builtInFeed = true;
        if (compassState == 2) {
            ui->btn_ShowStopOsc_Ex->setEnabled(false);
            clearExternalPlots();
            externalOscMode = false;
            externalFeed = true;
            externalTask.startCalibration(target);
        }
        OVLogger::instance()->info(true, "Start Calibrating Magnetic");
        return;
    }

    endRun();
}

void CaliMagPageForm::endRun()
{
    // setChecked() does not emit clicked(), so calling endRun() from workerResult() cannot
    // re-enter the click handler.
    ui->btn_CaliMagParaStartEnd->setChecked(false);
    ui->btn_CaliMagParaStartEnd->setText(tr("BtnStart"));
    // The compass state is read once, so the external feed and worker are stopped by the same test
    // that started them.
    const bool external = compassState == 2;
    sendCalibrateCompass(false, Both);
    builtInFeed = false;
    if (external) {
        ui->btn_ShowStopOsc_Ex->setEnabled(true);
        externalFeed = false;
    }
    stopWorkers(external);
    ui->btn_ShowStopOsc->setEnabled(true);
    ui->cmb_CollectPointNum->setEnabled(true);
    OVLogger::instance()->info(true, "Stop to Calibrate Magnetic");
    // The streams now count as off, so a state held during the run can be applied.
    applyPendingCompassState();
}

void CaliMagPageForm::stopWorkers(bool external)
{
    builtInTask.stopCalibration();
    if (external)
        externalTask.stopCalibration();
    // Both threads have ended: what they reported last is delivered now,
    // while the streams count as off, so a Start right after this cannot
    // take an ended run's result or failure for its own.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CaliMagPageForm::on_cmb_CollectPointNum_activated(int index)
{
    // An index outside the combo's items leaves the earlier choice in place.
    if (index >= 0 && index < pointCountItems.size())
        pointCountIndex = index;
}

void CaliMagPageForm::oscillograph(int compass, bool checked)
{
    Side &d = side(compass);
    if (checked) {
        d.oscButton->setText(tr("BtnStopOscillograph"));
        // Start and the point count stay locked while this compass's oscillograph runs.
        ui->btn_CaliMagParaStartEnd->setEnabled(false);
        ui->cmb_CollectPointNum->setEnabled(false);
        if (compass == External) {
            resetExProgress();
            clearExternalPlots();
        } else {
            resetProgress();
            clearBuiltInPlots();
        }
        *d.oscMode = true;
        *d.feed = true;
        sendCalibrateCompass(true, compass);
        return;
    }
    d.oscButton->setText(tr("BtnShowOscillograph"));
    sendCalibrateCompass(false, compass);
    *d.feed = false;
    *d.oscMode = false;
    ui->btn_CaliMagParaStartEnd->setEnabled(true);
    ui->cmb_CollectPointNum->setEnabled(true);
    // The stop command ends both compasses' streams.
    Side &other = side(compass == External ? BuiltIn : External);
    // The user's click has already unchecked this button. So the other side's stop path finds it
    // unchecked and does not click back, and the chain ends after one step.
    if (other.oscButton->isChecked())
        other.oscButton->click();
    applyPendingCompassState();
}

void CaliMagPageForm::on_btn_ShowStopOsc_clicked(bool checked)
{
    oscillograph(BuiltIn, checked);
}

void CaliMagPageForm::on_btn_ShowStopOsc_Ex_clicked(bool checked)
{
    oscillograph(External, checked);
}

// ---- Worker reports ---------------------------------------------------------------------

void CaliMagPageForm::onWorkTaskFinished()
{
}

// Does nothing. The end of a run is handled through workerResult() and stopWorkers().
void CaliMagPageForm::onExWorkTaskFinished()
{
}

void CaliMagPageForm::onUpdateCaliProg(int percent)
{
    // The worker's percent is shown unchanged.
    ui->progBar_Collection->setValue(percent);
}

void CaliMagPageForm::onUpdateExCaliProg(int percent)
{
    ui->progBar_Collection_Ex->setValue(percent);
}

void CaliMagPageForm::workerFailed(int compass)
{
    Side &d = side(compass);
    // Only a calibration that is still running is stopped (and said so);
    // a report that comes after the stop changes nothing.
    if (*d.active != 1 || *d.oscMode || !ui->btn_CaliMagParaStartEnd->isChecked())
        return;
    // click() unchecks the button and emits clicked(false). This runs the normal Stop path through
    // endRun() before the dialog opens.
    ui->btn_CaliMagParaStartEnd->click();
    OvDialogService::critical(this, tr("MsgInfo"), tr("MsgCalibrationFailed"), QMessageBox::Ok);
}

void CaliMagPageForm::onMagCaliFailed()
{
    workerFailed(BuiltIn);
}

void CaliMagPageForm::onExMagCaliFailed()
{
    workerFailed(External);
}

void CaliMagPageForm::workerResult(int compass, const tHSMagCaliPara &result, bool accepted)
{
    Side &d = side(compass);
    // Reports delivered by stopWorkers() after endRun() find the stream off and are ignored.
    if (*d.active != 1 || *d.oscMode)
        return;
    showResult(compass, result);
    *d.done = accepted;
    *d.ended = true;
    // A rejected fit is shown but not stored, so the last accepted record stays the one that
    // sendResult() sends.
    if (accepted) {
        *d.result = result;
        *d.declinationValid = true;
    }
    const QColor colour = accepted ? kAccepted : kRejected;
    if (compass == External)
        setExResultColour(colour);
    else
        setResultColour(colour);
    d.sendButton->setEnabled(accepted);
    d.declination->setEnabled(accepted);
    d.decInfo->setVisible(!accepted);

    // Every compass of the run has its result: the run is over, and the
    // page says so as after Stop; accepted results stay ready to be sent.
    if (builtInEnded && (externalActive != 1 || externalOscMode || externalEnded))
        endRun();
}

void CaliMagPageForm::onMagCalibratedResult(tHSMagCaliPara result, bool accepted)
{
    workerResult(BuiltIn, result, accepted);
}

void CaliMagPageForm::onExMagCalibratedResult(tHSMagCaliPara result, bool accepted)
{
    workerResult(External, result, accepted);
}

// ---- Declination and send -------------------------------------------------------------

void CaliMagPageForm::setDeclination(int compass, const QString &text)
{
    Side &d = side(compass);
    // Degrees, kept in 0.1 degree (truncated toward zero) in an int16. Text
    // that is no number or does not fit leaves the record as it is and
    // blocks the send until it is corrected.
    bool ok = false;
    const double degrees = text.trimmed().toDouble(&ok);
    // For example, "12.37" gives 123.7, which truncates to 123, and "-0.05" gives -0.5, which
    // truncates to 0. "3276.8" gives 32768, which is rejected as out of range.
    const double tenths = std::trunc(degrees * 10.0);
    if (!ok || !std::isfinite(tenths) || tenths < -32768.0 || tenths > 32767.0) {
        *d.declinationValid = false;
        return;
    }
    *d.declinationValid = true;
    // The edit changes the stored record directly; sendResult() serialises this same record.
    d.result->declination = qint16(tenths);
}

void CaliMagPageForm::on_label_MagDeclinationValue_textEdited(QString text)
{
    setDeclination(BuiltIn, text);
}

void CaliMagPageForm::on_label_MagDeclinationValue_Ex_textEdited(QString text)
{
    setDeclination(External, text);
}

void CaliMagPageForm::sendResult(int compass)
{
    Side &d = side(compass);
    // Invalid declination text warns even before a protocol is set.
    if (!*d.declinationValid) {
        OvDialogService::warning(this, tr("MsgInfo"), tr("MsgMagDeclinationInvalid"),
                                 QMessageBox::Ok);
        return;
    }
    if (!protocol)
        return;
    uchar payload[tHSMagCaliPara::Size];
    d.result->toBytes(payload);
    uchar len = tHSMagCaliPara::Size;
    const bool external = compass == External;
    const uchar *command = external ? protocol->SendExMagCaliResult(payload, len)
                                    : protocol->SendMagCaliResult(payload, len);
    push(command, len);
    *d.sendAwaited = true;
    if (external)
        OVLogger::instance()->info(true, "Send External Magnetic Data Calibrated to your GNC");
    else
        OVLogger::instance()->info(true, "Send Magnetic data calibrated to your GNC");
}

void CaliMagPageForm::on_btn_CaliMagResultParaSend_clicked()
{
    sendResult(BuiltIn);
}

void CaliMagPageForm::on_btn_CaliMagResultParaSend_Ex_clicked()
{
    // The same send path as the built-in button, over the external set.
    sendResult(External);
}
