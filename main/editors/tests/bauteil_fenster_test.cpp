// What the component editor opens for its type and section: the climate sheet with its
// humidities in per cent, the change wizard's page and record, the condensate verdict, the
// temperature and Glaser windows once per section, and saving the type into the user's
// catalogue, which tells a failed write as such.
#include "dialog_skript.h"
#include "editor_umgebung.h"
#include "main/editors/bauteil_aenderung.h"
#include "main/editors/bauteil_fenster.h"
#include "main/shell/aenderung_melden.h"
#include "model/fassade.h"
#include "model/katalog.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/platziert_name.h"
#include "moisture/eigenschaft_dialog.h"
#include "moisture/feuchtefenster_basis.h"
#include "moisture/klima_ressourcen.h"
#include "moisture/tauwasser_dialog.h"
#include "platform/qt/dialog_eingabe.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

// Fixture: a catalogue component editor over the test wall, created and with its values shown.
// Members are destroyed in reverse order, so the dialog goes before the type it holds by raw
// pointer, and both go before the environment.
struct TKatalogTyp {
    TEditorUmgebung umgebung;
    std::unique_ptr<TRBauteil> typ{Testwand()};
    std::unique_ptr<TBauteilDialog> dlg;
    TKatalogTyp() {
        // The dialog gets only typ.get(); the fixture keeps ownership of the type.
        dlg = std::make_unique<TBauteilDialog>(nullptr, IDD_BAUTEIL, typ.get(), 0, nullptr);
        dlg->Create();
        dlg->WerteAnzeigen(1, 1, 0, 2);
    }
};

} // namespace

// A humidity of 0.8 is shown as "80" and typed back as "70", which is stored as 0.7.
TEST(BauteilFenster, KlimablattZeigtProzentUndNimmtSieZurueck) {
    TKatalogTyp k;
    k.typ->Klima.Phi_i_T = 0.8;
    TDialogSkript skript;
    std::string gezeigt;
    // The script runs when the climate sheet opens. It reads and rewrites edit 107 on page 1 after
    // pumping waiting messages, then confirms the sheet.
    skript.skripte[IDD_KLIMA_RAHMEN] = [&](TDialog& d) {
        auto& blatt = static_cast<TPropertyDialog&>(d);
        blatt.SelectTab(1);
        TApplication::PumpWaitingMessages();
        TWindow* seite = blatt.GetPageRef(1);
        gezeigt = EditVon(*seite, 107)->GetTextString();
        EditVon(*seite, 107)->SetText("70");
        Ok(d);
    };
    k.dlg->KlimaBearbeiten();
    EXPECT_EQ(gezeigt, "80");
    EXPECT_DOUBLE_EQ(k.typ->Klima.Phi_i_T, 0.7);
    // Taking the value sets the global graphics flag, marks the editor changed and sends notice
    // (1,0).
    EXPECT_EQ(GrafikErneuern, 1);
    EXPECT_EQ(k.dlg->Geaendert, 1);
    EXPECT_EQ(k.umgebung.meldungen.back(), std::make_pair(1, 0));

    // Cancelled: nothing taken, no notice.
    const std::size_t meldungen = k.umgebung.meldungen.size();
    // Cancel is sent as a WM_COMMAND. The stored 0.7 stays and the notice count does not grow.
    skript.skripte[IDD_KLIMA_RAHMEN] = [](TDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL, 0); };
    k.dlg->KlimaBearbeiten();
    EXPECT_DOUBLE_EQ(k.typ->Klima.Phi_i_T, 0.7);
    EXPECT_EQ(k.umgebung.meldungen.size(), meldungen);
}

// For a kind-4 type the wizard page depends on Lage. Lage 3 and 4 give page 3, and Lage 0, 1 and 2
// give page 1.
TEST(BauteilFenster, AenderungsassistentSeiteNachDeckenlage) {
    TKatalogTyp k;
    k.typ->Bauteilart = 4;
    std::vector<int> seiten;
    // The stub records the page and sets AWErsetzt. It accepts only page 3, so the five runs
    // accept true, true, false, false, false.
    EditorDienste().BauteilAenderung = [&](TWindow*, TBauteilAnforderungDaten& d, int seite) {
        seiten.push_back(seite);
        d.AWErsetzt = 1;
        return seite == 3;
    };
    for (int lage : {3, 4, 0, 1, 2}) {
        k.typ->Lage = int16_t(lage);
        k.dlg->BaulicheMassnahme();
    }
    // Only the two accepted runs leave a trace: Massnahmen[0] is 1 and there are exactly two
    // notices, the last (2,0).
    EXPECT_EQ(seiten, (std::vector<int>{3, 3, 1, 1, 1}));
    // Only the accepted runs came back.
    EXPECT_EQ(k.typ->Massnahmen[0], 1);
    EXPECT_EQ(k.umgebung.meldungen.size(), 2u);
    EXPECT_EQ(k.umgebung.meldungen.back(), std::make_pair(2, 0));
}

// Cases are verdict, surface condensate and expected acknowledgement. Only verdict 1 without
// surface condensate sets FeuchteschutzErfuellt.
TEST(BauteilFenster, TauwasserUnbedenklichQuittiert) {
    struct Fall {
        int urteil;
        bool oberflaeche;
        int quittiert;
    } const faelle[] = {{1, false, 1}, {2, false, 0}, {1, true, 0}};
    for (const Fall& f : faelle) {
        TKatalogTyp k;
        TEinfachBauteil& b = *k.dlg->Bereich;
        b.Diffusion.TauwasserZuGross = 1;
        b.Diffusion.OberflaechenTauwasser = f.oberflaeche ? 1 : 0;
        TDialogSkript skript;
        skript.skripte[IDD_TAUWASSER] = [&](TDialog& d) {
            // The verdict's button is addressed as 101 plus the verdict, so 102 or 103.
            Klicken(d, 101 + f.urteil);
            Ok(d);
        };
        k.dlg->TauwasserBeurteilen();
        EXPECT_EQ(b.TauwasserBewertung, f.urteil);
        EXPECT_EQ(b.FeuchteschutzErfuellt, f.quittiert) << f.urteil << f.oberflaeche;
        // Every case sends notice (2,0), whether acknowledged or not.
        EXPECT_EQ(k.umgebung.meldungen.back(), std::make_pair(2, 0));
    }
}

TEST(BauteilFenster, TemperaturUndGlaserEinmalJeBereich) {
    TEditorUmgebung u;
    TProjektMitWand p(u.verzeichnis.Pfad());
    // A second section is made as a copy of the first and numbered 1.
    auto* zweiter = new TEinfachBauteil(*p.wand->Flaechenanteile[0]);
    zweiter->BereichNr = 1;
    p.wand->Flaechenanteile.Add(zweiter);
    TMDIFrame rahmen("viruzo", new TMDIClient);
    rahmen.Create();
    TBauteilWindow* f = BauteilEditorOeffnen(*rahmen.GetMDIClient(), p.wand, nullptr, 1);
    TBauteilDialog& e = *f->Dialog;
    e.WerteAnzeigen(1, 1, 0, 2);
    // Four queued OK answers cover the message boxes this test raises.
    TMessageBoxProtokoll boxen({IDOK, IDOK, IDOK, IDOK});
    TDialogSkript skript; // a condensate verdict asked on the way ends cancelled

    TWindow* t0 = e.TemperaturverlaufAnzeigen();
    ASSERT_NE(t0, nullptr);
    // Asking again for the same section returns the window already open instead of a second one.
    EXPECT_EQ(e.TemperaturverlaufAnzeigen(), t0);
    TWindow* g0 = e.GlaserDiagrammAnzeigen();
    ASSERT_NE(g0, nullptr);
    EXPECT_EQ(e.GlaserDiagrammAnzeigen(), g0);
    EXPECT_EQ(t0->GetCaption(), Ansi("Temperaturverlauf in Bauteil Testwand"));

    // Switching the section gives new windows, so each global list then holds two.
    e.Bereich = p.wand->Flaechenanteile[1];
    TWindow* t1 = e.TemperaturverlaufAnzeigen();
    TWindow* g1 = e.GlaserDiagrammAnzeigen();
    EXPECT_NE(t1, t0);
    EXPECT_NE(g1, g0);
    EXPECT_EQ(BauteilTempWindows.size(), 2u);
    EXPECT_EQ(BauteilGlaserWindows.size(), 2u);
    EXPECT_EQ(TempFensterListe().Fenster().size(), 2u);

    // The windows of a deleted section close.
    AbschnittFensterSchliessen(*p.wand, 1);
    EXPECT_EQ(BauteilTempWindows.size(), 1u);
    EXPECT_EQ(BauteilGlaserWindows.size(), 1u);
    EXPECT_EQ(GlaserFensterListe().Fenster().size(), 1u);

    // A section without layer build-up opens nothing.
    e.Bereich->OhneSchichten = 1;
    const std::size_t vorher = boxen.Aufrufe().size();
    EXPECT_EQ(e.TemperaturverlaufAnzeigen(), nullptr);
    // The refusal is reported in exactly one message box.
    ASSERT_EQ(boxen.Aufrufe().size(), vorher + 1);
    EXPECT_EQ(boxen.Aufrufe().back().text,
              Ansi("Kein Schichtaufbau!\n\n Keine weiteren Daten verfügbar!"));
    EXPECT_EQ(boxen.Aufrufe().back().caption, "Temperaturverlauf anzeigen");

    AbschnittFensterSchliessen(*p.wand, 0);
    EXPECT_TRUE(BauteilTempWindows.empty());
    EXPECT_TRUE(TempFensterListe().Fenster().empty());
    // The changed flag is cleared before closing so the close has no changes to ask about.
    e.Geaendert = 0;
    f->Schliessen();
    Verarbeiten();
}

// The saved type is reported in one box in both cases. Success returns 1 with an information icon,
// and a missing folder returns 0 with the file named.
TEST(BauteilFenster, InDatenbankSpeichernMeldetDenFehlschlag) {
    struct Fall {
        bool schreibbar;
        const char* meldung;
        int ergebnis;
    } const faelle[] = {
        {true, "Bauteil wurde in die Anwender-Datenbank gespeichert!", 1},
        {false,
         "Bauteil wurde nicht eingefügt!\nDatei: @\nDie Datei kann nicht gespeichert werden: der "
         "Ordner ist nicht vorhanden.\nPrüfen Sie, ob der Ordner vorhanden und der Datenträger "
         "erreichbar ist, und versuchen Sie es erneut.",
         0},
    };
    for (const Fall& f : faelle) {
        TKatalogTyp k;
        k.typ->Bauteilart = 3;
        // The unwritable case points the catalogue at a folder under the test directory that does
        // not exist.
        const std::string ordner = f.schreibbar ? k.umgebung.verzeichnis.Pfad()
                                                : k.umgebung.verzeichnis.Datei("fehlt/gar");
        TBauteilDatei katalog(ordner);
        // The global catalogue points at this loop-local object and is reset at the end of each
        // pass, before the object goes out of scope.
        BauteilKatalog = &katalog;
        TDialogSkript skript;
        // The script stored under -1 is cast to the input dialog, enters the new name and
        // confirms.
        skript.skripte[-1] = [](TDialog& d) {
            if (auto* ed = dynamic_cast<TInputDialog&>(d).GetEingabe()) {
                ed->SetText("Flachdach neu");
            }
            Ok(d);
        };
        TMessageBoxProtokoll boxen;
        EXPECT_EQ(k.dlg->BauteilInDatenbankSpeichern(), f.ergebnis);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        // The file the catalogue writes stands in the text at '@'.
        std::string meldung = Ansi(f.meldung);
        if (const auto at = meldung.find('@'); at != std::string::npos) {
            // Pfad[1] is the file the catalogue writes. The path is spliced in at '@' before
            // comparing.
            meldung.replace(at, 1, katalog.Pfad[1]);
        }
        EXPECT_EQ(boxen.Aufrufe()[0].text, meldung);
        EXPECT_EQ(boxen.Aufrufe()[0].caption, "Bauteil in Datenbank speichern");
        if (f.schreibbar) {
            // A success: the information icon.
            EXPECT_EQ(boxen.Aufrufe()[0].type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
            ASSERT_EQ(katalog.Liste.GetItemsInContainer(), 1);
            const TRBauteil* neu = katalog.Liste[0];
            EXPECT_STREQ(neu->Name, "Flachdach neu");
            // The record lands in database 2. Kind 3 gives group 4, and TypNummer is -1.
            EXPECT_EQ(neu->Schluessel.Datenbank, 2);
            EXPECT_EQ(neu->Schluessel.Gruppe, 4);
            EXPECT_EQ(neu->TypNummer, -1);
        } else {
            // A failed write leaves the catalogue list empty.
            EXPECT_EQ(katalog.Liste.GetItemsInContainer(), 0);
        }
        BauteilKatalog = nullptr;
    }
}

// Three placed walls of one type on one facade: the list of the type's placed components shows
// three different lines, each name and facade read whole in its column as the editor shows
// them. A double click on a wall's line opens its area take-off, told what is deducted from the
// area entered: the window placed into the wall, and, not deducted, the window placed directly
// under the facade.
TEST(BauteilFenster, ProjektbauteileGanzUndAbzuegeBenannt) {
    TEditorUmgebung u;
    TProjektMitWand p(u.verzeichnis.Pfad());
    // A third placed wall of the same type, on the same facade, with area 12.
    TPBauteil* dritte = p.v->PBauteilNeu(p.wand, (*p.v->Fassaden)[0], 0);
    dritte->A_Brutto = dritte->A = 12;
    for (TPBauteil* b : {p.pb[0], p.pb[1], dritte}) {
        // All three get the same name, so the list must tell them apart, for example by "(Nr. 2)".
        TextKopieren(b->Name, sizeof b->Name, Ansi("Außenwand KS WDVS"));
    }
    auto* typ = new TRFenster;
    std::strcpy(typ->Name, "Holzfenster 3-fach WSG");
    typ->U_w = 1.1;
    p.v->FensterNeu(typ);
    // One placed window lies directly under the facade. A copy of it is then built into the second
    // wall.
    TPFenster* lose = p.v->PFensterNeu(typ, (*p.v->Fassaden)[0], 0);
    lose->A_Brutto = lose->A = 2.25;
    std::strcpy(lose->Name, "Holzfenster 3-fach WSG");
    p.v->PFensterKopieren(lose, p.pb[1], nullptr);
    ASSERT_EQ(p.pb[1]->Einbauten.GetItemsInContainer(), 1);
    const TPFenster* drin = p.v->PFensterSuchen(p.pb[1]->Einbauten[0].Nummer);
    ASSERT_NE(drin, nullptr);

    std::string abzuege;
    // The stub only captures the deduction text and returns false, so the take-off changes
    // nothing.
    EditorDienste().Flaechen = [&](TWindow*, TISListImp<TDimVolumen>&, const char*,
                                   const std::string& a, int&) {
        abzuege = a;
        return false;
    };
    TMDIFrame rahmen("viruzo", new TMDIClient);
    rahmen.Create();
    TBauteilWindow* f = BauteilEditorOeffnen(*rahmen.GetMDIClient(), p.wand, p.pb[1], 1);
    ASSERT_TRUE(f && f->Dialog);
    Verarbeiten();
    TSftTree& liste = *f->Dialog->PBListe();
    ASSERT_TRUE(liste.IsWindowVisible());
    // Four rows: three walls plus the sum row.
    ASSERT_EQ(liste.Zeilenzahl(), 4); // three walls and the sum
    std::set<std::string> zeilen;
    for (int z = 0; z < 3; ++z) {
        zeilen.insert(liste.ZellText(z, 0));
        // Columns 0 (name) and 2 (facade) must show their whole text.
        for (int s : {0, 2}) {
            EXPECT_TRUE(liste.ZelltextGanz(z, s)) << z << " " << liste.ZellText(z, s);
        }
    }
    EXPECT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(liste.ZellText(1, 0), Ansi("Außenwand KS WDVS (Nr. 2)"));

    TRect r;
    ASSERT_TRUE(liste.ZellRechteck(1, 1, r));
    auto* widget = static_cast<QWidget*>(liste.GetHandle());
    const QPoint punkt(r.left + 5, r.top + 3);
    // A click first selects row 1, then the double-click on it opens the take-off.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, punkt);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, punkt);
    Verarbeiten();
    // Entries before "Nicht abgezogen" are deducted, and entries after it are not.
    const std::size_t nicht = abzuege.find("Nicht abgezogen");
    ASSERT_NE(nicht, std::string::npos) << abzuege;
    // Named as in the lists, without the facade they all lie on.
    auto eintrag = [&](const TPFenster& f) {
        std::string e = PlatziertBezeichnung(*p.v, f);
        // The facade prefix is cut out because the hint leaves out the facade all entries share.
        return e.erase(e.find("Nordfassade, "), std::strlen("Nordfassade, "));
    };
    // The built-in window stands before the marker and the loose window after it.
    EXPECT_LT(abzuege.find(eintrag(*drin)), nicht);
    const std::size_t loseStelle = abzuege.find(eintrag(*lose));
    EXPECT_TRUE(loseStelle != std::string::npos && loseStelle > nicht) << abzuege;
    // The whole hint equals what AbzugHinweis builds for that wall.
    EXPECT_EQ(abzuege, AbzugHinweis(*p.v, *p.pb[1]));
    f->Schliessen();
    Verarbeiten();
}
