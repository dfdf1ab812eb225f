// The three flight-parameter pages of the extension tab against the
// in-process controller, on a multirotor and a quad-plane: their batch items
// with the exact log lines and both file forms; line edits that refuse what
// their field cannot hold and send back unedited values exactly; combo
// boxes through a language switch; the hybrid control mode's last step; the
// nested channels of the attitude rate control; the third page's version
// numbers and its import report ids per file form.

#include "apptestsupport.h"
#include "extensionpagecheck.h"
#include "ovother2flight1paramform.h"
#include "ovother2flight2paramform.h"
#include "ovother2flight3paramform.h"
#include "pagebatchcheck.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "krbytes.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Page1 = OvOther2Flight1ParamForm;
using Page2 = OvOther2Flight2ParamForm;
using Page3 = OvOther2Flight3ParamForm;

// The four batch lines of a block of the first two pages.
QStringList flightLines(const QString &request, const QString &reply)
{
    // The fourth line reads "Successful to <reply> parameter [Batch]", with no "upload" and a
    // space before "[Batch]". page3Lines differs here, so the two helpers cannot be merged.
    return {"Download " + request + " parameter[Batch]", "Successful to download " + reply + " parameter[Batch]",
            "Upload " + request + " parameter[Permit][Batch]", "Successful to " + reply + " parameter [Batch]"};
}

// The same for the third page.
QStringList page3Lines(const QString &request, const QString &reply)
{
    // Unlike flightLines, the last line says "upload" and has no space before "[Batch]". The
    // request and reply names are passed apart because some pages log them differently, as in
    // "MRRateCtrlPara2" against "MrRateCtrlPara2".
    return {"Download " + request + " parameter[Batch]", "Successful to download " + reply + " parameter[Batch]",
            "Upload " + request + " parameter[Permit][Batch]", "Successful to upload " + reply + " parameter[Batch]"};
}

// The thrust curve switched on: its file form holds the switch as 0 or 1.
void plausible(SimController &sim)
{
    QByteArray bytes = sim.block(0x05);
    // The write to byte 0 needs at least one byte, so a block the controller does not hold is left
    // as it is.
    if (bytes.isEmpty())
        return;
    bytes[0] = 1;
    sim.setBlock(0x05, bytes);
}

// Puts plausible into the expectation's prepare member and returns the copy. The page 1 and page 2
// rows use it; the page 3 rows do not.
BatchExpect withPlausible(BatchExpect e)
{
    e.prepare = plausible;
    return e;
}

// The log line for a failed manual download, built from the block's reply name.
QString failedLine(const QString &reply)
{
    return "Failed to download " + reply + " parameter[Manual]";
}

// The value is cast to quint16 before KrBytes writes it, so callers pass only values in 0..65535.
// The byte order is the one KrBytes uses.
QByteArray u16Bytes(int v)
{
    QByteArray b(2, '\0');
    KrBytes::putU16(reinterpret_cast<uchar *>(b.data()), quint16(v));
    return b;
}

// Four bytes of a float in the layout KrBytes uses, to compare against a block's raw bytes.
QByteArray f32Bytes(float v)
{
    QByteArray b(4, '\0');
    KrBytes::putF32(reinterpret_cast<uchar *>(b.data()), v);
    return b;
}

// A block's bytes with `patch` written at `offset`.
QByteArray patched(QByteArray bytes, int offset, const QByteArray &patch)
{
    // The patch replaces the same number of bytes, so the block keeps its size. The caller's array
    // is taken by value and left unchanged.
    bytes.replace(offset, patch.size(), patch);
    return bytes;
}

// Exactly one message must be handled by the pump. A QCOMPARE failure here returns from this
// helper only, and the caller then goes on.
template <class Page> void download(PageRig<Page> &rig, int block)
{
    rig.page.downloadBlock(block);
    QCOMPARE(rig.link.pump(), 1);
}

// The pump count is not checked here. The result is whatever the simulated controller holds for
// the block after the upload.
template <class Page> QByteArray uploaded(PageRig<Page> &rig, int block)
{
    rig.page.uploadBlock(block);
    rig.link.pump();
    return rig.simBlock(block);
}

// Writes `text` into a line edit as the operator does.
void type(QLineEdit *edit, const QString &text)
{
    // setText does not emit editingFinished, and the page reacts to that signal, so the signal is
    // emitted by hand as a finished edit would.
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

// Lets BatchExpect be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(apptest::BatchExpect)

class TestFlightParamPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Each test slot with a _data partner runs once per row added there.
    void batchAndFiles_data();
    void batchAndFiles();
    void lineEdits_data();
    void lineEdits();
    void unshownBitsAndBytesKept();
    void languageSwitchKeepsCombos();
    void hybridModeBeyondListKept();
    void attitudeChannelsNested_data();
    void attitudeChannelsNested();
    void page3VerNoAndReports_data();
    void page3VerNoAndReports();
    void page1JsonFoundAtAnyDepth();

private:
    // Started once in initTestCase; if start fails there, QtTest runs none of the other slots.
    SuiteFixture m_suite;
};

void TestFlightParamPages::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestFlightParamPages::batchAndFiles_data()
{
    // Vehicle 1 is the multirotor (MR) and 3 the quad-plane (QP), as the row names show.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<BatchExpect>("expect");

    const QStringList inner = flightLines("inner loop", "inner loop");
    const QStringList battery = flightLines("battery protected", "battery protect");
    const QStringList manual = flightLines("QP manual ctrl", "QP manual ctrl");
    // Each expectation lists block ids, the byte count of each block, the log lines in batch
    // order, the manual failure line and the file keys. For example, 0xFA holds 11 bytes, the
    // length of the inner-loop block written in unshownBitsAndBytesKept.
    QTest::newRow("page 1 MR") << 1 << 1
                               << withPlausible(BatchExpect{{0xFA, 0xFE}, {11, 13}, inner + battery,
                                              failedLine("inner loop"), {"InnerLoopConfig", "BatteryProtectConfig"}});
    // The quad-plane adds the 37-byte manual control block 0x185 after the two blocks the
    // multirotor has.
    QTest::newRow("page 1 QP") << 1 << 3
                               << withPlausible(BatchExpect{{0xFA, 0xFE, 0x185}, {11, 13, 37}, inner + battery + manual,
                                              failedLine("inner loop"),
                                              {"InnerLoopConfig", "BatteryProtectConfig", "QPManualCtrlPara2"}});

    const QStringList tarl = flightLines("MR Tar Att Rate Limit", "MR Tar Att Rate Limit");
    const QStringList tcp = flightLines("MR Thrust Curve", "MR Thrust Curve");
    QTest::newRow("page 2 MR") << 2 << 1
                               << withPlausible(BatchExpect{{0x1D0, 0x05}, {20, 13}, tarl + tcp, failedLine("MR Tar Att Rate Limit"),
                                              {"MRTarAttRateLimitPara", "MRThrustCurvePara"}});
    // On the quad-plane, page 2 puts three blocks ahead of the two it shares with the multirotor.
    // The attitude rate block 0x27 comes first, holding 64 bytes.
    QTest::newRow("page 2 QP") << 2 << 3
                               << withPlausible(BatchExpect{{0x27, 0x18B, 0x188, 0x1D0, 0x05},
                                              {64, 14, 12, 20, 13},
                                              flightLines("attr rate ctrl", "attr rate ctrl")
                                                  + flightLines("airspeed ctrl", "air speed ctrl")
                                                  + flightLines("Auto Brake Ctrl", "auto brake ctrl") + tarl + tcp,
                                              failedLine("attr rate ctrl"),
                                              {"FWAttRateTWLCtrl", "QPAirspeedCtrlPara2", "MRHorBrakeCtrlPara",
                                               "MRTarAttRateLimitPara", "MRThrustCurvePara"}});

    // Page 3 logs some reply names with different case, such as "MrRateCtrlPara2".
    const QStringList mr3 = page3Lines("MRVelUCtrlPara3", "MRVelUCtrlPara3")
                            + page3Lines("MRRateCtrlPara2", "MrRateCtrlPara2")
                            + page3Lines("MRRateCtrlPara3", "MrRateCtrlPara3");
    const QStringList mrKeys = {"MRVelUCtrlPara3", "MRRateCtrlPara2", "MRRateCtrlPara3"};
    // Page 3 rows carry no prepare step.
    QTest::newRow("page 3 MR") << 3 << 1
                               << BatchExpect{{0x1D3, 0x1D4, 0x1D5}, {12, 12, 5}, mr3, failedLine("MRVelUCtrlPara3"),
                                              mrKeys};
    QTest::newRow("page 3 QP") << 3 << 3
                               << BatchExpect{{0x1D3, 0x1D4, 0x1D5, 0x186, 0xAF},
                                              {12, 12, 5, 16, 8},
                                              mr3 + page3Lines("FW Air Speed To Pitch Ctrl", "FW Air Speed To Pitch Ctrl")
                                                  + page3Lines("FwThrRateLimit", "FW ThrRateLimit"),
                                              failedLine("MRVelUCtrlPara3"),
                                              mrKeys + QStringList{"FWAirspeedToPitchCtrlPara", "FwThrRateLimitParam"}};
}

// Download all and upload all move every block of the vehicle, in batch
// order, and put back exactly the bytes read (unedited floats shown with two
// decimals included); both file forms read back into a fresh page.
void TestFlightParamPages::batchAndFiles()
{
    QFETCH(int, page);
    QFETCH(int, vehicle);
    QFETCH(BatchExpect, expect);
    // Any page number other than 1 or 2 runs the third page.
    if (page == 1)
        checkBatchAndFiles<Page1>(vehicle, expect);
    else if (page == 2)
        checkBatchAndFiles<Page2>(vehicle, expect);
    else
        checkBatchAndFiles<Page3>(vehicle, expect);
}

void TestFlightParamPages::lineEdits_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("offset");
    // Given bytes are patched in at offset before the download, so each row controls the field's
    // starting value.
    QTest::addColumn<QByteArray>("start"); // the field's bytes before the edit
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("sent"); // the field's bytes uploaded
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("box"); // empty: taken without a box

    // 1200 starts in the cruise-power field at offset 1. " 500 " with spaces around it is still
    // taken as 500.
    const QByteArray power = u16Bytes(1200);
    QTest::newRow("cruise power taken") << 1 << int(Page1::BatteryProtect) << "leCruisePower" << 1 << power << "1200"
                                        << " 500 " << u16Bytes(500) << "500" << "";
    // 70000 is above 65535. The box names the range, the bytes sent stay those of 1200, and the
    // editor shows 1200 again.
    QTest::newRow("cruise power too large") << 1 << int(Page1::BatteryProtect) << "leCruisePower" << 1 << power
                                            << "1200" << "70000" << power << "1200"
                                            << "MsgInputOutOfRange: 0~65535";
    QTest::newRow("cruise power negative") << 1 << int(Page1::BatteryProtect) << "leCruisePower" << 1 << power
                                           << "1200" << "-1" << power << "1200" << "MsgInputOutOfRange: 0~65535";
    QTest::newRow("cruise power no number") << 1 << int(Page1::BatteryProtect) << "leCruisePower" << 1 << power
                                            << "1200" << "12a" << power << "1200" << "MsgInputNotNumber: 0~65535";
    const QByteArray velUp = f32Bytes(12.345f);
    // 12.345f is shown as "12.35" with two decimals. Typing "3.14" sends f32Bytes(3.14f).
    QTest::newRow("QP float shown with two decimals, taken")
        << 1 << int(Page1::QpManualCtrl) << "leFwVelUp" << 4 << velUp << "12.35" << "3.14" << f32Bytes(3.14f)
        << "3.14" << "";
    // More decimals than shown would send what the editor does not show.
    QTest::newRow("QP float with more decimals than shown, refused")
        << 1 << int(Page1::QpManualCtrl) << "leFwVelUp" << 4 << velUp << "12.35" << "3.14159" << velUp
        << "12.35" << "MsgInputTooManyDecimals: -3.40282346639e+38~3.40282346639e+38";
    // Leaving "12.35" as read sends the original bytes of 12.345f, not those of 12.35f.
    QTest::newRow("QP float unedited goes back exact")
        << 1 << int(Page1::QpManualCtrl) << "leFwVelUp" << 4 << velUp << "12.35" << "12.35" << velUp << "12.35" << "";

    const QByteArray ilimit = u16Bytes(300);
    // In the attitude rate block, pitch ILimit sits at offset 20. The top of its range, 65535, is
    // taken.
    QTest::newRow("ILimit taken") << 2 << int(Page2::AttRateCtrl) << "leFwPitchILimit" << 20 << ilimit << "300"
                                  << "65535" << u16Bytes(65535) << "65535" << "";
    QTest::newRow("ILimit would wrap") << 2 << int(Page2::AttRateCtrl) << "leFwPitchILimit" << 20 << ilimit << "300"
                                       << "70000" << ilimit << "300" << "MsgInputOutOfRange: 0~65535";
    const QByteArray cutoff = i16Bytes(-1);
    // The roll cutoff frequency is signed, so -32768, the bottom of its range, goes through.
    QTest::newRow("CutoffFreq signed") << 2 << int(Page2::AttRateCtrl) << "leFwRollCutoffFreq" << 54 << cutoff << "-1"
                                       << "-32768" << i16Bytes(-32768) << "-32768" << "";
    QTest::newRow("CutoffFreq too large") << 2 << int(Page2::AttRateCtrl) << "leFwRollCutoffFreq" << 54 << cutoff
                                          << "-1" << "40000" << cutoff << "-1" << "MsgInputOutOfRange: -32768~32767";
    // A one-byte field refuses 300 with the range 0~255.
    const QByteArray freq = QByteArray(1, char(20));
    QTest::newRow("byte too large") << 2 << int(Page2::AirspeedCtrl) << "leThrCutoffFreq" << 8 << freq << "20" << "300"
                                    << freq << "20" << "MsgInputOutOfRange: 0~255";
    // This float is shown as "0.00123", with more than two decimals. The test then checks only
    // that a non-number is refused.
    const QByteArray kd = f32Bytes(0.00123f);
    QTest::newRow("KD with six digits") << 2 << int(Page2::AirspeedCtrl) << "leAscKD" << 4 << kd << "0.00123" << "x"
                                        << kd << "0.00123" << "MsgInputNotNumber: -3.40282346639e+38~3.40282346639e+38";
}

// What an operator types into a line edit: taken into the upload, or
// refused with a box and the editor showing the value again; nothing wraps.
void TestFlightParamPages::lineEdits()
{
    QFETCH(int, page);
    QFETCH(int, block);
    QFETCH(QString, editor);
    QFETCH(int, offset);
    QFETCH(QByteArray, start);
    QFETCH(QString, startText);
    QFETCH(QString, input);
    QFETCH(QByteArray, sent);
    QFETCH(QString, shown);
    QFETCH(QString, box);

    // A generic lambda serves both rig types. rig.template w<...> is needed because rig's type
    // depends on the lambda's parameter.
    auto run = [&](auto &rig) {
        const uint id = rig.idOf(block);
        QVERIFY(rig.link.sim.setBlock(id, patched(rig.link.sim.block(id), offset, start)));
        // The block as the simulated controller holds it after the patch is the baseline. The
        // upload must equal it with only the field replaced by sent.
        const QByteArray before = rig.link.sim.block(id);
        download(rig, block);
        QLineEdit *edit = rig.template w<QLineEdit>(qPrintable(editor));
        QCOMPARE(edit->text(), startText);
        // The recorder is made before typing so it catches any box the edit raises.
        DialogRecorder boxes;
        type(edit, input);
        QCOMPARE(boxes.boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty())
            QCOMPARE(boxes.boxes.first().text, box);
        QCOMPARE(edit->text(), shown);
        // Checks that no other byte of the block moves.
        QCOMPARE(uploaded(rig, block), patched(before, offset, sent));
    };
    if (page == 1) {
        // Both pages are built for vehicle 3, the quad-plane, whose batch rows list the manual and
        // attitude rate blocks these rows edit.
        PageRig<Page1> rig(3);
        run(rig);
    } else {
        PageRig<Page2> rig(3);
        run(rig);
    }
}

// Bits and bytes no editor shows travel back as the controller holds them.
void TestFlightParamPages::unshownBitsAndBytesKept()
{
    PageRig<Page1> rig(1);
    // 11 bytes, the inner-loop block's size. Byte 2 is 0xF9.
    const QByteArray inner = wiretest::bytes({1, 0, 0xF9, 0, 2, 1, 2, 3, 4, 5, 6});
    QVERIFY(rig.link.sim.setBlock(0xFA, inner));
    download(rig, Page1::InnerLoop);
    // With byte 2 at 0xF9, pitch shows item 1 and roll and angle rate show item 0.
    QCOMPARE(rig.w<QComboBox>("cmFwPitchAttrRateFF")->currentIndex(), 1);
    QCOMPARE(rig.w<QComboBox>("cmFwRollAttrRateFF")->currentIndex(), 0);
    QCOMPARE(rig.w<QComboBox>("cmFwAngleRate")->currentIndex(), 0);
    QComboBox *roll = rig.w<QComboBox>("cmFwRollAttrRateFF");
    // setCurrentIndex does not emit activated, which a user's choice does, so the signal is sent
    // by hand.
    roll->setCurrentIndex(1);
    emit roll->activated(1);
    // Only bit 0x02 of byte 2 changes, 0xF9 to 0xFB. The other set bits, which no combo shows,
    // must come back as read.
    QCOMPARE(uploaded(rig, Page1::InnerLoop), patched(inner, 2, QByteArray(1, char(0xFB))));

    // Bytes 1 and 2, 0x10 and 0x27, read low byte first give 16 + 39 × 256 = 10000. The edit at
    // offset 1 shows that value.
    const QByteArray battery = wiretest::bytes({2, 0x10, 0x27, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0xFF});
    QVERIFY(rig.link.sim.setBlock(0xFE, battery));
    download(rig, Page1::BatteryProtect);
    QCOMPARE(rig.w<QLineEdit>("leCruisePower")->text(), QStringLiteral("10000"));
    // With nothing edited, the upload equals the read, including the trailing 0xFF.
    QCOMPARE(uploaded(rig, Page1::BatteryProtect), battery);
}

// A language switch refills every combo box and keeps what each shows, so
// an upload after it sends what was read; a byte no item holds is kept.
void TestFlightParamPages::languageSwitchKeepsCombos()
{
    // The quad-plane is used so the manual control block and its combos exist.
    PageRig<Page1> rig(3);
    const QByteArray inner = wiretest::bytes({7, 1, 0x05, 1, 3, 0, 0, 0, 0, 0, 0});
    QVERIFY(rig.link.sim.setBlock(0xFA, inner));
    const QByteArray battery = patched(rig.link.sim.block(0xFE), 0, QByteArray(1, char(2)));
    QVERIFY(rig.link.sim.setBlock(0xFE, battery));
    // Byte 28 of the manual block is set to 1 before the read.
    const QByteArray manual = patched(rig.link.sim.block(0x185), 28, QByteArray(1, char(1)));
    QVERIFY(rig.link.sim.setBlock(0x185, manual));
    for (int b : {Page1::InnerLoop, Page1::BatteryProtect, Page1::QpManualCtrl})
        download(rig, b);

    const QStringList combos = {"cmMrCtrlMode", "cmFwCtrlMode", "cmFwPitchAttrRateFF", "cmFwRollAttrRateFF",
                                "cmFwAngleRate", "cmMrInnerLoop", "cmHybCtrlMode", "cmBatteryProtectMode",
                                "cmMrSafetyMode"};
    QStringList before;
    for (const QString &c : combos)
        before << rig.w<QComboBox>(qPrintable(c))->currentText();
    // Rebuilds the combo items. Each combo must keep showing the text it had before.
    rig.page.retranslate();
    QStringList after;
    for (const QString &c : combos)
        after << rig.w<QComboBox>(qPrintable(c))->currentText();
    QCOMPARE(after, before);
    QCOMPARE(rig.w<QComboBox>("cmHybCtrlMode")->currentText(), QStringLiteral("cmFuncWeakTo20Percent"));
    QCOMPARE(rig.w<QComboBox>("cmBatteryProtectMode")->currentText(), QStringLiteral("cmUseAI"));

    // All three uploads must equal the bytes read, so refilling the combos changed no stored
    // value.
    QCOMPARE(uploaded(rig, Page1::InnerLoop), inner);
    QCOMPARE(uploaded(rig, Page1::BatteryProtect), battery);
    QCOMPARE(uploaded(rig, Page1::QpManualCtrl), manual);
}

// A hybrid control mode above the six steps of the list is shown marked and
// goes back as the controller holds it, not as the last step.
void TestFlightParamPages::hybridModeBeyondListKept()
{
    PageRig<Page1> rig(1);
    // Byte 4 holds 9, above the list's steps.
    const QByteArray inner = wiretest::bytes({1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0});
    QVERIFY(rig.link.sim.setBlock(0xFA, inner));
    download(rig, Page1::InnerLoop);
    // Seven items: the six steps plus one marked item that shows the value held.
    QCOMPARE(rig.w<QComboBox>("cmHybCtrlMode")->count(), 7);
    // The 9 goes back unchanged rather than being clamped to the last step.
    QCOMPARE(uploaded(rig, Page1::InnerLoop), inner);
}

void TestFlightParamPages::attitudeChannelsNested_data()
{
    // Adds the bool column json; false means the XML form.
    addFileFormRows();
}

// The attitude rate control's two channels lie in sub-elements (objects) of
// their own; a file without the roll channel fails the block alone.
void TestFlightParamPages::attitudeChannelsNested()
{
    QFETCH(bool, json);
    PageRig<Page2> source(3);
    QByteArray arc = source.link.sim.block(0x27);
    // Offset 0 is pitch KP_AttToRate. The page shows 0.1f as "0.10", while the JSON file holds
    // "0.1".
    arc = patched(arc, 0, f32Bytes(0.1f));
    // Pitch ILimit is at 20, so 20 + 32 = 52 is roll ILimit: each channel takes 32 of the block's
    // 64 bytes. Roll CutoffFreq at 54 in lineEdits fits the same layout.
    arc = patched(arc, 32 + 20, u16Bytes(4464));
    QVERIFY(source.link.sim.setBlock(0x27, arc));
    source.runBatch(true);
    QCOMPARE(source.w<QLineEdit>("leFwPitchAttr2Rate")->text(), QStringLiteral("0.10"));
    QCOMPARE(source.w<QLineEdit>("leFwRollILimit")->text(), QStringLiteral("4464"));

    PageFiles files(source.page, QStringLiteral("Parameter"));
    if (json) {
        const QJsonObject block = files.json.value("FWAttRateTWLCtrl").toObject();
        QCOMPARE(block.value("PitchChannel").toObject().value("KP_AttToRate").toString(), QStringLiteral("0.1"));
        QCOMPARE(block.value("RollChannel").toObject().value("ILimit").toString(), QStringLiteral("4464"));
    } else {
        const QDomElement block = files.xml.firstChildElement("FWAttRateTWLCtrl");
        // The XML block holds exactly two channel elements, pitch first, and roll holds nine
        // fields in this order.
        QCOMPARE(childNames(block), QStringList({"PitchChannel", "RollChannel"}));
        QCOMPARE(childNames(block.firstChildElement("RollChannel")),
                 QStringList({"KP_AttToRate", "RateLimit", "KP", "KD", "KI", "ILimit", "CutoffFreq", "KMax_Adapt",
                              "KMin_Adapt"}));
        QCOMPARE(block.firstChildElement("RollChannel").firstChildElement("ILimit").text(), QStringLiteral("4464"));
    }

    // A second rig with a different last argument, cleared before the import, so its bytes can
    // only come from the file.
    PageRig<Page2> target(3, 0, 7);
    target.page.clearSyncState();
    QVERIFY(files.importInto(target.page, json));
    // All 64 bytes come back through either form.
    QCOMPARE(target.page.unit(Page2::AttRateCtrl).kept, arc);

    files.removeEntries("FWAttRateTWLCtrl", {"RollChannel"});
    PageRig<Page2> third(3, 0, 9);
    third.page.clearSyncState();
    // The import reports failure when one block is incomplete.
    QVERIFY(!(json ? third.page.importFromJsonReport(files.json, true)
                   : third.page.importFromXmlReport(files.xml, true)));
    QVERIFY(!third.page.unit(Page2::AttRateCtrl).hasData);
    // The remaining blocks are still taken. The loop relies on AirspeedCtrl through ThrustCurve
    // being consecutive values.
    for (int b = Page2::AirspeedCtrl; b <= Page2::ThrustCurve; ++b)
        QVERIFY(third.page.unit(b).hasData);
}

void TestFlightParamPages::page3VerNoAndReports_data()
{
    addFileFormRows();
}

// Before a read the third page writes version 0 and zeros; a file lacking
// a block is reported with the id of that file form, and the page takes the
// other blocks and refuses to upload the missing one.
void TestFlightParamPages::page3VerNoAndReports()
{
    QFETCH(bool, json);
    // A page that has read nothing still writes each block.
    PageRig<Page3> fresh(3);
    PageFiles unread(fresh.page, QStringLiteral("Parameter"));
    if (json) {
        const QJsonObject thr = unread.json.value("FwThrRateLimitParam").toObject();
        // In JSON, VerNo is a number and the fields are strings. In XML, VerNo is an attribute and
        // the fields are element text.
        QCOMPARE(thr.value("VerNo").toInt(-1), 0);
        QCOMPARE(thr.value("RateLimit").toString(), QStringLiteral("0"));
    } else {
        const QDomElement thr = unread.xml.firstChildElement("FwThrRateLimitParam");
        QCOMPARE(thr.attribute("VerNo"), QStringLiteral("0"));
        QCOMPARE(thr.firstChildElement("EngineType").text(), QStringLiteral("0"));
    }

    PageRig<Page3> source(3);
    source.runBatch(true);
    // Each case names the file key to drop, the page's block index, and the error id each file
    // form reports. The ids differ between forms for two blocks, for example "MsgMrRateCtrlPara2"
    // against "ErrMrRateCtrlPara2".
    struct Missing
    {
        const char *key;
        int block;
        const char *xmlId;
        const char *jsonId;
    };
    const Missing cases[] = {
        {"MRRateCtrlPara2", Page3::RateCtrl2, "MsgMrRateCtrlPara2", "ErrMrRateCtrlPara2"},
        {"FWAirspeedToPitchCtrlPara", Page3::AirspeedToPitch, "MsgFwAirSpeedToPitchCtrl", "ErrFWAirSpeedToPitchCtrl"},
        {"FwThrRateLimitParam", Page3::ThrRateLimit, "ErrFwThrRateLimitParam", "ErrFwThrRateLimitParam"},
    };
    for (const Missing &m : cases) {
        // New files are written for each case, so only one block is missing at a time.
        PageFiles files(source.page, QStringLiteral("Parameter"));
        files.remove(m.key);
        PageRig<Page3> target(3, 0, 7);
        target.page.clearSyncState();
        QVERIFY(!(json ? target.page.importFromJsonReport(files.json, true)
                       : target.page.importFromXmlReport(files.xml, true)));
        // The report is four spaces, the id and a newline.
        QCOMPARE(target.page.errorText, QStringLiteral("    %1\n").arg(json ? m.jsonId : m.xmlId));
        // All five quad-plane blocks except the missing one hold data.
        for (int b = 0; b < 5; ++b)
            QCOMPARE(target.page.unit(b).hasData, b != m.block);
        DialogRecorder boxes;
        // Uploading the block the file lacked sends nothing and raises one box.
        target.page.uploadBlock(m.block);
        QCOMPARE(target.link.pump(), 0);
        QCOMPARE(boxes.boxes.size(), 1);
    }
}

// The first page finds a block object nested in another member of the file.
void TestFlightParamPages::page1JsonFoundAtAnyDepth()
{
    PageRig<Page1> source(1);
    source.runBatch(true);
    PageFiles files(source.page, QStringLiteral("Parameter"));
    QJsonObject outer;
    outer.insert("InnerLoopConfig", files.json.value("InnerLoopConfig"));
    files.json.remove("InnerLoopConfig");
    // InnerLoopConfig now sits only inside the member "Nested".
    files.json.insert("Nested", outer);
    PageRig<Page1> target(1, 0, 7);
    target.page.clearSyncState();
    QVERIFY(target.page.importFromJsonReport(files.json, true));
    // Bytes 5..10 are not in the files.
    QCOMPARE(target.page.unit(Page1::InnerLoop).kept.left(5), source.page.unit(Page1::InnerLoop).kept.left(5));
}

// QTEST_MAIN builds the application and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestFlightParamPages)
#include "test_ovother2flightparamforms.moc"
