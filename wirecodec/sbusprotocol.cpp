/*
 * Decodes SBUS receiver frames byte by byte and turns the last accepted frame into channel values
 * and yoke subframes. receiveData waits for a 0x0F start byte and collects 25 bytes. It then
 * accepts or rejects the frame by its end byte, stores accepted ones with a frame number in
 * m_lastRecord and reports each frame to the receiver. decodeLastRecord unpacks that record into
 * m_sbus and mirrors it into the receive buffer. change2SBusData and the argument form of yokeData
 * call it, so both work from the last accepted frame. Decoder position and counters live at file
 * scope, shared by every instance.
 */
#include "sbusprotocol.h"
#include "ovyoketelemetrydata.h"
#include "krbytes.h"
#include "yokescale.h"

#include <cstring>

const QString SBusProtocol::PROT_TYPE = QStringLiteral("SBusProtocol");
const int SBusProtocol::PROTOCOLTYPE = 5;

namespace {
// Process-wide decoder position and counters shared by every SBusProtocol
// (only one exists in the program; no lock, single thread).
int g_decoderPos = 0;
// Advanced for every completed frame, accepted or rejected, and wraps at 65536; an accepted record
// carries the value after the increment.
quint16 g_frameNumber = 0;
// Sequence bytes of the yoke and heartbeat subframes; each wraps from 255 to 0.
uchar g_yokeCounter = 0;
uchar g_heartbeatCounter = 0;

// 257 maps to channel[0] and so on through 260 to channel[3].
constexpr uint kFeatureFirst = 257;
constexpr uint kFeatureLast = 260;
} // namespace

SBusProtocol::SBusProtocol()
{
    std::memset(m_rawFrame, 0, sizeof(m_rawFrame));
    std::memset(m_lastRecord, 0, sizeof(m_lastRecord));
    std::memset(m_decodeCopy, 0, sizeof(m_decodeCopy));
    m_sbus = tSBusData();
    m_heartbeat[0] = 0x10;
    m_heartbeat[1] = 0x02;
    m_heartbeat[2] = 0;
    m_heartbeat[3] = 0;
}

SBusProtocol::~SBusProtocol()
{
    delete m_telemetry;
    m_telemetry = nullptr;
}

const tSBusData *SBusProtocol::sbusData() const
{
    return &m_sbus;
}

void SBusProtocol::writeRecordBytes()
{
    uchar *rec = m_receiveBuffer;
    for (int ch = 0; ch < 16; ++ch)
        KrBytes::putU16(rec + 2 * ch, m_sbus.channel[ch]);
    rec[32] = m_sbus.ch17;
    rec[33] = m_sbus.ch18;
    rec[34] = m_sbus.state;
    KrBytes::putU16(rec + 35, m_sbus.decodeMark);
    KrBytes::putU16(rec + 37, m_sbus.frameNumber);
}

void SBusProtocol::init()
{
    if (!m_telemetry)
        m_telemetry = new OVYokeTelemetryData();
    for (uint id = kFeatureFirst; id <= kFeatureLast; ++id)
        addFeature(id);
}

bool SBusProtocol::addFeature(uint id)
{
    if (id < kFeatureFirst || id > kFeatureLast)
        return false;
    if (!m_telemetry)
        m_telemetry = new OVYokeTelemetryData();
    auto *yoke = static_cast<OVYokeTelemetryData *>(m_telemetry);
    // The stored value is the channel byte's address, e.g. id 259 maps to &channel[2].
    m_features.insert(id, reinterpret_cast<quintptr>(&yoke->channel[id - kFeatureFirst]));
    return true;
}

bool SBusProtocol::change2RealValue(const uchar *frame)
{
    return m_telemetry ? m_telemetry->convertFromBuffer(frame) : false;
}

KrProtocolBase *SBusProtocol::clone()
{
    // Callers get no copy of this protocol.
    return nullptr;
}

bool SBusProtocol::receiveData(const uchar *bytes, int len)
{
    if (!bytes || len <= 0)
        return false;
    bool completed = false;
    for (int i = 0; i < len; ++i) {
        const uchar b = bytes[i];
        // Position 0 hunts for the start byte; every other byte is dropped until 0x0F arrives.
        if (g_decoderPos == 0) {
            if (b == 0x0F) {
                m_rawFrame[0] = b;
                g_decoderPos = 1;
            }
            continue;
        }
        // Positions 1..23 fill the body; the byte arriving at position 24 is the end byte handled
        // below.
        if (g_decoderPos < SBUS_FRAME_SIZE - 1) {
            m_rawFrame[g_decoderPos++] = b;
            continue;
        }
        // End byte.
        g_decoderPos = 0;
        completed = true;
        ++g_frameNumber;
        // Accepted end bytes are 0x00 or any byte whose low nibble is 4, e.g. 0x04 or 0x24;
        // anything else rejects the frame.
        if (b == 0x00 || (b & 0x0F) == 0x04) {
            m_rawFrame[SBUS_FRAME_SIZE - 1] = b;
            std::memcpy(m_lastRecord, m_rawFrame, SBUS_FRAME_SIZE);
            // The frame number fills bytes 25..26 after the 25 frame bytes, making the 27-byte
            // record.
            KrBytes::putU16(m_lastRecord + 25, g_frameNumber);
            if (m_receiver)
                m_receiver->onReceiveSuccess(m_lastRecord, SBUS_RECORD_SIZE);
        } else {
            // Rejected: report the previous good record.
            if (m_receiver)
                m_receiver->onReceiveFailure(m_lastRecord, SBUS_RECORD_SIZE);
        }
    }
    // Stays true once any frame of this delivery ended, even when a following partial frame
    // carries over to the next call.
    return completed;
}

void SBusProtocol::decodeLastRecord()
{
    std::memcpy(m_decodeCopy, m_lastRecord, SBUS_RECORD_SIZE);
    // Reset so every field starts from its default before the unpacking below.
    m_sbus = tSBusData();
    tSBusData *d = &m_sbus;
    // 176 bits of bytes 1..22, 11 bits per channel, least significant first.
    const uchar *bits = m_decodeCopy + 1;
    // Example: channel 1 starts at bit 11, so its low 5 bits are bits 3..7 of frame byte 2 and its
    // high 6 bits are bits 0..5 of frame byte 3.
    for (int ch = 0; ch < 16; ++ch) {
        uint v = 0;
        const int first = ch * 11;
        for (int k = 0; k < 11; ++k) {
            const int bit = first + k;
            if (bits[bit >> 3] & (1u << (bit & 7)))
                v |= 1u << k;
        }
        d->channel[ch] = quint16(v);
    }
    const uchar flags = m_decodeCopy[23];
    d->ch17 = (flags & 0x01) ? 1 : 0;
    d->ch18 = (flags & 0x02) ? 1 : 0;
    // Bit 3 (failsafe) takes precedence over bit 2 (frame lost): flags 0x0C give state 3.
    d->state = (flags & 0x08) ? 3 : ((flags & 0x04) ? 1 : 0);
    d->decodeMark = 1;
    // Reads back the frame number that receiveData stored at bytes 25..26.
    d->frameNumber = KrBytes::getU16(m_decodeCopy + 25);
    writeRecordBytes();
}

bool SBusProtocol::change2SBusData()
{
    decodeLastRecord();
    return true;
}

uchar SBusProtocol::getState() const
{
    return sbusData()->state;
}

const uchar *SBusProtocol::heartbeat(uchar arg, uchar &len)
{
    m_heartbeat[0] = 0x10;
    m_heartbeat[1] = 0x02;
    // The counter advances on every call and is shared by all instances.
    m_heartbeat[2] = g_heartbeatCounter++;
    m_heartbeat[3] = arg;
    len = 4;
    return m_heartbeat;
}

const uchar *SBusProtocol::yokeData(uchar arg, uchar &len)
{
    decodeLastRecord();
    const tSBusData *d = sbusData();
    uchar *out = buildBuffer();
    out[0] = 0x11;
    out[1] = 18;
    out[2] = g_yokeCounter++;
    out[3] = arg;
    for (int ch = 0; ch < 16; ++ch)
        out[4 + ch] = raw2Yoke(d->channel[ch]);
    len = 20;
    return out;
}

const uchar *SBusProtocol::yokeData(const uchar *raw, uchar &len)
{
    if (!raw) {
        len = 0;
        return nullptr;
    }
    uchar yoke[16];
    for (int ch = 0; ch < 16; ++ch)
        yoke[ch] = raw2Yoke(KrBytes::getU16(raw + 2 * ch));
    uchar *out = buildBuffer(); // raw may lie in the build buffer: read first
    out[0] = 0x11;
    out[1] = 19;
    out[2] = 0x00;
    out[3] = 0x11;
    out[4] = 0x00;
    std::memcpy(out + 5, yoke, sizeof(yoke));
    len = 21;
    return out;
}

uchar SBusProtocol::raw2Yoke(ushort raw)
{
    return KrYoke::rawToYoke(raw, 18); // 18 here, 17 in OVYokeTelemetryData::raw2Yoke
}

float SBusProtocol::raw2FYoke(ushort raw)
{
    // Example: raw 1301 gives x = 0.5 and returns 50.0; raw 2047 gives x ≈ 1.85, which is clamped
    // to 110.
    const double x = (double(raw) - 1024.0) / 554.0;
    if (x > 1.0)
        return 110.0f;
    if (x < -1.0)
        return -110.0f;
    return float(x * 100.0);
}

QString SBusProtocol::getOutputString() const
{
    const tSBusData *d = sbusData();
    // Prints only channels 1..10, followed by ch17, ch18, state and the decode mark.
    return QString::asprintf("Channel: %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d\n",
                             d->channel[0], d->channel[1], d->channel[2], d->channel[3],
                             d->channel[4], d->channel[5], d->channel[6], d->channel[7],
                             d->channel[8], d->channel[9], d->ch17, d->ch18, d->state,
                             d->decodeMark);
}

void SBusProtocol::outputDebugInfo()
{
}

void SBusProtocol::outputRawInfo(tSBusData *d)
{
    Q_UNUSED(d);
}
