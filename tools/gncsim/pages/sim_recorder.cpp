// Information tab, operations pages: the on-board data recorder (status
// 0xB4, commands 0xB5 with its export stream of recorder frames), the
// simulation switch (0xFE, guarded by two codes) and the aerial-photo point
// recorder (take photo 0xBD, state 0xBE, point 0xBF, clear 0xBA).
//
// The recorder holds `kRecorded` bytes; an export streams them in recorder
// frames, each a package of its own: [0xBB][n][n bytes] then [0xBC][10]
// [exported u32][total u32][frequency u16], n = 135 / 145 / 156 for the
// fixed wing, multirotor and quad-plane. While it streams the controller
// sends no telemetry; the export ends when everything was sent or on
// command 3. Tests read and set the state through the controller's
// properties ("pdrTotal", "pdrExported", "pdrStreaming", "pdrFrequency",
// "simMode", "aerialPoints").
#include "simbytes.h"
#include "simcontroller.h"
#include "simregistry.h"

#include <QtCore/QVariant>

namespace {

constexpr quint32 kStorage = 4000000;

// The simulation switch's guard codes (the station holds the same).
const QByteArray kEnterCode = QByteArray::fromHex("5a4d53494e31");
const QByteArray kLeaveCode = QByteArray::fromHex("5a4d534f5554");

int recorderPayload(int vehicle)
{
    switch (vehicle) {
    case 1: return 145;
    case 2: return 135;
    case 3: return 156;
    default: return 0;
    }
}

QByteArray status(uchar id, uchar s)
{
    return SimController::subframe(id, QByteArray(1, char(s)));
}

quint32 prop(const SimController &sim, const char *name, quint32 fallback)
{
    const QVariant v = sim.property(name);
    return v.isValid() ? v.toUInt() : fallback;
}

// A stored aerial-photo point: index k (1..), values made from it, taken
// 2021-06-15 10:20:30.
QByteArray aerialPoint(int k)
{
    QByteArray p(29, '\0');
    SimBytes::putU16(p, 0, quint16(k));
    SimBytes::putU16(p, 2, quint16(qint16(10 * k)));
    SimBytes::putU16(p, 4, quint16(qint16(-5 * k)));
    SimBytes::putU16(p, 6, 1800);
    SimBytes::putU32(p, 8, quint32(qint32(301234567 + k)));
    SimBytes::putU32(p, 12, quint32(qint32(1201234567 - k)));
    SimBytes::putU32(p, 16, quint32(qint32(100 * k)));
    SimBytes::putU32(p, 20, quint32(qint32(-k)));
    const quint32 time = 30u | (20u << 6) | (10u << 12) | (15u << 17) | (6u << 22) | (11u << 26);
    SimBytes::putU32(p, 24, time);
    SimBytes::putU8(p, 28, quint8(k * 3));
    return p;
}

} // namespace

void registerRecorderSim(SimRegistry &r)
{
    r.handler(0xB4, [](SimController &sim, const QByteArray &) {
        QByteArray p(10, '\0');
        SimBytes::putU32(p, 0, kStorage);
        SimBytes::putU32(p, 4, prop(sim, "pdrTotal", 30u * quint32(recorderPayload(sim.vehicleType()))));
        SimBytes::putU16(p, 8, quint16(prop(sim, "pdrRecordFrequency", 10)));
        return SimController::subframe(0xB4, p);
    });

    r.handler(0xB5, [](SimController &sim, const QByteArray &payload) {
        if (payload.size() != 3)
            return status(0xB5, 1);
        const uchar cmd = uchar(payload.at(0));
        const quint16 freq = quint16(uchar(payload.at(1)) | (uchar(payload.at(2)) << 8));
        if (prop(sim, "pdrRefuse", 0))
            return status(0xB5, 2);
        switch (cmd) {
        case 1:
            if (freq < 1 || freq > 25)
                return status(0xB5, 1);
            sim.setProperty("pdrFrequency", freq);
            sim.setProperty("pdrExported", 0u);
            sim.setProperty("pdrStreaming", true);
            sim.setProperty("pdrFrames", 0u);
            break;
        case 2:
            break;
        case 3:
            sim.setProperty("pdrStreaming", false);
            break;
        case 4:
            sim.setProperty("pdrTotal", 0u);
            break;
        default:
            return status(0xB5, 1);
        }
        sim.log(QStringLiteral("recorder command %1").arg(cmd));
        return status(0xB5, 0);
    });

    SimStream exportStream;
    exportStream.everyTicks = 1;
    exportStream.ownFrame = true;
    exportStream.replacesTelemetry = true;
    exportStream.subframes = [](SimController &sim, quint32) {
        QList<QByteArray> out;
        if (!sim.property("pdrStreaming").toBool())
            return out;
        const int n = recorderPayload(sim.vehicleType());
        const quint32 total = prop(sim, "pdrTotal", 30u * quint32(n));
        quint32 exported = prop(sim, "pdrExported", 0);
        const quint32 freq = prop(sim, "pdrFrequency", 20);
        // Frames per 100 ms tick at the requested rate, at least one.
        const quint32 perTick = qMax(1u, freq / 10u);
        quint32 frames = prop(sim, "pdrFrames", 0);
        for (quint32 k = 0; k < perTick && exported < total; ++k) {
            QByteArray data(n, '\0');
            for (int i = 0; i < n; ++i)
                data[i] = char((frames + quint32(i)) & 0xFF);
            exported = qMin(total, exported + quint32(n));
            QByteArray progress(10, '\0');
            SimBytes::putU32(progress, 0, exported);
            SimBytes::putU32(progress, 4, total);
            SimBytes::putU16(progress, 8, quint16(freq));
            out << SimController::subframe(0xBB, data) << SimController::subframe(0xBC, progress);
            ++frames;
        }
        sim.setProperty("pdrExported", exported);
        sim.setProperty("pdrFrames", frames);
        if (exported >= total)
            sim.setProperty("pdrStreaming", false);
        return out;
    };
    r.stream(exportStream);

    r.handler(0xFE, [](SimController &sim, const QByteArray &payload) {
        if (payload == kEnterCode) {
            sim.setProperty("simMode", true);
            return status(0xFE, 0);
        }
        if (payload == kLeaveCode) {
            sim.setProperty("simMode", false);
            return status(0xFE, 0);
        }
        return status(0xFE, 1);
    });

    r.handler(0xBD, [](SimController &sim, const QByteArray &) {
        const quint32 stored = prop(sim, "aerialPoints", 3);
        if (stored >= 500)
            return status(0xBD, 1);
        sim.setProperty("aerialPoints", stored + 1);
        return status(0xBD, 0);
    });
    r.handler(0xBE, [](SimController &sim, const QByteArray &) {
        QByteArray p(4, '\0');
        SimBytes::putU16(p, 0, 500);
        SimBytes::putU16(p, 2, quint16(prop(sim, "aerialPoints", 3)));
        return SimController::subframe(0xBE, p);
    });
    r.handler(0xBF, [](SimController &sim, const QByteArray &payload) {
        if (payload.size() != 2)
            return status(0xBF, 1);
        const int k = uchar(payload.at(0)) | (uchar(payload.at(1)) << 8);
        if (k < 1 || quint32(k) > prop(sim, "aerialPoints", 3))
            return status(0xBF, 2); // no such point
        return SimController::subframe(0xBF, aerialPoint(k));
    });
    r.handler(0xBA, [](SimController &sim, const QByteArray &) {
        sim.setProperty("aerialPoints", 0u);
        return status(0xBA, 0);
    });
}
