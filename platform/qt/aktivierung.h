// The window a modal dialog, form or message box was opened from. While the modal window is
// open the frame is disabled and the window system moves activation and focus where it likes;
// once it closes, the MDI child it was opened from (an editor, say) is the active child again
// and its control gets the focus back, as the window system does for an owned dialog.
#pragma once

#include <QList>
#include <QPointer>

class QMdiSubWindow;
class QWidget;

class TAktivesFenster {
public:
    // Notes the MDI child that holds besitzer (the modal window's owner) or, without one, the
    // focused control, and the focused control itself.
    explicit TAktivesFenster(QWidget* besitzer);
    // Makes that child active again and gives the noted control the focus, when both still
    // exist. A window the modal one opened meanwhile stays in front.
    void Wiederherstellen();

private:
    QPointer<QMdiSubWindow> kind_;
    QPointer<QWidget> fokus_;
    QList<QMdiSubWindow*> kinderVorher_; // compared only, never dereferenced
};
