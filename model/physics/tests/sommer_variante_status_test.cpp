// The summer verdict of a variant: every room of both sets is computed, each set is fulfilled
// when all its rooms are, and the status follows the way the variant proves its summer heat
// protection when the proof is required.
#include "model/physics/nachweis_stand.h"
#include "model/projekt.h"

#include <gtest/gtest.h>

namespace {

TSWFenster* Fenster(int16_t nummer, double a, double g, double f_c) {
    auto* w = new TSWFenster;
    w->Nummer = nummer;
    w->A = a;
    w->g = g;
    w->F_C = f_c;
    w->Glasanteil = 0.7;
    w->Neigung = 90.0;
    w->Orientierung = 0;
    w->Dachfenster = 0;
    return w;
}

TSWRaum* Raum(int16_t nummer, bool a1, int16_t bauart, int16_t fenster) {
    auto* r = new TSWRaum;
    r->Nummer = nummer;
    r->NachweisA1 = 1;
    r->Bauart = bauart;
    r->Nachtlueftung = 0;
    r->A_HF = a1 ? 0.0 : 20.0;
    r->A_G_A1 = a1 ? 20.0 : 0.0;
    r->A_Wand_A1 = 12.0;
    r->Fenster.Add(TTypNummer(TTypNummer::Fenster, fenster));
    r->S_vorh = 99.0;
    return r;
}

// Region B. Set 0: a fulfilled room (light, S 0.12 against 0.15) and one that is fulfilled
// only when light (extremely light gives S_max 0.08). Set 1: a fulfilled room with a small
// shaded window and one whose 4 m² window fails or, when fulfilled1, the small window too.
void Raeume(TProjekt& p, bool erfuellt0, bool erfuellt1) {
    p.SommerKlimaregion = 1;
    p.SWFenster->Add(Fenster(1, 4.0, 0.6, 1.0));
    p.SWFensterA1->Add(Fenster(1, 4.0, 0.6, 1.0));
    p.SWFensterA1->Add(Fenster(2, 1.0, 0.3, 0.5));
    p.SWRaeume->Add(Raum(1, false, 1, 1));
    p.SWRaeume->Add(Raum(2, false, erfuellt0 ? 1 : 2, 1));
    p.SWRaeumeA1->Add(Raum(1, true, 1, 2));
    p.SWRaeumeA1->Add(Raum(2, true, 1, erfuellt1 ? 2 : 1));
}

} // namespace

TEST(SommerVariante, StatusByTheWayOfProofAndTheDuty) {
    struct TFall {
        const char* was;
        int16_t nachweis;
        bool pflicht;
        bool erfuellt0, erfuellt1;
        int16_t status;
        int16_t nutzung = 0; // 0 residential, 1 office
    };
    const TFall faelle[] = {
        {"set 0, its rooms fulfilled, set 1 not", 0, true, true, false, 1},
        {"set 0, one room not fulfilled", 0, true, false, true, 2},
        {"set 1, its rooms fulfilled, set 0 not", 1, true, false, true, 1},
        {"set 1, one room not fulfilled", 1, true, true, false, 2},
        {"fulfilled under the regulation's own rule, office", 2, true, false, false, 1, 1},
        {"the non-residential rule on a house proves nothing", 2, true, true, true,
         StatusSommerschutzOffen},
        {"declared fulfilled", 3, true, false, false, 1},
        {"declared not fulfilled", 4, true, true, true, 2},
        {"not yet proven", 5, true, true, true, StatusSommerschutzOffen},
        {"unknown way", 7, true, false, false, 1},
        {"not yet proven, no duty", 5, false, true, true, 0},
        {"set 0 failing, no duty", 0, false, false, false, 0},
    };
    for (const TFall& f : faelle) {
        TProjekt p;
        p.Baumassnahme = 0;
        p.NormaleInnentemperatur = 1;
        p.KleinesGebaeude = 0;
        p.f_Fenster = f.pflicht ? 0.31 : 0.3;
        p.Nutzung = f.nutzung;
        p.SommerschutzNachweis = f.nachweis;
        p.StatusSommerschutz = 9;
        Raeume(p, f.erfuellt0, f.erfuellt1);
        p.SommerlicherWaermeschutzNachDIN();
        EXPECT_EQ(p.SommerschutzErfuellt[0], f.erfuellt0) << f.was;
        EXPECT_EQ(p.SommerschutzErfuellt[1], f.erfuellt1) << f.was;
        EXPECT_EQ(p.SommerschutzPflicht, f.pflicht) << f.was;
        EXPECT_EQ(p.StatusSommerschutz, f.status) << f.was;
        // Both sets are always computed, each with its own windows and rules.
        EXPECT_NEAR((*p.SWRaeume)[0]->S_vorh, 0.12, 1e-12) << f.was;
        EXPECT_NEAR((*p.SWRaeume)[0]->S_max, 0.15, 1e-12) << f.was;
        EXPECT_NEAR((*p.SWRaeumeA1)[0]->S_vorh, 0.0075, 1e-12) << f.was;
        EXPECT_NEAR((*p.SWRaeumeA1)[1]->S_vorh, f.erfuellt1 ? 0.0075 : 0.12, 1e-12) << f.was;
    }
}

// A required proof by the rooms of a set that has no room, or a room that could not be computed
// (no floor area), has not been made: open, neither met nor failed; a computed room that fails
// still fails it. Without the duty nothing is open.
TEST(SommerVariante, OhneBerechnetenRaumIstDerNachweisOffen) {
    struct TFall {
        const char* was;
        int16_t nachweis;
        bool pflicht;
        int raeume;          // rooms of the set proven with
        bool ohneFlaeche;    // the last of them without floor area
        bool ersterErfuellt; // the first room fulfilled
        int16_t status;
    };
    const TFall faelle[] = {
        {"set 0 without rooms", 0, true, 0, false, true, StatusSommerschutzOffen},
        {"set 1 without rooms", 1, true, 0, false, true, StatusSommerschutzOffen},
        {"set 0, one room without area", 0, true, 1, true, true, StatusSommerschutzOffen},
        {"set 0, a met room and one without area", 0, true, 2, true, true, StatusSommerschutzOffen},
        {"set 0, a failing room and one without area", 0, true, 2, true, false, 2},
        {"set 0, one met room", 0, true, 1, false, true, 1},
        {"set 0 without rooms, no duty", 0, false, 0, false, true, 0},
        {"declared fulfilled without rooms", 3, true, 0, false, true, 1},
    };
    for (const TFall& f : faelle) {
        TProjekt p;
        p.Baumassnahme = 0;
        p.NormaleInnentemperatur = 1;
        p.KleinesGebaeude = 0;
        p.f_Fenster = f.pflicht ? 0.31 : 0.3;
        p.SommerschutzNachweis = f.nachweis;
        p.SommerKlimaregion = 1;
        const bool a1 = f.nachweis == 1;
        auto* fenster = a1 ? p.SWFensterA1 : p.SWFenster;
        auto* raeume = a1 ? p.SWRaeumeA1 : p.SWRaeume;
        fenster->Add(Fenster(1, 4.0, 0.6, 1.0));
        for (int r = 0; r < f.raeume; ++r) {
            TSWRaum* raum = Raum(int16_t(r + 1), a1, r == 0 && !f.ersterErfuellt ? 2 : 1, 1);
            if (f.ohneFlaeche && r == f.raeume - 1) {
                raum->A_HF = raum->A_G_A1 = 0.0;
            }
            raeume->Add(raum);
        }
        p.SommerlicherWaermeschutzNachDIN();
        EXPECT_EQ(p.StatusSommerschutz, f.status) << f.was;
    }
}

// A status stored before the way after Anhang 1 Nr. 2.9.2 was refused on residential buildings
// reads as open on a house, and as it stands on other buildings.
TEST(SommerVariante, AnhangNr292GespeichertAufWohngebaeudeIstOffen) {
    struct TFall {
        int16_t nutzung, nachweis, status;
        TSommerstand stand;
    };
    const TFall faelle[] = {
        {0, 2, 1, TSommerstand::Offen},         {1, 2, 1, TSommerstand::Erfuellt},
        {2, 2, 1, TSommerstand::Erfuellt},      {0, 3, 1, TSommerstand::Erfuellt},
        {0, 4, 2, TSommerstand::NichtErfuellt},
    };
    for (const TFall& f : faelle) {
        TProjekt p;
        p.SommerschutzPflicht = 1;
        p.Nutzung = f.nutzung;
        p.SommerschutzNachweis = f.nachweis;
        p.StatusSommerschutz = f.status;
        EXPECT_EQ(SommerschutzStand(p), f.stand) << f.nutzung << " " << f.nachweis;
    }
}
