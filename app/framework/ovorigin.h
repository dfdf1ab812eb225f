#ifndef OVORIGIN_H
#define OVORIGIN_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

// What the last whole-set import made of a record (a page's record, or a
// block of the background list). Every result but Taken leaves the record
// as it was and kept by the controller: no upload sends it until it is
// read from the controller, restored from a file with values or changed by
// the operator.
enum class OvFileResult : quint8 {
    None,     // no import spoke of it: the whole-set files do not carry it
    Taken,    // the file gave it values
    NoValues, // the file holds it without values (never read by the station
              // that wrote it), or with a value no request carries
    NotTaken, // the file lacks it, or what it holds is not valid
    NotRead,  // the files carry it, but this import read none of it (a form
              // without it, a section missing, a file that did not load whole)
    LeftOut   // the operator left it out of the import (the serial ports
              // while their import is switched off)
};

// Where every bit the station holds of one record came from: read from the
// flight controller since the last import, given by the import's file,
// changed by the operator, or held from before the import (read then, maybe
// from another aircraft than the one connected now). One record of origin
// for every holder of a record (a page's record, the background list's
// copy of a block), asked by every path that sends, writes or names it:
//
//   an upload sends a bit only if it is sendable(): read since the import,
//   given by the file or changed. A record partly sendable is read from the
//   controller first and its sendable bits go over what that holds; a
//   record with nothing sendable is passed over and named (unsent() says
//   why);
//   an export writes a record with values only when no bit it carries is
//   from before the import;
//   the boxes name a record under its reason, and an editor's tooltip says
//   where its field's value came from (source()).
//
// A holder keeps two copies of a record: the working copy (what the editors
// show, the operator's changes in it, what an upload sends) and the kept
// copy (what the controller was last known to hold: read, given by a file,
// or accepted). The origin follows both: a change marks the working copy's
// bits only, an accepted upload makes them the kept copy's too, a refused
// one takes the working copy back to the kept copy's.
//
// Masks are one byte per record byte, a set bit standing for that bit of
// the record.
class OvOrigin
{
public:
    enum Source : quint8 {
        Nothing, // never held: the record's start value
        Read,    // read from the controller since the last import
        File,    // given by the last import's file
        Changed, // changed by the operator
        Before   // held from before the last import
    };
    enum Copy : quint8 { Working, Kept };
    // Why an upload sends nothing of the record.
    enum class Unsent : quint8 {
        No,        // something is sent
        NeverRead, // the station never held it, or the file lacked a record
                   // the station never read: it must be read first
        Kept,      // the last import gave it no value (importResult() says
                   // how): the controller keeps its own
        LeftOut    // the operator left it out of the import
    };

    OvOrigin() = default;
    explicit OvOrigin(int length);

    // The bytes of `under` with the bits `mask` sets taken from `over` (a
    // merge of the controller's record and the station's sendable bits, a
    // file's bits over what is held); bytes past `over` or `mask` stay.
    static QByteArray overlay(const QByteArray &under, const QByteArray &over, const QByteArray &mask);
    // Masks of bits, one byte per record byte, `a`'s size: the bits of `a`
    // or `b`, and the bits of `a` not in `b` (bytes past `b` count as
    // none); whether a mask sets any bit.
    static QByteArray united(const QByteArray &a, const QByteArray &b);
    static QByteArray without(const QByteArray &a, const QByteArray &b);
    static bool anyBit(const QByteArray &mask);

    int length() const { return m_working.size() / 8; }
    // A record of another length holds nothing yet.
    void reset(int length);

    // ---- What happened to the record --------------------------------------
    // The whole record was read from the controller (both copies).
    void read();
    // The controller's record was read for an upload: its bits outside
    // `kept` (a mask; empty keeps none) are the controller's from now on, in
    // both copies; those inside keep where they came from.
    void readOutside(const QByteArray &kept);
    // The import's file gave the bits of `mask` (empty: every bit), in both
    // copies.
    void given(const QByteArray &mask = QByteArray());
    // The operator changed a field of the working copy: its bits (`mask`)
    // are sent from now on.
    void changed(const QByteArray &mask);
    // The controller accepted an upload of the working copy: it holds what
    // was sent, every bit of it (the kept copy is the working copy's).
    void accepted();
    // The controller refused it: the working copy is the kept copy again.
    void refused();
    // A whole-set import that carries the record begins: whatever is held
    // is from before it, and the import has not read the record yet
    // (NotRead; None for a record the import does not carry).
    void beginImport(bool carried);
    // What the import made of the record: whatever it did not give is from
    // before it from now on. A result other than Taken leaves the held bits
    // as they are; `fileValue` names the file's value that stands for none
    // the station can send ("teleCycle 0"). Taken follows given().
    void noteImport(OvFileResult result, const QString &fileValue = QString());
    // The origin of the kept copy alone (both copies as the kept one), for
    // another holder that takes the kept bytes (the background list taking
    // a page's record).
    OvOrigin keptCopy() const;

    // ---- The questions ------------------------------------------------------
    // The bits of the working copy an upload may send (read since the
    // import, given by the file or changed by the operator).
    QByteArray sendable() const;
    bool sendsAll() const;
    bool sendsNothing() const;
    // Why nothing of the working copy is sent, or No when something is.
    Unsent unsent() const;
    // Any bit of the kept copy held (read, given, accepted, from before).
    bool holdsAny() const;
    // The bits of a copy that came from `source` (a mask).
    QByteArray bitsOf(Source source, Copy copy = Kept) const;
    // The bits the last import's file gave (a mask); empty when it took
    // nothing of the record.
    QByteArray givenByFile() const;
    // Any bit of `mask` (empty: of the record) held from before the import.
    bool heldBefore(const QByteArray &mask = QByteArray(), Copy copy = Kept) const;
    // The record was read from a controller at some time (a merge's read
    // counts), whatever came after.
    bool everRead() const { return m_everRead; }
    // The working copy holds values the controller has not taken yet: bits
    // given by the last import's file or changed by the operator, and no
    // upload of the record accepted since they came (a block no upload of
    // all sends is named for them). A refused upload leaves it as it stood
    // before the refused change: waiting for the file's values not taken
    // yet, not for a change the editors no longer show.
    bool awaitsUpload() const;
    // The last import gave the record no value and nothing made a bit of it
    // sendable since: the controller keeps its own (unsent() is Kept or
    // LeftOut).
    bool keptByController() const;
    OvFileResult importResult() const { return m_result; }
    QString fileValue() const { return m_fileValue; }
    // Where the bits of `mask` in a copy came from: the first of Before,
    // Changed, File, Read that any of them has; Nothing when none is held.
    Source source(const QByteArray &mask, Copy copy = Working) const;

private:
    static void mark(QByteArray &bits, const QByteArray &mask, Source source);
    static bool any(const QByteArray &bits, Source source, const QByteArray &mask = QByteArray());

    QByteArray m_working; // one Source per bit of the working copy
    QByteArray m_kept;    // the same of the kept copy
    OvFileResult m_result = OvFileResult::None;
    QString m_fileValue;
    bool m_everRead = false;
    // Values the controller has not taken: given or changed since the last
    // accepted upload, in the working copy and in the kept copy (a file's
    // values; a refused upload takes the working copy's back to it).
    bool m_awaitingUpload = false;
    bool m_keptAwaitingUpload = false;
};

#endif // OVORIGIN_H
