/*
 * Builds the installation wizard and carries the operator through its steps. Each built step adds
 * one list item and one page to the stack in the same iteration, so a list row and a stack index
 * always name the same step; code below converts between them on that basis. A step's state is
 * worked out from its page only when that page is left or after an import, and it sets the colour
 * of the step's list item. A whole-set import arrives as a path from feedbackLocalFilePath and is
 * checked by readSetFile. Once accepted, it is read into the steps between every parameter page's
 * beginFileImport() and endFileImport().
 */
#include "installwizardform.h"
#include "ui_installwizardform.h"

#include "assigncontrolform.h"
#include "basicflightcaverfwform.h"
#include "basicflightcavermrform.h"
#include "basicflightcaverqpform.h"
#include "basicprofileflightform.h"
#include "calimagpageform.h"
#include "firmwaredetectform.h"
#include "installparaform.h"
#include "msglooper.h"
#include "ovdialogservice.h"
#include "ovfcsprotocolbase.h"
#include "ovfirmwaremodels.h"
#include "ovlogger.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonParseError>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtXml/QDomDocument>

namespace {

const char *const kBackground = ":/images/installwizard/InstallWizardBackground.png";

// Null when there is no looper or when its protocol is not an OVFcsProtocolBase; every step page
// is then handed that null.
OVFcsProtocolBase *protocolOf(MsgLooper *looper)
{
    return looper ? dynamic_cast<OVFcsProtocolBase *>(looper->protocol) : nullptr;
}

// The version section of a whole-set file: the information section's
// "GNCVerInfo" (in XML it holds the version page's element of that name).
QDomElement versionSection(const QDomElement &root)
{
    return root.firstChildElement(QStringLiteral("Information"))
        .firstChildElement(QStringLiteral("GNCVerInfo"));
}

QJsonObject versionSection(const QJsonObject &root)
{
    return root.value(QStringLiteral("Information"))
        .toObject()
        .value(QStringLiteral("GNCVerInfo"))
        .toObject();
}

// Used only in the refusal text of readSetFile. The numbers are those the vehicle-type checks
// below compare against.
const char *vehicleName(int type)
{
    switch (type) {
    case 1: return "multirotor";
    case 2: return "fixed wing";
    case 3: return "quad-plane";
    default: return "unknown";
    }
}

} // namespace

// vehicleType is read once here (0 without a looper or protocol) and fixes which steps and which
// limits page are built for the wizard's lifetime.
InstallWizardForm::InstallWizardForm(QWidget *parent, MsgLooper *looper)
    : KrPrivateWidget(parent, looper),
      ui(new Ui::InstallWizardForm),
      vehicleType(looper && looper->protocol ? looper->protocol->protocolType() : 0)
{
    ui->setupUi(this);
    // A child widget laid over the main window, without a frame.
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    // Order matters: resetStepStates can only colour items that createPages has already made,
    // because setStepColor skips null items.
    initNavigation();
    createPages();
    resetStepStates();
}

InstallWizardForm::~InstallWizardForm()
{
    // No package may reach a page that is going away; the pages die with
    // the widget tree after this.
    if (looper) {
        // Steps that were not built give a null page, and the dynamic_cast of null is null, so
        // they are skipped.
        for (int s = 0; s < StepCount; ++s)
            if (auto *handler = dynamic_cast<IMsgHandler *>(stepPage(Step(s))))
                looper->unregisterHandler(handler);
        looper->unregisterHandler(this);
    }
    delete ui;
}

const char *InstallWizardForm::stepKey(Step step)
{
    static const char *const keys[StepCount] = {
        QT_TR_NOOP("LabFirmwareDetect"),     QT_TR_NOOP("LabInstallPara"),
        QT_TR_NOOP("LabAssignControl"),      QT_TR_NOOP("LabFlightBasicProfile"),
        QT_TR_NOOP("LabBasicFlyCaver"),      QT_TR_NOOP("LabMagCalibrate"),
    };
    // A step outside the enum gets an empty key rather than reading past the table.
    return step >= 0 && step < StepCount ? keys[step] : "";
}

// NotDone and any unknown value give white.
QColor InstallWizardForm::stateColor(int state)
{
    switch (state) {
    case Failed:
        return QColor(219, 83, 37);
    case Done:
        return QColor(119, 208, 66);
    default:
        return QColor(255, 255, 255);
    }
}

KrPrivateWidget *InstallWizardForm::stepPage(Step step) const
{
    switch (step) {
    case FirmwareStep:
        return firmwareForm;
    case InstallationStep:
        return installForm;
    case AssignmentStep:
        return assignForm;
    case ProfileStep:
        return profileForm;
    case LimitsStep:
        return limitsForm;
    case CalibrationStep:
        return caliMagForm;
    default:
        return nullptr;
    }
}

void InstallWizardForm::initNavigation()
{
    ui->stackedWidget_Guide->setCurrentIndex(0);
    ui->BtnBack->setEnabled(false);
    ui->BtnNext->setEnabled(true);
}

void InstallWizardForm::createPages()
{
    ui->listWidget_Guide->setSpacing(3);
    ui->listWidget_Guide->setStyleSheet(QStringLiteral("background-color:rgb(238, 238, 238)"));
    OVFcsProtocolBase *protocol = protocolOf(looper);
    // An item as wide as the list leaves room for it inside its frame and
    // spacing, so every step shows whole.
    QListWidget *list = ui->listWidget_Guide;
    const int itemWidth = list->maximumWidth() - 2 * list->frameWidth() - 2 * list->spacing();

    for (int s = 0; s < StepCount; ++s) {
        const Step step = Step(s);
        // Outside vehicle types 2 and 3 the assignment step gets no item, page or stack slot.
        // Later steps then move up one row: on a multirotor, ProfileStep is row 2, not row 3.
        if (step == AssignmentStep && vehicleType != 2 && vehicleType != 3)
            continue;

        auto *item = new QListWidgetItem(tr(stepKey(step)), ui->listWidget_Guide);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setSizeHint(QSize(itemWidth, 80));
        item->setTextAlignment(Qt::AlignCenter);
        // stepItems is indexed by Step, not by row. A null entry marks a step that was not built.
        stepItems[step] = item;

        // Every step page is made and handed the link's protocol at once.
        const auto linked = [protocol](auto *form) {
            form->setProtocol(protocol);
            return form;
        };
        KrPrivateWidget *page = nullptr;
        switch (step) {
        case FirmwareStep:
            page = firmwareForm = linked(new FirmwareDetectForm(this, looper));
            break;
        case InstallationStep:
            page = installForm = linked(new InstallParaForm(this, looper));
            break;
        case AssignmentStep:
            page = assignForm = linked(new AssignControlForm(this, looper));
            break;
        case ProfileStep:
            page = profileForm = linked(new BasicProfileFlightForm(this, looper));
            break;
        case LimitsStep:
            // Type 3 selects the quad-plane form and type 2 the fixed-wing form; every other
            // value, 0 included, selects the multirotor form.
            if (vehicleType == 3)
                limitsForm = linked(new BasicFlightCaverQPForm(this, looper));
            else if (vehicleType == 2)
                limitsForm = linked(new BasicFlightCaverFWForm(this, looper));
            else
                limitsForm = linked(new BasicFlightCaverMRForm(this, looper));
            page = limitsForm;
            break;
        case CalibrationStep:
            page = caliMagForm = linked(new CaliMagPageForm(this, looper, true));
            break;
        default:
            break;
        }
        // The parameter steps follow the connected board and firmware, as
        // the main window's pages of the same classes do.
        if (auto *param = qobject_cast<OvParamPage *>(page))
            param->refreshDeviceInfo();
        // Added in the same iteration as the list item, which keeps the stack index equal to the
        // list row.
        ui->stackedWidget_Guide->addWidget(fitToStack(page));
        // Registration happens only with a looper; the destructor undoes it under the same
        // condition.
        if (looper)
            if (auto *handler = dynamic_cast<IMsgHandler *>(page))
                looper->registerHandler(handler);

        if (step == FirmwareStep) {
            connect(firmwareForm, &FirmwareDetectForm::importAllParaFromFile, this,
                    &InstallWizardForm::onImportAllParaFromFile);
            // The chosen file is shown before it is imported.
            connect(this, &InstallWizardForm::feedbackLocalFilePath, firmwareForm,
                    &FirmwareDetectForm::onShowLocalFileName);
            connect(this, &InstallWizardForm::feedbackLocalFilePath, this,
                    &InstallWizardForm::onGetLocalFileName);
        } else if (step == CalibrationStep) {
            connect(this, &InstallWizardForm::updateCompassState, caliMagForm,
                    &CaliMagPageForm::onUpdateCompassState);
        }
    }

    // Connected only after every item exists, so building the list calls no switchWidget. The
    // setCurrentRow(0) below then shows page 0 with a null previous item, so nothing is refreshed.
    connect(ui->listWidget_Guide, &QListWidget::currentItemChanged, this,
            &InstallWizardForm::switchWidget);
    ui->listWidget_Guide->setCurrentRow(0);
}

QWidget *InstallWizardForm::fitToStack(QWidget *page)
{
    // What the page needs at least: its minimum size where it sets one,
    // else what its layout asks for.
    const QSize hint = page->minimumSizeHint();
    // A minimum width or height of 0 means none was set, so the layout's hint is used for that
    // side.
    const QSize need(page->minimumWidth() > 0 ? page->minimumWidth() : hint.width(),
                     page->minimumHeight() > 0 ? page->minimumHeight() : hint.height());
    // Unless the stack is given a maximum size, this is the widget default, so no page gets
    // wrapped.
    const QSize room = ui->stackedWidget_Guide->maximumSize();
    if (need.width() <= room.width() && need.height() <= room.height())
        return page;
    // A page larger than the stack scrolls inside it.
    auto *area = new QScrollArea;
    // For example, "scrollArea_InstallParaForm".
    area->setObjectName(QStringLiteral("scrollArea_") + QLatin1String(page->metaObject()->className()));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

void InstallWizardForm::resetStepStates()
{
    for (int s = 0; s < StepCount; ++s) {
        // Every slot is reset, steps not built included, so isCompleted never reads an
        // uninitialised state.
        stepState[s] = NotDone;
        setStepColor(Step(s), NotDone);
    }
}

void InstallWizardForm::setStepColor(Step step, int state)
{
    if (QListWidgetItem *item = stepItems[step])
        item->setBackground(stateColor(state));
}

void InstallWizardForm::setCompassState(int state)
{
    if (caliMagForm)
        caliMagForm->setCompassState(state);
}

void InstallWizardForm::onReceive(const tdu1 *, int, bool)
{
}

void InstallWizardForm::retranslate()
{
    // Items hold the translated text, so each is rebuilt from its untranslated key.
    for (int s = 0; s < StepCount; ++s)
        if (QListWidgetItem *item = stepItems[s])
            item->setText(tr(stepKey(Step(s))));
    ui->BtnBack->setText(tr("BtnBack"));
    ui->BtnNext->setText(tr("BtnNext"));
    ui->BtnQuit->setText(tr("BtnQuit"));
    for (int s = 0; s < StepCount; ++s)
        if (KrPrivateWidget *page = stepPage(Step(s)))
            page->retranslate();
}

void InstallWizardForm::paintEvent(QPaintEvent *event)
{
    // QPixmap keeps the file's picture in its cache: loaded once.
    const QPixmap background(QString::fromLatin1(kBackground));
    QPainter painter(this);
    // Stretched to the widget's whole rectangle without keeping the aspect ratio.
    painter.drawPixmap(rect(), background.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    KrPrivateWidget::paintEvent(event);
}

// ---- Step states ----------------------------------------------------------

int InstallWizardForm::computeState(Step step) const
{
    // Filled in only by the two steps that report sync through isAllParaSynced.
    bool synced = false;
    switch (step) {
    case FirmwareStep:
        // The page pointers are dereferenced without a check: refreshStep calls this only for
        // steps whose page exists.
        return firmwareForm->firmwareChecked() ? Done : NotDone;
    case InstallationStep:
        // Three outcomes: false gives NotDone, true with synced gives Done, and true without
        // synced gives Failed.
        if (!installForm->isAllParaSynced(&synced))
            return NotDone;
        return synced ? Done : Failed;
    case AssignmentStep:
        if (!assignForm->isAllParaSynced(&synced))
            return NotDone;
        return synced ? Done : Failed;
    case ProfileStep:
        return profileForm->profileReplySeen() ? Done : NotDone;
    case LimitsStep:
        return limitsForm->paramSynced() ? Done : NotDone;
    case CalibrationStep:
        return caliMagForm->resultSent ? Done : NotDone;
    default:
        return NotDone;
    }
}

void InstallWizardForm::refreshStep(Step step)
{
    if (step < 0 || step >= StepCount || !stepPage(step))
        return;
    // The result is stored as well as shown, because isCompleted reads the stored value.
    stepState[step] = computeState(step);
    setStepColor(step, stepState[step]);
}

InstallWizardForm::Step InstallWizardForm::stepAtRow(int row) const
{
    // A linear search by row. It returns StepCount when no item is at that row (for example row -1
    // from an empty stack), and refreshStep then does nothing.
    for (int s = 0; s < StepCount; ++s)
        if (stepItems[s] && ui->listWidget_Guide->row(stepItems[s]) == row)
            return Step(s);
    return StepCount;
}

int InstallWizardForm::rowOf(Step step) const
{
    if (step < 0 || step >= StepCount || !stepItems[step])
        return -1;
    return ui->listWidget_Guide->row(stepItems[step]);
}

void InstallWizardForm::refreshStepState(int row)
{
    refreshStep(stepAtRow(row));
}

bool InstallWizardForm::isCompleted() const
{
    // Only stored states are read. The page currently shown counts as it stood when it was last
    // left or imported.
    for (Step step : {FirmwareStep, InstallationStep, LimitsStep, ProfileStep, CalibrationStep})
        if (stepState[step] != Done)
            return false;
    // The assignment step is required only for vehicle types for which it was built.
    if ((vehicleType == 2 || vehicleType == 3) && stepState[AssignmentStep] != Done)
        return false;
    return true;
}

// ---- Navigation -----------------------------------------------------------

void InstallWizardForm::switchWidget(QListWidgetItem *current, QListWidgetItem *previous)
{
    QListWidget *list = ui->listWidget_Guide;
    // When the current item is null, the previous item's page stays shown.
    QListWidgetItem *shown = current ? current : previous;
    if (shown)
        ui->stackedWidget_Guide->setCurrentIndex(list->row(shown));
    // The step being left is refreshed. On the first selection previous is null, so nothing is
    // refreshed.
    if (previous)
        refreshStepState(list->row(previous));
    updateNavButtons();
}

void InstallWizardForm::on_BtnBack_clicked()
{
    QStackedWidget *stack = ui->stackedWidget_Guide;
    // The stack index is used as a list row, which holds because both were filled in step.
    refreshStepState(stack->currentIndex());
    // On the first page the index stays 0 and only the refresh happens.
    if (stack->currentIndex() > 0)
        stack->setCurrentIndex(stack->currentIndex() - 1);
    updateNavButtons();
    // The list follows the page (its change refreshes nothing more: the
    // row left was refreshed above and is refreshed again unchanged).
    ui->listWidget_Guide->setCurrentRow(stack->currentIndex());
}

void InstallWizardForm::on_BtnNext_clicked()
{
    QStackedWidget *stack = ui->stackedWidget_Guide;
    // On the last page the index stays put and only the refresh happens.
    refreshStepState(stack->currentIndex());
    if (stack->currentIndex() < stack->count() - 1)
        stack->setCurrentIndex(stack->currentIndex() + 1);
    updateNavButtons();
    ui->listWidget_Guide->setCurrentRow(stack->currentIndex());
}

void InstallWizardForm::updateNavButtons()
{
    const QStackedWidget *stack = ui->stackedWidget_Guide;
    const int index = stack->currentIndex();
    // This branch also covers -1 for an empty stack. With a single page, index 0 lands here, so
    // Next stays enabled even though that page is also the last.
    if (index <= 0) {
        ui->BtnBack->setEnabled(false);
        ui->BtnNext->setEnabled(true);
    } else if (index == stack->count() - 1) {
        ui->BtnBack->setEnabled(true);
        ui->BtnNext->setEnabled(false);
    } else {
        ui->BtnBack->setEnabled(true);
        ui->BtnNext->setEnabled(true);
    }
}

void InstallWizardForm::on_BtnQuit_clicked()
{
    const bool complete = isCompleted();
    const char *key = complete ? QT_TR_NOOP("MsgInstalledFinishedAndQuit")
                               : QT_TR_NOOP("MsgInstalledNoFinishedWhenQuit");
    // No is the default, so pressing Enter does not close the wizard.
    const QMessageBox::StandardButton answer = OvDialogService::question(
        nullptr, tr("MsgConfirm"), QStringLiteral("%1").arg(tr(key)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Any answer other than Yes, closing the box included, leaves the wizard open and logs
    // nothing.
    if (answer != QMessageBox::Yes)
        return;
    if (complete)
        OVLogger::instance()->info(true, "Installation guide completed!");
    else
        OVLogger::instance()->info(true, "Installation guide not completed!");
    close();
    // The receiver deletes the wizard later: nothing of it is touched after
    // this.
    emit quitGuideForm();
}

// ---- Whole-set import -----------------------------------------------------

void InstallWizardForm::onImportAllParaFromFile(bool withAssignControl)
{
    // The flag is kept until the next request. It decides later, when the path comes back, whether
    // the assignment section is read and whether that step is refreshed.
    importAssignControl = withAssignControl;
    emit importAllParaFromFile(withAssignControl);
}

void InstallWizardForm::onGetLocalFileName(QString &path)
{
    // The path is kept even when the file is later refused, so lastImportPath() still shows it.
    importFilePath = path;
    importFromLocalFile();
}

int InstallWizardForm::fileFormatFromSuffix(const QString &path)
{
    // suffix() is the text after the last dot and is compared case-sensitively: "set.tar.json"
    // gives 2, while "set.XML" gives 0 and is refused.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix == QLatin1String("xml"))
        return 1;
    if (suffix == QLatin1String("json"))
        return 2;
    return 0;
}

QList<OvParamPage *> InstallWizardForm::parameterPages() const
{
    // The step pages and the pages within them (the assignment's D-BUS tab).
    return findChildren<OvParamPage *>();
}

QString InstallWizardForm::readSetFile(QDomDocument *xml, QJsonObject *json) const
{
    // The suffix is checked before the file is opened, so an unsupported name never touches the
    // disk.
    const int format = fileFormatFromSuffix(importFilePath);
    if (format == 0)
        return QStringLiteral("is no XML or JSON file by its suffix");
    QFile file(importFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("cannot be read: %1").arg(file.errorString());
    QString version;
    if (format == 1) {
        QString error;
        int line = 0;
        int column = 0;
        if (!xml->setContent(&file, &error, &line, &column))
            return QStringLiteral("is no valid XML: %1 (%2:%3)").arg(error).arg(line).arg(column);
        // The version text comes from Information/GNCVerInfo. If that section is absent, the empty
        // text is refused below.
        version = FirmwareDetectForm::fileVersionText(versionSection(xml->documentElement()));
    } else {
        // Bad text would read as an empty object: every section missing.
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError)
            return QStringLiteral("is no valid JSON: %1 at byte %2")
                .arg(error.errorString())
                .arg(error.offset);
        // A top-level array parses cleanly but is refused here.
        if (!doc.isObject())
            return QStringLiteral("holds no JSON object");
        *json = doc.object();
        version = FirmwareDetectForm::fileVersionText(versionSection(*json));
    }
    if (version.isEmpty())
        return QStringLiteral("holds no version section: no parameter set");
    // Compared with the type fixed when the wizard was built, not with the current protocol.
    const int fileType = OvFirmwareModels::vehicleTypeOf(version);
    if (fileType != vehicleType)
        return QStringLiteral("was written for another vehicle type (%1, this station: %2)")
            .arg(version, QLatin1String(vehicleName(vehicleType)));
    return QString();
}

void InstallWizardForm::importFromLocalFile()
{
    // Nothing happens without a path, so no step is touched.
    if (importFilePath.isEmpty())
        return;
    QDomDocument xml;
    QJsonObject json;
    const QString refusal = readSetFile(&xml, &json);
    if (!refusal.isEmpty()) {
        // The main window's box for its own import of the file said why;
        // the log says what became of the steps.
        OVLogger::instance()->warn(true,
                                   "Installation guide steps not imported, they keep what they "
                                   "hold: the local file[%s] %s",
                                   importFilePath.toUtf8().constData(), refusal.toUtf8().constData());
        return;
    }
    // The lambda captures the locals by reference. That holds because importIntoSteps runs it
    // before returning. The format is worked out again from the same path, so it agrees with the
    // one readSetFile parsed.
    importIntoSteps([&] {
        if (fileFormatFromSuffix(importFilePath) == 1)
            importStepsFromXml(xml.documentElement());
        else
            importStepsFromJson(json);
    });
}

void InstallWizardForm::importIntoSteps(const std::function<void()> &readSteps)
{
    // As the station's own import: every page notes what the file gives it;
    // what it gave nothing the controller keeps (no upload sends it until
    // it is read, restored from a file with values or changed).
    const QList<OvParamPage *> pages = parameterPages();
    for (OvParamPage *page : pages)
        page->beginFileImport();
    // Each page is read between the two calls, so a block a page did not receive stays as the
    // controller holds it.
    readSteps();
    for (OvParamPage *page : pages)
        page->endFileImport();
    // The steps a file fills show what they now hold.
    for (Step step : {FirmwareStep, InstallationStep, AssignmentStep, ProfileStep, LimitsStep})
        if (step != AssignmentStep || importAssignControl)
            refreshStep(step);
}

void InstallWizardForm::importStepsFromXml(const QDomElement &root)
{
    // The version section is always present here, because readSetFile refuses files without it.
    firmwareForm->importFromXmlReport(versionSection(root), true);

    // If "Basic" is missing, the element is null, and its firstChildElement is null too, so each
    // section below is skipped rather than failing.
    const QDomElement basic = root.firstChildElement(QStringLiteral("Basic"));
    const QDomElement guide = basic.firstChildElement(QStringLiteral("InstallationGuide"));
    if (!guide.isNull())
        installForm->importFromXml(guide);

    // Read only when the assignment step exists and the import asked for it.
    if (assignForm && importAssignControl) {
        const QDomElement assign = basic.firstChildElement(QStringLiteral("AssignControl"));
        if (!assign.isNull())
            assignForm->importFromXml(assign);
    }

    const QDomElement profile = basic.firstChildElement(QStringLiteral("BasicProfileFlight"));
    if (!profile.isNull())
        profileForm->importFromXmlReport(profile, true);

    // The limits step finds its own sections from the document element.
    limitsForm->importFromXml(root);
}

bool InstallWizardForm::jsonSection(const QJsonObject &root, const QString &key, QJsonObject *out)
{
    // Example: {"Basic":{"InstallationGuide":{...}}} gives the inner object. If "Basic" is not an
    // object, toObject() is empty and the lookup falls through to the top level.
    const QJsonValue basic = root.value(QStringLiteral("Basic"));
    if (!basic.isUndefined()) {
        const QJsonValue section = basic.toObject().value(key);
        if (!section.isUndefined()) {
            *out = section.toObject();
            return true;
        }
    }
    // The station's own files hold the sections at the top level.
    if (!root.isEmpty()) {
        *out = root;
        return true;
    }
    return false;
}

void InstallWizardForm::importStepsFromJson(const QJsonObject &root)
{
    // As in XML, the version section is present because readSetFile checked it.
    firmwareForm->importFromJsonReport(versionSection(root), true);

    QJsonObject section;
    if (jsonSection(root, QStringLiteral("InstallationGuide"), &section))
        installForm->importFromJson(section);

    // Same condition as in XML: the step must be built and the import must have asked for
    // assignment.
    if (assignForm && importAssignControl)
        if (jsonSection(root, QStringLiteral("AssignControl"), &section))
            assignForm->importFromJson(section);

    if (jsonSection(root, QStringLiteral("BasicProfileFlight"), &section))
        profileForm->importFromJsonReport(section, true);

    // Handed the whole root, like the XML branch, to find its own sections.
    limitsForm->importFromJson(root);
}
