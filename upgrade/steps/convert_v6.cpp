/*
 * Converts a 5.00 project into 6.00 form. Component types, placed components and the variant's
 * data move through byte maps in which the new 6.00 fields come from the constructor. The code
 * then sets what the maps skip, rebuilds the lists, links placed items to their types and sorts
 * them. ConvertGesamtProjekt makes one 6.00 variant per 5.00 variant. ConvertProjekt converts a
 * variant's types before its placed components, because those look their types up in the target.
 */
#include "upgrade/steps/convert_v6.h"

#include "model/fenster_texte.h"
#include "upgrade/steps/schritt_hilfen.h"

#include <memory>
#include <vector>

namespace {

using R = TBereichsRegel;

// clang-format off
constexpr TBereichsZeile RBauteil[] = {
    {0, 0, 12, R::Block},          // key
    {12, 12, 30, R::Text},         // name
    {42, 42, 2, R::Block},         // number
    {44, 0, 4, R::Konstruktor},    // usage list
    {48, 48, 306, R::Block},       // states, kind, Rsi, Rse, climate, temperatures
    {354, 0, 8, R::Konstruktor},   // lists
    {362, 362, 68, R::Block},      // mean U to the inverted-roof flag
    {430, 0, 1, R::Konstruktor},   // new byte
    {431, 430, 2, R::Block},       // category
    {433, 432, 2, R::Block},
    {435, 434, 8, R::Block},
    {443, 442, 6, R::Block},
    {449, 0, 8, R::Konstruktor},   // -1.0; the 5.00 double at 448 has no place
};

// The placed component keeps the 5.00 layout, so these rows match those of the 4.00 to 5.00 step.
constexpr TBereichsZeile PBauteil[] = {
    {0, 0, 6, R::Block},
    {6, 6, 30, R::Text},
    {36, 36, 11, R::Text},
    {47, 0, 4, R::Konstruktor},    // type pointer
    {51, 51, 14, R::Block},
    {65, 0, 4, R::Konstruktor},
    {69, 69, 16, R::Block},
    {85, 0, 4, R::Konstruktor},
    {89, 89, 16, R::Block},
};

// Each new 6.00 field shifts the rest. Two bytes at 60 give a shift of 2, up to target 380, where
// nine texts of 30 bytes run to 650. Eight bytes at 728 raise the shift to 10, and nine bytes at
// 962 raise it to 19, so source 1315 lands at 1334. The 353 bytes at 981 are left to the
// constructor, and ConvertProjekt copies the heating records field by field.
constexpr TBereichsZeile Projekt[] = {
    {0, 0, 30, R::Text},
    {30, 30, 30, R::Block},        // number, counters, eight values, joint limit
    {60, 0, 2, R::Konstruktor},    // new
    {62, 60, 42, R::Block},        // states, flags, settings
    {104, 102, 212, R::Block},     // climate
    {316, 314, 56, R::Block},      // temperatures
    {372, 370, 8, R::Block},
    {650, 0, 40, R::Konstruktor},  // lists
    {690, 688, 6, R::Block},
    {696, 694, 32, R::Block},
    {728, 0, 8, R::Konstruktor},   // new
    {736, 726, 200, R::Block},
    {936, 926, 10, R::Block},
    {946, 936, 16, R::Block},
    {962, 0, 9, R::Konstruktor},   // new byte and double
    {971, 952, 2, R::Block},
    {973, 954, 8, R::Block},
    {981, 0, 353, R::Konstruktor}, // heating records, moved by their own rules
    {1334, 1315, 64, R::Block},
};
constexpr TTextreihe ProjektTexte[] = {{380, 378, 30, 9}};
// clang-format on

} // namespace

// From target 430 on, everything sits one byte later than in 5.00 because of the new byte: the
// category at source 430 lands at 431, and the 6 bytes at 442 land at 443. The last row leaves 8
// bytes at 449 to the constructor.
std::span<const TBereichsZeile> V6RBauteilAbbildung() {
    return RBauteil;
}
std::span<const TBereichsZeile> V6PBauteilAbbildung() {
    return PBauteil;
}
std::span<const TBereichsZeile> V6ProjektAbbildung() {
    static const std::vector<TBereichsZeile> z = BereicheMitTextreihen(Projekt, ProjektTexte);
    return z;
}

void TConvert_InV6::ConvertRBauteil(TRBauteilVersion6* ziel, const TRBauteilVersion5* quelle) {
    BildUebertragen<TRBauteilVersion6Bild>(*ziel, quelle->Abbild(), V6RBauteilAbbildung());
    // Set whatever the source held, since the map gives these bytes no source.
    ziel->Wert449 = -1.0;
    ziel->Flaechenanteile.Flush();
    // Area shares are already 6.00 records, so they are copied, not converted.
    for (const TEinfachBauteilVersion6* e : quelle->Flaechenanteile) {
        ziel->Flaechenanteile.Add(new TEinfachBauteilVersion6(*e));
    }
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
    ziel->Verwendungen = quelle->Verwendungen;
}

void TConvert_InV6::ConvertPBauteil(TPBauteilVersion6* ziel, const TPBauteilVersion5* quelle,
                                    const TProjektVersion6* projekt) {
    BildUebertragen<TPBauteilVersion6Bild>(*ziel, quelle->Abbild(), V6PBauteilAbbildung());
    // Needs the target's types, which ConvertProjekt converts first; without a project the type
    // stays null.
    ziel->Typ = projekt ? projekt->BauteiltypSuchen(ziel->TypNummer) : nullptr;
    ziel->Masse.Flush();
    altsatz::DimVolumenKopieren(ziel->Masse, quelle->Masse);
    ziel->Einbauten = quelle->Einbauten;
}

void TConvert_InV6::ConvertProjekt(TProjektVersion6* ziel, const TProjektVersion5* quelle) {
    BildUebertragen<TProjektVersion6Daten>(
        *ziel, static_cast<const TProjektVersion5Daten&>(*quelle), V6ProjektAbbildung());
    // Location, heating system, hot water and consumption lie outside the byte map and are copied
    // here. Of the heating system, only the name (limited to both buffers) and four values are
    // taken; its other fields keep their constructed values.
    ziel->Ort = quelle->Ort;
    THeizsystem& h = ziel->Heizsystem;
    const THeizsystem& q = quelle->Heizsystem;
    TextBegrenztKopieren(h.Name, sizeof h.Name, q.Name, sizeof q.Name);
    h.ErsterEnergieinhalt = q.ErsterEnergieinhalt;
    h.Wirkungsgrad = q.Wirkungsgrad;
    h.Brennstoff = q.Brennstoff;
    h.Waermepreis = q.Waermepreis;
    ziel->Warmwasser = quelle->Warmwasser;
    ziel->Verbrauch = quelle->Verbrauch;
    ziel->ListenLeeren();

    // Types come before placed components, because ConvertPBauteil looks each type up by number in
    // ziel.
    for (const TRBauteilVersion5* b : quelle->Bauteile) {
        auto neu = std::make_unique<TRBauteilVersion6>();
        ConvertRBauteil(neu.get(), b);
        ziel->Bauteile.Add(neu.release());
    }
    for (const TPBauteilVersion5* p : quelle->PBauteile) {
        auto neu = std::make_unique<TPBauteilVersion6>();
        ConvertPBauteil(neu.get(), p, ziel);
        ziel->PBauteile.Add(neu.release());
    }
    // Links placed components to their types through the usage entries of every kind but windows,
    // looked up among the target's placed components.
    TypenAusVerwendungen(
        ziel->Bauteile, [](std::int16_t art) { return art != TTypNummer::Fenster; },
        [ziel](std::int16_t n) { return ziel->PBauteilSuchen(n); });
    // Sorted only once all links are set.
    ziel->PBauteile.Sortieren();

    for (const TRFensterVersion6* f : quelle->Fenster) {
        ziel->Fenster.Add(new TRFensterVersion6(*f));
    }
    // The copies would still point at types in the source, so each takes the target's type of its
    // number.
    for (const TPFensterVersion6* p : quelle->PFenster) {
        auto neu = std::make_unique<TPFensterVersion6>(*p);
        neu->Typ = ziel->FenstertypSuchen(neu->TypNummer);
        ziel->PFenster.Add(neu.release());
    }
    // Window usage entries are resolved among the target's placed windows.
    TypenAusVerwendungen(
        ziel->Fenster, [](std::int16_t art) { return art == TTypNummer::Fenster; },
        [ziel](std::int16_t n) { return ziel->PFensterSuchen(n); });
    ziel->PFenster.Sortieren();

    for (const TTypNummer& t : quelle->TypNummern) {
        ziel->TypNummern.Add(t);
    }
    altsatz::ZeilenKopieren(ziel->Zusatztexte, quelle->Zusatztexte);
    altsatz::ZeilenKopieren(ziel->Kommentar, quelle->Kommentar);
    // Facades, volumes and mass sums are copied unchanged.
    for (const TFassadeVersion6* f : quelle->Fassaden) {
        ziel->Fassaden.Add(new TFassadeVersion6(*f));
    }
    for (const TDimVolumen* d : quelle->Volumen) {
        ziel->Volumen.Add(new TDimVolumen(*d));
    }
    for (const TBaustoffSumme& m : quelle->Massensummen) {
        ziel->Massensummen.Add(m);
    }
}

bool TConvert_InV6::ConvertGesamtProjekt(TGesamtProjektVersion6* ziel,
                                         const TGesamtProjektVersion5* quelle) {
    // Unlike the 4.00 to 5.00 step, the target takes the step's project path, not the source's
    // file name.
    ziel->PfadSetzen(ProjektPfad());
    // One target variant per source variant, in order; the result is always true.
    for (const TProjektVersion5* p : *quelle->Projekte) {
        auto neu = std::make_unique<TProjektVersion6>();
        ConvertProjekt(neu.get(), p);
        ziel->Projekte->Add(neu.release());
    }
    return true;
}

bool TConvert_InV6::ConvertGesamtProjekt(TGesamtProjektVersion6* ziel, TBinaerLeser& leser,
                                         const std::string& pfad) {
    TGesamtProjektVersion5 quelle;
    // A non-zero result means the 5.00 file could not be read whole, and the target is left
    // unchanged.
    if (quelle.Oeffnen(leser, pfad) != 0) {
        return false;
    }
    return ConvertGesamtProjekt(ziel, &quelle);
}
