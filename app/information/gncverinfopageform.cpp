/*
 * Shows the controller's firmware version, build time and plane mark, read through three read-only
 * blocks, and offers the restore-defaults action and the buttons that ask for a parameter import
 * or export. Reads requested while a block walk runs are kept in a bit mask and sent one at a time
 * after each handled package. A timer requests what was never read, but only if a good package
 * arrived since its last tick. A known controller's version and any new plane mark are passed to
 * the station-wide instance and announced by signal. The version and build time texts come from
 * the controller when read, otherwise from the last applied report.
 */
#include "gncverinfopageform.h"

#include "ui_gncverinfopageform.h"

#include "ovfirmwaremodels.h"
#include "ovstratelinstance.h"

#include "ovfcsprotocolbase.h"
#include "ovfcsrecords.h"

#include <QtCore/QJsonValue>
#include <QtCore/QTimer>

namespace {

// Section and tag names of this page in exported and imported reports.
const QString kSection = GNCVerInfoPageForm::fileSection();
const QString kVersion = QStringLiteral("Version");
const QString kBuildTime = QStringLiteral("BuildTime");
const QString kPlaneMark = QStringLiteral("PlaneMark");

// Automatic requests of what was never read, and the click series of the
// restore button.
constexpr int kAutoRequestMs = 10000;
constexpr int kRestoreSeriesMs = 2000;
constexpr int kRestoreClicks = 4;
// The plane mark record is always kept as exactly 16 bytes.
constexpr int kPlaneMarkSize = 16;

// A read-only block of the page, kept in no file: [id][1][0] out,
// [replyId][size][record] back.
OvParamBlock readOnlyBlock(const char *titleKey, const uchar *(OVFcsProtocolBase::*build)(uchar &),
                           int replyId, int size)
{
    OvParamBlock b;
    b.titleKey = QLatin1String(titleKey);
    b.length = size;
    b.inFiles = false;
    b.command = OvParamCommand::readOnly(build, replyId, size);
    // One request, waiting against the clock: a lost reply ends it.
    b.walk.timeoutMs = 1000;
    b.walk.tries = 1;
    return b;
}

// Bytes of any other length leave the tVer as default-constructed.
tVer versionOf(const QByteArray &bytes)
{
    tVer v;
    if (bytes.size() == tVer::Size)
        v.fromBytes(reinterpret_cast<const uchar *>(bytes.constData()));
    return v;
}

// Only device code, major, minor and patch take part in the comparison.
bool sameVersion(const tVer &a, const tVer &b)
{
    return a.deviceCode == b.deviceCode && a.major == b.major && a.minor == b.minor
           && a.patch == b.patch;
}

// Bytes of the wrong size format a default tFcsDateTime. Every field is zero-padded, so month 3
// prints as 03.
QString buildTimeTextOf(const QByteArray &bytes)
{
    tFcsDateTime t;
    if (bytes.size() == tFcsDateTime::Size)
        t.fromBytes(reinterpret_cast<const uchar *>(bytes.constData()));
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", int(t.year), int(t.month),
                             int(t.day), int(t.hour), int(t.minute), int(t.second));
}

} // namespace

// The version record holds four u8 fields. The build time holds year u16 at 0 and then month, day,
// hour, minute and second as single bytes at 2 to 6.
QVector<OvParamBlock> GNCVerInfoPageForm::blockTable()
{
    OvParamBlock version = readOnlyBlock("MsgGNVVersion", &OVFcsProtocolBase::getFcsVersion,
                                         OVFcsProtocolBase::ID_FCS_VERSION, tVer::Size);
    version.lamp = QStringLiteral("label_GetVerNoRxDataIcon");
    version.downloadButton = QStringLiteral("btn_GetVerNoDownload");
    version.fields = {OvParamField::u8("DeviceCode", 0), OvParamField::u8("Major", 1),
                      OvParamField::u8("Minor", 2), OvParamField::u8("Patch", 3)};

    OvParamBlock buildTime = readOnlyBlock("MsgGNCBuildTime", &OVFcsProtocolBase::getFcsCompileTime,
                                           OVFcsProtocolBase::ID_FCS_COMPILE_TIME, tFcsDateTime::Size);
    buildTime.lamp = QStringLiteral("label_GetGNCBuildTimeRxDataIcon");
    buildTime.downloadButton = QStringLiteral("btn_GetVerBuildTime");
    buildTime.fields = {OvParamField::u16("Year", 0), OvParamField::u8("Month", 2),
                        OvParamField::u8("Day", 3), OvParamField::u8("Hour", 4),
                        OvParamField::u8("Minute", 5), OvParamField::u8("Second", 6)};

    // Up to 16 bytes, kept as 16 (zeros after a shorter mark); a single byte
    // is the controller's status, no mark.
    OvParamBlock planeMark = readOnlyBlock("MsgPlaneMark", &OVFcsProtocolBase::getPlaneMark,
                                           OVFcsProtocolBase::ID_PLANE_MARK, kPlaneMarkSize);
    // Accepts a length byte n from 2 to 16 only when the subframe is exactly n + 2 bytes. For n =
    // 5, 5 mark bytes are kept and 11 zeros appended; a length of 1 or any mismatch gives -1.
    planeMark.command.parseRead = [](const uchar *sub, int subLen, QByteArray &record) {
        const int n = sub[1];
        if (n < 2 || n > kPlaneMarkSize || subLen != n + 2)
            return -1;
        record = QByteArray(reinterpret_cast<const char *>(sub) + 2, n);
        record.append(QByteArray(kPlaneMarkSize - n, '\0'));
        return 0;
    };
    // The plane mark is read only on its own, by request or by the timer.
    planeMark.inBatch = false;

    return {version, buildTime, planeMark};
}

QVector<OvText> GNCVerInfoPageForm::textTable()
{
    return {
        {"groupBox_GetVerNo", {"GpbGetVersionNo"}},
        {"label_VerNo", {"LabVersionNo"}},
        {"btn_GetVerNoDownload", {"BtnDownload"}},
        {"chkImportSerialParam", {"ChkImportSerialParam"}},
        {"groupBox_GetVerBuildTime", {"GpbGetBuildTime"}},
        {"label_VerBuildTime", {"LabBuildTime"}},
        {"btn_GetVerBuildTime", {"BtnDownload"}},
        {"groupBox_RestoreCtrlPara", {"GpbRestoreControlPara"}},
        {"btn_RestoreCtrlPara", {QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "BtnRestoreControlPara*")}},
        {"groupBox_ExImportAllPara", {"GpbImportExportAllParameter"}},
        {"btn_ExportAllPara", {"BtnExport"}},
        {"btn_ImportAllPara", {"BtnImport"}},
    };
}

QVector<OvParamAction> GNCVerInfoPageForm::actionTable()
{
    OvParamAction restore;
    restore.titleKey = QStringLiteral("GpbRestoreControlPara");
    // The restore request carries no arguments beyond the command itself.
    restore.request = OvParamAction::plainRequest(&OVFcsProtocolBase::loadDefaultParam);
    restore.replyId = OVFcsProtocolBase::ID_LOAD_DEFAULT_PARAM;
    restore.timeoutMs = 1000;
    restore.lamp = QStringLiteral("label_RestoreCtrlParaRxDataIcon");
    restore.sentLine = QStringLiteral("Restore all control parameters on your GNC");
    restore.resultLine = QStringLiteral("%s to restore all control parameter on your GNC");
    restore.timeoutLine = QStringLiteral("Time out to restore all control parameter on your GNC");
    restore.failedText = QStringLiteral("MsgRestoreCtrlParaFailed");
    // Four clicks within 2 s of the first, then the question.
    restore.clicks = kRestoreClicks;
    restore.clickWindowMs = kRestoreSeriesMs;
    restore.questionTitle = QStringLiteral("MsgQuestion");
    restore.question = QStringLiteral("MsgWantRestorePara");
    return {restore};
}

QString GNCVerInfoPageForm::restoreButtonStyle()
{
    return QStringLiteral(
        "QPushButton{background-color:rgb(255, 85, 0);color:rgb(255, 255, 255);border:2px groove "
        "gray;border-radius:6px;padding:2px 2px;}QPushButton:hover{background-color: rgb(255, "
        "169, 143);color:rgb(255, 255, 255);border:2px groove gray;border-radius:6px;padding:2px "
        "2px;}QPushButton:pressed{background-color: rgb(255, 76, 60);color:rgb(255, 255, "
        "255);border:2px groove gray;border-radius:6px;padding:2px 2px;}");
}

GNCVerInfoPageForm::GNCVerInfoPageForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::GNCVerInfoPageForm)
{
    ui->setupUi(this);
    ui->btn_RestoreCtrlPara->setStyleSheet(restoreButtonStyle());
    setBlocks(blockTable());
    // Batch reads cover the version and the build time only.
    setBatchItems({{Version, -1}, {BuildTime, -1}});
    setTexts(textTable());
    setActions(actionTable());

    m_autoTimer = new QTimer(this);
    connect(m_autoTimer, &QTimer::timeout, this, &GNCVerInfoPageForm::onAutoRequest);
    // The interval is passed through OvParamTimeouts::scaled rather than used as a fixed 10 s.
    m_autoTimer->start(OvParamTimeouts::scaled(kAutoRequestMs));
}

GNCVerInfoPageForm::~GNCVerInfoPageForm()
{
    delete ui;
}

void GNCVerInfoPageForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // After the engine's own handling of each package.
    connect(this, &OvParamPage::readyReadGNCMsg, this, &GNCVerInfoPageForm::sendWaitingRequest,
            Qt::UniqueConnection);
}

void GNCVerInfoPageForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    ui->btn_RestoreCtrlPara->setToolTip(tr("BtnClickFourTimesQuickly"));
    ui->TextBrower_RestoreCtrlParaTip->setText(tr("LLabAllParaResetedExceptAnglesCalibratedData"));
    ui->btn_ExportAllPara->setToolTip(tr("TipExportParaToLocalFile"));
    ui->btn_ImportAllPara->setToolTip(tr("TipImportParaFromLocalFile"));
    // The model names are texts of the language too.
    showTexts();
}

int GNCVerInfoPageForm::blockCount(bool)
{
    // The argument is ignored; the base count is always asked with true.
    return OvParamPage::blockCount(true);
}

// ---- Requests ---------------------------------------------------------------------

void GNCVerInfoPageForm::onReceiveAnswers(const tdu1 *package, int len, bool ok, quint32 answered)
{
    // Set from the receiving thread on any good package. onAutoRequest reads and clears it in one
    // atomic step, so one tick consumes it.
    if (ok)
        m_linkDelivers.storeRelaxed(1);
    OvParamPage::onReceiveAnswers(package, len, ok, answered);
}

void GNCVerInfoPageForm::request(int block)
{
    // Nothing is requested while any batch mode other than Manual is active.
    if (batchMode != Manual)
        return;
    if (walkRunning()) {
        // Unless it is the one in transfer, it goes out after that.
        if (unit(block).pending == None)
            m_waiting |= 1u << block;
        return;
    }
    // Its waiting bit is cleared before it is sent, so sendWaitingRequest does not send it again.
    m_waiting &= ~(1u << block);
    downloadBlock(block);
}

void GNCVerInfoPageForm::requestVersion()
{
    request(Version);
}

void GNCVerInfoPageForm::requestBuildTime()
{
    request(BuildTime);
}

void GNCVerInfoPageForm::requestPlaneMark()
{
    request(PlaneMark);
}

// Only the first waiting block, in the order version, build time, plane mark, is sent per call.
// The next one goes after the next handled package, once this one's walk has ended.
void GNCVerInfoPageForm::sendWaitingRequest()
{
    if (batchMode != Manual || walkRunning())
        return;
    for (int block : {Version, BuildTime, PlaneMark}) {
        if (m_waiting & (1u << block)) {
            request(block);
            return;
        }
    }
}

void GNCVerInfoPageForm::onAutoRequest()
{
    // Only while the controller talks, outside a batch, with nothing awaited.
    if (!m_linkDelivers.fetchAndStoreRelaxed(0) || batchMode != Manual || walkRunning())
        return;
    // Both in one pass, the version first; the plane mark waits for the
    // version's answer (or its time-out) before it goes out.
    const bool version = !unit(Version).hasData;
    const bool planeMark = !unit(PlaneMark).hasData;
    if (version)
        requestVersion();
    if (planeMark)
        requestPlaneMark();
    // With both known, a build time or other request left waiting is sent instead.
    if (!version && !planeMark)
        sendWaitingRequest();
}

void GNCVerInfoPageForm::on_btn_GetVerNoDownload_clicked()
{
    downloadBlock(Version);
}

void GNCVerInfoPageForm::on_btn_GetVerBuildTime_clicked()
{
    downloadBlock(BuildTime);
}

// ---- Restore ----------------------------------------------------------------------

void GNCVerInfoPageForm::on_btn_RestoreCtrlPara_clicked()
{
    // runAction handles the click series, the question and the reply for the restore.
    runAction(Restore);
}

// ---- Files, import switch ---------------------------------------------------------

void GNCVerInfoPageForm::on_btn_ImportAllPara_clicked()
{
    emit improtAllParaFromFile(true);
}

void GNCVerInfoPageForm::on_btn_ExportAllPara_clicked()
{
    emit exportAllPara2File();
}

void GNCVerInfoPageForm::on_chkImportSerialParam_clicked()
{
    // The check box state is stored on the shared instance, not kept by this page.
    OvStratelInstance::instance()->importSerialParam = ui->chkImportSerialParam->isChecked();
}

void GNCVerInfoPageForm::setFileActionsEnabled(bool enabled)
{
    // Both file buttons are switched together.
    ui->btn_ImportAllPara->setEnabled(enabled);
    ui->btn_ExportAllPara->setEnabled(enabled);
}

// ---- What was read ----------------------------------------------------------------

void GNCVerInfoPageForm::recordShown(int block, int)
{
    // The texts are refreshed for every shown block, including the plane mark.
    showTexts();
    if (block == Version)
        announceVersion();
    else if (block == PlaneMark)
        announcePlaneMark();
}

void GNCVerInfoPageForm::showTexts()
{
    const Unit &version = unit(Version);
    const Unit &build = unit(BuildTime);
    // A text read from the controller takes precedence over one from a report; with neither, the
    // text is empty.
    m_versionText = version.hasData ? OvFirmwareModels::versionText(versionOf(version.kept))
                                    : m_fileVersionText;
    m_buildTimeText = build.hasData ? buildTimeTextOf(build.kept) : m_fileBuildTimeText;
    ui->lineEdit_GNCVerNo->setText(m_versionText);
    ui->lineEdit_GNCVerBuildTime->setText(m_buildTimeText);
}

void GNCVerInfoPageForm::announceVersion()
{
    const Unit &u = unit(Version);
    if (!u.hasData)
        return;
    const tVer v = versionOf(u.kept);
    // The station works with the controllers it knows (as at start-up): the
    // version of another is shown, never taken.
    if (OvFirmwareModels::vehicleType(v.deviceCode) == 0)
        return;
    // Rereading the same version (by sameVersion's four fields) announces nothing again.
    if (m_versionAnnounced && sameVersion(v, m_announcedVersion))
        return;
    m_versionAnnounced = true;
    m_announcedVersion = v;
    firmwareVersion = v;
    OvStratelInstance::instance()->setFirmwareVersion(v);
    emit sigSynGNCFirmwareVerType();
}

void GNCVerInfoPageForm::announcePlaneMark()
{
    const Unit &u = unit(PlaneMark);
    // Only a full 16-byte mark that differs from the last announced one is passed on.
    if (!u.hasData || u.kept.size() != kPlaneMarkSize || u.kept == m_announcedMark)
        return;
    m_announcedMark = u.kept;
    OvStratelInstance::instance()->setPlaneMark(reinterpret_cast<const uchar *>(u.kept.constData()));
    emit sigReadPlaneMark();
}

// ---- The file section ---------------------------------------------------------------

int GNCVerInfoPageForm::versionFirmwareType() const
{
    // Uses the text parsed by the last import, which is kept even when that import did not apply
    // it.
    return OvFirmwareModels::vehicleTypeOf(m_parsedVersionText);
}

int GNCVerInfoPageForm::firmwareTypeCode(const QString &text)
{
    return OvFirmwareModels::deviceCodeOf(text);
}

bool GNCVerInfoPageForm::exportToXml(QDomElement &parent, QDomDocument &doc)
{
    OvParamPage::exportToXml(parent, doc);
    QDomElement section = childElement(parent, doc, kSection);
    writeElementText(section, doc, kVersion, m_versionText);
    writeElementText(section, doc, kBuildTime, m_buildTimeText);
    // The plane mark text comes from the shared instance, not from this page's block.
    writeElementText(section, doc, kPlaneMark, OvStratelInstance::instance()->planeMarkText());
    noteEmptyTexts();
    return true;
}

bool GNCVerInfoPageForm::exportToJson(QJsonObject &section)
{
    OvParamPage::exportToJson(section);
    section.insert(kVersion, m_versionText);
    section.insert(kBuildTime, m_buildTimeText);
    section.insert(kPlaneMark, OvStratelInstance::instance()->planeMarkText());
    noteEmptyTexts();
    return true;
}

// An empty plane mark is never noted, only the version and build time texts.
void GNCVerInfoPageForm::noteEmptyTexts() const
{
    // Texts neither read from the controller nor from a file are written
    // empty: the export says so (an import refuses such a file).
    if (m_versionText.isEmpty())
        noteWrittenWithoutValues(Version, 0);
    if (m_buildTimeText.isEmpty())
        noteWrittenWithoutValues(BuildTime, 0);
}

bool GNCVerInfoPageForm::importFromXmlReport(const QDomElement &parent, bool apply)
{
    // The parsed texts are cleared first, so a refused report leaves them empty; with apply false,
    // the report is only checked.
    m_parsedVersionText.clear();
    m_parsedBuildTimeText.clear();
    const QDomElement section = parent.firstChildElement(kSection);
    // Both texts are required, in this order.
    const auto read = [&section](const QString &tag, QString &text) {
        const QDomElement e = section.firstChildElement(tag);
        text = e.text();
        return !e.isNull() && !text.isEmpty();
    };
    // A missing section gives null elements, empty texts and false; a missing version skips
    // reading the build time.
    if (!read(kVersion, m_parsedVersionText) || !read(kBuildTime, m_parsedBuildTimeText))
        return false;
    if (apply) {
        m_fileVersionText = m_parsedVersionText;
        m_fileBuildTimeText = m_parsedBuildTimeText;
        showTexts();
    }
    return true;
}

bool GNCVerInfoPageForm::importFromJsonReport(const QJsonObject &section, bool apply)
{
    m_parsedVersionText.clear();
    m_parsedBuildTimeText.clear();
    // Unlike the XML report, the build time may be missing here: the import still succeeds with an
    // empty build time. A build time key present with an empty value refuses the report.
    if (!section.contains(kVersion))
        return false;
    m_parsedVersionText = section.value(kVersion).toString();
    if (m_parsedVersionText.isEmpty())
        return false;
    bool result = true;
    if (section.contains(kBuildTime)) {
        m_parsedBuildTimeText = section.value(kBuildTime).toString();
        result = !m_parsedBuildTimeText.isEmpty();
    }
    if (result && apply) {
        m_fileVersionText = m_parsedVersionText;
        m_fileBuildTimeText = m_parsedBuildTimeText;
        showTexts();
    }
    return result;
}
