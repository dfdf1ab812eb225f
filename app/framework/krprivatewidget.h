#ifndef KRPRIVATEWIDGET_H
#define KRPRIVATEWIDGET_H

#include "idomfilehandler.h"

#include "ovfcsrecords.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class MsgLooper;
class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTranslator;

// Limits of one integer editor, from the editor limits file.
struct tIntSpinCfg
{
    int max = 100;
    int min = 0;
    int singleStep = 1;
};

// Limits of one real editor, from the editor limits file.
struct tDoubleSpinCfg
{
    float max = 99.99f;
    float min = 0.0f;
    quint8 precision = 2;
    float singleStep = 0.01f;
};

// Base of every parameter page, page container and wizard step. The rest of
// the station reaches a page only through these operations, DownUpTaskItem
// (batch) and IMsgHandler (received packages).
class KrPrivateWidget : public QWidget, public IDomFileHandler
{
    Q_OBJECT
public:
    // Name of the editor limits file in the working directory.
    static const QString LimitsFileName; // "gncctrlparaformconfig.xml"

    KrPrivateWidget(QWidget *parent, MsgLooper *looper);
    ~KrPrivateWidget() override;

    virtual void retranslate() = 0;
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override;
    bool exportToJson(QJsonObject &root) override;
    bool importFromXml(const QDomElement &parent) override;
    bool importFromJson(const QJsonObject &root) override;
    virtual bool importFromXmlReport(const QDomElement &parent, bool show);
    virtual bool importFromJsonReport(const QJsonObject &root, bool show);
    virtual void refreshDeviceInfo();
    virtual void setTitle(const QString &title);

    // title + ": " + blockTitle.
    QString taskTitle() const;

    // Sync colours of a group box: white when synchronised, orange when not.
    static void paintSyncState(QWidget *group, bool synced);
    // Repaints only on a change when marking synchronised; always repaints
    // when marking not synchronised.
    static void setSyncState(QWidget *group, bool *syncedFlag, bool synced);
    static const QColor &syncedColor();
    static const QColor &unsyncedColor();

    static void setComboIndex(int index, QComboBox *combo);
    // A Basic/Advanced tab button over a page stack: white, bold, only a
    // bottom border; the selected one underlined in blue. Nothing for null.
    static void setTabButtonStyle(QAbstractButton *button, bool selected);
    // The style sheet it gives a selected or unselected tab button.
    static QString tabButtonStyle(bool selected);
    static void disableAndHide(QWidget *w);
    static void enableAndShow(QWidget *w);
    bool isFirmwareAtLeast(quint8 major, quint8 minor, quint8 patch) const;
    static bool supportsAvionicsModules(quint8 deviceCode);

    // Editor limits. A missing or invalid attribute keeps the record's value.
    static void parseIntSpinCfg(tIntSpinCfg &cfg, const QDomElement &e);
    static void parseDoubleSpinCfg(tDoubleSpinCfg &cfg, const QDomElement &e);
    static bool loadIntSpinCfg(const QDomElement &section, tIntSpinCfg &cfg, const QString &field);
    static bool loadDoubleSpinCfg(const QDomElement &section, tDoubleSpinCfg &cfg,
                                  const QString &field);
    static void applyIntSpinCfg(QSpinBox *box, const tIntSpinCfg &cfg);
    static void applyDoubleSpinCfg(QDoubleSpinBox *box, const tDoubleSpinCfg &cfg);
    static void showRange(QLabel *label, double min, double max);
    // The limits file's document element, read from the working directory
    // once for all pages (again when the file changes); null when the file
    // is missing or not XML.
    static QDomElement loadLimitsRoot();
    // The element at a path of child names below `root` ("Page/Group");
    // null when any step is missing.
    static QDomElement limitsSection(const QDomElement &root, const QString &path);

    QTranslator *translator;
    QMap<QString, QString> *languageFiles;
    MsgLooper *looper;
    QString language;
    bool advancedFeature;
    tVer firmwareVersion;
    int hardwareType;
    QString errorText;
    QString blockTitle;
    QString title;
    QString indent;

public slots:
    void onActionChineseTriggered();
    void onActionEnglishTriggered();

private:
    void switchLanguage(const QString &code);
};

#endif // KRPRIVATEWIDGET_H
