/*
 * Builds a frameless, translucent dialog. The dialog holds an OvDialogWidget body inset by the
 * shadow width, the body holds a frame, and the frame stacks an OvTitleBar above a replaceable
 * content area. An OvFramelessHelper moves and resizes the window. The title area height it uses
 * is set through a static call and kept in step with the title bar by a signal. The destructor
 * releases the helper before QWidget's destructor runs, and setContentWidget swaps the content
 * area below the title bar.
 */
#include "ovcustomdialog.h"

#include "ovdialogwidget.h"
#include "ovframelesshelper.h"
#include "ovtitlebar.h"

#include <QtWidgets/QVBoxLayout>

OvCustomDialog::OvCustomDialog(bool maximizable, int shadowWidth, QWidget *parent)
    : QDialog(parent), m_shadowWidth(shadowWidth)
{
    // With a translucent background, the margin the body leaves inside the dialog is not filled by
    // the dialog itself.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    setContentsMargins(1, 1, 1, 1);

    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(1, 1, 1, 1);
    dialogLayout->setSpacing(0);

    m_body = new OvDialogWidget(shadowWidth, maximizable, this);
    m_body->setContentsMargins(shadowWidth, shadowWidth, shadowWidth, shadowWidth);
    m_body->setAutoFillBackground(true);
    dialogLayout->addWidget(m_body);

    auto *bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    auto *frame = new QWidget(m_body);
    frame->setAutoFillBackground(true);
    bodyLayout->addWidget(frame);

    m_frameLayout = new QVBoxLayout(frame);
    m_frameLayout->setContentsMargins(0, 0, 0, 0);
    m_frameLayout->setSpacing(0);

    m_titleBar = new OvTitleBar(frame, this, m_body, maximizable);
    // The title bar filters the dialog's own events, and the destructor removes the filter.
    installEventFilter(m_titleBar);
    m_frameLayout->addWidget(m_titleBar);
    m_titleBar->setObjectName(QStringLiteral("titleBar1"));

    m_contentWidget = new QWidget(frame);
    m_frameLayout->addWidget(m_contentWidget);
    m_contentLayout = new QVBoxLayout(m_contentWidget);

    m_helper = new OvFramelessHelper(this);
    m_helper->setShadowMargin(shadowWidth);
    m_helper->manageWindow(this, m_body);
    // This static call is made after the title bar exists, so it uses the bar's built height.
    OvFramelessHelper::setTitleAreaHeight(m_titleBar->height());
    m_helper->setMovable(true);
    m_helper->setResizable(true);
    m_helper->setRubberBandForMove(false);
    m_helper->setRubberBandForResize(false);

    // With the title bar as context object, the connection ends when the bar is destroyed.
    // DirectConnection updates the height inside the emit.
    QObject::connect(m_titleBar, &OvTitleBar::HeightChanged, m_titleBar,
                     [](int height) { OvFramelessHelper::setTitleAreaHeight(height); },
                     Qt::DirectConnection);
}

OvCustomDialog::~OvCustomDialog()
{
    // While the dialog is still whole; the helper would otherwise hand the
    // window back its flags from inside QWidget's destructor.
    m_helper->releaseWindow(this);
    removeEventFilter(m_titleBar);
}

void OvCustomDialog::setTitleBarHeight(int height)
{
    // Negative heights are ignored, while zero is passed on.
    if (height < 0)
        return;
    m_titleBar->setTitleBarHeight(height);
    OvFramelessHelper::setTitleAreaHeight(height);
}

void OvCustomDialog::setContentWidget(QWidget *widget)
{
    if (!widget)
        return;
    m_frameLayout->removeWidget(m_contentWidget);
    m_contentWidget->hide();
    // The old layout belongs to the old area and goes with it.
    m_contentWidget->deleteLater();
    m_contentLayout = nullptr;
    m_contentWidget = widget;
    m_frameLayout->addWidget(widget);
}
