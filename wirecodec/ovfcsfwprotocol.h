#ifndef OVFCSFWPROTOCOL_H
#define OVFCSFWPROTOCOL_H

#include "ovfcsprotocolbase.h"

class OVFcsTelemetryDataBase;

// Fixed-wing flight-controller protocol: the common command set plus the
// fixed-wing telemetry record (OVFcsFwTelemetryData) and its feature map.
class WIRECODEC_EXPORT OVFcsFwProtocol : public OVFcsProtocolBase
{
public:
    static const QString PROT_TYPE; // "KrFixedWingProtocol"

    OVFcsFwProtocol();
    ~OVFcsFwProtocol() override;

    // A new fixed-wing object with this object's parser state and heartbeat
    // template; no record, no features, no receiver until init().
    KrProtocolBase *clone() override;
    // Creates the record when missing and maps every fixed-wing feature id to
    // its field in the record.
    void init() override;
    bool addFeature(uint id) override;
    // Decodes the frame's first subframe into the record when it is
    // fixed-wing telemetry or a fixed-wing airborne data record.
    bool change2RealValue(const uchar *frame) override;
    bool isHeaderDataChanged() override;
    QString getOutputString() const override;

    uchar packageBaseSize() const override;   // 95
    uchar packageExternSize() const override; // 117
    uchar pdrPackageSize() const override;    // 154
    bool isTelemetryData(uchar id) const override;
    bool isTelemetryDataBase(uchar id) const override;
    bool isTelemetryDataExtern(uchar id) const override;
    // `data` holds a payload of `len` bytes; the length selects its kind.
    bool fromBuffer(const uchar *data, uchar len) override;
    bool isExtern() const override;

protected:
    // The owned record, or null before init().
    OVFcsTelemetryDataBase *record() const;
    // Enters every feature id the owned record answers, with its address.
    void mapFeatures();
};

#endif // OVFCSFWPROTOCOL_H
