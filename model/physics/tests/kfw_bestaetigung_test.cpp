// When a certificate may confirm a KfW-Energiesparhaus: over every combination of what decides
// it, the confirmation exactly when the building is residential, its balance ran, its proof is
// complete, met as a whole, final and within the class's limit; otherwise the first reason in
// that order. And what "met as a whole" reads from the stands of a variant.
#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/nachweis_stand.h"
#include "model/projekt.h"

#include <gtest/gtest.h>

TEST(KfWBestaetigung, JedeKombinationDerAngaben) {
    for (int k = 0; k < 64; ++k) {
        TKfWLage l;
        l.Wohngebaeude = k & 1;
        l.BilanzGelaufen = k & 2;
        l.NachweisOffen = k & 4;
        l.NachweisErfuellt = k & 8;
        l.Vorlaeufig = k & 16;
        l.UnterGrenze = k & 32;
        const TKfWHindernis erwartet = !l.Wohngebaeude       ? TKfWHindernis::KeinWohngebaeude
                                       : !l.BilanzGelaufen   ? TKfWHindernis::KeineBilanz
                                       : l.NachweisOffen     ? TKfWHindernis::Offen
                                       : !l.NachweisErfuellt ? TKfWHindernis::NichtErfuellt
                                       : l.Vorlaeufig        ? TKfWHindernis::Vorlaeufig
                                       : !l.UnterGrenze      ? TKfWHindernis::UeberGrenze
                                                             : TKfWHindernis::Keines;
        EXPECT_EQ(KfWHindernis(l), erwartet) << k;
        // Confirmed in exactly one of the 64 states: residential, run, complete, met, final,
        // within the limit.
        EXPECT_EQ(KfWHindernis(l) == TKfWHindernis::Keines, k == 1 + 2 + 8 + 32) << k;
    }
}

TEST(KfWBestaetigung, GrenzeDerKlasse) {
    EXPECT_EQ(KfWGrenze(1), 60.0);
    EXPECT_EQ(KfWGrenze(2), 40.0);
    EXPECT_EQ(KfWGrenze(7), 40.0);
}

// The proof is met as a whole only when no requirement it checks fails or stays open: the
// primary energy, H_T', the summer heat protection and the additional requirements.
TEST(KfWBestaetigung, NachweisErfuelltAusAllenAnforderungen) {
    struct TFall {
        const char* was;
        int16_t qp, ht;       // StatusQ_P, StatusH_T: 0 none, 1 met, 2 not met, else open
        bool sommerPflicht;   // summer proof required
        int16_t sommerStatus; // StatusSommerschutz
        uint8_t zusatz;       // AnforderungenErfuellt
        bool erfuellt;
    };
    const TFall faelle[] = {
        {"all met", 1, 1, false, 0, 1, true},
        {"no primary-energy requirement", 0, 1, false, 0, 1, true},
        {"QP not met", 2, 1, false, 0, 1, false},
        {"QP not checkable", StatusNichtPruefbar, 1, false, 0, 1, false},
        {"HT' not met", 1, 2, false, 0, 1, false},
        {"summer met", 1, 1, true, 1, 1, true},
        {"summer room fails", 1, 1, true, 2, 1, false},
        {"summer open", 1, 1, true, StatusSommerschutzOffen, 1, false},
        {"an additional requirement fails", 1, 1, false, 0, 0, false},
    };
    for (const TFall& f : faelle) {
        TProjekt p;
        p.StatusQ_P[0] = f.qp;
        p.StatusH_T[0] = f.ht;
        p.SommerschutzPflicht = f.sommerPflicht;
        p.StatusSommerschutz = f.sommerStatus;
        p.NachweisErfuellt = 1;
        p.AnforderungenErfuellt = f.zusatz;
        EXPECT_EQ(NachweisErfuellt(p, 0), f.erfuellt) << f.was;
    }
}
