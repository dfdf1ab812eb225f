/*
 * The welcome page of the installation wizard. The constructor builds the UI, makes the text area
 * see-through over the painted background and fills every text. Start first emits
 * createInstallGuidePage(), then logs and hides the page. Quit asks for confirmation with No as
 * the default, and only a Yes logs and closes the page.
 */
#include "wizardwelcomeform.h"
#include "ui_wizardwelcomeform.h"

#include "ovdialogservice.h"
#include "ovlogger.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

WizardWelcomeForm::WizardWelcomeForm(QWidget *parent)
    : KrPrivateWidget(parent, nullptr), ui(new Ui::WizardWelcomeForm)
{
    ui->setupUi(this);
    // A child widget laid over the main window, without a frame.
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    setupContentView();
    // retranslate() is called once here so the page has its texts before any language change.
    retranslate();
}

WizardWelcomeForm::~WizardWelcomeForm()
{
    delete ui;
}

void WizardWelcomeForm::setupContentView()
{
    // The background picture shows through the text.
    QPalette palette = ui->textEdit_WelcomeContent->palette();
    // All three colour groups are cleared; with only Active cleared, the base would turn opaque
    // when the window loses focus or the widget is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Base, QBrush(Qt::NoBrush));
    ui->textEdit_WelcomeContent->setPalette(palette);
    ui->textEdit_WelcomeContent->setWordWrapMode(QTextOption::WordWrap);
}

void WizardWelcomeForm::retranslate()
{
    ui->label_WelcomeTilte->setText(tr("MsgWelcomeToInstallGuide"));
    ui->textEdit_WelcomeContent->setPlainText(tr("MsgWelcomeContent"));
    ui->label_WelcomeWarn->setText(
        tr("MsgWaningDontConnectToPowerSystemNoSuggestConnectToServoBeforeAssignControl"));
    ui->BtnStart->setText(tr("BtnStart"));
    ui->BtnQuit->setText(tr("BtnQuit"));
}

void WizardWelcomeForm::paintEvent(QPaintEvent *event)
{
    // QPixmap keeps the file's picture in its cache: loaded once.
    const QPixmap background(QStringLiteral(":/images/installwizard/InstallWizardBackground.png"));
    // The picture is stretched to the widget's size with the aspect ignored, then the base class
    // paints so the child widgets draw over it.
    QPainter painter(this);
    painter.drawPixmap(rect(), background.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    KrPrivateWidget::paintEvent(event);
}

void WizardWelcomeForm::on_BtnStart_clicked()
{
    emit createInstallGuidePage();
    // The request is emitted before the page hides itself.
    OVLogger::instance()->info(true, "Start installation guide!");
    hide();
}

void WizardWelcomeForm::on_BtnQuit_clicked()
{
    const QMessageBox::StandardButton answer = OvDialogService::question(
        nullptr, tr("MsgConfirm"),
        QStringLiteral("%1?").arg(tr("MsgInstalledNoFinishedReportNotCreatedWhenQuit")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Any answer other than Yes leaves the page as it is and logs nothing.
    if (answer != QMessageBox::Yes)
        return;
    OVLogger::instance()->info(true, "Installation guide not completed!");
    close();
}
