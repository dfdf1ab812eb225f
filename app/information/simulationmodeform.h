#ifndef SIMULATIONMODEFORM_H
#define SIMULATIONMODEFORM_H

#include "ovparampage.h"

class QGroupBox;
class QLabel;
class QToolButton;
class OvTwinkleLabel;

// Switches the controller into and out of its simulation mode with one
// toggle button: [0xFE][6][guard code], one fixed code to enter and another
// to leave, each an action waiting for the controller's status and logged
// at the fatal level. A failed enter sends the leave command at once; a
// failed leave shows the button on again (the controller may still
// simulate), so the operator sees the real state and can try again.
class SimulationModeForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Action : int { Enter = 0, Leave = 1 };
    enum State : int { Idle = 0, Entering = 1, Leaving = 2 };

    // The guard codes the controller expects.
    static const QByteArray &enterCode();
    static const QByteArray &leaveCode();

    SimulationModeForm(QWidget *parent, MsgLooper *looper);

    static QVector<OvParamAction> actionTable();
    static QVector<OvText> textTable();

    void retranslate() override;
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override;
    bool exportToJson(QJsonObject &root) override;

    State state() const { return m_state; }

private slots:
    void on_btn_EnterExistSIMMode_clicked(bool checked);

protected:
    void actionFinished(int action, int status, bool timedOut) override;

private:
    void showButton();

    QGroupBox *m_group;
    OvTwinkleLabel *m_lamp;
    QLabel *m_label;
    QToolButton *m_button;
    State m_state = Idle;
};

#endif // SIMULATIONMODEFORM_H
