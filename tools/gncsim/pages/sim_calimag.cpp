// Magnetometer calibration page: 0xC0 switches the raw sample streams on
// and off; while on, every telemetry tick carries samples of the built-in
// (0xC1) and the external compass (0xCB); 0xC2 / 0xCC take a 26-byte result,
// answer with a status and keep it (record(0xC2), record(0xCC)).
#include "sim_calimag.h"

#include "simbytes.h"
#include "simcontroller.h"
#include "simregistry.h"

#include <QtCore/QRandomGenerator>

#include <cmath>

namespace SimCaliMag {

Ellipsoid ellipsoid(quint32 seed, bool external)
{
    QRandomGenerator rng(seed * 2654435761u + (external ? 0x5EEDu : 0xCA11u));
    auto uniform = [&rng](double lo, double hi) { return lo + (hi - lo) * rng.generateDouble(); };
    Ellipsoid e;
    e.radius = uniform(300.0, 600.0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            e.a[r][c] = r == c ? uniform(0.9, 1.1) : uniform(-0.05, 0.05);
    // An offset of up to ten radii in a random direction.
    double dir[3];
    double len = 0.0;
    do {
        for (double &d : dir)
            d = uniform(-1.0, 1.0);
        len = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
    } while (len < 0.1 || len > 1.0);
    const double reach = uniform(0.0, 10.0) * e.radius;
    for (int i = 0; i < 3; ++i)
        e.offset[i] = reach * dir[i] / len;
    return e;
}

QByteArray sampleSubframe(const Ellipsoid &e, bool external, quint32 seed, quint32 tick, int k)
{
    QRandomGenerator rng(seed ^ (tick * 7919u + quint32(k) * 104729u + (external ? 0x9E3779B9u : 0u)));
    double u[3];
    double len = 0.0;
    do {
        for (double &c : u)
            c = 2.0 * rng.generateDouble() - 1.0;
        len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    } while (len < 0.05 || len > 1.0);
    QByteArray payload(6, '\0');
    for (int r = 0; r < 3; ++r) {
        double v = e.offset[r];
        for (int c = 0; c < 3; ++c)
            v += e.a[r][c] * e.radius * u[c] / len;
        v += rng.generateDouble() - 0.5; // sensor noise
        SimBytes::putI16(payload, 2 * r, qint16(qBound(-32768.0, std::round(v), 32767.0)));
    }
    return SimController::subframe(uchar(external ? ExRawSample : RawSample), payload);
}

} // namespace SimCaliMag

void registerCaliMagSim(SimRegistry &r)
{
    using namespace SimCaliMag;

    // The stream switch: a one-byte record, off at start.
    SimRecordCommand calibrate;
    calibrate.writeId = Calibrate;
    calibrate.sizes = 1;
    calibrate.seed = [](QByteArray &record, int) { record.fill('\0'); };
    r.command(calibrate);

    // The results the station sends, kept as received.
    for (int id : {int(Result), int(ExResult)}) {
        SimRecordCommand result;
        result.writeId = id;
        result.sizes = int(ResultSize);
        result.seed = [](QByteArray &record, int) { record.fill('\0'); };
        r.command(result);
    }

    SimStream samples;
    samples.everyTicks = 1;
    samples.subframes = [](SimController &sim, quint32 tick) {
        QList<QByteArray> out;
        const QByteArray on = sim.record(Calibrate);
        if (on.size() != 1 || on.at(0) != 1)
            return out;
        for (bool external : {false, true}) {
            const Ellipsoid e = ellipsoid(sim.seed(), external);
            for (int k = 0; k < SamplesPerTick; ++k)
                out.append(sampleSubframe(e, external, sim.seed(), tick, k));
        }
        return out;
    };
    r.stream(samples);
}
