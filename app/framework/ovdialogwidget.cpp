/*
 * Paints the frameless dialog body by stretching a resource picture over its whole rectangle,
 * aspect ratio ignored; the constructor only drops the native frame and turns on mouse tracking.
 */
#include "ovdialogwidget.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

OvDialogWidget::OvDialogWidget(int shadowWidth, bool maximizable, QWidget *parent)
    : QWidget(parent)
{
    Q_UNUSED(shadowWidth);
    Q_UNUSED(maximizable);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMouseTracking(true);
}

void OvDialogWidget::paintEvent(QPaintEvent *)
{
    // Without the picture the body shows its auto-filled background only.
    const QPixmap background(QStringLiteral(":/images/utils/dialogbackground.png"));
    if (background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), background.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
