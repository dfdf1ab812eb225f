#ifndef OVSELECTFIRMWAREDIALOG_H
#define OVSELECTFIRMWAREDIALOG_H

#include <QtCore/QMap>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

class QPushButton;
class QTranslator;

namespace Ui {
class OvSelectFirmwareDialog;
}

// Lets the operator choose the vehicle type (1 MR, 2 FW, 3 QP) by hand when
// start-up cannot detect it. Every choice, and every type the still running
// detector reports (onFirwareProtocolType), is stored in OvStratelInstance at
// once. The dialog is accepted only with one of the three types stored: the
// confirm button stores the checked type, so a stored type outside 1..3
// (preselected as MR) never leaves the dialog. Frameless, rounded, dragged
// by any free spot. GUI thread only.
class OvSelectFirmwareDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OvSelectFirmwareDialog(QWidget *parent = nullptr);
    ~OvSelectFirmwareDialog() override;

    // Start-up's translator and its table of language code to file.
    void setTranslator(QTranslator *translator, QMap<QString, QString> *languageFiles);
    // Keeps the language code and installs the kept translator.
    void setLanguage(const QString &language);

    // The type of the checked vehicle button (1..3).
    int checkedType() const;
    QPushButton *closeButton() const { return m_closeButton; }

    void done(int result) override;

public slots:
    // A type the detector has recognised; anything but 1, 2 or 3 is ignored.
    void onFirwareProtocolType(int type);

private slots:
    void on_btnMR_clicked();
    void on_btnFW_clicked();
    void on_btnQP_clicked();
    void onBtnClose();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *vehicleButton(int type) const;
    QString choiceText(int type) const;
    // Checks the type's button and shows its text; stores nothing.
    void showType(int type);
    void chooseType(int type);

    Ui::OvSelectFirmwareDialog *ui;
    bool m_dragging = false;
    QPoint m_dragOffset;
    QString m_language;
    QTranslator *m_translator = nullptr;
    QMap<QString, QString> *m_languageFiles = nullptr;
    QPushButton *m_closeButton;
};

#endif // OVSELECTFIRMWAREDIALOG_H
