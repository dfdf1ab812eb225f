/*
 * Runs the wizard's firmware check with the version block and restore action of the firmware
 * version page, rewired to this page's widgets, and compares the controller's device code with the
 * update list held by OvStratelInstance. A version reply passes acceptRecord, which marks it as
 * fresh, then recordShown, which renews m_versionText and the firmware state; a plain redraw only
 * repaints the version field. Imports of a whole-set file take only the version text, so the
 * wizard can tell the vehicle type. The import button just emits the radio choice, and the chosen
 * path comes back through onShowLocalFileName.
 */
#include "firmwaredetectform.h"

#include "ui_firmwaredetectform.h"

#include "gncverinfopageform.h"
#include "ovfirmremfileinfo.h"
#include "ovfirmwaremodels.h"
#include "ovstratelinstance.h"

#include "ovfcsrecords.h"

#include <QtCore/QJsonValue>
#include <QtCore/QLocale>
#include <QtXml/QDomElement>

namespace {

// Texts of the version page's tables that this page shows in its own
// context: the restore's question title and failure box, the version's title
// in an import report.
[[maybe_unused]] const char *const kSharedTexts[] = {
    QT_TRANSLATE_NOOP("FirmwareDetectForm", "MsgQuestion"),
    QT_TRANSLATE_NOOP("FirmwareDetectForm", "MsgRestoreCtrlParaFailed"),
    QT_TRANSLATE_NOOP("FirmwareDetectForm", "MsgGNVVersion"),
};

// The XML import looks for kSection then kVersion below the given element; the JSON import reads
// kVersion straight from the object it is handed.
const QString kSection = QStringLiteral("GNCVerInfo");
const QString kVersion = QStringLiteral("Version");

// Bytes of any other length give a default-constructed tVer, so an empty kept record still yields
// a version to format.
tVer versionOf(const QByteArray &bytes)
{
    tVer v;
    if (bytes.size() == tVer::Size)
        v.fromBytes(reinterpret_cast<const uchar *>(bytes.constData()));
    return v;
}

} // namespace

FirmwareDetectForm::FirmwareDetectForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::FirmwareDetectForm)
{
    ui->setupUi(this);

    // The version read and the restore of the firmware version page, on
    // this page's widgets.
    OvParamBlock version = GNCVerInfoPageForm::blockTable().at(GNCVerInfoPageForm::Version);
    version.lamp = QStringLiteral("label_CheckFirmwareRxDataIcon");
    version.downloadButton = QStringLiteral("BtnCheckFirmware");
    // Keeps the block out of batch transfers.
    version.inBatch = false;
    setBlocks({version});

    // The restore action is copied the same way, with this page's lamp and its own confirmation
    // text.
    OvParamAction restore = GNCVerInfoPageForm::actionTable().at(GNCVerInfoPageForm::Restore);
    restore.lamp = QStringLiteral("label_RestoreCtrlParaRxDataIcon");
    restore.question = QStringLiteral("MsgConfirmRestoreAllParameterGNC");
    setActions({restore});
}

FirmwareDetectForm::~FirmwareDetectForm()
{
    delete ui;
}

void FirmwareDetectForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // initView runs after the base has taken the protocol, since it reads vehicleType().
    initView();
}

void FirmwareDetectForm::initView()
{
    // All parameters is checked first, so when the multirotor case disables the choice the import
    // still takes everything.
    ui->RBtnAllPara->setChecked(true);
    // A multirotor has no actuator assignment: the import always takes all.
    const bool multirotor = vehicleType() == 1;
    ui->RBtnAllPara->setEnabled(!multirotor);
    ui->RBtnParaWithoutCtrl->setVisible(!multirotor);
    ui->RBtnParaWithoutCtrl->setEnabled(!multirotor);
    ui->BtnRestoreCtrlPara->setStyleSheet(GNCVerInfoPageForm::restoreButtonStyle());
    ui->TextBrower_RestoreCtrlParaTip->setText(tr("MsgAllParaResetedExceptInstallAngleCalibrated"));
}

void FirmwareDetectForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    ui->BtnRestoreCtrlPara->setToolTip(tr("MsgClickButtonFourTimesQuickly"));
    ui->TextBrower_RestoreCtrlParaTip->setText(tr("MsgAllParaResetedExceptInstallAngleCalibrated"));
    // Model names are texts of the language too.
    showVersion();
    showFirmwareStateText();
}

int FirmwareDetectForm::blockCount(bool)
{
    return 0;
}

void FirmwareDetectForm::on_BtnCheckFirmware_clicked()
{
    downloadBlock(Version);
}

void FirmwareDetectForm::on_BtnRestoreCtrlPara_clicked()
{
    runAction(Restore);
}

void FirmwareDetectForm::on_BtnImportCtrlPara_clicked()
{
    emit importAllParaFromFile(ui->RBtnAllPara->isChecked());
}

void FirmwareDetectForm::onShowLocalFileName(QString &path)
{
    ui->lineEdit_CtrlParaFilePath->setText(path);
}

bool FirmwareDetectForm::acceptRecord(int block, int, const QByteArray &) const
{
    // Const, so the flag is mutable; a record of any other block resets it, and every record is
    // accepted.
    m_versionArriving = block == Version;
    return true;
}

void FirmwareDetectForm::recordShown(int block, int)
{
    // Repainted for every record, including redraws after a language switch.
    showVersion();
    if (block != Version || !m_versionArriving)
        return;
    m_versionArriving = false;
    // Only a fresh version reply gets here; clearing the flag first keeps a later redraw from
    // renewing the text again.
    m_versionText = OvFirmwareModels::versionText(versionOf(unit(Version).kept));
    m_firmwareChecked = true;
    updateFirmwareState();
}

void FirmwareDetectForm::showVersion()
{
    // Without controller data the last applied file's text shows, which is empty before any
    // import.
    const Unit &u = unit(Version);
    ui->lineEdit_CurFirmwareVer->setText(
        u.hasData ? OvFirmwareModels::versionText(versionOf(u.kept)) : m_fileVersionText);
}

void FirmwareDetectForm::updateFirmwareState()
{
    const Unit &u = unit(Version);
    if (!u.hasData) {
        // Unknown falls to the default branch of showFirmwareStateText, clearing the label.
        m_firmwareState = Unknown;
        showFirmwareStateText();
        return;
    }
    const tVer v = versionOf(u.kept);
    OvFirmwareItem item;
    QString notes;
    // The update list is searched by device code; a device it does not hold also clears the
    // offered version.
    if (!OvStratelInstance::instance()->firmRemFileInfo.findCopy(v.deviceCode, item)) {
        m_firmwareState = NotListed;
        ui->lineEdit_NewFirmwareVer->clear();
    } else {
        ui->lineEdit_NewFirmwareVer->setText(item.version);
        m_firmwareState = item.outdates(v) ? Outdated : Latest;
        // What the newer firmware brings, for the operator who points at it.
        if (m_firmwareState == Outdated)
            notes = item.notes(QLocale().name());
    }
    // Set even when empty, so notes of an earlier outdated verdict do not linger.
    ui->label_UpgradeTip->setToolTip(notes);
    showFirmwareStateText();
}

void FirmwareDetectForm::showFirmwareStateText()
{
    switch (m_firmwareState) {
    case Latest:
        ui->label_UpgradeTip->setText(tr("MsgGNCIsLatestNoUpgrade"));
        break;
    case Outdated:
        ui->label_UpgradeTip->setText(tr("MsgCurFirmwareNotNewestNeedUpgradeWithTool"));
        break;
    case NotListed:
        ui->label_UpgradeTip->setText(tr("MsgCurGNCNotCommonManualConfirm"));
        break;
    default:
        // Covers Unknown and any state value outside the three verdicts.
        ui->label_UpgradeTip->clear();
        break;
    }
}

int FirmwareDetectForm::vehicleTypeFromVersionText() const
{
    return OvFirmwareModels::vehicleTypeOf(m_versionText);
}

QString FirmwareDetectForm::fileVersionText(const QDomElement &parent)
{
    const QDomElement version = parent.firstChildElement(kSection).firstChildElement(kVersion);
    // A missing section or field makes a null element, returned as an empty string.
    return version.isNull() ? QString() : version.text();
}

QString FirmwareDetectForm::fileVersionText(const QJsonObject &object)
{
    const QJsonValue version = object.value(kVersion);
    // A Version that is not a string, such as a number, counts as missing.
    return version.isString() ? version.toString() : QString();
}

bool FirmwareDetectForm::importFromXmlReport(const QDomElement &parent, bool apply)
{
    // Both texts are cleared before parsing, so a file without a version leaves
    // vehicleTypeFromVersionText at 0.
    errorText.clear();
    m_versionText.clear();
    return takeFileVersion(fileVersionText(parent), apply);
}

bool FirmwareDetectForm::importFromJsonReport(const QJsonObject &object, bool apply)
{
    errorText.clear();
    m_versionText.clear();
    return takeFileVersion(fileVersionText(object), apply);
}

bool FirmwareDetectForm::takeFileVersion(const QString &text, bool apply)
{
    if (text.isEmpty()) {
        // The missing version is reported as one indented line naming the block's title, added to
        // any earlier lines.
        errorText += indent + blockTitleText(Version) + QLatin1Char('\n');
        return false;
    }
    // Kept even without apply, so a checking pass can learn the file's vehicle type without
    // changing what the page shows.
    m_versionText = text;
    if (apply) {
        m_fileVersionText = text;
        m_firmwareChecked = true;
        // Shows the file's text only while no controller version is held.
        showVersion();
    }
    return true;
}
