// Installation guide page: the installation attitude (0xF1 read, 0xF0
// write), the magnetic declination (0xC7 / 0xC6), the compass type (0xC9 /
// 0xC8) and the GPS redundancy (0xD5 / 0xD4) as record pairs; the positions
// of the two GPS antennas (0xF3 / 0xF2, see sim_installguide.h); and the CAN
// transfer (0x5B) to the avionics modules (record 0x80F0 at node 0x41) and
// the flight light (record 0x80F1 at node 0x24), each answering device
// with a response 0x5F. The lever arm (block 0x0F15) is the catalogue's.
#include "sim_installguide.h"

#include "simbytes.h"
#include "simcontroller.h"
#include "simregistry.h"

#include "krbytes.h"

namespace SimInstallGuide {

namespace {

// What the guide's devices hold lives on the controller object.
const char *const kAntennaProperty[2] = {"installAntenna0", "installAntenna1"};
const char *const kModulesProperty = "avionicsModules";
const char *const kLightProperty = "flightLightRecord";
constexpr int kModuleBytes = 7;

constexpr quint16 kModuleRecord = 0x80F0;
constexpr quint16 kLightRecord = 0x80F1;
constexpr int kModuleRequestSize = 10;
constexpr int kLightRequestSize = 12;
constexpr int kResponseSize = 10;

void putF32(QByteArray &record, int offset, float v)
{
    SimBytes::detail::put<4>(record, offset, v, &KrBytes::putF32);
}

QByteArray seededAntenna(int k)
{
    // Built-in antenna ahead of the centre, the external one behind it,
    // turned by -45 degrees and pitched up by 2.5 degrees.
    QByteArray r(AntennaSize, '\0');
    SimBytes::putU8(r, 0, quint8(k));
    SimBytes::putI32(r, 1, k ? -400 : 120);
    SimBytes::putI32(r, 5, k ? 150 : -35);
    SimBytes::putI32(r, 9, k ? -300 : -250);
    SimBytes::putI16(r, 13, qint16(k ? -4500 : 9000));
    SimBytes::putI16(r, 15, qint16(k ? 250 : 0));
    return r;
}

QByteArray moduleBytes(const QVector<Module> &modules)
{
    QByteArray out;
    for (const Module &m : modules) {
        QByteArray e(kModuleBytes, '\0');
        SimBytes::putU16(e, 0, m.serial);
        SimBytes::putU8(e, 2, m.major);
        SimBytes::putU8(e, 3, m.minor);
        SimBytes::putU8(e, 4, m.patch);
        SimBytes::putU8(e, 5, m.channel);
        SimBytes::putU8(e, 6, m.scope);
        out += e;
    }
    return out;
}

QByteArray response(quint16 type, quint8 node, quint8 command, quint16 serial,
                    std::initializer_list<quint8> tail)
{
    QByteArray p(kResponseSize, '\0');
    SimBytes::putU16(p, 0, type);
    SimBytes::putU8(p, 2, node);
    SimBytes::putU8(p, 3, command);
    SimBytes::putU16(p, 4, serial);
    int at = 6;
    for (quint8 b : tail)
        SimBytes::putU8(p, at++, b);
    return SimController::subframe(CanResponse, p);
}

// The modules' answers to one request at their node.
QByteArray answerModules(SimController &sim, const QByteArray &request)
{
    const quint8 node = SimBytes::u8(request, 2);
    const quint8 command = SimBytes::u8(request, 3);
    const quint16 serial = SimBytes::u16(request, 4);
    const quint8 value = SimBytes::u8(request, 6);
    if (node != ModuleNode)
        return QByteArray();
    QVector<Module> all = modules(sim);
    QByteArray out;
    for (Module &m : all) {
        switch (command) {
        case 0x10: // device information
            out += response(0x00F0, node, command, m.serial, {m.major, m.minor, m.patch, m.channel});
            break;
        case 0x20: // scope
            out += response(0x00F0, node, command, m.serial, {m.scope, 0, 0, 0});
            break;
        case 0x11: // set channel
        case 0x21: // set scope
            if (m.serial != serial)
                break;
            (command == 0x11 ? m.channel : m.scope) = value;
            out += response(0x00F0, node, command, m.serial, {0, value, 0, 0});
            break;
        default:
            break;
        }
    }
    setModules(sim, all);
    sim.log(QStringLiteral("CAN transfer to module node %1, command %2: %3 answers")
                .arg(node, 2, 16, QLatin1Char('0'))
                .arg(command, 2, 16, QLatin1Char('0'))
                .arg(out.size() / (kResponseSize + 2)));
    return out;
}

} // namespace

QByteArray antenna(const SimController &sim, int k)
{
    if (k < 0 || k > 1)
        return QByteArray();
    const QVariant held = sim.property(kAntennaProperty[k]);
    return held.isValid() ? held.toByteArray() : seededAntenna(k);
}

bool setAntenna(SimController &sim, int k, const QByteArray &record)
{
    if (k < 0 || k > 1 || record.size() != AntennaSize)
        return false;
    sim.setProperty(kAntennaProperty[k], record);
    return true;
}

QVector<Module> modules(const SimController &sim)
{
    const QVariant held = sim.property(kModulesProperty);
    if (!held.isValid())
        return {Module{0x1A2B, 1, 2, 3, 0, 0}, Module{0x2C3D, 1, 4, 0, 1, 1}};
    const QByteArray bytes = held.toByteArray();
    QVector<Module> out;
    for (int at = 0; at + kModuleBytes <= bytes.size(); at += kModuleBytes) {
        const QByteArray e = bytes.mid(at, kModuleBytes);
        out.append(Module{SimBytes::u16(e, 0), SimBytes::u8(e, 2), SimBytes::u8(e, 3),
                          SimBytes::u8(e, 4), SimBytes::u8(e, 5), SimBytes::u8(e, 6)});
    }
    return out;
}

void setModules(SimController &sim, const QVector<Module> &modules)
{
    sim.setProperty(kModulesProperty, moduleBytes(modules));
}

QByteArray flightLight(const SimController &sim)
{
    return sim.property(kLightProperty).toByteArray();
}

} // namespace SimInstallGuide

void registerInstallGuideSim(SimRegistry &r)
{
    using namespace SimInstallGuide;

    SimRecordCommand attitude; // pitch, roll, yaw in degrees
    attitude.readId = 0xF1;
    attitude.writeId = 0xF0;
    attitude.sizes = 12;
    attitude.seed = [](QByteArray &record, int) {
        putF32(record, 0, 1.5f);
        putF32(record, 4, -0.75f);
        putF32(record, 8, 90.0f);
    };
    r.command(attitude);

    SimRecordCommand declination; // 0.1 degree
    declination.readId = 0xC7;
    declination.writeId = 0xC6;
    declination.sizes = 2;
    declination.seed = [](QByteArray &record, int) { SimBytes::putI16(record, 0, -35); };
    r.command(declination);

    // Compass type and GPS redundancy: the mode, then a byte of the
    // controller's own that a write carries back.
    SimRecordCommand compass;
    compass.readId = 0xC9;
    compass.writeId = 0xC8;
    compass.sizes = 2;
    compass.seed = [](QByteArray &record, int) {
        SimBytes::putU8(record, 0, 2);
        SimBytes::putU8(record, 1, 0x5A);
    };
    r.command(compass);

    SimRecordCommand redundancy;
    redundancy.readId = 0xD5;
    redundancy.writeId = 0xD4;
    redundancy.sizes = 2;
    redundancy.seed = [](QByteArray &record, int) {
        SimBytes::putU8(record, 0, 3);
        SimBytes::putU8(record, 1, 0xA5);
    };
    r.command(redundancy);

    // The antenna read names antenna k as 0x80 + k; a plain 0 asks for the
    // built-in one.
    r.handler(AntennaRead, [](SimController &sim, const QByteArray &payload) {
        const int arg = payload.size() == 1 ? int(uchar(payload.at(0))) : -1;
        const int k = arg == 0 ? 0 : arg - 0x80;
        if (k < 0 || k > 1) {
            sim.log(QStringLiteral("antenna read %1: no such antenna").arg(arg));
            return QByteArray();
        }
        sim.log(QStringLiteral("antenna read %1").arg(k));
        return SimController::subframe(AntennaRead, antenna(sim, k));
    });
    r.handler(AntennaWrite, [](SimController &sim, const QByteArray &payload) {
        const int k = payload.isEmpty() ? 0 : int(uchar(payload.at(0)));
        int status = sim.uploadStatus();
        if (status == 0 && payload.size() != AntennaSize)
            status = SimController::StatusWrongLength;
        else if (status == 0 && k > 1)
            status = SimController::StatusNoRecord;
        if (status == 0)
            setAntenna(sim, k, payload);
        sim.log(QStringLiteral("antenna write %1 (%2 bytes): status %3").arg(k).arg(payload.size()).arg(status));
        QByteArray ack(2, '\0');
        ack[0] = char(k);
        ack[1] = char(status);
        return SimController::subframe(AntennaWrite, ack);
    });

    r.handler(CanTransfer, [](SimController &sim, const QByteArray &payload) {
        const quint16 type = payload.size() >= 4 ? SimBytes::u16(payload, 0) : 0;
        if (type == kModuleRecord && payload.size() == kModuleRequestSize)
            return answerModules(sim, payload);
        if (type == kLightRecord && payload.size() == kLightRequestSize
            && SimBytes::u8(payload, 2) == LightNode && SimBytes::u8(payload, 3) == 0x10) {
            sim.setProperty(kLightProperty, payload);
            sim.log(QStringLiteral("flight light %1").arg(QLatin1String(payload.toHex(' '))));
            return response(0x00F1, LightNode, 0x11, 0, {});
        }
        sim.log(QStringLiteral("CAN transfer of %1 bytes: nobody answers").arg(payload.size()));
        return QByteArray();
    });
}
