/*
 * Converts a 3.00 collection into the V4 records, where each component and each window splits into
 * a type record and a placed record. The byte maps are assembled from smaller tables: text series
 * are expanded, maps are combined or shifted, and the results are cached in function-local
 * statics. ConvertProjekt copies the project bytes and clears the lists, then converts components
 * and windows. Each gives a type owned by one list and a placement in another list; the placement
 * points at the type and is listed among the type's uses. Facades come across with empty element
 * lists, which are refilled from the placements' facade numbers, and the window results are
 * computed again by WSVO.
 */
#include "upgrade/steps/convert_v4.h"

#include "model/fenster_texte.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using R = TBereichsRegel;

// clang-format off
constexpr TBereichsZeile Klima[] = {
    {0, 0, 2, R::Konstruktor},
    {2, 0, 32, R::Block},          // the four temperatures
    {34, 0, 8, R::Konstruktor},    // 5.0, new
    {42, 32, 56, R::Block},        // condensation zone, humidities, durations
    {98, 0, 2, R::Konstruktor},
    {100, 88, 50, R::Text},        // name
    {150, 0, 50, R::Konstruktor},
};

// The five 45-byte texts come from BaustoffTexte. The 10 new bytes at 87 push them to target 97
// onward, so every later field sits 10 bytes beyond its source offset.
constexpr TBereichsZeile Baustoff[] = {
    {0, 0, 12, R::Block},          // key
    {12, 12, 35, R::Text},         // name
    {47, 47, 40, R::Block},        // density, conductivity, µ, thickness
    {87, 0, 10, R::Konstruktor},   // new
    {322, 0, 4, R::Konstruktor},   // slot
    {326, 316, 2, R::Block},
    {328, 318, 8, R::Block},
    {336, 326, 6, R::Block},       // the hatch number last
};
// One series of five 45-byte texts, from source 87 to target 97, ending at 322, where the next
// Baustoff row starts.
constexpr TTextreihe BaustoffTexte[] = {{97, 87, 45, 5}};

// Layer fields behind the material, whose image is 10 bytes longer here, so the first row moves
// source 332 to target 342.
constexpr TBereichsZeile SchichtWerte[] = {
    {342, 332, 48, R::Block},      // pairs A, B, C
    {390, 380, 8, R::Block},
    {398, 0, 2, R::Konstruktor},   // new
    {400, 388, 24, R::Block},
    {424, 412, 48, R::Block},      // pairs D, E, F
    {472, 0, 24, R::Konstruktor},  // new
    {496, 460, 4, R::Block},
    {500, 464, 8, R::Block},       // area mass
    {508, 472, 2, R::Block},       // layer number
};

// The layer bytes are added by V4EinfachBauteilAbbildung from the shifted layer map. After the 216
// new bytes at 698, fields sit 304 bytes beyond their source offsets.
constexpr TBereichsZeile Abschnitt[] = {
    {0, 0, 30, R::Text},           // name
    {30, 30, 2, R::Block},         // number
    {32, 0, 4, R::Konstruktor},    // drawing
    {36, 36, 2, R::Block},
    {38, 0, 52, R::Konstruktor},   // new
    {90, 38, 4, R::Block},         // result states
    {94, 0, 4, R::Konstruktor},    // layer list
    {608, 520, 8, R::Block},       // share
    {616, 528, 4, R::Block},
    {620, 532, 32, R::Block},      // U and three values
    {652, 564, 46, R::Block},      // Glaser result
    {698, 0, 216, R::Konstruktor}, // dew-point block, new
    {914, 610, 8, R::Block},
    {922, 618, 2, R::Block},       // kind
    {924, 620, 8, R::Block},       // area mass
    {932, 628, 2, R::Block},
    {934, 630, 8, R::Block},
    {942, 638, 6, R::Block},
    {948, 644, 8, R::Block},
};

// The embedded climate is added by V4RBauteilAbbildung from the shifted Klima rows. Source bytes
// from 244 on move forward by 50 to target 294 onward.
constexpr TBereichsZeile RBauteil[] = {
    {0, 0, 12, R::Block},          // key
    {12, 12, 30, R::Text},         // name
    {42, 42, 2, R::Block},         // number
    {44, 0, 4, R::Konstruktor},    // usage list
    {48, 50, 16, R::Block},        // states 50 to 64
    {64, 0, 2, R::Konstruktor},    // new
    {66, 66, 4, R::Block},         // kind, sub-kind
    {70, 70, 16, R::Block},        // Rsi, Rse
    {286, 0, 8, R::Konstruktor},   // lists
    {294, 244, 8, R::Block},       // mean U
    {302, 252, 32, R::Block},      // limits
    {334, 284, 8, R::Block},       // factor
    {342, 300, 16, R::Block},
    {358, 316, 2, R::Block},
    {360, 318, 8, R::Block},
    {368, 326, 6, R::Block},
    {374, 332, 8, R::Block},
};

// Both the area and the balance area start from the same source area at 86.
constexpr TBereichsZeile PBauteil[] = {
    {6, 12, 30, R::Text},          // the component's name
    {53, 44, 2, R::Block},         // facade number
    {59, 46, 4, R::Block},
    {69, 86, 8, R::Block},         // area
    {77, 86, 8, R::Block},         // area of the balance
    {89, 284, 8, R::Block},        // factor (computed again)
    {97, 292, 8, R::Block},        // transmission (computed again)
};

// From target 78 on, each field reads 6 bytes further into the source, except the U value, which
// comes from source 453.
constexpr TBereichsZeile RFenster[] = {
    {0, 0, 12, R::Block},
    {12, 12, 30, R::Text},
    {42, 42, 30, R::Text},
    {72, 0, 2, R::Konstruktor},    // numbered by the step
    {78, 84, 8, R::Block},         // g
    {86, 92, 8, R::Block},         // joint coefficient
    {94, 100, 8, R::Block},        // condition flags, glazing kind, carried value
    {102, 108, 24, R::Block},      // share and two values
    {126, 132, 2, R::Block},
    {128, 134, 8, R::Block},
    {136, 142, 2, R::Block},       // glazing from the table
    {363, 369, 6, R::Block},
    {373, 453, 8, R::Block},       // U
};
// Five 45-byte texts from source 144 to target 138, ending at 363, where the next RFenster row
// starts.
constexpr TTextreihe RFensterTexte[] = {{138, 144, 45, 5}};

// The source area at 383 fills targets 71 and 79. The 32 bytes at 141 are Werte141, which WSVO
// rewrites.
constexpr TBereichsZeile PFenster[] = {
    {12, 12, 30, R::Text},
    {53, 74, 4, R::Block},
    {59, 80, 4, R::Block},         // joint and condition results (computed again)
    {71, 383, 8, R::Block},        // area
    {79, 383, 8, R::Block},
    {87, 391, 8, R::Block},
    {95, 399, 16, R::Block},       // the two factors
    {111, 415, 2, R::Block},       // orientation class
    {113, 417, 8, R::Block},       // inclination
    {121, 425, 8, R::Block},       // shading
    {137, 449, 4, R::Block},       // window kind, reduction class
    {141, 461, 32, R::Block},      // the four results (computed again)
    {173, 493, 8, R::Block},
};

// From target 44 on, each field sits two bytes ahead of its source.
constexpr TBereichsZeile Fassade[] = {
    {0, 0, 2, R::Block},
    {2, 2, 30, R::Text},
    {32, 0, 8, R::Konstruktor},    // lists
    {40, 40, 2, R::Block},
    {42, 0, 2, R::Konstruktor},
    {44, 42, 48, R::Block},
    {92, 90, 8, R::Block},
    {100, 98, 8, R::Block},
    {108, 106, 8, R::Block},
    {116, 114, 2, R::Block},
    {118, 116, 56, R::Block},
    {174, 0, 32, R::Konstruktor},
    {206, 196, 14, R::Block},
};

// The nine project texts and the shifted climate rows are joined to this table in
// V4ProjektAbbildung; ConvertProjekt resets the window counter again.
constexpr TBereichsZeile Projekt[] = {
    {0, 0, 30, R::Text},
    {30, 30, 2, R::Block},
    {32, 0, 2, R::Konstruktor},    // window counter: 0
    {34, 34, 2, R::Block},
    {36, 0, 16, R::Konstruktor},
    {52, 36, 8, R::Block},         // joint limit
    {60, 0, 2, R::Konstruktor},
    {62, 44, 24, R::Block},        // result states and flags
    {86, 68, 16, R::Block},        // settings
    {302, 222, 8, R::Block},
    {580, 0, 36, R::Konstruktor},  // lists
    {616, 524, 2, R::Block},       // ventilation system
    {618, 0, 2, R::Konstruktor},
    {620, 528, 2, R::Block},       // special setting
    {622, 530, 48, R::Block},
    {670, 578, 40, R::Block},      // transmission demands
    {710, 0, 16, R::Konstruktor},
    {726, 634, 32, R::Block},
    {758, 0, 8, R::Konstruktor},
    {766, 674, 24, R::Block},
    {790, 0, 40, R::Konstruktor},
    {830, 738, 24, R::Block},      // component area, volume, value
    {854, 762, 2, R::Block},
    {856, 0, 4, R::Konstruktor},
    {860, 768, 4, R::Block},
    {864, 0, 26, R::Konstruktor},
    {890, 788, 64, R::Block},
};
// Nine texts of 30 bytes, from source 230 to target 310, ending at 580, where the next Projekt row
// starts.
constexpr TTextreihe ProjektTexte[] = {{310, 230, 30, 9}};
// clang-format on

constexpr double Verglasungstabelle[24] = {5.8, 3.4, 3.2, 3.0, 2.9, 2.8, 2.7, 2.6,
                                           2.5, 2.4, 2.3, 2.2, 2.1, 2.0, 1.9, 1.8,
                                           1.7, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1.0};

} // namespace

std::span<const TBereichsZeile> V4KlimaAbbildung() {
    return Klima;
}
std::span<const TBereichsZeile> V4BaustoffAbbildung() {
    // Built once on the first call and kept in a static, so the returned span stays valid after
    // the call; later calls reuse it.
    static const std::vector<TBereichsZeile> z = BereicheMitTextreihen(Baustoff, BaustoffTexte);
    return z;
}
std::span<const TBereichsZeile> V4SchichtAbbildung() {
    // The layer map contains the whole material map, so the layer's own rows start after the
    // material bytes.
    static const std::vector<TBereichsZeile> z =
        BereicheVereinigt({V4BaustoffAbbildung(), SchichtWerte});
    return z;
}
std::span<const TBereichsZeile> V4EinfachBauteilAbbildung() {
    // Calling V4SchichtAbbildung first builds the material and layer statics if needed, and the
    // shifted copy is then joined to the section rows.
    static const std::vector<TBereichsZeile> schicht =
        BereicheVerschoben(V4SchichtAbbildung(), 98, 46);
    static const std::vector<TBereichsZeile> z = BereicheVereinigt({Abschnitt, schicht});
    return z;
}
std::span<const TBereichsZeile> V4RBauteilAbbildung() {
    // The Klima rows are shifted by BereicheVerschoben with 86 and 94 before they are joined to
    // the component rows.
    static const std::vector<TBereichsZeile> klima = BereicheVerschoben(Klima, 86, 94);
    static const std::vector<TBereichsZeile> z = BereicheVereinigt({RBauteil, klima});
    return z;
}
std::span<const TBereichsZeile> V4PBauteilAbbildung() {
    return PBauteil;
}
std::span<const TBereichsZeile> V4RFensterAbbildung() {
    static const std::vector<TBereichsZeile> z = BereicheMitTextreihen(RFenster, RFensterTexte);
    return z;
}
std::span<const TBereichsZeile> V4PFensterAbbildung() {
    return PFenster;
}
std::span<const TBereichsZeile> V4FassadeAbbildung() {
    return Fassade;
}
std::span<const TBereichsZeile> V4ProjektAbbildung() {
    // The Klima rows are shifted by 102 and 84, and the project rows are expanded with their text
    // series before the two are joined.
    static const std::vector<TBereichsZeile> klima = BereicheVerschoben(Klima, 102, 84);
    static const std::vector<TBereichsZeile> z =
        BereicheVereinigt({BereicheMitTextreihen(Projekt, ProjektTexte), klima});
    return z;
}

double VerglasungU(int art) {
    // Indexes 0 to 23 pick a table entry; any other index gives -1, which ConvertFenster's
    // positive test rejects, leaving U_g as mapped.
    return art >= 0 && art < 24 ? Verglasungstabelle[art] : -1.0;
}

std::int16_t FassadenNummerAusDouble(double d) {
    // Accepts values strictly between -32769 and 32768 and truncates toward zero: 2.9 gives 2,
    // -0.5 gives 0 and 40000 gives -1. NaN fails the comparison and also gives -1, a position that
    // ConvertProjekt's facade lookup skips.
    if (!(d > double(std::numeric_limits<std::int16_t>::min()) - 1.0 &&
          d < double(std::numeric_limits<std::int16_t>::max()) + 1.0)) {
        return -1;
    }
    return std::int16_t(std::trunc(d));
}

// Recomputes a placed window's results from its type and the project settings, writing to the
// placement and, in one case, to the type. Without a placement or a type it returns with nothing
// changed.
void WSVO(TPFensterVersion6* w, int baufall, int normal, int orientierung2, int sonderfall,
          double fugengrenze) {
    if (!w || !w->Typ) {
        return;
    }
    TRFensterVersion6& t = *w->Typ;
    // A set project flag forces orientation class 2 on the placement before the radiation values
    // are looked up.
    if (orientierung2) {
        w->Orientierung = 2;
    }
    TStrahlung s = StrahlungNachKlasse(w->Orientierung);
    // The negated test also sends a NaN inclination to the fixed pair. Shading above 0.5 is
    // checked last, so it wins over both.
    if (!(w->Neigung >= 15)) {
        s = {275, 1.65};
    }
    if (w->Verschattung > 0.5) {
        s = {160, 0.95};
    }
    // Baufall 2 skips the checks and leaves the condition met. With normal temperatures the
    // condition fails when Bedingung1 is set without Bedingung2. Otherwise Bedingung1 fails it
    // only in the special case, and also raises U_w in the type to at least 5.2, so every later
    // reader of that type sees the raised value.
    w->BedingungErfuellt = 1;
    if (baufall != 2) {
        if (normal) {
            if (t.Bedingung1 && !t.Bedingung2) {
                w->BedingungErfuellt = 0;
            }
        } else if (t.Bedingung1) {
            if (sonderfall) {
                w->BedingungErfuellt = 0;
            }
            if (t.U_w < 5.2) {
                t.U_w = 5.2;
            }
        }
    }
    const double u = t.U_w;
    const double a = w->A;
    double& u_eq = w->Werte141[0];
    double& q_s = w->Werte141[1];
    double& q_s_roh = w->Werte141[2];
    double& q_t = w->Werte141[3];
    // A frame share above 40 drops the solar gain, and the equivalent U is the plain U. Otherwise,
    // for example, U 2.0, g 0.5 and S 2 give 2.0 - 1.0 = 1.0.
    if (t.Rahmenanteil > 40) {
        u_eq = u;
        q_s = 0;
    } else {
        u_eq = u - t.g * s.S;
        q_s = 0.46 * s.I * t.g * a;
    }
    // For example, normal temperatures, U 2.0 and area 3 give 84 × 2 × 3 = 504 before the
    // reduction factor.
    q_t = (normal ? 84 : 30) * u * a;
    // The reduction factor scales all three results and is stored on the placement; q_s_roh is
    // copied at the end, after the scaling.
    const double f = MinderungNachKlasse(w->Minderungsklasse);
    w->Minderung = f;
    q_s *= f;
    q_t *= f;
    u_eq *= f;
    // The limit status is set only for a window kind above 0 and Baufall 0 or 1. Above U 1.5, kind
    // 2 gets 1 and other kinds get 3; at or below 1.5, kind 2 keeps 0 and other kinds get 2.
    w->GrenzStatus = 0;
    if (w->Fensterart > 0 && (baufall == 0 || baufall == 1)) {
        if (u > 1.5) {
            w->GrenzStatus = w->Fensterart == 2 ? 1 : 3;
        } else if (w->Fensterart != 2) {
            w->GrenzStatus = 2;
        }
    }
    // The joint check passes at exactly the limit, and only a larger coefficient fails it. The
    // balance area is the placement's area.
    w->FugenErfuellt = t.Fugenkoeffizient > fugengrenze ? 0 : 1;
    w->A_Bilanz = a;
    q_s_roh = q_s;
}

void TConvert_InV4::ConvertKlima(TKlimaVersion4* ziel, const TKlimaVersion3* quelle) {
    // The same 5.0 is set again wherever a climate is embedded: in component types and in the
    // project.
    BildUebertragen<TKlimaVersion4>(*ziel, *quelle, V4KlimaAbbildung());
    ziel->Wert34 = 5.0;
}

void TConvert_InV4::ConvertBaustoff(TBaustoffVersion4* ziel, const TBaustoffVersion3* quelle) {
    // The source is read through its Abbild image, and the texts are flushed before copying so a
    // reused target keeps no old lines.
    BildUebertragen<TBaustoffVersion4Bild>(*ziel, quelle->Abbild(), V4BaustoffAbbildung());
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
}

void TConvert_InV4::ConvertSchicht(TSchichtVersion4* ziel, const TSchichtVersion3* quelle) {
    BildUebertragen<TSchichtVersion4Bild>(*ziel, quelle->Abbild(), V4SchichtAbbildung());
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
}

void TConvert_InV4::ConvertEinfachBauteil(TEinfachBauteilVersion4* ziel,
                                          const TEinfachBauteilV3* quelle) {
    BildUebertragen<TEinfachBauteilVersion4Bild>(*ziel, quelle->Abbild(),
                                                 V4EinfachBauteilAbbildung());
    ziel->ArbeitsschichtTexte.Flush();
    TexteKopieren(ziel->ArbeitsschichtTexte, quelle->ArbeitsschichtTexte);
    // When the source has a drawing it is deep-copied through Kopieren; otherwise a new one comes
    // from NeueBauteilGrafik.
    ziel->Grafik.reset(quelle->Grafik ? quelle->Grafik->Kopieren() : NeueBauteilGrafik());
    ziel->Schichten.Flush();
    for (const TSchichtVersion3* s : quelle->Schichten) {
        auto neu = std::make_unique<TSchichtVersion4>();
        ConvertSchicht(neu.get(), s);
        ziel->Schichten.Add(neu.release());
    }
}

// Fills the type from the source. Only when both a project and a placement are given does it fill
// the placement, link it to the type by pointer and type number, and list it among the type's
// uses. The placement takes the project's next component number, and the counter is then
// incremented. Its results come from the component WSVO overload with the project's temperature
// setting.
void TConvert_InV4::ConvertBauteil(TRBauteilVersion4* typ, const TBauteilVersion3* quelle,
                                   TPBauteilVersion4* platziert, TProjektVersion4* projekt) {
    BildUebertragen<TRBauteilVersion4Bild>(*typ, quelle->Abbild(), V4RBauteilAbbildung());
    typ->Klima.Wert34 = 5.0;
    typ->Flaechenanteile.Flush();
    for (const TEinfachBauteilV3* e : quelle->Flaechenanteile) {
        auto neu = std::make_unique<TEinfachBauteilVersion4>();
        ConvertEinfachBauteil(neu.get(), e);
        typ->Flaechenanteile.Add(neu.release());
    }
    typ->Texte.Flush();
    TexteKopieren(typ->Texte, quelle->Texte);
    // Without a project or a placement, only the type is converted and the placement is left as
    // given.
    if (!projekt || !platziert) {
        return;
    }
    BildUebertragen<TPBauteilVersion6Bild>(*platziert, quelle->Abbild(), V4PBauteilAbbildung());
    platziert->Nummer = projekt->NaechstesBauteil++;
    platziert->Typ = typ;
    platziert->TypNummer = typ->TypNummer;
    platziert->Masse.Flush();
    altsatz::DimVolumenKopieren(platziert->Masse, quelle->Masse);
    typ->Verwendungen.Add(TTypNummer(typ->Bauteilart, platziert->Nummer));
    WSVO(platziert, projekt->NormaleTemperaturen);
}

void TConvert_InV4::ConvertFenster(TRFensterVersion6* typ, const TFensterVersion3* quelle,
                                   TPFensterVersion6* platziert, TProjektVersion4* projekt) {
    BildUebertragen<TRFensterVersion6Bild>(*typ, quelle->Abbild(), V4RFensterAbbildung());
    // With a project, the type number and then the placement number both draw from
    // NaechstesFenster, which ConvertProjekt resets to 0. So the first window's type gets 0 and
    // its placement 1, and the next window gets 2 and 3.
    typ->TypNummer = projekt ? projekt->NaechstesFenster++ : quelle->Nummer;
    // Only table glazing with an index the table knows replaces U_g.
    if (quelle->AusTabelle) {
        const double u = VerglasungU(quelle->Verglasungsart);
        if (u > 0) {
            typ->U_g = u;
        }
    }
    typ->Texte.Flush();
    TexteKopieren(typ->Texte, quelle->Texte);
    if (!projekt || !platziert) {
        return;
    }
    BildUebertragen<TPFensterAltBild>(*platziert, quelle->Abbild(), V4PFensterAbbildung());
    platziert->Nummer = projekt->NaechstesFenster++;
    platziert->Typ = typ;
    platziert->TypNummer = typ->TypNummer;
    platziert->GrenzStatus = quelle->GrenzeOk ? 0 : 2;
    // Out-of-range or NaN facade numbers become -1, which the facade lookup skips.
    platziert->FassadenNummer = FassadenNummerAusDouble(quelle->FassadenNummer);
    platziert->Masse.Flush();
    altsatz::DimVolumenKopieren(platziert->Masse, quelle->Masse);
    typ->Verwendungen.Add(TTypNummer(TTypNummer::Fenster, platziert->Nummer));
    // WSVO runs last, after the type link, because it reads the type's values and may raise its
    // U_w.
    WSVO(platziert, projekt->Baufall, projekt->NormaleTemperaturen, projekt->Orientierung2,
         projekt->Sonderfall, projekt->Fugenkoeffizient);
}

void TConvert_InV4::ConvertFassade(TFassadeVersion6* ziel, const TFassadeVersion3* quelle) {
    BildUebertragen<TFassadeVersion6Bild>(*ziel, quelle->Abbild(), V4FassadeAbbildung());
    // The element list is emptied here; ConvertProjekt rebuilds it from the placements once all
    // facades exist.
    ziel->Elemente.Flush();
    ziel->Texte.Flush();
    TexteKopieren(ziel->Texte, quelle->Texte);
}

void TConvert_InV4::ConvertProjekt(TProjektVersion4* ziel, const TProjektVersion3* quelle) {
    // The order of steps matters. The byte map brings the settings that ConvertBauteil and
    // ConvertFenster pass to WSVO, and the counter reset and ListenLeeren come before any record
    // is added. Facade elements are entered only after every facade and every placement is in its
    // list.
    BildUebertragen<TProjektVersion4Daten>(
        *ziel, static_cast<const TProjektVersion3Daten&>(*quelle), V4ProjektAbbildung());
    ziel->Klima.Wert34 = 5.0;
    ziel->NaechstesFenster = 0;
    ziel->ListenLeeren();

    // Each type and its placement are handed to the project lists only after conversion. The
    // placement keeps a raw pointer to its type, which the Bauteile list owns.
    for (const TBauteilVersion3* b : quelle->Bauteile) {
        auto typ = std::make_unique<TRBauteilVersion4>();
        auto platziert = std::make_unique<TPBauteilVersion4>();
        ConvertBauteil(typ.get(), b, platziert.get(), ziel);
        ziel->Bauteile.Add(typ.release());
        ziel->PBauteile.Add(platziert.release());
    }
    for (const TFensterVersion3* f : quelle->Fenster) {
        auto typ = std::make_unique<TRFensterVersion6>();
        auto platziert = std::make_unique<TPFensterVersion6>();
        ConvertFenster(typ.get(), f, platziert.get(), ziel);
        ziel->Fenster.Add(typ.release());
        ziel->PFenster.Add(platziert.release());
    }
    for (const TTextString* t : quelle->Zusatztexte) {
        ziel->Zusatztexte.Add(new TTextString(*t));
    }
    for (const TTextString* t : quelle->Kommentar) {
        ziel->Kommentar.Add(new TTextString(*t));
    }
    for (const TFassadeVersion3* f : quelle->Fassaden) {
        auto neu = std::make_unique<TFassadeVersion6>();
        ConvertFassade(neu.get(), f);
        ziel->Fassaden.Add(neu.release());
    }
    for (const TDimVolumen* d : quelle->Volumen) {
        ziel->Volumen.Add(new TDimVolumen(*d));
    }
    // The facade at list position n, not the facade numbered n: an old file knows no other.
    const int fassaden = ziel->Fassaden.GetItemsInContainer();
    // Positions outside the facade list, -1 included, are skipped without error.
    auto eintragen = [&](int n, TTypNummer e) {
        if (n >= 0 && n < fassaden) {
            ziel->Fassaden[n]->Elemente.Add(e);
        }
    };
    for (const TPBauteilVersion4* p : ziel->PBauteile) {
        // A placement without a type is not entered on any facade.
        if (p->Typ) {
            eintragen(p->FassadenNummer, TTypNummer(p->Typ->Bauteilart, p->Nummer));
        }
    }
    for (const TPFensterVersion6* p : ziel->PFenster) {
        eintragen(p->FassadenNummer, TTypNummer(TTypNummer::Fenster, p->Nummer));
    }
}

bool TConvert_InV4::ConvertGesamtProjekt(TGesamtProjektVersion4* ziel,
                                         TGesamtProjektVersion3* quelle) {
    // Updates the component facade numbers in the source before anything is converted, which is
    // why the source is not const. Each project then becomes one target project, in list order.
    quelle->BauteilFassadenNummernAktualisieren();
    for (const TProjektVersion3* p : *quelle->Projekte) {
        auto neu = std::make_unique<TProjektVersion4>();
        ConvertProjekt(neu.get(), p);
        ziel->Projekte->Add(neu.release());
    }
    return true;
}

bool TConvert_InV4::ConvertGesamtProjekt(TGesamtProjektVersion4* ziel, TBinaerLeser& leser,
                                         const std::string& pfad) {
    // The source is read into a local 3.00 collection; a nonzero result from Oeffnen returns false
    // before anything is written to the target.
    TGesamtProjektVersion3 quelle;
    if (quelle.Oeffnen(leser, pfad) != 0) {
        return false;
    }
    return ConvertGesamtProjekt(ziel, &quelle);
}
