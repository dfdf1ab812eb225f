#ifndef INSTALLWIZARDFORM_H
#define INSTALLWIZARDFORM_H

#include "imsghandler.h"
#include "krprivatewidget.h"

#include <array>
#include <functional>

class AssignControlForm;
class BasicFlightCaverBaseForm;
class BasicProfileFlightForm;
class CaliMagPageForm;
class FirmwareDetectForm;
class InstallParaForm;
class OvParamPage;
class QDomDocument;
class QDomElement;
class QJsonObject;
class QListWidgetItem;

namespace Ui {
class InstallWizardForm;
}

// The installation wizard: a frameless child widget the main window lays
// over its area, leading the operator through the first installation one
// step page at a time (firmware detection, installation parameters, actuator
// assignment on fixed wings and quad-planes, basic flight profile, basic
// flight limits, magnetometer calibration), with the list of steps on the
// left coloured by whether each step is done.
//
// The wizard owns its step pages: instances of their own, apart from the
// main window's pages of the same classes, sharing the main window's looper
// and protocol object and taking part in no batch. A step's state is read
// from its page when the operator leaves the page (list, Back, Next) or
// when a whole-set file is imported into the steps.
//
// A whole-set import goes through the main window: the firmware step's
// Import asks with importAllParaFromFile(bool); the main window chooses the
// file, imports it into its own pages and hands the path back through
// feedbackLocalFilePath(QString&), which shows it on the firmware step and
// then imports it into the steps here. The steps take it by the station's
// rules: a file that does not parse, holds no version section or was
// written for another vehicle type changes no step (the log says why; the
// main window's box said it for its own import); an accepted one is read
// between every parameter page's beginFileImport() and endFileImport(), so
// what it lacks the controller keeps and no upload of a step sends it.
// The steps' pages are holders of the controller's records like any page
// on the link (OvParamPage::holdersOn()): an import the main window makes
// on its own (from the information page) reaches them too. What they held
// is from before it, and the blocks the file gave are theirs, so no Upload
// of a step sends what was read from another aircraft.
//
// Quit asks whether to leave; on Yes the wizard closes and emits
// quitGuideForm() from within its own slot: the receiver must not delete
// the wizard at once (deleteLater()).
class InstallWizardForm : public KrPrivateWidget, public IMsgHandler
{
    Q_OBJECT
public:
    // The steps in list and page order.
    enum Step : int {
        FirmwareStep = 0,
        InstallationStep,
        AssignmentStep, // fixed wing and quad-plane only
        ProfileStep,
        LimitsStep,
        CalibrationStep,
        StepCount
    };
    // A step's state and the colour of its list item.
    enum State : int { NotDone = 0, Failed = 1, Done = 2 };

    InstallWizardForm(QWidget *parent, MsgLooper *looper);
    ~InstallWizardForm() override;

    void retranslate() override;
    // Hands the compass state to the calibration step.
    void setCompassState(int state);
    // The looper thread: the step pages receive for themselves.
    void onReceive(const tdu1 *package, int length, bool ok) override;

    // Complete: every step built is done.
    bool isCompleted() const;

    // For the main window and tests: the vehicle type the wizard was built
    // for, its steps (null where not built), a step's state, list row and
    // translation key, and the list text's background colour of a state.
    int wizardVehicleType() const { return vehicleType; }
    FirmwareDetectForm *firmwarePage() const { return firmwareForm; }
    InstallParaForm *installationPage() const { return installForm; }
    AssignControlForm *assignmentPage() const { return assignForm; }
    BasicProfileFlightForm *profilePage() const { return profileForm; }
    BasicFlightCaverBaseForm *limitsPage() const { return limitsForm; }
    CaliMagPageForm *calibrationPage() const { return caliMagForm; }
    KrPrivateWidget *stepPage(Step step) const;
    int stepStateOf(Step step) const { return stepState[step]; }
    // The list row of a step, -1 when the step is not built.
    int rowOf(Step step) const;
    static const char *stepKey(Step step);
    static QColor stateColor(int state);
    const QString &lastImportPath() const { return importFilePath; }
    // Every parameter page of the steps, the pages within them too.
    QList<OvParamPage *> parameterPages() const;

signals:
    void updateCompassState(int state);
    void importAllParaFromFile(bool withAssignControl);
    void feedbackLocalFilePath(QString &path);
    void quitGuideForm();

public slots:
    void on_BtnBack_clicked();
    void on_BtnNext_clicked();
    void on_BtnQuit_clicked();
    void switchWidget(QListWidgetItem *current, QListWidgetItem *previous);
    void onImportAllParaFromFile(bool withAssignControl);
    void onGetLocalFileName(QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void initNavigation();
    void createPages();
    void resetStepStates();
    // The page, or a scroll area holding it when it is larger than the
    // page stack.
    QWidget *fitToStack(QWidget *page);
    void updateNavButtons();
    void setStepColor(Step step, int state);
    // Reads a step's state from its page and shows it; nothing for a step
    // not built.
    void refreshStep(Step step);
    // The step shown in a list row; nothing for a row outside the list.
    void refreshStepState(int row);
    int computeState(Step step) const;
    // The step a list row shows (StepCount outside the list).
    Step stepAtRow(int row) const;

    void importFromLocalFile();
    // 1 XML, 2 JSON, 0 any other suffix (compared as written).
    static int fileFormatFromSuffix(const QString &path);
    // Reads the file of importFilePath whole and checks it before any step
    // sees it: a suffix of the two forms, XML that parses or a JSON object,
    // a version section naming this vehicle type. Returns why the file is
    // refused, for the log; empty when it is accepted (then `xml` or `json`
    // holds it).
    QString readSetFile(QDomDocument *xml, QJsonObject *json) const;
    // The steps' part of an accepted file, read between the start and the
    // end of a whole-set import on every parameter page of the wizard.
    void importIntoSteps(const std::function<void()> &readSteps);
    void importStepsFromXml(const QDomElement &root);
    void importStepsFromJson(const QJsonObject &root);
    // A section the JSON file holds in a "Basic" object, or else (as the
    // station writes it) at its top level: the object the page reads.
    static bool jsonSection(const QJsonObject &root, const QString &key, QJsonObject *out);

    Ui::InstallWizardForm *ui;
    int vehicleType;
    FirmwareDetectForm *firmwareForm = nullptr;
    InstallParaForm *installForm = nullptr;
    AssignControlForm *assignForm = nullptr;
    BasicProfileFlightForm *profileForm = nullptr;
    BasicFlightCaverBaseForm *limitsForm = nullptr;
    CaliMagPageForm *caliMagForm = nullptr;
    std::array<QListWidgetItem *, StepCount> stepItems{};
    std::array<int, StepCount> stepState{};
    QString importFilePath;
    bool importAssignControl = false;
};

#endif // INSTALLWIZARDFORM_H
