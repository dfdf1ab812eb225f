// Fixed-wing and quad-plane actuator page: the control matrices (one 7-byte
// row per output: PWM1-10 at 176-185, SBUS1-10 at 186-195, PWM11-14 at
// 196-199) and PWM9 as brake (fixed wings): [80][21][32][0|1] + 19 zero
// bytes sets it, answered [80][2][32][status]; while it is on the
// controller says so every second with [80][1][31]. The actuator travel
// blocks and the PWM output voltage are served already.
#include "simcontroller.h"
#include "simregistry.h"

namespace {

constexpr uchar kBrakeId = 0x80;
constexpr uchar kBrakeReport = 0x31;
constexpr uchar kBrakeSet = 0x32;
constexpr int kBrakeSetPayload = 21;
// The controller's brake state lives on the controller object.
const char *const kBrakeProperty = "pwm9Brake";

} // namespace

void registerAssignControlSim(SimRegistry &r)
{
    // Weights of -14..14 percent: no row adds up to more than 100.
    r.blocks(176, 199, SimSizes(0, 7, 7), [](QByteArray &row, uint) {
        for (int i = 0; i < row.size(); ++i)
            row[i] = char(qint8(int(uchar(row.at(i))) % 29 - 14));
    });

    r.handler(kBrakeId, [](SimController &sim, const QByteArray &payload) {
        if (payload.size() != kBrakeSetPayload || uchar(payload.at(0)) != kBrakeSet
            || uchar(payload.at(1)) > 1) {
            sim.log(QStringLiteral("PWM9 brake: %1 bytes refused").arg(payload.size()));
            return SimController::subframe(kBrakeId, QByteArray::fromRawData("\x32\x01", 2));
        }
        QByteArray ack(2, char(kBrakeSet));
        ack[1] = char(sim.uploadStatus());
        if (sim.uploadStatus() == 0)
            sim.setProperty(kBrakeProperty, int(uchar(payload.at(1))));
        sim.log(QStringLiteral("PWM9 brake %1: status %2").arg(int(uchar(payload.at(1)))).arg(sim.uploadStatus()));
        return SimController::subframe(kBrakeId, ack);
    }, 0x04);

    SimStream report;
    report.everyTicks = 10;
    report.phase = 7;
    report.vehicleMask = 0x04;
    report.subframes = [](SimController &sim, quint32) {
        QList<QByteArray> out;
        if (sim.property(kBrakeProperty).toInt() == 1)
            out << SimController::subframe(kBrakeId, QByteArray(1, char(kBrakeReport)));
        return out;
    };
    r.stream(report);
}
