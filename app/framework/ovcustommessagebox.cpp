/*
 * Builds the station's own message box on the frameless dialog shell, and the static helpers that
 * show one. The constructor fills the shell's content layout with a grid: the icon and the text
 * share the top two rows, and the button box spans the row below them. A click goes through
 * onButtonClicked, which records the button and ends exec() with that button's standard value.
 * Every static helper goes through showBox, which asks OvDialogService's responder first and
 * builds a box only when no responder is installed. translateButtons sets the button texts, sizes
 * and style once during construction and again after each language change.
 */
#include "ovcustommessagebox.h"

#include "ovdialogservice.h"
#include "ovframelesshelper.h"
#include "ovtitlebar.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <functional>

namespace {

const char *const InformationIcon = ":/images/utils/informationblue.png";
const char *const ErrorIcon = ":/images/utils/errorred.png";
const char *const SuccessIcon = ":/images/utils/successgreen.png";
const char *const QuestionIcon = ":/images/utils/questionblue.png";
const char *const WarningIcon = ":/images/utils/warningyellow.png";
const char *const LogoIcon = ":/images/stratel.png";

// Builds, shows and ends one box of a kind (`dress` adds to it before it
// shows), or lets the installed responder answer in its place.
QMessageBox::StandardButton showBox(OvDialogService::Kind kind, const char *icon, QWidget *parent,
                                    const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton,
                                    const std::function<void(OvCustomMessageBox &)> &dress = {})
{
    // The responder is checked before any widget exists, so a test never builds a box. The
    // responder gets neither the parent nor the default button.
    if (const OvDialogService::Responder responder = OvDialogService::responder())
        return responder(kind, title, text, buttons);

    // The box lives on the stack here and is destroyed when showBox returns, along with any
    // widgets that `dress` parented to it.
    OvCustomMessageBox box(parent, title, text, buttons, defaultButton);
    // Replaces the logo pixmap that the constructor sets.
    box.setIcon(QString::fromLatin1(icon));
    // Runs after construction and before exec(), so anything it adds is already in the layout when
    // the box appears.
    if (dress)
        dress(box);
    box.exec();
    // exec()'s own return value is ignored. If the box was closed without a button (for example by
    // the title bar's close button), clickedButton() is still null and the result is NoButton.
    return box.standardButton(box.clickedButton());
}

} // namespace

// Zero shadow width and not maximizable, so the body fills the dialog.
OvCustomMessageBox::OvCustomMessageBox(QWidget *parent, const QString &title, const QString &text,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton)
    : OvCustomDialog(false, 0, parent)
{
    setWindowTitle(title);
    setMinimumSize(300, 100);
    framelessHelper()->setResizable(false);
    titleBar()->setMinimizeVisible(false);
    titleBar()->setMaximizeVisible(false);

    // The int cast works because QMessageBox and QDialogButtonBox use the same values for their
    // standard buttons. The same holds for every conversion in this file.
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::StandardButtons(int(buttons)), this);
    // This must come after the button box exists. NoButton, or a button the box lacks, leaves no
    // default.
    setDefaultButton(defaultButton);

    // Applied only by translateButtons, to Yes, No, Ok and Cancel. Hover and pressed states change
    // only the font size.
    m_buttonStyle = QStringLiteral(
        "QPushButton{border: 1px solid black;border-radius: 3px;background-color:white;"
        "font-family:微软雅黑;font:10pt;}"
        "QPushButton:hover{border: 1px solid black;border-radius: 3px;background-color:white;"
        "font-family:微软雅黑;font:9pt;}"
        "QPushButton:pressed{border: 1px solid black;border-radius: 3px;background-color:white;"
        "font-family:微软雅黑;font:11pt;}");
    // Sized and styled with the others by translateButtons().
    if (QPushButton *yes = m_buttonBox->button(QDialogButtonBox::Yes))
        yes->setObjectName(QStringLiteral("blueButton"));

    m_iconLabel = new QLabel(this);
    m_iconPath = QString::fromLatin1(LogoIcon);
    m_iconLabel->setPixmap(QPixmap(m_iconPath));
    // The icon is scaled into a fixed 35x35 square, whatever the image's own size.
    m_iconLabel->setFixedSize(35, 35);
    m_iconLabel->setScaledContents(true);

    m_textLabel = new QLabel(this);
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setObjectName(QStringLiteral("messageTextLabel"));
    m_textLabel->setOpenExternalLinks(true);
    m_textLabel->setText(text);

    auto *holder = new QWidget(this);
    m_gridLayout = new QGridLayout(holder);
    // The icon and the text each span rows 0 and 1. setCustomWidget later puts its widget into the
    // text's cell.
    m_gridLayout->addWidget(m_iconLabel, 0, 0, 2, 1, Qt::AlignTop);
    m_gridLayout->addWidget(m_textLabel, 0, 1, 2, 1);
    // After the two rows above, rowCount() is 2 and columnCount() is 2, so the button box takes
    // row 2 across both columns.
    m_gridLayout->addWidget(m_buttonBox, m_gridLayout->rowCount(), 0, 1, m_gridLayout->columnCount());
    m_gridLayout->setSizeConstraint(QLayout::SetNoConstraint);
    m_gridLayout->setHorizontalSpacing(10);
    m_gridLayout->setVerticalSpacing(10);
    m_gridLayout->setContentsMargins(10, 10, 10, 10);
    // contentLayout() is only non-null until the shell's content area is replaced, so this must
    // run in the constructor.
    contentLayout()->addWidget(holder);

    // This must run after the button box exists, because it looks up the buttons.
    translateButtons();

    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &OvCustomMessageBox::onButtonClicked);
}

// The path is also kept for iconPath(). A path that loads nothing leaves the label without an
// image.
void OvCustomMessageBox::setIcon(const QString &path)
{
    m_iconPath = path;
    m_iconLabel->setPixmap(QPixmap(path));
}

void OvCustomMessageBox::setTitle(const QString &title)
{
    setWindowTitle(title);
}

void OvCustomMessageBox::setText(const QString &text)
{
    m_textLabel->setText(text);
}

// A null widget is ignored. The text label stays in the layout but is hidden, and the new widget
// shares its grid cell.
void OvCustomMessageBox::setCustomWidget(QWidget *widget)
{
    if (!widget)
        return;
    m_textLabel->hide();
    m_gridLayout->addWidget(widget, 0, 1, 2, 1);
}

void OvCustomMessageBox::setDefaultButton(QMessageBox::StandardButton button)
{
    // A standard button that the box does not have maps to null, which the other overload ignores.
    setDefaultButton(m_buttonBox->button(QDialogButtonBox::StandardButton(int(button))));
}

void OvCustomMessageBox::setDefaultButton(QPushButton *button)
{
    // Ignores null and any button that does not belong to this box's button box.
    if (!button || !m_buttonBox->buttons().contains(button))
        return;
    m_defaultButton = button;
    button->setDefault(true);
    // The default button answers Enter, and giving it focus lets Space press it too.
    button->setFocus(Qt::OtherFocusReason);
}

QMessageBox::StandardButton OvCustomMessageBox::standardButton(QAbstractButton *button) const
{
    // Null, or a button that is not in the box, gives NoButton.
    return QMessageBox::StandardButton(int(m_buttonBox->standardButton(button)));
}

// Only these four buttons are renamed and styled; any other standard button keeps the button box's
// own text. QT_TR_NOOP only marks the ids for extraction, and tr() looks them up at run time.
void OvCustomMessageBox::translateButtons()
{
    static const struct
    {
        QDialogButtonBox::StandardButton button;
        const char *id;
    } texts[] = {
        {QDialogButtonBox::Yes, QT_TR_NOOP("BtnYes")},
        {QDialogButtonBox::No, QT_TR_NOOP("BtnNo")},
        {QDialogButtonBox::Ok, QT_TR_NOOP("BtnOk")},
        {QDialogButtonBox::Cancel, QT_TR_NOOP("BtnCancel")},
    };
    for (const auto &t : texts) {
        QPushButton *b = m_buttonBox->button(t.button);
        // Skips buttons that were not asked for in the constructor.
        if (!b)
            continue;
        b->setText(tr(t.id));
        b->setMinimumSize(50, 25);
        b->setStyleSheet(m_buttonStyle);
    }
}

void OvCustomMessageBox::onButtonClicked(QAbstractButton *button)
{
    m_clickedButton = button;
    // exec() returns this standard value, but showBox reads the answer from m_clickedButton
    // instead.
    done(standardButton(button));
}

void OvCustomMessageBox::changeEvent(QEvent *event)
{
    // The button box hears of the change after the box and then resets its
    // buttons to its own texts, so the box's texts are set once it has.
    if (event->type() == QEvent::LanguageChange)
        QMetaObject::invokeMethod(this, &OvCustomMessageBox::translateButtons, Qt::QueuedConnection);
}

// Draws a white rounded rectangle with a grey two-pixel border over the whole dialog, then lets
// the shell paint.
void OvCustomMessageBox::paintEvent(QPaintEvent *event)
{
    {
        // The painter is scoped so it ends before the base class paints on the same widget, since
        // one widget cannot have two active painters.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(217, 217, 217, 255), 2));
        painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter.drawRoundedRect(QRectF(0, 0, width(), height()), 2, 2, Qt::AbsoluteSize);
    }
    OvCustomDialog::paintEvent(event);
}

QMessageBox::StandardButton OvCustomMessageBox::information(QWidget *parent, const QString &title,
                                                            const QString &text,
                                                            QMessageBox::StandardButtons buttons)
{
    // Ok is passed as the default whatever buttons the caller gives; if Ok is not among them, no
    // default is set.
    return showBox(OvDialogService::Kind::Information, InformationIcon, parent, title, text, buttons,
                   QMessageBox::Ok);
}

QMessageBox::StandardButton OvCustomMessageBox::error(QWidget *parent, const QString &title,
                                                      const QString &text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton)
{
    // The responder sees an error box as Critical.
    return showBox(OvDialogService::Kind::Critical, ErrorIcon, parent, title, text, buttons,
                   defaultButton);
}

QMessageBox::StandardButton OvCustomMessageBox::success(QWidget *parent, const QString &title,
                                                        const QString &text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    // The responder sees Information, so it cannot tell a success box from an information box
    // except by title and text.
    return showBox(OvDialogService::Kind::Information, SuccessIcon, parent, title, text, buttons,
                   defaultButton);
}

QMessageBox::StandardButton OvCustomMessageBox::question(QWidget *parent, const QString &title,
                                                         const QString &text,
                                                         QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton defaultButton)
{
    return showBox(OvDialogService::Kind::Question, QuestionIcon, parent, title, text, buttons,
                   defaultButton);
}

QMessageBox::StandardButton OvCustomMessageBox::warning(QWidget *parent, const QString &title,
                                                        const QString &text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    return showBox(OvDialogService::Kind::Warning, WarningIcon, parent, title, text, buttons,
                   defaultButton);
}

QMessageBox::StandardButton OvCustomMessageBox::questionWithCheckBox(QWidget *parent, const QString &title,
                                                                     const QString &text,
                                                                     QMessageBox::StandardButtons buttons,
                                                                     QMessageBox::StandardButton defaultButton)
{
    // A responder's answer comes back as it is: no check box was shown.
    bool shown = false;
    bool ticked = false;
    const QMessageBox::StandardButton clicked = showBox(
        OvDialogService::Kind::Question, QuestionIcon, parent, title, text, buttons, defaultButton,
        [&](OvCustomMessageBox &box) {
            shown = true;
            // Parented to the box, so it is destroyed inside showBox before the captured `ticked`
            // goes out of scope.
            auto *checkBox = new QCheckBox(text, &box);
            QObject::connect(checkBox, &QCheckBox::toggled, [&ticked](bool on) { ticked = on; });
            box.setCustomWidget(checkBox);
        });
    if (!shown)
        return clicked;
    // Example: Yes with the box ticked gives Yes, Yes with it clear gives No, and No or closing
    // the box gives Cancel.
    if (clicked == QMessageBox::Yes)
        return ticked ? QMessageBox::Yes : QMessageBox::No;
    return QMessageBox::Cancel;
}
