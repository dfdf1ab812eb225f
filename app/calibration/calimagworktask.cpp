// The calibration worker: sample intake, the 100 ms tick, the fit.

#include "calimagworktask.h"

#include "krbytes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include <cmath>
#include <cstring>
#include <limits>

// ---- tHSMagCaliPara -----------------------------------------------------------

qint16 tHSMagCaliPara::at(int index) const
{
    if (index >= 0 && index < 3)
        return hardIron[index];
    if (index >= 3 && index < 12)
        return softIron[index - 3];
    return index == 12 ? declination : 0;
}

void tHSMagCaliPara::set(int index, qint16 value)
{
    if (index >= 0 && index < 3)
        hardIron[index] = value;
    else if (index >= 3 && index < 12)
        softIron[index - 3] = value;
    else if (index == 12)
        declination = value;
}

void tHSMagCaliPara::toBytes(uchar *p) const
{
    for (int i = 0; i < Count; ++i)
        KrBytes::putI16(p + 2 * i, at(i));
}

void tHSMagCaliPara::fromBytes(const uchar *p)
{
    for (int i = 0; i < Count; ++i)
        set(i, KrBytes::getI16(p + 2 * i));
}

QByteArray tHSMagCaliPara::bytes() const
{
    QByteArray out(Size, '\0');
    toBytes(reinterpret_cast<uchar *>(out.data()));
    return out;
}

// ---- Conversion and acceptance ------------------------------------------------

namespace {

// Truncated toward zero and held at the int16 limits; the caller has
// checked that v is finite.
qint16 saturatedInt16(double v)
{
    const double t = std::trunc(v);
    if (t >= 32767.0)
        return 32767;
    if (t <= -32768.0)
        return -32768;
    return qint16(t);
}

} // namespace

bool CaliMagWorkTask::convertFit(const float softIron[9], const float hardIron[3],
                                 tHSMagCaliPara &out)
{
    out.clear();
    for (int i = 0; i < 9; ++i)
        if (!std::isfinite(softIron[i]))
            return false;
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(hardIron[i]))
            return false;
    for (int i = 0; i < 3; ++i)
        out.hardIron[i] = saturatedInt16(double(hardIron[i]));
    for (int i = 0; i < 9; ++i)
        out.softIron[i] = saturatedInt16(double(softIron[i]) * 10000.0);
    out.declination = 0;
    return true;
}

bool CaliMagWorkTask::acceptable(const float m[9])
{
    // Differences formed in double, thresholds as single-precision values;
    // every comparison with a NaN is false, so a NaN fails.
    const double diagLimit = double(0.3f);
    const double lowerLimit = double(0.15f);
    for (int d : {0, 4, 8})
        if (!(std::fabs(double(m[d]) - 1.0) < diagLimit))
            return false;
    for (int l : {3, 6, 7})
        if (!(std::fabs(double(m[l])) < lowerLimit))
            return false;
    for (int u : {1, 2, 5})
        if (!(m[u] == 0.0f))
            return false;
    return true;
}

// ---- Life cycle -----------------------------------------------------------------

CaliMagWorkTask::CaliMagWorkTask()
    : QThread(nullptr),
      samples(new int[StoreInts]),
      sampleCount(0),
      targetPoints(-1),
      timer(nullptr),
      periodMs(TickMs),
      runDone(false),
      failureReported(false)
{
    std::memset(samples, 0, sizeof(int) * StoreInts);
    std::memset(lastSample, 0, sizeof lastSample);
    // The library recognises a fresh context by its zero bytes.
    std::memset(&context, 0, sizeof context);
    MagCali_ClearBuffer2(&context);
    moveToThread(this);
}

CaliMagWorkTask::~CaliMagWorkTask()
{
    // A thread still running when its object goes would abort the program.
    stopCalibration();
    MagCali_ClearBuffer2(&context);
    // Everything the library allocated in the context goes with it.
    MagCali_FreeAll(&context);
    delete[] samples;
    delete timer;
}

void CaliMagWorkTask::prepareRun(int target)
{
    sampleCount = 0;
    targetPoints = target;
    result.clear();
    std::memset(lastSample, 0, sizeof lastSample);
    MagCali_ClearBuffer2(&context);
    runDone = false;
    failureReported = false;
}

void CaliMagWorkTask::startCalibration(int target)
{
    // A run asked to end a moment ago may still be leaving its loop.
    if (isRunning())
        stopCalibration();
    // Samples queued for the ended run are not part of the new one.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    prepareRun(target);
    start(InheritPriority);
}

void CaliMagWorkTask::stopCalibration()
{
    exit(0);
    if (QThread::currentThread() != this)
        wait();
}

void CaliMagWorkTask::run()
{
    timer = new QTimer();
    connect(timer, &QTimer::timeout, this, &CaliMagWorkTask::onTimeOut, Qt::DirectConnection);
    timer->start(periodMs);
    exec();
    // The timer belongs to this thread: it goes before the thread ends.
    delete timer;
    timer = nullptr;
}

void CaliMagWorkTask::stopTimer()
{
    if (timer && timer->isActive())
        timer->stop();
}

// ---- Samples and tick -------------------------------------------------------------

void CaliMagWorkTask::onReadMagRawData(tMagRawData sample)
{
    if (sampleCount >= StoreInts) {
        // The store is full: the run has failed. Said once; every further
        // sample is dropped quietly.
        if (!failureReported) {
            failureReported = true;
            emit magCaliFailed();
        }
        return;
    }
    if (sampleCount > 0) {
        const qint64 dx = qint64(sample.x) - lastSample[0];
        const qint64 dy = qint64(sample.y) - lastSample[1];
        const qint64 dz = qint64(sample.z) - lastSample[2];
        if (dx * dx + dy * dy + dz * dz <= qint64(MinSpacing) * MinSpacing)
            return;
    }
    samples[sampleCount++] = sample.x;
    samples[sampleCount++] = sample.y;
    samples[sampleCount++] = sample.z;
    lastSample[0] = sample.x;
    lastSample[1] = sample.y;
    lastSample[2] = sample.z;
}

void CaliMagWorkTask::onTimeOut()
{
    if (sampleCount == 0 || runDone)
        return;

    if (targetPoints != -1) {
        const double share = double(sampleCount) / (3.0 * targetPoints) * 100.0;
        emit magCaliProg(int(std::trunc(share)));
        if (sampleCount >= 3 * targetPoints) {
            stopTimer();
            finishCalibration();
            return;
        }
    }

    // The rings keep their storage from tick to tick: a long run does not
    // grow the context.
    MagCali_ConfigBuffer2(&context, RingCapacity, RingThreshold);
    const int mask = MagCali_EvaluateData2(&context, samples, sampleCount) & 0xFF;
    if (mask == 0xFF) {
        emit magCaliProg(100);
        finishCalibration();
        stopTimer();
        return;
    }
    if (targetPoints == -1) {
        int octants = 0;
        for (int bit = 0; bit < 8; ++bit)
            octants += (mask >> bit) & 1;
        emit magCaliProg(12 * octants);
    }
}

void CaliMagWorkTask::finishCalibration()
{
    runDone = true;
    MagCali_FilterData(&context, samples, sampleCount, ThinningDistance);
    MagCaliBuffer *fit = MagCali_DoCali(&context, TrimPercent);
    result.clear();
    if (!fit) {
        emit magCalibratedResult(result, false);
        return;
    }
    if (!convertFit(fit->softIron, fit->hardIron, result)) {
        emit magCalibratedResult(result, false);
        return;
    }
    if (acceptable(fit->softIron)) {
        stopTimer();
        emit magCaliProg(100);
        emit magCalibratedResult(result, true);
    } else {
        emit magCalibratedResult(result, false);
    }
}
