/*
 * Converts a 4.00 project into 5.00 form. Each record is first moved byte by byte by
 * BildUebertragen through a map whose rows give target offset, source offset, length and rule. The
 * code then sets what the maps leave to the constructor: the climate value 10.0, material heat
 * capacities, component kinds and categories, owned lists, texts and type links.
 * ConvertGesamtProjekt walks the variants, and ConvertProjekt walks one variant's types, placed
 * items, windows and facades. ConvertRBauteil folds kind 1 into kind 0 and rewrites the source
 * variant's type numbers, so the types must be converted before those numbers are copied.
 */
#include "upgrade/steps/convert_v5.h"

#include "model/fenster_texte.h"
#include "upgrade/steps/schritt_hilfen.h"

#include <memory>
#include <vector>

namespace {

using R = TBereichsRegel;

// clang-format off
constexpr TBereichsZeile Klima[] = {
    {0, 0, 2, R::Block},
    {2, 0, 2, R::Konstruktor},
    {4, 2, 40, R::Block},          // four temperatures and the value new in 4.00
    {44, 0, 8, R::Konstruktor},    // 10.0
    {52, 42, 56, R::Block},        // condensation zone, humidities, durations
    {108, 98, 2, R::Block},
    {110, 0, 2, R::Konstruktor},
    {112, 100, 50, R::Text},
    {162, 150, 50, R::Text},
};

// The text series in BaustoffTexte fills the gap from 105: five texts of 45 bytes end at 105 + 5 ×
// 45 = 330, where the slot row starts.
constexpr TBereichsZeile Baustoff[] = {
    {0, 0, 12, R::Block},
    {12, 12, 35, R::Text},
    {47, 47, 40, R::Block},
    {87, 0, 8, R::Konstruktor},    // capacity by the group
    {95, 87, 8, R::Block},
    {103, 95, 2, R::Block},
    {330, 0, 4, R::Konstruktor},   // slot
    {334, 326, 2, R::Block},
    {336, 328, 8, R::Block},
    {344, 336, 6, R::Block},
};
constexpr TTextreihe BaustoffTexte[] = {{105, 97, 45, 5}};

// The material map ends at target 350 and source 342, where these rows begin, so the layer map is
// the material map followed by these rows. That makes the target layer 600 bytes (542 + 58) and
// the source layer 510 (508 + 2).
constexpr TBereichsZeile SchichtWerte[] = {
    {350, 342, 16, R::Block},
    {366, 0, 24, R::Konstruktor},  // profile temperatures
    {390, 358, 16, R::Block},
    {406, 374, 16, R::Block},
    {422, 390, 8, R::Block},
    {430, 398, 2, R::Block},
    {432, 400, 24, R::Block},
    {456, 424, 72, R::Block},
    {528, 496, 4, R::Block},
    {532, 500, 8, R::Block},
    {540, 508, 2, R::Block},       // layer number
    {542, 0, 58, R::Konstruktor},
};

// The layer map, shifted by 98 in both records, fills target 98..697 from source 98..607. So these
// rows resume at target 698 and at source 608 = 98 + 510.
constexpr TBereichsZeile Abschnitt[] = {
    {0, 0, 30, R::Text},
    {30, 30, 2, R::Block},
    {32, 0, 4, R::Konstruktor},    // drawing
    {36, 36, 4, R::Block},
    {40, 40, 50, R::Text},
    {90, 90, 4, R::Block},
    {94, 0, 4, R::Konstruktor},
    {698, 608, 8, R::Block},       // share
    {706, 616, 4, R::Block},
    {710, 620, 24, R::Block},      // U and two values
    {734, 644, 8, R::Block},
    {742, 652, 46, R::Block},      // Glaser result
    {788, 698, 216, R::Block},     // dew-point block
    {1004, 914, 8, R::Block},
    {1012, 922, 2, R::Block},
    {1014, 924, 8, R::Block},
    {1022, 932, 2, R::Block},
    {1024, 934, 8, R::Block},
    {1032, 948, 8, R::Block},
    {1040, 942, 4, R::Block},
    {1044, 0, 82, R::Konstruktor},
    {1126, 946, 2, R::Block},
    {1128, 0, 8, R::Konstruktor},
};

// The climate map, shifted by 86, fills target 86..297 from source 86..285, so the type rows
// resume at target 298. The kind at 66 is left to the constructor and set in ConvertRBauteil.
constexpr TBereichsZeile RBauteil[] = {
    {0, 0, 12, R::Block},
    {12, 12, 30, R::Text},
    {42, 42, 2, R::Block},
    {44, 0, 4, R::Konstruktor},
    {48, 48, 18, R::Block},        // states 48 to 64
    {66, 0, 2, R::Konstruktor},    // kind, by the fold
    {68, 68, 2, R::Block},
    {70, 70, 16, R::Block},        // Rsi, Rse
    {298, 0, 64, R::Konstruktor},  // temperatures, lists
    {362, 294, 8, R::Block},       // mean U
    {370, 302, 32, R::Block},      // limits
    {402, 334, 24, R::Block},      // factor and two values
    {426, 358, 2, R::Block},
    {428, 0, 6, R::Konstruktor},   // inverted roof, category, 432
    {434, 360, 8, R::Block},
    {442, 368, 6, R::Block},
    {448, 374, 8, R::Block},
};

// The type pointer at 47 and the other 4-byte Konstruktor slots are not copied as bytes;
// ConvertPBauteil sets the pointer and the lists.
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

// The climate map, shifted by 102, fills target 102..313 from source 102..301, so the temperatures
// start at target 314 and the next source row at 302. The nine texts of 30 bytes in ProjektTexte
// run from target 378 to 648 = 378 + 9 × 30, where the list slots begin.
constexpr TBereichsZeile Projekt[] = {
    {0, 0, 30, R::Text},
    {30, 30, 22, R::Block},        // number, counters, eight values
    {52, 52, 8, R::Block},
    {60, 60, 42, R::Block},        // states, flags, settings
    {314, 0, 56, R::Konstruktor},  // temperatures
    {370, 302, 8, R::Block},
    {648, 0, 40, R::Konstruktor},  // lists
    {688, 616, 6, R::Block},
    {694, 622, 48, R::Block},
    {742, 670, 96, R::Block},      // transmission demands to internal gains entered
    {838, 766, 88, R::Block},      // solar gains to the value at 918
    {926, 854, 10, R::Block},
    {936, 864, 16, R::Block},
    {952, 880, 2, R::Block},
    {954, 882, 8, R::Block},
    {962, 0, 353, R::Konstruktor}, // heating records
    {1315, 890, 64, R::Block},
};
constexpr TTextreihe ProjektTexte[] = {{378, 310, 30, 9}};
// clang-format on

} // namespace

// Target bytes 0..211 come from a 200-byte 4.00 climate. Konstruktor rows take no source bytes,
// such as the 8 bytes at 44 that ConvertKlima sets to 10.0. The row {52, 42, 56} moves source
// 42..97 to target 52..107.
std::span<const TBereichsZeile> V5KlimaAbbildung() {
    return Klima;
}
std::span<const TBereichsZeile> V5BaustoffAbbildung() {
    // Built once, on the first call, and kept for the program's life; the returned span points
    // into it.
    static const std::vector<TBereichsZeile> z = BereicheMitTextreihen(Baustoff, BaustoffTexte);
    return z;
}
std::span<const TBereichsZeile> V5SchichtAbbildung() {
    static const std::vector<TBereichsZeile> z =
        BereicheVereinigt({V5BaustoffAbbildung(), SchichtWerte});
    return z;
}
std::span<const TBereichsZeile> V5EinfachBauteilAbbildung() {
    // The working layer sits at offset 98 in both the 4.00 and the 5.00 simple component, hence
    // the shift.
    static const std::vector<TBereichsZeile> schicht =
        BereicheVerschoben(V5SchichtAbbildung(), 98, 98);
    static const std::vector<TBereichsZeile> z = BereicheVereinigt({Abschnitt, schicht});
    return z;
}
std::span<const TBereichsZeile> V5RBauteilAbbildung() {
    static const std::vector<TBereichsZeile> klima = BereicheVerschoben(Klima, 86, 86);
    static const std::vector<TBereichsZeile> z = BereicheVereinigt({RBauteil, klima});
    return z;
}
std::span<const TBereichsZeile> V5PBauteilAbbildung() {
    return PBauteil;
}
std::span<const TBereichsZeile> V5ProjektAbbildung() {
    static const std::vector<TBereichsZeile> klima = BereicheVerschoben(Klima, 102, 102);
    static const std::vector<TBereichsZeile> z =
        BereicheVereinigt({BereicheMitTextreihen(Projekt, ProjektTexte), klima});
    return z;
}

// Expects a kind after the fold, so ConvertRBauteil never passes kind 1. For example, kind 3 gives
// 1 and kind 5 gives 0, while kind 1, negative kinds and kinds above 9 give -1.
int V5Kategorie(int art) {
    switch (art) {
    case 0:
    case 2:
    case 6:
    case 7:
    case 8:
    case 9:
        return 2;
    case 3:
        return 1;
    case 4:
    case 5:
        return 0;
    default:
        return -1;
    }
}

void TConvert_InV5::ConvertKlima(TKlima* ziel, const TKlimaVersion4* quelle) {
    // The map leaves the 8 bytes at 44 to the constructor, so 10.0 is set after the transfer. The
    // component type and the project set the same value on their embedded climates because their
    // maps reuse these rows.
    BildUebertragen<TKlima>(*ziel, *quelle, V5KlimaAbbildung());
    ziel->Theta_x2_T = 10.0;
}

void TConvert_InV5::ConvertBaustoff(TBaustoffVersion6* ziel, const TBaustoffVersion4* quelle) {
    // Bytes come from the source's image of the record. The text list is then replaced, and the
    // heat capacity, which the map leaves at 87 to the constructor, is set only after the
    // transfer.
    BildUebertragen<TBaustoffVersion6Bild>(*ziel, quelle->Abbild(), V5BaustoffAbbildung());
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
    VoreinstellungSpezifischeWaermekapazitaet(ziel);
}

void TConvert_InV5::ConvertSchicht(TSchichtVersion6* ziel, const TSchichtVersion4* quelle) {
    BildUebertragen<TSchichtVersion6Bild>(*ziel, quelle->Abbild(), V5SchichtAbbildung());
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
    // The capacity is set on the material embedded in the layer.
    VoreinstellungSpezifischeWaermekapazitaet(&ziel->Baustoff);
}

void TConvert_InV5::ConvertEinfachBauteil(TEinfachBauteilVersion6* ziel,
                                          const TEinfachBauteilVersion4* quelle) {
    BildUebertragen<TEinfachBauteilVersion6Bild>(*ziel, quelle->Abbild(),
                                                 V5EinfachBauteilAbbildung());
    VoreinstellungSpezifischeWaermekapazitaet(&ziel->Arbeitsschicht.Baustoff);
    ziel->ArbeitsschichtTexte.Flush();
    TexteKopieren(ziel->ArbeitsschichtTexte, quelle->ArbeitsschichtTexte);
    // The target always ends with a graphic: a copy of the source's, or a new one when the source
    // has none.
    ziel->Grafik.reset(quelle->Grafik ? quelle->Grafik->Kopieren() : NeueBauteilGrafik());
    ziel->Schichten.Flush();
    for (const TSchichtVersion4* s : quelle->Schichten) {
        // Each layer is held by a unique_ptr while it is converted, so it is freed if
        // ConvertSchicht throws; Add gets the raw pointer only afterwards.
        auto neu = std::make_unique<TSchichtVersion6>();
        ConvertSchicht(neu.get(), s);
        ziel->Schichten.Add(neu.release());
    }
}

void TConvert_InV5::ConvertRBauteil(TRBauteilVersion5* ziel, const TRBauteilVersion4* quelle,
                                    TProjektVersion4* projekt) {
    BildUebertragen<TRBauteilVersion5Bild>(*ziel, quelle->Abbild(), V5RBauteilAbbildung());
    ziel->Klima.Theta_x2_T = 10.0;
    // The map leaves the kind to the constructor, so it is copied here before the fold may change
    // it.
    ziel->Bauteilart = quelle->Bauteilart;
    // Only a source of kind 0 clears Wert432; a folded kind-1 type keeps the constructed value.
    if (quelle->Bauteilart == 0) {
        ziel->Wert432 = 0;
    }
    if (quelle->Bauteilart == 1) {
        // Each of the source variant's entries for this type is replaced by one of kind 0 with the
        // same number. ConvertProjekt copies these entries only after all types are converted, so
        // the target gets the rewritten ones. Without a project, the entries stay as they are.
        if (projekt) {
            for (const TTypNummer& e : quelle->Verwendungen) {
                projekt->TypNummerErsetzen(e, TTypNummer(0, e.Nummer));
            }
        }
        ziel->Bauteilart = 0;
    }
    // Computed from the kind after the fold; -1 leaves the constructed category in place.
    const int kategorie = V5Kategorie(ziel->Bauteilart);
    if (kategorie >= 0) {
        ziel->Kategorie = std::int16_t(kategorie);
    }
    ziel->Flaechenanteile.Flush();
    for (const TEinfachBauteilVersion4* e : quelle->Flaechenanteile) {
        auto neu = std::make_unique<TEinfachBauteilVersion6>();
        ConvertEinfachBauteil(neu.get(), e);
        ziel->Flaechenanteile.Add(neu.release());
    }
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
    ziel->Verwendungen = quelle->Verwendungen;
}

void TConvert_InV5::ConvertPBauteil(TPBauteilVersion5* ziel, const TPBauteilVersion4* quelle,
                                    const TProjektVersion5* projekt) {
    BildUebertragen<TPBauteilVersion6Bild>(*ziel, quelle->Abbild(), V5PBauteilAbbildung());
    // Looks the type up by number in the target variant, so that variant's types must already be
    // converted. Without a project the type stays null.
    ziel->Typ = projekt ? projekt->BauteiltypSuchen(ziel->TypNummer) : nullptr;
    ziel->Masse.Flush();
    altsatz::DimVolumenKopieren(ziel->Masse, quelle->Masse);
    ziel->Einbauten = quelle->Einbauten;
}

void TConvert_InV5::ConvertProjekt(TProjektVersion5* ziel, TProjektVersion4* quelle) {
    BildUebertragen<TProjektVersion5Daten>(
        *ziel, static_cast<const TProjektVersion4Daten&>(*quelle), V5ProjektAbbildung());
    ziel->Klima.Theta_x2_T = 10.0;
    // The byte transfer leaves the list slots to the constructor; they are emptied here and then
    // refilled from the source.
    ziel->ListenLeeren();

    // Types come first, because ConvertRBauteil rewrites quelle's type numbers for folded kind-1
    // types and ConvertPBauteil looks types up in ziel.
    for (const TRBauteilVersion4* b : quelle->Bauteile) {
        auto neu = std::make_unique<TRBauteilVersion5>();
        ConvertRBauteil(neu.get(), b, quelle);
        ziel->Bauteile.Add(neu.release());
    }
    for (const TPBauteilVersion4* p : quelle->PBauteile) {
        auto neu = std::make_unique<TPBauteilVersion5>();
        ConvertPBauteil(neu.get(), p, ziel);
        ziel->PBauteile.Add(neu.release());
    }
    // Window types are already 6.00 records in 4.00 and are copied unchanged.
    for (const TRFensterVersion6* f : quelle->Fenster) {
        ziel->Fenster.Add(new TRFensterVersion6(*f));
    }
    // The copies would keep their types in the source: they take the target's instead, by
    // the usage lists, else by number.
    for (const TPFensterVersion6* p : quelle->PFenster) {
        auto neu = std::make_unique<TPFensterVersion6>(*p);
        neu->Typ = ziel->FenstertypSuchen(neu->TypNummer);
        ziel->PFenster.Add(neu.release());
    }
    TypenAusVerwendungen(
        ziel->Fenster, [](std::int16_t art) { return art == TTypNummer::Fenster; },
        [ziel](std::int16_t n) { return ziel->PFensterSuchen(n); });
    // Copied after the type loop, so these entries already carry the fold's kind 0.
    for (const TTypNummer& t : quelle->TypNummern) {
        ziel->TypNummern.Add(t);
    }
    altsatz::ZeilenKopieren(ziel->Zusatztexte, quelle->Zusatztexte);
    altsatz::ZeilenKopieren(ziel->Kommentar, quelle->Kommentar);
    for (const TDimVolumen* d : quelle->Volumen) {
        ziel->Volumen.Add(new TDimVolumen(*d));
    }
    for (const TFassadeVersion6* f : quelle->Fassaden) {
        ziel->Fassaden.Add(new TFassadeVersion6(*f));
    }
}

bool TConvert_InV5::ConvertGesamtProjekt(TGesamtProjektVersion5* ziel,
                                         TGesamtProjektVersion4* quelle) {
    // The file name is copied limited by the sizes of both buffers.
    TextBegrenztKopieren(ziel->ProjektDatei, sizeof ziel->ProjektDatei, quelle->ProjektDatei,
                         sizeof quelle->ProjektDatei);
    // One target variant per source variant, in the same order; the result is always true.
    for (TProjektVersion4* p : *quelle->Projekte) {
        auto neu = std::make_unique<TProjektVersion5>();
        ConvertProjekt(neu.get(), p);
        ziel->Projekte->Add(neu.release());
    }
    return true;
}

bool TConvert_InV5::ConvertGesamtProjekt(TGesamtProjektVersion5* ziel, TBinaerLeser& leser,
                                         const std::string& pfad) {
    TGesamtProjektVersion4 quelle;
    // A non-zero result means the 4.00 file could not be read whole. The target is then left
    // untouched, and the local source is dropped on return.
    if (quelle.Oeffnen(leser, pfad) != 0) {
        return false;
    }
    return ConvertGesamtProjekt(ziel, &quelle);
}
