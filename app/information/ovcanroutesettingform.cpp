/*
 * Describes the CAN routing page to the generic page engine as one block of five per-channel
 * records plus one action, and adds the button handlers and the intake of device records.
 * blockTable() tells the engine how to build the read and set commands for a channel and how to
 * check their replies. The constructor registers the block and the pull action. The set button
 * checks the typed numbers, writes them into the working record and lets the engine upload. The
 * pull button stores m_pullRecord before runAction, because the action's request lambda reads it
 * when it sends. handleOwnSubframe shows a device record only when it comes from the CAN id typed
 * at that moment.
 */
#include "ovcanroutesettingform.h"

#include "ui_ovcanroutesettingform.h"

#include "ovdialogservice.h"
#include "ovtwinklelabel.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

namespace {

// Also the number of items in the channel selector and the block's record count.
constexpr int kChannels = 5;
// The preference record as the controller sends it: the channel, then the
// seven bytes the page keeps per channel.
constexpr int kRecordSize = 8;
// 8 - 1: the channel byte is left out of what the page keeps.
constexpr int kPrefSize = kRecordSize - 1;
// CAN id (2 bytes), mix flag, encryption flag and four zero bytes.
constexpr int kPullSize = 8;
// Used as the field's lower fallback limit and by the set button's check.
constexpr quint16 kShortestPeriodMs = 200;

} // namespace

QVector<OvParamBlock> OvCANRouteSettingForm::blockTable()
{
    using F = OvParamField;
    OvParamBlock pref;
    pref.key = QStringLiteral("CANRoutePreference");
    pref.titleKey = QStringLiteral("GpbCANRoute");
    pref.length = kPrefSize;
    pref.records = kChannels;
    pref.selector = QStringLiteral("comboBox_RCHId");
    pref.lamp = QStringLiteral("label_CANPrefRxDataIcon");
    pref.downloadButton = QStringLiteral("btn_ReadCANPref");
    pref.uploadButton = QStringLiteral("btn_SetCANPref");
    pref.inBatch = false;
    pref.inFiles = false;
    pref.needsData = false; // the operator may set a channel without reading it
    pref.log.download = QStringLiteral("Read CAN Preference Setting");
    pref.log.upload = QStringLiteral("Set CAN Preference Setting");
    // Offsets inside the 7 kept bytes: Enable 0, CANId 1–2, MixFlag 3, Encrypt 4, TelPeriod 5–6,
    // so the fields fill all seven bytes.
    pref.fields = {
        F::u8("Enable", 0).combo("comboBox_REnable"),
        F::u16("CANId", 1).line("lineEdit_RCANId").fallbackLimits(0, 65535),
        F::u8("MixFlag", 3).combo("comboBox_RMixFlag"),
        F::u8("Encrypt", 4).combo("comboBox_REncypt"),
        F::u16("TelPeriod", 5).line("lineEdit_RTelFreq").fallbackLimits(kShortestPeriodMs, 65535),
    };
    pref.command.read = [](OVFcsProtocolBase *p, int channel) {
        uchar len = 0;
        // The record index the engine passes is the channel number; the protocol call sets len.
        const uchar *sub = p->packReadCANDevPref(uchar(channel), len);
        return OvParamCommand::bytes(sub, len);
    };
    pref.command.write = [](OVFcsProtocolBase *p, int channel, const QByteArray &bytes) {
        // A record of any other size builds no command bytes.
        if (bytes.size() != kPrefSize)
            return QByteArray();
        // The channel goes before the seven bytes: channel 3 gives [3][7 bytes], the 8 bytes that
        // len states.
        const QByteArray record = QByteArray(1, char(channel)) + bytes;
        uchar len = kRecordSize;
        const uchar *sub = p->packSetCANDevPref(reinterpret_cast<const uchar *>(record.constData()), len);
        return OvParamCommand::bytes(sub, len);
    };
    pref.command.readReplyId = OVFcsProtocolBase::ID_CAN_READ_PREF;
    pref.command.writeReplyId = OVFcsProtocolBase::ID_CAN_SET_PREF;
    // [5E][8][channel][7 bytes]: the channel's record.
    pref.command.parseRead = [](const uchar *sub, int subLen, QByteArray &record) {
        // Needs id, length byte 8 and the 8 record bytes, so subLen 10. The channel comes back
        // from the reply's own byte, so the record is filed under the channel the controller
        // names, not the one asked for.
        if (subLen != 2 + kRecordSize || sub[1] != kRecordSize)
            return -1;
        record = QByteArray(reinterpret_cast<const char *>(sub) + 3, kPrefSize);
        return int(sub[2]);
    };
    // [5D][1][status]
    pref.command.parseWrite = [](const uchar *sub, int subLen) {
        // The reply's status byte; -1 marks a reply of the wrong shape.
        return subLen == 3 && sub[1] == 1 ? int(sub[2]) : -1;
    };
    // One try of one second per channel read or set.
    pref.walk.timeoutMs = 1000;
    pref.walk.tries = 1;
    return {pref};
}

QVector<OvText> OvCANRouteSettingForm::textTable()
{
    const QStringList mix{QStringLiteral("LitNoMixed"), QStringLiteral("LitMixed")};
    const QStringList encryption{QStringLiteral("LitNoEncypted"), QStringLiteral("LitEncypted")};
    return {
        {"groupBox_CANRoute", {"GpbCANRoute"}},
        {"label_PullDevInfo", {"LabPullCANInfo"}},
        {"label_RCHIdx", {"LabCHId"}},
        {"label_REnable", {"LabEnable"}},
        {"label_RCANId", {"LabCANId"}},
        {"label_SCANId", {"LabCANId"}},
        {"label_RMixFlag", {"LabMixFlag"}},
        {"label_SMixFlag", {"LabMixFlag"}},
        {"label_REncrypt", {"LabEncypt"}},
        {"label_SEncrypt", {"LabEncypt"}},
        {"label_RTelFreq", {"LabTelFreq"}},
        {"btn_ReadCANPref", {"BtnRead"}},
        {"btn_SetCANPref", {"BtnSet"}},
        {"btn_PullCANDevInfo", {"BtnPull"}},
        {"comboBox_REnable", {"LitClose", "LitOpen"}},
        {"comboBox_RMixFlag", mix},
        {"comboBox_SMixFlag", mix},
        {"comboBox_REncypt", encryption},
        {"comboBox_SEncypt", encryption},
    };
}

OvCANRouteSettingForm::OvCANRouteSettingForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvCANRouteSettingForm)
{
    ui->setupUi(this);
    // Items 0–4, so the selector's index equals the channel number.
    for (int channel = 0; channel < kChannels; ++channel)
        ui->comboBox_RCHId->addItem(QString::number(channel));
    // The lists are there before the first record is shown.
    applyTexts(textTable());
    setBlocks(blockTable());
    setTexts(textTable());

    OvParamAction pull;
    pull.titleKey = QStringLiteral("LabPullCANInfo");
    // The pull record is read when the action sends, not when it is registered. Without a full
    // 8-byte record no request goes out.
    pull.request = [this](OVFcsProtocolBase *p) {
        if (m_pullRecord.size() != kPullSize)
            return QByteArray();
        uchar len = kPullSize;
        const uchar *sub = p->packPullCANInfo(reinterpret_cast<const uchar *>(m_pullRecord.constData()), len);
        return OvParamCommand::bytes(sub, len);
    };
    pull.replyId = OVFcsProtocolBase::ID_CAN_PULL_INFO;
    pull.timeoutMs = 1000;
    pull.lamp = QStringLiteral("label_PullCANInfoRxDataIcon");
    pull.sentLine = QStringLiteral("Pull CAN Device Information");
    setActions({pull});
}

OvCANRouteSettingForm::~OvCANRouteSettingForm()
{
    delete ui;
}

void OvCANRouteSettingForm::retranslate()
{
    // Designer texts first, then the engine's text handling, which runs after them.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

bool OvCANRouteSettingForm::readU16(const QString &text, quint16 &value)
{
    bool ok = false;
    // Trimmed decimal only: " 513 " gives 513, while "0x201", "-1" or "" fail.
    const uint v = text.trimmed().toUInt(&ok, 10);
    // 70000 is refused rather than cut down to 4464.
    if (!ok || v > 0xFFFF)
        return false;
    value = quint16(v);
    return true;
}

void OvCANRouteSettingForm::refuse(const char *textId)
{
    OvDialogService::information(nullptr, tr("MsgInfo"), tr(textId), QMessageBox::Ok);
}

void OvCANRouteSettingForm::on_btn_ReadCANPref_clicked()
{
    downloadBlock(Preference);
}

void OvCANRouteSettingForm::on_btn_SetCANPref_clicked()
{
    // The checks run in order: a bad CAN id stops the set before the period is looked at.
    quint16 canId = 0;
    quint16 period = 0;
    if (!readU16(ui->lineEdit_RCANId->text(), canId)) {
        refuse("MsgUnknwonCANId");
        return;
    }
    // A period that parses but is below 200, such as 150, is refused like text that does not
    // parse.
    if (!readU16(ui->lineEdit_RTelFreq->text(), period) || period < kShortestPeriodMs) {
        refuse("MsgUnknwonTelFreq");
        return;
    }
    // What the edits show is what goes out, also when an edit is not
    // finished yet.
    editWorking(Preference, CanId, canId);
    // Only the two line-edit fields are taken from the edits here; the combo fields stay as the
    // working record holds them.
    editWorking(Preference, TelPeriod, period);
    uploadBlock(Preference);
}

void OvCANRouteSettingForm::on_btn_PullCANDevInfo_clicked()
{
    quint16 canId = 0;
    if (!readU16(ui->lineEdit_SCANID->text(), canId)) {
        refuse("MsgUnknwonCANId");
        return;
    }
    // Bytes 4–7 stay zero.
    QByteArray record(kPullSize, '\0');
    KrBytes::putU16(reinterpret_cast<uchar *>(record.data()), canId);
    // qMax turns the -1 of a combo with no current item into 0.
    record[2] = char(qMax(0, ui->comboBox_SMixFlag->currentIndex()));
    record[3] = char(qMax(0, ui->comboBox_SEncypt->currentIndex()));
    // Stored before runAction, because the action's request lambda reads this member.
    m_pullRecord = record;
    runAction(Pull);
}

bool OvCANRouteSettingForm::handleOwnSubframe(const uchar *sub, int subLen)
{
    // A device's record: shown when it is the device asked for now.
    if (sub[0] != OVFcsProtocolBase::ID_CAN_TRANS_RESP)
        return false;
    // A frame that is too short, or one that arrives with no protocol set, still returns true, but
    // nothing is shown.
    if (subLen < 5 || !protocol())
        return true;
    // The buffer size is passed as the decoder's limit.
    uchar data[256];
    ushort code = 0;
    ushort len = 0;
    quint16 wanted = 0;
    // The record is dropped when decoding fails, when the typed id is not a valid number now, or
    // when it comes from another device. The id is read again at arrival, so changing the edit
    // after the pull also drops the answer.
    if (protocol()->respondCANTransResponse(sub, code, data, int(sizeof data), len) != 0
        || !readU16(ui->lineEdit_SCANID->text(), wanted) || code != wanted)
        return true;
    ui->textBrowser_CANInfo->setText(
        QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(data), len).toHex()));
    ui->label_CANDataRxDataIcon->setColor(Qt::green);
    ui->label_CANDataRxDataIcon->flash();
    return true;
}
