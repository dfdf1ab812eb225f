// Display text tables of the flight controller's state codes. Without a
// translation installed every identifier reads as itself.
#include "constdefinesignleton.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtTest/QtTest>

namespace {

// Every test reaches the singleton through this helper, so translatedInOwnContext can check that
// it and instance() give the same object.
ConstDefineSignleton *texts()
{
    return ConstDefineSignleton::instance();
}

// Marks every text it translates in the given context with brackets.
class BracketTranslator : public QTranslator
{
public:
    // Only the pointer is stored, so the context string must outlive the translator; the string
    // literal used below does.
    explicit BracketTranslator(const char *context)
        : m_context(context)
    {
    }
    // A QTranslator with no file loaded reports itself empty; this one loads nothing but still
    // translates, so it answers false.
    bool isEmpty() const override { return false; }
    // Disambiguation and plural count are ignored. Returning a null QString for any other context
    // lets Qt fall back to the source text, so only strings looked up in m_context change.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return QString();
        // For example, "MsgRoute" comes back as "[MsgRoute]", which lets the test see exactly
        // which pieces of a composed text went through translation.
        return QLatin1Char('[') + QLatin1String(sourceText) + QLatin1Char(']');
    }

private:
    // Not owned; it points at the caller's string.
    const char *m_context;
};

} // namespace

class TestConstDefine : public QObject
{
    Q_OBJECT

private slots:
    void flightPhaseText_data();
    void flightPhaseText();
    void flightStatusText_data();
    void flightStatusText();
    void switchMarkText_data();
    void switchMarkText();
    void smallTables_data();
    void smallTables();
    void jumpModeCode();
    void translatedInOwnContext();
};

void TestConstDefine::flightPhaseText_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("text");

    // Known phase codes give bare identifiers. Unknown codes add ": " and the number.
    QTest::newRow("1") << 1 << QStringLiteral("MsgFlightPhaseGround");
    QTest::newRow("4") << 4 << QStringLiteral("MsgFlightPhaseLand");
    QTest::newRow("0") << 0 << QStringLiteral("MsgFlightPhaseUnknown: 0");
    QTest::newRow("5") << 5 << QStringLiteral("MsgFlightPhaseUnknown: 5");
    // These rows expect the code to wrap to a byte: 257 - 256 = 1 reads as Ground, and -1 reads as
    // 255.
    QTest::newRow("257 is 1") << 257 << QStringLiteral("MsgFlightPhaseGround");
    QTest::newRow("-1 is 255") << -1 << QStringLiteral("MsgFlightPhaseUnknown: 255");
}

void TestConstDefine::flightPhaseText()
{
    QFETCH(int, phase);
    QFETCH(QString, text);
    QCOMPARE(texts()->flightPhaseText(phase), text);
}

void TestConstDefine::flightStatusText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text"); // phase 3 throughout: "MsgFlightPhaseCruise"

    // Builds one row per call. The slot always passes phase 3, so every expected text starts with
    // the cruise prefix and " - ".
    auto row = [](const char *tag, int type, int mode, int sub, int state, const char *rest) {
        QTest::newRow(tag) << type << mode << sub << state
                           << QStringLiteral("MsgFlightPhaseCruise - ") + QLatin1String(rest);
    };
    // The layout is mode name, then sub-mode name. An unknown sub-mode falls back to its number,
    // as the next row shows with 7.
    row("wait, ground", 1, 1, 0, 0, "MsgGNCWait : MsgFCSMGroundMantain");
    row("wait, unknown sub-mode", 1, 1, 7, 0, "MsgGNCWait : 7");
    // The sub-mode name depends on the type. Sub-mode 1 reads one way for type 2 and another for
    // types 1 and 3, and sub-mode 5 swaps its names between types 1 and 2.
    row("yoke 1 on FW", 2, 2, 1, 0, "MsgGNCYoke : MsgFCSMSurfaceRC");
    row("yoke 1 on MR", 1, 2, 1, 0, "MsgGNCYoke : MsgFCSMSurfaceRCFW");
    row("yoke 1 on QP", 3, 2, 1, 0, "MsgGNCYoke : MsgFCSMSurfaceRCFW");
    row("yoke 2 on FW", 2, 2, 2, 0, "MsgGNCYoke : MsgFCSMAtttitudeThrottleRC");
    row("yoke 5 on MR", 1, 2, 5, 0, "MsgGNCYoke : MsgFCSMAttitudePositionRC");
    row("yoke 5 on FW", 2, 2, 5, 0, "MsgGNCYoke : MsgFCSMAttitudePositionRCMR");
    row("yoke 9", 1, 2, 9, 0, "MsgGNCYoke : 9");
    row("hover right", 1, 3, 2, 0, "MsgGNCHover : MsgFCSMHoverRight");
    // For type 2 with home sub-mode 0, only state 1 is named. State 2 turns the whole text into
    // raw numbers "mode : sub : state".
    row("home 0 FW state 1", 2, 4, 0, 1, "MsgGNCHome : MsgFCSMHoming");
    row("home 0 FW state 2", 2, 4, 0, 2, "4 : 0 : 2");
    // Type 1 with home sub-mode 0 adds a third part, the state name. State 5 has no name there and
    // falls back to numbers.
    row("home 0 MR state 0", 1, 4, 0, 0, "MsgGNCHome : MsgFCSMHomingFW : MsgFHFSHoming");
    row("home 0 MR state 1", 1, 4, 0, 1, "MsgGNCHome : MsgFCSMHomingFW : MsgFHFSHover");
    row("home 0 MR state 5", 1, 4, 0, 5, "4 : 0 : 5");
    row("home 1 state 5", 1, 4, 1, 5, "MsgGNCHome : MsgFHMSHovering");
    row("home 1 state 0", 1, 4, 1, 0, "4 : 1 : 0");
    row("home 2", 2, 4, 2, 9, "MsgGNCHome : MsgFCSMUrgentHomeFlameouted");
    // Unlike the rows above, an unknown home sub-mode keeps the mode name and prints only the
    // sub-mode and state as numbers.
    row("home 3", 2, 4, 3, 9, "MsgGNCHome : 3 : 9");
    row("waypoint 0 state 1", 1, 5, 0, 1, "MsgFPSWaypoint : MsgFPMFHover");
    row("waypoint 1 state 7", 1, 5, 1, 7, "MsgFPSWaypoint : MsgFPMMHoming");
    row("waypoint 1 state 8", 1, 5, 1, 8, "MsgFPSWaypoint : 8");
    row("waypoint 2", 1, 5, 2, 3, "MsgFPSWaypoint : 2 : 3");
    // Type 1 in route mode names the state and ignores the sub-mode, here 9.
    row("route MR state 3", 1, 6, 9, 3, "MsgGNCRoute : MsgFLMSAdjustOrient");
    row("route FW state 1", 2, 6, 0, 1, "MsgGNCRoute : MsgFLMSLeteralOffsetControl");
    row("route FW state 3", 2, 6, 0, 3, "MsgGNCRoute : 3");
    row("take-off 1 state 2", 1, 7, 1, 2, "MsgFCSMTakeOff : MsgFTMSCLimbing");
    // Catapult and taxiing take-off appear without the mode name.
    row("take-off catapult", 2, 7, 2, 0, "MsgFCSMCatapultTakeOff");
    row("take-off taxiing", 2, 7, 3, 0, "MsgFCSMTaxiingTakeOff");
    row("take-off QP state 4", 3, 7, 4, 4, "MsgFCSMTakeOff : MsgFTQSModeChanged");
    row("land level MR", 1, 8, 1, 3, "MsgGNCLand : MsgFCSMLevelLand : MsgFLMSHover");
    row("land level FW", 2, 8, 1, 3, "MsgGNCLand : MsgFCSMLevelLandMR : MsgFLMSHover");
    row("land rule state 9", 2, 8, 4, 9, "MsgGNCLand : MsgFCSMRuleLand : 9");
    row("land parachute", 2, 8, 5, 0, "MsgGNCLand : MsgFCSMParachuteLand");
    row("land taxiing state 2", 2, 8, 6, 2, "MsgGNCLand : MsgFCSMTaxiingLand : MsgFLFSRampDown");
    row("land taxiing state 7", 2, 8, 6, 7, "MsgGNCLand : MsgFCSMTaxiingLand : 7");
    // The fallbacks differ by case: land with an unknown sub-mode keeps "MsgGNCLand", while
    // unknown modes 0 and 9 below are fully numeric.
    row("land 7", 2, 8, 7, 1, "MsgGNCLand : 7 : 1");
    row("mode 0", 1, 0, 1, 2, "0 : 1 : 2");
    row("mode 9", 1, 9, 1, 2, "9 : 1 : 2");
    // Mode 257 wraps to 1 and sub-mode 256 wraps to 0, giving the same text as the first row.
    row("mode 257 is 1", 1, 257, 256, 0, "MsgGNCWait : MsgFCSMGroundMantain");
}

void TestConstDefine::flightStatusText()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(int, sub);
    QFETCH(int, state);
    QFETCH(QString, text);
    QCOMPARE(texts()->flightStatusText(type, mode, sub, state, 3), text);
}

void TestConstDefine::switchMarkText_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("text");

    // In the expected strings, 0x80 shows 4 and 0xED shows 7, which is the value shifted right by
    // five. The low part names the reason after " | " or leaves it empty, as with 0x76 and 0x80.
    QTest::newRow("0x21") << 0x21 << QStringLiteral("MsgMarkGcs | MsgMarkInitial");
    QTest::newRow("0x80") << 0x80 << QStringLiteral("MsgMarkUnknown(4) | ");
    QTest::newRow("0x00") << 0x00 << QStringLiteral("MsgMarkUnknown(0) | ");
    QTest::newRow("0x45") << 0x45 << QStringLiteral("MsgMarkJoystick | MsgMakeTakeOffDone");
    QTest::newRow("0x75") << 0x75 << QStringLiteral("MsgMarkGNC | MsgQpCrashProtect");
    QTest::newRow("0x76") << 0x76 << QStringLiteral("MsgMarkGNC | ");
    QTest::newRow("0xED") << 0xED << QStringLiteral("MsgMarkUnknown(7) | MsgMarkLostDatalink");
}

void TestConstDefine::switchMarkText()
{
    QFETCH(int, mark);
    QFETCH(QString, text);
    QCOMPARE(texts()->switchMarkText(mark), text);
}

void TestConstDefine::smallTables_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");

    // The texts are computed here, while rows are built, so one comparing slot covers several
    // small lookups with different signatures.
    ConstDefineSignleton *t = texts();
    // The first argument picks the state (5 is named, 7 falls back to its number). The second is
    // the phase code, matching flightPhaseText(4). The manner string is inserted verbatim.
    QTest::newRow("land state") << t->landStateText(5, 4, QStringLiteral("Manner"))
                                << QStringLiteral("MsgFlightPhaseLand - MsgGNCLand : Manner : MsgFLMSLanded");
    QTest::newRow("land state 7") << t->landStateText(7, 4, QStringLiteral("M"))
                                  << QStringLiteral("MsgFlightPhaseLand - MsgGNCLand : M : 7");
    QTest::newRow("route") << t->routeWaypointText(2, 15, 3)
                           << QStringLiteral("MsgRoute: 2, MsgWaypoint: 15, MsgLooper: 3");
    QTest::newRow("jump 4") << t->jumpModeText(4) << QStringLiteral("MsgGNCHomeMode");
    QTest::newRow("jump 8") << t->jumpModeText(8) << QStringLiteral("MsgGNCLandMode");
    QTest::newRow("jump 5") << t->jumpModeText(5) << QStringLiteral("MsgGNCNotJump");
    QTest::newRow("lift 0") << t->liftText(0) << QStringLiteral("MsgImmediateLift");
    QTest::newRow("lift 2") << t->liftText(2) << QStringLiteral("MsgSlopeLift");
    QTest::newRow("turn 1") << t->turnText(1) << QStringLiteral("MsgTurnOnPoint");
    QTest::newRow("turn 0") << t->turnText(0) << QStringLiteral("MsgTurnCoOrdination");
    QTest::newRow("photo 1") << t->waypointPhotoText(1) << QStringLiteral("MsgImmediateTakePhoto");
    QTest::newRow("photo 0") << t->waypointPhotoText(0) << QStringLiteral("MsgNoneAction");
    QTest::newRow("action 0") << t->photoActionText(0) << QStringLiteral("MsgNoneAction");
    QTest::newRow("action 3") << t->photoActionText(3) << QStringLiteral("MsgStopTakePhoto");
    // An out-of-range action gives an empty string, not a fallback name.
    QTest::newRow("action 4") << t->photoActionText(4) << QString();
}

void TestConstDefine::smallTables()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

// Codes 1 to 3 map to the mode codes 4, 6 and 8, and out-of-range input maps to 0. The loop checks
// that each mapped code, 6 included, is one jumpModeText recognizes.
void TestConstDefine::jumpModeCode()
{
    ConstDefineSignleton *t = texts();
    QCOMPARE(t->jumpModeCode(1), 4);
    QCOMPARE(t->jumpModeCode(2), 6);
    QCOMPARE(t->jumpModeCode(3), 8);
    QCOMPARE(t->jumpModeCode(0), 0);
    QCOMPARE(t->jumpModeCode(4), 0);
    for (int i = 1; i <= 3; ++i)
        QVERIFY(t->jumpModeText(t->jumpModeCode(i)) != QStringLiteral("MsgGNCNotJump"));
}

// The class name is checked first because the translator filters on exactly that context. If it
// differed, every bracket comparison would fail with a less direct message.
void TestConstDefine::translatedInOwnContext()
{
    QCOMPARE(texts(), ConstDefineSignleton::instance());
    QCOMPARE(QString::fromLatin1(texts()->metaObject()->className()),
             QStringLiteral("ConstDefineSignleton"));

    BracketTranslator translator("ConstDefineSignleton");
    // All texts are fetched while the translator is installed, and it is removed before any
    // comparison. A failing QCOMPARE returns from the slot, and this order keeps it from leaving a
    // destroyed stack object installed.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString status = texts()->flightStatusText(2, 8, 6, 2, 3);
    const QString mark = texts()->switchMarkText(0x80);
    const QString phase = texts()->flightPhaseText(9);
    const QString route = texts()->routeWaypointText(1, 2, 3);
    QCoreApplication::removeTranslator(&translator);

    // Only identifiers are bracketed. Separators and numbers such as "(4)" or ": 9" are added
    // outside translation.
    QCOMPARE(status, QStringLiteral(
                         "[MsgFlightPhaseCruise] - [MsgGNCLand] : [MsgFCSMTaxiingLand] : [MsgFLFSRampDown]"));
    QCOMPARE(mark, QStringLiteral("[MsgMarkUnknown](4) | "));
    QCOMPARE(phase, QStringLiteral("[MsgFlightPhaseUnknown]: 9"));
    QCOMPARE(route, QStringLiteral("[MsgRoute]: 1, [MsgWaypoint]: 2, [MsgLooper]: 3"));
    // After removal, the texts are untranslated again.
    QCOMPARE(texts()->flightPhaseText(1), QStringLiteral("MsgFlightPhaseGround"));
}

// Creates a QCoreApplication without a GUI, which the translator installation needs.
QTEST_GUILESS_MAIN(TestConstDefine)
#include "test_constdefine.moc"
