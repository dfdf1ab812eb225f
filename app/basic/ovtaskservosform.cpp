/*
 * Edits the default start positions of the task servos, one int16 per output in three blocks
 * (D-BUS 32, PWM 14 and S-BUS 16 outputs), kept as the page engine's working records and shown one
 * output at a time. Each block has a group of editors: an index spinbox picks the output, a
 * start-position spinbox shows its value in whole percent (stored times 100), and a check box
 * replaces the value with UseUnloadValue. The board family fixes the output set (D-BUS or PWM),
 * which with S-BUS makes up the two blocks that buttons, batch tasks and files act on. Limits come
 * from a file once a protocol is attached, and are clamped before the editors take them.
 */
#include "ovtaskservosform.h"

#include "ui_ovtaskservosform.h"

#include "ovstratelinstance.h"

#include <QtCore/QJsonObject>
#include <QtCore/QSignalBlocker>
#include <QtXml/QDomDocument>

#include <algorithm>

using F = OvParamField;

namespace {

// Every start position the editor offers, times 100, must fit the int16 and
// differ from the unload mark.
constexpr int kPercentLimit = 327;

// Outcome of reading one block's record from a parameter file: no record, a record that could not
// be read or committed, a record taken, or one that passNoValues lets pass without values.
enum FileRead { Absent, Failed, Read, NoValues };

// Builds a block of `outputs` int16 fields; for 32 outputs that is 64 bytes, with Output_32 at
// offset 62.
OvParamBlock outputBlock(const QString &key, const QString &titleKey, uint id, int outputs,
                         const QString &tag, const QString &group, const QString &lamp,
                         const QString &downloadButton, const QString &uploadButton,
                         const QString &limitsGroup)
{
    OvParamBlock b;
    b.key = key;
    b.titleKey = titleKey;
    b.id = id;
    b.length = 2 * outputs;
    b.group = group;
    b.lamp = lamp;
    b.downloadButton = downloadButton;
    b.uploadButton = uploadButton;
    // The section name given here must match the Group's limitsSection set in the constructor.
    b.limitsPath = QStringLiteral("OvTaskServosForm/") + limitsGroup;
    b.log = OvParamLogLines::phrased(tag + QStringLiteral(" Control Assign parameter"),
                                     tag + QStringLiteral(" Output parameter in Task Servos"),
                                     tag + QStringLiteral(" Default Output parameter "));
    // One int16 per output; the editors are the page's own (one output at a
    // time), so no field is bound to an editor. XML holds one element per
    // output, JSON the array "Output", of which a shorter one sets the first
    // outputs and leaves the others as they are.
    for (int k = 1; k <= outputs; ++k)
        b.fields.append(F::i16(QStringLiteral("Output_%1").arg(k), 2 * (k - 1))
                            .element(QStringLiteral("Output"), k - 1)
                            .optionalInJson());
    return b;
}

} // namespace

// The blocks are returned in the order D-BUS, PWM, S-BUS; m_groups and showSetGroups index by that
// same order.
QVector<OvParamBlock> OvTaskServosForm::blockTable()
{
    OvParamBlock dbus = outputBlock(
        QStringLiteral("DBUS_Output"), QStringLiteral("MsgDBusOutputPara"), 0x0EA2, 32,
        QStringLiteral("DBUS"), QStringLiteral("gbpDefStartPos"),
        QStringLiteral("labDBusDefStartPosRxDataIcon"), QStringLiteral("btnDBusDspDownload"),
        QStringLiteral("btnDBusDspUpload"), QStringLiteral("DBusDefaultStartPos"));
    OvParamBlock pwm = outputBlock(
        QStringLiteral("PWM_Output"), QStringLiteral("MsgPwmOutputPara"), 0x0EA0, 14,
        QStringLiteral("PWM"), QStringLiteral("gbpPwmDefStartPos"),
        QStringLiteral("labPwmDefStartPosRxDataIcon"), QStringLiteral("btnPwmDspDownload"),
        QStringLiteral("btnPwmDspUpload"), QStringLiteral("PwmDefaultStartPos"));
    // Only the PWM block carries its own refusal message.
    pwm.refusedText = QStringLiteral("MsgUploadingPWMOutputParaFailed");
    OvParamBlock sbus = outputBlock(
        QStringLiteral("SBUS_Output"), QStringLiteral("MsgSBusOutputPara"), 0x0EA1, 16,
        QStringLiteral("SBUS"), QStringLiteral("gbpSBusDefStartPos"),
        QStringLiteral("labSBusDefStartPosRxDataIcon"), QStringLiteral("btnSBusDspDownload"),
        QStringLiteral("btnSBusDspUpload"), QStringLiteral("SBusDefaultStartPos"));
    return {dbus, pwm, sbus};
}

// Has to agree with the output counts passed in blockTable; any other block gives 0, which
// currentOutput and workingValue treat as having no outputs.
int OvTaskServosForm::outputCount(int block)
{
    switch (block) {
    case DBus: return 32;
    case Pwm: return 14;
    case SBus: return 16;
    default: return 0;
    }
}

OvTaskServosForm::OvTaskServosForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper),
      ui(new Ui::OvTaskServosForm),
      m_set(DBus),
      m_setFixed(false),
      m_groupsShown(true),
      m_blockCount(0)
{
    ui->setupUi(this);

    // Ties each block's editors to its Group, so that later code can handle all three blocks in
    // one loop by block index.
    Group &dbus = m_groups[DBus];
    dbus.index = ui->sbServeIndexValue;
    dbus.startPos = ui->sbServoStartPosValue;
    dbus.useUnload = ui->chkUseUnloadValue;
    dbus.indexRange = ui->labServeIndexRange;
    dbus.startPosRange = ui->labServoStartPosRange;
    dbus.limitsSection = QStringLiteral("DBusDefaultStartPos");
    Group &pwm = m_groups[Pwm];
    pwm.index = ui->sbPwmServeIndexValue;
    pwm.startPos = ui->sbPwmServoStartPosValue;
    pwm.useUnload = ui->chkPwmUseUnloadValue;
    pwm.indexRange = ui->labPwmServeIndexRange;
    pwm.startPosRange = ui->labPwmServoStartPosRange;
    pwm.limitsSection = QStringLiteral("PwmDefaultStartPos");
    Group &sbus = m_groups[SBus];
    sbus.index = ui->sbSBusServeIndexValue;
    sbus.startPos = ui->sbSBusServoStartPosValue;
    sbus.useUnload = ui->chkSBusUseUnloadValue;
    sbus.indexRange = ui->labSBusServeIndexRange;
    sbus.startPosRange = ui->labSBusServoStartPosRange;
    sbus.limitsSection = QStringLiteral("SBusDefaultStartPos");

    // The PWM and D-BUS groups share one place; the output set decides which
    // one is shown.
    ui->gbpPwmDefStartPos->move(ui->gbpDefStartPos->pos());
    // The PWM group sits over the D-BUS group, so at most one of the two may be visible at once.
    ui->gbpPwmDefStartPos->hide();
    setUpEditors();
    // Until the protocol is attached the editors hold these ranges.
    for (int b = 0; b < int(m_groups.size()); ++b) {
        // Defaults are index 1..N and start position -100..100 %, the same values loadLimits falls
        // back to when a section is missing.
        m_groups[b].indexCfg = tIntSpinCfg{outputCount(b), 1, 1};
        m_groups[b].startPosCfg = tIntSpinCfg{100, -100, 1};
    }

    for (int b = 0; b < int(m_groups.size()); ++b) {
        Group &g = m_groups[b];
        // An index change only shows the chosen output, while a start-position change writes to
        // the working record; showOutput blocks these signals so that displaying a value never
        // writes it back.
        connect(g.index, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, b] { onIndexChanged(b); });
        connect(g.startPos, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, b] { onStartPosEdited(b); });
    }

    setBlocks(blockTable());
    setUnavailableText(QStringLiteral("MsgTaskServosNeedOutputs"));
    // After setBlocks the working records exist, so every group can show its first output.
    for (int b = 0; b < int(m_groups.size()); ++b)
        showOutput(b);
}

OvTaskServosForm::~OvTaskServosForm()
{
    delete ui;
}

// ---- Set-up ---------------------------------------------------------------------

void OvTaskServosForm::setUpEditors()
{
    for (int b = 0; b < int(m_groups.size()); ++b) {
        Group &g = m_groups[b];
        const int n = outputCount(b);
        // Setting a range is no operator edit.
        const QSignalBlocker indexBlocker(g.index);
        const QSignalBlocker startBlocker(g.startPos);
        // Sets the editors back to the defaults before loadLimits and applyLimits narrow them, so
        // that no limit from an earlier protocol stays in force.
        applyIntSpinCfg(g.index, tIntSpinCfg{n, 1, 1});
        applyIntSpinCfg(g.startPos, tIntSpinCfg{100, -100, 1});
        g.indexRange->setText(QStringLiteral("1 ~ %1").arg(n));
        g.startPosRange->setText(QStringLiteral("-100 ~ 100"));
    }
}

void OvTaskServosForm::loadLimits()
{
    for (Group &g : m_groups) {
        // Clears every range first, so a section missing from this file cannot keep the values
        // read from an earlier one.
        g.indexCfg = tIntSpinCfg();
        g.startPosCfg = tIntSpinCfg();
    }
    const QDomElement root = loadLimitsRoot();
    if (root.isNull())
        return; // no file: the records keep their initial limits
    const QDomElement page = root.firstChildElement(QStringLiteral("OvTaskServosForm"));
    for (int b = 0; b < int(m_groups.size()); ++b) {
        Group &g = m_groups[b];
        const QDomElement section =
            page.isNull() ? QDomElement() : page.firstChildElement(g.limitsSection);
        // A page element or section that is missing gives the defaults for that block alone.
        if (section.isNull()) {
            g.indexCfg = tIntSpinCfg{outputCount(b), 1, 1};
            g.startPosCfg = tIntSpinCfg{100, -100, 1};
            continue;
        }
        loadIntSpinCfg(section, g.indexCfg, QStringLiteral("ServoIndex"));
        loadIntSpinCfg(section, g.startPosCfg, QStringLiteral("StartPos"));
    }
}

// Clamps the loaded ranges, pushes them to the editors and their range labels, then shows each
// group's output again against the new limits.
void OvTaskServosForm::applyLimits()
{
    for (int b = 0; b < int(m_groups.size()); ++b) {
        Group &g = m_groups[b];
        const int n = outputCount(b);
        // The index addresses the block's outputs: whatever the file says,
        // it stays inside 1..N.
        int lo = std::max(1, g.indexCfg.min);
        int hi = std::min(n, g.indexCfg.max);
        // Example: a PWM range of 20..30 becomes lo 20, hi 14, so the full range 1..14 is used in
        // its place.
        if (lo > hi) {
            lo = 1;
            hi = n;
        }
        g.indexCfg.min = lo;
        g.indexCfg.max = hi;
        // With ±327, every start position times 100 stays inside int16 (327 × 100 = 32700).
        g.startPosCfg.min = qBound(-kPercentLimit, g.startPosCfg.min, kPercentLimit);
        g.startPosCfg.max = qBound(-kPercentLimit, g.startPosCfg.max, kPercentLimit);

        const QSignalBlocker indexBlocker(g.index);
        const QSignalBlocker startBlocker(g.startPos);
        applyIntSpinCfg(g.index, g.indexCfg);
        applyIntSpinCfg(g.startPos, g.startPosCfg);
        showRange(g.indexRange, g.indexCfg.min, g.indexCfg.max);
        showRange(g.startPosRange, g.startPosCfg.min, g.startPosCfg.max);
    }
    for (int b = 0; b < int(m_groups.size()); ++b)
        showOutput(b);
}

// Does nothing more without a protocol; with one it resets the batch count and loads the limits
// again, in that order.
void OvTaskServosForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    if (!protocol)
        return;
    m_blockCount = m_groupsShown ? 2 : 0;
    setUpEditors();
    loadLimits();
    applyLimits();
}

void OvTaskServosForm::refreshDeviceInfo()
{
    const OvStratelInstance *state = OvStratelInstance::instance();
    const int family = state->hardwareType();
    // Families 4 and 5 fix the PWM set and show its groups only from firmware 2.19.0 on; family 7
    // fixes D-BUS; any other family has no groups and leaves the set free.
    if (family == 4 || family == 5) {
        m_set = Pwm;
        m_setFixed = true;
        m_groupsShown = state->compareFirmwareVersion(2, 19, 0) >= 0;
    } else if (family == 7) {
        m_set = DBus;
        m_setFixed = true;
        m_groupsShown = true;
    } else {
        // No task servo outputs; the set stays as it is.
        m_setFixed = false;
        m_groupsShown = false;
    }
    // Computed before the base refresh, which presumably asks blockAvailable, so the count and the
    // availability agree.
    m_blockCount = m_groupsShown ? 2 : 0;
    OvParamPage::refreshDeviceInfo(); // copies version and family, shows the groups
    showOutput(m_set);
}

// An unavailable block takes part in neither buttons nor batch tasks.
bool OvTaskServosForm::blockAvailable(int block) const
{
    return m_groupsShown && (block == SBus || block == m_set);
}

bool OvTaskServosForm::blockInFile(int block, bool) const
{
    // Not gated by the family: a board without groups still writes its set,
    // marked VerNo 0 while nothing was read.
    return block == SBus || block == m_set;
}

// Shows the groups of the available blocks and hides the others; with no groups shown, all three
// are hidden.
void OvTaskServosForm::showSetGroups()
{
    QWidget *groups[] = {ui->gbpDefStartPos, ui->gbpPwmDefStartPos, ui->gbpSBusDefStartPos};
    for (int b = 0; b < 3; ++b) {
        if (isAvailable(b))
            enableAndShow(groups[b]);
        else
            disableAndHide(groups[b]);
    }
}

// Changing the set swaps which of the D-BUS and PWM groups is visible and then shows the new set's
// current output.
void OvTaskServosForm::setOutputSet(int set)
{
    if (set == m_set)
        return;
    m_set = set;
    showSetGroups();
    showOutput(m_set);
}

void OvTaskServosForm::retranslate()
{
    // The window title is the form's own.
    const QString windowTitleText = windowTitle();
    ui->retranslateUi(this);
    setWindowTitle(windowTitleText);
    OvParamPage::retranslate();
}

// ---- One output at a time --------------------------------------------------------

int OvTaskServosForm::currentOutput(int block) const
{
    // Returns 0 for a bad block or an index outside 1..N; every caller takes 0 to mean that no
    // output is selected.
    if (block < 0 || block >= int(m_groups.size()))
        return 0;
    const int k = m_groups[block].index->value();
    return k >= 1 && k <= outputCount(block) ? k : 0;
}

// Reads output k through its field, at offset 2(k−1); yields 0 when the working record is too
// short to hold it.
int OvTaskServosForm::workingValue(int block, int output) const
{
    if (output < 1 || output > outputCount(block))
        return 0;
    const QByteArray &working = unit(block).working;
    const OvParamField &field = blocks().at(block).fields.at(output - 1);
    if (working.size() < field.offset + field.width())
        return 0;
    return int(field.read(working));
}

void OvTaskServosForm::showOutput(int block)
{
    const int k = currentOutput(block);
    if (k == 0)
        return;
    Group &g = m_groups[block];
    const int value = workingValue(block, k);
    // Showing is no edit: nothing here writes the working copy.
    const QSignalBlocker startBlocker(g.startPos);
    const QSignalBlocker checkBlocker(g.useUnload);

    // While unload is shown, the spinbox keeps its last value, so unchecking the box can write
    // that value back.
    if (value == UseUnloadValue) {
        // The editor keeps what it showed; it does not stand for this output.
        g.useUnload->setChecked(true);
        updateEditorStates(block);
        return;
    }
    g.useUnload->setChecked(false);
    // Example: 2550 gives 25 with a remainder, so it is inexact and marked; -150 gives -1; 15000
    // with limits up to 100 gives 150, which is out of range.
    const int percent = value / 100; // toward zero
    const int lo = g.startPosCfg.min;
    const int hi = g.startPosCfg.max;
    const bool inexact = percent < lo || percent > hi || value % 100 != 0;
    // Widens the range first so that an out-of-range percent like 150 can be shown instead of
    // clamped; the range goes back to the limits only when the value is exact.
    g.startPos->setRange(std::min(lo, percent), std::max(hi, percent));
    if (g.startPos->value() != percent)
        g.startPos->setValue(percent);
    if (!inexact)
        g.startPos->setRange(lo, hi);
    // g.marked remembers the mark, so markEditor is called only when the mark actually changes.
    if (inexact != g.marked) {
        g.marked = inexact;
        // Outside its limits, or not a whole percent: marked as the engine marks.
        markEditor(g.startPos, inexact);
    }
    updateEditorStates(block);
}

void OvTaskServosForm::updateEditorStates(int block)
{
    Group &g = m_groups[block];
    // Outside manual batch mode both editors are locked; the start position is also locked while
    // unload is checked.
    const bool manual = batchMode == Manual;
    g.index->setEnabled(manual);
    g.startPos->setEnabled(manual && !g.useUnload->isChecked());
}

void OvTaskServosForm::recordShown(int block, int)
{
    showOutput(block);
}

void OvTaskServosForm::onIndexChanged(int block)
{
    showOutput(block);
}

// Example: 25 % is written as 2500 into field k−1; the value is shown again afterwards so the mark
// follows.
void OvTaskServosForm::onStartPosEdited(int block)
{
    const int k = currentOutput(block);
    Group &g = m_groups[block];
    if (k == 0 || g.useUnload->isChecked())
        return; // the editor does not stand for an output now
    editWorking(block, k - 1, g.startPos->value() * 100.0);
    showOutput(block);
}

// Unchecking writes back the percent the spinbox kept, not the value that was stored before.
void OvTaskServosForm::onUseUnloadClicked(int block)
{
    const int k = currentOutput(block);
    if (k == 0)
        return;
    Group &g = m_groups[block];
    if (g.useUnload->isChecked())
        editWorking(block, k - 1, UseUnloadValue);
    else
        editWorking(block, k - 1, g.startPos->value() * 100.0);
    showOutput(block);
}

// ---- Buttons and batch -----------------------------------------------------------

void OvTaskServosForm::on_btnDBusDspDownload_clicked() { downloadBlock(DBus); }
void OvTaskServosForm::on_btnDBusDspUpload_clicked() { uploadBlock(DBus); }
void OvTaskServosForm::on_chkUseUnloadValue_clicked() { onUseUnloadClicked(DBus); }
void OvTaskServosForm::on_btnPwmDspDownload_clicked() { downloadBlock(Pwm); }
void OvTaskServosForm::on_btnPwmDspUpload_clicked() { uploadBlock(Pwm); }
void OvTaskServosForm::on_chkPwmUseUnloadValue_clicked() { onUseUnloadClicked(Pwm); }
void OvTaskServosForm::on_btnSBusDspDownload_clicked() { downloadBlock(SBus); }
void OvTaskServosForm::on_btnSBusDspUpload_clicked() { uploadBlock(SBus); }
void OvTaskServosForm::on_chkSBusUseUnloadValue_clicked() { onUseUnloadClicked(SBus); }

// 2 while the groups are shown (the set's block and S-BUS), otherwise 0; set by setProtocol and
// refreshDeviceInfo.
int OvTaskServosForm::blockCount(bool)
{
    return m_blockCount;
}

void OvTaskServosForm::setBatchMode(int mode)
{
    // The base must store the new mode first, because updateEditorStates reads batchMode.
    OvParamPage::setBatchMode(mode);
    for (int b = 0; b < int(m_groups.size()); ++b)
        updateEditorStates(b);
}

bool OvTaskServosForm::execute(bool download, int index)
{
    // The task index counts the items done; it is not the item asked for.
    if (index != 0 && index != 1)
        return false;
    // Task 0 is the current set's block and task 1 is S-BUS; an unavailable block returns false
    // without sending anything.
    const int block = index == 0 ? m_set : SBus;
    if (!isAvailable(block))
        return false;
    if (download)
        downloadBlock(block);
    else
        uploadBlock(block);
    return true;
}

// ---- Files ----------------------------------------------------------------------------

bool OvTaskServosForm::importBlocksWith(
    const std::function<int(int block, QByteArray &scratch, int &verNo, QByteArray &given)> &read)
{
    // Clears the sync state of every block before any record from the file is taken.
    clearSyncState();
    auto take = [&](int block) {
        QByteArray scratch;
        QByteArray given;
        int verNo = 0;
        const int result = read(block, scratch, verNo, given);
        // A record that was read but is refused at commit counts as Failed, so it is reported as
        // missing below.
        if (result == Read && !commitFileRecord(block, 0, scratch, verNo, given))
            return int(Failed);
        return result;
    };

    bool all = true;
    int setBlock = m_set;
    int result = take(setBlock);
    // Example: on a board with no fixed set and D-BUS chosen, a file holding only PWM_Output
    // imports PWM; the set itself switches only when that record was fully read.
    if (result == Absent && !m_setFixed) {
        // No board fixes the set: a file holding the other set's block
        // brings that set along.
        const int other = m_set == DBus ? Pwm : DBus;
        const int otherResult = take(other);
        if (otherResult != Absent) {
            setBlock = other;
            result = otherResult;
        }
        if (otherResult == Read)
            setOutputSet(other);
    }
    // A block this board does not have is applied when the file holds it,
    // but is not missed when it does not: every export writes the blocks,
    // without data (VerNo 0) on such a board, and reading the station's own
    // file back must not fail for them.
    if (result != Read && result != NoValues && isAvailable(setBlock)) {
        addMissing(setBlock);
        notTaken(setBlock, 0);
        all = false;
    }
    // S-BUS is read on its own whatever the set, and is reported only when it is available and
    // neither read nor passed without values.
    const int sbus = take(SBus);
    if (sbus != Read && sbus != NoValues && isAvailable(SBus)) {
        addMissing(SBus);
        notTaken(SBus, 0);
        all = false;
    }
    return all;
}

// The order matters: passNoValues is asked before presence, and the VerNo and given bits are
// copied before the values are read.
int OvTaskServosForm::readFileRecord(const FileRecord &in, int block, QByteArray &scratch,
                                     int &verNo, QByteArray &given)
{
    if (passNoValues(in, block, 0))
        return NoValues;
    if (!in.present)
        return Absent;
    verNo = in.verNo;
    given = bitsInFile(in, block);
    return readRecord(in, block, 0, scratch) ? Read : Failed;
}

bool OvTaskServosForm::importFromXmlReport(const QDomElement &parent, bool)
{
    return importBlocksWith([&](int block, QByteArray &scratch, int &verNo, QByteArray &given) {
        return readFileRecord(locateXml(parent, block, 0), block, scratch, verNo, given);
    });
}

bool OvTaskServosForm::importFromJsonReport(const QJsonObject &root, bool)
{
    return importBlocksWith([&](int block, QByteArray &scratch, int &verNo, QByteArray &given) {
        return readFileRecord(locateJson(root, block, 0), block, scratch, verNo, given);
    });
}

// The plain imports are the report imports with showing on.
bool OvTaskServosForm::importFromXml(const QDomElement &parent)
{
    return importFromXmlReport(parent, true);
}

bool OvTaskServosForm::importFromJson(const QJsonObject &root)
{
    return importFromJsonReport(root, true);
}
