// The open variant, texts and message boxes of the operations of the project dialog's two
// trees.
#pragma once

#include "main/shell/shell_zustand.h"
#include "model/gesamtprojekt.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"

#include <cstdio>
#include <string>

namespace baum_operationen {

inline TProjekt* Variante() {
    return OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

inline std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

inline int Box(TWindow& w, const std::string& text, const std::string& titel, UINT art) {
    return MessageBox(w.GetHandle(), text.c_str(), titel.c_str(), art);
}

inline void Warnung(TWindow& w, const char* textUtf8, const char* titelUtf8) {
    Box(w, A(textUtf8), A(titelUtf8), MB_OK | MB_ICONWARNING);
}

// A message of at most 250 characters from a UTF-8 format and Windows-1252 arguments.
template <class... Args> std::string Text(const char* formatUtf8, Args... args) {
    char puffer[250];
    std::snprintf(puffer, sizeof puffer, A(formatUtf8).c_str(), args...);
    return puffer;
}

} // namespace baum_operationen
