/*
 * Builds the basic-configuration tab on the shared page container. It supplies two things: a frame
 * naming the tab's icon list, layout and page stack, and a table of sub-page rows. Each row gives
 * one page's vehicle filter, batch slot, file section, import and file-line options, device-info
 * slot and factory. The constructor hands both to the container and then calls buildPages. The
 * tab's own behaviour is the import filter, the icon path, the RC test page's factory and how many
 * batch slots each vehicle type walks.
 */
#include "basiccfgpageform.h"

#include "assigncameraform.h"
#include "assigncontrolform.h"
#include "basicprofileflightform.h"
#include "installationguideform.h"
#include "mrassigncontrolform.h"
#include "mrcontrollayoutform.h"
#include "ovcomlinkcfgform.h"
#include "ovtaskservosform.h"
#include "qpcontrollayoutform.h"
#include "rotateeletricstarterform.h"
#include "trctrlallocparaform.h"
#include "yokemodeparaform.h"
#include "yoketestform.h"

#include "ovstratelinstance.h"

namespace {

// Read by the constructor; iconPath also takes its icon folder, so icons resolve from the same
// place as the pages.
const OvPageContainer::Frame kFrame = {
    "BasicCfgPageForm",
    "BasicCfgPageForm",
    QT_TRANSLATE_NOOP("BasicCfgPageForm", "MsgBasicConfigForm"),
    ":/images/basicconfig/",
    OvPageContainer::Frame::Shape::InLayout,
    "listWidget_BasicGuideII", OvPageContainer::ScrollListStyle, 0, 0, 90, 562,
    nullptr, 0, 0, 0, 0,
    "HLayout_PageIII",
    "stackedWidget_BasicPages",
    nullptr,
    0,
};

// The RC test page takes the RC receiver's link settings instead of the
// looper.
KrPrivateWidget *makeYokeTest(OvPageContainer *container, MsgLooper *)
{
    // The cast holds because this factory appears only in this class's own table, so the container
    // building it is a BasicCfgPageForm; the looper argument goes unused.
    return new YokeTestForm(container, static_cast<BasicCfgPageForm *>(container)->yokeConfig());
}

} // namespace

// The sub-pages of the tab. Pages still to come have no factory: they are
// neither built nor listed, and take no part in batches or files.
const QVector<BasicCfgPageForm::SubPage> &BasicCfgPageForm::subPages()
{
    using I = ImportOp;
    using L = PageLines;
// Marks each id for translation under this tab's context while leaving it a plain string in the
// row; it is undefined right after the table.
#define T(id) QT_TRANSLATE_NOOP("BasicCfgPageForm", id)
    // Built once, on the first call, and shared by every tab and by the static helpers. Two names
    // appear twice with disjoint vehicle filters. For the assignment page, both rows take batch
    // slot 4 and file index 6 but have different section names. Only the fixed-wing/quad-plane row
    // is gated, so importAsgCtrl decides just that one.
    static const QVector<SubPage> table = {
        Row::page("installationguide", T("MsgPageInstallationGuide")).batch(0)
            .file(2, "InstallationGuide", T("MsgInstallationGuide"))
            .imports(I::Report, I::Report).lines(L::XmlAndJson).deviceInfo(4)
            .make(&make<InstallationGuideForm>),
        Row::page("YokeTest", T("MsgSubPageYokeTest")).unlinked()
            .make(&makeYokeTest),
        Row::page("MRCtrlAlloc", T("MsgSubPageCtrlAlloc")).on(MR).batch(5)
            .file(7, "MRControlAllocation", T("MsgMRControlAllocation"))
            .deviceInfo(5)
            .make(&make<MRControlLayoutForm>),
        Row::page("MRCtrlAlloc", T("MsgSubPageCtrlAlloc")).on(QP).batch(8)
            .file(8, "QPControlAllocation", T("MsgQPControlAllocation"))
            .make(&make<QPControlLayoutForm>),
        Row::page("TRCtrlAlloc", T("MsgSubPageTRCtrlAlloc")).on(QP, Switch::TiltRotor).batch(10)
            .file(9, "TiltRotorControlAllocation", T("MsgTiltRotorControlAllocation"))
            .make(&make<TRCtrlAllocParaForm>),
        Row::page("BasicProfileFlight", T("MsgSubPageBasicProfileFlight")).batch(1)
            .file(1, "BasicProfileFlight", T("MsgBasicProfileFlight"))
            .imports(I::Report, I::Report).lines(L::XmlAndJson)
            .make(&make<BasicProfileFlightForm>),
        Row::page("YokeModePara", T("MsgSubPageYokeModePara")).batch(2)
            .file(4, "YokeMode", T("MsgYokeMode"))
            .lines(L::XmlAndJson)
            .make(&make<YokeModeParaForm>),
        Row::page("AssignControl", T("MsgSubPageAssignControl")).on(MR | OtherType).batch(4)
            .file(6, "MRAssignControl", T("MsgAssignControl"))
            .lines(L::XmlAndJson).deviceInfo(2)
            .make(&make<MRAssignControlForm>),
        Row::page("AssignControl", T("MsgSubPageAssignControl")).on(FW | QP).batch(4)
            .file(6, "AssignControl", T("MsgAssignControl"))
            .lines(L::XmlAndJson).gated().deviceInfo(2)
            .make(&make<AssignControlForm>),
        Row::page("TaskServos", T("MsgSubPageTaskServos")).batch(9)
            .file(5, "TaskServos", T("MsgTaskServos"))
            .imports(I::Report, I::Report).lines(L::XmlAndJson).deviceInfo(3)
            .make(&make<OvTaskServosForm>),
        Row::page("AssignCamera", T("MsgSubPageAssignCamera")).batch(3)
            .file(3, "Camera", T("MsgCamera"))
            .lines(L::XmlAndJson).deviceInfo(0)
            .make(&make<AssignCameraForm>),
        Row::page("TACHEleStarter", T("MsgSubPageTACHEleStarter")).on(FW | QP | OtherType).batch(6)
            .file(10, "TachometerElectricStarter", T("MsgTachometerElectricStarter"))
            .lines(L::JsonOnly).deviceInfo(1)
            .make(&make<RotateEletricStarterForm>),
        Row::page("ComLinkCfg", T("MsgSubPageComLinkCfg")).batch(7)
            .file(11, "ComLink", T("MsgComLink"))
            .imports(I::Report, I::Report).lines(L::JsonOnly)
            .make(&make<OvComLinkCfgForm>),
    };
#undef T
    return table;
}

bool BasicCfgPageForm::rowImported(const SubPage &row, int vehicleType, bool tiltRotor,
                                   bool importAsgCtrl)
{
    // The container's filter takes one more flag, passed as false here, so importAsgCtrl is the
    // only choice this tab adds.
    return OvPageContainer::rowImported(row, vehicleType, tiltRotor, false, importAsgCtrl);
}

QString BasicCfgPageForm::iconPath(const QString &icon, bool chinese)
{
    return OvPageContainer::iconPath(kFrame.iconFolder, icon, chinese);
}

BasicCfgPageForm::BasicCfgPageForm(QWidget *parent, MsgLooper *looper_,
                                   KrCtrlConfigBase *yokeCtrlConfig_)
    : OvPageContainer(parent, looper_, kFrame, subPages()),
      importAsgCtrl(true),
      yokeCtrlConfig(yokeCtrlConfig_)
{
    // Runs after the container has the frame and rows; importAsgCtrl starts true, so the gated
    // assignment page is imported until a caller clears it.
    buildPages();
}

int BasicCfgPageForm::batchSlotsScanned() const
{
    // Vehicle type 1 walks all 11 slots. Types 2 and 3 walk 11, or 10 without the tilt-rotor
    // feature: slots 0-9 are scanned and slot 10, the tilt-rotor allocation row's, is left out.
    // Any other type, including one not yet known, walks none.
    switch (currentVehicleType()) {
    case 1:
        return SlotCount;
    case 2:
    case 3:
        return OvStratelInstance::instance()->tiltRotorFeature() ? SlotCount : SlotCount - 1;
    default:
        return 0;
    }
}
