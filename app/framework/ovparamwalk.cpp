// The page engine's walks, chains and one-shot actions: the transfers that
// take several requests or wait for a reply against the clock.

#include "ovparampage.h"

#include "msglooper.h"
#include "ovdialogservice.h"
#include "ovtwinklelabel.h"

#include "ovfcsprotocolbase.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QProgressBar>

#include <cmath>

namespace {

// Factor that OvParamTimeouts::scaled() multiplies every walk and action time-out by. setScale()
// keeps it above zero.
double g_timeScale = 1.0;

// A walk never waits without a clock: a lost reply must not lock its group.
constexpr int kDefaultWalkTimeoutMs = 1000;

// The child of `page` named `name` (none for an empty name).
template <class T> T *namedChild(const QObject *page, const QString &name)
{
    // An empty name is answered without a search: findChild() with an empty name matches any
    // child, so an unset widget name in a table would pick an arbitrary widget.
    return name.isEmpty() ? nullptr : page->findChild<T *>(name);
}

} // namespace

// ---- Walks ----------------------------------------------------------------------

QVector<QPair<int, int>> OvParamPage::walkSteps(int head, bool download) const
{
    QVector<QPair<int, int>> steps;
    const OvParamWalk &walk = m_blocks.at(head).walk;
    // Blocks that are unavailable are skipped, and on upload so are read-only commands. Without
    // `all` only the selected record is taken; otherwise every moved record inside 0..records-1.
    auto add = [&](int block, bool all) {
        if (!isAvailable(block) || (!download && m_blocks.at(block).command.readOnly()))
            return;
        if (!all) {
            steps.append(qMakePair(block, selectedRecord(block)));
            return;
        }
        for (int r : recordsMoved(block))
            if (r >= 0 && r < m_blocks.at(block).records)
                steps.append(qMakePair(block, r));
    };
    add(head, walk.allRecords);
    // Chain entries out of range or equal to the head are skipped, and duplicates are not removed.
    // Example: head 2 with record 3 selected, chain {5, 2, 9}, 9 out of range, block 5 moving
    // records {0, 1}: steps (2,3), (5,0), (5,1).
    for (int c : walk.chain)
        if (c >= 0 && c < m_blocks.size() && c != head)
            add(c, true);
    return steps;
}

void OvParamPage::startWalk(int head, bool download)
{
    // No lamp name and no extra locks are passed, so endWalk() reports through the head block's
    // lamp via reportLamp().
    beginWalk(head, walkSteps(head, download), m_blocks.at(head).walk, download, QString(), {});
}

bool OvParamPage::runRecordWalk(const OvParamRecordWalk &walk, bool download)
{
    // beginWalk() abandons a running walk, but a page-started walk is refused while one runs.
    if (m_walk.running || !isAvailable(walk.block)
        || (!download && m_blocks.at(walk.block).command.readOnly()))
        return false;
    // A walk only the operator starts: a batch that asks for it is told so.
    if (batchMode != Manual && walk.walk.batchBox.isSet()) {
        showBox(walk.walk.batchBox, boxText(walk.walk.batchBox, walk.block, -1));
        return false;
    }
    QVector<QPair<int, int>> steps;
    // Records without a unit are dropped. An empty result makes beginWalk() return false.
    for (int r : walk.records)
        if (unitIndex(walk.block, r) >= 0)
            steps.append(qMakePair(walk.block, r));
    return beginWalk(walk.block, steps, walk.walk, download, walk.lamp, walk.locks);
}

bool OvParamPage::beginWalk(int head, const QVector<QPair<int, int>> &allSteps,
                            const OvParamWalk &how, bool download, const QString &lamp,
                            const QStringList &locks)
{
    // Any running walk is ended first, even when the new one is then refused: its pending unit is
    // cleared and its widgets unlocked.
    abandonWalk();
    const OvParamBlock &b = m_blocks.at(head);
    QVector<QPair<int, int>> steps = allSteps;
    // Records never read are passed over where the walk says so: there is
    // nothing of them to write back.
    if (!download && how.skipUnread) {
        QVector<QPair<int, int>> read;
        for (const auto &step : qAsConst(steps))
            if (uploadPermitted(step.first, step.second))
                read.append(step);
        // When no step was ever read, the full list is kept so that the unread check below refuses
        // the walk with its box.
        if (!read.isEmpty())
            steps = read;
    }
    if (steps.isEmpty())
        return false;
    setReportTitle(blockTitleText(head));
    m_transferBlock = -1; // the walk reports for itself
    // first is the 1-based number of the first step's record, used in the start line. Its log
    // lines are looked up on the head block.
    const int first = steps.first().second + 1;
    const OvParamLogLines &log = b.logFor(first - 1);
    if (download) {
        if (how.startLine)
            logLine(true, how.downloadLine.isEmpty() ? log.download : how.downloadLine,
                    {modeText()}, first);
    } else {
        // Every record the walk sends must hold data, not only the first.
        const QPair<int, int> *unread = nullptr;
        // Only the first unreadable step is kept. The pointer stays valid because steps is not
        // changed again before it is used.
        for (const auto &step : steps)
            if (!unread && !uploadPermitted(step.first, step.second))
                unread = &step;
        if (how.startLine)
            logLine(true, how.uploadLine.isEmpty() ? log.upload : how.uploadLine,
                    {unread ? QStringLiteral("Forbidden") : QStringLiteral("Permit"), modeText()},
                    first);
        if (unread) {
            // A batch passes over the whole walk: it sends all or nothing.
            if (batchMode != Manual)
                passOver(head, -1);
            else
                refuseUnread(unread->first, unread->second, how.unreadBox);
            return false;
        }
    }

    // The run is reset and filled before widgets are locked and the first step is sent, since
    // lockWalkWidgets() reads m_walk.steps.
    m_walk = OvParamWalkRun();
    m_walk.running = true;
    m_walk.download = download;
    m_walk.batch = batchMode != Manual;
    m_walk.head = head;
    m_walk.steps = steps;
    m_walk.how = how;
    m_walk.lamp = lamp;
    lockWalkWidgets();
    for (const QString &name : locks) {
        QWidget *w = namedChild<QWidget>(this, name);
        // Only widgets enabled at this moment are disabled and recorded, so abandonWalk()
        // re-enables exactly these and leaves disabled ones alone.
        if (w && !w->testAttribute(Qt::WA_Disabled) && !m_walk.locked.contains(w)) {
            w->setEnabled(false);
            m_walk.locked.append(w);
        }
    }
    if (auto *bar = namedChild<QProgressBar>(this, how.progressBar)) {
        // The range counts steps. walkStepDone() sets the value to the number done.
        bar->setRange(0, steps.size());
        bar->setValue(0);
        bar->show();
        m_walk.bar = bar;
    }
    // After this the walk moves only through walkStepDone(), walkStepFailed() or the timer.
    sendWalkStep();
    return true;
}

void OvParamPage::lockWalkWidgets()
{
    auto lock = [this](QWidget *w) {
        if (!w || w->testAttribute(Qt::WA_Disabled) || m_walk.locked.contains(w))
            return;
        w->setEnabled(false);
        m_walk.locked.append(w);
    };
    // A block with several steps is visited again; the contains() check keeps each widget in the
    // list once.
    for (const auto &step : m_walk.steps) {
        const BlockView &v = m_views.at(step.first);
        QWidget *group = v.group;
        // The group box takes its editors along and leaves their own
        // enabled states alone; without one they are locked one by one.
        lock(group);
        // Buttons and the selector are always collected. Editors and their buttons are collected
        // only when there is no group box.
        QList<QWidget *> own = {v.download.data(), v.upload.data(), v.selector.data()};
        if (!group)
            for (const QVector<Binding> &row : v.rows)
                for (const Binding &binding : row) {
                    own.append(binding.editor);
                    for (QAbstractButton *button : binding.buttons)
                        own.append(button);
                }
        // Widgets inside the group are already disabled with it. Locking them too would later
        // re-enable them over their own state.
        for (QWidget *w : own)
            if (w && (!group || !group->isAncestorOf(w)))
                lock(w);
    }
}

void OvParamPage::sendWalkStep()
{
    const int block = m_walk.steps.at(m_walk.index).first;
    const int record = m_walk.steps.at(m_walk.index).second;
    Unit &u = unitRef(block, record);
    // tries is counted before sending. With tries 2: the first send makes it 1, a failure resends
    // since 1 < 2, and the second failure ends the walk.
    const bool resend = m_walk.tries > 0;
    ++m_walk.tries;
    if (m_walk.how.reportUnderStep)
        setReportTitle(blockTitleText(block));
    // sent is cleared only on a first try, so a resend can repeat the exact bytes.
    if (!resend)
        u.sent.clear();
    if (!m_walk.batch) {
        // One single-shot timer is created lazily and restarted on every send, so each try gets
        // the full time-out. With timeoutMs 0 and scale 1 that is 1000 ms.
        if (!m_walkTimer) {
            m_walkTimer = new QTimer(this);
            m_walkTimer->setSingleShot(true);
            connect(m_walkTimer, &QTimer::timeout, this, &OvParamPage::onWalkTimeout);
        }
        m_walkTimer->start(OvParamTimeouts::scaled(m_walk.how.timeoutMs > 0 ? m_walk.how.timeoutMs
                                                                             : kDefaultWalkTimeoutMs));
    }
    if (m_walk.download) {
        sendDownload(block, record, Download);
    } else if (resend && u.sent.size() == u.working.size()) {
        // Again what was sent the first time, never the restored copy.
        sendUploadBytes(block, record, u.sent);
    } else {
        sendUploadOf(block, record);
    }
}

bool OvParamPage::walkRetries() const
{
    // A batch never retries. A tries setting of 0 or below counts as 1.
    return !m_walk.batch && m_walk.tries < qMax(1, m_walk.how.tries);
}

void OvParamPage::walkStepDone()
{
    // Each step starts with a fresh try count.
    m_walk.tries = 0;
    ++m_walk.index;
    if (auto *bar = qobject_cast<QProgressBar *>(m_walk.bar.data()))
        bar->setValue(m_walk.index);
    if (m_walk.index >= m_walk.steps.size())
        endWalk(true);
    else
        sendWalkStep();
}

void OvParamPage::walkStepFailed()
{
    if (walkRetries()) {
        sendWalkStep();
        return;
    }
    endWalk(false);
}

void OvParamPage::onWalkTimeout()
{
    // A time-out that fires after the walk ended, or in batch mode, is ignored.
    if (!m_walk.running || m_walk.batch)
        return;
    if (walkRetries()) {
        sendWalkStep();
        return;
    }
    // Given up: the request is over, and a reply that still comes finds
    // nothing waiting for it.
    const OvParamWalk walk = m_walk.how;
    const int block = m_walk.steps.at(m_walk.index).first;
    const int record = m_walk.steps.at(m_walk.index).second;
    // Clearing pending keeps a late reply from being taken for this step.
    unitRef(block, record).pending = None;
    // Closed only for blocks without a command.
    if (looper && !m_blocks.at(block).command.isSet()) {
        // Either direction: an upload may have begun with a download.
        looper->transfers.close(this, blockId(block, record), true, m_vehicleType);
        looper->transfers.close(this, blockId(block, record), false, m_vehicleType);
    }
    const OvParamLogLines &log = m_blocks.at(block).logFor(record);
    if (!walk.timeoutLine.isEmpty())
        logLine(true, walk.timeoutLine, {modeText()}, logNumber(block, record));
    else if (m_walk.download)
        logLine(false, log.downloadFailed, {modeText()}, logNumber(block, record));
    else
        logLine(false, log.uploadResult, {log.uploadFailedWord, modeText()}, logNumber(block, record));
    // The box is built before endWalk(), which resets m_walk.download.
    const OvParamBox box = walkTimeoutBox(walk, m_walk.download);
    endWalk(false);
    if (box.isSet())
        showBox(box, boxText(box, block, record));
}

OvParamBox OvParamPage::walkTimeoutBox(const OvParamWalk &walk, bool download)
{
    // Precedence: timeoutBox first. On upload with uploadTimeoutText its text is swapped and its
    // args dropped, keeping its title and critical flag. Otherwise an info box is built from
    // uploadTimeoutText or timeoutText; when the chosen text is empty, no box is shown.
    OvParamBox box = walk.timeoutBox;
    if (box.isSet() && !download && !walk.uploadTimeoutText.isEmpty()) {
        // The page's own box, with the upload's text.
        box.text = walk.uploadTimeoutText;
        box.args.clear();
    }
    if (!box.isSet())
        box = OvParamBox::info(!download && !walk.uploadTimeoutText.isEmpty() ? walk.uploadTimeoutText
                                                                              : walk.timeoutText);
    return box;
}

void OvParamPage::endWalk(bool ok)
{
    // Head and lamp are saved because abandonWalk() resets the run.
    const int head = m_walk.head;
    const QString lamp = m_walk.lamp;
    abandonWalk();
    // A walk's own lamp, found by name, wins over the head block's lamp.
    if (auto *own = namedChild<OvTwinkleLabel>(this, lamp)) {
        own->setColor(ok ? Qt::green : Qt::red);
        own->flash();
    } else {
        reportLamp(head, ok);
    }
    reportBatch(ok);
}

void OvParamPage::abandonWalk()
{
    // Returns at once when idle, so beginWalk() can call it unconditionally.
    if (!m_walk.running)
        return;
    if (m_walkTimer)
        m_walkTimer->stop();
    // After the last step index equals the step count, and no unit is pending.
    if (m_walk.index < m_walk.steps.size()) {
        const auto step = m_walk.steps.at(m_walk.index);
        unitRef(step.first, step.second).pending = None;
    }
    // QPointer entries turn null for widgets destroyed meanwhile.
    for (QWidget *w : qAsConst(m_walk.locked))
        if (w)
            w->setEnabled(true);
    if (m_walk.bar)
        m_walk.bar->hide();
    m_walk = OvParamWalkRun();
}

// ---- Actions --------------------------------------------------------------------

std::function<QByteArray(OVFcsProtocolBase *)> OvParamAction::plainRequest(
    const uchar *(OVFcsProtocolBase::*build)(uchar &len))
{
    // The request is the command's plain read with argument 0.
    return [read = OvParamCommand::plainRead(build)](OVFcsProtocolBase *p) { return read(p, 0); };
}

void OvParamPage::setActions(const QVector<OvParamAction> &actions)
{
    // Old timers are deleted and every run state is reset, so no wait from the old table survives.
    for (OvParamActionRun &run : m_actionRuns)
        delete run.timer;
    m_actions = actions;
    m_actionRuns = QVector<OvParamActionRun>(actions.size());
}

bool OvParamPage::runAction(int action)
{
    if (action < 0 || action >= m_actions.size())
        return false;
    const OvParamAction &a = m_actions.at(action);
    OvParamActionRun &run = m_actionRuns[action];
    // Example: clicks 3, window 2000 ms. Clicks at 0, 500 and 1200 reach 3 and go on. A fourth at
    // 1500 counts 4 and does nothing. A click at 2100 opens a new series.
    if (a.clicks > 1) {
        // setClock() supplies a clock for tests; otherwise the wall clock is used.
        const qint64 now = m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
        if (!run.series || now - run.seriesStart >= a.clickWindowMs) {
            run.series = true;
            run.seriesStart = now;
            run.seriesClicks = 0;
        }
        if (++run.seriesClicks != a.clicks)
            return false;
    }
    // Any answer but Yes sends and logs nothing.
    if (!a.question.isEmpty()
        && OvDialogService::question(nullptr, pageText(a.questionTitle), pageText(a.question),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return false;
    logLine(a.logLevel, true, a.sentLine, {});
    // Without a protocol or a request builder an empty request goes to pushRequest().
    const QByteArray request = m_protocol && a.request ? a.request(m_protocol) : QByteArray();
    // A request that cannot be pushed fails at once with status -1. True still means the action
    // was asked for.
    if (!pushRequest(request)) {
        finishAction(action, -1, false);
        return true;
    }
    if (a.replyId < 0) {
        // Status 0 means success.
        finishAction(action, 0, false); // nothing comes back: done once sent
        return true;
    }
    run.waiting = true;
    // With no time-out the action waits until a reply comes.
    if (a.timeoutMs <= 0)
        return true;
    if (!run.timer) {
        run.timer = new QTimer(this);
        run.timer->setSingleShot(true);
        // One timer per action. The lambda rechecks waiting, and value() yields a non-waiting
        // default for an index gone after setActions().
        connect(run.timer, &QTimer::timeout, this, [this, action] {
            if (m_actionRuns.value(action).waiting)
                finishAction(action, -1, true);
        });
    }
    run.timer->start(OvParamTimeouts::scaled(a.timeoutMs));
    return true;
}

bool OvParamPage::handleActionReply(const uchar *sub, int subLen)
{
    for (int i = 0; i < m_actions.size(); ++i) {
        const OvParamAction &a = m_actions.at(i);
        // sub must hold at least one byte. The first waiting action with a matching reply id takes
        // the reply.
        if (!m_actionRuns.at(i).waiting || a.replyId != sub[0])
            continue;
        // Default form: [id][1][status].
        const int status = a.parseReply ? a.parseReply(sub, subLen)
                                        : (subLen == 3 && sub[1] == 1 ? int(sub[2]) : -1);
        finishAction(i, status, false);
        return true;
    }
    return false;
}

void OvParamPage::finishAction(int action, int status, bool timedOut)
{
    const OvParamAction &a = m_actions.at(action);
    OvParamActionRun &run = m_actionRuns[action];
    // Cleared first, so a later reply or timer finds nothing waiting.
    run.waiting = false;
    if (run.timer)
        run.timer->stop();
    // Success needs status 0 and a reply in time.
    const bool ok = status == 0 && !timedOut;
    if (timedOut && !a.timeoutLine.isEmpty())
        logLine(a.logLevel, false, a.timeoutLine, {});
    else
        logLine(a.logLevel, false, a.resultLine, {ok ? a.okWord : a.failedWord});
    if (auto *lamp = namedChild<OvTwinkleLabel>(this, a.lamp)) {
        lamp->setColor(ok ? Qt::green : Qt::red);
        lamp->flash();
    }
    if (!ok && !a.failedText.isEmpty())
        infoBox(pageText(a.failedText));
    // Called last, with the outcome.
    actionFinished(action, status, timedOut);
}

// Does nothing here.
void OvParamPage::actionFinished(int, int, bool) {}

void OvParamPage::setClock(std::function<qint64()> now)
{
    m_clock = std::move(now);
    // Open click series are closed, since times from the old clock cannot be compared with the new
    // one.
    for (OvParamActionRun &run : m_actionRuns)
        run.series = false;
}

// ---- Time-outs ------------------------------------------------------------------

void OvParamTimeouts::setScale(double factor)
{
    // A zero or negative factor falls back to 1.0.
    g_timeScale = factor > 0.0 ? factor : 1.0;
}

int OvParamTimeouts::scaled(int ms)
{
    // 0 or less means no timer. Otherwise at least 1 ms: 300 ms at factor 0.001 rounds to 0 and
    // becomes 1.
    if (ms <= 0)
        return 0;
    return qMax(1, int(std::lround(ms * g_timeScale)));
}
