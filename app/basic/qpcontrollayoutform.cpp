/*
 * Builds the quad-plane control allocation sub-page from two block descriptions: the one-byte
 * layout code at 0x0095, edited through a combo of three codes, and the 20-byte extension at
 * 0x0098, of which the first two floats are edited. OvParamPage does the transfers, file handling
 * and texts from the tables the constructor passes in. The slots only hand a Block index to
 * downloadBlock or uploadBlock.
 */
#include "qpcontrollayoutform.h"

#include "ui_qpcontrollayoutform.h"

using F = OvParamField;

// The order of the returned list, layout first and extension second, is the order of the Block
// enum the slots pass.
QVector<OvParamBlock> QPControlLayoutForm::blockTable()
{
    OvParamBlock layout;
    layout.key = QStringLiteral("QPControlAllocation");
    layout.titleKey = QStringLiteral("MsgQPControlAllocation");
    layout.vehicles = OvQP;
    layout.id = 0x0095;
    layout.length = 1;
    layout.group = QStringLiteral("groupBox_QPControlAlloc");
    layout.lamp = QStringLiteral("label_RxDataIcon");
    layout.downloadButton = QStringLiteral("btn_downloand");
    layout.uploadButton = QStringLiteral("btn_upload");
    // Both halves of this block's log lines are built from one name; the extension below spells
    // out each line itself.
    layout.log = OvParamLogLines::named(QStringLiteral("QP Control Layout control"));
    layout.fields = {
        // The combo's items are the codes 1, 10 and 19; another code is
        // shown as itself and kept.
        F::u8("Type", 0).combo("cmb_FlightTypeValue", {1, 10, 19}),
    };

    // inGroup fills the key, title, vehicle mask, id, the 20-byte length, the group box and the
    // widget prefix in one call.
    OvParamBlock ex = OvParamBlock::inGroup(
        QStringLiteral("QPControlAllocationEx"), QStringLiteral("MsgQPControlAllocationEx"), OvQP,
        0x0098, 20, QStringLiteral("groupBox_CtrlAllocEx"), QStringLiteral("CtrlAllocEx"));
    ex.limitsPath = QStringLiteral("QPControlLayoutForm");
    ex.log.download = QStringLiteral("Download QP Control Layout Ex control parameter[%s]");
    ex.log.downloadOk = QStringLiteral("Successful to download QP Control Layout Ex parameter[%s]");
    ex.log.downloadFailed = QStringLiteral("Failed to download QP Control Layout Ex parameter[%s]");
    ex.log.upload = QStringLiteral("Upload QP Control Layout Ex control parameter[%s][%s]");
    ex.log.uploadResult = QStringLiteral("%s to upload QP Control Layout Ex parameter[%s]");
    // TiltK takes bytes 0..3 and YawK bytes 4..7 as 32-bit floats.
    ex.fields = {
        F::f32("TiltK", 0).doubleSpinRow("SlopeCoeff", "TiltK"),
        F::f32("YawK", 4).doubleSpinRow("YawCoeff", "YawK"),
        // bytes 8..19 are the controller's own: carried, never shown
    };

    return {layout, ex};
}

QVector<OvText> QPControlLayoutForm::textTable()
{
    // YawK has no message key and is marked with QT_TRANSLATE_NOOP for the form's own translation
    // context.
    return {
        {"groupBox_QPControlAlloc", {"GpbControlAllocation"}},
        {"label_FlightType", {"LabFlightType"}},
        {"btn_downloand", {"BtnDownload"}},
        {"btn_upload", {"BtnUpload"}},
        {"groupBox_CtrlAllocEx", {"GpbCtrlAllocEx"}},
        {"label_SlopeCoeff", {"LabTiltK"}},
        {"label_YawCoeff", {QT_TRANSLATE_NOOP("QPControlLayoutForm", "YawK")}},
        {"btn_CtrlAllocExDownload", {"BtnDownload"}},
        {"btn_CtrlAllocExUpload", {"BtnUpload"}},
    };
}

QPControlLayoutForm::QPControlLayoutForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::QPControlLayoutForm)
{
    // setupUi runs first because the block and text tables find their widgets by object name.
    ui->setupUi(this);
    // The layout names are the same in every language.
    ui->cmb_FlightTypeValue->addItems({QStringLiteral("X4"), QStringLiteral("X4R"),
                                       QStringLiteral("Y3R")});
    setBlocks(blockTable());
    setTexts(textTable());
}

QPControlLayoutForm::~QPControlLayoutForm()
{
    delete ui;
}

void QPControlLayoutForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// The slot name keeps the btn_downloand spelling so Qt's on_<name>_clicked autoconnection reaches
// that button.
void QPControlLayoutForm::on_btn_downloand_clicked() { downloadBlock(FlightType); }
void QPControlLayoutForm::on_btn_upload_clicked() { uploadBlock(FlightType); }
void QPControlLayoutForm::on_btn_CtrlAllocExDownload_clicked() { downloadBlock(CtrlAllocEx); }
void QPControlLayoutForm::on_btn_CtrlAllocExUpload_clicked() { uploadBlock(CtrlAllocEx); }
