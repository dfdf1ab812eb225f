#ifndef OVTELEMETRYPAGE_H
#define OVTELEMETRYPAGE_H

#include "dispatchedtelemetrydata.h"
#include "ovtelemetrytable.h"
#include "telemetrykeyitem.h"
#include "telemetrywidget.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QVector>

class OvDisplayPace;
class OvLiveChart;
class QLabel;
class QLineEdit;
class QProgressBar;

// The frame the three live telemetry pages share, driven by their layout
// (ovtelemetrytable.h): dispatch of each parked subframe by id and exact
// length, the high-rate record's fields, status lamps, mode texts and key
// item, the blocks behind the record (extension part, smart battery, sensor
// state, additional information), the vibration charts and the snapshot for
// the parameter pages' live charts.
//
// A page builds its form on itself, then calls initFrame(). The frame finds
// every widget by object name. The page texts are translated in the page's
// own class context.
//
// Every decodable subframe starts with the vehicle's high-rate record: each
// decoder first shows it (showHighRateTelemetry: fields, lamps, mode texts,
// key item, one angular-rate sample, the snapshot), then its own block. A
// block's fields are refreshed by their rules against the last block of that
// kind shown (all zero before the first); the smart-battery subframe and the
// airborne record share one last battery block.
class OvTelemetryPage : public TelemetryWidget
{
    Q_OBJECT
public:
    OvTelemetryPage(QWidget *parent, const OvTelemetryLayout &layout);
    ~OvTelemetryPage() override;

    void retranslate() override;
    void handleTelemetry(const uchar *payload, uchar length, uchar id) override;

    // The displays; `payload` holds at least what its decoder's length says.
    void showHighRateTelemetry(const uchar *payload, uchar replay);
    // The extension part: shown, fed to the key item (voltage, duration,
    // relative altitude; always sent), then kept in the snapshot behind the
    // record and sent again as the vehicle's extended snapshot.
    void showExtendedTelemetry(const uchar *payload, uchar replay);
    void showSmartBatteryTelemetry(const uchar *payload, uchar replay);
    // The airborne record: its record marked as `replay`, its battery block
    // behind the extension part.
    void showAirborneRecord(const uchar *payload, uchar replay);
    // Also says whether an external compass is online (updateCompassState:
    // 2 online, 1 not) whenever the block's first byte is refreshed.
    void showSensorState(const uchar *payload, uchar replay);
    void showAdditionalInfo(const uchar *payload, uchar replay);

    const OvTelemetryLayout &layout() const { return m_layout; }
    const TelemetryKeyItem &keyItem() const { return m_keyItem; }
    const DispatchedTelemetryData &snapshot() const { return m_snapshot; }
    const QByteArray &lastHighRateRecord() const { return m_lastHighRate; }
    const QByteArray &lastExtension() const { return m_extension.last; }
    const QByteArray &lastSmartBattery() const { return m_battery.last; }
    const QByteArray &lastSensorState() const { return m_sensor.last; }
    const QByteArray &lastAdditionalInfo() const { return m_additional.last; }
    OvLiveChart *gyroChart() const { return m_gyroChart; }
    OvLiveChart *accChart() const { return m_accChart; }
    // Every translation id the page's tables show with the values (the
    // fields' captions, states and choices, the navigation lamps' texts),
    // each in the page's class context.
    QStringList tableTextIds() const;

    // Sizes of the blocks behind the high-rate record.
    static constexpr int ExtensionSize = DispatchedTelemetryData::ExtensionSize;
    static constexpr int SmartBatterySize = 23;
    static constexpr int SensorStateSize = DispatchedTelemetryData::SensorStateSize;
    static constexpr int AdditionalInfoSize = DispatchedTelemetryData::AdditionalInfoSize;

    // The key-item members of the high-rate record at a vehicle's offsets:
    // satellites (kept without marking the item), airspeed, attitude, the
    // fixed-wing and the multirotor outputs.
    static QVector<OvTelKey> highRateKeys(const OvTelKeyOffsets &at);

    // The block tables every vehicle type shares (a layout takes them).
    // Route and waypoint, target position, actuator duration, circle, system
    // voltage and a second voltage (into `voltage2Widget`), ground level,
    // temperature; the key item's voltage and duration.
    static OvTelBlock extensionBlock(const char *voltage2Widget);
    // Counter, version, number, current, state of charge (coloured by the
    // percentage shown), capacity, temperature, twelve cell voltages.
    static OvTelBlock smartBatteryBlock();
    // External sensors online, compass and GPS redundancy, the external GPS
    // receiver's fix and readings, the relative altimeter.
    static OvTelBlock sensorStateBlock();
    // Remaining loops, voyage, built-in GPS fix, altitude and vertical
    // accuracy, accelerations.
    static OvTelBlock additionalInfoBlock();

signals:
    void keyTeleItemUpdated(TelemetryKeyItem &item);
    void readyDispatchTelemetry(DispatchedTelemetryData &data);

protected:
    // After the form is built: widgets, lamps, charts.
    void initFrame();

private:
    // A field, its widgets and what it shows, or will once its tab draws:
    // the latest values due, the text last set, a new peak.
    struct Shown
    {
        const OvTelField *field = nullptr;
        QPointer<QWidget> widget;
        QPointer<QLineEdit> edit;
        QPointer<QProgressBar> bar;
        QPointer<QLineEdit> peak;
        OvDisplayPace *pace = nullptr; // of the tab the widget lies in
        double raw[OvTelField::MaxValues] = {};
        bool made = false;
        QString text;
        bool peakRose = false;
        bool dirty = false;
    };

    // A block behind the record, its widgets and the last one shown.
    struct ShownBlock
    {
        const OvTelBlock *block = nullptr;
        QVector<Shown> shown;
        QByteArray last;
    };

    const OvTelDecoder *decoderFor(uchar id, uchar length) const;
    QVector<Shown> resolve(const QVector<OvTelField> &fields) const;
    ShownBlock resolve(const OvTelBlock &block) const;
    // Shows the fields whose rule is due, comparing with `previous`: a
    // field's values are taken on every record, its text made when its tab
    // draws (OvDisplayPace) and set only when it differs from the one shown.
    void showFields(QVector<Shown> &shown, const QByteArray &record,
                    const QByteArray &previous);
    // The earlier way, for OvDisplayPace::drawEveryChange(): made and set
    // at once.
    void showAtOnce(Shown &s, const QByteArray &record);
    bool shows(const Shown &s) const;
    void apply(Shown &s);
    // Brings every field of a tab up to what it should show.
    void applyTab(OvDisplayPace *pace);
    // Sets a text only when it differs from the one shown.
    static void setIfOther(QLineEdit *edit, const QString &text);
    static void setIfOther(QLabel *label, const QString &text, const char *style);
    // Stores the key-item members whose rule is due; true when one of them
    // marks the item changed.
    bool storeKeys(const QVector<OvTelKey> &keys, const QByteArray &record,
                   const QByteArray &previous);
    // Shows a block and feeds its keys, then keeps it as the last one.
    void showBlock(ShownBlock &b, const QByteArray &block);
    void showBattery(const uchar *payload, uchar replay, int blockAt);
    // The field's values in the record (at most MaxValues), their count.
    static int readValues(const OvTelField &f, const QByteArray &record, double *raw);
    QString fieldText(const OvTelField &f, const double *raw, int n) const;
    QString caption(const QString &id) const;
    QString caption(const char *id) const;
    // A widget of the page by the name in one of its tables, looked up once.
    template <class T> T *named(const char *name);
    void showNavigation(quint8 status);
    void showModeTexts();
    void setText(const char *widget, const QString &text);
    quint8 *snapshotArea();
    int snapshotSource() const;
    int extendedSource() const;

    const OvTelemetryLayout m_layout;
    QVector<OvDisplayPace *> m_paces; // one per tab
    QVector<Shown> m_highRate;
    ShownBlock m_extension;
    ShownBlock m_battery;
    ShownBlock m_sensor;
    ShownBlock m_additional;
    QByteArray m_lastHighRate;
    QByteArray m_record; // the record being shown (kept, so showing allocates nothing)
    mutable QHash<QString, QString> m_captions; // translated, until the next retranslate()
    mutable QHash<const char *, QString> m_tableCaptions; // the same, by a table's own text
    QHash<const char *, QWidget *> m_named;
    quint8 m_peakCpuLoad;
    TelemetryKeyItem m_keyItem;
    DispatchedTelemetryData m_snapshot;
    OvLiveChart *m_gyroChart;
    OvLiveChart *m_accChart;
};

#endif // OVTELEMETRYPAGE_H
