/*
 * A frameless modal dialog in which the operator picks vehicle type 1, 2 or 3, stored through
 * OvStratelInstance. vehicleButton maps a type to its picture button. Button clicks and protocol
 * detection both go through chooseType, which checks the button, sets the caption and stores the
 * type at once. When the dialog is accepted, done stores the checked type again. The dialog draws
 * its own rounded background and can be dragged with the left mouse button, because it has no
 * frame.
 */
#include "ovselectfirmwaredialog.h"
#include "ui_ovselectfirmwaredialog.h"

#include "ovstratelinstance.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QPushButton>

OvSelectFirmwareDialog::OvSelectFirmwareDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::OvSelectFirmwareDialog)
{
    ui->setupUi(this);

    setWindowFlags(Qt::FramelessWindowHint);
    // With a translucent, frameless window, paintEvent's rounded rectangle is the dialog's only
    // visible outline.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowModal);
    setAttribute(Qt::WA_MouseTracking);

    // The fourth picture has no vehicle type of this station.
    ui->btnHC->setEnabled(false);
    ui->btnHC->hide();
    ui->btnMR->setChecked(true);

    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("btnClose"));
    m_closeButton->setFixedSize(20, 20);
    m_closeButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/images/mainwindow/close-normal.png);}"
        "QPushButton:hover{border-image:url(:/images/mainwindow/close-streak.png);}"
        "QPushButton:pressed{border-image:url(:/images/mainwindow/close-select.png);}"));
    // The close button's place uses the width at construction, 30 px in from the right edge.
    m_closeButton->move(width() - 30, 10);
    connect(m_closeButton, &QPushButton::clicked, this, &OvSelectFirmwareDialog::onBtnClose);
    // Login accepts, which goes through done and stores the checked type.
    connect(ui->btnLogin, &QPushButton::clicked, this, &QDialog::accept);

    const int stored = OvStratelInstance::instance()->firmwareType();
    // A stored type outside 1 to 3 leaves MR checked with the generic caption. Nothing is stored
    // until the dialog is accepted.
    if (stored >= 1 && stored <= 3)
        showType(stored);
    else
        ui->LabProtocol->setText(tr("LabProtocol"));
}

OvSelectFirmwareDialog::~OvSelectFirmwareDialog()
{
    delete ui;
}

void OvSelectFirmwareDialog::setTranslator(QTranslator *translator, QMap<QString, QString> *languageFiles)
{
    m_translator = translator;
    m_languageFiles = languageFiles;
}

void OvSelectFirmwareDialog::setLanguage(const QString &language)
{
    m_language = language;
    if (m_translator)
        QCoreApplication::installTranslator(m_translator);
}

QPushButton *OvSelectFirmwareDialog::vehicleButton(int type) const
{
    switch (type) {
    case 1:
        return ui->btnMR;
    case 2:
        return ui->btnFW;
    case 3:
        return ui->btnQP;
    default:
        return nullptr;
    }
}

QString OvSelectFirmwareDialog::choiceText(int type) const
{
    switch (type) {
    case 1:
        return tr("LabProtMR");
    case 2:
        return tr("LabProtFW");
    case 3:
        return tr("LabProtQP");
    default:
        return tr("LabProtocol");
    }
}

int OvSelectFirmwareDialog::checkedType() const
{
    // Returns the first checked button among types 1 to 3. If none is checked, it falls back to 1.
    for (int type = 1; type <= 3; ++type)
        if (vehicleButton(type)->isChecked())
            return type;
    return 1;
}

void OvSelectFirmwareDialog::showType(int type)
{
    QPushButton *chosen = vehicleButton(type);
    if (!chosen)
        return;
    // Checking one auto-exclusive button unchecks the others.
    chosen->setChecked(true);
    // The loop unchecks every other button as well, btnHC included.
    for (QPushButton *b : {ui->btnMR, ui->btnFW, ui->btnQP, ui->btnHC})
        if (b != chosen)
            b->setChecked(false);
    ui->LabProtocol->setText(choiceText(type));
}

void OvSelectFirmwareDialog::chooseType(int type)
{
    showType(type);
    OvStratelInstance::instance()->setFirmwareType(type);
}

void OvSelectFirmwareDialog::on_btnMR_clicked()
{
    chooseType(1);
}

void OvSelectFirmwareDialog::on_btnFW_clicked()
{
    chooseType(2);
}

void OvSelectFirmwareDialog::on_btnQP_clicked()
{
    chooseType(3);
}

void OvSelectFirmwareDialog::onFirwareProtocolType(int type)
{
    switch (type) {
    case 1:
        // chooseType writes the ordinary caption first; the detected caption then replaces it.
        chooseType(1);
        ui->LabProtocol->setText(tr("LabProtDetectMR"));
        break;
    case 2:
        chooseType(2);
        ui->LabProtocol->setText(tr("LabProtDetectFW"));
        break;
    case 3:
        chooseType(3);
        ui->LabProtocol->setText(tr("LabProtDetectQP"));
        break;
    // An unknown detected type changes neither the choice nor the caption.
    default:
        break;
    }
}

void OvSelectFirmwareDialog::onBtnClose()
{
    reject();
}

void OvSelectFirmwareDialog::done(int result)
{
    // The window builds its protocol from the stored type: only 1, 2 or 3
    // may leave the dialog, and it is the one the operator sees checked.
    if (result == QDialog::Accepted)
        OvStratelInstance::instance()->setFirmwareType(checkedType());
    QDialog::done(result);
}

void OvSelectFirmwareDialog::closeEvent(QCloseEvent *event)
{
    // Closing the window counts as a rejection, so done stores no type.
    reject();
    event->accept();
}

void OvSelectFirmwareDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Keeps the grab point under the cursor while the dialog moves.
        m_dragOffset = event->globalPos() - pos();
    }
    QDialog::mousePressEvent(event);
}

void OvSelectFirmwareDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void OvSelectFirmwareDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void OvSelectFirmwareDialog::paintEvent(QPaintEvent *event)
{
    {
        // The painter is scoped so it ends before the base class paints.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(217, 217, 217, 255), 2));
        painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
        // Draws a white rounded rectangle with a 15 px corner radius and a 2 px light grey border
        // over the whole dialog.
        painter.drawRoundedRect(QRectF(0, 0, width(), height()), 15, 15, Qt::AbsoluteSize);
    }
    QDialog::paintEvent(event);
}
