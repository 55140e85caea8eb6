// The window catalogue over fixture catalogues: the start state, the search in the designation
// and the U_W bounds, insert into an empty user catalogue, copies from the DIN catalogue that
// report their result, renames that keep the old name when the file cannot be written, delete
// closing the editors and the data sheets of the window types, the refused close, the choice of
// one window, the insert list with its keys, and the info dialog.
#include "bauteil_katalog_umgebung.h"
#include "main/catalogues/fenster_info.h"
#include "main/report/ansichten.h"

#include <gtest/gtest.h>

namespace {

// Opens the window catalogue in the MDI client over the fixture files and keeps its window and
// dialog. The helpers below all go through dlg, so each test drives the dialog's own methods
// directly instead of clicking its buttons.
struct TFensterKatalogFenster : TKatalogeUmgebung {
    TDateiWindow* fenster = nullptr;
    TFensterDialog* dlg = nullptr;

    TFensterKatalogFenster() {
        // Verarbeiten after the open lets the queued events run, so the list is filled before any
        // test reads it.
        fenster = FensterKatalogOeffnen(Client());
        dlg = dynamic_cast<TFensterDialog*>(fenster->Dialog);
        Verarbeiten();
    }
    TSftTree& Liste() { return *dlg->Liste(); }
    // Checks exactly one of the four database radio buttons and then calls DatenbankWechseln, so
    // the radio states are already set when the list switches to that catalogue.
    void Datenbank(int id) {
        for (int k : {IDC_FK_DIN, IDC_FK_QKS, IDC_FK_ANWENDER, IDC_FK_ALT}) {
            static_cast<TRadioButton*>(dlg->Steuer(k))->SetCheck(k == id);
        }
        dlg->DatenbankWechseln();
    }
    // Selecting a row alone does not update the dialog. AuswahlAktualisieren brings Gewaehlt and
    // the button states in line with the list's selection, and the tests rely on both.
    void Zeile(int r) {
        Liste().Auswaehlen(r);
        dlg->AuswahlAktualisieren();
    }
    // Drops the list's last row, the insert row. An otherwise empty catalogue therefore gives an
    // empty vector while Zeilenzahl still returns 1.
    std::vector<std::string> Namen() { return Zeilennamen(Liste()); }
    bool Frei(int id) { return dlg->Steuer(id)->IsWindowEnabled(); }
    // Reads file 2, the user catalogue, from disk with a fresh catalogue. It shows what was
    // actually written, not what the shell holds in memory.
    std::vector<std::string> Anwender() const { return DateiNamen<TFensterDatei>(2); }
};

// Like NameUndSonstAbbruch, but every dialog other than the name prompt is confirmed with OK
// instead of cancelled.
TModalHaken NameUndSonstOk(const char* name) {
    return [name](TDialog& d) {
        if (dynamic_cast<TInputDialog*>(&d)) {
            Eingeben(d, name);
        } else {
            d.SendMessage(WM_COMMAND, IDOK, 0);
        }
    };
}

} // namespace

TEST(FensterKatalog, StartzustandSucheUndDatum) {
    TFensterKatalogFenster k;
    EXPECT_EQ(FensterKatalogOffen, 1);
    EXPECT_EQ(k.fenster->GetCaption(), "Fenster-Datenbank");
    // The DIN catalogue is shown first. Row 0 is Holzfenster, whose columns 2 to 4 show U_w 1.6
    // and g 0.6 with two decimals and joint class 2.
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Holzfenster", "Kunststoff"}));
    EXPECT_EQ(k.Liste().ZellText(0, 2), "1.60");
    EXPECT_EQ(k.Liste().ZellText(0, 3), "0.60");
    EXPECT_EQ(k.Liste().ZellText(0, 4), "2");
    EXPECT_EQ(k.Liste().ZellText(0, 5), "-");
    // In the DIN catalogue the editing buttons are disabled and only copy is enabled. Switching to
    // the user catalogue enables insert.
    for (int id : {IDC_FK_EINFUEGEN, IDC_FK_AENDERN, IDC_FK_LOESCHEN, IDC_FK_NAME_AENDERN}) {
        EXPECT_FALSE(k.Frei(id)) << id;
    }
    EXPECT_TRUE(k.Frei(IDC_FK_KOPIEREN));
    k.Datenbank(IDC_FK_ANWENDER);
    EXPECT_TRUE(k.Frei(IDC_FK_EINFUEGEN));
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Fenster A", "Fenster B"}));

    // U_W with the default bounds keeps 0 and 9.99; the name is looked for in the designation.
    static_cast<TCheckBox*>(k.dlg->Steuer(IDC_FK_U_AN))->Click();
    k.dlg->ListeFuellen();
    EXPECT_EQ(k.Namen().size(), 2u);
    static_cast<TCheckBox*>(k.dlg->Steuer(IDC_FK_NAME_AN))->Click();
    static_cast<TEdit*>(k.dlg->Steuer(IDC_FK_NAME))->SetText(Ansi("wärme").c_str());
    k.dlg->ListeFuellen();
    // The search ignores case and looks only in the designation. "wärme" finds Fenster B through
    // "Wärmeschutz B", while "fenster" finds nothing, although both names begin with "Fenster".
    EXPECT_EQ(k.Namen(), std::vector<std::string>{"Fenster B"});
    static_cast<TEdit*>(k.dlg->Steuer(IDC_FK_NAME))->SetText("fenster");
    k.dlg->ListeFuellen();
    EXPECT_TRUE(k.Namen().empty());

    const struct {
        int jahr, monat;
        const char* text;
    } daten[] = {{2001, 3, "03/2001"}, {1999, 11, "11/1999"}, {0, 5, "-"}};
    for (const auto& d : daten) {
        EXPECT_EQ(FensterDatumText(d.jahr, d.monat), d.text);
    }
}

TEST(FensterKatalog, EinfuegenInLeerenKatalogUndKopieren) {
    TFensterKatalogFenster k;
    // Empty the user catalogue first.
    k.Datenbank(IDC_FK_ANWENDER);
    // Rows 0 and 1 are both user windows. Deleting them with the question answered OK leaves only
    // the insert row.
    k.Zeile(0);
    k.Liste().AuswahlSetzen(1, true);
    k.dlg->AuswahlAktualisieren();
    {
        TMessageBoxProtokoll ok({IDOK});
        k.dlg->FensterLoeschen();
    }
    ASSERT_EQ(k.Liste().Zeilenzahl(), 1);
    // With the catalogue empty, the current key points at number 0, and the inserted window takes
    // that number.
    EXPECT_EQ(k.dlg->AktuellerSchluessel->Nummer, 0);
    {
        TModalSkript s(NameUndSonstOk("Neues Fenster"));
        k.dlg->FensterEinfuegen();
    }
    EXPECT_EQ(k.Namen(), std::vector<std::string>{"Neues Fenster"});
    // The new window gets group 0 and number 0. Its designation is its name, and its year lies
    // after 2000. Insert also opens one editor for it and writes the user file.
    const TRFenster* neu = k.dlg->Gewaehlt.at(0);
    EXPECT_EQ(neu->Schluessel.Nummer, 0);
    EXPECT_EQ(neu->Schluessel.Gruppe, 0);
    EXPECT_STREQ(neu->Bezeichnung, "Neues Fenster");
    EXPECT_GT(FensterJahr(*neu), 2000);
    ASSERT_EQ(FensterWindows.size(), 1u);
    EXPECT_EQ(k.Anwender(), std::vector<std::string>{"Neues Fenster"});

    // From the DIN catalogue: the copy goes into the user's file and says so.
    k.Datenbank(IDC_FK_DIN);
    // Row 1 of the DIN list is Kunststoff. The copy lands in the user file next to the inserted
    // window and is reported in one box.
    k.Zeile(1);
    {
        TMessageBoxProtokoll boxen;
        k.dlg->FensterKopieren();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, "Fenster wurde in die Anwender-Datenbank gespeichert!");
    }
    EXPECT_EQ(k.Namen().size(), 2u);
    EXPECT_EQ(k.Anwender(), (std::vector<std::string>{"Kunststoff", "Neues Fenster"}));

    // A file that cannot be written: copy and rename report it and change nothing.
    const std::string richtig = FensterKatalog->Pfad[2];
    FensterKatalog->Pfad[2] = k.u.verzeichnis.Datei("fehlt/fnst_anw.dat");
    {
        TMessageBoxProtokoll boxen;
        k.dlg->FensterKopieren();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(
            boxen.Aufrufe()[0].text,
            Ansi("Fenster wurde nicht eingefügt!\nDatei: ") + FensterKatalog->Pfad[2] +
                Ansi("\nDie Datei kann nicht gespeichert werden: der Ordner ist nicht vorhanden.\n"
                     "Prüfen Sie, ob der Ordner vorhanden und der Datenträger erreichbar ist, und "
                     "versuchen Sie es erneut."));
    }
    k.Datenbank(IDC_FK_ANWENDER);
    // After the failed copy the user list reads Kunststoff, Neues Fenster, so row 1 is the window
    // being renamed. Two boxes appear, and the second one reports the write error.
    k.Zeile(1);
    {
        TMessageBoxProtokoll boxen;
        TModalSkript s(NameUndSonstOk("Anderer Name"));
        k.dlg->FensterUmbenennen();
        ASSERT_EQ(boxen.Aufrufe().size(), 2u);
        EXPECT_EQ(
            boxen.Aufrufe()[1].text,
            Ansi("Änderungen wurden nicht gespeichert!\nDatei: ") + FensterKatalog->Pfad[2] +
                Ansi("\nDie Datei kann nicht gespeichert werden: der Ordner ist nicht vorhanden.\n"
                     "Prüfen Sie, ob der Ordner vorhanden und der Datenträger erreichbar ist, und "
                     "versuchen Sie es erneut."));
    }
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Kunststoff", "Neues Fenster"}));
    // Namensliste counts all catalogues: 2 DIN, 1 maker and 2 user windows give 5. This shows that
    // neither the failed copy nor the failed rename added or changed an entry.
    EXPECT_EQ(FensterKatalog->Namensliste.GetItemsInContainer(), 5);
    FensterKatalog->Pfad[2] = richtig;
    EXPECT_EQ(k.Anwender(), (std::vector<std::string>{"Kunststoff", "Neues Fenster"}));

    // A rename that is written: the designation stays.
    {
        TMessageBoxProtokoll boxen;
        TModalSkript s(NameUndSonstOk("Umbenannt"));
        k.dlg->FensterUmbenennen();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, LadeText(7571));
    }
    EXPECT_EQ(k.Anwender(), (std::vector<std::string>{"Kunststoff", "Umbenannt"}));
    EXPECT_STREQ(k.dlg->Gewaehlt.at(0)->Bezeichnung, "Neues Fenster");
}

TEST(FensterKatalog, LoeschenSchliesstEditorUndDatenblaetter) {
    TFensterKatalogFenster k;
    k.Datenbank(IDC_FK_ANWENDER);
    k.Zeile(0);
    // This opens an editor, a data sheet and an output window for Fenster A, counted in
    // FensterWindows, FensterDatenWindows and FnstAusDateiWindowOffen.
    k.dlg->FensterAendern();
    k.dlg->Datenblatt();
    k.dlg->FensterAusgeben();
    Verarbeiten();
    ASSERT_EQ(FensterWindows.size(), 1u);
    ASSERT_EQ(FensterDatenWindows.size(), 1u);
    EXPECT_EQ(FnstAusDateiWindowOffen, 1);
    // Marking the editor changed makes the delete question mention the unsaved changes in that
    // editor.
    static_cast<TFensterWindow*>(FensterWindows[0])->Dialog->Geaendert = 1;
    {
        TMessageBoxProtokoll boxen({IDOK});
        k.dlg->FensterLoeschen();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        // The question names the editor's unsaved changes, which the delete drops.
        EXPECT_EQ(boxen.Aufrufe()[0].text,
                  Ansi("Sie haben 1 Fenster ausgewählt.\nAusgewählte Fenster aus Datei löschen?"
                       "\n\nDie ungespeicherten Änderungen im geöffneten Editor von „Fenster A“ "
                       "gehen verloren."));
    }
    // The closes take effect only once the event loop has run, which is why the counters are read
    // after Verarbeiten.
    Verarbeiten();
    EXPECT_TRUE(FensterWindows.empty());
    EXPECT_TRUE(FensterDatenWindows.empty());
    EXPECT_EQ(FnstAusDateiWindowOffen, 0);
    EXPECT_EQ(k.Namen(), std::vector<std::string>{"Fenster B"});
    EXPECT_EQ(k.Anwender(), std::vector<std::string>{"Fenster B"});
    // The frame is repainted after all windows of the deleted record have closed.
    k.rahmen.Invalidate();
    Verarbeiten();
}

TEST(FensterKatalog, SchliessenBleibtOffenWennEinEditorAblehnt) {
    TFensterKatalogFenster k;
    // No Datenbank call is made here, so row 0 is the DIN window Holzfenster.
    k.Zeile(0);
    k.dlg->FensterAendern();
    Verarbeiten();
    ASSERT_EQ(FensterWindows.size(), 1u);
    auto* editor = static_cast<TFensterWindow*>(FensterWindows[0]);
    editor->Dialog->Geaendert = 1;
    {
        TMessageBoxProtokoll abbruch({IDCANCEL});
        // Cancel in the editor's save question stops the whole close. Schliessen returns false,
        // the catalogue stays open and the editor becomes the active MDI child.
        EXPECT_FALSE(k.fenster->Schliessen());
        ASSERT_EQ(abbruch.Aufrufe().size(), 1u);
        EXPECT_EQ(abbruch.Aufrufe()[0].caption, LadeText(7539));
    }
    EXPECT_EQ(FensterKatalogOffen, 1);
    EXPECT_EQ(k.Client().GetActiveMDIChild(), editor);
    {
        TMessageBoxProtokoll nein({IDNO});
        // No discards the editor's changes. The catalogue and the editor then close.
        EXPECT_TRUE(k.fenster->Schliessen());
    }
    Verarbeiten();
    EXPECT_EQ(FensterKatalogOffen, 0);
    EXPECT_TRUE(FensterWindows.empty());
}

TEST(FensterKatalog, WahlEinesFenstersUndEinfuegeliste) {
    // Only the catalogues are loaded here. FensterWaehlen opens its own modal choice dialog over
    // the frame.
    TKatalogeUmgebung u;
    // Choice of one: the insert row with a window refuses; one window ends with its key.
    TFensterSchluessel schluessel;
    std::vector<std::string> meldungen;
    {
        TModalSkript s([&](TDialog& d) {
            auto* w = dynamic_cast<TFensterWahlDialog*>(&d);
            ASSERT_NE(w, nullptr);
            // The choice list holds all five windows: 2 DIN, then 1 maker, then 2 user. Row 5 is
            // therefore the insert row.
            EXPECT_EQ(Zeilennamen(*w->Liste()).size(), 5u);
            w->Liste()->Auswaehlen(2);
            w->Liste()->AuswahlSetzen(5, true);
            w->AuswahlAktualisieren();
            TMessageBoxProtokoll boxen;
            // OK with the insert row in the choice shows one box and keeps the dialog open. The
            // second OK, with only row 2 chosen, returns the maker's window: database 1, number 0.
            d.SendMessage(WM_COMMAND, IDOK, 0);
            for (const auto& b : boxen.Aufrufe()) {
                meldungen.push_back(b.caption);
            }
            w->Liste()->Auswaehlen(2);
            w->AuswahlAktualisieren();
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        EXPECT_TRUE(FensterWaehlen(&u.rahmen, schluessel));
    }
    EXPECT_EQ(meldungen, std::vector<std::string>{Ansi("Fenster übernehmen")});
    EXPECT_EQ(schluessel.Datenbank, 1);
    EXPECT_EQ(schluessel.Nummer, 0);

    // Three windows at once: three rows with three keys; rows 1 and 2 removed leave row 0.
    std::vector<TFensterSchluessel> keys;
    bool bild = false;
    {
        TModalSkript s([&](TDialog& d) {
            auto* w = dynamic_cast<TFensterEinfuegenDialog*>(&d);
            if (!w) {
                d.SendMessage(WM_COMMAND, IDOK, 0);
                return;
            }
            EXPECT_EQ(w->Liste()->Ueberschrift(0), "Datenbank-Fenster");
            // Rows 0, 2 and 4 are Holzfenster, Alu thermisch and Fenster B. Each adds one row and
            // one key, and Fenster B ends up in row 2 with U_w 9.99.
            for (int r : {0, 2, 4}) {
                w->Liste()->AuswahlSetzen(r, true);
            }
            w->AuswahlAktualisieren();
            w->Hinzufuegen();
            TSftTree& a = *w->Auswahlliste();
            EXPECT_EQ(a.Zeilenzahl(), 3);
            EXPECT_EQ(w->Einfuegeschluessel.size(), 3u);
            EXPECT_EQ(a.ZellText(2, 1), "9.99");
            bild = BildSpeichern(*w, "fenstereinfuegen.png");
            a.AuswahlSetzen(1, true);
            // Removing selection rows 1 and 2 drops Alu thermisch and Fenster B, so only
            // Holzfenster remains.
            a.AuswahlSetzen(2, true);
            w->Entfernen();
            EXPECT_EQ(a.Zeilenzahl(), 1);
            EXPECT_EQ(a.ZellText(0, 0), "Holzfenster");
            // OK takes the window chosen in the catalogue list, as the choice does.
            w->Liste()->Auswaehlen(0);
            w->AuswahlAktualisieren();
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        EXPECT_TRUE(FensterSammeln(&u.rahmen, keys));
    }
    EXPECT_TRUE(bild);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].Datenbank, 0);
    EXPECT_EQ(keys[0].Nummer, 0);
}

TEST(FensterInfo, DatenbankKlassenUndNurLesen) {
    TKatalogUmgebung u;
    std::unique_ptr<TRFenster> f(NeuesFenster("Info", 1, 0, 1.3, 0.6, 3, "Bez Info", "Hersteller"));
    // A text line is added so the text field can be checked. Its trailing space is kept in the
    // display.
    f->Reserviert407[1] = 3;
    auto* t = new TTextString;
    TextKopieren(t->Text, sizeof t->Text, "Zeile eins ");
    f->Texte.Add(t);
    std::vector<std::string> gesehen;
    bool bild = false;
    // The script is shared by both runs. It records the caption, two combo texts, U_w, the text,
    // the id of the checked database radio (0 if none) and whether the fire control is enabled.
    // Only the first run saves a picture.
    auto skript = [&](TDialog& d) {
        gesehen.push_back(d.GetCaption());
        gesehen.push_back(static_cast<TComboBox*>(d.ChildWithId(IDC_FI_SCHALL))->GetTextString());
        gesehen.push_back(static_cast<TComboBox*>(d.ChildWithId(IDC_FI_BAUSTOFF))->GetTextString());
        gesehen.push_back(static_cast<TEdit*>(d.ChildWithId(IDC_FI_UW))->GetTextString());
        gesehen.push_back(static_cast<TEdit*>(d.ChildWithId(IDC_FI_TEXT))->GetTextString());
        int geprueft = 0;
        for (int id : {IDC_FI_DIN, IDC_FI_QKS, IDC_FI_ANWENDER, IDC_FI_ALT}) {
            if (static_cast<TRadioButton*>(d.ChildWithId(id))->GetCheck() == BF_CHECKED) {
                geprueft = id;
            }
        }
        gesehen.push_back(std::to_string(geprueft));
        gesehen.push_back(d.ChildWithId(IDC_FI_FEUER)->IsWindowEnabled() ? "an" : "aus");
        if (!bild) {
            bild = BildSpeichern(d, "fensterinfo.png");
        }
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    };
    {
        TModalSkript s(skript);
        // Database 1 checks the QKS radio. The last argument 1 gives the information caption and
        // disables the fire control.
        TFensterInfoDialog d(nullptr, IDD_FENSTERINFO, f.get(), 1);
        EXPECT_EQ(d.Execute(), IDCANCEL);
    }
    EXPECT_TRUE(bild);
    EXPECT_EQ(gesehen,
              (std::vector<std::string>{"Fenster - Information", "k.A.", "B1", "1.30",
                                        "Zeile eins ", std::to_string(IDC_FI_QKS), "aus"}));
    gesehen.clear();
    // Database -1 checks no radio. Together with argument 0 it gives the edit caption and an
    // enabled fire control.
    f->Schluessel.Datenbank = -1;
    {
        TModalSkript s(skript);
        TFensterInfoDialog d(nullptr, IDD_FENSTERINFO, f.get(), 0);
        d.Execute();
    }
    EXPECT_EQ(gesehen.front(), "Fenster bearbeiten");
    EXPECT_EQ(gesehen[5], "0");
    EXPECT_EQ(gesehen[6], "an");
}

TEST(FensterKatalog, InfoFuerJedesUndBild) {
    TFensterKatalogFenster k;
    // With two rows chosen, FensterInformationen opens the info dialog once for each, so the
    // script runs twice.
    k.Zeile(0);
    k.Liste().AuswahlSetzen(1, true);
    k.dlg->AuswahlAktualisieren();
    int laeufe = 0;
    {
        TModalSkript s([&](TDialog& d) {
            ++laeufe;
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        k.dlg->FensterInformationen();
    }
    EXPECT_EQ(laeufe, 2);
    k.Datenbank(IDC_FK_ANWENDER);
    EXPECT_TRUE(BildSpeichern(k.rahmen, "fensterkatalog.png"));
}
