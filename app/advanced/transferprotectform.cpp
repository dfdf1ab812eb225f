/*
 * Declares the quad-plane transfer protection block, a three-byte record with a one-byte switch at
 * offset 0 and a 16-bit time-out at offset 1, and binds the page's two buttons to it.
 */
#include "transferprotectform.h"

#include "ui_transferprotectform.h"

using F = OvParamField;

QVector<OvParamBlock> TransferProtectForm::blockTable()
{
    // Offsets, not the order of the field list, place each value: TimeOut is listed first yet sits
    // at byte 1, after the switch byte.
    OvParamBlock b = OvParamBlock::inGroup("TransferProtect", "MsgTransferProtect", OvQP, 0x0094, 3,
                                           "groupBox_TransProtInfoCtrlPara", "TransProtInfo");
    b.limitsPath = QStringLiteral("TransferProtectForm");
    b.log = OvParamLogLines::phrased(QStringLiteral("QP Transfer Protection parameter"),
                                     QStringLiteral("QP Transfer Protection parameter"),
                                     QStringLiteral("QP Transfer Protection parameter "));
    // The files name the time-out first.
    b.fields = {
        F::u16("TimeOut", 1).spinRow("TimeOut", "TimeOut"),
        F::u8("TimeOutProtect", 0).combo("cmb_TransProtValue"),
    };
    return {b};
}

QVector<OvText> TransferProtectForm::textTable()
{
    // The combo's two texts stand for the switch's two states.
    return {{"cmb_TransProtValue", {"LitClose", "LitOpen"}}};
}

TransferProtectForm::TransferProtectForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::TransferProtectForm)
{
    ui->setupUi(this);
    // A garbled acknowledgement fails the batch item at once.
    badAckFailsBatchItem = true;
    setBlocks(blockTable());
    setTexts(textTable());
    applyTexts(textTable());
}

TransferProtectForm::~TransferProtectForm()
{
    delete ui;
}

void TransferProtectForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// Transfer is 0, the block's only index in blockTable.
void TransferProtectForm::on_btn_TransProtInfoDownload_clicked() { downloadBlock(Transfer); }
void TransferProtectForm::on_btn_TransProtInfoUpload_clicked() { uploadBlock(Transfer); }
