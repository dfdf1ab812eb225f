#include "installparaform.h"

#include "ui_installparaform.h"

InstallParaForm::InstallParaForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::InstallParaForm)
{
    ui->setupUi(this);
}

InstallParaForm::~InstallParaForm()
{
    delete ui;
}

void InstallParaForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
}

void InstallParaForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

bool InstallParaForm::importFromXml(const QDomElement &parent)
{
    Q_UNUSED(parent)
    return false;
}

bool InstallParaForm::importFromJson(const QJsonObject &root)
{
    Q_UNUSED(root)
    return false;
}

bool InstallParaForm::isAllParaSynced(bool *synced)
{
    if (synced)
        *synced = false;
    return false;
}
