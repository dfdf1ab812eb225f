/*
 * Describes the multirotor tab to OvPageContainer as a fixed frame and a table of page rows, and
 * builds the pages from them. The frame gives the list widget the area from 0,0 at 80×562 and the
 * page area from 81,1 at 821×561, so the pages start one pixel right of the list. NeedsProtocol is
 * passed as the frame's last value.
 */
#include "mrparacfgpageform.h"

#include "mranglevelocityform.h"
#include "mrattitudeform.h"
#include "mrheightform.h"
#include "mrheightoverloadctrlform.h"
#include "mrlocationform.h"

namespace {

const OvPageContainer::Frame kFrame = {
    "MRParaCfgPageForm",
    "MRParaCfgPageForm",
    QT_TRANSLATE_NOOP("MRParaCfgPageForm", "MsgMRParaCfgForm"),
    ":/images/mrconfig/",
    OvPageContainer::Frame::Shape::Placed,
    "listWidget_GuideII", OvPageContainer::PlainListStyle, 0, 0, 80, 562,
    "horizontalLayoutWidget", 81, 1, 821, 561,
    "HLayout_PageIII",
    "stackedWidget",
    nullptr,
    OvPageContainer::NeedsProtocol,
};

} // namespace

// The table is built once, on the first call, so the reference returned stays valid. List order
// differs from batch order: the angular-rate page is listed first but batched second, after the
// attitude page's 0. The position-overload row has no factory here.
const QVector<OvPageContainer::Row> &MRParaCfgPageForm::pageRows()
{
    using L = PageLines;
// T only marks each text for translation under the context "MRParaCfgPageForm" and leaves it a
// plain string; it is undefined again after the table.
#define T(id) QT_TRANSLATE_NOOP("MRParaCfgPageForm", id)
    static const QVector<Row> table = {
        Row::page("AngleVelocity", T("MsgSubPageAngleVelocity")).batch(1)
            .file(1, "MRAngleVelocity", T("MsgMRAngleVelocity")).lines(L::Never)
            .deviceInfo(0)
            .make(&make<MRAngleVelocityForm>),
        Row::page("attitude", T("MsgSubPageAttitude")).batch(0)
            .file(0, "MRAttitude", T("MsgMRAttitude")).json("MRAttitude")
            .deviceInfo(1)
            .make(&make<MRAttitudeForm>),
        Row::page("altitude", T("MsgSubPageAltitude")).batch(2)
            .file(2, "MRHeight", T("MsgMRHeight"))
            .deviceInfo(2)
            .make(&make<MRHeightForm>),
        Row::page("location", T("MsgSubPageLocation")).batch(3)
            .file(3, "MRLocation", T("MsgMRLocation"))
            .deviceInfo(3)
            .make(&make<MRLocationForm>),
        Row::page("mrheightolc", T("MsgSubPageHeightOLC")).batch(4)
            .file(4, "MRHeightOverload", T("MsgMRHeightOverload"))
            .deviceInfo(4)
            .make(&make<MRHeightOverLoadCtrlForm>),
        Row::page("mrposolc", T("MsgSubPagePOSOLC")).batch(5)
            .file(5, "MRPositionOverload", T("MsgMRPositionOverload"))
            .deviceInfo(5)
            .make(nullptr),
    };
#undef T
    return table;
}

MRParaCfgPageForm::MRParaCfgPageForm(QWidget *parent, MsgLooper *looper_,
                                     const QVector<Row> &rows)
    : OvPageContainer(parent, looper_, kFrame, rows)
{
    // Builds the pages only after the base constructor has taken the frame and the rows.
    buildPages();
}
