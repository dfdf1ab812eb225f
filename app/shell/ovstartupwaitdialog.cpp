/*
 * A modal dialog without buttons whose label and busy bar stay up until onDetectFinished() ends
 * its exec(). Its texts are set in retranslate(), at construction and again on each language
 * change.
 */
#include "ovstartupwaitdialog.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

// The customize hint with only the title and close hints leaves out the minimise and maximise
// buttons but keeps close, which rejects the dialog.
OvStartupWaitDialog::OvStartupWaitDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setModal(true);
    setMinimumWidth(360);

    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("labDetecting"));
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignCenter);

    // A range of 0..0 makes the bar run without an end.
    m_busyBar = new QProgressBar(this);
    m_busyBar->setObjectName(QStringLiteral("barDetecting"));
    m_busyBar->setRange(0, 0);
    m_busyBar->setTextVisible(false);
    m_busyBar->setFixedHeight(12);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(14);
    layout->addWidget(m_textLabel);
    layout->addWidget(m_busyBar);

    retranslate();
}

// Any nonzero code, e.g. 3, rejects.
void OvStartupWaitDialog::onDetectFinished(unsigned char code)
{
    if (code == 0)
        accept();
    else
        reject();
}

void OvStartupWaitDialog::changeEvent(QEvent *event)
{
    // Qt sends this to the dialog when a translator is installed or removed in the application.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void OvStartupWaitDialog::retranslate()
{
    setWindowTitle(tr("WndStartupWait"));
    m_textLabel->setText(tr("MsgDetectingFirmware"));
}
