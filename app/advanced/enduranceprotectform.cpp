/*
 * Sets up the single endurance-protection block for every vehicle type and the per-vehicle item
 * texts of its mode combo, and hands both to OvParamPage. The base does the transfers and the file
 * work, and the two buttons read and write this one block.
 */
#include "enduranceprotectform.h"

#include "ui_enduranceprotectform.h"

using F = OvParamField;

// The 5 bytes are a u8 mode at offset 0 and a u32 timeout at 1..4. The timeout has fallback limits
// of 0 to 100. Unlike the other blocks shown, this one also sets jsonKey.
QVector<OvParamBlock> EnduranceProtectForm::blockTable()
{
    OvParamBlock b = OvParamBlock::inGroup("Info", "MsgEnduranceProtect", OvAllVehicles, 0x00F5, 5,
                                           "groupBox_EnduranceProtPara", "Durance");
    b.jsonKey = QStringLiteral("EnduranceProtectForm");
    b.limitsPath = QStringLiteral("EnduranceProtectForm");
    b.log = OvParamLogLines::phrased(QStringLiteral("Endurance Protect parameter"),
                                     QStringLiteral("Durance Protect parameter"),
                                     QStringLiteral("Endurance Protect parameter"));
    b.fields = {
        F::u8("JumpMode", 0).combo("cmb_JumpModeValue"),
        // Seconds in 32 bits: a line edit holds every value the field can.
        F::u32("TimeOut", 1)
            .line("spinBox_TimeOutValue", 'g', 6, "TimeOut", "label_TimeOutRange")
            .fallbackLimits(0, 100),
    };
    return {b};
}

// The same combo has two text lists, chosen by vehicle mask: one for OvMR and one for OvFW | OvQP.
// Both lists have three items.
QVector<OvText> EnduranceProtectForm::textTable()
{
    return {
        {"cmb_JumpModeValue", {"LitDisable", "LitHomeHover", "LitRuleLand"}, OvMR},
        {"cmb_JumpModeValue", {"LitDisable", "LitHomeCircle", "LitHomeLand"}, OvFW | OvQP},
    };
}

EnduranceProtectForm::EnduranceProtectForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::EnduranceProtectForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    setTexts(textTable());
    applyTexts(textTable());
}

EnduranceProtectForm::~EnduranceProtectForm()
{
    delete ui;
}

void EnduranceProtectForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void EnduranceProtectForm::on_btn_DuranceDownload_clicked() { downloadBlock(Endurance); }
void EnduranceProtectForm::on_btn_DuranceUpload_clicked() { uploadBlock(Endurance); }
