#include "wizards/wizard_rahmen.h"

#include "platform/formulare/formular.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/text.h"
#include "wizards/zodudovu_texte.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <vector>

namespace zodudovu {

const char* HilfePfad = nullptr;
bool DatenLaden = false;

void StartVorbereiten(const char* hilfePfad, void* parent) {
    TexteRegistrieren();
    HilfePfad = hilfePfad;
    // The owner of this start's forms: the caller's window, or none. A window of an earlier
    // start may be gone by now and must not be taken as the owner.
    formulare::Application->Handle = static_cast<HWND>(parent);
}

void HilfeZeigen(DWORD kontext) {
    std::string text = Text(113);
    std::string titel = Text(114);
    if (kontext != 0) {
        WinHelp(formulare::Application->Handle, HilfePfad ? HilfePfad : "", HELP_CONTEXT, kontext);
        return;
    }
    formulare::Application->MessageBox(text, titel, MB_OK);
}

namespace {

bool Ziffer(char c) {
    return c >= '0' && c <= '9';
}

// Length of the leading decimal number of s, 0 when there is none.
std::size_t ZahlLaenge(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t ziffern = 0;
    while (i < s.size() && Ziffer(s[i])) {
        ++i;
        ++ziffern;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && Ziffer(s[i])) {
            ++i;
            ++ziffern;
        }
    }
    if (ziffern == 0) {
        return 0;
    }
    // An exponent counts only when digits follow it.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            ++j;
        }
        if (j < s.size() && Ziffer(s[j])) {
            while (j < s.size() && Ziffer(s[j])) {
                ++j;
            }
            i = j;
        }
    }
    return i;
}

locale_t CLocale() {
    static locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return c;
}

} // namespace

double ZahlAusText(const std::string& text) {
    std::size_t n = ZahlLaenge(text);
    if (n == 0) {
        return 0.0;
    }
    std::string zahl = text.substr(0, n);
    return strtod_l(zahl.c_str(), nullptr, CLocale());
}

std::string ZahlAlsText(double wert, int nachkomma) {
    char puffer[400];
    auto r =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, nachkomma);
    if (r.ec != std::errc()) {
        return "0";
    }
    return std::string(puffer, r.ptr);
}

std::string FeldText(const char* feld, std::size_t groesse) {
    return std::string(feld, strnlen(feld, groesse));
}

void FeldSetzen(char* feld, std::size_t groesse, const std::string& text) {
    TextKopieren(feld, groesse, text);
}

bool EingabeZeichenPruefen(formulare::TEdit* edit) {
    std::string s = edit->Text();
    const std::size_t n = s.size();
    if (n == 0) {
        return true;
    }
    auto kuerzen = [&](std::size_t i) {
        edit->SetText(s.substr(0, i));
        edit->SetSelStart(int(i) + 1);
    };
    bool trenner = false;
    unsigned char c = static_cast<unsigned char>(s[0]);
    if (c >= 128) {
        edit->SetText("");
        return false;
    }
    if (!Ziffer(char(c))) {
        if (c == '+' || c == '-') {
            // a sign
        } else if (c == ',') {
            // The rest behind the comma is kept, as at any later position.
            s[0] = '.';
            edit->SetText(s);
            edit->SetSelStart(1);
            trenner = true;
        } else if (c == '.') {
            trenner = true;
            if (n == 1) {
                edit->SetSelStart(1);
            }
        } else {
            edit->SetText("");
            return false;
        }
    }
    for (std::size_t i = 1; i < n; ++i) {
        c = static_cast<unsigned char>(s[i]);
        if (c >= 128) {
            kuerzen(i);
            return false;
        }
        if (Ziffer(char(c))) {
            continue;
        }
        if (trenner) {
            kuerzen(i);
            return false;
        }
        if (c == ',') {
            s[i] = '.';
            edit->SetText(s);
            edit->SetSelStart(int(i) + 1);
            trenner = true;
            continue;
        }
        if (c == '.') {
            trenner = true;
            continue;
        }
        kuerzen(i);
        return false;
    }
    return true;
}

bool WertImBereich(const std::string& text, double min, double max) {
    if (text.empty()) {
        EingabeFehlerMelden(false, min, max);
        return false;
    }
    // A text that does not begin with a digit begins with a sign or a point and a digit; a
    // letter in front (x5) is no number either, although it would convert to 0.
    const bool vorzeichen = text[0] == '+' || text[0] == '-' || text[0] == '.';
    if (!Ziffer(text[0]) && (!vorzeichen || text.size() < 2 || !Ziffer(text[1]))) {
        EingabeFehlerMelden(false, min, max);
        return false;
    }
    double wert = ZahlAusText(text);
    if (min <= wert && wert <= max) {
        return true;
    }
    EingabeFehlerMelden(true, min, max);
    return false;
}

void EingabeFehlerMelden(bool bereich, double min, double max) {
    std::string titel = Text(115);
    std::string text;
    if (!bereich) {
        text = Text(116);
    } else {
        // The bounds in the message's "%3.2f" form, always with a decimal point.
        std::string muster = Text(117);
        std::string a = ZahlAlsText(min, 2);
        std::string b = ZahlAlsText(max, 2);
        std::size_t p = muster.find("%3.2f");
        if (p != std::string::npos) {
            muster.replace(p, 5, a);
            p = muster.find("%3.2f", p + a.size());
            if (p != std::string::npos) {
                muster.replace(p, 5, b);
            }
        }
        text = muster;
    }
    formulare::Application->MessageBox(text, titel, MB_OK);
}

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

std::vector<std::string> Texte(const std::vector<const char*>& utf8) {
    std::vector<std::string> texte;
    for (const char* t : utf8) {
        texte.push_back(A(t));
    }
    return texte;
}

} // namespace zodudovu
