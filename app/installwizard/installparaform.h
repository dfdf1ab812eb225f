#ifndef INSTALLPARAFORM_H
#define INSTALLPARAFORM_H

#include "ovparampage.h"

namespace Ui {
class InstallParaForm;
}

// The installation wizard's installation step: the controller's mounting
// attitude, the position of its GPS antenna, the compass type and the GPS
// redundancy, each read and written with a command pair of its own.
class InstallParaForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Attitude = 0, Antenna = 1, MagType = 2, GpsRed = 3 };

    InstallParaForm(QWidget *parent, MsgLooper *looper);
    ~InstallParaForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;
    // The guide's section of a whole-set file.
    bool importFromXml(const QDomElement &parent) override;
    bool importFromJson(const QJsonObject &root) override;

    // True once every block was read from the controller or a file; the
    // same is written to `synced`.
    bool isAllParaSynced(bool *synced);

private:
    Ui::InstallParaForm *ui;
};

#endif // INSTALLPARAFORM_H
