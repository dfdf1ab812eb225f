#ifndef OVFIRMREMFILEINFO_H
#define OVFIRMREMFILEINFO_H

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include "ovfcsrecords.h"

class QDomDocument;
class QDomElement;

// One entry of the firmware update list: the newest firmware of one device
// code, its release date, the reminder level and the change text per
// language.
class OvFirmwareItem
{
public:
    OvFirmwareItem() = default;
    virtual ~OvFirmwareItem() = default;

    // Reads the attribute "type" and the children "version", "date",
    // "level" and "content" of an "item" element. Always true.
    bool readElement(const QDomElement &item);
    bool writeElement(QDomElement &item, QDomDocument &doc) const;
    // Appends the trimmed text of every "li" child of a language element.
    static bool readLines(const QDomElement &language, QStringList &lines);

    // Comparable form of "major.minor.patch": 8, 8 and 16 bits; 0 unless
    // the text has exactly three parts (empty parts dropped).
    static int codeOf(const QString &version);

    // What a reader of the list concludes for a controller of this entry's
    // device code: outdated when the level is 1 or less, or when the
    // controller's version (8, 8 and 16 bits, compared signed) is below the
    // entry's.
    bool outdates(const tVer &controller) const;
    // The change text in a language (in "en_US" when that language has
    // none), its lines joined by CR LF.
    QString notes(const QString &language) const;

    int type = 255;  // device code
    QString version; // "major.minor.patch" as published
    QString date;    // free text
    QMap<QString, QStringList> content; // language code -> lines
    int level = 5;   // 1 or less: every controller of the code is outdated
    int versionCode = 0;
};

// The firmware update list: entries in file order and the time the saved
// copy was written (ms since the epoch, -1 until known). The entries are
// written by the reminder thread and read by the GUI thread: both go through
// `mutex` (readElement swaps the new entries in under it).
class OvFirmRemFileInfo
{
public:
    OvFirmRemFileInfo();
    virtual ~OvFirmRemFileInfo();

    // Replaces every entry by the "item" children of `root` (and the time
    // stamp by "TimeStamp" when present). Always true.
    bool readElement(const QDomElement &root);
    // Appends "TimeStamp" (now, which becomes the time stamp) and one
    // "item" per entry.
    bool writeElement(QDomElement &root, QDomDocument &doc);
    // The time stamp lies in the current local calendar day.
    bool isFromToday() const;

    OvFirmwareItem *itemAt(int index) const;
    bool removeAt(int index);
    void append(OvFirmwareItem *item);
    // Deletes every entry; the time stamp stays.
    void clear();
    // A copy of the first entry for a device code, for readers of another
    // thread; false when none.
    bool findCopy(int type, OvFirmwareItem &out) const;

    QList<OvFirmwareItem *> items;
    qint64 timeStamp = -1;
    mutable QMutex mutex;

private:
    Q_DISABLE_COPY(OvFirmRemFileInfo)
};

#endif // OVFIRMREMFILEINFO_H
