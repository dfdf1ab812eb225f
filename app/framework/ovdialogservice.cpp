#include "ovdialogservice.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtWidgets/QFileDialog>

namespace OvDialogService {
namespace {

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
    Responder responder;
    {
        QMutexLocker lock(&responderMutex());
        responder = currentResponder();
    }
    if (responder)
        return responder(kind, title, text, buttons);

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
    return QMessageBox::NoButton;
}

FileResponder &currentFileResponder()
{
    static FileResponder responder;
    return responder;
}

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

Responder setResponder(Responder responder)
{
    QMutexLocker lock(&responderMutex());
    Responder previous = currentResponder();
    currentResponder() = std::move(responder);
    return previous;
}

Responder responder()
{
    QMutexLocker lock(&responderMutex());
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
    currentFileResponder() = std::move(responder);
    return previous;
}

} // namespace OvDialogService
