#ifndef OVLOGGER_H
#define OVLOGGER_H

#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstdarg>

class QFile;

// The operation log: one line per operator action and its outcome.
//
//   2024-03-05 14:02:11.123:<S:I> Download Compass Type parameter[Manual]
//
// "S" marks what the station does itself, "R" what came back from the
// controller. Lines come from the GUI thread and from worker threads; one
// lock is held from the prefix through the write, so lines never interleave.
// The file is opened (and truncated) on the first line written after the
// name is set, and every line is flushed at once.
//
// No line is longer than LineLimit bytes before its line feed. A longer
// message is written whole as several lines in a row, each with the same
// prefix; the lines after the first begin their message with "... " (the
// ContinuationMark), so a reader tells them from new entries:
//
//   2024-03-05 14:02:11.123:<S:I> Exported without values: never read[Flight 1: Inner loop (0x00FA); Output channel 1 (0x00D0);
//   2024-03-05 14:02:11.123:<S:I> ... Output channel 2 (0x00D1); Output channel 3 (0x00D2)]
//
// Each line's chunk of the message ends between two names of a list, after
// the last ListSeparator ("; ", what every list of the log is joined with)
// that fits (the first line above ends with it). A name may hold ", " itself
// ("Landing, extended"): no line ends there. Only where no separator fits (a
// single name longer than the room) the chunk ends after the last space in
// the room's second half, else before the UTF-8 character the room would
// split. The first chunk and the others without their mark give the message
// back byte for byte.
class OVLogger
{
public:
    enum Level {
        Debug = 1,
        Info = 2,
        Warning = 3,
        Error = 4,
        Fatal = 5,
    };

    enum {
        BufferSize = 4096,
        // Bytes of a line before its line feed, prefix included.
        LineLimit = BufferSize - 2,
    };

    // What the names of a list in the log are joined with: a line too long
    // is split only there.
    static constexpr char ListSeparator[] = "; ";
    // What a continuation line's message begins with.
    static constexpr char ContinuationMark[] = "... ";
    static constexpr int ContinuationMarkLength = sizeof(ContinuationMark) - 1;

    static OVLogger *instance();

    virtual void setFileName(const QString &path);
    virtual void setUseUtc(bool utc);

    virtual void debug(bool send, const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);
    virtual void info(bool send, const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);
    virtual void warn(bool send, const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);
    virtual void error(bool send, const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);
    virtual void fatal(bool send, const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);

    // Path of the log file last set (the open file keeps its own name).
    QString fileName() const;

protected:
    OVLogger();
    // The process-wide logger is never deleted.
    ~OVLogger();

    // The following run with the lock held.
    virtual bool formatPrefix(bool send, const QString &levelLetter, int &len);
    virtual void writeLine(const char *buffer, int len, int level);
    virtual bool openFile();

private:
    void logLine(int level, const char *letter, bool send, const char *format, va_list args)
        Q_ATTRIBUTE_FORMAT_PRINTF(5, 0);
    // Writes `message` as lines of at most LineLimit bytes behind the
    // prefix that the buffer's first `prefixLength` bytes hold, every line
    // after the first marked as a continuation.
    void writeInChunks(const char *message, int length, int prefixLength, int level);

    int m_threshold = Info;
    char m_buffer[BufferSize] = {};
    QFile *m_file = nullptr;
    bool m_spare = false;
    bool m_useUtc = false;
    QString m_fileName;
    mutable QMutex m_mutex;

    Q_DISABLE_COPY(OVLogger)
};

#endif // OVLOGGER_H
