#ifndef OVDIALOGSERVICE_H
#define OVDIALOGSERVICE_H

#include <QtWidgets/QMessageBox>

#include <functional>

class QWidget;

// Every modal message box of the station goes through here. In the program
// the calls show a standard QMessageBox and wait for it; a test installs a
// responder that answers instead, so no box ever blocks a test.
namespace OvDialogService {

enum class Kind { Information, Warning, Critical, Question };

using Responder = std::function<QMessageBox::StandardButton(
    Kind kind, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons)>;

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Installs (or, with an empty function, removes) the responder. Returns the
// previous one so a test can restore it.
Responder setResponder(Responder responder);

// The installed responder, empty when none. Boxes the station draws itself
// (OvCustomMessageBox) ask it first, like the functions above.
Responder responder();

// File dialogs. In the program they show the standard open or save dialog;
// a test installs a file responder that names the file instead. An empty
// result is a cancelled dialog.
enum class FileKind { Open, Save };

using FileResponder = std::function<QString(FileKind kind, const QString &caption,
                                            const QString &dir, const QString &filter)>;

QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                     const QString &filter);
QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                     const QString &filter);

// Installs (or, with an empty function, removes) the file responder; returns
// the previous one.
FileResponder setFileResponder(FileResponder responder);

} // namespace OvDialogService

#endif // OVDIALOGSERVICE_H
