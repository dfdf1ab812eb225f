#ifndef MRPARACFGPAGEFORM_H
#define MRPARACFGPAGEFORM_H

#include "ovpagecontainer.h"

// The multirotor tab (vehicle types 1 and 3): the tuning pages of the
// angular-rate, attitude, vertical-velocity, horizontal-velocity and
// height-overload loops, and a place for the position-overload page. The
// attitude page writes its JSON blocks into the object "MRAttitude"; the
// angular-rate page's report carries no lines of its own.
class MRParaCfgPageForm : public OvPageContainer
{
    Q_OBJECT
public:
    // The page kinds, in list order; later rows fill their factory cells.
    static const QVector<Row> &pageRows();

    MRParaCfgPageForm(QWidget *parent, MsgLooper *looper, const QVector<Row> &rows = pageRows());
};

#endif // MRPARACFGPAGEFORM_H
