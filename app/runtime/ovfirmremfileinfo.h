#ifndef OVFIRMREMFILEINFO_H
#define OVFIRMREMFILEINFO_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

// One entry of the firmware update reminder's file: which firmware is
// offered for which vehicle type, and where to get it.
struct OvFirmRemItem
{
    int vehicleType = 0;
    QString version;
    QString url;
    QString notes;
};

// What the firmware update reminder knows about its reminder file: the
// entries read from it and the file's time stamp (-1 while none is known).
// The object owns its entries and deletes them with itself.
class OvFirmRemFileInfo
{
public:
    OvFirmRemFileInfo();
    virtual ~OvFirmRemFileInfo();

    // Deletes every entry and empties the list.
    void clearItems();

    QList<OvFirmRemItem *> items;
    qint64 timeStamp = -1;

private:
    Q_DISABLE_COPY(OvFirmRemFileInfo)
};

#endif // OVFIRMREMFILEINFO_H
