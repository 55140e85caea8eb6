// A project file cut at every byte, and files with bytes changed at random (fixed seed): the
// reader answers 0 or 1, never reads past the data, and a project it accepts is whole.
#include "model/tests/variante_beispiel.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

// What an accepted project must hold: variants numbered by position, the first current,
// every placed element linked to a type of its own variant; and it can be written again.
void IstGanz(const TGesamtProjekt& g, const std::string& fall) {
    ASSERT_GT(g.Projekte->GetItemsInContainer(), 0) << fall;
    EXPECT_EQ(g.AktuellesProjekt, (*g.Projekte)[0]) << fall;
    for (int i = 0; i < g.Projekte->GetItemsInContainer(); ++i) {
        const TProjekt& v = *(*g.Projekte)[i];
        EXPECT_EQ(v.Variantennummer, i) << fall;
        for (const TPBauteil* p : *v.PBauteile) {
            EXPECT_TRUE(p->Typ && v.Bauteile->IndexOf(p->Typ) >= 0) << fall;
        }
        for (const TPFenster* p : *v.PFenster) {
            EXPECT_TRUE(p->Typ && v.Fenster->IndexOf(p->Typ) >= 0) << fall;
        }
    }
    TBinaerSchreiber s;
    EXPECT_TRUE(g.Schreiben(s)) << fall;
}

class ProjektdateiBeschaedigt : public ::testing::Test {
protected:
    void SetUp() override {
        auto g = beispiel::Projekt(dir_.Pfad(), 2);
        TBinaerSchreiber s;
        ASSERT_TRUE(g->Schreiben(s));
        gut_ = s.Daten();
    }
    int Lesen(const std::string& daten, TGesamtProjekt& g) {
        TBinaerLeser l(daten);
        const int ergebnis = g.Oeffnen(l, pfad_);
        EXPECT_LE(l.Position(), daten.size());
        return ergebnis;
    }

    TTestVerzeichnis dir_;
    std::string pfad_ = dir_.Datei("p.pbt");
    std::string gut_; // a project of two full variants
};

// One record of every kind (the second summer set stays empty: it holds the same kinds), so
// that cutting at every byte stays quick. Its references fit together as the reader demands.
std::unique_ptr<TProjekt> SchlankeVariante() {
    auto v = std::make_unique<TProjekt>();
    v->NaechsteBauteilNummer = 2;
    v->NaechsteFensterNummer = 2;
    v->NaechsteSWFensterNummer = 1;
    TRBauteil* b = beispiel::Bauteiltyp(1, 0, "Wand");
    b->Flaechenanteile.Add(beispiel::Abschnitt(0, 100, {{"Beton", 200, 2.1, 2400}}));
    b->Texte.Add(beispiel::Zeile(0, "Text"));
    v->Bauteile->Add(b);
    TPBauteil* wand = beispiel::Platzieren(*v, 1, 1, 20);
    wand->Masse.Add(beispiel::Masslinie(0, 20));
    wand->FassadenNummer = 0;
    auto* f = new TRFenster;
    f->TypNummer = 0;
    v->Fenster->Add(f);
    auto* w = new TPFenster;
    w->Nummer = 1;
    w->TypNummer = 0;
    w->Typ = f;
    w->FassadenNummer = 0;
    f->Verwendungen.Add(TTypNummer(TTypNummer::Fenster, 1));
    v->PFenster->Add(w);
    v->Zusatztexte->Add(beispiel::Zeile(0, "Zusatz"));
    v->Kommentar->Add(beispiel::Zeile(0, "Kommentar"));
    auto* fassade = new TFassade;
    fassade->Nummer = 0;
    fassade->Elemente.Add(TTypNummer(0, 1));
    fassade->Elemente.Add(TTypNummer(TTypNummer::Fenster, 1));
    v->Fassaden->Add(fassade);
    auto* swFenster = new TSWFenster;
    swFenster->Nummer = 0;
    swFenster->RaumNummer = 0;
    v->SWFenster->Add(swFenster);
    auto* raum = new TSWRaum;
    raum->Nummer = 0;
    raum->Fenster.Add(TTypNummer(0, 0));
    v->SWRaeume->Add(raum);
    v->Volumen->Add(beispiel::Masslinie(0, 300));
    return v;
}

TEST_F(ProjektdateiBeschaedigt, JedeKuerzereDateiIstEinSchaden) {
    TGesamtProjekt g(dir_.Pfad());
    g.Projekte->Add(SchlankeVariante().release());
    TBinaerSchreiber s;
    ASSERT_TRUE(g.Schreiben(s));
    const std::string& d = s.Daten();
    TGesamtProjekt h(dir_.Pfad());
    ASSERT_EQ(Lesen(d, h), 0);
    for (std::size_t n = 0; n < d.size(); ++n) {
        TGesamtProjekt k(dir_.Pfad());
        ASSERT_EQ(Lesen(std::string(d.data(), n), k), 1) << n;
        EXPECT_TRUE(k.Projekte->IsEmpty());
    }
}

TEST_F(ProjektdateiBeschaedigt, VerfaelschteBytesGebenNullOderEins) {
    std::mt19937 zufall(20011);
    // Behind the header: a changed version text is an older file, not damage.
    std::uniform_int_distribution<std::size_t> stelle(512, gut_.size() - 2);
    std::uniform_int_distribution<int> byte(0, 255);
    // Small and extreme numbers, where a count or a number may stand.
    const int16_t zahlen[] = {-32768, -2, -1, 0, 1, 2, 3, 12, 255, 32767};
    std::uniform_int_distribution<int> zahl(0, int(std::size(zahlen)) - 1);
    int gelesen = 0;
    for (int fall = 0; fall < 2000; ++fall) {
        std::string d = gut_;
        const int aenderungen = 1 + fall % 3;
        for (int k = 0; k < aenderungen; ++k) {
            const std::size_t p = stelle(zufall);
            if (fall % 2 == 0) {
                d[p] = char(byte(zufall));
            } else {
                std::memcpy(d.data() + (p & ~std::size_t(1)), &zahlen[zahl(zufall)], 2);
            }
        }
        TGesamtProjekt g(dir_.Pfad());
        const int ergebnis = Lesen(d, g);
        ASSERT_TRUE(ergebnis == 0 || ergebnis == 1) << fall;
        if (ergebnis == 0) {
            ++gelesen;
            IstGanz(g, std::to_string(fall));
            g.Speicherbedarf();
            g.AktuellesProjekt->Massenermittlung();
        } else {
            EXPECT_TRUE(g.Projekte->IsEmpty());
        }
    }
    // Most changes hit values, not the structure: those files still read.
    EXPECT_GT(gelesen, 700);
}

} // namespace
