#include "ovsplashscreen.h"

#include <QtGui/QBitmap>
#include <QtGui/QFont>
#include <QtGui/QPainter>

// The splash screen belongs to its parent's window; the constructor that
// takes the parent is the one that says so.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
OvSplashScreen::OvSplashScreen(QWidget *parent)
    : QSplashScreen(parent),
      m_bold(false),
      m_italic(false),
      m_pointSize(24)
{
}
QT_WARNING_POP

void OvSplashScreen::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    setMask(m_picture.mask());
}

void OvSplashScreen::drawContents(QPainter *painter)
{
    if (!painter)
        return;
    QFont font = painter->font();
    font.setWeight(m_bold ? QFont::Bold : QFont::Normal);
    if (m_italic)
        font.setItalic(true);
    font.setPointSize(m_pointSize);
    painter->setFont(font);
    QSplashScreen::drawContents(painter);
}
