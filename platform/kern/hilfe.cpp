/*
 * Answers help calls. WinHelp hands every call to the hook when one is set. Otherwise HELP_QUIT
 * succeeds at once, and any other command shows an information box naming the file (and the topic
 * number for HELP_CONTEXT), then returns false. The hook is a function-local static that
 * SetHilfeHaken replaces.
 */
#include "platform/kern/hilfe.h"

#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"

#include <cstdio>
#include <string>

namespace {

THilfeHaken& Haken() {
    static THilfeHaken h;
    return h;
}

// The file's name without its folder, as the user knows it.
std::string Dateiname(const std::string& pfad) {
    // Takes the part after the last slash or backslash, so "C:\\x\\a.hlp" gives "a.hlp", and a
    // name without a separator is kept whole.
    std::size_t p = pfad.find_last_of("/\\");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

} // namespace

THilfeHaken SetHilfeHaken(THilfeHaken haken) {
    // Returns the previous hook; passing an empty function removes the hook, because Haken() then
    // tests false.
    THilfeHaken alt = std::move(Haken());
    Haken() = std::move(haken);
    return alt;
}

bool WinHelp(HWND owner, const char* datei, UINT befehl, DWORD daten) {
    std::string pfad = datei ? datei : "";
    if (Haken()) {
        return Haken()({owner, pfad, befehl, daten});
    }
    if (befehl == HELP_QUIT) {
        return true;
    }
    std::string text;
    if (befehl == HELP_CONTEXT) {
        char puffer[64];
        std::snprintf(puffer, sizeof puffer, "%lu", static_cast<unsigned long>(daten));
        // The German literals are converted from UTF-8 to Windows-1252, the encoding MessageBox
        // takes, and the topic number goes in as plain decimal digits.
        text = Utf8NachAnsi("Zu diesem Thema (Nr. ") + puffer +
               Utf8NachAnsi(") ist keine Hilfe vorhanden.\n\nHilfedatei: ") + Dateiname(pfad);
    } else {
        text = Utf8NachAnsi("Für diese Hilfedatei ist keine Anzeige vorhanden.\n\nHilfedatei: ") +
               Dateiname(pfad);
    }
    MessageBox(owner, text.c_str(), "Hilfe", MB_OK | MB_ICONINFORMATION);
    return false;
}
