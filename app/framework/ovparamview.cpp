// The editors of a parameter page: binding them to the table's fields,
// their limits, showing records in them, taking the operator's edits, and the
// page's texts.

#include "ovparampage.h"

#include "ovdialogservice.h"
#include "ovfloattext.h"
#include "ovspinbox.h"
#include "ovtwinklelabel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A list's item of its own (a value the list lacks): the raw value it
// stands for, and its number text, which marks the item as the list's own.
constexpr int kOwnValueRole = Qt::UserRole + 1;
constexpr int kOwnTextRole = Qt::UserRole + 2;

// An editor's limits as its range label and its boxes give them; lo and hi
// are the limits of an editor without a range of its own (a line edit).
QString limitsText(QWidget *editor, double lo, double hi)
{
    if (qobject_cast<QDoubleSpinBox *>(editor)) {
        const int dec = editor->property("ovLimitDecimals").toInt();
        return QStringLiteral("%1~%2")
            .arg(editor->property("ovLimitMin").toDouble(), 0, 'f', dec)
            .arg(editor->property("ovLimitMax").toDouble(), 0, 'f', dec);
    }
    if (qobject_cast<QSpinBox *>(editor))
        return QStringLiteral("%1~%2")
            .arg(editor->property("ovLimitMin").toInt())
            .arg(editor->property("ovLimitMax").toInt());
    if (qobject_cast<QCheckBox *>(editor))
        return QStringLiteral("0~1");
    return QStringLiteral("%1~%2").arg(lo, 0, 'g', 12).arg(hi, 0, 'g', 12);
}

// Why a numeric box did not take `text`: no number at all, one outside
// what the box takes, or one with more decimals than it shows.
QString refusalReason(const QAbstractSpinBox *box, const QString &text)
{
    QString number = text.trimmed();
    const QString prefix = box->property("prefix").toString();
    const QString suffix = box->property("suffix").toString();
    if (!prefix.isEmpty() && number.startsWith(prefix))
        number = number.mid(prefix.size());
    if (!suffix.isEmpty() && number.endsWith(suffix))
        number.chop(suffix.size());
    bool ok = false;
    const double value = box->locale().toDouble(number.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return QStringLiteral("MsgInputNotNumber");
    if (value < box->property("minimum").toDouble() || value > box->property("maximum").toDouble())
        return QStringLiteral("MsgInputOutOfRange");
    return QStringLiteral("MsgInputTooManyDecimals");
}

// Where the value an editor shows came from, for its tooltip: read from
// the controller, taken from a file, or read before an import that gave
// the record no value (the controller keeps its own; it is not sent).
enum class ValueSource { Controller, File, Kept };

QString translated(const char *ctx, const char *id)
{
    return QCoreApplication::translate(ctx, id);
}

// The tooltip of every editor of a record an import passed over.
QString keptText(const char *ctx)
{
    return translated(ctx, "MsgKeptByControllerTip");
}

// The tooltip of a marked editor: why it is marked, the value (with the
// field's unit) and where it came from (read from the controller, taken
// from a file, or read before an import that passed over the record), and
// the editor's limits (for a list, that the value is not offered); lo and
// hi are the limits of an editor without a range of its own (a line edit).
QString outsideLimitsText(const char *ctx, QWidget *editor, double shown, const QString &unit,
                          double lo, double hi, ValueSource source)
{
    QString value = std::isnan(shown)      ? QStringLiteral("nan")
                    : std::isinf(shown)    ? QString::fromLatin1(shown > 0 ? "inf" : "-inf")
                                           : QString::number(shown, 'g', 12);
    if (!unit.isEmpty())
        value += QLatin1Char(' ') + unit;
    const auto tr = [ctx](const char *id) { return translated(ctx, id); };
    const QString from = source == ValueSource::File   ? tr("LabFileValue")
                         : source == ValueSource::Kept ? tr("LabLastReadValue")
                                                       : tr("LabControllerValue");
    const bool list = qobject_cast<QComboBox *>(editor) != nullptr;
    const QString why = source == ValueSource::Kept ? keptText(ctx)
                        : list ? (source == ValueSource::File ? tr("MsgFileValueNotInList")
                                                              : tr("MsgValueNotInList"))
                               : (source == ValueSource::File ? tr("MsgFileValueOutsideLimits")
                                                              : tr("MsgValueOutsideLimits"));
    if (list)
        return QStringLiteral("%1\n%2: %3").arg(why, from, value);
    return QStringLiteral("%1\n%2: %3\n%4: %5")
        .arg(why, from, value, tr("LabEditorLimits"), limitsText(editor, lo, hi));
}

// The widest line of a tooltip the engine sets, in pixels: a line a reader
// takes in at once, whatever the screen.
constexpr int kTipLineWidth = 480;

// A tooltip of the engine for `editor`, broken between words into lines of
// at most kTipLineWidth pixels as the tooltip's font and the editor's own
// draw them (a word wider than that stands on a line of its own). Plain
// text with line breaks: the tooltip shows the lines as they are.
QString readableTip(const QWidget *editor, const QString &text)
{
    const QFontMetrics tipFont(QToolTip::font());
    const QFontMetrics ownFont(editor ? editor->font() : QToolTip::font());
    const auto fits = [&](const QString &line) {
        return std::max(tipFont.horizontalAdvance(line), ownFont.horizontalAdvance(line)) <= kTipLineWidth;
    };
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && !fits(longer)) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Sets an editor's tooltip (readableTip()); an empty one gives it the
// tooltip its form set.
void setEditorTip(QWidget *editor, const QString &tip)
{
    if (!editor)
        return;
    if (!editor->property("ovFormToolTip").isValid())
        editor->setProperty("ovFormToolTip", editor->toolTip());
    editor->setToolTip(tip.isEmpty() ? editor->property("ovFormToolTip").toString() : readableTip(editor, tip));
}

int decimalsFor(double value, int current)
{
    int d = current;
    while (d < 6) {
        const double scaled = value * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * std::max(1.0, std::fabs(scaled)))
            break;
        ++d;
    }
    return d;
}

// Nearest raw value of a shown value (integers round to nearest).
double rawOf(const OvParamField &f, double shown)
{
    const double raw = f.scale != 0.0 ? shown / f.scale : shown;
    return f.isFloat() ? raw : std::round(raw);
}

// Whether a value typed into a line edit has no more decimals than the
// editor shows ('f' with its precision) and the field holds (a whole number
// of raw units), so that what it shows is what is sent. The tolerance covers
// the binary form of a decimal text only.
bool lineHolds(const OvParamField &f, double shown)
{
    const auto whole = [](double v) {
        return std::fabs(v - std::round(v)) <= 1e-12 * std::max(1.0, std::fabs(v));
    };
    if (!f.isFloat() && !whole(f.scale != 0.0 ? shown / f.scale : shown))
        return false;
    return f.textFormat != 'f' || whole(shown * std::pow(10.0, f.textPrecision));
}

// What the field can hold, in shown units.
void shownRange(const OvParamField &f, double &lo, double &hi)
{
    const double a = f.minRaw() * f.scale;
    const double b = f.maxRaw() * f.scale;
    lo = std::min(a, b);
    hi = std::max(a, b);
}

// An editor name of a grid carries the record number.
QString rowName(const QString &name, int row, bool grid)
{
    return grid && name.contains(QLatin1String("%1")) ? name.arg(row + 1) : name;
}

bool doubleAttribute(const QDomElement &e, const char *name, double &out)
{
    bool ok = false;
    const double v = e.attribute(QLatin1String(name)).trimmed().toDouble(&ok);
    if (ok && std::isfinite(v))
        out = v;
    return ok;
}

// The text a line edit shows for a value: whole numbers in full.
QString lineText(const OvParamField &f, double shown)
{
    if (!f.isFloat() && f.scale == 1.0 && std::fabs(shown) < 9007199254740992.0)
        return QString::number(qint64(shown));
    return QString::number(shown, f.textFormat, f.textPrecision);
}

} // namespace

void OvParamPage::markEditor(QWidget *editor, bool marked)
{
    // The background of an editor showing a value outside its limits, over
    // the style the form gave it (which comes back with the mark gone).
    if (!editor)
        return;
    const char *own = "ovFormStyleSheet";
    if (!editor->property(own).isValid())
        editor->setProperty(own, editor->styleSheet());
    const QString form = editor->property(own).toString();
    const QString mark = QStringLiteral("background-color: rgb(255, 226, 140);");
    if (!marked) {
        editor->setStyleSheet(form);
    } else if (qobject_cast<QComboBox *>(editor)) {
        // The closed box's face only: its open list is drawn with the box's
        // rules, and keeps the normal colours (the current item too). A form
        // style of bare declarations is what Qt makes of it, a rule for the
        // box and all within it.
        const QString rules = form.trimmed().isEmpty()        ? QString()
                              : form.contains(QLatin1Char('{')) ? form + QLatin1Char(' ')
                                                                : QStringLiteral("* { %1 } ").arg(form);
        editor->setStyleSheet(rules + QStringLiteral("QComboBox:!on { %1 }").arg(mark));
    } else {
        const QString joint = form.trimmed().isEmpty() || form.trimmed().endsWith(QLatin1Char(';'))
                                  ? QString() : QStringLiteral(";");
        editor->setStyleSheet(form + joint + mark);
    }
}

// ---- Binding ------------------------------------------------------------------

void OvParamPage::bindViews()
{
    for (int b = 0; b < m_blocks.size(); ++b) {
        const OvParamBlock &block = m_blocks.at(b);
        BlockView &v = m_views[b];
        auto find = [this](const QString &name) -> QWidget * {
            return name.isEmpty() ? nullptr : findChild<QWidget *>(name);
        };
        v.group = find(block.group);
        v.lamp = qobject_cast<OvTwinkleLabel *>(find(block.lamp));
        v.download = qobject_cast<QAbstractButton *>(find(block.downloadButton));
        v.upload = qobject_cast<QAbstractButton *>(find(block.uploadButton));
        v.selector = find(block.selector);
        const int rows = block.grid ? block.records : 1;
        v.rows = QVector<QVector<Binding>>(rows, QVector<Binding>(block.fields.size()));
        for (int row = 0; row < rows; ++row)
            for (int f = 0; f < block.fields.size(); ++f)
                bindEditor(b, row, f);
        // A grid's editor may exist for some records only; one that no
        // record has is a name the form lacks.
        for (int f = 0; block.grid && f < block.fields.size(); ++f) {
            const OvParamField &field = block.fields.at(f);
            if (field.kind == OvEditorKind::None || !field.isPresent())
                continue;
            bool any = false;
            for (const QVector<Binding> &row : qAsConst(v.rows))
                any = any || row.at(f).editor || !row.at(f).buttons.isEmpty();
            if (!any)
                qWarning("%s: no editor \"%s\" for field %s in any record",
                         metaObject()->className(), qPrintable(field.editor),
                         qPrintable(field.name));
        }
        if (auto *spin = qobject_cast<QSpinBox *>(v.selector.data())) {
            spin->setRange(1, block.records);
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                    &OvParamPage::onSelectorChanged, Qt::UniqueConnection);
            if (auto *own = qobject_cast<OVSpinBox *>(spin))
                connect(own, &OVSpinBox::inputRefused, this, &OvParamPage::onSpinRefused,
                        Qt::UniqueConnection);
        } else if (auto *combo = qobject_cast<QComboBox *>(v.selector.data())) {
            connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                    &OvParamPage::onSelectorChanged, Qt::UniqueConnection);
        }
    }
    applyWithheldItems();
}

void OvParamPage::bindEditor(int block, int row, int fieldIndex)
{
    const OvParamBlock &b = m_blocks.at(block);
    const OvParamField &field = b.fields.at(fieldIndex);
    Binding &binding = m_views[block].rows[row][fieldIndex];
    // A field the vehicle type lacks leaves its editor alone (another field
    // may show in it).
    if (field.kind == OvEditorKind::None || !field.isPresent())
        return;
    if (field.kind == OvEditorKind::Radio) {
        for (const auto &button : field.buttons) {
            auto *w = findChild<QAbstractButton *>(rowName(button.first, row, b.grid));
            if (!w) {
                if (!b.grid)
                    qWarning("%s: no button \"%s\" for field %s", metaObject()->className(),
                             qPrintable(button.first), qPrintable(field.name));
                continue;
            }
            binding.buttons.append(w);
            connect(w, &QAbstractButton::clicked, this, &OvParamPage::onEditorEdited,
                    Qt::UniqueConnection);
        }
        return;
    }
    const QString name = rowName(field.editor, row, b.grid);
    QWidget *w = findChild<QWidget *>(name);
    if (!w) {
        if (!b.grid)
            qWarning("%s: no editor \"%s\" for field %s", metaObject()->className(),
                     qPrintable(name), qPrintable(field.name));
        return;
    }
    binding.editor = w;
    if (!field.rangeLabel.isEmpty())
        binding.label = findChild<QWidget *>(rowName(field.rangeLabel, row, b.grid));
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &OvParamPage::onEditorEdited, Qt::UniqueConnection);
    else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(w))
        connect(dspin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &OvParamPage::onEditorEdited, Qt::UniqueConnection);
    if (auto *spin = qobject_cast<OVSpinBox *>(w))
        connect(spin, &OVSpinBox::inputRefused, this, &OvParamPage::onSpinRefused,
                Qt::UniqueConnection);
    else if (auto *dspin = qobject_cast<OVDboubleSpinBox *>(w))
        connect(dspin, &OVDboubleSpinBox::inputRefused, this, &OvParamPage::onSpinRefused,
                Qt::UniqueConnection);
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                &OvParamPage::onEditorEdited, Qt::UniqueConnection);
    else if (auto *check = qobject_cast<QCheckBox *>(w))
        connect(check, &QCheckBox::clicked, this, &OvParamPage::onEditorEdited,
                Qt::UniqueConnection);
    else if (auto *line = qobject_cast<QLineEdit *>(w))
        connect(line, &QLineEdit::editingFinished, this, &OvParamPage::onLineEdited,
                Qt::UniqueConnection);
}

bool OvParamPage::findBinding(QObject *editor, int &block, int &row, int &field) const
{
    if (!editor)
        return false;
    for (int b = 0; b < m_views.size(); ++b) {
        const QVector<QVector<Binding>> &rows = m_views.at(b).rows;
        for (int r = 0; r < rows.size(); ++r) {
            for (int f = 0; f < rows.at(r).size(); ++f) {
                const Binding &binding = rows.at(r).at(f);
                bool hit = binding.editor == editor;
                for (const auto &button : binding.buttons)
                    hit = hit || button == editor;
                if (hit) {
                    block = b;
                    row = r;
                    field = f;
                    return true;
                }
            }
        }
    }
    return false;
}

// ---- Limits -------------------------------------------------------------------

void OvParamPage::applyLimits()
{
    const QDomElement root = loadLimitsRoot();
    for (int b = 0; b < m_blocks.size(); ++b) {
        const OvParamBlock &block = m_blocks.at(b);
        const QDomElement section =
            root.isNull() || block.limitsPath.isEmpty() ? QDomElement()
                                                        : limitsSection(root, block.limitsPath);
        for (int f = 0; f < block.fields.size(); ++f)
            applyFieldLimits(b, f, section);
    }
}

// An editor's limits: its element in the block's section of the limits file
// (a path such as "Channel/Field" allowed), else the field's fallback, else
// the editor kind's defaults; never wider than what the field holds.
void OvParamPage::applyFieldLimits(int block, int fieldIndex, const QDomElement &section)
{
    const OvParamField &field = m_blocks.at(block).fields.at(fieldIndex);
    if (!field.isPresent())
        return;
    const QDomElement e = section.isNull() || field.limit.isEmpty()
                              ? QDomElement()
                              : limitsSection(section, field.limit);
    const OvLimits &fb = field.fallback;
    double fieldLo = 0;
    double fieldHi = 0;
    shownRange(field, fieldLo, fieldHi);

    for (QVector<Binding> &row : m_views[block].rows) {
        Binding &binding = row[fieldIndex];
        QWidget *w = binding.editor;
        if (!w)
            continue;
        // Applying a range may move a value: that is no operator edit.
        const QSignalBlocker blocker(w);
        QLabel *label = qobject_cast<QLabel *>(binding.label.data());
        if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            tIntSpinCfg cfg;
            if (fb.set) {
                cfg.min = int(qBound(double(INT_MIN), std::ceil(fb.min), double(INT_MAX)));
                cfg.max = int(qBound(double(INT_MIN), std::floor(fb.max), double(INT_MAX)));
                if (fb.step > 0)
                    cfg.singleStep = int(std::max(1.0, std::round(fb.step)));
            }
            if (!e.isNull())
                parseIntSpinCfg(cfg, e);
            const double lo = qBound(double(INT_MIN), std::ceil(fieldLo), double(INT_MAX));
            const double hi = qBound(double(INT_MIN), std::floor(fieldHi), double(INT_MAX));
            cfg.min = int(std::max(double(cfg.min), lo));
            cfg.max = int(std::min(double(cfg.max), hi));
            if (cfg.min > cfg.max) {
                cfg.min = int(lo);
                cfg.max = int(hi);
            }
            applyIntSpinCfg(spin, cfg);
            showRange(label, cfg.min, cfg.max);
        } else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(w)) {
            tDoubleSpinCfg cfg;
            double mn = double(cfg.min);
            double mx = double(cfg.max);
            int decimals = cfg.precision;
            double step = double(cfg.singleStep);
            if (fb.set) {
                mn = fb.min;
                mx = fb.max;
                if (fb.decimals >= 0)
                    decimals = fb.decimals;
                if (fb.step > 0)
                    step = fb.step;
            }
            if (!e.isNull()) {
                cfg.precision = quint8(decimals);
                cfg.singleStep = float(step);
                parseDoubleSpinCfg(cfg, e);
                doubleAttribute(e, "MIN", mn);
                doubleAttribute(e, "MAX", mx);
                decimals = cfg.precision;
                step = double(cfg.singleStep);
            }
            // The field's bounds, cut to the shown decimals, so the editor
            // never offers a value the field cannot hold.
            const double p = std::pow(10.0, decimals);
            const double lo = std::ceil(fieldLo * p - 1e-9) / p;
            const double hi = std::floor(fieldHi * p + 1e-9) / p;
            if (!field.isFloat()) {
                mn = std::max(mn, lo);
                mx = std::min(mx, hi);
                if (mn > mx) {
                    mn = lo;
                    mx = hi;
                }
            }
            dspin->setDecimals(decimals);
            dspin->setRange(mn, mx);
            dspin->setSingleStep(step);
            showRange(label, mn, mx);
        } else if (qobject_cast<QLineEdit *>(w)) {
            // A line edit without limits takes whatever the field holds.
            double mn = fieldLo;
            double mx = fieldHi;
            if (fb.set) {
                mn = fb.min;
                mx = fb.max;
            }
            if (!e.isNull()) {
                doubleAttribute(e, "MIN", mn);
                doubleAttribute(e, "MAX", mx);
            }
            binding.lo = std::max(mn, fieldLo);
            binding.hi = std::min(mx, fieldHi);
            if (binding.lo > binding.hi) {
                binding.lo = fieldLo;
                binding.hi = fieldHi;
            }
            if (fb.set || !e.isNull())
                showRange(label, binding.lo, binding.hi);
        }
        w->setProperty("ovLimitMin", w->property("minimum"));
        w->setProperty("ovLimitMax", w->property("maximum"));
        w->setProperty("ovLimitDecimals", w->property("decimals"));
    }
}

// ---- Showing --------------------------------------------------------------------

void OvParamPage::refreshEditors()
{
    // A record that cannot be uploaded before it is read leaves its editors
    // alone until then.
    auto refresh = [this](int block, int record) {
        if (unit(block, record).hasData || !m_blocks.at(block).needsData)
            showRecord(block, record);
    };
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (m_blocks.at(b).grid) {
            for (int r = 0; r < m_blocks.at(b).records; ++r)
                refresh(b, r);
        } else {
            refresh(b, selectedRecord(b));
        }
    }
}

void OvParamPage::showRecord(int block, int record)
{
    const int i = unitIndex(block, record);
    if (i < 0)
        return;
    const bool grid = m_blocks.at(block).grid;
    if (!grid && selectedRecord(block) != record)
        return;
    const QByteArray bytes = m_units.at(i).working;
    for (int f = 0; f < m_blocks.at(block).fields.size(); ++f)
        showField(block, grid ? record : 0, f, bytes);
    recordShown(block, record);
}

void OvParamPage::showOwnItems(int block, int record)
{
    const bool grid = m_blocks.at(block).grid;
    if (unitIndex(block, record) < 0 || (!grid && selectedRecord(block) != record))
        return;
    const int row = grid ? record : 0;
    for (int f = 0; f < m_blocks.at(block).fields.size(); ++f)
        if (qobject_cast<QComboBox *>(m_views.at(block).rows.at(row).at(f).editor.data()))
            showField(block, row, f, unit(block, record).working);
}

void OvParamPage::showField(int block, int row, int fieldIndex, const QByteArray &record)
{
    const OvParamField &field = m_blocks.at(block).fields.at(fieldIndex);
    Binding &binding = m_views[block].rows[row][fieldIndex];
    if (!fieldOpen(field))
        return; // a field the firmware lacks leaves its (hidden) editor alone
    const double raw = field.read(record);
    const double shown = raw * field.scale;
    // Where the field's value on record came from, for the tooltip of a
    // value the editor cannot show; a field held from before the last
    // import (or of a record the import passed over) shows what was read
    // before it, which is not sent.
    const Unit &shownUnit = unit(block, m_blocks.at(block).grid ? row : selectedRecord(block));
    const QByteArray bits = fieldMask(block, fieldIndex);
    const bool kept = shownUnit.origin.keptByController()
                      || shownUnit.origin.source(bits) == OvOrigin::Before;
    const ValueSource source = kept ? ValueSource::Kept
                               : shownUnit.origin.source(bits, OvOrigin::Kept) == OvOrigin::File
                                   ? ValueSource::File
                                   : ValueSource::Controller;

    if (!binding.buttons.isEmpty()) {
        // The button of the value; none checked for a value no button has.
        m_showing = true;
        int hit = -1;
        for (int k = 0; k < field.buttons.size() && k < binding.buttons.size(); ++k)
            if (double(field.buttons.at(k).second) == raw)
                hit = k;
        for (int k = 0; k < binding.buttons.size(); ++k) {
            QAbstractButton *button = binding.buttons.at(k);
            if (!button)
                continue;
            const QSignalBlocker blocker(button);
            const bool exclusive = button->autoExclusive();
            button->setAutoExclusive(false);
            button->setChecked(k == hit);
            button->setAutoExclusive(exclusive);
            markEditor(button, hit < 0);
            setEditorTip(button, kept ? keptText(metaObject()->className()) : QString());
        }
        binding.marked = hit < 0;
        m_showing = false;
        return;
    }

    QWidget *w = binding.editor;
    if (!w)
        return;
    QSignalBlocker blocker(w);
    m_showing = true;
    bool outside = false;

    if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        const int lo = w->property("ovLimitMin").toInt();
        const int hi = w->property("ovLimitMax").toInt();
        if (!std::isfinite(shown)) {
            // No number to show: name it, one step below the range, and
            // leave the record as it is unless the operator picks a value.
            const int below = lo > INT_MIN ? lo - 1 : lo;
            spin->setRange(below, hi);
            spin->setSpecialValueText(std::isnan(shown) ? QStringLiteral("nan")
                                      : shown > 0      ? QStringLiteral("inf")
                                                       : QStringLiteral("-inf"));
            spin->setValue(below);
            outside = true;
        } else {
            // Beyond what the editor can hold: its extreme, marked; the
            // record keeps the controller's value unless the operator edits.
            // The extremes are +-2147483647 (a spin box writes INT_MIN with
            // group separators).
            const double v = std::round(shown);
            const int n = std::max(ovBoundedInt(v), -INT_MAX);
            // A float shown in whole units is exact when the editor's value
            // gives the same float back.
            const bool exact = double(n) == v
                               && (field.isFloat() ? float(rawOf(field, v)) == float(raw) : v == shown);
            outside = n < lo || n > hi || !exact;
            spin->setSpecialValueText(QString());
            spin->setRange(std::min(lo, n), std::max(hi, n));
            spin->setValue(n);
        }
    } else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(w)) {
        const double lo = w->property("ovLimitMin").toDouble();
        const double hi = w->property("ovLimitMax").toDouble();
        const int dec = w->property("ovLimitDecimals").toInt();
        if (!std::isfinite(shown)) {
            // No number to show: name it, one step below the range, and
            // leave the record as it is unless the operator picks a value.
            dspin->setDecimals(dec);
            dspin->setRange(lo - dspin->singleStep(), hi);
            dspin->setSpecialValueText(std::isnan(shown) ? QStringLiteral("nan")
                                       : shown > 0      ? QStringLiteral("inf")
                                                        : QStringLiteral("-inf"));
            dspin->setValue(dspin->minimum());
            outside = true;
        } else {
            const int need = decimalsFor(shown, dec);
            outside = shown < lo || shown > hi || need > dec;
            dspin->setSpecialValueText(QString());
            dspin->setDecimals(need);
            dspin->setRange(std::min(lo, shown), std::max(hi, shown));
            dspin->setValue(shown);
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // The list's own items; the item of a value it lacks follows them.
        int offered = combo->count();
        while (offered > 0 && combo->itemData(offered - 1, kOwnTextRole).isValid())
            --offered;
        const int listed = field.items.isEmpty() ? offered : std::min(offered, int(field.items.size()));
        const auto listIndex = [&field, listed](double v) {
            int value = 0;
            if (!ovExactInt(v, value))
                return -1;
            const int i = field.items.isEmpty() ? value : field.items.indexOf(value);
            return i >= 0 && i < listed ? i : -1;
        };
        // One item of its own at most: a value shown that the list lacks
        // (so it is uploaded unchanged unless the operator picks another
        // item), else the value on record when the list lacks it (so the
        // operator can pick it again after another). A value of an earlier
        // read or file is never offered.
        const Unit &u = unit(block, m_blocks.at(block).grid ? row : selectedRecord(block));
        const double onRecord = field.read(u.kept);
        int index = listIndex(raw);
        double ownRaw = raw;
        bool own = index < 0;
        if (!own && u.hasData && listIndex(onRecord) < 0) {
            own = true;
            ownRaw = onRecord;
        }
        while (combo->count() > offered + (own ? 1 : 0))
            combo->removeItem(combo->count() - 1);
        if (own) {
            const QString text = OvFloatText::numberText(ownRaw);
            if (combo->count() == offered)
                combo->addItem(field.ownItemText(ownRaw));
            else if (combo->itemData(offered, kOwnTextRole).toString() != text)
                combo->setItemText(offered, field.ownItemText(ownRaw));
            combo->setItemData(offered, ownRaw, kOwnValueRole);
            combo->setItemData(offered, text, kOwnTextRole);
            combo->setItemData(offered,
                               readableTip(w, outsideLimitsText(metaObject()->className(), w, ownRaw * field.scale,
                                                                field.unit, 0, 0, source)),
                               Qt::ToolTipRole);
        }
        if (index < 0) {
            index = offered;
            outside = true;
        } else if (m_withheld.value(field.editor).contains(field.items.isEmpty() ? index
                                                                                 : field.items.at(index))) {
            // An item the controller does not offer: shown as it stands, so
            // it is uploaded unchanged unless the operator picks another.
            outside = true;
        }
        combo->setCurrentIndex(index);
    } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
        if (raw == 0 || raw == 1) {
            check->setTristate(false);
            check->setChecked(raw == 1);
        } else {
            check->setTristate(true);
            check->setCheckState(Qt::PartiallyChecked);
            outside = true;
        }
    } else if (auto *line = qobject_cast<QLineEdit *>(w)) {
        const QString text = lineText(field, shown);
        // A value finer than the text shows is marked as well: untouched, it
        // goes back as the controller holds it, not as the text reads.
        bool exact = std::isfinite(shown);
        if (exact) {
            const double back = text.toDouble(&exact);
            exact = exact && (field.isFloat() ? float(rawOf(field, back)) == float(raw)
                                              : rawOf(field, back) == raw);
        }
        outside = !exact || shown < binding.lo || shown > binding.hi;
        line->setText(text);
        line->setCursorPosition(0);
        // An unchanged text is no edit (focus leaving the editor).
        line->setProperty("ovShownText", text);
    }
    m_showing = false;

    if (outside != binding.marked) {
        binding.marked = outside;
        markEditor(w, outside);
    }
    // The form's own tooltip comes back once the value is inside again and
    // the record holds a value to send.
    setEditorTip(w, outside ? outsideLimitsText(metaObject()->className(), w, shown, field.unit,
                                                binding.lo, binding.hi, source)
                    : kept  ? keptText(metaObject()->className())
                            : QString());
    if (!outside) {
        // Back inside the limits: the editor takes its configured range again.
        if (auto *spin = qobject_cast<QSpinBox *>(w))
            spin->setRange(w->property("ovLimitMin").toInt(), w->property("ovLimitMax").toInt());
        else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(w)) {
            dspin->setDecimals(w->property("ovLimitDecimals").toInt());
            dspin->setRange(w->property("ovLimitMin").toDouble(),
                            w->property("ovLimitMax").toDouble());
            dspin->setValue(shown);
        }
    }
}

// ---- Operator edits -------------------------------------------------------------

void OvParamPage::onEditorEdited()
{
    if (m_showing)
        return;
    QObject *editor = sender();
    int b = 0;
    int row = 0;
    int f = 0;
    if (!findBinding(editor, b, row, f))
        return;
    const OvParamField &field = m_blocks.at(b).fields.at(f);
    if (!fieldOpen(field))
        return;
    Unit &u = unitRef(b, m_blocks.at(b).grid ? row : selectedRecord(b));
    double raw = 0;
    if (!m_views.at(b).rows.at(row).at(f).buttons.isEmpty()) {
        const int k = m_views.at(b).rows.at(row).at(f).buttons.indexOf(
            qobject_cast<QAbstractButton *>(editor));
        if (k < 0 || k >= field.buttons.size())
            return;
        raw = field.buttons.at(k).second;
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        if (!spin->specialValueText().isEmpty() && spin->value() == spin->minimum())
            return; // still the value that has no number
        raw = rawOf(field, spin->value());
    } else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(editor)) {
        if (!dspin->specialValueText().isEmpty() && dspin->value() == dspin->minimum())
            return; // still the value that has no number
        raw = rawOf(field, dspin->value());
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const int index = combo->currentIndex();
        const QVariant own = combo->itemData(index, kOwnValueRole);
        if (own.isValid())
            raw = own.toDouble();
        else
            raw = field.items.isEmpty() ? index : field.items.value(index);
    } else if (auto *check = qobject_cast<QCheckBox *>(editor)) {
        check->setTristate(false);
        raw = check->isChecked() ? 1 : 0;
    }
    // A value without a number (a float's own item) goes back as it came.
    if (std::isfinite(raw))
        raw = qBound(field.minRaw(), raw, field.maxRaw());
    const QByteArray before = u.working;
    field.write(u.working, raw);
    // A value the operator changed is sent from now on; picking the item a
    // list shows already changes nothing.
    const bool passOverEnds = u.working != before && noteChanged(b, row, f);
    // Show exactly what will be uploaded; a box that shows it already keeps
    // its text as typed (the operator may still be typing).
    if (auto *box = qobject_cast<QAbstractSpinBox *>(editor)) {
        const int dec = box->property("decimals").isValid() ? box->property("decimals").toInt() : 0;
        const double back = field.read(u.working) * field.scale;
        if (!m_views.at(b).rows.at(row).at(f).marked
            && std::fabs(back - box->property("value").toDouble()) < 0.5 * std::pow(10.0, -dec)) {
            if (passOverEnds)
                setEditorTip(box, QString());
            return;
        }
    }
    showField(b, row, f, u.working);
}

bool OvParamPage::noteChanged(int block, int row, int field)
{
    Unit &u = unitRef(block, m_blocks.at(block).grid ? row : selectedRecord(block));
    const QByteArray bits = fieldMask(block, field);
    const bool wasKept = u.origin.keptByController();
    const bool wasBefore = u.origin.source(bits) == OvOrigin::Before;
    u.origin.changed(bits);
    // The record's other editors no longer say the import passed the
    // record over (those held from before it still say so).
    if (wasKept)
        for (int f = 0; f < m_blocks.at(block).fields.size(); ++f)
            if (f != field)
                showField(block, row, f, u.working);
    return wasKept || wasBefore;
}

void OvParamPage::onLineEdited()
{
    auto *line = qobject_cast<QLineEdit *>(sender());
    int b = 0;
    int row = 0;
    int f = 0;
    if (m_showing || m_refusing || !line || !findBinding(line, b, row, f))
        return;
    takeLineText(b, row, f);
}

bool OvParamPage::takeLineText(int b, int row, int f)
{
    const Binding &binding = m_views.at(b).rows.at(row).at(f);
    auto *line = qobject_cast<QLineEdit *>(binding.editor.data());
    const QString text = line ? line->text().trimmed() : QString();
    if (!line || text == line->property("ovShownText").toString())
        return true;
    const OvParamField &field = m_blocks.at(b).fields.at(f);
    if (!fieldOpen(field))
        return true;
    Unit &u = unitRef(b, m_blocks.at(b).grid ? row : selectedRecord(b));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        refuseInput(QStringLiteral("MsgInputNotNumber"), b, row, f);
        return false;
    }
    // Outside the limits is refused, never cut or wrapped to fit.
    const double raw = rawOf(field, value);
    if (value < binding.lo || value > binding.hi) {
        refuseInput(QStringLiteral("MsgInputOutOfRange"), b, row, f);
        return false;
    }
    // More decimals than the editor shows or the field holds (a fraction
    // of a whole-number field) are refused, never rounded: the editor
    // shows what is sent.
    if (!lineHolds(field, value)) {
        refuseInput(QStringLiteral("MsgInputTooManyDecimals"), b, row, f);
        return false;
    }
    const QByteArray before = u.working;
    if (!field.write(u.working, raw)) {
        refuseInput(QStringLiteral("MsgInputOutOfRange"), b, row, f);
        return false;
    }
    if (u.working != before)
        noteChanged(b, row, f);
    showField(b, row, f, u.working);
    return true;
}

void OvParamPage::onSpinRefused(const QString &text)
{
    auto *box = qobject_cast<QAbstractSpinBox *>(sender());
    int b = 0;
    int row = 0;
    int f = 0;
    if (m_showing || m_refusing || !box)
        return;
    if (findBinding(box, b, row, f)) {
        refuseSpinText(text, b, row, f);
        return;
    }
    // A record selector: its own range.
    showRefusal(refusalReason(box, text), QStringLiteral("%1~%2")
                                              .arg(box->property("minimum").toInt())
                                              .arg(box->property("maximum").toInt()));
}

void OvParamPage::refuseSpinText(const QString &text, int b, int row, int f)
{
    auto *box = qobject_cast<QAbstractSpinBox *>(m_views.at(b).rows.at(row).at(f).editor.data());
    if (box)
        refuseInput(refusalReason(box, text), b, row, f);
}

bool OvParamPage::takeTypedInput(int block)
{
    const QVector<QVector<Binding>> &rows = m_views.at(block).rows;
    for (int row = 0; row < rows.size(); ++row) {
        for (int f = 0; f < rows.at(row).size(); ++f) {
            QWidget *w = rows.at(row).at(f).editor;
            if (auto *box = qobject_cast<QAbstractSpinBox *>(w)) {
                if (!fieldOpen(m_blocks.at(block).fields.at(f)) || box->hasAcceptableInput())
                    continue;
                refuseSpinText(box->text(), block, row, f);
                return false;
            }
            if (qobject_cast<QLineEdit *>(w) && !takeLineText(block, row, f))
                return false;
        }
    }
    return true;
}

void OvParamPage::refuseInput(const QString &textId, int block, int row, int field)
{
    // The editor shows the working copy again before the box takes the
    // focus, so the focus leaving it is no second edit.
    const Unit &u = unit(block, m_blocks.at(block).grid ? row : selectedRecord(block));
    showField(block, row, field, u.working);
    const Binding &binding = m_views.at(block).rows.at(row).at(field);
    showRefusal(textId, limitsText(binding.editor, binding.lo, binding.hi));
}

void OvParamPage::showRefusal(const QString &textId, const QString &limits)
{
    const char *ctx = metaObject()->className();
    const QString text = QStringLiteral("%1: %2").arg(
        QCoreApplication::translate(ctx, textId.toUtf8().constData()), limits);
    m_refusing = true;
    OvDialogService::information(nullptr, QCoreApplication::translate(ctx, "MsgInfo"), text,
                                 QMessageBox::Ok);
    m_refusing = false;
}

bool OvParamPage::editWorking(int block, int field, double raw, int record)
{
    if (m_showing || block < 0 || block >= m_blocks.size() || field < 0
        || field >= m_blocks.at(block).fields.size())
        return false;
    const int r = record < 0 ? selectedRecord(block) : record;
    if (unitIndex(block, r) < 0)
        return false;
    Unit &u = unitRef(block, r);
    const QByteArray before = u.working;
    if (!m_blocks.at(block).fields.at(field).write(u.working, raw))
        return false;
    if (u.working != before)
        u.origin.changed(fieldMask(block, field)); // the operator's value is sent from now on
    return true;
}

void OvParamPage::showWorking(int block, int record)
{
    if (block < 0 || block >= m_blocks.size())
        return;
    showRecord(block, record < 0 ? selectedRecord(block) : record);
}

// ---- Texts ----------------------------------------------------------------------

void OvParamPage::setTexts(const QVector<OvText> &texts)
{
    m_texts = texts;
}

void OvParamPage::applyTexts(const QVector<OvText> &texts)
{
    applyTexts(this, texts, m_vehicleType);
    // A refilled combo box offers every item again.
    applyWithheldItems();
}

void OvParamPage::withholdItems(const QString &combo, const QVector<int> &values)
{
    if (values.isEmpty())
        m_withheld.remove(combo);
    else
        m_withheld.insert(combo, values);
    applyWithheldItems();
    refreshEditors();
}

void OvParamPage::applyWithheldItems()
{
    for (int b = 0; b < m_blocks.size(); ++b) {
        const OvParamBlock &block = m_blocks.at(b);
        for (int f = 0; f < block.fields.size(); ++f) {
            const OvParamField &field = block.fields.at(f);
            if (field.kind != OvEditorKind::Combo || !field.isPresent())
                continue;
            const QVector<int> withheld = m_withheld.value(field.editor);
            for (const QVector<Binding> &row : qAsConst(m_views.at(b).rows)) {
                auto *combo = qobject_cast<QComboBox *>(row.at(f).editor.data());
                auto *model = combo ? qobject_cast<QStandardItemModel *>(combo->model()) : nullptr;
                if (!model)
                    continue;
                auto *list = qobject_cast<QListView *>(combo->view());
                for (int i = 0; i < combo->count(); ++i) {
                    // An item added for a value the list lacks is no offer.
                    if (combo->itemData(i, kOwnValueRole).isValid())
                        continue;
                    const int value = field.items.isEmpty() ? i : field.items.value(i, -1);
                    const bool out = withheld.contains(value);
                    if (QStandardItem *item = model->item(i)) {
                        const Qt::ItemFlags on = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                        item->setFlags(out ? item->flags() & ~on : item->flags() | on);
                    }
                    if (list)
                        list->setRowHidden(i, out);
                }
            }
        }
    }
}

void OvParamPage::applyTexts(QWidget *page, const QVector<OvText> &texts, int vehicleType)
{
    const char *ctx = page->metaObject()->className();
    const uint bit = vehicleType >= 1 && vehicleType <= 3 ? 1u << vehicleType : 0u;
    for (const OvText &t : texts) {
        if (t.ids.isEmpty() || (bit ? !(t.vehicles & bit) : t.vehicles != OvAllVehicles))
            continue;
        QObject *o = page->objectName() == t.object ? page : page->findChild<QObject *>(t.object);
        if (!o) {
            qWarning("%s: no widget \"%s\" for a text", ctx, qPrintable(t.object));
            continue;
        }
        QStringList texts;
        for (const QString &id : t.ids)
            texts << QCoreApplication::translate(ctx, id.toUtf8().constData());
        if (auto *combo = qobject_cast<QComboBox *>(o)) {
            const QSignalBlocker blocker(combo);
            if (combo->count() == texts.size()) {
                for (int i = 0; i < texts.size(); ++i)
                    combo->setItemText(i, texts.at(i));
            } else {
                // Refilled: a bound combo gets its record's value back from
                // refreshEditors().
                const int index = combo->currentIndex();
                combo->clear();
                combo->addItems(texts);
                combo->setCurrentIndex(index >= 0 && index < texts.size() ? index : 0);
            }
        } else if (auto *tabs = qobject_cast<QTabWidget *>(o)) {
            for (int i = 0; i < texts.size() && i < tabs->count(); ++i)
                tabs->setTabText(i, texts.at(i));
        } else if (auto *group = qobject_cast<QGroupBox *>(o)) {
            group->setTitle(texts.first());
        } else if (auto *button = qobject_cast<QAbstractButton *>(o)) {
            button->setText(texts.first());
        } else if (auto *label = qobject_cast<QLabel *>(o)) {
            label->setText(texts.first());
        } else if (auto *w = qobject_cast<QWidget *>(o)) {
            w->setWindowTitle(texts.first());
        }
    }
}

void OvParamPage::retranslate()
{
    applyTexts(m_texts);
    refreshEditors();
    if (unavailableLine())
        showUnavailableLine(true);
}

void OvParamPage::setWidgetsEnabled(const QStringList &names, bool enabled)
{
    for (const QString &name : names)
        if (QWidget *w = findChild<QWidget *>(name))
            w->setEnabled(enabled);
}
