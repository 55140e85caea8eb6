/*
 * Shows a modal message box with German button texts and turns the clicked button into the
 * Windows-style answer id. A hook set through SetMessageBoxHook takes every call instead, and
 * without a widget application the default button's answer is returned without showing anything.
 */
#include "platform/qt/messagebox.h"

#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace {

TMessageBoxHook& Hook() {
    // One hook for the whole program; it is empty until a hook is set.
    static TMessageBoxHook hook;
    return hook;
}

struct Knopf {
    int id;
    const char* text;
};

std::vector<Knopf> Knoepfe(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        // Buttons are listed in their display order; the default button index refers to this
        // order.
        return {{IDOK, "OK"}, {IDCANCEL, "Abbrechen"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "Abbrechen"}, {IDRETRY, "Wiederholen"}, {IDIGNORE, "Ignorieren"}};
    case MB_YESNOCANCEL:
        return {{IDYES, "Ja"}, {IDNO, "Nein"}, {IDCANCEL, "Abbrechen"}};
    case MB_YESNO:
        return {{IDYES, "Ja"}, {IDNO, "Nein"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "Wiederholen"}, {IDCANCEL, "Abbrechen"}};
    default:
        // MB_OK and any type not listed get a single OK button.
        return {{IDOK, "OK"}};
    }
}

} // namespace

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook) {
    TMessageBoxHook alt = std::move(Hook());
    Hook() = std::move(hook);
    return alt;
}

int MessageBoxStandardAntwort(UINT type) {
    auto k = Knoepfe(type);
    // For example, MB_YESNO with the second default button gives index 1, which is IDNO; an index
    // past the buttons falls back to the first.
    std::size_t def = (type & MB_DEFMASK) >> 8;
    return k[def < k.size() ? def : 0].id;
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    if (Hook()) {
        // Null texts reach the hook as empty strings.
        return Hook()({owner, text ? text : "", caption ? caption : "", type});
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return MessageBoxStandardAntwort(type);
    }
    QMessageBox box(static_cast<QWidget*>(owner));
    box.setWindowTitle(ZuQString(caption ? caption : ""));
    box.setText(ZuQString(text ? text : ""));
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    auto knoepfe = Knoepfe(type);
    std::vector<std::pair<QPushButton*, int>> zuordnung;
    for (const auto& k : knoepfe) {
        // Cancel takes the reject role so that Escape maps to it.
        auto rolle = k.id == IDCANCEL ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        zuordnung.emplace_back(box.addButton(QString::fromUtf8(k.text), rolle), k.id);
    }
    std::size_t def = (type & MB_DEFMASK) >> 8;
    box.setDefaultButton(zuordnung[def < zuordnung.size() ? def : 0].first);
    box.exec();
    for (auto& [knopf, id] : zuordnung) {
        if (box.clickedButton() == knopf) {
            return id;
        }
    }
    // Closed with Escape or the title bar: Cancel where there is one, else the default.
    for (auto& [knopf, id] : zuordnung) {
        // Whichever of the two comes first in button order is returned.
        if (id == IDCANCEL || id == IDNO) {
            return id;
        }
    }
    // With neither Cancel nor No, as with a lone OK, the first button answers.
    return zuordnung.front().second;
}
