/*
 * Converts a 6.00 project, already read into its 6.00 objects, into 7.00 objects, one variant at a
 * time. Each record's fixed bytes move through BildUebertragen by a table of rows (target offset,
 * source offset, length, rule). The Convert methods then refill the lists, pointers and computed
 * fields themselves. ConvertProjekt fixes the order: component types first, then placed components
 * linked to them, then references recoded by the kinds of those types, then windows, the registry,
 * texts, facades, dimension lines and sums. Composite maps are built on first use and kept in
 * function-local statics, so the spans handed out stay valid.
 */
#include "upgrade/steps/convert_v7.h"

#include "model/fenster_texte.h"
#include "upgrade/steps/schritt_hilfen.h"

#include <memory>
#include <vector>

namespace {

using R = TBereichsRegel;

// clang-format off
constexpr TBereichsZeile Baustoff[] = {
    {0, 0, 12, R::Block},          // key
    {12, 12, 35, R::Text},         // name
    {47, 47, 58, R::Block},        // the seven doubles and the s_d flag
    {330, 0, 4, R::Konstruktor},   // slot
    {334, 334, 16, R::Block},      // carried values and the hatch number
    {350, 0, 12, R::Konstruktor},  // new
};
// Five text fields of 45 bytes starting at 105 fill 105 to 330 (5 × 45 = 225). That is exactly the
// gap the rows leave between the block ending at 105 and the slot at 330.
constexpr TTextreihe BaustoffTexte[] = {{105, 105, 45, 5}};

// Added to the material rows to form the layer map. The layer's own 250 bytes lie at source 350,
// right behind the material's 350 bytes. They land at 362 because the material gains 12 new target
// bytes at 350.
constexpr TBereichsZeile SchichtWerte[] = {
    {362, 350, 250, R::Block},     // the layer's values
};

// The rows leave 98 to 710 open for the layer map shifted by 98. Layer target 0..612 becomes
// 98..710 and layer source 0..600 becomes 98..698, which is why the next block reads from 698 but
// writes at 710.
constexpr TBereichsZeile Abschnitt[] = {
    {0, 0, 30, R::Text},           // name
    {30, 30, 2, R::Block},         // number
    {32, 0, 4, R::Konstruktor},    // drawing
    {36, 36, 4, R::Block},
    {40, 40, 50, R::Text},
    {90, 90, 4, R::Block},         // result states
    {94, 0, 4, R::Konstruktor},    // layer list
    {710, 698, 314, R::Block},     // share, U, Glaser and dew-point results
    {1024, 0, 8, R::Konstruktor},  // new
    {1032, 1012, 40, R::Block},    // kind, area mass and what follows
    {1072, 0, 18, R::Konstruktor}, // new
    {1090, 1052, 84, R::Block},
};

// From 79 on the target runs 9 bytes ahead: 13 computed bytes stand where the source had 4. The 8
// source bytes 354..362 are not read, and 32 new target bytes at 363 place the last block 33 bytes
// ahead (362 to 395).
constexpr TBereichsZeile RBauteil[] = {
    {0, 0, 12, R::Block},          // key; the group follows the code
    {12, 12, 30, R::Text},         // name
    {42, 42, 2, R::Block},         // number
    {44, 0, 4, R::Konstruktor},    // usage list
    {48, 48, 18, R::Block},        // nine states
    {66, 0, 13, R::Konstruktor},   // code, flag and subtypes by the table; new fields
    {79, 70, 284, R::Block},       // surface resistances, climate, temperatures
    {363, 0, 8, R::Konstruktor},   // slots
    {371, 0, 24, R::Konstruktor},  // new
    {395, 362, 95, R::Block},      // mean U, limits, category and the rest
};

// The only shift is at the end: 8 new bytes at 97 move the last 8 source bytes from 97 to 105.
constexpr TBereichsZeile PBauteil[] = {
    {0, 0, 6, R::Block},
    {6, 6, 30, R::Text},
    {36, 36, 11, R::Text},
    {47, 0, 4, R::Konstruktor},    // type pointer
    {51, 51, 14, R::Block},        // type number, facade, host, carried values
    {65, 0, 4, R::Konstruktor},    // usage list
    {69, 69, 16, R::Block},        // areas
    {85, 0, 4, R::Konstruktor},    // dimension lines
    {89, 89, 8, R::Block},
    {97, 0, 8, R::Konstruktor},    // new
    {105, 97, 8, R::Block},
};

// Between 138 and 363 the text series of RFensterTexte takes over. From 369 the target gains 16
// bytes, so U is read at 373 and written at 389.
constexpr TBereichsZeile RFenster[] = {
    {0, 0, 12, R::Block},
    {12, 12, 30, R::Text},
    {42, 42, 30, R::Text},
    {72, 72, 2, R::Block},
    {74, 0, 4, R::Konstruktor},
    {78, 78, 60, R::Block},
    {363, 363, 6, R::Block},
    {369, 0, 16, R::Konstruktor},  // new
    {385, 0, 4, R::Konstruktor},   // text lines
    {389, 373, 8, R::Block},       // U
};
constexpr TTextreihe RFensterTexte[] = {{138, 138, 45, 5}};

constexpr TBereichsZeile PFenster[] = {
    {0, 0, 4, R::Konstruktor},     // type pointer
    {4, 4, 8, R::Block},
    {12, 12, 30, R::Text},
    {42, 42, 11, R::Text},
    {53, 53, 10, R::Block},
    {63, 0, 8, R::Konstruktor},    // lists
    {71, 71, 110, R::Block},
};

// Source and target offsets agree throughout. The 259 bytes from 220 keep the constructor's
// values, and the kind at 40 is corrected in ConvertFassade after the copy.
constexpr TBereichsZeile Fassade[] = {
    {0, 0, 2, R::Block},
    {2, 2, 30, R::Text},
    {32, 0, 8, R::Konstruktor},    // lists
    {40, 40, 180, R::Block},       // kind (1 becomes 2) and the values
    {220, 0, 259, R::Konstruktor}, // new
};

// Two new bytes at 52 push the 598-byte block 2 bytes on. The 40 source bytes 650..690 are not
// read; 40 constructor bytes stand at 652 instead, so the last block again writes 2 bytes after
// where it reads.
constexpr TBereichsZeile Projekt[] = {
    {0, 0, 30, R::Text},           // name
    {30, 30, 22, R::Block},        // number, next numbers, eight carried values
    {52, 0, 2, R::Konstruktor},    // a ninth value, new
    {54, 52, 598, R::Block},       // states, climate, temperatures, texts
    {652, 0, 40, R::Konstruktor},  // slots
    {692, 690, 708, R::Block},     // results and the heating records
};
// clang-format on

} // namespace

// Built once and kept for the program's lifetime, so the returned span never dangles; the layer
// and simple-component maps are built on top of it.
std::span<const TBereichsZeile> V7BaustoffAbbildung() {
    static const std::vector<TBereichsZeile> z = BereicheMitTextreihen(Baustoff, BaustoffTexte);
    return z;
}

// A layer record is a material record followed by its values, so its map is the material map plus
// one row.
std::span<const TBereichsZeile> V7SchichtAbbildung() {
    static const std::vector<TBereichsZeile> z =
        BereicheVereinigt({V7BaustoffAbbildung(), SchichtWerte});
    return z;
}

// The embedded layer image starts at 98 in both versions, so its rows move by 98 in source and
// target alike.
std::span<const TBereichsZeile> V7EinfachBauteilAbbildung() {
    static const std::vector<TBereichsZeile> schicht =
        BereicheVerschoben(V7SchichtAbbildung(), 98, 98);
    static const std::vector<TBereichsZeile> z = BereicheVereinigt({Abschnitt, schicht});
    return z;
}

// Maps without text series are the static arrays themselves, returned directly.
std::span<const TBereichsZeile> V7RBauteilAbbildung() {
    return RBauteil;
}
std::span<const TBereichsZeile> V7PBauteilAbbildung() {
    return PBauteil;
}
std::span<const TBereichsZeile> V7RFensterAbbildung() {
    static const std::vector<TBereichsZeile> z = BereicheMitTextreihen(RFenster, RFensterTexte);
    return z;
}
std::span<const TBereichsZeile> V7PFensterAbbildung() {
    return PFenster;
}
std::span<const TBereichsZeile> V7FassadeAbbildung() {
    return Fassade;
}
std::span<const TBereichsZeile> V7ProjektAbbildung() {
    return Projekt;
}

// Code stays 0 and every qualifier stays -1 for kind 1, for unknown kinds and for sub-kinds of 4
// other than 4 to 7. Each case sets at most one qualifier.
TV7Bauteilcode V7Bauteilcode(int art, int unterart, int kategorie) {
    TV7Bauteilcode c;
    switch (art) {
    case 0:
        if (unterart == 1) {
            c.Hinterlueftet = 1;
        }
        break;
    case 2:
        c.Code = 1;
        break;
    case 3:
        // Kind 3, sub-kind 2, category 1 gives code 4, and category 2 or more gives 3. Any other
        // sub-kind of 3 gives code 5 with Lage 2.
        if (unterart == 2) {
            c.Code = kategorie >= 2 ? 3 : 4;
        } else {
            c.Code = 5;
            c.Lage = 2;
        }
        break;
    case 4:
        // Sub-kinds 4 to 6 become ground variants 0 to 2; for example, sub-kind 5 gives code 6
        // with Erdreich 1.
        if (unterart >= 4 && unterart <= 6) {
            c.Code = 6;
            c.Erdreich = unterart - 4;
        } else if (unterart == 7) {
            c.Code = 5;
            c.Lage = 3;
        }
        break;
    case 5:
        c.Code = 5;
        c.Lage = 1;
        break;
    case 6:
        c.Code = 7;
        break;
    case 7:
    case 8:
    // Kinds 7, 8 and 9 share code 2 and become Untertyp 0, 1 and 2.
    case 9:
        c.Code = 2;
        c.Untertyp = art - 7;
        break;
    default: // 1 and unknown kinds
        break;
    }
    return c;
}

void TConvert_InV7::ConvertBaustoff(TBaustoffVersion7* ziel, const TBaustoffVersion6* quelle) {
    // The map carries only the fixed image; the text list is emptied and filled from the source
    // afterwards.
    BildUebertragen<TBaustoffVersion7Bild>(*ziel, quelle->Abbild(), V7BaustoffAbbildung());
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
}

void TConvert_InV7::ConvertSchicht(TSchichtVersion7* ziel, const TSchichtVersion6* quelle) {
    BildUebertragen<TSchichtVersion7Bild>(*ziel, quelle->Abbild(), V7SchichtAbbildung());
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
}

void TConvert_InV7::ConvertEinfachBauteil(TEinfachBauteilVersion7* ziel,
                                          const TEinfachBauteilVersion6* quelle) {
    BildUebertragen<TEinfachBauteilVersion7Bild>(*ziel, quelle->Abbild(),
                                                 V7EinfachBauteilAbbildung());
    ziel->ArbeitsschichtTexte.Flush();
    TexteKopieren(ziel->ArbeitsschichtTexte, quelle->ArbeitsschichtTexte);
    // A source without a drawing still yields one: a new default drawing instead of a copy.
    ziel->Grafik.reset(quelle->Grafik ? quelle->Grafik->Kopieren() : NeueBauteilGrafik());
    ziel->Schichten.Flush();
    for (const TSchichtVersion6* s : quelle->Schichten) {
        // Each layer is built in a unique_ptr and handed to the list only after its conversion
        // returns, so an exception leaves no half-built entry behind.
        auto neu = std::make_unique<TSchichtVersion7>();
        ConvertSchicht(neu.get(), s);
        ziel->Schichten.Add(neu.release());
    }
}

void TConvert_InV7::ConvertRBauteil(TRBauteilVersion7* ziel, const TRBauteilVersion6* quelle) {
    BildUebertragen<TRBauteilVersion7Bild>(*ziel, quelle->Abbild(), V7RBauteilAbbildung());
    // Only the qualifiers V7Bauteilcode set (not -1) overwrite what the map and the constructor
    // left in the target.
    const TV7Bauteilcode c = V7Bauteilcode(quelle->Bauteilart, quelle->Unterart, quelle->Kategorie);
    ziel->Bauteilart = c.Code;
    if (c.Hinterlueftet >= 0) {
        ziel->Hinterlueftet = std::uint8_t(c.Hinterlueftet);
    }
    if (c.Lage >= 0) {
        ziel->Lage = std::int16_t(c.Lage);
    }
    if (c.Untertyp >= 0) {
        ziel->Untertyp = std::int16_t(c.Untertyp);
    }
    if (c.Erdreich >= 0) {
        ziel->Erdreich = std::int16_t(c.Erdreich);
    }
    // The key's group is the code plus one; for example, code 6 gives group 7.
    ziel->Schluessel.Gruppe = std::int16_t(c.Code + 1);

    ziel->Flaechenanteile.Flush();
    // Each 6.00 area share becomes a converted 7.00 simple component, in source order.
    for (const TEinfachBauteilVersion6* e : quelle->Flaechenanteile) {
        auto neu = std::make_unique<TEinfachBauteilVersion7>();
        ConvertEinfachBauteil(neu.get(), e);
        ziel->Flaechenanteile.Add(neu.release());
    }
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
    ziel->Verwendungen.Flush();
    // Every usage entry takes the component's new code as its kind and keeps its number. The usage
    // pass in ConvertProjekt tells component usages from window usages by this kind.
    for (const TTypNummer& v : quelle->Verwendungen) {
        ziel->Verwendungen.Add(TTypNummer(c.Code, v.Nummer));
    }
}

void TConvert_InV7::ConvertPBauteil(TPBauteilVersion7* ziel, const TPBauteilVersion6* quelle,
                                    const TProjektVersion7* projekt) {
    BildUebertragen<TPBauteilVersion7Bild>(*ziel, quelle->Abbild(), V7PBauteilAbbildung());
    // TypNummer is read after the map has copied it. Without a project, or without a type of that
    // number, the type stays null.
    ziel->Typ = projekt ? projekt->BauteiltypSuchen(ziel->TypNummer) : nullptr;
    ziel->Masse.Flush();
    altsatz::DimVolumenKopieren(ziel->Masse, quelle->Masse);
    ziel->Einbauten = quelle->Einbauten;
}

void TConvert_InV7::ConvertRFenster(TRFensterVersion7* ziel, const TRFensterVersion6* quelle) {
    BildUebertragen<TRFensterVersion7Bild>(*ziel, quelle->Abbild(), V7RFensterAbbildung());
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
    ziel->Verwendungen.Flush();
    for (const TTypNummer& v : quelle->Verwendungen) {
        // All window usages take the 7.00 window kind, which the window pass in ConvertProjekt
        // selects.
        ziel->Verwendungen.Add(TTypNummer(FensterartVersion7, v.Nummer));
    }
}

void TConvert_InV7::ConvertPFenster(TPFensterVersion7* ziel, const TPFensterVersion6* quelle,
                                    const TProjektVersion7* projekt) {
    BildUebertragen<TPFensterAltBild>(*ziel, quelle->Abbild(), V7PFensterAbbildung());
    ziel->Typ = projekt ? projekt->FenstertypSuchen(ziel->TypNummer) : nullptr;
    ziel->Masse.Flush();
    altsatz::DimVolumenKopieren(ziel->Masse, quelle->Masse);
    ziel->Einbauten = quelle->Einbauten;
}

void TConvert_InV7::ConvertFassade(TFassadeVersion7* ziel, const TFassadeVersion6* quelle) {
    BildUebertragen<TFassadeVersion7Bild>(*ziel, quelle->Abbild(), V7FassadeAbbildung());
    // Kind 1 is merged into 2; other kinds pass unchanged.
    if (ziel->Art == 1) {
        ziel->Art = 2;
    }
    // The elements still hold 6.00 kinds here; ConvertProjekt recodes them once the variant's
    // types are linked.
    ziel->Elemente = quelle->Elemente;
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
}

void TConvert_InV7::ConvertProjekt(TProjektVersion7* ziel, const TProjektVersion6* quelle) {
    BildUebertragen<TProjektVersion7Daten>(
        *ziel, static_cast<const TProjektVersion6Daten&>(*quelle), V7ProjektAbbildung());
    ziel->Ort = quelle->Ort;
    ziel->Heizsystem.Brennstoff = quelle->Heizsystem.Brennstoff;
    // The target's lists are emptied before they are rebuilt from the source below.
    ziel->ListenLeeren();

    for (const TRBauteilVersion6* b : quelle->Bauteile) {
        auto neu = std::make_unique<TRBauteilVersion7>();
        ConvertRBauteil(neu.get(), b);
        ziel->Bauteile.Add(neu.release());
    }
    for (const TPBauteilVersion6* p : quelle->PBauteile) {
        auto neu = std::make_unique<TPBauteilVersion7>();
        // Passing ziel lets each placed component find its type by number among the types added
        // just above, so this loop must follow the component loop.
        ConvertPBauteil(neu.get(), p, ziel);
        ziel->PBauteile.Add(neu.release());
    }
    // Usage entries then override the number links. A placed component that a non-window usage
    // entry of a type names is linked to that type; unnamed ones keep the link found by number.
    TypenAusVerwendungen(
        ziel->Bauteile, [](std::int16_t art) { return art != FensterartVersion7; },
        [ziel](std::int16_t n) { return ziel->PBauteilSuchen(n); });
    // The linked list is sorted again.
    ziel->PBauteile.Sortieren();
    // 6.00 kinds: windows 10 become 11, components the 7.00 code of their type.
    const TVerweiseNeu<TProjektVersion7> verweise(*ziel, TTypNummer::Fenster, FensterartVersion7);
    for (TPBauteilVersion7* p : ziel->PBauteile) {
        // Hosts with number 0 or less are left as they are.
        verweise.Traeger(*p);
        verweise.Eintraege(p->Einbauten);
    }

    for (const TRFensterVersion6* f : quelle->Fenster) {
        auto neu = std::make_unique<TRFensterVersion7>();
        ConvertRFenster(neu.get(), f);
        ziel->Fenster.Add(neu.release());
    }
    for (const TPFensterVersion6* p : quelle->PFenster) {
        auto neu = std::make_unique<TPFensterVersion7>();
        ConvertPFenster(neu.get(), p, ziel);
        ziel->PFenster.Add(neu.release());
    }
    TypenAusVerwendungen(
        ziel->Fenster, [](std::int16_t art) { return art == FensterartVersion7; },
        [ziel](std::int16_t n) { return ziel->PFensterSuchen(n); });
    // Window hosts are placed components, already linked above, so the same recoder serves the
    // windows.
    for (TPFensterVersion7* p : ziel->PFenster) {
        verweise.Traeger(*p);
        verweise.Eintraege(p->Einbauten);
    }

    for (const TTypNummer& t : quelle->TypNummern) {
        // Registry entries look up their kind among the component types by type number, not among
        // the placed components.
        ziel->TypNummern.Add(TTypNummer(verweise.TypArt(t), t.Nummer));
    }
    altsatz::ZeilenKopieren(ziel->Zusatztexte, quelle->Zusatztexte);
    altsatz::ZeilenKopieren(ziel->Kommentar, quelle->Kommentar);
    for (const TFassadeVersion6* f : quelle->Fassaden) {
        auto neu = std::make_unique<TFassadeVersion7>();
        ConvertFassade(neu.get(), f);
        // Facade elements are recoded the same way as the entries of placed elements.
        verweise.Eintraege(neu->Elemente);
        ziel->Fassaden.Add(neu.release());
    }
    for (const TDimVolumen* d : quelle->Volumen) {
        // Dimension lines are copied through the copy constructor; material sums are added by
        // value.
        ziel->Volumen.Add(new TDimVolumen(*d));
    }
    for (const TBaustoffSumme& m : quelle->Massensummen) {
        ziel->Massensummen.Add(m);
    }
}

bool TConvert_InV7::ConvertGesamtProjekt(TGesamtProjektVersion7* ziel,
                                         const TGesamtProjektVersion6* quelle) {
    // Always returns true. The step's path is set first, then one 7.00 variant is added per source
    // variant, in source order.
    ziel->PfadSetzen(ProjektPfad());
    for (const TProjektVersion6* p : *quelle->Projekte) {
        auto neu = std::make_unique<TProjektVersion7>();
        ConvertProjekt(neu.get(), p);
        ziel->Projekte->Add(neu.release());
    }
    return true;
}

bool TConvert_InV7::ConvertGesamtProjekt(TGesamtProjektVersion7* ziel, TBinaerLeser& leser,
                                         const std::string& pfad) {
    TGesamtProjektVersion6 quelle(pfad);
    // A source that fails to open returns false before the target is touched.
    if (quelle.Oeffnen(leser, pfad) != 0) {
        return false;
    }
    return ConvertGesamtProjekt(ziel, &quelle);
}

bool TConvert_InV7::ConvertGesamtProjekt(TGesamtProjektVersion7* ziel, const char* pfad) {
    // Reading and converting are left to GesamtProjektAusDatei, with this step passed in.
    return GesamtProjektAusDatei(*this, ziel, pfad);
}
