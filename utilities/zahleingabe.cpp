#include "utilities/zahleingabe.h"

#include "platform/kern/text.h"
#include "utilities/rechner.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kGroesster = 1e300;

bool Ziffer(char c) {
    return c >= '0' && c <= '9';
}

bool Rechenzeichen(char c) {
    switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
    case '(':
    case ')':
    case ' ':
    case '\t':
        return true;
    default:
        return false;
    }
}

std::string Meldung(const char* utf8, const std::string& text) {
    char t[400];
    std::snprintf(t, sizeof t, Utf8NachAnsi(utf8).c_str(), text.substr(0, 60).c_str());
    return t;
}

TZahlEingabe Abgelehnt(std::string meldung) {
    TZahlEingabe e;
    e.meldung = std::move(meldung);
    return e;
}

} // namespace

TZahlEingabe ZahlEingabeLesen(const std::string& roh) {
    const std::size_t a = roh.find_first_not_of(" \t");
    if (a == std::string::npos) {
        return Abgelehnt(Utf8NachAnsi("Bitte geben Sie einen Wert ein."));
    }
    const std::string text = roh.substr(a, roh.find_last_not_of(" \t") - a + 1);
    bool nurZahl = true;
    // The separators of the number being read: a comma and a point are each a decimal
    // separator (the calculator knows no argument lists, so a comma never separates anything
    // else); only within one number are two of them ambiguous ("1.000,5").
    char trennerInZahl = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (Ziffer(c)) {
            continue;
        }
        if (c == '.' || c == ',') {
            if (trennerInZahl != 0 && trennerInZahl != c) {
                return Abgelehnt(Meldung("\"%s\": Punkt und Komma zugleich sind nicht "
                                         "eindeutig.\n\nGeben Sie die Zahl ohne Tausenderpunkte "
                                         "ein, mit Komma oder Punkt als Dezimaltrennzeichen.",
                                         text));
            }
            if (trennerInZahl != 0) {
                return Abgelehnt(Meldung("\"%s\": Eine Zahl hat höchstens ein Dezimaltrennzeichen; "
                                         "Tausenderpunkte sind nicht erlaubt.",
                                         text));
            }
            trennerInZahl = c;
            continue;
        }
        trennerInZahl = 0;
        if (!Rechenzeichen(c)) {
            return Abgelehnt(Meldung("\"%s\" ist keine Zahl.\n\nErlaubt sind Ziffern, ein "
                                     "Dezimalkomma oder -punkt und die Rechenzeichen "
                                     "+ - * / ^ ( ), ohne Einheit.",
                                     text));
        }
        if (!(i == 0 && (c == '+' || c == '-'))) {
            nurZahl = false;
        }
    }
    if (text.find_first_of("0123456789") == std::string::npos) {
        return Abgelehnt(Meldung("\"%s\" ist keine Zahl.", text));
    }
    // The calculator knows the minus sign only: a plus in front is the number itself.
    std::string formel = text[0] == '+' ? text.substr(1) : text;
    for (char& c : formel) {
        if (c == ',') {
            c = '.';
        }
    }
    TCalculator rechner;
    const double wert = rechner.Calculate(formel.c_str(), 0);
    int position = 0;
    int zeile = 0;
    const int fehler = rechner.GetError(&position, &zeile);
    // 2: a result beyond the double range (10^400, 10^-400); 12: a number too long to read.
    if (fehler == 2 || fehler == 12) {
        return Abgelehnt(nurZahl ? Meldung("\"%s\": Der Wert ist zu groß.", text)
                                 : Meldung("\"%s\": Das Ergebnis der Formel liegt außerhalb des "
                                           "Zahlenbereichs.",
                                           text));
    }
    if (fehler != 0 || rechner.EigenerFehler().Zustand != 0) {
        return Abgelehnt(Meldung("\"%s\" ist keine Zahl und keine gültige Formel.", text));
    }
    if (!std::isfinite(wert) || std::fabs(wert) > kGroesster) {
        return Abgelehnt(Meldung("\"%s\": Der Wert ist zu groß.", text));
    }
    TZahlEingabe e;
    e.gueltig = true;
    e.wert = wert == 0.0 ? 0.0 : wert;
    e.formel = !nurZahl;
    return e;
}

TZahlEingabe GanzzahlEingabeLesen(const std::string& text) {
    TZahlEingabe e = ZahlEingabeLesen(text);
    if (!e.gueltig) {
        return e;
    }
    if (e.wert != std::trunc(e.wert)) {
        return Abgelehnt(Meldung("\"%s\": Bitte geben Sie eine ganze Zahl ein.", text));
    }
    if (e.wert < -2147483648.0 || e.wert > 2147483647.0) {
        return Abgelehnt(Meldung("\"%s\": Der Wert ist zu groß.", text));
    }
    return e;
}

double ZahlAusEingabe(const std::string& text) {
    const TZahlEingabe e = ZahlEingabeLesen(text);
    if (e.gueltig) {
        return e.wert;
    }
    // strtod of the C locale: the programs keep LC_NUMERIC at "C".
    return std::strtod(text.c_str(), nullptr);
}

std::string ZahlAlsEingabe(double wert) {
    // Without an exponent, which no field reads ("1e-08" is no number there): the shortest
    // fixed form that reads back to the value. A value whose fixed form would be too long for
    // a field keeps the shortest form.
    char t[400];
    const double w = wert == 0.0 ? 0.0 : wert;
    auto r = std::to_chars(t, t + sizeof t, w, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr - t > 40) {
        r = std::to_chars(t, t + sizeof t, w);
    }
    return r.ec == std::errc() ? std::string(t, r.ptr) : std::string("0");
}

bool ZahlMoeglich(double x, double min, double max) {
    if (!std::isfinite(x) || !(x >= min && x <= max)) {
        return false;
    }
    return x == 0.0 || std::fabs(x) >= DBL_MIN;
}

std::string ZahlFuerMeldung(double x) {
    if (!std::isfinite(x)) {
        return std::isnan(x) ? "keine Zahl" : (x > 0 ? "unendlich" : "-unendlich");
    }
    if (x == 0.0) {
        return "0";
    }
    char t[400];
    const double betrag = std::fabs(x);
    if (betrag >= 1e15 || betrag < 1e-12) {
        std::snprintf(t, sizeof t, "%.9g", x);
    } else {
        // As many decimals as ten significant digits need, then the zeros behind them dropped.
        const int stellen = std::max(0, 9 - int(std::floor(std::log10(betrag))));
        std::snprintf(t, sizeof t, "%.*f", std::min(stellen, 22), x);
        std::string s = t;
        if (s.find('.') != std::string::npos) {
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') {
                s.pop_back();
            }
        }
        std::snprintf(t, sizeof t, "%s", s.c_str());
    }
    std::string s = t;
    for (char& c : s) {
        if (c == '.') {
            c = ',';
        }
    }
    return s;
}
