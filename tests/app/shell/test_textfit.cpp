// Every English text the station shows fits its widget, and every widget
// shows where the operator can see it. The main window is built for each
// vehicle type with the compiled English translation, offscreen at its own
// size, and walked through the widget tree: every page of every stacked
// widget (the content guide's containers, their pages and the tabs in them)
// is brought to the front in turn, and every visible widget is held to the
// rules of the table in FitCheck: labels, buttons, check boxes, radio
// buttons, group-box titles and combo-box items are measured with their font
// against the room their widget gives them; tab texts and the captions
// widgets paint themselves (a push button's text among them) lie whole
// inside their tab or widget; read-only values (the live telemetry's over a
// whole simulated flight) are shown whole; every widget lies inside its
// parent (and so inside the window), and every group box whole in its page's
// visible area (a page wider than its stack is cut); sibling group boxes do
// not overlap; no box is empty without a name (a group box without a title,
// an empty read-only text box without a placeholder); a numeric editor shows
// its minimum and maximum whole, without group separators; a page list shows
// every entry without scrolling; a unit label keeps 3 px from the caption,
// editor or value before it (a unit label: one the form names "...Unit", or
// whose text is unit symbols, see isUnitLabel()); a chart's readouts are
// drawn beside its plot, not over its edge; a scroll area that holds a page
// (a wizard step too large for the wizard's stack) needs no horizontal
// scroll bar; no tooltip is wider than 600 px (the engine's on editors are
// measured too, with the values they are set for). The link dialog (in both link modes), the start-up dialogs, the
// installation guide's welcome page and its wizard with each of its steps,
// and the guide's avionics modules as the bus reports them, are measured the
// same way. Pages added later are checked without a change here; the rules
// themselves are shown to see each fault on a small fixture.

#include "apptestsupport.h"
#include "englishtranslation.h"
#include "pagetestsupport.h"

#include "communicationcfgdialog.h"
#include "datachartitem.h"
#include "fakelink.h"
#include "firmwaredetectform.h"
#include "gncparaconfigmainwindow.h"
#include "installationguideform.h"
#include "installwizardform.h"
#include "ovfirmremfileinfo.h"
#include "gncverinfopageform.h"
#include "otherinfopageform.h"
#include "ovresources.h"
#include "ovdisplaypace.h"
#include "ovlivechart.h"
#include "ovparampage.h"
#include "ovselectfirmwaredialog.h"
#include "ovstartupwaitdialog.h"
#include "ovstratelinstance.h"
#include "ovtelemetrypage.h"
#include "pagerig.h"
#include "pages/sim_installguide.h"
#include "progressbar.h"
#include "simframelink.h"
#include "stationwindow.h"
#include "telemetrykeyitem.h"
#include "wizardwelcomeform.h"

#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QPaintEngine>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtTest/QtTest>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

using namespace apptest;

// Where a widget sits: the object names (or class names) from its window down.
QString widgetPath(const QWidget *w)
{
    QStringList parts;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                : p->objectName());
        if (p->isWindow())
            break;
    }
    return parts.join(QLatin1Char('/'));
}

int mnemonicWidth(const QFontMetrics &fm, const QString &text)
{
    return fm.size(Qt::TextShowMnemonic, text).width();
}

// A rectangle of a widget's in its window's coordinates.
QRect inWindow(const QWidget *w, const QRect &local)
{
    return QRect(w->mapTo(w->window(), local.topLeft()), local.size());
}

// A rectangle in its window's coordinates, as "x,y wxh".
QString windowRect(const QWidget *w, const QRect &local)
{
    const QRect r = inWindow(w, local);
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString placed(const QWidget *w)
{
    return QStringLiteral("%1 [%2]").arg(widgetPath(w), windowRect(w, w->rect()));
}

// Records the texts a widget paints and where (its own coordinates): what a
// tab bar or a gauge draws itself is seen as drawn, in the font it is drawn in.
class TextRecorder : public QPaintEngine
{
public:
    struct Item
    {
        QRectF rect;
        QString text;
    };
    QVector<Item> items;

    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QRectF r(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        items.append({m_transform.mapRect(r), item.text()});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform m_transform;
};

class TextRecording : public QPaintDevice
{
public:
    explicit TextRecording(QWidget *w) : m_widget(w) { w->render(this, QPoint(), QRegion(), {}); }
    const QVector<TextRecorder::Item> &items() const { return m_engine.items; }
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_widget->width();
        case PdmHeight: return m_widget->height();
        case PdmWidthMM: return m_widget->widthMM();
        case PdmHeightMM: return m_widget->heightMM();
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: return m_widget->logicalDpiX();
        case PdmDpiY: return m_widget->logicalDpiY();
        case PdmPhysicalDpiX: return m_widget->physicalDpiX();
        case PdmPhysicalDpiY: return m_widget->physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QWidget *m_widget;
    mutable TextRecorder m_engine;
};

// Collects every fault of the rules below, one line each: the widget's path
// from its window (which names the container and the page), its rectangle in
// the window and what is wrong.
class FitCheck
{
public:
    QStringList faults;
    int measured = 0;

    // One line per fault (the test's failure message is cut short).
    QString summary()
    {
        faults.removeDuplicates();
        for (const QString &line : qAsConst(faults))
            qWarning("%s", qPrintable(line));
        return QStringLiteral("%1 faults (listed above)").arg(faults.size());
    }

    // Checks the widgets of `root` that are shown, then brings every page
    // of each stacked widget below it to the front and checks that page.
    void walk(QWidget *root)
    {
        settle(root);
        // A page of a stack is held to the rules itself (inside its stack;
        // a scroll area that holds a page).
        if (qobject_cast<QStackedWidget *>(root->parentWidget()) && root->isVisible())
            check(root);
        for (QWidget *w : root->findChildren<QWidget *>()) {
            if (w->window() != root->window() || !w->isVisible() || insideStack(w, root))
                continue;
            check(w);
        }
        for (QStackedWidget *stack : outerStacks(root)) {
            const int current = stack->currentIndex();
            for (int i = 0; i < stack->count(); ++i) {
                stack->setCurrentIndex(i);
                walk(stack->widget(i));
                saveShot(stack->widget(i));
            }
            stack->setCurrentIndex(current);
        }
    }

    // The values and labels below `root` as they stand now, on screen or
    // not (a value that changes is measured after each change; each widget
    // is reported once, with the first text found cut).
    void measureValues(QWidget *root)
    {
        m_oncePerWidget = true;
        m_kind = "value";
        for (QLineEdit *edit : root->findChildren<QLineEdit *>())
            checkValueText(edit);
        m_kind = "text";
        for (QLabel *label : root->findChildren<QLabel *>())
            if (!qobject_cast<ProgressBar *>(label))
                measureLabel(label);
        m_oncePerWidget = false;
    }

    // Every tooltip below `root`, shown or not (the pages not in front, the
    // editors of every tab): the tooltips the engine sets on editors.
    void checkToolTips(QWidget *root)
    {
        m_kind = "tooltip";
        for (QWidget *w : root->findChildren<QWidget *>()) {
            ++measured;
            checkToolTip(w);
        }
    }

    // The widest line of a tooltip, as the tooltip's font and the widget's
    // own draw it (a rich text as the tooltip lays it out, wrapped).
    static int toolTipWidth(const QWidget *w, const QString &tip)
    {
        if (Qt::mightBeRichText(tip)) {
            QLabel label;
            label.setFont(QToolTip::font());
            label.setWordWrap(true);
            label.setText(tip);
            return label.sizeHint().width();
        }
        const QFontMetrics own(w->font());
        const QFontMetrics tipFont(QToolTip::font());
        int widest = 0;
        for (const QString &line : tip.split(QLatin1Char('\n')))
            widest = std::max({widest, own.horizontalAdvance(line), tipFont.horizontalAdvance(line)});
        return widest;
    }

    // No tooltip is wider than a reader takes in at once, whatever the
    // screen.
    static constexpr int kToolTipMaxWidth = 600;

private:
    // What every visible widget is held to, each rule under its kind.
    struct Rule
    {
        const char *kind;
        void (FitCheck::*apply)(QWidget *);
    };
    const char *m_kind = "";

    static const Rule *rules()
    {
        static const Rule table[] = {
            {"text", &FitCheck::measureText},
            {"painted text", &FitCheck::measurePaintedText},
            {"placement", &FitCheck::checkInsideParent},
            {"overlap", &FitCheck::checkSiblingGroups},
            {"empty box", &FitCheck::checkEmptyBox},
            {"numeric editor", &FitCheck::checkNumericEditor},
            {"page list", &FitCheck::checkPageList},
            {"value", &FitCheck::checkValueText},
            {"unit spacing", &FitCheck::checkUnitSpacing},
            {"group in view", &FitCheck::checkGroupInView},
            {"chart readout", &FitCheck::checkChartReadouts},
            {"scroll", &FitCheck::checkHorizontalScroll},
            {"tooltip", &FitCheck::checkToolTip},
            {nullptr, nullptr},
        };
        return table;
    }

    void check(QWidget *w)
    {
        ++measured;
        for (const Rule *rule = rules(); rule->kind; ++rule) {
            m_kind = rule->kind;
            (this->*rule->apply)(w);
        }
    }

    static void settle(QWidget *w)
    {
        for (QWidget *p = w; p; p = p->parentWidget())
            if (p->layout())
                p->layout()->activate();
        QCoreApplication::processEvents();
    }

    // True when a stacked widget stands between `w` and `root`: its page is
    // checked when that stack is walked.
    static bool insideStack(const QWidget *w, const QWidget *root)
    {
        for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
            if (qobject_cast<const QStackedWidget *>(p))
                return true;
        return false;
    }

    // The stacked widgets below `root` with no other stacked widget between.
    static QList<QStackedWidget *> outerStacks(QWidget *root)
    {
        QList<QStackedWidget *> out;
        for (QStackedWidget *s : root->findChildren<QStackedWidget *>())
            if (s->window() == root->window() && !insideStack(s, root))
                out.append(s);
        return out;
    }

    bool m_oncePerWidget = false;
    QSet<const QWidget *> m_cut; // widgets whose text was found cut

    // With GNC_TEXTFIT_SHOTS naming a folder, the window is saved there as
    // a picture with each page walked in front, named by the page's path, to
    // look at.
    static void saveShot(QWidget *page)
    {
        const QString dir = qEnvironmentVariable("GNC_TEXTFIT_SHOTS");
        if (dir.isEmpty() || !page->isVisible())
            return;
        QString name = widgetPath(page);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
        const char *row = QTest::currentDataTag();
        page->window()->grab().save(QStringLiteral("%1/%2-%3.png")
                              .arg(dir, QString::fromLatin1(row ? row : QTest::currentTestFunction()), name));
    }

    void fault(const QString &line)
    {
        faults << QStringLiteral("%1: %2").arg(QLatin1String(m_kind), line);
    }

    void report(const QWidget *w, const QString &text, int need, int have)
    {
        if (need <= have || (m_oncePerWidget && m_cut.contains(w)))
            return;
        m_cut.insert(w);
        fault(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                      .arg(placed(w), text)
                      .arg(need)
                      .arg(have));
    }

    void measureText(QWidget *w)
    {
        // A value bar paints its own caption; its label text is never shown.
        if (qobject_cast<ProgressBar *>(w))
            return;
        if (auto *label = qobject_cast<QLabel *>(w))
            measureLabel(label);
        else if (auto *check = qobject_cast<QCheckBox *>(w))
            measureIndicatorButton(check, QStyle::SE_CheckBoxContents);
        else if (auto *radio = qobject_cast<QRadioButton *>(w))
            measureIndicatorButton(radio, QStyle::SE_RadioButtonContents);
        else if (auto *push = qobject_cast<QPushButton *>(w))
            measurePushButton(push);
        else if (auto *tool = qobject_cast<QToolButton *>(w))
            measureToolButton(tool);
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            measureGroupTitle(group);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            measureCombo(combo);
    }

    // A widget's tooltip, and a list's tooltips of its items, no wider than
    // kToolTipMaxWidth.
    void checkToolTip(QWidget *w)
    {
        measureToolTip(w, w->toolTip(), QString());
        if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                measureToolTip(w, combo->itemData(i, Qt::ToolTipRole).toString(), QStringLiteral(" item %1").arg(i));
    }

    void measureToolTip(const QWidget *w, const QString &tip, const QString &where)
    {
        if (tip.isEmpty())
            return;
        const int width = toolTipWidth(w, tip);
        if (width > kToolTipMaxWidth)
            fault(QStringLiteral("%1%2: tooltip \"%3\" is %4 px wide, more than %5")
                      .arg(placed(w), where, tip)
                      .arg(width)
                      .arg(kToolTipMaxWidth));
    }

    // Texts a widget draws itself, as drawn: each tab's text whole inside its
    // tab, a gauge's caption inside the gauge.
    void measurePaintedText(QWidget *w)
    {
        if (auto *button = qobject_cast<QPushButton *>(w)) {
            measurePaintedButton(button);
            return;
        }
        auto *tabs = qobject_cast<QTabBar *>(w);
        if (!tabs && !qobject_cast<ProgressBar *>(w))
            return;
        const TextRecording recording(w);
        if (!tabs) {
            for (const TextRecorder::Item &item : recording.items())
                paintedInside(w, item, w->rect(), QString());
            return;
        }
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            // The room the style gives the text inside the tab.
            QStyleOptionTab opt;
            opt.initFrom(tabs);
            opt.rect = tabs->tabRect(i);
            opt.text = tabs->tabText(i);
            opt.shape = tabs->shape();
            opt.icon = tabs->tabIcon(i);
            opt.iconSize = tabs->iconSize();
            const QRect tab = opt.rect;
            const QRect room =
                tab & tabs->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, tabs);
            QString shown;
            for (const TextRecorder::Item &item : recording.items()) {
                if (!tab.contains(item.rect.center().toPoint()))
                    continue;
                shown += item.text;
                paintedInside(w, item, room, QStringLiteral(" (tab %1)").arg(i));
            }
            QString text = tabs->tabText(i);
            text.remove(QLatin1Char('&'));
            if (shown.simplified() != text.simplified())
                fault(QStringLiteral("%1: tab %2 shows \"%3\" of \"%4\"")
                          .arg(placed(w))
                          .arg(i)
                          .arg(shown, text));
        }
    }
    // A push button's text as drawn: whole, and inside the button's
    // contents (a text wider than the button is cut on both sides of a
    // centred caption).
    void measurePaintedButton(QPushButton *button)
    {
        if (button->text().isEmpty())
            return;
        const QRect room = pushButtonRoom(button);
        const TextRecording recording(button);
        QString shown;
        for (const TextRecorder::Item &item : recording.items()) {
            shown += item.text;
            paintedInside(button, item, room, QString());
        }
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (shown.simplified() != text.simplified())
            fault(QStringLiteral("%1: shows \"%2\" of \"%3\"").arg(placed(button), shown, text));
    }

    void paintedInside(QWidget *w, const TextRecorder::Item &item, const QRect &room,
                       const QString &where)
    {
        const QRect drawn = item.rect.toAlignedRect();
        // Glyphs may reach a pixel past their advance.
        if (!room.adjusted(-1, -1, 1, 1).contains(drawn))
            fault(QStringLiteral("%1: \"%2\" drawn at %3 runs out of %4%5")
                      .arg(placed(w), item.text, windowRect(w, drawn), windowRect(w, room),
                           where));
    }

    // Where a group box draws its title (and its check box, when it has one).
    static QRect groupTitleRect(const QGroupBox *group, bool withCheckBox = false)
    {
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = Qt::Alignment(group->alignment());
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group->isFlat())
            opt.features |= QStyleOptionFrame::Flat;
        QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
        if (withCheckBox && group->isCheckable())
            title |= group->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                    QStyle::SC_GroupBoxCheckBox, group);
        return title;
    }

    // The widgets whose children are their own parts (a spin box's line
    // edit, a list's viewport and scroll bars) or scroll (a scroll area's
    // contents) are not held to their parent's rectangle, nor is a page of
    // a stack (what shows of it is held to the page's visible area).
    static bool freeChild(const QWidget *w)
    {
        const QWidget *p = w->parentWidget();
        if (!p || w->isWindow())
            return true;
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p)
            || qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QStackedWidget *>(p))
            return true;
        const QWidget *area = p->parentWidget();
        auto *scroll = qobject_cast<const QAbstractScrollArea *>(area);
        return scroll && scroll->viewport() == p;
    }

    // Inside its parent: a child cut by its parent is cut for the operator,
    // and every parent in turn lies inside its own, up to the window.
    void checkInsideParent(QWidget *w)
    {
        if (freeChild(w) || w->width() <= 0 || w->height() <= 0)
            return;
        const QWidget *p = w->parentWidget();
        if (!p->rect().contains(w->geometry()))
            fault(QStringLiteral("%1 runs out of %2").arg(placed(w), placed(p)));
        // Nor does anything cover a group box's title (its line's last two
        // pixels hold only descenders).
        auto *group = qobject_cast<const QGroupBox *>(p);
        if (group && !group->title().isEmpty()) {
            const QRect title = groupTitleRect(group, true).adjusted(0, 0, 0, -2);
            if (title.intersects(w->geometry()))
                fault(QStringLiteral("%1 covers the title of %2 at %3")
                          .arg(placed(w), placed(p), windowRect(p, title)));
        }
    }

    // No empty box without a name: a group box without a title holds
    // something, and an empty read-only text box says what will appear in
    // it.
    void checkEmptyBox(QWidget *w)
    {
        if (auto *text = qobject_cast<QTextEdit *>(w)) {
            if (text->isReadOnly() && text->document()->isEmpty() && text->placeholderText().isEmpty())
                fault(QStringLiteral("%1 is an empty text box without a label").arg(placed(w)));
            return;
        }
        auto *group = qobject_cast<QGroupBox *>(w);
        if (!group || !group->title().isEmpty())
            return;
        for (QWidget *child : group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                return;
        fault(QStringLiteral("%1 is an empty box without a title").arg(placed(w)));
    }

    // Group boxes side by side never overlap (each pair once).
    void checkSiblingGroups(QWidget *w)
    {
        auto *group = qobject_cast<QGroupBox *>(w);
        if (!group || !group->parentWidget())
            return;
        bool after = false;
        for (QObject *o : group->parentWidget()->children()) {
            if (o == group) {
                after = true;
                continue;
            }
            auto *other = qobject_cast<QGroupBox *>(o);
            if (after && other && other->isVisible()
                && group->geometry().intersects(other->geometry()))
                fault(QStringLiteral("%1 overlaps %2").arg(placed(group), placed(other)));
        }
    }

    // As a line edit lays out its text: the contents less the text margins
    // and two pixels each side; the text and the cursor fit.
    static int lineEditRoom(const QLineEdit *edit)
    {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QMargins margins = edit->textMargins();
        return edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width()
               - margins.left() - margins.right() - 4;
    }

    // A value the station shows in a read-only line edit is shown whole (a
    // longer one scrolls its start out of sight).
    void checkValueText(QWidget *w)
    {
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (!edit || !edit->isReadOnly() || edit->text().isEmpty()
            || qobject_cast<const QAbstractSpinBox *>(edit->parentWidget())
            || qobject_cast<const QComboBox *>(edit->parentWidget()))
            return;
        report(edit, edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()) + 1,
               lineEditRoom(edit));
    }

    // A spin box shows its minimum and its maximum whole, as it formats them,
    // and never with group separators.
    void checkNumericEditor(QWidget *w)
    {
        auto *spin = qobject_cast<QAbstractSpinBox *>(w);
        auto *edit = spin ? spin->findChild<QLineEdit *>() : nullptr;
        if (!edit)
            return;
        if (spin->isGroupSeparatorShown())
            fault(QStringLiteral("%1: shows group separators").arg(placed(w)));
        QStringList extremes;
        {
            const QSignalBlocker blocker(spin);
            if (auto *i = qobject_cast<QSpinBox *>(spin)) {
                const int value = i->value();
                for (int v : {i->minimum(), i->maximum()}) {
                    i->setValue(v);
                    extremes << i->text();
                }
                i->setValue(value);
            } else if (auto *d = qobject_cast<QDoubleSpinBox *>(spin)) {
                const double value = d->value();
                for (double v : {d->minimum(), d->maximum()}) {
                    d->setValue(v);
                    extremes << d->text();
                }
                d->setValue(value);
            }
        }
        const int have = lineEditRoom(edit);
        for (const QString &text : qAsConst(extremes)) {
            if (text.contains(spin->locale().groupSeparator()))
                fault(QStringLiteral("%1: \"%2\" shows a group separator").arg(placed(w), text));
            report(w, text, edit->fontMetrics().horizontalAdvance(text) + 1, have);
        }
    }

    // A page list shows every entry whole at the window's size: nothing to
    // scroll to, every entry inside the view.
    void checkPageList(QWidget *w)
    {
        auto *list = qobject_cast<QListWidget *>(w);
        if (!list || list->count() == 0)
            return;
        list->doItemsLayout();
        const QRect view = list->viewport()->rect();
        if (list->verticalScrollBar()->maximum() > 0)
            fault(QStringLiteral("%1: %2 entries need scrolling").arg(placed(w)).arg(list->count()));
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            if (item->isHidden())
                continue;
            const QRect r = list->visualItemRect(item);
            if (!view.contains(r))
                fault(QStringLiteral("%1: entry %2 at %3 lies outside the view %4")
                          .arg(placed(w))
                          .arg(i)
                          .arg(windowRect(list->viewport(), r), windowRect(list->viewport(), view)));
        }
    }

    // Where a label draws its text (one line, without blanks at its ends),
    // in its own coordinates.
    static QRect labelTextRect(const QLabel *label)
    {
        const QRect room = labelRoom(label);
        const int indent = labelIndent(label);
        int width = labelTextWidth(label);
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        int x = room.left() + indent;
        if (align & Qt::AlignRight)
            x = room.right() + 1 - indent - width;
        else if (align & Qt::AlignHCenter)
            x = room.left() + (room.width() - width) / 2;
        // Blanks at either end of a plain text show nothing.
        const QString text = label->text();
        if (!richText(label)) {
            const QFontMetrics fm = label->fontMetrics();
            int lead = 0;
            while (lead < text.size() && text.at(lead).isSpace())
                ++lead;
            int trail = text.size();
            while (trail > lead && text.at(trail - 1).isSpace())
                --trail;
            const int before = fm.horizontalAdvance(text.left(lead));
            x += before;
            width -= before + fm.horizontalAdvance(text.mid(trail));
        }
        return QRect(x, room.top(), width, room.height());
    }

    // A label's contents less its margin, the indent it keeps from the
    // aligned side, whether it shows rich text and the width of its text
    // on one line.
    static QRect labelRoom(const QLabel *label)
    {
        const int m = label->margin();
        return label->contentsRect().adjusted(m, m, -m, -m);
    }
    static int labelIndent(const QLabel *label)
    {
        const int indent = label->indent();
        if (indent >= 0)
            return indent;
        return label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    }
    static bool richText(const QLabel *label)
    {
        return label->textFormat() == Qt::RichText
               || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    }
    static int labelTextWidth(const QLabel *label)
    {
        if (!richText(label))
            return label->fontMetrics().size(0, label->text()).width();
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        return qCeil(doc.idealWidth());
    }

    // A unit label: a label the form names a unit ("...Unit"), or whose text
    // is a unit: unit symbols (m, s, ms, us, µs, Hz, V, A, W, kg, mm, rpm,
    // %, °, ...) with powers (², ³), joined by "/" or "·" and grouped in
    // brackets ("m/s²", "%/(°/s)", "(m/s)/m", "1/s").
    static bool isUnitLabel(const QLabel *label)
    {
        const QString text = label->text().trimmed();
        if (text.isEmpty() || label->wordWrap() || !label->pixmap(Qt::ReturnByValue).isNull())
            return false;
        if (label->objectName().endsWith(QLatin1String("Unit")))
            return true;
        static const QString atom = QStringLiteral(
            "(?:%|°C?|Hz|kHz|mAh|mA|mV|ms|us|µs|rpm|kg|mm|cm|km|min|deg|Deg|Pa|hPa|m|s|V|A|W|g|h|1)[²³]?");
        static const QRegularExpression product(
            QStringLiteral("^%1(?:[/·]%1)*$").arg(atom));
        static const QRegularExpression bracket(QStringLiteral("\\(([^()]*)\\)([²³]?)"));
        // Brackets, innermost first, each a product of units, stand for one.
        QString rest = text;
        for (QRegularExpressionMatch m = bracket.match(rest); m.hasMatch(); m = bracket.match(rest)) {
            if (!product.match(m.captured(1)).hasMatch())
                return false;
            rest.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("m") + m.captured(2));
        }
        // A lone number is a value, not a unit.
        return rest != QLatin1String("1") && product.match(rest).hasMatch();
    }

    // A unit stands apart from what it belongs to: at least 3 px between
    // its text and the editor or value before it on its row (a sibling
    // label's text, a line edit, spin box, combo or check box whose
    // rectangle overlaps the unit's row by at least half the lower height).
    void checkUnitSpacing(QWidget *w)
    {
        auto *unit = qobject_cast<QLabel *>(w);
        if (!unit || !unit->parentWidget() || !isUnitLabel(unit))
            return;
        const QRect text = labelTextRect(unit).translated(unit->pos());
        const QRect row = unit->geometry();
        const QWidget *before = nullptr;
        QRect beforeText;
        for (QObject *o : unit->parentWidget()->children()) {
            auto *other = qobject_cast<QWidget *>(o);
            if (!other || other == unit || other->isWindow() || !other->isVisible())
                continue;
            QRect shown = other->geometry();
            if (auto *label = qobject_cast<QLabel *>(other)) {
                if (label->text().trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull()
                    || label->wordWrap())
                    continue;
                shown = labelTextRect(label).translated(label->pos());
            } else if (!qobject_cast<QLineEdit *>(other) && !qobject_cast<QAbstractSpinBox *>(other)
                       && !qobject_cast<QComboBox *>(other) && !qobject_cast<QCheckBox *>(other)) {
                continue;
            }
            const QRect g = other->geometry();
            const int overlap = qMin(g.bottom(), row.bottom()) - qMax(g.top(), row.top()) + 1;
            if (2 * overlap < qMin(g.height(), row.height()) || shown.left() >= text.left())
                continue;
            if (!before || shown.right() > beforeText.right()) {
                before = other;
                beforeText = shown;
            }
        }
        if (!before)
            return;
        const int gap = text.left() - beforeText.right() - 1;
        if (gap < 3) {
            const auto *label = qobject_cast<const QLabel *>(before);
            fault(QStringLiteral("%1: \"%2\" is %3 px from %4%5")
                      .arg(placed(unit), unit->text())
                      .arg(gap)
                      .arg(label ? QStringLiteral("\"%1\" in ").arg(label->text()) : QString(),
                           placed(before)));
        }
    }

    // A group box lies whole in its page's visible area: no parent up to
    // the window cuts it (what a scroll area's view cuts can be scrolled to;
    // its width is the scroll rule's).
    void checkGroupInView(QWidget *w)
    {
        auto *group = qobject_cast<QGroupBox *>(w);
        if (!group)
            return;
        const QWidget *window = group->window();
        const QRect whole = inWindow(group, group->rect());
        QRect seen = whole;
        const QWidget *cutBy = nullptr;
        for (const QWidget *p = group->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
            const auto *area = p->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(p->parentWidget())
                                                 : nullptr;
            if (area && area->viewport() == p)
                break;
            const QRect r = inWindow(p, p->rect());
            if (!cutBy && !r.contains(seen))
                cutBy = p;
            seen &= r;
        }
        seen &= window->rect();
        if (seen != whole)
            fault(QStringLiteral("%1 shows only %2 (cut by %3)")
                      .arg(placed(group), windowRect(window, seen), cutBy ? placed(cutBy) : placed(window)));
    }

    // A chart's readouts (its coloured value line and single values) are
    // drawn in the chart's panel beside the plot: no text of theirs over the
    // plot or its edge.
    void checkChartReadouts(QWidget *w)
    {
        auto *plot = qobject_cast<DataChartItem *>(w);
        if (!plot)
            return;
        const QRect plotRect = inWindow(plot, plot->rect());
        for (OvLiveChart *chart : plot->window()->findChildren<OvLiveChart *>()) {
            if (chart->chart() != plot)
                continue;
            QStringList names{chart->spec().valueLabel};
            for (const OvChartReadout &r : chart->spec().readouts)
                names << r.label;
            auto *page = qobject_cast<QWidget *>(chart->parent());
            for (const QString &name : qAsConst(names)) {
                QLabel *label = name.isEmpty() || !page ? nullptr : page->findChild<QLabel *>(name);
                if (!label || !label->isVisible())
                    continue;
                const TextRecording recording(label);
                for (const TextRecorder::Item &item : recording.items()) {
                    const QRect drawn = item.rect.toAlignedRect();
                    if (inWindow(label, drawn).intersects(plotRect))
                        fault(QStringLiteral("%1: \"%2\" drawn at %3 crosses the plot %4")
                                  .arg(placed(label), item.text, windowRect(label, drawn), placed(plot)));
                }
            }
        }
    }

    // A scroll area that holds a page shows it whole across: no horizontal
    // scroll bar (the installation wizard's steps in its stack).
    void checkHorizontalScroll(QWidget *w)
    {
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area || !area->widget() || area->horizontalScrollBar()->maximum() <= 0)
            return;
        fault(QStringLiteral("%1 needs a horizontal scroll bar: %2 is %3 px wide, the view %4 px")
                  .arg(placed(area), placed(area->widget()))
                  .arg(area->widget()->width())
                  .arg(area->viewport()->width()));
    }

    void measureLabel(QLabel *label)
    {
        const QString text = label->text();
        if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
            return;
        const QFontMetrics fm = label->fontMetrics();
        const QRect room = labelRoom(label);
        const int have = room.width() - labelIndent(label);
        const bool rich = richText(label);
        if (label->wordWrap()) {
            // Wrapped text: every word fits the width, the lines the height.
            report(label, text, label->heightForWidth(label->width()), label->height());
            for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
                if (!rich)
                    report(label, word, fm.horizontalAdvance(word), have);
            return;
        }
        if (!rich && text.contains(QLatin1Char('\n')))
            report(label, text, fm.size(0, text).height(), room.height());
        report(label, text, labelTextWidth(label), have);
    }

    // A button's style option as the style sees it, and the width its text
    // (and icon) takes.
    static QStyleOptionButton buttonOption(const QAbstractButton *button)
    {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        return opt;
    }
    static int buttonNeed(const QAbstractButton *button)
    {
        int need = mnemonicWidth(button->fontMetrics(), button->text());
        if (!button->icon().isNull())
            need += button->iconSize().width() + 4;
        return need;
    }

    void measureIndicatorButton(QAbstractButton *button, QStyle::SubElement contents)
    {
        if (button->text().isEmpty())
            return;
        const QStyleOptionButton opt = buttonOption(button);
        const QRect room = button->style()->subElementRect(contents, &opt, button);
        report(button, button->text(), buttonNeed(button), room.width());
    }

    // The room a push button's style gives its text (less a menu's arrow).
    static QRect pushButtonRoom(const QPushButton *button)
    {
        QStyleOptionButton opt = buttonOption(button);
        if (button->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (button->menu())
            opt.features |= QStyleOptionButton::HasMenu;
        QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        if (button->menu())
            room.setWidth(room.width() - button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button));
        return room;
    }

    void measurePushButton(QPushButton *button)
    {
        if (!button->text().isEmpty())
            report(button, button->text(), buttonNeed(button), pushButtonRoom(button).width());
    }

    void measureToolButton(QToolButton *button)
    {
        if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        report(button, button->text(), button->sizeHint().width(), button->width());
    }

    void measureGroupTitle(QGroupBox *group)
    {
        if (group->title().isEmpty())
            return;
        const QRect title = groupTitleRect(group);
        const int need = qMax(title.left(), 0) + mnemonicWidth(group->fontMetrics(), group->title());
        report(group, group->title(), need, group->width());
    }

    void measureCombo(QComboBox *combo)
    {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        opt.iconSize = combo->iconSize();
        opt.subControls = QStyle::SC_All;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                           QStyle::SC_ComboBoxEditField, combo);
        // The shown item is drawn one pixel in from each side of the field.
        const int have = field.width() - 2;
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            if (text.isEmpty())
                continue;
            int need = combo->fontMetrics().horizontalAdvance(text);
            if (!combo->itemIcon(i).isNull())
                need += combo->iconSize().width() + 4;
            report(combo, text, need, have);
        }
    }
};

// Flies the simulator's circle (the multirotor's, the slowest, takes 160 s)
// and hands every subframe of each telemetry tick to the vehicle's live
// telemetry page, measuring its values after each tick: every heading,
// attitude and acceleration the flight passes through is shown whole.
void flyCircle(GNCParaConfigMainWindow &window, SimController &controller, FitCheck &check)
{
    OvDisplayPace::setDrawEveryChange(true);
    for (OvTelemetryPage *page : window.findChildren<OvTelemetryPage *>()) {
        if (page->layout().vehicleType != controller.vehicleType())
            continue;
        for (int tick = 0; tick < 1600; ++tick) {
            for (const QByteArray &frame : controller.telemetryFrames()) {
                for (const QByteArray &sub : SimFrameLink::subframes(frame)) {
                    if (sub.size() >= 2 && uchar(sub.at(1)) == sub.size() - 2)
                        page->handleTelemetry(reinterpret_cast<const uchar *>(sub.constData()) + 2,
                                              uchar(sub.at(1)), uchar(sub.at(0)));
                }
            }
            check.measureValues(page);
        }
    }
    OvDisplayPace::setDrawEveryChange(false);
}

} // namespace

Q_DECLARE_METATYPE(QVector<SimInstallGuide::Module>)

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindow_data();
    void mainWindow();
    void startupDialogs();
    void wizardFirmwareStep();
    void avionicsModules_data();
    void avionicsModules();
    void rulesSeeFaults_data();
    void rulesSeeFaults();
    void blockListsFitTheScreen_data();
    void blockListsFitTheScreen();
    void engineToolTipsFit_data();
    void engineToolTipsFit();

private:
    std::unique_ptr<apptest::EnglishTranslation> english;
    QTemporaryDir logDir;
    QString logPath;
};

void TestTextFit::initTestCase()
{
    ovInitResources();
    english.reset(new apptest::EnglishTranslation);
    QVERIFY2(english->loaded(), "the compiled English translation is missing beside the test");
    // The operation log, where the boxes' lists are written too: the
    // process writes the one file opened by its first line (a window names
    // a file of its own later, which is never opened).
    QVERIFY(logDir.isValid());
    apptest::logInto(logDir.path());
    logPath = OVLogger::instance()->fileName();
    OVLogger::instance()->info(true, "%s", "text fit tests");
    QVERIFY2(QFileInfo(logPath).size() > 0, "the operation log is open elsewhere");
}

void TestTextFit::mainWindow_data()
{
    // Groups and pages only some controllers and settings have too.
    apptest::addStationVariantRows();
}

void TestTextFit::mainWindow()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(bool, tiltRotor);
    TempWorkDir work;
    DialogRecorder boxes;
    const quint16 stationPort = testports::claimUdpPort();
    SimPeer sim(vehicle, stationPort, deviceCode);
    // The controller says nothing: the firmware each walk sees is the one
    // announced below, never a version reply arriving halfway through.
    sim.controller.setSilent(true);
    OvStratelInstance *state = OvStratelInstance::instance();
    const bool tiltBefore = state->tiltRotorFeature();
    const tVer firmwareBefore = state->firmwareVersion();
    state->setTiltRotorFeature(tiltRotor);
    QVERIFY(writeFile(work.path() + "/sysconfig.xml", sysconfigXml(vehicle, sim.port(), stationPort)));
    // The editor limits the station is shipped with: the range labels show them.
    QVERIFY(QFile::copy(QStringLiteral(GNC_SOURCE_DIR "/config/gncctrlparaformconfig.xml"),
                        work.path() + "/gncctrlparaformconfig.xml"));
    OvStratelInstance::instance()->setFirmwareType(vehicle);

    QTranslator unused;
    QMap<QString, QString> files{{QStringLiteral("en_US"), english->filePath()}};
    GNCParaConfigMainWindow window;
    window.setTranslator(&unused, &files);
    window.setLanguage(QStringLiteral("en_US"));
    window.show();
    state->setTiltRotorFeature(tiltBefore);
    // The controller's version as the detector reports it (a row without a
    // board: the simulator's own board for the vehicle type).
    const int board = deviceCode ? deviceCode : SimController::defaultDeviceCode(vehicle);
    setDevice(board, 2, 3, 4);
    window.onUpdateGNCVerType();

    // The status bar with values as wide as a flight gives them.
    TelemetryKeyItem item;
    item.navStatus = 0; // "AHRS", the wider of the two
    item.satelliteCount = 28;
    item.airspeed = 9999;           // 99.99 m/s
    item.voltage = 5040;            // 50.40 V
    item.relativeAltitude = -1234560; // -1234.56 m
    qstrncpy(item.modeName, "Auto", sizeof item.modeName);
    item.duration = 65535;
    item.fwOutputs[3] = item.mrOutputs[3] = 200; // 100 %, the widest gauge caption
    window.onUpdateBottomItem(item);
    OvDisplayPace::drawWaiting(); // as the display clock's tick draws it

    FitCheck check;
    check.walk(&window);
    if (!deviceCode && !tiltRotor) // the live values are the vehicle type's alone
        flyCircle(window, sim.controller, check);
    // The groups only controllers newer than any gate have.
    setDevice(board, 99);
    window.onUpdateGNCVerType();
    check.walk(&window);

    CommunicationCfgDialog *link = window.findChild<CommunicationCfgDialog *>();
    QVERIFY(link);
    link->show();
    for (const char *mode : {"RadioBtn_UDPMode", "RadioBtn_SerialPortMode"}) {
        auto *radio = link->findChild<QRadioButton *>(QLatin1String(mode));
        QVERIFY(radio);
        radio->setChecked(true);
        check.walk(link);
    }
    link->hide();

    // The installation guide: the welcome page, then the wizard with each
    // of its steps.
    window.onInstallGuideTrigged();
    auto *welcome = window.findChild<WizardWelcomeForm *>();
    QVERIFY(welcome);
    check.walk(welcome);
    welcome->findChild<QPushButton *>("BtnStart")->click();
    auto *wizard = window.findChild<InstallWizardForm *>();
    QVERIFY(wizard);
    check.walk(wizard);
    state->setFirmwareVersion(firmwareBefore);

    QVERIFY2(check.faults.isEmpty(), qPrintable(check.summary()));
    QVERIFY(check.measured > 0); // the walk reached the widgets
}

void TestTextFit::startupDialogs()
{
    FitCheck check;
    {
        OvStartupWaitDialog wait;
        wait.show();
        check.walk(&wait);
    }
    {
        OvSelectFirmwareDialog select;
        select.show();
        check.walk(&select);
        // Each choice and each detected type shows its own line.
        for (const char *name : {"btnMR", "btnFW", "btnQP"}) {
            auto *button = select.findChild<QPushButton *>(QLatin1String(name));
            QVERIFY(button);
            button->click();
            check.walk(&select);
        }
        for (int type = 1; type <= 3; ++type) {
            select.onFirwareProtocolType(type);
            check.walk(&select);
        }
    }
    QVERIFY2(check.faults.isEmpty(), qPrintable(check.summary()));
}

// The installation wizard's firmware step on every vehicle, with each
// verdict the update list can give on the controller's firmware.
void TestTextFit::wizardFirmwareStep()
{
    FitCheck check;
    OvFirmRemFileInfo &list = OvStratelInstance::instance()->firmRemFileInfo;
    for (int vehicle = 1; vehicle <= 3; ++vehicle) {
        // The simulator's board runs 2.3.4: not listed, outdated, latest.
        for (const char *newest : {"", "2.3.5", "2.3.4"}) {
            list.clear();
            if (*newest) {
                auto *item = new OvFirmwareItem;
                item->type = SimController::defaultDeviceCode(vehicle);
                item->version = QLatin1String(newest);
                item->versionCode = OvFirmwareItem::codeOf(item->version);
                list.append(item);
            }
            apptest::FakeLink link(vehicle);
            FirmwareDetectForm page(nullptr, &link.looper);
            page.setProtocol(link.protocol());
            link.looper.registerHandler(&page);
            page.retranslate();
            page.show();
            QTest::mouseClick(page.findChild<QPushButton *>("BtnCheckFirmware"), Qt::LeftButton);
            link.pump();
            QVERIFY(page.firmwareChecked());
            check.walk(&page);
            link.looper.unregisterHandler(&page);
        }
    }
    list.clear();
    QVERIFY2(check.faults.isEmpty(), qPrintable(check.summary()));
    QVERIFY(check.measured > 0);
}

void TestTextFit::avionicsModules_data()
{
    QTest::addColumn<QVector<SimInstallGuide::Module>>("modules");
    using M = SimInstallGuide::Module;
    // Serial, version, channel (0 CH1, 1 CH2, else unknown), scope (0
    // avionics, else UAV): every text the module rows and buttons can show.
    QTest::newRow("CH1 avionics, CH2 UAV")
        << QVector<M>{M{0x1A2B, 1, 2, 3, 0, 0}, M{0x2C3D, 1, 2, 3, 1, 1}};
    QTest::newRow("CH2 UAV, CH1 avionics")
        << QVector<M>{M{0x1A2B, 1, 2, 3, 1, 1}, M{0x2C3D, 1, 2, 3, 0, 0}};
    QTest::newRow("channels unknown") << QVector<M>{M{0x0100, 1, 0, 0, 7, 1}, M{0x0200, 1, 0, 0, 7, 0}};
}

// The installation guide's avionics modules, shown once the bus answered
// (a board that carries them, two polls on the page's clock).
void TestTextFit::avionicsModules()
{
    QFETCH(QVector<SimInstallGuide::Module>, modules);
    FitCheck check;
    PageRig<InstallationGuideForm> rig(1, 41);
    qint64 now = 1000000;
    rig.page.setClock([&now] { return now; });
    SimInstallGuide::setModules(rig.link.sim, modules);
    for (int poll = 0; poll < 2; ++poll, now += 4000) {
        QVERIFY(QMetaObject::invokeMethod(&rig.page, "onQueryAvailableAMDevTimeout"));
        rig.link.pump();
    }
    rig.page.show();
    QVERIFY(!rig.w<QGroupBox>("group_AMCHSetting")->isHidden());
    check.walk(&rig.page);
    QVERIFY2(check.faults.isEmpty(), qPrintable(check.summary()));
    QVERIFY(check.measured > 0);
}

void TestTextFit::rulesSeeFaults_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("kind"); // the rule that must report it; empty: none
    QTest::newRow("unit glued to its caption") << "unit glued" << "unit spacing";
    QTest::newRow("unit by its text, glued") << "unit text glued" << "unit spacing";
    QTest::newRow("unit 4 px from its caption") << "unit apart" << "";
    QTest::newRow("group cut by a narrower stack") << "group cut" << "group in view";
    QTest::newRow("button text wider than the button") << "button cut" << "painted text";
    QTest::newRow("readout over the plot's edge") << "readout on plot" << "chart readout";
    QTest::newRow("readout beside the plot") << "readout beside plot" << "";
    QTest::newRow("page wider than its scroll area") << "page scrolls" << "scroll";
    QTest::newRow("tooltip on one long line") << "tooltip long" << "tooltip";
    QTest::newRow("tooltip broken into lines") << "tooltip lines" << "";
}

// Each rule sees the fault it is written for on a small page of its own,
// and a page laid out right passes.
void TestTextFit::rulesSeeFaults()
{
    QFETCH(QString, fixture);
    QFETCH(QString, kind);
    QWidget page;
    page.setFixedSize(400, 200);
    const auto label = [&page](const char *text, const QRect &r, Qt::Alignment align = Qt::AlignLeft) {
        auto *l = new QLabel(QString::fromUtf8(text), &page);
        l->setGeometry(r);
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    if (fixture.startsWith("unit")) {
        QLabel *caption = label("Target height", QRect(10, 10, 120, 20), Qt::AlignRight);
        const int end = 10 + 120 + (fixture == "unit apart" ? 4 : 0);
        caption->setObjectName("label_TargetHeight");
        if (fixture == "unit text glued")
            label("%/(°/s)", QRect(end, 10, 60, 20)); // no name: the text says it
        else
            label("m", QRect(end, 10, 20, 20))->setObjectName("label_TargetHeightUnit");
    } else if (fixture == "group cut") {
        auto *stack = new QStackedWidget(&page);
        stack->setGeometry(0, 0, 200, 150);
        auto *inner = new QWidget;
        inner->setFixedSize(240, 150);
        stack->addWidget(inner);
        auto *group = new QGroupBox(QStringLiteral("Group"), inner);
        group->setGeometry(100, 10, 120, 100);
    } else if (fixture == "button cut") {
        auto *button = new QPushButton(QStringLiteral("Set to avionics"), &page);
        button->setGeometry(10, 10, 60, 30);
    } else if (fixture.startsWith("readout")) {
        auto *plot = new DataChartItem(&page);
        plot->setObjectName("chart");
        plot->setGeometry(10, 10, 200, 100);
        label("[1.0, 2.0, 3.0]", QRect(fixture == "readout on plot" ? 200 : 212, 90, 120, 20))
            ->setObjectName("label_Readout");
        OvLiveChartSpec spec;
        spec.chart = "chart";
        spec.valueLabel = "label_Readout";
        spec.plainReadout = true;
        spec.series = {OvChartSeries::i16(0, 1.0, 1)};
        new OvLiveChart(&page, spec);
    } else if (fixture.startsWith("tooltip")) {
        auto *edit = new QLineEdit(&page);
        edit->setGeometry(10, 10, 100, 24);
        const QString tip = QStringLiteral("The imported file held no value for this, so the flight controller "
                                           "keeps its own. The value shown is the one read before the import; "
                                           "it is not sent until it is downloaded again or changed.");
        edit->setToolTip(fixture == "tooltip long" ? tip
                                                   : QString(tip).replace(QStringLiteral(". "), QStringLiteral(".\n"))
                                                         .replace(QStringLiteral(", so"), QStringLiteral(",\nso"))
                                                         .replace(QStringLiteral("; "), QStringLiteral(";\n")));
    } else if (fixture == "page scrolls") {
        auto *area = new QScrollArea(&page);
        area->setGeometry(0, 0, 300, 180);
        auto *wide = new QWidget;
        wide->setFixedSize(360, 100);
        area->setWidget(wide);
    }
    page.show();
    FitCheck check;
    check.walk(&page);
    QStringList seen;
    for (const QString &line : qAsConst(check.faults))
        seen << line.section(QLatin1String(": "), 0, 0);
    if (kind.isEmpty())
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join('\n')));
    else
        QVERIFY2(seen.contains(kind), qPrintable(check.faults.join('\n')));
}

void TestTextFit::blockListsFitTheScreen_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<QString>("form"); // of the file exported and imported
    // The quad-plane of device code 35 shows the camera's yaw control, a
    // block the background list holds too.
    const struct
    {
        const char *name;
        int vehicle;
        int code;
    } boards[] = {{"MR", 1, 0}, {"FW", 2, 0}, {"QP", 3, 0}, {"QP, code 35", 3, 35}};
    for (const auto &board : boards)
        for (const char *form : {"JSON", "partial JSON", "XML"})
            QTest::addRow("%s, %s", board.name, form) << board.vehicle << board.code << QString::fromLatin1(form);
}

namespace {

// The block id a box or log line names a block by ("... (0x0F06)"), empty
// for a name without one.
QString namedId(const QString &name, QString *upToId = nullptr)
{
    static const QRegularExpression id(QStringLiteral(" \\((0x[0-9A-F]{4})\\)"));
    const QRegularExpressionMatch m = id.match(name);
    if (upToId)
        *upToId = m.hasMatch() ? name.left(m.capturedEnd()) : name;
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

// The boxes that name blocks, with their longest lists: the export, the
// import of its file (whole, or a JSON file lacking a page's block, or XML)
// and the upload of all on a station that read nothing but the rate gain
// schedule (which no upload of all sends), with every page switched on.
// Each names every block once (by its id), in words (no bare
// id, no translation id), under its reason, and by one name: a block with a
// parameter-block id by a name ending with it, the same in every box and in
// the operation log, which lists each reason's blocks on an entry of its
// own, as the box does; no reason speaks of a file form not used. On a
// screen of 1280 x 720 and of 1600 x 1000 each box lies inside the screen's
// free area with room for a title bar, its head and buttons in sight, and a
// list taller than the room scrolls under a line per reason.
void TestTextFit::blockListsFitTheScreen()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(QString, form);
    const bool xml = form == QLatin1String("XML");
    const bool partial = form == QLatin1String("partial JSON");
    // The switched pages take part in the upload too, as the settings that
    // built them stay on. A controller of today: download-all leaves the
    // multirotor's rate gain schedule out.
    const apptest::EveryPageSwitchedOn switchedOn;
    apptest::StationWindow station(vehicle, deviceCode ? deviceCode : SimController::defaultDeviceCode(vehicle),
                                   SimController::Version{2, 20, 0});
    QVERIFY(station.ready());
    GNCParaConfigMainWindow &w = station.window();
    QVERIFY(apptest::waitFor([&] { return w.isLooperStarted(); }, 5000));
    // The controller's version and build time: a file holds a parameter
    // set of this station with them only.
    auto *info = qobject_cast<OtherInfoPageForm *>(w.containerPage(GNCParaConfigMainWindow::InformationContainer));
    QVERIFY(info);
    QVERIFY(apptest::waitFor([&] {
        info->onGetVersionType();
        info->versionPage()->requestBuildTime();
        QTest::qWait(100);
        return !info->versionPage()->buildTimeText().isEmpty() && !info->versionPage()->versionText().isEmpty();
    }, 10000));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVector<OvDialogService::Listing> listings;
    QVector<QVector<apptest::LoggedList>> logged;
    apptest::DialogRecorder boxes;
    std::unique_ptr<apptest::LogTap> log;
    // A box's log entries: those of each `what` in turn.
    const auto listed = [&](const char *head, std::initializer_list<const char *> whats) {
        QVERIFY2(!boxes.boxes.isEmpty() && OvDialogService::lastListing().head.startsWith(QLatin1String(head)),
                 qPrintable(boxes.boxes.isEmpty() ? QString() : boxes.boxes.last().text));
        listings << OvDialogService::lastListing();
        QVector<apptest::LoggedList> entries;
        for (const char *what : whats)
            entries += apptest::loggedLists(log->lines(), QLatin1String(what));
        logged << entries;
        boxes.boxes.clear();
    };
    // The multirotor's rate gain schedule, read on its page: the file gives
    // it values, which no upload of all sends, and upload-all's box names it
    // under a reason of its own.
    bool gainRead = false;
    for (OvParamPage *page : w.findChildren<OvParamPage *>())
        for (int b = 0; b < page->blocks().size(); ++b)
            if (page->isAvailable(b) && !page->blocks().at(b).command.isSet() && page->blockId(b) == 0x01C6) {
                page->downloadBlock(b);
                QVERIFY(apptest::waitFor([&] { return page->unit(b).hasData; }, 5000));
                gainRead = true;
            }
    QString file = dir.filePath(xml ? QStringLiteral("set.xml") : QStringLiteral("set.json"));
    log.reset(new apptest::LogTap(logPath));
    emit w.exportParaToFile(file);
    listed("The parameters were exported.", {"Exported without values"});
    QString removed; // the id of the page's block the partial file lacks
    if (partial) {
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(exported.readAll()).object();
        const QList<int> background = w.backgroundSync().blockIds();
        for (OvParamPage *page : w.findChildren<OvParamPage *>()) {
            for (int b = 0; b < page->blocks().size() && removed.isEmpty(); ++b) {
                const OvParamBlock &block = page->blocks().at(b);
                const QString key = block.fileKey(true);
                if (!page->isAvailable(b) || !page->operatorCanRead(b) || !block.inFiles || !block.fileImport
                    || block.records != 1 || block.command.isSet() || !block.reportParts.isEmpty()
                    || key.contains(QLatin1Char('/')) || background.contains(int(page->blockId(b))))
                    continue;
                if (apptest::removeKey(root, key))
                    removed = namedId(page->recordLine(b, 0));
            }
            if (!removed.isEmpty())
                break;
        }
        QVERIFY(!removed.isEmpty());
        file = dir.filePath(QStringLiteral("partial.json"));
        QVERIFY(apptest::writeFile(file, QJsonDocument(root).toJson()));
    }
    log.reset(new apptest::LogTap(logPath));
    emit w.importParaFromFile(file, true);
    listed(partial ? "Parameter blocks imported:" : "The parameters were imported.", {"Not restored by the import"});
    log.reset(new apptest::LogTap(logPath));
    w.startUploadAll();
    QVERIFY(apptest::waitFor([&] { return !boxes.boxes.isEmpty(); }, 20000));
    listed("Some parameters were not uploaded.", {"Passed over in the upload of all parameters, no value to send",
                                                  "Passed over in the upload of all parameters"});
    const QVector<OvDialogService::Section> &uploadSections = listings.last().sections;
    QCOMPARE(std::any_of(uploadSections.cbegin(), uploadSections.cend(),
                         [](const OvDialogService::Section &section) {
                             return section.reason
                                    == QCoreApplication::translate("GNCParaConfigMainWindow", "MsgNotInUploadAll");
                         }),
             gainRead);

    // What is named without a block id: the records of the pages' own
    // commands, and of blocks without an id on the controller.
    QSet<QString> withoutId;
    for (OvParamPage *page : w.findChildren<OvParamPage *>())
        for (int b = 0; b < page->blocks().size(); ++b)
            for (int r = 0; r < page->blocks().at(b).records; ++r)
                if (page->blocks().at(b).command.isSet() || page->blockId(b, r) == 0)
                    withoutId.insert(page->recordLine(b, r));
    QHash<QString, QString> nameOfId; // one name for each block, in every box and log entry
    const auto oneName = [&](const QString &what, const QString &name) {
        QString upToId;
        const QString id = namedId(name, &upToId);
        if (id.isEmpty()) {
            QVERIFY2(withoutId.contains(name.section(QStringLiteral(" ("), 0, 0)), qPrintable(what + ": no id: " + name));
            return;
        }
        QVERIFY2(nameOfId.value(id, upToId) == upToId,
                 qPrintable(what + ": " + upToId + " and elsewhere " + nameOfId.value(id)));
        nameOfId.insert(id, upToId);
    };
    for (int n = 0; n < listings.size(); ++n) {
        const OvDialogService::Listing &listing = listings.at(n);
        const QString what = listing.head.section(QLatin1Char(' '), 0, 3);
        QVERIFY2(!listing.sections.isEmpty(), qPrintable(what));
        QStringList names;
        QSet<QString> ids;
        for (const OvDialogService::Section &section : listing.sections) {
            QVERIFY2(!section.reason.startsWith(QLatin1String("Msg")), qPrintable(section.reason));
            // Only the import speaks of its file's form.
            const bool import = n == 1;
            QVERIFY2(!section.reason.contains(QLatin1String("XML")) || (import && xml), qPrintable(section.reason));
            QVERIFY2(!section.reason.contains(QLatin1String("JSON")) || (import && !xml), qPrintable(section.reason));
            names += section.names;
        }
        for (const QString &name : qAsConst(names)) {
            QVERIFY2(names.count(name) == 1, qPrintable(what + ": twice: " + name));
            const QString id = namedId(name);
            QVERIFY2(id.isEmpty() || !ids.contains(id), qPrintable(what + ": twice: " + id));
            ids.insert(id);
            oneName(what, name);
            QVERIFY2(!QRegularExpression(QStringLiteral("^0x[0-9A-Fa-f]{4}$")).match(name).hasMatch(),
                     qPrintable(what + ": " + name));
            QVERIFY2(!QRegularExpression(QStringLiteral("\\b(Msg|Lab)[A-Z]\\w+")).match(name).hasMatch(),
                     qPrintable(what + ": " + name));
        }
        // The operation log: an entry per reason, naming its blocks as the
        // box does.
        QCOMPARE(logged.at(n).size(), listing.sections.size());
        for (int k = 0; k < listing.sections.size(); ++k)
            QCOMPARE(logged.at(n).at(k).names, listing.sections.at(k).names);
        for (const QRect &area : {QRect(0, 0, 1280, 720), QRect(0, 0, 1600, 1000)}) {
            std::unique_ptr<QDialog> box(OvDialogService::listingBox(nullptr, listing, area));
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box.get()));
            const QString where = QStringLiteral("%1 at %2 x %3").arg(what).arg(area.width()).arg(area.height());
            // With GNC_TEXTFIT_SHOTS naming a folder, each box is saved there too.
            const QString shots = qEnvironmentVariable("GNC_TEXTFIT_SHOTS");
            if (!shots.isEmpty())
                box->grab().save(QStringLiteral("%1/%2-box%3-%4x%5.png")
                                     .arg(shots, QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_")))
                                     .arg(n)
                                     .arg(area.width())
                                     .arg(area.height()));
            const QRect frame = box->frameGeometry();
            QVERIFY2(area.contains(frame), qPrintable(where));
            QVERIFY2(frame.top() - area.top() >= 24, qPrintable(where)); // a title bar above it
            auto *scroll = box->findChild<QScrollArea *>(QStringLiteral("ovListingScroll"));
            auto *summary = box->findChild<QLabel *>(QStringLiteral("ovListingSummary"));
            for (QWidget *part : {static_cast<QWidget *>(box->findChild<QLabel *>(QStringLiteral("ovListingHead"))),
                                  static_cast<QWidget *>(box->findChild<QDialogButtonBox *>(QStringLiteral("ovListingButtons"))),
                                  static_cast<QWidget *>(scroll)}) {
                QVERIFY2(part && part->isVisible(), qPrintable(where));
                QVERIFY2(box->rect().contains(QRect(part->mapTo(box.get(), QPoint()), part->size())),
                         qPrintable(where));
            }
            // Every reason in sight: in the list, or in the summary while
            // the list scrolls.
            const bool scrolls = scroll->verticalScrollBar()->maximum() > 0;
            QCOMPARE(summary->isVisible(), scrolls);
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
            if (scrolls)
                QCOMPARE(summary->text().count(QLatin1Char('\n')) + 1, listing.sections.size());
        }
    }
    // The block the partial file lacked: not restored, under the reason
    // that says so, then passed over by the upload, by one name.
    if (partial) {
        const OvDialogService::Section &first = listings.at(1).sections.first();
        QCOMPARE(first.reason, QCoreApplication::translate("GNCParaConfigMainWindow", "MsgImportNotTaken"));
        QVERIFY2(std::any_of(first.names.cbegin(), first.names.cend(),
                             [&](const QString &name) { return namedId(name) == removed; }),
                 qPrintable(removed));
        QVERIFY(nameOfId.contains(removed));
    }
}

void TestTextFit::engineToolTipsFit_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << 1;
    QTest::newRow("FW") << 2;
    QTest::newRow("QP") << 3;
}

// The tooltips the engine sets on editors, in English, measured with the
// tooltip's font and the editor's own: of values read from the controller
// that a page cannot show as they stand (the simulator's edge store: past
// an editor's limits, not in a list), and, after an import of a file that
// holds no values, of every editor it passed over (the controller keeps
// its own), those values among them. None is wider than kToolTipMaxWidth.
void TestTextFit::engineToolTipsFit()
{
    QFETCH(int, vehicle);
    const apptest::EveryPageSwitchedOn switchedOn;
    apptest::StationWindow station(vehicle, SimController::defaultDeviceCode(vehicle),
                                   SimController::Version{2, 20, 0}, SimController::Store::Edge);
    QVERIFY(station.ready());
    GNCParaConfigMainWindow &w = station.window();
    QVERIFY(apptest::waitFor([&] { return w.isLooperStarted() && w.msgLooper()->isLinkOpen(); }, 5000));
    w.msgLooper()->setRate(100);
    apptest::DialogRecorder boxes;
    QVERIFY(w.startDownloadAll());
    QVERIFY(apptest::waitFor([&] { return !boxes.boxes.isEmpty(); }, 60000));
    boxes.boxes.clear();
    // The editors whose tooltip begins with the words of one of the engine's.
    const auto tipped = [&w](const char *start) {
        int n = 0;
        for (QWidget *editor : w.findChildren<QWidget *>())
            n += editor->toolTip().startsWith(QLatin1String(start)) ? 1 : 0;
        return n;
    };
    QVERIFY(tipped("The flight controller holds a value") > 0);
    FitCheck read;
    read.checkToolTips(&w);
    QVERIFY2(read.faults.isEmpty(), qPrintable(read.summary()));

    // A file of this set in which no record holds values.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString file = dir.filePath(QStringLiteral("set.json"));
    emit w.exportParaToFile(file);
    QFile exported(file);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    std::function<void(QJsonObject &)> withoutValues = [&withoutValues](QJsonObject &o) {
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it.key() == QLatin1String("VerNo")) {
                it.value() = 0;
            } else if (it.value().isObject()) {
                QJsonObject inner = it.value().toObject();
                withoutValues(inner);
                it.value() = inner;
            }
        }
    };
    QJsonObject root = QJsonDocument::fromJson(exported.readAll()).object();
    withoutValues(root);
    file = dir.filePath(QStringLiteral("empty.json"));
    QVERIFY(apptest::writeFile(file, QJsonDocument(root).toJson()));
    emit w.importParaFromFile(file, true);
    QVERIFY(tipped("The imported file held no value") > 0);
    FitCheck kept;
    kept.checkToolTips(&w);
    QVERIFY2(kept.faults.isEmpty(), qPrintable(kept.summary()));
}

QTEST_MAIN(TestTextFit)
#include "test_textfit.moc"
