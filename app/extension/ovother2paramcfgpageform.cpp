/*
 * Sets up the extension tab as an OvPageContainer from a fixed frame description and a static
 * table of ten page rows, both handed to the base by the constructor. The pages themselves come
 * into being only through initPages, which builds them first and hands over the batch handler
 * second. Rows with a null factory still hold their list, batch and file slots.
 */
#include "ovother2paramcfgpageform.h"

#include "ovother2followflightform.h"
#include "ovother2missilectrlparamform.h"
#include "ovother2mrobsavoidform.h"
#include "ovother2voltmeterproparamform.h"

namespace {

// This frame description is read by the base: the object and translation names, the icon resource
// folder, the guide list, layout and stacked widget names, and the behaviour flags. The title id
// is marked for translation in the tab's context.
const OvPageContainer::Frame kFrame = {
    "OvOther2ParamCfgPageForm",
    "OvOther2ParamCfgPageForm",
    QT_TRANSLATE_NOOP("OvOther2ParamCfgPageForm", "WndOther2ParamCfgPageForm"),
    ":/images/otherinfoconfig2/",
    OvPageContainer::Frame::Shape::Placed,
    "lwGuide", OvPageContainer::PlainListStyle, 1, 0, 80, 562,
    "horizontalLayoutWidget", 82, 1, 821, 561,
    "hlOther2ParamCfgPage",
    "stackedWidget",
    nullptr,
    OvPageContainer::NeedsProtocol | OvPageContainer::IconsOnTitle
        | OvPageContainer::ReportImport | OvPageContainer::PageLinesAsIs
        | OvPageContainer::ExportAllPages,
};

} // namespace

// One slot order serves the list, the batch and the file; every page writes
// into the section or root itself (no element of its own).
const QVector<OvPageContainer::Row> &OvOther2ParamCfgPageForm::pageRows()
{
    using I = ImportOp;
    using L = PageLines;
// T only marks ids for extraction in this class's context; QT_TRANSLATE_NOOP leaves the literal
// untouched, so lookup happens later. It is undefined right after the table.
#define T(id) QT_TRANSLATE_NOOP("OvOther2ParamCfgPageForm", id)
    // Function-local static: built on the first call and shared by reference afterwards. Batch and
    // file slots run 0..9 in row order, while deviceInfo numbers 0..5 go only to the rows that
    // call it.
    static const QVector<Row> table = {
        Row::page("camera", T("MsgSubPageCamera")).batch(0)
            .file(0, nullptr, T("MsgCameraParam")).imports(I::Report, I::Report)
            .lines(L::XmlAndJson)
            .deviceInfo(0)
            .make(nullptr),
        Row::page("fly1", T("MsgSubPageFly1")).on(MR | QP).batch(1)
            .file(1, nullptr, T("MsgFlight1Param")).imports(I::Report, I::Report)
            .lines(L::JsonOnly)
            .make(nullptr),
        Row::page("fly2", T("MsgSubPageFly2")).on(MR | QP).batch(2)
            .file(2, nullptr, T("MsgFlight2Param")).imports(I::Report, I::Report)
            .lines(L::JsonOnly)
            .make(nullptr),
        Row::page("fly3", T("MsgSubPageFly3")).on(MR | QP).batch(3)
            .file(3, nullptr, T("MsgFlight3Param")).imports(I::Report, I::Report)
            .lines(L::JsonOnly)
            .make(nullptr),
        Row::page("check", T("MsgSubPageCheck")).on(MR | QP).batch(4)
            .file(4, nullptr, T("MsgCheckParam")).imports(I::Report, I::Report)
            .lines(L::XmlAndJson)
            .deviceInfo(1)
            .make(nullptr),
        Row::page("missile", T("MsgSubPageMissile")).on(FW, Switch::MissileCtrl).batch(5)
            .file(5, nullptr, T("MsgMissileCtrlParam")).imports(I::Report, I::Report)
            .lines(L::XmlAndJson)
            .deviceInfo(2)
            .make(&make<OvOther2MissileCtrlParamForm>),
        Row::page("asFuel", T("MsgSubPageASFuel")).on(FW).batch(6)
            .file(6, nullptr, T("MsgAsFuelCurveParam")).imports(I::Report, I::Report)
            .lines(L::XmlAndJson)
            .deviceInfo(3)
            .make(nullptr),
        Row::page("voltPro", T("MsgSubPageVoltPro")).batch(7)
            .file(7, nullptr, T("MsgVoltmeterProtectParam")).imports(I::Report, I::Report)
            .lines(L::XmlAndJson)
            .make(&make<OvOther2VoltmeterProParamForm>),
        Row::page("followFlight", T("MsgSubPageFollowFlight")).on(FW | QP).batch(8)
            .file(8, nullptr, T("MsgFollowFlightParam")).imports(I::Report, I::Report)
            .lines(L::XmlAndJson)
            .deviceInfo(4)
            .make(&make<OvOther2FollowFlightForm>),
        Row::page("obsAvoid", T("MsgSubPageObsAvoid")).on(MR).batch(9)
            .file(9, nullptr, T("MsgMrObsAvoidParam")).imports(I::Report, I::Report)
            .lines(L::XmlAndJson)
            .deviceInfo(5)
            .make(&make<OvOther2MrObsAvoidForm>),
    };
#undef T
    return table;
}

// rows defaults to pageRows(), so a caller can pass another table of the same Row shape.
OvOther2ParamCfgPageForm::OvOther2ParamCfgPageForm(QWidget *parent, MsgLooper *looper_,
                                                   const QVector<Row> &rows)
    : OvPageContainer(parent, looper_, kFrame, rows)
{
}

void OvOther2ParamCfgPageForm::initPages(IDownUpTaskHandler *handler)
{
    // The pages are built first so that setTaskHandler's handler reaches the pages just created.
    buildPages();
    setTaskHandler(handler);
}
