/*
 * Builds block pieces that several basic-configuration pages reuse. actuatorFields returns the
 * field list of a nine-byte actuator travel record whose widget names derive from a prefix;
 * pwmVoltageBlock returns a complete block whose read and write go through dedicated protocol
 * calls and whose replies are parsed by the protocol the page holds at that moment;
 * dbusAssignBlock returns a 32-record grid block that the buttons walk output by output. None of
 * the functions keeps state of its own.
 */
#include "actuatorblocks.h"

#include "ovparampage.h"

#include "ovfcsprotocolbase.h"
#include "ovfcsrecords.h"

QVector<OvParamField> actuatorFields(const QString &prefix, const QString &directionName,
                                     const QString &limitPrefix)
{
    using F = OvParamField;
    const QString spin = QStringLiteral("spinBox_Actuator_%1_%2Value");
    const QString range = QStringLiteral("label_Actuator_%1_%2Range");
    // The lambda captures the templates and arguments by reference, so it must not outlive this
    // call. For prefix "PWM" and row "Max" it yields spinBox_Actuator_PWM_MaxValue, the range
    // label label_Actuator_PWM_MaxRange and the limits element limitPrefix + "Max".
    auto editor = [&](const char *row, const char *limit, const F &f) {
        return f.spin(spin.arg(prefix, QLatin1String(row)), limitPrefix + QLatin1String(limit),
                      range.arg(prefix, QLatin1String(row)));
    };
    // Offsets 0, 2 and 4 hold the three 16-bit positions, 6 the direction byte and 7 the 16-bit
    // unload value, which ends at byte 9.
    return {
        editor("Max", "Max", F::u16(QStringLiteral("PosMax"), 0)),
        editor("Mid", "Mid", F::u16(QStringLiteral("PosMid"), 2)),
        editor("Min", "Min", F::u16(QStringLiteral("PosMin"), 4)),
        F::u8(directionName, 6).asFlag().combo(
            QStringLiteral("cmb_Actuator_%1_DirectionValue").arg(prefix)),
        editor("Unload", "Unload", F::u16(QStringLiteral("Unload"), 7)),
    };
}

OvParamBlock pwmVoltageBlock(const OvParamPage *page, uint vehicles, const QString &titleKey)
{
    using F = OvParamField;
    OvParamBlock voltage;
    voltage.key = QStringLiteral("PWMVoltage");
    voltage.titleKey = titleKey;
    voltage.vehicles = vehicles;
    voltage.length = tGNCPWMVoltage::Size;
    voltage.group = QStringLiteral("groupBox_PWMVOLT");
    voltage.useWidgets(QStringLiteral("PWMVOLT"));
    // A failed read has no line of its own.
    voltage.log.download = QStringLiteral("Download PWM Voltage parameter[%s]");
    voltage.log.downloadOk = QStringLiteral("Successful to Read PWM Voltage parameter[%s]");
    voltage.log.upload = QStringLiteral("Upload PWM Voltage parameter[%s][%s]");
    voltage.log.uploadResult = QStringLiteral("%s to set PWM Voltage parameter[%s]");
    // Bytes 3..13 are the controller's own: not shown, not in the files, and
    // known only from a read, so a voltage record from a file alone is never
    // set.
    voltage.readBeforeUpload = true;
    voltage.fields = {
        F::u8(QStringLiteral("voltCfg0"), 0).combo(QStringLiteral("cmb_PWMVOLTCH18Value")),
        F::u8(QStringLiteral("voltCfg1"), 1).combo(QStringLiteral("cmb_PWMVOLTCH914Value")),
        F::u8(QStringLiteral("voltCfg2"), 2).combo(QStringLiteral("cmb_PWMVOLTCHPhotoValue")),
    };
    OvParamCommand &c = voltage.command;
    // readPWMVoltage reports the command length through len, and bytes wraps that many bytes from
    // the returned pointer.
    c.read = [](OVFcsProtocolBase *p, int) {
        uchar len = 0;
        const uchar *s = p->readPWMVoltage(len);
        return OvParamCommand::bytes(s, len);
    };
    c.write = [](OVFcsProtocolBase *p, int, const QByteArray &record) {
        // Only a full record of tGNCPWMVoltage::Size bytes is sent; any other size yields an empty
        // array and setPWMVoltage is not called.
        if (record.size() != tGNCPWMVoltage::Size)
            return QByteArray();
        uchar len = uchar(record.size());
        const uchar *s = p->setPWMVoltage(reinterpret_cast<const uchar *>(record.constData()), len);
        return OvParamCommand::bytes(s, len);
    };
    c.readReplyId = OVFcsProtocolBase::ID_PWM_VOLTAGE_GET;
    c.writeReplyId = OVFcsProtocolBase::ID_PWM_VOLTAGE_SET;
    // The page pointer is captured rather than the protocol, so each parse uses whatever protocol
    // the page holds when the reply arrives; the page must outlive the block's commands.
    c.parseRead = [page](const uchar *sub, int subLen, QByteArray &record) {
        OVFcsProtocolBase *p = page->protocol();
        tGNCPWMVoltage v;
        if (!p || subLen < 2 || p->respondReadPWMVoltage(sub, &v) != 0)
            return -1;
        // The record is zero-filled to the full size before toBytes writes the parsed values into
        // it.
        record = QByteArray(tGNCPWMVoltage::Size, '\0');
        v.toBytes(reinterpret_cast<uchar *>(record.data()));
        return 0;
    };
    // An acknowledgement that is not exactly one status byte is a failure,
    // never a success.
    c.parseWrite = [page](const uchar *sub, int subLen) {
        OVFcsProtocolBase *p = page->protocol();
        uchar status = 0;
        if (!p || subLen < 2 || p->respondSetPWMVoltage(sub, &status) != 0)
            return -1;
        // Any status that parsed is returned unchanged, zero included.
        return int(status);
    };
    return voltage;
}

OvParamBlock dbusAssignBlock(uint vehicles, int length, int timeoutMs, const QString &titleKey)
{
    OvParamBlock dbus;
    dbus.key = OvParamBlock::pageElement();
    dbus.recordName = QStringLiteral("DBUS_%1");
    dbus.titleKey = titleKey;
    dbus.vehicles = vehicles;
    dbus.id = 0x0E00; // output n (1..32) is 0x0E00 + n - 1
    dbus.length = length;
    // With 32 records starting at 0x0E00 the last output uses 0x0E1F; output 5, for example, uses
    // 0x0E04.
    dbus.records = 32;
    dbus.grid = true;
    dbus.jsonDirect = true;
    dbus.group = QStringLiteral("gpbDBusCtrlAssign");
    dbus.lamp = QStringLiteral("labDBusCaRxDataIcon");
    dbus.downloadButton = QStringLiteral("btnDBusCaDownload");
    dbus.uploadButton = QStringLiteral("btnDBusCaUpload");
    dbus.log.download = QStringLiteral("Download DBUS Control Assign parameter[%s]");
    dbus.log.downloadOk = QStringLiteral("Successful to download DBUS Control Assign[%d] parameter[%s]");
    dbus.log.downloadFailed = QStringLiteral("Failed to download DBUS Control Assign[%d] parameter[%s]");
    dbus.log.upload = QStringLiteral("Upload DBUS Control Assign[%d] parameter[%s][%s]");
    dbus.log.uploadResult = QStringLiteral("%s to upload DBUS Control Assign[%d] parameter [%s]");
    // Each request waits timeoutMs and is sent at most four times.
    dbus.walk.allRecords = true;
    dbus.walk.timeoutMs = timeoutMs;
    dbus.walk.tries = 4;
    dbus.walk.progressBar = QStringLiteral("pbDBus");
    dbus.walk.downloadLine = QStringLiteral("Download DBUS Control Assign parameter[%s]");
    dbus.walk.uploadLine = QStringLiteral("Upload DBUS Control Assign parameter[%s][%s]");
    return dbus;
}
