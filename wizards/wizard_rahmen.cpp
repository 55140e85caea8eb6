#include "wizards/wizard_rahmen.h"

#include "platform/formulare/formular.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/text.h"
#include "utilities/zahleingabe.h"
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

void KnopfreiheOrdnen(formulare::TWinControl* reihe,
                      std::initializer_list<formulare::TWinControl*> knoepfe) {
    // Behind everything else of the form: the pages come first.
    reihe->SetTabOrder(reihe->Parent() ? int(reihe->Parent()->TabFolge().size()) : 0);
    int platz = 0;
    for (formulare::TWinControl* k : knoepfe) {
        if (k) {
            k->SetTabOrder(platz++);
        }
    }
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
    // A formula left unchecked counts with its value.
    if (const TZahlEingabe e = ZahlEingabeLesen(text); e.gueltig && e.formel) {
        return e.wert;
    }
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
    // A plain number while it is typed: a sign, digits and one separator. Anything else (a
    // formula, a slip) stays exactly as typed; leaving the field reads or refuses it whole.
    int trenner = 0;
    std::size_t komma = std::string::npos;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (Ziffer(c) || (i == 0 && (c == '+' || c == '-'))) {
            continue;
        }
        if ((c == '.' || c == ',') && ++trenner == 1) {
            if (c == ',') {
                komma = i;
            }
            continue;
        }
        return false;
    }
    if (komma != std::string::npos) {
        s[komma] = '.';
        edit->SetText(s);
        edit->SetSelStart(int(komma) + 1);
    }
    return true;
}

bool WertImBereich(const std::string& text, double min, double max, const std::string& groesse) {
    if (text.empty()) {
        EingabeFehlerMelden(false, min, max);
        return false;
    }
    const TZahlEingabe e = ZahlEingabeLesen(text);
    if (!e.gueltig) {
        formulare::Application->MessageBox(e.meldung, Text(115), MB_OK);
        return false;
    }
    // A formula counts with its value; a subnormal one is no value, as for the readers.
    if (ZahlMoeglich(e.wert, min, max)) {
        return true;
    }
    EingabeFehlerMelden(true, min, max, groesse);
    return false;
}

bool ZahlFeldPruefen(formulare::TEdit* edit, double min, double max, const std::string& groesse) {
    const std::string text = edit->Text();
    if (!WertImBereich(text, min, max, groesse)) {
        return false;
    }
    const TZahlEingabe e = ZahlEingabeLesen(text);
    if (e.formel) {
        edit->SetText(ZahlAlsEingabe(e.wert));
    }
    return true;
}

void EingabeFehlerMelden(bool bereich, double min, double max, const std::string& groesse) {
    std::string titel = Text(115);
    std::string text;
    if (!bereich) {
        text = Text(116);
    } else {
        // The bounds in place of the message's "%3.2f" as the user writes numbers, with a
        // decimal comma.
        std::string muster = Text(117);
        std::string a = ZahlFuerMeldung(min);
        std::string b = ZahlFuerMeldung(max);
        std::size_t p = muster.find("%3.2f");
        if (p != std::string::npos) {
            muster.replace(p, 5, a);
            p = muster.find("%3.2f", p + a.size());
            if (p != std::string::npos) {
                muster.replace(p, 5, b);
            }
        }
        text = groesse.empty() ? muster : groesse + ": " + muster;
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
