#ifndef APPTESTSUPPORT_H
#define APPTESTSUPPORT_H

// Fixtures for the station's own tests: a simulated flight controller on
// 127.0.0.1, link settings that point at it (the station's own port comes
// from testports::claimUdpPort()), a wait on a condition, and (for
// suites that link widgets) a recorder that answers every modal box and a
// chooser that names the file of every file dialog.

#ifdef QT_WIDGETS_LIB
#include "ovdialogservice.h"
#endif
#include "simcontroller.h"
#include "simudpserver.h"
#include "testports.h"
#include "wiretestsupport.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QHostAddress>
#include <QtTest/QTest>
#include <QtNetwork/QUdpSocket>

#include <functional>
#include <memory>

namespace apptest {

// The simulator on 127.0.0.1 (any free port), talking to the station's port;
// firmware 2.3.4 and the seeded store unless given.
struct SimPeer
{
    SimPeer(int vehicleType, quint16 stationPort, int deviceCode = 0,
            SimController::Version firmware = SimController::Version{2, 3, 4},
            SimController::Store store = SimController::Store::Seeded)
        : controller(vehicleType,
                     deviceCode ? deviceCode : SimController::defaultDeviceCode(vehicleType),
                     firmware),
          server(&controller)
    {
        if (store != SimController::Store::Seeded)
            controller.setStore(store);
        started = server.start(QHostAddress::LocalHost, 0, QHostAddress::LocalHost, stationPort);
    }
    quint16 port() const { return server.localPort(); }

    SimController controller;
    SimUdpServer server;
    bool started = false;
};

// "sysconfig.xml" with a UDP link from localPort to 127.0.0.1:hostPort.
inline QByteArray sysconfigXml(int protocolType, quint16 hostPort, quint16 localPort,
                               int ctrlType = 0)
{
    QString link;
    if (ctrlType == 0)
        link = QStringLiteral("<ctrl type=\"0\"><host>127.0.0.1</host><hostPort>%1</hostPort>"
                              "<localPort>%2</localPort></ctrl>")
                   .arg(hostPort)
                   .arg(localPort);
    else
        link = QStringLiteral("<ctrl type=\"1\"><com>/dev/gnc-test-missing</com>"
                              "<baud>115200</baud></ctrl>");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<config default_ui=\"0\">%1<protocol type=\"%2\"/></config>\n")
        .arg(link)
        .arg(protocolType)
        .toUtf8();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

// Makes a temporary directory the working directory for a test's life.
struct TempWorkDir
{
    TempWorkDir() : previous(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    ~TempWorkDir() { QDir::setCurrent(previous); }
    QString path() const { return dir.path(); }

    QTemporaryDir dir;
    QString previous;
};

// Lets the event loop run until `done` holds; false when it still does not
// after `ms`.
inline bool waitFor(const std::function<bool()> &done, int ms, int pollMs = 20)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(pollMs);
    }
    return true;
}

// The operation log's line for a parameter reply that answered no request
// in transfer (the looper passes it over).
inline QString strayReplyLine(uint blockId, bool download = true)
{
    return QStringLiteral("Passed over a reply nobody asked for: %1 of 0X%2")
        .arg(download ? QStringLiteral("download") : QStringLiteral("upload acknowledgement"),
             QString::number(blockId, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

#ifdef QT_WIDGETS_LIB
// Names the file of every file dialog while it lives (`next`) and keeps what
// each dialog was opened with.
struct FileChooser
{
    FileChooser()
    {
        previous = OvDialogService::setFileResponder(
            [this](OvDialogService::FileKind kind, const QString &, const QString &dir,
                   const QString &filter) {
                kinds.append(kind);
                dirs.append(dir);
                filters.append(filter);
                return next;
            });
    }
    ~FileChooser() { OvDialogService::setFileResponder(previous); }

    QString next;
    QList<OvDialogService::FileKind> kinds;
    QStringList dirs;
    QStringList filters;
    OvDialogService::FileResponder previous;
};

// Answers every modal box while it lives and keeps what was asked.
struct DialogRecorder
{
    struct Box
    {
        OvDialogService::Kind kind;
        QString title;
        QString text;
    };

    explicit DialogRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        previous = OvDialogService::setResponder(
            [this, answer](OvDialogService::Kind kind, const QString &title, const QString &text,
                           QMessageBox::StandardButtons buttons) {
                boxes.append({kind, title, text});
                if (buttons.testFlag(answer))
                    return answer;
                for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
                    if (buttons.testFlag(QMessageBox::StandardButton(b)))
                        return QMessageBox::StandardButton(b);
                return QMessageBox::NoButton;
            });
    }
    ~DialogRecorder() { OvDialogService::setResponder(previous); }

    QList<Box> boxes;
    OvDialogService::Responder previous;
};
#endif

// Every object named `key` in `o` and its sub-objects: written without
// values ("VerNo" 0), or removed; false when there was none.
inline bool editObjects(QJsonObject &o, const QString &key, bool remove)
{
    bool found = false;
    for (auto it = o.begin(); it != o.end();) {
        if (!it.value().isObject()) {
            ++it;
            continue;
        }
        if (it.key() == key) {
            found = true;
            if (remove) {
                it = o.erase(it);
                continue;
            }
            QJsonObject record = it.value().toObject();
            record.insert(QStringLiteral("VerNo"), 0);
            it.value() = record;
        } else {
            QJsonObject inner = it.value().toObject();
            if (editObjects(inner, key, remove)) {
                found = true;
                it.value() = inner;
            }
        }
        ++it;
    }
    return found;
}

// Whether a row of the given vehicle type (1 MR, 2 FW, 3 QP) runs in this
// CTest entry: a suite whose rows run in entries of their own, per vehicle
// type, beside the rest of it (GNC_SUITE_ROWS names one type, "none" none;
// unset: every row runs). A type's rows may run in two entries: "QP:1" runs
// the rows of `half` 1 of QP, "QP:2" those of half 2; a row of no half (0)
// runs in both and in "QP".
inline bool rowRunsHere(int vehicle, int half = 0)
{
    const QString only = qEnvironmentVariable("GNC_SUITE_ROWS");
    if (only.isEmpty())
        return true;
    const QString type = only.section(QLatin1Char(':'), 0, 0);
    const QString part = only.section(QLatin1Char(':'), 1);
    const char *tag = vehicle == 1 ? "MR" : vehicle == 2 ? "FW" : "QP";
    return type == QLatin1String(tag) && (half == 0 || part.isEmpty() || part.toInt() == half);
}

// A test whose rows all run in other CTest entries (rowRunsHere()) is
// called once without a row here: it skips.
#define SKIP_WITHOUT_A_ROW()                                                                       \
    if (!QTest::currentDataTag())                                                                  \
    QSKIP("its rows run in the entries of their vehicle types")

// Data column "vehicle", a row per vehicle type: MR, FW and QP.
inline void addVehicleRows()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << 1;
    QTest::newRow("FW") << 2;
    QTest::newRow("QP") << 3;
}

// Data columns "vehicle", "deviceCode" (0: the simulator's default board)
// and "tiltRotor", a row per variant of the station: each vehicle type on
// its default board, a fixed wing on a board of family 4, the three with
// D-BUS outputs (device codes 80, 81, 82) and a quad-plane with the
// tilt-rotor switch on.
inline void addStationVariantRows()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<bool>("tiltRotor");
    QTest::newRow("MR") << 1 << 0 << false;
    QTest::newRow("FW") << 2 << 0 << false;
    QTest::newRow("QP") << 3 << 0 << false;
    QTest::newRow("FW family 4") << 2 << 48 << false;
    QTest::newRow("MR with D-BUS outputs") << 1 << 80 << false;
    QTest::newRow("FW with D-BUS outputs") << 2 << 81 << false;
    QTest::newRow("QP with D-BUS outputs") << 3 << 82 << false;
    QTest::newRow("QP tilt-rotor") << 3 << 0 << true;
}

// Data columns "patch" (of controller firmware 2.19.x) and "json": a field
// that comes with firmware 2.19.20, seen from 2.19.19 and from 2.19.20, in
// each file form.
inline void addVersionSideRows()
{
    QTest::addColumn<int>("patch");
    QTest::addColumn<bool>("json");
    for (bool json : {false, true}) {
        const QString form = json ? QStringLiteral("JSON") : QStringLiteral("XML");
        QTest::newRow(qPrintable("2.19.19, " + form)) << 19 << json;
        QTest::newRow(qPrintable("2.19.20, " + form)) << 20 << json;
    }
}

} // namespace apptest

#endif // APPTESTSUPPORT_H
