#ifndef OVPARAMPAGE_H
#define OVPARAMPAGE_H

#include "downuptask.h"
#include "imsghandler.h"
#include "krprivatewidget.h"
#include "ovorigin.h"
#include "ovparamblock.h"
#include "telemetryqueue.h"

#include <QtCore/QBitArray>
#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QVector>

#include <functional>

class QLabel;

class OVFcsProtocolBase;
class OvTwinkleLabel;
class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTimer;

// The common cycle of every parameter page, driven by the page's block
// tables (OvParamBlock):
//
//   request      Download/Upload buttons, or execute() in a batch, build the
//                request through the protocol and push it into the looper's
//                send ring; the request line goes to the operation log.
//   reply        onReceiveAnswers() (looper thread) copies the package, with
//                the looper's answers, into the page's queue; onReadGNCMsg() (GUI thread) walks every
//                subframe and takes a reply only for a block whose request
//                of that direction is outstanding, for the page's vehicle:
//                its own, or (a download) one in transfer on the link
//                (MsgLooper::transfers) for another requester, which fills
//                the page's record of that block too and flashes its lamp.
//   editors      show the record; only an operator edit changes the working
//                copy, so what is shown is what is uploaded (a value outside
//                an editor's limits widens that editor and is marked; line
//                edits refuse input outside them). Editors are bound, limited
//                and filled in ovparamview.cpp.
//   copies       working copy (edited, uploaded), kept copy (confirmed by the
//                controller or read from a file; exported; restored after a
//                refused upload), has-data flag, VerNo, in-sync mark.
//   batch        blockCount()/execute() and the reports to the task handler.
//   files        XML and JSON export and import of every block; a block from
//                a file is read into a scratch record and committed whole
//                (ovparamfiles.cpp).
//
// A page derives from this class, builds its form, calls setBlocks() with
// its tables and forwards its button slots to downloadBlock()/uploadBlock().
// What is truly its own goes into the hooks below.
class OvParamPage : public KrPrivateWidget, public DownUpTaskItem, public IMsgHandler
{
    Q_OBJECT
public:
    enum Pending : int { None = 0, Download = 1, Upload = 2, MergeDownload = 3 };

    // Sets the texts of a table on any page (the entries of `vehicleType`;
    // all entries when it is none of 1, 2, 3), in the page's class context.
    static void applyTexts(QWidget *page, const QVector<OvText> &texts, int vehicleType);

    // The state of one record (one block, or one record of a set).
    struct Unit
    {
        int block = 0;
        int record = 0;
        QByteArray working;
        QByteArray kept;
        bool hasData = false;    // filled from the controller or a file
        bool inSync = false;
        int verNo = 1;
        Pending pending = None;
        QByteArray sent; // bytes of the last upload request (committed when accepted)
        // The bits an upload in transfer takes from the working copy: the
        // others are read from the controller first (a merge).
        QByteArray merging;
        // The controller refused its upload in the running batch: the editors
        // went back to the kept copy, so a retry of the item would write the
        // old values and pass for the operator's. It fails until the batch ends.
        bool refusedInBatch = false;
        // Where every bit of both copies came from (read since the last
        // import, given by its file, changed by the operator, or held from
        // before it) and what the last import made of the record: what an
        // upload may send, what an export writes with values, what the
        // boxes name and the editors' tooltips say.
        OvOrigin origin;
    };

    OvParamPage(QWidget *parent, MsgLooper *looper);
    ~OvParamPage() override;

    // Attaches the protocol (the looper's) and reads the vehicle type; binds
    // the editors, applies their limits and shows the groups the vehicle
    // has. Called once by the container right after construction.
    virtual void setProtocol(OVFcsProtocolBase *protocol);
    OVFcsProtocolBase *protocol() const { return m_protocol; }
    int vehicleType() const { return m_vehicleType; }

    // DownUpTaskItem
    void setBatchMode(int mode) override;
    int blockCount(bool download) override;
    bool execute(bool download, int index) override;

    // KrPrivateWidget
    // Applies the page's text table, then shows every record with data again
    // (a combo refilled by a retranslation shows its record's value, not
    // item 0). A
    // page with a form of its own calls ui->retranslateUi(this) first.
    void retranslate() override;
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override;
    bool exportToJson(QJsonObject &root) override;
    bool importFromXml(const QDomElement &parent) override;
    bool importFromJson(const QJsonObject &root) override;
    // With apply false the file is read and reported on, nothing is taken.
    bool importFromXmlReport(const QDomElement &parent, bool apply) override;
    bool importFromJsonReport(const QJsonObject &root, bool apply) override;
    void refreshDeviceInfo() override;

    // IMsgHandler (looper thread). onReceiveAnswers() queues the package
    // with the looper's answers (the replies in it that answer a request in
    // transfer); a page that looks at the package first, or hands it on (to
    // a tab of its own), overrides it and calls the base with the same
    // answers. A package handed to onReceive() directly goes the same way
    // and answers no request of another requester.
    void onReceive(const tdu1 *pBuffer, int len, bool ok) final;
    void onReceiveAnswers(const tdu1 *pBuffer, int len, bool ok, quint32 answered) override;

    // Around a whole-set import (the container calls them); a page with
    // parts of its own outside the tables adds them.
    virtual void clearSyncState();
    virtual void highlightUnsyncedGroups();

    // Every page alive on a link (its looper), in the order they were made:
    // the holders of the controller's records, whichever window holds them
    // (a container's, the installation wizard's, one on its own). A page is
    // among them by being a page. GUI thread.
    static QList<OvParamPage *> holdersOn(const MsgLooper *link);
    // A whole-set import begins on the link, whichever window makes it:
    // every request in transfer is over (MsgLooper::forgetTransfers()) and
    // every holder hears it (beginFileImport()): the pages of `read`, whose
    // sections the import reads, as carried by the files; every other one
    // with nothing the import will read, so that all it holds is from
    // before the import and nothing of it is sent without a read.
    static void beginImportOn(MsgLooper *link, const QSet<OvParamPage *> &read);
    // The import ended: every holder on the link hears it (endFileImport()).
    static void endImportOn(const MsgLooper *link);
    // A whole-set import begins: whatever the page holds is from before it,
    // and a transfer asked before it is dropped. With `readByImport`, the
    // import reads the page's sections: every record the files carry is
    // NotRead until the import reads it (OvFileResult); without, the import
    // speaks of none of its records.
    void beginFileImport(bool readByImport = true);
    // The import ended: what it did not read is kept by the controller, and
    // the editors of every record it passed over say so.
    void endFileImport();
    // Why a box names a record (nothing of it was sent, or its values were
    // not written to a file).
    enum class Reason : quint8 {
        NeverRead,  // the station holds no value of it: it must be read first
        Kept,       // the last import gave it no value (`result` says how),
                    // or what it holds was read before that import: the
                    // controller keeps its own
        LeftOut,    // the operator left it out of the import
        NoFileForm  // it holds a value the files have no form for
    };
    // Why an upload sends nothing of a record or block, from its origin's
    // answer (OvOrigin::unsent()).
    static Reason unsentReason(OvOrigin::Unsent why);
    // A record named in a box: the block and record, the block's id on the
    // connected controller (0 for a record of a command of the page's own),
    // its line, the record's name (recordLine()) followed by `note` (the
    // value it is named with, " (2000 ms)", else empty), why it is named,
    // what the last import made of it, the file forms that carry it and
    // whether a download of all reads it (an item of the page moves it).
    struct NamedRecord
    {
        int block = 0;
        int record = 0;
        uint id = 0;
        QString line;
        QString note;
        Reason reason = Reason::NeverRead;
        OvFileResult result = OvFileResult::None;
        bool inJson = true;
        bool inXml = true;
        bool readByDownloadAll = true;
    };
    // Records of the controller that the last import gave no value and
    // that the operator can read, in table order: kept by the controller
    // (written without values, holding a value no request carries, named
    // with the file's value: " (teleCycle 0)"; not read at all), or missing
    // or not valid, held before or not (fileResult says which).
    QVector<NamedRecord> passedOverByImport() const;
    // The lines of those the file holds without values (NoValues).
    QStringList noValuesInFile() const;
    // Blocks of the controller that the page's last export wrote without
    // values ("VerNo" 0, or a set's record left out, because the station
    // never read them, or because they hold a value the files have no form
    // for), each a block the operator can read (download all moves it, or
    // its group box is shown): "page title: block title", one each, the
    // latter followed by the values (" (2000 ms)"). Every export of the
    // page starts the list afresh.
    QStringList exportedWithoutValues() const;
    // The same with their records and ids; a record kept by the controller
    // (an import gave it no value) is among them, named as it is. With
    // `readable` false, also those of blocks the operator cannot read on
    // the page (read elsewhere: the background list's).
    QVector<NamedRecord> writtenWithoutValues(bool readable = true) const;
    void forgetExportedWithoutValues();
    // Items the running (or last) upload of all passed over, the station
    // holding no value to send for them (never read, or a record an import
    // passed over): "page title: block title", one each, in item order, the
    // records of one set in number order. The controller keeps its own; a
    // refusal by the controller is no such item. Every batch starts the
    // list afresh.
    QStringList passedOverInBatch() const;
    QVector<NamedRecord> passedOverItems() const;
    // A record as a box names it, with `reason`.
    NamedRecord namedRecord(int block, int record, Reason reason) const;
    // The name of a record wherever the station lists it (the boxes, the
    // operation log): "page title: block title", the record's number for
    // one of a set, followed by the block's id when it has a parameter-block
    // id ("Basic: Camera: Camera yaw control (0x0F06)"); a record of a
    // command of the page's own has none. With `record` -1 a set as a whole
    // (its title, no id), or the one record of a block.
    QString recordLine(int block, int record) const;
    // A block's name with its parameter-block id after it, the form every
    // name of recordLine() and every name of a block no page shows (the
    // background catalogue's title) takes: "Landing gear control (0x01D2)";
    // `name` alone for id 0, the id alone for a block without a name.
    static QString blockLine(const QString &name, uint id);
    // A whole record read from a file (by a page from a file form of its
    // own, or by the background list from its object of the block):
    // committed like an imported record (both copies, has-data, VerNo,
    // shown, in sync, fileResult Taken). False for a record or length the
    // page does not have.
    // With `given` (a mask), only those bits are taken (the ones a file
    // gave), the others staying as held.
    bool commitFileRecord(int block, int record, const QByteArray &bytes, int verNo,
                          const QByteArray &given = QByteArray());
    // One mask byte per record byte: the bits of one field.
    QByteArray fieldMask(int block, int field) const;
    // The operator can read the block: download all moves it, or its group
    // box (with its Download button) is not hidden.
    bool operatorCanRead(int block) const;
    // A download of all reads the record: an item of the page moves it.
    bool readByDownloadAll(int block, int record) const;
    // Where the files carry a record of a command of the page's own (no
    // parameter-block id), named the same on every page that shows it: the
    // command's reply ids and the record's file keys. Two pages holding a
    // record of one place hold the same record of the controller. Empty
    // for a record of a parameter block, one of a command only read, and
    // one the files do not carry back.
    QString commandPlace(int block, int record) const;
    // An upload of all may send the block's parameter-block records: the
    // controller has it, it is no command of the page's own, and it is a
    // batch item or a block the files carry back (the background list
    // writes those back with the page's bytes).
    bool sentByUploadAll(int block) const;

    // Transfers of one block (for a record set: of the selected record; for
    // a grid: of the record last selected with selectRecord()); a block with
    // a walk runs its walk instead.
    void downloadBlock(int block);
    void uploadBlock(int block);
    bool walkRunning() const { return m_walk.running; }

    // Shows every record again in its editors (the selected one of a record
    // set, all of a grid) that has data or may be written blind. Nothing is
    // written to any copy.
    void refreshEditors();

    // Read access for pages and tests. The blocks are the page's table as
    // the connected vehicle type has it (field offsets resolved; a field the
    // type lacks has offset -1).
    const QVector<OvParamBlock> &blocks() const { return m_blocks; }
    // One mask byte per record byte: the bits the page's open fields hold
    // (what an upload takes from the editors and a file carries back).
    QByteArray coveredMask(int block) const;
    // Batch items in order (the page's item order): a record of a block, or
    // (chained) a block's whole walk.
    QVector<OvBatchItem> batchItems(bool download) const;
    const Unit &unit(int block, int record = 0) const;
    int selectedRecord(int block) const;
    void selectRecord(int block, int record);
    bool isAvailable(int block) const;
    // Whether the connected controller has a field of the resolved table:
    // the vehicle type has it and, for a field present only from a firmware
    // version on, the controller's version (as the process state holds it
    // now) is that one or newer.
    static bool fieldOpen(const OvParamField &field);
    // The records of a set the connected controller has, in the order they
    // are moved (default: every record, in order). Walks, batch items of the
    // whole set and the group's sync colour follow it; a page with a family
    // rule overrides it to leave records out or reorder them.
    virtual QVector<int> recordsMoved(int block) const;
    // The id a record of a block has on the connected controller (vehicle
    // type and hardware family).
    uint blockId(int block, int record = 0) const;

    // What the page's last file import read: the blocks (a set in sections
    // of its own: the records) it took, and the titles of those it did not
    // (a block's missing parts where the block names them).
    struct ImportTally
    {
        int taken = 0;
        int missed = 0;
        QStringList missing;
    };
    const ImportTally &importTally() const { return m_importTally; }
    void clearImportTally() { m_importTally = ImportTally(); }

    // Every translation id the page's tables can show besides the texts
    // retranslate() sets, for the connected vehicle type, each shown in the
    // page's class context: the line of a board without the page's groups;
    // of each block the vehicle has, its title (its records' too), the
    // texts of its refusal, unread and walk boxes (the engine's own where
    // the table leaves them out) and its import report lines; of each
    // action its question and its failure box.
    QStringList tableTextIds() const;

signals:
    void readyReadGNCMsg();

public slots:
    void onReadGNCMsg();

protected:
    // The file forms of a record, for pages whose file layout is their own.
    // One record as a parameter file holds it.
    enum FileValue { Found, Missing, Invalid };
    struct FileRecord
    {
        bool present = false;
        // The block's element (object) is there, whatever its records hold.
        bool blockPresent = false;
        bool json = false; // which of a field's optional flags holds
        int verNo = 0;
        // Written with "VerNo" 0 by a station that never read the record:
        // the file holds no values for it.
        bool noValues = false;
        // The file's value of a field: Found (value set), Missing, or Invalid
        // (no number, or its array is no array).
        std::function<FileValue(const OvParamField &field, double &value)> value;
    };
    // A record of `block` held by the XML element `e`, its "VerNo" read from
    // `verNoHolder`.
    FileRecord xmlFileRecord(int block, const QDomElement &e, const QDomElement &verNoHolder) const;
    // A record held by the JSON object `o`, its "VerNo" read from `verNoHolder`.
    FileRecord jsonFileRecord(int block, const QJsonObject &o, const QJsonObject &verNoHolder) const;
    // Where a block's record lies in a page's file element or object (the
    // block's key, path and record name; JSON lookup direct or at any depth).
    FileRecord locateXml(const QDomElement &parent, int block, int record) const;
    FileRecord locateJson(const QJsonObject &root, int block, int record) const;
    // A field of a record in a flat set's files (OvParamBlock::flatName).
    bool inFlatFile(int block, const OvParamField &f, int record) const;
    // A field the files carry now (open and in the files).
    static bool fieldInFiles(const OvParamField &f) { return fieldOpen(f) && f.inFiles; }
    // Reads a whole record into scratch (starting from the kept copy, so
    // bytes the file does not hold keep their value); false when a required
    // field is missing, anything does not fit, or the record was written
    // without data.
    bool readRecord(const FileRecord &in, int block, int record, QByteArray &scratch) const;
    // The bits of the record that a file's values give (a mask for
    // commitFileRecord()): those of its fields the file holds.
    QByteArray bitsInFile(const FileRecord &in, int block) const;
    // Writes a record's element (created under `parent` when missing; `tag`
    // may be a path, or "." for `parent` itself).
    QDomElement writeXmlRecord(QDomElement &parent, QDomDocument &doc, const QString &tag,
                               const Unit &u, bool withVerNo = true) const;
    // Adds the report line of a block that a file did not restore; given
    // the file's record, the lines of the block's report parts it lacks.
    void addMissing(int block, int record = -1);
    void addMissing(int block, const FileRecord &in);
    // A record the file holds no values for (FileRecord::noValues), or
    // whose value stands for none the station can send (a rate of 0), is no
    // failure: it is left as it stands, noted for the import report, and
    // true is returned; false for any other record.
    bool passNoValues(const FileRecord &in, int block, int record);
    // A record (with record < 0: every record of the block) an import did
    // not restore, missing from the file or not valid: it keeps what it
    // holds, and the controller keeps its own (a record never read must be
    // read first, as before). The engine's import notes its own; a page
    // with a file form of its own calls it for each record it could not
    // take.
    void notTaken(int block, int record);
    // The import leaves every record of the block alone at the operator's
    // wish (its import switched off): the import says nothing of it, and
    // it is sent as before.
    void leftOutOfImport(int block);
    // A record the page writes in a file form of its own without values
    // (its record never read) is noted for the export's report; the
    // engine's writers note theirs. A page with a form of its own calls the
    // base export first, then notes.
    void noteWrittenWithoutValues(int block, int record) const;

    // Installs the page's tables; the form must exist (editors are found by
    // object name among the page's children).
    void setBlocks(const QVector<OvParamBlock> &blocks);
    // The batch items in order, when it is not the table order (empty: every
    // record of every block, in table order). Items of blocks the controller
    // lacks, or outside the batch, are left out.
    void setBatchItems(const QVector<OvBatchItem> &items);
    // The page's text table, applied by every retranslate() (the form's own
    // texts stand until the first).
    void setTexts(const QVector<OvText> &texts);
    // Sets the texts of a table now, in the page's translation context.
    void applyTexts(const QVector<OvText> &texts);
    // The line a page shows when the connected board has none of its
    // groups, naming the board feature the page needs (a translation id;
    // default "MsgPageNotOnThisBoard").
    void setUnavailableText(const QString &textId);
    // The line, while it is shown (null otherwise).
    QLabel *unavailableLine() const;

    // Hooks.
    // Whether the block exists on the connected controller (default: its
    // vehicle mask). Pages with family or firmware rules override it.
    virtual bool blockAvailable(int block) const;
    // Whether the block is written to and read from a file of that form
    // (default: available and inFiles).
    virtual bool blockInFile(int block, bool json) const;
    // A subframe that is not a parameter reply of this page; true when the
    // page consumed it.
    virtual bool handleOwnSubframe(const uchar *sub, int subLen);
    // Extra test of a record about to be taken from the controller or a
    // file; false rejects it like a record of the wrong length. It tests
    // what the record is (the record it names), never a value: a value the
    // editors cannot show is shown marked and kept.
    virtual bool acceptRecord(int block, int record, const QByteArray &bytes) const;
    // The record shown in the editors changed (after a fill or a restore).
    virtual void recordShown(int block, int record);

    // An editor of the page's own (one the engine does not bind, such as one
    // editor showing the output an index picks) was changed by the operator:
    // writes the raw value of field `field` into the working copy of the
    // selected record (or of `record`). False when the value does not fit
    // the field. A value that changes the record is the operator's, as an
    // edit in a bound editor is (Unit::origin): it is sent, also where the
    // record was held from before an import.
    bool editWorking(int block, int field, double raw, int record = -1);
    // Shows the working copy of the selected record (or of `record`) in its
    // editors, also one never read: values the page wrote with
    // editWorking(), a preset, say. Nothing is written to any copy.
    void showWorking(int block, int record = -1);

    // Enables or disables the page's widgets of these object names (rows
    // open only under a station switch, say); a missing name is skipped.
    void setWidgetsEnabled(const QStringList &names, bool enabled);

    // Items of a combo box (by the raw value each stands for) that the
    // connected controller does not offer: greyed and left out of the list,
    // so the operator cannot pick them. A record holding one shows it marked
    // and keeps it until the operator picks another item. An empty list
    // offers every item again.
    void withholdItems(const QString &combo, const QVector<int> &values);

    // Writes one operation-log line: each "%s" of the template takes the
    // next of args, "%d" the record number.
    static void logLine(bool send, const QString &templ, const QStringList &args, int number = 0);
    static void logLine(OvParamAction::LogLevel level, bool send, const QString &templ,
                        const QStringList &args);
    static QString fillTemplate(const QString &templ, const QStringList &args, int number = 0);
    // Marks an editor whose value it cannot show as it is (outside its
    // limits, or finer than its steps), or takes the mark away.
    static void markEditor(QWidget *editor, bool marked);
    // The mode word of the log lines: "Batch" while a batch runs, else "Manual".
    QString modeText() const;
    // Lamp report: green for success, red for failure.
    void reportLamp(int block, bool ok);
    void reportBatch(bool ok);
    // Title of a block in the current language (of one of its records,
    // when the set titles its records apart).
    QString blockTitleText(int block, int record = -1) const;
    // Sets the block title of the batch reports (none for a page that
    // reports under its own title alone).
    void setReportTitle(const QString &blockTitleText);
    // The number "%d" of a log line gives a record.
    int logNumber(int block, int record) const;

    // A walk of the page's own over chosen records of a block (their working
    // copies as the page prepared them); false when another walk runs or no
    // record is available.
    bool runRecordWalk(const OvParamRecordWalk &walk, bool download);

    // One-shot actions of the page (table order); runAction(i) sends one.
    void setActions(const QVector<OvParamAction> &actions);
    // A click on action `action`: once its clicks are complete, sends it
    // (after its question, when it has one); false when nothing was sent (no
    // such action, a click short of the series, or the operator said No).
    bool runAction(int action);
    // The clock of the click series, in ms (the system clock unless a test
    // gives one); a new clock starts every series anew.
    void setClock(std::function<qint64()> now);
    // An action ended: its reply status (0 done, > 0 refused, < 0 malformed
    // or not sent) or its time-out. Called after the log line and lamp.
    virtual void actionFinished(int action, int status, bool timedOut);

    QString m_context; // translation context: the page's class name
    TelemetryQueue receiveQueue;
    // An upload acknowledgement that cannot be parsed, or names another
    // vehicle type, fails the outstanding batch upload item (off: dropped).
    bool badAckFailsBatchItem = false;
    // The page reads the first subframe of every package too, and packages
    // that hold a single subframe (off: replies ride behind the first).
    bool seesFirstSubframe = false;
    // The page's batch reports carry its title alone ("Page: "), never a
    // block's (off: "Page: <block title>").
    bool reportsUnderPageTitle = false;

private slots:
    void onEditorEdited();
    void onLineEdited();
    // A numeric box that did not take what was typed (`text`).
    void onSpinRefused(const QString &text);
    void onSelectorChanged();
    void onWalkTimeout();

private:
    struct Binding
    {
        QPointer<QWidget> editor;
        QPointer<QWidget> label;
        QVector<QPointer<QAbstractButton>> buttons; // radio
        bool marked = false; // widened for a value outside its limits
        double lo = 0;       // limits of a line edit
        double hi = 0;
    };
    struct BlockView
    {
        QPointer<QWidget> group;
        QPointer<OvTwinkleLabel> lamp;
        QPointer<QAbstractButton> download;
        QPointer<QAbstractButton> upload;
        QPointer<QWidget> selector;
        // Editor bindings, one per field: one row, or one per record of a grid.
        QVector<QVector<Binding>> rows;
        int current = 0; // the record in transfer of a block without selector
        int firstUnit = 0;
    };

    Unit &unitRef(int block, int record);
    int unitIndex(int block, int record) const;
    void resolveBlocks();
    void bindViews();
    void bindEditor(int block, int row, int field);
    void applyLimits();
    void applyFieldLimits(int block, int field, const QDomElement &section);
    void updateVisibility();
    // Shows the page's line when no group box of it is shown, else hides it.
    void showUnavailableLine(bool noGroupShown);
    void resetUnitSizes();

    // Logs the request line, sets the block title and the transfer; returns
    // the record the transfer moves.
    int beginTransfer(int block, bool download, const QString &templ, const QStringList &args);
    void sendDownload(int block, int record, Pending pending);
    void sendUpload(int block, int record);
    void sendUploadBytes(int block, int record, const QByteArray &bytes);
    void downloadSelected(int block);
    void uploadSelected(int block);
    bool uploadPermitted(int block, int record) const;
    // The bits of the working copy an upload sends: those read since the
    // last import, given by its file or changed by the operator (and, for
    // a setting written blind by hand, what the editors show).
    QByteArray uploadMask(int block, int record) const;
    // Sends the record's upload: at once when every bit is to be sent, else
    // the controller's record is read first and the sendable bits go over
    // it (takeMerged()).
    void sendUploadOf(int block, int record);
    void takeMerged(int block, int record, const QByteArray &bytes);
    void failMerge(int block, int record);
    // A whole-set import begins: every transfer of the page still in
    // transfer is dropped (its reply would overwrite what the file gives),
    // each with a line in the operation log.
    void dropTransfers();
    void showRefusedBox(int block, int record, int status);
    // A manual upload of a record never read: the box (the page's own, else
    // the block's, else the engine's); a batch item: passed over.
    void refuseUnread(int block, int record, const OvParamBox &own);
    // A batch item the station has no value to send for (a record, or with
    // record < 0 a block's whole walk): noted and reported done, so that
    // the batch goes on.
    void passOver(int block, int record);
    // The boxes as the engine shows them: of a manual upload the controller
    // refused with `status`, of an upload of a record never read (the
    // walk's own box `own` first), of a walk that gave up.
    OvParamBox refusedBoxOf(int block, int status) const;
    OvParamBox unreadBoxOf(int block, const OvParamBox &own) const;
    static OvParamBox walkTimeoutBox(const OvParamWalk &walk, bool download);
    // The word before the record numbers of a set's import report line.
    static QString recordReportWord(const OvParamBlock &b);
    // A text of the page's translation context, and an information box.
    QString pageText(const QString &id) const;
    void infoBox(const QString &text) const;
    // A box in the page's own texts: its text for a record of a block, and
    // the box shown with that text.
    QString boxText(const OvParamBox &box, int block, int record) const;
    void showBox(const OvParamBox &box, const QString &text) const;
    bool pushRequest(const QByteArray &request);
    // Pushes a request, a parameter-block one (block id `id`; -1 for a
    // command of the page's own) noted in transfer on the link first;
    // unshared, its answer fills no other holder of the block (a merge's
    // read).
    bool pushTransfer(const QByteArray &request, int id, bool download, bool shared = true);

    // A download reply: the page's own, or (answersTransfer) another
    // requester's.
    void handleDownloadReply(const uchar *sub, int subLen, bool answersTransfer);
    void handleUploadAck(const uchar *sub, int subLen);
    void handleCommandReply(int block, bool readReply, const uchar *sub, int subLen);
    void takeDownloaded(int block, int record, const QByteArray &bytes);
    // A record read from the controller: both copies, has-data, editors and
    // in-sync mark.
    void fillDownloaded(int block, int record, const QByteArray &bytes);
    // An upload of the record by the page itself is on its way, or its walk
    // is still to send it.
    bool uploading(int block, int record) const;
    // A walk of the page's own moves records of the block: its group is
    // locked, and its lamp is the walk's result.
    bool walkHolds(int block) const;
    void takeAcknowledged(int block, int record, int status);
    void failDownload(int block, int record);
    // The record of a command block whose reply of that direction is
    // awaited (the walk's first), -1 when none.
    int pendingRecord(int block, bool download) const;

    // Walks (ovparamwalk.cpp).
    QVector<QPair<int, int>> walkSteps(int head, bool download) const;
    void startWalk(int head, bool download);
    bool beginWalk(int head, const QVector<QPair<int, int>> &steps, const OvParamWalk &how,
                   bool download, const QString &lamp, const QStringList &locks);
    void sendWalkStep();
    bool walkRetries() const;
    void walkStepDone();
    void walkStepFailed();
    void endWalk(bool ok);
    void abandonWalk();
    void lockWalkWidgets();
    // Actions (ovparamwalk.cpp).
    bool handleActionReply(const uchar *sub, int subLen);
    void finishAction(int action, int status, bool timedOut);

    void showRecord(int block, int record);
    // Shows the record again in its lists only: their items of their own
    // follow a new value on record (an accepted upload), and no editor the
    // operator may be typing in is touched.
    void showOwnItems(int block, int record);
    void showField(int block, int row, int fieldIndex, const QByteArray &record);
    bool findBinding(QObject *editor, int &block, int &row, int &field) const;
    // Takes a line edit's text (true), or refuses it with a box (false).
    bool takeLineText(int block, int row, int field);
    // The operator changed a field: its value is sent from now on (over the
    // controller's record, where the rest was held from before the last
    // import). True when its editor no longer says the controller keeps
    // its own.
    bool noteChanged(int block, int row, int field);
    // Refuses the text a numeric box did not take, saying why.
    void refuseSpinText(const QString &text, int block, int row, int field);
    // Text typed into the block's editors and not taken yet (the focus
    // still in the editor) is taken, or refused with a box (false), so an
    // upload sends what the editors show.
    bool takeTypedInput(int block);
    // The refusal box: why (a translation id) and the limits.
    void showRefusal(const QString &textId, const QString &limits);
    // Input an editor did not take: the editor shows the working copy again
    // and a box says why (textId) and gives the editor's limits.
    void refuseInput(const QString &textId, int block, int row, int field);
    void markSync(int block, int record, bool synced);
    // Greys and hides the withheld items of the bound combo boxes.
    void applyWithheldItems();
    bool groupInSync(int block) const;
    // Read back by a whole-set import (in the files and not exported only).
    bool importedFromFiles(int block) const;
    // Every record of a batch item (all those moved of a whole block, with
    // its chain's for a chained item) was passed over by an import and
    // neither read nor edited since (OvOrigin::keptByController()).
    bool holdsNoFileValues(const OvBatchItem &item) const;
    // Every available block shown in the block's group box is in sync.
    bool sharedGroupInSync(int block) const;
    // The title of one record: a set's record without titles of its own
    // is named with its number ("<record title> 2", its title the set's
    // own unless the set titles a record apart, OvParamBlock::recordTitleKey),
    // any other as blockTitleText() names it.
    QString recordTitleText(int block, int record) const;

    bool importXml(const QDomElement &parent, bool apply);
    bool importJson(const QJsonObject &root, bool apply);
    bool importBlocks(bool json, bool apply,
                      const std::function<FileRecord(int block, int record)> &locate);
    // The report of a block a file did not restore whole: its line in the
    // file's form and, for a set with a record line, the records it lacks.
    void reportMissing(int block, bool json, const FileRecord &failed,
                       const QVector<int> &records, bool blockPresent);
    // `given`: the bits whose values the file held (empty: all).
    void commitImported(int block, int record, const QByteArray &scratch, int verNo,
                        const QByteArray &given = QByteArray());
    // The bits of the record the files carry (their open fields), one mask
    // byte per record byte.
    QByteArray filesMask(int block) const;
    // What the record shows of the files' values was held before the last
    // import, or the import gave it no value.
    bool heldBeforeImport(const Unit &u) const;
    // A record the last export wrote without values, named with its reason.
    NamedRecord exportedRecord(int block, int record) const;
    // "VerNo" of a set written with setVerNo: that of its records the files
    // hold with values (they share it), 0 when none is.
    int setVersion(int block) const;
    QJsonObject jsonRecord(int block, const Unit &u) const;
    // A record's bytes as the files carry them (OvParamField::recordNumber).
    QByteArray fileImage(const Unit &u) const;
    // The values of a record that the files have no form for ("2000 ms",
    // joined by ", "); empty when they carry all.
    QString valuesWithoutFileForm(const Unit &u) const;
    // The files carry the record with its values: it was read, and they
    // have a form for each.
    bool fileHoldsValues(const Unit &u) const;
    // The file's value of a record that stands for none the station can
    // send, as "<tag> <value>"; empty when there is none.
    QString valueWithoutSend(const FileRecord &in, int block) const;

    bool coversWholeRecord(int block) const;

    OVFcsProtocolBase *m_protocol;
    int m_vehicleType;
    QVector<OvParamBlock> m_table;  // as the page gave it
    QVector<OvParamBlock> m_blocks; // resolved for the vehicle type
    QVector<OvBatchItem> m_batchItems;
    QVector<OvText> m_texts;
    QHash<QString, QVector<int>> m_withheld; // combo box -> values not offered
    QVector<BlockView> m_views;
    QVector<Unit> m_units;
    bool m_connected;
    bool m_showing; // editors being filled by the page itself
    bool m_refusing; // an editor's refusal box is up
    int m_transferBlock;
    int m_transferRecord;
    bool m_transferDownload;
    OvParamWalkRun m_walk;
    QTimer *m_walkTimer;
    QVector<OvParamAction> m_actions;
    QVector<OvParamActionRun> m_actionRuns;
    std::function<qint64()> m_clock;
    ImportTally m_importTally;
    // Units (by index) the last export wrote without values.
    mutable QSet<int> m_writtenEmpty;
    // What the running batch passed over: (block, record) and its line.
    struct PassedOver
    {
        int block;
        int record;
        QString line;
    };
    QVector<PassedOver> m_passedOver;
    QString m_unavailableText;
    QPointer<QLabel> m_unavailableLine;
};

#endif // OVPARAMPAGE_H
