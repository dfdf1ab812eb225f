#ifndef PAGETESTSUPPORT_H
#define PAGETESTSUPPORT_H

// What the parameter-page suites share: a suite's start (operation log and
// reply time-outs), a batch handler that records its reports, a tap on the
// operation log, the sync colour of a group box, the
// connected controller's device code, replies built by hand, and a page's
// share of a parameter file; the operation log's lists of blocks.

#include "downuptask.h"
#include "krprivatewidget.h"
#include "ovlogger.h"
#include "ovparamwalk.h"
#include "ovstratelinstance.h"
#include "simframelink.h"
#include "wiretestsupport.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>
#include <QtXml/QDomDocument>

namespace apptest {

// The operation log in this folder, under the name the suites give it.
inline void logInto(const QString &folder)
{
    OVLogger::instance()->setFileName(folder + QStringLiteral("/log/Opr/test_Opr.log"));
}

// A hundredth of the station's reply time-outs: 10 ms for a second.
constexpr double kQuickTimeouts = 0.01;

// The start a page suite shares, a member of its test class started from
// initTestCase:
//
//     QVERIFY(m_suite.start(kQuickTimeouts));   // or start() for the station's
//
// The operation log goes to a temporary folder of the suite's, the page
// engine's reply time-outs are scaled by the factor given, and they are the
// station's again when the suite ends. start() fails when the folder could
// not be made.
class SuiteFixture
{
public:
    SuiteFixture() = default;
    SuiteFixture(const SuiteFixture &) = delete;
    SuiteFixture &operator=(const SuiteFixture &) = delete;
    ~SuiteFixture() { OvParamTimeouts::setScale(1.0); }

    bool start(double timeoutScale = 1.0)
    {
        if (!m_dir.isValid())
            return false;
        logInto(m_dir.path());
        OvParamTimeouts::setScale(timeoutScale);
        return true;
    }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// A batch handler that keeps every report.
class TaskRecorder : public DownUpTask
{
public:
    void onBatchItemDone(bool download, const QString &title) override
    {
        done.append(title);
        lastDownload = download;
    }
    void onBatchItemFailed(bool download, const QString &title) override
    {
        failed.append(title);
        lastDownload = download;
    }
    QStringList done;
    QStringList failed;
    bool lastDownload = false;
};

// Operation-log lines written since the tap was made, without their prefix.
// The tap reads the given file, by default the one the logger was last told.
class LogTap
{
public:
    explicit LogTap(const QString &path = OVLogger::instance()->fileName())
        : m_path(path), m_start(QFileInfo(path).size())
    {
    }
    QStringList lines() const
    {
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        f.seek(m_start);
        QStringList out;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const int cut = line.indexOf("> ");
            if (cut >= 0)
                out << QString::fromUtf8(line.mid(cut + 2));
        }
        return out;
    }

private:
    QString m_path;
    qint64 m_start;
};

// Removes every member named `key` from the object and its sub-objects;
// false when there was none.
inline bool removeKey(QJsonObject &o, const QString &key)
{
    bool found = o.contains(key);
    o.remove(key);
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!it.value().isObject())
            continue;
        QJsonObject inner = it.value().toObject();
        if (removeKey(inner, key)) {
            found = true;
            it.value() = inner;
        }
    }
    return found;
}

// An operation-log entry that lists blocks, one per reason of a box:
// "<what>: <reason>[<name>; <name>]".
struct LoggedList
{
    QString what;
    QString reason;
    QStringList names;
};

// The entries of `log` (LogTap::lines()) that list blocks under `what`; an
// entry the log went on with over lines beginning with "... " is taken
// whole.
inline QVector<LoggedList> loggedLists(const QStringList &log, const QString &what)
{
    QStringList entries;
    for (const QString &line : log) {
        if (line.startsWith(QLatin1String(OVLogger::ContinuationMark)) && !entries.isEmpty())
            entries.last() += line.mid(OVLogger::ContinuationMarkLength);
        else
            entries << line;
    }
    static const QRegularExpression form(QStringLiteral("^(.*): ([^\\[]*)\\[(.*)\\]$"));
    QVector<LoggedList> out;
    for (const QString &entry : qAsConst(entries)) {
        const QRegularExpressionMatch m = form.match(entry);
        if (m.hasMatch() && m.captured(1) == what)
            out.append({m.captured(1), m.captured(2), m.captured(3).split(QStringLiteral("; "))});
    }
    return out;
}

inline QColor groupColor(QWidget *group)
{
    return group->palette().color(group->backgroundRole());
}

// The group box shows this sync colour.
inline bool painted(QWidget *group, const QColor &color)
{
    return group->autoFillBackground() && groupColor(group) == color;
}

// The connected controller as the process state knows it.
inline void setDevice(int deviceCode, int major = 2, int minor = 3, int patch = 4)
{
    tVer v;
    v.deviceCode = uchar(deviceCode);
    v.major = uchar(major);
    v.minor = uchar(minor);
    v.patch = uchar(patch);
    OvStratelInstance::instance()->setFirmwareVersion(v);
}

// A whole frame with a leading subframe and the given ones behind it, as the
// controller sends replies.
inline QByteArray packageOf(const QByteArray &subframes)
{
    SimFrameLink framer;
    return framer.wrap(wiretest::bytes({0x31, 1, 0}) + subframes);
}

// A parameter download reply [FC][n][type|id hi][id lo][data].
inline QByteArray downloadReply(int vehicle, uint id, const QByteArray &data)
{
    QByteArray sub;
    sub.append(char(0xFC));
    sub.append(char(data.size() + 2));
    sub.append(char((OVFcsProtocolBase::typeCodeFromVehicle(uint(vehicle)) << 4) | ((id >> 8) & 0x0F)));
    sub.append(char(id & 0xFF));
    return sub + data;
}

// A parameter upload acknowledgement [FA][4][FC][type|id hi][id lo][status].
inline QByteArray uploadAck(int vehicle, uint id, int status = 0)
{
    return wiretest::bytes({0xFA, 4, 0xFC,
                            int((OVFcsProtocolBase::typeCodeFromVehicle(uint(vehicle)) << 4) | ((id >> 8) & 0x0F)),
                            int(id & 0xFF), status});
}

inline QByteArray downloadRequest(OVFcsProtocolBase *p, uint id, int vehicle)
{
    uchar len = 0;
    const uchar *r = p->downloadCtrlPara(id, uint(vehicle), len);
    return r ? QByteArray(reinterpret_cast<const char *>(r), len) : QByteArray();
}

inline int u16At(const QByteArray &b, int offset)
{
    return int(KrBytes::getU16(reinterpret_cast<const uchar *>(b.constData()) + offset));
}

// A page's share of a parameter file as a file gives it back: written in
// one form, then read again from its text. XML lies under an element of the
// container's name, JSON in the root object.
struct PageFile
{
    explicit PageFile(const QString &section)
    {
        element = doc.createElement(section);
        doc.appendChild(element);
    }
    bool write(KrPrivateWidget &page, bool json)
    {
        if (json) {
            if (!page.exportToJson(root))
                return false;
            root = QJsonDocument::fromJson(QJsonDocument(root).toJson()).object();
            return true;
        }
        if (!page.exportToXml(element, doc) || !doc.setContent(doc.toString()))
            return false;
        element = doc.documentElement();
        return true;
    }
    // The plain imports of the form written.
    bool read(KrPrivateWidget &page, bool json) const
    {
        return json ? page.importFromJson(root) : page.importFromXml(element);
    }
    // A block's section in the form written holds the field.
    bool hasField(const QString &block, const QString &field) const
    {
        if (root.contains(block))
            return root.value(block).toObject().contains(field);
        return !element.firstChildElement(block).firstChildElement(field).isNull();
    }
    // The "VerNo" of a block's section in the form written, as text.
    QString verNo(const QString &block) const
    {
        if (root.contains(block)) {
            const QJsonValue v = root.value(block).toObject().value(QStringLiteral("VerNo"));
            return v.isString() ? v.toString() : QString::number(v.toInt());
        }
        return element.firstChildElement(block).attribute(QStringLiteral("VerNo"));
    }
    // Drops a block's section from the form written.
    void removeBlock(const QString &block)
    {
        root.remove(block);
        element.removeChild(element.firstChildElement(block));
    }
    // Sets a field of a block's section in the form written (a null text
    // drops it).
    void setField(const QString &block, const QString &field, const QString &text)
    {
        if (root.contains(block)) {
            QJsonObject o = root.value(block).toObject();
            o.remove(field);
            if (!text.isNull())
                o.insert(field, text);
            root.insert(block, o);
        }
        QDomElement b = element.firstChildElement(block);
        if (b.isNull())
            return;
        b.removeChild(b.firstChildElement(field));
        if (!text.isNull()) {
            QDomElement e = doc.createElement(field);
            e.appendChild(doc.createTextNode(text));
            b.appendChild(e);
        }
    }

    QDomDocument doc;
    QDomElement element;
    QJsonObject root;
};

} // namespace apptest

#endif // PAGETESTSUPPORT_H
