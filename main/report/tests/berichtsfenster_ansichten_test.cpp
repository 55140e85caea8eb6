// The view classes open headless with their view mode and page format and enter and leave the
// shell's state; project windows of one variant share one load of the side files, each closing
// window writes what it changed; a window whose source records were deleted draws without
// them; printing gives the window's pages; and a three-page window as the user sees it.
#include "main/documents/dokumente.h"
#include "main/report/tests/bericht_umgebung.h"
#include "main/shell/aenderung_melden.h"
#include "platform/druck/druck.h"
#include "platform/qt/tastatur_haken.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

// Returns true if the window pointer is in the list.
bool InListe(const TFensterListe& l, const TWindow* f) {
    return std::find(l.begin(), l.end(), f) != l.end();
}

// Describes one view class under test: a name for the trace, the mode that Ausgabeart must show, a
// factory that creates the window in the environment, and a check for whether the shell has it
// registered.
struct Ansicht {
    const char* name;
    int modus;
    std::function<TDatenWindow*(TBerichtUmgebung&)> machen;
    std::function<bool(const TWindow*)> angemeldet;
};

std::vector<Ansicht> AlleAnsichten() {
    // The array is static because the Waermeschutz and Feuchteschutz windows receive pointers to
    // it and live past the return of AlleAnsichten.
    static int nummern[400] = {};
    // zeiger and liste capture the global pointer or list by reference. The check therefore reads
    // it when called, after the window has registered or closed, and not when the table is built.
    auto zeiger = [](TWindow*& p) { return [&p](const TWindow* f) { return p == f; }; };
    auto liste = [](TFensterListe& l) { return [&l](const TWindow* f) { return InListe(l, f); }; };
    // einzeln binds the mode to a two-argument factory, giving the one-argument form that Ansicht
    // stores.
    auto einzeln = [](auto fabrik, int modus) {
        return [fabrik, modus](TBerichtUmgebung& u) { return fabrik(u, modus); };
    };
// Creates class K with its own class name as the title and the given mode.
#define KV_EINZEL(K)                                                                               \
    [](TBerichtUmgebung& u, int m) -> TDatenWindow* { return new K(*u.client, #K, m); }
    return {
        {"ProjektDaten", 1, einzeln(KV_EINZEL(TProjektDatenWindow), 1), zeiger(ProjektDatenWindow)},
        {"EnergieDaten", 2, einzeln(KV_EINZEL(TEnergieDatenWindow), 2), zeiger(EnergieDatenWindow)},
        {"MassenDaten", 3, einzeln(KV_EINZEL(TMassenDatenWindow), 3), zeiger(MassenDatenWindow)},
        {"FassadenDaten", 6, einzeln(KV_EINZEL(TFassadenDatenWindow), 6),
         zeiger(FassadenDatenWindow)},
        {"BauteilView", 7, einzeln(KV_EINZEL(TBauteilViewWindow), 7), zeiger(BauteilViewWindow)},
        {"FlaechenDaten", 8, einzeln(KV_EINZEL(TFlaechenDatenWindow), 8),
         zeiger(FlaechenDatenWindow)},
        {"Anlagenbewertung", 15, einzeln(KV_EINZEL(TAnlagenbewertungWindow), 15),
         zeiger(AnlagenbewertungWindow)},
        {"Energiebedarfsausweis", 16, einzeln(KV_EINZEL(TEnergiebedarfsausweisWindow), 16),
         zeiger(EnergiebedarfsausweisWindow)},
        {"SWDaten", 17, einzeln(KV_EINZEL(TSWDatenWindow), 17), zeiger(SWDatenWindow)},
        {"SWA1Daten", 18, einzeln(KV_EINZEL(TSWA1DatenWindow), 18), zeiger(SWA1DatenWindow)},
        {"KfWCO2", 19, einzeln(KV_EINZEL(TKfWCO2Window), 19), zeiger(KfWCO2Window)},
        {"Waermeschutz", 0,
         [](TBerichtUmgebung& u) -> TDatenWindow* {
             return new TWaermeschutzWindow(*u.client, "Nachweis", 0, 0, 0, nummern, nummern);
         },
         zeiger(WaermeschutzWindow)},
        {"Feuchteschutz", 4,
         [](TBerichtUmgebung& u) -> TDatenWindow* {
             return new TFeuchteschutzWindow(*u.client, "Feuchte", 4, 0, 0, nummern, nummern);
         },
         zeiger(FeuchteschutzWindow)},
        {"BtAusDatei", 9,
         [](TBerichtUmgebung& u) -> TDatenWindow* {
             return new TBtAusDateiWindow(*u.client, "Katalog", 9, 0, nullptr);
         },
         [](const TWindow* f) { return BtAusDateiWindow == f && BtAusDateiWindowOffen == 1; }},
        {"FnstAusDatei", 10,
         [](TBerichtUmgebung& u) -> TDatenWindow* {
             return new TFnstAusDateiWindow(*u.client, "Katalog", 10, 0, nullptr);
         },
         [](const TWindow* f) { return FnstAusDateiWindow == f && FnstAusDateiWindowOffen == 1; }},
        {"BauteilDaten", 5,
         [](TBerichtUmgebung& u) -> TDatenWindow* {
             // The sheet, period and first comparison windows use the first component type,
             // Aussenwand; the window sheet uses the only window type.
             return new TBauteilDatenWindow(*u.client, "Bauteil", (*u.v->Bauteile)[0], nullptr);
         },
         liste(BauteilDatenWindows)},
        {"PeriodenDaten", 11,
         [](TBerichtUmgebung& u) -> TDatenWindow* {
             return new TPeriodenDatenWindow(*u.client, "Perioden", (*u.v->Bauteile)[0], 11);
         },
         liste(PeriodenDatenWindows)},
        {"FensterDaten", 5,
         [](TBerichtUmgebung& u) -> TDatenWindow* {
             return new TFensterDatenWindow(*u.client, "Fenster", (*u.v->Fenster)[0], nullptr);
         },
         liste(FensterDatenWindows)},
        {"Vergleich12", 12,
         [](TBerichtUmgebung& u) -> TDatenWindow* {
             return new TVergleichDatenWindow(*u.client, "Vergleich", (*u.v->Bauteile)[0], nullptr,
                                              nullptr, nullptr, 12);
         },
         liste(VergleichDatenWindows)},
        {"Vergleich13", 13,
         [](TBerichtUmgebung& u) -> TDatenWindow* {
             // Modes 13 and 14 compare both component types, Aussenwand and Dach, while mode 12
             // takes only one.
             return new TVergleichDatenWindow(*u.client, "Temperatur", (*u.v->Bauteile)[0], nullptr,
                                              (*u.v->Bauteile)[1], nullptr, 13);
         },
         zeiger(TempVergleichWindow)},
        {"Vergleich14", 14,
         [](TBerichtUmgebung& u) -> TDatenWindow* {
             return new TVergleichDatenWindow(*u.client, "Glaser", (*u.v->Bauteile)[0], nullptr,
                                              (*u.v->Bauteile)[1], nullptr, 14);
         },
         zeiger(GlaserVergleichWindow)},
    };
#undef KV_EINZEL
}

// Every view is opened and closed in turn, all in the same environment, so each one has to leave
// the shell's state as it found it.
TEST(BerichtAnsichten, JedeAnsichtOeffnetMitModusUndMeldetSichAnUndAb) {
    TBerichtUmgebung u;
    for (const Ansicht& a : AlleAnsichten()) {
        SCOPED_TRACE(a.name);
        TDatenWindow* f = u.Oeffnen(a.machen(u));
        EXPECT_EQ(f->Ausgabeart, a.modus);
        // Modes 6 and 7 are laid out in landscape: the 891 and 1260 page units of width and height
        // are swapped.
        const bool quer = a.modus == 6 || a.modus == 7;
        EXPECT_EQ(f->Seitenbreite, quer ? 1260 : 891);
        EXPECT_EQ(f->Seitenhoehe, quer ? 891 : 1260);
        EXPECT_GE(f->Seitenanzahl, 1);
        EXPECT_TRUE(a.angemeldet(f));
        // Every view mode names what it cannot show yet, but the empty one and the areas of a
        // variant without volume and area, which have no part to show.
        EXPECT_EQ(f->FehlendeTreiber.empty(), a.modus == 2 || a.modus == 8);
        u.Schliessen(f);
        // The check reads the global again, so it sees that closing removed the registration.
        EXPECT_FALSE(a.angemeldet(f));
    }
    // After the loop, no component sheet is left in the list and the catalogue flag is back at 0.
    EXPECT_TRUE(BauteilDatenWindows.empty());
    EXPECT_EQ(BtAusDateiWindowOffen, 0);
}

TEST(BerichtAnsichten, BauteilUebersichtSetztSortierungZurueck) {
    TBerichtUmgebung u;
    auto* f = u.Oeffnen(new TBauteilViewWindow(*u.client, "Übersicht", 7));
    // Both settings are changed away from their reset values while the overview is open. Closing
    // puts NachHuelle back to 1 and FilterAn to 0.
    BauteilUebersichtNachHuelle = 0;
    BauteilUebersichtFilterAn = 1;
    u.Schliessen(f);
    EXPECT_EQ(BauteilUebersichtNachHuelle, 1);
    EXPECT_EQ(BauteilUebersichtFilterAn, 0);
}

TEST(BerichtAnsichten, VerweigertesSchliessenBleibtInDerListe) {
    TBerichtUmgebung u;
    // A child that refuses to close keeps its report window open and listed.
    class TNein : public TWindow {
    public:
        explicit TNein(TWindow* eltern) : TWindow(eltern) {}
        bool CanClose() override { return false; }
    };
    auto* f =
        u.Oeffnen(new TBauteilDatenWindow(*u.client, "Bauteil", (*u.v->Bauteile)[0], nullptr));
    // The child is created under the report window, and its CanClose answer decides whether the
    // window may close.
    auto* nein = new TNein(f);
    nein->Create();
    // Schliessen reports the refusal, and the window stays in BauteilDatenWindows.
    EXPECT_FALSE(f->Schliessen());
    EXPECT_TRUE(InListe(BauteilDatenWindows, f));
    // With the refusing child gone, closing succeeds and the window leaves the list.
    delete nein;
    u.Schliessen(f);
    EXPECT_FALSE(InListe(BauteilDatenWindows, f));
}

TEST(BerichtAnsichten, AenderungsmeldungErreichtJedesAngemeldeteFenster) {
    TBerichtUmgebung u;
    std::vector<TDatenWindow*> offen;
    std::vector<int> vorher;
    for (const Ansicht& a : AlleAnsichten()) {
        // Every view is opened at once, and each one's layout count is stored before the change.
        offen.push_back(u.Oeffnen(a.machen(u)));
        vorher.push_back(offen.back()->Layoutlaeufe);
    }
    // One change report, followed by Verarbeiten, reaches every open window, and each lays out two
    // more times than before.
    ProjektAenderungMelden(2, 0);
    Verarbeiten();
    // A fresh table is built only for the trace names. Its order matches the order in which the
    // windows were opened.
    const auto ansichten = AlleAnsichten();
    for (std::size_t i = 0; i < offen.size(); ++i) {
        SCOPED_TRACE(ansichten[i].name);
        EXPECT_EQ(offen[i]->Layoutlaeufe, vorher[i] + 2);
    }
    for (TDatenWindow* f : offen) {
        u.Schliessen(f);
    }
}

// The list windows say what they show, so that a second request for the same record finds
// the open window.
TEST(BerichtAnsichten, ListenfensterWerdenNachIhremInhaltGefunden) {
    TBerichtUmgebung u;
    DokumenteRegistrieren(); // the data-sheet drivers set the captions, as in viruzo
    TRBauteil* wand = (*u.v->Bauteile)[0];
    TRBauteil* dach = (*u.v->Bauteile)[1];
    TRFenster* fenster = (*u.v->Fenster)[0];
    auto* blatt = u.Oeffnen(new TBauteilDatenWindow(*u.client, "B", wand, nullptr));
    auto* perioden = u.Oeffnen(new TPeriodenDatenWindow(*u.client, "P", dach, 11));
    auto* fblatt = u.Oeffnen(new TFensterDatenWindow(*u.client, "F", fenster, nullptr));
    // The laid-out sheets name their type after the word, with a blank between.
    EXPECT_EQ(blatt->GetCaption(), std::string("Bauteil-Daten ") + wand->Name);
    EXPECT_EQ(fblatt->GetCaption(), std::string("Fenster-Daten ") + fenster->Name);
    auto* vergleich =
        u.Oeffnen(new TVergleichDatenWindow(*u.client, "V", wand, nullptr, nullptr, nullptr, 12));
    // FensterSuchen returns the open window whose record matches the argument. It finds the wall's
    // sheet, and nothing for the roof, which has only a period window open.
    EXPECT_EQ(FensterSuchen(BauteilDatenWindows, BTDatenWindowListCondFunc2, wand), blatt);
    EXPECT_EQ(FensterSuchen(BauteilDatenWindows, BTDatenWindowListCondFunc2, dach), nullptr);
    EXPECT_EQ(FensterSuchen(PeriodenDatenWindows, PeriodenDatenWindowListCondFunc1, dach),
              perioden);
    EXPECT_EQ(FensterSuchen(FensterDatenWindows, FensterDatenWindowListCondFunc2, fenster), fblatt);
    EXPECT_EQ(FensterSuchen(VergleichDatenWindows, VergleichDatenWindowListCondFunc1, wand),
              vergleich);
    // Closing the project's report windows closes every one of them, single windows too.
    auto* nachweis = u.Oeffnen(new TWaermeschutzWindow(*u.client, "N", 0, 0, 0, nullptr, nullptr));
    auto* katalog = u.Oeffnen(new TBtAusDateiWindow(*u.client, "K", 9, 0, nullptr));
    auto* temp =
        u.Oeffnen(new TVergleichDatenWindow(*u.client, "T", wand, nullptr, dach, nullptr, 13));
    // Seven report windows are open: the four list windows above and the three single ones.
    EXPECT_EQ(Ausgabefenster().size(), 7u);
    // After processing, the list is empty, and the global of each single window is cleared.
    AusgabefensterAlleSchliessen();
    Verarbeiten();
    EXPECT_TRUE(Ausgabefenster().empty());
    EXPECT_EQ(WaermeschutzWindow, nullptr);
    EXPECT_EQ(BtAusDateiWindowOffen, 0);
    EXPECT_EQ(TempVergleichWindow, nullptr);
    (void)nachweis;
    (void)katalog;
    (void)temp;
}

TEST(BerichtDatenblaetter, ZweiFensterEinerVarianteTeilenEineLadung) {
    TBerichtUmgebung u;
    // These are the variant's side files in the project folder, named after the project haus.
    const std::string pb = u.projektordner + "/haus.pb0";
    const std::string eb = u.projektordner + "/haus.eb0";
    // The load count is taken first, so only the loads this test causes are counted.
    const int geladen = DatenblattLadevorgaenge();
    auto* a = u.Oeffnen(new TProjektDatenWindow(*u.client, "A", 1));
    auto* b = u.Oeffnen(new TMassenDatenWindow(*u.client, "B", 3));
    // Two windows of the same variant load once and hold two references to the same sheets.
    EXPECT_EQ(DatenblattLadevorgaenge(), geladen + 1);
    EXPECT_EQ(DatenblattReferenzen(pb), 2);
    ASSERT_EQ(a->Datenblaetter(), b->Datenblaetter());
    // One entry per section of every component type and one per window type.
    EXPECT_EQ(a->Datenblaetter()->EB->Daten().size(), 2u);
    EXPECT_EQ(a->Datenblaetter()->FB->Daten().size(), 1u);
    // The first closes without changes: nothing written, the records stay.
    u.Schliessen(a);
    EXPECT_FALSE(std::filesystem::exists(pb));
    EXPECT_EQ(DatenblattReferenzen(pb), 1);
    // The last writes what it changed and frees the records.
    b->Datenblaetter()->PB->Massenermittlung.ErsteSeite = 12;
    b->Datenblaetter()->EB->DatenHolen((*u.v->Bauteile)[0]->TypNummer, 0).Feld[0].TextSetzen("x");
    b->PBGeaendert = 1;
    b->EBGeaendert = 1;
    u.Schliessen(b);
    // The reference count drops to 0 with the last window.
    EXPECT_EQ(DatenblattReferenzen(pb), 0);
    ASSERT_TRUE(std::filesystem::exists(pb));
    EXPECT_TRUE(std::filesystem::exists(eb));
    // Reading the pb file back shows the changed first page number, 12.
    TFixDaten gelesen(pb);
    ASSERT_TRUE(gelesen.Oeffnen());
    EXPECT_EQ(gelesen.Massenermittlung.ErsteSeite, 12);
    // The next window loads them anew and numbers its pages from there.
    TStubTreiber stub{1, 100};
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, stub.Funktion());
    auto* c = u.Oeffnen(new TMassenDatenWindow(*u.client, "C", 3));
    // The records were freed, so this window causes a second load.
    EXPECT_EQ(DatenblattLadevorgaenge(), geladen + 2);
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*c);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_TRUE(seiten[0].Enthaelt("Seite 12 von 12"));
    u.Schliessen(c);
}

TEST(BerichtDatenblaetter, KatalogfensterHatEigeneSpaltendaten) {
    TBerichtUmgebung u;
    TRBauteil katalogbauteil;
    // With type number -1, the window treats the component as one from the catalogue. It sets
    // BtAusDatei, shares no project sheets, and reads its own column data from datei.pbf in the
    // data folder.
    katalogbauteil.TypNummer = -1;
    katalogbauteil.FlaechenanteilNeu();
    auto* f = u.Oeffnen(new TBauteilDatenWindow(*u.client, "Katalog", &katalogbauteil, nullptr));
    EXPECT_TRUE(f->BtAusDatei);
    EXPECT_EQ(f->Datenblaetter(), nullptr);
    ASSERT_NE(f->DateiFixDaten, nullptr);
    EXPECT_EQ(f->DateiFixDaten->Datei(), u.daten + "/datei.pbf");
    // The project's pb0 file gains no reference from this window.
    EXPECT_EQ(DatenblattReferenzen(u.projektordner + "/haus.pb0"), 0);
    // A catalogue record dropped from the catalogue (there is none here) leaves the source.
    EXPECT_EQ(f->RBauteil, nullptr);
    u.Schliessen(f);
}

TEST(BerichtQuelle, GeloeschtesBauteilWirdOhneEsGezeichnet) {
    TBerichtUmgebung u;
    TRBauteil* wand = (*u.v->Bauteile)[0];
    std::vector<TRBauteil*> gesehen;
    // The driver records the component that each pass sees and writes its name only while the
    // window still holds it.
    SeitentreiberSetzen(TSeitentreiber::Datenblaetter, [&gesehen](TDatenWindow& w, TDC& dc, int z) {
        gesehen.push_back(w.RBauteil);
        w.BlockAusgeben(dc, 0, z, [&w](TDC& d, int zz) {
            if (zz == 1 && w.RBauteil) {
                d.TextOut(100, 100, w.RBauteil->Name);
            }
        });
    });
    auto* f = u.Oeffnen(new TBauteilDatenWindow(*u.client, "Wand", wand, nullptr));
    auto* v = u.Oeffnen(new TVergleichDatenWindow(*u.client, "Vergleich", wand,
                                                  wand->Flaechenanteile[0], nullptr, nullptr, 12));
    ASSERT_EQ(f->RBauteil, wand);
    EXPECT_TRUE(SeitenAufzeichnen(*f)[0].Enthaelt("Aussenwand"));
    // Deleting the type alone changes nothing in the windows. ProjektGeaendert(2) on each one
    // drops the references to the deleted type and runs the driver again, which then sees null.
    u.v->RBauteilLoeschen(wand->TypNummer);
    f->ProjektGeaendert(2);
    v->ProjektGeaendert(2);
    EXPECT_EQ(f->RBauteil, nullptr);
    // The comparison window clears both the type and its section.
    EXPECT_EQ(v->VergleichBauteil1, nullptr);
    EXPECT_EQ(v->VergleichBereich1, nullptr);
    EXPECT_EQ(gesehen.back(), nullptr);
    // The sheet still produces its one page, now without the name.
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_FALSE(seiten[0].Enthaelt("Aussenwand"));
    u.Schliessen(f);
    u.Schliessen(v);
}

TEST(BerichtDruck, PdfEnthaeltDieSeitenDesFensters) {
    TBerichtUmgebung u;
    // Five blocks of 400 units give three pages. Page s carries block 2s-1 and the footer "Seite s
    // von 3", so page 2 has block 3 and "Seite 2 von 3".
    TStubTreiber stub{5, 400};
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, stub.Funktion());
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    f->SeiteZeigen(2);
    TPrinter drucker;
    const std::string pdf = u.verzeichnis.Datei("bericht.pdf");
    drucker.GetSetup().Datei = pdf;
    ASSERT_TRUE(f->Drucken(drucker, false));
    EXPECT_EQ(f->AktuelleSeite, 1); // the shown page stays
    EXPECT_FALSE(f->Druckt);
    for (int s = 1; s <= 3; ++s) {
        std::string text = PdfSeitenText(pdf, s);
        // Without pdftotext the text comes back empty, and the test skips at the first page.
        if (text.empty()) {
            GTEST_SKIP() << "pdftotext fehlt";
        }
        SCOPED_TRACE(s);
        EXPECT_NE(text.find("Seite " + std::to_string(s) + " von 3"), std::string::npos);
        EXPECT_NE(text.find("Block " + std::to_string(2 * s - 1)), std::string::npos);
    }
    EXPECT_TRUE(PdfSeitenText(pdf, 4).empty());
    u.Schliessen(f);
}

TEST(BerichtBild, DreiSeitigesFensterAlsPng) {
    TBerichtUmgebung u;
    TStubTreiber stub{5, 400};
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, stub.Funktion());
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    // The window is given a fixed size of 900 by 640, activated and set to page 2 before the whole
    // frame is captured.
    f->MoveWindow(TRect(0, 0, 900, 640), true);
    f->Aktivieren();
    f->SeiteZeigen(2);
    Verarbeiten();
    const std::string ordner = std::string(KV_TEST_AUSGABE) + "/bericht";
    std::filesystem::create_directories(ordner);
    EXPECT_TRUE(FensterAlsPNG(*u.rahmen, ordner + "/fenster_seite2.png"));
    std::vector<TAnzeigeliste> listen;
    // The pages are rendered from page 1 on, and one display list per page is filled. listen[1]
    // therefore belongs to page 2.
    ASSERT_TRUE(SeitenAlsPNG(*f, ordner + "/massen", 1, &listen));
    ASSERT_EQ(listen.size(), 3u);
    EXPECT_TRUE(listen[1].Enthaelt("Seite 2 von 3"));
    u.Schliessen(f);
}

} // namespace
