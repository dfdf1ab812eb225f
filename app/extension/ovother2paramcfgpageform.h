#ifndef OVOTHER2PARAMCFGPAGEFORM_H
#define OVOTHER2PARAMCFGPAGEFORM_H

#include "ovpagecontainer.h"

// The extension tab: camera, flight-parameter, check, terminal-guidance
// (fixed wing with the missile-control switch), fuel-curve, voltmeter,
// follow-flight and obstacle-avoidance pages. Its pages are built by
// initPages(), after the title; they write straight into the section (XML)
// or root (JSON) they are given, and the whole-set import comes through the
// report operations.
class OvOther2ParamCfgPageForm : public OvPageContainer
{
    Q_OBJECT
public:
    // The page kinds, in list order; later rows fill their factory cells.
    static const QVector<Row> &pageRows();

    OvOther2ParamCfgPageForm(QWidget *parent, MsgLooper *looper,
                             const QVector<Row> &rows = pageRows());

    // Builds the pages (once) and hands them the batch handler.
    void initPages(IDownUpTaskHandler *handler);
};

#endif // OVOTHER2PARAMCFGPAGEFORM_H
