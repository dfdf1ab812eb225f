/*
 * Builds the simulation-mode page in code: a group box holding a lamp, a label and one checkable
 * button, plus an enter action and a leave action. The button's checked state selects which action
 * runs and which text it shows. m_state records the last direction asked for. actionFinished()
 * undoes the button state on a failed or timed-out reply: a failed enter sends leave, and a failed
 * leave shows the button checked again.
 */
#include "simulationmodeform.h"

#include "ovtwinklelabel.h"

#include "ovfcsprotocolbase.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace {

QByteArray simulationRequest(OVFcsProtocolBase *p, const QByteArray &code)
{
    // len starts as the code's length and is then the length bytes() copies from sub.
    uchar len = uchar(code.size());
    const uchar *sub = p->enterExitSimulation(reinterpret_cast<const uchar *>(code.constData()), len);
    return OvParamCommand::bytes(sub, len);
}

} // namespace

const QByteArray &SimulationModeForm::enterCode()
{
    // A function-local static, so the returned reference stays valid for the whole run.
    static const QByteArray code = QByteArray::fromHex("5a4d53494e31");
    return code;
}

const QByteArray &SimulationModeForm::leaveCode()
{
    static const QByteArray code = QByteArray::fromHex("5a4d534f5554");
    return code;
}

QVector<OvParamAction> SimulationModeForm::actionTable()
{
    OvParamAction enter;
    enter.titleKey = QStringLiteral("BtnEnterSimulation");
    enter.request = [](OVFcsProtocolBase *p) { return simulationRequest(p, enterCode()); };
    enter.replyId = OVFcsProtocolBase::ID_SIMULATION;
    enter.timeoutMs = 1000;
    enter.lamp = QStringLiteral("label_SIMModeRxDataIcon");
    enter.logLevel = OvParamAction::Fatal;
    enter.sentLine = QStringLiteral("Enter to Simulation");
    enter.resultLine = QStringLiteral("%s to Enter Simulation");

    // Copying enter keeps its reply id, timeout, lamp and fatal log level; only the title,
    // request, log lines and failure text differ, and only leave has its own failure text.
    OvParamAction leave = enter;
    leave.titleKey = QStringLiteral("BtnExistSimulation");
    leave.request = [](OVFcsProtocolBase *p) { return simulationRequest(p, leaveCode()); };
    leave.sentLine = QStringLiteral("Exit to Simulation");
    leave.resultLine = QStringLiteral("%s to Exit Simulation");
    leave.failedText = QStringLiteral("MsgSimulationLeaveFailed");
    return {enter, leave};
}

QVector<OvText> SimulationModeForm::textTable()
{
    return {
        {"groupBox_SIMMode", {"GpbSimulationMode"}},
        {"label_SimulationMode", {"LabSimulation"}},
    };
}

SimulationModeForm::SimulationModeForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper)
{
    setObjectName(QStringLiteral("SimulationModeForm"));
    setFixedSize(824, 562);
    QFont pageFont = font();
    pageFont.setPointSize(10);
    setFont(pageFont);

    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBox_SIMMode"));
    m_group->setGeometry(10, 10, 420, 90);
    m_group->setAlignment(Qt::AlignHCenter);
    QFont groupFont = m_group->font();
    groupFont.setPointSize(9);
    m_group->setFont(groupFont);

    m_lamp = new OvTwinkleLabel(m_group);
    m_lamp->setObjectName(QStringLiteral("label_SIMModeRxDataIcon"));
    m_lamp->setFixedSize(30, 30);
    m_lamp->setFrameShape(QFrame::Box);
    m_label = new QLabel(m_group);
    m_label->setObjectName(QStringLiteral("label_SimulationMode"));
    m_button = new QToolButton(m_group);
    // connectSlotsByName() binds on_btn_EnterExistSIMMode_clicked to this name; the lamp and label
    // names match the action table and the text table.
    m_button->setObjectName(QStringLiteral("btn_EnterExistSIMMode"));
    m_button->setCheckable(true);
    m_button->setMinimumWidth(170);
    auto *row = new QHBoxLayout(m_group);
    row->addWidget(m_lamp);
    row->addWidget(m_label, 1);
    row->addWidget(m_button);

    // Must follow creation of the children, since it connects only the objects that exist at this
    // point.
    QMetaObject::connectSlotsByName(this);
    setActions(actionTable());
    setTexts(textTable());
    applyTexts(textTable());
    showButton();
}

void SimulationModeForm::showButton()
{
    // Checked means in or entering simulation, so the button then offers to leave.
    m_button->setText(tr(m_button->isChecked() ? "BtnExistSimulation" : "BtnEnterSimulation"));
}

void SimulationModeForm::retranslate()
{
    OvParamPage::retranslate();
    setWindowTitle(tr("Form"));
    showButton();
}

bool SimulationModeForm::exportToXml(QDomElement &parent, QDomDocument &doc)
{
    KrPrivateWidget::exportToXml(parent, doc);
    return true;
}

bool SimulationModeForm::exportToJson(QJsonObject &root)
{
    KrPrivateWidget::exportToJson(root);
    return true;
}

void SimulationModeForm::on_btn_EnterExistSIMMode_clicked(bool checked)
{
    m_state = checked ? Entering : Leaving;
    showButton();
    runAction(checked ? Enter : Leave);
}

void SimulationModeForm::actionFinished(int action, int status, bool timedOut)
{
    // Success needs status 0 and a reply in time; anything else rolls back below.
    const bool ok = status == 0 && !timedOut;
    if (ok)
        return;
    if (action == Enter) {
        // The controller may have half entered: take it back out.
        m_button->setChecked(false);
        // setChecked() does not emit clicked, so the slot is called directly; it sets m_state to
        // Leaving and runs Leave.
        on_btn_EnterExistSIMMode_clicked(false);
    } else {
        // Not known to be out of simulation: show it on, so that leaving
        // can be tried again.
        m_button->setChecked(true);
        // m_state stays Leaving, and the button offers leaving again.
        showButton();
    }
}
