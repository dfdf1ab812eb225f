#ifndef OVTITLEBAR_H
#define OVTITLEBAR_H

#include <QtCore/QMargins>
#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;

// Title bar of a frameless window: the window's icon and title, then
// minimise, maximise and close buttons acting on that window. Installed as
// event filter on the window, it follows the window's title, icon and state.
class OvTitleBar : public QWidget
{
    Q_OBJECT
public:
    // `shadowBody` is the window's child whose contents margins form the
    // transparent ring round the body; a maximised window drops the ring.
    OvTitleBar(QWidget *parent, QWidget *window, QWidget *shadowBody, bool maximizable);

    void setMinimizeVisible(bool visible);
    void setMaximizeVisible(bool visible);
    // Negative heights become 0. Emits HeightChanged.
    void setTitleBarHeight(int height);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QPushButton *minimizeButton() const { return m_minimizeButton; }
    QPushButton *maximizeButton() const { return m_maximizeButton; }
    QPushButton *closeButton() const { return m_closeButton; }
    QWidget *stretchWidget() const { return m_stretchWidget; }

    // Tooltip and "maximizeProperty" of the maximise button follow the
    // window's state ("maximize" or "restore").
    void updateMaximizeButton();

signals:
    void ShowMaximized();
    void ShowNormal();
    void HeightChanged(int height);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onClicked();

private:
    QLabel *m_iconLabel;
    QLabel *m_titleLabel;
    QPushButton *m_minimizeButton;
    QPushButton *m_maximizeButton;
    QPushButton *m_closeButton;
    QWidget *m_stretchWidget;
    QWidget *m_window;
    QWidget *m_shadowBody;
    QMargins m_savedMargins;
    bool m_maximizable;
};

#endif // OVTITLEBAR_H
