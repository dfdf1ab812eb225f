// The frameless dialog kit (edge hit test, move/resize helper, title bar,
// custom dialog, message box), the vehicle-type selection dialog and the
// splash screen, driven with synthetic mouse and key events on the offscreen
// platform.

#include "apptestsupport.h"
#include "ovcustomdialog.h"
#include "ovcustommessagebox.h"
#include "ovdialogwidget.h"
#include "ovframelesshelper.h"
#include "ovresources.h"
#include "ovselectfirmwaredialog.h"
#include "ovsplashscreen.h"
#include "ovstratelinstance.h"
#include "ovtitlebar.h"

#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <functional>

namespace {

// Sends a mouse event to `target` at its local `pos`; unaccepted events
// propagate to the parents as real ones do.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &pos,
               Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons buttons = Qt::LeftButton)
{
    // The same point serves as both the local and the window position of the event. The screen
    // position comes from mapToGlobal, so code that works in screen coordinates sees the pointer
    // where a real one would be.
    const QPointF local(pos);
    QMouseEvent event(type, local, local, QPointF(target->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    // sendEvent delivers synchronously and returns only after every handler has run, so a test can
    // check geometry, cursor or counters straight after the call.
    QApplication::sendEvent(target, &event);
}

// The same with a screen position, for events meant for a top-level window.
void sendMouseAt(QWidget *window, QEvent::Type type, const QPoint &global,
                 Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons buttons = Qt::LeftButton)
{
    // Converts the screen point into the window's own coordinates. For a window at (92, 92), the
    // screen point (100, 100) arrives as local (8, 8).
    sendMouse(window, type, window->mapFromGlobal(global), button, buttons);
}

// Synthesises a HoverMove at a screen point. Old and new position are both the mapped point, so
// each call reads as a pointer resting at that spot.
void sendHover(QWidget *window, const QPoint &global)
{
    const QPoint local = window->mapFromGlobal(global);
    QHoverEvent event(QEvent::HoverMove, local, local);
    QApplication::sendEvent(window, &event);
}

// Qt sets WA_SetCursor on setCursor and clears it on unsetCursor. A widget whose cursor was unset
// therefore reads as the plain arrow here, whatever cursor().shape() still returns.
Qt::CursorShape shownCursor(const QWidget *w)
{
    return w->testAttribute(Qt::WA_SetCursor) ? w->cursor().shape() : Qt::ArrowCursor;
}

// A frameless top-level window that counts the mouse events it gets itself.
class CountingWindow : public QWidget
{
public:
    // No parent, so the widget is a top-level window; the frameless flag matches the kind of
    // window the helper manages.
    CountingWindow() : QWidget(nullptr, Qt::FramelessWindowHint) {}
    // Stays 0 while the helper takes every listed event before it reaches event();
    // managedWindowGetsNoMouseEventsOfItsOwn relies on this.
    int own = 0;

protected:
    // Counting happens inside event(), so an event consumed earlier in delivery never adds to the
    // count.
    bool event(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        // Leave and HoverMove are counted too, because sendAll sends both and every one of them
        // must be taken while the window is managed.
        case QEvent::Leave:
        case QEvent::HoverMove:
            ++own;
            break;
        default:
            break;
        }
        // The base handler still runs, so apart from counting the window behaves as a plain
        // QWidget.
        return QWidget::event(e);
    }
};

// Shows a window at `geometry` and waits until it is exposed.
bool shownAt(QWidget &window, const QRect &geometry)
{
    // Geometry is set before show, so the window first appears at the requested place.
    window.setGeometry(geometry);
    window.show();
    // Returns false if the window is not exposed within QTest's default timeout; callers check the
    // result with QVERIFY.
    return QTest::qWaitForWindowExposed(&window);
}

// A counting window the frameless helper manages, shown at `geometry`; a
// shadow margin given is set before the helper takes the window.
struct ManagedWindow
{
    // A negative shadowMargin means none was given, and the helper keeps its default margin.
    explicit ManagedWindow(const QRect &geometry, int shadowMargin = -1)
    {
        if (shadowMargin >= 0)
            helper.setShadowMargin(shadowMargin);
        // The window must be managed before it is shown, so the hover attribute and mouse tracking
        // are in place for the first event.
        helper.manageWindow(&window);
        // The exposure result is kept so each test can check it with QVERIFY.
        shown = shownAt(window, geometry);
    }
    // Maximised and laid out wider than `normalWidth`.
    bool maximise(int normalWidth)
    {
        // Waits for both the maximised state and a width above the normal one, because the state
        // flag and the larger geometry may arrive separately. qWaitFor returns false if they do
        // not arrive within its timeout.
        window.showMaximized();
        return QTest::qWaitFor([&] { return window.isMaximized() && window.width() > normalWidth; });
    }

    // Members are built in declaration order and destroyed in reverse. The helper is therefore
    // destroyed before the window it manages, while that window still exists.
    CountingWindow window;
    OvFramelessHelper helper;
    bool shown = false;
};

// Where the custom dialogs are shown.
const QRect kDialogGeometry(100, 100, 320, 220);

// A custom dialog that counts the window events the title bar takes off it.
class CountingDialog : public OvCustomDialog
{
public:
    // Forwards the maximizable flag and shadow width unchanged, so the counters are the only
    // difference from a plain OvCustomDialog.
    CountingDialog(bool maximizable, int shadow) : OvCustomDialog(maximizable, shadow) {}
    int titleChanges = 0;
    int moves = 0;
    int resizes = 0;

protected:
    // A counter grows only if its event reaches the dialog's event().
    // titleBarFollowsWindowAndTakesItsEvents expects all three to stay 0 after a title change, a
    // move and a resize.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::WindowTitleChange)
            ++titleChanges;
        else if (e->type() == QEvent::Move)
            ++moves;
        else if (e->type() == QEvent::Resize)
            ++resizes;
        return OvCustomDialog::event(e);
    }
};

// A translation that marks every text of one context.
class MarkingTranslator : public QTranslator
{
public:
    // Keeps only the pointer, so the context string must outlive the translator; the test passes a
    // string literal.
    explicit MarkingTranslator(const char *context) : m_context(context) {}
    // Reports content even though no translation file is ever loaded into it.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        // For context "OvCustomMessageBox" and source "BtnOk" this returns "T:BtnOk". A null
        // QString for any other context means no translation, so those texts stay as they are.
        if (qstrcmp(context, m_context) == 0)
            return QStringLiteral("T:") + QString::fromLatin1(source);
        return QString();
    }

private:
    const char *m_context;
};

// Acts on the first modal message box as soon as it shows; a box that is
// not handled within five seconds is closed so a failing test cannot hang.
void whenBoxShows(std::function<void(OvCustomMessageBox *)> act)
{
    // The timer has no parent; each branch that stops it also schedules its deletion with
    // deleteLater.
    auto *timer = new QTimer;
    // The tick count is shared through a shared_ptr because the lambda is copied by value into the
    // connection, and a plain captured int could not be incremented there.
    auto ticks = std::make_shared<int>(0);
    // The timer is started before the blocking static call. Its ticks are then processed by the
    // nested event loop the box runs while it is shown.
    QObject::connect(timer, &QTimer::timeout, [timer, act, ticks]() {
        // qobject_cast gives null when no modal widget is active or when it is not an
        // OvCustomMessageBox; in both cases only the tick counter advances.
        if (auto *box = qobject_cast<OvCustomMessageBox *>(QApplication::activeModalWidget())) {
            // Stopped before act runs, because act can end the box's loop; a later tick must not
            // fire into whatever modal widget comes next.
            timer->stop();
            timer->deleteLater();
            // act runs inside the box's own event loop, so its clicks and key presses are handled
            // while the static call is still blocked.
            act(box);
        } else if (++*ticks > 500) {
            timer->stop();
            timer->deleteLater();
            // Closing the stray modal widget lets the blocked call return, so the test fails on
            // its checks rather than hanging.
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        }
    });
    timer->start(10);
}

// Selects which static OvCustomMessageBox function callBox invokes, so a single data-driven test
// covers all six.
enum class BoxCall { Information, Error, Success, Question, Warning, QuestionWithCheckBox };

// Every box gets a null parent. Information is the only call given no default button, which is why
// its row expects the box to choose a default itself.
QMessageBox::StandardButton callBox(BoxCall call, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    switch (call) {
    case BoxCall::Information:
        return OvCustomMessageBox::information(nullptr, title, text, buttons);
    case BoxCall::Error:
        return OvCustomMessageBox::error(nullptr, title, text, buttons, defaultButton);
    case BoxCall::Success:
        return OvCustomMessageBox::success(nullptr, title, text, buttons, defaultButton);
    case BoxCall::Question:
        return OvCustomMessageBox::question(nullptr, title, text, buttons, defaultButton);
    case BoxCall::Warning:
        return OvCustomMessageBox::warning(nullptr, title, text, buttons, defaultButton);
    case BoxCall::QuestionWithCheckBox:
        return OvCustomMessageBox::questionWithCheckBox(nullptr, title, text, buttons, defaultButton);
    }
    // Reached only for a BoxCall value outside the enumerators handled above.
    return QMessageBox::NoButton;
}

} // namespace

// Registers BoxCall with the meta-type system so QTest::addColumn and QFETCH can carry it in a
// QVariant.
Q_DECLARE_METATYPE(BoxCall)

class TestDialogKit : public QObject
{
    Q_OBJECT

signals:
    // Stands for the start-up detector's sigDevFirmwareType(int).
    void detected(int type);

private slots:
    // Runs once, before the first test function.
    void initTestCase();
    // QtTest calls init before each test function and each of its data rows.
    void init();
    // Runs after every test function and data row, including ones that failed.
    void cleanup();

    void kitPicturesAreCompiledIn_data();
    void kitPicturesAreCompiledIn();

    void edgeHitTest_data();
    void edgeHitTest();
    void hoverShowsResizeCursors_data();
    void hoverShowsResizeCursors();
    void managedWindowGetsNoMouseEventsOfItsOwn();
    void edgeDragResizes_data();
    void edgeDragResizes();
    void maximisedWindowDragRestoresUnderPointer_data();
    void maximisedWindowDragRestoresUnderPointer();
    void maximisedWindowNeitherResizesNorShowsCursor();

    void titleAreaDragMovesDialog_data();
    void titleAreaDragMovesDialog();
    void maximiseButtonDropsAndRestoresShadow();
    void nonMaximizableDialogIgnoresMaximise();
    void titleBarFollowsWindowAndTakesItsEvents();
    void titleBarHeights();
    void closeButtonClosesDialog();

    void messageBoxLayout();
    void staticBoxesRunModally_data();
    void staticBoxesRunModally();
    void staticBoxesAskResponderFirst_data();
    void staticBoxesAskResponderFirst();
    void languageChangeRetranslatesButtons();

    void selectionShowsTheType_data();
    void selectionShowsTheType();
    void selectionConfirmsOnlyRealTypes_data();
    void selectionConfirmsOnlyRealTypes();
    void selectionRejects_data();
    void selectionRejects();
    void selectionRunsModally();
    void selectionDialogDrags();

    void splashPaintsPicture();
};

void TestDialogKit::initTestCase()
{
    // Called before any test reads a ":/" picture path.
    ovInitResources();
}

void TestDialogKit::init()
{
    // The firmware type lives in a shared instance, and the selection tests both read and write
    // it. Resetting it to 0 keeps one test's stored choice from reaching the next.
    OvStratelInstance::instance()->setFirmwareType(0);
}

void TestDialogKit::cleanup()
{
    // The title area height is static helper state that titleBarHeights changes to 35 or 40.
    // Restoring 30 keeps titleAreaDragMovesDialog's check of 30 valid in any test order.
    OvFramelessHelper::setTitleAreaHeight(30);
    // Resets the dialog service's responder to an empty value, since staticBoxesAskResponderFirst
    // runs with a recorder that answers boxes.
    OvDialogService::setResponder({});
}

// ------------------------------------------------------------------ pictures

void TestDialogKit::kitPicturesAreCompiledIn_data()
{
    // One row per resource path, and each row is named by its path so a failure points straight at
    // the missing picture.
    QTest::addColumn<QString>("path");
    for (const char *p : {":/images/stratel.png", ":/images/utils/informationblue.png",
                          ":/images/utils/errorred.png", ":/images/utils/successgreen.png",
                          ":/images/utils/questionblue.png", ":/images/utils/warningyellow.png",
                          ":/images/utils/closebtnblack", ":/images/utils/closebtnwhite.png",
                          ":/images/mainwindow/close-normal.png",
                          ":/images/mainwindow/close-streak.png",
                          ":/images/mainwindow/close-select.png", ":/images/login/logo.png",
                          ":/images/login/MRFlight_HL.png", ":/images/login/MRFlight_GHL.png",
                          ":/images/login/FWFlight_HL.png", ":/images/login/FWFlight_GHL.png",
                          ":/images/login/QPFlight_HL.png", ":/images/login/QPFlight_GHL.png",
                          ":/images/login/HCFlight_HL.png", ":/images/login/HCFlight_GHL.png"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

void TestDialogKit::kitPicturesAreCompiledIn()
{
    QFETCH(QString, path);
    // QPixmap is null if the path cannot be read or decoded as an image, so this check fails for a
    // picture that was not compiled in.
    QVERIFY(!QPixmap(path).isNull());
}

// ------------------------------------------------------- frameless helper

void TestDialogKit::edgeHitTest_data()
{
    // Visible rectangle x 100, y 50, 200 x 100 with 5-pixel bands: the
    // border lines are x 100 and 300, y 50 and 150.
    QTest::addColumn<QPoint>("point");
    // Letters of the edges expected to be hit; an empty string means no edge at all.
    QTest::addColumn<QString>("edges"); // L, R, T, B

    // Each band reaches 5 pixels to either side of its border line. Along x the left band is
    // 95..105, so 94 and 106 fall outside.
    QTest::newRow("left band outer end") << QPoint(95, 100) << "L";
    QTest::newRow("left band inner end") << QPoint(105, 100) << "L";
    QTest::newRow("outside left band") << QPoint(94, 100) << "";
    QTest::newRow("inside, past left band") << QPoint(106, 100) << "";
    QTest::newRow("inside, before right band") << QPoint(294, 100) << "";
    // The right border is x + width = 300, not QRect::right() = 299, so the band is 295..305.
    QTest::newRow("right band inner end") << QPoint(295, 100) << "R";
    QTest::newRow("right band outer end") << QPoint(305, 100) << "R";
    QTest::newRow("outside right band") << QPoint(306, 100) << "";
    QTest::newRow("top band") << QPoint(200, 45) << "T";
    QTest::newRow("top band inner end") << QPoint(200, 55) << "T";
    QTest::newRow("below top band") << QPoint(200, 56) << "";
    // The bottom line is y + height = 150 rather than QRect::bottom() = 149, giving a band of
    // 145..155; 144 lies outside.
    QTest::newRow("bottom band") << QPoint(200, 155) << "B";
    QTest::newRow("above bottom band") << QPoint(200, 144) << "";
    // A corner needs both bands at once: x 98 is inside 95..105 and y 52 inside 45..55.
    QTest::newRow("top-left corner") << QPoint(98, 52) << "LT";
    QTest::newRow("top-right corner") << QPoint(303, 47) << "RT";
    // The exact meeting point of the left and bottom lines counts as that corner.
    QTest::newRow("bottom-left corner") << QPoint(100, 150) << "LB";
    QTest::newRow("bottom-right corner") << QPoint(305, 155) << "RB";
    QTest::newRow("centre") << QPoint(200, 100) << "";
}

void TestDialogKit::edgeHitTest()
{
    QFETCH(QPoint, point);
    QFETCH(QString, edges);
    // The table assumes a 5-pixel band, so the width is checked before any row is judged.
    QCOMPARE(OvFramelessHelper::edgeWidth(), 5);

    OvEdgeHitTest hit;
    // The flags start as stale true values, so a row that expects no edge also proves that locate
    // clears them.
    hit.onTopLeft = hit.onAnyEdge = true; // locate sets every flag
    hit.locate(point, QRect(100, 50, 200, 100));
    const bool l = edges.contains('L'), r = edges.contains('R');
    const bool t = edges.contains('T'), b = edges.contains('B');
    QCOMPARE(hit.onLeft, l);
    QCOMPARE(hit.onRight, r);
    QCOMPARE(hit.onTop, t);
    QCOMPARE(hit.onBottom, b);
    // A corner flag needs exactly those two letters; "L" alone must leave onTopLeft false.
    QCOMPARE(hit.onTopLeft, edges == "LT");
    QCOMPARE(hit.onTopRight, edges == "RT");
    QCOMPARE(hit.onBottomLeft, edges == "LB");
    QCOMPARE(hit.onBottomRight, edges == "RB");
    QCOMPARE(hit.onAnyEdge, !edges.isEmpty());

    // After reset every flag reads false, whatever locate set before.
    hit.reset();
    QVERIFY(!hit.onAnyEdge && !hit.onLeft && !hit.onTopLeft && !hit.onBottomRight);
}

void TestDialogKit::hoverShowsResizeCursors_data()
{
    // Offsets from the visible rectangle's top-left; it is 200 x 120 and the
    // window carries a shadow margin of 8 round it.
    QTest::addColumn<QPoint>("offset");
    // Cursor shapes are stored as int so the column and the comparisons use a plain type.
    QTest::addColumn<int>("cursor");

    // Top-left and bottom-right share the diagonal resize cursor; top-right and bottom-left use
    // the other diagonal.
    QTest::newRow("top-left") << QPoint(0, 0) << int(Qt::SizeFDiagCursor);
    // (-4, -4) lies in the 8-pixel shadow but still within the 5-pixel band around the visible
    // corner.
    QTest::newRow("top-left, in the shadow") << QPoint(-4, -4) << int(Qt::SizeFDiagCursor);
    // Offset (200, 120) sits on the visible right and bottom border lines, at screen (300, 220).
    QTest::newRow("bottom-right") << QPoint(200, 120) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPoint(199, 2) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(3, 118) << int(Qt::SizeBDiagCursor);
    QTest::newRow("left") << QPoint(2, 60) << int(Qt::SizeHorCursor);
    // Offset 203 is 3 pixels past the right border at 200, inside its band.
    QTest::newRow("right") << QPoint(203, 60) << int(Qt::SizeHorCursor);
    // Offset y -3 is 3 pixels above the top border, in the shadow but inside the band.
    QTest::newRow("top") << QPoint(100, -3) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(100, 124) << int(Qt::SizeVerCursor);
    QTest::newRow("inside") << QPoint(100, 60) << int(Qt::ArrowCursor);
}

void TestDialogKit::hoverShowsResizeCursors()
{
    QFETCH(QPoint, offset);
    QFETCH(int, cursor);

    // A window of 216 x 136 at (92, 92) with an 8-pixel margin leaves a visible rectangle at (100,
    // 100) of 200 x 120, which matches the offsets in the data.
    ManagedWindow managed(QRect(92, 92, 216, 136), 8);
    QVERIFY(managed.shown);
    CountingWindow &window = managed.window;
    OvFramelessHelper &helper = managed.helper;
    const QPoint visibleTopLeft(100, 100);

    // Hover events and unpressed moves both follow the pointer; each one
    // ends back inside so the next starts from the plain cursor.
    sendHover(&window, visibleTopLeft + offset);
    // Compared as int because QCOMPARE on two enums of this type would need extra support for
    // printing them.
    QCOMPARE(int(shownCursor(&window)), cursor);
    sendHover(&window, visibleTopLeft + QPoint(100, 60));
    QCOMPARE(int(shownCursor(&window)), int(Qt::ArrowCursor));

    // A move with no button held takes the pointer-tracking path and must give the same cursor as
    // hovering.
    sendMouseAt(&window, QEvent::MouseMove, visibleTopLeft + offset, Qt::NoButton, Qt::NoButton);
    QCOMPARE(int(shownCursor(&window)), cursor);

    // A window that may not be resized shows no resize cursor.
    sendHover(&window, visibleTopLeft + QPoint(100, 60));
    // Resizing is switched off only after the pointer is back inside, so the next hover starts
    // from the arrow.
    helper.setResizable(false);
    sendHover(&window, visibleTopLeft + offset);
    QCOMPARE(int(shownCursor(&window)), int(Qt::ArrowCursor));
}

void TestDialogKit::managedWindowGetsNoMouseEventsOfItsOwn()
{
    // Geometry is set directly here, so the window is placed before the helper takes it.
    CountingWindow window;
    window.setGeometry(100, 100, 200, 150);
    // Built on the heap so it can later be deleted while the window is still alive.
    auto *helper = new OvFramelessHelper;
    helper->manageWindow(&window);
    helper->manageWindow(&window); // a second registration changes nothing
    // The test expects manageWindow to turn on hover events and mouse tracking, so moves without a
    // pressed button still arrive.
    QVERIFY(window.testAttribute(Qt::WA_Hover));
    QVERIFY(window.hasMouseTracking());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Sends six events, all of types CountingWindow counts: left press, move, left release, right
    // press, Leave and HoverMove.
    auto sendAll = [&window]() {
        sendMouse(&window, QEvent::MouseButtonPress, QPoint(50, 50));
        sendMouse(&window, QEvent::MouseMove, QPoint(60, 60));
        sendMouse(&window, QEvent::MouseButtonRelease, QPoint(60, 60), Qt::LeftButton, Qt::NoButton);
        sendMouse(&window, QEvent::MouseButtonPress, QPoint(50, 50), Qt::RightButton, Qt::RightButton);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&window, &leave);
        sendHover(&window, window.mapToGlobal(QPoint(70, 70)));
    };
    sendAll();
    // Zero means the helper took every one of them, including the right-button press and the
    // Leave.
    QCOMPARE(window.own, 0);
    // The press at local (50, 50) lies below the 30-pixel title area and away from the 5-pixel
    // edge bands, so the move must not shift the window.
    QCOMPARE(window.pos(), QPoint(100, 100));

    // After release the hover attribute and mouse tracking must be off again, while the frameless
    // flag stays set.
    helper->releaseWindow(&window);
    QVERIFY(!helper->isManaged(&window));
    QVERIFY(!window.testAttribute(Qt::WA_Hover));
    QVERIFY(!window.hasMouseTracking());
    QCOMPARE(window.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    sendAll();
    // Once released, the same events reach the window's own event() again.
    QVERIFY(window.own >= 5);

    // Managed again, and the helper destroyed first: the window is released.
    helper->manageWindow(&window);
    // The helper is deleted while it still manages the window; the window must keep receiving its
    // events afterwards.
    delete helper;
    // The counter is reset so only events after the deletion are counted.
    window.own = 0;
    sendAll();
    QVERIFY(window.own >= 5);

    // A managed window destroyed first is forgotten by the helper.
    OvFramelessHelper keeper;
    auto *shortLived = new CountingWindow;
    keeper.manageWindow(shortLived);
    delete shortLived;
    QVERIFY(!keeper.isManaged(shortLived));
}

void TestDialogKit::edgeDragResizes_data()
{
    // The window stands at (100, 100), 300 x 200, minimum 150 x 120. A
    // press on an edge, then moves to two points (given relative to the
    // press); expected frame rectangles after each move.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("move1");
    // Rectangles are built from inclusive corners. In the right-edge row, the press is on border x
    // 400; moving to 450 sets right to 450. Moving to 240 would leave a width of 141, below the
    // minimum of 150, so right stays 450 instead of stopping at 249.
    QTest::addColumn<QRect>("after1");
    QTest::addColumn<QPoint>("move2");
    QTest::addColumn<QRect>("after2");

    // Right edge: right = pointer x (inclusive). Too narrow a step keeps the
    // previous right edge, it does not stop at the minimum width.
    QTest::newRow("right edge, then below minimum")
        << QPoint(400, 200) << QPoint(450, 210) << QRect(QPoint(100, 100), QPoint(450, 299))
        << QPoint(240, 210) << QRect(QPoint(100, 100), QPoint(450, 299));
    // Left edge: x 60 sets left to 60 and keeps right at 399. Moving to 330 would leave 399 - 330
    // + 1 = 70 pixels, below 150, so the previous rectangle stays.
    QTest::newRow("left edge")
        << QPoint(100, 200) << QPoint(60, 200) << QRect(QPoint(60, 100), QPoint(399, 299))
        << QPoint(330, 200) << QRect(QPoint(60, 100), QPoint(399, 299));
    // Bottom to 350 gives height 251. Moving to 150 would give 51, below 120, so the bottom stays
    // at 350.
    QTest::newRow("bottom edge, then below minimum")
        << QPoint(250, 300) << QPoint(250, 350) << QRect(QPoint(100, 100), QPoint(399, 350))
        << QPoint(250, 150) << QRect(QPoint(100, 100), QPoint(399, 350));
    // The press at (101, 99) is within both the left band (95..105) and the top band (95..105).
    // The second move shrinks to 310 x 225, still above the minimum, so it is applied.
    QTest::newRow("top-left corner")
        << QPoint(101, 99) << QPoint(80, 70) << QRect(QPoint(80, 70), QPoint(399, 299))
        << QPoint(90, 75) << QRect(QPoint(90, 75), QPoint(399, 299));
    // Each side is judged on its own. Moving to (200, 360) would make the width 101, below 150, so
    // right stays 420; the height of 261 is allowed, so bottom goes to 360.
    QTest::newRow("bottom-right corner, one side too small")
        << QPoint(400, 300) << QPoint(420, 330) << QRect(QPoint(100, 100), QPoint(420, 330))
        << QPoint(200, 360) << QRect(QPoint(100, 100), QPoint(420, 360));
    // Moving the right edge to x 50, left of the left edge at 100, would invert the rectangle, and
    // the previous one is kept.
    QTest::newRow("inverted rectangle is dropped")
        << QPoint(400, 200) << QPoint(420, 200) << QRect(QPoint(100, 100), QPoint(420, 299))
        << QPoint(50, 200) << QRect(QPoint(100, 100), QPoint(420, 299));
}

void TestDialogKit::edgeDragResizes()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, move1);
    QFETCH(QRect, after1);
    QFETCH(QPoint, move2);
    QFETCH(QRect, after2);

    // No shadow margin is given, so the frame rectangle is also the visible rectangle the edges
    // refer to.
    ManagedWindow managed(QRect(100, 100, 300, 200));
    QVERIFY(managed.shown);
    CountingWindow &window = managed.window;
    OvFramelessHelper &helper = managed.helper;
    // The minimum size is set after showing; the frame is still 300 x 200, above it.
    window.setMinimumSize(150, 120);

    sendMouseAt(&window, QEvent::MouseButtonPress, press);
    // pressHit records what the press landed on, which later moves act upon.
    QVERIFY(helper.windowState(&window)->pressHit().onAnyEdge);
    sendMouseAt(&window, QEvent::MouseMove, move1);
    // QTRY because the new geometry may be applied only after events are processed.
    QTRY_COMPARE(window.frameGeometry(), after1);
    sendMouseAt(&window, QEvent::MouseMove, move2);
    QTRY_COMPARE(window.frameGeometry(), after2);
    sendMouseAt(&window, QEvent::MouseButtonRelease, move2, Qt::LeftButton, Qt::NoButton);
    // The release must clear the recorded hit, so the drag ends with it.
    QVERIFY(!helper.windowState(&window)->pressHit().onAnyEdge);

    // After the release, moves only update the cursor.
    sendMouseAt(&window, QEvent::MouseMove, move2 + QPoint(30, 30), Qt::NoButton, Qt::NoButton);
    QCOMPARE(window.frameGeometry(), after2);
}

void TestDialogKit::maximisedWindowDragRestoresUnderPointer_data()
{
    // Where, as a fraction of the maximised width, the press lands in the title area.
    QTest::addColumn<double>("ratio");
    QTest::newRow("20 %: keeps the distance from the left edge") << 0.2;
    QTest::newRow("50 %: lands at half the normal width") << 0.5;
    QTest::newRow("90 %: keeps the distance from the right edge") << 0.9;
}

void TestDialogKit::maximisedWindowDragRestoresUnderPointer()
{
    QFETCH(double, ratio);

    ManagedWindow managed(QRect(100, 100, 300, 200));
    QVERIFY(managed.shown);
    QVERIFY(managed.maximise(300));
    CountingWindow &window = managed.window;
    OvFramelessHelper &helper = managed.helper;
    const QRect maximised = window.frameGeometry();
    const QSize normal = window.normalGeometry().size();
    QCOMPARE(normal, QSize(300, 200));

    // For a maximised width of 1000: ratio 0.2 gives pressX 200, ratio 0.5 gives 500 and ratio 0.9
    // gives 900.
    const int pressX = int(maximised.width() * ratio);
    // The press is 10 pixels below the top, inside the 30-pixel title area, so it starts a move
    // and not a resize.
    const QPoint press = maximised.topLeft() + QPoint(pressX, 10);
    sendMouseAt(&window, QEvent::MouseButtonPress, press);
    QVERIFY(helper.windowState(&window)->isPressInTitle());
    // A screen point away from the maximised position, so the move is large enough to restore the
    // window.
    const QPoint target(420, 300);
    sendMouseAt(&window, QEvent::MouseMove, target);
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.size(), normal);

    // Continuing the width-1000 example with a normal width of 300 and target x 420: ratio 0.2
    // gives left 420 - 200 = 220. Ratio 0.5 gives 420 - 150 = 270. Ratio 0.9 is 100 from the right
    // edge, so left = 420 - (300 - 100) = 220.
    int expectedLeft = 0;
    if (ratio <= 0.3)
        expectedLeft = target.x() - pressX;
    else if (ratio < 0.7)
        expectedLeft = target.x() - normal.width() / 2;
    else
        expectedLeft = target.x() - (normal.width() - (maximised.width() - pressX));
    // The top is target y minus 10, so the pointer keeps its 10-pixel depth in the title bar.
    QTRY_COMPARE(window.frameGeometry().topLeft(), QPoint(expectedLeft, target.y() - 10));

    // Further moves carry the restored window along.
    sendMouseAt(&window, QEvent::MouseMove, target + QPoint(15, 5));
    // A further move by (15, 5) shifts the window by the same amount: left + 15 and top 300 + 5 -
    // 10 = 295.
    QTRY_COMPARE(window.frameGeometry().topLeft(), QPoint(expectedLeft + 15, target.y() - 5));
    sendMouseAt(&window, QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
}

void TestDialogKit::maximisedWindowNeitherResizesNorShowsCursor()
{
    ManagedWindow managed(QRect(100, 100, 300, 200));
    QVERIFY(managed.shown);
    QVERIFY(managed.maximise(300));
    CountingWindow &window = managed.window;
    OvFramelessHelper &helper = managed.helper;
    const QRect maximised = window.frameGeometry();

    // x + width is one past the last column, the right border line that the edge bands are
    // measured from.
    const QPoint rightEdge(maximised.x() + maximised.width(), maximised.center().y());
    sendHover(&window, rightEdge);
    QCOMPARE(int(shownCursor(&window)), int(Qt::ArrowCursor));

    // Pressed one pixel inside the right edge, where a normal window would start a resize.
    sendMouseAt(&window, QEvent::MouseButtonPress, rightEdge - QPoint(1, 0));
    QVERIFY(!helper.windowState(&window)->pressHit().onAnyEdge);
    sendMouseAt(&window, QEvent::MouseMove, rightEdge - QPoint(100, 0));
    sendMouseAt(&window, QEvent::MouseButtonRelease, rightEdge - QPoint(100, 0), Qt::LeftButton,
                Qt::NoButton);
    // A short wait lets any queued geometry change arrive before the window is checked as still
    // maximised and unmoved.
    QTest::qWait(20);
    QVERIFY(window.isMaximized());
    QCOMPARE(window.frameGeometry(), maximised);
}

// ----------------------------------------------------- title bar and shell

void TestDialogKit::titleAreaDragMovesDialog_data()
{
    // Shadow width passed to the dialog; it also pushes the title area down by that many pixels.
    QTest::addColumn<int>("shadow");
    // With shadow 8, y 30 is 22 pixels into the bar and still inside, while y 38 = 8 + 30 is the
    // first row below the title area.
    QTest::addColumn<int>("pressY"); // local y in the dialog
    QTest::addColumn<bool>("moves");

    // The title area is the top 30 pixels, plus the margin when there is one.
    QTest::newRow("title bar") << 0 << 15 << true;
    QTest::newRow("last title row") << 0 << 29 << true;
    QTest::newRow("below the title area") << 0 << 30 << false;
    QTest::newRow("with shadow, title bar") << 8 << 30 << true;
    QTest::newRow("with shadow, below the title area") << 8 << 38 << false;
}

void TestDialogKit::titleAreaDragMovesDialog()
{
    QFETCH(int, shadow);
    QFETCH(int, pressY);
    QFETCH(bool, moves);

    // true makes the dialog maximizable; only the shadow width varies between rows.
    OvCustomDialog dialog(true, shadow);
    QVERIFY(shownAt(dialog, kDialogGeometry));
    QCOMPARE(OvFramelessHelper::titleAreaHeight(), 30);

    // Pressed on whatever child lies there; children ignore the press and
    // it reaches the dialog.
    const QPoint local(160, pressY);
    // childAt returns the topmost child at that point, or null over the dialog's own area.
    QWidget *child = dialog.childAt(local);
    QWidget *target = child ? child : &dialog;
    // The press goes to the child in its own coordinates, as a real click would, and only reaches
    // the dialog if the child leaves it unaccepted.
    sendMouse(target, QEvent::MouseButtonPress, target->mapFrom(&dialog, local));
    // A move of (40, 25) should shift the dialog from (100, 100) to (140, 125).
    sendMouse(target, QEvent::MouseMove, target->mapFrom(&dialog, local) + QPoint(40, 25));
    sendMouse(target, QEvent::MouseButtonRelease, target->mapFrom(&dialog, local) + QPoint(40, 25),
              Qt::LeftButton, Qt::NoButton);
    // Gives a queued move time to take effect before the position is read.
    QTest::qWait(20);
    QCOMPARE(dialog.pos(), moves ? QPoint(140, 125) : QPoint(100, 100));
    // The size must stay 320 x 220: x 160 is far from both side bands, so the drag moves the
    // dialog without resizing it.
    QCOMPARE(dialog.size(), QSize(320, 220));
}

void TestDialogKit::maximiseButtonDropsAndRestoresShadow()
{
    OvCustomDialog dialog(true, 8);
    QVERIFY(shownAt(dialog, kDialogGeometry));
    // While not maximised, the body's margins equal the shadow width on every side.
    QCOMPARE(dialog.body()->contentsMargins(), QMargins(8, 8, 8, 8));
    QPushButton *maximize = dialog.titleBar()->maximizeButton();

    QTest::mouseClick(maximize, Qt::LeftButton);
    QTRY_VERIFY(dialog.isMaximized());
    // Maximised, the body's margins drop to 0, so no shadow border is left.
    QCOMPARE(dialog.body()->contentsMargins(), QMargins(0, 0, 0, 0));
    // The button's "maximizeProperty" text and its tooltip follow the state: "restore" with
    // "Restore" while maximised.
    QTRY_COMPARE(maximize->property("maximizeProperty").toString(), QStringLiteral("restore"));
    QCOMPARE(maximize->toolTip(), QStringLiteral("Restore"));

    QTest::mouseClick(maximize, Qt::LeftButton);
    QTRY_VERIFY(!dialog.isMaximized());
    QCOMPARE(dialog.body()->contentsMargins(), QMargins(8, 8, 8, 8));
    QTRY_COMPARE(maximize->property("maximizeProperty").toString(), QStringLiteral("maximize"));
    QCOMPARE(maximize->toolTip(), QStringLiteral("Maximize"));

    // A double click on the title bar acts as the maximise button.
    QTest::mouseDClick(dialog.titleBar(), Qt::LeftButton, {}, QPoint(100, 10));
    QTRY_VERIFY(dialog.isMaximized());
}

void TestDialogKit::nonMaximizableDialogIgnoresMaximise()
{
    OvCustomDialog dialog(false, 8);
    QVERIFY(shownAt(dialog, kDialogGeometry));

    // The button click and the title-bar double click both run through the same paths as in the
    // maximizable test.
    QTest::mouseClick(dialog.titleBar()->maximizeButton(), Qt::LeftButton);
    QTest::mouseDClick(dialog.titleBar(), Qt::LeftButton, {}, QPoint(100, 10));
    QTest::qWait(20);
    QVERIFY(!dialog.isMaximized());
    QCOMPARE(dialog.body()->contentsMargins(), QMargins(8, 8, 8, 8));
    // An unchanged geometry shows that neither action moved or resized the dialog.
    QCOMPARE(dialog.geometry(), kDialogGeometry);
}

void TestDialogKit::titleBarFollowsWindowAndTakesItsEvents()
{
    CountingDialog dialog(true, 4);
    // The object names are compared as exact strings.
    QCOMPARE(dialog.titleBar()->objectName(), QStringLiteral("titleBar1"));
    QCOMPARE(dialog.titleBar()->titleLabel()->objectName(), QStringLiteral("titleLabel"));
    QVERIFY(shownAt(dialog, kDialogGeometry));

    // The label follows the window title, yet titleChanges must stay 0, so the title-change event
    // is taken before the dialog's event() sees it.
    dialog.setWindowTitle(QStringLiteral("WndLinkSettings"));
    QCOMPARE(dialog.titleBar()->titleLabel()->text(), QStringLiteral("WndLinkSettings"));

    // The same holds for moving and resizing: the moves and resizes counters stay 0.
    dialog.move(150, 130);
    dialog.resize(400, 300);
    QTest::qWait(20);
    QCOMPARE(dialog.titleChanges, 0);
    QCOMPARE(dialog.moves, 0);
    QCOMPARE(dialog.resizes, 0);

    // The dialog's layout still follows the resize: the body fills it inside
    // the 2-pixel outer ring.
    QTRY_COMPARE(dialog.body()->geometry(), QRect(2, 2, 396, 296));

    // A new content widget replaces the content area.
    QPointer<QWidget> oldContent = dialog.contentWidget();
    auto *content = new QLabel(QStringLiteral("content"));
    dialog.setContentWidget(content);
    QCOMPARE(dialog.contentWidget(), content);
    // With a widget as content, contentLayout() is expected to be null.
    QVERIFY(!dialog.contentLayout());
    // QTRY because the old content may only be destroyed after events are processed.
    QTRY_VERIFY(oldContent.isNull());
    // A null widget is ignored, and the current content stays in place.
    dialog.setContentWidget(nullptr);
    QCOMPARE(dialog.contentWidget(), content);
}

void TestDialogKit::titleBarHeights()
{
    OvCustomDialog dialog(false, 0);
    OvTitleBar *bar = dialog.titleBar();
    // The title bar starts at 30 pixels high.
    QCOMPARE(bar->height(), 30);
    // Records every HeightChanged emission, so the test can check the value sent and whether one
    // was sent at all.
    QSignalSpy heights(bar, &OvTitleBar::HeightChanged);

    // The dialog setter updates both the bar's minimum height and the helper's static title area
    // height.
    dialog.setTitleBarHeight(40);
    QCOMPARE(bar->minimumHeight(), 40);
    QCOMPARE(OvFramelessHelper::titleAreaHeight(), 40);

    // Negative: the title bar clamps to 0 (which the title area ignores),
    // the dialog ignores it altogether.
    bar->setTitleBarHeight(-3);
    QCOMPARE(bar->minimumHeight(), 0);
    QCOMPARE(bar->maximumHeight(), 0);
    // The last emission carries the clamped 0, not the -3 that was passed.
    QCOMPARE(heights.last().first().toInt(), 0);
    QCOMPARE(OvFramelessHelper::titleAreaHeight(), 40);

    // The bar's own setter with a valid value also moves the title area, to 35.
    bar->setTitleBarHeight(35);
    QCOMPARE(OvFramelessHelper::titleAreaHeight(), 35);
    // The count is taken before the next call so that "no emission" can be checked.
    const int emitted = heights.count();
    // The dialog's setter drops a negative height without touching the bar: no emission and no
    // change.
    dialog.setTitleBarHeight(-3);
    QCOMPARE(heights.count(), emitted);
    QCOMPARE(bar->minimumHeight(), 35);
    QCOMPARE(OvFramelessHelper::titleAreaHeight(), 35);
}

void TestDialogKit::closeButtonClosesDialog()
{
    OvCustomDialog dialog(false, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The close button is reached through the title bar, as a user would reach it.
    QTest::mouseClick(dialog.titleBar()->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!dialog.isVisible());
    // Closing through the title bar counts as a rejection.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// -------------------------------------------------------------- message box

void TestDialogKit::messageBoxLayout()
{
    // Cancel is given as the default but is not one of the buttons, which leads to the missing
    // default checked below.
    OvCustomMessageBox box(nullptr, QStringLiteral("MsgError"), QStringLiteral("MsgDetectFailed"),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Help,
                           QMessageBox::Cancel);
    QCOMPARE(box.windowTitle(), QStringLiteral("MsgError"));
    QCOMPARE(box.titleBar()->titleLabel()->text(), QStringLiteral("MsgError"));
    QCOMPARE(box.textLabel()->text(), QStringLiteral("MsgDetectFailed"));
    QCOMPARE(box.textLabel()->objectName(), QStringLiteral("messageTextLabel"));
    QVERIFY(box.textLabel()->wordWrap());
    // When built directly, the box reports this icon path.
    QCOMPARE(box.iconPath(), QStringLiteral(":/images/stratel.png"));
    QCOMPARE(box.minimumSize(), QSize(300, 100));
    // A box can be moved but not resized, and only its close button is shown.
    QVERIFY(!box.framelessHelper()->isResizable());
    QVERIFY(box.framelessHelper()->isMovable());
    QVERIFY(box.titleBar()->minimizeButton()->isHidden());
    QVERIFY(box.titleBar()->maximizeButton()->isHidden());
    QVERIFY(!box.titleBar()->closeButton()->isHidden());

    // Cancel is not in the box: no default button.
    QVERIFY(!box.defaultButton());
    QPushButton *yes = box.buttonBox()->button(QDialogButtonBox::Yes);
    QPushButton *help = box.buttonBox()->button(QDialogButtonBox::Help);
    // Yes carries the object name "blueButton".
    QCOMPARE(yes->objectName(), QStringLiteral("blueButton"));
    // Texts such as "BtnYes" appear unchanged because no translator is installed here.
    QCOMPARE(yes->text(), QStringLiteral("BtnYes"));
    QCOMPARE(box.buttonBox()->button(QDialogButtonBox::No)->text(), QStringLiteral("BtnNo"));
    // Help is not relabelled like the other buttons.
    QVERIFY(help->text() != QStringLiteral("BtnHelp")); // keeps the button box's own text
    // standardButton maps a button back to its QMessageBox value.
    QCOMPARE(box.standardButton(help), QMessageBox::Help);
    QPushButton foreign;
    // A button that is not in the box maps to NoButton.
    QCOMPARE(box.standardButton(&foreign), QMessageBox::NoButton);
    // Passing a button that is not in the box leaves the box with no default.
    box.setDefaultButton(&foreign);
    QVERIFY(!box.defaultButton());
    // The enum overload does set the default, to the box's own No button.
    box.setDefaultButton(QMessageBox::No);
    QCOMPARE(box.defaultButton(), box.buttonBox()->button(QDialogButtonBox::No));

    box.setText(QStringLiteral("MsgOther"));
    QCOMPARE(box.textLabel()->text(), QStringLiteral("MsgOther"));
    box.setTitle(QStringLiteral("MsgInfo"));
    QCOMPARE(box.titleBar()->titleLabel()->text(), QStringLiteral("MsgInfo"));
}

void TestDialogKit::staticBoxesRunModally_data()
{
    // Each row names the static call, its buttons and default, what the user does, and the
    // expected answer, icon and default button.
    QTest::addColumn<BoxCall>("call");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    // Words are "click" followed by a button name, "tick" to check the check box first, "close"
    // for the title-bar close button, and "escape".
    QTest::addColumn<QString>("action"); // click <Button>, tick, close, escape
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("expectedDefault");

    // Flags are held as int so they fit in int columns and can be combined with |.
    const int ok = QMessageBox::Ok, cancel = QMessageBox::Cancel, yes = QMessageBox::Yes,
              no = QMessageBox::No, none = QMessageBox::NoButton;
    const QString info = ":/images/utils/informationblue.png", err = ":/images/utils/errorred.png",
                  succ = ":/images/utils/successgreen.png", ques = ":/images/utils/questionblue.png",
                  warn = ":/images/utils/warningyellow.png";

    // Start-up's box after a failed detection.
    QTest::newRow("warning, Ok only") << BoxCall::Warning << ok << none << "click Ok" << ok << warn << none;
    // Information is given no default by callBox, yet the box is expected to make Ok its default.
    QTest::newRow("information defaults to Ok") << BoxCall::Information << (ok | cancel) << none
                                                << "click Cancel" << cancel << info << ok;
    // Closing by the title bar returns NoButton, even though Ok is the default.
    QTest::newRow("error closed by its title bar") << BoxCall::Error << ok << ok << "close" << none
                                                   << err << ok;
    // Escape also returns NoButton rather than the Cancel default.
    QTest::newRow("success, Escape") << BoxCall::Success << (ok | cancel) << cancel << "escape"
                                     << none << succ << cancel;
    QTest::newRow("question closed gives NoButton, not Cancel")
        << BoxCall::Question << (yes | no | cancel) << yes << "close" << none << ques << yes;
    // Cancel is not among Yes and No, so the box has no default button.
    QTest::newRow("question, No") << BoxCall::Question << (yes | no) << cancel << "click No" << no
                                  << ques << none;
    // With a check box the answer depends on it: ticked then Yes gives Yes, clear then Yes gives
    // No, ticked then No gives Cancel.
    QTest::newRow("check box ticked, Yes") << BoxCall::QuestionWithCheckBox << (yes | no) << yes
                                           << "tick click Yes" << yes << ques << yes;
    QTest::newRow("check box clear, Yes") << BoxCall::QuestionWithCheckBox << (yes | no) << yes
                                          << "click Yes" << no << ques << yes;
    QTest::newRow("check box ticked, No") << BoxCall::QuestionWithCheckBox << (yes | no) << none
                                          << "tick click No" << cancel << ques << none;
    // Closing a check-box box returns Cancel, not the NoButton that the other boxes return.
    QTest::newRow("check box closed") << BoxCall::QuestionWithCheckBox << (yes | no) << none
                                      << "close" << cancel << ques << none;
}

void TestDialogKit::staticBoxesRunModally()
{
    QFETCH(BoxCall, call);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(QString, action);
    QFETCH(int, result);
    QFETCH(QString, icon);
    QFETCH(int, expectedDefault);

    const QString title = QStringLiteral("MsgConfirm");
    const QString text = QStringLiteral("MsgSaveParamToFlash");
    // The locals are captured by reference. The lambda runs inside callBox's nested loop, before
    // callBox returns, so they are still alive.
    bool seen = false;
    QString shownTitle, shownText, shownIcon;
    QStringList shownButtons;
    QPushButton *shownDefault = nullptr;
    QPushButton *wantedDefault = nullptr;
    bool sizesOk = true;

    whenBoxShows([&](OvCustomMessageBox *box) {
        seen = true;
        shownTitle = box->titleBar()->titleLabel()->text();
        shownIcon = box->iconPath();
        shownDefault = box->defaultButton();
        // For expectedDefault NoButton this gives a null pointer, matching a box with no default.
        wantedDefault = box->buttonBox()->button(QDialogButtonBox::StandardButton(expectedDefault));
        const auto checkBoxes = box->findChildren<QCheckBox *>();
        if (call == BoxCall::QuestionWithCheckBox) {
            // value(0) gives null when no check box exists, so a missing one yields empty text
            // instead of a crash.
            shownText = checkBoxes.value(0) ? checkBoxes.value(0)->text() : QString();
            // In the check-box form the text is shown on the check box; a visible label adds a
            // suffix that makes the comparison fail.
            if (!box->textLabel()->isHidden())
                shownText += QStringLiteral(" (label shown)");
        } else {
            shownText = box->textLabel()->text();
        }
        for (QAbstractButton *b : box->buttonBox()->buttons()) {
            shownButtons << b->text();
            // Every button must be at least 50 x 25.
            sizesOk = sizesOk && b->minimumWidth() >= 50 && b->minimumHeight() >= 25;
        }
        // Sorting makes the comparison independent of button order.
        shownButtons.sort();

        // The tick step is skipped for boxes that have no check box.
        if (action.contains(QStringLiteral("tick")) && !checkBoxes.isEmpty())
            checkBoxes.first()->setChecked(true);
        if (action.contains(QStringLiteral("click"))) {
            // The button name is the last word, as in "tick click Yes".
            const QString name = action.section(' ', -1);
            // Any name other than Ok, Cancel or Yes is treated as No.
            const QDialogButtonBox::StandardButton sb =
                name == "Ok" ? QDialogButtonBox::Ok
                : name == "Cancel" ? QDialogButtonBox::Cancel
                : name == "Yes" ? QDialogButtonBox::Yes
                                : QDialogButtonBox::No;
            QTest::mouseClick(box->buttonBox()->button(sb), Qt::LeftButton);
        } else if (action == QStringLiteral("close")) {
            QTest::mouseClick(box->titleBar()->closeButton(), Qt::LeftButton);
        } else if (action == QStringLiteral("escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });

    // Blocks until the box closes; the actions above run during this call.
    const QMessageBox::StandardButton answer =
        callBox(call, title, text, QMessageBox::StandardButtons(buttons),
                QMessageBox::StandardButton(defaultButton));
    // seen shows that the box actually appeared, so the captured values are real.
    QVERIFY(seen);
    QCOMPARE(int(answer), result);
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownText, text);
    QCOMPARE(shownIcon, icon);
    QCOMPARE(shownDefault, wantedDefault);
    QVERIFY(sizesOk);
    // The expected texts are built from the flags and sorted the same way as the shown ones.
    QStringList expectedTexts;
    if (buttons & QMessageBox::Yes)
        expectedTexts << "BtnYes";
    if (buttons & QMessageBox::No)
        expectedTexts << "BtnNo";
    if (buttons & QMessageBox::Ok)
        expectedTexts << "BtnOk";
    if (buttons & QMessageBox::Cancel)
        expectedTexts << "BtnCancel";
    expectedTexts.sort();
    QCOMPARE(shownButtons, expectedTexts);
}

void TestDialogKit::staticBoxesAskResponderFirst_data()
{
    QTest::addColumn<BoxCall>("call");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");

    using K = OvDialogService::Kind;
    // Each call is expected to report a kind: success reports Information and error reports
    // Critical.
    QTest::newRow("warning") << BoxCall::Warning << int(K::Warning) << int(QMessageBox::Ok)
                             << int(QMessageBox::Ok);
    QTest::newRow("information") << BoxCall::Information << int(K::Information)
                                 << int(QMessageBox::Ok | QMessageBox::Cancel)
                                 << int(QMessageBox::Cancel);
    QTest::newRow("error") << BoxCall::Error << int(K::Critical) << int(QMessageBox::Ok)
                           << int(QMessageBox::Ok);
    QTest::newRow("success") << BoxCall::Success << int(K::Information) << int(QMessageBox::Ok)
                             << int(QMessageBox::Ok);
    QTest::newRow("question") << BoxCall::Question << int(K::Question)
                              << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No);
    QTest::newRow("question with check box") << BoxCall::QuestionWithCheckBox << int(K::Question)
                                             << int(QMessageBox::Yes | QMessageBox::No)
                                             << int(QMessageBox::Yes);
}

void TestDialogKit::staticBoxesAskResponderFirst()
{
    QFETCH(BoxCall, call);
    QFETCH(int, kind);
    QFETCH(int, buttons);
    QFETCH(int, answer);

    // Should a box show after all, it is closed and noted.
    bool boxShown = false;
    // A box that shows anyway is rejected at once, so the call still returns and the test fails on
    // boxShown.
    whenBoxShows([&boxShown](OvCustomMessageBox *box) {
        boxShown = true;
        box->reject();
    });

    // The recorder is given the answer it should hand back; the call must return exactly that
    // answer and leave one record.
    apptest::DialogRecorder recorder{QMessageBox::StandardButton(answer)};
    const QMessageBox::StandardButton result =
        callBox(call, QStringLiteral("MsgError"), QStringLiteral("MsgDetectFailed"),
                QMessageBox::StandardButtons(buttons), QMessageBox::NoButton);
    QCOMPARE(int(result), answer);
    QCOMPARE(recorder.boxes.size(), 1);
    // The record keeps the kind, title and text that were passed in.
    QCOMPARE(int(recorder.boxes.first().kind), kind);
    QCOMPARE(recorder.boxes.first().title, QStringLiteral("MsgError"));
    QCOMPARE(recorder.boxes.first().text, QStringLiteral("MsgDetectFailed"));
    QVERIFY(!boxShown);
    QTest::qWait(50); // let the watch timer find nothing and go on ticking harmlessly
    QVERIFY(!boxShown);
}

void TestDialogKit::languageChangeRetranslatesButtons()
{
    // All four relabelled buttons are present, so each one's retranslation is checked.
    OvCustomMessageBox box(nullptr, QStringLiteral("MsgConfirm"), QStringLiteral("MsgQuit"),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel,
                           QMessageBox::NoButton);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    MarkingTranslator translator("OvCustomMessageBox");
    // Installing a translator sends a language-change event to the widgets, and the buttons are
    // expected to pick up the marked texts. QTRY allows for that event being delivered later.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const struct
    {
        QDialogButtonBox::StandardButton button;
        const char *text;
    } expected[] = {{QDialogButtonBox::Yes, "T:BtnYes"},
                    {QDialogButtonBox::No, "T:BtnNo"},
                    {QDialogButtonBox::Ok, "T:BtnOk"},
                    {QDialogButtonBox::Cancel, "T:BtnCancel"}};
    for (const auto &e : expected)
        QTRY_COMPARE(box.buttonBox()->button(e.button)->text(), QString::fromLatin1(e.text));

    // Removing the translator sends another change, and the source texts return.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(box.buttonBox()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("BtnOk"));
}

// ------------------------------------------------------- selection dialog

void TestDialogKit::selectionConfirmsOnlyRealTypes_data()
{
    // The type already stored when the dialog opens.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("click"); // button clicked before confirming, may be empty
    QTest::addColumn<int>("confirmed");

    // Clicking a type button stores it at once: MR is 1, FW is 2 and QP is 3.
    QTest::newRow("choose MR") << 2 << "btnMR" << 1;
    QTest::newRow("choose FW") << 0 << "btnFW" << 2;
    QTest::newRow("choose QP") << 1 << "btnQP" << 3;
    QTest::newRow("keep stored FW") << 2 << "" << 2;
    QTest::newRow("keep stored QP") << 3 << "" << 3;
    // A stored type outside 1..3 must not leave the dialog: MR is shown
    // checked, and MR is what confirming stores.
    QTest::newRow("stored 0 confirms MR") << 0 << "" << 1;
    // A stored 4 lies outside 1..3, so confirming stores MR (1).
    QTest::newRow("stored 4 confirms MR") << 4 << "" << 1;
    QTest::newRow("stored 4, FW chosen") << 4 << "btnFW" << 2;
}

void TestDialogKit::selectionConfirmsOnlyRealTypes()
{
    QFETCH(int, stored);
    QFETCH(QString, click);
    QFETCH(int, confirmed);

    OvStratelInstance::instance()->setFirmwareType(stored);
    OvSelectFirmwareDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (!click.isEmpty()) {
        QTest::mouseClick(dialog.findChild<QPushButton *>(click), Qt::LeftButton);
        // The click alone stores the type, before any confirmation.
        QCOMPARE(OvStratelInstance::instance()->firmwareType(), confirmed); // stored at once
        // Indexed by confirmed, which is 1..3 here, so the empty first entry is never read.
        const char *texts[] = {"", "LabProtMR", "LabProtFW", "LabProtQP"};
        QCOMPARE(dialog.findChild<QLabel *>("LabProtocol")->text(),
                 QString::fromLatin1(texts[confirmed]));
    } else {
        QCOMPARE(OvStratelInstance::instance()->firmwareType(), stored);
    }
    // btnLogin confirms the dialog; afterwards it is hidden and reports Accepted.
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnLogin"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), confirmed);
    QCOMPARE(dialog.checkedType(), confirmed);

    // Accepting by any other road keeps the same rule.
    OvStratelInstance::instance()->setFirmwareType(stored);
    OvSelectFirmwareDialog other;
    other.accept();
    const int expected = (stored >= 1 && stored <= 3) ? stored : 1;
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), expected);
}

void TestDialogKit::selectionRejects_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close button") << "button";
    QTest::newRow("close request") << "close";
    QTest::newRow("Escape") << "escape";
}

void TestDialogKit::selectionRejects()
{
    QFETCH(QString, how);

    // Starts from 0, so the later check of 3 can only come from the QP click.
    OvStratelInstance::instance()->setFirmwareType(0);
    OvSelectFirmwareDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Clicking QP stores 3 before the dialog is closed.
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnQP"), Qt::LeftButton);

    if (how == "button")
        QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    else if (how == "close")
        dialog.close();
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);
    // QTRY because the close may take effect only after events are processed.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The choice made before closing is already stored.
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), 3);
}

// Opened, the dialog checks the stored type (MR for one outside 1..3) and
// leaves it stored; a detector's report of 1..3 checks and stores that type,
// other reports change nothing. Confirming keeps what is checked.
void TestDialogKit::selectionShowsTheType_data()
{
    QTest::addColumn<int>("stored");
    // With -1 the detected signal is never emitted.
    QTest::addColumn<int>("reported"); // -1: no report
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("storedAfter");

    // A stored 0 shows MR checked but keeps the plain "LabProtocol" label, and 0 stays stored.
    QTest::newRow("unknown 0") << 0 << -1 << "btnMR" << "LabProtocol" << 0;
    QTest::newRow("MR") << 1 << -1 << "btnMR" << "LabProtMR" << 1;
    QTest::newRow("FW") << 2 << -1 << "btnFW" << "LabProtFW" << 2;
    QTest::newRow("QP") << 3 << -1 << "btnQP" << "LabProtQP" << 3;
    QTest::newRow("engine 4") << 4 << -1 << "btnMR" << "LabProtocol" << 4;
    // A report of 1..3 checks that button, shows the matching "LabProtDetect" label and stores the
    // type.
    QTest::newRow("MR detected") << 0 << 1 << "btnMR" << "LabProtDetectMR" << 1;
    QTest::newRow("FW detected") << 1 << 2 << "btnFW" << "LabProtDetectFW" << 2;
    QTest::newRow("QP detected") << 2 << 3 << "btnQP" << "LabProtDetectQP" << 3;
    // Reports outside 1..3 (7, 0 and 4) leave the button, the label and the stored type as they
    // were.
    QTest::newRow("7 ignored") << 2 << 7 << "btnFW" << "LabProtFW" << 2;
    QTest::newRow("0 ignored") << 3 << 0 << "btnQP" << "LabProtQP" << 3;
    QTest::newRow("4 ignored, stored 4 stays") << 4 << 4 << "btnMR" << "LabProtocol" << 4;
}

void TestDialogKit::selectionShowsTheType()
{
    QFETCH(int, stored);
    QFETCH(int, reported);
    QFETCH(QString, checked);
    QFETCH(QString, label);
    QFETCH(int, storedAfter);

    OvStratelInstance::instance()->setFirmwareType(stored);
    OvSelectFirmwareDialog dialog;
    // Start-up connects the detector's report by signature.
    QVERIFY(QObject::connect(this, SIGNAL(detected(int)), &dialog, SLOT(onFirwareProtocolType(int))));
    // Both objects live in the test thread, so the emission is delivered directly and the dialog
    // has updated before the checks below.
    if (reported >= 0)
        emit detected(reported);

    // Exactly one button, the expected one, must be checked; btnHC is included and must stay
    // unchecked.
    for (const char *name : {"btnMR", "btnFW", "btnQP", "btnHC"}) {
        auto *b = dialog.findChild<QPushButton *>(name);
        QVERIFY(b);
        QCOMPARE(b->isChecked(), checked == QLatin1String(name));
    }
    QCOMPARE(dialog.findChild<QLabel *>("LabProtocol")->text(), label);
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), storedAfter);

    // btnHC exists but is hidden and disabled.
    auto *hc = dialog.findChild<QPushButton *>("btnHC");
    QVERIFY(hc->isHidden());
    QVERIFY(!hc->isEnabled());
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // The dialog has a fixed 445 x 262 size, with the close button 10 pixels from the top and
    // right at (415, 10).
    QCOMPARE(dialog.size(), QSize(445, 262));
    QCOMPARE(dialog.closeButton()->geometry(), QRect(415, 10, 20, 20));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("MsgMEPlaneMgrForm"));

    // Confirming afterwards keeps the detected (or shown) type.
    dialog.accept();
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), dialog.checkedType());
}

void TestDialogKit::selectionRunsModally()
{
    OvStratelInstance::instance()->setFirmwareType(0);
    OvSelectFirmwareDialog dialog;
    // A zero-delay single shot fires only once exec() has started its event loop, so the clicks
    // happen while the dialog runs modally.
    QTimer::singleShot(0, &dialog, [&dialog]() {
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnFW"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnLogin"), Qt::LeftButton);
    });
    // exec() returns once btnLogin accepts the dialog.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), 2);
}

void TestDialogKit::selectionDialogDrags()
{
    OvSelectFirmwareDialog dialog;
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A local point inside the dialog where a press should start a drag.
    const QPoint start(6, 120);

    // A right press starts no drag; a left press does, and any release ends it.
    sendMouse(&dialog, QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
    // The move is sent with the right button held; the dialog must not move.
    sendMouse(&dialog, QEvent::MouseMove, start + QPoint(10, 10), Qt::NoButton, Qt::RightButton);
    QCOMPARE(dialog.pos(), QPoint(100, 100));
    sendMouse(&dialog, QEvent::MouseButtonRelease, start, Qt::RightButton, Qt::NoButton);

    sendMouse(&dialog, QEvent::MouseButtonPress, start);
    // After a left press, a move of (30, 20) brings the dialog from (100, 100) to (130, 120).
    sendMouse(&dialog, QEvent::MouseMove, start + QPoint(30, 20));
    QTRY_COMPARE(dialog.pos(), QPoint(130, 120));
    sendMouse(&dialog, QEvent::MouseButtonRelease, start + QPoint(30, 20), Qt::LeftButton,
              Qt::NoButton);
    // The position after the release; a later move with no button held must leave it unchanged.
    const QPoint rest = dialog.pos();
    sendMouse(&dialog, QEvent::MouseMove, QPoint(50, 50), Qt::NoButton, Qt::NoButton);
    QTest::qWait(20);
    QCOMPARE(dialog.pos(), rest);
}

// ------------------------------------------------------- splash screen

void TestDialogKit::splashPaintsPicture()
{
    OvSplashScreen splash;
    // The splash is made the same 16 x 16 size as the picture.
    splash.resize(16, 16);
    // Without a picture nothing is painted: the message alone draws nothing.
    splash.showMessage(QStringLiteral("loading"));

    // A single-colour picture makes any painted pixel easy to check.
    QPixmap picture(16, 16);
    picture.fill(Qt::blue);
    splash.setPicture(picture);
    // grab() renders the widget into a pixmap, and the centre pixel must be the picture's blue.
    QCOMPARE(splash.grab().toImage().pixelColor(8, 8).rgb(), QColor(Qt::blue).rgb());
}

// QTEST_MAIN builds the application object and runs every private slot as a test.
QTEST_MAIN(TestDialogKit)
#include "test_dialogkit.moc"
