#ifndef OVSTRATELINSTANCE_H
#define OVSTRATELINSTANCE_H

#include "ovfcsrecords.h"
#include "ovfirmremfileinfo.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

// What the running program knows about itself and the connected flight
// controller: the feature switches from "sysconfig.xml", the vehicle type,
// the controller's version record (and the hardware family derived from its
// device code), the plane mark and the update reminder's file information.
// No lock of its own: the switches are written during start-up, the rest
// from the GUI thread.
class OvStratelInstance
{
public:
    static OvStratelInstance *instance();

    virtual ~OvStratelInstance();

    void setAdvancedFeature(bool on) { m_advancedFeature = on; }
    bool advancedFeature() const { return m_advancedFeature; }
    void setTiltRotorFeature(bool on) { m_tiltRotorFeature = on; }
    bool tiltRotorFeature() const { return m_tiltRotorFeature; }
    void setAdvDevFeature(bool on) { m_advDevFeature = on; }
    bool advDevFeature() const { return m_advDevFeature; }

    // Vehicle type: 1 multirotor, 2 fixed wing, 3 quad-plane, 0 unknown.
    void setFirmwareType(int type) { m_firmwareType = type; }
    int firmwareType() const { return m_firmwareType; }

    void setFirmwareVersion(const tVer &version) { m_firmwareVersion = version; }
    const tVer &firmwareVersion() const { return m_firmwareVersion; }

    // Hardware family 0..7 of the stored device code.
    int hardwareType() const;

    // Compares the connected controller's version with major.minor.patch:
    // above 0 when the controller's is newer, 0 when equal, below 0 older.
    int compareFirmwareVersion(int major, int minor, int patch) const;

    bool isHardwareType1() const { return hardwareType() == 1; }
    bool isHardwareType2() const { return hardwareType() == 2; }
    bool isHardwareType3() const { return hardwareType() == 3; }
    bool isHardwareType4() const { return hardwareType() == 4; }
    bool isHardwareType5() const { return hardwareType() == 5; }
    bool isHardwareType6() const { return hardwareType() == 6; }
    bool isHardwareType7() const { return hardwareType() == 7; }

    void setPlaneMark(const uchar mark[16]);
    // "--" until a mark is stored.
    QString planeMarkText() const;

protected:
    OvStratelInstance();

private:
    bool m_advancedFeature = false;
    bool m_tiltRotorFeature = false;
    bool m_advDevFeature = false;

public:
    // Serial-port parameters are imported from a whole-set file only while set.
    bool importSerialParam = false;
    bool missileCtrlFeature = false;
    bool planeMarkValid = false;

private:
    int m_firmwareType = 0;

public:
    OvFirmRemFileInfo firmRemFileInfo;

private:
    tVer m_firmwareVersion;

public:
    uchar planeMark[16] = {};

private:
    Q_DISABLE_COPY(OvStratelInstance)
};

#endif // OVSTRATELINSTANCE_H
