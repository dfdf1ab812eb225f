/*
 * Builds the four parameter blocks of the power protection page and gates one of them on the
 * connected board. Each block comes from powerBlock, which files its limits under the page's
 * limits section and marks the block a direct member of the page's object in files. blockTable
 * then lays the fields out by byte offset, and delay turns a 16-bit millisecond value into a
 * seconds row. The constructor hands the tables to the base page, and blockAvailable narrows the
 * base's verdict for the voltage channel 3 block only.
 */
#include "powerprotectionparaform.h"

#include "ui_powerprotectionparaform.h"

using F = OvParamField;

namespace {

// A block in its own group, its limits in a group element of the page's
// section, read from files as a direct member of the page's object.
OvParamBlock powerBlock(const char *key, const char *title, uint vehicles, uint id, int length,
                        const char *group, const char *widgets, const char *limits)
{
    // The group name and widget stem pass through unchanged; only the limits path, the file
    // placement and the refusal prefix below are added to what inGroup builds.
    OvParamBlock b = OvParamBlock::inGroup(key, title, vehicles, id, length, group, widgets);
    // The limits path joins the page's section with the caller's element, e.g.
    // "PowerProtectionForm/LowPowerIIIProtection" for the low-power III block.
    b.limitsPath = QStringLiteral("PowerProtectionForm/") + QLatin1String(limits);
    b.jsonDirect = true;
    // The page's own words for a refused upload, spelled as its texts have them.
    b.refusedPrefix = QStringLiteral("MsgUploadinParaFailed");
    return b;
}

// Milliseconds in 16 bits, shown in seconds.
OvParamField delay(const QString &name, int offset, const QString &stem, const QString &limit)
{
    // A stored 1500 becomes 1.5 in the spin box at the 0.001 scale; stem and limit name the editor
    // and its limits element separately, since they can differ.
    return F::u16(name, offset).scaled(0.001).doubleSpinRow(stem, limit);
}

} // namespace

QVector<OvParamBlock> PowerProtectionParaForm::blockTable()
{
    // 24 bytes: five floats at offsets 0, 4, 8, 12 and 16, then two 16-bit delays at 20 and 22,
    // which end exactly at the length.
    OvParamBlock power = powerBlock("PowerProtection", "MsgPowerProtection", OvAllVehicles, 0x00F1,
                                    24, "group_PP", "PP", "PowerProtection");
    power.log = OvParamLogLines::named(QStringLiteral("Power Protection control"));
    power.fields = {
        F::f32("PowerI", 0).doubleSpinRow("PowerIPP", "PowerI"),
        F::f32("PowerII", 4).doubleSpinRow("PowerIIPP", "PowerII"),
        F::f32("SysVoltageI", 8).doubleSpinRow("SysVolIPP", "SysVoltageI"),
        F::f32("SysVoltageII", 12).doubleSpinRow("SysVolIIPP", "SysVoltageII"),
        F::f32("RudderSysVoltageII", 16).doubleSpinRow("RUDVolIIPP", "RUDVoltageII"),
        delay("DelayTimeI", 20, "DelayTimeIPP", "DelayTimeI"),
        delay("DelayTimeII", 22, "DelayTimeIIPP", "DelayTimeII"),
    };

    // 10 bytes: the SOC and voltage floats at 0 and 4, then the 16-bit hold time at 8.
    OvParamBlock low = powerBlock("LowPower3Protection", "MsgLowPower3Protection", OvMR | OvQP,
                                  0x0006, 10, "group_LowPowerIIIProtect", "LPP3",
                                  "LowPowerIIIProtection");
    low.log = OvParamLogLines::phrased(QStringLiteral("Low 3 Power Protection parameter"),
                                       QStringLiteral("Low Power 3 Protection parameter"),
                                       QStringLiteral("Low Power 3 Protection parameter"));
    low.fields = {
        F::f32("SOCThreshold", 0).doubleSpinRow("LPP3SOCThrd", "SOCThreshold"),
        F::f32("VoltageThreshold", 4).doubleSpinRow("LPP3VoltThrd", "VoltageTrheshold"),
        delay("HoldTime", 8, "LPP3HoldTime", "HoldTime"),
    };

    // 17 bytes with only the first five shown: a one-byte switch at 0 and a float at 1, so the
    // float lies unaligned.
    OvParamBlock land = powerBlock("LowPower3EmgencyLand", "MsgLowPower3EmgencyLand", OvMR, 0x0007,
                                   17, "groupBox_LowPowerIIILand", "LPIIIL", "LowPowerIIIRapidLand");
    land.log = OvParamLogLines::phrased(QStringLiteral("Low 3 Power Emgency Land parameter"),
                                        QStringLiteral("Low Power 3 Emgency Land parameter"),
                                        QStringLiteral("Low Power 3 Emgency Land parameter"));
    land.fields = {
        F::u8("RapidDeclineEnable", 0).combo("cmb_LPIIILQuickLandValue"),
        F::f32("DeclineSpeed", 1).doubleSpinRow("LPIIILLandVel", "LandVelocity"),
        // bytes 5..16 are the controller's own: carried, never shown
    };

    OvParamBlock ch3 = powerBlock("VoltageCh3Protection", "MsgVoltageCh3Protection", OvAllVehicles,
                                  0x0F05, 18, "group_VCH3P", "VCH3P", "VoltageCh3Protection");
    ch3.log = OvParamLogLines::phrased(QStringLiteral("Voltage Channel 3 Protection parameter"),
                                       QStringLiteral("Voltage Channel 3 Protection"),
                                       QStringLiteral("Voltage Channel 3 Protection"));
    // levels supplies the suffix of widget and limits names, while the file names use the bare
    // index; for k = 1 the field is VoltTh-1 at offset 4, edited in VCH3PVoltPII.
    const char *const levels[] = {"I", "II", "III"};
    for (int k = 0; k < 3; ++k)
        ch3.fields.append(F::f32(QStringLiteral("VoltTh-%1").arg(k), 4 * k)
                              .doubleSpinRow(QStringLiteral("VCH3PVoltP") + QLatin1String(levels[k]),
                                             QStringLiteral("VCH3PVoltP") + QLatin1String(levels[k])));
    // The delays follow the three floats: k = 2 gives Delay-2 at offset 16, its editor stem
    // VCH3DeleyTimeIII and its limits element VCH3PDeleyTimeIII, which fills the 18 bytes.
    for (int k = 0; k < 3; ++k)
        ch3.fields.append(delay(QStringLiteral("Delay-%1").arg(k), 12 + 2 * k,
                                QStringLiteral("VCH3DeleyTime") + QLatin1String(levels[k]),
                                QStringLiteral("VCH3PDeleyTime") + QLatin1String(levels[k])));

    // The order must match the Block enum, since the slots and blockAvailable address blocks by
    // those indexes.
    return {power, low, land, ch3};
}

QVector<OvText> PowerProtectionParaForm::textTable()
{
    // Only the emergency landing switch has texts of its own here, one per state of its combo.
    return {{"cmb_LPIIILQuickLandValue", {"LitDisabled", "LitEnabled"}}};
}

PowerProtectionParaForm::PowerProtectionParaForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::PowerProtectionParaForm)
{
    ui->setupUi(this);
    // The same text table is both stored and applied at once, so the switch's combo has its
    // entries from construction on.
    setBlocks(blockTable());
    setTexts(textTable());
    applyTexts(textTable());
}

PowerProtectionParaForm::~PowerProtectionParaForm()
{
    delete ui;
}

bool PowerProtectionParaForm::blockAvailable(int block) const
{
    // The base's refusal always wins; this override can only withdraw a block, never add one.
    if (!OvParamPage::blockAvailable(block))
        return false;
    if (block != VoltageCh3)
        return true;
    // Boards of device codes 47-49 have it on any firmware; the others from
    // 2.12.0 on. Nothing is gated while the version is not known.
    const tVer &v = firmwareVersion;
    // A version of 0.0.0 counts as not yet read.
    const bool known = v.major || v.minor || v.patch;
    // For example, device code 48 passes on any firmware, an unread version passes on any board,
    // and device code 20 reporting 2.11.0 passes only if isFirmwareAtLeast(2, 12, 0) holds.
    return (v.deviceCode >= 47 && v.deviceCode <= 49) || !known || isFirmwareAtLeast(2, 12, 0);
}

void PowerProtectionParaForm::retranslate()
{
    // The designer's texts are reset before the base runs, so whatever the base sets afterwards is
    // what stays.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// Each button pair passes its Block value, the index of the matching entry in blockTable.
void PowerProtectionParaForm::on_btn_PPDownload_clicked() { downloadBlock(Power); }
void PowerProtectionParaForm::on_btn_PPUpload_clicked() { uploadBlock(Power); }
void PowerProtectionParaForm::on_btn_LPP3Download_clicked() { downloadBlock(LowPower3); }
void PowerProtectionParaForm::on_btn_LPP3Upload_clicked() { uploadBlock(LowPower3); }
void PowerProtectionParaForm::on_btn_LPIIILDownload_clicked() { downloadBlock(LowPower3Land); }
void PowerProtectionParaForm::on_btn_LPIIILUpload_clicked() { uploadBlock(LowPower3Land); }
void PowerProtectionParaForm::on_btn_VCH3PDownload_clicked() { downloadBlock(VoltageCh3); }
void PowerProtectionParaForm::on_btn_VCH3PUpload_clicked() { uploadBlock(VoltageCh3); }
