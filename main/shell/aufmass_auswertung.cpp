/*
 * Evaluates a take-off line's variable definitions and formula with TCalculator, and formats and
 * checks what comes out. FormelAuswerten first runs the definitions, then resets the calculator
 * and runs the joined formula lines, each calculation under its own overflow watch, and stops at
 * the first failure. FormelPositionAbbilden turns the calculator's column in the joined formula
 * back into an edit line and an edit position. The text-list helpers convert between an edit's
 * lines and a line's TTextString records. LinienwertAblehnung builds the refusal message for a
 * value outside a range.
 */
#include "main/shell/aufmass_auswertung.h"

#include "model/dimlinie.h"
#include "model/pbauteil.h"
#include "model/projekt.h"
#include "model/wertebereiche.h"
#include "platform/kern/text.h"
#include "platform/system/dienste.h"
#include "utilities/zahleingabe.h"
#include "utilities/odiruzi.h"
#include "utilities/rechner.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

// Both inputs may use a decimal comma; the calculator is given points instead.
std::string KommaZuPunkt(std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

} // namespace

int FormelPositionAbbilden(const std::vector<std::string>& formel, int spalte, int& zeile) {
    zeile = 0;
    // spalte is taken as the position just behind the faulty character, so the character itself is
    // at spalte - 1; a spalte of 0 or less is clamped to the first character.
    const int zeichen = std::max(spalte - 1, 0);
    int anfang = 0;
    for (int i = 0; i < int(formel.size()); ++i) {
        const int laenge = int(formel[std::size_t(i)].size());
        // A column beyond the joined text falls into the last line, so zeile is always a valid
        // index when formel is not empty.
        if (zeichen < anfang + laenge || i + 1 == int(formel.size())) {
            zeile = i;
            break;
        }
        anfang += laenge;
    }
    return spalte + 2 * zeile;
}

TAuswertung FormelAuswerten(const std::string& variablen, const std::vector<std::string>& formel,
                            bool grad, TRuntimeError& fehler) {
    TAuswertung a;
    fehler.Reset();
    // The calculator records its runtime errors in fehler, whose Zustand is tested after the
    // formula has run.
    TCalculator rechner(&fehler);
    const short g = grad ? 1 : 0;
    int spalte = 0;
    int zeile = 0;
    {
        // A watch per calculation: the flags of the processor are cleared when it starts.
        TUeberlaufWaechter waechter;
        const std::string def = KommaZuPunkt(variablen);
        const double v = rechner.Calculate(def.c_str(), g);
        // An overflow in the definitions ends the evaluation before their parse error is read.
        if (waechter.Ueberlauf(v)) {
            a.Ende = TAuswertungsEnde::Ueberlauf;
            return a;
        }
    }
    // For the definitions, line and column come straight from the calculator; the dialog adds the
    // line count itself.
    if (rechner.GetError(&spalte, &zeile) != 0) {
        a.Ende = TAuswertungsEnde::VariablenFehler;
        a.Zeile = zeile;
        a.Position = spalte;
        return a;
    }
    std::string verbunden;
    for (const std::string& z : formel) {
        verbunden += KommaZuPunkt(z);
    }
    if (verbunden.empty()) {
        a.Ende = TAuswertungsEnde::KeineFormel;
        return a;
    }
    rechner.Reset();
    double ergebnis = 0.0;
    bool ueberlauf = false;
    {
        TUeberlaufWaechter waechter;
        ergebnis = rechner.Calculate(verbunden.c_str(), g);
        ueberlauf = waechter.Ueberlauf(ergebnis);
    }
    // The runtime error is tested before overflow and parse error, so an invalid argument is
    // reported with the holder's text even when the result overflowed as well.
    if (fehler.Zustand != 0) {
        a.Ende = TAuswertungsEnde::Laufzeitfehler;
        a.Laufzeittext = fehler.GetErrorString();
        return a;
    }
    if (ueberlauf) {
        a.Ende = TAuswertungsEnde::Ueberlauf;
        return a;
    }
    if (rechner.GetError(&spalte, &zeile) != 0) {
        a.Ende = TAuswertungsEnde::FormelFehler;
        a.Position = FormelPositionAbbilden(formel, spalte, a.Zeile);
        return a;
    }
    // Every early return leaves Wert at its default of 0.
    a.Wert = ergebnis;
    return a;
}

std::string ZellwertText(double wert) {
    char text[64];
    // Example: 12345678 prints as "1.23457E+07" and 1234.5 as "1234.500". Negative values take
    // "%4.3lf" whatever their size.
    std::snprintf(text, sizeof text, wert > 9999999 ? "%G" : "%4.3lf", wert);
    return text;
}

std::string SummenText(double wert) {
    char text[64];
    if (wert > 9999999) {
        std::snprintf(text, sizeof text, "%G", wert);
    } else {
        DOR_odiruzi(text, "%4.3lf", wert);
    }
    return text;
}

void TextlisteAusZeilen(const std::vector<std::string>& zeilen, TISListImp<TTextString>& liste) {
    liste.Flush();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // Empty lines are skipped but still counted, so Nummer keeps the line's index in the edit:
        // the lines "a", "", "b" give records numbered 0 and 2.
        if (zeilen[i].empty()) {
            continue;
        }
        auto* t = new TTextString;
        t->Nummer = std::int16_t(i);
        // A longer line is cut to the record's text size, less one byte for the terminating zero.
        const std::size_t n = std::min<std::size_t>(zeilen[i].size(), sizeof t->Text - 1);
        std::memcpy(t->Text, zeilen[i].data(), n);
        t->Text[n] = 0;
        liste.Add(t);
    }
}

std::string TextAusListe(const TISListImp<TTextString>& liste) {
    std::string s;
    for (const TTextString* t : liste) {
        s += t->Text;
        s += "\r\n";
    }
    return s;
}

std::vector<std::string> TextZeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::string z;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A "\r" is dropped wherever it stands, so "\r\n" and "\n" both end a line.
        if (c == '\r') {
            continue;
        }
        if (c == '\n') {
            zeilen.push_back(z);
            z.clear();
            continue;
        }
        z += c;
    }
    // A text that ends with a line break gives no empty last line; empty lines in between are
    // kept.
    if (!z.empty()) {
        zeilen.push_back(z);
    }
    return zeilen;
}

double LinienSumme(const TISListImp<TDimVolumen>& linien) {
    double summe = 0.0;
    for (const TDimVolumen* d : linien) {
        summe += d->Wert;
    }
    return summe;
}

const TWertebereich& LinienBereich(bool flaeche) {
    // Only the first range of each list is used.
    return (flaeche ? FlaechenlinieBereiche() : MasslinieBereiche())[0];
}

const TWertebereich& SummenBereich(bool flaeche) {
    // A placed window's A has the same range as a placed component's.
    return flaeche ? *BereichVon(BauteilBereiche(), offsetof(TPBauteilAbbild, A))
                   : *BereichVon(VarianteBereiche(), offsetof(TProjektDaten, V_e));
}

std::string LinienwertAblehnung(const TWertebereich& b, const std::string& formel, double wert) {
    // A value inside the range gives the empty text, which tells the caller to accept it.
    if (WertMoeglich(wert, b.Min, b.Max)) {
        return {};
    }
    const std::string einheit = BereichEinheit(b);
    std::string zahl = ZahlFuerMeldung(wert);
    // A formula shows what was typed and what it gave.
    if (!formel.empty()) {
        zahl = AnsiNachUtf8(formel) + " = " + zahl;
    }
    const std::string feld = std::string(b.Name) + " " + zahl + einheit;
    const std::string bereich = ZahlFuerMeldung(b.Min) + " und " + ZahlFuerMeldung(b.Max) + einheit;
    // 1e-310 is such a value: finite, not 0, and smaller than DBL_MIN, even though it lies between
    // the bounds.
    if (std::isfinite(wert) && wert != 0.0 && std::fabs(wert) < DBL_MIN) {
        // Inside the bounds, but too close to 0 for any input: say so, not that it is outside.
        return Utf8NachAnsi(feld +
                            " liegt so nahe an 0, dass damit nicht gerechnet werden "
                            "kann.\n\nGeben Sie 0 oder einen Wert zwischen " +
                            bereich + " ein!");
    }
    return Utf8NachAnsi(feld + " ist nicht im Bereich zwischen\n\n" + bereich + "!");
}
