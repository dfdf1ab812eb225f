/*
 * Describes the quad-plane conversion parameters as one block and wires the page's two buttons to
 * it. blockTable spells every block property out by hand, including its five log lines, and lays
 * six fields over 21 bytes; textTable names the translation key of each label, unit and button.
 * The constructor sizes the page's receive queue before it registers the block and the texts.
 */
#include "qpconvertctrlform.h"

#include "ui_qpconvertctrlform.h"

using F = OvParamField;

namespace {

// Received packages the page holds until the GUI thread takes them.
constexpr quint16 kQueueItemSize = 260;
// Both constants go to receiveQueue.resize in the constructor, the item size first and the slot
// count second.
constexpr quint16 kQueueSlots = 20;

} // namespace

QVector<OvParamBlock> QpConvertCtrlForm::blockTable()
{
    OvParamBlock b;
    b.key = QStringLiteral("Convert");
    b.titleKey = QStringLiteral("MsgConvert");
    b.vehicles = OvQP;
    b.id = 0x96;
    // 21 bytes: floats at 0 and 4, the one-byte wait at 8, then floats at 9, 13 and 17, the last
    // ending at byte 21.
    b.length = 21;
    b.group = QStringLiteral("groupBox_QpConvertPara");
    b.useWidgets(QStringLiteral("QpConvert"));
    b.limitsPath = QStringLiteral("QpConvertCtrlForm/Convert");
    // The download lines carry one %s placeholder each and the upload line two.
    b.log.download = QStringLiteral("Download Qp Convert parameter[%s]");
    b.log.downloadOk = QStringLiteral("Successful to download QP Convert parameter[%s]");
    b.log.downloadFailed = QStringLiteral("Failed to download QP Convert parameter[%s]");
    b.log.upload = QStringLiteral("Upload Qp Convert parameter[%s][%s]");
    b.log.uploadResult = QStringLiteral("%s to upload QP Convert parameter [%s]");
    // The file keys, the limits elements and the editors name two of the
    // values apart.
    b.fields = {
        F::f32("MRClimbHeight", 0).doubleSpinRow("MRClimbHeight", "MRClimbHeight"),
        F::f32("MRClimbSpeed", 4).doubleSpinRow("MRClimbSpeed", "MRClimbSpeed"),
        F::u8("WaitTime", 8).spinRow("WaitTime", "WaitTime"),
        F::f32("TransferThrottle", 9).doubleSpinRow("TransThrottle", "TransThrottle"),
        F::f32("FWIncreasedClimbHeight", 13)
            .doubleSpinRow("FWClimbHeightInc", "FWIncresedClimbHeight"),
        F::f32("FWClimbPitch", 17).doubleSpinRow("FWClimbPitch", "FWClimbPitch"),
    };
    return {b};
}

QVector<OvText> QpConvertCtrlForm::textTable()
{
    return {
        {"groupBox_QpConvertPara", {"GpbQpConvertPara"}},
        {"label_MRClimbHeight", {"LabMRClimbHeight"}},
        {"label_MRClimbSpeed", {"LabMRClimbSpeed"}},
        {"label_WaitTime", {"LabWaitTime"}},
        {"label_TransThrottle", {"LabTransThrottle"}},
        {"label_FWClimbHeightInc", {"LabFWClimbHeightInc"}},
        {"label_FWClimbPitch", {"LabFWClimbPitch"}},
        {"label_MRClimbHeightUnit", {"LabMeter"}},
        {"label_MRClimbSpeedUnit", {"LabMeterPerSec"}},
        {"label_WaitTimeUnit", {"LabSec"}},
        {"label_TransThrottleUnit", {"LabPer"}},
        {"label_FWClimbHeightIncUnit", {"LabMeter"}},
        {"label_FWClimbPitchUnit", {"LabDeg"}},
        {"btn_QpConvertDownload", {"BtnDownload"}},
        {"btn_QpConvertUpload", {"BtnUpload"}},
    };
}

QpConvertCtrlForm::QpConvertCtrlForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::QpConvertCtrlForm)
{
    ui->setupUi(this);
    receiveQueue.resize(kQueueItemSize, kQueueSlots);
    // A garbled acknowledgement of a batch upload fails the item at once.
    badAckFailsBatchItem = true;
    setBlocks(blockTable());
    setTexts(textTable());
}

QpConvertCtrlForm::~QpConvertCtrlForm()
{
    delete ui;
}

// The page has a single block, so both buttons address index 0.
void QpConvertCtrlForm::on_btn_QpConvertDownload_clicked() { downloadBlock(0); }
void QpConvertCtrlForm::on_btn_QpConvertUpload_clicked() { uploadBlock(0); }
