#ifndef PROGRESSBAR_H
#define PROGRESSBAR_H

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QLabel>

// A framed value bar with a short caption, horizontal or vertical. It paints
// itself; the label's own text is never shown. A new value or caption
// repaints it at most 25 times a second, while on screen (OvDisplayPace).
class OvDisplayPace;

class ProgressBar : public QLabel
{
    Q_OBJECT
public:
    explicit ProgressBar(QWidget *parent = nullptr);
    ~ProgressBar() override;

    // Ignored outside [minimum, maximum] and when equal to the current value.
    void setValue(double value);
    double value() const { return m_value; }
    QString caption() const { return m_caption; }
    void setText(const QString &caption);
    void setFont(const QFont &font);
    using QLabel::setFixedSize;
    void setFixedSize(double width, double height);
    // Keeps the current value even when it lies outside the new bounds.
    void setRange(double minimum, double maximum);
    void setColor(const QColor &color);
    // 2 vertical, anything else horizontal.
    void setOrientation(int orientation);

    QSize sizeHint() const override;

signals:
    void valueChanged(double value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_maximum = 60.0;
    double m_minimum = -40.0;
    double m_range = 100.0;
    double m_value = 100.0;
    QRectF m_frame;
    QColor m_color;
    QString m_caption;
    int m_orientation = 1;
    QFont m_captionFont;
    OvDisplayPace *m_pace = nullptr;
};

#endif // PROGRESSBAR_H
