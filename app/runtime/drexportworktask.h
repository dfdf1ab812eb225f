#ifndef DREXPORTWORKTASK_H
#define DREXPORTWORKTASK_H

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QThread>

class QSaveFile;

// Writes the raw bytes of a data-recorder export into a file on a thread of
// its own, so that the page reading the recorder never blocks on the disk.
//
// The owning page sets `filePath`, calls startWork(), sends the data in
// chunks through a queued connection to onReadRawData() and calls
// stopWork() at the end. The export replaces the target file as a whole:
// the bytes go to a temporary file that takes the target's place only when
// the work stops, so an existing file is never left with a stale tail, and
// a failed export leaves it as it was.
//
// workFailed(code):
//   1  the target file cannot be opened for writing (the thread ends at once);
//   2  the export could not be completed: writing a chunk or replacing the
//      target file failed when the work stopped (the target is unchanged).
//
// Threads: the worker lives in its own thread; the page thread only sets the
// path before the start and calls startWork() and stopWork(). The file is
// touched only in the worker's thread. Destroying a running worker ends its
// thread first (the export is completed as by stopWork()).
class DRExPortWorkTask : public QThread
{
    Q_OBJECT
public:
    DRExPortWorkTask();
    ~DRExPortWorkTask() override;

    // False (and nothing started) when the path is blank; otherwise starts
    // the thread and returns true. Chunks left over from an earlier export
    // that never reached a file are discarded first.
    bool startWork();
    // Ends the work once every chunk sent before this call has been written.
    void stopWork();

    QString filePath;

public slots:
    // Appends the bytes to the export while the file is open; an empty chunk,
    // or a chunk that arrives while no file is open, is ignored.
    void onReadRawData(QByteArray data);

signals:
    void workFailed(int code);

protected:
    void run() override;
    bool openFile();
    void closeFile();

private:
    Q_DISABLE_COPY(DRExPortWorkTask)

    QSaveFile *m_file;
    bool m_open;
};

#endif // DREXPORTWORKTASK_H
