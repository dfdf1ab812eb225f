#include "drexportworktask.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QSaveFile>

DRExPortWorkTask::DRExPortWorkTask()
    : QThread(nullptr)
    , m_file(nullptr)
    , m_open(false)
{
    moveToThread(this);
}

DRExPortWorkTask::~DRExPortWorkTask()
{
    if (isRunning()) {
        // Completes the export with every chunk already sent.
        stopWork();
        wait();
    }
    // run() has closed the file; this only covers a thread that never ran it.
    delete m_file;
    m_file = nullptr;
}

bool DRExPortWorkTask::startWork()
{
    if (filePath.trimmed().isEmpty())
        return false;
    if (!isRunning()) {
        // Chunks or a stop request still queued from an earlier export (sent
        // after it failed or ended) must not reach this one.
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
        start();
    }
    return true;
}

void DRExPortWorkTask::stopWork()
{
    if (!isRunning())
        return;
    // Queued behind the chunks already sent, so that none of them is lost.
    QMetaObject::invokeMethod(this, [this]() { exit(0); }, Qt::QueuedConnection);
}

void DRExPortWorkTask::onReadRawData(QByteArray data)
{
    if (!m_open || !m_file || data.isEmpty())
        return;
    // A failed write makes the commit fail; it is reported when the work stops.
    m_file->write(data);
}

void DRExPortWorkTask::run()
{
    if (!openFile()) {
        emit workFailed(1);
        return;
    }
    exec();
    closeFile();
}

bool DRExPortWorkTask::openFile()
{
    closeFile();
    m_file = new QSaveFile(filePath);
    if (!m_file->open(QIODevice::WriteOnly)) {
        delete m_file;
        m_file = nullptr;
        return false;
    }
    m_open = true;
    return true;
}

void DRExPortWorkTask::closeFile()
{
    if (!m_file)
        return;
    const bool wasOpen = m_open;
    m_open = false;
    const bool committed = wasOpen && m_file->commit();
    delete m_file;
    m_file = nullptr;
    if (wasOpen && !committed)
        emit workFailed(2);
}
