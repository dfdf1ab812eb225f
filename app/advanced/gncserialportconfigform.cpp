/*
 * Edits the controller's serial-port setup as one grid block of eight 13-byte records, one per
 * port (record = port - 1). Only the ports in the hardware family's chain are shown, moved and
 * filed. blockTable connects the block to OvParamPage with one read or write request per port,
 * reply parsers that return the record their reply names, and name functions that flatten all
 * ports into one file element. hardwareType drives portChain, which in turn decides the visible
 * rows, the records moved, the fields filed and the family labels. Imports go through importPorts,
 * which first checks the operator setting importSerialParam.
 */
#include "gncserialportconfigform.h"

#include "ui_gncserialportconfigform.h"

#include "ovfcsprotocolbase.h"
#include "ovfcsrecords.h"
#include "ovstratelinstance.h"

#include <QtCore/QJsonObject>
#include <QtXml/QDomDocument>

using F = OvParamField;

namespace {

// Ports 2 to 8 are the only ones shown. Their records are 1 to 7, and record 0 (port 1) is never
// shown or accepted.
constexpr int kFirstPort = 2;
constexpr int kLastPort = 8;
// Every request, reply and stored record is exactly this size. The write command and acceptRecord
// check it.
constexpr int kRecordSize = 13;
const QString kElement = QStringLiteral("GNCSerialPortConfig");

// Function code of each combo item.
const QVector<int> kRxCodes = {0, 2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
// Combo index i stands for code kRxCodes[i] or kTxCodes[i]. The codes have gaps, so an index
// differs from its code: send index 5 is code 9, and receive index 7 is code 10.
const QVector<int> kTxCodes = {0, 2, 3, 4, 5, 9, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22};

// Returns 21 keys, one for each kRxCodes entry and in the same order. Port 4 replaces the keys at
// indices 0, 15 and 17 with keys of its own.
QStringList rxTexts(int port)
{
    QStringList ids = {"CmbGNCComRxDisable", "CmbGNCComRxForward", "CmbGNCComRxSIMPlatformTel",
                       "CmbGNCComRxUBLOX", "CmbGNCComRxNOVATEL", "CmbGNCComRxCustSatelliteRecv",
                       "CmbGNCComRxResevred", "CmbGNCComRxNacelle", "CmbGNCComRxDG3",
                       "CmbGNCComRxMCS", "CmbGNCComRxDG32", "CmbGNCComRxG3",
                       "CmbGNCComRxSlaveDataLink", "CmbGNCComRxMapingLidar",
                       "CmbGNCComRx5PinCamera", "CmbGNCComRxStandardGimbal",
                       "CmbGNCComRxExectuctorBus", "CmbGNCComRxUM982", "CmbGNCComRxEcuEp",
                       "CmbGNCComRxSBusServo", "CmbGNCComRxExtNavFD630"};
    if (port == 4) {
        ids[0] = QStringLiteral("CmbGNCComRxRS2");
        ids[15] = QStringLiteral("CmbGNCComRx5StandardGimbal");
        ids[17] = QStringLiteral("CmbGNCComRxU982");
    }
    return ids;
}

// Returns 17 keys to match kTxCodes. Port 4 replaces indices 0, 13 and 14.
QStringList txTexts(int port)
{
    QStringList ids = {"CmbGNCComTxDisable", "CmbGNCComTxForward", "CmbGNCComTxSIMPlatformCtrl",
                       "CmbGNCComTxPosVelAttNav", "CmbGNCComTxResevred", "CmbGNCComTxNacelle",
                       "CmbGNCComTxMCS", "CmbGNCComTxLocalRTK", "CmbGNCComTxG3",
                       "CmbGNCComTxSlaveDatalink", "CmbGNCComTxMapingLidar",
                       "CmbGNCComTx5PinCamera", "CmbGNCComTxStandardGimbal",
                       "CmbGNCComTx5ExecturctorBus", "CmbGNCComTx5EcuEp",
                       "CmbGNCComTx5SBusServo", "CmbGNCComTx5ExtNav"};
    if (port == 4) {
        ids[0] = QStringLiteral("CmbGNCComTxRS1");
        ids[13] = QStringLiteral("CmbGNCComTxExectuctorBus");
        ids[14] = QStringLiteral("CmbGNCComTxEcuEp");
    }
    return ids;
}

// Label names are spelled "BaduRate" for ports 2 and 3 and "BaudRate" for port 4 and above. Both
// portLabels and setPortRowVisible go through this function.
QString baudLabel(int port)
{
    return port <= 3 ? QStringLiteral("label_Com%1BaduRate").arg(port)
                     : QStringLiteral("label_Com%1BaudRate").arg(port);
}

// The three labels of a port row with their texts.
QVector<OvText> portLabels(int port, const char *rx, const char *tx, const char *baud)
{
    // Port 4, for example, gives label_Com4RxFun, label_Com4TxFun and label_Com4BaudRate, each
    // with a single text key.
    return {{QStringLiteral("label_Com%1RxFun").arg(port), {rx}},
            {QStringLiteral("label_Com%1TxFun").arg(port), {tx}},
            {baudLabel(port), {baud}}};
}

} // namespace

// The reply parsers capture page so they can reach its current protocol, which means the block
// must not be used after the page is gone.
QVector<OvParamBlock> GNCSerialPortConfigForm::blockTable(const GNCSerialPortConfigForm *page)
{
    OvParamBlock b;
    b.key = kElement;
    b.titleKey = QStringLiteral("MsgGNCSerialPortConfig");
    b.recordTitleKey = QStringLiteral("MsgGNCSerialPort"); // one port: "... serial port 2"
    b.length = kRecordSize;
    b.records = kLastPort; // ports 1..8, record = port - 1
    b.grid = true;
    b.recordName = QStringLiteral("COM%1");
    // In the files the ports form one element (object) with one "VerNo";
    // a field's name carries its port ("ComIndex1" in XML, "1ComIndex" in
    // JSON for COM2), and a port holds the fields of its family.
    b.setVerNo = true;
    // fileName subtracts the one added here, so the file suffix is the record index itself.
    b.flatName = [](const QString &field, int record, bool json) {
        return fileName(field, record + 1, json);
    };
    // A field is filed for a record only when fileFields lists it for that port and family. Port 3
    // on family 4 files PortType and InvLevel, while port 2 on family 0 files neither.
    b.flatField = [](const QString &field, int record, int family) {
        return fileFields(record + 1, family).contains(field);
    };
    b.group = QStringLiteral("group_GNCComConfig");
    b.useWidgets(QStringLiteral("Info"));
    b.limitsPath = QStringLiteral("GNCComFuncConfigForm");
    b.log.download = QStringLiteral("Download GNC SerialPort Configuration Parameter[%s]");
    b.log.downloadOk = QStringLiteral("Successful to download GNC SerialPort Configure parameter[%s]");
    b.log.downloadFailed = QStringLiteral("Failed to download GNC SerialPort Configure parameter[%s]");
    b.log.upload = QStringLiteral("Upload SerialPort Configuration parameter[%s][%s]");
    b.log.uploadResult = QStringLiteral("%s to upload GNC SerialPort Configure parameter[%s]");
    b.refusedText = QStringLiteral("MsgUploadingGNCComConfigFailed");

    // One port per request: read [DF][1][port], write [DE][13][record].
    b.command.read = [](OVFcsProtocolBase *p, int record) {
        // downloadGNCComConfig sets n to the length of the request it returns, and bytes takes
        // those n bytes.
        uchar n = 0;
        const uchar *sub = p->downloadGNCComConfig(uchar(record + 1), n);
        return OvParamCommand::bytes(sub, n);
    };
    b.command.write = [](OVFcsProtocolBase *p, int record, const QByteArray &bytes) {
        // For example, record 2 must start with byte 3. A record that fails this check gives an
        // empty array instead of a request.
        if (bytes.size() != kRecordSize || int(uchar(bytes.at(0))) != record + 1)
            return QByteArray(); // a record names its own port
        // After the check above, n is always 13.
        uchar n = uchar(bytes.size());
        const uchar *sub = p->uploadGNCComConfig(reinterpret_cast<const uchar *>(bytes.constData()), n);
        return OvParamCommand::bytes(sub, n);
    };
    b.command.readReplyId = OVFcsProtocolBase::ID_COM_CONFIG_GET;
    b.command.writeReplyId = OVFcsProtocolBase::ID_COM_CONFIG_SET;
    // A status in place of the record, or any other length, is no record;
    // an acknowledgement of another length is no acceptance.
    b.command.parseRead = [page](const uchar *sub, int, QByteArray &record) {
        // A missing protocol or a non-zero result from respondGetGNCComConfig gives -1. A reply
        // whose comIndex is 4 gives record 3.
        tGNCComConfigPara r;
        if (!page->protocol() || page->protocol()->respondGetGNCComConfig(sub, &r) != 0)
            return -1;
        // Zero-fills the record to 13 bytes before toBytes writes into it.
        record = QByteArray(kRecordSize, '\0');
        r.toBytes(reinterpret_cast<uchar *>(record.data()));
        // A comIndex of 0 gives -1, the same result as a failed parse.
        return int(r.comIndex) - 1; // the port it carries
    };
    b.command.parseWrite = [page](const uchar *sub, int) {
        // Returns the status the controller acknowledged, or -1 when there is no protocol or the
        // reply cannot be parsed.
        uchar status = 0;
        if (!page->protocol() || page->protocol()->respondSetGNCComConfig(sub, &status) != 0)
            return -1;
        return int(status);
    };
    // The chain, one request outstanding, 1000 ms each; the first time-out
    // or refusal ends it. Every port is a batch item of its own.
    b.walk.allRecords = true;
    b.walk.timeoutMs = 1000;
    b.walk.tries = 1;
    b.walk.skipUnread = true;
    b.walk.timeoutText = QStringLiteral("MsgDownloadTimeOut");
    b.walk.uploadTimeoutText = QStringLiteral("MsgUploadTimeOut");
    // A file need not hold every field of a port: what it lacks keeps its
    // value (a port without any is not taken at all).
    b.fields = {
        F::u8("ComIndex", 0).optional(),
        F::u8("ReceiveFeature", 1).combo("cmb_Com%1RxFunValue", kRxCodes).optional(),
        // The send byte travels whole; its editor shows the code (bits
        // 0..6), bit 7 is the mark the station sets on a pick.
        F::u8("SendFeature", 2).optional(),
        F::u8("SendCode", 2).bits(0x7F).combo("cmb_Com%1TxFunValue", kTxCodes).notInFiles(),
        F::u8("SendMark", 2).bits(0x80).notInFiles(),
        F::i32("BaudRate", 3)
            .spin("spinBox_Com%1BaduRateValue", "BaudRate", "label_Com%1BaudRateRange")
            .optional(),
        F::u8("PortType", 7).combo("cmb_Com%1TypeValue").optional(),
        // Bit 0 the receive line inverted, bit 1 the send line; the other
        // bits are the controller's.
        F::u8("InvLevel", 8).optional(),
        F::u8("InvRx", 8).bits(0x01).check("ChkCom%1RxInv").notInFiles(),
        F::u8("InvTx", 8).bits(0x02).check("ChkCom%1TxInv").notInFiles(),
        // bytes 9..12 are the controller's own: carried, never shown
    };
    // The fields cover bytes 0..8: ComIndex at 0, receive at 1, send at 2, an i32 baud rate at
    // 3..6, port type at 7 and line levels at 8. The fields marked notInFiles are bit views of
    // bytes that are filed whole as SendFeature and InvLevel. For example, a send byte of 0x89
    // shows code 9 (tx index 5) with SendMark set.
    return {b};
}

// Holds the texts that are the same for every family, including both function combos of every port
// from 2 to 8. Labels that depend on the family come from familyTexts in retranslate.
QVector<OvText> GNCSerialPortConfigForm::textTable()
{
    QVector<OvText> t = {
        {"group_GNCComConfig", {"GpbGNCSerailPortConfigure"}},
        {"gpbSerialFunc2", {"GpbSerialFunc2"}},
        {"label_Com5Type", {"LabCom5Type"}},
        {"label_Com3Type", {"LabCom3Type"}},
        {"btn_InfoDownload", {"BtnDownload"}},
        {"btn_InfoUpload", {"BtnUpload"}},
        {"btn_SerialFunc2Download", {"BtnDownload"}},
        {"btn_SerialFunc2Upload", {"BtnUpload"}},
    };
    // Both line-level boxes of COM3 say "inverted"; each sits on its line.
    const QString inverted = QStringLiteral("ChkCom3%1Inv");
    t.append({inverted.arg(QLatin1String("Rx")), {"ChkInvElecLevel"}});
    t.append({inverted.arg(QLatin1String("Tx")), {"ChkInvElecLevel"}});
    t += portLabels(2, "LabCom2RxFeature", "LabCom2TxFeature", "LabCom2BudRate");
    t += portLabels(3, "LabCom3RxFeature", "LabCom3TxFeature", "LabCom3BudRate");
    // Each port's combos get that port's own lists, so only port 4 gets the replaced keys.
    for (int port = kFirstPort; port <= kLastPort; ++port) {
        t.append({QStringLiteral("cmb_Com%1RxFunValue").arg(port), rxTexts(port)});
        t.append({QStringLiteral("cmb_Com%1TxFunValue").arg(port), txTexts(port)});
    }
    return t;
}

// Chooses label keys for ports 4, 5 and 7, and on family 7 also for ports 6 and 8. Family 4, for
// example, gets the RPM keys for port 4, FUNC1 for port 5, FUNC2 for port 7 and nothing for ports
// 6 and 8.
QVector<OvText> GNCSerialPortConfigForm::familyTexts(int family)
{
    QVector<OvText> t;
    if (family == 1 || family == 7)
        t += portLabels(4, "LabCom4RxFeature", "LabCom4TxFeature", "LabCom4BudRate");
    else
        t += portLabels(4, "LabRPM2API", "LabRPM1API", "LabRPMBudRate");
    if (family == 4)
        t += portLabels(5, "LabFUNC1Rcv", "LabFUNC1Send", "LabFUNC1BudRate");
    else if (family == 0 || family == 3)
        t += portLabels(5, "LabFUNCRcv", "LabFUNCSend", "LabFUNCBudRate");
    else
        t += portLabels(5, "LabCOM5RxFeature", "LabCOM5TxFeature", "LabCOM5BudRate");
    if (family == 4)
        t += portLabels(7, "LabFUNC2Rcv", "LabFUNC2Send", "LabFUNC2BaudRate");
    else
        t += portLabels(7, "LabCOM7RxFeature", "LabCOM7TxFeature", "LabCOM7BaudRate");
    if (family == 7) {
        t += portLabels(6, "LabCOM6RxFeature", "LabCOM6TxFeature", "LabCOM6BaudRate");
        t += portLabels(8, "LabCOM8RxFeature", "LabCOM8TxFeature", "LabCOM8BaudRate");
    }
    return t;
}

// recordsMoved returns records in this order. Family 4 has no COM2, and every chain shown ends its
// first part with COM3. Any family other than 4, 5 and 7, including an unknown value, gets the
// default chain.
QVector<int> GNCSerialPortConfigForm::portChain(int family)
{
    switch (family) {
    case 4: return {4, 5, 7, 3};
    case 5: return {2, 4, 5, 7, 3};
    case 7: return {2, 4, 5, 7, 3, 6, 8};
    default: return {2, 4, 5, 3};
    }
}

// Returns an empty list for a port outside the family's chain, so flatField files nothing for that
// port. Port 5 on family 5 gets the four common fields plus PortType, and port 6 on family 7 gets
// them plus InvLevel.
QStringList GNCSerialPortConfigForm::fileFields(int port, int family)
{
    if (!portChain(family).contains(port))
        return {};
    QStringList fields = {"ComIndex", "ReceiveFeature", "SendFeature", "BaudRate"};
    if ((port == 5 && family == 5) || (port == 3 && (family == 4 || family == 5)))
        fields << QStringLiteral("PortType");
    if (port == 3 || port == 6)
        fields << QStringLiteral("InvLevel");
    return fields;
}

// Port 5 with key "BaudRate" gives "BaudRate4" in XML and "4BaudRate" in JSON.
QString GNCSerialPortConfigForm::fileName(const QString &key, int port, bool json)
{
    const QString index = QString::number(port - 1);
    return json ? QStringLiteral("%1%2").arg(index, key) : QStringLiteral("%1%2").arg(key, index);
}

// Sets the item data of both type combos (item 0 to 0, item 1 to 1) before setBlocks registers the
// PortType combo. applyFamily then applies whatever hardwareType holds at this point.
GNCSerialPortConfigForm::GNCSerialPortConfigForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::GNCSerialPortConfigForm)
{
    ui->setupUi(this);
    for (QComboBox *combo : {ui->cmb_Com3TypeValue, ui->cmb_Com5TypeValue}) {
        combo->setItemData(0, 0);
        combo->setItemData(1, 1);
    }
    setBlocks(blockTable(this));
    setTexts(textTable());
    applyTexts(textTable());
    applyFamily();
}

GNCSerialPortConfigForm::~GNCSerialPortConfigForm()
{
    delete ui;
}

// Applies the family again after the base switches protocol, because the visible rows follow
// hardwareType.
void GNCSerialPortConfigForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    applyFamily();
}

// Retranslates after the family changes so that the new family's label texts are applied.
void GNCSerialPortConfigForm::refreshDeviceInfo()
{
    OvParamPage::refreshDeviceInfo();
    applyFamily();
    retranslate();
}

// familyTexts runs after the base, so its label keys are the last ones applied.
void GNCSerialPortConfigForm::retranslate()
{
    OvParamPage::retranslate();
    applyTexts(familyTexts(hardwareType));
}

// Ports in the chain are shown and enabled, and all other ports are hidden and disabled. The COM3
// type selector and the SerialFunc2 icon and buttons are hidden whatever the family.
void GNCSerialPortConfigForm::applyFamily()
{
    const QVector<int> chain = portChain(hardwareType);
    for (int port = kFirstPort; port <= kLastPort; ++port)
        setPortRowVisible(port, chain.contains(port));
    // The line standard of COM5 is chosen on family 5 boards only; COM3's
    // selector is never offered.
    const bool com5Type = hardwareType == 5;
    for (QWidget *w : {static_cast<QWidget *>(ui->label_Com5Type),
                       static_cast<QWidget *>(ui->cmb_Com5TypeValue)}) {
        if (com5Type)
            enableAndShow(w);
        else
            disableAndHide(w);
    }
    disableAndHide(ui->label_Com3Type);
    disableAndHide(ui->cmb_Com3TypeValue);
    disableAndHide(ui->label_SerialFunc2RxDataIcon);
    disableAndHide(ui->btn_SerialFunc2Download);
    disableAndHide(ui->btn_SerialFunc2Upload);
}

// Looks up the seven widgets of a port's row by name and skips any that findChild does not find.
void GNCSerialPortConfigForm::setPortRowVisible(int port, bool visible)
{
    const QStringList names = {QStringLiteral("label_Com%1RxFun"), QStringLiteral("cmb_Com%1RxFunValue"),
                               QStringLiteral("label_Com%1TxFun"), QStringLiteral("cmb_Com%1TxFunValue"),
                               QStringLiteral("spinBox_Com%1BaduRateValue"),
                               QStringLiteral("label_Com%1BaudRateRange")};
    QList<QWidget *> row;
    for (const QString &name : names)
        row << findChild<QWidget *>(name.arg(port));
    row << findChild<QWidget *>(baudLabel(port));
    for (QWidget *w : row) {
        if (!w)
            continue;
        if (visible)
            enableAndShow(w);
        else
            disableAndHide(w);
    }
}

// Ignores its block argument. Family 4, for example, gives records {3, 4, 6, 2}.
QVector<int> GNCSerialPortConfigForm::recordsMoved(int) const
{
    QVector<int> records;
    for (int port : portChain(hardwareType))
        records.append(port - 1);
    return records;
}

// Record 3 is accepted only with 13 bytes that start with 4. Record 0 is never accepted.
bool GNCSerialPortConfigForm::acceptRecord(int block, int record, const QByteArray &bytes) const
{
    return block == Ports && record >= kFirstPort - 1 && bytes.size() == kRecordSize
           && int(uchar(bytes.at(0))) == record + 1;
}

// Runs when the user picks an item. It compares the whole working send byte, mark bit included,
// with the picked code. For byte 0x05, picking index 4 (code 5) leaves it unchanged, while picking
// index 5 (code 9) sets SendMark to 1 for record port - 1.
void GNCSerialPortConfigForm::markSendPick(int port, int index)
{
    if (index < 0 || index >= kTxCodes.size())
        return; // the controller's own value, shown as itself
    // A record that has not been read is the wrong size, so nothing is marked.
    const QByteArray &working = unit(Ports, port - 1).working;
    if (working.size() != kRecordSize || uchar(working.at(2)) == kTxCodes.at(index))
        return;
    editWorking(Ports, SendMark, 1, port - 1);
}

// Each slot passes the number of its own port.
void GNCSerialPortConfigForm::on_cmb_Com2TxFunValue_activated(int index) { markSendPick(2, index); }
void GNCSerialPortConfigForm::on_cmb_Com3TxFunValue_activated(int index) { markSendPick(3, index); }
void GNCSerialPortConfigForm::on_cmb_Com4TxFunValue_activated(int index) { markSendPick(4, index); }
void GNCSerialPortConfigForm::on_cmb_Com5TxFunValue_activated(int index) { markSendPick(5, index); }
void GNCSerialPortConfigForm::on_cmb_Com6TxFunValue_activated(int index) { markSendPick(6, index); }
void GNCSerialPortConfigForm::on_cmb_Com7TxFunValue_activated(int index) { markSendPick(7, index); }
void GNCSerialPortConfigForm::on_cmb_Com8TxFunValue_activated(int index) { markSendPick(8, index); }

void GNCSerialPortConfigForm::on_btn_InfoDownload_clicked() { downloadBlock(Ports); }
void GNCSerialPortConfigForm::on_btn_InfoUpload_clicked() { uploadBlock(Ports); }

// ---- Files ------------------------------------------------------------------------

bool GNCSerialPortConfigForm::importFromXml(const QDomElement &parent)
{
    // Looks up each record in the single XML element. flatName supplies the per-port field names.
    return importPorts([&](int record) { return locateXml(parent, Ports, record); });
}

bool GNCSerialPortConfigForm::importFromJson(const QJsonObject &root)
{
    return importPorts([&](int record) { return locateJson(root, Ports, record); });
}

// The report variants ignore their flag and import exactly as the plain imports do.
bool GNCSerialPortConfigForm::importFromXmlReport(const QDomElement &parent, bool)
{
    return importFromXml(parent);
}

bool GNCSerialPortConfigForm::importFromJsonReport(const QJsonObject &root, bool)
{
    return importFromJson(root);
}

bool GNCSerialPortConfigForm::importPorts(const std::function<FileRecord(int record)> &locate)
{
    // Cleared so that errorText holds only this import's lines.
    errorText.clear();
    if (!OvStratelInstance::instance()->importSerialParam) {
        // Nothing is taken while the operator has not allowed it. That is
        // no failure of the import (the rest of the file counts), but the
        // operation log says it. What the station holds of the ports was
        // held before the import, maybe of another aircraft: the controller
        // keeps its own, and the boxes say the operator left them out.
        logLine(false, QStringLiteral("GNC SerialPort Configuration Parameter not imported: "
                                      "importing it is switched off"),
                {});
        leftOutOfImport(Ports);
        return true;
    }
    // Only the family's ports are read, and records of the other ports keep what the page holds.
    const QVector<int> ports = recordsMoved(Ports);
    if (ports.isEmpty())
        return true;
    // The file has one VerNo for all ports, so looking up the first chain port decides for the
    // whole set. On family 4 that is record 3.
    const FileRecord set = locate(ports.first());
    if (set.noValues) {
        for (int record : ports)
            passNoValues(locate(record), Ports, record);
        return true;
    }
    // If the element is absent or its VerNo is not positive, every chain port is marked not taken
    // and the import fails.
    if (!set.present || set.verNo <= 0) {
        addMissing(Ports);
        for (int record : ports)
            notTaken(Ports, record);
        return false;
    }
    bool all = true;
    for (int record : ports) {
        const int port = record + 1;
        FileRecord in = locate(record);
        bool any = false;
        // Keeps a copy of the original value function first, so the wrapper calls the original
        // rather than itself. The wrapper records whether any field of this port was found in the
        // file.
        const auto value = in.value;
        in.value = [&](const OvParamField &f, double &v) {
            const FileValue got = value(f, v);
            any = any || got != Missing;
            return got;
        };
        // readRecord fills scratch. It is committed only when at least one field was found and the
        // read succeeded.
        QByteArray scratch;
        const bool read = readRecord(in, Ports, record, scratch);
        const QString line = indent + QStringLiteral("COM%1: ").arg(port);
        // This check comes first, so a port that is absent from the file is reported as not in the
        // file even if the read also failed.
        if (!any) {
            errorText += line + tr("MsgSerialPortNotInFile") + QLatin1Char('\n');
            notTaken(Ports, record);
            all = false;
        } else if (!read) {
            errorText += line + tr("MsgSerialPortUnreadable") + QLatin1Char('\n');
            notTaken(Ports, record);
            all = false;
        } else {
            // Commits the record with the VerNo the file gave and the bits it held.
            commitFileRecord(Ports, record, scratch, in.verNo, bitsInFile(in, Ports));
        }
    }
    // Returns false if any port was not taken, but the ports that were taken stay committed.
    return all;
}
