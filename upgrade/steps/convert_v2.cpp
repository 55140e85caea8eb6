/*
 * Upgrades a project of format 1.00 into the 2.00 records. The file form opens the single 1.00
 * variant and hands it to the object form, which converts it, sets the counter and makes it the
 * current variant. ConvertProjekt moves the variant image by the ProjektZeilen table and converts
 * each component; ConvertBauteil moves its image, converts each section through
 * ConvertEinfachBauteil and copies its windows and texts. Each table row gives a target offset, a
 * source offset, a length and a rule, and rows with source 0 and rule Konstruktor or Null take
 * nothing from the source.
 */
#include "upgrade/steps/convert_v2.h"

#include <memory>

namespace {

using R = TBereichsRegel;

// The 1.00 section is the first 550 bytes of the 2.00 one; the rest keeps its zeros.
constexpr TBereichsZeile EinfachBauteilZeilen[] = {
    {0, 0, 30, R::Text},
    {30, 30, 520, R::Block}, // number, states, working layer, share, U, Glaser result
};

// Every 1.00 field moves by the 12 bytes of the key; the embedded window is copied whole.
constexpr TBereichsZeile BauteilZeilen[] = {
    {0, 0, 12, R::Konstruktor},  {12, 0, 30, R::Text},  {42, 30, 587, R::Block},
    {629, 0, 8, R::Konstruktor}, {637, 0, 30, R::Null},
};

// Fields do not move by one fixed amount: the first block goes from 80 to 34, 46 bytes forward,
// while the seven texts go from 210 to 172 onward, 38 bytes forward. The 60-byte row at 382 leaves
// the two new 30-byte texts at their constructor values.
constexpr TBereichsZeile ProjektZeilen[] = {
    {0, 0, 34, R::Konstruktor},                              // name, variant flag 0, number 0
    {34, 80, 8, R::Block},      {42, 88, 34, R::Block},      // states, flags and settings
    {76, 122, 88, R::Block},    {164, 0, 8, R::Konstruktor}, // 20.0
    {172, 210, 30, R::Text},    {202, 240, 30, R::Text},      {232, 270, 30, R::Text},
    {262, 300, 30, R::Text},    {292, 330, 30, R::Text},      {322, 360, 30, R::Text},
    {352, 390, 30, R::Text},    {382, 0, 60, R::Konstruktor}, // texts 7 and 8 empty
    {454, 428, 4, R::Block},    {458, 432, 24, R::Block},     {482, 0, 8, R::Null},
    {490, 456, 128, R::Block}, // the 16 results
    {618, 0, 12, R::Null},      {630, 584, 2, R::Block},
};

} // namespace

std::span<const TBereichsZeile> V2EinfachBauteilAbbildung() {
    return EinfachBauteilZeilen;
}
std::span<const TBereichsZeile> V2BauteilAbbildung() {
    return BauteilZeilen;
}
std::span<const TBereichsZeile> V2ProjektAbbildung() {
    return ProjektZeilen;
}

void TConvert_InV2::ConvertEinfachBauteil(TEinfachBauteilV2* ziel,
                                          const TEinfachBauteilVersion1* quelle) {
    BildUebertragen(static_cast<TEinfachBauteilV2Bild&>(*ziel),
                    static_cast<const TEinfachBauteilVersion1Bild&>(*quelle),
                    V2EinfachBauteilAbbildung());
    // The pointer fields inside the copied image are set to 0; the layers themselves arrive
    // through the Schichten list, one copy per source layer.
    ziel->V1.SchichtenZeiger = 0;
    ziel->V1.Arbeitsschicht.Baustoff.TexteZeiger = 0;
    for (const TSchichtVersion1_2* s : quelle->Schichten) {
        ziel->Schichten.Add(new TSchichtVersion1_2(*s));
    }
}

void TConvert_InV2::ConvertBauteil(TBauteilVersion2* ziel, const TBauteilVersion1* quelle) {
    BildUebertragen(static_cast<TBauteilVersion2Bild&>(*ziel),
                    static_cast<const TBauteilVersion1Bild&>(*quelle), V2BauteilAbbildung());
    // As with sections, the image's pointer fields are cleared and the sections, windows and texts
    // are rebuilt as lists.
    ziel->V1.TexteZeiger = ziel->V1.AbschnitteZeiger = ziel->V1.FensterZeiger = 0;
    ziel->V1.Fenster.TexteZeiger = 0;
    for (const TEinfachBauteilVersion1* a : quelle->Abschnitte) {
        auto neu = std::make_unique<TEinfachBauteilV2>();
        ConvertEinfachBauteil(neu.get(), a);
        ziel->Abschnitte.Add(neu.release());
    }
    for (const TFensterVersion1_2* f : quelle->Fenster) {
        ziel->Fenster.Add(new TFensterVersion1_2(*f));
    }
    altsatz::ZeilenKopieren(ziel->Texte, quelle->Texte);
}

void TConvert_InV2::ConvertProjekt(TProjektVersion2* ziel, const TProjektVersion1* quelle) {
    BildUebertragen(static_cast<TProjektVersion2Bild&>(*ziel),
                    static_cast<const TProjektVersion1Bild&>(*quelle), V2ProjektAbbildung());
    for (const TBauteilVersion1* b : quelle->Bauteile) {
        auto neu = std::make_unique<TBauteilVersion2>();
        ConvertBauteil(neu.get(), b);
        ziel->Einfuegen(neu.release(), 0, true);
    }
    altsatz::ZeilenKopieren(ziel->Texte1, quelle->Textzeilen);
}

bool TConvert_InV2::ConvertGesamtProjekt(TGesamtProjektVersion2* ziel, TProjektVersion1* quelle) {
    // A null target or source returns false with nothing added to the target.
    if (!ziel || !quelle) {
        return false;
    }
    auto neu = std::make_unique<TProjektVersion2>();
    ConvertProjekt(neu.get(), quelle);
    // The counter is the number of source components, so three components give 3.
    ziel->Zaehler = std::int16_t(quelle->Bauteile.GetItemsInContainer());
    // The pointer is taken before release hands the variant to the list, which then owns it.
    ziel->AktuellesProjekt = neu.get();
    ziel->Projekte->Add(neu.release());
    return true;
}

bool TConvert_InV2::ConvertGesamtProjekt(TGesamtProjektVersion2* ziel, TBinaerLeser& leser,
                                         const std::string& pfad) {
    TProjektVersion1 quelle;
    // This reader reports success as 1, while the EN steps treat 0 as success.
    if (quelle.Oeffnen(leser, pfad) != 1) {
        return false;
    }
    return ConvertGesamtProjekt(ziel, &quelle);
}
