#ifndef OVSPLASHSCREEN_H
#define OVSPLASHSCREEN_H

#include <QtGui/QPixmap>
#include <QtWidgets/QSplashScreen>

// Splash screen that paints its own picture (shaped by the picture's mask)
// and draws its message in a font of its own.
class OvSplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    explicit OvSplashScreen(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture) { m_picture = picture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void drawContents(QPainter *painter) override;

private:
    bool m_bold;
    bool m_italic;
    int m_pointSize;
    QPixmap m_picture;
};

#endif // OVSPLASHSCREEN_H
