/*
 * Converts a 2.00 collection into 3.00 objects, one variant for each source project.
 * ConvertGesamtProjekt walks the projects. ConvertProjekt first adds the pool facade, then copies
 * the project bytes through ProjektZeilen, then converts each component. Each ConvertBauteil call
 * appends windows and facades to that same project object, so the project is state shared across
 * the component loop. Components convert their sections, sections their layers and layers their
 * materials, each by a byte map followed by the fields the step computes. Areas and volumes become
 * dimension entries with value lines and a formula, and the project's results are computed again
 * at the end.
 */
#include "upgrade/steps/convert_v3.h"

#include "platform/kern/text.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using R = TBereichsRegel;

// Each row reads as target offset, source offset, byte count and rule, as the layer map's offsets
// bear out: its first row writes target 332 from source 330. The five 45-byte material texts from
// 87 to 267 keep their offsets.
constexpr TBereichsZeile BaustoffZeilen[] = {
    {0, 0, 12, R::Block},    {12, 0 + 12, 35, R::Text}, {47, 47, 40, R::Block},
    {87, 87, 45, R::Text},   {132, 132, 45, R::Text},   {177, 177, 45, R::Text},
    {222, 222, 45, R::Text}, {267, 267, 45, R::Text},   {316, 316, 10, R::Block},
    {328, 328, 2, R::Block},
};

// Offsets in the layer images (the material is the first 330 or 332 bytes).
constexpr TBereichsZeile SchichtZeilen[] = {
    {332, 330, 24, R::Block}, {356, 362, 8, R::Block},  {364, 354, 8, R::Block},
    {372, 370, 8, R::Block},  {388, 378, 32, R::Block}, {428, 410, 8, R::Block},
    {444, 418, 8, R::Block},  {460, 426, 2, R::Block},  {472, 428, 2, R::Block},
};

// The 30-byte text at source 12 fills both target text fields, at 12 and at 42. From target 78 on,
// every row reads a lower source offset, so the mapped part ends at byte 501 instead of 383.
constexpr TBereichsZeile FensterZeilen[] = {
    {0, 0, 12, R::Block},     {12, 12, 30, R::Text},    {42, 12, 30, R::Text},
    {78, 42, 4, R::Block},    {84, 46, 16, R::Block},   {104, 64, 4, R::Block},
    {142, 70, 2, R::Block},   {144, 72, 45, R::Text},   {189, 117, 45, R::Text},
    {234, 162, 45, R::Text},  {279, 207, 45, R::Text},  {324, 252, 45, R::Text},
    {369, 297, 2, R::Block},  {373, 301, 2, R::Block},  {383, 307, 8, R::Block},
    {399, 315, 16, R::Block}, {415, 339, 2, R::Block},  {449, 341, 2, R::Block},
    {453, 343, 24, R::Block}, {485, 367, 16, R::Block},
};

// Target bytes between 42 and 520 get nothing from this map; ConvertEinfachBauteil fills the
// working layer separately through ConvertSchicht.
constexpr TBereichsZeile EinfachBauteilZeilen[] = {
    {0, 0, 30, R::Text},     {30, 30, 2, R::Block},   {36, 32, 6, R::Block},
    {520, 472, 8, R::Block}, {530, 482, 2, R::Block}, {532, 484, 24, R::Block},
    {556, 508, 8, R::Block}, {610, 550, 8, R::Block}, {618, 558, 2, R::Block},
    {620, 560, 8, R::Block}, {630, 568, 8, R::Block}, {638, 576, 2, R::Block},
    {642, 578, 2, R::Block}, {644, 580, 8, R::Block},
};

// The last four rows read source bytes 629 to 665 and move them forward to targets between 300 and
// 332.
constexpr TBereichsZeile BauteilZeilen[] = {
    {0, 0, 12, R::Block},    {12, 12, 30, R::Text},    {42, 42, 2, R::Block},
    {50, 44, 6, R::Block},   {56, 56, 4, R::Block},    {64, 60, 2, R::Block},
    {68, 64, 2, R::Block},   {70, 66, 16, R::Block},   {86, 90, 8, R::Block},
    {244, 198, 8, R::Block}, {252, 214, 16, R::Block}, {284, 230, 16, R::Block},
    {300, 629, 8, R::Block}, {318, 653, 8, R::Block},  {326, 661, 2, R::Block},
    {330, 663, 2, R::Block},
};

// Nine 30-byte text rows move from source 172–412 to target 230–470, 58 bytes further on.
constexpr TBereichsZeile ProjektZeilen[] = {
    {0, 0, 30, R::Text},      {30, 32, 2, R::Block},    {36, 34, 8, R::Block},
    {44, 42, 12, R::Block},   {58, 54, 6, R::Block},    {66, 60, 2, R::Block},
    {68, 62, 14, R::Block},   {222, 164, 8, R::Block},  {230, 172, 30, R::Text},
    {260, 202, 30, R::Text},  {290, 232, 30, R::Text},  {320, 262, 30, R::Text},
    {350, 292, 30, R::Text},  {380, 322, 30, R::Text},  {410, 352, 30, R::Text},
    {440, 382, 30, R::Text},  {470, 412, 30, R::Text},  {524, 454, 2, R::Block},
    {528, 456, 2, R::Block},  {530, 458, 32, R::Block}, {562, 490, 56, R::Block},
    {634, 546, 32, R::Block}, {674, 578, 24, R::Block}, {738, 602, 24, R::Block},
    {762, 626, 2, R::Block},  {768, 628, 2, R::Block},  {770, 630, 2, R::Block},
};

// The selection index of 3.00 has one value less above 5.
std::int16_t AuswahlV3(std::int16_t v) {
    // Values up to 5 stay, 6 becomes 5 and 7 becomes 6, so source values 5 and 6 both end as 5.
    return v > 5 ? std::int16_t(v - 1) : v;
}

// Builds a numbered text line and returns it by value; the number is narrowed to int16 and
// TextKopieren is given the field's size.
TTextString Zeile(int nummer, const std::string& text) {
    TTextString t;
    t.Nummer = std::int16_t(nummer);
    TextKopieren(t.Text, sizeof t.Text, text);
    return t;
}

// An area entry "Fläche 1" with number 0 and the value.
std::unique_ptr<TDimVolumen> Flaeche(const char* name, double wert) {
    // The caller owns the entry and either hands it to a list with release or lets it be
    // destroyed.
    auto d = std::make_unique<TDimVolumen>();
    TextKopieren(d->Name, sizeof d->Name, name);
    d->Nummer = 0;
    d->Wert = wert;
    return d;
}

// The value lines and the formula of an area entry.
void Zeilen(TDimVolumen& d, const std::vector<std::string>& werte, const std::string& formel) {
    for (std::size_t i = 0; i < werte.size(); ++i) {
        d.Variablen.Add(new TTextString(Zeile(int(i), werte[i])));
    }
    d.Formel.Add(new TTextString(Zeile(0, formel)));
    d.MitFormel = 1;
}

// The name of every area entry this step creates. It is split into two literals so the hex escape
// ends before the letters that follow, since a hex escape takes every hex digit after it.
const char* const FlaecheName = "Fl\xe4"
                                "che 1";

} // namespace

// Each map is a span over a constant array that lives for the whole program.
std::span<const TBereichsZeile> V3BaustoffAbbildung() {
    return BaustoffZeilen;
}
std::span<const TBereichsZeile> V3SchichtAbbildung() {
    return SchichtZeilen;
}
std::span<const TBereichsZeile> V3FensterAbbildung() {
    return FensterZeilen;
}
std::span<const TBereichsZeile> V3EinfachBauteilAbbildung() {
    return EinfachBauteilZeilen;
}
std::span<const TBereichsZeile> V3BauteilAbbildung() {
    return BauteilZeilen;
}
std::span<const TBereichsZeile> V3ProjektAbbildung() {
    return ProjektZeilen;
}

// The tests run in this order. For example, 4 passes the range test and gives 5.
int V3Bauteilart(int v2) {
    if (v2 == 0) {
        return 0;
    }
    if (v2 == 9) {
        return 1;
    }
    if (v2 >= 1 && v2 <= 8) {
        return v2 + 1;
    }
    return -1;
}

// "%G" gives at most six significant digits and switches to exponent form for large or small
// values: 2.5 gives "2.5" and 1234567 gives "1.23457E+06". The 64-byte buffer holds any such
// result.
std::string ZahlG(double wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%G", wert);
    // A locale with a decimal comma writes one; "%G" groups no thousands.
    for (char* p = puffer; *p; ++p) {
        if (*p == ',') {
            *p = '.';
        }
    }
    return puffer;
}

// Copies the eleven climate values field by field, then zeroes the comment buffer over its whole
// size, so it ends as an empty text.
void TConvert_InV3::ConvertKlima(TKlimaVersion3* ziel, const TKlimaVersion1_2* quelle) {
    ziel->Theta_i_T = quelle->Theta_i_T;
    ziel->Theta_i_V = quelle->Theta_i_V;
    ziel->Theta_e_T = quelle->Theta_e_T;
    ziel->Theta_e_V = quelle->Theta_e_V;
    ziel->Theta_x_V = quelle->Theta_x_V;
    ziel->Phi_i_T = quelle->Phi_i_T;
    ziel->Phi_i_V = quelle->Phi_i_V;
    ziel->Phi_e_T = quelle->Phi_e_T;
    ziel->Phi_e_V = quelle->Phi_e_V;
    ziel->t_T = quelle->t_T;
    ziel->t_V = quelle->t_V;
    std::memset(ziel->KlimaKommentar, 0, sizeof ziel->KlimaKommentar);
}

// Raw byte copy: source bytes 0–23 keep their place and source bytes 24–33 land at target 36–45.
// Target bytes 24–35 are not written, so they keep what the target held before.
void TConvert_InV3::ConvertDiffusion(TDiffusion* ziel, const TDiffusionVersion1_2* quelle) {
    auto* z = reinterpret_cast<char*>(ziel);
    const auto* q = reinterpret_cast<const char*>(quelle);
    std::memcpy(z, q, 24);
    std::memcpy(z + 36, q + 24, 10);
}

// The byte map runs first, and the fields set after it overwrite whatever the map brought into
// them. The selection value is renumbered by AuswahlV3, and the group comes from the source key.
// The texts are flushed before copying, so a reused target keeps no old lines.
void TConvert_InV3::ConvertBaustoff(TBaustoffVersion3* ziel, const TBaustoffVersion1_2* quelle) {
    BildUebertragen(static_cast<TBaustoffVersion3Bild&>(*ziel),
                    static_cast<const TBaustoffVersion1_2Bild&>(*quelle), V3BaustoffAbbildung());
    ziel->TexteZeiger = 0;
    ziel->Wert326 = AuswahlV3(quelle->Auswahl);
    ziel->Gruppe2 = quelle->Schluessel.Gruppe;
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
}

// Converts the material by building a 1.00/2.00 material from the layer's embedded material image
// and texts, then running ConvertBaustoff on it. The result is assigned first; the layer map then
// writes only target bytes from 332 on, so it leaves the material part intact. The layer's texts
// are taken from the converted material, which got them from the source layer.
void TConvert_InV3::ConvertSchicht(TSchichtVersion3* ziel, const TSchichtVersion1_2* quelle) {
    TBaustoffVersion3 b;
    TBaustoffVersion1_2 q;
    static_cast<TBaustoffVersion1_2Bild&>(q) = quelle->Baustoff;
    TexteKopieren(q.Texte, quelle->Texte);
    ConvertBaustoff(&b, &q);
    ziel->Baustoff = b;
    BildUebertragen(static_cast<TSchichtVersion3Bild&>(*ziel),
                    static_cast<const TSchichtVersion1_2Bild&>(*quelle), V3SchichtAbbildung());
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, b.Texte);
}

void TConvert_InV3::ConvertFenster(TFensterVersion3* ziel, const TFensterVersion1_2* quelle) {
    BildUebertragen(static_cast<TFensterVersion3Bild&>(*ziel),
                    static_cast<const TFensterVersion1_2Bild&>(*quelle), V3FensterAbbildung());
    ziel->MasseZeiger = ziel->TexteZeiger = 0;
    // A zero source flag sets the first condition; a nonzero one leaves what the map copied.
    if (quelle->Merker62 == 0) {
        ziel->Bedingung1 = 1;
    }
    // Windows from the table get Wert132 set. Selector 1 or 2 replaces the share with a fixed
    // value, and any other selector keeps the mapped share.
    if (quelle->AusTabelle != 0) {
        ziel->Wert132 = 1;
        if (quelle->Selektor == 1) {
            ziel->Anteil = 15.0;
        } else if (quelle->Selektor == 2) {
            ziel->Anteil = 5.0;
        }
    }
    ziel->Werte369[1] = AuswahlV3(quelle->Auswahl);
    // Orientation 4 only clears the inclination. Orientation 5 is rewritten to 0 with full
    // shading.
    if (quelle->Orientierung == 4) {
        ziel->Neigung = 0.0;
    } else if (quelle->Orientierung == 5) {
        ziel->Orientierung = 0;
        ziel->Verschattung = 100.0;
    }
    // For example, A = 3 and Breite = 1.5 give the lines "a = 1.5" and "b = 2" with formula "a *
    // b". With no positive width the entry keeps only its value, with no lines and no formula.
    // With A at or below 0 no entry is made.
    if (quelle->A > 0) {
        auto d = Flaeche(FlaecheName, quelle->A);
        if (quelle->Breite > 0) {
            Zeilen(*d, {"a = " + ZahlG(quelle->Breite), "b = " + ZahlG(quelle->A / quelle->Breite)},
                   "a * b");
        }
        ziel->Masse.Add(d.release());
    }
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
}

// The working layer is held in the 2.00 record as an image, so it is wrapped in a temporary layer
// object in order to reuse ConvertSchicht. The flag becomes exactly 0 or 1. Every listed layer is
// converted in order into a new heap object owned by the target list.
void TConvert_InV3::ConvertEinfachBauteil(TEinfachBauteilV3* ziel,
                                          const TEinfachBauteilV2* quelle) {
    BildUebertragen(static_cast<TEinfachBauteilV3Bild&>(*ziel),
                    static_cast<const TEinfachBauteilV2Bild&>(*quelle),
                    V3EinfachBauteilAbbildung());
    ziel->SchichtenZeiger = 0;
    {
        TSchichtVersion1_2 q;
        static_cast<TSchichtVersion1_2Bild&>(q) = quelle->V1.Arbeitsschicht;
        TSchichtVersion3 s;
        ConvertSchicht(&s, &q);
        ziel->Arbeitsschicht = s;
    }
    ziel->Wert528 = quelle->V1.Merker480 != 0 ? 1 : 0;
    ConvertDiffusion(&ziel->Diffusion, &quelle->V1.Diffusion);
    ziel->Schichten.Flush();
    for (const TSchichtVersion1_2* s : quelle->Schichten) {
        TSchichtVersion3 neu;
        ConvertSchicht(&neu, s);
        ziel->Schichten.Add(new TSchichtVersion3(neu));
    }
}

// Applies the byte map, then sets the type, climate and computed fields, builds the area entry and
// converts the sections. Only when a project is given does it place the windows. That project must
// already hold the pool facade at index 0, which ConvertProjekt arranges.
void TConvert_InV3::ConvertBauteil(TBauteilVersion3* ziel, const TBauteilVersion2* quelle,
                                   TProjektVersion3* projekt) {
    BildUebertragen(static_cast<TBauteilVersion3Bild&>(*ziel),
                    static_cast<const TBauteilVersion2Bild&>(*quelle), V3BauteilAbbildung());
    ziel->TexteZeiger = ziel->AbschnitteZeiger = ziel->MasseZeiger = 0;
    if (const int art = V3Bauteilart(quelle->V1.Bauteilart); art >= 0) {
        ziel->Bauteilart = std::int16_t(art);
    }
    ConvertKlima(&ziel->Klima, &quelle->V1.Klima);
    ziel->Wert332 = double(quelle->Wert665);

    const double brutto = quelle->V1.A_brutto;
    const double netto = quelle->V1.A_netto;
    // For example, brutto 20, netto 16 and sides 5 and 4 give the lines a = 5, b = 4 and
    // Fensterflaechen = 4 with formula "a * b - Fensterflaechen". The entry's value is always the
    // net area. With no sides, the gross area stands as its own line; with brutto not above netto
    // and no sides, the entry has no lines.
    if (brutto > 0) {
        auto d = Flaeche(FlaecheName, netto);
        const bool seiten = quelle->SeiteA > 0 || quelle->SeiteB > 0;
        const std::string a = "a = " + ZahlG(quelle->SeiteA);
        const std::string b = "b = " + ZahlG(quelle->SeiteB);
        const std::string fenster = "Fensterflaechen = " + ZahlG(brutto - netto);
        if (brutto > netto && seiten) {
            Zeilen(*d, {a, b, fenster}, "a * b - Fensterflaechen");
        } else if (brutto > netto) {
            Zeilen(*d, {"Gesamtflaeche = " + ZahlG(brutto), fenster},
                   "Gesamtflaeche - Fensterflaechen");
        } else if (seiten) {
            Zeilen(*d, {a, b}, "a * b");
        }
        ziel->Masse.Add(d.release());
    }

    ziel->Flaechenanteile.Flush();
    for (const TEinfachBauteilV2* a : quelle->Abschnitte) {
        auto neu = std::make_unique<TEinfachBauteilV3>();
        ConvertEinfachBauteil(neu.get(), a);
        ziel->Flaechenanteile.Add(neu.release());
    }

    if (projekt) {
        const TTypNummer paar(ziel->Bauteilart, ziel->Nummer);
        // A component without windows joins the first facade in the list, the pool; if the list is
        // empty it joins none.
        if (quelle->Fenster.IsEmpty()) {
            if (!projekt->Fassaden.IsEmpty()) {
                projekt->Fassaden[0]->Elemente.Add(paar);
            }
        } else {
            // The facade's number is the count before it is added, so with only the pool present
            // it is 1 and is named "Fassade 1". Windows are numbered by the variant's window
            // count, so numbers run on across all components. The facade lists the component
            // first, then its windows.
            auto fassade = std::make_unique<TFassadeVersion3>();
            const int nummer = projekt->Fassaden.GetItemsInContainer();
            fassade->Nummer = std::int16_t(nummer);
            fassade->Art = 1;
            TextKopieren(fassade->Name, sizeof fassade->Name, "Fassade " + std::to_string(nummer));
            fassade->Elemente.Add(paar);
            for (const TFensterVersion1_2* f : quelle->Fenster) {
                auto neu = std::make_unique<TFensterVersion3>();
                ConvertFenster(neu.get(), f);
                neu->Nummer = std::int16_t(projekt->Fenster.GetItemsInContainer());
                fassade->Elemente.Add(TTypNummer(TTypNummer::Fenster, neu->Nummer));
                projekt->Fenster.Add(neu.release());
            }
            projekt->Fassaden.Add(fassade.release());
        }
    }

    ziel->Texte.Flush();
    // Each text line is copied into a new object owned by the target list.
    for (const TTextString* t : quelle->Texte) {
        ziel->Texte.Add(new TTextString(*t));
    }
}

void TConvert_InV3::ConvertProjekt(TProjektVersion3* ziel, const TProjektVersion2* quelle) {
    // The pool facade is added before anything else so that it sits at index 0, where
    // ConvertBauteil looks for it.
    auto pool = std::make_unique<TFassadeVersion3>();
    pool->Nummer = 0;
    TextKopieren(pool->Name, sizeof pool->Name, "Bauteil-Pool");
    pool->Art = 0;
    ziel->Fassaden.Add(pool.release());

    BildUebertragen(static_cast<TProjektVersion3Daten&>(*ziel),
                    static_cast<const TProjektVersion2Bild&>(*quelle), V3ProjektAbbildung());
    // ListenZeiger is zeroed after the map, so none of the source's bytes remain in it.
    std::memset(ziel->ListenZeiger, 0, sizeof ziel->ListenZeiger);
    ConvertKlima(&ziel->Klima, &quelle->Klima);

    // Only a positive result at index 15 becomes a volume entry, which holds the value and no
    // lines.
    if (quelle->Ergebnisse[15] > 0) {
        auto v = std::make_unique<TDimVolumen>();
        TextKopieren(v->Name, sizeof v->Name, "Volumen 1");
        v->Nummer = 0;
        v->Wert = quelle->Ergebnisse[15];
        ziel->Volumen.Add(v.release());
    }

    // Starting at -1 and adding one after the loop yields one more than the highest component
    // number, or 0 when there are none: numbers 3 and 7 give 8.
    ziel->NaechstesBauteil = -1;
    for (const TBauteilStatusVersion2& e : quelle->Bauteile) {
        auto b = std::make_unique<TBauteilVersion3>();
        ConvertBauteil(b.get(), e.Bauteil, ziel);
        // The component's results need the project settings, so this call must follow the byte map
        // that brought them.
        b->WSVO(ziel->Baufall, ziel->NormaleTemperaturen, ziel->Vereinfacht);
        if (b->Nummer > ziel->NaechstesBauteil) {
            ziel->NaechstesBauteil = b->Nummer;
        }
        ziel->Bauteile.Add(b.release());
    }
    ++ziel->NaechstesBauteil;
    // Windows were numbered by the list count as they were added, so the count is the next free
    // number.
    ziel->NaechstesFenster = std::int16_t(ziel->Fenster.GetItemsInContainer());

    ziel->Zusatztexte.Flush();
    ziel->Kommentar.Flush();
    altsatz::ZeilenKopieren(ziel->Zusatztexte, quelle->Texte1);
    altsatz::ZeilenKopieren(ziel->Kommentar, quelle->Texte2);

    // Facade results run only after every component and window exists, because each facade is
    // given the complete lists. The area totals and the project results follow, in that order.
    for (TFassadeVersion3* f : ziel->Fassaden) {
        f->WSVO(ziel->Bauteile, ziel->Fenster, ziel->Baufall, ziel->NormaleTemperaturen,
                ziel->Orientierung2, ziel->Sonderfall, ziel->Fugengrenze);
    }
    ziel->Flaechen();
    ziel->WSVO();
}

bool TConvert_InV3::ConvertGesamtProjekt(TGesamtProjektVersion3* ziel,
                                         const TGesamtProjektVersion2* quelle) {
    // Fails only on a null argument. Each source project becomes one variant, appended after any
    // variants the target already holds.
    if (!ziel || !quelle) {
        return false;
    }
    for (const TProjektVersion2* p : *quelle->Projekte) {
        auto neu = std::make_unique<TProjektVersion3>();
        ConvertProjekt(neu.get(), p);
        ziel->Projekte->Add(neu.release());
    }
    return true;
}

bool TConvert_InV3::ConvertGesamtProjekt(TGesamtProjektVersion3* ziel, TBinaerLeser& leser,
                                         const std::string& pfad) {
    // The source is read into a local collection; a nonzero result leaves the target untouched.
    TGesamtProjektVersion2 quelle;
    if (quelle.Oeffnen(leser, pfad) != 0) {
        return false;
    }
    return ConvertGesamtProjekt(ziel, &quelle);
}
