// The flight-state texts of the telemetry pages: mode, sub-mode and mode
// status per vehicle type, landing and taxi-landing states, flight phases,
// GPS fix texts, and the controller names of TelemetryInfo. Without a
// translator every text is its translation id.

#include "fakelink.h"
#include "telemetryinfo.h"
#include "telemetrywidget.h"

#include <QtTest/QtTest>

namespace {

// The text operations of the page base, on a protocol of one vehicle type.
class TextsPage : public TelemetryWidget
{
public:
    // The page gets no parent and builds its own fake link for the given vehicle type; going by
    // the row names, 1 is the multirotor, 2 the fixed wing and 3 the quad-plane.
    explicit TextsPage(int vehicle) : TelemetryWidget(nullptr), link(vehicle)
    {
        // The link member is built before this body runs, so its protocol exists by the time the
        // page is given it.
        setProtocol(link.protocol());
    }
    // Left empty: the tests read the strings the text operations keep, and no widget needs to be
    // filled again.
    void retranslate() override {}
    // Owns the protocol the page was given, so it lives exactly as long as the page.
    apptest::FakeLink link;
};

} // namespace

class TestFlightStateTexts : public QObject
{
    Q_OBJECT

private slots:
    // Each row is sent to a fresh page that has first been given a known mode status, so the row's
    // expected texts also show what a later call overwrites or clears.
    void modeTexts_data();
    void modeTexts();
    void statesAndPhases();
    void telemetryInfoNames();
};

void TestFlightStateTexts::modeTexts_data()
{
    // A first call sets the mode status to a text, so a second one that
    // leaves it standing would show.
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("modeText");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("modeStatus");

    // The mode byte carries the mode in its high nibble and the sub-mode in its low nibble, as the
    // unknown rows show: 0x95 yields "MsgFCMUnknown: 9" and "MsgFCSMUnknown: 5".
    QTest::newRow("MR rule land, homing") << 1 << 0x84 << 2 << "MsgGNCLand" << "MsgFCSMRuleLand" << "MsgFLMSHoming";
    // Taxi-landing state 0 names neither mode nor sub-mode, and the status falls back to its bare
    // number.
    QTest::newRow("taxi landing, state 0") << 2 << 0x86 << 0 << "MsgFCMUnknown" << "MsgFCSMUnknown" << "0";
    QTest::newRow("taxi landing, state 3") << 2 << 0x86 << 3 << "MsgGNCLand" << "MsgFCSMTaxiingLand" << "MsgFLFSThroughField";
    // The same mode byte 0x21 gives a different sub-mode id for the fixed wing and the quad-plane,
    // so the vehicle type picks the sub-mode table.
    QTest::newRow("FW surfaces") << 2 << 0x21 << 5 << "MsgGNCYoke" << "MsgFCSMSurfaceRC" << "5";
    QTest::newRow("QP surfaces") << 3 << 0x21 << 5 << "MsgGNCYoke" << "MsgFCSMSurfaceRCFW" << "5";
    QTest::newRow("MR attitude") << 1 << 0x24 << 0 << "MsgGNCYoke" << "MsgFCSMAttitudeRC" << "0";
    QTest::newRow("FW attitude") << 2 << 0x24 << 0 << "MsgGNCYoke" << "MsgFCSMAttitudeRCMR" << "0";
    QTest::newRow("FW route") << 2 << 0x60 << 3 << "MsgGNCRoute" << "MsgGNCRoute" << "MsgFLMSAdjustOrient";
    QTest::newRow("QP route") << 3 << 0x6F << 3 << "MsgGNCRoute" << "MsgGNCRoute" << "MsgFLMSAdjustOrient";
    // The multirotor has no names for route statuses, so status 3 stays the digit "3", while the
    // fixed wing names it.
    QTest::newRow("MR route") << 1 << 0x60 << 3 << "MsgGNCRoute" << "MsgGNCRoute" << "3";
    QTest::newRow("FW home") << 2 << 0x40 << 1 << "MsgGNCHome" << "MsgGNCHome" << "MsgFHFSHover";
    QTest::newRow("MR home, homing FW") << 1 << 0x40 << 0 << "MsgGNCHome" << "MsgFCSMHomingFW" << "MsgFCSMHoming";
    QTest::newRow("MR waypoint list end") << 1 << 0x51 << 8 << "MsgFPSWaypoint" << "MsgFPSWaypoint" << "8";
    QTest::newRow("QP take-off") << 3 << 0x74 << 5 << "MsgGNCTakeOff" << "MsgFCSMTakeOff" << "MsgFTQSClimbFW";
    // Neither nibble is known, so each text carries the raw number after a colon.
    QTest::newRow("unknown mode") << 2 << 0x95 << 7 << "MsgFCMUnknown: 9" << "MsgFCSMUnknown: 5" << "7";
    // Mode 8 is known (land) but sub-mode 7 is not, so the sub-mode uses the form with parentheses
    // instead of a colon.
    QTest::newRow("land, unknown sub-mode") << 2 << 0x87 << 1 << "MsgGNCLand" << "MsgFCSMUnknown(7)" << "1";
    QTest::newRow("waypoint without sub-mode") << 2 << 0x52 << 4 << "MsgFPSWaypoint" << "MsgFCSMUnknown: 2" << "4";
    QTest::newRow("hover eight") << 2 << 0x33 << 6 << "MsgGNCHover" << "MsgFCSMHoverEight" << "6";
    // Sub-modes without a status list clear what an earlier mode left.
    QTest::newRow("engine-out return clears") << 2 << 0x42 << 9 << "MsgGNCHome" << "MsgFCSMUrgentHomeFlameouted" << "";
    QTest::newRow("catapult take-off clears") << 2 << 0x72 << 1 << "MsgGNCTakeOff" << "MsgFCSMCatapultTakeOff" << "";
    QTest::newRow("runway take-off clears") << 3 << 0x73 << 1 << "MsgGNCTakeOff" << "MsgFCSMTaxiingTakeOff" << "";
}

void TestFlightStateTexts::modeTexts()
{
    QFETCH(int, vehicle);
    QFETCH(int, mode);
    QFETCH(int, status);
    TextsPage page(vehicle);
    // The seed call sets a named status, so a row that expects an empty status proves the text was
    // cleared rather than never written.
    page.modeText(0x41, 3);
    QCOMPARE(page.modeStatusTextString(), QStringLiteral("MsgFHMSOrient"));

    page.modeText(uchar(mode), uchar(status));
    // QTEST compares against the column of the same name in the current row.
    QTEST(page.modeTextString(), "modeText");
    QTEST(page.subModeTextString(), "subMode");
    QTEST(page.modeStatusTextString(), "modeStatus");
}

void TestFlightStateTexts::statesAndPhases()
{
    TextsPage page(2);
    // Landing state 6 has a name; state 7 falls back to its number.
    page.landingStateText(6);
    QCOMPARE(page.modeStatusTextString(), QStringLiteral("MsgFLMSAimDir"));
    page.landingStateText(7);
    QCOMPARE(page.modeStatusTextString(), QStringLiteral("7"));
    page.taxiLandingStateText(6);
    QCOMPARE(page.modeStatusTextString(), QStringLiteral("MsgFLFSLanded"));
    // An unknown taxi-landing state also resets the mode text to the unknown id, not only the
    // status.
    page.taxiLandingStateText(7);
    QCOMPARE(page.modeTextString(), QStringLiteral("MsgFCMUnknown"));
    QCOMPARE(page.modeStatusTextString(), QStringLiteral("7"));

    // Phases 0, 5 and 255 all fall outside the named phases and share one id.
    for (int phase : {0, 5, 255})
        QCOMPARE(page.flightPhaseText(uchar(phase)), QStringLiteral("MsgFCPUnknown"));
    QCOMPARE(page.flightPhaseText(3), QStringLiteral("MsgFCPCruise"));
    // The string getter keeps what the last call produced.
    QCOMPARE(page.flightPhaseTextString(), QStringLiteral("MsgFCPCruise"));

    // Fix texts join two parts with " | "; the first part may be empty (0x01), and a single id can
    // stand alone (0x86, 0x80).
    QCOMPARE(page.gpsFixText(0x85), QStringLiteral("LabGpsRtkLocate | LabGpsHiLocate"));
    QCOMPARE(page.gpsFixText(0x01), QStringLiteral(" | LabGpsLowLocate"));
    QCOMPARE(page.gpsFixText(0x86), QStringLiteral("LabGpsRtkHiLocate"));
    QCOMPARE(page.gpsFixText(0x80), QStringLiteral("LabGpsUnlocate"));
}

void TestFlightStateTexts::telemetryInfoNames()
{
    TelemetryInfo *info = TelemetryInfo::instance();
    // A second call must return the same object.
    QCOMPARE(info, TelemetryInfo::instance());
    QCOMPARE(info->navModeText(3), QStringLiteral("GPS"));
    QCOMPARE(info->navModeText(2), QStringLiteral("AHRS"));
    // An unknown mode is named through a translation id, with its number.
    QCOMPARE(info->modeName(2), QStringLiteral("MsgFCMUnknown: 2"));
    QCOMPARE(info->modeName(7), QStringLiteral("FC_HOME"));
    QCOMPARE(info->modeDetailName(7, 4), QStringLiteral("FC_HOME - FC_HOME_RETURNING"));
    // An unknown detail (9) leaves the text after " - " empty instead of dropping the separator.
    QCOMPARE(info->modeDetailName(7, 9), QStringLiteral("FC_HOME - "));
    QCOMPARE(info->modeDetailName(3, 1), QStringLiteral("FC_GYRO_STABILITY"));
    // Mode 12 has no detail names at all, so the whole result is empty.
    QCOMPARE(info->modeDetailName(12, 1), QString());
    QCOMPARE(info->protectionStateName(5, 30), QStringLiteral("CL_LP_RETURN: 30"));
    QCOMPARE(info->protectionStateName(11, 0), QString());
    // With all bits set the text is empty, while 0x00 yields three flag names joined by "; ".
    QCOMPARE(info->errorFlagsText(0xFF), QString());
    QCOMPARE(info->errorFlagsText(0x00), QStringLiteral("EF_LOST_CTRL; EF_FM_DISC; EF_FM_UNLOC"));
}

QTEST_MAIN(TestFlightStateTexts)
#include "test_flightstatetexts.moc"
