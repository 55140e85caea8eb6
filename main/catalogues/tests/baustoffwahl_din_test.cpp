// The material selection with the shipped DIN catalogue: the catalogue window shows every row
// of the data set, three DIN materials taken into the open component editor give the U-value
// computed by hand, and the selection's messages when no, two or many components are open.
// Opening through the editor's request and the main-menu command, each closing the other
// window first.
#include "katalog_umgebung.h"
#include "main/catalogues/baustoff_datensatz.h"
#include "main/editors/bauteil_editor.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "model/bauteil.h"
#include "model/physics/einfachbauteil.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace {

const std::string kDinDatei = std::string(KV_TEST_AUSGABE) + "/daten/bs_din.dat";
const std::string kDinCsv =
    std::string(KV_TEST_QUELLE) + "/../../resources/baustoffe/din4108-4.csv";

int Datenzeilen() {
    std::ifstream ein(kDinCsv);
    std::string zeile;
    int n = -1; // the header row
    while (std::getline(ein, zeile)) {
        n += zeile.empty() ? 0 : 1;
    }
    return n;
}

// The rows the catalogue holds: every row but the one without µ ("Mauersteine aus Beton
// 1800"), which is not shipped.
int Katalogzeilen() {
    return Datenzeilen() - 1;
}

// The shipped DIN catalogue in the test's folder, an MDI frame and a component editor on a
// new wall without layers.
struct TDinWelt {
    TKatalogUmgebung u;
    TMDIFrame rahmen{"viruzo", new TMDIClient};
    std::unique_ptr<TRBauteil> wand{new TRBauteil};
    TBauteilWindow* editor = nullptr;

    TDinWelt() {
        std::filesystem::copy_file(kDinDatei, u.verzeichnis.Datei("bs_din.dat"));
        u.KatalogLesen();
        KatalogDiensteEinrichten();
        rahmen.Attr.W = 1024;
        rahmen.Attr.H = 740;
        rahmen.Create();
        rahmen.ShowWindow(SW_SHOW);
    }
    ~TDinWelt() {
        for (TMDIChild* c : rahmen.GetMDIClient()->GetMDIChildren()) {
            if (auto* b = dynamic_cast<TBauteilWindow*>(c); b && b->Dialog) {
                b->Dialog->Geaendert = 0;
            }
        }
        rahmen.GetMDIClient()->CloseChildren();
        Verarbeiten();
    }
    void EditorOeffnen() {
        editor = BauteilEditorOeffnen(*rahmen.GetMDIClient(), wand.get(), nullptr, 0);
        Verarbeiten();
    }
    TBaustoffWahlDialog* Wahl() {
        TDateiWindow* f = BaustoffWahlWindow();
        return f ? dynamic_cast<TBaustoffWahlDialog*>(f->Dialog) : nullptr;
    }
    // Selects the rows whose names are given (Windows-1252), in the list's order.
    void Waehlen(TBaustoffBasisDialog& d, const std::vector<std::string>& namen) {
        TSftTree& l = *d.Liste();
        l.AuswahlSetzen(-1, false);
        for (int r = 0; r < l.Zeilenzahl(); ++r) {
            for (const std::string& n : namen) {
                if (l.ZellText(r, 0) == n) {
                    l.AuswahlSetzen(r, true);
                }
            }
        }
        d.AuswahlAktualisieren();
    }
};

} // namespace

TEST(BaustoffWahlDin, KatalogfensterZeigtJedeZeileDesDatensatzes) {
    TDinWelt w;
    ASSERT_EQ(Datenzeilen(), 192);
    TDateiWindow* f = BaustoffKatalogOeffnen(*w.rahmen.GetMDIClient());
    ASSERT_NE(f, nullptr);
    auto* dlg = static_cast<TBaustoffDialog*>(f->Dialog);
    // Every row of the data set with µ and the seven air layers, then the insert row.
    EXPECT_EQ(int(dlg->Angezeigt.size()), Katalogzeilen() + 7);
    EXPECT_EQ(dlg->Liste()->Zeilenzahl(), Katalogzeilen() + 8);
    // Mineral wool group: the list filtered by a lambda range.
    static_cast<TListBox*>(dlg->Steuer(IDC_BK_GRUPPEN))->SetSelIndex(5);
    dlg->GruppeWechseln();
    const int gruppe5 = int(dlg->Angezeigt.size());
    EXPECT_EQ(gruppe5, 27);
    static_cast<TCheckBox*>(dlg->Steuer(IDC_BK_LAMBDA_AN))->Click();
    static_cast<TEdit*>(dlg->Steuer(IDC_BK_LAMBDA_MAX))->SetText("0.035");
    dlg->ListeFuellen();
    EXPECT_GT(int(dlg->Angezeigt.size()), 0);
    EXPECT_LT(int(dlg->Angezeigt.size()), gruppe5);
    for (int r = 0; r + 1 < dlg->Liste()->Zeilenzahl(); ++r) {
        EXPECT_LE(std::stod(dlg->Liste()->ZellText(r, 4)), 0.035);
    }
    static_cast<TCheckBox*>(dlg->Steuer(IDC_BK_LAMBDA_AN))->Click();
    static_cast<TListBox*>(dlg->Steuer(IDC_BK_GRUPPEN))->SetSelIndex(0);
    dlg->GruppeWechseln();
    dlg->Liste()->Auswaehlen(40);
    dlg->AuswahlAktualisieren();
    EXPECT_TRUE(BildSpeichern(w.rahmen, "baustoffkatalog_din.png"));
}

TEST(BaustoffWahlDin, DreiSchichtenInDenEditorGebenDenUWertVonHand) {
    TDinWelt w;
    w.EditorOeffnen();
    ASSERT_NE(w.editor, nullptr);
    // The editor's button asks for the chooser.
    w.editor->Dialog->BaustoffwahlOeffnen();
    TBaustoffWahlDialog* wahl = w.Wahl();
    ASSERT_NE(wahl, nullptr);
    EXPECT_EQ(BaustoffWahlOffen, 1);
    EXPECT_EQ(BaustoffWahlWindow()->GetCaption(), Ansi("Baustoffe auswählen"));
    // "Alle" and the first row.
    EXPECT_EQ(wahl->Liste()->Auswahl(), 0);
    EXPECT_EQ(int(wahl->Angezeigt.size()), Katalogzeilen() + 7);

    const std::vector<std::string> namen = {Ansi("Putz Kalk/Kalkzement/hydr. Kalk"),
                                            Ansi("Kalksandstein-Mauerwerk 1800"),
                                            Ansi("EPS DIN 18164 WLG 035")};
    w.Waehlen(*wahl, namen);
    ASSERT_EQ(wahl->Gewaehlt.size(), 3u);
    w.editor->Dialog->ZeileWaehlen(1);
    TMessageBoxProtokoll boxen;
    static_cast<TButton*>(wahl->Steuer(IDC_BK_EINFUEGEN))->Click();
    EXPECT_TRUE(boxen.Aufrufe().empty());
    TEinfachBauteil* eb = w.wand->Flaechenanteile[0];
    ASSERT_EQ(eb->AnzahlSchichten(), 3);
    // In list (key) order: plaster (group 1), masonry (4), insulation (5).
    EXPECT_EQ(std::string(eb->Schicht(0)->Name), namen[0]);
    EXPECT_EQ(std::string(eb->Schicht(2)->Name), namen[2]);
    // The catalogue gives no thickness: the layers get theirs in the editor.
    const double d[3] = {15, 175, 100};
    const double lambda[3] = {1.0, 0.99, 0.035};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(eb->Schicht(i)->Lambda, lambda[i]) << i;
        eb->Schicht(i)->Dicke = d[i];
    }
    w.editor->Dialog->Neuberechnen(0, 0, 2);
    const double R = 0.13 + 0.015 / 1.0 + 0.175 / 0.99 + 0.100 / 0.035 + 0.04;
    EXPECT_NEAR(eb->U, 1.0 / R, 1e-9);
    EXPECT_NEAR(eb->U, 0.3107, 1e-4);

    // Replacing the selected layer (the masonry) by the plaster.
    w.editor->Dialog->ZeileWaehlen(2);
    w.Waehlen(*wahl, {Ansi("Putz Kalk/Kalkzement/hydr. Kalk")});
    static_cast<TButton*>(wahl->Steuer(IDC_BK_ERSETZEN))->Click();
    EXPECT_EQ(eb->AnzahlSchichten(), 3);
    EXPECT_EQ(std::string(eb->Schicht(1)->Name), namen[0]);
    EXPECT_TRUE(BildSpeichern(w.rahmen, "baustoffwahl_editor.png"));
}

TEST(BaustoffWahlDin, MeldungenDerUebernahme) {
    TDinWelt w;
    BaustoffWahlOeffnen(*w.rahmen.GetMDIClient());
    TBaustoffWahlDialog* wahl = w.Wahl();
    ASSERT_NE(wahl, nullptr);
    // No component open.
    {
        TMessageBoxProtokoll boxen;
        wahl->SchichtUebernehmen(false);
        wahl->SchichtUebernehmen(true);
        ASSERT_EQ(boxen.Aufrufe().size(), 2u);
        EXPECT_EQ(boxen.Aufrufe()[0].caption, Ansi("Schicht einfügen"));
        EXPECT_EQ(boxen.Aufrufe()[0].text.substr(0, 30), Ansi("Schicht einfügen nicht möglich"));
        EXPECT_EQ(boxen.Aufrufe()[1].caption, "Schicht ersetzen");
    }
    // Two components open: the count in the message.
    w.EditorOeffnen();
    std::unique_ptr<TRBauteil> zweite(new TRBauteil);
    std::strcpy(zweite->Name, "Zweite");
    zweite->Schluessel.Nummer = 5;
    BauteilEditorOeffnen(*w.rahmen.GetMDIClient(), zweite.get(), nullptr, 0);
    {
        TMessageBoxProtokoll boxen;
        wahl->SchichtUebernehmen(false);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_NE(boxen.Aufrufe()[0].text.find("da Sie 2 Bauteile"), std::string::npos);
    }
    for (TMDIChild* c : w.rahmen.GetMDIClient()->GetMDIChildren()) {
        auto* b = dynamic_cast<TBauteilWindow*>(c);
        if (b && b->Dialog && b->Dialog->Bauteil == zweite.get()) {
            b->Dialog->Geaendert = 0;
            b->Schliessen();
        }
    }
    Verarbeiten();
    ASSERT_EQ(BauteilWindows.size(), 1u);

    // Five materials ask first; No takes none.
    TSftTree& l = *wahl->Liste();
    l.AuswahlSetzen(-1, false);
    for (int r = 0; r < 5; ++r) {
        l.AuswahlSetzen(r, true);
    }
    wahl->AuswahlAktualisieren();
    {
        TMessageBoxProtokoll nein({IDNO});
        wahl->SchichtUebernehmen(false);
        ASSERT_EQ(nein.Aufrufe().size(), 1u);
        EXPECT_EQ(nein.Aufrufe()[0].text, Ansi("Sie haben 5 Baustoffe ausgewählt. Fortfahren?"));
    }
    EXPECT_EQ(w.wand->Flaechenanteile[0]->AnzahlSchichten(), 0);
    // Four go in at once; a material without µ is reported once.
    l.AuswahlSetzen(4, false);
    wahl->AuswahlAktualisieren();
    for (TBaustoff* b : wahl->Gewaehlt) {
        b->muMin = 0;
    }
    {
        TMessageBoxProtokoll boxen;
        wahl->SchichtUebernehmen(false);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].caption, Ansi("Eingabe-Prüfung"));
    }
    EXPECT_EQ(w.wand->Flaechenanteile[0]->AnzahlSchichten(), 4);
}

TEST(BaustoffWahlDin, KatalogUndAuswahlSchliessenEinanderVorDemOeffnen) {
    TDinWelt w;
    // The main-menu command opens the catalogue; again it raises the same window.
    TWindow* katalog = ListenfensterOeffnen(*w.rahmen.GetMDIClient(), 4000);
    ASSERT_NE(katalog, nullptr);
    EXPECT_EQ(BaustoffKatalogOffen, 1);
    EXPECT_EQ(ListenfensterOeffnen(*w.rahmen.GetMDIClient(), 4000), katalog);
    // The chooser closes the catalogue first.
    TDateiWindow* wahl = BaustoffWahlOeffnen(*w.rahmen.GetMDIClient());
    ASSERT_NE(wahl, nullptr);
    Verarbeiten();
    EXPECT_EQ(BaustoffKatalogOffen, 0);
    EXPECT_EQ(BaustoffWahlOffen, 1);
    EXPECT_EQ(BaustoffWahlOeffnen(*w.rahmen.GetMDIClient()), wahl);
    // The chooser is not refilled on activation.
    EXPECT_FALSE(wahl->Neufuellen);
    // And the catalogue closes the chooser.
    katalog = ListenfensterOeffnen(*w.rahmen.GetMDIClient(), 4000);
    ASSERT_NE(katalog, nullptr);
    Verarbeiten();
    EXPECT_EQ(BaustoffWahlOffen, 0);
    EXPECT_EQ(BaustoffWahlWindow(), nullptr);
    EXPECT_EQ(BaustoffKatalogOffen, 1);
}

// The record dialog of a shipped DIN material shows its description as a client reads it: the
// full German name, without source notes.
TEST(BaustoffWahlDin, BeschreibungImDatensatzOhneQuellen) {
    TKatalogUmgebung u;
    TBaustoffDatei din(std::string(KV_TEST_AUSGABE) + "/daten/");
    ASSERT_EQ(din.Oeffnen(0), 0);
    const TBaustoff* putz = nullptr;
    for (const TBaustoff* b : din.Liste) {
        if (std::string(b->Name) == "Putz Kalk/Kalkzement/hydr. Kalk") {
            putz = b;
        }
    }
    ASSERT_NE(putz, nullptr);
    TBaustoff kopie(*putz);
    std::string beschreibung;
    {
        TModalSkript s([&](TDialog& d) {
            if (d.GetResId() == IDD_BAUSTOFF_INFO) {
                beschreibung = static_cast<TEdit*>(d.ChildWithId(117))->GetTextString();
                EXPECT_TRUE(BildSpeichern(d, "baustoff_din_beschreibung.png"));
            }
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        BaustoffDatensatzZeigen(nullptr, kopie, 1);
    }
    EXPECT_EQ(AnsiNachUtf8(beschreibung), "Putzmörtel aus Kalk, Kalkzement und hydraulischem Kalk");
}
