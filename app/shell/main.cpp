// The station program: translation, settings, vehicle type, main window.
//
// Command line: "--no-dialogs" makes every message box answer at once (its
// title and text go to standard error) and skips the vehicle-type selection,
// for runs without an operator.

#include "gncparaconfigmainwindow.h"
#include "ovresources.h"
#include "ovstartup.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ovInitResources();

    const bool askOperator = !noDialogsRequested(QCoreApplication::arguments());
    if (!askOperator)
        answerBoxesUnattended();

    QTranslator translator;
    QMap<QString, QString> languageFiles;
    QString language = readLanguageSetting();
    installTranslation(&translator, &languageFiles, language);

    OvConfigFault fault = OvConfigFault::None;
    if (!loadStartupConfig(&fault)) {
        reportStartupConfigFault(fault);
        return 3;
    }

    if (!settleVehicleType(&translator, &languageFiles, language, askOperator))
        return 0;

    // The window reads the vehicle type settled above.
    GNCParaConfigMainWindow window(nullptr);
    QCoreApplication::processEvents();
    window.setTranslator(&translator, &languageFiles);
    window.setLanguage(language);
    window.show();
    return application.exec();
}
