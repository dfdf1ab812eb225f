/*
 * Alternate-landing page for quad-planes: one block of four on/off combos, and a text table that
 * gives each combo the same no-use/use pair. The constructor installs both tables and applies the
 * texts at once. The two buttons move the block on their own, while execute runs it as the page's
 * single batch item.
 */
#include "altlandform.h"

#include "ui_altlandform.h"

using F = OvParamField;

QVector<OvParamBlock> AltLandForm::blockTable()
{
    OvParamBlock b = OvParamBlock::inGroup("AltLanding", "MsgAltLanding", OvQP, 0x0F01, 15,
                                           "groupBox_AltLandPara", "AltLand", "AL");
    b.log = OvParamLogLines::named(QStringLiteral("Alternate Land"));
    b.fields = {
        F::u8("BatLow", 0).combo("cmb_ALBatLowValue"),
        F::u8("EngineStop", 1).combo("cmb_ALEngineStopValue"),
        F::u8("Crash", 2).combo("cmb_ALCrashValue"),
        F::u8("Convert", 3).combo("cmb_ALConvertValue"),
        // bytes 4..14 are the controller's own: carried, never shown
    };
    return {b};
}

QVector<OvText> AltLandForm::textTable()
{
    const QStringList onOff = {QStringLiteral("LitNoUse"), QStringLiteral("LitUse")};
    return {
        {"cmb_ALBatLowValue", onOff},
        {"cmb_ALEngineStopValue", onOff},
        {"cmb_ALCrashValue", onOff},
        {"cmb_ALConvertValue", onOff},
    };
}

AltLandForm::AltLandForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::AltLandForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    setTexts(textTable());
    applyTexts(textTable());
}

AltLandForm::~AltLandForm()
{
    delete ui;
}

void AltLandForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

bool AltLandForm::execute(bool download, int)
{
    // taskIndex decides, not the index argument. The base runs only while taskIndex is 0, and it
    // always runs as item 0.
    if (taskIndex != 0)
        return false;
    return OvParamPage::execute(download, 0);
}

void AltLandForm::on_btn_AltLandDownload_clicked() { downloadBlock(AltLanding); }
void AltLandForm::on_btn_AltLandUpload_clicked() { uploadBlock(AltLanding); }
