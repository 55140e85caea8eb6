// A standard dialog run modally from the heap. Its owner window may go while exec() runs (the
// project manager closes the program, a dialog owning the window ends); Qt then deletes the
// dialog with its owner, and the holder sees it gone instead of freeing it a second time.
#pragma once

#include <QPointer>

template <class T> class TDialogHalter {
public:
    explicit TDialogHalter(T* dialog) : dialog_(dialog) {}
    ~TDialogHalter() { delete dialog_.data(); }
    TDialogHalter(const TDialogHalter&) = delete;
    TDialogHalter& operator=(const TDialogHalter&) = delete;

    T* operator->() const { return dialog_.data(); }
    T* get() const { return dialog_.data(); }
    // False once the dialog went with its owner.
    explicit operator bool() const { return !dialog_.isNull(); }

private:
    QPointer<T> dialog_;
};
