/*
 * Reads samples of a set of series from a telemetry byte image and feeds them to a DataChartItem.
 * It also keeps the page's range controls, legends, extreme labels and value readouts in step with
 * them. The constructor finds the widgets by name, sorts the series by chart series number, adopts
 * or builds the chart and applies the starting manual range. Each feed reads every series and
 * readout into scratch vectors and commits them only when all were read. It then adds the curves
 * to the chart at once and asks OvDisplayPace for a later draw(), which rewrites the labels. The
 * coloured value readout is painted by the event filter from parts that draw() keeps matched to
 * the label's text.
 */
#include "ovlivechart.h"

#include "datachartitem.h"
#include "ovdisplaypace.h"
#include "ovdialogservice.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <cmath>
#include <cstring>

bool OvChartSeries::valueIn(const QByteArray &image, double &value) const
{
    // A computed series always returns true: a false from its function becomes NaN, with no bias
    // added.
    if (compute) {
        double v = 0.0;
        value = compute(image, v) ? v + bias : std::nan("");
    } else {
        // A field series fails when the field starts before the image or runs past its end.
        if (field.offset < 0 || field.offset + field.width() > image.size())
            return false;
        value = field.read(image) * field.scale + bias;
    }
    // Example: a field reading 1234 with scale 0.1 and bias 2 gives 125.4, and 125 when whole;
    // truncating NaN leaves NaN.
    if (whole)
        value = std::trunc(value);
    return true;
}

QString OvChartSeries::text(double value) const
{
    if (std::isnan(value))
        return QStringLiteral("--");
    // A whole value shows no point: 125.0 gives "125".
    if (whole)
        return QString::number(qint64(value));
    // A negative digit count is clamped to none.
    return QString::number(value, 'f', qMax(0, decimals));
}

OvLiveChart::OvLiveChart(QWidget *page, const OvLiveChartSpec &spec)
    : QObject(page), m_page(page), m_spec(spec)
{
    // The stable sort keeps table order among series on the same number. m_last, m_values and
    // m_seriesAs all follow this sorted order; readouts are not sorted.
    std::stable_sort(m_spec.series.begin(), m_spec.series.end(),
                     [](const OvChartSeries &a, const OvChartSeries &b) { return a.series < b.series; });
    m_autoBox = find<QCheckBox>(m_spec.autoBox);
    m_maxEdit = find<QLineEdit>(m_spec.maxEdit);
    m_minEdit = find<QLineEdit>(m_spec.minEdit);
    m_setButton = find<QAbstractButton>(m_spec.setButton);
    m_maxLabel = find<QLabel>(m_spec.maxLabel);
    m_minLabel = find<QLabel>(m_spec.minLabel);
    m_valueLabel = find<QLabel>(m_spec.valueLabel);
    // One entry per readout, null where the name is empty or not found, so label i always belongs
    // to readout i.
    for (const OvChartReadout &r : qAsConst(m_spec.readouts))
        m_readoutLabels.append(find<QLabel>(r.label));
    m_readoutRaw = QVector<double>(m_spec.readouts.size(), 0.0);
    m_readoutShown = m_readoutRaw;
    // All false, so the first draw() writes every readout label even when its value equals the
    // starting 0.
    m_readoutSet = QVector<bool>(m_spec.readouts.size(), false);

    // The form's chart, or a new one in its layout, with the layout's
    // geometry; without the layout it still works, on the page.
    m_chart = find<DataChartItem>(m_spec.chart);
    if (!m_chart) {
        m_chart = new DataChartItem;
        m_chart->setObjectName(m_spec.layout + QStringLiteral("_chart"));
        if (auto *layout = find<QLayout>(m_spec.layout)) {
            layout->addWidget(m_chart);
            m_chart->setGeometry(layout->geometry());
        } else {
            m_chart->setParent(page);
        }
    }

    // Manual range from the edits; the span kept for clearing Auto.
    number(m_maxEdit, m_max);
    // An edit that is missing or holds no number leaves its limit at 0; with both missing the
    // range is 0 to 0 and the span 0.
    number(m_minEdit, m_min);
    m_span = m_max - m_min;
    m_chart->setManualRange(m_max, m_min);
    m_chart->setAutoRange(false, m_span);

    m_last = QVector<double>(m_spec.series.size(), 0.0);
    m_values = m_last;
    // After the assignment m_values shares m_last's buffer. Detaching here gives it its own buffer
    // now, so the first write in feedImage does not have to.
    m_values.detach();
    m_single = QVector<double>(m_spec.readouts.size(), 0.0);
    // OvDisplayPace calls draw() back when it redraws; feeds only call request().
    m_pace = new OvDisplayPace(m_chart, [this] { draw(); });
    if (m_valueLabel) {
        // The label starts from a zero per series, e.g. plain "[0.0, 0.0]" for two series with one
        // decimal and the default separator.
        m_valueLabel->setText(readoutText(m_last));
        // The coloured readout is painted here, from its parts: a rich text
        // label would lay its document out anew for every value.
        if (!m_spec.plainReadout)
            m_valueLabel->installEventFilter(this);
    }
    // Legend i is coloured for series number i + 1, whatever the order of m_spec.series.
    for (int i = 0; i < m_spec.legends.size(); ++i) {
        if (auto *legend = find<QLabel>(m_spec.legends.at(i))) {
            const QColor c = seriesColor(i + 1);
            legend->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                                      .arg(c.red()).arg(c.green()).arg(c.blue()));
        }
    }

    if (m_autoBox) {
        connect(m_autoBox.data(), &QCheckBox::stateChanged, this, &OvLiveChart::onAutoChanged);
        // The signal reports only later changes. A box already ticked in the form is applied here,
        // while an unticked one keeps the manual range set above.
        if (m_autoBox->isChecked())
            onAutoChanged(m_autoBox->checkState());
    }
    if (m_setButton)
        connect(m_setButton.data(), &QAbstractButton::clicked, this, &OvLiveChart::onSetClicked);
}

OvLiveChart::~OvLiveChart() = default;

template <class T> T *OvLiveChart::find(const QString &name) const
{
    // An empty name means the form has no such widget and draws no warning; a name given but not
    // found among the page's descendants does.
    if (name.isEmpty())
        return nullptr;
    T *found = m_page->findChild<T *>(name);
    if (!found)
        qWarning("OvLiveChart: no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

bool OvLiveChart::number(QLineEdit *edit, double &value)
{
    bool ok = false;
    // A null edit counts as no number. On failure value is left as it was, so callers keep their
    // fallback.
    const double v = edit ? edit->text().trimmed().toDouble(&ok) : 0.0;
    // Text such as "inf" or "nan" converts but is refused here.
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

QColor OvLiveChart::seriesColor(int series)
{
    return DataChartItem::seriesColor(series);
}

void OvLiveChart::onAutoChanged(int state)
{
    if (!m_chart)
        return;
    // Any nonzero state, partially checked too, counts as automatic.
    m_auto = state != 0;
    if (m_auto)
        m_chart->setAutoRange(true, 0);
    else
        applyManualRange();
    // The range edits and Set are enabled only in manual mode; widgets the form lacks are skipped.
    for (QWidget *w : {static_cast<QWidget *>(m_maxEdit), static_cast<QWidget *>(m_minEdit),
                       static_cast<QWidget *>(m_setButton)})
        if (w)
            w->setEnabled(!m_auto);
}

void OvLiveChart::onSetClicked()
{
    // The new span applies at once, whatever Auto shows; a range that is
    // none is refused and the edits show the one that stays.
    double max = m_max;
    double min = m_min;
    // The && stops at the first edit that fails, so the minimum is not read then.
    const bool numbers = number(m_maxEdit, max) && number(m_minEdit, min);
    // For example, max "100" and min "-20" set a span of 120. Min "100" with max "100" is refused,
    // as is any text that is not a finite number.
    if (!numbers || min >= max) {
        if (m_maxEdit)
            m_maxEdit->setText(QString::number(m_max, 'g', 12));
        if (m_minEdit)
            m_minEdit->setText(QString::number(m_min, 'g', 12));
        OvDialogService::warning(m_page, tr("MsgInfo"),
                                 numbers ? tr("MsgChartMinNotBelowMax") : tr("MsgChartRangeNotNumber"),
                                 QMessageBox::Ok);
        return;
    }
    m_max = max;
    m_min = min;
    m_span = max - min;
    // Switches to manual mode and applies the new range through applyManualRange(), enabling the
    // edits, without touching the check box.
    onAutoChanged(0);
}

void OvLiveChart::applyManualRange()
{
    // The edits' limits when they are a range, else the range last set.
    double max = m_max;
    double min = m_min;
    // The edits are read afresh, so limits typed without Set take effect when Auto is cleared,
    // while the span stays the one Set last stored.
    if (!number(m_maxEdit, max) || !number(m_minEdit, min) || min >= max) {
        max = m_max;
        min = m_min;
    }
    m_chart->setManualRange(max, min);
    m_chart->setAutoRange(false, m_span);
    m_chart->update();
}

bool OvLiveChart::feed(const QByteArray &image)
{
    // Type 0 reads every field at the offsets written in the spec.
    return feedImage(image, 0);
}

bool OvLiveChart::feed(const DispatchedTelemetryData &data, int vehicleType)
{
    // The vehicle's area, when its high-rate record refreshed the snapshot,
    // copied into a buffer the chart keeps.
    int size = 0;
    const quint8 *area = data.highRateArea(vehicleType, &size);
    // Null when the snapshot's last record was not this type's high-rate record; nothing is fed
    // then.
    if (!area)
        return false;
    m_image.resize(size);
    // The bytes are copied into m_image, which persists between feeds, and are read from there.
    std::memcpy(m_image.data(), area, size_t(size));
    return feedImage(m_image, vehicleType);
}

bool OvLiveChart::feedImage(const QByteArray &image, int vehicleType)
{
    // m_seriesType starts at -1, so the first feed always builds the table; later feeds of the
    // same type reuse it.
    if (vehicleType != m_seriesType) {
        // The series as this vehicle type's image holds them, worked out
        // once per type.
        const auto as = [vehicleType](const OvChartSeries &s) {
            return vehicleType ? s.forVehicle(vehicleType) : s;
        };
        // Layout: the series in sorted order at 0..n-1, then readout i at n + i.
        m_seriesAs.clear();
        for (const OvChartSeries &s : qAsConst(m_spec.series))
            m_seriesAs.append(as(s));
        for (const OvChartReadout &r : qAsConst(m_spec.readouts))
            m_seriesAs.append(as(r.value));
        m_seriesType = vehicleType;
    }
    const int series = m_spec.series.size();
    m_values.resize(series);
    // Series and readouts are read into scratch first. Any failure returns before m_last or
    // m_readoutRaw change, so a failed feed leaves the last sample in place.
    for (int i = 0; i < series; ++i)
        if (!m_seriesAs.at(i).valueIn(image, m_values[i]))
            return false;
    m_single.resize(m_spec.readouts.size());
    for (int i = 0; i < m_spec.readouts.size(); ++i)
        if (!m_seriesAs.at(series + i).valueIn(image, m_single[i]))
            return false;
    std::copy(m_single.cbegin(), m_single.cend(), m_readoutRaw.begin());
    // The swap makes m_last the new sample and leaves the old buffer in m_values for the next
    // feed, so no vector is reallocated.
    m_last.swap(m_values);
    if (m_chart) {
        for (int i = 0; i < m_spec.series.size(); ++i) {
            // A value that is not there is charted as 0.
            const double v = std::isnan(m_last.at(i)) ? 0.0 : m_last.at(i);
            switch (m_spec.series.at(i).series) {
            case 1: m_chart->addValue1(v); break;
            case 2: m_chart->addValue2(v); break;
            case 3: m_chart->addValue3(v); break;
            case 4: m_chart->addValue4(v); break;
            // A series number outside 1..4 is not charted but still appears in the readout.
            default: break;
            }
        }
    }
    // The curves are already added; the labels wait for the paced draw().
    m_pace->request();
    return true;
}

void OvLiveChart::setLabel(QLabel *label, const QString &text)
{
    // A label is rewritten only when its text differs, unless the pace asks for every change to be
    // drawn.
    if (label && (OvDisplayPace::drawEveryChange() || label->text() != text))
        label->setText(text);
}

void OvLiveChart::draw()
{
    for (int i = 0; i < m_readoutRaw.size(); ++i) {
        // Rewritten only on a change (a value that is not there, too).
        const double v = m_readoutRaw.at(i);
        const double was = m_readoutShown.at(i);
        // NaN never equals itself, so two NaNs are matched explicitly as unchanged; m_readoutSet
        // forces the first write.
        if (m_readoutSet.at(i) && (v == was || (std::isnan(v) && std::isnan(was))))
            continue;
        m_readoutShown[i] = v;
        m_readoutSet[i] = true;
        if (QLabel *label = m_readoutLabels.at(i))
            label->setText(std::isnan(v) ? QStringLiteral("--") : QString::number(v, 'g', 6));
    }
    const QString readout = readoutText(m_last);
    // The parts are rebuilt only when the readout text changed, and before setLabel changes the
    // label, so a repaint finds m_readoutPartsOf equal to the label's text.
    if (m_valueLabel && m_valueLabel->text() != readout) {
        m_readoutParts.resize(m_spec.series.size());
        for (int i = 0; i < m_spec.series.size() && i < m_last.size(); ++i)
            m_readoutParts[i] = m_spec.series.at(i).text(m_last.at(i));
        m_readoutPartsOf = readout;
    }
    setLabel(m_valueLabel, readout);
    if (m_chart && (m_maxLabel || m_minLabel)) {
        double max = 0;
        double min = 0;
        m_chart->getRange(&max, &min);
        setLabel(m_maxLabel, QString::number(max, 'g', 6));
        setLabel(m_minLabel, QString::number(min, 'g', 6));
    }
}

bool OvLiveChart::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true suppresses the label's own paint for this event; when paintReadout()
    // declines, the label paints normally.
    if (event->type() == QEvent::Paint && watched == m_valueLabel && paintReadout())
        return true;
    return QObject::eventFilter(watched, event);
}

bool OvLiveChart::paintReadout()
{
    QLabel *label = m_valueLabel;
    // A label the plain way (the earlier drawing, a frame, a style sheet,
    // a text not drawn here) paints itself.
    if (OvDisplayPace::drawEveryChange() || label->frameShape() != QFrame::NoFrame
        || !label->styleSheet().isEmpty() || m_readoutParts.size() != m_spec.series.size()
        || label->text() != m_readoutPartsOf)
        return false;
    QPainter painter(label);
    painter.setFont(label->font());
    const QFontMetricsF fm(label->font());
    const QColor plain = label->palette().color(label->foregroundRole());
    const QLatin1Char open('['), close(']');
    // The parts: "[", value, separator, value, ..., "]".
    qreal width = fm.horizontalAdvance(open) + fm.horizontalAdvance(close);
    for (int i = 0; i < m_readoutParts.size(); ++i)
        width += fm.horizontalAdvance(m_readoutParts.at(i))
                 + (i ? fm.horizontalAdvance(m_spec.readoutSeparator) : 0);
    const int m = label->margin();
    const QRect r = label->contentsRect().adjusted(m, m, -m, -m);
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    qreal x = r.left();
    // QRect::right() is left + width - 1, hence the +1 for right alignment.
    if (align & Qt::AlignRight)
        x = r.right() + 1 - width;
    else if (align & Qt::AlignHCenter)
        x = r.left() + (r.width() - width) / 2;
    const QFontMetrics lines(label->font()); // rows on whole pixels
    // The baseline is centred on whole pixels: a rect with top 0 and height 20, a 14-pixel line
    // and ascent 11 gives y = 3 + 11 = 14.
    int y = r.top() + (r.height() - lines.height()) / 2 + lines.ascent();
    if (align & Qt::AlignTop)
        y = r.top() + lines.ascent();
    else if (align & Qt::AlignBottom)
        y = r.bottom() + 1 - lines.descent();
    auto put = [&](const QString &text, const QColor &colour) {
        painter.setPen(colour);
        painter.drawText(QPointF(x, y), text);
        x += fm.horizontalAdvance(text);
    };
    put(QString(open), plain);
    for (int i = 0; i < m_readoutParts.size(); ++i) {
        if (i)
            put(m_spec.readoutSeparator, plain);
        // Each value is drawn in its series number's chart colour; brackets and separators use the
        // label's foreground colour.
        put(m_readoutParts.at(i), seriesColor(m_spec.series.at(i).series));
    }
    put(QString(close), plain);
    return true;
}

QString OvLiveChart::readoutText(const QVector<double> &values) const
{
    QStringList parts;
    for (int i = 0; i < m_spec.series.size() && i < values.size(); ++i) {
        const OvChartSeries &s = m_spec.series.at(i);
        if (m_spec.plainReadout) {
            parts << s.text(values.at(i));
            continue;
        }
        // Each value is wrapped in a FONT tag whose colour is the series colour as upper-case
        // "#RRGGBB".
        parts << QStringLiteral("<FONT COLOR=\"%1\">%2</FONT>")
                     .arg(seriesColor(s.series).name(QColor::HexRgb).toUpper(), s.text(values.at(i)));
    }
    // The loop stops at the shorter of series and values; no values give "[]".
    return QStringLiteral("[") + parts.join(m_spec.readoutSeparator) + QStringLiteral("]");
}
