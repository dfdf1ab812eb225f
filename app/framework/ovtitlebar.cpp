/*
 * Draws the title bar of a frameless window and drives that window from it. The constructor lays
 * out icon, title, stretch, minimise, maximise and close in one row. The three buttons share
 * onClicked, which tells them apart by sender() and acts on m_window. Installed as event filter on
 * the window, eventFilter copies the title and icon into the labels, refreshes the maximise button
 * on resize, move and state change, and consumes those events. Maximising zeroes the shadow body's
 * contents margins and restoring puts the saved ones back, so both steps must go through onClicked
 * to stay paired.
 */
#include "ovtitlebar.h"

#include "ovframelesshelper.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

// m_savedMargins starts as a 10-pixel ring. A restore that follows no maximise through this bar,
// such as one of a window maximised by other means, puts back that ring rather than the body's own
// margins.
OvTitleBar::OvTitleBar(QWidget *parent, QWidget *window, QWidget *shadowBody, bool maximizable)
    : QWidget(parent),
      m_iconLabel(new QLabel(this)),
      m_titleLabel(new QLabel(this)),
      m_minimizeButton(new QPushButton(this)),
      m_maximizeButton(new QPushButton(this)),
      m_closeButton(new QPushButton(this)),
      m_stretchWidget(new QWidget(this)),
      m_window(window),
      m_shadowBody(shadowBody),
      m_savedMargins(10, 10, 10, 10),
      m_maximizable(maximizable)
{
    // The bar takes the height the frameless helper gives its title area; setTitleBarHeight can
    // change it later.
    setFixedHeight(OvFramelessHelper::titleAreaHeight());
    setStyleSheet(QStringLiteral("background:#F2F2F2"));

    m_iconLabel->setFixedSize(20, 20);
    m_iconLabel->setScaledContents(true);
    // This style-sheet image is the icon until the window's icon changes; eventFilter then sets a
    // pixmap scaled to these 20 by 20 pixels.
    m_iconLabel->setStyleSheet(QStringLiteral("QLabel{border-image:url(:/images/stratel.png);}"));

    // The object names let style sheets address each part; the maximise button is further selected
    // through its maximizeProperty.
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_minimizeButton->setObjectName(QStringLiteral("minimizeButton"));
    m_maximizeButton->setObjectName(QStringLiteral("maximizeButton"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));

    m_minimizeButton->setFixedSize(27, 22);
    m_maximizeButton->setFixedSize(27, 22);
    m_closeButton->setFixedSize(16, 16);
    // Checkable buttons pass their new checked state in clicked, which onClicked does not read.
    for (QPushButton *b : {m_minimizeButton, m_maximizeButton, m_closeButton})
        b->setCheckable(true);
    m_minimizeButton->setToolTip(QStringLiteral("Minimize"));
    m_maximizeButton->setToolTip(QStringLiteral("Maximize"));
    m_closeButton->setToolTip(QStringLiteral("Close"));
    m_closeButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/utils/closebtnblack);}"
                       "QPushButton:pressed{border-image:url(:/images/utils/closebtnwhite.png);}"));

    m_stretchWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_iconLabel);
    layout->addSpacing(5);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_stretchWidget);
    layout->addWidget(m_minimizeButton);
    layout->addWidget(m_maximizeButton);
    layout->addWidget(m_closeButton);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);

    // All three share one slot, which needs sender() to tell them apart, so they must reach it
    // through their clicked signal and not by a direct call.
    for (QPushButton *b : {m_minimizeButton, m_maximizeButton, m_closeButton})
        connect(b, &QPushButton::clicked, this, &OvTitleBar::onClicked);
}

void OvTitleBar::setMinimizeVisible(bool visible)
{
    m_minimizeButton->setVisible(visible);
}

void OvTitleBar::setMaximizeVisible(bool visible)
{
    m_maximizeButton->setVisible(visible);
}

void OvTitleBar::setTitleBarHeight(int height)
{
    if (height < 0)
        height = 0;
    setFixedHeight(height);
    emit HeightChanged(height);
}

void OvTitleBar::updateMaximizeButton()
{
    if (!m_window)
        return;
    if (m_window->isMaximized()) {
        m_maximizeButton->setToolTip(tr("Restore"));
        m_maximizeButton->setProperty("maximizeProperty", QStringLiteral("restore"));
    } else {
        m_maximizeButton->setProperty("maximizeProperty", QStringLiteral("maximize"));
        m_maximizeButton->setToolTip(tr("Maximize"));
    }
    // Style-sheet rules that select on the property apply only after the
    // style is set again.
    m_maximizeButton->setStyle(QApplication::style());
}

void OvTitleBar::onClicked()
{
    if (!m_window)
        return;
    // sender() is the object whose signal fired. The double-click handler emits the maximise
    // button's own signal, so it lands in the maximise branch too.
    QObject *button = sender();
    if (button == m_minimizeButton) {
        m_window->showMinimized();
    } else if (button == m_maximizeButton) {
        // A window that is not maximizable ignores both the button and a double-click on the bar.
        if (!m_maximizable)
            return;
        if (m_window->isMaximized()) {
            // Restoring: the saved ring goes back before the window leaves the maximised state.
            if (m_shadowBody)
                m_shadowBody->setContentsMargins(m_savedMargins);
            m_window->showNormal();
        } else {
            if (m_shadowBody) {
                // Maximising: the current ring is saved and removed, so the body fills the screen
                // with no transparent border.
                m_savedMargins = m_shadowBody->contentsMargins();
                m_shadowBody->setContentsMargins(0, 0, 0, 0);
            }
            m_window->showMaximized();
        }
    } else if (button == m_closeButton) {
        m_window->close();
    }
}

void OvTitleBar::mouseDoubleClickEvent(QMouseEvent *)
{
    // Acts as a click on the maximise button.
    emit m_maximizeButton->clicked(false);
}

bool OvTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowTitleChange:
        // The title comes from the watched widget itself, not from m_window. Returning true
        // consumes the event, so the window's own handler never gets it.
        if (watched->isWidgetType()) {
            m_titleLabel->setText(static_cast<QWidget *>(watched)->windowTitle());
            return true;
        }
        break;
    case QEvent::WindowIconChange:
        if (watched->isWidgetType()) {
            const QIcon icon = static_cast<QWidget *>(watched)->windowIcon();
            // The pixmap is taken at the label's fixed 20 by 20 size.
            m_iconLabel->setPixmap(icon.pixmap(m_iconLabel->size()));
            return true;
        }
        break;
    case QEvent::Resize:
        // The window's own handlers do not see the resize, but its layout
        // still has to follow it.
        if (watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (QLayout *layout = w->layout(); layout && layout->isEnabled())
                layout->setGeometry(w->contentsRect());
        }
        // This runs for any watched object, and the resize is consumed even when that object is no
        // widget.
        updateMaximizeButton();
        return true;
    case QEvent::Move:
    case QEvent::WindowStateChange:
        // Moves and state changes refresh the button, so its tooltip and property match a maximise
        // or restore made by any means, for example by the window manager.
        updateMaximizeButton();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void OvTitleBar::paintEvent(QPaintEvent *)
{
    // Through the style, so the style sheet's background shows.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
