// The magnetometer calibration page: what it shows (live samples,
// oscillograph ranges, results, layouts by compass state, texts).

#include "calimagpageform.h"
#include "ui_calimagpageform.h"

#include "compasscorrectitem.h"
#include "ovlivechart.h"
#include "ovtwinklelabel.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace {

// Where the single-compass layout puts the built-in compass group and its
// widgets: the main window has room for larger plots than the wizard.
QVector<QPair<QString, QRect>> singleCompassPlaces(bool wizard)
{
    QVector<QPair<QString, QRect>> p;
    const int frame = wizard ? 141 : 161;
    // Each scatter frame is a square of side frame, and pitch spaces the three side by side: in
    // the main window (161, 186) the XY, YZ and XZ columns start at x 10, 196 and 382, and in the
    // wizard (141, 160) at 10, 170 and 330.
    const int pitch = frame + (wizard ? 19 : 25);
    const QRect osc = wizard ? QRect(10, 205, 411, 221) : QRect(10, 215, 499, 240);
    // The group box itself is matched by its object name in placeCompassWidgets; every other entry
    // is looked up as a child of it by name.
    p.append({QStringLiteral("groupBox_BuiltInCompass"),
              QRect(315, 5, wizard ? 491 : 571, 551)});
    const char *planes[3] = {"XY", "YZ", "XZ"};
    for (int i = 0; i < 3; ++i) {
        const QString plane = QLatin1String(planes[i]);
        p.append({QStringLiteral("label_Scatter_Flat") + plane,
                  QRect(10 + pitch * i, 22, frame, 20)});
        p.append({QStringLiteral("frame_") + plane + QStringLiteral("Flat"),
                  QRect(10 + pitch * i, 44, frame, frame)});
    }
    p.append({QStringLiteral("frame_HardMagParaOsc"), osc});
    const char *legend[3] = {"label_ParaX", "label_ParaY", "label_ParaZ"};
    for (int i = 0; i < 3; ++i)
        p.append({QLatin1String(legend[i]), QRect(osc.right() + 7, osc.top() + 25 * i, 48, 20)});
    // QRect::bottom() is top + height - 1, so this row lands at y 463 in the main window (215 +
    // 240 - 1 + 9) and at 434 in the wizard; row2 then falls at 492 or 463.
    const int row1 = osc.bottom() + 9;
    p.append({QStringLiteral("label_OscParaVecValue"), QRect(10, row1, 170, 22)});
    p.append({QStringLiteral("label_CaliMagOscValueMax"), QRect(185, row1, 40, 22)});
    p.append({QStringLiteral("label_CaliMagMaxValue"), QRect(227, row1, 80, 22)});
    p.append({QStringLiteral("label_CaliMagOscValueMin"), QRect(312, row1, 40, 22)});
    p.append({QStringLiteral("label_CaliMagMinValue"), QRect(354, row1, 80, 22)});
    const int row2 = row1 + 29;
    p.append({QStringLiteral("checkBox_CaliMag"), QRect(10, row2, 90, 22)});
    p.append({QStringLiteral("label_CaliMagOscRange"), QRect(105, row2, 60, 22)});
    p.append({QStringLiteral("label_CaliMagOscRangeMax"), QRect(170, row2, 34, 22)});
    p.append({QStringLiteral("lineEdit_CaliMagMaxSet"), QRect(206, row2, 54, 22)});
    p.append({QStringLiteral("label_CaliMagOscRangeMin"), QRect(268, row2, 34, 22)});
    p.append({QStringLiteral("lineEdit_CaliMagMinSet"), QRect(304, row2, 54, 22)});
    // Two pixels higher and four taller than the 22-pixel row, so the button sits centred on the
    // row.
    p.append({QStringLiteral("pushButton_CaliMag_Set"), QRect(366, row2 - 2, 90, 26)});
    return p;
}

} // namespace

// ---- Set-up ----------------------------------------------------------------------------

void CaliMagPageForm::setupDisplay()
{
    // The charts must exist before the check boxes are connected, because the slots call through
    // builtInChart and externalChart without a null check.
    setupOscillograph(BuiltIn);
    setupOscillograph(External);
    connect(ui->checkBox_CaliMag, &QCheckBox::stateChanged, this,
            &CaliMagPageForm::oncheckBoxCaliMagClick);
    connect(ui->checkBox_CaliMag_Ex, &QCheckBox::stateChanged, this,
            &CaliMagPageForm::oncheckBoxExCaliMagClick);
    // Checking after the connect means that, wherever the form leaves a box unchecked, the change
    // reaches the chart through the slot and it starts in auto range.
    ui->checkBox_CaliMag->setChecked(true);
    ui->checkBox_CaliMag_Ex->setChecked(true);
    ui->scrollArea->setBackgroundRole(QPalette::Light);

    // The dual layout is the form's own: kept to come back to it.
    formGeometry.append({ui->groupBox_BuiltInCompass, ui->groupBox_BuiltInCompass->geometry()});
    // Only direct children are recorded, and placeCompassWidgets restores exactly these records
    // when it goes back to the dual layout.
    const QList<QWidget *> children =
        ui->groupBox_BuiltInCompass->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : children)
        formGeometry.append({w, w->geometry()});
}

// A compass's oscillograph: the live chart panel over the form's chart, with
// the range controls, extremes, legends and the sample readout "[x, y, z]",
// fed the bytes of each sample. The manual range starts from the edits.
void CaliMagPageForm::setupOscillograph(int compass)
{
    // The external compass's widgets carry the same names as the built-in ones plus "_Ex", so one
    // routine serves both compasses.
    const QString s = compass == External ? QStringLiteral("_Ex") : QString();
    OvLiveChartSpec spec;
    spec.chart = QStringLiteral("widget_HardMagParaOsc") + s;
    spec.useWidgets(QStringLiteral("CaliMag"));
    // Each control name held in the spec gets the compass suffix, so the external panel binds to
    // the "_Ex" widgets.
    for (QString *name : {&spec.autoBox, &spec.maxEdit, &spec.minEdit, &spec.setButton,
                          &spec.maxLabel, &spec.minLabel})
        *name += s;
    spec.valueLabel = QStringLiteral("label_OscParaVecValue") + s;
    spec.legends = QStringList{QStringLiteral("label_ParaX") + s, QStringLiteral("label_ParaY") + s,
                               QStringLiteral("label_ParaZ") + s};
    spec.series = {OvChartSeries::i16(0, 1.0, 1).asWhole(), OvChartSeries::i16(2, 1.0, 2).asWhole(),
                   OvChartSeries::i16(4, 1.0, 3).asWhole()};
    spec.plainReadout = true;
    Side &d = side(compass);
    // d.chart points at the page's builtInChart or externalChart member, so the slots further down
    // reach this panel through that member; the panel is parented to the page.
    auto *panel = new OvLiveChart(this, spec);
    *d.chart = panel;
    // The page's slots drive the panel: the check box is connected to them
    // in setupDisplay, Set by name.
    disconnect(d.autoBox, nullptr, panel, nullptr);
    disconnect(d.setButton, nullptr, panel, nullptr);
}

void CaliMagPageForm::fillPointCountCombo()
{
    // Resets the choice to the first item, the automatic one, before filling.
    pointCountIndex = 0;
    refillPointCountCombo();
}

void CaliMagPageForm::refillPointCountCombo()
{
    pointCountItems = QStringList{tr("CmbAuto"), tr("Cmb300")};
    // clear() drops the current index, so it is restored from pointCountIndex once the items are
    // back; retranslate() relies on this to swap the texts without changing the selection.
    ui->cmb_CollectPointNum->clear();
    ui->cmb_CollectPointNum->addItems(pointCountItems);
    ui->cmb_CollectPointNum->setCurrentIndex(pointCountIndex);
}

// ---- Layouts by compass state ----------------------------------------------------------

void CaliMagPageForm::applyCompassState(int state)
{
    // 1 means only the built-in compass is present and 2 means both are; any other value disables
    // every control listed here and returns before touching visibility or layout.
    const bool single = state == 1;
    const bool dual = state == 2;
    ui->btn_CaliMagParaStartEnd->setEnabled(single || dual);
    ui->cmb_CollectPointNum->setEnabled(single || dual);
    for (int compass : {BuiltIn, External}) {
        Side &d = side(compass);
        // The external controls are live only in the dual state; the built-in ones in either
        // state.
        const bool on = compass == BuiltIn ? (single || dual) : dual;
        d.oscButton->setEnabled(on);
        d.autoBox->setEnabled(on);
        // The range editors follow the auto-range box while enabled.
        const bool manual = on && !d.autoBox->isChecked();
        d.setButton->setEnabled(manual);
        d.maxEdit->setEnabled(manual);
        d.minEdit->setEnabled(manual);
    }
    if (!single && !dual)
        return;
    ui->groupBox_BuiltInCompass->show();
    ui->groupBox_CaliMagParaInfo->show();
    ui->groupBox_ExternalCompass->setVisible(dual);
    ui->groupBox_CaliMagParaInfo_Ex->setVisible(dual);
    // Placed after the visibility changes, so the single layout widens the built-in group over the
    // space the hidden external group leaves.
    placeCompassWidgets(state);
}

void CaliMagPageForm::placeCompassWidgets(int state)
{
    // Puts back the geometry the form itself had, as recorded in setupDisplay.
    if (state == 2) {
        for (const auto &place : qAsConst(formGeometry))
            place.first->setGeometry(place.second);
        return;
    }
    // Names with no matching child are skipped. The names carry no "_Ex", so only the built-in
    // compass's widgets are moved.
    for (const auto &place : singleCompassPlaces(inWizard)) {
        QWidget *w = place.first == ui->groupBox_BuiltInCompass->objectName()
            ? ui->groupBox_BuiltInCompass
            : ui->groupBox_BuiltInCompass->findChild<QWidget *>(place.first);
        if (w)
            w->setGeometry(place.second);
    }
}

// ---- Progress, results, plots, lamps ------------------------------------------------------

void CaliMagPageForm::resetProgress()
{
    ui->progBar_Collection->setValue(0);
    resetResultDisplay();
}

void CaliMagPageForm::resetExProgress()
{
    ui->progBar_Collection_Ex->setValue(0);
    resetExResultDisplay();
}

void CaliMagPageForm::resetResultDisplay()
{
    // Every value label goes back to "0" and loses its highlight; the progress bar is left to the
    // caller, as resetProgress shows.
    for (QLabel *value : builtInSide->values)
        value->setText(QStringLiteral("0"));
    // Alpha 0 gives "rgba(0,0,0,0)", a fully transparent background, which removes any result
    // colour.
    setResultColour(QColor(0, 0, 0, 0));
}

void CaliMagPageForm::resetExResultDisplay()
{
    for (QLabel *value : externalSide->values)
        value->setText(QStringLiteral("0"));
    setExResultColour(QColor(0, 0, 0, 0));
}

// Expects at least twelve labels in values.
static void paintValues(QLabel *const *values, const QColor &c)
{
    // For example, QColor(0, 255, 0) yields "background-color:rgba(0,255,0,255);".
    const QString style = QStringLiteral("background-color:rgba(%1,%2,%3,%4);")
                              .arg(c.red())
                              .arg(c.green())
                              .arg(c.blue())
                              .arg(c.alpha());
    for (int i = 0; i < 12; ++i)
        values[i]->setStyleSheet(style);
}

void CaliMagPageForm::setResultColour(const QColor &colour)
{
    paintValues(builtInSide->values, colour);
}

void CaliMagPageForm::setExResultColour(const QColor &colour)
{
    paintValues(externalSide->values, colour);
}

void CaliMagPageForm::clearBuiltInPlots()
{
    for (CompassCorrectItem *plot : builtInPlots)
        plot->clearPoints();
}

void CaliMagPageForm::clearExternalPlots()
{
    for (CompassCorrectItem *plot : externalPlots)
        plot->clearPoints();
}

void CaliMagPageForm::flashLamp(QLabel *lamp)
{
    // A lamp that is not an OvTwinkleLabel, or a null one, is ignored.
    auto *twinkle = qobject_cast<OvTwinkleLabel *>(lamp);
    if (!twinkle)
        return;
    twinkle->setColor(Qt::green);
    twinkle->flash();
}

void CaliMagPageForm::showResult(int compass, const tHSMagCaliPara &result)
{
    Side &d = side(compass);
    for (int i = 0; i < 3; ++i)
        d.values[i]->setText(QString::number(result.at(i)));
    // The soft-iron elements are held as the matrix times 10000 and are shown back in matrix
    // units: 9876 becomes "0.9876" and 10000 becomes "1"; the six significant digits hide the
    // floating-point rest of the multiplication.
    for (int i = 3; i < 12; ++i)
        d.values[i]->setText(QString::number(result.at(i) * 0.0001, 'g', 6));
    // Shown as the stored integer, in the struct's unit of 0.1 degree.
    d.declination->setText(QString::number(result.at(12)));
}

// ---- Live samples ----------------------------------------------------------------------

void CaliMagPageForm::showSample(int compass, const tMagRawData &sample)
{
    Side &d = side(compass);
    uchar image[tMagRawData::Size];
    // The chart takes the sample as its byte image; the three series pair with the X, Y and Z
    // legends in order.
    sample.toBytes(image);
    (*d.chart)->feed(image, tMagRawData::Size);
    // The order XY, YZ, XZ matches the order of the scatter frames, and each point takes the two
    // axes of its plane; a missing plot is skipped.
    const QPointF points[3] = {QPointF(sample.x, sample.y), QPointF(sample.y, sample.z),
                               QPointF(sample.x, sample.z)};
    for (int i = 0; i < 3; ++i)
        if (d.plots[i])
            d.plots[i]->addPoint(points[i]);
}

void CaliMagPageForm::onUpdateRawMagDataUI(tMagRawData sample)
{
    showSample(BuiltIn, sample);
}

void CaliMagPageForm::onUpdateExRawMagDataUI(tMagRawData sample)
{
    showSample(External, sample);
}

// ---- Oscillograph range ------------------------------------------------------------------

void CaliMagPageForm::oncheckBoxCaliMagClick(int state)
{
    // The check box reaches the chart only through this slot, because setupOscillograph removed
    // the chart's own connection.
    builtInChart->onAutoChanged(state);
}

void CaliMagPageForm::oncheckBoxExCaliMagClick(int state)
{
    externalChart->onAutoChanged(state);
}

void CaliMagPageForm::on_pushButton_CaliMag_Set_clicked()
{
    // Connected by name, this slot is the Set button's only route to the chart.
    builtInChart->onSetClicked();
}

void CaliMagPageForm::on_pushButton_CaliMag_Set_Ex_clicked()
{
    externalChart->onSetClicked();
}

// ---- Texts -----------------------------------------------------------------------------

void CaliMagPageForm::retranslate()
{
    ui->groupBox_CaliMagPara->setTitle(tr("GpbMagneticCalibration"));
    // While the start/stop button is checked a run is in progress, so the button offers Stop.
    ui->btn_CaliMagParaStartEnd->setText(ui->btn_CaliMagParaStartEnd->isChecked() ? tr("BtnStop")
                                                                                    : tr("BtnStart"));
    ui->label_CollectPointNum->setText(tr("LabCollectNum"));
    ui->groupBox_CaliMagParaInfo->setTitle(tr("GpbCalibrationInformation"));
    ui->groupBox_CaliMagParaInfo_Ex->setTitle(tr("GpbExternalCalibrationInformation"));
    ui->groupBox_BuiltInCompass->setTitle(tr("GpbBuiltInCompass"));
    ui->groupBox_ExternalCompass->setTitle(tr("GpbExternalCompass"));

    for (int compass : {BuiltIn, External}) {
        Side &d = side(compass);
        const QString s = compass == External ? QStringLiteral("_Ex") : QString();
        // The label is looked up by its base name plus the compass suffix; a name that has no
        // match is skipped quietly.
        auto label = [this, &s](const char *name, const QString &text) {
            if (auto *w = findChild<QLabel *>(QLatin1String(name) + s))
                w->setText(text);
        };
        d.sendButton->setText(tr("BtnSend"));
        label("label_CollectProg", tr("LabCollectionProgress"));
        label("label_HardMagPara", tr("LabHardMagPara"));
        label("label_SoftMagPara", tr("LabSoftMagPara"));
        label("label_MagDeclination", tr("LabMagDeclination"));
        // The oscillograph button's text follows the compass's oscillograph flag, so a language
        // switch keeps the offered action right.
        d.oscButton->setText(*d.oscMode ? tr("BtnStopOscillograph") : tr("BtnShowOscillograph"));
        d.decInfo->setText(tr("LabMagDecDataWrong"));
        label("label_Scatter_FlatXY", tr("LabFlatXYScatter"));
        label("label_Scatter_FlatYZ", tr("LabFlatYZScatter"));
        label("label_Scatter_FlatXZ", tr("LabFlatXZScatter"));
        d.autoBox->setText(tr("CBxAuto"));
        label("label_CaliMagOscRange", tr("LabRange"));
        label("label_CaliMagOscRangeMax", tr("LabMax"));
        // The same "LabMax" text serves both the range limit and the extreme readout.
        label("label_CaliMagOscValueMax", tr("LabMax"));
        label("label_CaliMagOscRangeMin", tr("LabMin"));
        label("label_CaliMagOscValueMin", tr("LabMin"));
        d.setButton->setText(tr("BtnSet"));
        label("label_ParaX", tr("LabDataX"));
        label("label_ParaY", tr("LabDataY"));
        label("label_ParaZ", tr("LabDataZ"));
    }
    // Rebuilt last, so the point-count items appear in the new language while keeping their
    // selection.
    refillPointCountCombo();
}
