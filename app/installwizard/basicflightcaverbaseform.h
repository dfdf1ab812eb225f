#ifndef BASICFLIGHTCAVERBASEFORM_H
#define BASICFLIGHTCAVERBASEFORM_H

#include "ovparampage.h"

// The common part of the installation wizard's basic-flight-limits steps
// (fixed wing, multirotor, quad-plane). Each step moves a few whole control
// blocks that other pages edit in full (the RC page's stick limits, the
// fixed-wing height, guidance and airspeed loops, the multirotor position,
// attitude and height loops) and lets the operator change only their limit
// fields: the blocks are those pages' own tables, every other field carried
// without an editor. One button pair moves all of a step's blocks in one
// walk; the blocks are read from a whole-set parameter file under the paths
// the station writes them to (XML from the document element, JSON as the
// flat top-level keys).
class BasicFlightCaverBaseForm : public OvParamPage
{
    Q_OBJECT
public:
    // The blocks a step can show.
    enum Section : int {
        YokeMode = 0, // 0x01 / 0x21 / 0x81 by vehicle type
        FwHeight,     // 0x33
        FwGuiCtrl,    // 0x34
        FwAirSpeed,   // 0x32
        MrLocAttitude, // 0x14
        MrAttitude,   // 0x11
        MrVVel,       // 0x13
        MrLocVelocity // 0x15
    };

    // One limit editor: the section, the field as its owning page names it
    // ("YawChannel/Limit" for a field of a channel) and the stem of its row
    // ("spinBox_<stem>Value", "label_<stem>Range").
    struct Limit
    {
        Section section;
        const char *field;
        const char *stem;
    };

    // The log lines a step names itself with.
    struct Lines
    {
        const char *uploadStart;    // "Upload Basic Caver ... parameter[%s][%s]"
        const char *downloaded;     // "Successful to download ...[0x%x]"
        const char *downloadFailed; // "Failed to download ...[0x%x]"
        const char *uploaded;       // "%s to upload Yoke Mode ... 0x%x"
    };

    // A step's blocks in transfer order: the sections given, the first on
    // the page's button pair with the others chained after it, only the
    // limits listed with editors. `vehicleType` fixes the block ids that
    // the log lines carry.
    static QVector<OvParamBlock> blockTable(int vehicleType, const QVector<Section> &order,
                                            const QVector<Limit> &limits, const Lines &lines);

    // Every block of the step holds values read from the controller or a
    // file: the wizard's step is done and an upload is permitted.
    bool paramSynced() const;

protected:
    BasicFlightCaverBaseForm(QWidget *parent, MsgLooper *looper);

    // The page's buttons: the whole walk in one direction.
    void downloadAll() { downloadBlock(0); }
    void uploadAll() { uploadBlock(0); }
};

#endif // BASICFLIGHTCAVERBASEFORM_H
