// What of the sample's balance is formed in each state of its input: an element's own loss
// without volume or area too, the heating demand only of normal inside temperatures, the plant
// values of the balance or of an entered heating demand; the one sentence of why the balance
// stops; and the one rule of a share, which no total of nothing gives.
#include "model/anteil.h"
#include "model/pfenster.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "model/tests/bearbeiten_pruefung.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct TStandFall {
    const char* was;
    std::function<void(TProjekt&)> aendern;
    bool elemente, heizwaerme, anlage;
    const char* satz; // NichtMoeglichSatz (UTF-8), empty when the balance ran
};

void FlaechenNull(TProjekt& v) {
    for (TPBauteil* b : *v.PBauteile) {
        b->A = b->A_Brutto = 0.0;
    }
    for (TPFenster* f : *v.PFenster) {
        f->A = f->A_Brutto = 0.0;
    }
}

const TStandFall kStandFaelle[] = {
    {"gelaufen", [](TProjekt&) {}, true, true, true, ""},
    {"niedrige Innentemperaturen",
     [](TProjekt& v) {
         v.Innentemperatur = 1;
         v.NormaleInnentemperatur = 0;
     },
     true, false, true, ""},
    {"kein Volumen", [](TProjekt& v) { v.V_e = 0; }, true, false, false,
     "Berechnung nicht möglich: Kein beheiztes Gebäudevolumen eingegeben!"},
    {"kein Volumen, Heizwärmebedarf eingegeben",
     [](TProjekt& v) {
         v.V_e = 0;
         v.q_hQuelle = 2;
         v.AnlagenVerfahren = 2;
     },
     true, false, true, "Berechnung nicht möglich: Kein beheiztes Gebäudevolumen eingegeben!"},
    {"keine Fläche", FlaechenNull, true, false, false,
     "Berechnung nicht möglich: Keine Bauteilflächen eingegeben!"},
    {"Fenster U_w 0,05", [](TProjekt& v) { (*v.PFenster)[0]->Typ->U_w = 0.05; }, false, false,
     false, "Berechnung nicht möglich: U_w des Fenstertyps „"},
};

} // namespace

TEST(BilanzStandGroessen, WasJederZustandBildetUndDerEineSatz) {
    TTestVerzeichnis dir;
    for (const TStandFall& f : kStandFaelle) {
        SCOPED_TRACE(f.was);
        auto g = bearbeiten::Beispielprojekt(dir.Pfad());
        ASSERT_TRUE(g) << bearbeiten::Beispielpfad();
        TProjekt& v = *g->AktuellesProjekt;
        f.aendern(v);
        v.Neuberechnen();
        const TBilanzStand s = BilanzStand(v);
        EXPECT_EQ(s.Gebildet(TBilanzGroesse::Elementverluste), f.elemente);
        EXPECT_EQ(s.Gebildet(TBilanzGroesse::Heizwaermebedarf), f.heizwaerme);
        EXPECT_EQ(s.Gebildet(TBilanzGroesse::Anlagenwerte), f.anlage);
        // A quantity not formed says why; a formed one says nothing.
        for (TBilanzGroesse q : {TBilanzGroesse::Elementverluste, TBilanzGroesse::Heizwaermebedarf,
                                 TBilanzGroesse::Anlagenwerte}) {
            EXPECT_EQ(s.Warum(q).empty(), s.Gebildet(q)) << int(q);
        }
        const std::string satz = AnsiNachUtf8(s.NichtMoeglichSatz());
        EXPECT_EQ(satz.rfind(f.satz, 0), 0u) << satz;
        EXPECT_EQ(satz.empty(), std::string(f.satz).empty());
        if (!satz.empty()) {
            // The sentence is the table's reason, never a copy of its own.
            EXPECT_EQ(s.NichtMoeglichSatz(), Utf8NachAnsi("Berechnung nicht möglich: ") + s.Satz);
        }
        // An element's loss is there exactly when its own input gives it.
        for (const TPFenster* p : *v.PFenster) {
            EXPECT_EQ(p->H_T[0] > 0, f.elemente && p->A > 0) << p->Name;
        }
    }
}

TEST(BilanzStandGroessen, EinAnteilNurVonEinerGebildetenSummeUeberNull) {
    struct TAnteilFall {
        double teil, summe;
        bool gebildet;
        const char* text;
    } const faelle[] = {
        {5.4, 108.0, true, "5.00"},  {108.0, 108.0, true, "100.00"}, {0.0, 0.0, true, "--"},
        {5.4, 0.0, true, "--"},      {-1.0, -4.0, true, "--"},       {5.4, 108.0, false, "--"},
        {108.0, 108.0, false, "--"},
    };
    const char tausender = GetSPRINTFTausender();
    const char dezimal = GetSPRINTFDezimal();
    SetSPRINTFCharacters(',', '.');
    for (const TAnteilFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.teil) + " / " + std::to_string(f.summe));
        EXPECT_EQ(AnteilText(f.teil, f.summe, f.gebildet, "%3.2lf"), f.text);
        EXPECT_EQ(AnteilBasis(f.summe, f.gebildet), std::string(f.text) != "--");
        EXPECT_DOUBLE_EQ(Anteil(f.teil, f.summe), f.summe > 0 ? f.teil / f.summe * 100 : 0.0);
    }
    SetSPRINTFCharacters(tausender, dezimal);
}
