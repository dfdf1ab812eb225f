#ifndef OVTWINKLELABEL_H
#define OVTWINKLELABEL_H

#include <QtGui/QColor>
#include <QtWidgets/QLabel>

class QTimer;

// Status lamp beside the buttons of a parameter page: a filled rectangle
// that lights up for a moment after each exchange with the controller.
// The pages report an outcome as setColor(ok ? Qt::green : Qt::red) and
// then flash(). Used as a promoted QLabel in the forms.
class OvTwinkleLabel : public QLabel
{
    Q_OBJECT
public:
    // Length of a flash and period of a blink, in milliseconds.
    static constexpr int FlashMs = 250;

    explicit OvTwinkleLabel(QWidget *parent = nullptr);

    // Shows `color` at once (stopping a blink) and makes it the lamp colour.
    void setColor(const QColor &color);
    // Lights the lamp for FlashMs and then returns it to the idle colour. A
    // flash while one is showing does not extend it.
    void flash();
    void setIdleColor(const QColor &color);
    // Alternates between the idle colour and `color` every FlashMs.
    void startTwinkle(const QColor &color);

    QColor shownColor() const { return m_shownColor; }
    bool isLit() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onTwinkle();

private:
    void stopBlinking();
    void endFlash();

    QColor m_idleColor;
    QColor m_lampColor;
    QColor m_shownColor;
    bool m_lit;
    QTimer *m_blinkTimer;
    // Child of the lamp, so a flash still pending when the lamp is
    // destroyed dies with it.
    QTimer *m_flashTimer;
};

#endif // OVTWINKLELABEL_H
