/*
 * Reads and writes the firmware update list as XML. The list's readElement() builds fresh entries
 * from each "item" child outside the lock and swaps them in under the mutex, so a reader in
 * another thread sees either the old set or the new one. Each entry packs its version text into a
 * code that outdates() compares with a controller's version, and keeps its change lines per
 * language for notes(). Every list accessor takes the same mutex. A pointer from itemAt() stays
 * valid only until removeAt(), clear() or the next read deletes it, while findCopy() gives a value
 * copy.
 */
#include "ovfirmremfileinfo.h"

#include <QtCore/QDateTime>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

namespace {

// Text that does not parse as an unsigned number, such as a negative number, reads as 0.
uint unsignedText(const QString &text)
{
    bool ok = false;
    const uint v = text.trimmed().toUInt(&ok);
    return ok ? v : 0;
}

} // namespace

int OvFirmwareItem::codeOf(const QString &version)
{
    // For "4.2.17": (4<<24) | (2<<16) | 17 = 0x04020011 = 67239953. Fields wider than their bits
    // are masked, so a minor of 300 keeps 300 & 0xFF = 44. A major of 128 or more makes the int
    // negative.
    const QStringList parts = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return 0;
    const quint32 code = ((unsignedText(parts.at(0)) & 0xFFu) << 24)
                         | ((unsignedText(parts.at(1)) & 0xFFu) << 16)
                         | (unsignedText(parts.at(2)) & 0xFFFFu);
    return int(code);
}

bool OvFirmwareItem::readElement(const QDomElement &item)
{
    // Only content and versionCode are reset here. version, date and level keep their earlier
    // values when their elements are missing; type is always overwritten.
    content.clear();
    versionCode = 0;
    type = int(unsignedText(item.attribute(QStringLiteral("type"))));
    const QDomElement v = item.firstChildElement(QStringLiteral("version"));
    if (!v.isNull()) {
        version = v.text().trimmed();
        versionCode = codeOf(version);
    }
    const QDomElement d = item.firstChildElement(QStringLiteral("date"));
    if (!d.isNull())
        date = d.text().trimmed();
    // An empty level is no level: it keeps the default, so a blank element
    // does not mark every controller outdated.
    const QDomElement l = item.firstChildElement(QStringLiteral("level"));
    if (!l.isNull() && !l.text().trimmed().isEmpty())
        level = int(unsignedText(l.text()));
    const QDomElement c = item.firstChildElement(QStringLiteral("content"));
    // A missing "content" element is null and has no first child, so no languages are read.
    for (QDomNode n = c.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        QStringList lines;
        readLines(n.toElement(), lines);
        // Each child element's name is its language code; a repeated language replaces the earlier
        // lines.
        content.insert(n.nodeName().trimmed(), lines);
    }
    return true;
}

bool OvFirmwareItem::readLines(const QDomElement &language, QStringList &lines)
{
    for (QDomNode n = language.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.nodeName().trimmed() == QLatin1String("li"))
            lines << n.toElement().text().trimmed();
    return true;
}

bool OvFirmwareItem::writeElement(QDomElement &item, QDomDocument &doc) const
{
    item.setAttribute(QStringLiteral("type"), type);
    // Reuses an existing child of that name or appends a new one. The text below is appended, so
    // an element that already has text gets the new text added after it.
    const auto child = [&](const QString &name) {
        QDomElement e = item.firstChildElement(name);
        if (e.isNull())
            e = item.appendChild(doc.createElement(name)).toElement();
        return e;
    };
    child(QStringLiteral("version")).appendChild(doc.createTextNode(version));
    child(QStringLiteral("date")).appendChild(doc.createTextNode(date));
    child(QStringLiteral("level")).appendChild(doc.createTextNode(QString::number(level)));
    QDomElement c = child(QStringLiteral("content"));
    for (auto it = content.cbegin(); it != content.cend(); ++it) {
        QDomElement lang = c.firstChildElement(it.key());
        if (lang.isNull())
            lang = c.appendChild(doc.createElement(it.key())).toElement();
        for (const QString &line : it.value())
            lang.appendChild(doc.createElement(QStringLiteral("li")))
                .appendChild(doc.createTextNode(line));
    }
    return true;
}

OvFirmRemFileInfo::OvFirmRemFileInfo() = default;

OvFirmRemFileInfo::~OvFirmRemFileInfo()
{
    qDeleteAll(items);
}

bool OvFirmRemFileInfo::readElement(const QDomElement &root)
{
    // Parsing happens before the lock is taken, so readers wait only for the swap.
    QList<OvFirmwareItem *> fresh;
    for (QDomElement e = root.firstChildElement(QStringLiteral("item")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("item"))) {
        auto *item = new OvFirmwareItem;
        if (item->readElement(e))
            fresh.append(item);
        else
            delete item;
    }
    const QDomElement stamp = root.firstChildElement(QStringLiteral("TimeStamp"));
    {
        QMutexLocker lock(&mutex);
        // After the swap, `fresh` holds the old entries, which are deleted below once the lock is
        // released.
        items.swap(fresh);
        if (!stamp.isNull()) {
            bool ok = false;
            const qulonglong v = stamp.text().trimmed().toULongLong(&ok);
            // A stamp that is not a number sets 0, which isFromToday() treats as unknown.
            timeStamp = ok ? qint64(v) : 0;
        }
    }
    qDeleteAll(fresh);
    return true;
}

bool OvFirmRemFileInfo::writeElement(QDomElement &root, QDomDocument &doc)
{
    QMutexLocker lock(&mutex);
    QDomElement stamp = root.firstChildElement(QStringLiteral("TimeStamp"));
    if (stamp.isNull())
        stamp = root.appendChild(doc.createElement(QStringLiteral("TimeStamp"))).toElement();
    // Writing records the current time, so a list saved now counts as from today until the local
    // day changes.
    timeStamp = QDateTime::currentMSecsSinceEpoch();
    stamp.appendChild(doc.createTextNode(QString::number(timeStamp)));
    for (const OvFirmwareItem *item : qAsConst(items)) {
        QDomElement e = root.appendChild(doc.createElement(QStringLiteral("item"))).toElement();
        item->writeElement(e, doc);
    }
    return true;
}

bool OvFirmRemFileInfo::isFromToday() const
{
    QMutexLocker lock(&mutex);
    if (timeStamp <= 0)
        return false;
    const QString format = QStringLiteral("dd.MM.yyyy");
    // Both sides are compared as local day strings: a stamp from 23:59 yesterday does not match
    // 00:01 today.
    return QDateTime::fromMSecsSinceEpoch(timeStamp).toLocalTime().toString(format)
           == QDateTime::currentDateTime().toString(format);
}

OvFirmwareItem *OvFirmRemFileInfo::itemAt(int index) const
{
    QMutexLocker lock(&mutex);
    // The pointer outlives the lock. removeAt(), clear() or a later readElement() deletes the
    // entry it points to.
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

bool OvFirmRemFileInfo::removeAt(int index)
{
    QMutexLocker lock(&mutex);
    if (index < 0 || index >= items.size())
        return false;
    delete items.takeAt(index);
    return true;
}

void OvFirmRemFileInfo::append(OvFirmwareItem *item)
{
    if (!item)
        return;
    QMutexLocker lock(&mutex);
    items.append(item);
}

void OvFirmRemFileInfo::clear()
{
    QMutexLocker lock(&mutex);
    qDeleteAll(items);
    items.clear();
}

bool OvFirmRemFileInfo::findCopy(int type, OvFirmwareItem &out) const
{
    QMutexLocker lock(&mutex);
    for (const OvFirmwareItem *item : items) {
        if (item->type == type) {
            // The entry is copied while the lock is held, so no later read or removal can delete
            // what the caller keeps.
            out = *item;
            return true;
        }
    }
    return false;
}

bool OvFirmwareItem::outdates(const tVer &controller) const
{
    // A level of 1 or less marks every controller outdated, whatever its version.
    if (level <= 1)
        return true;
    const quint32 code = (quint32(controller.major) << 24) | (quint32(controller.minor) << 16)
                         | quint32(controller.patch);
    // A controller at 4.2.16 gives 67239952, below 67239953 for "4.2.17", so it is outdated. An
    // entry whose version failed to parse has code 0, so only a controller whose code compares
    // below 0 (major 128 or more) is outdated.
    return int(code) < versionCode;
}

QString OvFirmwareItem::notes(const QString &language) const
{
    // A language missing from content falls back to "en_US"; when that is missing too, the result
    // is empty.
    const QStringList lines = content.contains(language)
                                  ? content.value(language)
                                  : content.value(QStringLiteral("en_US"));
    return lines.join(QStringLiteral("\r\n"));
}
