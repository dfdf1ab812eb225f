#ifndef OVFCSMRPROTOCOL_H
#define OVFCSMRPROTOCOL_H

#include "ovfcsprotocolbase.h"

// Multirotor flight-controller protocol: the common command set plus the
// multirotor telemetry record (OVFcsMrTelemetryData) and its feature map.
class WIRECODEC_EXPORT OVFcsMrProtocol : public OVFcsProtocolBase
{
public:
    static const QString PROT_TYPE; // "KrPropellersProtocol"

    OVFcsMrProtocol();
    ~OVFcsMrProtocol() override;

    // A new multirotor object with this object's parser state and heartbeat
    // template; no record, no features, no receiver until init().
    KrProtocolBase *clone() override;
    // Creates the record when missing and maps every multirotor feature id to
    // its field in the record.
    void init() override;
    bool addFeature(uint id) override;
    // Decodes the frame's first subframe into the record when it is
    // multirotor telemetry or a multirotor airborne data record.
    bool change2RealValue(const uchar *frame) override;
    bool isHeaderDataChanged() override;
    QString getOutputString() const override;

    uchar packageBaseSize() const override;   // 105
    uchar packageExternSize() const override; // 127
    uchar pdrPackageSize() const override;    // 164
    bool isTelemetryData(uchar id) const override;
    bool isTelemetryDataBase(uchar id) const override;
    bool isTelemetryDataExtern(uchar id) const override;
    // `data` holds a payload of `len` bytes; the length selects its kind.
    bool fromBuffer(const uchar *data, uchar len) override;
    bool isExtern() const override;
};

#endif // OVFCSMRPROTOCOL_H
