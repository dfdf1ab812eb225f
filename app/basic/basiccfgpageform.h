#ifndef BASICCFGPAGEFORM_H
#define BASICCFGPAGEFORM_H

#include "ovpagecontainer.h"

class KrCtrlConfigBase;

// The basic-configuration tab: the sub-pages the connected airframe needs
// (vehicle type of the looper's protocol, tilt-rotor switch) behind a column
// of icons. Everything but two hooks is the page container's: the
// fixed-wing/quad-plane assignment page is imported only while
// importAsgCtrl is set, and the batch walk leaves the tilt-rotor slot out
// for fixed wing and quad-plane without the tilt-rotor switch (and runs no
// item for any other vehicle type).
class BasicCfgPageForm : public OvPageContainer
{
    Q_OBJECT
public:
    // Batch slots (the index of the block counts).
    enum : int { SlotCount = 11 };

    using SubPage = Row;

    // The sub-pages in creation order (also the order of the icons, the
    // stack entries, the titles and the texts).
    static const QVector<SubPage> &subPages();
    // Whether an import reads a row, given the import-with-assignment flag.
    static bool rowImported(const SubPage &row, int vehicleType, bool tiltRotor,
                            bool importAsgCtrl);
    static QString iconPath(const QString &icon, bool chinese);

    BasicCfgPageForm(QWidget *parent, MsgLooper *looper, KrCtrlConfigBase *yokeCtrlConfig);

    // The RC receiver's link settings, for the RC test page.
    KrCtrlConfigBase *yokeConfig() const { return yokeCtrlConfig; }

    // Whether the next import includes the fixed-wing/quad-plane assignment
    // page; set by the caller before every import.
    bool importAsgCtrl;

protected:
    bool importGate() const override { return importAsgCtrl; }
    int batchSlotsScanned() const override;

private:
    KrCtrlConfigBase *yokeCtrlConfig;
};

#endif // BASICCFGPAGEFORM_H
