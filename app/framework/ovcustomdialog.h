#ifndef OVCUSTOMDIALOG_H
#define OVCUSTOMDIALOG_H

#include <QtWidgets/QDialog>

class OvDialogWidget;
class OvFramelessHelper;
class OvTitleBar;
class QVBoxLayout;

// Frameless dialog shell: a body (OvDialogWidget) inside a transparent ring
// of shadowWidth pixels (plus a fixed 2-pixel outer ring), holding an
// OvTitleBar and a content area for the subclass's widgets. The dialog moves
// by its title area and resizes by its edges (OvFramelessHelper).
class OvCustomDialog : public QDialog
{
public:
    OvCustomDialog(bool maximizable, int shadowWidth, QWidget *parent = nullptr);
    ~OvCustomDialog() override;

    // Height of the title bar and of the process-wide title area; negative
    // values are ignored.
    void setTitleBarHeight(int height);
    // Replaces the content area by `widget` (null is ignored); the previous
    // area and its layout are deleted later.
    void setContentWidget(QWidget *widget);

    int shadowWidth() const { return m_shadowWidth; }
    OvDialogWidget *body() const { return m_body; }
    QWidget *contentWidget() const { return m_contentWidget; }
    // Null once the content area has been replaced.
    QVBoxLayout *contentLayout() const { return m_contentLayout; }
    OvFramelessHelper *framelessHelper() const { return m_helper; }
    OvTitleBar *titleBar() const { return m_titleBar; }

private:
    int m_shadowWidth;
    OvDialogWidget *m_body;
    QWidget *m_contentWidget;
    QVBoxLayout *m_contentLayout;
    QVBoxLayout *m_frameLayout;
    OvFramelessHelper *m_helper;
    OvTitleBar *m_titleBar;
};

#endif // OVCUSTOMDIALOG_H
