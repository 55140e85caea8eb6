#include "baum_umgebung.h"
#include "main/shell/vergleich_dialog.h"
#include "model/gesamtprojekt.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/schicht.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/tastatur_haken.h"
#include "shell_umgebung.h"
#include "testing/test_hilfen.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

TEinfachBauteil* Bereich(TRBauteil& b, const char* name, int schichten, bool system = false) {
    auto* e = new TEinfachBauteil;
    std::strcpy(e->Name, name);
    e->BereichNr = int16_t(b.Flaechenanteile.GetItemsInContainer());
    for (int i = 0; i < schichten; ++i) {
        auto* s = new TSchicht;
        s->Schluessel.Gruppe = system ? 10 : 1;
        s->SchichtNr = int16_t(i);
        e->Schichten->Add(s);
    }
    b.Flaechenanteile.Add(e);
    return e;
}

struct TVergleich {
    TVergleich() : projekt("") {
        v = new TProjekt;
        std::strcpy(v->Name, "Bestand");
        projekt.Projekte->Add(v);
        projekt.AktuellesProjekt = v;
        v->Bauteile->Flush();
        wand = Typ(*v, "AW 1", 0, 0.25);
        gefach = Bereich(*wand, "Gefach", 2);
        leer = Bereich(*wand, "Leer", 0);
        dach = Typ(*v, "Dach", 3, 0.2);
        system = Bereich(*dach, "System", 1, true);
        OffenesProjekt = &projekt;
        dlg = std::make_unique<TBTVergleichDialog>(nullptr);
        EXPECT_TRUE(dlg->Create());
        dlg->ShowWindow(SW_SHOW);
        TApplication::PumpWaitingMessages();
    }
    ~TVergleich() {
        dlg.reset();
        OffenesProjekt = nullptr;
    }
    void Waehlen(int seite, int zeile) {
        dlg->Baum(seite)->Aufklappen(-1, true);
        dlg->Baum(seite)->Auswaehlen(zeile);
        dlg->Baum(seite)->CaretSetzen(zeile);
        dlg->AuswahlLesen(seite);
    }
    TShellUmgebung umgebung;
    TGesamtProjekt projekt;
    TProjekt* v;
    TRBauteil* wand;
    TRBauteil* dach;
    TEinfachBauteil* gefach;
    TEinfachBauteil* leer;
    TEinfachBauteil* system;
    std::unique_ptr<TBTVergleichDialog> dlg;
};

} // namespace

// Both sides list the variant's types with their kinds and sections; a type row chooses its
// first section, a section row that section.
TEST(Bauteilvergleich, BaeumeUndAuswahl) {
    ViruzoTexteRegistrieren();
    TVergleich t;
    TSftTree& b = *t.dlg->Baum(0);
    ASSERT_EQ(b.Zeilenzahl(), 5);
    EXPECT_EQ(b.ZellText(0, 0), "AW 1");
    EXPECT_EQ(b.ZellText(0, 1), Utf8NachAnsi("Außenwand"));
    EXPECT_EQ(b.ZellText(1, 0), "Gefach");
    EXPECT_EQ(b.Ebene(1), 1);
    EXPECT_EQ(b.ZellText(3, 1), "Flachdach");
    EXPECT_EQ(t.dlg->Variante[0], t.v);
    EXPECT_EQ(t.dlg->Variante[1], t.v);
    EXPECT_EQ(t.dlg->Bauteil[0], t.wand);
    EXPECT_EQ(t.dlg->Bereich[0], t.gefach);
    t.Waehlen(1, 2);
    EXPECT_EQ(t.dlg->Bauteil[1], t.wand);
    EXPECT_EQ(t.dlg->Bereich[1], t.leer);
    t.Waehlen(1, 3);
    EXPECT_EQ(t.dlg->Bauteil[1], t.dach);
    EXPECT_EQ(t.dlg->Bereich[1], t.system);
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(FensterAlsPNG(*t.dlg, std::string(KV_TEST_AUSGABE) + "/bauteilvergleich.png"));
}

// OK refuses a section it cannot show: without layers for the temperature profile (the left
// side is tested first), with a system material for the Glaser diagram.
TEST(Bauteilvergleich, NichtDarstellbareBereicheWerdenAbgelehnt) {
    ViruzoTexteRegistrieren();
    TVergleich t;
    const std::string ende = Utf8NachAnsi(
        " ausgewählte Bauteil läßt sich nicht anzeigen.\nWählen Sie ein anderes Bauteil bzw. "
        "einen anderen Bereich aus!");
    {
        t.Waehlen(0, 2);
        t.Waehlen(1, 2);
        TMessageBoxProtokoll boxen;
        t.dlg->CmOk();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, "Das links" + ende);
        EXPECT_EQ(boxen.Aufrufe()[0].caption, "Temperaturverlauf anzeigen");
        EXPECT_TRUE(t.dlg->IsWindow());
    }
    {
        t.Waehlen(0, 3);
        t.Waehlen(1, 1);
        dynamic_cast<TCheckBox*>(t.dlg->ChildWithId(101))->Click();
        EXPECT_EQ(t.dlg->Modus, 1);
        TMessageBoxProtokoll boxen;
        t.dlg->CmOk();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, "Das links" + ende);
        EXPECT_EQ(boxen.Aufrufe()[0].caption, "Glaserdiagramm anzeigen");
    }
    {
        t.Waehlen(0, 1);
        t.Waehlen(1, 3);
        TMessageBoxProtokoll boxen;
        t.dlg->CmOk();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, "Das rechts" + ende);
    }
    // The system material may show its temperature profile.
    dynamic_cast<TCheckBox*>(t.dlg->ChildWithId(113))->Click();
    TMessageBoxProtokoll boxen;
    t.dlg->CmOk();
    EXPECT_TRUE(boxen.Aufrufe().empty());
}
