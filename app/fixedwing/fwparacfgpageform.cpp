/*
 * Describes the fixed-wing tab as data. A frame names its list, layout and page stack. A row table
 * gives each page's batch slot, file slot and the factory that makes it. The base container builds
 * the pages from these, and batchSlotsScanned limits batch runs to vehicle types 2 and 3.
 */
#include "fwparacfgpageform.h"

#include "fwairspeedform.h"
#include "fwattitudeform.h"
#include "fwheightform.h"
#include "fwlocationform.h"
#include "ovfwheightdoubleloopctrlform.h"
#include "runlandingform.h"
#include "runtakeoffform.h"

namespace {

const OvPageContainer::Frame kFrame = {
    "FWParaCfgPageForm",
    "FWParaCfgPageForm",
    QT_TRANSLATE_NOOP("FWParaCfgPageForm", "MsgFWParaConfigForm"),
    ":/images/fwconfig/",
    OvPageContainer::Frame::Shape::Placed,
    "listWidget_GuideII", OvPageContainer::PlainListStyle, 0, 0, 80, 562,
    "horizontalLayoutWidget", 81, 1, 821, 561,
    "HLayout_PageIII",
    "pageStack",
    nullptr,
    OvPageContainer::NeedsProtocol | OvPageContainer::IconsOnTitle,
};

} // namespace

// Batch slots and file order follow the list.
const QVector<OvPageContainer::Row> &FWParaCfgPageForm::pageRows()
{
// Marks each text for translation in this class's context without translating it here, so the
// table keeps the source texts.
#define T(id) QT_TRANSLATE_NOOP("FWParaCfgPageForm", id)
    // The table is built once, on the first call. Batch and file indices run from 0 to 6 in list
    // order, and only the two runway pages are restricted with on(FW).
    static const QVector<Row> table = {
        Row::page("attitude", T("MsgSubPageAttitude")).batch(0)
            .file(0, "FWAttitude", T("MsgFWAttitude"))
            .make(&make<FWAttitudeForm>),
        Row::page("airspeed", T("MsgSubPageAireSpeed")).batch(1)
            .file(1, "FWAirSpeed", T("MsgFWAirSpeed"))
            .make(&make<FWAirSpeedForm>),
        Row::page("altitude", T("MsgSubPageAltitude")).batch(2)
            .file(2, "FWHeight", T("MsgFWHeight"))
            .make(&make<FWHeightForm>),
        Row::page("location", T("MsgSubPageLocation")).batch(3)
            .file(3, "FWLocation", T("MsgFWLocation"))
            .make(&make<FWLocationForm>),
        Row::page("RunTakeOff", T("MsgSubPageRunTakeOff")).on(FW).batch(4)
            .file(4, "FWRunTakeOff", T("MsgFWRunTakeOff"))
            .make(&make<RunTakeOffForm>),
        Row::page("RunLanding", T("MsgSubPageRunLanding")).on(FW).batch(5)
            .file(5, "FWRunLanding", T("MsgFWRunLanding"))
            .deviceInfo(0)
            .make(&make<RunLandingForm>),
        Row::page("HeightDbLoopCtrl", T("MsgSubPageHeightDbLoopCtrl")).on(FW | QP).batch(6)
            .file(6, "FWHgtDbLoopCtrl", T("MsgFWHgtDbLoopCtrl"))
            .deviceInfo(1)
            .make(&make<OvFwHeightDoubleLoopCtrlForm>),
    };
#undef T
    return table;
}

FWParaCfgPageForm::FWParaCfgPageForm(QWidget *parent, MsgLooper *looper_,
                                     const QVector<Row> &rows)
    : OvPageContainer(parent, looper_, kFrame, rows)
{
    // The pages are built only after the base class holds the frame and the rows.
    buildPages();
}

int FWParaCfgPageForm::batchSlotsScanned() const
{
    const int vehicle = currentVehicleType();
    // Any other vehicle type scans no slots, so for type 1 the batch runs nothing on this tab.
    return vehicle == 2 || vehicle == 3 ? blockCounts().size() : 0;
}
