#ifndef OVPARAMWALK_H
#define OVPARAMWALK_H

#include <QtCore/QByteArray>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

class OVFcsProtocolBase;
class QTimer;
class QWidget;

// Table entries for transfers that take more than one request or wait for
// their reply against the clock: walks (the records of a set one after
// another), chains (several blocks on one button pair) and one-shot actions.
// OvParamPage runs them; a page only describes them.

// A box a page shows in texts of its own instead of the engine's: the title
// and the text are translation ids of the page's context. With `args` the
// text is a pattern (no id) whose %1, %2, ... take the args in turn, each a
// translation id, or recordArg() (the record's number, from 1) or
// titleArg() (the block's title): "PWM%1 %2,%3" with {recordArg(),
// "MsgNotDownloaded", "MsgMustSyncDataFirst"} reads "PWM4 ...,...".
struct OvParamBox
{
    QString title = QStringLiteral("MsgInfo");
    QString text; // empty: the engine's own box
    QStringList args;
    bool critical = false; // a critical box instead of an information box

    bool isSet() const { return !text.isEmpty(); }
    static QString recordArg() { return QStringLiteral("{record}"); }
    static QString titleArg() { return QStringLiteral("{title}"); }
    static OvParamBox info(const QString &text, const QStringList &args = {})
    {
        OvParamBox box;
        box.text = text;
        box.args = args;
        return box;
    }
    static OvParamBox criticalBox(const QString &title, const QString &text)
    {
        OvParamBox box = info(text);
        box.title = title;
        box.critical = true;
        return box;
    }
};

// How the Download/Upload buttons of a block move it when one request is not
// the whole story. A block whose walk is set is moved by the engine's walk:
// its steps are the selected record (every record with allRecords), then
// every record of each block named in `chain`, in that order, all in one
// direction. One request is outstanding at a time; only the reply awaited
// for the current step moves the walk.
//
// In manual mode each request waits timeoutMs (1000 ms when 0); a record is
// sent at most `tries` times, time-outs and refusals (a read reply that is
// malformed, of the wrong length or status only; a refused write) counting
// alike. A refused write is resent with the bytes that were sent, never with
// the restored ones. At the last try the walk gives up for good: replies
// that come later change nothing, a refused record shows the kept copy
// again, buttons and editors come back, the bar hides, a failure line is
// logged and the lamp turns red. In batch mode no timer runs (the batch
// engine times its items) and the first failure ends the walk.
//
// While a walk runs the group boxes of its blocks (or their buttons, editors
// and selectors when they have none) are disabled. It ends with one lamp and
// one report: the walk's start line goes to the log once, each record's
// result line as it arrives.
struct OvParamWalk
{
    bool allRecords = false; // the buttons move every record of the set
    QVector<int> chain;      // blocks (table indices) moved after this one
    int timeoutMs = 0;       // per request, manual mode; 0: 1000 ms
    int tries = 1;           // sends of one record before giving up
    // Optional QProgressBar: 0..steps while the walk runs, hidden after.
    QString progressBar;
    // Batch: true, the whole walk is one item (reported once, under the
    // head block's title); false, each record of its blocks its own item.
    bool oneBatchItem = false;
    // With oneBatchItem: the report (and the page's block title while the
    // walk runs) names the block of the step that ended the walk, the last
    // one when it went through, the one that failed otherwise.
    bool reportUnderStep = false;
    // Start lines of the walk ("%s" Batch/Manual; the upload line's first
    // "%s" Permit/Forbidden); empty: the head block's download/upload line.
    QString downloadLine;
    QString uploadLine;
    // Log line when the walk gives up waiting ("%d" the record number of
    // the step, "%s" Batch/Manual); empty: the step's failure line.
    QString timeoutLine;
    // Translation id of the information box after a give-up in manual
    // mode; empty: no box. An upload walk shows uploadTimeoutText instead
    // when it is set.
    QString timeoutText;
    QString uploadTimeoutText;
    // The give-up box in texts of the page's own (either direction; wins
    // over the two texts above): "PWM%1 %2" with the record's number, say.
    OvParamBox timeoutBox;
    // The box of an upload refused because a record was never read (the
    // first such record's number); empty: the block's unreadBox.
    OvParamBox unreadBox;
    // A walk only the operator starts (runRecordWalk()): asked while a
    // batch runs it sends nothing and shows this box (empty: it runs as a
    // batch item).
    OvParamBox batchBox;
    // Off: the walk writes no start line (the records' lines only).
    bool startLine = true;
    // An upload walk passes over the records never read (downloaded or
    // imported) and is refused only when none was; off: every record must
    // have been read.
    bool skipUnread = false;

    bool isSet() const { return allRecords || !chain.isEmpty() || timeoutMs > 0; }
};

// A walk the page starts itself (OvParamPage::runRecordWalk()) over chosen
// records of one block, whose working copies it has prepared (one value
// written into several records, say), apart from what the block's buttons
// move. It runs like a block's walk, with these settings.
struct OvParamRecordWalk
{
    int block = 0;
    QVector<int> records;
    OvParamWalk walk;  // time-out, tries, lines, box and bar as for a block
    QString lamp;      // OvTwinkleLabel showing the result; empty: the block's
    QStringList locks; // further widgets (object names) locked while it runs
};

// A one-shot command with a status reply and no record (restore defaults,
// take a photo, clear the records). runAction() sends it, logs sentLine and
// waits timeoutMs for the reply: status 0 logs resultLine with okWord and
// flashes the lamp green; any other status, a malformed reply or no reply
// in time logs one failure line, flashes the lamp red and shows the box
// failedText. One line per result: after the time-out a late reply changes
// nothing. An action without a reply id is done once it is sent.
struct OvParamAction
{
    QString titleKey; // translation id naming the action in its box
    std::function<QByteArray(OVFcsProtocolBase *)> request;
    int replyId = -1;
    // Status of the reply: 0 done, > 0 refused by the controller, < 0
    // malformed. Empty: the reply's single status byte.
    std::function<int(const uchar *sub, int subLen)> parseReply;
    int timeoutMs = 1000;
    QString lamp;       // OvTwinkleLabel of the page's form
    QString sentLine;   // "Restore all control parameters on your GNC"
    QString resultLine; // "%s to restore all control parameter on your GNC"
    QString okWord = QStringLiteral("Successful");
    QString failedWord = QStringLiteral("Failed");
    QString timeoutLine; // empty: resultLine with failedWord
    QString failedText;  // translation id of the box after a failure; empty: none
    // Translation id of a Yes/No question asked before the request is sent
    // (clearing stored data, say); No sends and logs nothing. Empty: none.
    QString question;
    QString questionTitle = QStringLiteral("MsgInfo"); // translation id
    // Clicks that ask for the action: more than one guards a command that
    // must not go out by a slip of the hand (restore defaults). A series
    // begins with a click coming `clickWindowMs` or more after the first of
    // the series before; the click that brings it to `clicks` within that
    // time asks the question (or sends), the others do nothing.
    int clicks = 1;
    int clickWindowMs = 2000;
    // Level of the action's log lines: Info, or Fatal for commands that
    // change how the controller flies (simulation on and off).
    enum LogLevel { Info, Fatal };
    LogLevel logLevel = Info;

    // The request the protocol's `build` makes with no argument.
    static std::function<QByteArray(OVFcsProtocolBase *)> plainRequest(
        const uchar *(OVFcsProtocolBase::*build)(uchar &len));
};

// Every reply time-out of the engine is scaled by one factor; tests set it
// to run the clock faster, the station never touches it.
namespace OvParamTimeouts {
void setScale(double factor);
int scaled(int ms);
} // namespace OvParamTimeouts

// The state of the walk running on a page (engine-internal).
struct OvParamWalkRun
{
    bool running = false;
    bool download = true;
    bool batch = false;
    int head = -1;
    QVector<QPair<int, int>> steps; // (block, record)
    int index = 0;
    int tries = 0; // tries used on the current step
    QVector<QPointer<QWidget>> locked;
    QPointer<QWidget> bar;
    OvParamWalk how; // the settings it runs with
    QString lamp;    // the lamp of its result; empty: the head block's

    bool awaits(int block, int record, bool down) const
    {
        return running && down == download && index < steps.size()
               && steps.at(index).first == block && steps.at(index).second == record;
    }
};

// The state of a page's actions (engine-internal).
struct OvParamActionRun
{
    QTimer *timer = nullptr;
    bool waiting = false;
    bool series = false; // a click series is open
    qint64 seriesStart = 0;
    int seriesClicks = 0;
};

#endif // OVPARAMWALK_H
