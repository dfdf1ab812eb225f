/*
 * Drives the controller's data recorder page: one read-only status block, four recorder commands
 * run as actions, and the export of streamed recorder frames into a file through the writer task.
 * The looper thread parks each package led by a recorder frame in a bounded queue under a mutex.
 * During an export, the GUI thread's subframe handler matches each recorder frame to its parked
 * package, stamps it into a fixed-size record and queues it to the writer. An export starts only
 * when the export command's reply succeeds while the request is still open. It ends on the end
 * command's reply, the first telemetry subframe, or a writer failure.
 */
#include "datarecordpageform.h"
#include "ui_datarecordpageform.h"

#include "ovdialogservice.h"
#include "ovutils.h"

#include "krbytes.h"
#include "krprotocolbase.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>

#include <algorithm>

namespace {

using F = OvParamField;

// Leading subframe id of a recorder package; both onReceiveAnswers and handleOwnSubframe key on
// it, and only packages led by it are parked.
constexpr uchar kRecorderFrame = 0xBB;
constexpr uchar kExportProgress = 0xBC;

// The first two telemetry subframes of each vehicle type: the controller
// streams its flight state again, so the export is over.
bool isTelemetryId(uchar id)
{
    switch (id) {
    case 0x01: case 0x02: case 0x05: case 0x06: case 0x09: case 0x0A:
        return true;
    default:
        return false;
    }
}

} // namespace

// The status record is 10 bytes: storage capacity u32 at 0, data capacity u32 at 4, record
// frequency u16 at 8; recordShown reads the first two again for the usage bar.
QVector<OvParamBlock> DataRecordPageForm::blockTable()
{
    OvParamBlock status;
    status.key = QStringLiteral("DataRecordStatus");
    status.titleKey = QStringLiteral("MsgDataRecordState");
    status.length = 10;
    status.group = QStringLiteral("groupBox_DataRecord");
    status.lamp = QStringLiteral("label_RxDataIcon");
    status.downloadButton = QStringLiteral("btn_GetDataRecordState");
    status.inBatch = false;
    status.inFiles = false;
    status.log = OvParamLogLines::phrased(QStringLiteral("data recorder status"),
                                          QStringLiteral("data recorder status"), QString());
    status.fields = {
        F::u32("StorageCapacity", 0).line("lineEdit_StorageCapacityValue", 'f', 0),
        F::u32("DataCapacity", 4).line("lineEdit_DataCapacityValue", 'f', 0),
        F::u16("RecordFrequency", 8).line("lineEdit_RecordFrequencyValue", 'f', 0),
    };
    // [B4][10][status record]; a status byte alone is no record.
    status.command = OvParamCommand::readOnly(&OVFcsProtocolBase::readPDRStatus,
                                              OVFcsProtocolBase::ID_PDR_STATUS, 10);
    return {status};
}

// Each action's request reads m_frequency through this when it is sent, not when the table is
// built, so a frequency changed in the spin box goes out with the next command.
QVector<OvParamAction> DataRecordPageForm::actionTable()
{
    const auto command = [this](uchar code, const char *title, const char *sent, const char *result) {
        OvParamAction a;
        a.titleKey = QString::fromLatin1(title);
        a.request = [this, code](OVFcsProtocolBase *p) {
            uchar len = 0;
            // executePdrCmd fills len as an out parameter with the size of the subframe it
            // returns.
            const uchar *sub = p->executePdrCmd(code, m_frequency, len);
            return OvParamCommand::bytes(sub, len);
        };
        a.replyId = OVFcsProtocolBase::ID_PDR_CMD;
        a.timeoutMs = 1000;
        a.lamp = QStringLiteral("label_RxDataIcon");
        a.sentLine = QString::fromLatin1(sent);
        a.resultLine = QString::fromLatin1(result);
        a.failedText = QStringLiteral("MsgDataRecordCmdFailed");
        return a;
    };
    // Of the four commands, only clear asks a question before it is sent.
    OvParamAction clear = command(4, "BtnClearDataRecorded", "Clear the recorded data",
                                  "%s to clear the recorded data");
    clear.question = QStringLiteral("MsgClearDataRecordQuestion");
    // The order here must match the Action enum: Export 0 sends code 1, Start 1 code 2, End 2 code
    // 3, Clear 3 code 4; reordering would make the buttons send other commands.
    return {
        command(1, "BtnExportRecordData", "Export the recorded data", "%s to export the recorded data"),
        command(2, "BtnStartRecordData", "Start data recording", "%s to start data recording"),
        command(3, "BtnStopDataRecorded", "End the data export", "%s to end the data export"),
        clear,
    };
}

QVector<OvText> DataRecordPageForm::textTable()
{
    return {
        {"groupBox_DataRecord", {"GpbDataRecordCMD"}},
        {"label_DREXPFile", {"LabFile"}},
        {"btn_GetDataRecordState", {"BtnGetStatus"}},
        {"btn_ExportDataRecorded", {"BtnExportRecordData"}},
        {"btn_StartExportDataRecorded", {"BtnStartRecordData"}},
        {"btn_EndExportDataRecorded", {"BtnStopDataRecorded"}},
        {"btn_ClearExportDataRecorded", {"BtnClearDataRecorded"}},
        {"label_ExportFrequency", {"LabExportFrequency"}},
        {"label_StorageCapacity", {"LabStorageCapacity"}},
        {"label_DataCapacity", {"LabDataCapacity"}},
        {"label_RecordFrequency", {"LabRecordFrequency"}},
    };
}

DataRecordPageForm::DataRecordPageForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::DataRecordPageForm)
{
    ui->setupUi(this);
    seesFirstSubframe = true; // a recorder frame leads its package
    setBlocks(blockTable());
    setActions(actionTable());
    setTexts(textTable());

    // Export and its frequency stay disabled until a status record has been shown, since
    // recordShown is what enables them.
    ui->btn_ExportDataRecorded->setEnabled(false);
    // The value is set before the valueChanged connection below, so this first value does not pass
    // through onExportFQValueChanged.
    ui->spinBox_ExportFrequencyValue->setValue(m_frequency);
    ui->spinBox_ExportFrequencyValue->setEnabled(false);
    ui->btn_StartExportDataRecorded->hide();
    ui->btn_StartExportDataRecorded->setEnabled(false);
    ui->lineEdit_DREXPFilePath->setPlaceholderText(tr("LabDRExportedPath"));

    // Each record is queued to the writer, so it is delivered through the event loop after
    // handleOwnSubframe returns.
    connect(this, &DataRecordPageForm::sendRawDataToWorkThrd, &m_writer,
            &DRExPortWorkTask::onReadRawData, Qt::QueuedConnection);
    connect(this, &DataRecordPageForm::readyDRExportProgress, this,
            &DataRecordPageForm::onDRExportUpdateProgress);
    // Finished and failure signals of the writer are queued back to this page.
    connect(&m_writer, &QThread::finished, this, &DataRecordPageForm::onDRExPWorkTaskFinished,
            Qt::QueuedConnection);
    connect(&m_writer, &DRExPortWorkTask::workFailed, this, &DataRecordPageForm::onDRExPWorkFailed,
            Qt::QueuedConnection);
    connect(ui->spinBox_ExportFrequencyValue, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DataRecordPageForm::onExportFQValueChanged);
}

DataRecordPageForm::~DataRecordPageForm()
{
    // The writer's signals are cut first, so nothing it emits while the page is torn down reaches
    // a slot of this page.
    disconnect(&m_writer, nullptr, this, nullptr);
    delete ui;
}

void DataRecordPageForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    // The placeholder is not among the ui texts, so it is set again after retranslateUi.
    ui->lineEdit_DREXPFilePath->setPlaceholderText(tr("LabDRExportedPath"));
}

bool DataRecordPageForm::exportToXml(QDomElement &parent, QDomDocument &doc)
{
    // Calls KrPrivateWidget's export directly, skipping OvParamPage's own step; the result is
    // always true.
    KrPrivateWidget::exportToXml(parent, doc);
    return true;
}

bool DataRecordPageForm::exportToJson(QJsonObject &root)
{
    KrPrivateWidget::exportToJson(root);
    return true;
}

void DataRecordPageForm::onReceiveAnswers(const tdu1 *package, int len, bool ok, quint32 answered)
{
    // Looper thread: a package led by a recorder frame is kept whole (its
    // record holds the package as it arrived); the engine takes it as well.
    if (ok && package && len > 2 && KrProtocolBase::getFrameNum(package, len) >= 1) {
        uchar subLen = 0;
        const uchar *first = KrProtocolBase::getFrameAt(package, len, 0, subLen);
        if (first && first[0] == kRecorderFrame) {
            QMutexLocker lock(&m_frameLock);
            // At most 64 packages are parked; later ones are dropped. Outside an export nothing
            // takes them out, so the queue fills and stays until beginExport clears it.
            if (m_frames.size() < 64)
                m_frames.enqueue(QByteArray(reinterpret_cast<const char *>(package), len));
        }
    }
    OvParamPage::onReceiveAnswers(package, len, ok, answered);
}

// Type 1 gives the MR tag, 2 FW, 3 QP; any other type leaves the tag out. The second argument is
// the local time as 14 digits, year first.
QString DataRecordPageForm::defaultFileName(int vehicleType, const QDateTime &when)
{
    QString format;
    switch (vehicleType) {
    case 1: format = QStringLiteral("%1_MR_%2.pdr"); break;
    case 2: format = QStringLiteral("%1_FW_%2.pdr"); break;
    case 3: format = QStringLiteral("%1_QP_%2.pdr"); break;
    default: format = QStringLiteral("%1_%2.pdr"); break;
    }
    return format.arg(QStringLiteral("Orvane"), when.toString(QStringLiteral("yyyyMMddHHmmss")));
}

// Copies at most 250 package bytes into a 256-byte zero-filled record; a longer package is cut at
// 250. The time goes into bytes 250 to 255 lowest byte first, so t = 0x0102030405 is stored as 05
// 04 03 02 01 00.
QByteArray DataRecordPageForm::buildRecord(const QByteArray &package, qint64 msecsSinceEpoch)
{
    QByteArray record(RecordSize, '\0');
    // The package never reaches into the time stamp.
    const int n = qMin(package.size(), int(StampOffset));
    std::copy(package.cbegin(), package.cbegin() + n, record.begin());
    const quint64 t = quint64(msecsSinceEpoch);
    // Six bytes keep only the low 48 bits of the time.
    for (int k = 0; k < 6; ++k)
        record[StampOffset + k] = char((t >> (8 * k)) & 0xFF);
    return record;
}

// The percent is truncated: 1 of 3 exported gives 33, not 33.3.
int DataRecordPageForm::progressPercent(quint32 exported, quint32 total)
{
    if (total == 0)
        return 0;
    if (exported >= total)
        return 100;
    return int(double(exported) / double(total) * 100.0);
}

// The result is whole seconds, rounded down: 1000 left at rate 300 gives 3.
quint32 DataRecordPageForm::remainingSeconds(quint32 exported, quint32 total, quint32 rate)
{
    if (rate == 0 || exported >= total)
        return 0;
    return (total - exported) / rate;
}

// Runs on the GUI thread for each subframe; true claims the subframe. Outside an export, recorder
// and progress frames are claimed and ignored, and everything else is left to the engine.
bool DataRecordPageForm::handleOwnSubframe(const uchar *sub, int subLen)
{
    const uchar id = sub[0];
    if (!m_receiving)
        return id == kRecorderFrame || id == kExportProgress;
    if (id == kRecorderFrame) {
        QByteArray package;
        {
            QMutexLocker lock(&m_frameLock);
            // The parked package whose leading subframe this is.
            while (!m_frames.isEmpty()) {
                // Parked packages ahead of the match are discarded, so a frame with no parked
                // package costs only the older entries.
                const QByteArray p = m_frames.dequeue();
                uchar len = 0;
                const uchar *first = KrProtocolBase::getFrameAt(
                    reinterpret_cast<const uchar *>(p.constData()), p.size(), 0, len);
                // The subframe's true size is its length byte and two.
                if (first && first[1] + 2 == subLen && std::equal(sub, sub + subLen, first)) {
                    package = p;
                    break;
                }
            }
        }
        // With no matching package, no record is written but the frame is still claimed.
        if (!package.isEmpty())
            emit sendRawDataToWorkThrd(buildRecord(package, QDateTime::currentMSecsSinceEpoch()));
        return true;
    }
    if (id == kExportProgress) {
        // A progress frame counts only with length byte 10 and 12 bytes in all: exported u32 at 2,
        // total u32 at 6, frequency u16 at 10.
        if (subLen == 12 && sub[1] == 10)
            emit readyDRExportProgress(KrBytes::getU32(sub + 2), KrBytes::getU32(sub + 6),
                                       KrBytes::getU16(sub + 10));
        return true;
    }
    // Telemetry during an export means the stream is over, so the export ends as complete and the
    // bar goes to 100.
    if (isTelemetryId(id)) {
        endExport(true);
        return true;
    }
    return false;
}

void DataRecordPageForm::recordShown(int block, int record)
{
    // Only the status block is shown here.
    if (block != Status)
        return;
    const QByteArray &r = unit(Status, record).kept;
    if (r.size() < 10)
        return;
    const auto *p = reinterpret_cast<const uchar *>(r.constData());
    const quint32 storage = KrBytes::getU32(p);
    const quint32 data = KrBytes::getU32(p + 4);
    // A storage capacity of 0 leaves the usage bar unchanged; storage 2000 with data 500 gives 25.
    if (storage != 0)
        ui->progBar_CapacityUsage->setValue(int(qMin(100.0, double(data) / double(storage) * 100.0)));
    // The export controls are enabled by a shown status, but not while an export runs.
    if (!m_receiving) {
        ui->btn_ExportDataRecorded->setEnabled(true);
        ui->spinBox_ExportFrequencyValue->setEnabled(true);
    }
}

void DataRecordPageForm::sendCommand(int action)
{
    // When runAction returns false, state and progress stay as they were.
    if (!runAction(action))
        return;
    ui->progBar_DRExport->setValue(0);
    ui->label_DRExpDetail->clear();
    if (action == Export) {
        // State 2 marks the export as requested. actionFinished starts it only if the state is
        // still 2, so an End sent before the reply (state 8) cancels it.
        m_exportState = 2;
        ui->spinBox_ExportFrequencyValue->setEnabled(false);
    } else if (action == End) {
        m_exportState = 8;
        // While streaming, the spin box stays disabled until the End reply ends the export.
        if (!m_receiving)
            ui->spinBox_ExportFrequencyValue->setEnabled(true);
    }
}

void DataRecordPageForm::actionFinished(int action, int status, bool timedOut)
{
    // A reply counts as success only with status 0 and no time-out.
    const bool ok = status == 0 && !timedOut;
    if (action == Export) {
        if (ok && m_exportState == 2)
            beginExport();
        else if (!ok) {
            // A failed export request returns the state to idle and frees the controls again.
            m_exportState = 8;
            setExportControlsEnabled(true);
        }
    } else if (action == End && ok) {
        // Start and Clear need nothing here; End ends the export without setting the bar to 100.
        endExport(false);
    }
}

void DataRecordPageForm::beginExport()
{
    m_exportState = 4;
    m_lastRemaining = 0;
    {
        // Packages parked before this export are dropped so none of them is matched to a new
        // frame.
        QMutexLocker lock(&m_frameLock);
        m_frames.clear();
    }
    m_writer.filePath = ui->lineEdit_DREXPFilePath->text().trimmed();
    // If the writer cannot start, the failure path runs with code 1, which sends End and shows the
    // open-failed box; m_receiving is still false at that point.
    if (!m_writer.startWork()) {
        onDRExPWorkFailed(1);
        return;
    }
    // Set only after the writer has started, so handleOwnSubframe stores records only from here
    // on.
    m_receiving = true;
    ui->progBar_DRExport->setValue(0);
    setExportControlsEnabled(false);
    emit readyUpdateDRExPState(4);
}

void DataRecordPageForm::endExport(bool complete)
{
    // Repeated calls, such as further telemetry frames or a late End reply, do nothing once the
    // export has ended.
    if (!m_receiving)
        return;
    m_receiving = false;
    setExportControlsEnabled(true);
    if (complete)
        ui->progBar_DRExport->setValue(100);
    m_writer.stopWork();
    emit readyUpdateDRExPState(8);
}

void DataRecordPageForm::setExportControlsEnabled(bool enabled)
{
    ui->spinBox_ExportFrequencyValue->setEnabled(enabled);
    ui->lineEdit_DREXPFilePath->setEnabled(enabled);
    ui->btn_OpenDREXPFile->setEnabled(enabled);
}

void DataRecordPageForm::onDRExportUpdateProgress(uint exported, uint total, unsigned short)
{
    ui->progBar_DRExport->setValue(progressPercent(exported, total));
    // The rate is the protocol's package size, cut to its low byte, times m_frequency; with no
    // protocol it is 0 and only the bar moves. The third parameter is not used.
    const quint32 rate = quint32(uchar(protocol() ? protocol()->pdrPackageSize() : 0)) * m_frequency;
    if (rate == 0)
        return;
    const quint32 remaining = remainingSeconds(exported, total, rate);
    // The text is rewritten only when the remaining whole seconds change or the label is empty.
    // Example: size 40, frequency 20 gives rate 800; total 8000 with 800 exported leaves 9 s.
    if (remaining == m_lastRemaining && !ui->label_DRExpDetail->toPlainText().isEmpty())
        return;
    m_lastRemaining = remaining;
    ui->label_DRExpDetail->setText(
        QStringLiteral("%1 %2: %3, %4: %5, %6: %7, %8: %9")
            .arg(tr("Data Record Prog"), tr("TotalSize"), OvUtils::formatByteSize(total),
                 tr("ExportedSize"), OvUtils::formatByteSize(qMin(exported, total)),
                 tr("ToltalTime"), OvUtils::formatElapsed(int(total / rate)), tr("RemainTime"),
                 OvUtils::formatElapsed(int(remaining))));
}

// Nothing is done when the writer thread finishes; the export's end is driven by endExport and
// onDRExPWorkFailed.
void DataRecordPageForm::onDRExPWorkTaskFinished() {}

void DataRecordPageForm::onDRExPWorkFailed(int code)
{
    // The file cannot be written: nothing of the export would be kept, so
    // it stops here and the controller is asked to stop streaming.
    const bool wasReceiving = m_receiving;
    m_receiving = false;
    m_exportState = 8;
    setExportControlsEnabled(true);
    emit readyUpdateDRExPState(8);
    // End is sent when data was streaming, or on code 1, where the controller had already accepted
    // the export command before the file failed to open.
    if (wasReceiving || code == 1)
        runAction(End);
    // Code 1 is the open failure; every other code is reported as a write failure.
    OvDialogService::critical(nullptr, tr("MsgInfo"),
                              code == 1 ? tr("MsgDRExportFileOpenFailed") : tr("MsgDRExportFileWriteFailed"),
                              QMessageBox::Ok);
}

void DataRecordPageForm::on_btn_OpenDREXPFile_clicked()
{
    // The proposal is the home directory plus defaultFileName for the current vehicle type and
    // local time.
    const QString proposed = QDir::homePath() + QLatin1Char('/')
                             + defaultFileName(vehicleType(), QDateTime::currentDateTime());
    // Whatever the dialog service returns replaces the line edit's text.
    ui->lineEdit_DREXPFilePath->setText(
        OvDialogService::saveFileName(this, tr("PdrSaveAsFilename"), proposed, tr("filterPdrAll")));
}

void DataRecordPageForm::on_btn_ExportDataRecorded_clicked()
{
    // A trimmed path of two characters or fewer counts as none: the field gets focus and a box
    // asks for a file.
    if (ui->lineEdit_DREXPFilePath->text().trimmed().size() > 2) {
        sendCommand(Export);
        return;
    }
    ui->lineEdit_DREXPFilePath->setFocus();
    OvDialogService::information(nullptr, tr("Info"), tr("MUST Choose DR Exporting File"),
                                 QMessageBox::Ok);
}

void DataRecordPageForm::on_btn_StartExportDataRecorded_clicked() { sendCommand(Start); }
void DataRecordPageForm::on_btn_EndExportDataRecorded_clicked() { sendCommand(End); }
void DataRecordPageForm::on_btn_ClearExportDataRecorded_clicked() { sendCommand(Clear); }
// The status read is a block download, not one of the actions.
void DataRecordPageForm::on_btn_GetDataRecordState_clicked() { downloadBlock(Status); }

void DataRecordPageForm::onExportFQValueChanged(int value)
{
    // The new frequency goes out with the next command and is used in the time estimate; a running
    // export is not restarted.
    m_frequency = quint16(value);
}
