/*
 * Builds the installation parameters step from four of the installation guide's blocks: attitude,
 * one GPS antenna, compass type and GPS redundancy. Each is copied from the guide's table, taken
 * out of the batch and given its own group box, log lines and message boxes. The base page reads,
 * writes and imports files with that table. This page adds the mounting presets (four fixed yaw
 * angles with zero pitch and roll, or custom). When an attitude read from the controller or a file
 * is shown, recordShown picks the matching preset; choosing a preset rewrites the working record
 * and locks the attitude editors.
 */
#include "installparaform.h"

#include "ui_installparaform.h"

#include "installationguideform.h"

#include "ovfcsprotocolbase.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QRadioButton>

#include <cmath>

using F = OvParamField;

namespace {

// Field order of the attitude record (the guide's).
enum : int { Pitch = 0, Roll = 1, Yaw = 2 };
// Yaw of the mounting presets 1..4 (pitch and roll 0).
const double kPresetYaw[4] = {0, 90, 180, 270};
// Each angle matches a preset value only within this tolerance, so a yaw of 180.00000005 still
// counts as 180, but 180.001 makes the attitude custom.
constexpr double kPresetTolerance = 1e-7;

// Object names of the attitude labels and spin boxes that are enabled only under the custom
// choice; any preset greys them out.
const QStringList kAttitudeRows = {
    QStringLiteral("label_YawInstAttAngle"),          QStringLiteral("label_PitchInstAttAngle"),
    QStringLiteral("label_RollInstAttAngle"),         QStringLiteral("spinBox_YawInstAttAngleValue"),
    QStringLiteral("spinBox_PitchInstAttAgnleValue"), QStringLiteral("spinBox_RollInstAttAgnleValue")};

// Builds a block's log lines: request names what is asked for, downloaded the success line, and
// uploaded both upload lines. Only %1 is replaced, so the %s stays in the text for later
// formatting.
OvParamLogLines lines(const QString &request, const QString &downloaded, const QString &uploaded)
{
    OvParamLogLines l;
    l.download = QStringLiteral("Download %1").arg(request);
    l.downloadOk = QStringLiteral("Successful to download %1").arg(downloaded);
    l.upload = QStringLiteral("Upload %1[%s]").arg(uploaded);
    l.uploadResult = QStringLiteral("%s to upload %1").arg(uploaded);
    return l;
}

OvParamBox infoBox(const QString &text)
{
    OvParamBox box = OvParamBox::info(text);
    // QT_TR_NOOP only marks the title for translation tools; the string itself is stored
    // untranslated.
    box.title = QStringLiteral(QT_TR_NOOP("Info"));
    return box;
}

// A block of the guide's as this step moves it: outside the batch, its
// JSON object a direct member, its own boxes.
OvParamBlock stepBlock(OvParamBlock b, const QString &group, const QString &failedText)
{
    b.group = group;
    b.inBatch = false;
    b.jsonDirect = true;
    b.unreadBox = infoBox(QStringLiteral(QT_TR_NOOP("Must Sync Data First")));
    b.refusedBox = infoBox(failedText);
    b.refusedText.clear();
    return b;
}

} // namespace

QVector<OvParamBlock> InstallParaForm::blockTable()
{
    using G = InstallationGuideForm;
    const QVector<OvParamBlock> guide = G::blockTable();

    // The guide's record, command and editors (pitch and roll -180..180
    // without a limits file); yaw 0..360 there, so that the presets of 180
    // and 270 degrees fit. The titles are named again for this page's texts
    // (import report).
    OvParamBlock attitude = stepBlock(guide.at(G::Attitude), QStringLiteral("group_InstAttAngle"),
                                      QStringLiteral(QT_TR_NOOP("Uploading Install Attitude Angle Failed")));
    attitude.titleKey = QStringLiteral("MsgAttitudeAngle");
    attitude.log = lines(QStringLiteral("Install Attitude Angle control Parameter"),
                         QStringLiteral("Install Attitude Angle control parameter"),
                         QStringLiteral("Install Attitude Angle control parameter"));
    attitude.fields[Yaw] = attitude.fields.at(Yaw).fallbackLimits(0, 360, 2, 0.01);

    // One antenna, the one the controller answers with; its offsets in
    // millimetres as the record holds them. Direction and pitch as the guide
    // has them ("HLAng" in the files and the limits).
    OvParamBlock antenna = stepBlock(guide.at(G::Antenna), QStringLiteral("group_InstGPSAerialPOS"),
                                     QStringLiteral(QT_TR_NOOP("Uploading Install GPS Aerial Postion Failed")));
    // With a single record, the selector combo and the per-antenna file keys are dropped, and the
    // Id byte becomes an ordinary field below.
    antenna.records = 1;
    antenna.selector.clear();
    antenna.recordKeys.clear();
    antenna.titleKey = QStringLiteral("MsgGPSAerialPostion");
    antenna.log = lines(QStringLiteral("Install GPS Aerial Position control Parameter"),
                        QStringLiteral("Install GPS Aerial Postion control parameter"),
                        QStringLiteral("Install GPS Aerial Position control parameter"));
    antenna.log.uploadResult = QStringLiteral("%s to upload Install GPS Aerial Postion control parameter");
    const QVector<OvParamField> offsets = guide.at(G::Antenna).fields;
    // The field list is rebuilt: the Id byte, then the guide's offsets 1 to 3 at scale 1 so a
    // stored 250 shows as 250 mm, with a fallback range of ±100000, then the guide's fields 4 and
    // 5 unchanged.
    antenna.fields = {F::u8("Id", 0).combo("cmb_IdGPSAerialPOSValue")};
    for (int f = 1; f <= 3; ++f)
        antenna.fields.append(offsets.at(f).scaled(1).fallbackLimits(-100000, 100000, 0, 1));
    antenna.fields.append(offsets.at(4));
    antenna.fields.append(offsets.at(5));
    // false picks the unaddressed command pair, which matches the single record kept here.
    antenna.command = G::antennaCommand(false);

    OvParamBlock compass = stepBlock(guide.at(G::MagType), QStringLiteral("groupBox_MagRedMgr"),
                                     QStringLiteral(QT_TR_NOOP("Uploading MagType Failed")));
    compass.useWidgets(QStringLiteral("MagRedType"));
    compass.titleKey = QStringLiteral("MsgCompassType");
    // The guide's field list is replaced by one combo-bound byte for the compass type.
    compass.fields = {F::u8("CompassType", 0).combo("cmb_MagRedMgrValue")};
    compass.log = lines(QStringLiteral("Compass Type control parameter"),
                        QStringLiteral("Install Compass Type control paramete"),
                        QStringLiteral("Compass Type control parameter"));
    compass.log.uploadResult = QStringLiteral("%s to upload Install Compass Type control parameter");

    OvParamBlock redundancy = stepBlock(guide.at(G::GpsRed), QStringLiteral("groupBox_GPSRedMgr"),
                                        QStringLiteral(QT_TR_NOOP("Uploading GPS Redundancy Management Failed")));
    redundancy.titleKey = QStringLiteral("MsgGPSRedundantManagement");
    redundancy.log = lines(QStringLiteral("GPS Redundancy Management control parameter"),
                           QStringLiteral("Install GPS Redundancy Management control paramete"),
                           QStringLiteral("GPS Redundancy Management control parameter"));
    redundancy.log.uploadResult = QStringLiteral("%s to upload Install GPS Redundancy Management control parameter");

    return {attitude, antenna, compass, redundancy};
}

QVector<OvText> InstallParaForm::textTable()
{
    // Display keys for each combo box, listed in item order.
    return {
        {"cmb_IdGPSAerialPOSValue", {"LitBuiltInGPS", "LitExternalGPS"}},
        {"cmb_MagRedMgrValue", {"LitBuiltInCompass", QT_TR_NOOP("LitexternalCompass"), "LitDualRedundancyMode"}},
        {"cmb_GPSRedMgrTypeValue", {"LitBuiltInGPS", "LitExternalGPS", "LitDualRedundancyMode"}},
    };
}

InstallParaForm::InstallParaForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::InstallParaForm), m_presetBusy(false)
{
    ui->setupUi(this);
    // The texts are applied to the combos before the block table is set, and the same table is
    // also handed to setTexts.
    applyTexts(textTable());
    setBlocks(blockTable());
    setTexts(textTable());
    // The page starts on custom with no preset picture highlighted, before any attitude has been
    // read.
    ui->RBtnCustomed->setChecked(true);
    showPresetPictures(0);
    // A missing image resource leaves the label unchanged; a found one is stretched to the label's
    // current size, ignoring its aspect ratio.
    const auto picture = [](QLabel *label, const QString &path) {
        const QPixmap p(path);
        if (!p.isNull())
            label->setPixmap(p.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    picture(ui->label_GPSDiagTop, QStringLiteral(":/images/installwizard/GPSDiagram1.png"));
    picture(ui->label_GPSDiagSide, QStringLiteral(":/images/installwizard/GPSDiagram2.png"));
}

InstallParaForm::~InstallParaForm()
{
    delete ui;
}

void InstallParaForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
}

void InstallParaForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

bool InstallParaForm::exportToXml(QDomElement &, QDomDocument &)
{
    // Writes nothing and reports success.
    return true;
}

bool InstallParaForm::exportToJson(QJsonObject &)
{
    return true;
}

bool InstallParaForm::importFromXml(const QDomElement &parent)
{
    // errorText is cleared first so that text from an earlier import does not remain.
    errorText.clear();
    return OvParamPage::importFromXml(parent);
}

bool InstallParaForm::importFromJson(const QJsonObject &root)
{
    errorText.clear();
    return OvParamPage::importFromJson(root);
}

quint16 InstallParaForm::syncMask() const
{
    // Each block index from Attitude to GpsRed whose unit holds data sets bit 1 << index.
    quint16 mask = 0;
    for (int b = Attitude; b <= GpsRed; ++b) {
        if (unit(b).hasData)
            mask |= quint16(1u << b);
    }
    return mask;
}

bool InstallParaForm::isAllParaSynced(bool *synced)
{
    // 0xF only when the blocks at bits 0 to 3 all hold data; synced may be null.
    const bool all = syncMask() == 0xF;
    if (synced)
        *synced = all;
    return all;
}

void InstallParaForm::recordShown(int block, int)
{
    // The attitude as read (from the controller, a file, or back after a
    // refused upload) picks its preset; a preset's own values do not.
    const Unit &u = unit(Attitude);
    // working == kept means there are no unsaved edits, so a record the user is still editing
    // never snaps to a preset.
    if (block == Attitude && !m_presetBusy && u.hasData && u.working == u.kept)
        matchPreset();
}

void InstallParaForm::matchPreset()
{
    const QVector<OvParamField> &fields = blocks().at(Attitude).fields;
    const QByteArray &kept = unit(Attitude).kept;
    const double pitch = fields.at(Pitch).read(kept);
    const double roll = fields.at(Roll).read(kept);
    const double yaw = fields.at(Yaw).read(kept);
    // Example: kept pitch 0, roll 0 and yaw 90 give mode 2. A yaw of 360 or a pitch of 0.5 leaves
    // mode 0 (custom), because 360 is not in kPresetYaw and pitch must be zero.
    int mode = 0;
    if (std::fabs(pitch) <= kPresetTolerance && std::fabs(roll) <= kPresetTolerance) {
        for (int m = 0; m < 4 && mode == 0; ++m) {
            if (std::fabs(yaw - kPresetYaw[m]) <= kPresetTolerance)
                mode = m + 1;
        }
    }
    // setChecked emits no clicked signal, so the preset is applied by calling choosePreset
    // directly.
    presetButton(mode)->setChecked(true);
    choosePreset(mode);
}

QRadioButton *InstallParaForm::presetButton(int mode) const
{
    QRadioButton *const buttons[] = {ui->RBtnCustomed, ui->RBtnMode1, ui->RBtnMode2, ui->RBtnMode3,
                                     ui->RBtnMode4};
    // Modes outside 0..4 are clamped, so 7 returns the mode 4 button and -1 returns custom.
    return buttons[qBound(0, mode, 4)];
}

void InstallParaForm::choosePreset(int mode)
{
    // While this flag is set, recordShown does not match presets, so the preset's own edits cannot
    // pick a preset again.
    m_presetBusy = true;
    if (mode == 0) {
        // Custom restores all three angles from the kept record, so leaving a preset brings back
        // the values as read instead of the preset's.
        const QByteArray kept = unit(Attitude).kept;
        for (int f : {Pitch, Roll, Yaw})
            editWorking(Attitude, f, blocks().at(Attitude).fields.at(f).read(kept));
    } else {
        // A preset changes only the working angles and never the kept record that custom restores
        // from.
        editWorking(Attitude, Yaw, kPresetYaw[mode - 1]);
        editWorking(Attitude, Pitch, 0);
        editWorking(Attitude, Roll, 0);
    }
    setWidgetsEnabled(kAttitudeRows, mode == 0);
    showWorking(Attitude);
    showPresetPictures(mode);
    m_presetBusy = false;
}

void InstallParaForm::showPresetPictures(int selected)
{
    QLabel *const labels[] = {ui->label_Mode1, ui->label_Mode2, ui->label_Mode3, ui->label_Mode4};
    for (int m = 1; m <= 4; ++m) {
        // Each of the four pictures is reloaded as Selected or Normal; a selection of 0 shows all
        // four as Normal.
        const QPixmap p(QStringLiteral(":/images/installwizard/InstallAngleMode%1_%2.png")
                            .arg(m)
                            .arg(m == selected ? QStringLiteral("Selected") : QStringLiteral("Normal")));
        QLabel *label = labels[m - 1];
        if (!p.isNull())
            label->setPixmap(p.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void InstallParaForm::on_RBtnCustomed_clicked(bool checked)
{
    // Acts only when the button ends up checked.
    if (checked)
        choosePreset(0);
}

void InstallParaForm::on_RBtnMode1_clicked(bool checked)
{
    if (checked)
        choosePreset(1);
}

void InstallParaForm::on_RBtnMode2_clicked(bool checked)
{
    if (checked)
        choosePreset(2);
}

void InstallParaForm::on_RBtnMode3_clicked(bool checked)
{
    if (checked)
        choosePreset(3);
}

void InstallParaForm::on_RBtnMode4_clicked(bool checked)
{
    if (checked)
        choosePreset(4);
}

// Each button maps directly onto the base page's download or upload of one block.
void InstallParaForm::on_btn_InstAttAngleDownload_clicked() { downloadBlock(Attitude); }
void InstallParaForm::on_btn_InstAttAngleUpload_clicked() { uploadBlock(Attitude); }
void InstallParaForm::on_btn_InstGPSAerialPOSDownload_clicked() { downloadBlock(Antenna); }
void InstallParaForm::on_btn_InstGPSAerialPOSUpload_clicked() { uploadBlock(Antenna); }
void InstallParaForm::on_btn_MagRedTypeDownload_clicked() { downloadBlock(MagType); }
void InstallParaForm::on_btn_MagRedTypeUpload_clicked() { uploadBlock(MagType); }
void InstallParaForm::on_btn_GPSRedMgrDownload_clicked() { downloadBlock(GpsRed); }
void InstallParaForm::on_btn_GPSRedMgrUpload_clicked() { uploadBlock(GpsRed); }
