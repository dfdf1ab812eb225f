#ifndef OVOTHER2VOLTMETERPROPARAMFORM_H
#define OVOTHER2VOLTMETERPROPARAMFORM_H

#include "ovparampage.h"

namespace Ui {
class OvOther2VoltmeterProParamForm;
}

// Voltage protection of the controller's four voltmeter channels, every
// vehicle type: one block per channel (0x0F20..0x0F23, 18 bytes), three
// protection levels each, a voltage (f32, V) and a trigger delay (u16 in ms,
// edited in whole seconds). Only replies are logged. In the files a channel
// is "VoltmeterProtect_<index>" in XML (0..3) and "VoltmeterProtect_<number>"
// in JSON (1..4, a direct member only); a channel a file lacks is reported
// with its number.
class OvOther2VoltmeterProParamForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Chan1 = 0, Chan2 = 1, Chan3 = 2, Chan4 = 3 };

    OvOther2VoltmeterProParamForm(QWidget *parent, MsgLooper *looper);
    ~OvOther2VoltmeterProParamForm() override;

    static QVector<OvParamBlock> blockTable();

    // The level labels are the level's name and what the row sets.
    void retranslate() override;

private:
    Ui::OvOther2VoltmeterProParamForm *ui;
};

#endif // OVOTHER2VOLTMETERPROPARAMFORM_H
