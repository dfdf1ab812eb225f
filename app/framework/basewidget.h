#ifndef BASEWIDGET_H
#define BASEWIDGET_H

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QToolButton;

// A dark translucent panel: dragged with the left mouse button, darker and
// with opaque editors while the mouse is over it, optionally with a small
// close button in its top right corner.
class BaseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BaseWidget(QWidget *parent = nullptr);
    ~BaseWidget() override;

    void setColors(const QColor &hover, const QColor &normal);
    // Creates the close button once, at the panel's current top right corner.
    void showCloseButton();

signals:
    void hided();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setWindowBrush(const QColor &color);

    QColor m_hoverColor{0, 0, 0, 170};
    QColor m_normalColor{0, 0, 0, 150};
    bool m_dragging = false;
    int m_dragX = 0;
    int m_dragY = 0;
    QToolButton *m_closeButton = nullptr;
    QString m_hoverStyleSheet;
    QString m_normalStyleSheet;
};

#endif // BASEWIDGET_H
