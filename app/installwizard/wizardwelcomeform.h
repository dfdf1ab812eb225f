#ifndef WIZARDWELCOMEFORM_H
#define WIZARDWELCOMEFORM_H

#include "krprivatewidget.h"

namespace Ui {
class WizardWelcomeForm;
}

// The page shown before the installation wizard: a title, what the wizard
// does, a warning about the power system and the servos, Start and Quit.
// The main window builds it hidden as a frameless child widget over its
// area and shows it from the help menu; Start asks the main window for the
// wizard (createInstallGuidePage()) and hides the page; a confirmed Quit
// hides it as well. The page sends and receives nothing.
class WizardWelcomeForm : public KrPrivateWidget
{
    Q_OBJECT
public:
    explicit WizardWelcomeForm(QWidget *parent);
    ~WizardWelcomeForm() override;

    void retranslate() override;

signals:
    void createInstallGuidePage();

public slots:
    void on_BtnStart_clicked();
    void on_BtnQuit_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupContentView();

    Ui::WizardWelcomeForm *ui;
};

#endif // WIZARDWELCOMEFORM_H
