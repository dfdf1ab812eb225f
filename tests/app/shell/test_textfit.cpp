// Every English text the station shows fits its widget, and every widget
// shows where the operator can see it. The main window is built for each
// vehicle type with the compiled English translation, offscreen at its own
// size, and walked through the widget tree: every page of every stacked
// widget (the content guide's containers, their pages and the tabs in them)
// is brought to the front in turn, and every visible widget is held to the
// rules of the table in FitCheck: labels, buttons, check boxes, radio
// buttons, group-box titles and combo-box items are measured with their font
// against the room their widget gives them; tab texts and the captions
// widgets paint themselves lie inside their tab or widget; read-only values
// (the live telemetry's over a whole simulated flight) are shown whole; every
// widget lies inside its parent (and so inside the window); sibling group
// boxes do not overlap; no box is empty without a name (a group box without a
// title, an empty read-only text box without a placeholder); a numeric
// editor shows its minimum and maximum whole, without group separators; a
// page list shows every entry without scrolling. The link dialog (in both
// link modes), the start-up dialogs, the installation guide's welcome page
// and its wizard with each of its steps are measured the same way. Pages
// added later are checked without a change here.

#include "apptestsupport.h"

#include "communicationcfgdialog.h"
#include "fakelink.h"
#include "firmwaredetectform.h"
#include "gncparaconfigmainwindow.h"
#include "installwizardform.h"
#include "ovfirmremfileinfo.h"
#include "ovresources.h"
#include "ovdisplaypace.h"
#include "ovselectfirmwaredialog.h"
#include "ovstartupwaitdialog.h"
#include "ovstratelinstance.h"
#include "ovtelemetrypage.h"
#include "progressbar.h"
#include "simframelink.h"
#include "telemetrykeyitem.h"
#include "wizardwelcomeform.h"

#include <QtCore/QTranslator>
#include <QtGui/QPaintEngine>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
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
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtTest/QtTest>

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

// A rectangle in its window's coordinates, as "x,y wxh".
QString windowRect(const QWidget *w, const QRect &local)
{
    const QRect r(w->mapTo(w->window(), local.topLeft()), local.size());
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

    // Texts a widget draws itself, as drawn: each tab's text whole inside its
    // tab, a gauge's caption inside the gauge.
    void measurePaintedText(QWidget *w)
    {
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
    // contents) are not held to their parent's rectangle.
    static bool freeChild(const QWidget *w)
    {
        const QWidget *p = w->parentWidget();
        if (!p || w->isWindow())
            return true;
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p)
            || qobject_cast<const QAbstractScrollArea *>(p))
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

    void measureLabel(QLabel *label)
    {
        const QString text = label->text();
        if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
            return;
        const QFontMetrics fm = label->fontMetrics();
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        const int have = room.width() - indent;
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (label->wordWrap()) {
            // Wrapped text: every word fits the width, the lines the height.
            report(label, text, label->heightForWidth(label->width()), label->height());
            for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
                if (!rich)
                    report(label, word, fm.horizontalAdvance(word), have);
            return;
        }
        int need = 0;
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            need = qCeil(doc.idealWidth());
        } else {
            const QSize size = fm.size(0, text);
            need = size.width();
            if (text.contains(QLatin1Char('\n')))
                report(label, text, size.height(), room.height());
        }
        report(label, text, need, have);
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

    void measurePushButton(QPushButton *button)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton opt = buttonOption(button);
        if (button->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (button->menu())
            opt.features |= QStyleOptionButton::HasMenu;
        int have = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button).width();
        if (button->menu())
            have -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button);
        report(button, button->text(), buttonNeed(button), have);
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

// The English translation the build compiles beside the tests.
struct English
{
    English()
    {
        loaded = translator.load(QCoreApplication::applicationDirPath() + "/stratel_en_US.qm");
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~English() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindow_data();
    void mainWindow();
    void startupDialogs();
    void wizardFirmwareStep();

private:
    std::unique_ptr<English> english;
};

void TestTextFit::initTestCase()
{
    ovInitResources();
    english.reset(new English);
    QVERIFY2(english->loaded, "the compiled English translation is missing beside the test");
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
    const quint16 stationPort = freeUdpPort();
    SimPeer sim(vehicle, stationPort, deviceCode);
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
    QMap<QString, QString> files{{QStringLiteral("en_US"), english->translator.filePath()}};
    GNCParaConfigMainWindow window;
    window.setTranslator(&unused, &files);
    window.setLanguage(QStringLiteral("en_US"));
    window.show();
    state->setTiltRotorFeature(tiltBefore);
    if (deviceCode) {
        // The controller's version as the detector reports it.
        tVer version;
        version.deviceCode = uchar(deviceCode);
        version.major = 2;
        version.minor = 3;
        version.patch = 4;
        state->setFirmwareVersion(version);
        window.onUpdateGNCVerType();
    }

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

QTEST_MAIN(TestTextFit)
#include "test_textfit.moc"
