#ifndef OVOTHER2PARAMCFGPAGEFORM_H
#define OVOTHER2PARAMCFGPAGEFORM_H

#include "ovpagecontainer.h"
#include "ovparamblock.h"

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

    // A block of one of the tab's pages in a group box of its own, its lamp
    // and buttons named the tab's way: "lab<base>RxDataIcon",
    // "btn<base>Download", "btn<base>Upload".
    static OvParamBlock pageBlock(const QString &key, const QString &titleKey, uint vehicles, uint id,
                                  int length, const QString &group, const QString &base)
    {
        OvParamBlock b = OvParamBlock::inGroup(key, titleKey, vehicles, id, length, group, QString());
        b.lamp = QStringLiteral("lab%1RxDataIcon").arg(base);
        b.downloadButton = QStringLiteral("btn%1Download").arg(base);
        b.uploadButton = QStringLiteral("btn%1Upload").arg(base);
        return b;
    }

    OvOther2ParamCfgPageForm(QWidget *parent, MsgLooper *looper,
                             const QVector<Row> &rows = pageRows());

    // Builds the pages (once) and hands them the batch handler.
    void initPages(IDownUpTaskHandler *handler);
};

#endif // OVOTHER2PARAMCFGPAGEFORM_H
