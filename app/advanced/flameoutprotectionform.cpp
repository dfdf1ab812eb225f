/*
 * Describes the two flame-out protection blocks for fixed wings and quad-planes, which share one
 * limits path, and hands them with one combo's texts to OvParamPage. The first block's u8 switch
 * and u16 threshold fill its 3 bytes exactly. The second block's fields cover only bytes 0..5 of
 * its 16. The constructor sets the base flag badAckFailsBatchItem before it registers the blocks.
 */
#include "flameoutprotectionform.h"

#include "ui_flameoutprotectionform.h"

using F = OvParamField;

QVector<OvParamBlock> FlameoutProtectionForm::blockTable()
{
    // The u8 at offset 0 and the u16 at 1..2 take up all 3 bytes.
    OvParamBlock info = OvParamBlock::inGroup("FlameoutInfo", "MsgFlameoutInfo", OvFW | OvQP, 0x0023, 3,
                                              "groupBox_InfoCtrlPara", "Info");
    info.limitsPath = QStringLiteral("FlameoutProtectionForm");
    // The third phrase ends in a blank, as in the other pages built on phrased.
    info.log = OvParamLogLines::phrased(QStringLiteral("Flameout Protection parameter"),
                                        QStringLiteral("Flameout Protection control parameter"),
                                        QStringLiteral("Flameout Protection parameter "));
    info.fields = {
        F::u8("EnableMode", 0).combo("cmb_EnableModeValue"),
        F::u16("RPMThreshold", 1).spinRow("RPMTh", "RPMThreshold"),
    };

    OvParamBlock ex = OvParamBlock::inGroup("FlameoutExInfo", "MsgFlameoutExInfo", OvFW | OvQP, 0x00AE, 16,
                                            "groupBox_FLPEPara", "FLPEInfo");
    ex.limitsPath = QStringLiteral("FlameoutProtectionForm");
    ex.log = OvParamLogLines::phrased(QStringLiteral("External Flameout Protection parameter"),
                                      QStringLiteral("External Flameout Protection parameter"),
                                      QStringLiteral("External Flameout Protection parameter "));
    // Scaling by 0.001 shows a stored 2500 as 2.5. Because the field is a u16, the largest value
    // it can hold is 65535, shown as 65.535.
    ex.fields = {
        F::f32("ThrottleTh", 0).doubleSpinRow("FLPEThrThrd", "FLPEThrottleThreshold"),
        // Milliseconds, shown in seconds.
        F::u16("HoldTime", 4).scaled(0.001).doubleSpinRow("FLPEHoldTime", "FLPEHoldTime"),
        // bytes 6..15 are the controller's own
    };
    return {info, ex};
}

QVector<OvText> FlameoutProtectionForm::textTable()
{
    // Item 0 is the disable text and item 1 the enable text.
    return {{"cmb_EnableModeValue", {"LitDisable", "LitEnable"}}};
}

// Builds the form, then sets the flag before setBlocks, then registers and applies the texts.
FlameoutProtectionForm::FlameoutProtectionForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::FlameoutProtectionForm)
{
    ui->setupUi(this);
    // A garbled acknowledgement fails the batch item at once.
    badAckFailsBatchItem = true;
    setBlocks(blockTable());
    setTexts(textTable());
    applyTexts(textTable());
}

FlameoutProtectionForm::~FlameoutProtectionForm()
{
    delete ui;
}

void FlameoutProtectionForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void FlameoutProtectionForm::on_btn_InfoDownload_clicked() { downloadBlock(Flameout); }
void FlameoutProtectionForm::on_btn_InfoUpload_clicked() { uploadBlock(Flameout); }
void FlameoutProtectionForm::on_btn_FLPEInfoDownload_clicked() { downloadBlock(FlameoutEx); }
void FlameoutProtectionForm::on_btn_FLPEInfoUpload_clicked() { uploadBlock(FlameoutEx); }
