#include "ovassignctroldbusctrlform.h"

#include "ui_ovassignctroldbusctrlform.h"

#include "actuatorblocks.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QSpinBox>

using F = OvParamField;

namespace {

// The coefficient editors of a row, in record order.
const char *const kCoefficients[] = {"Roll", "Pitch", "Yaw", "Flap"};

QString rowWidget(const char *pattern, int output)
{
    return QString::fromLatin1(pattern).arg(output);
}

} // namespace

QVector<OvParamBlock> OvAssignCtrolDBusCtrlForm::blockTable()
{
    // The walks wait a second per request.
    OvParamBlock b = dbusAssignBlock(OvFW | OvQP, RecordSize, 1000, QStringLiteral("MsgDBusCtrlAssign"));
    // XML: Func, the five coefficients, the four parameters, in this order;
    // JSON: "Func" as a text, "Mat" [5] and "Para" [4] as numbers, of which a
    // shorter array sets the first fields and leaves the others as they are.
    auto coefficient = [](const char *name, int offset, int k) {
        return F::f32(QLatin1String(name), offset)
            .scaled(100)
            .spin(QStringLiteral("sbDBus%1") + QLatin1String(name))
            .fallbackLimits(-100, 100)
            .element(QStringLiteral("Mat"), k)
            .optionalInJson();
    };
    b.fields = {
        F::u8(QStringLiteral("Func"), 0).combo(QStringLiteral("cmbDBus%1Func")),
        coefficient("Roll", 5, 0),
        coefficient("Pitch", 9, 1),
        coefficient("Yaw", 13, 2),
        coefficient("Flap", 17, 3),
        F::f32(QStringLiteral("MatReserve"), 21).element(QStringLiteral("Mat"), 4).optionalInJson(),
        F::u8(QStringLiteral("Para_1"), 1)
            .combo(QStringLiteral("cmbDBus%1Motor"))
            .element(QStringLiteral("Para"), 0)
            .optionalInJson(),
        F::u8(QStringLiteral("Para_2"), 2).element(QStringLiteral("Para"), 1).optionalInJson(),
        F::u8(QStringLiteral("Para_3"), 3).element(QStringLiteral("Para"), 2).optionalInJson(),
        F::u8(QStringLiteral("Para_4"), 4).element(QStringLiteral("Para"), 3).optionalInJson(),
    };
    return {b};
}

QVector<OvText> OvAssignCtrolDBusCtrlForm::textTable() const
{
    const QStringList functions = {
        QStringLiteral("LabUnused"),     QStringLiteral("LabFwServo"),
        QStringLiteral("LabFwThrottle"), QStringLiteral("LabMrRotor"),
        QStringLiteral("LabTrServo"),    QStringLiteral("LabParachute"),
        QStringLiteral("LabEngineStarter"), QStringLiteral("LabMissionServo"),
        QStringLiteral("LabLandingGear")};
    QStringList numbers = {QStringLiteral("LabDBusUnsed")};
    for (int k = 1; k <= 8; ++k)
        numbers << QString::number(k);
    QVector<OvText> texts;
    for (int n = 1; n <= Outputs; ++n) {
        texts.append({rowWidget("cmbDBus%1Func", n), functions});
        texts.append({rowWidget("cmbDBus%1Motor", n), numbers});
    }
    texts.append({QStringLiteral("btnDBusCaDownload"), {QStringLiteral("BtnDownload")}});
    texts.append({QStringLiteral("btnDBusCaUpload"), {QStringLiteral("BtnUpload")}});
    return texts;
}

OvAssignCtrolDBusCtrlForm::OvAssignCtrolDBusCtrlForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper),
      ui(new Ui::OvAssignCtrolDBusCtrlForm),
      m_inUse(true),
      m_editorsOn(true)
{
    ui->setupUi(this);
    // The default start positions of the D-BUS outputs belong to the task
    // servo page; this form's group for them stays hidden.
    ui->gbpDefStartPos->hide();
    for (int n = 1; n <= Outputs; ++n)
        findChild<QLabel *>(rowWidget("LabDBus%1", n))->setText(QString::number(n));
    QProgressBar *bar = ui->pbDBus;
    bar->setRange(0, Outputs);
    bar->setValue(0);
    bar->setFormat(QStringLiteral("%v/%m"));
    bar->hide();

    setTexts(textTable());
    applyTexts(textTable());
    setHeaders();
    setBlocks(blockTable());
    for (int n = 1; n <= Outputs; ++n) {
        auto *func = findChild<QComboBox *>(rowWidget("cmbDBus%1Func", n));
        // After the engine has taken the operator's choice into the record.
        connect(func, QOverload<int>::of(&QComboBox::activated), this,
                [this, n] { applyFunctionRule(n - 1); });
        applyFunctionRule(n - 1);
    }
}

OvAssignCtrolDBusCtrlForm::~OvAssignCtrolDBusCtrlForm()
{
    delete ui;
}

void OvAssignCtrolDBusCtrlForm::setHeaders()
{
    // Both halves of the grid; the motor headers keep the form's caption.
    const QString percent = QStringLiteral("%");
    for (QLabel *label : {ui->LabDBusFunc1, ui->LabDBusFunc2})
        label->setText(tr("LabFunction"));
    for (QLabel *label : {ui->LabDBusRoll1, ui->LabDBusRoll2})
        label->setText(tr("LabRoll") + percent);
    for (QLabel *label : {ui->LabDBusPitch1, ui->LabDBusPitch2})
        label->setText(tr("LabPitch") + percent);
    for (QLabel *label : {ui->LabDBusYaw1, ui->LabDBusYaw2})
        label->setText(tr("LabYaw") + percent);
    for (QLabel *label : {ui->LabDBusFlap1, ui->LabDBusFlap2})
        label->setText(tr("LabFlap") + percent);
}

void OvAssignCtrolDBusCtrlForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    setHeaders();
    for (int r = 0; r < Outputs; ++r)
        applyFunctionRule(r);
}

void OvAssignCtrolDBusCtrlForm::setInUse(bool inUse)
{
    m_inUse = inUse;
}

bool OvAssignCtrolDBusCtrlForm::blockAvailable(int block) const
{
    return m_inUse && OvParamPage::blockAvailable(block);
}

void OvAssignCtrolDBusCtrlForm::setBatchMode(int mode)
{
    OvParamPage::setBatchMode(mode);
    // Nothing is edited while a batch moves the records.
    m_editorsOn = mode == Manual;
    for (int r = 0; r < Outputs; ++r)
        applyFunctionRule(r);
}

void OvAssignCtrolDBusCtrlForm::recordShown(int block, int record)
{
    if (block == DBus)
        applyFunctionRule(record);
}

void OvAssignCtrolDBusCtrlForm::applyFunctionRule(int row)
{
    const int n = row + 1;
    auto *func = findChild<QComboBox *>(rowWidget("cmbDBus%1Func", n));
    if (!func)
        return;
    const QByteArray &record = unit(DBus, row).working;
    const int code = record.isEmpty() ? Unused : int(uchar(record.at(0)));
    func->setEnabled(m_editorsOn);
    func->setToolTip(code == Unused ? QString() : func->currentText());
    // The mixing coefficients steer a fixed-wing servo; the number picks the
    // rotor or the tilt servo. The other editors keep their values.
    for (const char *c : kCoefficients)
        findChild<QWidget *>(rowWidget("sbDBus%1", n) + QLatin1String(c))
            ->setEnabled(m_editorsOn && code == FwServo);
    findChild<QWidget *>(rowWidget("cmbDBus%1Motor", n))
        ->setEnabled(m_editorsOn && (code == MrRotor || code == TrServo));
}

void OvAssignCtrolDBusCtrlForm::on_btnDBusCaDownload_clicked()
{
    downloadBlock(DBus);
}

void OvAssignCtrolDBusCtrlForm::on_btnDBusCaUpload_clicked()
{
    uploadBlock(DBus);
}
