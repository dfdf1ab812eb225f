/*
 * A dialog that picks a 24-bit colour. Four exclusive buttons each write a fixed "#RRGGBB" text
 * into the line edit, and OK parses whatever the edit holds. customColor() reports m_color and
 * m_valid: only OK, forget() and the constructor write m_color, while a button click sets m_valid
 * and leaves m_color alone. Cancel clears the buttons, the field and both values before rejecting,
 * so the next opening starts blank.
 */
#include "ovflcustomcolormgrform.h"

#include "ui_ovflcustomcolormgrform.h"

#include "ovdialogservice.h"
#include "ovframelesshelper.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QButtonGroup>

namespace {

// This equals white, so customColor() callers need the valid flag to tell an entered "#FFFFFF"
// from no colour.
constexpr uint kNoColor = 0xFFFFFF;

// The colour buttons, by id, and the text each puts into the field.
const char *const kButtonTexts[] = {"#FFA500", "#FFFF00", "#0000FF", "#A020F0"};

} // namespace

OvFLCustomColorMgrForm::OvFLCustomColorMgrForm(QWidget *parent)
    : QDialog(parent), ui(new Ui::OvFLCustomColorMgrForm), m_color(kNoColor), m_valid(false)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *frame = new OvFramelessHelper(this);
    frame->setResizable(false);
    frame->manageWindow(this);

    // Button ids double as indexes into kButtonTexts, so the button order here must match that
    // array.
    m_colors = new QButtonGroup(this);
    m_colors->setExclusive(true);
    const QList<QAbstractButton *> buttons = {ui->rBtnOrange, ui->rBtnYellow, ui->rBtnBlue, ui->rBtnPurple};
    for (int id = 0; id < buttons.size(); ++id)
        m_colors->addButton(buttons.at(id), id);
    connect(m_colors, &QButtonGroup::idClicked, this,
            &OvFLCustomColorMgrForm::onColorBtnGroupClicked);
}

OvFLCustomColorMgrForm::~OvFLCustomColorMgrForm()
{
    delete ui;
}

uint OvFLCustomColorMgrForm::customColor(bool *valid) const
{
    if (valid)
        *valid = m_valid;
    return m_color;
}

void OvFLCustomColorMgrForm::retranslate()
{
    ui->btnOK->setText(tr("BtnOK"));
    ui->btnCancel->setText(tr("BtnCancel"));
    ui->label->setText(tr("WndColorMgr"));
}

void OvFLCustomColorMgrForm::onColorBtnGroupClicked(int id)
{
    // Guards the array index; any id the table does not cover empties the field and marks the
    // choice invalid.
    if (id >= 0 && id < int(sizeof kButtonTexts / sizeof kButtonTexts[0])) {
        ui->leCurColorValue->setText(QLatin1String(kButtonTexts[id]));
        m_valid = true;
    } else {
        ui->leCurColorValue->clear();
        m_valid = false;
    }
}

void OvFLCustomColorMgrForm::on_btnOK_clicked()
{
    // "#" and hexadecimal digits; the colour is what they read, whether a
    // colour button or the keyboard wrote them.
    const QString entry = ui->leCurColorValue->text().trimmed();
    // "#FFA500" passes, and mid(1) gives "FFA500", which reads as 0xFFA500 with ok true. A lone
    // "#" fails the size test, "FFA500" fails the "#" test, and "#GG" leaves ok false from toUInt.
    bool ok = entry.startsWith(QLatin1Char('#')) && entry.size() > 1;
    const uint color = ok ? entry.mid(1).toUInt(&ok, 16) : 0;
    if (ok) {
        m_color = color;
        m_valid = true;
        accept();
        return;
    }
    // The dialog stays open after the message, and any colour taken earlier is dropped.
    OvDialogService::information(nullptr, tr("MsgInfo"), tr("MsgInvalidColor"), QMessageBox::Ok);
    m_color = kNoColor;
    m_valid = false;
}

void OvFLCustomColorMgrForm::on_btnCancel_clicked()
{
    forget();
    reject();
}

void OvFLCustomColorMgrForm::forget()
{
    m_color = kNoColor;
    m_valid = false;
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted while every
    // button is cleared, then restored.
    m_colors->setExclusive(false);
    for (QAbstractButton *b : m_colors->buttons())
        b->setChecked(false);
    m_colors->setExclusive(true);
    ui->leCurColorValue->clear();
}

void OvFLCustomColorMgrForm::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The main-window background is stretched over the whole dialog. It is skipped if the resource
    // fails to load, and the base class paints after it.
    const QPixmap ground(QStringLiteral(":/images/mainwindow/mainWindowGround.png"));
    if (!ground.isNull())
        painter.drawPixmap(rect(), ground.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QDialog::paintEvent(event);
}
