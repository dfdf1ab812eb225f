#ifndef FWPARACFGPAGEFORM_H
#define FWPARACFGPAGEFORM_H

#include "ovpagecontainer.h"

// The fixed-wing tab (vehicle types 2 and 3): attitude, airspeed, height,
// lateral guidance, runway take-off and landing, height double loop. Its
// icons follow the language from setTitle() on; no batch item runs for
// another vehicle type.
class FWParaCfgPageForm : public OvPageContainer
{
    Q_OBJECT
public:
    // The page kinds, in list order; later rows fill their factory cells.
    static const QVector<Row> &pageRows();

    FWParaCfgPageForm(QWidget *parent, MsgLooper *looper, const QVector<Row> &rows = pageRows());

protected:
    int batchSlotsScanned() const override;
};

#endif // FWPARACFGPAGEFORM_H
