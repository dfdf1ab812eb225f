#ifndef OVDOWNLOADFILE_H
#define OVDOWNLOADFILE_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QSslError>

class QIODevice;
class QNetworkReply;

// Fetches the firmware update list of the connected vehicle type and keeps
// its saved copy ("updateReminder<type>.xml" in the working directory).
//
// The server comes from the station's settings: the element
// "updateReminder" of "sysconfig.xml" in the working directory, attribute
// "url" (the base the list files lie under, "http://" or "https://"; the
// station knows no server of its own) and, optionally, "timeoutMs" (the
// answer time-out, 20000 by default). Without a usable base nothing is
// requested and the download fails.
//
// Lives in the reminder thread: build it there.
class OvDownloadFile : public QObject
{
    Q_OBJECT
public:
    // Largest list body taken; a longer answer fails the download.
    enum { MaxBodyBytes = 1024 * 1024 };

    explicit OvDownloadFile(QObject *parent = nullptr);
    ~OvDownloadFile() override;

    // Sends the request; false (and failDownloadFile()) when no server is
    // configured.
    bool startDownload();

    // The list file operations: parse a list into the process-wide list
    // (false, list untouched, for text that is no XML document), write the
    // saved copy (0, -1 cannot open, -2 cannot build), read the saved copy
    // (true when it loaded and is from today).
    bool parseReminder(const QByteArray &data, bool save);
    int writeReminderFile(const QString &path);
    bool readLocalReminder();

    // Raw savers: 0 done, -1 folder cannot be made, -2 file cannot be
    // opened, -3 not every byte written; 1 nothing to save from the device.
    int saveToFile(const QString &path, const QByteArray &data);
    int saveFromDevice(const QString &path, QIODevice *device);

    // The base URL of the update list from "sysconfig.xml" (empty: none).
    static QString configuredBaseUrl(int *timeoutMs = nullptr);

    QNetworkAccessManager networkManager;
    QTimer timer;
    bool timedOut = false;
    bool stopRequested = false;
    QString localPath;

signals:
    void fileDownloaded();
    void failDownloadFile();

public slots:
    void onDownloaded(QNetworkReply *reply);
    void sslErrors(QList<QSslError> errors);
    void onTimeout();
    void onStopDownload();

private:
    void fail();
    QPointer<QNetworkReply> m_reply;
    bool m_oversized = false;
    bool m_over = false; // one result per request
};

#endif // OVDOWNLOADFILE_H
