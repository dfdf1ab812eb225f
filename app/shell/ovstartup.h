#ifndef OVSTARTUP_H
#define OVSTARTUP_H

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QTranslator;

// The steps of the station's start-up that main() runs in order: the
// translation, the settings, and the vehicle type of the connected flight
// controller. Every file is looked up in the working directory. GUI thread.

// Fills `languageFiles` (language code -> absolute path) with the files of
// the working directory whose names begin with `prefix` and end with
// `suffix` (case-sensitive). The code is the five characters after the
// first one that follows the prefix: "stratel_zh_CN.qm" gives "zh_CN". A
// later file of the same code replaces an earlier one. True when the table
// holds at least one entry afterwards.
bool scanTranslationFiles(QMap<QString, QString> *languageFiles, const QString &prefix,
                          const QString &suffix);

// Scans for "stratel*qm", chooses the file of `language` (the system locale's
// name when empty), else "en_US", else the smallest code, loads it into
// `translator` and installs that in the application. `language` becomes the
// code of the chosen file. Returns the scan result: false (nothing
// installed, `language` untouched) when there is no translation file.
bool installTranslation(QTranslator *translator, QMap<QString, QString> *languageFiles,
                        QString &language);

// The file installTranslation() takes for `language` from `languageFiles`;
// empty when the table is empty.
QString chooseTranslationFile(const QMap<QString, QString> &languageFiles, const QString &language);

// The language "sysconfig-language.xml" asks for: its "language" when the
// first "ctrl" element has "isset" "1", otherwise the system locale's name;
// empty when the file is missing, unreadable, not XML or has no "ctrl".
QString readLanguageSetting();

// Why "sysconfig.xml" could not be loaded.
enum class OvConfigFault { None, Missing, Unreadable, Invalid };

// Loads "sysconfig.xml" and copies its feature switches and protocol type
// into OvStratelInstance. On failure nothing is copied, false is returned and
// `fault` (when given) tells why.
bool loadStartupConfig(OvConfigFault *fault = nullptr);

// Absolute path of the settings file start-up loads.
QString startupConfigPath();

// Says why the station cannot start: one line on standard error and an error
// box (OvCustomMessageBox, so a test or --no-dialogs answers it).
void reportStartupConfigFault(OvConfigFault fault);

// True when the command line asks the program not to wait for an operator:
// "--no-dialogs".
bool noDialogsRequested(const QStringList &arguments);

// Makes every message box answer at once (Ok when offered, else Cancel,
// else No) and write its title and text to standard error instead.
void answerBoxesUnattended();

// Detection of the vehicle type with the waiting dialog; on failure a warning
// box (titled "MsgWarning", the detector's result text: why, and what to do)
// and, when `askOperator`, the vehicle-type selection dialog. True when
// the type is settled (stored in OvStratelInstance); false when the operator
// declined the choice (or could not be asked), the program then ends with
// status 0. The detector is shut down either way.
bool settleVehicleType(QTranslator *translator, QMap<QString, QString> *languageFiles,
                       const QString &language, bool askOperator);

#endif // OVSTARTUP_H
