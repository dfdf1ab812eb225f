/*
 * Builds the information tab from a three-row page table and passes what the main window asks of
 * the tab to the version page. The constructor builds the pages first and only then connects the
 * version page's four signals to the tab's own, so nothing is relayed when that row holds no
 * version page. Each forwarding method looks the page up with versionPage() and does nothing, or
 * returns 0 or false, when it is missing. File sections travel as the "GNCVerInfo" child: the load
 * methods read them without applying, the import methods apply them.
 */
#include "otherinfopageform.h"

#include "gncverinfopageform.h"
#include "ovcanroutesettingform.h"

#include <QtCore/QJsonValue>

namespace {

const OvPageContainer::Frame kFrame = {
    "OtherInfoPageForm",
    "OtherInfoPageForm",
    "Form",
    ":/images/otherinfoconfig/",
    OvPageContainer::Frame::Shape::Placed,
    "listWidget_GuideII", OvPageContainer::PlainListStyle, 0, 0, 80, 562,
    "horizontalLayoutWidget", 81, 0, 821, 561,
    "HLayout_PageIII",
    "pageStack",
    nullptr,
    0,
};

} // namespace

const QVector<OvPageContainer::Row> &OtherInfoPageForm::pageRows()
{
// T only marks the titles for translation extraction; QT_TRANSLATE_NOOP leaves the ids
// untranslated in the table.
#define T(id) QT_TRANSLATE_NOOP("OtherInfoPageForm", id)
    // Built once and shared. Row order must match PageRow, because versionPage() and
    // canRoutePage() find their pages by those row numbers. Only the version row is marked with
    // batch(...).
    static const QVector<Row> table = {
        Row::page("gncverinfo", T("MsgSubPageGNCVerInfo")).batch(0)
            .make(&make<GNCVerInfoPageForm>),
        Row::page("datarecord", T("MsgSubPageDataRecord")).make(nullptr),
        Row::page("canroute", T("MsgSubPageCanRoute")).make(&make<OvCANRouteSettingForm>),
    };
#undef T
    return table;
}

OtherInfoPageForm::OtherInfoPageForm(QWidget *parent, MsgLooper *looper_, const QVector<Row> &rows)
    : OvPageContainer(parent, looper_, kFrame, rows)
{
    // The pages must exist before the connects: until then versionPage() yields null and no relay
    // would be made.
    buildPages();
    if (GNCVerInfoPageForm *page = versionPage()) {
        connect(page, &GNCVerInfoPageForm::exportAllPara2File, this, &OtherInfoPageForm::exportAllPara);
        connect(page, &GNCVerInfoPageForm::improtAllParaFromFile, this,
                &OtherInfoPageForm::importAllPara);
        connect(page, &GNCVerInfoPageForm::sigSynGNCFirmwareVerType, this,
                &OtherInfoPageForm::sigSynGNCFirmwareVerType);
        connect(page, &GNCVerInfoPageForm::sigReadPlaneMark, this,
                &OtherInfoPageForm::sigReadPlaneMark);
    }
}

GNCVerInfoPageForm *OtherInfoPageForm::versionPage() const
{
    // qobject_cast gives null both for an empty row and for a row holding another page type, for
    // example when custom rows are passed in; every caller checks for that.
    return qobject_cast<GNCVerInfoPageForm *>(subPage(VersionRow));
}

OvCANRouteSettingForm *OtherInfoPageForm::canRoutePage() const
{
    return qobject_cast<OvCANRouteSettingForm *>(subPage(CanRouteRow));
}

void OtherInfoPageForm::onGetVersionType()
{
    if (GNCVerInfoPageForm *page = versionPage())
        page->requestVersion();
}

void OtherInfoPageForm::onGetPlaneMark()
{
    if (GNCVerInfoPageForm *page = versionPage())
        page->requestPlaneMark();
}

void OtherInfoPageForm::setFileActionsEnabled(bool enabled)
{
    if (GNCVerInfoPageForm *page = versionPage())
        page->setFileActionsEnabled(enabled);
}

int OtherInfoPageForm::fileFirmwareType() const
{
    const GNCVerInfoPageForm *page = versionPage();
    // 0 means "no vehicle type named", the same value the page reports when no file was read.
    return page ? page->versionFirmwareType() : 0;
}

// The page is asked even without a section, so that what it kept of an
// earlier file is gone.
bool OtherInfoPageForm::loadVersionInfoFromXml(const QDomNode &information)
{
    GNCVerInfoPageForm *page = versionPage();
    const QDomElement section = information.firstChildElement(GNCVerInfoPageForm::fileSection());
    // The import comes before the section test: with the test first, a file without the section
    // would skip the page and leave texts of an earlier file in place. Such a file still yields
    // false.
    return page && page->importFromXmlReport(section, false) && !section.isNull();
}

bool OtherInfoPageForm::loadVersionInfoFromJson(const QJsonObject &information)
{
    GNCVerInfoPageForm *page = versionPage();
    const QJsonValue section = information.value(GNCVerInfoPageForm::fileSection());
    // toObject() of a missing or non-object value is an empty object, so the page gets an empty
    // section; isObject() then makes the result false.
    return page && page->importFromJsonReport(section.toObject(), false) && section.isObject();
}

bool OtherInfoPageForm::exportToXml(QDomElement &parent, QDomDocument &doc)
{
    KrPrivateWidget::exportToXml(parent, doc);
    // The section element is written even without a version page; the export reports true in every
    // case.
    QDomElement section = childElement(parent, doc, GNCVerInfoPageForm::fileSection());
    if (GNCVerInfoPageForm *page = versionPage())
        page->exportToXml(section, doc);
    return true;
}

bool OtherInfoPageForm::exportToJson(QJsonObject &information)
{
    KrPrivateWidget::exportToJson(information);
    QJsonObject section;
    if (GNCVerInfoPageForm *page = versionPage())
        page->exportToJson(section);
    // Inserted even when empty, replacing any "GNCVerInfo" value already in the object.
    information.insert(GNCVerInfoPageForm::fileSection(), section);
    return true;
}

bool OtherInfoPageForm::importFromXml(const QDomElement &information)
{
    GNCVerInfoPageForm *page = versionPage();
    const QDomElement section = information.firstChildElement(GNCVerInfoPageForm::fileSection());
    // Unlike the load methods, the section is tested first: a file without it changes nothing on
    // the page and reports false.
    return page && !section.isNull() && page->importFromXmlReport(section, true);
}

bool OtherInfoPageForm::importFromJson(const QJsonObject &information)
{
    GNCVerInfoPageForm *page = versionPage();
    const QJsonValue section = information.value(GNCVerInfoPageForm::fileSection());
    return page && section.isObject() && page->importFromJsonReport(section.toObject(), true);
}
