#ifndef LOGRECORDTASK_H
#define LOGRECORDTASK_H

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QThread>

// Records every package the flight-controller link receives into a rotating
// set of binary record files under "<working directory>/log/RM/".
//
// Record files hold plain records without a file header:
// - a frame whose length byte L is at most 246 gives a 512-byte record:
//   frame bytes 0..1, the byte 1, frame bytes 2..L+2, zero filler, the
//   arrival time in ms since the epoch (signed 64-bit little-endian) at 502
//   and the flag "OK" (or two zero bytes for a bad package) at 510;
// - a frame whose length byte is 247 or more gives a 256-byte record: frame
//   bytes 0..245, the time at 246 and the flag at 254.
//
// Files are named "Orvane_<tag>_Rm-<yyyyMMddHHmmss>_<n>.log" with the
// airframe tag of the configured vehicle type. A file that reaches the size
// limit is followed by the next number; once `count` files exist the set is
// rotated: every file of this task's set moves down one number, the one that
// reaches 0 is deleted and the new file takes number `count`. Only the files
// of this task's airframe tag that follow this naming exactly are ever
// renamed or deleted; anything else in the folder is left alone.
//
// Threads: the task lives in its own thread. configure() is called before
// startRecord(); packages arrive by a queued connection to
// onReadCopyedData(), which carries a copy. The record buffer, the file and
// the index are used only in the task's thread. Destroying a running task
// ends its thread first.
class LogRecordTask : public QThread
{
    Q_OBJECT
public:
    enum : int {
        RECORD_BUFFER_SIZE = 512,
        LONG_RECORD_SIZE = 512,     // record of a frame with L <= 246
        SHORT_RECORD_SIZE = 256,    // record of a frame with L >= 247
        MAX_SHIFTED_LENGTH = 246,   // largest L kept whole in a 512-byte record
        MIN_PACKAGE_SIZE = 3,       // header and length byte
        MAX_PACKAGE_SIZE = 258,     // L + 3 with L one byte
        DEFAULT_SIZE_LIMIT = 10485760,
        DEFAULT_FILE_COUNT = 10
    };

    LogRecordTask();
    ~LogRecordTask() override;

    // Airframe tag from the vehicle type; both limits are stored as given,
    // a value of 0 or below standing for the default where it is used.
    void configure(int firmwareType, qint64 fileSizeMax, int fileNumMax);
    // 1 "Mr", 2 "Fw", 3 "Qp", anything else empty.
    static QString airframeTag(int firmwareType);

    // Clears the record buffer and starts the thread (nothing while it runs).
    void startRecord();
    // Ends the thread's event loop; the thread closes its file.
    void stopRecord();

    // The record of one package (see the class comment); empty for a
    // package shorter than 3 or longer than 258 bytes. A length byte that
    // claims more bytes than the package holds takes only the bytes held.
    static QByteArray buildRecord(const QByteArray &frame, bool ok, qint64 msSinceEpoch);

    // Whether `fileName` is a record file of the set tagged `tag`; gives its
    // number when it is.
    static bool isOwnRecordFile(const QString &fileName, const QString &tag, int *number = nullptr);

signals:
    void receiveData(bool ok);
    // Declared for listeners; recording failures drop the record silently.
    void recordFailed();

public slots:
    void onReadCopyedData(QByteArray data, bool ok);

protected slots:
    void onRecordData(bool ok);

protected:
    void run() override;

    bool rotateIfNeeded();
    bool openNextFile();
    bool pruneFiles(bool rotate);

private:
    Q_DISABLE_COPY(LogRecordTask)

    qint64 sizeLimit() const;
    int fileCount() const;
    QString recordFolder() const;

    QString m_currentPath;
    QFile m_file;
    qint64 m_sizeLimit;
    int m_fileCount;
    int m_index;
    QString m_airframeTag;
    uchar m_recordBuffer[RECORD_BUFFER_SIZE];
    int m_packageSize;
};

#endif // LOGRECORDTASK_H
