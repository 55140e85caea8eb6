/*
 * Finds and words why a value or the energy balance cannot be formed: a component type's U-value,
 * a window's U_w, the heated volume, an invalid proof input or missing geometry. Texts are written
 * as UTF-8 literals and passed through A, so every returned string is in the ANSI encoding.
 * BilanzStand reads CanStartEnEV once and derives the volume, area and procedure flags and a
 * reason sentence and clause. Gebildet then says per quantity whether it was formed, and Warum and
 * the sentence methods reuse those stored flags and texts, so BilanzStand must fill the state
 * first.
 */
#include "model/physics/unvollstaendig.h"

#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/schicht.h"
#include "model/projekt.h"
#include "model/wertebereiche.h"
#include "platform/kern/text.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

// Name fields are fixed char arrays that may fill up without a terminator; strnlen stops at their
// size, so a full field is read without overrun.
std::string Feld(const char* feld, std::size_t groesse) {
    return std::string(feld, strnlen(feld, groesse));
}

// „name“ in Windows-1252 around a Windows-1252 name.
std::string Genannt(const std::string& name) {
    return A("„") + name + A("“");
}

// A number as the texts write it: up to six significant digits, decimal comma.
std::string Zahl(double x) {
    // %.6g turns 0.035 into 0.035 and 1234567 into 1.23457e+06; each dot is then swapped for the
    // German comma.
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.6g", x);
    std::string t = puffer;
    for (char& c : t) {
        if (c == '.') {
            c = ',';
        }
    }
    return t;
}

// The volume's allowed range is the entry whose offset equals that of V_e in TProjektDaten. It is
// null when none matches, and VolumenMoeglich then only asks for a finite value.
const TWertebereich* VolumenBereich() {
    for (const TWertebereich& b : VarianteBereiche()) {
        if (b.Versatz == offsetof(TProjektDaten, V_e)) {
            return &b;
        }
    }
    return nullptr;
}

} // namespace

// Returns the first obstacle found, scanning sections in order. Code 7 is a directly entered
// U-value that is missing or below UWertMindestens, code 5 a layer with thickness but no
// conductivity, and code 6 shares not adding up to 100 %. A default result with code 0 means the
// U-value can be formed.
TUWertHindernis UWertHindernisSuchen(const TRBauteil& t) {
    TUWertHindernis h;
    const std::string bauteil = A(" des Bauteils ") + Genannt(Feld(t.Name, sizeof t.Name));
    // A type without sections keeps the U-value it was given (the editor gives every type one).
    const int bereiche = t.Flaechenanteile.GetItemsInContainer();
    if (bereiche == 0) {
        return h;
    }
    // Sections are numbered from 1 in the texts, and every section's share is summed, including
    // those that skip the layer check.
    int nummer = 0;
    double summe = 0.0;
    for (const TEinfachBauteil* e : t.Flaechenanteile) {
        ++nummer;
        summe += e->Flaechenanteil;
        const std::string bereich = "Bereich " + std::to_string(nummer);
        if (e->OhneSchichten != 0) {
            // The U-value entered directly: 0 means it was not entered.
            if (!(e->U >= UWertMindestens)) {
                // The negated comparison also sends a NaN U-value here; it is worded with its
                // number rather than as missing.
                h.Code = 7;
                h.Text = A("U-Wert von ") + bereich + bauteil +
                         (e->U == 0.0 ? A(" fehlt")
                                      : A(" ist ") + Zahl(e->U) + A(" W/(m²K), kleiner als ") +
                                            Zahl(UWertMindestens) + A(" W/(m²K)"));
                return h;
            }
            continue;
        }
        // A layer without a thermal conductivity has no resistance to give.
        for (const TSchicht* s : *e->Schichten) {
            // Layers of zero or negative thickness are passed over; a conductivity at or below
            // 1e-6, or NaN, counts as none.
            if (s->Dicke > 0 && !(s->Lambda > 1e-6)) {
                h.Code = 5;
                h.Baustoff = Feld(s->Name, sizeof s->Name);
                // SchichtNr counts from 0, so the first layer reads Schicht 1; the section is
                // named only when the type has more than one.
                h.Text = "Schicht " + std::to_string(s->SchichtNr + 1) +
                         (bereiche > 1 ? " in " + bereich : std::string()) + bauteil +
                         A(" ohne Wärmeleitfähigkeit (Baustoff ") + Genannt(h.Baustoff) + ")";
                return h;
            }
        }
    }
    // The upper limit of the resistance weighs each section by its share: shares that do not
    // make up the whole component give it a U-value of none.
    if (!(std::fabs(summe - 100.0) <= AnteilSpielraum)) {
        h.Code = 6;
        h.Text = A("Flächenanteile") + bauteil + A(" ergeben ") + Zahl(summe) + A(" % statt 100 %");
    }
    return h;
}

std::string UWertHindernis(const TRBauteil& t) {
    return UWertHindernisSuchen(t).Text;
}

// Values are shown only when no obstacle of any code is found.
bool BauteilwerteZeigbar(const TRBauteil& t) {
    return UWertHindernisSuchen(t).Code == 0;
}

std::string Fenster_U_wHindernis(const TRFenster& t) {
    const double u = t.U_w;
    // A U_w from U_wMindestens to 20 inclusive passes; NaN fails both comparisons and falls
    // through.
    if (u >= U_wMindestens && u <= 20.0) {
        return {};
    }
    std::string text = A("U_w des Fenstertyps ") + Genannt(Feld(t.Name, sizeof t.Name));
    // Zero is checked before NaN. Whatever remains is a number outside the range, worded as too
    // small or too large.
    if (u == 0.0) {
        return text + A(" fehlt");
    }
    if (std::isnan(u)) {
        return text + A(" ist keine Zahl");
    }
    return text + A(" ist ") + Zahl(u) +
           (u < U_wMindestens ? A(" W/(m²K), kleiner als ") + Zahl(U_wMindestens)
                              : A(" W/(m²K), größer als 20")) +
           A(" W/(m²K)");
}

bool VolumenMoeglich(double v_e) {
    const TWertebereich* b = VolumenBereich();
    return b ? WertMoeglich(v_e, b->Min, b->Max) : std::isfinite(v_e);
}

std::string VolumenHindernis(double v_e) {
    if (VolumenMoeglich(v_e)) {
        return {};
    }
    const std::string text = A("beheiztes Gebäudevolumen V_e");
    if (std::isnan(v_e)) {
        return text + A(" ist keine Zahl");
    }
    const TWertebereich* b = VolumenBereich();
    // Without a range entry the range text is empty.
    return text + " " + Zahl(v_e) + A(" m³ liegt außerhalb von ") + A(b ? b->Bereich : "");
}

std::string NachweisHindernis(const TProjekt& v) {
    // Start codes below 4 are geometry gaps that BilanzStand words itself. From 4 on, the model
    // supplies the reason through UnzulaessigeEingabe's third pointer, and the result stays empty
    // if it names none.
    if (v.CanStartEnEV() < 4) {
        return {};
    }
    std::string grund;
    v.UnzulaessigeEingabe(nullptr, nullptr, &grund);
    return grund;
}

namespace {

// Why the balance does not run for want of geometry, as a sentence and as a clause.
enum class TGeometrieGrund { KeineElemente, KeineFlaeche, KeinVolumen, VolumenNegativ, Beides };
struct TGrundText {
    TGeometrieGrund art;
    const char* satz;  // UTF-8
    const char* grund; // UTF-8
};
const TGrundText kGruende[] = {
    {TGeometrieGrund::KeineElemente, "Keine Projekt-Bauteile angelegt!",
     "keine Projekt-Bauteile angelegt"},
    {TGeometrieGrund::KeineFlaeche, "Keine Bauteilflächen eingegeben!",
     "keine Bauteilflächen eingegeben"},
    {TGeometrieGrund::KeinVolumen, "Kein beheiztes Gebäudevolumen eingegeben!",
     "kein beheiztes Gebäudevolumen eingegeben"},
    {TGeometrieGrund::VolumenNegativ, "Das beheizte Gebäudevolumen ist kleiner als 0 m³!",
     "beheiztes Gebäudevolumen kleiner als 0 m³"},
    {TGeometrieGrund::Beides, "Kein Gebäudevolumen und keine Bauteilflächen eingegeben!",
     "kein Gebäudevolumen und keine Bauteilflächen eingegeben"},
};

const TGrundText& GrundText(TGeometrieGrund art) {
    for (const TGrundText& t : kGruende) {
        if (t.art == art) {
            return t;
        }
    }
    // Unknown kinds fall back to the first entry, so a reference is always returned.
    return kGruende[0];
}

// A negative volume takes precedence, then a NaN or out-of-range value with its number, and only
// otherwise the plain missing text.
std::string VolumenGrund(const TBilanzStand& s, double v_e) {
    if (s.VolumenNegativ) {
        return A(GrundText(TGeometrieGrund::VolumenNegativ).grund);
    }
    if (std::string h = VolumenHindernis(v_e); !h.empty()) {
        return h;
    }
    return A(GrundText(TGeometrieGrund::KeinVolumen).grund);
}

// "Grund" as a sentence: "Grund!".
std::string AlsSatz(std::string grund) {
    if (!grund.empty()) {
        // The cast to unsigned char keeps toupper defined for bytes above 127; "kein beheiztes
        // Gebäudevolumen eingegeben" becomes "Kein beheiztes Gebäudevolumen eingegeben!".
        grund[0] = char(std::toupper(static_cast<unsigned char>(grund[0])));
    }
    return grund + "!";
}

} // namespace

TBilanzStand BilanzStand(const TProjekt& v) {
    TBilanzStand s;
    s.Start = v.CanStartEnEV();
    s.VolumenNegativ = v.V_e < 0;
    // Below 0.01 m³, NaN or outside the range all count as missing.
    s.VolumenFehlt = !(v.V_e >= 0.01) || !VolumenMoeglich(v.V_e);
    s.FlaecheFehlt = !(v.A_Fenster + v.A_Bauteile >= 0.01);
    s.NormaleTemperatur = v.NormaleInnentemperatur != 0;
    // An element below 0 m² leaves the envelope area unknown.
    s.GeometrieGebildet = !s.VolumenFehlt && !s.FlaecheFehlt && s.Start != 1 && s.Start != 4;
    s.AVVerfahren = v.WelchesVerfahren() == 0;
    s.AnlageAusEingabe = v.q_hQuelle == 2 && v.AnlagenVerfahren <= 2;
    // Set before the early return for a run balance, so Warum and GeometrieFehltSatz have it in
    // every state.
    if (s.VolumenFehlt) {
        s.VolumenText = VolumenGrund(s, v.V_e);
    }
    if (s.Start == 0) {
        return s;
    }
    if (s.Start >= 4) {
        // The model names the input: the element, layer, section, window type or volume.
        s.Grund = NachweisHindernis(v);
        // When the model names no reason, the general clause is used so the sentence is never
        // empty.
        if (s.Grund.empty()) {
            s.Grund = A("Eingaben unvollständig");
        }
        s.Satz = AlsSatz(s.Grund);
        if (s.Start == 4) {
            // An element below 0 m² as the sentence has always named it.
            std::string name;
            v.UnzulaessigeEingabe(&name);
            s.Satz = A("Die Fläche von \"") + name + A("\" ist kleiner als 0 m²!");
        }
        return s;
    }
    TGeometrieGrund art = TGeometrieGrund::KeineElemente;
    // Start 2 with a missing, non-negative volume names both gaps; with a negative volume only the
    // area is named. Start 1 keeps the default of no elements.
    if (s.Start == 2 && s.VolumenFehlt && !s.VolumenNegativ) {
        art = TGeometrieGrund::Beides;
    } else if (s.Start == 2) {
        art = TGeometrieGrund::KeineFlaeche;
    } else if (s.Start == 3) {
        art = s.VolumenNegativ ? TGeometrieGrund::VolumenNegativ : TGeometrieGrund::KeinVolumen;
    }
    s.Satz = A(GrundText(art).satz);
    s.Grund = A(GrundText(art).grund);
    return s;
}

// Each quantity needs a different part of the state. With Start 3 and the volume missing, Volumen,
// AV and A_N are not formed but Elementverluste is.
bool TBilanzStand::Gebildet(TBilanzGroesse g) const {
    switch (g) {
    case TBilanzGroesse::Volumen:
        return !VolumenFehlt;
    case TBilanzGroesse::Huellflaeche:
        return !FlaecheFehlt && Start != 1 && Start != 4;
    case TBilanzGroesse::AV:
        return GeometrieGebildet;
    case TBilanzGroesse::A_N:
        return !VolumenFehlt && NormaleTemperatur;
    case TBilanzGroesse::Grenzwerte:
        return GeometrieGebildet && AVVerfahren;
    case TBilanzGroesse::Ergebnisse:
        return Gelaufen();
    case TBilanzGroesse::Elementverluste:
        // Volume and area are all the balance lacks: each element's own input is usable.
        return Start == 0 || Start == 2 || Start == 3;
    case TBilanzGroesse::Heizwaermebedarf:
        return Gelaufen() && NormaleTemperatur;
    case TBilanzGroesse::Anlagenwerte:
        return Gelaufen() || AnlageAusEingabe;
    }
    return false;
}

std::string TBilanzStand::Warum(TBilanzGroesse g) const {
    if (Gebildet(g)) {
        return {};
    }
    // The area clause depends on Start: no elements for 1, the model's reason for 4, otherwise no
    // area.
    const std::string flaeche = Start == 1   ? A(GrundText(TGeometrieGrund::KeineElemente).grund)
                                : Start == 4 ? Grund
                                             : A(GrundText(TGeometrieGrund::KeineFlaeche).grund);
    const bool ohneFlaeche = !Gebildet(TBilanzGroesse::Huellflaeche);
    switch (g) {
    case TBilanzGroesse::Volumen:
        return VolumenText;
    case TBilanzGroesse::Huellflaeche:
        return flaeche;
    case TBilanzGroesse::A_N:
        return VolumenFehlt ? VolumenText : A("nur bei normalen Innentemperaturen");
    case TBilanzGroesse::AV:
    case TBilanzGroesse::Grenzwerte:
        // This mirrors the choice BilanzStand makes for Start 2, so the clause and the sentence
        // agree.
        if (ohneFlaeche && VolumenFehlt && Start == 2 && !VolumenNegativ) {
            return A(GrundText(TGeometrieGrund::Beides).grund);
        }
        if (ohneFlaeche) {
            return flaeche;
        }
        if (VolumenFehlt) {
            return VolumenText;
        }
        return A("kein Nachweis nach dem A/Ve-Verfahren");
    case TBilanzGroesse::Heizwaermebedarf:
        // When the balance ran, only the inside temperature can stop the heating demand from being
        // formed.
        return Gelaufen() ? A("nur bei normalen Innentemperaturen") : Grund;
    case TBilanzGroesse::Ergebnisse:
    case TBilanzGroesse::Elementverluste:
    case TBilanzGroesse::Anlagenwerte:
        return Grund;
    }
    return Grund;
}

std::string TBilanzStand::NichtMoeglichSatz() const {
    return Gelaufen() ? std::string() : A("Berechnung nicht möglich: ") + Satz;
}

std::string TBilanzStand::GeometrieFehltSatz() const {
    // The combined sentence is used only when the volume is plainly absent. A negative, NaN or
    // out-of-range volume keeps its own sentence, followed by the area sentence.
    const bool keinVolumen =
        VolumenFehlt && VolumenText == A(GrundText(TGeometrieGrund::KeinVolumen).grund);
    if (keinVolumen && FlaecheFehlt) {
        return A(GrundText(TGeometrieGrund::Beides).satz);
    }
    std::string satz;
    if (VolumenFehlt) {
        satz = VolumenNegativ ? A(GrundText(TGeometrieGrund::VolumenNegativ).satz)
                              : AlsSatz(VolumenText);
    }
    if (FlaecheFehlt) {
        satz += (satz.empty() ? "" : " ") + A(GrundText(TGeometrieGrund::KeineFlaeche).satz);
    }
    return satz;
}

bool BilanzGelaufen(const TProjekt& v) {
    return v.CanStartEnEV() == 0;
}

bool NachweisUnvollstaendig(const TProjekt& v, int i) {
    // i picks one of the two StatusQ_P entries; an index outside 0 or 1, or a status other than
    // StatusNichtPruefbar, is never incomplete, and only cases 0, 2 and 6 count.
    if (i < 0 || i > 1 || v.StatusQ_P[i] != StatusNichtPruefbar) {
        return false;
    }
    const int fall = v.WelcherNachweisEnEV();
    return fall == 0 || fall == 2 || fall == 6;
}
