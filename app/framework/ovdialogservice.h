#ifndef OVDIALOGSERVICE_H
#define OVDIALOGSERVICE_H

#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtWidgets/QMessageBox>

#include <functional>

class QDialog;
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

// A box that names parameter blocks, each under the reason that applies to
// it: a sentence saying what was done (`head`), then each section's reason
// line and its names. The responder and the operation log see it as one
// text (listingText(): the head, then every reason and its names, one a
// line). The box fits the screen: a list longer than the screen holds
// scrolls inside it, under the head and a line per reason giving its count.
struct Section
{
    QString reason;
    QStringList names;
};
struct Listing
{
    Kind kind = Kind::Information;
    QString title;
    QString head;
    QVector<Section> sections;

    // Adds a section; nothing for one without names.
    void add(const QString &reason, const QStringList &names);
    bool isEmpty() const { return sections.isEmpty(); }
};
QString listingText(const Listing &listing);
QMessageBox::StandardButton listing(QWidget *parent, const Listing &listing,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// The box as listing() shows it, laid out for a screen whose free area is
// `area`, not yet shown; the caller owns it. Its parts are named
// "ovListingHead", "ovListingSummary" (shown while the list scrolls),
// "ovListingScroll", "ovListingText" and "ovListingButtons".
QDialog *listingBox(QWidget *parent, const Listing &listing, const QRect &area,
                    QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// The last box listing() was asked for, answered by a responder or not.
Listing lastListing();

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
