/*
 * Tracks, for every bit of a parameter record, where its value came from: nothing, an earlier
 * record, a controller read, a file or an operator change. From that it builds byte masks of what
 * may be sent. Each bit takes one char holding a Source, in two copies: m_working, which every
 * change edits, and m_kept, which reads, files, imports and accepted() also update and refused()
 * restores. Upload-related calls set the awaiting flags; accepted() commits the working copy and
 * refused() rolls it back. Imports mark earlier bits Before and record a file result that unsent()
 * turns into a reason nothing is sent.
 */
#include "ovorigin.h"

#include <algorithm>

namespace {

// An empty mask stands for every bit.
bool bitSet(const QByteArray &mask, int bit)
{
    // Bit i lies in byte i / 8 at value 1 << (i % 8), so bit 9 tests 0x02 of byte 1; bits past a
    // non-empty mask count as clear.
    if (mask.isEmpty())
        return true;
    const int byte = bit / 8;
    return byte < mask.size() && (uchar(mask.at(byte)) & (1u << (bit % 8))) != 0;
}

bool sendableSource(OvOrigin::Source s)
{
    return s == OvOrigin::Read || s == OvOrigin::File || s == OvOrigin::Changed;
}

} // namespace

OvOrigin::OvOrigin(int length)
{
    reset(length);
}

QByteArray OvOrigin::overlay(const QByteArray &under, const QByteArray &over, const QByteArray &mask)
{
    QByteArray out = under;
    for (int k = 0; k < out.size() && k < over.size() && k < mask.size(); ++k) {
        const uchar m = uchar(mask.at(k));
        // Example: under 0xF0, over 0x0F and mask 0x3C give 0xC0 | 0x0C = 0xCC. Bytes past over or
        // mask stay as under has them.
        out[k] = char((uchar(under.at(k)) & ~m) | (uchar(over.at(k)) & m));
    }
    return out;
}

QByteArray OvOrigin::united(const QByteArray &a, const QByteArray &b)
{
    QByteArray out = a;
    // The result keeps a's length; bytes of a past b are left unchanged.
    for (int k = 0; k < out.size() && k < b.size(); ++k)
        out[k] = char(uchar(a.at(k)) | uchar(b.at(k)));
    return out;
}

QByteArray OvOrigin::without(const QByteArray &a, const QByteArray &b)
{
    QByteArray out = a;
    for (int k = 0; k < out.size() && k < b.size(); ++k)
        out[k] = char(uchar(a.at(k)) & ~uchar(b.at(k)));
    return out;
}

bool OvOrigin::anyBit(const QByteArray &mask)
{
    return std::any_of(mask.cbegin(), mask.cend(), [](char c) { return c != 0; });
}

void OvOrigin::reset(int length)
{
    // One entry per bit: a 4-byte record holds 32 sources; a negative length gives none.
    m_working = QByteArray(qMax(0, length) * 8, char(Nothing));
    m_kept = m_working;
    m_result = OvFileResult::None;
    m_fileValue.clear();
    m_everRead = false;
    m_awaitingUpload = false;
    m_keptAwaitingUpload = false;
}

void OvOrigin::mark(QByteArray &bits, const QByteArray &mask, Source source)
{
    for (int i = 0; i < bits.size(); ++i)
        if (bitSet(mask, i))
            bits[i] = char(source);
}

bool OvOrigin::any(const QByteArray &bits, Source source, const QByteArray &mask)
{
    for (int i = 0; i < bits.size(); ++i)
        if (Source(bits.at(i)) == source && bitSet(mask, i))
            return true;
    return false;
}

void OvOrigin::read()
{
    m_working.fill(char(Read));
    m_kept.fill(char(Read));
    m_everRead = true;
    // The controller's values, all of them: nothing waits.
    m_awaitingUpload = false;
    m_keptAwaitingUpload = false;
}

void OvOrigin::readOutside(const QByteArray &kept)
{
    for (int i = 0; i < m_working.size(); ++i) {
        // An empty kept mask keeps nothing, so every bit becomes Read. The awaiting flags are left
        // alone; awaitsUpload() notices when no File or Changed bit remains.
        if (!kept.isEmpty() && bitSet(kept, i))
            continue;
        m_working[i] = char(Read);
        m_kept[i] = char(Read);
    }
    m_everRead = true;
}

void OvOrigin::given(const QByteArray &mask)
{
    // An empty mask marks every bit, as bitSet() reads it.
    mark(m_working, mask, File);
    mark(m_kept, mask, File);
    m_awaitingUpload = true;
    m_keptAwaitingUpload = true;
}

void OvOrigin::changed(const QByteArray &mask)
{
    // Unlike given(), an empty mask here changes nothing. Only m_working is marked, so refused()
    // undoes operator changes.
    if (mask.isEmpty())
        return;
    mark(m_working, mask, Changed);
    m_awaitingUpload = true;
}

void OvOrigin::accepted()
{
    // What was sent is the controller's now; a field given by a file or the
    // operator still says so.
    for (int i = 0; i < m_working.size(); ++i)
        if (!sendableSource(Source(m_working.at(i))))
            m_working[i] = char(Read);
    m_kept = m_working;
    m_awaitingUpload = false;
    m_keptAwaitingUpload = false;
}

void OvOrigin::refused()
{
    // Back to the copy last set by a read, a file, an import or an accepted upload, awaiting flag
    // included.
    m_working = m_kept;
    m_awaitingUpload = m_keptAwaitingUpload;
}

void OvOrigin::beginImport(bool carried)
{
    for (QByteArray *bits : {&m_working, &m_kept})
        for (int i = 0; i < bits->size(); ++i)
            if (Source(bits->at(i)) != Nothing)
                (*bits)[i] = char(Before);
    m_result = carried ? OvFileResult::NotRead : OvFileResult::None;
    m_fileValue.clear();
}

void OvOrigin::noteImport(OvFileResult result, const QString &fileValue)
{
    m_result = result;
    // The file's value text is kept only for NoValues.
    m_fileValue = result == OvFileResult::NoValues ? fileValue : QString();
    if (result == OvFileResult::None)
        return;
    // Whatever the import did not give is from before it (whether or not
    // its start was noted): a record it took keeps the bits its file gave
    // (given() came first), any other keeps none.
    const bool taken = result == OvFileResult::Taken;
    for (QByteArray *bits : {&m_working, &m_kept})
        for (int i = 0; i < bits->size(); ++i)
            if (Source(bits->at(i)) != Nothing && !(taken && Source(bits->at(i)) == File))
                (*bits)[i] = char(Before);
}

OvOrigin OvOrigin::keptCopy() const
{
    OvOrigin copy = *this;
    copy.m_working = m_kept;
    copy.m_awaitingUpload = m_keptAwaitingUpload;
    return copy;
}

QByteArray OvOrigin::sendable() const
{
    QByteArray mask(length(), '\0');
    for (int i = 0; i < m_working.size(); ++i)
        if (sendableSource(Source(m_working.at(i))))
            mask[i / 8] = char(uchar(mask.at(i / 8)) | (1u << (i % 8)));
    return mask;
}

bool OvOrigin::sendsAll() const
{
    return !any(m_working, Nothing) && !any(m_working, Before);
}

bool OvOrigin::sendsNothing() const
{
    return !any(m_working, Read) && !any(m_working, File) && !any(m_working, Changed);
}

OvOrigin::Unsent OvOrigin::unsent() const
{
    if (!sendsNothing())
        return Unsent::No;
    switch (m_result) {
    case OvFileResult::None:
    case OvFileResult::Taken:
        // With nothing sendable, these results mean no read ever gave values.
        return Unsent::NeverRead;
    case OvFileResult::LeftOut:
        return Unsent::LeftOut;
    case OvFileResult::NotTaken:
        // Never held: nothing to keep, it must be read first.
        return any(m_working, Before) ? Unsent::Kept : Unsent::NeverRead;
    default:
        return Unsent::Kept;
    }
}

bool OvOrigin::awaitsUpload() const
{
    // A read since (of the whole record) leaves neither.
    return m_awaitingUpload && (any(m_working, File) || any(m_working, Changed));
}

bool OvOrigin::keptByController() const
{
    const Unsent why = unsent();
    return why == Unsent::Kept || why == Unsent::LeftOut;
}

bool OvOrigin::holdsAny() const
{
    // Only the kept copy counts, so operator changes not yet accepted do not.
    for (char c : m_kept)
        if (Source(c) != Nothing)
            return true;
    return false;
}

QByteArray OvOrigin::bitsOf(Source source, Copy copy) const
{
    const QByteArray &bits = copy == Kept ? m_kept : m_working;
    QByteArray mask(length(), '\0');
    for (int i = 0; i < bits.size(); ++i)
        if (Source(bits.at(i)) == source)
            mask[i / 8] = char(uchar(mask.at(i / 8)) | (1u << (i % 8)));
    return mask;
}

QByteArray OvOrigin::givenByFile() const
{
    // Empty unless the last import took its record.
    return m_result == OvFileResult::Taken ? bitsOf(File) : QByteArray();
}

bool OvOrigin::heldBefore(const QByteArray &mask, Copy copy) const
{
    return any(copy == Kept ? m_kept : m_working, Before, mask);
}

OvOrigin::Source OvOrigin::source(const QByteArray &mask, Copy copy) const
{
    const QByteArray &bits = copy == Kept ? m_kept : m_working;
    // The order sets priority: any Before bit under the mask wins over Changed, then File, then
    // Read. Nothing is returned only when none of these appear; an empty mask covers every bit.
    for (Source s : {Before, Changed, File, Read})
        if (any(bits, s, mask))
            return s;
    return Nothing;
}
