/*
 * Runs the start-up steps on the GUI thread, each a free function with its own result. The
 * translation step fills a table of language codes to .qm files from the working directory and
 * installs one file into the caller's translator. That translator, the table and the settled
 * language are later handed to the vehicle-type dialog, which installs the translator again when
 * its language is set. The settings step copies sysconfig.xml into the OvStratelInstance
 * singleton, or works out why it could not. Vehicle-type detection owns a detector and a wait
 * dialog for its whole run and shuts the detector down on every path before returning.
 */
#include "ovstartup.h"

#include "ovcustommessagebox.h"
#include "ovdialogservice.h"
#include "ovfirmwaredetector.h"
#include "ovselectfirmwaredialog.h"
#include "ovstartupwaitdialog.h"
#include "ovstratelinstance.h"

#include "krconfiglib.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <cstdio>

// Free functions have no tr(), so every start-up text is looked up under the fixed context
// "OvStartup"; the translation files must carry these keys in that context.
#define STARTUP_TR(id) QCoreApplication::translate("OvStartup", id)

namespace {

const char *const ProgramName = "Stratel UAV";

// One line per call on standard error, prefixed with the program name and in the local 8-bit
// encoding; it is flushed at once so the line is out before a modal box blocks or the program
// ends.
void printError(const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", ProgramName, text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

// The table is not cleared first, so codes from an earlier call stay, and the result is true if
// any entry exists at all. Only regular and hidden files count; symbolic links are skipped. The
// code is taken by position, not parsed: with prefix "stratel", "stratel_de_DE.qm" gives mid(8, 5)
// = "de_DE", whatever character sits at index 7.
bool scanTranslationFiles(QMap<QString, QString> *languageFiles, const QString &prefix,
                          const QString &suffix)
{
    if (!languageFiles)
        return false;
    const QDir dir(QDir::currentPath() + QLatin1Char('/'));
    if (!dir.exists())
        return false;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDir::Name | QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir())
            continue;
        const QString name = entry.fileName();
        if (!name.startsWith(prefix, Qt::CaseSensitive) || !name.endsWith(suffix, Qt::CaseSensitive))
            continue;
        languageFiles->insert(name.mid(prefix.size() + 1, 5), entry.absoluteFilePath());
    }
    return !languageFiles->isEmpty();
}

// QMap keeps its keys sorted, so the last fallback is the alphabetically smallest code. Example: a
// table of de_DE and fr_FR asked for it_IT has neither it_IT nor en_US, so de_DE's file is
// returned.
QString chooseTranslationFile(const QMap<QString, QString> &languageFiles, const QString &language)
{
    if (languageFiles.isEmpty())
        return QString();
    const auto own = languageFiles.constFind(language);
    if (own != languageFiles.constEnd())
        return own.value();
    const auto english = languageFiles.constFind(QStringLiteral("en_US"));
    if (english != languageFiles.constEnd())
        return english.value();
    return languageFiles.constBegin().value();
}

bool installTranslation(QTranslator *translator, QMap<QString, QString> *languageFiles,
                        QString &language)
{
    // Without any translation file the caller's language stays as passed and nothing is loaded.
    if (!scanTranslationFiles(languageFiles, QStringLiteral("stratel"), QStringLiteral("qm")))
        return false;
    // An empty request, as readLanguageSetting() gives for a missing or broken file, means the
    // system locale, e.g. "zh_CN".
    if (language.isEmpty())
        language = QLocale::system().name();
    const QString file = chooseTranslationFile(*languageFiles, language);
    // The language in use is the one whose file is loaded: a choice without
    // a file of its own (saved, or the system's) takes the fallback's code,
    // so texts, pictures and the saved choice all follow that language.
    language = languageFiles->key(file, language);
    // A file that fails to load leaves the translator uninstalled, yet the function still reports
    // success and `language` already names that file's code.
    if (translator && translator->load(file))
        QCoreApplication::installTranslator(translator);
    return true;
}

QString readLanguageSetting()
{
    QFile file(QDir::currentPath() + QStringLiteral("/sysconfig-language.xml"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QString();
    QDomDocument document;
    // A parse failure gives the same empty result as a missing file, so both end at the system
    // locale in installTranslation().
    if (!document.setContent(&file))
        return QString();
    const QDomElement ctrl = document.documentElement().firstChildElement(QStringLiteral("ctrl"));
    if (ctrl.isNull())
        return QString();
    // Only "isset" exactly "1" makes the stored language count; any other value, or none, returns
    // the system locale.
    if (ctrl.attribute(QStringLiteral("isset")) == QLatin1String("1"))
        return ctrl.attribute(QStringLiteral("language"));
    return QLocale::system().name();
}

QString startupConfigPath()
{
    return QDir::currentPath() + QStringLiteral("/sysconfig.xml");
}

// Loading is left to KrConfigLib's XML reader; only after it fails is the path examined again to
// say why, in this order: absent, then a directory or not openable, else the content itself is
// blamed.
bool loadStartupConfig(OvConfigFault *fault)
{
    const QString path = startupConfigPath();
    KrConfigLib config;
    if (!config.loadFromFile(path, KrConfigLib::XML)) {
        if (fault) {
            const QFileInfo info(path);
            QFile file(path);
            if (!info.exists())
                *fault = OvConfigFault::Missing;
            else if (info.isDir() || !file.open(QIODevice::ReadOnly))
                *fault = OvConfigFault::Unreadable;
            else
                *fault = OvConfigFault::Invalid;
        }
        return false;
    }
    // The five values are copied only on success, so a failed load leaves OvStratelInstance as it
    // was.
    OvStratelInstance *state = OvStratelInstance::instance();
    state->setAdvancedFeature(config.advancedFeature);
    state->setFirmwareType(config.protocolType);
    state->setTiltRotorFeature(config.tiltRotorFeature);
    state->setAdvDevFeature(config.advDevFeature);
    state->missileCtrlFeature = config.missileCtrlFeature;
    if (fault)
        *fault = OvConfigFault::None;
    return true;
}

void reportStartupConfigFault(OvConfigFault fault)
{
    // Native separators, so the path reads as the platform writes it, e.g. with backslashes on
    // Windows.
    const QString path = QDir::toNativeSeparators(startupConfigPath());
    QString reason;
    QString text;
    // Each fault gets two texts: an English reason for the console line and a translated key for
    // the box.
    switch (fault) {
    // None is not a fault: nothing is printed or shown.
    case OvConfigFault::None:
        return;
    case OvConfigFault::Missing:
        reason = QStringLiteral("does not exist");
        text = STARTUP_TR("MsgSysConfigMissing");
        break;
    case OvConfigFault::Unreadable:
        reason = QStringLiteral("cannot be read");
        text = STARTUP_TR("MsgSysConfigUnreadable");
        break;
    case OvConfigFault::Invalid:
        reason = QStringLiteral("is not a valid settings file");
        text = STARTUP_TR("MsgSysConfigInvalid");
        break;
    }
    printError(QStringLiteral("cannot start: the settings file \"%1\" %2").arg(path, reason));
    // The box shows the translated text, a blank line, then the path; Ok is its only button and
    // its default.
    OvCustomMessageBox::error(nullptr, STARTUP_TR("MsgError"),
                              text + QStringLiteral("\n\n") + path, QMessageBox::Ok,
                              QMessageBox::Ok);
}

bool noDialogsRequested(const QStringList &arguments)
{
    // mid(1) skips the program's own path, so only real arguments count, and only an exact match
    // does.
    return arguments.mid(1).contains(QStringLiteral("--no-dialogs"));
}

void answerBoxesUnattended()
{
    // One responder answers every box OvDialogService raises with the first of Ok, Cancel, No that
    // the box offers: a Yes/No box answers No, and a box offering none of the three gets NoButton.
    OvDialogService::setResponder([](OvDialogService::Kind, const QString &title,
                                     const QString &text, QMessageBox::StandardButtons buttons) {
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::No}) {
            if (buttons.testFlag(b)) {
                answer = b;
                break;
            }
        }
        // Newlines become blanks and simplified() collapses runs of whitespace, so each box gives
        // exactly one console line.
        QString flat = text;
        flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
        printError(QStringLiteral("[%1] %2").arg(title, flat.simplified()));
        return answer;
    });
}

// The detector and the wait dialog have no parent: the detector is deleted by hand on each return,
// the dialog through deleteLater().
bool settleVehicleType(QTranslator *translator, QMap<QString, QString> *languageFiles,
                       const QString &language, bool askOperator)
{
    // Detection starts with the detector's construction.
    auto *detector = new OvFirmwareDetector(nullptr);
    // A device the station does not know is said once; detection goes on.
    QObject::connect(detector, &OvFirmwareDetector::sigUnknownDevice, detector, [] {
        // The lambda's context is the detector itself, so this connection ends when the detector
        // is deleted; the box goes through OvDialogService, so an installed responder answers it.
        OvDialogService::information(
            nullptr, QCoreApplication::translate("OvFirmwareDetector", "MsgInfo"),
            QCoreApplication::translate("OvFirmwareDetector", "MsgFirwareTypeError"),
            QMessageBox::Ok);
    });
    auto *waitDialog = new OvStartupWaitDialog(nullptr);
    QObject::connect(detector, &OvFirmwareDetector::sigDetectResult, waitDialog,
                     &OvStartupWaitDialog::onDetectFinished);

    bool detected = true;
    // exec() runs its own event loop until onDetectFinished() accepts or rejects, or the operator
    // closes the dialog; anything but Accepted counts as not detected.
    if (waitDialog->exec() != QDialog::Accepted) {
        // A warning, titled as one: the operator may still choose the type.
        OvCustomMessageBox::warning(nullptr, STARTUP_TR("MsgWarning"), detector->resultText(),
                                    QMessageBox::Ok, QMessageBox::NoButton);
        detected = false;
    }
    // Both directions are cut before the dialog is released, so a late result from the detector
    // cannot reach a dialog waiting for deletion.
    QObject::disconnect(detector, nullptr, waitDialog, nullptr);
    waitDialog->disconnect();
    waitDialog->deleteLater();

    if (!detected) {
        // The detector keeps listening: a controller that answers now is
        // preselected in the dialog.
        bool chosen = false;
        if (askOperator) {
            // The dialog lives on the stack, so its connection to the detector ends with it at the
            // close of this block.
            OvSelectFirmwareDialog dialog(nullptr);
            dialog.setTranslator(translator, languageFiles);
            dialog.setLanguage(language);
            QObject::connect(detector, &OvFirmwareDetector::sigDevFirmwareType, &dialog,
                             &OvSelectFirmwareDialog::onFirwareProtocolType);
            chosen = dialog.exec() == QDialog::Accepted;
        } else {
            printError(QStringLiteral("no flight controller detected and no operator to choose "
                                      "the vehicle type (--no-dialogs)"));
        }
        if (!chosen) {
            // Termination is requested before deletion on both return paths.
            detector->onTerminate();
            delete detector; // waits for its link thread to end
            return false;
        }
    }
    // Its link is closed before this returns: the main window opens the same
    // local port next.
    detector->onTerminate();
    delete detector;
    return true;
}
