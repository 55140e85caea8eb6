// A two-storey detached house on a ground slab under an unheated roof space: four facades
// with walls, windows and a front door, the top-floor ceiling, the slab, two rooms of the
// summer heat protection after DIN 4108-2 and the same two after the draft amendment A1, a
// gas condensing boiler with central hot water and the whole project description. The house is
// new: it carries no comparison of the KfW CO2 refurbishment programme, whose confirmation
// compares a building before and after its modernisation. The layers are materials of the DIN
// catalogue.
//
// The second variant is the same house with the flat thermal-bridge surcharge and its plant by
// the table method of DIN V 4701-10. The shipped tables give the heating's transfer (C.3-1) and
// its generator (C.3-4b, condensing boiler 70/55 °C, with its auxiliary energy) at this house's
// useful floor area of about 152 m², but not the distribution losses inside the envelope
// (C.3-2b, not known at all; C.3-2a outside it only at 100 and 10000 m²) nor the auxiliary
// energy of the distribution (C.3-2c, not known at all): no heating by the table method has
// values there. The variant keeps the first variant's boiler for the heating, so that it can be
// compared with it, and takes its hot water from decentral electric instantaneous heaters,
// whose losses C.1-2c gives in full: its hot-water sheet is complete, its heating sheet shows
// "n. v." exactly where C.3-2b and C.3-2c are missing, and the variant has no e_P until those
// two tables are completed.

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
#include <fstream>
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

// The same for a UTF-8 text, stored in the model's Windows-1252.
template <std::size_t N> void TextU(char (&ziel)[N], const char* utf8) {
    Text(ziel, Utf8NachAnsi(utf8).c_str());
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
// facade, windows included; in the room set of DIN 4108-2 or, with a1, of the draft A1.
TSWRaum* Sommerraum(TProjekt& v, const char* name, double flaeche, double fassade,
                    bool a1 = false) {
    auto* raeume = a1 ? v.SWRaeumeA1 : v.SWRaeume;
    auto* r = new TSWRaum;
    r->Nummer = int16_t(raeume->GetItemsInContainer());
    Text(r->Name, name);
    // The proof can be made for the room (in either set).
    r->NachweisA1 = 1;
    r->A_G_A1 = flaeche;
    r->A_Wand_A1 = fassade;
    r->A_HF = fassade;
    r->Bauart = 0;
    raeume->Add(r);
    return r;
}

// The plant of the second variant by the table method (see the head of this file): the
// condensing boiler 70/55 °C inside the envelope with free heating surfaces, and decentral
// electric instantaneous heaters, one per room with one tap, for the hot water.
void Tabellenverfahren(TProjekt& v) {
    v.AnlagenVerfahren = 2;
    v.HeizungTabV = 1;
    v.TrinkwasserTabV = 1;
    v.LueftungTabV = 0;
    v.H_UebergabeArt = 0;
    v.H_ReglerFrei = 3;
    v.H_VerteilungDezentral = 0;
    v.H_VerteilungInnerhalb = 1;
    v.H_StraengeInnen = 1;
    v.H_Systemtemperatur = 1;
    v.H_Speicher = 0;
    v.H_Erzeuger1Art = 2;
    v.H_Erzeuger1Klein = 0;
    v.H_Erzeuger1Energietraeger = 1; // natural gas
    v.H_Erzeuger2 = 0;
    v.H_Solar = 0;
    // The instantaneous heaters stand in the heated rooms, without circulation.
    v.TW_VerteilungStraenge = 1;
    v.TW_VerteilungInnerhalb = 1;
    v.TW_OhneZirkulation = 1;
    for (int i = 0; i < 4; ++i) {
        v.TW_Strang[i] = i == 0 ? 1 : 0;
        v.TW_StrangAnteil[i] = i == 0 ? 100.0 : 0.0;
    }
    v.TW_Speicher = 0;
    v.TW_ErzeugerArt = 7;
    v.TW_Energietraeger = 9;
    v.TW_Solar = 0;
}

void Variante(TProjekt& v, bool tabellenverfahren) {
    if (tabellenverfahren) {
        Text(v.Name, "Tabellenverfahren");
        TextU(v.Projekttext, "Wärmebrückenzuschlag pauschal, Tabellenverfahren");
        v.Variantennummer = 1;
    } else {
        Text(v.Name, "Neubau");
        Text(v.Projekttext, "Einfamilienhaus mit Gas-Brennwertkessel");
        v.Variantennummer = 0;
    }
    v.Baumassnahme = 0;
    v.Nutzung = 0;
    v.NormaleInnentemperatur = 1;
    v.BisZweiVollgeschosse = 1;
    v.BisDreiVollgeschosse = 1;
    // Details after the thermal-bridge catalogue and a tested airtight envelope.
    // The second variant takes the flat surcharge of 0.10 W/(m² K).
    v.Waermebrueckenart = tabellenverfahren ? 0 : 1;
    v.Dichtheitspruefung = 1;
    v.Lueftungsanlage = 0;
    if (tabellenverfahren) {
        Tabellenverfahren(v);
    } else {
        // The gas condensing boiler with building-central hot water of the example plants.
        v.AnlagenVerfahren = 1;
        v.BeispielanlageNr = 1;
    }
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
    // The top-floor ceiling borders on the unheated roof space, not on outside air: no solar
    // gains on its surface; its temperature factor 0.8 is that of its position, in both
    // methods.
    TFassade* decke = Fassade(v, "Oberste Geschossdecke", 2, 8, 0);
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
    // The same two rooms after the draft amendment A1.
    TSWRaum* wohnraumA1 = Sommerraum(v, "Wohnen/Essen", 38.5, 7.0 * 2.8, true);
    for (TPFenster* w : {wohnen1, wohnen2, essen})
        v.SWFensterNeu(wohnraumA1, true, w);
    TSWRaum* kinderzimmerA1 = Sommerraum(v, "Kinderzimmer", 14.2, 4.0 * 2.8, true);
    v.SWFensterNeu(kinderzimmerA1, true, kind);

    for (TPBauteil* wand : {wandS, wandO, wandN, wandW})
        v.FlaecheBerechnen(wand);
    v.Neuberechnen();
}

// The description as the project manager fills it: the building, its builder and the
// engineer who drew up the proof.
void Beschreibung(TBeschreibung& b) {
    const char* const zeilen[25] = {"2002-017",                   // project number
                                    "15.04.2002",                 // date
                                    "Einfamilienhaus Lindenweg",  // building project
                                    "Lindenweg 12",               // street and number
                                    "34131",                      // postcode
                                    "Kassel",                     // town
                                    "Wahlershausen",              // cadastral district
                                    "Flur 4, Flurstück 112/3",    // plot
                                    "Jana und Paul Sommer",       // builder
                                    "Am Rain 3",                  // builder's street
                                    "34119",                      // builder's postcode
                                    "Kassel",                     // builder's town
                                    "0561 7093345",               // builder's telephone
                                    "",                           // builder's fax
                                    "Ingenieurbüro A. Berger",    // issuer: company and name
                                    "E-Mail info@berger.example", // issuer, second line: the e-mail
                                    "Hauptstraße 21",             // issuer's street
                                    "34117",                      // issuer's postcode
                                    "Kassel",                     // issuer's town
                                    "0561 9876540",               // issuer's telephone
                                    "0561 9876541",               // issuer's fax
                                    "2002",                       // year of construction
                                    "",                           // builder, second line
                                    "", // year of the structural alteration
                                    ""};
    for (int i = 0; i < 25; ++i)
        TextU(b.Zeile[i], zeilen[i]);
    TextU(b.Text, "Beispielprojekt: freistehendes Einfamilienhaus mit zwei Vollgeschossen auf "
                  "einer Bodenplatte, nicht unterkellert, unbeheizter Dachraum.");
    b.Jahr = 2002;
    b.Monat = 4;
    b.Tag = 15;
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
    Variante(*v, false);
    auto* tabelle = new TProjekt;
    Variante(*tabelle, true);
    gKatalog = nullptr;
    g->Projekte->Add(v);
    g->Projekte->Add(tabelle);
    g->AktuellesProjekt = v;
    Beschreibung(g->Beschreibung);
    return g;
}

namespace {

// A picture of 24-bit pixels, row 0 at the top.
struct TBild {
    int breite, hoehe;
    std::vector<unsigned char> bgr;
    TBild(int b, int h) : breite(b), hoehe(h), bgr(std::size_t(b * h * 3), 255) {}
    void Punkt(int x, int y, unsigned r, unsigned g, unsigned b) {
        if (x < 0 || y < 0 || x >= breite || y >= hoehe)
            return;
        const std::size_t o = std::size_t((y * breite + x) * 3);
        bgr[o] = (unsigned char)b;
        bgr[o + 1] = (unsigned char)g;
        bgr[o + 2] = (unsigned char)r;
    }
    void Rechteck(int x0, int y0, int x1, int y1, unsigned r, unsigned g, unsigned b) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                Punkt(x, y, r, g, b);
    }
    // A rectangle with a dark frame one pixel wide.
    void Feld(int x0, int y0, int x1, int y1, unsigned r, unsigned g, unsigned b) {
        Rechteck(x0, y0, x1, y1, 60, 60, 60);
        Rechteck(x0 + 1, y0 + 1, x1 - 1, y1 - 1, r, g, b);
    }
};

} // namespace

bool EinfamilienhausAnsichtSchreiben(const std::string& pfad) {
    // 20 pixels to the metre: the facade of 10 m × 5.6 m under a gable of 45° (roof ridge 5 m
    // above the top-floor ceiling), 0.3 m plinth, a margin of 1 m.
    constexpr int m = 20;
    const int rand = m, breite = 10 * m + 2 * rand, traufe = rand + 5 * m;
    const int sockel = traufe + int(5.6 * m), hoehe = sockel + int(0.3 * m) + rand;
    TBild bild(breite, hoehe);
    // The gable: a triangle from the eaves to the ridge, with the roof's overhang.
    for (int y = rand; y < traufe; ++y) {
        const int halb = (y - rand) + m / 2;
        bild.Rechteck(breite / 2 - halb, y, breite / 2 + halb, y + 1, 150, 60, 45);
    }
    // The walls (plaster) and the plinth.
    bild.Feld(rand, traufe, breite - rand, sockel + 1, 236, 226, 200);
    bild.Rechteck(rand, sockel, breite - rand, sockel + int(0.3 * m), 120, 120, 120);
    // The windows of the south facade: two glazed doors below, two windows above, and the
    // small window of the gable.
    auto fenster = [&](double x, double y, double b, double h) {
        const int x0 = rand + int(x * m), y0 = sockel - int((y + h) * m);
        bild.Feld(x0, y0, x0 + int(b * m), y0 + int(h * m), 170, 205, 235);
    };
    fenster(1.5, 0.0, 2.0, 2.25);
    fenster(6.5, 0.0, 2.0, 2.25);
    fenster(1.75, 3.4, 1.5, 1.25);
    fenster(6.75, 3.4, 1.5, 1.25);
    fenster(4.5, 6.6, 1.0, 1.0);

    const int zeile = (breite * 3 + 3) / 4 * 4;
    const uint32_t groesse = 54 + uint32_t(zeile * hoehe);
    std::string d(groesse, '\0');
    auto u32 = [&](int o, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d[std::size_t(o + i)] = char((v >> (8 * i)) & 0xFF);
    };
    d[0] = 'B';
    d[1] = 'M';
    u32(2, groesse);
    u32(10, 54);
    u32(14, 40);
    u32(18, uint32_t(breite));
    u32(22, uint32_t(hoehe));
    d[26] = 1;
    d[28] = 24;
    u32(34, uint32_t(zeile * hoehe));
    // Rows bottom up.
    for (int y = 0; y < hoehe; ++y)
        std::memcpy(&d[std::size_t(54 + (hoehe - 1 - y) * zeile)],
                    &bild.bgr[std::size_t(y * breite * 3)], std::size_t(breite * 3));
    std::ofstream aus(pfad, std::ios::binary);
    aus << d;
    return bool(aus.flush());
}
