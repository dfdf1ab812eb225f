#ifndef ADVANCEDCFGPAGEFORM_H
#define ADVANCEDCFGPAGEFORM_H

#include "ovpagecontainer.h"

// The advanced-configuration tab: take-off and landing, protection,
// attitude smoothing, serial-port, payload, flight-phase and quad-plane
// conversion pages. Its whole-set import comes through the report
// operations (the "Advanced" section, the JSON root); the datalink page
// receives the plane mark.
class AdvancedCfgPageForm : public OvPageContainer
{
    Q_OBJECT
public:
    // The page kinds, in list order; later rows fill their factory cells.
    static const QVector<Row> &pageRows();

    AdvancedCfgPageForm(QWidget *parent, MsgLooper *looper,
                        const QVector<Row> &rows = pageRows());
};

#endif // ADVANCEDCFGPAGEFORM_H
