#ifndef CALIMAGWORKTASK_H
#define CALIMAGWORKTASK_H

#include "magcali.h"
#include "ovfcsrecords.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaType>
#include <QtCore/QThread>

class QTimer;

// A magnetometer calibration result as the controller takes it: thirteen
// signed 16-bit little-endian values, 26 bytes, no padding.
//   0..2   hard-iron offset x, y, z (raw magnetometer units)
//   3..11  soft-iron matrix, row by row, times 10000
//   12     magnetic declination, 0.1 degree
struct tHSMagCaliPara
{
    enum { Size = 26, Count = 13 };
    qint16 hardIron[3] = {0, 0, 0};
    qint16 softIron[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    qint16 declination = 0;

    // Value 0..12 in the order above.
    qint16 at(int index) const;
    void set(int index, qint16 value);
    void clear() { *this = tHSMagCaliPara(); }

    void toBytes(uchar *p) const;
    void fromBytes(const uchar *p);
    QByteArray bytes() const;
};

Q_DECLARE_METATYPE(tMagRawData)
Q_DECLARE_METATYPE(tHSMagCaliPara)

// The calibration worker of one compass: a thread of its own that collects
// the compass's raw samples, judges every 100 ms whether they surround their
// centre in all eight octants (or, in fixed-count mode, whether enough have
// come), then thins them, fits an ellipsoid with the fieldfit library and
// hands back the result, converted for the controller and marked accepted
// or rejected.
//
// The object lives in its own thread (moved to itself): the sample slot, the
// tick and the fit run there. The page talks to it through queued signals
// and the two calls startCalibration() and stopCalibration(), which it makes
// from the GUI thread while the worker's thread is not running (start) or
// to end it (stop). stopCalibration() returns once the thread has ended.
//
// Per run: every start empties the store, the result and the coverage
// state; magCaliFailed() comes at most once (the store is full) and
// magCalibratedResult() at most once.
class CaliMagWorkTask : public QThread
{
    Q_OBJECT
public:
    enum : int {
        MaxSamples = 6000,
        StoreInts = 3 * MaxSamples,
        TickMs = 100,
        // Coverage: rings of 300 integers per octant, 30 integers (ten
        // samples) needed in each.
        RingCapacity = 300,
        RingThreshold = 30,
        // A new sample closer than this to the last stored one is dropped.
        MinSpacing = 10,
        // Share of the worst-fitting points the fit drops, in percent.
        TrimPercent = 5
    };
    static constexpr float ThinningDistance = 1.1f;

    CaliMagWorkTask();
    ~CaliMagWorkTask() override;

    // Starts a run: target > 0 collects that many samples (fixed-count
    // mode, ended early by full coverage); -1 runs until full coverage.
    // A previous run that is still ending is waited for first.
    void startCalibration(int target);
    // Ends the run's event loop and waits for the thread to finish.
    void stopCalibration();

    // The conversion of a fit for the controller: offsets truncated toward
    // zero, matrix elements times 10000 truncated toward zero, each held at
    // the int16 limits; declination 0. False (and `out` all zero) when any
    // value is not finite: such a fit is never converted.
    static bool convertFit(const float softIron[9], const float hardIron[3], tHSMagCaliPara &out);
    // The acceptance limits on the float matrix: diagonal within 0.3 of 1,
    // lower elements below 0.15 in size, upper elements exactly 0. A NaN
    // fails.
    static bool acceptable(const float softIron[9]);

    // Samples stored in the current (or last) run; read it only while the
    // thread is not running.
    int storedSamples() const { return sampleCount / 3; }

signals:
    void magCalibratedResult(tHSMagCaliPara result, bool accepted);
    void magCaliProg(int percent);
    void magCaliFailed();

public slots:
    void onReadMagRawData(tMagRawData sample);

protected slots:
    void onTimeOut();

protected:
    void run() override;
    // The state of a fresh run (store, result, coverage, flags); called by
    // startCalibration() before the thread starts.
    void prepareRun(int target);
    void finishCalibration();

private:
    Q_DISABLE_COPY(CaliMagWorkTask)

    void stopTimer();

    tHSMagCaliPara result;
    int *samples;
    int sampleCount;
    int targetPoints;
    QTimer *timer;
    int periodMs;
    MagCaliBuffer context;
    qint16 lastSample[3];
    // The run has produced its result; later ticks do nothing.
    bool runDone;
    // The run has reported a full store.
    bool failureReported;
};

#endif // CALIMAGWORKTASK_H
