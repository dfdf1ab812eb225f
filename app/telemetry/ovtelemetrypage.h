#ifndef OVTELEMETRYPAGE_H
#define OVTELEMETRYPAGE_H

#include "dispatchedtelemetrydata.h"
#include "ovtelemetrytable.h"
#include "telemetrykeyitem.h"
#include "telemetrywidget.h"

#include <QtCore/QByteArray>
#include <QtCore/QPointer>
#include <QtCore/QVector>

class OvLiveChart;
class QLineEdit;
class QProgressBar;

// The frame the three live telemetry pages share, driven by their layout
// (ovtelemetrytable.h): dispatch of each parked subframe by id and exact
// length, the high-rate record's fields, status lamps, mode texts and key
// item, the additional-information block, the vibration charts and the
// snapshot for the parameter pages' live charts.
//
// A page builds its form on itself, then calls initFrame(). The frame finds
// every widget by object name. The page texts are translated in the page's
// own class context.
//
// Every decodable subframe starts with the vehicle's high-rate record: each
// decoder first shows it (showHighRateTelemetry: fields, lamps, mode texts,
// key item, one angular-rate sample, the snapshot), then its own block.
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
    void showAdditionalInfo(const uchar *payload, uchar replay);

    const OvTelemetryLayout &layout() const { return m_layout; }
    const TelemetryKeyItem &keyItem() const { return m_keyItem; }
    const DispatchedTelemetryData &snapshot() const { return m_snapshot; }
    const QByteArray &lastHighRateRecord() const { return m_lastHighRate; }
    const QByteArray &lastAdditionalInfo() const { return m_lastAdditionalInfo; }
    OvLiveChart *gyroChart() const { return m_gyroChart; }
    OvLiveChart *accChart() const { return m_accChart; }

    // Size of the additional-information block behind the high-rate record.
    static constexpr int AdditionalInfoSize = DispatchedTelemetryData::AdditionalInfoSize;

signals:
    void keyTeleItemUpdated(TelemetryKeyItem &item);
    void readyDispatchTelemetry(DispatchedTelemetryData &data);

protected:
    // After the form is built: widgets, lamps, charts.
    void initFrame();

private:
    struct Shown
    {
        const OvTelField *field;
        QPointer<QWidget> widget;
        QPointer<QLineEdit> peak;
    };

    const OvTelDecoder *decoderFor(uchar id, uchar length) const;
    QVector<Shown> resolve(const QVector<OvTelField> &fields) const;
    // Shows the fields whose rule is due, comparing with `previous`.
    void showFields(const QVector<Shown> &shown, const QByteArray &record,
                    const QByteArray &previous);
    QString fieldText(const OvTelField &f, const QByteArray &record) const;
    QString caption(const QString &id) const;
    void showNavigation(quint8 status);
    void showModeTexts();
    void setText(const char *widget, const QString &text);
    quint8 *snapshotArea();
    int snapshotSource() const;

    const OvTelemetryLayout m_layout;
    QVector<Shown> m_highRate;
    QVector<Shown> m_additional;
    QByteArray m_lastHighRate;
    QByteArray m_lastAdditionalInfo;
    quint8 m_peakCpuLoad;
    TelemetryKeyItem m_keyItem;
    DispatchedTelemetryData m_snapshot;
    OvLiveChart *m_gyroChart;
    OvLiveChart *m_accChart;
};

#endif // OVTELEMETRYPAGE_H
