// Whole-set parameter files of the main window: export of everything the
// pages show (and, in JSON, the background-sync blocks) into one XML or JSON
// file, and import of such a file back into the pages.
//
// XML: root `Parameter` with the sections `Basic`, `Advanced`,
// `MRConfiguation` (multirotor, quad-plane), the extension pages' blocks
// straight under the root, `Information` and `FWConfiguation` (fixed wing,
// quad-plane). JSON: one object with the background-sync blocks, the header
// "StratelVer", every page block key and "Information".
//
// "Information" holds "GNCVerInfo", written and read by the information
// container: the version text "[<model>]<major>.<minor>.<patch>" whose
// vehicle tag ("MR", "FW", "QP") says which vehicle type the file was
// written for (in XML nested twice, container and version page). An import
// first asks the container for that type and reads a file only of the
// connected vehicle type.
//
// An export is written through QSaveFile: the file on disk is replaced only
// when the whole document was written. An import changes the downloaded mark
// only when everything loaded.

#include "gncparaconfigmainwindow.h"

#include "basiccfgpageform.h"
#include "installwizardform.h"
#include "krprivatewidget.h"
#include "otherinfopageform.h"
#include "ovdialogservice.h"
#include "ovlogger.h"
#include "ovorigin.h"
#include "ovparampage.h"
#include "ovstratelinstance.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonParseError>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <cerrno>
#include <cstring>

namespace {

const QString kFileFilter = QStringLiteral("JSON Files(*.json);;XML Files(*.xml)");
enum FileFormat : int { FormatNone = 0, FormatXml = 1, FormatJson = 2 };

// The import report of a container: a page container's own report, for any
// other page its error text.
QString containerReport(GNCParaConfigMainWindow *w, GNCParaConfigMainWindow::Container id)
{
    KrPrivateWidget *page = w->containerPage(id);
    if (!page)
        return QString();
    if (auto *container = qobject_cast<OvPageContainer *>(page))
        return container->importReport();
    return page->errorText;
}

bool hasMR(int vehicleType)
{
    return vehicleType == 1 || vehicleType == 3;
}

bool hasFW(int vehicleType)
{
    return vehicleType == 2 || vehicleType == 3;
}

} // namespace

// ---- Export ---------------------------------------------------------------------------------

void GNCParaConfigMainWindow::onExportToFileClicked()
{
    // The pages' values change while a batch runs.
    if (isBatchRunning())
        return;
    const QString start = paramFilePath.isEmpty() ? QStringLiteral(".") : paramFilePath;
    paramFilePath = OvDialogService::saveFileName(this, tr("Export File"), start, kFileFilter);
    if (paramFilePath.isEmpty())
        return;
    if (!fileFormatFromSuffix(paramFilePath)) {
        OvDialogService::critical(nullptr, tr("MsgInfo"), tr("MsgFileFormatFailed"), QMessageBox::Ok);
        return;
    }
    OVLogger::instance()->info(true, "Export all control parameters to the local file[%s]",
                               paramFilePath.toUtf8().constData());
    QString path = paramFilePath;
    emit exportParaToFile(path);
}

void GNCParaConfigMainWindow::writeJsonHeader(QJsonObject &root)
{
    QString paramFile;
    switch (vehicleType()) {
    case 1:
        paramFile = QStringLiteral("20240229-021807");
        break;
    case 2:
        paramFile = QStringLiteral("20240229-021819");
        break;
    case 3:
        paramFile = QStringLiteral("20241028-021951");
        break;
    default:
        break;
    }
    QJsonObject header;
    header.insert(QStringLiteral("App"),
                  QStringLiteral("StratelUAV-%1").arg(QLatin1String(AppVersion)));
    header.insert(QStringLiteral("ParamFile"), paramFile);
    root.insert(QStringLiteral("StratelVer"), header);
}

void GNCParaConfigMainWindow::onExportParaToFile(QString &fileName)
{
    QProgressDialog progress(tr("LabExportParameter"), QString(), 0, 100, nullptr);
    progress.setWindowModality(Qt::NonModal);
    progress.show();
    progress.setValue(0);

    const auto fail = [&](const QString &detail) {
        QString text = tr("MsgExportParameterFailed");
        if (!detail.isEmpty())
            text += QStringLiteral("\n") + QDir::toNativeSeparators(fileName)
                    + QStringLiteral(": ") + detail;
        OvDialogService::critical(nullptr, tr("MsgError"), text, QMessageBox::Ok);
    };

    if (!fileFormatFromSuffix(fileName))
        return;

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        fail(file.errorString());
        return;
    }
    for (OvParamPage *page : paramPages())
        page->forgetExportedWithoutValues();
    // The background blocks the file holds without values (JSON): never
    // read, or kept by the controller.
    QList<int> backgroundWithoutValues;

    QByteArray bytes;
    if (paramFileFormat == FormatXml) {
        QDomDocument doc;
        doc.appendChild(doc.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
        QDomElement root = doc.createElement(QStringLiteral("Parameter"));
        doc.appendChild(root);
        if (!saveAllParaToFile(root, doc, progress)) {
            file.cancelWriting();
            fail(QString());
            return;
        }
        QTextStream out(&bytes, QIODevice::WriteOnly);
        out.setCodec("UTF-8");
        doc.save(out, 4, QDomNode::EncodingFromTextStream);
        out.flush();
    } else {
        // As before an upload of all: a block a page shows and the
        // background list holds too goes into the file with the page's bytes
        // under both keys, never with two contents.
        adoptPageBlocksForBackground();
        QJsonObject root;
        bkgSync.toJson(root, &backgroundWithoutValues);
        writeJsonHeader(root);
        // A page's object replaces a background one of the same key: one
        // without values over the list's data leaves the file without them,
        // and the page names it.
        saveAllParaToFile(root, progress);
        bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    }

    // A write that stops short (a full disk) is not always reported as an
    // error: what reached the file is checked before it replaces the old one.
    qint64 expected = bytes.size();
#ifdef Q_OS_WIN
    expected += bytes.count('\n'); // text mode writes CR LF
#endif
    errno = 0;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    const int writeErrno = errno;
    if (!written || file.size() != expected) {
        QString why = file.errorString();
        if (file.error() == QFileDevice::NoError && writeErrno != 0)
            why = QString::fromLocal8Bit(std::strerror(writeErrno));
        file.cancelWriting();
        fail(why);
        return;
    }
    progress.setValue(80);

    if (!file.commit()) {
        fail(file.errorString());
        return;
    }
    progress.setValue(100);
    // Blocks the station never read, kept by the controller after an import
    // or holding a value the file has no form for went into the file without
    // values: an import of it leaves them as the controller holds them. The
    // box and the log name them, each block once under its reason, as the
    // import's box does. A page's block the operator reads with the
    // background list only (the camera's yaw control) is named too.
    const QList<int> listed = bkgSync.blockIds();
    QVector<OvParamPage::NamedRecord> records;
    for (OvParamPage *page : paramPages())
        for (const OvParamPage::NamedRecord &r : page->writtenWithoutValues(false))
            if (page->operatorCanRead(r.block) || (r.id != 0 && listed.contains(int(r.id))))
                records << r;
    QHash<BoxReason, QList<int>> background;
    for (int id : qAsConst(backgroundWithoutValues))
        background[backgroundExportReason(id)] << id;
    OvDialogService::Listing box;
    box.title = tr("MsgInfo");
    box.head = QStringLiteral("%1 %2").arg(tr("MsgExportParameterDone"), fileName);
    const QVector<BoxReason> reasons =
        addReasons(box, pageReasons(records), background,
                   {{BoxReason::NeverRead, tr("MsgExportNeverRead")},
                    {BoxReason::NotInDownloadAll, tr("MsgNotInDownloadAll")},
                    {BoxReason::Kept, tr("MsgExportKeptByImport")},
                    {BoxReason::LeftOut, tr("MsgLeftOutOfImport")},
                    {BoxReason::NoFileForm, tr("MsgExportNoFileForm")}});
    logSections("Exported without values", box, reasons, false);
    OvDialogService::listing(nullptr, box);
}

bool GNCParaConfigMainWindow::saveAllParaToFile(QDomElement &domElement, QDomDocument &domDoc,
                                                QProgressDialog &progInfo)
{
    const int type = vehicleType();
    struct Section
    {
        Container id;
        const char *element; // null: straight under the root
        bool present;
        int progress;
    };
    const Section sections[] = {
        {BasicContainer, "Basic", true, 20},
        {AdvancedContainer, "Advanced", true, 30},
        {MRContainer, "MRConfiguation", hasMR(type), 40},
        {ExtensionContainer, nullptr, true, 50},
        {InformationContainer, "Information", true, 60},
        {FWContainer, "FWConfiguation", hasFW(type), 70},
    };
    for (const Section &s : sections) {
        if (!s.present)
            continue;
        QDomElement section =
            s.element ? IDomFileHandler::childElement(domElement, domDoc, QString::fromLatin1(s.element))
                      : domElement;
        KrPrivateWidget *page = containerPage(s.id);
        if (page && !page->exportToXml(section, domDoc))
            return false;
        progInfo.setValue(s.progress);
    }
    return true;
}

bool GNCParaConfigMainWindow::saveAllParaToFile(QJsonObject &jsonNode, QProgressDialog &progInfo)
{
    const int type = vehicleType();
    const struct
    {
        Container id;
        bool present;
        int progress;
    } sections[] = {
        {BasicContainer, true, 20},
        {AdvancedContainer, true, 30},
        {MRContainer, hasMR(type), 40},
        {FWContainer, hasFW(type), 50},
        {ExtensionContainer, true, 60},
    };
    for (const auto &s : sections) {
        if (!s.present)
            continue;
        if (KrPrivateWidget *page = containerPage(s.id))
            page->exportToJson(jsonNode);
        progInfo.setValue(s.progress);
    }

    QJsonObject information;
    if (KrPrivateWidget *info = containerPage(InformationContainer))
        info->exportToJson(information);
    jsonNode.insert(QStringLiteral("Information"), information);
    progInfo.setValue(70);
    return true;
}

// ---- Import ---------------------------------------------------------------------------------

void GNCParaConfigMainWindow::onImportFromFileClicked(bool bWithAsgCtrl)
{
    // The pages' values change while a batch runs.
    if (isBatchRunning())
        return;
    // Only a file the installation wizard asked for goes on into its steps;
    // one chosen from the information page stays with the main pages.
    const QPointer<QObject> wizard = installWizard;
    const bool forWizard = wizard && sender() == wizard;
    const QString start = paramFilePath.isEmpty() ? QStringLiteral(".") : paramFilePath;
    paramFilePath = OvDialogService::openFileName(this, tr("Import File"), start, kFileFilter);
    if (paramFilePath.isEmpty())
        return;
    if (!fileFormatFromSuffix(paramFilePath)) {
        OvDialogService::critical(nullptr, tr("MsgInfo"), tr("MsgFileFormatFailed"), QMessageBox::Ok);
        return;
    }
    OVLogger::instance()->info(true, "Import all control parameters from the local file[%s]",
                               paramFilePath.toUtf8().constData());
    QString path = paramFilePath;
    importBegun = false;
    emit importParaFromFile(path, bWithAsgCtrl);
    path = paramFilePath;
    if (forWizard && wizard == installWizard) {
        emit feedbackLocalFilePath(path);
        // The wizard began the import on its steps anew and read them: what
        // another section of the file gave a step's record it takes again.
        if (importBegun)
            foldFileSections();
    }
}

void GNCParaConfigMainWindow::onImportParaFromFile(QString &fileName, bool bWithAsgCtrl)
{
    QProgressDialog progress(tr("LabImportParameter"), QString(), 0, 100, nullptr);
    progress.setWindowModality(Qt::NonModal);
    progress.show();
    progress.setValue(0);

    const auto refuse = [&](const QString &head, const QString &detail) {
        QString text = head + QStringLiteral("\n") + QDir::toNativeSeparators(fileName);
        if (!detail.isEmpty())
            text += QStringLiteral(": ") + detail;
        OvDialogService::critical(nullptr, tr("MsgError"), text, QMessageBox::Ok);
    };

    if (!fileFormatFromSuffix(fileName))
        return;

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        refuse(tr("MsgImportParameterFailed"), file.errorString());
        return;
    }

    bool loaded = false;
    QJsonObject jsonRoot;
    if (paramFileFormat == FormatXml) {
        QDomDocument doc;
        QString error;
        int line = 0;
        int column = 0;
        if (!doc.setContent(&file, &error, &line, &column)) {
            refuse(tr("MsgImportFailedInvalidFileType"),
                   QStringLiteral("%1 (%2:%3)").arg(error).arg(line).arg(column));
            return;
        }
        QDomElement root = doc.documentElement();
        loaded = loadAllParaFromFile(root, progress, bWithAsgCtrl);
    } else {
        const QByteArray text = file.readAll();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError) {
            // The parser's own words mean little to an operator.
            refuse(tr("MsgImportFailedInvalidFileType"), tr("MsgJsonNotValid").arg(error.offset));
            return;
        }
        if (!doc.isObject()) {
            refuse(tr("MsgImportFailedInvalidFileType"), QString());
            return;
        }
        jsonRoot = doc.object();
        loaded = loadAllParaFromFile(jsonRoot, progress, bWithAsgCtrl);
    }
    file.close();

    if (!loaded && !importRefusal.isEmpty()) {
        // The file as a whole is not for this station: one box says why.
        refuse(importRefusal, QString());
        return;
    }
    // The background blocks are read from a JSON file that loaded whole
    // only; whatever the import gave no value is kept by the controller.
    endImport(loaded && paramFileFormat == FormatJson ? &jsonRoot : nullptr);
    if (loaded) {
        progress.setValue(80);
        paramsSynced = true;
        progress.setValue(100);
    }
    // Each block once, under its reason: what was taken stays taken; what
    // the file lacks, holds without values or does not carry (the
    // background blocks of an XML file, or of a JSON file that did not load
    // whole; a section the file lacks), and what the operator left out,
    // stays as it is, and the controller keeps its own. Each reason says
    // what the file of this form did.
    const bool json = paramFileFormat == FormatJson;
    QVector<OvParamPage::NamedRecord> records;
    for (OvParamPage *page : paramPages())
        records += page->passedOverByImport();
    QHash<BoxReason, QList<int>> background;
    for (int id : bkgSync.blockIds())
        if (backgroundUnsent(id) != OvOrigin::Unsent::No)
            background[backgroundImportReason(id, json)] << id;
    QHash<BoxReason, QVector<OvParamPage::NamedRecord>> byReason;
    for (const OvParamPage::NamedRecord &r : qAsConst(records))
        byReason[importReason(r, json, loaded)] << r;
    OvDialogService::Listing box;
    QVector<QPair<BoxReason, QString>> reasons;
    QVector<BoxReason> added;
    QSet<uint> named;
    if (loaded) {
        box.title = tr("MsgInfo");
        box.head = QStringLiteral("%1 %2").arg(tr("MsgImportParameterDone"), fileName);
        reasons << qMakePair(BoxReason::NotTaken, tr("MsgImportMissingKept"));
    } else {
        // What was not taken: the lines of the report that name no block
        // (a section the file lacks), then the blocks, each once.
        box.kind = OvDialogService::Kind::Warning;
        box.title = tr("MsgErrorListofImportCtrlPara");
        box.head = importReportHead();
        box.add(tr("MsgImportNotTaken"),
                importErrorLines()
                    + namedOnce(byReason.value(BoxReason::NotTaken), background.value(BoxReason::NotTaken), &named));
        if (!box.sections.isEmpty())
            added << BoxReason::NotTaken;
    }
    reasons << qMakePair(BoxReason::NoValues, tr("MsgImportNoValuesInFile"))
            << qMakePair(BoxReason::NotInDownloadAll, tr("MsgNotInDownloadAll"))
            << qMakePair(BoxReason::SectionMissing, tr("MsgImportSectionMissing"))
            << qMakePair(json ? BoxReason::NotInJson : BoxReason::NotInXml,
                         json ? tr("MsgImportNotInJson") : tr("MsgImportNotInXml"))
            << qMakePair(BoxReason::NotLoadedWhole, tr("MsgImportNotLoadedWhole"))
            << qMakePair(BoxReason::LeftOut, tr("MsgLeftOutOfImport"));
    added += addReasons(box, byReason, background, reasons, named);
    logSections("Not restored by the import", box, added, false);
    OvDialogService::listing(nullptr, box);
}

void GNCParaConfigMainWindow::beginImport()
{
    // Every holder of records on the link hears the import, the pages
    // whose sections it reads and any other (the installation wizard's
    // steps, say): what the file does not give them is from before it.
    QSet<OvParamPage *> read;
    for (const ContainerRow &row : containers())
        if (auto *container = qobject_cast<OvPageContainer *>(containerPage(row.id)))
            for (OvParamPage *page : container->pagesInFiles())
                read.insert(page);
    OvParamPage::beginImportOn(looper, read);
    bkgSync.beginImport();
    importBegun = true;
}

QHash<int, QVector<GNCParaConfigMainWindow::PageRecord>> GNCParaConfigMainWindow::recordsHeldElsewhere() const
{
    const QList<OvParamPage *> own = paramPages();
    QHash<int, QVector<PageRecord>> records;
    for (OvParamPage *page : OvParamPage::holdersOn(looper))
        if (!own.contains(page))
            addPageRecords(records, page, [page](int b) {
                return page->isAvailable(b) && !page->blocks().at(b).command.isSet();
            });
    return records;
}

void GNCParaConfigMainWindow::endImport(const QJsonObject *json)
{
    OvParamPage::endImportOn(looper);
    if (json)
        bkgSync.fromJson(*json);
    foldFileSections();
}

void GNCParaConfigMainWindow::foldFileSections()
{
    // One block, whichever sections of the file hold it (a page's, another
    // page's, the background list's): the bits one of them gave are the
    // block's in all of them, and in every other holder of it on the link
    // (a step of the installation wizard).
    const QHash<int, QVector<PageRecord>> records = sendablePageRecords();
    const QHash<int, QVector<PageRecord>> elsewhere = recordsHeldElsewhere();
    QList<int> ids = records.keys();
    for (int id : bkgSync.blockIds())
        if (!records.contains(id))
            ids << id;
    for (int id : qAsConst(ids)) {
        const QVector<PageRecord> shown = records.value(id);
        FileFold fold;
        for (const PageRecord &p : shown)
            fold.add(p);
        const OvBkgSyncParamThread::BlockState listed = bkgSync.blockState(id);
        fold.add(listed.data, listed.origin.givenByFile(), 1);
        if (fold.given.isEmpty())
            continue;
        fold.spread(shown + elsewhere.value(id));
        if (listed.listed)
            bkgSync.takeFileBits(id, fold.bytes, fold.given);
    }

    // A record of a command of a page's own (the installation attitude, an
    // antenna's position, the compass type) is one record of the controller
    // wherever it is shown: what the file gave one holder on the link,
    // every other holder of its place takes.
    QHash<QString, QVector<PageRecord>> places;
    for (OvParamPage *page : OvParamPage::holdersOn(looper))
        for (int b = 0; b < page->blocks().size(); ++b)
            for (int r = 0; r < page->blocks().at(b).records; ++r)
                if (const QString place = page->commandPlace(b, r); !place.isEmpty())
                    places[place].append(PageRecord{page, b, r});
    for (const QVector<PageRecord> &holders : qAsConst(places)) {
        FileFold fold;
        for (const PageRecord &p : holders)
            fold.add(p);
        if (!fold.given.isEmpty())
            fold.spread(holders);
    }
}

QString GNCParaConfigMainWindow::vehicleTypeText(int type)
{
    switch (type) {
    case 1:
        return tr("MsgVehicleTypeMR");
    case 2:
        return tr("MsgVehicleTypeFW");
    case 3:
        return tr("MsgVehicleTypeQP");
    default:
        return QString::number(type);
    }
}

void GNCParaConfigMainWindow::refuseFileOfOtherVehicle(int fileType, int type)
{
    importRefusal = QStringLiteral("%1\n%2: %3\n%4: %5")
                        .arg(tr("MsgImportFailedErrorType"), tr("MsgGNCTypeInFile"),
                             vehicleTypeText(fileType), tr("MsgStratelType"),
                             vehicleTypeText(type));
}

QList<OvParamPage *> GNCParaConfigMainWindow::paramPagesOf(KrPrivateWidget *container)
{
    if (!container)
        return {};
    QList<OvParamPage *> pages = container->findChildren<OvParamPage *>();
    if (auto *self = qobject_cast<OvParamPage *>(container))
        pages.prepend(self);
    return pages;
}

bool GNCParaConfigMainWindow::openImport(const std::function<void()> &readVersion,
                                         QProgressDialog &progInfo)
{
    importErrors.clear();
    importFailed = false;
    importRefusal.clear();
    for (int id = 0; id < ContainerCount; ++id)
        for (OvParamPage *page : paramPagesOf(containerPage(Container(id))))
            page->clearImportTally();

    // The vehicle type the file names, read through the information
    // container without taking anything; a file without it holds no
    // parameter set of this station.
    if (infoPage)
        readVersion();
    const int fileType = infoPage ? infoPage->fileFirmwareType() : 0;
    if (fileType == 0) {
        importRefusal = tr("MsgImportFailedNoParameterSet");
        return false;
    }
    progInfo.setValue(20);
    if (fileType != vehicleType()) {
        refuseFileOfOtherVehicle(fileType, vehicleType());
        return false;
    }
    beginImport();
    return true;
}

void GNCParaConfigMainWindow::noteImportFailure(const QString &line, Container id)
{
    // The import box names the records the container's pages did not take
    // (OvParamPage::passedOverByImport()); a page that reports blocks
    // missing but names no such record gives its report's lines ("<page>:
    // <block>"), and a container whose pages name none its own report.
    importFailed = true;
    bool named = false;
    for (OvParamPage *page : paramPagesOf(containerPage(id))) {
        if (page->importTally().missing.isEmpty())
            continue;
        named = true;
        const QVector<OvParamPage::NamedRecord> records = page->passedOverByImport();
        if (std::any_of(records.cbegin(), records.cend(), [](const OvParamPage::NamedRecord &r) {
                return r.result == OvFileResult::NotTaken;
            }))
            continue;
        for (const QString &block : page->importTally().missing)
            importErrors << page->title + QStringLiteral(": ") + block;
    }
    if (!named)
        importErrors << line << containerReport(this, id);
}

QString GNCParaConfigMainWindow::importReportHead() const
{
    // The information tab's texts are read apart and never reported.
    int taken = 0;
    int missed = 0;
    for (int id = 0; id < ContainerCount; ++id) {
        if (id == InformationContainer)
            continue;
        for (OvParamPage *page : paramPagesOf(containerPage(Container(id)))) {
            taken += page->importTally().taken;
            missed += page->importTally().missed;
        }
    }
    return taken == 0 ? tr("MsgImportParameterFailed")
                      : QStringLiteral("%1 %2/%3")
                            .arg(tr("MsgImportParameterPartly"))
                            .arg(taken)
                            .arg(taken + missed);
}

QStringList GNCParaConfigMainWindow::importErrorLines() const
{
    QStringList lines;
    for (const QString &line : importErrors)
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

bool GNCParaConfigMainWindow::loadAllParaFromFile(QDomElement &domElement,
                                                  QProgressDialog &progInfo, bool bImportAsgCtrl)
{
    const QDomElement information = domElement.firstChildElement(QStringLiteral("Information"));
    if (!openImport([&] { infoPage->loadVersionInfoFromXml(information); }, progInfo))
        return false;
    const int type = vehicleType();

    if (KrPrivateWidget *info = containerPage(InformationContainer))
        info->importFromXml(information);

    if (KrPrivateWidget *ext = containerPage(ExtensionContainer))
        if (!ext->importFromXmlReport(domElement, true))
            noteImportFailure(tr("MsgLoadQXParamFailed"), ExtensionContainer);
    progInfo.setValue(30);

    const QDomElement basic = domElement.firstChildElement(QStringLiteral("Basic"));
    if (basic.isNull()) {
        importErrors << tr("MsgBasicItemNotExist");
    } else {
        if (basicPage) {
            basicPage->importAsgCtrl = bImportAsgCtrl;
            if (!basicPage->importFromXml(basic))
                noteImportFailure(tr("MsgLoadBasicFailed"), BasicContainer);
        }
        progInfo.setValue(40);
    }

    const QDomElement advanced = domElement.firstChildElement(QStringLiteral("Advanced"));
    if (advanced.isNull()) {
        importErrors << tr("MsgAdvancedItemNotExist");
    } else {
        if (KrPrivateWidget *page = containerPage(AdvancedContainer))
            if (!page->importFromXmlReport(advanced, true))
                noteImportFailure(tr("MsgLoadAdvancedFailed"), AdvancedContainer);
        progInfo.setValue(50);
    }

    if (hasMR(type)) {
        const QDomElement mr = domElement.firstChildElement(QStringLiteral("MRConfiguation"));
        if (mr.isNull()) {
            importErrors << tr("MsgMRConfiguationItemNotExist");
        } else {
            if (KrPrivateWidget *page = containerPage(MRContainer))
                if (!page->importFromXml(mr))
                    noteImportFailure(tr("MsgLoadMRConfiguationFailed"), MRContainer);
            progInfo.setValue(60);
        }
    }

    if (hasFW(type)) {
        const QDomElement fw = domElement.firstChildElement(QStringLiteral("FWConfiguation"));
        if (fw.isNull()) {
            importErrors << tr("MsgFWConfiguationItemNotExist");
            return false;
        }
        if (KrPrivateWidget *page = containerPage(FWContainer))
            if (!page->importFromXml(fw))
                noteImportFailure(tr("msgLoadFWConfiguationFailed"), FWContainer);
        progInfo.setValue(70);
    }
    return !importFailed && importErrors.isEmpty();
}

bool GNCParaConfigMainWindow::loadAllParaFromFile(QJsonObject &jsonNode, QProgressDialog &progInfo,
                                                  bool bImportAsgCtrl)
{
    const QJsonObject information = jsonNode.value(QStringLiteral("Information")).toObject();
    if (!openImport([&] { infoPage->loadVersionInfoFromJson(information); }, progInfo))
        return false;
    const int type = vehicleType();

    if (KrPrivateWidget *info = containerPage(InformationContainer))
        info->importFromJson(information);

    // Every container reads from its own copy of the whole object.
    if (KrPrivateWidget *ext = containerPage(ExtensionContainer)) {
        const QJsonObject copy = jsonNode;
        if (!ext->importFromJsonReport(copy, true))
            noteImportFailure(tr("MsgLoadQXParamFailed"), ExtensionContainer);
    }
    progInfo.setValue(30);

    if (basicPage) {
        const QJsonObject copy = jsonNode;
        basicPage->importAsgCtrl = bImportAsgCtrl;
        if (!basicPage->importFromJson(copy))
            noteImportFailure(tr("MsgLoadBasicFailed"), BasicContainer);
    }
    progInfo.setValue(40);

    if (KrPrivateWidget *page = containerPage(AdvancedContainer)) {
        const QJsonObject copy = jsonNode;
        if (!page->importFromJsonReport(copy, true))
            noteImportFailure(tr("MsgLoadAdvancedFailed"), AdvancedContainer);
    }
    progInfo.setValue(50);

    if (hasMR(type)) {
        if (KrPrivateWidget *page = containerPage(MRContainer)) {
            const QJsonObject copy = jsonNode;
            if (!page->importFromJson(copy))
                noteImportFailure(tr("MsgLoadMRConfiguationFailed"), MRContainer);
        }
        progInfo.setValue(60);
    }

    if (hasFW(type)) {
        if (KrPrivateWidget *page = containerPage(FWContainer)) {
            const QJsonObject copy = jsonNode;
            if (!page->importFromJson(copy))
                noteImportFailure(tr("MsgLoadFWConfiguationFailed"), FWContainer);
        }
        progInfo.setValue(70);
    }
    return !importFailed && importErrors.isEmpty();
}

// ---- One record in every section of the file -------------------------------------------------

void GNCParaConfigMainWindow::FileFold::add(const QByteArray &held, const QByteArray &mask, int version)
{
    if (mask.isEmpty() || held.size() != mask.size() || (!given.isEmpty() && given.size() != mask.size()))
        return;
    if (given.isEmpty()) {
        bytes = held;
        given = QByteArray(mask.size(), '\0');
        verNo = version;
    }
    // The first section that gave a bit gives it.
    const QByteArray take = OvOrigin::without(mask, given);
    bytes = OvOrigin::overlay(bytes, held, take);
    given = OvOrigin::united(given, take);
}

void GNCParaConfigMainWindow::FileFold::add(const PageRecord &record)
{
    const OvParamPage::Unit &unit = record.page->unit(record.block, record.record);
    add(unit.kept, unit.origin.givenByFile(), unit.verNo);
}

void GNCParaConfigMainWindow::FileFold::spread(const QVector<PageRecord> &holders) const
{
    for (const PageRecord &p : holders) {
        // What the record's own section gave stays its own.
        const QByteArray take = OvOrigin::without(given, p.page->unit(p.block, p.record).origin.givenByFile());
        if (OvOrigin::anyBit(take))
            p.page->commitFileRecord(p.block, p.record, bytes, verNo, take);
    }
}
