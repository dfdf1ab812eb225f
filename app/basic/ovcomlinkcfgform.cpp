#include "ovcomlinkcfgform.h"

#include "ui_ovcomlinkcfgform.h"

#include "ovstratelinstance.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QSignalBlocker>

using F = OvParamField;

namespace {

// Offered rates in Hz, in list order; the last two only with the
// advanced-device switch. The wire carries the period, 1000 / rate ms.
const QVector<int> kRates = {10, 5, 25, 1, 2};
constexpr int kBasicRates = 3;
constexpr int kMsPerSecond = 1000;
// The record: the period in ms as the controller holds it.
constexpr int kRecordSize = 2;

QVector<int> periodsOf(const QVector<int> &rates)
{
    QVector<int> periods;
    for (int rate : rates)
        periods << kMsPerSecond / rate;
    return periods;
}

} // namespace

QVector<OvParamBlock> OvComLinkCfgForm::blockTable()
{
    // The telemetry rate. The record is the period the controller holds;
    // the list shows each period as its rate in Hz, and the files hold the
    // rate. A period that no offered rate stands for exactly (99 ms, 300 ms,
    // 0, 2000 ms) is shown marked as an item of its own and goes back
    // unchanged; one the operator picks, or a file's rate, is sent as
    // 1000 / rate. A period no whole rate gives back is in the files
    // without values.
    OvParamBlock period;
    period.key = QStringLiteral("FcsTeleCycle");
    period.titleKey = QStringLiteral("MsgTeleCycle");
    period.length = kRecordSize;
    period.initial = QByteArray(kRecordSize, '\0');
    KrBytes::putU16(reinterpret_cast<uchar *>(period.initial.data()),
                    quint16(kMsPerSecond / kRates.first()));
    period.group = QStringLiteral("group_TelPeriod");
    period.useWidgets(QStringLiteral("TelPeriodInfo"), QStringLiteral("TelPeriodInfor"));
    period.log.download = QStringLiteral("Download Telemetery Period");
    period.log.downloadOk = QStringLiteral("Success to download tele period[%s]");
    period.log.downloadFailed = QStringLiteral("Fail to download tele period[%s]");
    period.log.upload = QStringLiteral("Upload Telemetery Period[Manual]");
    period.log.uploadResult = QStringLiteral("%s to upload Telemetery Period[%s]");
    period.log.uploadOkWord = QStringLiteral("Success");
    period.log.uploadFailedWord = QStringLiteral("Failed");
    period.jsonVerNoText = true;
    period.needsData = false;
    period.refusedText = QStringLiteral("MsgUploadingSetTelPeriodFailed");
    period.fields = {
        F::u16("teleCycle", 0)
            .combo("cmb_TelPeriodInfoValue", periodsOf(kRates))
            .asRate(kMsPerSecond, QStringLiteral("ms"))
            .asJsonNumber(),
    };
    period.command.read = OvParamCommand::plainRead(&OVFcsProtocolBase::getTelPeriod);
    period.command.write = [](OVFcsProtocolBase *p, int, const QByteArray &record) {
        if (record.size() != kRecordSize)
            return QByteArray();
        uchar len = 0;
        const uchar *sub =
            p->setTelPeriod(KrBytes::getU16(reinterpret_cast<const uchar *>(record.constData())), len);
        return OvParamCommand::bytes(sub, len);
    };
    period.command.readReplyId = OVFcsProtocolBase::ID_GET_TEL_PERIOD;
    period.command.writeReplyId = OVFcsProtocolBase::ID_SET_TEL_PERIOD;
    period.command.parseRead = [this](const uchar *sub, int subLen, QByteArray &record) {
        // Only the two-byte form carries a period; a one-byte reply is a
        // device status and tells nothing about the rate. Any period is
        // taken, the list's or not.
        int ms = 0;
        if (!protocol() || subLen != 4 || protocol()->respondGetTelPeriod(sub, ms) != 0)
            return -1;
        record = QByteArray(kRecordSize, '\0');
        KrBytes::putU16(reinterpret_cast<uchar *>(record.data()), quint16(ms));
        return 0;
    };
    period.command.parseWrite = [this](const uchar *sub, int) {
        uchar status = 0;
        if (!protocol() || protocol()->respondSetTelPeriod(sub, &status) != 0)
            return -1;
        return int(status);
    };

    // The multi-aircraft id switch: byte 0 of the 16-byte id record, shown
    // by the two radio buttons (not 0 = enabled).
    OvParamBlock fcsId;
    fcsId.length = tGetFcsDevIdAck::Size;
    fcsId.group = QStringLiteral("group_MultiPlaneInfo");
    fcsId.useWidgets(QStringLiteral("MultiPlaneInfo"));
    fcsId.log.download = QStringLiteral("Download Multi-Plane FcsID[Manual]");
    fcsId.log.downloadOk = QStringLiteral("Success to download Multi-Plane FcsID[%s]");
    fcsId.log.downloadFailed = QStringLiteral("Fail to download Multi-Plane FcsID[%s]");
    fcsId.log.upload = QStringLiteral("Upload Multi-Plane FcsID[Manual]");
    fcsId.log.uploadResult = QStringLiteral("%s to upload Multi-Plane FcsID[%s]");
    fcsId.log.uploadOkWord = QStringLiteral("Success");
    fcsId.log.uploadFailedWord = QStringLiteral("Fail");
    fcsId.uploadInBatch = false;
    fcsId.inFiles = false;
    fcsId.needsData = false;
    fcsId.refusedText = QStringLiteral("MsgUploadingSetMultiPlaneFcsIdFailed");
    fcsId.fields = {F::u8("Enabled", 0)};
    fcsId.command.read = OvParamCommand::plainRead(&OVFcsProtocolBase::getMulitPlaneFcsId);
    fcsId.command.write = [](OVFcsProtocolBase *p, int, const QByteArray &record) {
        if (record.isEmpty())
            return QByteArray();
        uchar len = 0;
        const uchar *sub = p->setMulitPlaneFcsId(record.at(0) != 0 ? 1 : 0, len);
        return OvParamCommand::bytes(sub, len);
    };
    fcsId.command.readReplyId = OVFcsProtocolBase::ID_GET_FCS_ID;
    fcsId.command.writeReplyId = OVFcsProtocolBase::ID_SET_FCS_ID;
    fcsId.command.parseRead = [this](const uchar *sub, int, QByteArray &record) {
        tGetFcsDevIdAck ack;
        if (!protocol() || protocol()->respondGetMulitPlaneFcsId(sub, &ack) != 0)
            return -1;
        record = QByteArray(tGetFcsDevIdAck::Size, '\0');
        ack.toBytes(reinterpret_cast<uchar *>(record.data()));
        return 0;
    };
    fcsId.command.parseWrite = [this](const uchar *sub, int) {
        uchar status = 0;
        if (!protocol() || protocol()->respondSetMulitPlaneFcsId(sub, &status) != 0)
            return -1;
        return int(status);
    };

    return {period, fcsId};
}

OvComLinkCfgForm::OvComLinkCfgForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvComLinkCfgForm)
{
    ui->setupUi(this);
    reportsUnderPageTitle = true;
    fillRateList();
    setBlocks(blockTable());
    selectRecord(TelPeriod, 0);
    selectRecord(MultiPlaneId, 0);
    // Programmatic checks (showing a record) emit no clicked().
    connect(ui->rBtn_MPEnabled, &QAbstractButton::clicked, this,
            &OvComLinkCfgForm::onMultiPlaneChosen);
    connect(ui->rBtn_MPDisabled, &QAbstractButton::clicked, this,
            &OvComLinkCfgForm::onMultiPlaneChosen);
}

OvComLinkCfgForm::~OvComLinkCfgForm()
{
    delete ui;
}

void OvComLinkCfgForm::fillRateList()
{
    const int offered =
        OvStratelInstance::instance()->advDevFeature() ? kRates.size() : kBasicRates;
    m_telRates = kRates.mid(0, offered);
    QComboBox *box = ui->cmb_TelPeriodInfoValue;
    const QSignalBlocker blocker(box);
    box->clear();
    for (int rate : qAsConst(m_telRates))
        box->addItem(QString::number(rate), kMsPerSecond / rate);
    if (!blocks().isEmpty())
        selectRecord(TelPeriod, 0);
}

void OvComLinkCfgForm::retranslate()
{
    ui->retranslateUi(this);
    fillRateList();
    OvParamPage::retranslate();
}

void OvComLinkCfgForm::recordShown(int block, int record)
{
    if (block != MultiPlaneId)
        return;
    const QByteArray &bytes = unit(block, record).working;
    const bool enabled = !bytes.isEmpty() && bytes.at(0) != 0;
    (enabled ? ui->rBtn_MPEnabled : ui->rBtn_MPDisabled)->setChecked(true);
}

void OvComLinkCfgForm::onMultiPlaneChosen()
{
    editWorking(MultiPlaneId, 0, ui->rBtn_MPEnabled->isChecked() ? 1 : 0);
}

bool OvComLinkCfgForm::importFromXmlReport(const QDomElement &parent, bool)
{
    clearSyncState();
    return OvParamPage::importFromXmlReport(parent, true);
}

bool OvComLinkCfgForm::importFromJsonReport(const QJsonObject &root, bool)
{
    clearSyncState();
    return OvParamPage::importFromJsonReport(root, true);
}

void OvComLinkCfgForm::on_btn_TelPeriodInfoDownload_clicked() { downloadBlock(TelPeriod); }
void OvComLinkCfgForm::on_btn_TelPeriodInfoUpload_clicked() { uploadBlock(TelPeriod); }
void OvComLinkCfgForm::on_btn_MultiPlaneInfoDownload_clicked() { downloadBlock(MultiPlaneId); }
void OvComLinkCfgForm::on_btn_MultiPlaneInfoUpload_clicked() { uploadBlock(MultiPlaneId); }
