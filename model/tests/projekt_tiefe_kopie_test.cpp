// A copied variant owns new records in new lists, its placed windows refer to its own window
// types, and its image is the source's apart from what carries nothing; variants order by
// number alone.
#include "model/projekt.h"
#include "model/tests/datensatz_hilfen.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

std::string Bild(const TProjekt& p) {
    return std::string(reinterpret_cast<const char*>(&p.Abbild()), sizeof(TProjektDaten));
}

// A variant with something in every list that exists so far and with values in the image,
// also in the fields that a copy must not take over.
std::unique_ptr<TProjekt> VolleVariante() {
    auto p = std::make_unique<TProjekt>();
    p->Variantennummer = 2;
    p->V_e = 812.5;
    p->Q_h[12] = 34567.25;
    p->H_T_Gruppen[1][5] = 3.5;
    p->Reserviert140[0] = 3;
    p->Reserviert146[2] = 7;
    std::memset(p->Reserviert7199, 0x5a, sizeof p->Reserviert7199);
    std::memset(p->AusweisEnergietraeger, 'Q', sizeof p->AusweisEnergietraeger);
    std::strcpy(p->AusweisEnergietraeger, "Heiz\xf6l"); // rests of an older text behind it
    std::strcpy(p->AusweisBefreiungText[2], "Zeile drei");

    for (int16_t nummer : {0, 1}) {
        auto* typ = new TRFenster;
        typ->TypNummer = nummer;
        std::strcpy(typ->Name, nummer == 0 ? "Holzfenster" : "Kunststofffenster");
        p->Fenster->Add(typ);
        p->TypNummern->Add(TTypNummer(TTypNummer::Fenster, nummer));
    }
    // Windows 5 and 7 of type 0, window 6 of type 1.
    for (int16_t nummer : {5, 6, 7}) {
        auto* w = new TPFenster;
        w->Nummer = nummer;
        w->TypNummer = nummer == 6 ? 1 : 0;
        TRFenster* typ = (*p->Fenster)[w->TypNummer];
        w->Typ = typ;
        typ->Verwendungen.Add(TTypNummer(TTypNummer::Fenster, nummer));
        p->PFenster->Add(w);
    }
    p->Zusatztexte->Add(Zeile(0, "alt"));
    p->Kommentar->Add(Zeile(0, "erste Zeile"));
    p->Kommentar->Add(Zeile(1, "zweite Zeile"));
    for (auto* liste : {p->SWFenster, p->SWFensterA1}) {
        auto* f = new TSWFenster;
        f->Nummer = 3;
        liste->Add(f);
    }
    for (auto* liste : {p->SWRaeume, p->SWRaeumeA1}) {
        auto* r = new TSWRaum;
        r->Nummer = 1;
        r->Fenster.Add(TTypNummer(0, 3));
        liste->Add(r);
    }
    auto* v = new TDimVolumen;
    v->Nummer = 0;
    v->Wert = 812.5;
    p->Volumen->Add(v);
    TBaustoffSumme m("Beton");
    m.Masse = 1200;
    p->Massensummen->Add(m);
    return p;
}

template <class T> void NeueElemente(const TISListImp<T>* quelle, const TISListImp<T>* kopie) {
    ASSERT_NE(quelle, kopie);
    ASSERT_EQ(quelle->GetItemsInContainer(), kopie->GetItemsInContainer());
    for (int i = 0; i < quelle->GetItemsInContainer(); ++i) {
        EXPECT_NE((*quelle)[i], (*kopie)[i]);
        EXPECT_TRUE(*(*quelle)[i] == *(*kopie)[i]);
    }
}

} // namespace

TEST(VariantenKopie, ImageIsTheSourcesExceptReservedFieldsAndTextRests) {
    auto quelle = VolleVariante();
    TProjekt kopie(*quelle);

    std::string soll = Bild(*quelle);
    std::memset(soll.data() + 140, 0, 12);         // the two reserved int16[3]
    std::memset(soll.data() + 7199, 0, 16);        // reserved bytes
    std::memset(soll.data() + 324 + 7, 0, 60 - 7); // behind "Heizöl"
    const std::string ist = Bild(kopie);
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(ist[i], soll[i]) << "byte " << i;
    }
    EXPECT_STREQ(kopie.AusweisEnergietraeger, "Heiz\xf6l");
    EXPECT_STREQ(kopie.AusweisBefreiungText[2], "Zeile drei");
    EXPECT_EQ(kopie.Q_h[12], 34567.25);
}

TEST(VariantenKopie, ListsHoldNewRecordsAndPlacedWindowsReferToTheCopiedTypes) {
    auto quelle = VolleVariante();
    auto kopie = std::make_unique<TProjekt>(*quelle);

    NeueElemente(quelle->Fenster, kopie->Fenster);
    NeueElemente(quelle->PFenster, kopie->PFenster);
    NeueElemente(quelle->Zusatztexte, kopie->Zusatztexte);
    NeueElemente(quelle->Kommentar, kopie->Kommentar);
    NeueElemente(quelle->SWFenster, kopie->SWFenster);
    NeueElemente(quelle->SWFensterA1, kopie->SWFensterA1);
    NeueElemente(quelle->SWRaeume, kopie->SWRaeume);
    NeueElemente(quelle->SWRaeumeA1, kopie->SWRaeumeA1);
    NeueElemente(quelle->Volumen, kopie->Volumen);
    EXPECT_NE(quelle->MeteorologischeDaten, kopie->MeteorologischeDaten);
    EXPECT_TRUE(*quelle->TypNummern == *kopie->TypNummern);
    ASSERT_EQ(kopie->Massensummen->GetItemsInContainer(), 1);
    EXPECT_EQ((*kopie->Massensummen)[0].Masse, 1200.0);
    EXPECT_STREQ((*kopie->Kommentar)[1]->Text, "zweite Zeile");
    EXPECT_EQ((*kopie->SWRaeumeA1)[0]->Fenster.GetItemsInContainer(), 1);

    // Each placed window of the copy has the copy's window type of its number.
    for (TPFenster* w : *kopie->PFenster) {
        ASSERT_NE(w->Typ, nullptr) << w->Nummer;
        EXPECT_EQ(w->Typ->TypNummer, w->TypNummer);
        EXPECT_GE(kopie->Fenster->IndexOf(w->Typ), 0);
    }

    // Changing the copy leaves the source alone, and the copy outlives its source.
    std::strcpy((*kopie->Fenster)[0]->Name, "Alufenster");
    (*kopie->Kommentar)[0]->Text[0] = 'E';
    EXPECT_STREQ((*quelle->Fenster)[0]->Name, "Holzfenster");
    EXPECT_STREQ((*quelle->Kommentar)[0]->Text, "erste Zeile");
    quelle.reset();
    EXPECT_STREQ((*kopie->PFenster)[0]->Typ->Name, "Alufenster");
    EXPECT_STREQ((*kopie->PFenster)[1]->Typ->Name, "Kunststofffenster");
}

TEST(VariantenKopie, PlacedWindowNotNamedByAnyTypeKeepsNoTypeRatherThanTheSources) {
    TProjekt quelle;
    auto* typ = new TRFenster;
    typ->TypNummer = 0;
    quelle.Fenster->Add(typ);
    auto* w = new TPFenster;
    w->Nummer = 1;
    w->TypNummer = 0;
    w->Typ = typ; // but the type's usage list does not name it
    quelle.PFenster->Add(w);

    TProjekt kopie(quelle);
    ASSERT_EQ(kopie.PFenster->GetItemsInContainer(), 1);
    EXPECT_EQ((*kopie.PFenster)[0]->Typ, nullptr);
}

TEST(VariantenKopie, VariantsCompareByTheirNumbersAlone) {
    struct TFall {
        int16_t a, b;
        bool kleiner, gleich;
    };
    const TFall faelle[] = {{0, 0, false, true},
                            {0, 1, true, false},
                            {3, 1, false, false},
                            {-1, 0, true, false},
                            {-32768, 32767, true, false}};
    for (const TFall& f : faelle) {
        TProjekt a;
        TProjekt b;
        a.Variantennummer = f.a;
        b.Variantennummer = f.b;
        b.V_e = 99; // everything else may differ
        std::strcpy(b.Name, "anders");
        EXPECT_EQ(a < b, f.kleiner) << f.a << " " << f.b;
        EXPECT_EQ(a == b, f.gleich) << f.a << " " << f.b;
    }
}
