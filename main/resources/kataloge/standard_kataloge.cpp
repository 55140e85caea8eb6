#include "main/resources/kataloge/standard_kataloge.h"

#include "main/editors/fenster_uwert.h"
#include "model/katalog.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/text.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// Materials of the DIN catalogue (short names).
const char* const kGipsputz = "Putz Kalkgips/Gips/Anhydrit";
const char* const kKalkputz = "Putz Kalk/Kalkzement/hydr. Kalk";
const char* const kKunstharzputz = "Kunstharzputz";
const char* const kKs = "Kalksandstein-Mauerwerk 1800";
const char* const kKlinker = "Voll-/Hochlochklinker 2000";
const char* const kEps035 = "EPS DIN 18164 WLG 035";
const char* const kXps035 = "XPS DIN 18164 WLG 035";
const char* const kMw = "Mineralwolle EN 13162 0,040 Kat.I";
const char* const kHolzfaserdaemmung = "Holzfaserdämmstoff WLG 040";
const char* const kHolzfaserplatte = "Poröse Holzfaserplatte EN 622-4";
const char* const kGipskarton = "Gipskartonplatte DIN 18180";
const char* const kOsb = "OSB-Platte";
const char* const kHolz = "Bauholz 500";
const char* const kHolz700 = "Bauholz 700";
const char* const kSpanplatte = "Spanplatte 600";
const char* const kStahlbeton = "Stahlbeton (1 % Bewehrung)";
const char* const kEstrich = "Zementestrich";
const char* const kPe = "PE-Folie d >= 0,1 mm";
const char* const kBitumenbahn = "Bitumen-Bahn";
const char* const kDachbahn = "Bitumendachbahn DIN 52128";

// Surface resistances after DIN EN ISO 6946 by heat-flow direction (README.md).
constexpr double kRsiHorizontal = 0.13, kRsiAufwaerts = 0.10, kRsiAbwaerts = 0.17;
constexpr double kRse = 0.04;

} // namespace

const std::vector<TStandardAufbau>& StandardAufbauten() {
    static const std::vector<TStandardAufbau> a = {
        {"AW KS 17,5 + WDVS EPS 14",
         0,
         kRsiHorizontal,
         kRse,
         0,
         0,
         2,
         {{100, {{kGipsputz, 15}, {kKs, 175}, {kEps035, 140}, {kKunstharzputz, 5}}}},
         "Kalksandstein mit Wärmedämm-Verbundsystem"},
        {"AW Holzständer 16 WF",
         0,
         kRsiHorizontal,
         kRse,
         0,
         0,
         2,
         {{90,
           {{kGipskarton, 12.5},
            {kOsb, 15},
            {kHolzfaserdaemmung, 160},
            {kHolzfaserplatte, 60},
            {kKalkputz, 10}}},
          {10,
           {{kGipskarton, 12.5},
            {kOsb, 15},
            {kHolz, 160},
            {kHolzfaserplatte, 60},
            {kKalkputz, 10}}}},
         "Holzständerwand, Ständer 6 cm je 60 cm (10 %), Putz auf Holzfaserplatte"},
        {"AW zweischalig KS/MW/Klinker",
         0,
         kRsiHorizontal,
         kRse,
         0,
         0,
         2,
         {{100, {{kGipsputz, 15}, {kKs, 175}, {kMw, 140}, {kKlinker, 115}}}},
         "Zweischaliges Mauerwerk mit Kerndämmung, Vormauerschale Klinker"},
        {"Steildach Zwischensparren 20",
         2,
         kRsiAufwaerts,
         kRsiAufwaerts,
         0,
         0,
         1,
         {{88, {{kGipskarton, 12.5}, {kPe, 0.2}, {kMw, 200}, {kHolzfaserplatte, 22}}},
          {12, {{kGipskarton, 12.5}, {kPe, 0.2}, {kHolz, 200}, {kHolzfaserplatte, 22}}}},
         "Belüftetes Steildach, Sparren 8 cm je 65 cm (12 %), Dämmung zwischen den Sparren"},
        {"Steildach Aufsparren WF 18",
         2,
         kRsiAufwaerts,
         kRsiAufwaerts,
         0,
         0,
         1,
         {{100, {{kHolz, 24}, {kPe, 0.2}, {kHolzfaserdaemmung, 180}, {kHolzfaserplatte, 22}}}},
         "Belüftetes Steildach, Dämmung über den Sparren auf Sichtschalung"},
        {"Flachdach Beton + EPS 20",
         3,
         kRsiAufwaerts,
         kRse,
         0,
         0,
         1,
         {{100,
           {{kGipsputz, 10},
            {kStahlbeton, 200},
            {kBitumenbahn, 4},
            {kEps035, 200},
            {kDachbahn, 10}}}},
         "Nicht belüftetes Flachdach, Dampfsperre und zweilagige Abdichtung aus Bitumenbahnen"},
        {"Oberste Geschossdecke MW 20",
         4,
         kRsiAufwaerts,
         kRsiAufwaerts,
         2,
         0,
         1,
         {{100, {{kGipsputz, 10}, {kStahlbeton, 180}, {kMw, 200}, {kSpanplatte, 22}}}},
         "Stahlbetondecke unter nicht ausgebautem Dachraum, begehbare Dämmung"},
        {"Kellerdecke EPS 10 unten",
         5,
         kRsiAbwaerts,
         kRsiAbwaerts,
         0,
         3,
         0,
         {{100, {{kEstrich, 50}, {kPe, 0.2}, {kEps035, 30}, {kStahlbeton, 180}, {kEps035, 100}}}},
         "Decke über unbeheiztem Keller, schwimmender Estrich, Dämmung an der Unterseite"},
        {"Bodenplatte XPS 10 unten",
         5,
         kRsiAbwaerts,
         0.0,
         0,
         0,
         0,
         {{100,
           {{kEstrich, 50},
            {kPe, 0.2},
            {kEps035, 100},
            {kBitumenbahn, 4},
            {kStahlbeton, 200},
            {kXps035, 100}}}},
         "Bodenplatte auf Erdreich, Perimeterdämmung unter der Platte"},
        {"Innenwand zu unbeheizt KS",
         6,
         kRsiHorizontal,
         kRsiHorizontal,
         0,
         0,
         2,
         {{100, {{kGipsputz, 15}, {kKs, 175}, {kEps035, 80}, {kKalkputz, 10}}}},
         "Wand zu unbeheiztem Raum (Treppenhaus, Garage)"},
        {"Haustür Holz gedämmt",
         8,
         kRsiHorizontal,
         kRse,
         0,
         0,
         2,
         {{100, {{kHolz, 40}, {kXps035, 20}, {kHolz, 8}}}},
         "Außentür, Rahmen-Füllung Holz mit Dämmeinlage"},
        {"Außentür Holz massiv 68",
         8,
         kRsiHorizontal,
         kRse,
         0,
         0,
         2,
         {{100, {{kHolz700, 68}}}},
         "Außentür aus massivem Hartholz"},
    };
    return a;
}

namespace {

const TBaustoff* Baustoff(const std::vector<std::unique_ptr<TBaustoff>>& din, const char* utf8) {
    const std::string name = Utf8NachAnsi(utf8);
    for (const auto& b : din) {
        if (name == b->Name) {
            return b.get();
        }
    }
    return nullptr;
}

void Zeile(TISListImp<TTextString>& texte, const std::string& ansi) {
    auto* t = new TTextString;
    t->Nummer = int16_t(texte.GetItemsInContainer());
    TextKopieren(t->Text, sizeof t->Text, ansi);
    texte.Add(t);
}

} // namespace

std::vector<std::unique_ptr<TRBauteil>>
StandardBauteile(const std::vector<std::unique_ptr<TBaustoff>>& din, std::string& fehler) {
    std::vector<std::unique_ptr<TRBauteil>> ergebnis;
    int nummer[9] = {};
    for (const TStandardAufbau& a : StandardAufbauten()) {
        auto b = std::make_unique<TRBauteil>();
        b->Schluessel.Datenbank = 1;
        b->Schluessel.Gruppe = int16_t(a.art + 1);
        b->Schluessel.Untergruppe = 0;
        b->Schluessel.Nummer = int16_t(nummer[a.art]++);
        b->Bauteilart = int16_t(a.art);
        TextKopieren(b->Name, sizeof b->Name, Utf8NachAnsi(a.name));
        b->R_si = a.R_si;
        b->R_se = a.R_se;
        b->Lage = int16_t(a.lage);
        b->Erdreichart = int16_t(a.erdreichart);
        b->Waermestromrichtung = int16_t(a.waermestrom);
        int16_t bereich = 0;
        for (const TStandardAbschnitt& ab : a.abschnitte) {
            auto* e = new TEinfachBauteil;
            e->BereichNr = bereich++;
            e->Flaechenanteil = ab.anteil;
            while (e->AnzahlSchichten() > 0) {
                e->SchichtLoeschen(0);
            }
            for (const TStandardLage& l : ab.lagen) {
                const TBaustoff* m = Baustoff(din, l.baustoff);
                if (!m) {
                    fehler = std::string("Baustoff fehlt im DIN-Katalog: ") + l.baustoff;
                    return {};
                }
                TBaustoff kopie(*m);
                kopie.Dicke = l.dicke;
                e->SchichtHinzufuegen(short(e->AnzahlSchichten() - 1), &kopie);
            }
            b->Flaechenanteile.Add(e);
        }
        // As the program computes a component taken from the catalogue into a variant.
        for (TEinfachBauteil* e : b->Flaechenanteile) {
            e->k_wertBerechnen(b->R_si, b->R_se, b->Bauteilart, b->Erdreichart, 1,
                               b->UBerechnungOption != 0);
        }
        b->Mittlerer_k_wertBerechnen();
        b->FeuchteBerechnen(1);
        for (TEinfachBauteil* e : b->Flaechenanteile) {
            e->WaermespeicherBerechnen(24.0, b->R_si, b->R_se);
        }
        // What the build-up is; where its values come from is this folder's README.
        Zeile(b->Texte, Utf8NachAnsi(a.beschreibung));
        ergebnis.push_back(std::move(b));
    }
    return ergebnis;
}

namespace {

struct TStandardFenster {
    const char* name;
    const char* bezeichnung;
    const char* beschreibung; // what the client reads; the sources are in README.md
    double U_f;               // frame, README.md
    int rahmenart; // frame kind of the edge value: 0 wood and PVC, 1 metal, thermally separated
    bool dreifach;
};

} // namespace

std::vector<std::unique_ptr<TRFenster>> StandardFenster() {
    static const TStandardFenster fenster[] = {
        {"Holzfenster 2-fach WSG", "Holz, 2-fach Wärmeschutzglas",
         "Holzrahmen mit Zweifach-Wärmeschutzverglasung, Rahmenanteil 30 %", 1.8, 0, false},
        {"Holzfenster 3-fach WSG", "Holz, 3-fach Wärmeschutzglas",
         "Holzrahmen mit Dreifach-Wärmeschutzverglasung, Rahmenanteil 30 %", 1.8, 0, true},
        {"Kunststofffenster 2-fach WSG", "PVC, 2-fach Wärmeschutzglas",
         "Kunststoffrahmen mit Zweifach-Wärmeschutzverglasung, Rahmenanteil 30 %", 1.8, 0, false},
        {"Kunststofffenster 3-fach WSG", "PVC, 3-fach Wärmeschutzglas",
         "Kunststoffrahmen mit Dreifach-Wärmeschutzverglasung, Rahmenanteil 30 %", 1.8, 0, true},
        {"Alufenster 2-fach WSG", "Alu therm. getr., 2-fach WSG",
         "Aluminiumrahmen mit thermischer Trennung und Zweifach-Wärmeschutzverglasung, "
         "Rahmenanteil 30 %",
         3.2, 1, false},
        {"Alufenster 3-fach WSG", "Alu therm. getr., 3-fach WSG",
         "Aluminiumrahmen mit thermischer Trennung und Dreifach-Wärmeschutzverglasung, "
         "Rahmenanteil 30 %",
         3.2, 1, true},
    };
    std::vector<std::unique_ptr<TRFenster>> ergebnis;
    int16_t nummer = 0;
    for (const TStandardFenster& s : fenster) {
        auto f = std::make_unique<TRFenster>();
        f->Schluessel.Datenbank = 0;
        f->Schluessel.Gruppe = 0;
        f->Schluessel.Untergruppe = 0;
        f->Schluessel.Nummer = nummer++;
        TextKopieren(f->Name, sizeof f->Name, Utf8NachAnsi(s.name));
        TextKopieren(f->Bezeichnung, sizeof f->Bezeichnung, Utf8NachAnsi(s.bezeichnung));
        f->U_g = s.dreifach ? 0.5 : 1.1;
        f->U_f = s.U_f;
        f->Rahmenanteil = 30.0;
        f->Glasanteil = 1.0 - f->Rahmenanteil / 100.0;
        f->g = s.dreifach ? 0.51 : 0.60;
        // U_w from glazing and frame, as the window editor's first method computes it; the
        // edge loss psi · l_g is added per placed window.
        f->U_wVerfahren = 1;
        f->U_w = UwAusRahmenUndGlas(f->Rahmenanteil, f->U_f, f->U_g);
        // Low-e double or triple glazing; the editor's default edge value for the frame kind.
        f->Verglasungsart = int16_t(s.dreifach ? 4 : 3);
        f->Verglasungsart2 = int16_t(s.dreifach ? 2 : 1);
        f->Rahmenart = int16_t(s.rahmenart);
        f->Psi = ZahlAusText(PsiVorgabe(f->Verglasungsart, f->Rahmenart));
        auto* t = new TTextString;
        t->Nummer = 0;
        TextKopieren(t->Text, sizeof t->Text, Utf8NachAnsi(s.beschreibung));
        f->Texte.Add(t);
        ergebnis.push_back(std::move(f));
    }
    return ergebnis;
}

int StandardKatalogeSchreiben(const std::vector<std::unique_ptr<TBaustoff>>& din,
                              const std::string& ordner, std::string& fehler) {
    auto bauteile = StandardBauteile(din, fehler);
    if (bauteile.empty()) {
        return -1;
    }
    std::error_code f;
    std::filesystem::create_directories(ordner, f);
    std::string pfad = ordner;
    if (pfad.empty() || pfad.back() != '/') {
        pfad += '/';
    }
    // A fresh catalogue: the files of an earlier build go first.
    for (const char* datei : {"bt_qks.dat", "fnst_din.dat"}) {
        std::filesystem::remove(pfad + datei, f);
    }
    int anzahl = 0;
    {
        TBauteilDatei datei(pfad);
        datei.Oeffnen(1);
        for (auto& b : bauteile) {
            const int16_t nummer = b->Schluessel.Nummer;
            TRBauteil* roh = b.release();
            if (datei.Einfuegen(roh) != 1) {
                delete roh;
                fehler = "Der Bauteilkatalog kann nicht geschrieben werden: " + datei.Pfad[0];
                return -1;
            }
            roh->Schluessel.Nummer = nummer;
            ++anzahl;
        }
        if (datei.Speichern(1) != 1) {
            fehler = "Der Bauteilkatalog kann nicht geschrieben werden: " + datei.Pfad[0];
            return -1;
        }
    }
    {
        TFensterDatei datei(pfad);
        datei.Oeffnen(0);
        for (auto& w : StandardFenster()) {
            TRFenster* roh = w.release();
            if (datei.Einfuegen(roh) != 1) {
                delete roh;
                fehler = "Der Fensterkatalog kann nicht geschrieben werden: " + datei.Pfad[0];
                return -1;
            }
            ++anzahl;
        }
    }
    return anzahl;
}
