/*
 * Builds the aerial-photo recorder page from tables that OvParamPage runs: two read-only blocks
 * (state, one point) and two actions (photo, clear). The point read sends the index from the spin
 * box and keeps the 29 raw bytes; recordShown() decodes them with pointTexts() into the line
 * edits. A status reply instead of a point fails the read and is handed to pointRefused() through
 * the event loop.
 */
#include "posdatapageform.h"
#include "ui_posdatapageform.h"

#include "ovdialogservice.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QTimer>

namespace {

using F = OvParamField;

// Little-endian fields of a record.
qint32 i32At(const QByteArray &b, int o)
{
    // Reads 4 bytes at offset o with no bounds check; callers must keep o + 4 within the record,
    // as pointTexts() does by requiring 29 bytes.
    return KrBytes::getI32(reinterpret_cast<const uchar *>(b.constData()) + o);
}

int i16At(const QByteArray &b, int o)
{
    return KrBytes::getI16(reinterpret_cast<const uchar *>(b.constData()) + o);
}

} // namespace

QVector<OvParamBlock> POSDataPageForm::blockTable()
{
    OvParamBlock state;
    state.key = QStringLiteral("AerialPointsState");
    state.titleKey = QStringLiteral("BtnLoadRecordState");
    // Two 16-bit fields at offsets 0 and 2.
    state.length = 4;
    state.group = QStringLiteral("groupBox_AirPhoto");
    state.lamp = QStringLiteral("label_AirPhotoLoadStateRxDataIcon");
    state.downloadButton = QStringLiteral("btn_LoadAirPhotoRecordState");
    state.inBatch = false;
    state.inFiles = false;
    state.log = OvParamLogLines::phrased(QStringLiteral("aerial-photo recorder state"),
                                         QStringLiteral("aerial-photo recorder state"), QString());
    state.fields = {
        F::u16("TotalCapacity", 0).line("lineEdit_TotalCapacityValue", 'f', 0),
        F::u16("StoredPoints", 2).line("lineEdit_CurrentAirPhotoPointNumValue", 'f', 0),
    };
    state.command = OvParamCommand::readOnly(&OVFcsProtocolBase::readAerialPointsStatus,
                                             OVFcsProtocolBase::ID_AERIAL_POINTS_STATUS, 4);

    OvParamBlock point;
    point.key = QStringLiteral("AerialPoint");
    point.titleKey = QStringLiteral("BtnLoadRecordPoint");
    // Layout: index u16 at 0, attitude three i16 at 2..7, location four i32 at 8..23, packed time
    // u32 at 24, counter u8 at 28.
    point.length = 29;
    point.group = QStringLiteral("groupBox_AirPhoto");
    point.lamp = QStringLiteral("label_AirPhotoPIRxDataIcon");
    point.downloadButton = QStringLiteral("btn_LoadAirPhotoPoint");
    point.inBatch = false;
    point.inFiles = false;
    point.log = OvParamLogLines::phrased(QStringLiteral("aerial-photo point"),
                                         QStringLiteral("aerial-photo point"), QString());
    // Only index, time and counter are named fields; attitude and location exist only in the kept
    // bytes that pointTexts() decodes.
    point.fields = {F::u16("Index", 0), F::u32("Time", 24), F::u8("Counter", 28)};
    point.command.read = [this](OVFcsProtocolBase *p, int) {
        uchar len = 0;
        // The spin box's value at send time is the index requested; len comes back as the
        // sub-message length that bytes() copies.
        const uchar *sub = p->readAerialPointsInfo(quint16(ui->spinBox_AirPhotoIndexValue->value()), len);
        return OvParamCommand::bytes(sub, len);
    };
    point.command.readReplyId = OVFcsProtocolBase::ID_AERIAL_POINTS_INFO;
    point.command.parseRead = [this, asPoint = OvParamCommand::fixedRecord(29)](
                                  const uchar *sub, int subLen, QByteArray &record) {
        // A 0 from the 29-byte parser means the point was accepted into record.
        if (asPoint(sub, subLen, record) == 0)
            return 0;
        // A status in place of the point: no point at that index.
        if (subLen == 3 && sub[1] == 1) {
            // A 3-byte reply with 1 in its second byte carries the controller's status in the
            // third.
            const int status = sub[2];
            // Posted with a zero delay, so the box opens after the reply has been parsed rather
            // than inside the parser.
            QTimer::singleShot(0, this, [this, status] { pointRefused(status); });
        }
        // Any reply that is not a 29-byte point fails the read, whether or not it carried a
        // status.
        return -1;
    };
    return {state, point};
}

QVector<OvParamAction> POSDataPageForm::actionTable()
{
    OvParamAction photo;
    photo.titleKey = QStringLiteral("BtnAirPhotoAction");
    photo.request = OvParamAction::plainRequest(&OVFcsProtocolBase::takePhoto);
    photo.replyId = OVFcsProtocolBase::ID_TAKE_PHOTO;
    photo.timeoutMs = 1000;
    photo.lamp = QStringLiteral("label_AirPhotoActionRxDataIcon");
    photo.sentLine = QStringLiteral("Take an aerial photo");
    photo.resultLine = QStringLiteral("%s to take an aerial photo");

    OvParamAction clear;
    clear.titleKey = QStringLiteral("BtnClearRecordPoint");
    clear.request = OvParamAction::plainRequest(&OVFcsProtocolBase::cleanAerialPointsInfo);
    clear.replyId = OVFcsProtocolBase::ID_CLEAN_AERIAL_POINTS;
    clear.timeoutMs = 1000;
    clear.lamp = QStringLiteral("label_ClearAirPhotoPointRxDataIcon");
    // Only clearing asks a question first; taking a photo is sent at once.
    clear.question = QStringLiteral("MsgClearAerialPointsQuestion");
    clear.sentLine = QStringLiteral("Clear the aerial-photo points");
    clear.resultLine = QStringLiteral("%s to clear the aerial-photo points");
    return {photo, clear};
}

QVector<OvText> POSDataPageForm::textTable()
{
    return {
        {"groupBox_AirPhoto", {"GpbAerialPhotographyCmd"}},
        {"btn_AirPhotoAction", {"BtnAirPhotoAction"}},
        {"btn_LoadAirPhotoRecordState", {"BtnLoadRecordState"}},
        {"btn_LoadAirPhotoPoint", {"BtnLoadRecordPoint"}},
        {"btn_ClearAirPhotoPoint", {"BtnClearRecordPoint"}},
        {"label_TotalCapacity", {"LabTotalCapacity"}},
        {"label_CurrentAirPhotoPointNum", {"LabCurrentPointNum"}},
        {"label_AirPhotoPointIndex", {"LabIndex"}},
        {"label_AttitudeAngle", {"LabAttitudeAngle"}},
        {"label_Location", {"LabLocation"}},
        {"label_TimeStamp", {"LabTime"}},
    };
}

POSDataPageForm::POSDataPageForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::POSDataPageForm)
{
    ui->setupUi(this);
    // The tables name widgets by object name, and those exist only after setupUi().
    setBlocks(blockTable());
    setActions(actionTable());
    setTexts(textTable());
    connect(ui->spinBox_AirPhotoIndexValue, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &POSDataPageForm::onAirPhotoIndexValueChanged);
}

POSDataPageForm::~POSDataPageForm()
{
    delete ui;
}

POSDataPageForm::PointTexts POSDataPageForm::pointTexts(const QByteArray &p)
{
    PointTexts t;
    // A wrong size gives empty texts with index 0, which recordShown() does not put into the spin
    // box.
    if (p.size() != 29)
        return t;
    t.index = quint16(i16At(p, 0));
    // Tenths: raw values 123, -45, 900 show as "12.3,-4.5,90.0".
    t.attitude = QString::asprintf("%0.1f,%0.1f,%0.1f", i16At(p, 2) * 0.1, i16At(p, 4) * 0.1,
                                   i16At(p, 6) * 0.1);
    t.counter = QString::number(uchar(p.at(28)));
    // The first two values are scaled by 1e-7: 1234567890 shows as 123.4567890; the last two are
    // shown as raw integers.
    t.location = QString::asprintf("[%0.07f,%0.07f,%d,%d]", i32At(p, 8) * 1e-7, i32At(p, 12) * 1e-7,
                                   i32At(p, 16), i32At(p, 20));
    const quint32 time = quint32(i32At(p, 24));
    // Bits 31..26 are years after 2010, 25..22 month, 21..17 day, 16..12 hour, 11..6 minute, 5..0
    // second; (14<<26)|(3<<22)|(5<<17)|(8<<12)|(30<<6)|15 shows as 2024-03-05 08:30:15.
    t.time = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", int(2010 + (time >> 26)),
                               int((time >> 22) & 0x0F), int((time >> 17) & 0x1F),
                               int((time >> 12) & 0x1F), int((time >> 6) & 0x3F), int(time & 0x3F));
    return t;
}

void POSDataPageForm::recordShown(int block, int record)
{
    if (block != Point)
        return;
    const PointTexts t = pointTexts(unit(Point, record).kept);
    // setValue() also fires onAirPhotoIndexValueChanged(), so pointIndex follows the point shown.
    if (t.index >= 1)
        ui->spinBox_AirPhotoIndexValue->setValue(t.index);
    ui->lineEdit_AttAngleValue->setText(t.attitude);
    ui->lineEdit_Counter->setText(t.counter);
    ui->lineEdit_LocationValue->setText(t.location);
    ui->lineEdit_TimeValue->setText(t.time);
}

void POSDataPageForm::pointRefused(int status)
{
    ui->lineEdit_AttAngleValue->clear();
    ui->lineEdit_Counter->clear();
    ui->lineEdit_LocationValue->clear();
    ui->lineEdit_TimeValue->clear();
    // %1 is replaced by hand with the controller's status number.
    OvDialogService::information(nullptr, tr("MsgInfo"),
                                 tr("MsgAerialPointRefused").replace(QLatin1String("%1"), QString::number(status)), QMessageBox::Ok);
}

void POSDataPageForm::retranslate()
{
    ui->retranslateUi(this);
    // The generated texts are set first; the base then sets the texts from its tables over them.
    OvParamPage::retranslate();
}

bool POSDataPageForm::exportToXml(QDomElement &parent, QDomDocument &doc)
{
    // Only the base widget export runs, and the result is reported as success whatever it did.
    KrPrivateWidget::exportToXml(parent, doc);
    return true;
}

bool POSDataPageForm::exportToJson(QJsonObject &root)
{
    KrPrivateWidget::exportToJson(root);
    return true;
}

void POSDataPageForm::on_btn_AirPhotoAction_clicked() { runAction(Photo); }
void POSDataPageForm::on_btn_LoadAirPhotoRecordState_clicked() { downloadBlock(State); }
void POSDataPageForm::on_btn_LoadAirPhotoPoint_clicked() { downloadBlock(Point); }
void POSDataPageForm::on_btn_ClearAirPhotoPoint_clicked() { runAction(Clear); }

void POSDataPageForm::onAirPhotoIndexValueChanged(int index)
{
    pointIndex = index;
}
