/*
 * Sets up the advanced-configuration container as a fixed frame description plus one static table
 * of page rows, and hands both to OvPageContainer; buildPages then creates the pages. Each row
 * chains builder calls on Row::page: an optional vehicle mask, a batch slot, a file number with
 * its key and title, the file formats, optional import operations, a device-info index or the
 * plane-mark role, and the factory that makes the page's form. The table is built once and shared
 * by reference, so every container made with the default rows reads the same vector.
 */
#include "advancedcfgpageform.h"

#include "altlandform.h"
#include "attitudesmoothform.h"
#include "autoliftkeyparaform.h"
#include "datalinkprotectform.h"
#include "dynlandform.h"
#include "ejecttakeoffform.h"
#include "enduranceprotectform.h"
#include "flameoutprotectionform.h"
#include "gncserialportconfigform.h"
#include "gpslostprotectform.h"
#include "guntakeoffform.h"
#include "limitparaflightphaseform.h"
#include "mrcrashprotectform.h"
#include "ovpayloadparaform.h"
#include "parachuteform.h"
#include "powerprotectionparaform.h"
#include "qpconvertctrlform.h"
#include "transferprotectform.h"

namespace {

// Passed whole to OvPageContainer by the constructor. The title key is only marked for extraction
// under the AdvancedCfgPageForm context, since QT_TRANSLATE_NOOP leaves the plain id string in
// place. The last member ORs NeedsProtocol and ReportImport.
const OvPageContainer::Frame kFrame = {
    "AdvancedCfgPageForm",
    "AdvancedCfgPageForm",
    QT_TRANSLATE_NOOP("AdvancedCfgPageForm", "MsgAdvanConfigForm"),
    ":/images/advancedconfig/",
    OvPageContainer::Frame::Shape::InLayout,
    "listWidget_AdvancedGuideII", OvPageContainer::ScrollListStyle, 0, 0, 90, 562,
    nullptr, 0, 0, 0, 0,
    "HLayout_PageIII",
    "stackedWidget",
    "\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91", // Microsoft YaHei
    OvPageContainer::NeedsProtocol | OvPageContainer::ReportImport,
};

} // namespace

// One list order serves every vehicle type: each type lists the rows built
// for it, top to bottom. Batch slots and file order are the rows' own.
const QVector<OvPageContainer::Row> &AdvancedCfgPageForm::pageRows()
{
    using I = ImportOp;
    using L = PageLines;
// T marks each id for the AdvancedCfgPageForm translation context and leaves the value as the
// untranslated id; it is undefined right after the table so the short name does not leak past this
// function.
#define T(id) QT_TRANSLATE_NOOP("AdvancedCfgPageForm", id)
    // A function-local static, built on the first call only and returned by reference, so the
    // constructor's default argument and any other caller share one vector. Across the 18 rows the
    // batch slots 0 to 17 and the file numbers 1 to 18 each appear exactly once. Most rows have
    // file = batch + 1; only AutoLiftKeyPara (batch 0, file 2) and LowPowerProtection (batch 2,
    // file 1) differ. The deviceInfo indices 0 to 3 sit on one row each, and only the datalink row
    // takes planeMarkReceiver.
    static const QVector<Row> table = {
        Row::page("AutoLiftKeyPara", T("MsgSubPageAutoLiftKeyPara")).on(MR | QP).batch(0)
            .file(2, "AutoTakOnOff", T("MsgAutoTakOnOff")).lines(L::XmlAndJson)
            .make(&make<AutoLiftKeyParaForm>),
        Row::page("LimitParaFlightPhase", T("MsgSubPageLimitParaFlightPhase")).on(FW | QP).batch(1)
            .file(3, "FlightPhaseThreshold", T("MsgFlightPhaseThreshold")).lines(L::JsonOnly)
            .make(&make<LimitParaFlightPhaseForm>),
        Row::page("EjectTakeOff", T("MsgSubPageEjectTakeOff")).on(FW).batch(4)
            .file(5, "EjectTakeOff", T("MsgEjectTakeOff")).lines(L::JsonOnly)
            .make(&make<EjectTakeoffForm>),
        Row::page("AttitudeSmooth", T("MsgSubPageAttitudeSmooth")).batch(10)
            .file(11, "AttitudeSmooth", T("MsgAttitudeSmooth")).lines(L::JsonOnly)
            .imports(I::Plain, I::Report)
            .make(&make<AttitudeSmoothForm>),
        Row::page("LowPowerProtection", T("MsgSubPageLowPowerProtection")).batch(2)
            .file(1, "PowerProtection", T("MsgPowerProtection")).lines(L::JsonOnly)
            .deviceInfo(0)
            .make(&make<PowerProtectionParaForm>),
        Row::page("Parachute", T("MsgSubPageParachute")).on(FW | QP).batch(3)
            .file(4, "Parachute", T("MsgParachute")).lines(L::JsonOnly)
            .imports(I::Report, I::Report)
            .make(&make<ParachuteForm>),
        Row::page("DataLinkProtect", T("MsgSubPageDataLinkProtect")).batch(5)
            .file(6, "DatalinkProtection", T("MsgDatalinkProtection")).lines(L::JsonOnly)
            .deviceInfo(2).planeMarkReceiver()
            .make(&make<DatalinkProtectForm>),
        Row::page("GPSLostProtect", T("MsgSubPageGPSLostProtect")).batch(6)
            .file(7, "GPSLostProtectForm", T("MsgGPSLostProtectForm")).lines(L::JsonOnly)
            .make(&make<GPSLostProtectForm>),
        Row::page("flameoutProtection", T("MsgSubPageflameoutProtection")).on(FW | QP).batch(7)
            .file(8, "FlameoutProtection", T("MsgFlameoutProtection")).lines(L::JsonOnly)
            .make(&make<FlameoutProtectionForm>),
        Row::page("EnduranceProtect", T("MsgSubPageEnduranceProtect")).batch(12)
            .file(13, "EnduranceProtectForm", T("MsgEnduranceProtectForm")).lines(L::JsonOnly)
            .make(&make<EnduranceProtectForm>),
        Row::page("MRCrashProtect", T("MsgSubPageMRCrashProtect")).on(MR).batch(14)
            .file(15, "MRCrashProtection", T("MsgMRCrashProtection")).lines(L::XmlAndJson)
            .make(&make<MrCrashProtectForm>),
        Row::page("TransferProtect", T("MsgSubPageTransferProtect")).on(QP).batch(11)
            .file(12, "QPTransferProtection", T("MsgQPTransferProtection")).lines(L::JsonOnly)
            .make(&make<TransferProtectForm>),
        Row::page("GNCComConfig", T("MsgSubPageGNCComConfig")).batch(8)
            .file(9, "GNCSerialPortConfig", T("MsgGNCSerialPortConfig")).lines(L::JsonOnly)
            .deviceInfo(1)
            .make(&make<GNCSerialPortConfigForm>),
        Row::page("DynLandCtrl", T("MsgSubPageDynLandCtrl")).on(MR | QP).batch(9)
            .file(10, "DynLandCtrl", T("DynLandCtrl")).lines(L::JsonOnly)
            .make(&make<DynLandForm>),
        Row::page("QpConvert", T("MsgSubPageQpConvert")).on(QP).batch(13)
            .file(14, "QpConvertControl", T("MsgQpConvertControl")).lines(L::JsonOnly)
            .make(&make<QpConvertCtrlForm>),
        Row::page("AltLand", T("MsgSubPageAltLand")).on(QP).batch(15)
            .file(16, "AlternateLand", T("MsgAlternateLand")).lines(L::JsonOnly)
            .make(&make<AltLandForm>),
        Row::page("Payload", T("MsgSubPagePayload")).batch(16)
            .file(17, "Payload", T("MsgPayloadForm")).jsonReport(T("MsgPayload"))
            .lines(L::JsonOnly)
            .make(&make<OvPayLoadParaForm>),
        Row::page("GunTakeOff", T("MsgSubPageGunTakeOff")).on(FW).batch(17)
            .file(18, "GunTakeOff", T("MsgGunTakeOff")).lines(L::JsonOnly)
            .deviceInfo(3)
            .make(&make<GunTakeoffForm>),
    };
#undef T
    return table;
}

// The base takes kFrame and the rows. buildPages runs in the body, after the OvPageContainer part
// is fully constructed.
AdvancedCfgPageForm::AdvancedCfgPageForm(QWidget *parent, MsgLooper *looper_,
                                         const QVector<Row> &rows)
    : OvPageContainer(parent, looper_, kFrame, rows)
{
    buildPages();
}
