/*
 * Gives a frameless panel two looks and dragging by the screen cursor. The constructor applies the
 * normal style sheet and window colour. Entering swaps in the hover sheet and colour, and leaving
 * restores the normal ones. setColors changes both colours but applies only the normal one at
 * once. A drag keeps the offset taken at the press between the cursor and the panel's position.
 * The optional close button emits hided when clicked.
 */
#include "basewidget.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QToolButton>

namespace {

// A light cross on a transparent ground; the panel is dark.
QIcon closeIcon()
{
    // 15 by 15, the same as the icon size showCloseButton sets.
    QPixmap pixmap(15, 15);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3.5, 3.5), QPointF(11.5, 11.5));
    painter.drawLine(QPointF(11.5, 3.5), QPointF(3.5, 11.5));
    return QIcon(pixmap);
}

} // namespace

BaseWidget::BaseWidget(QWidget *parent)
    : QWidget(parent),
      m_hoverStyleSheet(QStringLiteral(
          "QLineEdit{background-color: rgba(255, 255, 255, 100%);disabled{color: #333333;}}"
          "QGroupBox{background-color: rgba(255, 255, 255, 0);color:rgb(255,255,255,80%)}"
          "QRadioButton{color:rgb(255,255,255,80%)}QLabel{color:rgb(255,255,255,80%)}"
          "QCheckBox{color:rgb(255,255,255,80%)}QListWidget{color:rgb(0,0,0)}"
          "QTableView{background-color: rgba(255, 255, 255, 100%);}"
          "QListView{background-color: rgba(255, 255, 255, 100%);}"
          "QTabWidget{background-color: rgba(255, 255, 255, 0);color:rgb(0,0,0)}"
          "QPushButton{background-color: rgba(255, 255, 255, 100%);}")),
      m_normalStyleSheet(QStringLiteral(
          "QLineEdit{background-color: rgba(255, 255, 255, 30%);disabled{color: #333333;}}"
          "QGroupBox{background-color: rgba(255, 255, 255, 0);color:rgb(255,255,255,80%)}"
          "QRadioButton{color:rgb(255,255,255,80%)}QListWidget{color:rgb(255,255,255)}"
          "QCheckBox{color:rgb(255,255,255,80%)}QLabel{color:rgb(255,255,255,80%)}"
          "QTableView{background-color: rgba(255, 255, 255, 30%);}"
          "QListView{background-color: rgba(255, 255, 255, 30%);}"
          "QTabWidget{background-color: rgba(255, 255, 255, 30%);}"
          "QPushButton{background-color: rgba(255, 255, 255, 30%);color:rgb(255,255,255,80%)}"))
{
    setStyleSheet(m_normalStyleSheet);
    setWindowBrush(m_normalColor);
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    setAutoFillBackground(true);
}

BaseWidget::~BaseWidget()
{
    // Null when showCloseButton was never called, in which case the delete does nothing.
    delete m_closeButton;
}

void BaseWidget::setWindowBrush(const QColor &color)
{
    QPalette p = palette();
    // QPalette::All sets the window brush for the active, inactive and disabled groups alike, so
    // the panel keeps its colour when its window loses focus.
    p.setBrush(QPalette::All, QPalette::Window, QBrush(color, Qt::SolidPattern));
    setPalette(p);
}

void BaseWidget::setColors(const QColor &hover, const QColor &normal)
{
    m_hoverColor = hover;
    m_normalColor = normal;
    // The hover colour appears only at the next enter event; while the mouse is already inside,
    // the normal colour shows until it leaves and comes back.
    setWindowBrush(m_normalColor);
}

void BaseWidget::showCloseButton()
{
    // A second call returns here, so the button stays where the first call put it even if the
    // panel has been resized since.
    if (m_closeButton)
        return;
    m_closeButton = new QToolButton(this);
    m_closeButton->setStyleSheet(QStringLiteral(
        "QToolButton{border:none;background-color:transparent;}"
        "QToolButton:hover{background-color: rgba(255, 255, 255, 30%);}"
        "QToolButton:pressed{background-color: rgba(255, 255, 255, 60%);}"));
    m_closeButton->setIcon(closeIcon());
    m_closeButton->setIconSize(QSize(15, 15));
    // Its right edge sits 3 px inside the panel's width as it was at this call.
    m_closeButton->setGeometry(QRect(width() - 18, 2, 15, 15));
    connect(m_closeButton, &QToolButton::clicked, this, &BaseWidget::hided);
    m_closeButton->show();
}

void BaseWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    const QPoint screen = event->screenPos().toPoint();
    // Offset of the cursor from the panel's position. Example: press at screen (500, 300) with the
    // panel at (420, 260) gives (80, 40); a move to (510, 320) then places the panel at (430,
    // 280). Only differences are used, so this also works for a child panel.
    m_dragX = screen.x() - pos().x();
    m_dragY = screen.y() - pos().y();
}

void BaseWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void BaseWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const QPoint screen = event->screenPos().toPoint();
    move(screen.x() - m_dragX, screen.y() - m_dragY);
}

void BaseWidget::enterEvent(QEvent *)
{
    // Hover look: the hover sheet and the hover window colour.
    setStyleSheet(m_hoverStyleSheet);
    setWindowBrush(m_hoverColor);
}

void BaseWidget::leaveEvent(QEvent *)
{
    setStyleSheet(m_normalStyleSheet);
    setWindowBrush(m_normalColor);
}
