// The file forms of a parameter page: where each block lies in the page's
// XML element and JSON object, how a record is written there, and how it is
// read back into a scratch record and committed whole.

#include "ovparampage.h"

#include "ovfloattext.h"
#include "ovutils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonValue>

#include <algorithm>

namespace {

const QString kVerNo = QStringLiteral("VerNo");

bool isHere(const QString &path)
{
    return path == QLatin1String(".");
}

QStringList steps(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The element at a path below `parent` ("." is `parent`); null when a step
// is missing.
QDomElement findPath(const QDomElement &parent, const QString &path)
{
    if (isHere(path))
        return parent;
    QDomElement e = parent;
    for (const QString &step : steps(path)) {
        if (e.isNull())
            break;
        e = e.firstChildElement(step);
    }
    return e;
}

// The same, creating the missing steps.
QDomElement makePath(QDomElement &parent, QDomDocument &doc, const QString &path)
{
    if (isHere(path))
        return parent;
    QDomElement e = parent;
    for (const QString &step : steps(path)) {
        QDomElement next = e.firstChildElement(step);
        if (next.isNull()) {
            next = doc.createElement(step);
            e.appendChild(next);
        }
        e = next;
    }
    return e;
}

// The object at a path in `root` ("." is `root`): its first step a direct
// member, or (not direct) the first object of that name at any depth; the
// further steps direct members.
QJsonObject jsonAt(const QJsonObject &root, const QString &path, bool direct, bool *found)
{
    if (isHere(path)) {
        *found = true;
        return root;
    }
    const QStringList names = steps(path);
    *found = false;
    if (names.isEmpty())
        return QJsonObject();
    QJsonObject o;
    if (direct) {
        *found = root.value(names.first()).isObject();
        o = root.value(names.first()).toObject();
    } else {
        o = OvUtils::findJsonObject(root, names.first(), found);
    }
    for (int i = 1; i < names.size() && *found; ++i) {
        *found = o.value(names.at(i)).isObject();
        o = o.value(names.at(i)).toObject();
    }
    return *found ? o : QJsonObject();
}

// Stores `value` at a path of `root`, replacing what was there; at "." its
// members join root's.
void insertJsonAt(QJsonObject &root, const QString &path, const QJsonObject &value)
{
    if (isHere(path)) {
        for (auto it = value.constBegin(); it != value.constEnd(); ++it)
            root.insert(it.key(), it.value());
        return;
    }
    const QStringList names = steps(path);
    if (names.isEmpty())
        return;
    if (names.size() == 1) {
        root.insert(names.first(), value);
        return;
    }
    QJsonObject inner = root.value(names.first()).toObject();
    insertJsonAt(inner, names.mid(1).join(QLatin1Char('/')), value);
    root.insert(names.first(), inner);
}

} // namespace

// ---- Writing ----------------------------------------------------------------------

int OvParamPage::setVersion(int block) const
{
    for (int r = 0; r < m_blocks.at(block).records; ++r)
        if (fileHoldsValues(unit(block, r)))
            return unit(block, r).verNo;
    return 0;
}

QByteArray OvParamPage::fileImage(const Unit &u) const
{
    // A field holding its record's number carries the number, whatever the
    // bytes hold (a record never read holds zeros).
    QByteArray image = u.kept;
    for (const OvParamField &f : m_blocks.at(u.block).fields)
        if (f.isPresent() && f.isRecordNumber())
            f.write(image, u.record + f.recordBase);
    return image;
}

QString OvParamPage::valuesWithoutFileForm(const Unit &u) const
{
    QStringList values;
    for (const OvParamField &f : m_blocks.at(u.block).fields)
        if (fieldInFiles(f) && f.isPresent() && !f.inFileForm(u.kept))
            values << f.valueText(f.read(u.kept));
    return values.join(QStringLiteral(", "));
}

QByteArray OvParamPage::filesMask(int block) const
{
    const OvParamBlock &b = m_blocks.at(block);
    QByteArray mask(b.lengthFor(m_vehicleType), '\0');
    for (const OvParamField &f : b.fields)
        if (fieldInFiles(f))
            f.coverIn(mask);
    return mask;
}

bool OvParamPage::heldBeforeImport(const Unit &u) const
{
    // What the record shows of the files' values was held before the last
    // import (read then, maybe from another controller), or the import
    // left the controller its own.
    return u.origin.keptByController() || u.origin.heldBefore(filesMask(u.block));
}

bool OvParamPage::fileHoldsValues(const Unit &u) const
{
    // A record never read, one holding what was read before the last
    // import, or one holding a value the files have no form for, goes into
    // them without values.
    return u.hasData && !heldBeforeImport(u) && valuesWithoutFileForm(u).isEmpty();
}

QDomElement OvParamPage::writeXmlRecord(QDomElement &parent, QDomDocument &doc,
                                        const QString &tag, const Unit &u, bool withVerNo) const
{
    const OvParamBlock &b = m_blocks.at(u.block);
    QDomElement e = makePath(parent, doc, tag);
    const bool values = fileHoldsValues(u);
    if (withVerNo && b.verNoInFiles && !b.xmlVerNo.isEmpty())
        e.setAttribute(b.xmlVerNo, values ? u.verNo : 0);
    if (!values)
        noteWrittenWithoutValues(u.block, u.record);
    const QByteArray image = fileImage(u);
    for (const OvParamField &f : b.fields) {
        if (!fieldInFiles(f))
            continue;
        QDomElement holder = f.xmlGroup.isEmpty() ? e : makePath(e, doc, f.xmlGroup);
        writeElementText(holder, doc, f.xmlTag(), f.fileText(image));
    }
    return e;
}

QJsonObject OvParamPage::jsonRecord(int block, const Unit &u) const
{
    const OvParamBlock &b = m_blocks.at(block);
    QJsonObject o;
    const bool values = fileHoldsValues(u);
    if (!values)
        noteWrittenWithoutValues(u.block, u.record);
    if (b.verNoInFiles) {
        const int verNo = values ? u.verNo : 0;
        o.insert(kVerNo, b.jsonVerNoText ? QJsonValue(QString::number(verNo)) : QJsonValue(verNo));
    }
    const QByteArray image = fileImage(u);
    for (const OvParamField &f : b.fields) {
        if (!fieldInFiles(f))
            continue;
        // Array elements are numbers; other members texts unless asked.
        const QJsonValue value = f.jsonNumber || !f.array.isEmpty() ? f.fileJson(image)
                                                                    : QJsonValue(f.fileText(image));
        QJsonObject holder = f.group.isEmpty() ? o : o.value(f.group).toObject();
        if (!f.array.isEmpty() && f.index >= 0) {
            QJsonArray values = holder.value(f.array).toArray();
            while (values.size() <= f.index)
                values.append(0);
            values[f.index] = value;
            holder.insert(f.array, values);
        } else {
            holder.insert(f.jsonTag(), value);
        }
        if (f.group.isEmpty())
            o = holder;
        else
            o.insert(f.group, holder);
    }
    return o;
}

bool OvParamPage::exportToXml(QDomElement &parent, QDomDocument &doc)
{
    KrPrivateWidget::exportToXml(parent, doc);
    forgetExportedWithoutValues();
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (!blockInFile(b, false))
            continue;
        const OvParamBlock &block = m_blocks.at(b);
        if (!block.recordKeys.isEmpty()) {
            for (int r = 0; r < block.records && r < block.recordKeys.size(); ++r)
                writeXmlRecord(parent, doc, block.recordFileKey(r, false), unit(b, r));
            continue;
        }
        if (block.records == 1) {
            writeXmlRecord(parent, doc, block.key, unit(b));
            continue;
        }
        QDomElement set = makePath(parent, doc, block.key);
        if (block.setVerNo && block.verNoInFiles && !block.xmlVerNo.isEmpty())
            set.setAttribute(block.xmlVerNo, setVersion(b));
        if (block.flatName) {
            for (int r : recordsMoved(b)) {
                const Unit &u = unit(b, r);
                if (!fileHoldsValues(u)) {
                    noteWrittenWithoutValues(b, r);
                    continue;
                }
                const QByteArray image = fileImage(u);
                for (const OvParamField &f : block.fields)
                    if (inFlatFile(b, f, r))
                        writeElementText(set, doc, block.flatName(f.name, r, false),
                                         f.fileText(image));
            }
            continue;
        }
        for (int r = 0; r < block.records; ++r) {
            if (block.setVerNo && !fileHoldsValues(unit(b, r))) {
                noteWrittenWithoutValues(b, r); // a record never read has nothing to restore
                continue;
            }
            writeXmlRecord(set, doc, block.recordName.arg(r + 1), unit(b, r), !block.setVerNo);
        }
    }
    return true;
}

bool OvParamPage::exportToJson(QJsonObject &root)
{
    KrPrivateWidget::exportToJson(root);
    forgetExportedWithoutValues();
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (!blockInFile(b, true))
            continue;
        const OvParamBlock &block = m_blocks.at(b);
        const QString key = block.fileKey(true);
        if (!block.recordKeys.isEmpty()) {
            for (int r = 0; r < block.records && r < block.recordKeys.size(); ++r)
                insertJsonAt(root, block.recordFileKey(r, true), jsonRecord(b, unit(b, r)));
            continue;
        }
        if (block.records == 1) {
            insertJsonAt(root, key, jsonRecord(b, unit(b)));
            continue;
        }
        if (block.setVerNo) {
            QJsonObject set;
            if (block.verNoInFiles) {
                const int verNo = setVersion(b);
                set.insert(kVerNo, block.jsonVerNoText ? QJsonValue(QString::number(verNo))
                                                       : QJsonValue(verNo));
            }
            for (int r = 0; r < block.records && !block.flatName; ++r) {
                if (!fileHoldsValues(unit(b, r))) {
                    noteWrittenWithoutValues(b, r); // a record never read has nothing to restore
                    continue;
                }
                QJsonObject o = jsonRecord(b, unit(b, r));
                o.remove(kVerNo);
                set.insert(block.recordName.arg(r + 1), o);
            }
            for (int r : block.flatName ? recordsMoved(b) : QVector<int>()) {
                const Unit &u = unit(b, r);
                if (!fileHoldsValues(u)) {
                    noteWrittenWithoutValues(b, r);
                    continue;
                }
                const QByteArray image = fileImage(u);
                for (const OvParamField &f : block.fields)
                    if (inFlatFile(b, f, r))
                        set.insert(block.flatName(f.name, r, true),
                                   f.jsonNumber ? f.fileJson(image) : QJsonValue(f.fileText(image)));
            }
            insertJsonAt(root, key, set);
            continue;
        }
        bool found = false;
        QJsonObject set = jsonAt(root, key, true, &found);
        for (int r = 0; r < block.records; ++r)
            set.insert(block.recordName.arg(r + 1), jsonRecord(b, unit(b, r)));
        insertJsonAt(root, key, set);
    }
    return true;
}

// ---- Finding ----------------------------------------------------------------------

OvParamPage::FileRecord OvParamPage::xmlFileRecord(int block, const QDomElement &e,
                                                    const QDomElement &verNoHolder) const
{
    const OvParamBlock &b = m_blocks.at(block);
    FileRecord in;
    in.present = !e.isNull();
    if (!b.verNoInFiles) {
        in.verNo = in.present ? 1 : 0;
    } else {
        bool verOk = false;
        in.verNo = verNoHolder.attribute(b.xmlVerNo).toInt(&verOk);
        if (!verOk)
            in.verNo = 0;
        in.noValues = verOk && in.verNo == 0;
    }
    in.value = [e](const OvParamField &f, double &v) {
        const QDomElement holder = f.xmlGroup.isEmpty() ? e : findPath(e, f.xmlGroup);
        const QDomElement fe = holder.firstChildElement(f.xmlTag());
        if (fe.isNull())
            return Missing;
        return OvFloatText::fromText(fe.text(), v) ? Found : Invalid;
    };
    return in;
}

OvParamPage::FileRecord OvParamPage::jsonFileRecord(int block, const QJsonObject &o,
                                                     const QJsonObject &verNoHolder) const
{
    const OvParamBlock &b = m_blocks.at(block);
    FileRecord in;
    in.json = true;
    in.present = !o.isEmpty();
    if (!b.verNoInFiles) {
        in.verNo = in.present ? 1 : 0;
    } else {
        // Without "VerNo" nothing of the record is taken.
        const QJsonValue ver = verNoHolder.value(kVerNo);
        in.verNo = ver.isUndefined() ? 0 : ver.isString() ? ver.toString().toInt() : ver.toInt();
        bool zero = ver.isDouble() && ver.toDouble() == 0;
        if (ver.isString())
            zero = ver.toString().toInt(&zero) == 0 && zero;
        in.noValues = zero;
    }
    in.value = [o](const OvParamField &f, double &v) {
        if (!f.group.isEmpty() && !o.value(f.group).isObject())
            return Missing;
        const QJsonObject holder = f.group.isEmpty() ? o : o.value(f.group).toObject();
        if (!f.array.isEmpty()) {
            // The array must be there; an element past its end is missing.
            const QJsonValue values = holder.value(f.array);
            if (!values.isArray())
                return Invalid;
            const QJsonArray a = values.toArray();
            if (f.index < 0 || f.index >= a.size())
                return Missing;
            return OvParamField::jsonNumberValue(a.at(f.index), v) ? Found : Invalid;
        }
        const QJsonValue value = holder.value(f.jsonTag());
        if (value.isUndefined())
            return Missing;
        return OvParamField::jsonNumberValue(value, v) ? Found : Invalid;
    };
    return in;
}

bool OvParamPage::inFlatFile(int block, const OvParamField &f, int record) const
{
    const OvParamBlock &b = m_blocks.at(block);
    return fieldInFiles(f) && (!b.flatField || b.flatField(f.name, record, hardwareType));
}

OvParamPage::FileRecord OvParamPage::locateXml(const QDomElement &parent, int block,
                                                int record) const
{
    const OvParamBlock &b = m_blocks.at(block);
    if (!b.recordKeys.isEmpty()) {
        const QDomElement e = record >= 0 && record < b.recordKeys.size()
                                  ? findPath(parent, b.recordFileKey(record, false))
                                  : QDomElement();
        return xmlFileRecord(block, e, e);
    }
    const QDomElement top = findPath(parent, b.key);
    if (b.flatName) {
        FileRecord in = xmlFileRecord(block, top, top);
        in.blockPresent = in.present;
        in.value = [this, block, record, top](const OvParamField &f, double &v) {
            if (!inFlatFile(block, f, record))
                return Missing;
            const QDomElement fe = top.firstChildElement(m_blocks.at(block).flatName(f.name, record, false));
            if (fe.isNull())
                return Missing;
            return OvFloatText::fromText(fe.text(), v) ? Found : Invalid;
        };
        return in;
    }
    const QDomElement e =
        b.records == 1 ? top : top.firstChildElement(b.recordName.arg(record + 1));
    FileRecord in = xmlFileRecord(block, e, b.setVerNo ? top : e);
    in.blockPresent = !top.isNull();
    return in;
}

OvParamPage::FileRecord OvParamPage::locateJson(const QJsonObject &root, int block,
                                                 int record) const
{
    const OvParamBlock &b = m_blocks.at(block);
    bool found = false;
    if (!b.recordKeys.isEmpty()) {
        const QJsonObject o = record >= 0 && record < b.recordKeys.size()
                                  ? jsonAt(root, b.recordFileKey(record, true), b.jsonDirect, &found)
                                  : QJsonObject();
        FileRecord in = jsonFileRecord(block, o, o);
        in.present = found && in.present;
        return in;
    }
    const QJsonObject top = jsonAt(root, b.fileKey(true), b.jsonDirect, &found);
    if (b.flatName) {
        FileRecord in = jsonFileRecord(block, top, top);
        in.present = found && in.present;
        in.blockPresent = in.present;
        in.value = [this, block, record, top](const OvParamField &f, double &v) {
            if (!inFlatFile(block, f, record))
                return Missing;
            const QJsonValue value = top.value(m_blocks.at(block).flatName(f.name, record, true));
            if (value.isUndefined())
                return Missing;
            return OvParamField::jsonNumberValue(value, v) ? Found : Invalid;
        };
        return in;
    }
    const QJsonObject o =
        b.records == 1 ? top : top.value(b.recordName.arg(record + 1)).toObject();
    FileRecord in = jsonFileRecord(block, o, b.setVerNo ? top : o);
    in.present = found && in.present;
    in.blockPresent = found && !top.isEmpty();
    return in;
}

// ---- Reading ----------------------------------------------------------------------

bool OvParamPage::readRecord(const FileRecord &in, int block, int record,
                             QByteArray &scratch) const
{
    if (!in.present || in.verNo <= 0)
        return false; // a record written without data restores nothing
    scratch = unit(block, record).kept;
    for (const OvParamField &f : m_blocks.at(block).fields) {
        if (!fieldInFiles(f))
            continue;
        double v = 0;
        double raw = 0;
        const FileValue got = in.value(f, v);
        if (got == Missing && (in.json ? f.optionalJson : f.optionalXml))
            continue; // an optional field keeps its value
        if (f.isRecordNumber()) {
            // The record is the one the file keeps in this place.
            if (got == Missing || !f.write(scratch, record + f.recordBase))
                return false;
            continue;
        }
        if (got != Found || !f.rawFromFile(v, raw) || !f.write(scratch, raw))
            return false;
    }
    return acceptRecord(block, record, scratch);
}

QByteArray OvParamPage::bitsInFile(const FileRecord &in, int block) const
{
    // The bits of the record that the file's values give (an editor's view
    // of bits another field carries comes with that field).
    const QVector<OvParamField> &fields = m_blocks.at(block).fields;
    QByteArray given(m_blocks.at(block).lengthFor(m_vehicleType), '\0');
    for (const OvParamField &f : fields) {
        double v = 0;
        if (fieldInFiles(f) && in.value && in.value(f, v) == Found)
            f.coverIn(given);
    }
    return given;
}

void OvParamPage::commitImported(int block, int record, const QByteArray &scratch, int verNo,
                                 const QByteArray &given)
{
    Unit &u = unitRef(block, record);
    u.working = scratch;
    u.kept = scratch;
    u.hasData = true;
    // The bits the file gave are the file's; the others keep where they
    // came from (from before the import, or never held).
    u.origin.given(given);
    u.origin.noteImport(OvFileResult::Taken);
    u.verNo = verNo;
    // Records in sections of their own share one "VerNo".
    if (!m_blocks.at(block).recordKeys.isEmpty())
        for (int r = 0; r < m_blocks.at(block).records; ++r)
            unitRef(block, r).verNo = verNo;
    showRecord(block, record);
    markSync(block, record, true);
}

bool OvParamPage::commitFileRecord(int block, int record, const QByteArray &bytes, int verNo,
                                   const QByteArray &given)
{
    if (unitIndex(block, record) < 0)
        return false;
    const int length = m_blocks.at(block).lengthFor(m_vehicleType);
    if (bytes.size() != length
        || (!given.isEmpty() && given.size() != length))
        return false;
    // Only the bits the file gave are taken; the others stay as held.
    const QByteArray scratch = given.isEmpty() ? bytes : OvOrigin::overlay(unit(block, record).kept, bytes, given);
    commitImported(block, record, scratch, verNo, given);
    return true;
}

void OvParamPage::addMissing(int block, int record)
{
    QString title = blockTitleText(block, record);
    if (m_blocks.at(block).reportNumber > 0)
        title += QStringLiteral(" %1").arg(m_blocks.at(block).reportNumber);
    errorText += indent + title + QLatin1Char('\n');
    m_importTally.missing << title;
}

void OvParamPage::addMissing(int block, const FileRecord &in)
{
    const OvParamBlock &b = m_blocks.at(block);
    QStringList parts;
    for (const auto &part : b.reportParts) {
        for (const OvParamField &f : b.fields) {
            if (!fieldInFiles(f) || (in.json ? f.group : f.xmlGroup) != part.first)
                continue;
            double v = 0;
            const FileValue got = in.present ? in.value(f, v) : Missing;
            if (got == Invalid || (got == Missing && !(in.json ? f.optionalJson : f.optionalXml))) {
                parts << part.second;
                break;
            }
        }
    }
    if (parts.isEmpty()) {
        addMissing(block);
        return;
    }
    for (const QString &id : qAsConst(parts)) {
        const QString title = QCoreApplication::translate(metaObject()->className(), id.toUtf8().constData());
        errorText += indent + title + QLatin1Char('\n');
        m_importTally.missing << title;
    }
}

QString OvParamPage::valueWithoutSend(const FileRecord &in, int block) const
{
    if (!in.present || in.verNo <= 0 || !in.value)
        return QString();
    for (const OvParamField &f : m_blocks.at(block).fields) {
        double v = 0;
        if (fieldInFiles(f) && f.isRate() && in.value(f, v) == Found && f.standsForNoValue(v))
            return QStringLiteral("%1 %2").arg(in.json ? f.jsonTag() : f.xmlTag(),
                                              OvFloatText::numberText(v));
    }
    return QString();
}

void OvParamPage::notTaken(int block, int record)
{
    if (block < 0 || block >= m_blocks.size())
        return;
    for (int r = 0; r < m_blocks.at(block).records; ++r) {
        if (record >= 0 && r != record)
            continue;
        // One never read has nothing to keep: it must be read first.
        unitRef(block, r).origin.noteImport(OvFileResult::NotTaken);
    }
}

void OvParamPage::leftOutOfImport(int block)
{
    for (Unit &u : m_units)
        if (u.block == block && u.origin.importResult() == OvFileResult::NotRead)
            u.origin.noteImport(OvFileResult::LeftOut);
}

bool OvParamPage::passNoValues(const FileRecord &in, int block, int record)
{
    if (unitIndex(block, record) < 0)
        return false;
    // Written without values, or holding a value that stands for none the
    // station could send (a rate of 0 an older station wrote): the record
    // keeps what it holds.
    const QString unsendable = in.noValues ? QString() : valueWithoutSend(in, block);
    if (!in.noValues && unsendable.isEmpty())
        return false;
    unitRef(block, record).origin.noteImport(OvFileResult::NoValues, unsendable);
    return true;
}

QString OvParamPage::recordLine(int block, int record) const
{
    const OvParamBlock &b = m_blocks.at(block);
    if (record < 0 && b.records > 1)
        return title + QStringLiteral(": ") + blockTitleText(block);
    record = std::max(record, 0);
    QString line = title + QStringLiteral(": ") + recordTitleText(block, record);
    if (!b.numbersRecords() && b.reportNumber > 0)
        line += QStringLiteral(" %1").arg(b.reportNumber); // one of a numbered row
    return blockLine(line, b.command.isSet() ? 0u : blockId(block, record));
}

QString OvParamPage::blockLine(const QString &name, uint id)
{
    if (id == 0)
        return name;
    const QString hex = QStringLiteral("0x%1").arg(QString::number(id, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return name.isEmpty() ? hex : QStringLiteral("%1 (%2)").arg(name, hex);
}

QString OvParamPage::recordTitleText(int block, int record) const
{
    const OvParamBlock &b = m_blocks.at(block);
    if (!b.numbersRecords())
        return blockTitleText(block, record);
    const QString key = b.recordTitleKey.isEmpty() ? b.titleKey : b.recordTitleKey;
    return QStringLiteral("%1 %2").arg(pageText(key)).arg(record + 1);
}

OvParamPage::NamedRecord OvParamPage::namedRecord(int block, int record, Reason reason) const
{
    const Unit &u = unit(block, record);
    NamedRecord n;
    n.block = block;
    n.record = record;
    n.id = m_blocks.at(block).command.isSet() ? 0u : blockId(block, record);
    if (reason == Reason::Kept && !u.origin.fileValue().isEmpty())
        n.note = QStringLiteral(" (%1)").arg(u.origin.fileValue());
    n.line = recordLine(block, record) + n.note;
    n.reason = reason;
    n.result = u.origin.importResult();
    n.inJson = blockInFile(block, true);
    n.inXml = blockInFile(block, false);
    n.readByDownloadAll = readByDownloadAll(block, record);
    return n;
}

OvParamPage::Reason OvParamPage::unsentReason(OvOrigin::Unsent why)
{
    switch (why) {
    case OvOrigin::Unsent::LeftOut:
        return Reason::LeftOut;
    case OvOrigin::Unsent::Kept:
        return Reason::Kept;
    default:
        return Reason::NeverRead;
    }
}

QVector<OvParamPage::NamedRecord> OvParamPage::passedOverByImport() const
{
    QVector<NamedRecord> named;
    for (int b = 0; b < m_blocks.size(); ++b) {
        // A block the controller lacks misses nothing; one the operator has
        // no way to read (hidden, and no batch moves it) could not have been
        // in the file either: the export names neither.
        if (!isAvailable(b) || !operatorCanRead(b))
            continue;
        // A record the file lacks is named whether the station held it or
        // not (the import says it did not take it).
        const QVector<int> moved = recordsMoved(b);
        for (int r = 0; r < m_blocks.at(b).records; ++r) {
            const OvOrigin &origin = unit(b, r).origin;
            if (moved.contains(r) && (origin.keptByController() || origin.importResult() == OvFileResult::NotTaken))
                named.append(namedRecord(b, r, unsentReason(origin.unsent())));
        }
    }
    return named;
}

QStringList OvParamPage::noValuesInFile() const
{
    QStringList lines;
    for (const NamedRecord &n : passedOverByImport())
        if (n.result == OvFileResult::NoValues)
            lines << n.line;
    return lines;
}

void OvParamPage::beginFileImport(bool readByImport)
{
    // A transfer asked before the import is over: its reply would overwrite
    // what the file gives.
    dropTransfers();
    // What the files carry of the page (in either form: a form without a
    // block gives it no value either); a record only read, never sent, is
    // nothing an upload could send. Whatever is held is from before the
    // import from now on.
    for (Unit &u : m_units) {
        const int b = u.block;
        const bool carried = readByImport && importedFromFiles(b) && !m_blocks.at(b).command.readOnly()
                             && (blockInFile(b, true) || blockInFile(b, false));
        u.origin.beginImport(carried);
    }
}

void OvParamPage::endFileImport()
{
    // The editors of what the import passed over say the controller keeps
    // its own, and those of what it gave in part say which of their values
    // were held before.
    for (const Unit &u : qAsConst(m_units))
        if (u.hasData || u.origin.keptByController())
            showRecord(u.block, u.record);
}

void OvParamPage::noteWrittenWithoutValues(int block, int record) const
{
    const int i = unitIndex(block, record);
    if (i >= 0)
        m_writtenEmpty.insert(i);
}

QVector<OvParamPage::NamedRecord> OvParamPage::writtenWithoutValues(bool readable) const
{
    QVector<NamedRecord> named;
    for (int b = 0; b < m_blocks.size(); ++b) {
        // A block the controller lacks, or one the operator has no way to
        // read, is no block the file could have carried.
        if (!isAvailable(b) || (readable && !operatorCanRead(b)))
            continue;
        for (int r = 0; r < m_blocks.at(b).records; ++r)
            if (m_writtenEmpty.contains(unitIndex(b, r)))
                named.append(exportedRecord(b, r));
    }
    return named;
}

OvParamPage::NamedRecord OvParamPage::exportedRecord(int block, int record) const
{
    // Never read; held from before the last import (kept by the controller,
    // or left out of it); or read, holding a value the files have no form
    // for, named with it.
    const Unit &u = unit(block, record);
    if (!u.hasData)
        return namedRecord(block, record, Reason::NeverRead);
    if (heldBeforeImport(u))
        return namedRecord(block, record,
                           u.origin.importResult() == OvFileResult::LeftOut ? Reason::LeftOut : Reason::Kept);
    NamedRecord n = namedRecord(block, record, Reason::NoFileForm);
    n.note = QStringLiteral(" (%1)").arg(valuesWithoutFileForm(u));
    n.line = recordLine(block, record) + n.note;
    return n;
}

QStringList OvParamPage::exportedWithoutValues() const
{
    QStringList lines;
    for (const NamedRecord &n : writtenWithoutValues())
        lines << n.line;
    return lines;
}

void OvParamPage::forgetExportedWithoutValues()
{
    m_writtenEmpty.clear();
}

void OvParamPage::reportMissing(int block, bool json, const FileRecord &failed,
                                const QVector<int> &records, bool blockPresent)
{
    const OvParamBlock &b = m_blocks.at(block);
    const OvReportLine &line = json ? b.jsonReport : b.xmlReport;
    const bool recordLine = !b.recordReport.isEmpty() && b.records > 1 && blockPresent;
    if (recordLine) {
        QStringList numbers;
        for (int r : records)
            numbers << QString::number(r + 1);
        const QString word = recordReportWord(b);
        const QString text = pageText(b.recordReport) + QLatin1Char(':') + pageText(word)
                             + numbers.join(QStringLiteral(" ,"));
        errorText += indent + text + QLatin1Char('\n');
        m_importTally.missing << text;
        if (!line.afterRecords)
            return;
    }
    if (line.id.isEmpty() && line.suffix.isEmpty()) {
        addMissing(block, failed); // the title, or the parts the record lacks
        return;
    }
    const QString text = (line.id.isEmpty() ? blockTitleText(block) : pageText(line.id))
                         + (line.suffix.isEmpty() ? QString() : pageText(line.suffix));
    errorText += indent + text + QLatin1Char('\n');
    m_importTally.missing << text;
}

bool OvParamPage::importBlocks(bool json, bool apply,
                               const std::function<FileRecord(int block, int record)> &locate)
{
    bool all = true;
    m_importTally = ImportTally();
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (!blockInFile(b, json) || !importedFromFiles(b))
            continue;
        const bool ownSections = !m_blocks.at(b).recordKeys.isEmpty();
        // A block the controller lacks that the page writes all the same
        // (blockInFile()): a file that holds it gives the page its values,
        // one that does not is no failure.
        const bool lacking = !isAvailable(b);
        bool anyRecord = false;
        QVector<int> missing;
        bool blockPresent = false;
        FileRecord failed;
        for (int r = 0; r < m_blocks.at(b).records; ++r) {
            const FileRecord in = locate(b, r);
            blockPresent = blockPresent || in.blockPresent;
            if (lacking && !in.present)
                continue;
            anyRecord = true;
            const OvOrigin before = unit(b, r).origin;
            if (passNoValues(in, b, r)) {
                if (!apply)
                    unitRef(b, r).origin = before; // read and reported only
                continue;
            }
            QByteArray scratch;
            if (!readRecord(in, b, r, scratch)) {
                if (apply)
                    notTaken(b, r);
                if (ownSections) {
                    addMissing(b, r); // each record a section of its own
                    ++m_importTally.missed;
                } else if (missing.isEmpty()) {
                    failed = in;
                }
                missing.append(r);
                continue;
            }
            if (ownSections)
                ++m_importTally.taken;
            if (apply)
                commitImported(b, r, scratch, in.verNo, bitsInFile(in, b));
        }
        if (!ownSections && (anyRecord || !lacking))
            ++(missing.isEmpty() ? m_importTally.taken : m_importTally.missed);
        if (!missing.isEmpty()) {
            if (!ownSections)
                reportMissing(b, json, failed, missing, blockPresent);
            all = false;
        }
    }
    return all;
}

bool OvParamPage::importXml(const QDomElement &parent, bool apply)
{
    return importBlocks(false, apply,
                        [&](int b, int r) { return locateXml(parent, b, r); });
}

bool OvParamPage::importJson(const QJsonObject &root, bool apply)
{
    return importBlocks(true, apply, [&](int b, int r) { return locateJson(root, b, r); });
}

bool OvParamPage::importFromXml(const QDomElement &parent)
{
    return importXml(parent, true);
}

bool OvParamPage::importFromJson(const QJsonObject &root)
{
    return importJson(root, true);
}

bool OvParamPage::importFromXmlReport(const QDomElement &parent, bool apply)
{
    return importXml(parent, apply);
}

bool OvParamPage::importFromJsonReport(const QJsonObject &root, bool apply)
{
    return importJson(root, apply);
}
