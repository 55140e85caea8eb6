/*
 * Converts a 7.00 project with all its variants into the current model, using byte maps for
 * records and explicit code for the fields whose meaning changed. Each Convert method overlays
 * copied byte ranges from the old record onto the new one, then rebuilds its owned lists and
 * applies remapped codes. ConvertProjekt sets its flag bytes and converts component types before
 * placed components, and window types before placed windows, because placed records look up their
 * type in the new project. It then recodes the variant's references. ConvertGesamtProjekt runs
 * this once per variant and fills the description from the first variant only.
 */
#include "upgrade/steps/convert_en1.h"

#include "model/fenster_texte.h"
#include "upgrade/steps/schritt_hilfen.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

using R = TBereichsRegel;

// clang-format off
constexpr TBereichsZeile Baustoff[] = {
    {0, 0, 12, R::Block},          // key
    {12, 12, 35, R::Text},         // name
    {47, 47, 58, R::Block},        // density to the s_d flag
    {105, 0, 17, R::Konstruktor},  // transparent insulation, new
    {347, 0, 4, R::Konstruktor},   // slot
    {351, 334, 28, R::Block},      // carried values, hatch number, two int32
};
// Joined into the material map by BereicheMitTextreihen in EN1BaustoffAbbildung.
constexpr TTextreihe BaustoffTexte[] = {{122, 105, 45, 5}};

// In each row the first column is the target offset and the third the byte count. This row starts
// at 379, so the layer image ends at 379 + 250 = 629 bytes, the size the header gives.
constexpr TBereichsZeile SchichtWerte[] = {
    {379, 362, 250, R::Block},     // the layer's values
};

// The last row ends at 1309 + 8 = 1317, the section image size. Konstruktor rows carry 0 as source
// offset, and their bytes are not taken from the 7.00 section.
constexpr TBereichsZeile Abschnitt[] = {
    {0, 0, 30, R::Text},
    {30, 30, 2, R::Block},
    {32, 0, 4, R::Konstruktor},    // drawing
    {36, 36, 4, R::Block},
    {40, 40, 50, R::Text},
    {90, 90, 4, R::Block},
    {94, 0, 4, R::Konstruktor},    // layer list
    {727, 710, 10, R::Block},      // share, U-value entered directly
    {737, 0, 100, R::Konstruktor}, // comment, new
    {837, 720, 10, R::Block},      // panel heating, U
    {847, 0, 8, R::Konstruktor},
    {855, 0, 8, R::Null},
    {863, 746, 8, R::Block},
    {871, 754, 262, R::Block},     // Glaser result and dew-point block
    {1133, 1016, 16, R::Block},
    {1149, 0, 2, R::Konstruktor},
    {1151, 1034, 130, R::Block},   // area mass to the heat-storage results
    {1281, 0, 28, R::Konstruktor}, // transparent insulation and flags, new
    {1309, 1166, 8, R::Block},
};

// The component type sits in a Konstruktor row; ConvertRBauteil sets it afterwards through
// EN1Bauteilart.
constexpr TBereichsZeile RBauteil[] = {
    {0, 0, 12, R::Block},          // key; the group follows the type
    {12, 12, 30, R::Text},
    {42, 42, 2, R::Block},         // number
    {44, 0, 8, R::Konstruktor},    // usage list, two states not carried
    {52, 52, 4, R::Block},
    {56, 0, 2, R::Konstruktor},
    {58, 58, 2, R::Block},
    {60, 0, 2, R::Konstruktor},
    {62, 62, 2, R::Block},
    {64, 0, 1, R::Konstruktor},
    {65, 64, 2, R::Block},         // exception or exemption
    {67, 0, 4, R::Konstruktor},    // type by the table, requirement line
    {71, 68, 1, R::Block},         // ventilated
    {72, 0, 1, R::Konstruktor},    // dark surface
    {73, 69, 8, R::Block},         // ceiling subtype, subtype, ground subtype, carried
    {81, 79, 16, R::Block},        // surface resistances
    {97, 95, 268, R::Block},       // climate, temperatures
    {365, 0, 43, R::Konstruktor},  // section value, slots, alteration flags
    {408, 371, 32, R::Block},
    {440, 403, 8, R::Block},
    {448, 0, 24, R::Konstruktor},
    {472, 435, 24, R::Block},
    {496, 0, 2, R::Konstruktor},
    {498, 461, 2, R::Block},       // inverted roof
    {500, 0, 1, R::Null},          // edge insulation
    {501, 0, 1, R::Konstruktor},
    {502, 464, 2, R::Block},
    {504, 468, 8, R::Block},
    {512, 476, 4, R::Block},
    {516, 0, 10, R::Konstruktor},
};

// After the first row, copied rows read 4 bytes further on in the source than they write; for
// example, target 47 comes from source 51.
constexpr TBereichsZeile PBauteil[] = {
    {0, 0, 2, R::Block},
    {2, 6, 30, R::Text},
    {32, 36, 11, R::Text},
    {43, 0, 4, R::Konstruktor},    // type pointer
    {47, 51, 4, R::Block},         // type number, facade
    {51, 55, 8, R::Block},         // host, position number
    {59, 63, 2, R::Block},
    {61, 0, 4, R::Konstruktor},    // usage list
    {65, 69, 16, R::Block},        // areas
    {81, 0, 4, R::Konstruktor},    // dimension lines
    {85, 89, 16, R::Block},
    {101, 0, 201, R::Konstruktor}, // new
};

// The joint class and glazing share rows are Konstruktor rows; ConvertRFenster fills them from the
// coefficient and the frame share.
constexpr TBereichsZeile RFenster[] = {
    {0, 0, 12, R::Block},
    {12, 12, 30, R::Text},
    {42, 42, 30, R::Text},
    {72, 72, 2, R::Block},
    {74, 0, 4, R::Konstruktor},
    {78, 78, 8, R::Block},         // g
    {86, 0, 4, R::Konstruktor},    // joint class from the coefficient
    {90, 98, 4, R::Block},
    {94, 102, 8, R::Block},        // frame share
    {102, 0, 1, R::Konstruktor},
    {103, 110, 16, R::Block},
    {119, 126, 2, R::Block},
    {121, 0, 8, R::Konstruktor},   // glazing share, computed
    {129, 136, 2, R::Block},
    {131, 0, 11, R::Konstruktor},
    {367, 363, 22, R::Block},
    {389, 0, 4, R::Konstruktor},
    {393, 389, 8, R::Block},       // U_W
    {401, 0, 20, R::Konstruktor},
};
// Joined into the window map by BereicheMitTextreihen in EN1RFensterAbbildung.
constexpr TTextreihe RFensterTexte[] = {{142, 138, 45, 5}};

// Orientation is a Konstruktor row here; ConvertPFenster writes it through EN1Orientierung when
// the code is known.
constexpr TBereichsZeile PFenster[] = {
    {0, 0, 4, R::Konstruktor},     // type pointer
    {4, 4, 8, R::Block},
    {12, 12, 30, R::Text},
    {42, 42, 11, R::Text},
    {53, 53, 4, R::Block},
    {57, 0, 2, R::Konstruktor},
    {59, 59, 2, R::Block},
    {61, 0, 8, R::Konstruktor},    // lists
    {69, 71, 16, R::Block},        // areas
    {85, 0, 2, R::Konstruktor},    // orientation by the table
    {87, 113, 8, R::Block},        // inclination
    {95, 129, 8, R::Block},        // facade, carried, host
    {103, 0, 357, R::Konstruktor},
};

// Byte 810 lies in the Konstruktor row 536 to 836, so ConvertFassade's write there is the only one
// the map leaves in place.
constexpr TBereichsZeile Fassade[] = {
    {0, 0, 2, R::Block},
    {2, 2, 30, R::Text},
    {32, 0, 8, R::Konstruktor},
    {40, 0, 2, R::Konstruktor},    // kind by the table
    {42, 42, 2, R::Block},
    {44, 0, 256, R::Konstruktor},
    {300, 60, 16, R::Block},
    {316, 92, 16, R::Block},
    {332, 158, 8, R::Block},
    {340, 0, 2, R::Konstruktor},   // orientation by the table
    {342, 198, 8, R::Block},
    {350, 0, 89, R::Konstruktor},
    {439, 182, 8, R::Block},
    {447, 0, 81, R::Konstruktor},
    {528, 174, 8, R::Block},
    {536, 0, 300, R::Konstruktor}, // byte 810 by the kind
    {836, 208, 2, R::Block},
    {838, 0, 2, R::Konstruktor},
    {840, 220, 5, R::Block},
    {845, 0, 50, R::Konstruktor},
    {895, 225, 8, R::Block},
    {903, 0, 10, R::Konstruktor},
    {913, 233, 50, R::Block},
    {963, 283, 48, R::Block},
    {1011, 339, 128, R::Block},
    {1139, 0, 404, R::Konstruktor},
    {1543, 467, 8, R::Block},
    {1551, 331, 8, R::Block},
    {1559, 475, 4, R::Block},
};

// The offsets ConvertProjekt writes by hand (196, 200, 202, 205, 257, 261, 262) lie outside every
// copied row here.
constexpr TBereichsZeile Projekt[] = {
    {0, 0, 30, R::Text},
    {30, 30, 24, R::Block},        // number, next numbers, nine carried values
    {56, 866, 8, R::Block},        // window area
    {80, 914, 8, R::Block},        // component area
    {96, 922, 8, R::Block},        // heated volume
    {172, 74, 2, R::Block},
    {180, 86, 2, R::Block},
    {1547, 106, 212, R::Block},    // climate
    {1759, 318, 56, R::Block},     // design temperatures
    {1815, 374, 8, R::Block},
};

// Description line (offset in the description) of the first variant's project texts.
constexpr struct {
    std::size_t beschreibung, projekt;
} BeschreibungsZeilen[] = {
    {100, 382}, {150, 412}, {250, 442}, {300, 592}, {350, 622}, {400, 472}, {700, 532},
};
// clang-format on

template <class T> void SetzeBei(void* bild, std::size_t o, T wert) {
    // memcpy allows writing at any byte offset, including odd ones such as 205 and 257, without
    // alignment or aliasing trouble.
    std::memcpy(static_cast<char*>(bild) + o, &wert, sizeof wert);
}

// Reads a T from an unaligned byte offset by copying, the counterpart of SetzeBei.
template <class T> T LiesBei(const void* bild, std::size_t o) {
    T wert;
    std::memcpy(&wert, static_cast<const char*>(bild) + o, sizeof wert);
    return wert;
}

// The section's stored image into the section (slots and owned objects stay).
void AbschnittBildLaden(TEinfachBauteil& e, const unsigned char* bild) {
    // The header, working layer and rest are loaded separately because the section object is not
    // one flat image.
    std::memcpy(static_cast<void*>(&e.Kopf()), bild, sizeof(TEinfachBauteilKopf));
    // The image holds slot fields from the converted bytes; zeroing them keeps those values out of
    // the live object.
    e.GrafikSlot = 0;
    e.SchichtenSlot = 0;
    e.AussenKnoten.BildLesen(bild + EBOffsetAussenKnoten);
    std::memcpy(static_cast<void*>(&e.Rest()), bild + EBOffsetRest, sizeof(TEinfachBauteilRest));
}

} // namespace

// Built once on first call and kept for the program's lifetime, so the returned span never
// dangles.
std::span<const TBereichsZeile> EN1BaustoffAbbildung() {
    static const std::vector<TBereichsZeile> z = BereicheMitTextreihen(Baustoff, BaustoffTexte);
    return z;
}

std::span<const TBereichsZeile> EN1SchichtAbbildung() {
    // The layer image is the material image followed by the layer's own values at 379.
    static const std::vector<TBereichsZeile> z =
        BereicheVereinigt({EN1BaustoffAbbildung(), SchichtWerte});
    return z;
}

std::span<const TBereichsZeile> EN1EinfachBauteilAbbildung() {
    // Moves the layer map by EBOffsetAussenKnoten and 98 so its rows land where AbschnittBildLaden
    // reads AussenKnoten from the section image.
    static const std::vector<TBereichsZeile> schicht =
        BereicheVerschoben(EN1SchichtAbbildung(), EBOffsetAussenKnoten, 98);
    static const std::vector<TBereichsZeile> z = BereicheVereinigt({Abschnitt, schicht});
    return z;
}

std::span<const TBereichsZeile> EN1RBauteilAbbildung() {
    return RBauteil;
}
std::span<const TBereichsZeile> EN1PBauteilAbbildung() {
    return PBauteil;
}
std::span<const TBereichsZeile> EN1RFensterAbbildung() {
    static const std::vector<TBereichsZeile> z = BereicheMitTextreihen(RFenster, RFensterTexte);
    return z;
}
std::span<const TBereichsZeile> EN1PFensterAbbildung() {
    return PFenster;
}
std::span<const TBereichsZeile> EN1FassadeAbbildung() {
    return Fassade;
}
std::span<const TBereichsZeile> EN1ProjektAbbildung() {
    return Projekt;
}

int EN1Orientierung(int v7) {
    // For example, 7.00 value 2 yields 4 and 4 yields 8; any value outside 0 to 4 yields -1.
    constexpr int tabelle[] = {7, 0, 4, 3, 8};
    return v7 >= 0 && v7 < 5 ? tabelle[v7] : -1;
}

int EN1Bauteilart(int v7) {
    // Codes 2 and 7 both give 6, and code 8 gives -1. For example, code 4 gives 3.
    constexpr int tabelle[] = {0, 1, 6, 2, 3, 4, 5, 6, -1, 8, 9};
    return v7 >= 0 && v7 < 11 ? tabelle[v7] : -1;
}

int EN1Fugenklasse(double koeffizient) {
    // For example, 1.5 gives class 2 and 1.49 gives 3; a NaN coefficient fails the comparison and
    // gives 3.
    return koeffizient >= 1.5 ? 2 : 3;
}

void TConvert_InENV1::ConvertBaustoff(TBaustoff* ziel, const TBaustoffVersion7* quelle) {
    // Only the mapped byte ranges are overwritten; the other bytes of the target image keep their
    // constructor values.
    BereicheUebertragen(reinterpret_cast<char*>(&ziel->Bild()),
                        reinterpret_cast<const char*>(&quelle->Abbild()), EN1BaustoffAbbildung());
    // Emptied first so the copied texts replace, rather than follow, any texts the target already
    // has.
    ziel->Texte->Flush();
    TexteKopieren(*ziel->Texte, quelle->Texte);
}

void TConvert_InENV1::ConvertSchicht(TSchicht* ziel, const TSchichtVersion7* quelle) {
    unsigned char bild[TSchicht::BildGroesse];
    // The buffer starts as the target's own image so Konstruktor ranges keep constructor values.
    // Without this step, reading the buffer back would load uninitialised bytes.
    ziel->BildSchreiben(bild);
    BereicheUebertragen(reinterpret_cast<char*>(bild),
                        reinterpret_cast<const char*>(&quelle->Abbild()), EN1SchichtAbbildung());
    ziel->BildLesen(bild);
    ziel->Texte->Flush();
    TexteKopieren(*ziel->Texte, quelle->Texte);
}

void TConvert_InENV1::ConvertEinfachBauteil(TEinfachBauteil* ziel,
                                            const TEinfachBauteilVersion7* quelle) {
    unsigned char bild[EBBildGroesse];
    // Same image round trip as ConvertSchicht, but over the whole section including its working
    // layer.
    ziel->BildSchreiben(bild);
    BereicheUebertragen(reinterpret_cast<char*>(bild),
                        reinterpret_cast<const char*>(&quelle->Abbild()),
                        EN1EinfachBauteilAbbildung());
    // Loaded through AbschnittBildLaden rather than BildLesen so the section's slots and owned
    // objects are not replaced from the image.
    AbschnittBildLaden(*ziel, bild);
    ziel->AussenKnoten.Texte->Flush();
    TexteKopieren(*ziel->AussenKnoten.Texte, quelle->ArbeitsschichtTexte);
    // Without a source graphic, the target keeps its own; with one, the old graphic is deleted
    // before the copy replaces it.
    if (quelle->Grafik) {
        delete ziel->Grafik;
        ziel->Grafik = quelle->Grafik->Kopieren();
    }
    ziel->Schichten->Flush();
    for (const TSchichtVersion7* s : quelle->Schichten) {
        // Each layer is converted into a temporary and then copied into a new heap object handed
        // to the list.
        TSchicht neu;
        ConvertSchicht(&neu, s);
        ziel->Schichten->Add(new TSchicht(neu));
    }
}

void TConvert_InENV1::ConvertRBauteil(TRBauteil* ziel, const TRBauteilVersion7* quelle,
                                      const TProjektVersion8* projekt) {
    // The map applies to the TRBauteilAbbild base part of the component; the owned lists are
    // rebuilt below.
    BereicheUebertragen(reinterpret_cast<char*>(static_cast<TRBauteilAbbild*>(ziel)),
                        reinterpret_cast<const char*>(&quelle->Abbild()), EN1RBauteilAbbildung());
    // For example, source code 4 becomes type 3 and group 4. For an unknown code or 8, the type
    // keeps its value and the group follows it.
    const int art = EN1Bauteilart(quelle->Bauteilart);
    if (art >= 0) {
        ziel->Bauteilart = std::int16_t(art);
    }
    ziel->Schluessel.Gruppe = std::int16_t(ziel->Bauteilart + 1);
    // For source type 5 only, position 3 becomes 4; every other position stays as copied.
    if (quelle->Bauteilart == 5 && quelle->Lage == 3) {
        ziel->Lage = 4;
    }

    // The flag of the project that the section calculation takes; 1 without a project.
    const int projektMerker =
        projekt ? LiesBei<std::uint8_t>(static_cast<const TProjektVersion8Daten*>(projekt), 261)
                : 1;
    ziel->Flaechenanteile.Flush();
    for (const TEinfachBauteilVersion7* e : quelle->Flaechenanteile) {
        // Held by unique_ptr until Add takes it, so a failing conversion frees the section.
        auto neu = std::make_unique<TEinfachBauteil>();
        ConvertEinfachBauteil(neu.get(), e);
        TEinfachBauteil* abschnitt = neu.get();
        ziel->Flaechenanteile.Add(neu.release());
        // Computed after adding, with the climate, temperatures and surface resistances the map
        // has already copied into the component.
        abschnitt->Berechnungen(ziel->Klima, ziel->Temperaturen, ziel->R_si, ziel->R_se,
                                ziel->Bauteilart, ziel->Erdreichart, ziel->UBerechnungOption != 0,
                                projektMerker, ziel->TauwasserVerdunstungBeruecksichtigen, 1);
    }
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
    ziel->Verwendungen.Flush();
    for (const TTypNummer& v : quelle->Verwendungen) {
        // Each usage takes the component's new type with its old number.
        ziel->Verwendungen.Add(TTypNummer(ziel->Bauteilart, v.Nummer));
    }
}

void TConvert_InENV1::ConvertPBauteil(TPBauteil* ziel, const TPBauteilVersion7* quelle,
                                      const TProjektVersion8* projekt) {
    BereicheUebertragen(reinterpret_cast<char*>(static_cast<TPBauteilAbbild*>(ziel)),
                        reinterpret_cast<const char*>(&quelle->Abbild()), EN1PBauteilAbbildung());
    const std::int16_t nummer = ziel->TypNummer;
    // The lookup needs projekt->Bauteile already converted; ConvertProjekt fills it before placed
    // components. Without a project, the type pointer is null.
    ziel->Typ = projekt ? projekt->Bauteile.FirstThat(
                              [nummer](const TRBauteil& b) { return b.TypNummer == nummer; })
                        : nullptr;
    ziel->Einbauten = quelle->Einbauten;
    ziel->Masse.Flush();
    altsatz::DimVolumenKopieren(ziel->Masse, quelle->Masse);
}

void TConvert_InENV1::ConvertRFenster(TRFensterVersion8* ziel, const TRFensterVersion7* quelle) {
    BereicheUebertragen(reinterpret_cast<char*>(static_cast<TRFensterVersion8Abbild*>(ziel)),
                        reinterpret_cast<const char*>(&quelle->Abbild()), EN1RFensterAbbildung());
    ziel->Fugenklasse = EN1Fugenklasse(quelle->Fugenkoeffizient);
    // Rahmenanteil is taken as a percentage; for example, a frame share of 30 gives a glazing
    // share of 0.7.
    ziel->Glasanteil = 1 - 0.01 * ziel->Rahmenanteil;
    ziel->Verwendungen.Flush();
    for (const TTypNummer& v : quelle->Verwendungen) {
        // Window usages always get the Fenster type, whatever the source type was.
        ziel->Verwendungen.Add(TTypNummer(TTypNummer::Fenster, v.Nummer));
    }
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
}

void TConvert_InENV1::ConvertPFenster(TPFensterVersion8* ziel, const TPFensterVersion7* quelle,
                                      const TProjektVersion8* projekt) {
    BereicheUebertragen(reinterpret_cast<char*>(static_cast<TPFensterVersion8Abbild*>(ziel)),
                        reinterpret_cast<const char*>(&quelle->Abbild()), EN1PFensterAbbildung());
    const int o = EN1Orientierung(quelle->Orientierung);
    if (o >= 0) {
        ziel->Orientierung = std::int16_t(o);
    }
    const std::int16_t nummer = ziel->TypNummer;
    // Needs projekt->Fenster already converted; ConvertProjekt fills it before placed windows.
    ziel->Typ = projekt ? projekt->Fenster.FirstThat([nummer](const TRFensterVersion8& f) {
        return f.TypNummer == nummer;
    })
                        : nullptr;
    ziel->Masse.Flush();
    altsatz::DimVolumenKopieren(ziel->Masse, quelle->Masse);
    ziel->Einbauten = quelle->Einbauten;
}

void TConvert_InENV1::ConvertFassade(TFassade* ziel, const TFassadeVersion7* quelle) {
    auto* z = reinterpret_cast<char*>(static_cast<TFassadeAbbild*>(ziel));
    BereicheUebertragen(z, reinterpret_cast<const char*>(&quelle->Abbild()), EN1FassadeAbbildung());
    // Kind 1 stays 1, and every other kind becomes 0. Kind 2 also sets byte 810 to 1.
    if (quelle->Art == 1) {
        ziel->Art = 1;
    } else {
        ziel->Art = 0;
        if (quelle->Art == 2) {
            SetzeBei<std::uint8_t>(z, 810, 1);
        }
    }
    const int o = EN1Orientierung(quelle->Orientierung);
    if (o >= 0) {
        ziel->Orientierung = std::int16_t(o);
    }
    // Copied as they stand; ConvertProjekt recodes these entries with its reference table
    // afterwards.
    ziel->Elemente = quelle->Elemente;
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
}

namespace {

// The two switch tables of the variant: the selector at 90 and the one at 92 of 7.00.
void SchalterSetzen(TProjektVersion8Daten& z, int s90, int s92) {
    // Selector 1 sets both 200 and 202, selector 2 only 200; any other value leaves both
    // untouched.
    if (s90 == 1) {
        SetzeBei<std::int16_t>(&z, 200, 1);
        SetzeBei<std::int16_t>(&z, 202, 1);
    } else if (s90 == 2) {
        SetzeBei<std::int16_t>(&z, 200, 1);
    }
    // For example, selector 5 gives 205 = 0 and 257 = 2. Selector 10 sets only 205, and values
    // outside 0 to 10 write nothing.
    if (s92 == 0) {
        SetzeBei<std::int16_t>(&z, 205, 0);
        SetzeBei<std::int16_t>(&z, 257, 0);
    } else if (s92 == 1) {
        SetzeBei<std::int16_t>(&z, 205, 0);
        SetzeBei<std::int16_t>(&z, 257, 1);
    } else if (s92 >= 2 && s92 <= 9) {
        SetzeBei<std::int16_t>(&z, 205, 0);
        SetzeBei<std::int16_t>(&z, 257, 2);
    } else if (s92 == 10) {
        SetzeBei<std::int16_t>(&z, 205, 1);
    }
}

} // namespace

void TConvert_InENV1::ConvertProjekt(TProjektVersion8* ziel, const TProjektVersion7* quelle) {
    auto& z = static_cast<TProjektVersion8Daten&>(*ziel);
    const auto& q = static_cast<const TProjektVersion7Daten&>(*quelle);
    BereicheUebertragen(reinterpret_cast<char*>(&z), reinterpret_cast<const char*>(&q),
                        EN1ProjektAbbildung());
    // Hand-written fields come after the map copy, and byte 261 must be set before the component
    // loop, which reads it.
    SetzeBei<std::int32_t>(&z, 196, EN1Fugenklasse(q.Fugenkoeffizient));
    SchalterSetzen(z, LiesBei<std::int16_t>(&q, 90), LiesBei<std::int16_t>(&q, 92));
    SetzeBei<std::uint8_t>(&z, 261, LiesBei<std::int16_t>(&q, 102) != 0 ? 1 : 0);
    SetzeBei<std::uint8_t>(&z, 262, LiesBei<std::int16_t>(&q, 98) != 0 ? 1 : 0);

    // All lists are emptied first, so the conversion never appends to data already in the target.
    ziel->PFenster.Flush();
    ziel->PBauteile.Flush();
    ziel->Fenster.Flush();
    ziel->Bauteile.Flush();
    ziel->TypNummern.Flush();
    // Component types come first; ConvertPBauteil looks up each placed component's type among
    // them.
    for (const TRBauteilVersion7* b : quelle->Bauteile) {
        auto neu = std::make_unique<TRBauteil>();
        ConvertRBauteil(neu.get(), b, ziel);
        ziel->Bauteile.Add(neu.release());
    }
    for (const TPBauteilVersion7* p : quelle->PBauteile) {
        auto neu = std::make_unique<TPBauteil>();
        ConvertPBauteil(neu.get(), p, ziel);
        ziel->PBauteile.Add(neu.release());
    }
    // Runs over component types whose usages are not windows, finding placed components by Nummer;
    // sorting follows.
    TypenAusVerwendungen(
        ziel->Bauteile, [](std::int16_t art) { return art != TTypNummer::Fenster; },
        [ziel](std::int16_t n) {
            return ziel->PBauteile.FirstThat([n](const TPBauteil& x) { return x.Nummer == n; });
        });
    ziel->PBauteile.Sortieren();
    // 7.00 kinds: windows 11 become 10, components the type of the new component type.
    const TVerweiseNeu<TProjektVersion8> verweise(*ziel, FensterartVersion7, TTypNummer::Fenster);
    for (TPBauteil* p : ziel->PBauteile) {
        verweise.Traeger(*p);
        verweise.Eintraege(p->Einbauten);
    }

    // Window types come before placed windows, because ConvertPFenster searches ziel->Fenster by
    // type number.
    for (const TRFensterVersion7* f : quelle->Fenster) {
        auto neu = std::make_unique<TRFensterVersion8>();
        ConvertRFenster(neu.get(), f);
        ziel->Fenster.Add(neu.release());
    }
    for (const TPFensterVersion7* p : quelle->PFenster) {
        auto neu = std::make_unique<TPFensterVersion8>();
        ConvertPFenster(neu.get(), p, ziel);
        ziel->PFenster.Add(neu.release());
    }
    TypenAusVerwendungen(
        ziel->Fenster, [](std::int16_t art) { return art == TTypNummer::Fenster; },
        [ziel](std::int16_t n) {
            return ziel->PFenster.FirstThat(
                [n](const TPFensterVersion8& x) { return x.Nummer == n; });
        });
    ziel->PFenster.Sortieren();
    for (TPFensterVersion8* p : ziel->PFenster) {
        verweise.Traeger(*p);
        verweise.Eintraege(p->Einbauten);
    }

    for (const TTypNummer& t : quelle->TypNummern) {
        // Each type number keeps its number and takes the kind the reference table gives it.
        ziel->TypNummern.Add(TTypNummer(verweise.TypArt(t), t.Nummer));
    }
    ziel->Zusatztexte.Flush();
    altsatz::ZeilenKopieren(ziel->Zusatztexte, quelle->Zusatztexte);
    ziel->Kommentar.Flush();
    altsatz::ZeilenKopieren(ziel->Kommentar, quelle->Kommentar);
    ziel->Fassaden.Flush();
    for (const TFassadeVersion7* f : quelle->Fassaden) {
        auto neu = std::make_unique<TFassade>();
        ConvertFassade(neu.get(), f);
        // Facade elements are recoded with the same table as the placed records' installations.
        verweise.Eintraege(neu->Elemente);
        ziel->Fassaden.Add(neu.release());
    }
    ziel->Volumen.Flush();
    for (const TDimVolumen* d : quelle->Volumen) {
        // Volumes are copied by copy construction into new heap objects; mass sums are added by
        // value.
        ziel->Volumen.Add(new TDimVolumen(*d));
    }
    ziel->Massensummen.Flush();
    for (const TBaustoffSumme& m : quelle->Massensummen) {
        ziel->Massensummen.Add(m);
    }
}

bool TConvert_InENV1::ConvertGesamtProjekt(TGesamtProjektVersion8* ziel,
                                           const TGesamtProjektVersion7* quelle) {
    // The description travels with the project under the project's name.
    ziel->PfadeSetzen(ProjektPfad(), PfadMitErweiterung(ProjektPfad(), ".pbe"));
    bool erstes = true;
    for (const TProjektVersion7* p : *quelle->Projekte) {
        auto neu = std::make_unique<TProjektVersion8>();
        ConvertProjekt(neu.get(), p);
        ziel->Projekte->Add(neu.release());
        // Only the first variant fills the description; later variants are converted without
        // touching it.
        if (erstes) {
            auto* b = reinterpret_cast<char*>(&ziel->Beschreibung);
            const auto* q =
                reinterpret_cast<const char*>(static_cast<const TProjektVersion7Daten*>(p));
            for (const auto& z : BeschreibungsZeilen) {
                // Each of the seven rows copies from a fixed project offset into a fixed
                // description offset, with 50 and 30 as the limits on the description and project
                // sides.
                TextBegrenztKopieren(b + z.beschreibung, 50, q + z.projekt, 30);
            }
            erstes = false;
        }
    }
    // The object form has no failure path and always reports success.
    return true;
}

bool TConvert_InENV1::ConvertGesamtProjekt(TGesamtProjektVersion8* ziel, TBinaerLeser& leser,
                                           const std::string& pfad) {
    TGesamtProjektVersion7 quelle(pfad);
    // A nonzero result from Oeffnen returns false before anything is written into the target.
    if (quelle.Oeffnen(leser, pfad) != 0) {
        return false;
    }
    return ConvertGesamtProjekt(ziel, &quelle);
}

bool TConvert_InENV1::ConvertGesamtProjekt(TGesamtProjektVersion8* ziel, const char* pfad) {
    // Delegates to GesamtProjektAusDatei with this step, which supplies the paths and the
    // conversion.
    return GesamtProjektAusDatei(*this, ziel, pfad);
}
