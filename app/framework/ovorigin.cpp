#include "ovorigin.h"

namespace {

bool bitSet(const QByteArray &mask, int bit)
{
    // An empty mask stands for every bit.
    if (mask.isEmpty())
        return true;
    const int byte = bit / 8;
    return byte < mask.size() && (uchar(mask.at(byte)) & (1u << (bit % 8))) != 0;
}

} // namespace

OvOrigin::OvOrigin(int length)
{
    reset(length);
}

void OvOrigin::reset(int length)
{
    m_bits = QByteArray(qMax(0, length) * 8, char(Nothing));
    m_result = OvFileResult::None;
    m_fileValue.clear();
    m_readSinceImport = false;
}

void OvOrigin::mark(const QByteArray &mask, Source source, bool onlyUnheld)
{
    for (int i = 0; i < m_bits.size(); ++i) {
        if (!bitSet(mask, i))
            continue;
        const Source now = Source(m_bits.at(i));
        if (onlyUnheld && now != Nothing && now != Before)
            continue;
        m_bits[i] = char(source);
    }
}

bool OvOrigin::any(Source source, const QByteArray &mask) const
{
    for (int i = 0; i < m_bits.size(); ++i)
        if (Source(m_bits.at(i)) == source && bitSet(mask, i))
            return true;
    return false;
}

void OvOrigin::read()
{
    m_bits.fill(char(Read));
    m_readSinceImport = true;
}

void OvOrigin::readOutside(const QByteArray &kept)
{
    // An empty mask keeps nothing: the whole record is the controller's.
    for (int i = 0; i < m_bits.size(); ++i)
        if (kept.isEmpty() || !bitSet(kept, i))
            m_bits[i] = char(Read);
    m_readSinceImport = true;
}

void OvOrigin::given(const QByteArray &mask)
{
    mark(mask, File);
}

void OvOrigin::changed(const QByteArray &mask)
{
    if (mask.isEmpty())
        return;
    mark(mask, Changed);
}

void OvOrigin::accepted()
{
    // What was sent is the controller's now; a field given by a file or the
    // operator still says so.
    mark(QByteArray(), Read, true);
}

void OvOrigin::beginImport(bool carried)
{
    for (int i = 0; i < m_bits.size(); ++i)
        if (Source(m_bits.at(i)) != Nothing)
            m_bits[i] = char(Before);
    m_result = carried ? OvFileResult::NotRead : OvFileResult::None;
    m_fileValue.clear();
    m_readSinceImport = false;
}

void OvOrigin::noteImport(OvFileResult result, const QString &fileValue)
{
    m_result = result;
    m_fileValue = result == OvFileResult::NoValues ? fileValue : QString();
}

QByteArray OvOrigin::sendable() const
{
    QByteArray mask(length(), '\0');
    for (int i = 0; i < m_bits.size(); ++i) {
        const Source s = Source(m_bits.at(i));
        if (s == Read || s == File || s == Changed)
            mask[i / 8] = char(uchar(mask.at(i / 8)) | (1u << (i % 8)));
    }
    return mask;
}

bool OvOrigin::sendsAll() const
{
    return !any(Nothing) && !any(Before);
}

bool OvOrigin::sendsNothing() const
{
    return !any(Read) && !any(File) && !any(Changed);
}

bool OvOrigin::holdsAny() const
{
    for (char c : m_bits)
        if (Source(c) != Nothing)
            return true;
    return false;
}

bool OvOrigin::heldBefore(const QByteArray &mask) const
{
    return any(Before, mask);
}

bool OvOrigin::keptByController() const
{
    switch (m_result) {
    case OvFileResult::None:
    case OvFileResult::Taken:
        return false;
    case OvFileResult::NotTaken:
        // Never held: nothing to keep, it must be read first.
        if (!any(Before))
            return false;
        break;
    default:
        break;
    }
    return sendsNothing();
}

OvOrigin::Source OvOrigin::source(const QByteArray &mask) const
{
    for (Source s : {Before, Changed, File, Read})
        if (any(s, mask))
            return s;
    return Nothing;
}
