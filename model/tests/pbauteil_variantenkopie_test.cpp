// A copied variant: its placed components refer to the copied component types that list
// them, never to the types of the variant they were copied from; a placed component that no
// type lists keeps no type.
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/projekt.h"

#include <gtest/gtest.h>

TEST(PBauteilVariantenkopie, KopierteBauteileZeigenAufKopierteTypen) {
    auto* quelle = new TProjekt;
    auto* wand = new TRBauteil;
    wand->TypNummer = 0;
    wand->Bauteilart = 0;
    wand->Verwendungen.Add(TTypNummer(0, 7));
    auto* dach = new TRBauteil;
    dach->TypNummer = 1;
    dach->Bauteilart = 2;
    dach->Verwendungen.Add(TTypNummer(2, 3));
    dach->Verwendungen.Add(TTypNummer(10, 3)); // a window entry names no placed component
    quelle->Bauteile->Add(wand);
    quelle->Bauteile->Add(dach);
    struct Platz {
        int nummer;
        TRBauteil* typ;
    };
    for (const Platz& p : {Platz{7, wand}, Platz{3, dach}, Platz{5, nullptr}}) {
        auto* pb = new TPBauteil;
        pb->Nummer = std::int16_t(p.nummer);
        pb->Typ = p.typ;
        quelle->PBauteile->Add(pb);
    }
    auto* fassade = new TFassade;
    fassade->Nummer = 0;
    fassade->Elemente.Add(TTypNummer(0, 7));
    quelle->Fassaden->Add(fassade);

    auto* kopie = new TProjekt(*quelle);
    delete quelle; // the copy must not depend on anything of the source

    ASSERT_EQ(kopie->Bauteile->GetItemsInContainer(), 2);
    ASSERT_EQ(kopie->PBauteile->GetItemsInContainer(), 3);
    // Ordered by kind: the orphan (kind -1), the wall, the roof.
    const TPBauteil* waise = (*kopie->PBauteile)[0];
    const TPBauteil* w = (*kopie->PBauteile)[1];
    const TPBauteil* d = (*kopie->PBauteile)[2];
    EXPECT_EQ(waise->Nummer, 5);
    EXPECT_EQ(waise->Typ, nullptr);
    EXPECT_EQ(w->Nummer, 7);
    EXPECT_EQ(d->Nummer, 3);
    EXPECT_EQ(kopie->Bauteile->IndexOf(w->Typ), 0);
    EXPECT_EQ(kopie->Bauteile->IndexOf(d->Typ), 1);
    EXPECT_EQ(d->Typ->Bauteilart, 2);
    ASSERT_EQ(kopie->Fassaden->GetItemsInContainer(), 1);
    EXPECT_EQ((*kopie->Fassaden)[0]->GetIndex(TTypNummer(0, 7)), 0);
    delete kopie;
}
