/*
 * Fetches the firmware update list for the current vehicle type over HTTP or HTTPS, with a size
 * limit and a time-out, and keeps a local copy. startDownload reads the base URL and time-out from
 * the settings file, requests "<base>updateReminder<type>.xml", starts the single-shot timer and
 * watches the download's progress. A request ends in onDownloaded, in onTimeout, or in
 * onStopDownload when the caller stops it. m_over allows each request at most one signal:
 * fileDownloaded on success, failDownloadFile through fail() otherwise, and neither after a stop.
 * A parsed list goes into the process-wide firmRemFileInfo and is written to localPath;
 * readLocalReminder loads that copy again.
 */
#include "ovdownloadfile.h"

#include "ovstratelinstance.h"
#include "ovutils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtXml/QDomDocument>

namespace {
constexpr int kDefaultTimeoutMs = 20000;
}

OvDownloadFile::OvDownloadFile(QObject *parent) : QObject(parent)
{
    // Fixed at construction from the firmware type of that moment: type 3 gives "<working
    // dir>/updateReminder3.xml".
    localPath = QStringLiteral("%1%2%3.xml")
                    .arg(QDir::currentPath(), QStringLiteral("/updateReminder"))
                    .arg(OvStratelInstance::instance()->firmwareType());
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &OvDownloadFile::onTimeout);
    connect(&networkManager, &QNetworkAccessManager::finished, this, &OvDownloadFile::onDownloaded);
}

OvDownloadFile::~OvDownloadFile()
{
    // QPointer is null once the reply is gone, so only a live reply is aborted.
    if (m_reply)
        m_reply->abort();
}

QString OvDownloadFile::configuredBaseUrl(int *timeoutMs)
{
    // The default is set before any early return, so the caller always gets a time-out value.
    if (timeoutMs)
        *timeoutMs = kDefaultTimeoutMs;
    QFile f(QDir::currentPath() + QStringLiteral("/sysconfig.xml"));
    QDomDocument doc;
    if (!f.open(QIODevice::ReadOnly) || !doc.setContent(&f))
        return QString();
    const QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("updateReminder"));
    bool ok = false;
    const int t = e.attribute(QStringLiteral("timeoutMs")).toInt(&ok);
    // A value that is not a number, or that is zero or negative, keeps 20000.
    if (timeoutMs && ok && t > 0)
        *timeoutMs = t;
    const QString base = e.attribute(QStringLiteral("url")).trimmed();
    const QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return QString();
    return base;
}

bool OvDownloadFile::startDownload()
{
    int timeoutMs = kDefaultTimeoutMs;
    const QString base = configuredBaseUrl(&timeoutMs);
    // Reset for each request so the last outcome does not carry over; m_over false allows this
    // request its own result.
    timedOut = false;
    m_oversized = false;
    m_over = false;
    if (base.isEmpty()) {
        // Fails at once, inside this call, before any network traffic.
        fail();
        return false;
    }
    const QUrl url = QUrl(QStringLiteral("%1%2%3%4")
                              .arg(base, QStringLiteral("updateReminder"))
                              .arg(OvStratelInstance::instance()->firmwareType())
                              .arg(QStringLiteral(".xml")),
                          QUrl::TolerantMode);
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "OrvaneStratel 1.0");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = networkManager.get(request);
    connect(m_reply, &QNetworkReply::sslErrors, this, &OvDownloadFile::sslErrors);
    // A copy is captured because m_reply is cleared on time-out or stop while this lambda stays
    // connected.
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // Either the bytes received so far or the announced total over 1 MiB aborts. An unknown
        // total is -1, so then only the received count applies. onDownloaded later sees
        // m_oversized and fails.
        if (received > MaxBodyBytes || total > MaxBodyBytes) {
            m_oversized = true;
            reply->abort();
        }
    });
    timer.start(timeoutMs);
    return true;
}

void OvDownloadFile::onDownloaded(QNetworkReply *reply)
{
    if (!reply)
        return;
    // Every finished reply is released, stale ones too.
    reply->deleteLater();
    // An abort from onTimeout or onStopDownload still emits finished; those replies were cleared
    // from m_reply first, so they end here.
    if (reply != m_reply || m_over)
        return; // an answer after the time-out or a stop
    timer.stop();
    m_reply = nullptr;
    if (reply->error() != QNetworkReply::NoError || m_oversized) {
        fail();
        return;
    }
    // Reading one byte past the limit detects a longer body.
    const QByteArray body = reply->read(MaxBodyBytes + 1);
    if (body.isEmpty() || body.size() > MaxBodyBytes || !parseReminder(body, true)) {
        fail();
        return;
    }
    // Set before the emit, so no later time-out can follow with a failure.
    m_over = true;
    emit fileDownloaded();
}

void OvDownloadFile::sslErrors(QList<QSslError>)
{
    // Not ignored: the request fails with the error.
}

void OvDownloadFile::onTimeout()
{
    timedOut = true;
    // Cleared before the abort, so the finished signal that the abort causes counts as stale.
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->abort();
    }
    fail();
}

void OvDownloadFile::onStopDownload()
{
    stopRequested = true;
    timer.stop();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        // A stop ends the request silently: m_over blocks the failure that the abort would
        // otherwise lead to.
        m_over = true;
        reply->abort();
    }
}

void OvDownloadFile::fail()
{
    // At most one failure signal per request.
    if (m_over)
        return;
    m_over = true;
    emit failDownloadFile();
}

bool OvDownloadFile::parseReminder(const QByteArray &data, bool save)
{
    // The list is plain XML text: no entities from outside, no namespaces.
    QDomDocument doc;
    // No namespace processing; text that is not an XML document leaves the list untouched.
    if (!doc.setContent(data, false) || doc.isNull() || doc.documentElement().isNull())
        return false;
    const bool ok = OvStratelInstance::instance()->firmRemFileInfo.readElement(doc.documentElement());
    // The saved copy is written from the parsed list, not from the received bytes.
    if (ok && save)
        writeReminderFile(localPath);
    return ok;
}

int OvDownloadFile::writeReminderFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    const int type = OvStratelInstance::instance()->firmwareType();
    QString tag = OvUtils::airframeTag(type, true).toUpper();
    QDomElement root = doc.appendChild(doc.createElement(tag)).toElement();
    if (!OvStratelInstance::instance()->firmRemFileInfo.writeElement(root, doc)) {
        file.close();
        // The file was already truncated on open, so this failure leaves it empty.
        return -2;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    // Indent of 4; the encoding declaration follows the stream's UTF-8 codec.
    doc.save(out, 4, QDomNode::EncodingFromTextStream);
    file.close();
    return 0;
}

bool OvDownloadFile::readLocalReminder()
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The same 1 MiB limit as for the network body.
    const QByteArray data = file.read(MaxBodyBytes + 1);
    file.close();
    if (data.size() > MaxBodyBytes || !parseReminder(data, false))
        return false;
    // A copy that parses but is not from today returns false, yet its content has already been
    // loaded into the process-wide list.
    return OvStratelInstance::instance()->firmRemFileInfo.isFromToday();
}

int OvDownloadFile::saveToFile(const QString &path, const QByteArray &data)
{
    // The folder is everything before the last '/': "a/b/c.xml" gives "a/b".
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    if (!folder.isEmpty() && !QDir().mkpath(folder))
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -2;
    const qint64 n = file.write(data);
    file.close();
    // A short write reports -3.
    return n == data.size() ? 0 : -3;
}

int OvDownloadFile::saveFromDevice(const QString &path, QIODevice *device)
{
    const QByteArray bytes = device ? device->readAll() : QByteArray();
    // A null device, or one with nothing to read, gives 1 and no file is written.
    if (bytes.isEmpty())
        return 1;
    return saveToFile(path, bytes);
}
