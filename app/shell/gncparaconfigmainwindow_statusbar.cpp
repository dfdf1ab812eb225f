// The main window's status bar (key telemetry values, actuator bars,
// attitude, run time) and the link-quality indicator.

#include "gncparaconfigmainwindow.h"
#include "ui_gncparaconfigmainwindow.h"

#include "hudpaintwidget.h"
#include "krprivatewidget.h"
#include "msglooper.h"
#include "ovdisplaypace.h"
#include "ovstratelinstance.h"
#include "ovutils.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QProgressDialog>
#include <QtXml/QDomDocument>

#include <cstring>

namespace {

// setThresholdColour picks one of these three backgrounds.
const char *const RedStyle = "background-color:rgb(219, 83, 37)";
const char *const YellowStyle = "background-color:rgb(255, 255, 127)";
const char *const GreenStyle = "background-color:rgb(119, 208, 66)";

QString navModeText(int mode)
{
    // Only bit 0 counts: a status of 5 reads GPS, and a status of 4 reads AHRS.
    return (mode & 1) ? QStringLiteral("GPS") : QStringLiteral("AHRS");
}

// The RC mode text up to its first zero byte, within the field.
QString modeNameText(const TelemetryKeyItem &item)
{
    const char *text = item.modeName;
    // strnlen stops at the field's size, so a field filled with no zero byte gives all of its
    // bytes rather than reading past it.
    const size_t n = strnlen(text, sizeof item.modeName);
    return QString::fromUtf8(text, int(n));
}

void readPair(const QDomElement &parent, const char *name, double pair[2], bool integers)
{
    // If the element is missing, the pair keeps its previous values.
    const QDomElement e = parent.firstChildElement(QLatin1String(name));
    if (e.isNull())
        return;
    auto read = [&e, integers](const char *attr) {
        bool ok = false;
        const QString text = e.attribute(QLatin1String(attr));
        // In integer mode, a text such as "2.5" fails base-10 parsing. Any missing or unparsable
        // attribute reads as 0.
        const double v = integers ? double(text.toInt(&ok, 10)) : text.toDouble(&ok);
        return ok ? v : 0.0;
    };
    pair[0] = read("AlarmIThreshold");
    pair[1] = read("AlarmIIThreshold");
}

} // namespace

void GNCParaConfigMainWindow::loadFormConfig()
{
    QFile file(QDir::currentPath() + QStringLiteral("/gncctrlparaformconfig.xml"));
    // Any failure to open, parse or find the form returns early and leaves every threshold as it
    // was.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return;
    const QDomElement form = doc.documentElement().firstChildElement(QStringLiteral("MainWindowForm"));
    if (form.isNull())
        return;
    readPair(form, "NavigationMode", navModeThresholds, true);
    readPair(form, "StatelliteNum", satelliteThresholds, true);
    readPair(form, "YokeControlMode", rcModeThresholds, true);
    // Altitude, voltage and airspeed are compared after scaling in showKeyValues, so the file
    // holds them in metres, volts and m/s.
    readPair(form, "RelativeAltitude", altitudeThresholds, false);
    readPair(form, "Voltage", voltageThresholds, false);
    readPair(form, "CorrectedAirspeed", airspeedThresholds, false);
}

void GNCParaConfigMainWindow::setThresholdColour(QWidget *label, double value,
                                                 const double thresholds[2])
{
    if (!label)
        return;
    // Green means above the second threshold, yellow means above the first, and red covers the
    // rest. With thresholds {6, 10}, a value of 12 is green, 8 is yellow, and 6 is red, because
    // equal is not above.
    const QLatin1String sheet(value > thresholds[1]   ? GreenStyle
                              : value > thresholds[0] ? YellowStyle
                                                      : RedStyle);
    // A style sheet set again costs a whole restyle of the label, on every
    // telemetry record.
    if (OvDisplayPace::drawEveryChange() || label->styleSheet() != sheet)
        label->setStyleSheet(sheet);
}

void GNCParaConfigMainWindow::initActuatorBars()
{
    const int type = vehicleType();
    // Type 2 hides the MR captions and type 1 hides the FW captions; type 3 keeps both sets.
    if (type == 2) {
        ui->label_rolllabel->hide();
        ui->label_yawlabel->hide();
        ui->label_pitchlabel->hide();
        ui->label_thrMRLabel->hide();
    } else if (type == 1) {
        ui->label_AILLabel->hide();
        ui->label_ELELabel->hide();
        ui->label_RUDLabel->hide();
        ui->label_thrFWLabel->hide();
    }

    auto setUp = [](ProgressBar &bar, QLayout *layout, double w, double h, double min,
                    double max, bool vertical) {
        layout->addWidget(&bar);
        bar.setFixedSize(w, h);
        bar.setRange(min, max);
        if (vertical)
            bar.setOrientation(2);
        bar.setColor(QColor(255, 170, 0));
        bar.setValue(0);
        bar.setText(QStringLiteral("0"));
    };
    // Stick bars run from -100 to 100 horizontally; throttle bars run from 0 to 100 vertically.
    if (type == 1 || type == 3) {
        setUp(rollBar, ui->HLayout_roll, 80, 20, -100, 100, false);
        setUp(pitchBar, ui->HLayout_pitch, 80, 20, -100, 100, false);
        setUp(yawBar, ui->HLayout_yaw, 80, 20, -100, 100, false);
        setUp(mrThrottleBar, ui->HLayout_thrMR, 30, 40, 0, 100, true);
    }
    if (type == 2 || type == 3) {
        setUp(fwThrottleBar, ui->HLayout_thrFW, 30, 40, 0, 100, true);
        setUp(aileronBar, ui->HLayout_all, 80, 20, -100, 100, false);
        setUp(elevatorBar, ui->HLayout_ele, 80, 20, -100, 100, false);
        setUp(rudderBar, ui->HLayout_rud, 80, 20, -100, 100, false);
    }
    // Bars a vehicle type does not use are never shown.
    for (ProgressBar *bar : {&rollBar, &pitchBar, &yawBar, &mrThrottleBar, &fwThrottleBar,
                             &aileronBar, &elevatorBar, &rudderBar})
        if (!bar->parentWidget())
            bar->hide();
}

void GNCParaConfigMainWindow::createHud()
{
    hud = new HUDPaintWidget(this);
    // The HUD uses a fixed position in window coordinates and is not placed in any layout.
    hud->setGeometry(8, 630, 70, 70);
    hud->show();
}

void GNCParaConfigMainWindow::startLinkCheckTimer()
{
    linkTimer = new QTimer(this);
    connect(linkTimer, &QTimer::timeout, this, &GNCParaConfigMainWindow::onDLStateChekcTimeOut);
    // Checks the link every 500 ms; onDLStateChekcTimeOut uses this tick as its 600 ms window.
    linkTimer->start(500);
}

// The six value labels from keyItem. The live update and a retranslation
// write the same texts, so a language switch changes only the captions.
void GNCParaConfigMainWindow::showKeyValues()
{
    const TelemetryKeyItem &k = keyItem;

    ui->label_navigationmode->setText(tr("LabNavMode") + QStringLiteral(": ") + navModeText(k.navStatus));
    // Only bit 0 is passed in, so the navigation thresholds compare against 0 or 1.
    setThresholdColour(ui->label_navigationmode, k.navStatus & 1, navModeThresholds);

    ui->label_yokeControlMode->setText(tr("LabRCMode") + QStringLiteral(": ") + modeNameText(k));
    setThresholdColour(ui->label_yokeControlMode, k.controllerMode, rcModeThresholds);

    // The raw value is in thousandths of a metre: 12000 shows as 12.00 m and is coloured as 12.
    const double metres = k.relativeAltitude * 0.001;
    ui->label_relativeAltitude->setText(tr("LabRelAlt")
                                        + QString::asprintf(": %.02f m", metres));
    setThresholdColour(ui->label_relativeAltitude, metres, altitudeThresholds);

    ui->label_statelliteNum->setText(tr("LabSatelliteNum")
                                     + QString::asprintf(": %d", int(k.satelliteCount)));
    setThresholdColour(ui->label_statelliteNum, k.satelliteCount, satelliteThresholds);

    // The raw value is in hundredths of a volt: 1180 shows as 11.80 V.
    const double volts = k.voltage * 0.01;
    ui->label_voltage->setText(tr("LabVoltage") + QString::asprintf(": %.02f V", volts));
    setThresholdColour(ui->label_voltage, volts, voltageThresholds);

    const double speed = k.airspeed * 0.01;
    ui->label_correctedAirspeed->setText(tr("LabCorrectedAirspeed")
                                         + QString::asprintf(": %.02f m/s", speed));
    setThresholdColour(ui->label_correctedAirspeed, speed, airspeedThresholds);
}

void GNCParaConfigMainWindow::showBarValues()
{
    auto stick = [](ProgressBar &bar, quint8 byte) {
        // Byte 100 is centre: 0 gives -100, 100 gives 0 and 200 gives 100. Bytes above 200 give
        // values past the bar's range.
        const int v = int(byte) - 100;
        bar.setValue(v);
        bar.setText(QString::number(v));
    };
    auto throttle = [](ProgressBar &bar, quint8 byte) {
        // Integer halving: 200 gives 100 and 101 gives 50.
        const int v = int(byte) / 2;
        bar.setValue(v);
        bar.setText(QString::number(v));
    };
    const int type = vehicleType();
    if (type == 1 || type == 3) {
        stick(rollBar, keyItem.mrOutputs[0]);
        stick(pitchBar, keyItem.mrOutputs[1]);
        stick(yawBar, keyItem.mrOutputs[2]);
        throttle(mrThrottleBar, keyItem.mrOutputs[3]);
    }
    if (type == 2 || type == 3) {
        // In both output arrays, index 3 is the throttle and indexes 0 to 2 are the three axes.
        throttle(fwThrottleBar, keyItem.fwOutputs[3]);
        stick(aileronBar, keyItem.fwOutputs[0]);
        stick(elevatorBar, keyItem.fwOutputs[1]);
        stick(rudderBar, keyItem.fwOutputs[2]);
    }
}

void GNCParaConfigMainWindow::refreshBottomBar()
{
    // The replay tip takes precedence. Export state 4 keeps its own tip, and any other state hides
    // the label.
    if (keyItem.replay) {
        ui->label_DRExPStateTip->setText(tr("LLabReplayingGNCRecordData"));
        ui->label_DRExPStateTip->show();
    } else if (exportState != 4) {
        ui->label_DRExPStateTip->hide();
        ui->label_DRExPStateTip->clear();
    }

    // Redraws values and bars straight from keyItem, outside the paced draw, so drawnKeyItem is
    // not updated here.
    showKeyValues();
    showBarValues();

    const int type = vehicleType();
    if (type == 1 || type == 3) {
        ui->label_rolllabel->setText(tr("LabRoll"));
        ui->label_pitchlabel->setText(tr("LabPitch"));
        ui->label_yawlabel->setText(tr("LabYaw"));
        ui->label_thrMRLabel->setText(tr("LabThrMR"));
    }
    if (type == 2 || type == 3) {
        ui->label_thrFWLabel->setText(tr("LabThrFW"));
        ui->label_AILLabel->setText(tr("LabAIL"));
        ui->label_ELELabel->setText(tr("LabELE"));
        ui->label_RUDLabel->setText(tr("LabRUD"));
    }
}

void GNCParaConfigMainWindow::onUpdateBottomItem(TelemetryKeyItem &item)
{
    // The tip changes only when replay turns on or off, not on every record.
    if (item.replay != keyItem.replay) {
        if (item.replay) {
            ui->label_DRExPStateTip->setText(tr("LabReplayingGNCRecordData"));
            ui->label_DRExPStateTip->show();
        } else {
            ui->label_DRExPStateTip->hide();
            ui->label_DRExPStateTip->clear();
        }
    }

    // Take the new values; the status bar shows them at the display's pace
    // (at most 25 times a second, the latest then).
    keyItem.replay = item.replay;
    keyItem.navStatus = item.navStatus;
    keyItem.satelliteCount = item.satelliteCount;
    keyItem.airspeed = item.airspeed;
    keyItem.voltage = item.voltage;
    keyItem.relativeAltitude = item.relativeAltitude;
    keyItem.controllerMode = item.controllerMode;
    // The array fields are copied as whole raw blocks, so each one keeps its exact bytes.
    std::memcpy(keyItem.modeName, item.modeName, sizeof keyItem.modeName);
    std::memcpy(keyItem.fwOutputs, item.fwOutputs, sizeof keyItem.fwOutputs);
    std::memcpy(keyItem.mrOutputs, item.mrOutputs, sizeof keyItem.mrOutputs);
    std::memcpy(keyItem.attitude, item.attitude, sizeof keyItem.attitude);
    keyItem.duration = item.duration;

    // The pace is created on the first record; further requests before the next draw merge into
    // one.
    if (!bottomPace)
        bottomPace = new OvDisplayPace(this, [this] { drawBottomItem(); });
    bottomPace->request();
}

void GNCParaConfigMainWindow::drawBottomItem()
{
    const TelemetryKeyItem &k = keyItem;
    const TelemetryKeyItem &old = drawnKeyItem;
    // The first draw shows everything, whatever drawnKeyItem holds.
    const bool first = !keyItemDrawn;
    // The value labels when one of their values changed since they were
    // drawn (the RC mode's also while it is 0).
    const bool changed = first || k.navStatus != old.navStatus
        || k.controllerMode != old.controllerMode || k.controllerMode == 0
        || k.relativeAltitude != old.relativeAltitude || k.satelliteCount != old.satelliteCount
        || k.voltage != old.voltage || k.airspeed != old.airspeed
        || std::memcmp(k.modeName, old.modeName, sizeof old.modeName) != 0;
    if (changed)
        showKeyValues();

    showBarValues();

    // Attitude is in tenths: 123 is drawn as 12.3.
    if (hud)
        hud->setAttitude(k.attitude[0] * 0.1, k.attitude[1] * 0.1, k.attitude[2] * 0.1);

    // A duration of 0 is redrawn on every pass, as is any change.
    if (first || k.duration != old.duration || k.duration == 0)
        ui->label_ActuatorDurationValue->setText(OvUtils::formatDuration(k.duration));

    // Remembers what was drawn, so the next pass compares against it.
    drawnKeyItem = keyItem;
    keyItemDrawn = true;
}

void GNCParaConfigMainWindow::onLinkPackage(QByteArray, bool ok)
{
    // Each package, good or bad, counts as one sample for the link indicator.
    linkStats.addSample(ok);
}

void GNCParaConfigMainWindow::onGNCDataRx()
{
    // The link timer compares this receive time against its 600 ms limit.
    lastRxTime = QDateTime::currentMSecsSinceEpoch();

    // The version is requested at most about once a second, and only while an information page
    // exists.
    if (infoPage && lastRxTime - lastVersionRequest > 999) {
        const tVer &v = OvStratelInstance::instance()->firmwareVersion();
        // The request repeats while the stored version has device code and major number both 0, or
        // until versionSynced is set.
        if ((v.deviceCode == 0 && v.major == 0) || !versionSynced) {
            lastVersionRequest = lastRxTime;
            // The information container asks the controller for its version.
            QMetaObject::invokeMethod(containerPage(InformationContainer),
                                      "onGetVersionType", Qt::DirectConnection);
        }
    }
}

void GNCParaConfigMainWindow::onDLStateChekcTimeOut()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The link counts as live only once the looper has started and data arrived within the last
    // 600 ms, just over one timer tick.
    if (looperStarted && now - lastRxTime <= 600) {
        int good = 0;
        int bad = 0;
        // If rates returns false, the indicator keeps its previous counts.
        if (linkStats.rates(good, bad))
            ui->SswdownloaderWidget->setCounts(quint8(qBound(0, good, 255)),
                                               quint8(qBound(0, bad, 255)));
    } else {
        // A lost link clears versionSynced, so the next received data asks for the version again.
        versionSynced = false;
        ui->SswdownloaderWidget->setCounts(0, 0);
    }
}

void GNCParaConfigMainWindow::onUpdateDRExPState(int state)
{
    exportState = state;
    // Any state other than 4 hides the tip only when not replaying, so the replay tip stays
    // visible.
    if (state == 4) {
        ui->label_DRExPStateTip->setText(tr("MsgExportingGNCRecordData"));
        ui->label_DRExPStateTip->show();
    } else if (!keyItem.replay) {
        ui->label_DRExPStateTip->hide();
        ui->label_DRExPStateTip->clear();
    }
}

void GNCParaConfigMainWindow::onSyncParamSuccInBkgThread(int)
{
    // Each parameter synced in the background moves the progress bar forward by one.
    if (batchProgress)
        batchProgress->setValue(batchProgress->value() + 1);
}
