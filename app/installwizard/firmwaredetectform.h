#ifndef FIRMWAREDETECTFORM_H
#define FIRMWAREDETECTFORM_H

#include "ovparampage.h"

#include <QtCore/QString>

namespace Ui {
class FirmwareDetectForm;
}

// The first step of the installation wizard: which firmware the controller
// runs (the version read of the firmware version page, shown as
// "[<model name>]<major>.<minor>.<patch>") compared with the update list,
// the restore of the controller's default parameters (the version page's
// action: four quick clicks and a question), and the start of a whole-set
// import into the wizard's steps, with or without the actuator assignment
// (the main window chooses the file and hands its path back).
//
// A status in place of the version record, or no reply, is a failure: the
// lamp turns red and nothing is stored, so the step stays undone. The version
// of an imported file only tells the wizard which vehicle the file is for;
// it never stands for the controller's. The page takes part in no batch.
class FirmwareDetectForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Version = 0 };
    enum Action : int { Restore = 0 };
    // What the update list says of the controller's firmware.
    enum FirmwareState : int { Unknown = 0, Latest = 1, Outdated = 2, NotListed = 3 };

    FirmwareDetectForm(QWidget *parent, MsgLooper *looper);
    ~FirmwareDetectForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;
    // The clock of the restore's click series (tests give their own).
    using OvParamPage::setClock;

    // The wizard's pages are in no batch.
    int blockCount(bool download) override;

    // The version section of a whole-set file: in XML the information
    // section's "GNCVerInfo" element, holding the version page's own
    // "GNCVerInfo" with "Version"; in JSON the "GNCVerInfo" object holding
    // "Version". False when the file holds no version text. With apply the
    // text is shown while no version was read from the controller.
    bool importFromXmlReport(const QDomElement &parent, bool apply) override;
    bool importFromJsonReport(const QJsonObject &object, bool apply) override;
    // The version text of such a section, as the imports above take it;
    // empty when it holds none. Reads only: no page changes.
    static QString fileVersionText(const QDomElement &parent);
    static QString fileVersionText(const QJsonObject &object);

    // The vehicle type named by the last version text (controller's reply or
    // imported file): 1 "MR", 2 "FW", 3 "QP"; 0 without one.
    int vehicleTypeFromVersionText() const;
    // A version was read from the controller or taken from a file; never
    // cleared.
    bool firmwareChecked() const { return m_firmwareChecked; }
    int firmwareState() const { return m_firmwareState; }
    const QString &versionText() const { return m_versionText; }

public slots:
    // The file the main window imported for the wizard.
    void onShowLocalFileName(QString &path);

signals:
    // Import button: a whole-set file into the wizard's steps, with the
    // actuator assignment or without it.
    void importAllParaFromFile(bool withAssignControl);

protected:
    // A version record the controller just sent is about to be shown.
    bool acceptRecord(int block, int record, const QByteArray &bytes) const override;
    void recordShown(int block, int record) override;

private slots:
    void on_BtnCheckFirmware_clicked();
    void on_BtnRestoreCtrlPara_clicked();
    void on_BtnImportCtrlPara_clicked();

private:
    void initView();
    // Compares the controller's version with the update list and shows the
    // verdict.
    void updateFirmwareState();
    void showFirmwareStateText();
    // The controller's version when read, else the last file's.
    void showVersion();
    // A version text read from a file (empty: none, reported).
    bool takeFileVersion(const QString &text, bool apply);

    Ui::FirmwareDetectForm *ui;
    QString m_versionText;     // the vehicle-type test reads it
    QString m_fileVersionText; // of the last applied import
    bool m_firmwareChecked = false;
    // Set between a version reply's check and its showing: only a reply
    // (not a language switch showing the record again) renews the text.
    mutable bool m_versionArriving = false;
    int m_firmwareState = Unknown;
};

#endif // FIRMWAREDETECTFORM_H
