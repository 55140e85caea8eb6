#include "platform/kern/messagebox.h"

namespace {

TMessageBoxHaken& Haken() {
    static TMessageBoxHaken haken;
    return haken;
}

TMessageBoxAnzeige& Anzeige() {
    static TMessageBoxAnzeige anzeige;
    return anzeige;
}

} // namespace

std::vector<TMessageBoxKnopf> MessageBoxKnoepfe(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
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
        return {{IDOK, "OK"}};
    }
}

TMessageBoxHaken SetMessageBoxHaken(TMessageBoxHaken haken) {
    TMessageBoxHaken alt = std::move(Haken());
    Haken() = std::move(haken);
    return alt;
}

TMessageBoxAnzeige SetMessageBoxAnzeige(TMessageBoxAnzeige anzeige) {
    TMessageBoxAnzeige alt = std::move(Anzeige());
    Anzeige() = std::move(anzeige);
    return alt;
}

int MessageBoxStandardAntwort(UINT type) {
    auto k = MessageBoxKnoepfe(type);
    std::size_t def = (type & MB_DEFMASK) >> 8;
    return k[def < k.size() ? def : 0].id;
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    TMessageBoxAufruf aufruf{owner, text ? text : "", caption ? caption : "", type};
    if (Haken()) {
        return Haken()(aufruf);
    }
    if (Anzeige()) {
        return Anzeige()(aufruf);
    }
    return MessageBoxStandardAntwort(type);
}
