/*
 * Routes every modal message box and file dialog of the station through one place so a test can
 * answer them instead. Each call copies the installed responder under one shared mutex, releases
 * the lock, then either calls the copy or shows the standard Qt dialog. The message responder, the
 * file responder and the last listing are function-local statics guarded by that same mutex.
 * listing() records what it was asked to show and, with no responder, builds its box through
 * listingBox. listingBox sizes and places that box for the screen area it is given.
 */
#include "ovdialogservice.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace OvDialogService {
namespace {

// One mutex guards both responders and the last listing. It is never held while a dialog is open.
QMutex &responderMutex()
{
    static QMutex mutex;
    return mutex;
}

Responder &currentResponder()
{
    static Responder responder;
    return responder;
}

QMessageBox::StandardButton ask(Kind kind, QWidget *parent, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    // The responder is copied out before it is called. A responder can then call setResponder or
    // another function here without locking the non-recursive mutex twice.
    Responder responder;
    {
        QMutexLocker lock(&responderMutex());
        responder = currentResponder();
    }
    if (responder)
        return responder(kind, title, text, buttons);

    // Only this path uses defaultButton; a responder never receives it.
    switch (kind) {
    case Kind::Information:
        return QMessageBox::information(parent, title, text, buttons, defaultButton);
    case Kind::Warning:
        return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    case Kind::Critical:
        return QMessageBox::critical(parent, title, text, buttons, defaultButton);
    case Kind::Question:
        return QMessageBox::question(parent, title, text, buttons, defaultButton);
    }
    // Reached only for a value outside the enum.
    return QMessageBox::NoButton;
}

Listing &lastAsked()
{
    static Listing listing;
    return listing;
}

// Room a window manager's title bar and frame take around a box.
constexpr int kFrameRoom = 48;
// The least a scrolling list shows, and the widest a box grows.
constexpr int kLeastListHeight = 96;
constexpr int kWidestBox = 900;

// Information, and any value outside the enum, fall through to the information icon.
QStyle::StandardPixmap iconOf(Kind kind)
{
    switch (kind) {
    case Kind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case Kind::Critical:
        return QStyle::SP_MessageBoxCritical;
    case Kind::Question:
        return QStyle::SP_MessageBoxQuestion;
    case Kind::Information:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// A reason line without its closing colon, for the count after it.
QString reasonWithoutColon(QString reason)
{
    // Strips a trailing run of either colon form, then surrounding spaces. For example, "Locked::"
    // becomes "Locked".
    while (reason.endsWith(QLatin1Char(':')) || reason.endsWith(QChar(0xFF1A)))
        reason.chop(1);
    return reason.trimmed();
}

FileResponder &currentFileResponder()
{
    static FileResponder responder;
    return responder;
}

// Uses the same copy-then-call pattern as ask(). An empty string means the dialog was cancelled,
// whether by the user or by the responder.
QString askFile(FileKind kind, QWidget *parent, const QString &caption, const QString &dir,
                const QString &filter)
{
    FileResponder responder;
    {
        QMutexLocker lock(&responderMutex());
        responder = currentFileResponder();
    }
    if (responder)
        return responder(kind, caption, dir, filter);
    return kind == FileKind::Open ? QFileDialog::getOpenFileName(parent, caption, dir, filter)
                                  : QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

} // namespace

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    return ask(Kind::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    return ask(Kind::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    return ask(Kind::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    return ask(Kind::Question, parent, title, text, buttons, defaultButton);
}

void Listing::add(const QString &reason, const QStringList &names)
{
    // An empty names list adds nothing, so a box never shows a reason with no names under it.
    // Repeated reasons become separate sections.
    if (!names.isEmpty())
        sections.append(Section{reason, names});
}

QString listingText(const Listing &listing)
{
    // Example: head "Done" with one section "Locked:" holding A and B gives "Done\nLocked:\nA\nB".
    // An empty head still takes the first line.
    QStringList lines{listing.head};
    for (const Section &section : listing.sections)
        lines << section.reason << section.names;
    return lines.join(QLatin1Char('\n'));
}

QMessageBox::StandardButton listing(QWidget *parent, const Listing &listing,
                                    QMessageBox::StandardButtons buttons)
{
    Responder responder;
    {
        QMutexLocker lock(&responderMutex());
        // Recorded before the responder check, so lastListing() reflects calls that a test
        // answered too.
        lastAsked() = listing;
        responder = currentResponder();
    }
    if (responder)
        return responder(listing.kind, listing.title, listingText(listing), buttons);
    QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the box is laid out for a 1280x720 area.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 720);
    QDialog *box = listingBox(parent, listing, area, buttons);
    // exec() returns the value the button box's lambda passes to done(). Closing the box without a
    // button returns Rejected, which is 0, the same as NoButton.
    const int answer = box->exec();
    delete box;
    return QMessageBox::StandardButton(answer);
}

QDialog *listingBox(QWidget *parent, const Listing &listing, const QRect &area,
                    QMessageBox::StandardButtons buttons)
{
    auto *box = new QDialog(parent);
    box->setWindowTitle(listing.title);
    box->setModal(true);
    auto *grid = new QGridLayout(box);
    // SetFixedSize makes the dialog take its layout's size hint, so the fixed widths and heights
    // set below decide the box's size.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    QStyle *style = box->style();
    auto *icon = new QLabel(box);
    const int iconSize = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    icon->setPixmap(style->standardIcon(iconOf(listing.kind), nullptr, box).pixmap(iconSize, iconSize));
    grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);

    auto *head = new QLabel(listing.head, box);
    head->setObjectName(QStringLiteral("ovListingHead"));
    head->setWordWrap(true);
    head->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(head, 0, 1);

    // While the list scrolls, each reason stays in sight with its count.
    QStringList counts;
    QStringList lines;
    for (const Section &section : listing.sections) {
        // The translated text must take two arguments, in this order: the reason without its
        // colon, then the number of names.
        counts << QCoreApplication::translate("OvDialogService", "LabListedCount")
                      .arg(reasonWithoutColon(section.reason))
                      .arg(section.names.size());
        lines << section.reason;
        for (const QString &name : section.names)
            lines << QStringLiteral("    ") + name;
    }
    auto *summary = new QLabel(counts.join(QLatin1Char('\n')), box);
    summary->setObjectName(QStringLiteral("ovListingSummary"));
    summary->setWordWrap(true);
    grid->addWidget(summary, 1, 1);

    auto *list = new QLabel(lines.join(QLatin1Char('\n')), box);
    list->setObjectName(QStringLiteral("ovListingText"));
    list->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *scroll = new QScrollArea(box);
    scroll->setObjectName(QStringLiteral("ovListingScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    // With no sections, only the head and the buttons show.
    scroll->setVisible(!listing.sections.isEmpty());
    grid->addWidget(scroll, 2, 1);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::StandardButtons(int(buttons)),
                                           Qt::Horizontal, box);
    buttonBox->setObjectName(QStringLiteral("ovListingButtons"));
    grid->addWidget(buttonBox, 3, 0, 1, 2);
    QObject::connect(buttonBox, &QDialogButtonBox::clicked, box, [box, buttonBox](QAbstractButton *b) {
        box->done(int(buttonBox->standardButton(b)));
    });
    // Makes the first button in the box's order the default, so Enter answers it.
    if (QPushButton *first = buttonBox->buttons().isEmpty()
                                 ? nullptr
                                 : qobject_cast<QPushButton *>(buttonBox->buttons().first()))
        first->setDefault(true);

    // As wide as the longest name, within the screen (a reason line longer
    // than that wraps); as tall as the list, unless the screen is not: then
    // the list scrolls under its counts.
    list->setWordWrap(true);
    const int bar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
    const QMargins margins = grid->contentsMargins();
    // horizontalSpacing() can be negative, so at least 6 is used. Example: icon 32, spacing 6,
    // margins 11 each gives 60.
    const int others = iconSize + std::max(grid->horizontalSpacing(), 6) + margins.left() + margins.right();
    // Example: a 1920-wide area gives min(900, 1872) - 60 = 840.
    const int widest = std::min(kWidestBox, area.width() - kFrameRoom) - others;
    const QFontMetrics metrics(list->font());
    int longest = 0;
    for (const Section &section : listing.sections)
        for (const QString &name : section.names)
            longest = std::max(longest, metrics.horizontalAdvance(QStringLiteral("    ") + name));
    // Example: longest 300, bar 16, average character 7 gives 330, which is raised to min(420,
    // 840) = 420. The box is therefore never narrower than 420 unless the screen is.
    const int width = std::max(std::min(longest + bar + 2 * metrics.averageCharWidth(), widest),
                               std::min(420, widest));
    head->setFixedWidth(width);
    summary->setFixedWidth(width);
    scroll->setFixedWidth(width);
    // Measured at the width left beside a scroll bar, so wrapped reason lines are counted.
    const int listHeight = list->heightForWidth(width - bar);
    scroll->setFixedHeight(std::max(0, listHeight));
    // Hidden first, so the first size check measures the box without the summary.
    summary->hide();
    const int room = area.height() - kFrameRoom;
    // Example: room 1032, and the hint with a 96-pixel list is 400, so the spare is 632 and the
    // list gets 728. If even the 96-pixel list does not fit, spare is negative and the list stays
    // at 96.
    if (box->sizeHint().height() > room) {
        summary->show();
        scroll->setFixedHeight(kLeastListHeight);
        const int spare = room - box->sizeHint().height();
        scroll->setFixedHeight(std::max(kLeastListHeight, kLeastListHeight + spare));
    }
    box->adjustSize();
    const QSize size = box->sizeHint();
    // Centred across the area and within the room below half the frame allowance. max(0, ...)
    // keeps a box larger than the area at the area's top-left.
    box->move(area.x() + std::max(0, (area.width() - size.width()) / 2),
              area.y() + kFrameRoom / 2 + std::max(0, (room - size.height()) / 2));
    return box;
}

Listing lastListing()
{
    QMutexLocker lock(&responderMutex());
    // Returns a copy taken under the lock.
    return lastAsked();
}

Responder setResponder(Responder responder)
{
    QMutexLocker lock(&responderMutex());
    Responder previous = currentResponder();
    // Swapped under the lock, so a test restoring the returned responder never loses a responder
    // installed in between.
    currentResponder() = std::move(responder);
    return previous;
}

Responder responder()
{
    QMutexLocker lock(&responderMutex());
    // A copy, so calling it needs no lock.
    return currentResponder();
}

QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                     const QString &filter)
{
    return askFile(FileKind::Open, parent, caption, dir, filter);
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                     const QString &filter)
{
    return askFile(FileKind::Save, parent, caption, dir, filter);
}

FileResponder setFileResponder(FileResponder responder)
{
    QMutexLocker lock(&responderMutex());
    FileResponder previous = currentFileResponder();
    // Same swap as setResponder, under the same mutex.
    currentFileResponder() = std::move(responder);
    return previous;
}

} // namespace OvDialogService
