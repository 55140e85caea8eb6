// A two-storey detached house on a ground slab under an unheated roof space: four facades
// with walls, windows and a front door, the top-floor ceiling, the slab, two rooms of the
// summer heat protection and a gas condensing boiler with central hot water. The layers are
// materials of the DIN catalogue.
#include "examples/beispielhaus.h"

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/baustoff.h"
#include "model/sommer.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct TLage {
    const char* name; // of the catalogue material (UTF-8)
    double d;         // mm
};

// Material names of the DIN catalogue.
const char* const kPutz = "Putz Kalkgips/Gips/Anhydrit";
const char* const kKalksandstein = "Kalksandstein-Mauerwerk 1800";
const char* const kEps = "EPS DIN 18164 WLG 035";
const char* const kKunstharzputz = "Kunstharzputz";
const char* const kStahlbeton = "Stahlbeton (1 % Bewehrung)";
const char* const kEstrich = "Zementestrich";
const char* const kHolz = "Bauholz 500";
const char* const kXps = "XPS DIN 18164 WLG 030";

// The catalogue's materials by name; the layers copy them.
const std::vector<std::unique_ptr<TBaustoff>>* gKatalog = nullptr;
bool gFehlt = false;

const TBaustoff* KatalogBaustoff(const char* nameUtf8) {
    const std::string name = Utf8NachAnsi(nameUtf8);
    for (const auto& b : *gKatalog)
        if (name == b->Name)
            return b.get();
    gFehlt = true;
    return nullptr;
}

// Copies the text, cut to the field, and zeros the rest of the field.
template <std::size_t N> void Text(char (&ziel)[N], const char* text) {
    std::memset(ziel, 0, N);
    std::memcpy(ziel, text, std::min(std::strlen(text), N - 1));
}

// A component type of one section with its layers from inside to outside.
TRBauteil* Bauteiltyp(const TProjekt& v, int art, const char* name, double rsi, double rse,
                      const std::vector<TLage>& lagen) {
    auto* b = new TRBauteil;
    b->Bauteilart = int16_t(art);
    b->Schluessel.Gruppe = int16_t(art + 1);
    Text(b->Name, name);
    b->R_si = rsi;
    b->R_se = rse;
    b->Klima = v.Klima;
    b->Temperaturen = v.Temperaturen;
    auto* e = new TEinfachBauteil;
    e->BereichNr = 0;
    e->Flaechenanteil = 100;
    while (e->AnzahlSchichten() > 0)
        e->SchichtLoeschen(0);
    for (const TLage& l : lagen) {
        const TBaustoff* k = KatalogBaustoff(l.name);
        if (!k)
            continue;
        TBaustoff m(*k);
        m.Dicke = l.d;
        e->SchichtHinzufuegen(short(e->AnzahlSchichten() - 1), &m);
    }
    // The periodic values of the section (24 h), from the layers' real heat capacities.
    e->WaermespeicherBerechnen(24.0, rsi, rse);
    b->Flaechenanteile.Add(e);
    return b;
}

TFassade* Fassade(TProjekt& v, const char* name, int art, int orientierung, double neigung) {
    auto* f = new TFassade;
    f->Nummer = int16_t(v.Fassaden->GetItemsInContainer());
    Text(f->Name, name);
    f->Art = int16_t(art);
    f->Orientierung = int16_t(orientierung);
    f->Neigung = neigung;
    f->IstFassade = neigung > 60 ? 1 : 0;
    v.Fassaden->Add(f);
    return f;
}

TPBauteil* Bauteil(TProjekt& v, TRBauteil* typ, TFassade* f, double a) {
    TPBauteil* b = v.PBauteilNeu(typ, f, 0);
    b->A_Brutto = a;
    b->A = a;
    return b;
}

// A window set into the wall: it stands on the wall's facade and the wall lists it.
TPFenster* FensterInWand(TProjekt& v, TRFenster* typ, TFassade* f, TPBauteil* wand, double breite,
                         double hoehe) {
    TPFenster* w = v.PFensterNeu(typ, f, 0);
    w->A_Brutto = breite * hoehe;
    w->A = w->A_Brutto;
    w->l_g = 2 * (breite + hoehe);
    w->Traeger = TTypNummer(wand->Typ->Bauteilart, wand->Nummer);
    wand->Einbauten.Add(TTypNummer(TTypNummer::Fenster, w->Nummer));
    return w;
}

TPBauteil* TuerInWand(TProjekt& v, TRBauteil* typ, TFassade* f, TPBauteil* wand, double a) {
    TPBauteil* t = Bauteil(v, typ, f, a);
    t->Traeger = TTypNummer(wand->Typ->Bauteilart, wand->Nummer);
    wand->Einbauten.Add(TTypNummer(typ->Bauteilart, t->Nummer));
    return t;
}

TRFenster* Fenstertyp(TProjekt& v, const char* name, double uw, double g, double rahmen) {
    auto* f = new TRFenster;
    Text(f->Name, name);
    Text(f->Bezeichnung, "Holz, 2-fach W\xe4rmeschutzglas");
    f->U_w = uw;
    f->U_f = 1.4;
    f->U_g = 1.1;
    f->g = g;
    f->Rahmenanteil = rahmen;
    f->Fugenklasse = 3;
    v.FensterNeu(f);
    return f;
}

// A room of solid construction with its floor area and the outer wall area of its main
// facade, windows included.
TSWRaum* Sommerraum(TProjekt& v, const char* name, double flaeche, double fassade) {
    auto* r = new TSWRaum;
    r->Nummer = int16_t(v.SWRaeume->GetItemsInContainer());
    Text(r->Name, name);
    r->A_G_A1 = flaeche;
    r->A_Wand_A1 = fassade;
    r->A_HF = fassade;
    r->Bauart = 0;
    v.SWRaeume->Add(r);
    return r;
}

void Variante(TProjekt& v) {
    Text(v.Name, "Neubau");
    Text(v.Projekttext, "Einfamilienhaus mit Gas-Brennwertkessel");
    v.Variantennummer = 0;
    v.Baumassnahme = 0;
    v.Nutzung = 0;
    v.NormaleInnentemperatur = 1;
    v.BisZweiVollgeschosse = 1;
    v.BisDreiVollgeschosse = 1;
    // Details after the thermal-bridge catalogue and a tested airtight envelope.
    v.Waermebrueckenart = 1;
    v.Dichtheitspruefung = 1;
    v.Lueftungsanlage = 0;
    // The gas condensing boiler with building-central hot water of the example plants.
    v.AnlagenVerfahren = 1;
    v.BeispielanlageNr = 1;
    // 10 m × 8.5 m, two storeys of 2.8 m outer height.
    v.V_e = 10.0 * 8.5 * 5.6;
    auto* volumen = new TDimVolumen;
    volumen->Nummer = 0;
    volumen->Wert = v.V_e;
    Text(volumen->Name, "Beheiztes Volumen");
    v.Volumen->Add(volumen);

    TRBauteil* wandTyp = Bauteiltyp(
        v, 0,
        "Au\xdf"
        "enwand KS WDVS",
        0.13, 0.04, {{kPutz, 15}, {kKalksandstein, 175}, {kEps, 180}, {kKunstharzputz, 5}});
    TRBauteil* deckeTyp = Bauteiltyp(v, 4, "Oberste Geschossdecke", 0.10, 0.04,
                                     {{kPutz, 10}, {kStahlbeton, 180}, {kEps, 240}});
    deckeTyp->Lage = 2; // below an unheated roof space
    deckeTyp->Waermestromrichtung = 1;
    TRBauteil* bodenTyp = Bauteiltyp(v, 5, "Bodenplatte", 0.17, 0.0,
                                     {{kEstrich, 50}, {kEps, 120}, {kStahlbeton, 160}});
    bodenTyp->Waermestromrichtung = 0;
    TRBauteil* tuerTyp =
        Bauteiltyp(v, 8, "Haust\xfcr", 0.13, 0.04, {{kHolz, 40}, {kXps, 20}, {kHolz, 8}});
    for (TRBauteil* t : {wandTyp, deckeTyp, bodenTyp, tuerTyp})
        v.BauteilNeu(t);

    TRFenster* fenster = Fenstertyp(v, "Holzfenster Uw 1,1", 1.1, 0.6, 30);
    TRFenster* tuer = Fenstertyp(v, "Fenstert\xfcr Uw 1,2", 1.2, 0.6, 25);

    TFassade* sued = Fassade(v,
                             "S\xfc"
                             "dfassade",
                             0, 0, 90);
    TFassade* ost = Fassade(v, "Ostfassade", 0, 3, 90);
    TFassade* nord = Fassade(v, "Nordfassade", 0, 7, 90);
    TFassade* west = Fassade(v, "Westfassade", 0, 4, 90);
    TFassade* decke = Fassade(v, "Oberste Geschossdecke", 0, 8, 0);
    TFassade* boden = Fassade(v, "Bodenplatte", 1, 9, 0);
    boden->Erdreich = 0;
    boden->Umfang = 2 * (10.0 + 8.5);
    // External venetian blinds on the living-room side for the summer.
    for (TFassade* f : {sued, west}) {
        Text(f->Sonnenschutz2, "Au\xdf"
                               "enliegende Jalousie");
        f->F_C2 = 0.25;
    }

    TPBauteil* wandS = Bauteil(v, wandTyp, sued, 10.0 * 5.6);
    TPFenster* wohnen1 = FensterInWand(v, tuer, sued, wandS, 2.0, 2.25);
    TPFenster* wohnen2 = FensterInWand(v, tuer, sued, wandS, 2.0, 2.25);
    FensterInWand(v, fenster, sued, wandS, 1.5, 1.25);
    FensterInWand(v, fenster, sued, wandS, 1.5, 1.25);

    TPBauteil* wandO = Bauteil(v, wandTyp, ost, 8.5 * 5.6);
    TPFenster* kind = FensterInWand(v, fenster, ost, wandO, 1.6, 1.25);
    FensterInWand(v, fenster, ost, wandO, 1.6, 1.25);

    TPBauteil* wandN = Bauteil(v, wandTyp, nord, 10.0 * 5.6);
    FensterInWand(v, fenster, nord, wandN, 1.0, 1.25);
    FensterInWand(v, fenster, nord, wandN, 1.0, 1.25);
    FensterInWand(v, fenster, nord, wandN, 0.8, 1.0);
    TuerInWand(v, tuerTyp, nord, wandN, 1.1 * 2.1);

    TPBauteil* wandW = Bauteil(v, wandTyp, west, 8.5 * 5.6);
    TPFenster* essen = FensterInWand(v, fenster, west, wandW, 1.6, 1.25);
    FensterInWand(v, fenster, west, wandW, 1.6, 1.25);
    FensterInWand(v, tuer, west, wandW, 1.2, 2.0);

    Bauteil(v, deckeTyp, decke, 10.0 * 8.5);
    Bauteil(v, bodenTyp, boden, 10.0 * 8.5);

    TSWRaum* wohnraum = Sommerraum(v, "Wohnen/Essen", 38.5, 7.0 * 2.8);
    for (TPFenster* w : {wohnen1, wohnen2, essen})
        v.SWFensterNeu(wohnraum, false, w);
    TSWRaum* kinderzimmer = Sommerraum(v, "Kinderzimmer", 14.2, 4.0 * 2.8);
    v.SWFensterNeu(kinderzimmer, false, kind);

    for (TPBauteil* wand : {wandS, wandO, wandN, wandW})
        v.FlaecheBerechnen(wand);
    v.Neuberechnen();
}

} // namespace

std::vector<std::string> EinfamilienhausBaustoffe() {
    return {kPutz, kKalksandstein, kEps, kKunstharzputz, kStahlbeton, kEstrich, kHolz, kXps};
}

std::unique_ptr<TGesamtProjekt>
EinfamilienhausErzeugen(const std::string& ordner,
                        const std::vector<std::unique_ptr<TBaustoff>>& katalog) {
    gKatalog = &katalog;
    gFehlt = false;
    for (const std::string& name : EinfamilienhausBaustoffe())
        KatalogBaustoff(name.c_str());
    if (gFehlt)
        return nullptr;
    auto g = std::make_unique<TGesamtProjekt>(ordner);
    auto* v = new TProjekt;
    Variante(*v);
    gKatalog = nullptr;
    g->Projekte->Add(v);
    g->AktuellesProjekt = v;
    Text(g->Beschreibung.Zeile[0], "Einfamilienhaus, freistehend");
    Text(g->Beschreibung.Zeile[1], "zwei Vollgeschosse, nicht unterkellert");
    return g;
}
