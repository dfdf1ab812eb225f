#ifndef CALIMAGPAGEFORM_H
#define CALIMAGPAGEFORM_H

#include "calimagworktask.h"
#include "imsghandler.h"
#include "krprivatewidget.h"
#include "telemetryqueue.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QColor>

#include <memory>

namespace Ui {
class CaliMagPageForm;
}

class CompassCorrectItem;
class OvTwinkleLabel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class OvLiveChart;
class OVFcsProtocolBase;
class QLabel;

// The magnetometer calibration page.
//
// Start switches the controller's raw magnetometer stream on (0xC0, byte 1)
// and starts one CaliMagWorkTask per compass: the built-in one always, the
// external one while the controller reports it (compass state 2). Every raw
// sample (0xC1 built-in, 0xCB external) is shown live (vector, oscillograph,
// three scatter plots) and goes to its compass's worker; the worker's
// progress and result come back by queued signals. An accepted result is
// shown green, takes the operator's declination and can be sent (0xC2 /
// 0xCC, 26 bytes) while the stream is still on; Stop switches the stream off
// (0xC0, byte 0) and waits for the workers to end. Each compass also has an
// oscillograph mode that only shows its stream.
//
// The page has no parameter blocks: no batch items, nothing in parameter
// files. Two instances may share one looper (the main window's and the
// installation wizard's); each takes an acknowledgement only for a command
// it sent and is still waiting for.
//
// Threads: onReceive() runs in the looper thread and only queues the
// package; everything else runs in the GUI thread, except the workers' own
// work in their threads.
class CaliMagPageForm : public KrPrivateWidget, public IMsgHandler
{
    Q_OBJECT
public:
    // Compasses of a calibrate command.
    enum Compass : int { BuiltIn = 1, External = 2, Both = 4 };

    CaliMagPageForm(QWidget *parent, MsgLooper *looper, bool inWizard);
    ~CaliMagPageForm() override;

    void setProtocol(OVFcsProtocolBase *protocol);
    // Stores the state and applies it (unless a stream is on: then it is
    // kept and applied once every stream is off).
    void setCompassState(int state);

    void retranslate() override;

    // IMsgHandler (looper thread).
    void onReceive(const tdu1 *data, int len, bool ok) override;

    // Read from outside: the main window hands compassState to the wizard,
    // the wizard reads resultSent (a sent result was acknowledged in the
    // current or last run).
    int compassState;
    bool resultSent;

    // State for tests and the wizard.
    bool isInWizard() const { return inWizard; }
    bool builtInStreamOn() const { return builtInActive == 1; }
    bool externalStreamOn() const { return externalActive == 1; }
    const tHSMagCaliPara &builtInCalibration() const { return builtInResult; }
    const tHSMagCaliPara &externalCalibration() const { return externalResult; }
    CaliMagWorkTask &builtInWorker() { return builtInTask; }
    CaliMagWorkTask &externalWorker() { return externalTask; }

signals:
    void readyReadGNCMsg();
    void updateRawMagDataUI(tMagRawData sample);
    void sendRawDataToWorkThrd(tMagRawData sample);
    void updateExRawMagDataUI(tMagRawData sample);
    void sendExRawDataToWorkThrd(tMagRawData sample);

public slots:
    void onReadGNCMsg();
    void onUpdateRawMagDataUI(tMagRawData sample);
    void onWorkTaskFinished();
    void onUpdateExRawMagDataUI(tMagRawData sample);
    void onExWorkTaskFinished();
    void onUpdateCompassState(int state);

private slots:
    void on_cmb_CollectPointNum_activated(int index);
    void on_btn_CaliMagParaStartEnd_clicked(bool checked);
    void onUpdateCaliProg(int percent);
    void onMagCaliFailed();
    void onMagCalibratedResult(tHSMagCaliPara result, bool accepted);
    void on_btn_CaliMagResultParaSend_clicked();
    void oncheckBoxCaliMagClick(int state);
    void on_pushButton_CaliMag_Set_clicked();
    void on_label_MagDeclinationValue_textEdited(QString text);
    void on_btn_ShowStopOsc_clicked(bool checked);
    void onUpdateExCaliProg(int percent);
    void onExMagCaliFailed();
    void onExMagCalibratedResult(tHSMagCaliPara result, bool accepted);
    void on_btn_CaliMagResultParaSend_Ex_clicked();
    void oncheckBoxExCaliMagClick(int state);
    void on_pushButton_CaliMag_Set_Ex_clicked();
    void on_label_MagDeclinationValue_Ex_textEdited(QString text);
    void on_btn_ShowStopOsc_Ex_clicked(bool checked);

private:
    Q_DISABLE_COPY(CaliMagPageForm)

    // The widgets and members of one compass: the built-in and the external
    // side run the same code over their own set.
    struct Side
    {
        int *active = nullptr;
        bool *feed = nullptr;
        bool *oscMode = nullptr;
        bool *done = nullptr;
        bool *ended = nullptr; // the worker gave its result (accepted or not)
        tHSMagCaliPara *result = nullptr;
        OvLiveChart **chart = nullptr;
        CompassCorrectItem **plots = nullptr;
        bool *sendAwaited = nullptr;
        bool *declinationValid = nullptr;
        QToolButton *oscButton = nullptr;
        QPushButton *sendButton = nullptr;
        OvTwinkleLabel *sendLamp = nullptr;
        QLineEdit *declination = nullptr;
        QLabel *decInfo = nullptr;
        QLabel *values[12] = {}; // offset x, y, z, then the matrix row by row
        QCheckBox *autoBox = nullptr;
        QLineEdit *maxEdit = nullptr;
        QLineEdit *minEdit = nullptr;
        QPushButton *setButton = nullptr;
    };
    Side &side(int compass);

    // ---- Transfers ---------------------------------------------------------------
    void dispatch(const uchar *sub, int subLen);
    void sendCalibrateCompass(bool start, int compass);
    void push(const uchar *data, uchar len);
    void takeCalibrateAck(const uchar *sub);
    void takeSample(int compass, const uchar *sub);
    void takeResultAck(int compass, const uchar *sub);
    void sendResult(int compass);
    void setDeclination(int compass, const QString &text);
    void workerFailed(int compass);
    void workerResult(int compass, const tHSMagCaliPara &result, bool accepted);
    void oscillograph(int compass, bool checked);
    // Ends the workers' runs and lets their last reports arrive while the
    // streams count as off.
    void stopWorkers(bool external);
    // The stopped state after a run: Start offered, the streams off, the
    // workers ended, the oscillographs free again.
    void endRun();
    // A compass state kept during a stream, applied once all are off.
    void applyPendingCompassState();

    // ---- Display -----------------------------------------------------------------
    void setupDisplay();
    void setupOscillograph(int compass);
    void fillPointCountCombo();
    void refillPointCountCombo();
    void applyCompassState(int state);
    void resetProgress();
    void resetExProgress();
    void resetResultDisplay();
    void resetExResultDisplay();
    void setResultColour(const QColor &colour);
    void setExResultColour(const QColor &colour);
    void clearBuiltInPlots();
    void clearExternalPlots();
    void flashLamp(QLabel *lamp);
    void showSample(int compass, const tMagRawData &sample);
    void showResult(int compass, const tHSMagCaliPara &result);
    // Geometry of the compass groups for a state and place.
    void placeCompassWidgets(int state);

    // ---- Members -----------------------------------------------------------------
    Ui::CaliMagPageForm *ui;
    OVFcsProtocolBase *protocol;
    int builtInActive;
    CaliMagWorkTask builtInTask;
    tHSMagCaliPara builtInResult;
    // The oscillograph panel over the form's chart: range, readouts, legends.
    OvLiveChart *builtInChart;
    CompassCorrectItem *builtInPlots[3];
    bool builtInOscMode;
    bool builtInDone;
    bool builtInEnded = false;
    bool externalEnded = false;
    QStringList pointCountItems;
    int pointCountIndex;
    bool externalOscMode;
    bool externalDone;
    int externalActive;
    CaliMagWorkTask externalTask;
    tHSMagCaliPara externalResult;
    OvLiveChart *externalChart;
    CompassCorrectItem *externalPlots[3];
    bool builtInFeed;
    bool externalFeed;
    bool inWizard;
    TelemetryQueue queue;

    // Calibrate commands sent and not yet acknowledged (true: start), oldest
    // first; bounded, the oldest forgotten first.
    QVector<bool> calibrateAcks;
    // A sent result waits for its acknowledgement.
    bool builtInSendAwaited;
    bool externalSendAwaited;
    // The declination edit holds a valid number of degrees.
    bool builtInDeclinationValid;
    bool externalDeclinationValid;
    // A compass state that came during a stream (-1: none).
    int pendingCompassState;
    bool connected;
    // The form's own geometry of the widgets the compass state moves.
    QVector<QPair<QWidget *, QRect>> formGeometry;
    std::unique_ptr<Side> builtInSide;
    std::unique_ptr<Side> externalSide;
};

#endif // CALIMAGPAGEFORM_H
