#ifndef OVFIRMREMNDMANGER_H
#define OVFIRMREMNDMANGER_H

#include <QtCore/QAtomicInt>
#include <QtCore/QThread>

class OvDownloadFile;

// Refreshes the firmware update list at most once a day, in a thread of its
// own: loads the saved copy and, unless it was saved today, fetches the list
// of the vehicle type once (the server of the station's settings, see
// OvDownloadFile). The thread ends after the copy from today, a fetched
// list, a failure or stop(); its objects are freed with it. An owner that
// starts it connects finished() to deleteLater() to free the manager.
class OvFIRMRemndManger : public QThread
{
    Q_OBJECT
public:
    explicit OvFIRMRemndManger(QObject *parent = nullptr);
    ~OvFIRMRemndManger() override;

    // Ends a running download and the thread (any thread may call it).
    void stop();

    QAtomicInt done;
    OvDownloadFile *downloader = nullptr; // valid while run() runs

signals:
    void stopDownload();
    void taskCompleted();
    void taskfailed();

protected:
    void run() override;
};

#endif // OVFIRMREMNDMANGER_H
