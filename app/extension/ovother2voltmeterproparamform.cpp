/*
 * Builds one parameter block per voltmeter channel in a loop and binds each channel's two buttons
 * to that block's index by hand. The 0-based channel index ch gives block id 0x0F20 + ch, and its
 * 1-based number ch + 1 goes into widget names and the JSON key. retranslate then rewrites the
 * twelve per-channel row labels from translated level and row texts.
 */
#include "ovother2voltmeterproparamform.h"

#include "ui_ovother2voltmeterproparamform.h"

#include "ovother2paramcfgpageform.h"

using F = OvParamField;

QVector<OvParamBlock> OvOther2VoltmeterProParamForm::blockTable()
{
    QVector<OvParamBlock> table;
    // Worked example for ch 2: id 0x0F22, XML key VoltmeterProtect_2, JSON key VoltmeterProtect_3,
    // group gpbChan3, widget base VpCh3 and report number 3.
    for (int ch = Chan1; ch <= Chan4; ++ch) {
        const QString n = QString::number(ch + 1);
        OvParamBlock b = OvOther2ParamCfgPageForm::pageBlock(
            QStringLiteral("VoltmeterProtect_%1").arg(ch), "MsgVoltmeterProtect", OvAllVehicles,
            0x0F20 + uint(ch), 18, "gpbChan" + n, "VpCh" + n);
        b.jsonKey = QStringLiteral("VoltmeterProtect_%1").arg(n);
        b.jsonDirect = true;
        b.limitsPath = QStringLiteral("Other2VoltmeterProForm/Chan%1").arg(n);
        b.refusedText = QStringLiteral("MsgUploadingVoltmeterProtectFailed");
        // The import report names the channel by its number.
        b.reportNumber = ch + 1;
        // Replies only; the download lines name the channel by its index.
        b.log.downloadOk = QStringLiteral("Successful to download Voltmeter protection [%1] parameter[%s]").arg(ch);
        // QString::arg fills only %1 with the index; the %s placeholders are left for the later
        // formatting of the reply line.
        b.log.downloadFailed = QStringLiteral("Failed to download Voltmeter protection [%1] parameter[%s]").arg(ch);
        b.log.uploadResult = QStringLiteral("%s to upload Voltmeter protection parameter [%s]");
        // In file order: Volt_1, Delay_1, Volt_2, ...
        for (int k = 1; k <= 3; ++k) {
            const QString level = QString::number(k);
            // The voltages are f32 at 0, 4 and 8 and the delays u16 at 12, 14 and 16, ending at
            // byte 17 of the 18-byte block. A stored delay of 5000 ms shows as 5.
            b.fields << F::f32("Volt_" + level, 4 * (k - 1))
                            .doubleSpin(QStringLiteral("dsbVpCh%1V%2Value").arg(n, level), "Volt" + level,
                                        QStringLiteral("labVpCh%1V%2Range").arg(n, level))
                            .fallbackLimits(-1, 105, 1, 1)
                     << F::u16("Delay_" + level, 12 + 2 * (k - 1))
                            .scaled(0.001)
                            .spin(QStringLiteral("sbVpCh%1Td%2Value").arg(n, level), "Delay" + level,
                                  QStringLiteral("labVpCh%1Td%2Range").arg(n, level))
                            .fallbackLimits(0, 50);
        }
        table << b;
    }
    return table;
}

OvOther2VoltmeterProParamForm::OvOther2VoltmeterProParamForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvOther2VoltmeterProParamForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    // The form binds no slot by name: each channel's buttons are tied here.
    const QAbstractButton *const buttons[4][2] = {
        {ui->btnVpCh1Download, ui->btnVpCh1Upload},
        {ui->btnVpCh2Download, ui->btnVpCh2Upload},
        {ui->btnVpCh3Download, ui->btnVpCh3Upload},
        {ui->btnVpCh4Download, ui->btnVpCh4Upload},
    };
    // Each lambda captures ch by value, so the VpCh3 pair (buttons[2]) keeps acting on block 2
    // after the loop ends.
    for (int ch = Chan1; ch <= Chan4; ++ch) {
        connect(buttons[ch][0], &QAbstractButton::clicked, this, [this, ch] { downloadBlock(ch); });
        connect(buttons[ch][1], &QAbstractButton::clicked, this, [this, ch] { uploadBlock(ch); });
    }
}

OvOther2VoltmeterProParamForm::~OvOther2VoltmeterProParamForm()
{
    delete ui;
}

void OvOther2VoltmeterProParamForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    // This runs after retranslateUi and the base retranslate, so the composed texts are the last
    // ones written to these labels.
    const QString levels[3] = {tr("LabVoltmeterProtectLevel1"), tr("LabVoltmeterProtectLevel2"),
                               tr("LabVoltmeterProtectLevel3")};
    for (int ch = 1; ch <= 4; ++ch) {
        for (int k = 1; k <= 3; ++k) {
            // A label findChild cannot find is skipped. Names use the 1-based channel and level,
            // for example labVpCh4V3 and labVpCh4Td3.
            if (auto *volt = findChild<QLabel *>(QStringLiteral("labVpCh%1V%2").arg(ch).arg(k)))
                volt->setText(QStringLiteral("%1%2").arg(levels[k - 1], tr("LabVpProtection")));
            if (auto *delay = findChild<QLabel *>(QStringLiteral("labVpCh%1Td%2").arg(ch).arg(k)))
                delay->setText(QStringLiteral("%1%2").arg(levels[k - 1], tr("LabVpTriggleDelay")));
        }
    }
}
