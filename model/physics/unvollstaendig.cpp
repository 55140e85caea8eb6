#include "model/physics/unvollstaendig.h"

#include "model/bauteil.h"
#include "model/fenster.h"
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

std::string Feld(const char* feld, std::size_t groesse) {
    return std::string(feld, strnlen(feld, groesse));
}

// „name“ in Windows-1252 around a Windows-1252 name.
std::string Genannt(const std::string& name) {
    return A("„") + name + A("“");
}

// A number as the texts write it: up to six significant digits, decimal comma.
std::string Zahl(double x) {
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

const TWertebereich* VolumenBereich() {
    for (const TWertebereich& b : VarianteBereiche()) {
        if (b.Versatz == offsetof(TProjektDaten, V_e)) {
            return &b;
        }
    }
    return nullptr;
}

} // namespace

TUWertHindernis UWertHindernisSuchen(const TRBauteil& t) {
    TUWertHindernis h;
    const std::string bauteil = A(" des Bauteils ") + Genannt(Feld(t.Name, sizeof t.Name));
    // A type without sections keeps the U-value it was given (the editor gives every type one).
    const int bereiche = t.Flaechenanteile.GetItemsInContainer();
    if (bereiche == 0) {
        return h;
    }
    int nummer = 0;
    double summe = 0.0;
    for (const TEinfachBauteil* e : t.Flaechenanteile) {
        ++nummer;
        summe += e->Flaechenanteil;
        const std::string bereich = "Bereich " + std::to_string(nummer);
        if (e->OhneSchichten != 0) {
            // The U-value entered directly: 0 means it was not entered.
            if (!(e->U >= UWertMindestens)) {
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
            if (s->Dicke > 0 && !(s->Lambda > 1e-6)) {
                h.Code = 5;
                h.Baustoff = Feld(s->Name, sizeof s->Name);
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

bool BauteilwerteZeigbar(const TRBauteil& t) {
    return UWertHindernisSuchen(t).Code == 0;
}

std::string Fenster_U_wHindernis(const TRFenster& t) {
    const double u = t.U_w;
    if (u >= U_wMindestens && u <= 20.0) {
        return {};
    }
    std::string text = A("U_w des Fenstertyps ") + Genannt(Feld(t.Name, sizeof t.Name));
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
    return text + " " + Zahl(v_e) + A(" m³ liegt außerhalb von ") + A(b ? b->Bereich : "");
}

std::string NachweisHindernis(const TProjekt& v) {
    if (v.CanStartEnEV() < 4) {
        return {};
    }
    std::string grund;
    v.UnzulaessigeEingabe(nullptr, nullptr, &grund);
    return grund;
}

bool BilanzGelaufen(const TProjekt& v) {
    return v.CanStartEnEV() == 0;
}

std::string BilanzHindernis(const TProjekt& v) {
    std::string name;
    switch (v.CanStartEnEV()) {
    case 0:
        return {};
    case 1:
        return A("Keine Projekt-Bauteile angelegt!");
    case 2:
        return A("Keine Bauteilflächen eingegeben!");
    case 3:
        if (v.V_e < 0) {
            return A("Das beheizte Gebäudevolumen ist kleiner als 0 m³!");
        }
        return A("Kein beheiztes Gebäudevolumen eingegeben!");
    case 4:
        v.UnzulaessigeEingabe(&name);
        return A("Die Fläche von \"") + name + A("\" ist kleiner als 0 m²!");
    default:
        // The model names the input: the layer, section, window type or volume.
        if (std::string grund = NachweisHindernis(v); !grund.empty()) {
            grund[0] = char(std::toupper(static_cast<unsigned char>(grund[0])));
            return grund + "!";
        }
        return A("Die Eingaben sind unvollständig!");
    }
}

std::string BilanzHindernisGrund(const TProjekt& v) {
    switch (v.CanStartEnEV()) {
    case 0:
        return {};
    case 1:
        return A("keine Projekt-Bauteile angelegt");
    case 2:
        return A("keine Bauteilflächen eingegeben");
    case 3:
        return A(v.V_e < 0 ? "beheiztes Gebäudevolumen kleiner als 0 m³"
                           : "kein beheiztes Gebäudevolumen eingegeben");
    default:
        if (std::string grund = NachweisHindernis(v); !grund.empty()) {
            return grund;
        }
        return A("Eingaben unvollständig");
    }
}
