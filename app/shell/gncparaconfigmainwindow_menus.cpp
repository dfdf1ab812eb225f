// The main window's help menu, about box, language switch and
// retranslation, the saved language choice, the import error list and the
// installation guide.

#include "gncparaconfigmainwindow.h"
#include "ui_gncparaconfigmainwindow.h"

#include "calimagpageform.h"
#include "communicationcfgdialog.h"
#include "installwizardform.h"
#include "krprivatewidget.h"
#include "msglooper.h"
#include "ovdialogservice.h"
#include "wizardwelcomeform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtCore/QTranslator>
#include <QtWidgets/QAction>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtXml/QDomDocument>

// Builds the help menu behind btn_Help with the about, language and install-guide entries; the
// language entry opens a submenu with the two language actions. The separate language button is
// hidden and disabled, so this menu is the only place to switch language. offerLanguages runs here
// and again in setTranslator, so the language entries always reflect whatever languageFiles holds
// at that moment.
void GNCParaConfigMainWindow::createHelpMenu()
{
    helpMenu = new QMenu(this);
    aboutAction = helpMenu->addAction(tr("LitAbout"));
    languageAction = helpMenu->addAction(tr("LitLanguage"));
    installGuideAction = helpMenu->addAction(tr("LitInstallGuide"));

    languageMenu = new QMenu(this);
    chineseAction = languageMenu->addAction(tr("LitChinese"));
    englishAction = languageMenu->addAction(tr("LitEnglish"));
    languageAction->setMenu(languageMenu);

    ui->btn_changeLaguage->hide();
    ui->btn_changeLaguage->setEnabled(false);
    ui->btn_Help->setMenu(helpMenu);
    ui->btn_Help->setStyleSheet(QStringLiteral("background-color:transparent"));
    ui->btn_Help->setFlat(true);
    // The palette greys the button text, and the style sheet above makes the button background
    // see-through.
    QPalette palette = ui->btn_Help->palette();
    palette.setColor(QPalette::All, QPalette::ButtonText, QColor(112, 112, 112));
    ui->btn_Help->setPalette(palette);
    ui->btn_Help->setText(tr("BtnHelp"));

    offerLanguages();

    // Only the window's own slots are connected here; setTranslator later adds one connection per
    // page to the same language actions.
    connect(aboutAction, &QAction::triggered, this, &GNCParaConfigMainWindow::onAboutDialogTrigged);
    connect(installGuideAction, &QAction::triggered, this,
            &GNCParaConfigMainWindow::onInstallGuideTrigged);
    connect(chineseAction, &QAction::triggered, this,
            &GNCParaConfigMainWindow::onActionChineseTriggered);
    connect(englishAction, &QAction::triggered, this,
            &GNCParaConfigMainWindow::onActionEnglishTriggered);
}

// The eight pages in member order, those that exist.
static QList<KrPrivateWidget *> pagesInMemberOrder(const GNCParaConfigMainWindow *w)
{
    // Walks containers() in order and skips each id that has no page, so the list can be shorter
    // than the table.
    QList<KrPrivateWidget *> pages;
    for (const GNCParaConfigMainWindow::ContainerRow &row : GNCParaConfigMainWindow::containers())
        if (KrPrivateWidget *page = w->containerPage(row.id))
            pages.append(page);
    return pages;
}

// main passes its own translator and file map, which outlive the window; the window does not own
// them. This must run after createHelpMenu, because it connects to chineseAction and
// englishAction. Qt calls slots in the order they were connected, so a click runs the window's
// switchLanguage first, which loads and installs the translation. Each page's slot then runs with
// the new strings in place.
void GNCParaConfigMainWindow::setTranslator(QTranslator *appTranslator,
                                            QMap<QString, QString> *files)
{
    translator = appTranslator;
    languageFiles = files;
    offerLanguages();
    for (KrPrivateWidget *page : pagesInMemberOrder(this)) {
        page->translator = translator;
        page->languageFiles = languageFiles;
        connect(chineseAction, &QAction::triggered, page, &KrPrivateWidget::onActionChineseTriggered);
        connect(englishAction, &QAction::triggered, page, &KrPrivateWidget::onActionEnglishTriggered);
    }
}

void GNCParaConfigMainWindow::offerLanguages()
{
    // Only a language whose translation file start-up found can be chosen;
    // without any the language entry goes.
    const auto found = [this](const char *code) {
        // If languageFiles is null, the language counts as missing, the same as when the map has
        // no entry for it.
        return languageFiles && languageFiles->contains(QLatin1String(code));
    };
    chineseAction->setVisible(found("zh_CN"));
    englishAction->setVisible(found("en_US"));
    // If neither language file was found, the whole language entry is hidden.
    languageAction->setVisible(chineseAction->isVisible() || englishAction->isVisible());
}

// This is the start-up path. It stores the code, hands it to each page, retranslates every page
// and then the window itself. It loads no translation, because main has already installed one.
// Only zh_CN changes the button direction here; any other code leaves the direction as it was.
void GNCParaConfigMainWindow::setLanguage(const QString &code)
{
    language = code;
    if (language == QLatin1String("zh_CN"))
        ui->btn_changeLaguage->setLayoutDirection(Qt::RightToLeft);
    for (KrPrivateWidget *page : pagesInMemberOrder(this)) {
        page->language = language;
        page->retranslate();
    }
    retranslate();
}

void GNCParaConfigMainWindow::switchLanguage(const QString &code)
{
    language = code;
    // Unlike setLanguage, this sets the direction both ways, so switching back to en_US restores
    // left-to-right.
    ui->btn_changeLaguage->setLayoutDirection(code == QLatin1String("zh_CN") ? Qt::RightToLeft
                                                                               : Qt::LeftToRight);
    // Without a translator, only the code and the direction change; no texts are redrawn.
    if (!translator)
        return;
    // A code missing from the map gives an empty path.
    const QString path = languageFiles ? languageFiles->value(code) : QString();
    translator->load(path);
    QCoreApplication::installTranslator(translator);
    // Only the window is retranslated here; each page retranslates in its own slot, connected in
    // setTranslator.
    retranslate();
}

void GNCParaConfigMainWindow::onActionChineseTriggered()
{
    switchLanguage(QStringLiteral("zh_CN"));
}

void GNCParaConfigMainWindow::onActionEnglishTriggered()
{
    switchLanguage(QStringLiteral("en_US"));
}

void GNCParaConfigMainWindow::retranslate()
{
    // The title is the brand, the program name, a space and the vehicle label. Vehicle type 1 adds
    // LabMR, type 2 adds LabFW, and any other value adds LabQP.
    QString title = QStringLiteral("%1 %2 ").arg(QStringLiteral("Orvane"), tr("MsgSoftwareName"));
    switch (vehicleType()) {
    case 1:
        title += tr("LabMR");
        break;
    case 2:
        title += tr("LabFW");
        break;
    default:
        title += tr("LabQP");
        break;
    }
    ui->label_appName->setText(title);
    setWindowTitle(title);

    ui->btn_changeLaguage->setText(tr("LitLanguage"));
    ui->btn_Help->setText(tr("BtnHelp"));
    // Each action is checked before use, so retranslate does not rely on the help menu having been
    // built.
    if (languageAction)
        languageAction->setText(tr("LitLanguage"));
    if (aboutAction)
        aboutAction->setText(tr("LitAbout"));
    if (installGuideAction)
        installGuideAction->setText(tr("LitInstallGuide"));
    if (chineseAction)
        chineseAction->setText(tr("LitChinese"));
    if (englishAction)
        englishAction->setText(tr("LitEnglish"));
    ui->btn_min->setToolTip(tr("TipMin"));
    ui->btn_close->setToolTip(tr("TipClose"));

    // Rewrites the export-state tip in the new language.
    onUpdateDRExPState(exportState);

    ui->label_ActuatorDuration->setText(tr("LabDuration"));
    ui->btn_comconfig->setToolTip(tr("TipCommunicationConfigUdpOrSerialPort"));
    ui->btn_downloadAllParas->setToolTip(tr("TipDownloadAllParameter"));
    ui->btn_uploadAllParas->setToolTip(tr("TipUploadAllParameter"));
    ui->btn_GNCSaveCtrlPara->setToolTip(tr("TipSaveAllParaemteronGNCEffectiveReboot"));
    ui->btn_logrecord->setToolTip(tr("TipLogRecordTask"));

    // Redraws the status-bar values and captions with the new strings.
    refreshBottomBar();

    // Only the child dialogs that currently exist are retranslated.
    if (linkDialog)
        linkDialog->retranslate();
    if (installWizard)
        installWizard->retranslate();
    if (welcomePage)
        welcomePage->retranslate();

    // The page icons depend on the language, so they are reloaded last.
    updatePageIcons();
}

void GNCParaConfigMainWindow::updatePageIcons()
{
    // Each row's icon path comes from its icon name and the current language; a row without a list
    // item is skipped.
    for (const ContainerRow &row : containers())
        if (QListWidgetItem *item = containerItem(row.id))
            item->setIcon(QIcon(guideIconPath(row.icon, language)));
}

void GNCParaConfigMainWindow::closeWidget()
{
    // saveLanguage ends by closing the window on every path, so this call also closes it.
    saveLanguage();
}

void GNCParaConfigMainWindow::saveLanguage()
{
    // The file lives in the working directory, not beside the executable.
    const QString path = QDir::currentPath() + QStringLiteral("/sysconfig-language.xml");
    QFile file(path);
    const bool existed = file.exists();
    // ReadWrite creates the file if it is missing. If it cannot be opened, the window closes
    // without saving.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text)) {
        close();
        return;
    }

    QDomDocument doc;
    if (existed) {
        // If an existing file does not parse, it is left untouched and nothing is saved.
        if (!doc.setContent(&file)) {
            file.close();
            close();
            return;
        }
        // Only the first ctrl child of the root is updated. Without one, the file is written back
        // with its content unchanged.
        QDomElement ctrl = doc.documentElement().firstChildElement(QStringLiteral("ctrl"));
        if (!ctrl.isNull()) {
            ctrl.setAttribute(QStringLiteral("language"), language);
            ctrl.setAttribute(QStringLiteral("isset"), QStringLiteral("1"));
        }
    } else {
        doc.appendChild(doc.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
        QDomElement root = doc.createElement(QStringLiteral("config"));
        doc.appendChild(root);
        QDomElement ctrl = doc.createElement(QStringLiteral("ctrl"));
        ctrl.setAttribute(QStringLiteral("language"), language);
        ctrl.setAttribute(QStringLiteral("isset"), 1);
        root.appendChild(ctrl);
    }
    // Reading moved the file position to the end, so the file is reopened with Truncate. This
    // replaces the old text instead of appending after it.
    file.close();

    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream out(&file);
        out.setCodec("UTF-8");
        // Saves with an indent of 4. The encoding declaration follows the stream's UTF-8 codec. A
        // failed open here is skipped silently, but the window still closes.
        doc.save(out, 4, QDomNode::EncodingFromTextStream);
        file.close();
    }
    close();
}

void GNCParaConfigMainWindow::onAboutDialogTrigged()
{
    const QString text = tr("LabVersion") + QStringLiteral(": ") + QLatin1String(AppVersion)
        + QStringLiteral("\nCopyright (C) 2019-2024 Orvane Technology Co., Ltd.");
    OvDialogService::information(this, tr("LitAbout"), text, QMessageBox::Ok);
}

// ---------------------------------------------------------------------------
// Installation guide.
// ---------------------------------------------------------------------------

void GNCParaConfigMainWindow::placeCentred(QWidget *page)
{
    if (!page)
        return;
    // Centres the page on the window, shifted 20 px right and 20 px up. For example, a 1000×800
    // window and a 400×300 page give x = 500 − 200 + 20 = 320 and y = 400 − 150 − 20 = 230. The
    // sizes are read once, so a later resize does not move the page.
    page->move(width() / 2 - page->width() / 2 + 20, height() / 2 - page->height() / 2 - 20);
}

void GNCParaConfigMainWindow::createWelcomePage()
{
    // The welcome page is built once and kept hidden; onInstallGuideTrigged only shows and raises
    // it.
    welcomePage = new WizardWelcomeForm(this);
    connect(welcomePage, &WizardWelcomeForm::createInstallGuidePage, this,
            &GNCParaConfigMainWindow::onCreateInstallGuidePage);
    placeCentred(welcomePage);
    welcomePage->close();
}

void GNCParaConfigMainWindow::onInstallGuideTrigged()
{
    // If the welcome page has not been built yet, the menu entry does nothing.
    if (!welcomePage)
        return;
    welcomePage->show();
    welcomePage->raise();
}

void GNCParaConfigMainWindow::onCreateInstallGuidePage()
{
    // An existing wizard is reused with its state intact; only a new one gets its placement and
    // signal connections.
    if (installWizard) {
        // Registering twice is ignored: the same wizard, its steps as they were.
        if (looper)
            looper->registerHandler(installWizard);
    } else {
        installWizard = new InstallWizardForm(this, looper);
        placeCentred(installWizard);
        if (looper)
            looper->registerHandler(installWizard);
        connect(this, &GNCParaConfigMainWindow::feedbackLocalFilePath, installWizard,
                &InstallWizardForm::feedbackLocalFilePath);
        connect(installWizard, &InstallWizardForm::importAllParaFromFile, this,
                &GNCParaConfigMainWindow::onImportFromFileClicked);
        connect(installWizard, &InstallWizardForm::quitGuideForm, this,
                &GNCParaConfigMainWindow::onQuitGuidePage);
        KrPrivateWidget *telemetry = containerPage(TelemetryContainer);
        // The string-based connect is made only if the telemetry page declares that signal, so a
        // page without it gets no connection and no runtime warning.
        if (telemetry && telemetry->metaObject()->indexOfSignal("updateCompassState(int)") >= 0)
            connect(telemetry, SIGNAL(updateCompassState(int)), installWizard,
                    SIGNAL(updateCompassState(int)));
    }
    // The compass state is copied from the calibration page each time the guide opens, not only
    // when the wizard is created.
    if (calibrationPage)
        installWizard->setCompassState(calibrationPage->compassState);
    installWizard->show();
    installWizard->raise();
}

void GNCParaConfigMainWindow::onQuitGuidePage()
{
    if (!installWizard)
        return;
    // The wizard asks from within its own Quit slot: it goes once that
    // slot has returned. Its destructor takes its pages off the looper.
    installWizard->deleteLater();
    // Clearing the pointer makes the next guide request build a fresh wizard instead of touching
    // the one being deleted.
    installWizard = nullptr;
}
