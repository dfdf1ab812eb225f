#ifndef OVSTARTUPWAITDIALOG_H
#define OVSTARTUPWAITDIALOG_H

#include <QtWidgets/QDialog>

class QLabel;
class QProgressBar;

// Shown modally while start-up looks for the flight controller: a short text
// and a busy bar, no buttons. The detector's result closes it: accepted for
// code 0 (vehicle type known), rejected for any other code. The operator may
// close it; that counts as a failed detection.
class OvStartupWaitDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OvStartupWaitDialog(QWidget *parent = nullptr);

    QLabel *textLabel() const { return m_textLabel; }

public slots:
    void onDetectFinished(unsigned char code);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_textLabel;
    QProgressBar *m_busyBar;
};

#endif // OVSTARTUPWAITDIALOG_H
