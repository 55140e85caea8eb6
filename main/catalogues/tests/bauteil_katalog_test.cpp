// The component catalogue over fixture catalogues: its start state and buttons, insert before a
// row and at a group's end with the editor opened, a failed write that changes nothing, copies
// from the maker's catalogue that report their result, renames that keep the old name when the
// file cannot be written, delete closing every window of the type, the close refused by an
// editor, the selection dialog's insert keys, and the info dialog's table.
#include "bauteil_katalog_umgebung.h"
#include "main/catalogues/bauteil_info.h"
#include "main/report/ansichten.h"
#include "model/physics/unvollstaendig.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Opens the component catalogue in the environment's MDI client and keeps its window and dialog.
// Each helper sets a control directly and then calls the dialog's own handler, so the dialog's
// state matches what a user's click would leave.
struct TBauteilKatalogFenster : TKatalogeUmgebung {
    TDateiWindow* fenster = nullptr;
    TBauteilDateiDialog* dlg = nullptr;

    TBauteilKatalogFenster() {
        fenster = BauteilKatalogOeffnen(Client());
        dlg = dynamic_cast<TBauteilDateiDialog*>(fenster->Dialog);
        // Lets the events queued by opening run before any test reads the list or the buttons.
        Verarbeiten();
    }
    TSftTree& Liste() { return *dlg->Liste(); }
    // Checks only the radio button whose id matches and unchecks the other, so exactly one
    // catalogue is marked before the dialog switches to it.
    void Datenbank(int id) {
        for (int k : {IDC_BTK_HERSTELLER, IDC_BTK_ANWENDER}) {
            static_cast<TRadioButton*>(dlg->Steuer(k))->SetCheck(k == id);
        }
        dlg->DatenbankWechseln();
    }
    // Index 0 is the full list; a higher index picks that group. For example, index 5 is the entry
    // " 5  Decke".
    void Gruppe(int g) {
        static_cast<TListBox*>(dlg->Steuer(IDC_BTK_GRUPPEN))->SetSelIndex(g);
        dlg->GruppeWechseln();
    }
    // Moves the selection to one row and refreshes the dialog's chosen records, current key and
    // button states from it.
    void Zeile(int r) {
        Liste().Auswaehlen(r);
        dlg->AuswahlAktualisieren();
    }
    std::vector<std::string> Namen() { return Zeilennamen(Liste()); }
    bool Frei(int id) { return dlg->Steuer(id)->IsWindowEnabled(); }
    // Names read back from the user's file, database 2, rather than from the list on screen.
    std::vector<std::string> Anwender() const { return DateiNamen<TBauteilDatei>(2); }
};

} // namespace

// The maker's catalogue is shown first. There, every editing button is disabled and only copy is
// enabled.
TEST(BauteilKatalog, StartzustandKnoepfeUndGruppen) {
    TBauteilKatalogFenster k;
    EXPECT_EQ(BauteilKatalogOffen, 1);
    EXPECT_EQ(k.fenster->GetCaption(), "Bauteil-Datenbank");
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{Ansi("Außenwand KS 36,5"),
                                                   Ansi("Außenwand Ziegel"), "Flachdach"}));
    // Column 1 holds the U-value with three decimals and column 2 the thickness. Both belong to
    // the first maker's row.
    EXPECT_EQ(k.Liste().ZellText(0, 1), "0.350");
    EXPECT_EQ(k.Liste().ZellText(0, 2), "365");
    EXPECT_EQ(k.Liste().Ueberschrift(1), Ansi("U-Wert [W/m²K]"));
    for (int id : {IDC_BTK_EINFUEGEN, IDC_BTK_AENDERN, IDC_BTK_LOESCHEN, IDC_BTK_UMBENENNEN}) {
        EXPECT_FALSE(k.Frei(id)) << id;
    }
    EXPECT_TRUE(k.Frei(IDC_BTK_KOPIEREN));
    // The name command's enabled state is asked for through the dialog's enable message, not read
    // from a control.
    TCommandEnabler name(CM_BTK_NAME);
    k.dlg->SendMessage(WM_COMMAND_ENABLE, 0, LPARAM(&name));
    EXPECT_FALSE(name.Freigegeben());

    // In the user's catalogue, change and rename work on the selected row, but insert also needs a
    // concrete group to insert into.
    k.Datenbank(IDC_BTK_ANWENDER);
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Wand alt", "Decke A", "Decke B"}));
    EXPECT_FALSE(k.Frei(IDC_BTK_EINFUEGEN));
    EXPECT_TRUE(k.Frei(IDC_BTK_AENDERN));
    EXPECT_TRUE(k.Frei(IDC_BTK_UMBENENNEN));
    k.Gruppe(5);
    EXPECT_TRUE(k.Frei(IDC_BTK_EINFUEGEN));
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Decke A", "Decke B"}));
    EXPECT_EQ(static_cast<TListBox*>(k.dlg->Steuer(IDC_BTK_GRUPPEN))->GetStringText(5),
              Ansi(" 5  Decke"));
    k.Gruppe(0);
    EXPECT_FALSE(k.Frei(IDC_BTK_EINFUEGEN));

    // U-value criterion with its bounds included; the name criterion as an upper-case part.
    static_cast<TCheckBox*>(k.dlg->Steuer(IDC_BTK_U_AN))->Click();
    // Both types in group 5 stay in the list while "Wand alt" drops out, so its U-value lies
    // outside 0.3 to 0.4.
    static_cast<TEdit*>(k.dlg->Steuer(IDC_BTK_U_MIN))->SetText("0.3");
    static_cast<TEdit*>(k.dlg->Steuer(IDC_BTK_U_MAX))->SetText("0.4");
    k.dlg->ListeFuellen();
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Decke A", "Decke B"}));
    static_cast<TCheckBox*>(k.dlg->Steuer(IDC_BTK_U_AN))->Click();
    // Switching the U criterion off resets its lower bound to "0.00".
    EXPECT_EQ(static_cast<TEdit*>(k.dlg->Steuer(IDC_BTK_U_MIN))->GetTextString(), "0.00");
    static_cast<TCheckBox*>(k.dlg->Steuer(IDC_BTK_NAME_AN))->Click();
    // The name is typed in lower case, yet "Wand alt" matches, so the comparison ignores case.
    static_cast<TEdit*>(k.dlg->Steuer(IDC_BTK_NAME))->SetText("wand");
    k.dlg->ListeFuellen();
    EXPECT_EQ(k.Namen(), std::vector<std::string>{"Wand alt"});
}

TEST(BauteilKatalog, EinfuegenAmGruppenendeUndVorEinemBauteil) {
    TBauteilKatalogFenster k;
    k.Datenbank(IDC_BTK_ANWENDER);
    k.Gruppe(5);
    // Group 5 shows two types numbered 0 and 1. Row 2 lies past them and carries key number 2, so
    // the insert goes to the group's end.
    k.Zeile(2);
    EXPECT_EQ(k.dlg->AktuellerSchluessel.Gruppe, 5);
    EXPECT_EQ(k.dlg->AktuellerSchluessel.Nummer, 2);
    {
        // The modal script answers the name prompt with "Decke C" while the insert runs.
        TModalSkript s(NameUndSonstAbbruch("Decke C"));
        k.dlg->BauteilEinfuegen();
    }
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Decke A", "Decke B", "Decke C"}));
    // The new row is selected, and the first chosen record is the new type. Its key, kind and
    // default resistances and climate value are checked next.
    EXPECT_EQ(k.Liste().Auswahl(), 2);
    const TRBauteil* neu = k.dlg->Gewaehlt.at(0);
    EXPECT_EQ(neu->Schluessel.Datenbank, 2);
    EXPECT_EQ(neu->Schluessel.Nummer, 2);
    EXPECT_EQ(neu->Bauteilart, 4);
    EXPECT_DOUBLE_EQ(neu->R_si, 0.13);
    EXPECT_DOUBLE_EQ(neu->R_se, 0.04);
    EXPECT_EQ(neu->Waermestromrichtung, 1);
    EXPECT_DOUBLE_EQ(neu->Klima.Theta_se_V, 20.0);
    // The editor of the new type is open.
    ASSERT_EQ(BauteilWindows.size(), 1u);
    // The editor that was opened points at the same catalogue record the dialog now holds.
    EXPECT_EQ(static_cast<TBauteilWindow*>(BauteilWindows[0])->Dialog->Katalogsatz, neu);

    // Before a row: the new type takes its number, it and the ones after it move up.
    k.Zeile(0);
    {
        TModalSkript s(NameUndSonstAbbruch("Decke 0"));
        k.dlg->BauteilEinfuegen();
    }
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Decke 0", "Decke A", "Decke B", "Decke C"}));
    // The user's file is read anew, so the numbers are checked as written on disk, not only in
    // memory.
    TBauteilDatei datei(k.u.verzeichnis.Pfad());
    ASSERT_EQ(datei.Oeffnen(2), 0);
    std::vector<std::pair<std::string, int>> gruppe5;
    for (const TRBauteil* b : datei.Liste) {
        if (b->Schluessel.Gruppe == 5) {
            gruppe5.push_back({b->Name, b->Schluessel.Nummer});
        }
    }
    EXPECT_EQ(gruppe5, (std::vector<std::pair<std::string, int>>{
                           {"Decke 0", 0}, {"Decke A", 1}, {"Decke B", 2}, {"Decke C", 3}}));
    // Each successful insert opens its own editor, so two are open now.
    EXPECT_EQ(BauteilWindows.size(), 2u);

    // Abbruch at the name inserts nothing; two rows selected ask for exactly one.
    {
        TModalSkript s([](TDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL, 0); });
        k.dlg->BauteilEinfuegen();
    }
    EXPECT_EQ(k.Namen().size(), 4u);
    // Adding row 1 to the selection leaves two rows chosen. Insert and rename then each refuse
    // with one message and open no prompt.
    k.Liste().AuswahlSetzen(1, true);
    k.dlg->AuswahlAktualisieren();
    TMessageBoxProtokoll boxen;
    k.dlg->BauteilEinfuegen();
    k.dlg->BauteilUmbenennen();
    ASSERT_EQ(boxen.Aufrufe().size(), 2u);
    EXPECT_EQ(boxen.Aufrufe()[0].caption, Ansi("Bauteil einfügen"));
    EXPECT_EQ(boxen.Aufrufe()[1].text,
              Ansi("Wählen Sie genau ein Bauteil aus, das Sie umbenennen wollen!"));
}

TEST(BauteilKatalog, SchreibfehlerWirdGemeldetUndAendertNichts) {
    TBauteilKatalogFenster k;
    // The user's file path is saved and then pointed into a folder that does not exist, so every
    // write below fails. The old path is restored at the end.
    const std::string richtig = BauteilKatalog->Pfad[1];
    const std::string vorher = DateiAlsText(richtig);
    BauteilKatalog->Pfad[1] = k.u.verzeichnis.Datei("fehlt/bt_anw.dat");

    // Insert.
    k.Datenbank(IDC_BTK_ANWENDER);
    k.Gruppe(5);
    k.Zeile(0);
    {
        TMessageBoxProtokoll boxen;
        TModalSkript s(NameUndSonstAbbruch("Decke neu"));
        k.dlg->BauteilEinfuegen();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(
            boxen.Aufrufe()[0].text,
            Ansi("Bauteil wurde nicht eingefügt!\nDatei: ") + BauteilKatalog->Pfad[1] +
                Ansi("\nDie Datei kann nicht gespeichert werden: der Ordner ist nicht vorhanden.\n"
                     "Prüfen Sie, ob der Ordner vorhanden und der Datenträger erreichbar ist, und "
                     "versuchen Sie es erneut."));
    }
    // After the failed insert, neither the list nor the editor windows change.
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Decke A", "Decke B"}));
    EXPECT_TRUE(BauteilWindows.empty());

    // Copy from the maker's catalogue: the failure, not the success, is reported.
    k.Datenbank(IDC_BTK_HERSTELLER);
    k.Gruppe(0);
    k.Zeile(1);
    {
        TMessageBoxProtokoll boxen;
        k.dlg->BauteilKopieren();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].caption, "Bauteil in Datenbank speichern");
        EXPECT_EQ(
            boxen.Aufrufe()[0].text,
            Ansi("Bauteil wurde nicht eingefügt!\nDatei: ") + BauteilKatalog->Pfad[1] +
                Ansi("\nDie Datei kann nicht gespeichert werden: der Ordner ist nicht vorhanden.\n"
                     "Prüfen Sie, ob der Ordner vorhanden und der Datenträger erreichbar ist, und "
                     "versuchen Sie es erneut."));
    }

    // Rename: the old name stays in the catalogue as in the file.
    k.Datenbank(IDC_BTK_ANWENDER);
    k.Zeile(1);
    {
        TMessageBoxProtokoll boxen;
        TModalSkript s(NameUndSonstAbbruch("Umbenannt"));
        k.dlg->BauteilUmbenennen();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(
            boxen.Aufrufe()[0].text,
            Ansi("Änderungen wurden nicht gespeichert!\nDatei: ") + BauteilKatalog->Pfad[1] +
                Ansi("\nDie Datei kann nicht gespeichert werden: der Ordner ist nicht vorhanden.\n"
                     "Prüfen Sie, ob der Ordner vorhanden und der Datenträger erreichbar ist, und "
                     "versuchen Sie es erneut."));
    }
    // The failed rename keeps "Wand alt". Both lists still hold 6 records: 3 from the maker and 3
    // from the user.
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Wand alt", "Decke A", "Decke B"}));
    EXPECT_EQ(BauteilKatalog->Liste.GetItemsInContainer(), 6);
    EXPECT_EQ(BauteilKatalog->Namensliste.GetItemsInContainer(), 6);
    BauteilKatalog->Pfad[1] = richtig;
    // The user's file is unchanged as text, so none of the three failed operations wrote to it.
    EXPECT_EQ(DateiAlsText(richtig), vorher);
}

TEST(BauteilKatalog, KopierenAusDemHerstellerkatalogUndInnerhalb) {
    TBauteilKatalogFenster k;
    // Row 0 of the maker's catalogue is copied. With a working path, the copy reports success.
    k.Zeile(0);
    {
        TMessageBoxProtokoll boxen;
        k.dlg->BauteilKopieren();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, "Bauteil wurde in die Anwender-Datenbank gespeichert!");
    }
    // The maker's catalogue stays on view; the copy heads its group in the user's file.
    EXPECT_EQ(k.Namen().size(), 3u);
    EXPECT_EQ(k.Anwender(), (std::vector<std::string>{Ansi("Außenwand KS 36,5"), "Wand alt",
                                                      "Decke A", "Decke B"}));

    // Within the user's catalogue: right after its source, under the name given.
    k.Datenbank(IDC_BTK_ANWENDER);
    // Row 1 is "Wand alt". The copy lands right after it and becomes the selected row 2.
    k.Zeile(1);
    {
        TModalSkript s(NameUndSonstAbbruch("Wand alt 2"));
        k.dlg->BauteilKopieren();
    }
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{Ansi("Außenwand KS 36,5"), "Wand alt",
                                                   "Wand alt 2", "Decke A", "Decke B"}));
    EXPECT_EQ(k.Liste().Auswahl(), 2);

    // Rename: out of and back into the name order, the file written.
    k.Zeile(0);
    {
        TModalSkript s(NameUndSonstAbbruch("Zwischenwand"));
        // "Außenwand KS 36,5" is renamed "Zwischenwand".
        k.dlg->BauteilUmbenennen();
    }
    // The name index is ordered by name, so the renamed type moves to its last place. Its key
    // keeps it first in the file.
    EXPECT_STREQ(BauteilKatalog->Namensliste[BauteilKatalog->Namensliste.GetItemsInContainer() - 1]
                     .Zeiger->Name,
                 "Zwischenwand");
    EXPECT_EQ(k.Anwender().front(), "Zwischenwand");
}

TEST(BauteilKatalog, LoeschenSchliesstJedesFensterDesTyps) {
    TBauteilKatalogFenster k;
    k.Datenbank(IDC_BTK_ANWENDER);
    k.Zeile(0);
    // The record pointer is kept only to compare addresses after the delete; it is never read
    // through.
    TRBauteil* typ = k.dlg->Gewaehlt.at(0);
    // Each call opens one window bound to the selected type: the editor, data sheet, periodic heat
    // transfer, temperature curves and output. Each window is counted in its own list or counter.
    k.dlg->BauteilAendern();
    k.dlg->Datenblatt();
    k.dlg->WaermeuebergangPeriodisch();
    k.dlg->Temperaturverlaeufe();
    k.dlg->BauteileAusgeben();
    Verarbeiten();
    ASSERT_EQ(BauteilWindows.size(), 1u);
    EXPECT_EQ(BauteilDatenWindows.size(), 1u);
    EXPECT_EQ(PeriodenDatenWindows.size(), 1u);
    EXPECT_EQ(VergleichDatenWindows.size(), 1u);
    EXPECT_EQ(BtAusDateiWindowOffen, 1);
    // Asking again raises the open data sheet.
    k.dlg->Datenblatt();
    EXPECT_EQ(BauteilDatenWindows.size(), 1u);
    // An editor with changes goes without a question of its own: the delete question names
    // its draft.
    static_cast<TBauteilWindow*>(BauteilWindows[0])->Dialog->Geaendert = 1;
    {
        // IDOK answers the delete question. No other box appears, because the editor asks nothing
        // of its own.
        TMessageBoxProtokoll boxen({IDOK});
        k.dlg->BauteileLoeschen();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text,
                  Ansi("Sie haben 1 Bauteil(e) ausgewählt.\nAusgewählte Bauteile aus Datenbank "
                       "löschen?\n\nDie ungespeicherten Änderungen im geöffneten Editor von "
                       "„Wand alt“ gehen verloren."));
    }
    // The windows close through queued events, so the counts are checked only after those events
    // have run.
    Verarbeiten();
    EXPECT_TRUE(BauteilWindows.empty());
    EXPECT_TRUE(BauteilDatenWindows.empty());
    EXPECT_TRUE(PeriodenDatenWindows.empty());
    EXPECT_TRUE(VergleichDatenWindows.empty());
    EXPECT_EQ(BtAusDateiWindowOffen, 0);
    // The deleted record is gone from the catalogue's list, checked by address.
    EXPECT_EQ(BauteilKatalog->Liste.FirstThat([typ](const TRBauteil& b) { return &b == typ; }),
              nullptr);
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Decke A", "Decke B"}));
    // "Wand alt" is removed from both the view and the user's file.
    EXPECT_EQ(k.Anwender(), (std::vector<std::string>{"Decke A", "Decke B"}));
    // A repaint of what is left touches nothing that went.
    k.rahmen.Invalidate();
    Verarbeiten();
}

TEST(BauteilKatalog, SchliessenBleibtOffenWennEinEditorAblehnt) {
    TBauteilKatalogFenster k;
    k.Datenbank(IDC_BTK_ANWENDER);
    k.Zeile(0);
    k.dlg->BauteilAendern();
    k.dlg->Datenblatt();
    Verarbeiten();
    ASSERT_EQ(BauteilWindows.size(), 1u);
    auto* editor = static_cast<TBauteilWindow*>(BauteilWindows[0]);
    // Marking the editor as changed makes closing the catalogue ask that editor about its changes.
    editor->Dialog->Geaendert = 1;
    k.fenster->BringWindowToTop();
    {
        // IDCANCEL answers the editor's question. The close then fails after exactly one box, and
        // the catalogue stays open.
        TMessageBoxProtokoll abbruch({IDCANCEL});
        EXPECT_FALSE(k.fenster->Schliessen());
        EXPECT_EQ(abbruch.Aufrufe().size(), 1u);
    }
    EXPECT_EQ(BauteilKatalogOffen, 1);
    EXPECT_EQ(BauteilWindows.size(), 1u);
    // The refusing editor is brought to the front, where the user can see it.
    EXPECT_EQ(k.Client().GetActiveMDIChild(), editor);
    // The data sheet of the catalogue type went before the editor was asked.
    EXPECT_TRUE(BauteilDatenWindows.empty());
    {
        // IDNO discards the editor's changes, so the second close succeeds.
        TMessageBoxProtokoll nein({IDNO});
        EXPECT_TRUE(k.fenster->Schliessen());
    }
    Verarbeiten();
    EXPECT_EQ(BauteilKatalogOffen, 0);
    EXPECT_TRUE(BauteilWindows.empty());
    // Closing the catalogue stores its window setting in the ini file under "Einstellungen". Only
    // the setting's first field is checked.
    char puffer[64];
    GetPrivateProfileString("Einstellungen", "BauteilDateiWindowSp", "", puffer, sizeof puffer,
                            kGebplanIni);
    EXPECT_EQ(std::string(puffer).substr(0, 4), "200,");
}

TEST(BauteilKatalog, AuswahlGibtSchluesselInZeilenfolgeMitDoppelten) {
    TKatalogeUmgebung u;
    std::vector<TBauteilSchluessel> schluessel;
    std::vector<std::string> typen;
    std::vector<std::string> meldungen;
    bool bild = false;
    // The lambda, called at once, ends the modal script's scope before the second script further
    // down takes over.
    const bool ok = [&] {
        TModalSkript s([&](TDialog& d) {
            // The script also meets other modal dialogs during the selection. Those are confirmed
            // with IDOK.
            auto* w = dynamic_cast<TBauteilWahlDialog*>(&d);
            if (!w) {
                d.SendMessage(WM_COMMAND, IDOK, 0);
                return;
            }
            TSftTree& l = *w->Liste();
            // Six rows: the maker's three types and the user's three.
            EXPECT_EQ(Zeilennamen(l).size(), 6u);
            EXPECT_EQ(l.Ueberschrift(0), "Datenbank-Bauteile");
            // Each call replaces the selection and takes the chosen rows into the selection list.
            auto waehle = [&](std::initializer_list<int> zeilen) {
                l.AuswahlSetzen(-1, false);
                for (int r : zeilen) {
                    l.AuswahlSetzen(r, true);
                }
                w->AuswahlAktualisieren();
                w->Nehmen();
            };
            // Row 0 is taken twice, so duplicates are allowed. In all, 2 + 1 + 1 + 1 rows are
            // taken, which gives the five rows below.
            waehle({0, 2});
            waehle({0});
            waehle({3});
            waehle({4});
            TSftTree& a = *w->Auswahlliste();
            EXPECT_EQ(a.Zeilenzahl(), 5);
            EXPECT_EQ(a.ZellText(1, 1), Ansi("Außenwand"));
            // Rows 2 and 4 go back, with their keys.
            a.AuswahlSetzen(2, true);
            a.AuswahlSetzen(4, true);
            w->Zurueckgeben();
            for (int r = 0; r < a.Zeilenzahl(); ++r) {
                typen.push_back(a.ZellText(r, 0));
            }
            EXPECT_EQ(a.Auswahl(), 0);
            // Nothing chosen: the message.
            {
                TMessageBoxProtokoll boxen;
                // The last row yields no type to take, so taking it gives the single "Kein Bauteil
                // ausgewählt!" message.
                l.Auswaehlen(l.Zeilenzahl() - 1);
                w->AuswahlAktualisieren();
                w->Nehmen();
                for (const auto& b : boxen.Aufrufe()) {
                    meldungen.push_back(b.caption + ": " + b.text);
                }
            }
            bild = BildSpeichern(*w, "bauteilwahl.png");
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        // After IDOK, the call returns true and fills the keys from the remaining rows in their
        // order.
        return BauteileWaehlen(&u.rahmen, schluessel);
    }();
    ASSERT_TRUE(ok);
    EXPECT_TRUE(bild);
    EXPECT_EQ(typen,
              (std::vector<std::string>{Ansi("Außenwand KS 36,5"), "Wand alt", "Flachdach"}));
    ASSERT_EQ(schluessel.size(), 3u);
    EXPECT_EQ(schluessel[0].Datenbank, 1);
    EXPECT_EQ(schluessel[1].Datenbank, 2);
    EXPECT_EQ(schluessel[2].Gruppe, 4);
    EXPECT_EQ(meldungen,
              std::vector<std::string>{Ansi("Bauteil einfügen: Kein Bauteil ausgewählt!")});

    // Abbruch gives nothing.
    TModalSkript s([](TDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL, 0); });
    std::vector<TBauteilSchluessel> keine;
    // With cancel, the call returns false and leaves the vector empty.
    EXPECT_FALSE(BauteileWaehlen(&u.rahmen, keine));
    EXPECT_TRUE(keine.empty());
}

TEST(BauteilInfo, TabelleLageUndBereiche) {
    TKatalogUmgebung u;
    TRBauteil typ;
    TextKopieren(typ.Name, sizeof typ.Name, "Decke Info");
    typ.Bauteilart = 4;
    typ.Lage = 2;
    // Creates the type's first section, which the three layers go into.
    typ.FlaechenanteilNeu();
    TEinfachBauteil* eb = typ.Flaechenanteile[0];
    for (auto* m : {NeuerBaustoff("Beton", 0, 2, 1, 240, 2.1, 2400, 70, 150),
                    NeuerBaustoff("Estrich", 0, 2, 2, 36.5, 1.4, 2000, 15, 35),
                    NeuerBaustoff("Luftschicht ruhend", 0, 9, 5, 5, 0.2, 1.23, 1, 1)}) {
        // Passing the current count minus one appends each layer after the last, so the rows
        // follow in the order given: 240, 36,5 and 5.
        eb->SchichtHinzufuegen(short(eb->AnzahlSchichten() - 1), m);
        delete m;
    }
    // A negative moisture value is shown as "-".
    eb->Diffusion.m_W_T = -2000;
    const auto zeilen = BauteilInfoZeilen(typ, *eb);
    // Six rows: inside, the three layers, outside and the sum.
    ASSERT_EQ(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[0].kopf, "Innen");
    EXPECT_EQ(zeilen[0].zellen[0].text, Ansi("Wärmeübergangswiderstand"));
    EXPECT_EQ(zeilen[0].zellen[5].text, "0,130");
    EXPECT_EQ(zeilen[1].zellen[1].text, "240");
    EXPECT_EQ(zeilen[2].zellen[1].text, "36,5");
    EXPECT_EQ(zeilen[3].zellen[1].text, "5,00");
    // The concrete's R is 0.240 m / 2.1 = 0.1143, shown with a decimal comma as "0,114".
    EXPECT_EQ(zeilen[1].zellen[5].text, "0,114");
    // No moisture values yet; the air layer is a system material.
    EXPECT_EQ(zeilen[1].zellen[10].text, "-");
    EXPECT_EQ(zeilen[3].zellen[6].text, "-");
    EXPECT_EQ(zeilen[3].zellen[8].text, "-");
    EXPECT_EQ(zeilen[3].zellen[9].text, "");
    EXPECT_EQ(zeilen[4].kopf, Ansi("Außen"));
    EXPECT_EQ(zeilen[5].kopf, "Summe");
    EXPECT_EQ(zeilen[5].zellen[11].hintergrund, kSummenfarbe);
    // A positive value in the sum row is shown with three decimals.
    eb->Diffusion.m_W_T = 0.25;
    EXPECT_EQ(BauteilInfoZeilen(typ, *eb)[5].zellen[10].text, "0,250");

    EXPECT_EQ(BauteilLageText(typ), "Decke unter nicht ausgebautem Dachraum");
    TRBauteil wand;
    EXPECT_EQ(BauteilLageText(wand), "");
    // A default type has no position text. Kind 5 with ground type 3 gives "Kellerdecke".
    wand.Bauteilart = 5;
    wand.Erdreichart = 3;
    EXPECT_EQ(BauteilLageText(wand), "Kellerdecke");

    // Two sections of 70 and 30 per cent; the headings toggle between names and units.
    typ.FlaechenanteilNeu();
    typ.Flaechenanteile[0]->Flaechenanteil = 70;
    typ.Flaechenanteile[1]->Flaechenanteil = 30;
    std::vector<std::string> eintraege;
    std::vector<std::string> koepfe;
    int zeilenBereich2 = 0;
    bool bild = false;
    {
        TModalSkript s([&](TDialog& d) {
            auto* info = dynamic_cast<TBauteilInfoDialog*>(&d);
            ASSERT_NE(info, nullptr);
            auto* c = static_cast<TComboBox*>(d.ChildWithId(IDC_BI_INFO_BEREICH));
            for (int i = 0; i < c->GetCount(); ++i) {
                eintraege.push_back(c->GetStringText(i));
            }
            bild = BildSpeichern(d, "bauteilinfo.png");
            koepfe.push_back(info->Tabelle()->Ueberschrift(1));
            // Each header click toggles column 1 between its name and its unit, so two clicks
            // bring back "Dicke".
            info->KopfKlick();
            koepfe.push_back(info->Tabelle()->Ueberschrift(1));
            info->KopfKlick();
            koepfe.push_back(info->Tabelle()->Ueberschrift(1));
            c->SetSelIndex(1);
            info->BereichGewaehlt();
            zeilenBereich2 = info->Tabelle()->Zeilenzahl();
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        // Execute returns the command the script sent, IDCANCEL.
        TBauteilInfoDialog dlg(nullptr, IDD_BAUTEILINFO, &typ);
        EXPECT_EQ(dlg.Execute(), IDCANCEL);
    }
    EXPECT_TRUE(bild);
    EXPECT_EQ(eintraege, (std::vector<std::string>{"1 (70%)", "2 (30%)"}));
    EXPECT_EQ(koepfe, (std::vector<std::string>{"Dicke", "[mm]", "Dicke"}));
    // The new second section has no layers: the resistances and the sum row.
    EXPECT_EQ(zeilenBereich2, 3);
}

TEST(BauteilKatalog, InfoFuerJedesBisSchliessenUndBild) {
    TBauteilKatalogFenster k;
    k.Zeile(0);
    // Rows 0 and 2 are selected, so the info dialog runs once for each row while each one closes
    // with OK.
    k.Liste().AuswahlSetzen(2, true);
    k.dlg->AuswahlAktualisieren();
    int laeufe = 0;
    {
        TModalSkript s([&](TDialog& d) {
            ++laeufe;
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        k.dlg->BauteilInformationen();
    }
    EXPECT_EQ(laeufe, 2);
    laeufe = 0;
    {
        TModalSkript s([&](TDialog& d) {
            ++laeufe;
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        // Cancel in the first dialog stops the remaining ones, so the dialog runs only once.
        k.dlg->BauteilInformationen();
    }
    EXPECT_EQ(laeufe, 1);
    k.Datenbank(IDC_BTK_ANWENDER);
    EXPECT_TRUE(BildSpeichern(k.rahmen, "bauteilkatalog.png"));
}

namespace {

// Returns the first row whose first column equals the name, or -1 if no row matches.
int ZeileMitName(TSftTree& l, const std::string& name) {
    for (int r = 0; r < l.Zeilenzahl(); ++r) {
        if (l.ZellText(r, 0) == name) {
            return r;
        }
    }
    return -1;
}

} // namespace

// A user's type with a layer whose material has no thermal conductivity: the program forms a U
// of almost 0 over the gap. The list shows "--" for it, the info dialog "--" for U, the layer's
// λ and R and the sum's R, no moisture values, and names the layer.
TEST(BauteilInfo, TypOhneWaermeleitfaehigkeitZeigtKeinenUWert) {
    TKatalogeUmgebung k;
    {
        // The second material has a conductivity of 0, so the type's U is formed over a layer with
        // no λ.
        auto* typ = NeuerTyp("Wand Lücke", 2, 0, 5, 0, 0);
        typ->FlaechenanteilNeu();
        TEinfachBauteil* eb = typ->Flaechenanteile[0];
        for (auto* m : {NeuerBaustoff("Kalksandstein", 0, 4, 1, 175, 0.99, 1800, 15, 25),
                        NeuerBaustoff("Dämmung ohne Wert", 0, 6, 1, 100, 0, 30, 1, 1)}) {
            eb->SchichtHinzufuegen(short(eb->AnzahlSchichten() - 1), m);
            delete m;
        }
        // Computes the sections and the mean U before the type is stored, as the stored values are
        // what the list shows.
        typ->AbschnitteBerechnen();
        typ->Mittlerer_k_wertBerechnen();
        // What the stored type holds: a U formed with λ almost 0.
        ASSERT_LT(typ->U, 0.001);
        ASSERT_FALSE(BauteilwerteZeigbar(*typ));
        // The type is written to the user's file, and the catalogue is read again so the window
        // opened next holds it.
        TBauteilDatei d(k.u.verzeichnis.Pfad());
        ASSERT_EQ(d.Oeffnen(2), 0);
        ASSERT_EQ(d.Einfuegen(typ), 1); // written to the user's file
        k.BauteilKatalogLesen();
    }
    TDateiWindow* fenster = BauteilKatalogOeffnen(k.Client());
    Verarbeiten();
    auto* dlg = dynamic_cast<TBauteilDateiDialog*>(fenster->Dialog);
    ASSERT_NE(dlg, nullptr);
    // Here the user's catalogue is chosen with a real click, not with the fixture's helper.
    Klicken(dlg->Steuer(IDC_BTK_ANWENDER));
    TSftTree& liste = *dlg->Liste();
    const int luecke = ZeileMitName(liste, Ansi("Wand Lücke"));
    const int alt = ZeileMitName(liste, "Wand alt");
    ASSERT_GE(luecke, 0);
    ASSERT_GE(alt, 0);
    EXPECT_EQ(liste.ZellText(luecke, 1), "--");
    // A normal type in the same list still shows its U-value, 1.400.
    EXPECT_EQ(liste.ZellText(alt, 1), "1.400");

    // A mouse click 20 px to the right and 4 px down inside the row's first cell selects the row
    // through the list's own mouse handling.
    TRect zelle;
    ASSERT_TRUE(liste.ZellRechteck(luecke, 0, zelle));
    QTest::mouseClick(static_cast<QWidget*>(liste.GetHandle()), Qt::LeftButton, {},
                      QPoint(zelle.left + 20, zelle.top + 4));
    Verarbeiten();
    std::string u, hindernis;
    std::vector<std::vector<std::string>> zeilen;
    bool bild = false;
    {
        TModalSkript s([&](TDialog& d) {
            auto* info = dynamic_cast<TBauteilInfoDialog*>(&d);
            ASSERT_NE(info, nullptr);
            u = static_cast<TStatic*>(d.ChildWithId(IDC_BI_INFO_U))->GetTextString();
            hindernis =
                static_cast<TStatic*>(d.ChildWithId(IDC_BI_INFO_HINDERNIS))->GetTextString();
            TSftTree& t = *info->Tabelle();
            for (int r = 0; r < t.Zeilenzahl(); ++r) {
                zeilen.emplace_back();
                for (int c = 0; c < kSchichtSpalten; ++c) {
                    zeilen.back().push_back(t.ZellText(r, c));
                }
            }
            bild = BildSpeichern(d, "bauteilinfo_ohne_lambda.png");
            Klicken(d.ChildWithId(IDCANCEL));
        });
        // The info button opens the modal dialog that the script above reads and then cancels.
        Klicken(dlg->Steuer(IDC_BTK_INFO));
    }
    EXPECT_TRUE(bild);
    EXPECT_EQ(u, "--");
    EXPECT_EQ(AnsiNachUtf8(hindernis), "Schicht 2 des Bauteils „Wand Lücke“ ohne "
                                       "Wärmeleitfähigkeit (Baustoff „Dämmung ohne Wert“)");
    // Inside, the two layers, outside, sum; columns λ (4), R (5), W_T (10), W_V (11).
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[1][4], "0,990");
    // The sand-lime layer's R is 0.175 / 0.99 = 0.1768, shown as "0,177". The layer without λ
    // shows "--" for both λ and R.
    EXPECT_EQ(zeilen[1][5], "0,177");
    EXPECT_EQ(zeilen[2][4], "--");
    EXPECT_EQ(zeilen[2][5], "--");
    // Because one layer has no R, the sum row's R is "--" as well.
    EXPECT_EQ(zeilen[4][5], "--");
    for (const std::size_t r : {std::size_t(1), std::size_t(2), std::size_t(4)}) {
        EXPECT_EQ(zeilen[r][10], "-") << r;
        EXPECT_EQ(zeilen[r][11], "-") << r;
    }
}
