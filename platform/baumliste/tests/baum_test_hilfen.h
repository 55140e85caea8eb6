// Helpers of the tree-list tests: a dialog from a template with tree lists that records the
// notifications of its controls, and ways to reach a tree's widget and pixels.
#pragma once

#include "platform/baumliste/sfttree.h"
#include "platform/kern/text.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/dialog.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

struct TMeldung {
    int id;
    UINT code;
    bool operator==(const TMeldung& o) const { return id == o.id && code == o.code; }
};

inline std::ostream& operator<<(std::ostream& os, const TMeldung& m) {
    return os << "(" << m.id << ", " << m.code << ")";
}

// A dialog that records every notification of its controls (other than button clicks) and
// runs a handler for it, as a parent with a response table for the tree lists does.
class TProtokollDialog : public TDialog {
public:
    using TDialog::TDialog;
    std::vector<TMeldung> meldungen;
    std::function<void(int id, UINT code)> handler;

protected:
    bool Find(TEreignis& e) override {
        if (e.msg == WM_COMMAND && e.lParam != 0 && HIWORD(e.wParam) != 0 &&
            dynamic_cast<TBaumliste*>(ChildWithId(LOWORD(e.wParam)))) {
            if (e.nurPruefen) {
                return true;
            }
            meldungen.push_back({LOWORD(e.wParam), HIWORD(e.wParam)});
            if (handler) {
                handler(LOWORD(e.wParam), HIWORD(e.wParam));
            }
            return true;
        }
        return TDialog::Find(e);
    }
};

inline QWidget* WidgetVon(const TWindow& w) {
    return static_cast<QWidget*>(w.GetHandle());
}

// A small picture of one colour with a white edge (white is transparent).
inline TBitmap Bildchen(TColor farbe) {
    TBitmap b(12, 12, TColor::White);
    for (int y = 2; y < 10; ++y) {
        for (int x = 1; x < 11; ++x) {
            b.SetPixel(x, y, farbe);
        }
    }
    return b;
}

inline void Verarbeiten() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

inline std::string Ansi(const char* utf8) {
    return Utf8NachAnsi(utf8);
}
