// The main road of the station, end to end against the simulated flight
// controller on 127.0.0.1 and the main window in a temporary working
// directory: download all parameters (pages and background blocks), export
// the whole set to JSON and XML, change the controller, import the file,
// upload all (pages and background blocks) and find the controller holding
// the exported set again, for every vehicle type, board family and firmware
// the pages tell apart, and for a controller holding values no page can show
// (the simulator's edge store); GNC_SUITE_ROWS=MR|FW|QP runs one vehicle
// type's rows of that matrix (MR:1, MR:2 one half of them), "none" none. Also the ways a batch or a file goes wrong: upload
// refused before a download, a dropped reply retried, a silent controller
// given up (download and upload), a background block given up or not
// written, late and duplicate reports, a page refusing its item at once,
// files of another vehicle type, unusable or invalid files, exports that
// cannot be written, the export naming the blocks its file lacks, and
// upload-all naming a block the file gave values that it does not send. And
// restores onto an aircraft the station did not read: nothing held from the
// one read before is sent, a reply nobody asked for and a page's reply that
// comes after an import change nothing, one field changed goes over the
// controller's own bytes.

#include "aircraftstore.h"
#include "apptestsupport.h"
#include "pagetestsupport.h"

#include "basiccfgpageform.h"
#include "communicationcfgdialog.h"
#include "gncparaconfigmainwindow.h"
#include "gncserialportconfigform.h"
#include "gncverinfopageform.h"
#include "msglooper.h"
#include "otherinfopageform.h"
#include "ovcomlinkcfgform.h"
#include "ovbkgsyncparamthread.h"
#include "ovdialogservice.h"
#include "ovfirmwaremodels.h"
#include "ovfirmwaredetector.h"
#include "ovlogger.h"
#include "ovparampage.h"
#include "ovresources.h"
#include "ovstratelinstance.h"
#include "ovsynccatalogue.h"
#include "assigncameraform.h"
#include "ovtaskservosform.h"

#include <algorithm>
#include <iterator>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>
#include <QtNetwork/QUdpSocket>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtXml/QDomDocument>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

using namespace apptest;
using Kind = OvDialogService::Kind;

enum Vehicle { MR = 1, FW = 2, QP = 3 };

const char *vehicleTag(int vehicle)
{
    return vehicle == MR ? "MR" : vehicle == FW ? "FW" : "QP";
}

// The version text the information tab reads from the simulator's board.
QString boardVersionText(int vehicle)
{
    return QStringLiteral("[%1]2.3.4").arg(OvFirmwareModels::name(SimController::defaultDeviceCode(vehicle)));
}

QString paramFileVersion(int vehicle)
{
    return vehicle == MR   ? QStringLiteral("20240229-021807")
           : vehicle == FW ? QStringLiteral("20240229-021819")
                           : QStringLiteral("20241028-021951");
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QJsonObject readJson(const QString &path)
{
    return QJsonDocument::fromJson(readBytes(path)).object();
}

// The progress dialog of the running batch, if one is up.
QProgressDialog *batchDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *p = qobject_cast<QProgressDialog *>(w);
        if (p && (p->labelText().startsWith(QLatin1String("MsgDownloadAllParameter"))
                  || p->labelText().startsWith(QLatin1String("MsgUploadAllParameter"))))
            return p;
    }
    return nullptr;
}

int batchDialogCount()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<QProgressDialog *>(w))
            if (p->labelText().contains(QLatin1String("AllParameter")))
                ++n;
    return n;
}

// Answers every modal box and keeps it, with the batch progress dialog as
// it stood when the box came up.
struct Boxes
{
    struct Box
    {
        Kind kind;
        QString title;
        QString text;
        bool progress = false;
        int value = 0;
        int maximum = 0;
        QMessageBox::StandardButtons buttons{};
    };

    Boxes()
    {
        previous = OvDialogService::setResponder(
            [this](Kind kind, const QString &title, const QString &text,
                   QMessageBox::StandardButtons buttons) {
                Box b{kind, title, text};
                b.buttons = buttons;
                if (QProgressDialog *p = batchDialog()) {
                    b.progress = true;
                    b.value = p->value();
                    b.maximum = p->maximum();
                }
                list.append(b);
                return QMessageBox::Ok;
            });
    }
    ~Boxes() { OvDialogService::setResponder(previous); }

    const Box &last() const { return list.last(); }
    int count() const { return list.size(); }

    QList<Box> list;
    OvDialogService::Responder previous;
};

// The reason under which the boxes name what the operator left out of the
// import (the serial ports while their import is off): the controller keeps
// its own.
QString leftOutReason()
{
    return QStringLiteral("MsgLeftOutOfImport");
}

// The reason under which the boxes name what download-all does not read
// (the multirotor's rate gain schedule from firmware 2.19 on).
QString notInDownloadAllReason()
{
    return QStringLiteral("MsgNotInDownloadAll");
}

// The reasons under which the boxes name blocks.
const QStringList &reasonIds()
{
    static const QStringList ids{
        "MsgBlocksNotAnswered",    "MsgUploadKeptByImport",   "MsgUploadNoValueToSend",
        "MsgExportNeverRead",      "MsgExportKeptByImport",   "MsgExportNoFileForm",
        "MsgImportNotTaken",       "MsgImportMissingKept",    "MsgImportNoValuesInFile",
        "MsgImportNotInXml",       "MsgImportNotInJson",      "MsgImportNotLoadedWhole",
        "MsgImportSectionMissing", notInDownloadAllReason(),  leftOutReason(),
        "MsgNotInUploadAll"};
    return ids;
}

// The operation-log lines that say a reply nobody asked for was passed over.
QStringList strayReplyLines(const QStringList &log)
{
    return log.filter(QRegularExpression(QStringLiteral("nobody asked|not asked|unasked"),
                                         QRegularExpression::CaseInsensitiveOption));
}

// The operation-log lines that say a page's transfer was dropped (an import
// came while it was under way).
QStringList droppedTransferLines(const QStringList &log)
{
    return log.filter(QRegularExpression(QStringLiteral("Dropped the (download|upload) of .* asked before "
                                                        "the import: the imported file's values stand")));
}

QStringList sortedLines(QStringList lines)
{
    lines.sort();
    return lines;
}

// A box that names blocks: its head, and each reason with the names under
// it (`all`: every name, in order).
struct Named
{
    explicit Named(const QString &text)
    {
        QStringList lines = text.split(QLatin1Char('\n'));
        head = lines.takeFirst();
        for (const QString &line : qAsConst(lines)) {
            if (reasonIds().contains(line)) {
                reasons << line;
                continue;
            }
            under[reasons.value(reasons.size() - 1)] << line;
            all << line;
        }
    }
    QStringList sorted() const
    {
        QStringList names = all;
        names.sort();
        return names;
    }

    QString head;
    QStringList reasons;
    QMap<QString, QStringList> under;
    QStringList all;
};

// A background block no page shows, as the boxes name it.
QString backgroundName(int id)
{
    return QStringLiteral("%1 (0x%2)").arg(OvSyncCatalogue::title(id), QString::number(id, 16).toUpper().rightJustified(4, '0'));
}

// The operation log: the process writes one file, opened on its first
// line (later windows name files of their own, which are never opened).
QString &logPath()
{
    static QString path;
    return path;
}

// The operation log this suite opened (the logger keeps its first file for
// the whole process, whatever a later window names).
class OprLog : public apptest::LogTap
{
public:
    OprLog() : apptest::LogTap(logPath()) {}
};

// What the simulated controller is written while it lives: the place (a
// block, a record of a command pair) of every write it took, and for every
// block write that changed its store what `check` says of the bytes the
// write left there (empty: nothing wrong).
struct SimWrites
{
    using Check = std::function<QString(quint32 place, const QByteArray &bytes)>;

    explicit SimWrites(SimController &controller, Check checkBytes = {})
        : sim(controller), check(std::move(checkBytes))
    {
        logged = QObject::connect(&sim, &SimController::requestLogged, &sim,
                                  [this](const QString &line) { take(line); });
        changed = QObject::connect(&sim, &SimController::storeChanged, &sim, [this] {
            if (pending >= 0 && check) {
                const QString why = check(quint32(pending), sim.block(uint(pending)));
                if (!why.isEmpty())
                    wrong << why;
            }
            pending = -1;
        });
    }
    ~SimWrites()
    {
        QObject::disconnect(logged);
        QObject::disconnect(changed);
    }

    void take(const QString &line)
    {
        static const QRegularExpression upload(QStringLiteral("^upload 0x([0-9A-F]{4}) \\(\\d+ bytes\\): status 0$"));
        static const QRegularExpression write(
            QStringLiteral("^write 0x([0-9A-F]{2}) record (\\d+) \\(\\d+ bytes\\): status 0$"));
        pending = -1;
        QRegularExpressionMatch m = upload.match(line);
        if (m.hasMatch()) {
            pending = m.captured(1).toInt(nullptr, 16);
            places.insert(quint32(pending));
            return;
        }
        m = write.match(line);
        for (const SimRecordCommand &pair : SimRegistry::pages().commands())
            if (m.hasMatch() && pair.writeId == m.captured(1).toInt(nullptr, 16))
                places.insert(recordKey(pair.key(), m.captured(2).toInt()));
    }

    SimController &sim;
    Check check;
    QSet<quint32> places;
    QStringList wrong;
    int pending = -1; // the block of the upload just logged
    QMetaObject::Connection logged;
    QMetaObject::Connection changed;
};

// ---- What a whole-set file does not carry back ----------------------------------
//
// Written from the file formats of the pages and of the background list (the
// bytes each section holds, the blocks a file form or a board does not
// carry, the blocks download-all and upload-all leave out) and never from
// the pages' own masks: a field a page forgets to carry fails the matrix.
// A row names places (blocks, or the records of a command pair), the
// vehicle types, the bytes and when it holds; its rule says what the
// restore leaves there:
//   Kept  the file does not carry the bytes (or upload-all does not write
//         them): they keep what the changed controller held;
//   Flag  the file holds a flag: the byte comes back as it was or as 0/1;
//   Open  left open: the station carries more than the file format asks
//         for (a file of another station may lack it), so either is right.
enum Rule { Kept, Flag, Open };
enum : int { InXml = 1, InJson = 2 };

constexpr int packedVersion(int major, int minor, int patch)
{
    return (major << 16) | (minor << 8) | patch;
}

struct Uncarried
{
    quint32 first = 0;
    quint32 last = 0;
    int vehicles = 0; // 1 << vehicle type
    int fromByte = 0;
    int toByte = -1; // -1: the block's end
    Rule rule = Kept;
    int forms = InXml | InJson;
    int families = 0xFF; // board families (bit n: family n)
    int sinceVersion = 0;
    int beforeVersion = 0x7FFFFFFF;

    Uncarried &xml() { forms = InXml; return *this; }
    Uncarried &json() { forms = InJson; return *this; }
    Uncarried &flag() { rule = Flag; return *this; }
    Uncarried &open() { rule = Open; return *this; }
    Uncarried &on(std::initializer_list<int> fams)
    {
        families = 0;
        for (int f : fams)
            families |= 1 << f;
        return *this;
    }
    Uncarried &notOn(std::initializer_list<int> fams)
    {
        for (int f : fams)
            families &= ~(1 << f);
        return *this;
    }
    Uncarried &fromFirmware(int major, int minor, int patch = 0)
    {
        sinceVersion = packedVersion(major, minor, patch);
        return *this;
    }
    Uncarried &beforeFirmware(int major, int minor, int patch = 0)
    {
        beforeVersion = packedVersion(major, minor, patch);
        return *this;
    }
};

constexpr int vMR = 1 << MR, vFW = 1 << FW, vQP = 1 << QP, vAll = vMR | vFW | vQP;

// Blocks first..last, bytes from..to.
Uncarried blocks(quint32 first, quint32 last, int vehicles, int from = 0, int to = -1)
{
    Uncarried u;
    u.first = first;
    u.last = last;
    u.vehicles = vehicles;
    u.fromByte = from;
    u.toByte = to;
    return u;
}
Uncarried block(quint32 id, int vehicles, int from = 0, int to = -1)
{
    return blocks(id, id, vehicles, from, to);
}
// Every record of a command pair (by its read id).
Uncarried records(int command, int vehicles, int from = 0, int to = -1)
{
    return blocks(recordKey(command, 0), recordKey(command, 0xFF), vehicles, from, to);
}

// Serial port record k (COM k + 2), bytes from..to.
Uncarried port(int k, int from, int to = -1)
{
    return blocks(recordKey(0xDF, k), recordKey(0xDF, k), vAll, from, to);
}

const QVector<Uncarried> &uncarried()
{
    static const QVector<Uncarried> table = {
        // ---- Basic configuration ---------------------------------------------------
        // Flight profile: the flags of the profile (0/1); the GNC mode bytes no
        // field names; home-point bytes past the options (MR: past the radius);
        // the glide ratio only (QP; a fixed wing has no glide group and the
        // background list does not hold the block).
        block(0x0000, vMR, 0, 1).flag(),
        block(0x0020, vFW, 28, 29).flag(),
        block(0x0080, vQP, 32, 32).flag(),
        block(0x0004, vMR, 3), block(0x00A1, vFW, 4), block(0x0083, vQP, 7),
        block(0x00F6, vMR, 8), block(0x00F6, vFW | vQP, 10),
        block(0x00AC, vQP, 4), block(0x00AC, vFW),
        // RC mode page: the leading fields of RC lost protection, RC location
        // (MR), FW RC configuration and SBUS RC task (CH5 on QP only); the RC
        // filter (MR) is in the files, but the batch never moves it. The XML
        // form carries the SBUS RC task for MR only; the station's carries it
        // for every type.
        block(0x00F7, vAll, 4), block(0x0002, vMR, 2), block(0x00A2, vFW | vQP, 3),
        block(0x00FC, vMR | vFW, 5), block(0x00FC, vQP, 6),
        block(0x00FC, vFW | vQP, 0, 5).xml().open(),
        block(0x001B, vMR),
        // Engine page (FW, QP): the pass-through bytes of the tachometer, the
        // starter and the tachometer source; engine control type and ECU
        // control only from the firmware that has them (ECU on QP from 2.19,
        // engine type past 2.19.50, both on FW from 2.20); on boards 81/82 the
        // tachometer and starter are no batch items.
        records(0x60, vFW | vQP, 2), records(0x6A, vFW | vQP, 1),
        records(0x60, vFW | vQP).on({7}), records(0x6A, vFW | vQP).on({7}),
        block(0x00F9, vFW | vQP, 5),
        block(0x0F25, vFW | vQP, 1), block(0x0F24, vFW | vQP, 12),
        block(0x0F25, vFW).beforeFirmware(2, 20), block(0x0F25, vQP).beforeFirmware(2, 19, 51),
        block(0x0F24, vFW).beforeFirmware(2, 20), block(0x0F24, vQP).beforeFirmware(2, 19),
        // Communication link: the multi-aircraft id is in no file.
        records(0xE5, vAll),
        // Installation guide: the second byte of compass type and GPS
        // redundancy; a fixed wing's lever arm is no batch item.
        records(0xC9, vAll, 1), records(0xD5, vAll, 1), block(0x0F15, vFW),
        // Actuators of FW and QP (standard, family 4 and 5 boards): every
        // channel record's "Reverse" is a flag. PWM 1-10 and the control matrix
        // are not on the D-BUS boards (81/82), PWM 11-15 and matrix rows PWM
        // 11-14 only on families 4 and 5; 0xEA is no channel. The PWM output
        // voltage (0x6D, every vehicle) is in the files on families 4 and 5
        // only, bytes 0-2.
        blocks(0x00D0, 0x00E9, vFW | vQP, 6, 6).flag(),
        blocks(0x00EB, 0x00EF, vFW | vQP, 6, 6).on({4, 5}).flag(),
        blocks(0x00EB, 0x00EF, vFW | vQP).notOn({4, 5}),
        blocks(0x00B0, 0x00C3, vFW | vQP).on({7}), blocks(0x00D0, 0x00D9, vFW | vQP).on({7}),
        blocks(0x00C4, 0x00C7, vFW | vQP).notOn({4, 5}),
        block(0x00EA, vAll),
        // QP control allocation: the 12 trailing bytes of 0x98.
        block(0x0098, vQP, 8),
        records(0x6D, vAll, 3), records(0x6D, vAll).notOn({4, 5}),
        // MR actuators: SBUS 1-16 and the parachute output PWM 9 in the page's
        // sections ("Reverse", "Direction" flags; the parachute no batch item on
        // family 7); PWM 1-8 (PWM 10 where the camera page does not show it)
        // and PWM 11-15 (families 4 and 5) only in the background list's JSON,
        // which family 7 does not fetch (the camera's PWM 10 or 15 is in both).
        blocks(0x00D8, 0x00E9, vMR, 6, 6).flag(),
        blocks(0x00D0, 0x00D9, vMR, 6, 6).json().flag(),
        blocks(0x00D0, 0x00D9, vMR).on({7}),
        blocks(0x00D0, 0x00D7, vMR).xml(), block(0x00D9, vMR).xml().on({4, 5}),
        blocks(0x00EB, 0x00EE, vMR).xml(), blocks(0x00EB, 0x00EF, vMR).notOn({4, 5}),
        blocks(0x00EB, 0x00EF, vMR, 6, 6).json().on({4, 5}).flag(),
        // Task servos: PWM and SBUS on families 4 and 5 from 2.19, D-BUS and
        // SBUS on family 7, nothing elsewhere.
        block(0x0EA0, vAll).notOn({4, 5}), block(0x0EA0, vAll).beforeFirmware(2, 19),
        block(0x0EA1, vAll).notOn({4, 5, 7}), block(0x0EA1, vAll).on({4, 5}).beforeFirmware(2, 19),
        block(0x0EA2, vAll).notOn({7}),
        // D-BUS outputs and the MR D-BUS control assignment: family 7 only.
        blocks(0x0E00, 0x0E1F, vAll).notOn({7}),

        // ---- Advanced configuration ------------------------------------------------
        // Attitude smoothing: the leading values of the MR angle-rate filter
        // (no FW file has it) and of the target attitude-rate limit.
        block(0x00FB, vMR | vQP, 12), block(0x00FB, vFW), block(0x00AD, vFW | vQP, 8),
        // Flight phase thresholds: bytes 16-59 are the controller's.
        block(0x0022, vFW, 16), block(0x0082, vQP, 16),
        // Payload gimbal frame: bytes 9-16.
        block(0x0F02, vAll, 9),
        // Alternate landing (QP): the four actions; no FW page and no
        // background list holds it.
        block(0x0F01, vQP, 4), block(0x0F01, vFW),
        // Take-off and landing keys: MR take-off extension 3 (0-2), QP take-off
        // extension 2 (0-10), automatic landing extension (0-4), front wind
        // resistance (0-7).
        block(0x01C9, vMR, 3), block(0x0097, vQP, 11), block(0x009E, vQP, 5),
        block(0x009D, vQP, 8),
        // Dynamic landing and recovery: the bytes no editor shows.
        block(0x01C8, vMR, 1), block(0x01CE, vMR, 8), block(0x0180, vQP, 1),
        block(0x003E, vQP, 17), block(0x00A4, vQP, 2),
        // Catapult take-off: bytes 4-19 of 0xA3, 10-16 of 0xA8.
        block(0x00A3, vFW | vQP, 4), block(0x00A8, vFW | vQP, 10),
        // Protection pages: power (0x07 bytes 5-16), data link (0xF2 below 2.20 only, 0xF04 from
        // 2.17, bytes 18-26; the FW slide take-off block bytes 12-23), voltage
        // channel 3 from 2.12 (the station carries it on family 4 boards
        // below that, where the page shows it), MR crash (20-24), flame-out
        // (6-15), dynamic recovery (QP, 2-17). The engine status evaluation
        // (QP) is a JSON section; the station's XML carries it too.
        block(0x0007, vMR, 5), block(0x00F2, vAll).fromFirmware(2, 20),
        block(0x0F04, vAll, 18), block(0x0F04, vAll).beforeFirmware(2, 17), block(0x0200, vFW, 12),
        block(0x0F05, vAll).beforeFirmware(2, 12).notOn({4}), block(0x0F05, vAll).beforeFirmware(2, 12).on({4}).open(),
        block(0x01CD, vMR, 20), block(0x00AE, vFW | vQP, 6), block(0x0F11, vQP, 2),
        block(0x0F14, vQP).xml().open(),
        // Serial ports (record k is COM k + 2): the reserved bytes 9-12 of every
        // port; which ports, port types (byte 7) and inverted levels (byte 8)
        // a file holds follows the board's family and the file form.
        records(0xDF, vAll, 9),
        port(0, 0).on({4}), port(5, 0).notOn({4, 5}).xml(), port(5, 0).notOn({4, 5, 7}).json(),
        port(4, 0).notOn({7}), port(6, 0).notOn({7}), port(4, 8, 8).json(),
        port(0, 7, 8), port(2, 7, 8), port(5, 7, 8), port(6, 7, 8), port(4, 7, 7), port(3, 8, 8),
        port(1, 7, 7).notOn({4, 5}), port(3, 7, 7).notOn({5}),

        // ---- Multirotor control ----------------------------------------------------
        // The angular-rate gain schedule leaves download-all and upload-all
        // from 2.19; the position overload page has no place in the tab;
        // horizontal velocity extension (0-3); the airline control of height
        // overload (MR from 2.19, bytes 0-8).
        block(0x01C6, vMR | vQP).fromFirmware(2, 19),
        blocks(0x01C0, 0x01C1, vMR | vQP), block(0x01C2, vMR | vQP, 4),
        block(0x01D1, vMR, 9), block(0x01D1, vMR).beforeFirmware(2, 19),

        // ---- Fixed-wing control ----------------------------------------------------
        // Dutch roll is no batch item; lateral guidance 0-3; runway landing
        // 0-17; height double loop (mode byte, 0-11 of the lift speed).
        block(0x0031, vFW | vQP), block(0x0028, vFW | vQP, 4), block(0x0038, vFW, 18),
        block(0x0182, vFW | vQP, 1), block(0x0183, vFW | vQP, 12),

        // ---- Extension ------------------------------------------------------------
        // Flight pages: inner loop 0-4, battery protection 0-2, MR brake 0-3,
        // target rate limit 0-7, thrust curve (its switch a flag) 0-4,
        // throttle rate limit (QP) 0-4.
        block(0x00FA, vMR | vQP, 5), block(0x00FE, vMR | vQP, 3), block(0x0188, vQP, 4),
        block(0x01D0, vMR | vQP, 8), block(0x0005, vMR | vQP, 5), block(0x0005, vMR | vQP, 0, 0).flag(),
        block(0x00AF, vQP, 5), block(0x00AF, vFW),
        // Camera: the shutter interval 0-1; the camera position only on
        // family 5 and 7 boards.
        block(0x0F0D, vAll, 2), block(0x0F03, vAll).notOn({5, 7}),
        // Checks: none on boards 23-26 and 80; the structure monitor alone on
        // 81/82; else the MR motor test and monitor (MR) or every block (QP).
        // The structure monitor's switch (bytes 0-1) only; a motor test's
        // switch is a flag.
        blocks(0x0F08, 0x0F0C, vMR).on({1, 7}),
        blocks(0x0F08, 0x0F09, vQP).on({1, 7}), blocks(0x0F0B, 0x0F0C, vQP).on({1, 7}),
        block(0x0F0E, vQP).on({1, 7}), block(0x0F12, vQP).on({1, 7}),
        block(0x0F0F, vQP, 2), block(0x0F0F, vQP).on({1}),
        blocks(0x0F08, 0x0F09, vAll, 0, 0).flag(),
        // Obstacle avoidance: detect configuration 0-1, control 0-7, omni
        // distance from 2.20 (bytes 24-27), reserved 28-35.
        block(0x01CB, vMR, 2), block(0x01CC, vMR, 8), block(0x01CA, vMR, 28),
        block(0x01CA, vMR, 24, 27).beforeFirmware(2, 20),
        // Follow flight: the fast track is no batch item on family 7 and from
        // 2.19.
        block(0x0187, vFW | vQP).on({7}), block(0x0187, vFW | vQP).fromFirmware(2, 19),
        // Pages behind a switch of the station settings (missile control,
        // tilt-rotor allocation): their blocks are in no file.
        block(0x0029, vFW), block(0x002B, vFW), blocks(0x00A5, 0x00A7, vFW), block(0x00AB, vFW),
        blocks(0x0099, 0x009C, vQP),

        // ---- Background list ------------------------------------------------------
        // Its blocks travel in JSON only, with the bytes each entry names.
        // MR: track control, manual control 2 (0-9), landing gear (0-4), data
        // link extension (0); FW: track control, inner loop, battery, attitude
        // rate, motor test (its switch a flag), motor monitor, servo monitor,
        // structure monitor (0-1), net catch, dynamic recovery extension (0-1);
        // every vehicle: camera yaw control (0-8), which the camera page
        // carries in XML too on the quad-plane of device code 35.
        block(0x01C7, vMR).xml(), block(0x01CF, vMR).xml(), block(0x01CF, vMR, 10),
        block(0x01D2, vMR).xml(), block(0x01D2, vMR, 5), block(0x0F00, vMR).xml(), block(0x0F00, vMR, 1),
        block(0x00FA, vFW).xml(), block(0x00FA, vFW, 5), block(0x00FE, vFW).xml(), block(0x00FE, vFW, 3),
        block(0x0027, vFW).xml(), block(0x0F09, vFW).xml(), block(0x0F0B, vFW).xml(),
        block(0x0F0E, vFW).xml(), block(0x0F0F, vFW).xml(), block(0x0F0F, vFW, 2),
        block(0x003E, vFW).xml(), block(0x00A4, vFW).xml(), block(0x00A4, vFW, 2),
        block(0x0F06, vMR | vFW).xml(), block(0x0F06, vQP).xml().notOn({3}), block(0x0F06, vAll, 9),
        // Blocks no page and no background list of the vehicle carries.
        block(0x00FF, vMR), block(0x01D6, vMR | vQP), block(0x02EF, vAll), block(0x0F0A, vAll),
        block(0x0F16, vAll), block(0x0F0F, vMR), block(0x0F07, vFW | vQP), block(0x0F10, vFW | vQP),
        block(0x0F13, vFW | vQP), block(0x0F19, vFW), blocks(0x0F17, 0x0F18, vQP),
    };
    return table;
}

// Byte `i` of a place restored as its rule says: its first value `w` back
// (or 0/1 for a flag), the changed controller's `o` kept, or either.
bool restoredRight(int rule, uchar w, uchar o, uchar n)
{
    return rule == Open || (rule == Kept ? n == o : n == w || (rule == Flag && n == (w ? 1 : 0)));
}

// The rule of a byte of the store, Kept / Flag / Open, or -1 when the
// restore gives its first value back.
int uncarriedRule(quint32 place, int i, int vehicle, int family, int version, bool json)
{
    int rule = -1;
    for (const Uncarried &u : uncarried()) {
        if (place < u.first || place > u.last || !(u.vehicles & (1 << vehicle))
            || !(u.forms & (json ? InJson : InXml)) || !(u.families & (1 << family))
            || version < u.sinceVersion || version >= u.beforeVersion || i < u.fromByte
            || (u.toByte >= 0 && i > u.toByte))
            continue;
        // Open before Kept before Flag.
        if (u.rule == Open)
            return Open;
        if (u.rule == Kept || rule < 0)
            rule = u.rule;
    }
    return rule;
}

// Whether a batch item of a page moves a record of a block (a chained item
// moves the blocks of its chain too).
bool itemMoves(const OvParamPage *page, const OvBatchItem &item, int block, int record)
{
    if (item.chained && page->blocks().at(item.block).walk.chain.contains(block))
        return true;
    return item.block == block && (item.chained || item.record < 0 || item.record == record);
}

// One parameter block a page of the basic container moves in a batch.
struct PageBlock
{
    OvParamPage *page;
    int block;
    int record;
    uint id;
};

// A block the background list holds, and the pages' records that show it
// and that an upload of all may send (its items, or the files' blocks).
struct ListedBlock
{
    int id = 0;
    QVector<PageBlock> shown;
};

// The lines of a box that name a block: by the line of a page record that
// shows it (alone, or followed by what a bracket adds), or by its id.
QStringList linesNaming(const QStringList &lines, const ListedBlock &t)
{
    const QString hex = QStringLiteral("0x%1").arg(QString::number(t.id, 16).toUpper().rightJustified(4, '0'));
    QStringList hits;
    for (const QString &line : lines) {
        bool named = line.contains(hex);
        for (const PageBlock &p : t.shown) {
            const QString own = p.page->recordLine(p.block, p.record);
            named = named || line == own || line.startsWith(own + QStringLiteral(" ("));
        }
        if (named)
            hits << line;
    }
    return hits;
}

// A working directory with the settings, the simulated controller and the
// main window.
struct Station
{
    explicit Station(int vehicle) : Station(vehicle, 0, SimController::Version{2, 3, 4}, false) {}
    // A controller of the given device code and firmware. With `detect` the
    // station starts as the program does: the detector finds the controller
    // and stores its version, then the window is built.
    Station(int vehicle, int deviceCode, SimController::Version firmware, bool detect,
            SimController::Store store = SimController::Store::Seeded)
        : stationPort(testports::claimUdpPort()), sim(vehicle, stationPort, deviceCode, firmware, store)
    {
        ovInitResources();
        writeFile(work.path() + "/sysconfig.xml", sysconfigXml(vehicle, sim.port(), stationPort));
        OvStratelInstance::instance()->setFirmwareType(vehicle);
        if (detect)
            detected = detectController();
        else
            setDevice(sim.controller.deviceCode(), firmware.major, firmware.minor, firmware.patch);
        open();
    }
    bool detectController()
    {
        OvStratelInstance::instance()->setFirmwareVersion(tVer());
        OvFirmwareDetector detector;
        QSignalSpy result(&detector, &OvFirmwareDetector::sigDetectResult);
        const bool found = result.wait(8000) && result.at(0).at(0).value<uchar>() == 0;
        detector.onTerminate();
        return found;
    }
    ~Station()
    {
        window.reset();
        OvStratelInstance::instance()->importSerialParam = false;
    }

    void open()
    {
        window.reset();
        window.reset(new GNCParaConfigMainWindow);
        window->show();
        // The simulator answers at once: a send tick of 10 ms instead of the
        // link's 100 ms keeps the many whole-set batches of this suite short.
        window->msgLooper()->setRate(100);
    }
    bool ready()
    {
        return waitFor([this] {
            return window->isLooperStarted() && window->msgLooper()->isLinkOpen();
        }, 5000);
    }

    GNCParaConfigMainWindow &w() { return *window; }
    // The board behind the link turns out to be one of `deviceCode`: the
    // information tab has read the version of the board it knew, and a
    // version reply names the other one; whatever asks the board from here
    // on hears so too. False when the station did not take it.
    bool switchBoard(int deviceCode, int major, int minor)
    {
        auto *info = qobject_cast<OtherInfoPageForm *>(
            window->containerPage(GNCParaConfigMainWindow::InformationContainer));
        if (!info)
            return false;
        info->onGetVersionType();
        if (!waitFor([&] { return info->versionPage()->unit(GNCVerInfoPageForm::Version).hasData; }, 5000))
            return false;
        sim.controller.setDeviceCode(deviceCode);
        window->msgLooper()->dispatchPackage(
            packageOf(wiretest::bytes({0xE2, 4, deviceCode, major, minor, 0})), true);
        return waitFor([&] {
            return int(OvStratelInstance::instance()->firmwareVersion().deviceCode) == deviceCode;
        }, 5000);
    }
    BasicCfgPageForm *basic() const
    {
        return static_cast<BasicCfgPageForm *>(
            window->containerPage(GNCParaConfigMainWindow::BasicContainer));
    }
    QString path(const QString &name) const { return work.path() + QLatin1Char('/') + name; }

    // The blocks of every container's pages that take part in batches, the
    // basic container's first, in its list order.
    QVector<PageBlock> pageBlocks() const
    {
        QList<OvParamPage *> pages;
        BasicCfgPageForm *b = basic();
        for (int i = 0; b && i < b->builtCount(); ++i)
            if (auto *page = qobject_cast<OvParamPage *>(b->builtPage(i)))
                pages.append(page);
        for (OvParamPage *page : window->findChildren<OvParamPage *>())
            if (!pages.contains(page))
                pages.append(page);
        QVector<PageBlock> out;
        for (OvParamPage *page : qAsConst(pages)) {
            for (int k = 0; k < page->blocks().size(); ++k) {
                const OvParamBlock &blk = page->blocks().at(k);
                if (!page->isAvailable(k) || !blk.inBatch || blk.command.isSet())
                    continue;
                // Blocks a page leaves out of download-all (a firmware rule);
                // a chained item moves the blocks of its chain too.
                const QVector<OvBatchItem> items = page->batchItems(true);
                for (int r = 0; r < blk.records; ++r)
                    if (std::any_of(items.cbegin(), items.cend(),
                                    [&](const OvBatchItem &i) { return itemMoves(page, i, k, r); }))
                        out.append({page, k, r, page->blockId(k, r)});
            }
        }
        return out;
    }
    QList<int> backgroundIds() const { return window->backgroundSync().blockIds(); }
    // Page items of a batch over all containers.
    int batchItems(bool download) const
    {
        int n = 0;
        for (int pos = 0; pos < GNCParaConfigMainWindow::BatchPositions; ++pos) {
            const auto *row = GNCParaConfigMainWindow::batchRow(pos);
            DownUpTaskItem *task = window->batchContainer(pos);
            if (task && row && (download || !row->downloadOnly))
                n += task->blockCount(row->downloadOnly || download);
        }
        return n;
    }
    // Page blocks the background list does not fetch as well.
    QVector<PageBlock> pageOnlyBlocks() const
    {
        const QList<int> background = backgroundIds();
        QVector<PageBlock> out;
        for (const PageBlock &p : pageBlocks())
            if (!background.contains(int(p.id)))
                out.append(p);
        return out;
    }

    // Every page block and background block the window holds equals the
    // controller's.
    bool holdsControllerSet(QString *why, bool withBackground = true) const
    {
        for (const PageBlock &p : pageBlocks()) {
            const auto &unit = p.page->unit(p.block, p.record);
            if (!unit.hasData || unit.kept != sim.controller.block(p.id)) {
                *why = QStringLiteral("page block 0x%1").arg(p.id, 4, 16, QLatin1Char('0'));
                return false;
            }
        }
        for (int id : withBackground ? backgroundIds() : QList<int>()) {
            if (window->backgroundSync().blockData(id) != sim.controller.block(uint(id))) {
                *why = QStringLiteral("background block 0x%1").arg(id, 4, 16, QLatin1Char('0'));
                return false;
            }
        }
        return true;
    }

    // Presses a top-bar button and waits for the batch's result box.
    bool runBatch(bool download, int ms = 60000)
    {
        const int before = boxes.count();
        if (download)
            window->on_btn_downloadAllParas_clicked();
        else
            window->on_btn_uploadAllParas_clicked();
        return waitFor([&] { return boxes.count() > before; }, ms);
    }

    // Exports to a file; true when the export reported success. The lines
    // after the first name the blocks written without values.
    bool exportTo(const QString &name, QStringList *noValues = nullptr)
    {
        files.next = path(name);
        const int before = boxes.count();
        window->onExportToFileClicked();
        QStringList lines;
        if (!fileDone(before, "Export", &lines))
            return false;
        if (noValues)
            *noValues = lines;
        return true;
    }
    // Imports a file; true when the import reported success. The lines
    // after the first name the blocks the file held no values for.
    bool importFrom(const QString &name, QStringList *noValues = nullptr)
    {
        files.next = path(name);
        const int before = boxes.count();
        window->onImportFromFileClicked();
        QStringList lines;
        if (!fileDone(before, "Import", &lines))
            return false;
        if (noValues)
            *noValues = lines;
        return noValues || lines.isEmpty();
    }
    // The one box since `before` is the success box of an export or import
    // ("Msg<way>ParameterDone <file>"), the blocks it names under reasons
    // of its own ("Msg<way>...").
    bool fileDone(int before, const char *way, QStringList *named)
    {
        if (boxes.count() != before + 1 || boxes.last().kind != Kind::Information)
            return false;
        const Named box(boxes.last().text);
        for (const QString &reason : box.reasons)
            if (!reason.startsWith(QStringLiteral("Msg%1").arg(way)) && reason != leftOutReason()
                && reason != notInDownloadAllReason())
                return false;
        // What the operator left out of the import is named apart.
        leftOut = box.under.value(leftOutReason());
        *named = box.all;
        for (const QString &line : qAsConst(leftOut))
            named->removeAll(line);
        return box.head == QStringLiteral("Msg%1ParameterDone %2").arg(way, files.next);
    }
    // The last upload of all ended in success: everything sent, or all but
    // what the operator left out of the last import (the serial ports while
    // their import is off), which an information box names.
    bool uploadDone() const
    {
        if (boxes.count() == 0 || boxes.last().kind != Kind::Information)
            return false;
        const Named box(boxes.last().text);
        if (box.head != QStringLiteral("MsgUploadTaskSuccess"))
            return false;
        QStringList ports = serialPortLines();
        ports.sort();
        return box.reasons.isEmpty() || (box.reasons == QStringList{leftOutReason()} && box.sorted() == ports);
    }

    // The same, but for the gain schedule while download-all and upload-all
    // leave it out (gainScheduleLine()): the last import gave it no value
    // and the station has not read it since, so a warning names it, alone,
    // as download-all does not read it.
    bool uploadDoneButTheGainSchedule() const
    {
        const QString gain = gainScheduleLine();
        if (gain.isEmpty())
            return uploadDone();
        if (boxes.count() == 0 || boxes.last().kind != Kind::Warning)
            return false;
        const Named box(boxes.last().text);
        return box.head == QStringLiteral("MsgUploadTaskIncomplete")
               && box.reasons == QStringList{notInDownloadAllReason()} && box.all == QStringList{gain};
    }

    // The controller's whole store (aircraftstore.h).
    QMap<quint32, QByteArray> store() const { return storeOf(sim.controller); }
    // Gives the controller other values: every block its bytes turned
    // over, every record of its command pairs what a controller of another
    // seed holds (a record names its port or channel where it has one).
    void loadOtherValues()
    {
        for (uint id : sim.controller.blockIds())
            changeControllerBlock(id);
        const SimController::Version fw = sim.controller.firmware();
        SimController other(sim.controller.vehicleType(), sim.controller.deviceCode(), fw,
                            sim.controller.seed() + 1);
        for (int command : sim.controller.commandKeys())
            for (int k = 0; k < sim.controller.recordCount(command); ++k)
                QVERIFY(sim.controller.setRecord(command, k, other.record(command, k)));
    }

    // Gives the controller the values of another aircraft (aircraftstore.h).
    bool loadAircraft(const QMap<quint32, QByteArray> &base, uchar mask)
    {
        return apptest::loadAircraft(sim.controller, base, mask);
    }

    // Ticks or clears "Import the serial-port parameters too" on the version
    // page; false when the station does not follow. The destructor clears
    // it for the next test.
    bool importSerialPorts(bool on)
    {
        auto *info = qobject_cast<OtherInfoPageForm *>(
            window->containerPage(GNCParaConfigMainWindow::InformationContainer));
        auto *box = info ? info->findChild<QCheckBox *>("chkImportSerialParam") : nullptr;
        if (!box)
            return false;
        if (box->isChecked() != on)
            box->click();
        return OvStratelInstance::instance()->importSerialParam == on;
    }
    // The controller's serial ports the board moves, as the boxes name them.
    QStringList serialPortLines() const
    {
        QStringList lines;
        if (auto *page = window->findChild<GNCSerialPortConfigForm *>())
            for (int r : page->recordsMoved(GNCSerialPortConfigForm::Ports))
                lines << page->recordLine(GNCSerialPortConfigForm::Ports, r);
        return lines;
    }
    // The record of a page that a batch moves for block `id`.
    PageBlock pageBlock(uint id) const
    {
        for (const PageBlock &p : pageBlocks())
            if (p.id == id)
                return p;
        return {nullptr, 0, 0, id};
    }
    // The page record that shows block `id` (the first page's), whether a
    // batch moves it or not.
    PageBlock shownBlock(uint id) const
    {
        for (OvParamPage *page : window->findChildren<OvParamPage *>())
            for (int b = 0; b < page->blocks().size(); ++b)
                if (page->isAvailable(b) && !page->blocks().at(b).command.isSet() && page->blockId(b) == id)
                    return {page, b, 0, id};
        return {nullptr, 0, 0, id};
    }
    // The rate gain schedule as the boxes name it while download-all and
    // upload-all leave it out (a multirotor or quad-plane controller from
    // firmware 2.19 on); empty otherwise.
    QString gainScheduleLine() const
    {
        const PageBlock p = shownBlock(0x01C6);
        return p.page && OvStratelInstance::instance()->compareFirmwareVersion(2, 19, 0) >= 0
                   ? p.page->recordLine(p.block, p.record)
                   : QString();
    }
    // Every block an upload of all may send: the background list's, with
    // the page records that show them, and the pages' other records.
    QVector<ListedBlock> blocksOfUploadAll() const
    {
        QVector<ListedBlock> out = listed();
        const QList<int> background = backgroundIds();
        for (const PageBlock &p : pageBlocks())
            if (!background.contains(int(p.id)) && p.page->sentByUploadAll(p.block))
                out.append({int(p.id), {p}});
        return out;
    }

    // Changes every page block on the controller.
    void changeControllerPages()
    {
        for (const PageBlock &p : pageBlocks())
            changeControllerBlock(p.id);
    }
    // Changes the blocks only the background list carries on the controller.
    void changeControllerBackground()
    {
        for (int id : backgroundOnlyIds())
            changeControllerBlock(uint(id));
    }
    void changeControllerBlock(uint id)
    {
        QByteArray bytes = sim.controller.block(id);
        for (char &c : bytes)
            c = char(uchar(c) ^ 0x5A);
        QVERIFY(sim.controller.setBlock(id, bytes));
    }
    // Every block of the background list, with the pages' records that
    // show it and that an upload of all may send (its items, or the files'
    // blocks).
    QVector<ListedBlock> listed() const
    {
        QVector<ListedBlock> out;
        for (int id : backgroundIds()) {
            ListedBlock listed{id, {}};
            for (OvParamPage *page : window->findChildren<OvParamPage *>()) {
                for (int b = 0; b < page->blocks().size(); ++b)
                    for (int r = 0; page->sentByUploadAll(b) && r < page->blocks().at(b).records; ++r)
                        if (int(page->blockId(b, r)) == id)
                            listed.shown.append({page, b, r, uint(id)});
            }
            out.append(listed);
        }
        return out;
    }
    // The background blocks no page record of an upload of all shows, by
    // their ids as the boxes name them.
    QStringList unsharedBackgroundNames() const
    {
        QStringList names;
        for (const ListedBlock &l : listed())
            if (l.shown.isEmpty())
                names << backgroundName(l.id);
        return names;
    }
    QList<int> backgroundOnlyIds() const
    {
        QSet<uint> pageIds;
        for (const PageBlock &p : pageBlocks())
            pageIds.insert(p.id);
        QList<int> out;
        for (int id : backgroundIds())
            if (!pageIds.contains(uint(id)))
                out.append(id);
        return out;
    }

    TempWorkDir work;
    Boxes boxes;
    FileChooser files;
    quint16 stationPort;
    SimPeer sim;
    std::unique_ptr<GNCParaConfigMainWindow> window;
    bool detected = false;
    // The lines the last file box named as left out of the import.
    QStringList leftOut;
};

QString withVersion(const QByteArray &json, const QString &version)
{
    QJsonObject root = QJsonDocument::fromJson(json).object();
    QJsonObject info = root.value("Information").toObject();
    QJsonObject ver = info.value("GNCVerInfo").toObject();
    ver.insert("Version", version);
    info.insert("GNCVerInfo", ver);
    root.insert("Information", info);
    return QString::fromUtf8(QJsonDocument(root).toJson());
}

} // namespace

class TestMainRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void downloadExportImportUpload_data();
    void downloadExportImportUpload();
    void backupRestoresTheStore_data();
    void backupRestoresTheStore();
    void exportNamesWhatTheFileLacks_data();
    void exportNamesWhatTheFileLacks();
    void anotherRequestersReadFillsThePages_data();
    void anotherRequestersReadFillsThePages();
    void exportNamesABackgroundBlockAPageWroteWithoutValues();
    void uploadAllNeedsADownloadFirst();
    void droppedReplyIsRetried();
    void silentControllerIsGivenUp();
    void backgroundBlockGivenUpIsNoSuccess();
    void backgroundBlockNotWrittenIsNoSuccess();
    void pageEditOfABackgroundBlockIsKept();
    void exportWritesASharedBlockWithThePagesBytes_data();
    void exportWritesASharedBlockWithThePagesBytes();
    void lateAndDuplicateReportsAreIgnored();
    void oneBatchAtATime();
    void firstDownloadFollowsTheBoardFamily_data();
    void firstDownloadFollowsTheBoardFamily();
    void laterVersionReplyReachesThePages();
    void messagesSayWhatHappened_data();
    void messagesSayWhatHappened();
    void itemRefusedAtOnceFailsAfterFiveRetries();
    void uploadAllPassesOverWhatTheStationLacks();
    void boxesAskDownloadAllOneQuestion_data();
    void boxesAskDownloadAllOneQuestion();
    void uploadAllNamesWhatItDoesNotSend_data();
    void uploadAllNamesWhatItDoesNotSend();
    void swappedControllerKeepsWhatTheImportPassedOver_data();
    void swappedControllerKeepsWhatTheImportPassedOver();
    void nothingTheImportGaveNoValueIsSent_data();
    void nothingTheImportGaveNoValueIsSent();
    void oneSectionWithValuesRestoresTheBlock_data();
    void oneSectionWithValuesRestoresTheBlock();
    void unusableFilesChangeNothing_data();
    void unusableFilesChangeNothing();
    void fileDialogs();
    void exportThatCannotBeWrittenKeepsTheOldFile();
    void restoreOntoAnotherAircraftSendsNothingOfTheFirst_data();
    void restoreOntoAnotherAircraftSendsNothingOfTheFirst();
    void strayReplyChangesNothing_data();
    void strayReplyChangesNothing();
    void importDuringADownloadInTransfer_data();
    void importDuringADownloadInTransfer();
    void oneFieldChangedInAPassedOverBlock_data();
    void oneFieldChangedInAPassedOverBlock();
    void ownBackupRestoresEveryBlock_data();
    void ownBackupRestoresEveryBlock();

private:
    QTemporaryDir logDir;
};

void TestMainRoad::initTestCase()
{
    QVERIFY(logDir.isValid());
    logPath() = logDir.path() + "/log/Opr/test_Opr.log";
    OVLogger::instance()->setFileName(logPath());
    OVLogger::instance()->info(true, "%s", "main road tests");
    QVERIFY2(QFileInfo(logPath()).size() > 0, "the operation log is open elsewhere");
}

void TestMainRoad::downloadExportImportUpload_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << int(MR);
    QTest::newRow("FW") << int(FW);
    QTest::newRow("QP") << int(QP);
}

void TestMainRoad::downloadExportImportUpload()
{
    QFETCH(int, vehicle);
    Station s(vehicle);
    QVERIFY(s.sim.started);
    QVERIFY(s.ready());
    QVERIFY(!s.w().isParamsSynced());
    QVERIFY(!s.pageBlocks().isEmpty());
    QVERIFY(!s.backgroundIds().isEmpty());
    OprLog log;

    // Download all: every page item and every background block, the bar at
    // its end when the success box comes.
    QVERIFY(s.runBatch(true));
    const Boxes::Box done = s.boxes.last();
    QCOMPARE(done.kind, Kind::Information);
    QCOMPARE(done.title, QStringLiteral("MsgInfo"));
    QCOMPARE(done.text, QStringLiteral("MsgDownloadTaskSuccess"));
    QVERIFY(done.progress);
    QCOMPARE(done.value, done.maximum);
    QCOMPARE(done.maximum, s.batchItems(true) + s.backgroundIds().size());
    QVERIFY(!batchDialog());
    QVERIFY(s.w().isParamsSynced());
    QString why;
    QVERIFY2(s.holdsControllerSet(&why), qPrintable(why));
    QVERIFY(log.lines().contains("Success to download all bkg parameters from your GNC!"));
    QVERIFY(log.lines().contains("Successful to download all parameters from your GNC!"));

    // The plane mark is no batch item: the information tab asks for it on its
    // own clock. Read it now, so no export below is written before it and
    // the next one after it.
    auto *info = qobject_cast<OtherInfoPageForm *>(
        s.w().containerPage(GNCParaConfigMainWindow::InformationContainer));
    QVERIFY(info);
    info->versionPage()->requestPlaneMark();
    QTRY_VERIFY(info->versionPage()->unit(GNCVerInfoPageForm::PlaneMark).hasData);

    // Export: JSON with the header, the information and the background
    // blocks; XML with the sections of this vehicle type.
    QVERIFY(s.exportTo("set.json"));
    QVERIFY(s.exportTo("set.xml"));
    const QByteArray exportedJson = readBytes(s.path("set.json"));
    const QByteArray exportedXml = readBytes(s.path("set.xml"));
    const QJsonObject json = QJsonDocument::fromJson(exportedJson).object();
    QCOMPARE(json.value("StratelVer").toObject().value("App").toString(),
             QStringLiteral("StratelUAV-2.3.1.81"));
    QCOMPARE(json.value("StratelVer").toObject().value("ParamFile").toString(),
             paramFileVersion(vehicle));
    // The information tab's items read the version and build time.
    const QJsonObject verInfo = json.value("Information").toObject().value("GNCVerInfo").toObject();
    QCOMPARE(verInfo.value("Version").toString(), boardVersionText(vehicle));
    QCOMPARE(verInfo.value("BuildTime").toString(), QStringLiteral("2024-02-29 02:18:07"));
    if (vehicle == MR)
        QVERIFY(json.contains("ActuatorPWMInfo"));

    QDomDocument xml;
    QVERIFY(xml.setContent(exportedXml));
    QCOMPARE(xml.documentElement().tagName(), QStringLiteral("Parameter"));
    // The sections in order (the extension pages' blocks stand between them).
    const QStringList known{"Basic", "Advanced", "MRConfiguation", "Information", "FWConfiguation"};
    QStringList sections;
    for (QDomElement e = xml.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        if (known.contains(e.tagName()))
            sections << e.tagName();
    QStringList expected{"Basic", "Advanced"};
    if (vehicle != FW)
        expected << "MRConfiguation";
    expected << "Information";
    if (vehicle != MR)
        expected << "FWConfiguation";
    QCOMPARE(sections, expected);
    QVERIFY(!xml.documentElement().firstChildElement("Basic").firstChildElement().isNull());
    QCOMPARE(xml.documentElement()
                 .firstChildElement("Information")
                 .firstChildElement("GNCVerInfo")
                 .firstChildElement("GNCVerInfo")
                 .firstChildElement("Version")
                 .text(),
             boardVersionText(vehicle));

    QSet<QString> pageKeys{"StratelVer", "Information"};
    QSet<uint> pageIds;
    for (const PageBlock &p : s.pageBlocks()) {
        pageKeys.insert(p.page->blocks().at(p.block).fileKey(true));
        pageIds.insert(p.id);
    }
    // Records moved by a page's own commands (serial ports) are page keys too.
    for (OvParamPage *page : s.w().findChildren<OvParamPage *>())
        for (const OvParamBlock &block : page->blocks())
            if (block.command.isSet() && block.inFiles)
                pageKeys.insert(block.fileKey(true));
    QSet<QString> sharedChannels;
    for (int id : s.backgroundIds())
        if (pageIds.contains(uint(id)) && !OvSyncCatalogue::channelName(id).isEmpty())
            sharedChannels.insert(OvSyncCatalogue::channelName(id));
    QHash<int, QByteArray> exportedBackground;
    for (int id : s.backgroundOnlyIds())
        exportedBackground.insert(id, s.sim.controller.block(uint(id)));
    QVERIFY(!exportedBackground.isEmpty());

    // The multirotor's hidden RC filter is no batch item: its files hold no
    // values for it, and no import names it (the operator cannot read it).
    // An XML file holds no background block: the controller keeps those no
    // page shows, and the box names them.
    const auto imports = [&s](const QString &name) {
        QStringList noValues;
        const QStringList kept = name.endsWith(QLatin1String(".xml")) ? s.unsharedBackgroundNames()
                                                                      : QStringList();
        return s.importFrom(name, &noValues) && noValues == kept;
    };

    // Each file back onto a changed controller: the controller ends up
    // holding what the pages and the background list read from the file,
    // and a new download writes the same file again. (The pages take some
    // values from a file in a normal form, a flag as 0 or 1: what they hold
    // after the import is written out first and is the reference.)
    for (const char *name : {"set.json", "set.xml"}) {
        const QString file = QString::fromLatin1(name);
        s.changeControllerPages();
        s.changeControllerBackground();
        QVERIFY(s.runBatch(true));
        QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
        QVERIFY2(s.holdsControllerSet(&why), qPrintable(why));
        for (auto it = exportedBackground.cbegin(); it != exportedBackground.cend(); ++it)
            QVERIFY(s.sim.controller.block(uint(it.key())) != it.value());

        QVERIFY2(imports(file), qPrintable(s.boxes.last().text));
        QVERIFY(s.w().isParamsSynced());
        QVERIFY(s.exportTo(QStringLiteral("imported-") + file));
        const QByteArray imported = readBytes(s.path(QStringLiteral("imported-") + file));

        // Uploading all writes the page items, then every background block
        // the file gave values (from an XML file: those a page shows).
        OprLog uploadLog;
        QVERIFY(s.runBatch(false));
        const QStringList kept = file.endsWith(QLatin1String(".xml")) ? s.unsharedBackgroundNames()
                                                                      : QStringList();
        if (kept.isEmpty()) {
            QCOMPARE(s.boxes.last().kind, Kind::Information);
            QVERIFY2(s.uploadDone(), qPrintable(s.boxes.last().text));
        } else {
            QCOMPARE(s.boxes.last().kind, Kind::Warning);
            const Named end(s.boxes.last().text);
            QCOMPARE(end.head, QStringLiteral("MsgUploadTaskIncomplete"));
            QCOMPARE(end.reasons, (QStringList{QStringLiteral("MsgUploadKeptByImport"), leftOutReason()}));
            QCOMPARE(end.under.value(QStringLiteral("MsgUploadKeptByImport")), kept);
            QStringList ports = s.serialPortLines();
            ports.sort();
            QStringList leftOut = end.under.value(leftOutReason());
            leftOut.sort();
            QCOMPARE(leftOut, ports);
        }
        QVERIFY(s.boxes.last().progress);
        QCOMPARE(s.boxes.last().value, s.boxes.last().maximum);
        QCOMPARE(s.boxes.last().maximum, s.batchItems(false) + s.backgroundIds().size());
        QVERIFY(!batchDialog());
        QVERIFY2(s.holdsControllerSet(&why), qPrintable(why));
        QCOMPARE(uploadLog.lines().filter(QStringLiteral("Success to upload 0X")).size(),
                 s.backgroundIds().size() - kept.size());
        QCOMPARE(uploadLog.lines().contains("Success to upload all bkg parameters to your GNC!"), kept.isEmpty());
        QCOMPARE(uploadLog.lines().contains("Successful to upload all parameters to your GNC!"), kept.isEmpty());

        QVERIFY(s.runBatch(true));
        QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
        QVERIFY(s.exportTo(QStringLiteral("again-") + file));
        const QByteArray again = readBytes(s.path(QStringLiteral("again-") + file));
        if (file.endsWith(QLatin1String(".xml"))) {
            // The serial ports, left out of the import, went into the file
            // after it without values (what the station held of them was
            // read before it); read again, with them.
            QDomDocument importedDoc;
            QDomDocument againDoc;
            QVERIFY(importedDoc.setContent(imported) && againDoc.setContent(again));
            const QString ports = QStringLiteral("GNCSerialPortConfig");
            // The page's element holds the ports' block of the same name.
            const auto block = [&ports](const QDomDocument &doc) {
                const QDomNodeList found = doc.documentElement().elementsByTagName(ports);
                return found.at(found.count() - 1).toElement();
            };
            QDomElement importedPorts = block(importedDoc);
            QDomElement againPorts = block(againDoc);
            QVERIFY(!importedPorts.isNull() && !againPorts.isNull());
            QCOMPARE(importedPorts.attribute(QStringLiteral("VerNo")), QStringLiteral("0"));
            importedPorts.parentNode().removeChild(importedPorts);
            againPorts.parentNode().removeChild(againPorts);
            QCOMPARE(againDoc.toString(), importedDoc.toString());
            continue;
        }
        // JSON: the page blocks and the blocks only the background list
        // carries, as the station read them from the file. A channel of the
        // background list that a page shows too holds the page's reading of
        // the file (the list may read a value in another normal form): the
        // page's block is compared above.
        const QJsonObject againJson = QJsonDocument::fromJson(again).object();
        const QJsonObject importedJson = QJsonDocument::fromJson(imported).object();
        QCOMPARE(againJson.keys(), json.keys());
        int backgroundKeys = 0;
        for (const QString &key : json.keys()) {
            QJsonValue now = againJson.value(key);
            QJsonValue read = importedJson.value(key);
            if (key == QLatin1String("GNCSerialPortConfig")) {
                // Left out of the import: what the station held of them was
                // read before it, and goes into no file as the backup's.
                QCOMPARE(read.toObject().value(QStringLiteral("VerNo")).toInt(), 0);
                continue;
            }
            if (!pageKeys.contains(key)) {
                ++backgroundKeys;
                QJsonObject nowObject = now.toObject();
                QJsonObject readObject = read.toObject();
                for (const QString &channel : sharedChannels) {
                    nowObject.remove(channel);
                    readObject.remove(channel);
                }
                now = nowObject;
                read = readObject;
            }
            QVERIFY2(now == read, qPrintable(key));
        }
        QVERIFY(backgroundKeys > 0);
    }

    // A file of another vehicle type is refused before any page reads it.
    s.changeControllerPages();
    QVERIFY(s.runBatch(true));
    const int other = vehicle == MR ? FW : MR;
    QVERIFY(writeFile(s.path("other.json"),
                      withVersion(exportedJson, QStringLiteral("[%1 GNC]2.3.4").arg(vehicleTag(other)))
                          .toUtf8()));
    const int boxesBefore = s.boxes.count();
    QVERIFY(!s.importFrom("other.json"));
    QCOMPARE(s.boxes.count(), boxesBefore + 1);
    QCOMPARE(s.boxes.last().kind, Kind::Critical);
    QCOMPARE(s.boxes.last().text,
             QStringLiteral("MsgImportFailedErrorType\nMsgGNCTypeInFile: MsgVehicleType%1\n"
                            "MsgStratelType: MsgVehicleType%2\n%3")
                 .arg(vehicleTag(other), vehicleTag(vehicle),
                      QDir::toNativeSeparators(s.path("other.json"))));
    QVERIFY2(s.holdsControllerSet(&why), qPrintable(why));
    QVERIFY(s.w().isParamsSynced());
    // The next good import is taken.
    QVERIFY(imports("set.json"));

    // A file that lacks two blocks: the rest is taken, and one box with an
    // OK button says how many blocks were taken and names the two.
    QJsonObject cut = QJsonDocument::fromJson(exportedJson).object();
    QStringList missing;
    for (const PageBlock &p : s.pageBlocks()) {
        const OvParamBlock &b = p.page->blocks().at(p.block);
        const QString key = b.fileKey(true);
        const auto sameKey = [&key](const PageBlock &o) { return o.page->blocks().at(o.block).fileKey(true) == key; };
        const QVector<PageBlock> all = s.pageBlocks();
        if (missing.size() == 2 || b.records != 1 || !b.reportParts.isEmpty()
            || !b.jsonReport.id.isEmpty() || !b.jsonReport.suffix.isEmpty()
            || std::count_if(all.cbegin(), all.cend(), sameKey) != 1
            || s.backgroundIds().contains(int(p.id)) || !removeKey(cut, key))
            continue;
        // Named by the page's path and the block's id.
        missing << QStringLiteral("%1: %2 (0x%3)")
                       .arg(p.page->title,
                            QCoreApplication::translate(p.page->metaObject()->className(),
                                                        b.titleKey.toUtf8().constData()),
                            QString::number(p.id, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    QCOMPARE(missing.size(), 2);
    QVERIFY(writeFile(s.path("cut.json"), QJsonDocument(cut).toJson()));
    const int beforeCut = s.boxes.count();
    QVERIFY(!s.importFrom("cut.json"));
    QCOMPARE(s.boxes.count(), beforeCut + 1);
    QCOMPARE(s.boxes.last().kind, Kind::Warning);
    QCOMPARE(s.boxes.last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    const QStringList report = s.boxes.last().text.split(QLatin1Char('\n'));
    const QRegularExpressionMatch counts =
        QRegularExpression(QStringLiteral("^MsgImportParameterPartly (\\d+)/(\\d+)$")).match(report.value(0));
    QVERIFY2(counts.hasMatch(), qPrintable(s.boxes.last().text));
    QVERIFY2(counts.captured(2).toInt() - counts.captured(1).toInt() >= 2, qPrintable(s.boxes.last().text));
    QCOMPARE(report.value(1), QStringLiteral("MsgImportNotTaken"));
    for (const QString &name : qAsConst(missing))
        QVERIFY2(report.contains(name), qPrintable(s.boxes.last().text));

    // A station that never downloaded: uploading all is refused until the
    // file is read; the file brings the background blocks too.
    s.open();
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(false, 1000));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgMustDownloadAllParaFirstly"));
    QVERIFY(imports("set.json"));
    QVERIFY(s.w().isParamsSynced());
    QVERIFY(s.exportTo("fresh.json"));
    const QJsonObject fresh = readJson(s.path("fresh.json"));
    int backgroundKeys = 0;
    const QJsonObject setJson = readJson(s.path("imported-set.json"));
    for (const QString &key : json.keys()) {
        if (pageKeys.contains(key))
            continue;
        QCOMPARE(fresh.value(key), setJson.value(key));
        ++backgroundKeys;
    }
    QVERIFY(backgroundKeys > 0);
}

void TestMainRoad::backupRestoresTheStore_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<int>("family"); // the board's hardware family
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<bool>("edge");            // the edge store, else the seeded one
    QTest::addColumn<QList<bool>>("forms");    // the file forms read back, in turn: JSON?

    // A device code of each board family the pages tell apart in a backup,
    // per vehicle type, and firmware on both sides of every gate they use
    // (2.12.0, 2.19.0, 2.19.20, above 2.19.50, 2.20.0). Each row of the
    // seeded store reads back one file form; the forms alternate over the
    // rows of a board and of a firmware. The edge store (values a page
    // cannot show) reads back both forms, on both sides of the 2.19 gate.
    struct Board
    {
        const char *name;
        int family;
        int code[3]; // MR, FW, QP
    };
    const Board boards[] = {
        {"family 1", 1, {23, 24, 25}},
        {"family 4", 4, {47, 48, 49}},
        {"family 6", 6, {6, 7, 8}},
        {"D-BUS", 7, {80, 81, 82}},
    };
    const int firmware[][3] = {{1, 0, 0}, {2, 18, 5}, {2, 19, 0}, {2, 20, 0}};
    struct EdgeRow
    {
        int board;
        int firmware;
    };
    const EdgeRow edgeRows[] = {{0, 1}, {3, 3}};
    // Boards of the families the pages tell apart beyond those (the firmware
    // gates are the rows above's): each on the current firmware, reading
    // back both file forms. Family 5 keeps PWM outputs 11-15 and a serial
    // port of its own; the quad-plane of device code 35 alone has the
    // camera's yaw control, a block that only the background sync reads.
    const Board moreBoards[] = {
        {"family 5", 5, {41, 42, 43}},
        {"code 35", 3, {0, 0, 35}},
    };

    // Half 1: the first two boards and the edge store; half 2: the other
    // two and the boards beyond them (about the same time each).
    for (int vehicle : {MR, FW, QP}) {
        for (int b = 0; b < int(std::size(boards)); ++b)
            for (int f = 0; f < int(std::size(firmware)); ++f) {
                if (!rowRunsHere(vehicle, b < 2 ? 1 : 2))
                    continue;
                const int *v = firmware[f];
                const bool json = (b + f) % 2 == 0;
                QTest::addRow("%s, %s, %d.%d.%d, %s", vehicleTag(vehicle), boards[b].name, v[0],
                              v[1], v[2], json ? "JSON" : "XML")
                    << vehicle << boards[b].code[vehicle - 1] << boards[b].family << v[0] << v[1]
                    << v[2] << false
                    << QList<bool>{json};
            }
        for (const Board &board : moreBoards) {
            if (!rowRunsHere(vehicle, 2))
                continue;
            const int *v = firmware[3];
            if (board.code[vehicle - 1])
                QTest::addRow("%s, %s, %d.%d.%d, JSON and XML", vehicleTag(vehicle), board.name, v[0],
                              v[1], v[2])
                    << vehicle << board.code[vehicle - 1] << board.family << v[0] << v[1] << v[2]
                    << false << QList<bool>{true, false};
        }
        for (const EdgeRow &row : edgeRows) {
            if (!rowRunsHere(vehicle, 1))
                continue;
            const int *v = firmware[row.firmware];
            QTest::addRow("%s, edge store, %s, %d.%d.%d, JSON and XML", vehicleTag(vehicle),
                          boards[row.board].name, v[0], v[1], v[2])
                << vehicle << boards[row.board].code[vehicle - 1] << boards[row.board].family << v[0]
                << v[1] << v[2] << true
                << QList<bool>{true, false};
        }
    }
}

// Detect, download all and export both forms; then, for each file form, a
// controller holding other values: download all, import the file, upload
// all, and the store (blocks and command records) holds the first one
// again, the one the controller held before the station read anything.
// What a file does not carry back is the table kUncarried's (written from
// the file formats, never from the pages' own masks): those bytes keep the
// changed controller's value, flags come back as 0 or 1.
void TestMainRoad::backupRestoresTheStore()
{
    if (qEnvironmentVariable("GNC_SUITE_ROWS") == QLatin1String("none"))
        QSKIP("the matrix rows run in entries of their own");
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(int, family);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(bool, edge);
    QFETCH(QList<bool>, forms);

    Station s(vehicle, deviceCode,
              SimController::Version{quint8(major), quint8(minor), quint8(patch)}, true,
              edge ? SimController::Store::Edge : SimController::Store::Seeded);
    QVERIFY(s.detected);
    const QMap<quint32, QByteArray> first = s.store();
    // The telemetry period travels as a whole rate in Hz: a period no whole
    // rate gives back (0 ms, 2000 ms) is in the files without values, named
    // by both boxes, and the restore leaves the controller's own.
    const quint32 period = recordKey(0xDB, 0);
    const int firstPeriod = u16At(first.value(period), 0);
    const bool periodCarried = firstPeriod >= 1 && firstPeriod <= 1000 && 1000 % firstPeriod == 0;
    const QString periodLine = QStringLiteral("MsgPageBasic: MsgSubPageComLinkCfg: MsgTeleCycle");
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    for (const char *name : {"set.json", "set.xml"}) {
        QStringList named;
        QVERIFY(s.exportTo(QString::fromLatin1(name), &named));
        QCOMPARE(named.filter(QStringLiteral("MsgTeleCycle")),
                 periodCarried ? QStringList()
                               : QStringList{QStringLiteral("%1 (%2 ms)").arg(periodLine).arg(firstPeriod)});
    }
    // The operator restores the serial ports too.
    QVERIFY(s.importSerialPorts(true));

    for (bool json : forms) {
        s.loadOtherValues();
        // A period of the same whole rate as the seeded 100 ms (10 Hz) is
        // no 10 Hz: the restore sends 100 ms.
        QByteArray otherPeriod(2, '\0');
        otherPeriod[0] = char(95);
        QVERIFY(s.sim.controller.setRecord(0xDB, 0, otherPeriod));
        const QMap<quint32, QByteArray> changed = s.store();
        QVERIFY(s.runBatch(true));
        QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));

        // Blocks the station never read are in its file without values: the
        // import report names them, each a block its page holds no data for.
        QStringList noValues;
        const QString file = json ? QStringLiteral("set.json") : QStringLiteral("set.xml");
        QVERIFY2(s.importFrom(file, &noValues), qPrintable(s.boxes.last().text));
        QStringList unread;
        QStringList passedOver; // by the upload of all that follows
        for (OvParamPage *page : s.w().findChildren<OvParamPage *>()) {
            const QVector<OvBatchItem> items = page->batchItems(false);
            for (int b = 0; b < page->blocks().size(); ++b) {
                const OvParamBlock &block = page->blocks().at(b);
                for (int r = 0; r < block.records && page->isAvailable(b); ++r) {
                    const bool record = block.records > 1 && block.recordKeys.isEmpty();
                    QString line = page->title + QStringLiteral(": ")
                                   + (!block.recordKeys.isEmpty()                ? block.recordKeys.value(r).second
                                      : record && !block.recordTitleKey.isEmpty() ? block.recordTitleKey
                                                                                  : block.titleKey);
                    if (record)
                        line += QStringLiteral(" %1").arg(r + 1);
                    else if (block.reportNumber > 0)
                        line += QStringLiteral(" %1").arg(block.reportNumber);
                    if (!block.command.isSet())
                        line += QStringLiteral(" (0x%1)").arg(
                            QString::number(page->blockId(b, r), 16).toUpper().rightJustified(4, QLatin1Char('0')));
                    if (noValues.contains(line) && !page->unit(b, r).hasData)
                        unread << line;
                    if (noValues.contains(line)
                        && std::any_of(items.cbegin(), items.cend(),
                                       [&](const OvBatchItem &i) { return itemMoves(page, i, b, r); }))
                        passedOver << line;
                }
            }
        }
        if (!periodCarried)
            unread << periodLine; // read from this controller, none in the file
        // An XML file holds no background block: the controller keeps those
        // no page shows, named by the import and passed over by the upload.
        if (!json) {
            unread += s.unsharedBackgroundNames();
            passedOver += s.unsharedBackgroundNames();
        }
        unread.sort();
        passedOver.sort();
        noValues.sort();
        QCOMPARE(noValues, unread);
        // The angular-rate page's gain schedule leaves the batch from 2.19 on.
        const bool gainScheduleRead = vehicle == FW || major < 2 || (major == 2 && minor < 19);
        QCOMPARE(noValues.filter(QStringLiteral(": MsgMRRateGainSch")).isEmpty(), gainScheduleRead);

        // What the import passed over the upload passes over too, and names:
        // the controller keeps its own, as the import's box said. The gain
        // schedule, which no upload of all sends, is named as download-all
        // does not read it, as the import named it.
        QCOMPARE(passedOver.contains(periodLine), !periodCarried);
        const QStringList notInDownloadAll = gainScheduleRead ? QStringList() : QStringList{s.gainScheduleLine()};
        QVERIFY(s.runBatch(false));
        if (passedOver.isEmpty() && notInDownloadAll.isEmpty()) {
            QVERIFY2(s.uploadDone(), qPrintable(s.boxes.last().text));
        } else {
            QCOMPARE(s.boxes.last().title, QStringLiteral("MsgWarning"));
            const Named box(s.boxes.last().text);
            QCOMPARE(box.head, QStringLiteral("MsgUploadTaskIncomplete"));
            QStringList reasons;
            if (!passedOver.isEmpty())
                reasons << QStringLiteral("MsgUploadKeptByImport"); // as the import said
            if (!notInDownloadAll.isEmpty())
                reasons << notInDownloadAllReason();
            QCOMPARE(box.reasons, reasons);
            QCOMPARE(sortedLines(box.under.value(QStringLiteral("MsgUploadKeptByImport"))), passedOver);
            QCOMPARE(box.under.value(notInDownloadAllReason()), notInDownloadAll);
        }

        const QMap<quint32, QByteArray> now = s.store();
        const int version = packedVersion(major, minor, patch);
        QStringList wrong;
        for (auto it = first.cbegin(); it != first.cend(); ++it) {
            const QByteArray was = it.value();
            const QByteArray other = changed.value(it.key());
            const QByteArray is = now.value(it.key());
            for (int i = 0; i < was.size(); ++i) {
                const uchar w = uchar(was.at(i)), o = uchar(other.at(i)), n = uchar(is.at(i));
                const int rule = it.key() == period && !periodCarried
                                     ? Kept
                                     : uncarriedRule(it.key(), i, vehicle, family, version, json);
                if (!restoredRight(rule, w, o, n))
                    wrong << QStringLiteral("%1[%2] %3 -> %4 (other %5)")
                                 .arg(placeName(it.key())).arg(i).arg(w).arg(n).arg(o);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1: ").arg(json ? "JSON" : "XML")
                                             + wrong.join(QStringLiteral(", "))));
    }
}

void TestMainRoad::anotherRequestersReadFillsThePages_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<bool>("byAPage");      // another page reads, else the background sync
    QTest::addColumn<QList<uint>>("shown"); // page blocks its reads fill, among others
    QTest::addColumn<bool>("json");         // the file form of the restore

    // The camera's yaw control (code 35 only); PWM 9 (the multirotor
    // actuator page's parachute) and the camera's PWM 10, or 15 on family 4;
    // the D-BUS outputs of the task servo page, read by a page of the same
    // kind that the installation wizard could build beside it.
    QTest::newRow("QP, code 35, camera yaw, JSON") << int(QP) << 35 << false << QList<uint>{0x0F06} << true;
    QTest::newRow("MR, family 1, PWM 9 and 10, XML") << int(MR) << 23 << false << QList<uint>{0xD8, 0xD9} << false;
    QTest::newRow("MR, family 4, PWM 9 and 15, JSON") << int(MR) << 47 << false << QList<uint>{0xD8, 0xEF} << true;
    QTest::newRow("QP, D-BUS, task servo outputs, XML") << int(QP) << 82 << true << QList<uint>{0x0EA2} << false;
}

void TestMainRoad::anotherRequestersReadFillsThePages()
{
    // Before any page reads anything, another requester reads blocks pages
    // show too: each of those pages shows the controller's bytes, the file
    // exported then holds them, and restoring it onto a controller of other
    // values gives them back.
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(bool, byAPage);
    QFETCH(QList<uint>, shown);
    QFETCH(bool, json);

    Station s(vehicle, deviceCode, SimController::Version{2, 20, 0}, true);
    QVERIFY(s.detected);
    QVERIFY(s.ready());
    const int family = OvStratelInstance::instance()->hardwareType();
    const QMap<quint32, QByteArray> first = s.store();

    // The requester, on the window's link: a task servo page as the
    // installation wizard could build one beside the window's, or a
    // background sync run alone.
    auto *protocol = dynamic_cast<OVFcsProtocolBase *>(s.w().msgLooper()->protocol);
    std::unique_ptr<OvTaskServosForm> other;
    std::unique_ptr<OvBkgSyncParamThread> background;
    QList<uint> read;
    if (byAPage) {
        other.reset(new OvTaskServosForm(nullptr, s.w().msgLooper()));
        other->setProtocol(protocol);
        other->refreshDeviceInfo();
        s.w().msgLooper()->registerHandler(other.get());
        other->findChild<QAbstractButton *>("btnDBusDspDownload")->click();
        QVERIFY(waitFor([&] { return other->unit(OvTaskServosForm::DBus).hasData; }, 5000));
        read = {0x0EA2};
    } else {
        background.reset(new OvBkgSyncParamThread);
        background->setup(protocol, s.w().msgLooper());
        background->setDeviceFamily(deviceCode);
        background->startSync(true);
        QVERIFY(waitFor([&] { return background->syncState() == OvBkgSyncParamThread::Finished; }, 20000));
        for (int id : background->blockIds())
            read << uint(id);
    }
    QTest::qWait(100); // the last reply reaches every page

    QList<uint> filled;
    for (OvParamPage *page : s.w().findChildren<OvParamPage *>()) {
        for (int b = 0; b < page->blocks().size(); ++b) {
            if (!page->isAvailable(b) || page->blocks().at(b).command.isSet())
                continue;
            for (int r = 0; r < page->blocks().at(b).records; ++r) {
                const uint id = page->blockId(b, r);
                const OvParamPage::Unit &unit = page->unit(b, r);
                if (!read.contains(id))
                    continue;
                const QString where = page->title + QStringLiteral(" 0x") + QString::number(id, 16);
                QVERIFY2(unit.hasData && unit.inSync, qPrintable(where));
                QVERIFY2(unit.kept == first.value(id) && unit.working == unit.kept, qPrintable(where));
                filled << id;
            }
        }
    }
    for (uint id : shown)
        QVERIFY2(filled.contains(id), qPrintable(QString::number(id, 16)));

    const QString file = json ? QStringLiteral("read.json") : QStringLiteral("read.xml");
    QVERIFY(s.exportTo(file));
    other.reset();
    background.reset();
    // The controller holds other values in those blocks; the station reads
    // it all (as an upload of all asks), takes the file and writes it back.
    for (uint id : qAsConst(filled))
        s.changeControllerBlock(id);
    const QMap<quint32, QByteArray> changed = s.store();
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    QStringList noValues;
    QVERIFY(s.importFrom(file, &noValues));
    QVERIFY(s.runBatch(false));
    // Written whole, or incomplete only in blocks no page shows (the window's
    // own background list never read those before the export).
    const QString result = s.boxes.last().text;
    QVERIFY2(s.uploadDone() || result.startsWith(QStringLiteral("MsgUploadTaskIncomplete\n")),
             qPrintable(result));
    QStringList wrong;
    for (uint id : qAsConst(filled)) {
        if (result.contains(QStringLiteral("0x%1").arg(id, 4, 16, QLatin1Char('0')), Qt::CaseInsensitive))
            wrong << result;
        const QByteArray was = first.value(id), is = s.sim.controller.block(id);
        for (int i = 0; i < was.size(); ++i) {
            const int rule = uncarriedRule(id, i, vehicle, family, packedVersion(2, 20, 0), json);
            if (!restoredRight(rule, uchar(was.at(i)), uchar(changed.value(id).at(i)), uchar(is.at(i))))
                wrong << QStringLiteral("0x%1[%2] %3 -> %4 (other %5)").arg(id, 4, 16, QLatin1Char('0')).arg(i).arg(uchar(was.at(i))).arg(uchar(is.at(i))).arg(uchar(changed.value(id).at(i)));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

void TestMainRoad::exportNamesABackgroundBlockAPageWroteWithoutValues()
{
    // The background list read the camera's yaw control on a quad-plane
    // board without it on the camera page; then the board behind the link
    // turns out to be of device code 35, whose camera page has the block and
    // never read it. The page's "CameraYOC" without values replaces the
    // list's object in the JSON file, and the export says so; the XML file,
    // which holds the page's block, lacks it as well.
    Station s(QP, 25, SimController::Version{2, 20, 0}, true);
    QVERIFY(s.detected);
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    QVERIFY(!s.w().backgroundSync().blockData(0x0F06).isEmpty());
    QVERIFY(s.switchBoard(35, 2, 20));
    OvParamPage *camera = nullptr;
    for (OvParamPage *page : s.w().findChildren<OvParamPage *>())
        if (page->title.endsWith(QLatin1String("MsgSubPageAssignCamera")))
            camera = page;
    QVERIFY(camera);
    QVERIFY(camera->isAvailable(AssignCameraForm::CameraYOC));
    QVERIFY(!camera->unit(AssignCameraForm::CameraYOC).hasData);

    const QString line = camera->title + QStringLiteral(": MsgCameraYOC (0x0F06)");
    OprLog log;
    QStringList named;
    QVERIFY(s.exportTo(QStringLiteral("yaw.json"), &named));
    QVERIFY2(named.contains(line), qPrintable(named.join('|')));
    QCOMPARE(readJson(s.path("yaw.json")).value("CameraYOC").toObject().value("VerNo").toInt(-1), 0);
    QCOMPARE(log.lines().filter(QStringLiteral("Exported without values")).filter(line).size(), 1);
    // The camera page carries the block in XML on this board as well.
    QVERIFY(s.exportTo(QStringLiteral("yaw.xml"), &named));
    QVERIFY2(named.contains(line), qPrintable(named.join('|')));
}

void TestMainRoad::exportNamesWhatTheFileLacks_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    for (int vehicle : {MR, QP}) {
        QTest::addRow("%s, 2.20.0", vehicleTag(vehicle)) << vehicle << 20 << 0;
        QTest::addRow("%s, 2.18.5", vehicleTag(vehicle)) << vehicle << 18 << 5;
    }
}

// After a download of all, the export's box and the operation log name the
// blocks the file holds no values for: from 2.19 on the angular-rate page's
// gain schedule, which download-all no longer reads; before, none. The box
// says that download-all does not read it (and how to read it), not that it
// was never read; the import of the file names it the same way, by the same
// name, and so does the log. XML and JSON alike.
void TestMainRoad::exportNamesWhatTheFileLacks()
{
    QFETCH(int, vehicle);
    QFETCH(int, minor);
    QFETCH(int, patch);
    Station s(vehicle, SimController::defaultDeviceCode(vehicle),
              SimController::Version{2, quint8(minor), quint8(patch)}, true);
    QVERIFY(s.detected);
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    const bool gainScheduleLeft = minor >= 19;
    for (const char *name : {"set.json", "set.xml"}) {
        OprLog log;
        QStringList noValues;
        QVERIFY2(s.exportTo(QString::fromLatin1(name), &noValues), qPrintable(s.boxes.last().text));
        const QVector<LoggedList> listed = loggedLists(log.lines(), QStringLiteral("Exported without values"));
        QVERIFY(log.lines().contains(QStringLiteral("Export all control parameters to the local file[%1]")
                                         .arg(s.path(QString::fromLatin1(name)))));
        if (!gainScheduleLeft) {
            QVERIFY2(noValues.isEmpty(), qPrintable(noValues.join('|')));
            QVERIFY(listed.isEmpty());
            continue;
        }
        QCOMPARE(noValues.size(), 1);
        QVERIFY2(noValues.first().endsWith(QLatin1String(": MsgMRRateGainSch (0x01C6)")), qPrintable(noValues.first()));
        // (After the JSON file's import the serial ports it left out are
        // named apart.)
        const Named exported(s.boxes.last().text);
        QCOMPARE(exported.under.value(notInDownloadAllReason()), noValues);
        const auto downloadAllLeavesOut = [&noValues](const LoggedList &l) {
            return l.reason == QLatin1String("never read, as download-all does not read them") && l.names == noValues;
        };
        QCOMPARE(int(std::count_if(listed.cbegin(), listed.cend(), downloadAllLeavesOut)), 1);
        QCOMPARE(listed.size(), exported.reasons.size());

        // The import of the file: the same block, the same name, the same
        // reason.
        OprLog importLog;
        QStringList imported;
        QVERIFY2(s.importFrom(QString::fromLatin1(name), &imported), qPrintable(s.boxes.last().text));
        const Named box(s.boxes.last().text);
        QCOMPARE(box.under.value(notInDownloadAllReason()), noValues);
        const QVector<LoggedList> restored = loggedLists(importLog.lines(), QStringLiteral("Not restored by the import"));
        QCOMPARE(int(std::count_if(restored.cbegin(), restored.cend(), downloadAllLeavesOut)), 1);
    }
}

void TestMainRoad::uploadAllNeedsADownloadFirst()
{
    Station s(MR);
    QVERIFY(s.ready());
    const QJsonObject store = s.sim.controller.dumpJson();
    OprLog log;
    s.w().on_btn_uploadAllParas_clicked();
    QCOMPARE(s.boxes.count(), 1);
    QCOMPARE(s.boxes.last().kind, Kind::Critical);
    QCOMPARE(s.boxes.last().title, QStringLiteral("MsgError"));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgMustDownloadAllParaFirstly"));
    QVERIFY(!batchDialog());
    QVERIFY(!log.lines().contains("Start to upload all parameters"));
    for (const PageBlock &p : s.pageBlocks())
        QCOMPARE(p.page->batchMode, int(DownUpTaskItem::Manual));
    QTest::qWait(300);
    QCOMPARE(s.sim.controller.dumpJson(), store);
}

void TestMainRoad::droppedReplyIsRetried()
{
    Station s(FW);
    QVERIFY(s.ready());
    const QVector<PageBlock> blocks = s.pageOnlyBlocks();
    QVERIFY(!blocks.isEmpty());
    const uint dropped = blocks.last().id;
    s.sim.controller.dropReplies(dropped, 1);

    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.count(), 1);
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    QCOMPARE(s.sim.controller.downloadRequests(dropped), 2);
    QCOMPARE(s.sim.controller.repliesDropped(), 1);
    QString why;
    QVERIFY2(s.holdsControllerSet(&why), qPrintable(why));
    QVERIFY(s.w().isParamsSynced());
}

void TestMainRoad::silentControllerIsGivenUp()
{
    Station s(MR);
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    const QVector<PageBlock> blocks = s.pageBlocks();

    // Upload: six time-outs of the first item, then the box naming it. The
    // progress dialog is gone and forgotten.
    s.sim.controller.setSilent(true);
    OprLog log;
    QElapsedTimer t;
    t.start();
    QVERIFY(s.runBatch(false, 20000));
    QVERIFY(t.elapsed() >= 5 * 2000);
    const QString uploadTitle = s.basic()->blockTitle;
    QVERIFY(uploadTitle.contains(QStringLiteral(": ")));
    QCOMPARE(s.boxes.last().kind, Kind::Critical);
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgSyncUploadTaskTimOut: ") + uploadTitle);
    QVERIFY(log.lines().contains("Time out uploaded all control parameters to your GNC!"));
    QCOMPARE(batchDialogCount(), 0);
    QVERIFY(s.w().isParamsSynced());
    for (const PageBlock &p : blocks)
        QCOMPARE(p.page->batchMode, int(DownUpTaskItem::Manual));

    // Download: the same, and the set is no longer marked as downloaded.
    QVERIFY(s.runBatch(true, 20000));
    const QString downloadTitle = s.basic()->blockTitle;
    QCOMPARE(s.boxes.last().kind, Kind::Critical);
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgSyncDownloadTaskTimOut: ") + downloadTitle);
    QVERIFY(downloadTitle.startsWith(s.basic()->title + QStringLiteral(": ")));
    QVERIFY(log.lines().contains("Time out downloaded all control parameters from your GNC!"));
    QCOMPARE(batchDialogCount(), 0);
    QVERIFY(!s.w().isParamsSynced());
    s.w().on_btn_uploadAllParas_clicked();
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgMustDownloadAllParaFirstly"));

    // The controller is back: a new batch starts afresh with a dialog of
    // its own.
    s.sim.controller.setSilent(false);
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    QVERIFY(s.boxes.last().progress);
    QVERIFY(s.w().isParamsSynced());
    QCOMPARE(batchDialogCount(), 0);
}

void TestMainRoad::backgroundBlockGivenUpIsNoSuccess()
{
    // Two blocks the background sync gives up: one no page shows, and the
    // camera actuator the camera page shows too (it answers the page's item,
    // then falls silent).
    Station s(MR);
    QVERIFY(s.ready());
    const QVector<PageBlock> pageBlocks = s.pageBlocks();
    QSet<uint> pageIds;
    const PageBlock *shown = nullptr;
    for (const PageBlock &p : pageBlocks) {
        pageIds.insert(p.id);
        if (p.id == 0x00D9)
            shown = &p;
    }
    QVERIFY(shown);
    int lost = -1;
    for (int id : s.backgroundIds())
        if (!pageIds.contains(uint(id))) {
            lost = id;
            break;
        }
    QVERIFY(lost >= 0 && s.backgroundIds().contains(0x00D9));
    s.sim.controller.dropReplies(uint(lost), -1);
    OprLog log;

    const int before = s.boxes.count();
    s.w().on_btn_downloadAllParas_clicked();
    QVERIFY(waitFor([&] { return s.w().backgroundSync().isSyncing() || s.boxes.count() > before; },
                    30000));
    s.sim.controller.dropReplies(0x00D9, -1);
    QVERIFY(waitFor([&] { return s.boxes.count() > before; }, 60000));
    QCOMPARE(s.boxes.count(), 1);
    QCOMPARE(s.boxes.last().kind, Kind::Warning);
    // Each block on a line of its own, named by its page where one shows it.
    const QString named = QStringLiteral("%1: %2 (0x00D9)")
                              .arg(shown->page->title, shown->page->blocks().at(shown->block).titleKey);
    const Named box(s.boxes.last().text);
    QCOMPARE(box.head, QStringLiteral("MsgDownloadTaskIncomplete"));
    QCOMPARE(box.reasons, QStringList{"MsgBlocksNotAnswered"});
    QCOMPARE(QSet<QString>(box.all.begin(), box.all.end()), (QSet<QString>{backgroundName(lost), named}));
    QVERIFY(!s.w().isParamsSynced());
    QVERIFY(!log.lines().contains("Successful to download all parameters from your GNC!"));
    QVERIFY(!log.lines().contains("Success to download all bkg parameters from your GNC!"));
    QCOMPARE(batchDialogCount(), 0);
    s.w().on_btn_uploadAllParas_clicked();
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgMustDownloadAllParaFirstly"));

    // Once the block answers again the next download is complete.
    s.sim.controller.dropReplies(uint(lost), 0);
    s.sim.controller.dropReplies(0x00D9, 0);
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    QVERIFY(s.w().isParamsSynced());
}

void TestMainRoad::backgroundBlockNotWrittenIsNoSuccess()
{
    Station s(QP);
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    QVERIFY(s.exportTo("set.json"));

    // A file in which one background block never held the aircraft's values
    // ("VerNo" 0): the list holds no data for it after the import.
    int empty = -1;
    QString key;
    for (int id : s.backgroundOnlyIds()) {
        const OvSyncBlockEntry *entry = OvSyncCatalogue::find(id);
        if (entry && !entry->jsonKey.isEmpty()) {
            empty = id;
            key = entry->jsonKey;
            break;
        }
    }
    QVERIFY(empty >= 0);
    QJsonObject root = readJson(s.path("set.json"));
    QJsonObject object = root.value(key).toObject();
    QVERIFY(object.contains("VerNo"));
    object.insert("VerNo", 0);
    root.insert(key, object);
    QVERIFY(writeFile(s.path("nodata.json"), QJsonDocument(root).toJson()));
    // The import's box names it, as the controller keeps its own.
    const QString name = backgroundName(empty);
    QStringList named;
    QVERIFY(s.importFrom("nodata.json", &named));
    QCOMPARE(named, QStringList{name});
    QVERIFY(s.w().isParamsSynced());
    QVERIFY(s.w().backgroundSync().blockState(empty).origin.keptByController());

    // Uploading all writes the pages and the other background blocks, then
    // names the block it held no value for instead of reporting success.
    s.changeControllerBackground();
    const QByteArray onBoard = s.sim.controller.block(uint(empty));
    OprLog log;
    const int before = s.boxes.count();
    QVERIFY(s.runBatch(false));
    QCOMPARE(s.boxes.count(), before + 1);
    QCOMPARE(s.boxes.last().kind, Kind::Warning);
    QCOMPARE(s.boxes.last().title, QStringLiteral("MsgWarning"));
    const Named end(s.boxes.last().text);
    QCOMPARE(end.head, QStringLiteral("MsgUploadTaskIncomplete"));
    QCOMPARE(end.under.value(QStringLiteral("MsgUploadKeptByImport")), QStringList{name});
    // The serial ports the import left out, as the operator set it.
    QCOMPARE(end.reasons, (QStringList{QStringLiteral("MsgUploadKeptByImport"), leftOutReason()}));
    QVERIFY(s.boxes.last().progress);
    QCOMPARE(s.boxes.last().value, s.boxes.last().maximum);
    QCOMPARE(batchDialogCount(), 0);
    // The log names it as the box does, as passed over; none is missing for
    // want of an answer.
    const QVector<LoggedList> logged = loggedLists(log.lines(), QStringLiteral("Passed over in the upload of all parameters, no value to send"));
    QCOMPARE(logged.size(), 2);
    QCOMPARE(logged.first().reason, QStringLiteral("kept by the controller, as the last import gave them no value"));
    QCOMPARE(logged.first().names, QStringList{name});
    QCOMPARE(logged.last().reason, QStringLiteral("left out of the import"));
    QVERIFY(log.lines().filter(QStringLiteral("Incomplete upload of all parameters")).isEmpty());
    QVERIFY(!log.lines().contains("Successful to upload all parameters to your GNC!"));
    QVERIFY(!log.lines().contains("Success to upload all bkg parameters to your GNC!"));
    // The set read from the file is still the station's.
    QVERIFY(s.w().isParamsSynced());
    QCOMPARE(s.sim.controller.block(uint(empty)), onBoard);
    for (int id : s.backgroundIds())
        if (id != empty)
            QCOMPARE(s.sim.controller.block(uint(id)), s.w().backgroundSync().blockData(id));

    // With the whole file read again the next upload is complete.
    QVERIFY(s.importFrom("set.json"));
    QVERIFY(s.runBatch(false));
    QCOMPARE(s.boxes.last().kind, Kind::Information);
    QVERIFY2(s.uploadDone(), qPrintable(s.boxes.last().text));
    QString why;
    QVERIFY2(s.holdsControllerSet(&why), qPrintable(why));
}

void TestMainRoad::pageEditOfABackgroundBlockIsKept()
{
    // The multirotor's actuator channel 10 is shown by a page and held by
    // the background list too. What the operator sets on the page after a
    // download is what uploading all leaves on the controller, and the
    // list follows it.
    Station s(MR);
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    const QList<int> background = s.backgroundIds();
    const PageBlock *shared = nullptr;
    const QVector<PageBlock> blocks = s.pageBlocks();
    for (const PageBlock &p : blocks)
        if (p.id == 0x00D9u && background.contains(int(p.id)))
            shared = &p;
    QVERIFY(shared);
    auto *spin = shared->page->findChild<QSpinBox *>("spinBox_Actuator_PWM_MaxValue");
    QVERIFY(spin);
    const QByteArray downloaded = shared->page->unit(shared->block, shared->record).kept;
    QCOMPARE(s.w().backgroundSync().blockData(int(shared->id)), downloaded);
    spin->setValue(spin->value() == spin->minimum() ? spin->maximum() : spin->minimum());

    QVERIFY(s.runBatch(false));
    QVERIFY2(s.uploadDone(), qPrintable(s.boxes.last().text));
    const QByteArray edited = shared->page->unit(shared->block, shared->record).kept;
    QVERIFY(edited != downloaded);
    QCOMPARE(s.sim.controller.block(shared->id), edited);
    QString why;
    QVERIFY2(s.holdsControllerSet(&why), qPrintable(why));
}

void TestMainRoad::exportWritesASharedBlockWithThePagesBytes_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QStringList>("backgroundPath"); // keys down to the record
    QTest::addColumn<QString>("field");
    // Actuator channel 10 is the camera page's block and the background
    // list's "ActuatorPWMInfo"/"PWM10".
    QTest::newRow("MR actuator channel") << int(MR) << 0x00D9u << "spinBox_Actuator_PWM_MaxValue"
                                         << QStringList{"ActuatorPWMInfo", "PWM10"} << "PosMax";
}

void TestMainRoad::exportWritesASharedBlockWithThePagesBytes()
{
    // After an edit uploaded from the page alone, the JSON file holds the
    // page's bytes under both keys.
    QFETCH(int, vehicle);
    QFETCH(uint, id);
    QFETCH(QString, editor);
    QFETCH(QStringList, backgroundPath);
    QFETCH(QString, field);
    Station s(vehicle);
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    const QList<int> background = s.backgroundIds();
    PageBlock shared{nullptr, 0, 0, 0};
    for (const PageBlock &p : s.pageBlocks())
        if (p.id == id && background.contains(int(p.id)))
            shared = p;
    QVERIFY(shared.page);
    auto *spin = shared.page->findChild<QAbstractSpinBox *>(editor);
    QVERIFY(spin);
    const QByteArray downloaded = shared.page->unit(shared.block, shared.record).kept;
    const QVariant edited = spin->property("value") == spin->property("minimum") ? spin->property("maximum")
                                                                                 : spin->property("minimum");
    spin->setProperty("value", edited);
    const OvParamBlock &block = shared.page->blocks().at(shared.block);
    shared.page->findChild<QAbstractButton *>(block.uploadButton)->click();
    QVERIFY(waitFor([&] { return s.sim.controller.block(shared.id) != downloaded; }, 5000));
    QVERIFY(waitFor([&] { return shared.page->unit(shared.block, shared.record).kept != downloaded; }, 5000));
    QCOMPARE(s.w().backgroundSync().blockData(int(shared.id)), downloaded);

    QVERIFY(s.exportTo("shared.json"));
    const QJsonObject json = readJson(s.path("shared.json"));
    QJsonObject record = json;
    for (const QString &key : backgroundPath)
        record = record.value(key).toObject();
    const QString text = QString::number(edited.toDouble());
    QCOMPARE(record.value(field).toString(), text);
    QCOMPARE(json.value(block.fileKey(true)).toObject().value(field).toString(), text);
}

void TestMainRoad::lateAndDuplicateReportsAreIgnored()
{
    Station s(MR);
    QVERIFY(s.ready());
    QVERIFY(!s.pageOnlyBlocks().isEmpty());
    s.w().on_btn_downloadAllParas_clicked();
    QString previous = s.basic()->blockTitle;
    int injected = 0;
    QVERIFY(waitFor([&] {
        const QString now = s.basic()->blockTitle;
        if (now != previous && !now.isEmpty() && s.boxes.count() == 0) {
            // A second report of the item just done, and one of an item that
            // is not running.
            s.w().onBatchItemDone(true, previous);
            s.w().onBatchItemDone(true, QStringLiteral("Nobody: nothing"));
            s.w().onBatchItemFailed(true, previous);
            s.w().onBatchItemDone(false, now); // the wrong direction
            previous = now;
            ++injected;
        }
        return s.boxes.count() > 0;
    }, 60000));
    QVERIFY(injected > 1);
    QCOMPARE(s.boxes.count(), 1);
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    QString why;
    QVERIFY2(s.holdsControllerSet(&why), qPrintable(why));
    // Every item was asked exactly once: none was skipped, none repeated.
    for (const PageBlock &p : s.pageOnlyBlocks())
        QCOMPARE(s.sim.controller.downloadRequests(p.id), 1);

    // No batch runs: reports change nothing.
    s.w().onBatchItemDone(true, previous);
    s.w().onBatchItemFailed(true, previous);
    s.w().onBatchItemFailed(false, previous);
    QTest::qWait(300);
    QCOMPARE(s.boxes.count(), 1);
    QVERIFY(s.w().isParamsSynced());
    QCOMPARE(batchDialogCount(), 0);
    for (const PageBlock &p : s.pageOnlyBlocks())
        QCOMPARE(s.sim.controller.downloadRequests(p.id), 1);
}

void TestMainRoad::oneBatchAtATime()
{
    // While a download of all parameters runs (its page items, then the
    // background sync), the batch buttons and the information tab's file
    // buttons are off and a second start, an upload or a file action changes
    // nothing: one start line, one result.
    Station s(MR);
    QVERIFY(s.ready());
    auto *download = s.w().findChild<QPushButton *>("btn_downloadAllParas");
    auto *upload = s.w().findChild<QPushButton *>("btn_uploadAllParas");
    auto *exportAll = s.w().findChild<QPushButton *>("btn_ExportAllPara");
    auto *importAll = s.w().findChild<QPushButton *>("btn_ImportAllPara");
    QVERIFY(download && upload && exportAll && importAll);
    QVERIFY(download->isEnabled() && upload->isEnabled());
    QVERIFY(exportAll->isEnabled() && importAll->isEnabled());
    OprLog log;

    s.w().on_btn_downloadAllParas_clicked();
    QVERIFY(s.w().isBatchRunning());
    // Asked twice while the page items run and once more in the
    // background sync.
    bool sawBackground = false;
    bool buttonOn = false;
    bool started = false;
    int asked = 0;
    QVERIFY(waitFor([&] {
        if (s.boxes.count() > 0)
            return true;
        buttonOn = buttonOn || download->isEnabled() || upload->isEnabled()
                   || exportAll->isEnabled() || importAll->isEnabled();
        sawBackground = sawBackground || s.w().backgroundSync().isSyncing();
        if (asked < 2 || (sawBackground && asked < 3)) {
            ++asked;
            s.w().on_btn_downloadAllParas_clicked();
            started = started || s.w().startDownloadAll() || s.w().startUploadAll();
            s.w().on_btn_uploadAllParas_clicked();
            s.w().onExportToFileClicked();
            s.w().onImportFromFileClicked();
        }
        return false;
    }, 60000));
    QVERIFY(!buttonOn);
    QVERIFY(!started);
    QVERIFY(sawBackground);
    QCOMPARE(asked, 3);
    QTest::qWait(2500); // longer than an item's time-out
    QCOMPARE(s.boxes.count(), 1);
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    QCOMPARE(log.lines().filter("Start to download all parameters").size(), 1);
    QVERIFY(log.lines().filter("Start to upload all parameters").isEmpty());
    QVERIFY(s.files.kinds.isEmpty());
    QCOMPARE(batchDialogCount(), 0);
    QVERIFY(!s.w().isBatchRunning());
    QVERIFY(download->isEnabled() && upload->isEnabled());
    QVERIFY(exportAll->isEnabled() && importAll->isEnabled());
    QString why;
    QVERIFY2(s.holdsControllerSet(&why), qPrintable(why));
}

void TestMainRoad::firstDownloadFollowsTheBoardFamily_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<int>("minor");                 // firmware 2.<minor>.0
    QTest::addColumn<QList<uint>>("asked");         // page blocks the download asks for
    QTest::addColumn<QList<uint>>("notAsked");      // ... and those it must not
    QTest::addColumn<bool>("pwmVoltage");           // the PWM voltage record is read

    // Family 6: no task servo outputs; ten PWM outputs (camera on output 10).
    QTest::newRow("MR, family 6") << 1 << 6 << 3 << QList<uint>{0x00D9}
                                  << QList<uint>{0x0EA0, 0x0EA1, 0x0EA2, 0x00EF} << false;
    QTest::newRow("FW, family 6") << 2 << 7 << 3 << QList<uint>{}
                                  << QList<uint>{0x0EA0, 0x0EA1, 0x0EA2, 0x00EF} << false;
    // Family 4: fifteen PWM outputs (camera on output 15), the PWM voltage
    // record, task servos on PWM and SBUS from firmware 2.19.
    QTest::newRow("MR, family 4") << 1 << 47 << 19 << QList<uint>{0x00EF, 0x0EA0, 0x0EA1}
                                  << QList<uint>{0x00D9, 0x0EA2} << true;
}

void TestMainRoad::firstDownloadFollowsTheBoardFamily()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(int, minor);
    QFETCH(QList<uint>, asked);
    QFETCH(QList<uint>, notAsked);
    QFETCH(bool, pwmVoltage);

    Station s(vehicle, deviceCode, SimController::Version{2, quint8(minor), 0}, true);
    QVERIFY(s.detected);
    QCOMPARE(int(OvStratelInstance::instance()->firmwareVersion().deviceCode), deviceCode);
    QVERIFY(s.ready());

    // What the controller is asked while the pages' items run.
    QSet<uint> pageAsked;
    bool voltageAsked = false;
    QObject::connect(&s.sim.controller, &SimController::requestLogged, &s.sim.controller,
                     [&](const QString &line) {
                         if (s.basic()->batchMode != DownUpTaskItem::DownloadAll)
                             return;
                         if (line.startsWith(QLatin1String("download 0x")))
                             pageAsked.insert(line.mid(9, 6).toUInt(nullptr, 16));
                         voltageAsked = voltageAsked || line.startsWith(QLatin1String("read 0x6D "));
                     });
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));

    for (uint id : asked)
        QVERIFY2(pageAsked.contains(id), qPrintable(QString::number(id, 16)));
    for (uint id : notAsked)
        QVERIFY2(!pageAsked.contains(id), qPrintable(QString::number(id, 16)));
    QCOMPARE(voltageAsked, pwmVoltage);
    // Exactly the blocks the pages show for this board.
    QSet<uint> shown;
    for (const PageBlock &p : s.pageBlocks())
        shown.insert(p.id);
    QStringList extra, missing;
    for (uint id : pageAsked - shown)
        extra << QString::number(id, 16);
    for (uint id : shown - pageAsked)
        missing << QString::number(id, 16);
    QVERIFY2(extra.isEmpty() && missing.isEmpty(),
             qPrintable(QStringLiteral("asked, not shown: %1; shown, not asked: %2")
                            .arg(extra.join(' '), missing.join(' '))));
}

void TestMainRoad::laterVersionReplyReachesThePages()
{
    // Detection found a family 6 board; a later version reply names a
    // family 4 board: the pages follow it before the next download.
    Station s(MR, 6, SimController::Version{2, 19, 0}, true);
    QVERIFY(s.detected);
    QVERIFY(s.ready());
    auto hasBlock = [&](uint id) {
        for (const PageBlock &p : s.pageBlocks())
            if (p.id == id)
                return true;
        return false;
    };
    QVERIFY(hasBlock(0x00D9) && !hasBlock(0x00EF) && !hasBlock(0x0EA0));
    // The board behind the link is now a family 4 one.
    QVERIFY(s.switchBoard(47, 2, 19));
    QVERIFY(hasBlock(0x00EF) && !hasBlock(0x00D9) && hasBlock(0x0EA0));

    // A device code the station does not know changes nothing.
    s.w().msgLooper()->dispatchPackage(packageOf(wiretest::bytes({0xE2, 4, 99, 2, 19, 0})), true);
    QTest::qWait(200);
    QCOMPARE(int(OvStratelInstance::instance()->firmwareVersion().deviceCode), 47);
}

void TestMainRoad::messagesSayWhatHappened_data()
{
    // What the operator reads, in English, when something goes wrong: the
    // box text (%PATH% the file, %PORT% a local port another program holds,
    // %REASON% the system's word for that, %PEER% the controller's address).
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("text");
    QTest::newRow("local port in use")
        << "link"
        << "Cannot open the UDP link: %PEER%\n"
           "This station could not bind its local port %PORT%: %REASON%\n"
           "Close the program that uses this port (another station?) or choose another local port.";
    QTest::newRow("upload refused")
        << "upload"
        << "Uploading the parameter failed: Camera trigger\n"
           "The flight controller answered with status 3";
    QTest::newRow("another vehicle type")
        << "fw.json"
        << "Import failed: the vehicle types differ.\n"
           "Vehicle type in the file: fixed wing (FW)\n"
           "Vehicle type of the flight controller: multirotor (MR)\n%PATH%";
    QTest::newRow("no parameter set")
        << "other.json"
        << "Import failed: the file holds no parameter set of this station.\n%PATH%";
    QTest::newRow("JSON cut short")
        << "cut.json"
        << "Import failed: the file is not a parameter file.\n"
           "%PATH%: The file is cut short or not valid JSON (at byte 16).";
    QTest::newRow("not downloaded")
        << "download"
        << "Some parameters were not downloaded.\n"
           "No answer from the flight controller for these (each sent three times):\n"
           "Basic: Camera: Camera actuator (0x00D9)";
}

void TestMainRoad::messagesSayWhatHappened()
{
    QFETCH(QString, event);
    QFETCH(QString, text);

    QTranslator english;
    QVERIFY(english.load(QCoreApplication::applicationDirPath() + "/stratel_en_US.qm"));
    QCoreApplication::installTranslator(&english);
    struct Uninstall
    {
        QTranslator *t;
        ~Uninstall() { QCoreApplication::removeTranslator(t); }
    } uninstall{&english};

    Station s(MR);
    QVERIFY(s.ready());
    text.replace("%PEER%", QStringLiteral("127.0.0.1:%1").arg(s.sim.port()));
    const int before = s.boxes.count();
    auto *basic = s.basic();
    auto *camera = basic->findChild<QWidget *>("AssignCameraForm");
    QVERIFY(camera);

    QUdpSocket holder;
    if (event == "link") {
        // Another program holds the port the operator asks for.
        QVERIFY(holder.bind(QHostAddress::Any, 0, QAbstractSocket::DontShareAddress));
        QUdpSocket probe;
        QVERIFY(!probe.bind(QHostAddress::Any, holder.localPort(), QAbstractSocket::DontShareAddress));
        text.replace("%PORT%", QString::number(holder.localPort()));
        text.replace("%REASON%", probe.errorString());
        auto *link = s.w().findChild<CommunicationCfgDialog *>();
        link->clickOpenDriverBtn(true); // closes the open link
        link->findChild<QLineEdit *>("lineEdit_LocalPortValue")
            ->setText(QString::number(holder.localPort()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot bind"));
        link->clickOpenDriverBtn(true);
    } else if (event == "upload") {
        camera->findChild<QPushButton *>("btn_CameraInfoDownload")->click();
        // The camera trigger (the page's first block) read from the controller.
        auto *page = qobject_cast<OvParamPage *>(camera);
        QVERIFY(page);
        QVERIFY(waitFor([&] { return page->unit(0).hasData; }, 5000));
        s.sim.controller.setUploadStatus(3);
        auto *spin = camera->findChild<QSpinBox *>("spinBox_RetainTimeValue");
        spin->setValue(spin->value() == spin->minimum() ? spin->maximum() : spin->minimum());
        camera->findChild<QPushButton *>("btn_CameraInfoUpload")->click();
    } else if (event == "download") {
        s.w().on_btn_downloadAllParas_clicked();
        QVERIFY(waitFor([&] { return s.w().backgroundSync().isSyncing(); }, 30000));
        s.sim.controller.dropReplies(0x00D9, -1);
    } else {
        const QByteArray content = event == "fw.json"
            ? QByteArray("{\"Information\": {\"GNCVerInfo\": {\"Version\": \"[FW GNC]2.3.4\"}}}")
            : event == "cut.json" ? QByteArray("{\"Information\": ") : QByteArray("{\"a\":1}");
        QVERIFY(writeFile(s.path(event), content));
        text.replace("%PATH%", QDir::toNativeSeparators(s.path(event)));
        QVERIFY(!s.importFrom(event));
    }
    QVERIFY(waitFor([&] { return s.boxes.count() > before; }, 60000));
    QTest::qWait(100);
    QCOMPARE(s.boxes.count(), before + 1);
    QCOMPARE(s.boxes.last().text, text);
}

void TestMainRoad::itemRefusedAtOnceFailsAfterFiveRetries()
{
    // The controller refuses the first upload item. Its page refuses each
    // retry the moment it is started (the editors went back to the old
    // values, which must not pass for the operator's), and the batch gives
    // up after five retries, naming the item; nothing more is sent.
    Station s(FW);
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    const QMap<quint32, QByteArray> before = s.store();
    s.sim.controller.setUploadStatus(4);
    OprLog log;
    QVERIFY(s.runBatch(false));
    QCOMPARE(s.boxes.last().kind, Kind::Critical);
    QVERIFY2(s.boxes.last().text.startsWith(QStringLiteral("MsgUploadTaskFailed: ")),
             qPrintable(s.boxes.last().text));
    const QString title = s.boxes.last().text.mid(QStringLiteral("MsgUploadTaskFailed: ").size());
    QCOMPARE(title, s.basic()->blockTitle);
    QVERIFY(log.lines().contains("Failed to upload all control parameters to your GNC!"));
    // One request and its refusal; the retries send nothing.
    QCOMPARE(log.lines().filter(QStringLiteral("[Batch]")).size(), 2);
    QCOMPARE(s.store(), before);
    QCOMPARE(batchDialogCount(), 0);
    for (const PageBlock &p : s.pageBlocks())
        QCOMPARE(p.page->batchMode, int(DownUpTaskItem::Manual));
}

void TestMainRoad::uploadAllPassesOverWhatTheStationLacks()
{
    // A station that has read nothing (the window's button asks for a
    // download or an import first; the batch itself is asked here): every
    // page item has no value to send. Each is passed over at once, the
    // batch goes on to its end, nothing is sent, and the end box names
    // every item, never saying that all went well.
    Station s(FW);
    QVERIFY(s.ready());
    const QMap<quint32, QByteArray> before = s.store();
    OprLog log;
    s.w().startUploadAll();
    QVERIFY(waitFor([&] { return s.boxes.count() > 0; }, 20000));
    QCOMPARE(s.boxes.count(), 1);
    QCOMPARE(s.boxes.last().kind, Kind::Warning);
    QCOMPARE(s.boxes.last().title, QStringLiteral("MsgWarning"));
    const QStringList lines = s.boxes.last().text.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("MsgUploadTaskIncomplete"));
    // The controller's serial ports, moved 2, 4, 5, 3 on this board, each
    // named as one port, in number order.
    QStringList ports;
    for (int port : {2, 3, 4, 5})
        ports << QStringLiteral("MsgPageAdvanced: MsgSubPageGNCComConfig: MsgGNCSerialPort %1").arg(port);
    QCOMPARE(lines.filter(QStringLiteral("SerialPort")), ports);
    const int head = lines.indexOf(QStringLiteral("MsgUploadNoValueToSend"));
    QVERIFY2(head > 0, qPrintable(s.boxes.last().text));
    QStringList passed;
    for (OvParamPage *page : s.w().findChildren<OvParamPage *>())
        passed += page->passedOverInBatch();
    // The background blocks no page item names: none read, none sent.
    QCOMPARE(head, 1);
    QStringList shown = lines.mid(head + 1);
    shown.sort();
    passed += s.unsharedBackgroundNames();
    passed.sort();
    QCOMPARE(shown, passed);
    QVERIFY2(passed.contains(QStringLiteral("MsgPageBasic: MsgSubPageComLinkCfg: MsgTeleCycle")), qPrintable(passed.join(QLatin1Char('\n'))));
    QCOMPARE(passed.size(), s.batchItems(false) + s.unsharedBackgroundNames().size());
    QVERIFY(log.lines().filter(QStringLiteral("[Permit]")).isEmpty());
    // The log names them as the box does, a line per reason.
    const Named box(s.boxes.last().text);
    const QVector<LoggedList> logged =
        loggedLists(log.lines(), QStringLiteral("Passed over in the upload of all parameters, no value to send"));
    QCOMPARE(logged.size(), box.reasons.size());
    for (int k = 0; k < logged.size(); ++k)
        QCOMPARE(logged.at(k).names, box.under.value(box.reasons.at(k)));
    QCOMPARE(s.store(), before);
    QCOMPARE(batchDialogCount(), 0);
}

void TestMainRoad::boxesAskDownloadAllOneQuestion_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode"); // 0: the simulator's default board
    QTest::addColumn<int>("minor");      // firmware 2.<minor>.0
    QTest::addColumn<bool>("json");
    QTest::newRow("MR 2.20, JSON") << int(MR) << 0 << 20 << true;
    QTest::newRow("MR 2.18, XML") << int(MR) << 0 << 18 << false;
    QTest::newRow("FW, JSON") << int(FW) << 0 << 20 << true;
    QTest::newRow("QP 2.20, XML") << int(QP) << 0 << 20 << false;
    // The camera page shows the yaw control the background list reads.
    QTest::newRow("QP code 35, JSON") << int(QP) << 35 << 20 << true;
    QTest::newRow("QP code 35, XML") << int(QP) << 35 << 20 << false;
}

// Whether download-all reads a block is one question, asked alike by the
// export's, the import's and upload-all's boxes: a station that never read
// anything exports, imports that file and uploads all; every block each box
// names is named as download-all does not read it ("MsgNotInDownloadAll")
// in one box exactly when it is in the others (the rate gain schedule from
// 2.19 on; never the camera's yaw control, which the background list
// reads, nor a block a page's item reads).
void TestMainRoad::boxesAskDownloadAllOneQuestion()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(int, minor);
    QFETCH(bool, json);
    Station s(vehicle, deviceCode ? deviceCode : SimController::defaultDeviceCode(vehicle),
              SimController::Version{2, quint8(minor), 0}, true);
    QVERIFY(s.detected);
    QVERIFY(s.ready());
    // The version the file names is read (the window asks for it at start).
    auto *info = qobject_cast<OtherInfoPageForm *>(s.w().containerPage(GNCParaConfigMainWindow::InformationContainer));
    QVERIFY(info);
    QVERIFY(waitFor([&] { return info->versionPage()->unit(GNCVerInfoPageForm::Version).hasData; }, 5000));
    const QString file = json ? QStringLiteral("never.json") : QStringLiteral("never.xml");
    QStringList exported;
    QVERIFY(s.exportTo(file, &exported));
    const Named exportBox(s.boxes.last().text);
    QStringList imported;
    QVERIFY2(s.importFrom(file, &imported), qPrintable(s.boxes.last().text));
    const Named importBox(s.boxes.last().text);
    QVERIFY(s.runBatch(false));
    const Named uploadBox(s.boxes.last().text);

    // Each box names it, under that reason or another.
    QStringList everywhere;
    for (const QString &line : exportBox.all)
        if (importBox.all.contains(line) && uploadBox.all.contains(line))
            everywhere << line;
    QVERIFY(everywhere.size() > 10);
    const auto notRead = [](const Named &box, const QString &line) {
        return box.under.value(notInDownloadAllReason()).contains(line);
    };
    QStringList apart;
    QStringList named;
    for (const QString &line : qAsConst(everywhere)) {
        const bool e = notRead(exportBox, line);
        const bool i = notRead(importBox, line);
        const bool u = notRead(uploadBox, line);
        if (e != i || i != u)
            apart << QStringLiteral("%1: export %2, import %3, upload-all %4").arg(line).arg(e).arg(i).arg(u);
        else if (e)
            named << line;
    }
    QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QLatin1Char('\n'))));
    const QString gain = s.gainScheduleLine();
    QCOMPARE(named, gain.isEmpty() ? QStringList() : QStringList{gain});
    const PageBlock yaw = s.shownBlock(0x0F06);
    QCOMPARE(bool(yaw.page), deviceCode == 35);
    if (yaw.page)
        QVERIFY(everywhere.contains(yaw.page->recordLine(yaw.block, yaw.record)));
}

void TestMainRoad::uploadAllNamesWhatItDoesNotSend_data()
{
    QTest::addColumn<int>("minor");      // firmware 2.<minor>.0
    QTest::addColumn<QString>("how");    // what the station holds of the schedule
    QTest::addColumn<QString>("reason"); // upload-all's for the schedule; empty: sent
    const QString withValues = QStringLiteral("file with values");
    QTest::newRow("2.20, file with values") << 20 << withValues << QStringLiteral("MsgNotInUploadAll");
    QTest::newRow("2.18, file with values") << 18 << withValues << QString();
    QTest::newRow("2.20, file without values")
        << 20 << QStringLiteral("file without values") << notInDownloadAllReason();
    QTest::newRow("2.20, changed on its page")
        << 20 << QStringLiteral("changed on its page") << QStringLiteral("MsgNotInUploadAll");
    // The page's Upload of the file's values accepted, then a change the
    // controller refused: the page shows the file's values again, which the
    // controller holds; nothing waits.
    QTest::newRow("2.20, file uploaded, change refused")
        << 20 << QStringLiteral("file uploaded, change refused") << QString();
}

// The multirotor's rate gain schedule: from firmware 2.19 on no item of
// upload-all moves it and the background list does not hold it. A backup
// holding it (its page read before the export), restored onto a controller
// whose schedule changed: upload-all leaves the controller's schedule and
// its end box names it under a reason of its own, in an information box
// when nothing else was left out; the page's Upload then sends the file's,
// and upload-all names it no more. Before 2.19 upload-all sends it. A
// backup without values for it: upload-all names it as download-all does
// not read it, as the export and the import did, until the page reads it.
// A value changed on its page and not uploaded there is named like one the
// file gave; one the controller refused there is not.
void TestMainRoad::uploadAllNamesWhatItDoesNotSend()
{
    QFETCH(int, minor);
    QFETCH(QString, how);
    QFETCH(QString, reason);
    const bool read = how != QLatin1String("file without values");
    const bool import = how != QLatin1String("changed on its page");
    const uint id = 0x01C6;
    Station s(MR, SimController::defaultDeviceCode(MR), SimController::Version{2, quint8(minor), 0}, true);
    QVERIFY(s.detected);
    QVERIFY(s.ready());
    QVERIFY(s.importSerialPorts(true));
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    OvParamPage *const page = s.shownBlock(id).page;
    const int block = s.shownBlock(id).block;
    QVERIFY(page);
    if (read && !page->unit(block).hasData) {
        page->downloadBlock(block);
        QVERIFY(waitFor([&] { return page->unit(block).hasData; }, 5000));
    }
    QCOMPARE(page->unit(block).hasData, read);
    const QString line = page->recordLine(block, 0);
    QByteArray sendable = s.sim.controller.block(id); // what the page's Upload sends
    QByteArray changed = sendable;                    // what the controller holds
    if (import) {
        QStringList exported;
        QVERIFY(s.exportTo("set.json", &exported));
        QCOMPARE(exported.contains(line), !read);
        s.changeControllerBlock(id);
        changed = s.sim.controller.block(id);
        QStringList notRestored;
        QVERIFY2(s.importFrom("set.json", &notRestored), qPrintable(s.boxes.last().text));
        QCOMPARE(notRestored.contains(line), !read);
        if (how == QLatin1String("file uploaded, change refused")) {
            page->uploadBlock(block);
            QVERIFY(waitFor([&] { return s.sim.controller.block(id) == sendable; }, 5000));
            QVERIFY(waitFor([&] { return page->unit(block).pending == OvParamPage::None; }, 5000));
            auto *editor = page->findChild<QDoubleSpinBox *>(page->blocks().at(block).fields.at(0).editor);
            QVERIFY(editor);
            editor->setValue(editor->value() + (editor->value() < editor->maximum() ? 1 : -1) * editor->singleStep());
            QVERIFY(page->unit(block).working != sendable);
            s.sim.controller.setUploadStatus(1);
            const int before = s.boxes.count();
            page->uploadBlock(block);
            QVERIFY(waitFor([&] { return page->unit(block).pending == OvParamPage::None; }, 5000));
            s.sim.controller.setUploadStatus(0);
            QCOMPARE(s.boxes.count(), before + 1); // the refusal
            QCOMPARE(page->unit(block).working.toHex(), sendable.toHex());
            changed = sendable;
        }
    } else {
        // The operator changes the first value in its editor, one step.
        auto *editor = page->findChild<QDoubleSpinBox *>(page->blocks().at(block).fields.at(0).editor);
        QVERIFY(editor);
        editor->setValue(editor->value() + (editor->value() < editor->maximum() ? 1 : -1) * editor->singleStep());
        sendable = page->unit(block).working;
        QVERIFY(sendable != changed);
    }
    OprLog log;
    QVERIFY(s.runBatch(false));
    const Boxes::Box end = s.boxes.last();
    if (reason.isEmpty()) {
        QVERIFY2(s.uploadDone(), qPrintable(end.text));
        QCOMPARE(s.sim.controller.block(id).toHex(), sendable.toHex());
        return;
    }
    // Named once, by the name the other boxes give it, and logged so.
    const Named box(end.text);
    const bool notSent = reason == QLatin1String("MsgNotInUploadAll");
    QCOMPARE(end.kind, notSent ? Kind::Information : Kind::Warning);
    QCOMPARE(box.head, notSent ? QStringLiteral("MsgUploadTaskSuccess") : QStringLiteral("MsgUploadTaskIncomplete"));
    QCOMPARE(box.reasons, QStringList{reason});
    QCOMPARE(box.all, QStringList{line});
    const QVector<LoggedList> logged = loggedLists(
        log.lines(), notSent ? QStringLiteral("Passed over in the upload of all parameters")
                             : QStringLiteral("Passed over in the upload of all parameters, no value to send"));
    QCOMPARE(logged.size(), 1);
    QCOMPARE(logged.first().names, QStringList{line});
    QCOMPARE(s.sim.controller.block(id).toHex(), changed.toHex());

    if (notSent) {
        // The page's own Upload sends what the file gave or the operator
        // set; the controller has taken it, so upload-all names it no more.
        page->uploadBlock(block);
        QVERIFY(waitFor([&] { return s.sim.controller.block(id) == sendable; }, 5000));
        QVERIFY(waitFor([&] { return page->unit(block).pending == OvParamPage::None; }, 5000));
    } else {
        // Read on its page, it is the controller's again: nothing to name.
        page->downloadBlock(block);
        QVERIFY(waitFor([&] { return page->unit(block).hasData; }, 5000));
    }
    QVERIFY(s.runBatch(false));
    QVERIFY2(s.uploadDone(), qPrintable(s.boxes.last().text));
    QCOMPARE(s.sim.controller.block(id).toHex(), (notSent ? sendable : changed).toHex());
}

void TestMainRoad::swappedControllerKeepsWhatTheImportPassedOver_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("XML") << QStringLiteral("set.xml");
    QTest::newRow("JSON") << QStringLiteral("set.json");
}

// A backup written at 0 ms holds no telemetry period. The station reads a
// controller at 100 ms; another at 95 ms is connected and not read; the
// backup is imported, its box saying the controller keeps its own period.
// The link page's Upload sends nothing and says so; upload-all sends
// nothing for the period and names it; 95 ms stays. Once the period is read
// it is sent as read.
void TestMainRoad::swappedControllerKeepsWhatTheImportPassedOver()
{
    QFETCH(QString, file);
    Station s(MR);
    QVERIFY(s.ready());
    const auto setPeriod = [&s](int ms) {
        QByteArray record(2, '\0');
        record[0] = char(ms & 0xFF);
        record[1] = char(ms >> 8);
        QVERIFY(s.sim.controller.setRecord(0xDB, 0, record));
    };
    const auto period = [&s] { return u16At(s.sim.controller.record(0xDB, 0), 0); };
    const QString periodLine = QStringLiteral("MsgPageBasic: MsgSubPageComLinkCfg: MsgTeleCycle");
    setPeriod(0);
    QVERIFY(s.runBatch(true));
    QVERIFY(s.exportTo(file));

    setPeriod(100);
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    setPeriod(95);
    QStringList noValues;
    QVERIFY(s.importFrom(file, &noValues));
    QVERIFY2(noValues.contains(periodLine), qPrintable(noValues.join(QLatin1Char('\n'))));

    auto *linkPage = s.w().findChild<OvComLinkCfgForm *>();
    QVERIFY(linkPage);
    int before = s.boxes.count();
    linkPage->findChild<QPushButton *>("btn_TelPeriodInfoUpload")->click();
    QCOMPARE(s.boxes.count(), before + 1);
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgTeleCycle: MsgUploadKeptByController"));
    // The rate shown was read from the other controller, as its list says;
    // picking it again changes nothing.
    auto *rates = linkPage->findChild<QComboBox *>("cmb_TelPeriodInfoValue");
    QVERIFY(rates);
    QCOMPARE(rates->toolTip(), QStringLiteral("MsgKeptByControllerTip"));
    const auto pick = [rates](int i) {
        rates->setCurrentIndex(i);
        emit rates->activated(i);
    };
    const int shown = rates->currentIndex();
    pick(shown);
    linkPage->findChild<QPushButton *>("btn_TelPeriodInfoUpload")->click();
    QCOMPARE(s.boxes.count(), before + 2);
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgTeleCycle: MsgUploadKeptByController"));

    QVERIFY(s.runBatch(false));
    QCOMPARE(s.boxes.last().kind, Kind::Warning);
    QCOMPARE(s.boxes.last().title, QStringLiteral("MsgWarning"));
    const Named box(s.boxes.last().text);
    QCOMPARE(box.head, QStringLiteral("MsgUploadTaskIncomplete"));
    QVERIFY(box.under.value("MsgUploadKeptByImport").contains(periodLine));
    for (const QString &line : box.all)
        QVERIFY2(noValues.contains(line) || s.leftOut.contains(line), qPrintable(line)); // each one the import passed over
    QCOMPARE(period(), 95);

    // Another rate picked is sent.
    const int other = shown == 0 ? 1 : 0;
    const int picked = 1000 / rates->itemText(other).toInt();
    pick(other);
    QVERIFY(rates->toolTip() != QStringLiteral("MsgKeptByControllerTip"));
    linkPage->findChild<QPushButton *>("btn_TelPeriodInfoUpload")->click();
    QVERIFY(waitFor([&] { return period() == picked; }, 5000));
    QCOMPARE(s.boxes.count(), before + 3); // the upload-all's only

    // Passed over again, then read and changed on the controller: the
    // upload sends what was read.
    QVERIFY(s.importFrom(file, &noValues));
    setPeriod(95);
    linkPage->findChild<QPushButton *>("btn_TelPeriodInfoDownload")->click();
    QVERIFY(waitFor([&] { return u16At(linkPage->unit(OvComLinkCfgForm::TelPeriod).kept, 0) == 95; }, 5000));
    setPeriod(40);
    QVERIFY(s.runBatch(false));
    QCOMPARE(period(), 95);
    QVERIFY(!s.boxes.last().text.contains(periodLine));
}

// The blocks the background list shares with the pages, then one block no
// page shows with an object of its own, and one channel no page shows.
static QVector<ListedBlock> listedBlocks(Station &s)
{
    QVector<ListedBlock> out;
    QVector<ListedBlock> own;
    for (const ListedBlock &listed : s.listed())
        (listed.shown.isEmpty() ? own : out).append(listed);
    const auto channel = [](const ListedBlock &l) { return !OvSyncCatalogue::channelName(l.id).isEmpty(); };
    const auto plain = std::find_if(own.cbegin(), own.cend(), [&](const ListedBlock &l) { return !channel(l); });
    const auto oneChannel = std::find_if(own.cbegin(), own.cend(), channel);
    if (plain != own.cend())
        out.append(*plain);
    if (oneChannel != own.cend())
        out.append(*oneChannel);
    return out;
}

// Every section of the JSON file that holds the block (the pages', the
// background list's): written without values, or removed.
static void editSections(QJsonObject &root, const ListedBlock &listed, bool remove)
{
    for (const PageBlock &p : listed.shown) {
        const QString key = p.page->blocks().at(p.block).fileKey(true).section(QLatin1Char('/'), -1);
        QVERIFY2(editObjects(root, key, remove), qPrintable(key));
    }
    const QString channel = OvSyncCatalogue::channelName(listed.id);
    if (!channel.isEmpty()) {
        // A channel without values is left out of the file.
        QJsonObject group = root.value(OvSyncCatalogue::channelGroup(listed.id)).toObject();
        QVERIFY(group.contains(channel));
        group.remove(channel);
        root.insert(OvSyncCatalogue::channelGroup(listed.id), group);
        return;
    }
    // Its own object, unless a page's of the same key went already.
    const bool found = editObjects(root, OvSyncCatalogue::find(listed.id)->jsonKey, remove);
    if (listed.shown.isEmpty())
        QVERIFY(found);
}

// The boards a restore is tried on: each vehicle type's common one, the
// multirotor of family 4 (fifteen outputs) and the quad-plane of device
// code 35 (the camera's yaw control); those whose rows run in this entry.
struct RestoreBoard
{
    int vehicle;
    int code;
    const char *name;
};
static QVector<RestoreBoard> restoreBoards()
{
    const RestoreBoard boards[] = {
        {MR, 23, "MR"}, {MR, 47, "MR, family 4"}, {FW, 24, "FW"}, {QP, 25, "QP"}, {QP, 35, "QP, code 35"},
    };
    QVector<RestoreBoard> out;
    for (const RestoreBoard &b : boards)
        if (rowRunsHere(b.vehicle))
            out.append(b);
    return out;
}

void TestMainRoad::nothingTheImportGaveNoValueIsSent_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<QString>("way");
    for (const RestoreBoard &b : restoreBoards())
        for (const char *way : {"without values", "key absent", "partial JSON", "XML"})
            QTest::addRow("%s, %s", b.name, way) << b.vehicle << b.code << QString::fromLatin1(way);
}

// Controller A is read and backed up; B, connected afterwards, is not read.
// A backup is imported in which the blocks the background list shares with
// a page, and one of its own, hold no value: written without values, their
// keys absent, the JSON import failing elsewhere (the background blocks are
// then not read from it), or an XML file (which holds no background block).
// Upload-all sends none of them, page or background list: B keeps its own,
// and each box names each block once. What a section of the file gave
// values (a page's, in a partial JSON or an XML file) is sent. Once B is
// read, upload-all sends every block as read.
void TestMainRoad::nothingTheImportGaveNoValueIsSent()
{
    SKIP_WITHOUT_A_ROW();
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(QString, way);
    Station s(vehicle, deviceCode, SimController::Version{2, 20, 0}, true);
    QVERIFY(s.detected);
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    const QVector<ListedBlock> targets = listedBlocks(s);
    QVERIFY(targets.size() >= 2);
    QVERIFY(s.exportTo("a.json"));
    QVERIFY(s.exportTo("a.xml"));

    const bool partial = way == QLatin1String("partial JSON");
    const bool xml = way == QLatin1String("XML");
    QString file = QStringLiteral("a.xml");
    if (!xml) {
        QJsonObject root = readJson(s.path("a.json"));
        if (partial) {
            // One block only a page shows, missing.
            QString missing;
            for (const PageBlock &p : s.pageOnlyBlocks()) {
                const OvParamBlock &b = p.page->blocks().at(p.block);
                if (b.records == 1 && b.reportParts.isEmpty() && !b.fileKey(true).contains('/')
                    && removeKey(root, b.fileKey(true))) {
                    missing = b.fileKey(true);
                    break;
                }
            }
            QVERIFY(!missing.isEmpty());
        } else {
            for (const ListedBlock &t : targets)
                editSections(root, t, way == QLatin1String("key absent"));
        }
        file = QStringLiteral("b.json");
        QVERIFY(writeFile(s.path(file), QJsonDocument(root).toJson()));
    }
    // What the page sections of the file give back: nothing where they were
    // edited; a partial JSON or an XML file gives the pages' blocks.
    const auto keptByB = [&](const ListedBlock &t) {
        return !(partial || xml) || t.shown.isEmpty();
    };

    s.loadOtherValues();
    const QMap<quint32, QByteArray> b = s.store();
    QSet<uint> uploaded;
    QObject::connect(&s.sim.controller, &SimController::requestLogged, &s.sim.controller,
                     [&](const QString &line) {
                         if (line.startsWith(QLatin1String("upload 0x")))
                             uploaded.insert(line.mid(7, 6).toUInt(nullptr, 16));
                     });
    const int before = s.boxes.count();
    s.files.next = s.path(file);
    s.w().onImportFromFileClicked();
    QCOMPARE(s.boxes.count(), before + 1);
    const QStringList importLines = s.boxes.last().text.split(QLatin1Char('\n'));
    // A page's block missing makes the import partial too.
    const bool pageMissing =
        way == QLatin1String("key absent")
        && std::any_of(targets.cbegin(), targets.cend(), [](const ListedBlock &t) { return !t.shown.isEmpty(); });
    QCOMPARE(s.boxes.last().kind, partial || pageMissing ? Kind::Warning : Kind::Information);
    // A board whose every background block a page shows (the quad-plane of
    // code 35) has none left to the controller by a partial JSON or an XML
    // file.
    const bool anyKept = std::any_of(targets.cbegin(), targets.cend(), keptByB);
    if (partial)
        QCOMPARE(importLines.contains(QStringLiteral("MsgImportNotLoadedWhole")), anyKept);

    QVERIFY(s.runBatch(false));
    const QStringList uploadLines = s.boxes.last().text.split(QLatin1Char('\n'));
    // (A partial JSON file lacks a page's block, which the controller keeps;
    // the file holds no values for the gain schedule, which no upload of
    // all sends.)
    const QString gain = s.gainScheduleLine();
    QCOMPARE(uploadLines.first(), anyKept || partial || !gain.isEmpty() ? QStringLiteral("MsgUploadTaskIncomplete")
                                                                        : QStringLiteral("MsgUploadTaskSuccess"));
    QCOMPARE(Named(s.boxes.last().text).under.value(notInDownloadAllReason()),
             gain.isEmpty() ? QStringList() : QStringList{gain});
    for (const ListedBlock &t : targets) {
        const QString row = QStringLiteral("0x%1").arg(t.id, 4, 16, QLatin1Char('0'));
        const bool kept = keptByB(t);
        QVERIFY2(linesNaming(importLines, t).size() == (kept ? 1 : 0), qPrintable(row + ": " + importLines.join('|')));
        QVERIFY2(linesNaming(uploadLines, t).size() == (kept ? 1 : 0), qPrintable(row + ": " + uploadLines.join('|')));
        QVERIFY2(uploaded.contains(uint(t.id)) != kept, qPrintable(row));
        if (kept)
            QVERIFY2(s.sim.controller.block(uint(t.id)) == b.value(uint(t.id)), qPrintable(row));
    }

    // B read: every block goes back as read.
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    uploaded.clear();
    QVERIFY(s.runBatch(false));
    QVERIFY2(s.uploadDoneButTheGainSchedule(), qPrintable(s.boxes.last().text));
    for (const ListedBlock &t : targets)
        QVERIFY(uploaded.contains(uint(t.id)));
    QString why;
    QVERIFY2(s.holdsControllerSet(&why), qPrintable(why));
}

void TestMainRoad::oneSectionWithValuesRestoresTheBlock_data()
{
    QTest::addColumn<bool>("pageHasValues"); // else the background list's object
    QTest::newRow("the page's section") << true;
    QTest::newRow("the background list's object") << false;
}

// A block the file holds twice, in a page's section and in the background
// list's object (the multirotor's parachute output, PWM 9), restores from
// whichever of them holds values: upload-all sends those and names
// nothing, and the page shows them.
void TestMainRoad::oneSectionWithValuesRestoresTheBlock()
{
    QFETCH(bool, pageHasValues);
    Station s(MR);
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    QVERIFY(s.exportTo("a.json"));
    ListedBlock pwm9;
    for (const ListedBlock &l : listedBlocks(s))
        if (l.id == 0x00D8)
            pwm9 = l;
    QCOMPARE(pwm9.shown.size(), 1);
    const QByteArray a = s.sim.controller.block(0x00D8);
    QJsonObject root = readJson(s.path("a.json"));
    if (pageHasValues) {
        QJsonObject group = root.value(OvSyncCatalogue::channelGroup(0x00D8)).toObject();
        group.remove(OvSyncCatalogue::channelName(0x00D8));
        root.insert(OvSyncCatalogue::channelGroup(0x00D8), group);
    } else {
        const PageBlock &p = pwm9.shown.first();
        QVERIFY(editObjects(root, p.page->blocks().at(p.block).fileKey(true), false));
    }
    QVERIFY(writeFile(s.path("b.json"), QJsonDocument(root).toJson()));
    s.loadOtherValues();
    QVERIFY(s.sim.controller.block(0x00D8) != a);
    QStringList named;
    QVERIFY(s.importFrom("b.json", &named));
    QVERIFY2(named.filter(QStringLiteral("MsgActuatorPrcht")).isEmpty(), qPrintable(named.join('|')));
    const PageBlock &p = pwm9.shown.first();
    QVERIFY(!p.page->unit(p.block, p.record).origin.keptByController());
    QVERIFY(s.runBatch(false));
    QVERIFY2(s.uploadDone(), qPrintable(s.boxes.last().text));
    QCOMPARE(s.sim.controller.block(0x00D8), p.page->unit(p.block, p.record).kept);
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8}) // PWM values; byte 6 is a flag
        QCOMPARE(s.sim.controller.block(0x00D8).at(i), a.at(i));
}

void TestMainRoad::unusableFilesChangeNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("boxKind");
    QTest::addColumn<QString>("text");

    QTest::newRow("invalid JSON")
        << "bad.json" << QByteArray("{ \"Information\": ") << int(Kind::Critical)
        << QStringLiteral("MsgImportFailedInvalidFileType\n%PATH%: MsgJsonNotValid");
    QTest::newRow("empty JSON") << "empty.json" << QByteArray() << int(Kind::Critical)
                                << QStringLiteral("MsgImportFailedInvalidFileType\n%PATH%: ");
    QTest::newRow("JSON array") << "array.json" << QByteArray("[1, 2]") << int(Kind::Critical)
                                << QStringLiteral("MsgImportFailedInvalidFileType\n%PATH%");
    QTest::newRow("invalid XML") << "bad.xml" << QByteArray("<Parameter><Basic></Parameter>")
                                 << int(Kind::Critical)
                                 << QStringLiteral("MsgImportFailedInvalidFileType\n%PATH%: ");
    QTest::newRow("missing file") << "missing.json" << QByteArray() << int(Kind::Critical)
                                  << QStringLiteral("MsgImportParameterFailed\n%PATH%: ");
    // Files that parse but hold no parameter set of this station, and sets of
    // another vehicle type: one error box that says so, nothing else.
    const QString noSet = QStringLiteral("MsgImportFailedNoParameterSet\n%PATH%");
    QTest::newRow("no Information")
        << "noinfo.json" << QByteArray("{\"StratelVer\": {}}") << int(Kind::Critical) << noSet;
    QTest::newRow("another program's JSON")
        << "other.json" << QByteArray("{\"a\":1}") << int(Kind::Critical) << noSet;
    QTest::newRow("another program's XML")
        << "other.xml" << QByteArray("<config><ctrl/></config>") << int(Kind::Critical) << noSet;
    QTest::newRow("Information without a vehicle")
        << "novehicle.json" << QByteArray("{\"Information\": {\"GNCVerInfo\": {\"Version\": \"2.3.4\"}}}")
        << int(Kind::Critical) << noSet;
    QTest::newRow("another vehicle")
        << "fw.json" << QByteArray("{\"Information\": {\"GNCVerInfo\": {\"Version\": \"[R7 FW GNC]2.3.4\"}}}")
        << int(Kind::Critical)
        << QStringLiteral("MsgImportFailedErrorType\nMsgGNCTypeInFile: MsgVehicleTypeFW\n"
                          "MsgStratelType: MsgVehicleTypeMR\n%PATH%");
    QTest::newRow("another vehicle, XML")
        << "qp.xml"
        << QByteArray("<Parameter><Information><GNCVerInfo><GNCVerInfo><Version>[R9 QP GNC]1.2.3"
                      "</Version></GNCVerInfo></GNCVerInfo></Information></Parameter>")
        << int(Kind::Critical)
        << QStringLiteral("MsgImportFailedErrorType\nMsgGNCTypeInFile: MsgVehicleTypeQP\n"
                          "MsgStratelType: MsgVehicleTypeMR\n%PATH%");
    QTest::newRow("blocks missing")
        << "blocks.json" << QByteArray("{\"Information\": {\"GNCVerInfo\": {\"Version\": \"[MR GNC]2.3.4\"}}}")
        << int(Kind::Warning) << QStringLiteral("MsgImportParameterFailed\nMsgImportNotTaken\n");
}

void TestMainRoad::unusableFilesChangeNothing()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, boxKind);
    QFETCH(QString, text);

    Station s(MR);
    QVERIFY(s.ready());
    const QString path = s.path(file);
    if (file != QLatin1String("missing.json"))
        QVERIFY(writeFile(path, content));
    text.replace(QLatin1String("%PATH%"), QDir::toNativeSeparators(path));

    QVERIFY(!s.importFrom(file));
    // One box.
    QCOMPARE(s.boxes.count(), 1);
    QCOMPARE(int(s.boxes.last().kind), boxKind);
    QVERIFY2(s.boxes.last().text.startsWith(text), qPrintable(s.boxes.last().text));
    if (boxKind == int(Kind::Critical))
        QCOMPARE(s.boxes.last().title, QStringLiteral("MsgError"));
    QVERIFY(!s.w().isParamsSynced());
    for (const PageBlock &p : s.pageBlocks())
        QVERIFY(!p.page->unit(p.block, p.record).hasData);
    for (int id : s.backgroundIds())
        QVERIFY(s.w().backgroundSync().blockData(id).isEmpty());
}

void TestMainRoad::fileDialogs()
{
    Station s(QP);
    QVERIFY(s.ready());

    // Suffixes are lower case; a refused one touches no file.
    s.files.next = s.path("set.JSON");
    s.w().onExportToFileClicked();
    QCOMPARE(s.boxes.last().kind, Kind::Critical);
    QCOMPARE(s.boxes.last().title, QStringLiteral("MsgInfo"));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgFileFormatFailed"));
    QVERIFY(!QFile::exists(s.path("set.JSON")));
    s.files.next = s.path("set.Xml");
    s.w().onImportFromFileClicked();
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgFileFormatFailed"));
    QCOMPARE(s.files.kinds, (QList<OvDialogService::FileKind>{OvDialogService::FileKind::Save,
                                                               OvDialogService::FileKind::Open}));
    QCOMPARE(s.files.filters.last(), QStringLiteral("JSON Files(*.json);;XML Files(*.xml)"));

    // The dialogs open where the last file was chosen; a cancelled one
    // forgets it.
    QVERIFY(s.exportTo("first.json"));
    s.files.next.clear();
    const int boxes = s.boxes.count();
    s.w().onImportFromFileClicked();
    QCOMPARE(s.files.dirs.last(), s.path("first.json"));
    QCOMPARE(s.boxes.count(), boxes);
    s.w().onExportToFileClicked();
    QCOMPARE(s.files.dirs.last(), QStringLiteral("."));

    // Export before any download: the header, the information section with
    // its three texts (empty until the controller's are read) and every
    // background key are there.
    const QJsonObject json = readJson(s.path("first.json"));
    QCOMPARE(json.value("StratelVer").toObject().value("ParamFile").toString(), paramFileVersion(QP));
    const QJsonObject verInfo = json.value("Information").toObject().value("GNCVerInfo").toObject();
    QCOMPARE(verInfo.keys(), (QStringList{"BuildTime", "PlaneMark", "Version"}));
    for (const QJsonValue &text : verInfo)
        QVERIFY(text.isString());

    // Export to a folder that does not exist.
    s.files.next = s.path("no/such/folder/set.json");
    s.w().onExportToFileClicked();
    QCOMPARE(s.boxes.last().kind, Kind::Critical);
    QCOMPARE(s.boxes.last().title, QStringLiteral("MsgError"));
    QVERIFY(s.boxes.last().text.startsWith(QStringLiteral("MsgExportParameterFailed\n")
                                           + QDir::toNativeSeparators(s.files.next)));
    QVERIFY(!QFile::exists(s.files.next));
}

void TestMainRoad::exportThatCannotBeWrittenKeepsTheOldFile()
{
#ifdef Q_OS_UNIX
    Station s(MR);
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));

    for (const char *name : {"old.json", "old.xml"}) {
        const QString path = s.path(QString::fromLatin1(name));
        const QByteArray old = "the set saved last week\n";
        QVERIFY(writeFile(path, old));

        // Writes of more than a few bytes fail (a full disk, as far as the
        // station can tell) for the length of the export.
        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        s.files.next = path;
        s.w().onExportToFileClicked();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY2(s.boxes.last().kind == Kind::Critical, qPrintable(s.boxes.last().text));
        QVERIFY2(s.boxes.last().text.startsWith(QStringLiteral("MsgExportParameterFailed\n")),
                 qPrintable(s.boxes.last().text));
        QCOMPARE(readBytes(path), old);
        QCOMPARE(QDir(s.work.path()).entryList({QString::fromLatin1(name) + "*"}, QDir::Files),
                 QStringList{QString::fromLatin1(name)});

        // With room to write, the same export replaces the file.
        QVERIFY(s.exportTo(QString::fromLatin1(name)));
        QVERIFY(readBytes(path).size() > old.size());
    }
#else
    QSKIP("needs a file-size limit");
#endif
}

// ---- Restores onto an aircraft the station did not read ---------------------------

void TestMainRoad::restoreOntoAnotherAircraftSendsNothingOfTheFirst_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("ports"); // "Import the serial-port parameters too"
    for (const RestoreBoard &b : restoreBoards())
        for (bool json : {true, false})
            for (bool ports : {false, true})
                QTest::addRow("%s, %s, serial ports %s", b.name, json ? "JSON" : "XML",
                              ports ? "imported" : "left out")
                    << b.vehicle << b.code << json << ports;
}

// Three aircraft that differ in every byte: F, whose backup is taken; A,
// read after it; B, connected after A and never read. F's backup is imported
// and uploaded whole: every block and record of B ends up holding F's bytes
// (the file gave them) or its own, never one of A's, in no write on the way
// either; also the bytes no file carries of a block the file gives in part
// (the multirotor inner loop's bytes 5..10) are B's own. What is not sent is
// named, and what is named is not sent: the serial ports while their import
// is off under a reason of their own, besides them only what the file could
// not carry (what its export named, and in XML the background blocks no page
// shows, which keep B's bytes).
void TestMainRoad::restoreOntoAnotherAircraftSendsNothingOfTheFirst()
{
    SKIP_WITHOUT_A_ROW();
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(bool, json);
    QFETCH(bool, ports);
    Station s(vehicle, deviceCode, SimController::Version{2, 20, 0}, true);
    QVERIFY(s.detected);
    QVERIFY(s.ready());
    QVERIFY(s.importSerialPorts(ports));
    const int family = OvStratelInstance::instance()->hardwareType();
    const int version = packedVersion(2, 20, 0);

    const QMap<quint32, QByteArray> f = s.store();
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    const QString file = json ? QStringLiteral("f.json") : QStringLiteral("f.xml");
    QStringList uncarried; // what the file holds no values for
    QVERIFY(s.exportTo(file, &uncarried));
    const QStringList unshared = s.unsharedBackgroundNames();
    if (!json)
        uncarried += unshared;

    QVERIFY(s.loadAircraft(f, 0x5A));
    const QMap<quint32, QByteArray> a = s.store();
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    QVERIFY(s.loadAircraft(f, 0xA5));
    const QMap<quint32, QByteArray> b = s.store();
    QStringList alike;
    for (auto it = f.cbegin(); it != f.cend(); ++it)
        for (int i = 0; i < it.value().size(); ++i) {
            const char w = it.value().at(i), o = a.value(it.key()).at(i), n = b.value(it.key()).at(i);
            if (i != namingByte(it.key()) && (w == o || w == n || o == n))
                alike << QStringLiteral("%1[%2]").arg(placeName(it.key())).arg(i);
        }
    QVERIFY2(alike.isEmpty(), qPrintable(alike.join(QStringLiteral(", "))));

    const auto isPort = [](quint32 place) { return (place & ~0xFFu) == recordKey(0xDF, 0); };
    // The rule of a byte of B (uncarriedRule()); the serial ports left out
    // of the import are B's own.
    const auto ruleOf = [&](quint32 place, int i) {
        return isPort(place) && !ports ? int(Kept) : uncarriedRule(place, i, vehicle, family, version, json);
    };
    const auto fileGave = [&](quint32 place, int i, uchar n) {
        const uchar w = uchar(f.value(place).at(i));
        return n == w || (ruleOf(place, i) == Flag && n == (w ? 1 : 0));
    };
    const auto fromA = [&](quint32 place, int i, uchar n) {
        return n == uchar(a.value(place).at(i)) && n != uchar(b.value(place).at(i)) && !fileGave(place, i, n);
    };
    // A byte the restore left right: a byte no file carries is B's own, a
    // carried byte of the serial ports imported is the file's, any other is
    // the file's or (the block passed over) B's own.
    const auto rightAfter = [&](quint32 place, int i, uchar n) {
        const int rule = ruleOf(place, i);
        const bool own = n == uchar(b.value(place).at(i));
        if (rule == Kept)
            return own;
        return fileGave(place, i, n) || (own && !(isPort(place) && rule < 0));
    };
    const auto describe = [&](quint32 place, int i, uchar n) { return byteLine(place, i, n, f, a, b); };

    QStringList importNamed;
    QVERIFY2(s.importFrom(file, &importNamed), qPrintable(s.boxes.last().text));
    SimWrites writes(s.sim.controller, [&](quint32 place, const QByteArray &bytes) {
        QStringList hits;
        for (int i = 0; i < bytes.size(); ++i)
            if (fromA(place, i, uchar(bytes.at(i))))
                hits << describe(place, i, uchar(bytes.at(i)));
        return hits.join(QStringLiteral(", "));
    });
    QVERIFY(s.runBatch(false));
    const Boxes::Box end = s.boxes.last();
    const Named box(end.text);

    QStringList ofA, wrong;
    const QMap<quint32, QByteArray> now = s.store();
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        for (int i = 0; i < it.value().size(); ++i) {
            const uchar n = uchar(it.value().at(i));
            if (fromA(it.key(), i, n))
                ofA << describe(it.key(), i, n);
            else if (!rightAfter(it.key(), i, n))
                wrong << describe(it.key(), i, n);
        }
    QVERIFY2(ofA.isEmpty(), qPrintable(QStringLiteral("A's bytes: ") + ofA.join(QStringLiteral(", "))));
    QVERIFY2(writes.wrong.isEmpty(), qPrintable(QStringLiteral("written with A's bytes: ") + writes.wrong.join(QStringLiteral("; "))));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));

    // The box: the serial ports left out under their own reason; besides
    // them only blocks the file could not carry (in XML each background
    // block no page shows); an information box when nothing else is missing.
    QCOMPARE(sortedLines(box.under.value(leftOutReason())), ports ? QStringList() : sortedLines(s.serialPortLines()));
    QStringList missing;
    for (const QString &reason : box.reasons)
        if (reason != leftOutReason())
            missing += box.under.value(reason);
    for (const QString &line : qAsConst(missing))
        QVERIFY2(uncarried.contains(line), qPrintable(line + QStringLiteral(" in ") + end.text));
    for (const QString &name : unshared)
        QCOMPARE(missing.contains(name), !json);
    QCOMPARE(end.kind, missing.isEmpty() ? Kind::Information : Kind::Warning);
    if (missing.isEmpty() && ports)
        QCOMPARE(end.text, QStringLiteral("MsgUploadTaskSuccess"));
    // Named or sent, never both.
    QStringList mismatched;
    for (const ListedBlock &t : s.blocksOfUploadAll())
        if (linesNaming(box.all, t).isEmpty() != writes.places.contains(quint32(t.id)))
            mismatched << QStringLiteral("0x%1").arg(t.id, 4, 16, QLatin1Char('0'));
    QVERIFY2(mismatched.isEmpty(), qPrintable(QStringLiteral("named and sent, or neither: ") + mismatched.join(' ')));
    const auto portsWritten = std::count_if(writes.places.cbegin(), writes.places.cend(), isPort);
    QCOMPARE(int(portsWritten), ports ? s.serialPortLines().size() : 0);
}

void TestMainRoad::strayReplyChangesNothing_data()
{
    QTest::addColumn<bool>("download"); // the batch it comes in, else an upload of all
    if (!rowRunsHere(MR))
        return;
    QTest::newRow("upload of all") << false;
    QTest::newRow("download of all") << true;
}

// A download reply of a background block (the multirotor's output channel
// 8) that no request asked for, carrying a third aircraft's bytes, comes
// while the background list runs: in an upload of all as the list starts,
// before it writes that block; in a download of all once the list has read
// it. It changes nothing: the controller keeps, and the next upload sends,
// what the station read; the operation log says the reply was passed over.
void TestMainRoad::strayReplyChangesNothing()
{
    SKIP_WITHOUT_A_ROW();
    QFETCH(bool, download);
    Station s(MR, 23, SimController::Version{2, 20, 0}, true);
    QVERIFY(s.detected);
    QVERIFY(s.ready());
    const uint stray = 0x00D7;
    const QList<int> order = s.backgroundIds();
    const int at = order.indexOf(int(stray));
    QVERIFY(s.backgroundOnlyIds().contains(int(stray)));
    QVERIFY(at > 0);
    if (!download) {
        QVERIFY(s.runBatch(true));
        QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    }
    const QByteArray own = s.sim.controller.block(stray);
    QByteArray third = own;
    for (char &c : third)
        c = char(uchar(c) ^ 0x3C);

    const QString request = download ? QStringLiteral("download 0x") : QStringLiteral("upload 0x");
    bool sent = false;
    QObject tap;
    QObject::connect(&s.sim.controller, &SimController::requestLogged, &tap, [&](const QString &line) {
        if (sent || !line.startsWith(request) || !s.w().backgroundSync().isSyncing())
            return;
        const int k = order.indexOf(line.mid(request.size(), 4).toInt(nullptr, 16));
        if (k < 0 || (download ? k <= at : k >= at))
            return;
        s.sim.server.sendReplies({s.sim.controller.downloadReply(stray, third)});
        sent = true;
    });
    OprLog log;
    QVERIFY(s.runBatch(download));
    QVERIFY(sent);
    if (download) {
        QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
        QVERIFY(s.runBatch(false));
    }
    QVERIFY2(s.uploadDone(), qPrintable(s.boxes.last().text));
    QCOMPARE(s.w().backgroundSync().blockData(int(stray)).toHex(), own.toHex());
    QCOMPARE(s.sim.controller.block(stray).toHex(), own.toHex());
    QVERIFY2(!strayReplyLines(log.lines()).isEmpty(), "no log line says the reply nobody asked for was passed over");
}

void TestMainRoad::importDuringADownloadInTransfer_data()
{
    QTest::addColumn<uint>("id"); // the page's block
    if (rowRunsHere(MR))
        QTest::newRow("MR, inner loop") << 0x00FAu;
}

// A page's Download is under way, the controller holding its reply back,
// when a backup is imported; the reply comes afterwards. The file wins: the
// page still holds what the file gave, its Upload sends that (the bytes no
// file carries stay the controller's own), and the operation log says the
// transfer was dropped.
void TestMainRoad::importDuringADownloadInTransfer()
{
    SKIP_WITHOUT_A_ROW();
    QFETCH(uint, id);
    Station s(MR, 23, SimController::Version{2, 20, 0}, true);
    QVERIFY(s.detected);
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    QVERIFY(s.exportTo("f.json"));
    const QByteArray first = s.sim.controller.block(id);
    const PageBlock p = s.pageBlock(id);
    QVERIFY(p.page);
    const OvParamBlock &block = p.page->blocks().at(p.block);
    const auto unit = [&]() -> const OvParamPage::Unit & { return p.page->unit(p.block, p.record); };
    QVERIFY(s.loadAircraft(s.store(), 0x5A));
    const QByteArray other = s.sim.controller.block(id);

    s.sim.controller.holdReply(id);
    const int asked = s.sim.controller.downloadRequests(id);
    OprLog log;
    p.page->findChild<QAbstractButton *>(block.downloadButton)->click();
    QVERIFY(waitFor([&] { return s.sim.controller.downloadRequests(id) > asked; }, 5000));
    QStringList named;
    QVERIFY2(s.importFrom("f.json", &named), qPrintable(s.boxes.last().text));
    const QByteArray fromFile = unit().working;
    s.sim.server.sendReplies(s.sim.controller.takeHeldReplies());
    waitFor([&] { return unit().working != fromFile || !droppedTransferLines(log.lines()).isEmpty(); }, 3000);
    QCOMPARE(unit().working.toHex(), fromFile.toHex());
    QCOMPARE(unit().kept.toHex(), fromFile.toHex());

    p.page->findChild<QAbstractButton *>(block.uploadButton)->click();
    QVERIFY(waitFor([&] { return s.sim.controller.block(id) != other; }, 5000));
    const QByteArray now = s.sim.controller.block(id);
    const int family = OvStratelInstance::instance()->hardwareType();
    QStringList wrong;
    for (int i = 0; i < now.size(); ++i)
        if (!restoredRight(uncarriedRule(id, i, MR, family, packedVersion(2, 20, 0), true), uchar(first.at(i)),
                           uchar(other.at(i)), uchar(now.at(i))))
            wrong << QStringLiteral("[%1] %2 (file %3, controller %4)").arg(i).arg(uchar(now.at(i))).arg(uchar(first.at(i))).arg(uchar(other.at(i)));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    QVERIFY2(!droppedTransferLines(log.lines()).isEmpty(), "no log line names the dropped transfer");
}

void TestMainRoad::oneFieldChangedInAPassedOverBlock_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("field");
    // The data-link page's "Throttle limiting", a whole byte of the engine
    // status evaluation; one switch bit of the inner loop's byte 2.
    if (rowRunsHere(QP))
        QTest::newRow("QP, code 35, throttle limiting") << int(QP) << 35 << 0x0F14u << "Enable";
    if (rowRunsHere(MR))
        QTest::newRow("MR, inner loop, pitch rate feed-forward bit") << int(MR) << 23 << 0x00FAu << "FWPitchAttRateFF";
}

// B is read and backed up; C is connected and not read. The backup, with
// the block written without values, is imported: the block is passed over.
// The operator changes one field and presses the block's Upload: that field
// goes over C's own bytes, and nothing else of C's block changes.
void TestMainRoad::oneFieldChangedInAPassedOverBlock()
{
    SKIP_WITHOUT_A_ROW();
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(uint, id);
    QFETCH(QString, field);
    Station s(vehicle, deviceCode, SimController::Version{2, 20, 0}, true);
    QVERIFY(s.detected);
    QVERIFY(s.ready());
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    QVERIFY(s.exportTo("b.json"));
    const PageBlock p = s.pageBlock(id);
    QVERIFY(p.page);
    ListedBlock sections{int(id), {p}};
    for (const ListedBlock &l : s.listed())
        if (l.id == int(id))
            sections = l;
    QJsonObject root = readJson(s.path("b.json"));
    editSections(root, sections, false);
    QVERIFY(writeFile(s.path("c.json"), QJsonDocument(root).toJson()));
    QVERIFY(s.loadAircraft(s.store(), 0x5A));
    const QByteArray c = s.sim.controller.block(id);
    QStringList named;
    QVERIFY2(s.importFrom("c.json", &named), qPrintable(s.boxes.last().text));
    QCOMPARE(linesNaming(named, sections).size(), 1);

    // The field's bits in the record, and its value in a record.
    const OvParamBlock &block = p.page->blocks().at(p.block);
    const auto it = std::find_if(block.fields.cbegin(), block.fields.cend(),
                                 [&](const OvParamField &x) { return x.name == field; });
    QVERIFY(it != block.fields.cend());
    const OvParamField &f = *it;
    const int size = f.type == OvFieldType::U8 || f.type == OvFieldType::I8     ? 1
                     : f.type == OvFieldType::U16 || f.type == OvFieldType::I16 ? 2
                                                                                : 4;
    QByteArray mask(c.size(), '\0');
    for (int k = 0; k < size; ++k)
        mask[f.offset + k] = char(f.mask ? (f.mask >> (8 * k)) & 0xFF : 0xFF);
    const auto valueIn = [&](const QByteArray &bytes) {
        quint32 word = 0;
        for (int k = 0; k < size; ++k)
            word |= quint32(uchar(bytes.at(f.offset + k)) & uchar(mask.at(f.offset + k))) << (8 * k);
        for (quint32 m = f.mask; m && !(m & 1); m >>= 1)
            word >>= 1;
        return word;
    };

    // An item standing for a value neither the page held nor C holds.
    auto *combo = p.page->findChild<QComboBox *>(f.editor);
    QVERIFY(combo);
    const quint32 held = valueIn(p.page->unit(p.block, p.record).working);
    QByteArray changed;
    for (int i = 0; i < combo->count(); ++i) {
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        changed = p.page->unit(p.block, p.record).working;
        if (valueIn(changed) != held && valueIn(changed) != valueIn(c))
            break;
    }
    QVERIFY(valueIn(changed) != held && valueIn(changed) != valueIn(c));
    QByteArray expected = c;
    for (int i = 0; i < c.size(); ++i)
        expected[i] = char((uchar(c.at(i)) & ~uchar(mask.at(i))) | (uchar(changed.at(i)) & uchar(mask.at(i))));

    p.page->findChild<QAbstractButton *>(block.uploadButton)->click();
    QVERIFY(waitFor([&] { return s.sim.controller.block(id) != c; }, 5000));
    QCOMPARE(s.sim.controller.block(id).toHex(), expected.toHex());
}

void TestMainRoad::ownBackupRestoresEveryBlock_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<bool>("ports"); // "Import the serial-port parameters too"
    for (const RestoreBoard &b : restoreBoards())
        if (b.code != 47 && b.code != 25)
            for (bool ports : {false, true})
                QTest::addRow("%s, serial ports %s", b.name, ports ? "imported" : "left out")
                    << b.vehicle << b.code << ports;
}

// The control: B is read, and its own backup (JSON) imported and uploaded.
// Every block and record holds the file's bytes (a flag as 0 or 1). With the
// serial ports left out of the import they alone are not sent, named under
// their reason in an information box; imported, the upload is complete.
// But for the rate gain schedule of a multirotor or quad-plane controller:
// download-all did not read it, so the backup holds no values for it, and
// upload-all names it in a warning.
void TestMainRoad::ownBackupRestoresEveryBlock()
{
    SKIP_WITHOUT_A_ROW();
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(bool, ports);
    Station s(vehicle, deviceCode, SimController::Version{2, 20, 0}, true);
    QVERIFY(s.detected);
    QVERIFY(s.ready());
    QVERIFY(s.importSerialPorts(ports));
    QVERIFY(s.runBatch(true));
    QCOMPARE(s.boxes.last().text, QStringLiteral("MsgDownloadTaskSuccess"));
    QVERIFY(s.exportTo("b.json"));
    const QMap<quint32, QByteArray> b = s.store();
    QStringList named;
    QVERIFY2(s.importFrom("b.json", &named), qPrintable(s.boxes.last().text));
    SimWrites writes(s.sim.controller);
    QVERIFY(s.runBatch(false));
    // The backup holds no values for the gain schedule, which no upload of
    // all sends: named as download-all does not read it, the upload is not
    // complete.
    const Boxes::Box end = s.boxes.last();
    const Named box(end.text);
    const QString gain = s.gainScheduleLine();
    QCOMPARE(end.kind, gain.isEmpty() ? Kind::Information : Kind::Warning);
    QCOMPARE(box.head, gain.isEmpty() ? QStringLiteral("MsgUploadTaskSuccess") : QStringLiteral("MsgUploadTaskIncomplete"));
    QStringList reasons;
    if (!ports)
        reasons << leftOutReason();
    if (!gain.isEmpty())
        reasons << notInDownloadAllReason();
    QCOMPARE(box.reasons, reasons);
    QCOMPARE(sortedLines(box.under.value(leftOutReason())), ports ? QStringList() : sortedLines(s.serialPortLines()));
    QCOMPARE(box.under.value(notInDownloadAllReason()), gain.isEmpty() ? QStringList() : QStringList{gain});
    const int family = OvStratelInstance::instance()->hardwareType();
    QStringList wrong;
    const QMap<quint32, QByteArray> now = s.store();
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        for (int i = 0; i < it.value().size(); ++i) {
            const uchar w = uchar(it.value().at(i)), n = uchar(now.value(it.key()).at(i));
            if (!restoredRight(uncarriedRule(it.key(), i, vehicle, family, packedVersion(2, 20, 0), true), w, w, n))
                wrong << QStringLiteral("%1[%2] %3 -> %4").arg(placeName(it.key())).arg(i).arg(w).arg(n);
        }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    int portsWritten = 0;
    for (quint32 place : qAsConst(writes.places))
        portsWritten += (place & ~0xFFu) == recordKey(0xDF, 0) ? 1 : 0;
    QCOMPARE(portsWritten, ports ? s.serialPortLines().size() : 0);
}

QTEST_MAIN(TestMainRoad)
#include "test_mainroad.moc"
