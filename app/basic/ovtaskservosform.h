#ifndef OVTASKSERVOSFORM_H
#define OVTASKSERVOSFORM_H

#include "ovparampage.h"

#include <array>
#include <functional>

namespace Ui {
class OvTaskServosForm;
}

class QCheckBox;
class QLabel;
class QSpinBox;

// The task servo page of the basic configuration: the default start position
// of every task servo output, in percent or "use the unload value". Three
// blocks of little-endian int16 values in hundredths of a percent, -32768
// standing for the unload value: PWM outputs (0x0EA0, 14), SBUS outputs
// (0x0EA1, 16) and D-BUS outputs (0x0EA2, 32). Each group shows one output
// at a time, picked by its index editor.
//
// The board's hardware family decides which of the PWM and D-BUS blocks the
// page works with beside SBUS (its output set): PWM on families 4 and 5
// (groups only from firmware 2.19.0 on), D-BUS on family 7, no group on
// other boards. The two groups share one place in the form. Both exports
// write the block of the output set and the SBUS block; both imports read
// the set's block, or, while no board has fixed the set, whichever of the
// two the file holds (which then becomes the set).
class OvTaskServosForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { DBus = 0, Pwm = 1, SBus = 2 };

    OvTaskServosForm(QWidget *parent, MsgLooper *looper);
    ~OvTaskServosForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    int blockCount(bool download) override;
    void setBatchMode(int mode) override;
    // Item 0 is the output set's block, item 1 the SBUS block.
    bool execute(bool download, int index) override;

    void retranslate() override;
    bool importFromXml(const QDomElement &parent) override;
    bool importFromJson(const QJsonObject &root) override;
    // What is read is always shown: `show` is not consulted.
    bool importFromXmlReport(const QDomElement &parent, bool show) override;
    bool importFromJsonReport(const QJsonObject &root, bool show) override;
    void refreshDeviceInfo() override;

    // The block beside SBUS (DBus or Pwm).
    int outputSet() const { return m_set; }
    // Number of outputs of a block (32, 14, 16).
    static int outputCount(int block);
    static QVector<OvParamBlock> blockTable();

    // Value of output k (1..N) of a block's working copy; 0 for an output
    // the block does not have.
    int workingValue(int block, int output) const;

    // The value that makes an output take its unload value.
    static constexpr int UseUnloadValue = -32768;

protected:
    bool blockAvailable(int block) const override;
    // Both file forms carry the output set's block and the SBUS block.
    bool blockInFile(int block, bool json) const override;
    void recordShown(int block, int record) override;

private slots:
    void on_btnDBusDspDownload_clicked();
    void on_btnDBusDspUpload_clicked();
    void on_chkUseUnloadValue_clicked();
    void on_btnPwmDspDownload_clicked();
    void on_btnPwmDspUpload_clicked();
    void on_chkPwmUseUnloadValue_clicked();
    void on_btnSBusDspDownload_clicked();
    void on_btnSBusDspUpload_clicked();
    void on_chkSBusUseUnloadValue_clicked();

private:
    // The editors of one block's group.
    struct Group
    {
        QSpinBox *index = nullptr;
        QSpinBox *startPos = nullptr;
        QCheckBox *useUnload = nullptr;
        QLabel *indexRange = nullptr;
        QLabel *startPosRange = nullptr;
        QString limitsSection; // group element in the limits file
        tIntSpinCfg indexCfg;
        tIntSpinCfg startPosCfg;
        bool marked = false; // start position shows a value it cannot hold
    };

    void setUpEditors();
    void loadLimits();
    void applyLimits();
    // The output the index editor picks, or 0 when it picks none.
    int currentOutput(int block) const;
    // Shows the picked output in the group; never writes the working copy.
    void showOutput(int block);
    void onIndexChanged(int block);
    void onStartPosEdited(int block);
    void onUseUnloadClicked(int block);
    void updateEditorStates(int block);
    void showSetGroups();
    void setOutputSet(int set);

    // One block from a file into scratch (starting from its kept copy):
    // Absent, Failed, Read or NoValues (written without values: left as it is).
    // `given`: the bits the file's values give.
    int readFileRecord(const FileRecord &in, int block, QByteArray &scratch, int &verNo,
                       QByteArray &given);
    // Reads the set's block (or, while the set is open, the other one) and
    // the SBUS block with `read`; adds a report line per block missing or
    // unreadable.
    bool importBlocksWith(
        const std::function<int(int block, QByteArray &scratch, int &verNo, QByteArray &given)> &read);

    Ui::OvTaskServosForm *ui;
    std::array<Group, 3> m_groups;
    int m_set;
    bool m_setFixed;     // the board's family decides the output set
    bool m_groupsShown;  // the board has task servo outputs
    int m_blockCount;
};

#endif // OVTASKSERVOSFORM_H
