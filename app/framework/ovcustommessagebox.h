#ifndef OVCUSTOMMESSAGEBOX_H
#define OVCUSTOMMESSAGEBOX_H

#include "ovcustomdialog.h"

#include <QtWidgets/QMessageBox>

class QAbstractButton;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QPushButton;

// The station's own modal message box on the frameless shell: an icon, a
// word-wrapped message and a row of standard buttons with translated texts
// ("BtnYes", "BtnNo", "BtnOk", "BtnCancel"). Moved by its title area, not
// resizable; only the title bar's close button shows.
//
// The static functions show one box and return the button that ended it
// (NoButton when the box was closed without one). Like every modal box of
// the station they first ask OvDialogService's responder: when a test has
// installed one, its answer is returned and no box is shown.
class OvCustomMessageBox : public OvCustomDialog
{
    Q_OBJECT
public:
    OvCustomMessageBox(QWidget *parent, const QString &title, const QString &text,
                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                       QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    void setIcon(const QString &path);
    void setTitle(const QString &title);
    void setText(const QString &text);
    // Shows `widget` in place of the message text.
    void setCustomWidget(QWidget *widget);
    void setDefaultButton(QMessageBox::StandardButton button);
    // Only a button of this box becomes the default.
    void setDefaultButton(QPushButton *button);
    QPushButton *defaultButton() const { return m_defaultButton; }

    // NoButton for a button that is not one of the box's.
    QMessageBox::StandardButton standardButton(QAbstractButton *button) const;
    QAbstractButton *clickedButton() const { return m_clickedButton; }
    QLabel *textLabel() const { return m_textLabel; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }
    QString iconPath() const { return m_iconPath; }

    void translateButtons();

    // Ok is always the default button of an information box.
    static QMessageBox::StandardButton information(QWidget *parent, const QString &title,
                                                   const QString &text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton error(QWidget *parent, const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton success(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // The message is the text of a check box. Yes with the box ticked gives
    // Yes, Yes with it clear gives No, any other ending Cancel. A responder's
    // answer stands for the whole outcome and is returned as it is.
    static QMessageBox::StandardButton questionWithCheckBox(QWidget *parent, const QString &title,
                                                            const QString &text,
                                                            QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onButtonClicked(QAbstractButton *button);

private:
    QLabel *m_iconLabel;
    QLabel *m_textLabel;
    QGridLayout *m_gridLayout;
    QDialogButtonBox *m_buttonBox;
    QAbstractButton *m_clickedButton = nullptr;
    QPushButton *m_defaultButton = nullptr;
    QString m_buttonStyle;
    QString m_iconPath;
};

#endif // OVCUSTOMMESSAGEBOX_H
