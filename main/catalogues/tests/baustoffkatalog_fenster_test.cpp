// The material catalogue window over fixture catalogues: its start state and buttons, the
// criteria, the insert key from the insert row, insert, copy, change and delete with the file
// and both lists kept in step, the dates, the frame size from gebplan.ini, the stored widths and
// rectangle, and the refill on activation.
#include "katalog_umgebung.h"
#include "main/catalogues/baustoff_datensatz.h"

#include "platform/qt/fenster_rahmen.h"

#include <QCursor>
#include <QListWidget>
#include <QTest>
#include <ctime>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A catalogue window in an MDI frame over the standard catalogue.
struct TKatalogFenster {
    // Declared first, so the fixture folder is built before the frame and window, and members are
    // destroyed in reverse order, with the folder outliving the catalogue window that writes into
    // it.
    TKatalogUmgebung u;
    TMDIFrame rahmen{"viruzo", new TMDIClient};
    // Set by the constructor. dynamic_cast gives nullptr if the window's dialog is of another
    // type.
    TDateiWindow* fenster = nullptr;
    TBaustoffDialog* dlg = nullptr;

    // Order matters: the standard catalogue files are written into the fixture folder and read
    // before the window opens, so the first fill of the list already sees them. The frame is
    // sized, created and shown before the MDI child is opened in its client.
    TKatalogFenster() {
        Standardkatalog(u.verzeichnis.Pfad());
        u.KatalogLesen();
        // The size goes into Attr before Create, so the frame is created at 1024 x 700.
        rahmen.Attr.W = 1024;
        rahmen.Attr.H = 700;
        rahmen.Create();
        rahmen.ShowWindow(SW_SHOW);
        fenster = BaustoffKatalogOeffnen(*rahmen.GetMDIClient());
        dlg = dynamic_cast<TBaustoffDialog*>(fenster->Dialog);
        // Lets queued work run, so the list is filled and row 0 selected before a test inspects
        // the dialog.
        Verarbeiten();
    }
    // A test may close the catalogue window itself. The global is then null, and nothing is closed
    // a second time.
    ~TKatalogFenster() {
        if (BaustoffKatalogWindow) {
            static_cast<TMDIChild*>(BaustoffKatalogWindow)->Schliessen();
        }
        Verarbeiten();
    }
    // Dereferences dlg, so it needs a constructed fixture with a catalogue dialog.
    TSftTree& Liste() { return *dlg->Liste(); }
    // Sets all four catalogue radio buttons, with exactly one checked, then calls
    // DatenbankWechseln. Setting a check here does not switch the catalogue by itself; the dialog
    // reads the buttons only in that call.
    void Datenbank(int id) {
        for (int k : {IDC_BK_DIN, IDC_BK_QKS, IDC_BK_ANWENDER, IDC_BK_ALT}) {
            static_cast<TRadioButton*>(dlg->Steuer(k))->SetCheck(k == id);
        }
        dlg->DatenbankWechseln();
    }
    // Index 0 shows every group of the catalogue, as the start-state test shows with Gruppe(0).
    // GruppeWechseln applies the new selection.
    void Gruppe(int g) {
        static_cast<TListBox*>(dlg->Steuer(IDC_BK_GRUPPEN))->SetSelIndex(g);
        dlg->GruppeWechseln();
    }
    // AuswahlAktualisieren turns the list selection into Gewaehlt and AktuellerSchluessel. Tests
    // read these right after Zeile, so the call must follow Auswaehlen.
    void Zeile(int r) {
        Liste().Auswaehlen(r);
        dlg->AuswahlAktualisieren();
    }
    // Skips the last row, which is always the empty insert row. For example, with Zeilenzahl 4 it
    // returns the names of rows 0..2; with only the insert row left, it returns an empty vector.
    std::vector<std::string> Namen() {
        std::vector<std::string> n;
        for (int r = 0; r + 1 < Liste().Zeilenzahl(); ++r) {
            n.push_back(Liste().ZellText(r, 0));
        }
        return n;
    }
    bool Frei(int id) { return dlg->Steuer(id)->IsWindowEnabled(); }
};

// tm_mon counts from 0 and tm_year from 1900, so March 2004 gives *monat = 3 and the result 2004.
// localtime_r uses local time, the same calendar the record dates are compared against.
int Heute(int* monat) {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    *monat = t.tm_mon + 1;
    return t.tm_year + 1900;
}

// Fills a record dialog as the user would and presses OK.
void Ausfuellen(TDialog& d, const char* name, const char* lambda, const char* dicke) {
    // The texts go in exactly as a user would type them; the dialog does its own conversion to
    // numbers on OK.
    static_cast<TEdit*>(d.ChildWithId(IDC_BI_NAME))->SetText(name);
    static_cast<TEdit*>(d.ChildWithId(IDC_BI_LAMBDA))->SetText(lambda);
    static_cast<TEdit*>(d.ChildWithId(IDC_BI_DICKE))->SetText(dicke);
    // OK is sent as WM_COMMAND so the dialog's own OK path runs and closes it, as a button press
    // would.
    d.SendMessage(WM_COMMAND, IDOK, 0);
}

} // namespace

TEST(BaustoffKatalog, StartzustandKnoepfeUndListe) {
    TKatalogFenster k;
    // Is 1 while the catalogue window is open. The size test expects it to drop to 0 after
    // Schliessen.
    EXPECT_EQ(BaustoffKatalogOffen, 1);
    EXPECT_EQ(k.fenster->GetCaption(), "Baustoff-Datenbank");
    // DIN is shown, with the insert row at the end; the first row is selected.
    EXPECT_EQ(k.Namen(),
              (std::vector<std::string>{"Kalkputz", "Kalksandstein 1800", "Luftschicht ruhend"}));
    // Row 3 is the insert row behind the three DIN materials; its name cell is empty.
    EXPECT_EQ(k.Liste().ZellText(3, 0), "");
    EXPECT_EQ(k.Liste().Auswahl(), 0);
    ASSERT_EQ(k.dlg->Gewaehlt.size(), 1u);
    EXPECT_STREQ(k.dlg->Gewaehlt[0]->Name, "Kalkputz");
    // The air layer is a system material.
    EXPECT_EQ(k.Liste().ZellText(2, 4), "-");
    // For the system material, column 4 (lambda) shows "-" and column 5 shows R with three
    // decimals.
    EXPECT_EQ(k.Liste().ZellText(2, 5), "0.200");
    // In the DIN catalogue only copying is offered: insert, change and delete stay disabled.
    EXPECT_FALSE(k.Frei(IDC_BK_EINFUEGEN));
    EXPECT_FALSE(k.Frei(IDC_BK_AENDERN));
    EXPECT_FALSE(k.Frei(IDC_BK_LOESCHEN));
    EXPECT_TRUE(k.Frei(IDC_BK_KOPIEREN));

    // The user catalogue: change and delete; insert only with a group chosen.
    k.Datenbank(IDC_BK_ANWENDER);
    // Ansi turns the literal into the catalogue's ANSI encoding, so names with umlauts or ß
    // compare byte for byte with the list cells.
    EXPECT_EQ(k.Namen(),
              (std::vector<std::string>{Ansi("Außenputz"), "Mineralwolle", "Bitumenbahn"}));
    // Column 9 is the date as MM/YYYY with a two-digit month, the format BaustoffZellen gives, for
    // example "04/2003".
    EXPECT_EQ(k.Liste().ZellText(0, 9), "04/2003");
    EXPECT_EQ(k.Liste().ZellText(2, 6), "-");
    EXPECT_FALSE(k.Frei(IDC_BK_EINFUEGEN));
    EXPECT_TRUE(k.Frei(IDC_BK_AENDERN));
    EXPECT_TRUE(k.Frei(IDC_BK_LOESCHEN));
    // Choosing group 5 both enables insert and filters the list to that group's one material.
    // Choosing group 0 again disables insert.
    k.Gruppe(5);
    EXPECT_TRUE(k.Frei(IDC_BK_EINFUEGEN));
    EXPECT_EQ(k.Namen(), std::vector<std::string>{"Mineralwolle"});
    k.Gruppe(0);
    EXPECT_FALSE(k.Frei(IDC_BK_EINFUEGEN));
    // The popup follows the same rules.
    TCommandEnabler einfuegen(CM_BK_EINFUEGEN);
    // The popup's insert command asks the dialog through WM_COMMAND_ENABLE and gets the same
    // answer as the button: group 0 means disabled.
    k.dlg->SendMessage(WM_COMMAND_ENABLE, 0, LPARAM(&einfuegen));
    EXPECT_FALSE(einfuegen.Freigegeben());

    // Alphabetical order.
    static_cast<TRadioButton*>(k.dlg->Steuer(IDC_BK_STANDARD))->SetCheck(BF_UNCHECKED);
    // The sort radios are read only when the list is filled. ListeFuellen is called explicitly
    // after both are switched.
    static_cast<TRadioButton*>(k.dlg->Steuer(IDC_BK_ALPHABET))->SetCheck(BF_CHECKED);
    k.dlg->ListeFuellen();
    EXPECT_EQ(k.Namen(),
              (std::vector<std::string>{Ansi("Außenputz"), "Bitumenbahn", "Mineralwolle"}));
    // Saves a picture of the whole frame; the test only checks that writing the file succeeds.
    EXPECT_TRUE(BildSpeichern(k.rahmen, "baustoffkatalog_fixture.png"));
}

TEST(BaustoffKatalog, KriterienAnklickenSuchenUndZuruecksetzen) {
    TKatalogFenster k;
    k.Datenbank(IDC_BK_ANWENDER);
    auto* an = static_cast<TCheckBox*>(k.dlg->Steuer(IDC_BK_LAMBDA_AN));
    auto* min = static_cast<TEdit*>(k.dlg->Steuer(IDC_BK_LAMBDA_MIN));
    auto* max = static_cast<TEdit*>(k.dlg->Steuer(IDC_BK_LAMBDA_MAX));
    // Before the box is ticked, the lambda edits are disabled and hold the reset texts "0.000" and
    // "999.9".
    EXPECT_FALSE(min->IsWindowEnabled());
    EXPECT_EQ(min->GetTextString(), "0.000");
    EXPECT_EQ(max->GetTextString(), "999.9");
    an->Click();
    EXPECT_TRUE(min->IsWindowEnabled());
    // Ticking does not refill; "Suchen" does.
    min->SetText("0.04");
    max->SetText("0.17");
    // Typed limits change nothing yet: all three user materials are still shown.
    EXPECT_EQ(k.Namen().size(), 3u);
    static_cast<TButton*>(k.dlg->Steuer(IDC_BK_SUCHEN))->Click();
    // With 0.04 ≤ lambda ≤ 0.17, Außenputz drops out and the other two stay, in their original
    // order.
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Mineralwolle", "Bitumenbahn"}));
    // Clearing it writes the reset texts back, disables the edits and refills.
    an->Click();
    EXPECT_EQ(min->GetTextString(), "0.000");
    EXPECT_FALSE(max->IsWindowEnabled());
    EXPECT_EQ(k.Namen().size(), 3u);

    // The maker in the maker's catalogue.
    k.Datenbank(IDC_BK_QKS);
    // Maker search is a case-insensitive substring match. "nord" finds one QKS material and "sued"
    // none.
    static_cast<TCheckBox*>(k.dlg->Steuer(IDC_BK_HERSTELLER_AN))->Click();
    static_cast<TEdit*>(k.dlg->Steuer(IDC_BK_HERSTELLER))->SetText("nord");
    k.dlg->ListeFuellen();
    EXPECT_EQ(k.Namen(), std::vector<std::string>{"EPS 035"});
    static_cast<TEdit*>(k.dlg->Steuer(IDC_BK_HERSTELLER))->SetText("sued");
    k.dlg->ListeFuellen();
    EXPECT_TRUE(k.Namen().empty());
    // With no record shown the insert row is row 0 and its key number 0.
    EXPECT_EQ(k.Liste().Zeilenzahl(), 1);
    // With no record shown, the key is the one EinfuegeSchluessel builds from an empty list:
    // catalogue -1 and number 0.
    EXPECT_EQ(k.dlg->AktuellerSchluessel.Nummer, 0);
    EXPECT_EQ(k.dlg->AktuellerSchluessel.Datenbank, -1);

    // A criterion edit with the focus makes "Suchen" the default button.
    k.dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BK_HERSTELLER, EN_SETFOCUS),
                       LPARAM(k.dlg->Steuer(IDC_BK_HERSTELLER)->GetHandle()));
    // While a criterion edit has focus, "Suchen" is the default button. Losing focus hands the
    // default back.
    EXPECT_TRUE(static_cast<TButton*>(k.dlg->Steuer(IDC_BK_SUCHEN))->IsDefault());
    k.dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BK_HERSTELLER, EN_KILLFOCUS),
                       LPARAM(k.dlg->Steuer(IDC_BK_HERSTELLER)->GetHandle()));
    EXPECT_FALSE(static_cast<TButton*>(k.dlg->Steuer(IDC_BK_SUCHEN))->IsDefault());
}

TEST(BaustoffKatalog, EinfuegenAusDerEinfuegezeileUndVorEinemBaustoff) {
    TKatalogFenster k;
    k.Datenbank(IDC_BK_ANWENDER);
    k.Gruppe(5);
    // The insert row: group 5, subgroup 0, the number after Mineralwolle.
    k.Zeile(1);
    EXPECT_EQ(k.dlg->AktuellerSchluessel.Gruppe, 5);
    EXPECT_EQ(k.dlg->AktuellerSchluessel.Nummer, 2);
    // Counts how often the script ran, which proves exactly one record dialog opened.
    int offene = 0;
    {
        // The script answers each modal dialog while it is alive. The braces limit it to this one
        // insert.
        TModalSkript s([&](TDialog& d) {
            ++offene;
            EXPECT_EQ(d.GetResId(), IDD_BAUSTOFF_INFO);
            Ausfuellen(d, "Holzfaser", "0.045", "80");
        });
        k.dlg->BaustoffEinfuegen();
    }
    EXPECT_EQ(offene, 1);
    // The new material appears where the insert row was and is selected, at row 1.
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Mineralwolle", "Holzfaser"}));
    EXPECT_EQ(k.Liste().Auswahl(), 1);
    const TBaustoff* neu = k.dlg->Gewaehlt.at(0);
    // The record gets the user catalogue (2), the insert row's number 2, Grafiknummer 5
    // (SchraffurNummer(0), the first hatch entry), c = 1500 and today's month and year.
    EXPECT_EQ(neu->Schluessel.Datenbank, 2);
    EXPECT_EQ(neu->Schluessel.Nummer, 2);
    EXPECT_EQ(neu->Grafiknummer, 5);
    EXPECT_DOUBLE_EQ(neu->c, 1500);
    EXPECT_DOUBLE_EQ(neu->Lambda, 0.045);
    int monat = 0;
    const int jahr = Heute(&monat);
    EXPECT_EQ(neu->Jahr, jahr);
    EXPECT_EQ(neu->Monat, monat);
    // Four names in the user file on disk show the insert was written at once, not only kept in
    // memory.
    EXPECT_EQ(k.u.AnwenderDatei().size(), 4u);

    // Before a material: it takes that material's number, which moves up.
    k.Zeile(0);
    {
        TModalSkript s([](TDialog& d) { Ausfuellen(d, "Glaswolle", "0.032", "60"); });
        k.dlg->BaustoffEinfuegen();
    }
    EXPECT_EQ(k.Namen(), (std::vector<std::string>{"Glaswolle", "Mineralwolle", "Holzfaser"}));
    EXPECT_EQ(k.dlg->Gewaehlt.at(0)->Schluessel.Nummer, 1);
    // A separate read of the file confirms the renumbering reached the disk, not only the shown
    // list.
    TBaustoffDatei datei(k.u.verzeichnis.Pfad());
    ASSERT_EQ(datei.Oeffnen(2), 0);
    std::vector<std::pair<std::string, int>> gruppe5;
    for (const TBaustoff* b : datei.Liste) {
        if (b->Schluessel.Gruppe == 5) {
            gruppe5.push_back({b->Name, b->Schluessel.Nummer});
        }
    }
    EXPECT_EQ(gruppe5, (std::vector<std::pair<std::string, int>>{
                           {"Glaswolle", 1}, {"Mineralwolle", 2}, {"Holzfaser", 3}}));
    // The name index and the record list must always hold the same count after an insert.
    EXPECT_EQ(BaustoffKatalog->Namensliste.GetItemsInContainer(),
              BaustoffKatalog->Liste.GetItemsInContainer());

    // Abbruch inserts nothing; two rows selected ask for exactly one.
    {
        // Cancel in the record dialog leaves the list at three materials.
        TModalSkript s([](TDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL, 0); });
        k.dlg->BaustoffEinfuegen();
    }
    EXPECT_EQ(k.Namen().size(), 3u);
    // Adds row 1 to the selection, giving two selected rows. BaustoffEinfuegen then shows a
    // message box instead of the record dialog.
    k.Liste().AuswahlSetzen(1, true);
    k.dlg->AuswahlAktualisieren();
    TMessageBoxProtokoll boxen;
    k.dlg->BaustoffEinfuegen();
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].caption, Ansi("Baustoff einfügen"));
}

TEST(BaustoffKatalog, EinfuegenDasNichtGespeichertWirdLaesstAllesWieEsWar) {
    TKatalogFenster k;
    k.Datenbank(IDC_BK_ANWENDER);
    k.Gruppe(5);
    k.Zeile(1);
    // The path of catalogue 2 is swapped for one inside a missing folder, so the save fails; it is
    // put back at the end.
    const std::string richtig = BaustoffKatalog->Pfad[2];
    BaustoffKatalog->Pfad[2] = k.u.verzeichnis.Datei("fehlt/bs_anw.dat");
    TMessageBoxProtokoll boxen;
    {
        TModalSkript s([](TDialog& d) { Ausfuellen(d, "Holzfaser", "0.045", "80"); });
        k.dlg->BaustoffEinfuegen();
    }
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    // The message names the file and the cause, followed by the advice text.
    EXPECT_EQ(
        boxen.Aufrufe()[0].text,
        Ansi("Baustoff wurde nicht eingefügt!\nDatei: ") + BaustoffKatalog->Pfad[2] +
            Ansi("\nDie Datei kann nicht gespeichert werden: der Ordner ist nicht vorhanden.\n"
                 "Prüfen Sie, ob der Ordner vorhanden und der Datenträger erreichbar ist, und "
                 "versuchen Sie es erneut."));
    // Both lists keep the 7 records loaded before the attempt, so the failed insert is fully
    // rolled back in memory too.
    EXPECT_EQ(BaustoffKatalog->Liste.GetItemsInContainer(), 7);
    EXPECT_EQ(BaustoffKatalog->Namensliste.GetItemsInContainer(), 7);
    // Restored before the fixture closes the window, so later writes use the real user file.
    BaustoffKatalog->Pfad[2] = richtig;
}

TEST(BaustoffKatalog, KopierenInnerhalbUndAusDemDinKatalog) {
    TKatalogFenster k;
    int monat = 0;
    const int jahr = Heute(&monat);

    // From DIN: subgroup 0, number = every loaded material, no dialog, the source's date.
    k.Zeile(1);
    TMessageBoxProtokoll boxen;
    // Copying out of DIN opens no dialog; it reports with an information box.
    k.dlg->BaustoffKopieren();
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text, "Baustoff wurde in Anwender-Datenbank gespeichert!");
    EXPECT_EQ(boxen.Aufrufe()[0].caption, "Baustoff speichern");
    EXPECT_EQ(boxen.Aufrufe()[0].type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
    // The list still shows DIN.
    EXPECT_EQ(k.Namen().size(), 3u);
    const TBaustoff* kopie = BaustoffKatalog->Liste.FirstThat([](const TBaustoff& b) {
        return b.Schluessel.Datenbank == 2 && std::string(b.Name) == "Kalksandstein 1800";
    });
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->Schluessel.Untergruppe, 0);
    // Seven materials were loaded before the copy, so its number is 7.
    EXPECT_EQ(kopie->Schluessel.Nummer, 7);
    // The DIN source has no date (Jahr 0), and the copy keeps it. A copy made within the user
    // catalogue gets today's date instead.
    EXPECT_EQ(kopie->Jahr, 0);
    EXPECT_EQ(k.u.AnwenderDatei().size(), 4u);

    // Within the user catalogue: right after its source, with today's date.
    k.Datenbank(IDC_BK_ANWENDER);
    // Außenputz is selected. A copy within the user catalogue opens the record dialog, which OK
    // accepts unchanged.
    k.Zeile(0);
    {
        TModalSkript s([](TDialog& d) { d.SendMessage(WM_COMMAND, IDOK, 0); });
        k.dlg->BaustoffKopieren();
    }
    // The earlier DIN copy now shows in the user list too. The new copy sits directly after its
    // source and is selected.
    EXPECT_EQ(k.Namen(),
              (std::vector<std::string>{Ansi("Außenputz"), Ansi("Außenputz"), "Kalksandstein 1800",
                                        "Mineralwolle", "Bitumenbahn"}));
    EXPECT_EQ(k.Liste().Auswahl(), 1);
    const TBaustoff* zweite = k.dlg->Gewaehlt.at(0);
    EXPECT_EQ(zweite->Schluessel.Nummer, 2);
    EXPECT_EQ(zweite->Jahr, jahr);
    EXPECT_EQ(zweite->Monat, monat);
    // Five names on disk: three from the start, the DIN copy and this copy.
    EXPECT_EQ(k.u.AnwenderDatei().size(), 5u);
}

// A DIN material copied with the mouse ("Kopieren") into a user catalogue that cannot be
// written: the message names the user's file and the cause, as every other catalogue save
// does, and neither the lists nor the file hold the copy.
TEST(BaustoffKatalog, KopieAusDemDinKatalogDieNichtGespeichertWirdNenntDateiUndGrund) {
    // Each case breaks the save in its own way and expects its own cause text in the message.
    struct TFall {
        const char* name;
        bool ordnerGesperrt; // else a file stands where the folder should be
        const char* grund;
    } const faelle[] = {
        {"Datei statt Ordner", false, "der Ordner ist nicht vorhanden."},
        {"Ordner ohne Schreibrecht", true, "keine Berechtigung zum Schreiben."},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // geteuid 0 means root, for whom a mode without write rights does not block writing, so
        // that case is skipped.
        if (f.ordnerGesperrt && ::geteuid() == 0) {
            // root writes into any folder
            continue;
        }
        TKatalogFenster k;
        const std::string richtig = BaustoffKatalog->Pfad[2];
        // The real file's text before the attempt, compared afterwards to show it was not touched.
        const std::string vorher = DateiAlsText(richtig);
        if (f.ordnerGesperrt) {
            // Mode 0500 leaves the folder readable and searchable but not writable for its owner.
            // The mode is set back to 0700 after the click.
            ASSERT_EQ(::chmod(k.u.verzeichnis.Pfad().c_str(), 0500), 0);
        } else {
            // A plain file named "eigene" takes the place of the folder. A file under eigene/ can
            // then never be created, which is reported as a missing folder.
            TextAlsDatei(k.u.verzeichnis.Datei("eigene"), "keine Ordner");
            BaustoffKatalog->Pfad[2] = k.u.verzeichnis.Datei("eigene/bs_anw.dat");
        }
        const std::string datei = BaustoffKatalog->Pfad[2];
        const int anzahl = BaustoffKatalog->Liste.GetItemsInContainer();

        // "Kalksandstein 1800" of the DIN list chosen with the mouse, then "Kopieren".
        TRect r;
        // The click goes 20 pixels right and 4 down from the cell's corner, inside row 1, column
        // 0.
        ASSERT_TRUE(k.Liste().ZellRechteck(1, 0, r));
        QTest::mouseClick(static_cast<QWidget*>(k.Liste().GetHandle()), Qt::LeftButton, {},
                          QPoint(r.left + 20, r.top + 4));
        // Lets the click reach the list, so the selection is in Gewaehlt before it is checked.
        Verarbeiten();
        ASSERT_EQ(k.dlg->Gewaehlt.size(), 1u);
        EXPECT_STREQ(k.dlg->Gewaehlt[0]->Name, "Kalksandstein 1800");
        TMessageBoxProtokoll boxen;
        auto* kopieren = static_cast<QWidget*>(k.dlg->Steuer(IDC_BK_KOPIEREN)->GetHandle());
        QTest::mouseClick(kopieren, Qt::LeftButton, {}, kopieren->rect().center());
        Verarbeiten();
        ::chmod(k.u.verzeichnis.Pfad().c_str(), 0700);

        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        // The box text is ANSI; it is turned into UTF-8 to compare with the UTF-8 literals.
        const std::string text = AnsiNachUtf8(boxen.Aufrufe()[0].text);
        // rfind with position 0 only finds a match at the start, so this checks that the text
        // begins with the expected line.
        EXPECT_EQ(text.rfind("Fehler! Baustoff konnte nicht gespeichert werden!\nDatei: " + datei +
                                 "\nDie Datei kann nicht gespeichert werden: " + f.grund,
                             0),
                  0u)
            << text;
        EXPECT_EQ(boxen.Aufrufe()[0].caption, "Baustoff speichern");
        // A failure uses a warning icon, where a successful copy used the information icon.
        EXPECT_EQ(boxen.Aufrufe()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
        EXPECT_EQ(BaustoffKatalog->Liste.GetItemsInContainer(), anzahl);
        // The real user file keeps its text from before the copy.
        EXPECT_EQ(DateiAlsText(richtig), vorher);
        BaustoffKatalog->Pfad[2] = richtig;
    }
}

TEST(BaustoffKatalog, AendernBehaeltDasDatumUndSortiertDenNamen) {
    TKatalogFenster k;
    k.Datenbank(IDC_BK_ANWENDER);
    // Row 2 is Bitumenbahn.
    k.Zeile(2);
    {
        TModalSkript s([](TDialog& d) {
            static_cast<TEdit*>(d.ChildWithId(IDC_BI_NAME))->SetText("Abdichtung");
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        k.dlg->BaustoffAendern();
    }
    const TBaustoff* m = k.dlg->Gewaehlt.at(0);
    EXPECT_STREQ(m->Name, "Abdichtung");
    // Changing keeps the stored date: Jahr stays 0, unlike insert and copy, which stamp today.
    EXPECT_EQ(m->Jahr, 0);
    // The name index is sorted by name, so "Abdichtung" moves to its front.
    EXPECT_STREQ(BaustoffKatalog->Namensliste[0].Zeiger->Name, "Abdichtung");
    // The file keeps key order, so the renamed record stays third there.
    EXPECT_EQ(k.u.AnwenderDatei(),
              (std::vector<std::string>{Ansi("Außenputz"), "Mineralwolle", "Abdichtung"}));

    // A file that cannot be written: the message, and the catalogue keeps the old values.
    BaustoffKatalog->Pfad[2] = k.u.verzeichnis.Datei("fehlt/bs_anw.dat");
    TMessageBoxProtokoll boxen;
    {
        TModalSkript s([](TDialog& d) {
            static_cast<TEdit*>(d.ChildWithId(IDC_BI_NAME))->SetText("Zwischenname");
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        k.dlg->BaustoffAendern();
    }
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(
        boxen.Aufrufe()[0].text,
        Ansi("Änderungen wurden nicht gespeichert!\nDatei: ") + BaustoffKatalog->Pfad[2] +
            Ansi("\nDie Datei kann nicht gespeichert werden: der Ordner ist nicht vorhanden.\n"
                 "Prüfen Sie, ob der Ordner vorhanden und der Datenträger erreichbar ist, und "
                 "versuchen Sie es erneut."));
    // A failed save keeps the old name in the list; "Zwischenname" never appears.
    EXPECT_EQ(k.Namen(),
              (std::vector<std::string>{Ansi("Außenputz"), "Mineralwolle", "Abdichtung"}));
    // Both lists stay at their 7 records after the failed change.
    EXPECT_EQ(BaustoffKatalog->Namensliste.GetItemsInContainer(), 7);

    // A double click changes only in the user catalogue.
    int offene = 0;
    // Without braces the script stays alive to the end of the test, so it covers both double
    // clicks.
    TModalSkript s([&](TDialog& d) {
        ++offene;
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    // A double-click notification from the list opens the change dialog in the user catalogue.
    k.dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BK_LISTE, BLN_ZELLE_DOPPELKLICK),
                       LPARAM(k.Liste().GetHandle()));
    EXPECT_EQ(offene, 1);
    k.Datenbank(IDC_BK_DIN);
    k.dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BK_LISTE, BLN_ZELLE_DOPPELKLICK),
                       LPARAM(k.Liste().GetHandle()));
    // In DIN the double click opens nothing, so the count stays at 1.
    EXPECT_EQ(offene, 1);
}

TEST(BaustoffKatalog, LoeschenFragtUndSchreibtDieDatei) {
    TKatalogFenster k;
    k.Datenbank(IDC_BK_ANWENDER);
    k.Zeile(0);
    // Adds Bitumenbahn to the selected Außenputz, giving two selected materials.
    k.Liste().AuswahlSetzen(2, true);
    k.dlg->AuswahlAktualisieren();
    ASSERT_EQ(k.dlg->Gewaehlt.size(), 2u);
    {
        // The recorder answers the question with Cancel. The question names the count of selected
        // materials.
        TMessageBoxProtokoll abbruch({IDCANCEL});
        k.dlg->BaustoffeLoeschen();
        ASSERT_EQ(abbruch.Aufrufe().size(), 1u);
        EXPECT_EQ(abbruch.Aufrufe()[0].text, Ansi("Sie haben 2 Baustoff(e) ausgewählt.\n"
                                                  "Ausgewählte Baustoffe aus Datei löschen?"));
    }
    // After Cancel the file still holds all three names.
    EXPECT_EQ(k.u.AnwenderDatei().size(), 3u);
    {
        TMessageBoxProtokoll ok({IDOK});
        k.dlg->BaustoffeLoeschen();
    }
    EXPECT_EQ(k.Namen(), std::vector<std::string>{"Mineralwolle"});
    EXPECT_EQ(k.u.AnwenderDatei(), std::vector<std::string>{"Mineralwolle"});
    // Both lists drop from 7 to 5, so the deletion keeps them in step.
    EXPECT_EQ(BaustoffKatalog->Liste.GetItemsInContainer(), 5);
    EXPECT_EQ(BaustoffKatalog->Namensliste.GetItemsInContainer(), 5);

    // Nothing chosen (the insert row): the message.
    k.Zeile(1);
    TMessageBoxProtokoll boxen;
    k.dlg->BaustoffeLoeschen();
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text, Ansi("Kein Baustoff ausgewählt!"));
}

TEST(BaustoffKatalog, InformationZeigtJedenInSeinemDialogBisAbbruch) {
    TKatalogFenster k;
    // Rows are selected in the order 1, 2, 0.
    k.Zeile(1);
    k.Liste().AuswahlSetzen(2, true);
    k.Liste().AuswahlSetzen(0, true);
    k.dlg->AuswahlAktualisieren();
    std::vector<int> dialoge;
    {
        TModalSkript s([&](TDialog& d) {
            dialoge.push_back(d.GetResId());
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        k.dlg->BaustoffInformationen();
    }
    // Dialogs come in row order (0, 1, 2), not selection order. Row 2, the air layer, is a system
    // material and gets IDD_BAUSTOFF_SYSTEM.
    EXPECT_EQ(dialoge,
              (std::vector<int>{IDD_BAUSTOFF_INFO, IDD_BAUSTOFF_INFO, IDD_BAUSTOFF_SYSTEM}));
    dialoge.clear();
    {
        TModalSkript s([&](TDialog& d) {
            dialoge.push_back(d.GetResId());
            // Cancel in the second dialog ends the run, so the third never opens.
            d.SendMessage(WM_COMMAND, dialoge.size() == 2 ? IDCANCEL : IDOK, 0);
        });
        k.dlg->BaustoffInformationen();
    }
    EXPECT_EQ(dialoge.size(), 2u);
}

TEST(BaustoffKatalog, RahmengroesseSpaltenbreitenUndRechteck) {
    // Default sizes of the two font classes; a stored rectangle gives only the size.
    EXPECT_EQ(KatalogFenstergroesse("", false), TSize(540, 450));
    EXPECT_EQ(KatalogFenstergroesse("", true), TSize(720, 600));
    EXPECT_EQ(KatalogFenstergroesse("100,100,900,700", false), TSize(800, 600));
    EXPECT_EQ(KatalogFenstergroesse("100,100", false), TSize(0, 0));
    // Hand-edited rectangles at the ends of the int range: sizes cut to 0 .. 16384.
    EXPECT_EQ(KatalogFenstergroesse("-2147483648,0,2147483647,10", false), TSize(16384, 10));
    // Right below left and bottom above top would give negative sizes, which are cut to 0.
    EXPECT_EQ(KatalogFenstergroesse("2147483647,2147483647,-2147483648,-2147483648", false),
              TSize(0, 0));
    EXPECT_EQ(KatalogWachstum(600, 450, false), TSize(68, 27));
    EXPECT_EQ(KatalogWachstum(712, 568, true), TSize(0, 0));

    TKatalogUmgebung u;
    Standardkatalog(u.verzeichnis.Pfad());
    u.KatalogLesen();
    TMDIFrame rahmen("viruzo", new TMDIClient);
    rahmen.Attr.W = 1024;
    rahmen.Attr.H = 740;
    rahmen.Create();
    // Written before opening, so the window takes its size from this stored rectangle.
    WritePrivateProfileString("Einstellungen", "BaustoffDateiWindow", "100,100,900,700",
                              kGebplanIni);
    TDateiWindow* f = BaustoffKatalogOeffnen(*rahmen.GetMDIClient());
    ASSERT_NE(f, nullptr);
    // The window opens at 20, 20 and not at the stored 100, 100: only the stored size is used.
    EXPECT_EQ(f->Attr.X, 20);
    EXPECT_EQ(f->Attr.Y, 20);
    EXPECT_EQ(f->Attr.W, 800);
    EXPECT_EQ(f->Attr.H, 600);
    // Opening again raises the same window.
    EXPECT_EQ(BaustoffKatalogOeffnen(*rahmen.GetMDIClient()), f);

    auto* dlg = static_cast<TBaustoffDialog*>(f->Dialog);
    // Column 0 is set to 150 before closing. On close the widths are stored, and column 1 keeps
    // 125.
    dlg->Liste()->SpaltenbreiteSetzen(0, 150);
    // Closing resets both globals, BaustoffKatalogOffen to 0 and BaustoffKatalogWindow to null.
    EXPECT_TRUE(f->Schliessen());
    Verarbeiten();
    EXPECT_EQ(BaustoffKatalogOffen, 0);
    EXPECT_EQ(BaustoffKatalogWindow, nullptr);
    char puffer[100];
    GetPrivateProfileString("Einstellungen", "BaustoffDateiWindowSp", "", puffer, sizeof puffer,
                            kGebplanIni);
    EXPECT_EQ(std::string(puffer).substr(0, 8), "150,125,");
    GetPrivateProfileString("Einstellungen", "BaustoffDateiWindow", "", puffer, sizeof puffer,
                            kGebplanIni);
    // Closing also overwrites the stored rectangle with the window's current one.
    EXPECT_NE(std::string(puffer), "100,100,900,700");

    // Large fonts.
    BildschirmSetzen(1024, 768, 19);
    // A null value removes the stored key, so the window falls back to its default size.
    WritePrivateProfileString("Einstellungen", "BaustoffWahlWindow", nullptr, kGebplanIni);
    TBaustoffSchluessel s;
    TDateiWindow gross(rahmen.GetMDIClient(), "", new TBaustoffWahlDialog(nullptr, 7777, &s), 0);
    EXPECT_EQ(gross.Attr.W, 720);
    EXPECT_EQ(gross.Attr.H, 600);
    BildschirmSetzen(1024, 768, 16);
}

TEST(BaustoffKatalog, AktivierenFuelltDieListeNeu) {
    TKatalogFenster k;
    EXPECT_EQ(k.Namen().size(), 3u);
    // A DIN material arrives from elsewhere.
    ASSERT_EQ(BaustoffKatalog->Einfuegen(NeuerBaustoff("Beton", 0, 2, 1, 200, 2.1, 2400, 70, 150)),
              1);
    EXPECT_EQ(k.Namen().size(), 3u);
    // Activation with the window's own handle refills the list, which then shows the fourth DIN
    // material.
    k.fenster->SendMessage(WM_MDIACTIVATE, WPARAM(nullptr), LPARAM(k.fenster->GetHandle()));
    EXPECT_EQ(k.Namen().size(), 4u);
}

// The user's own click on a group shows that group's materials at once; the list's popup
// menu opens where the mouse clicked.
TEST(BaustoffKatalog, GruppenklickUndMenueAmMauszeiger) {
    TKatalogFenster k;
    k.Datenbank(IDC_BK_ANWENDER);
    auto* gruppen = static_cast<TListBox*>(k.dlg->Steuer(IDC_BK_GRUPPEN));
    // The group list's handle is a QListWidget, so its rows can be clicked with QTest.
    auto* gl = static_cast<QListWidget*>(static_cast<QWidget*>(gruppen->GetHandle()));
    for (int g : {5, 7, 0}) {
        QModelIndex i = gl->model()->index(g, 0);
        // Scrolls the row into view, so visualRect gives a point the click can actually hit.
        gl->scrollTo(i);
        QTest::mouseClick(gl->viewport(), Qt::LeftButton, {}, gl->visualRect(i).center());
        Verarbeiten();
        EXPECT_EQ(gruppen->GetSelIndex(), g);
        // Each click on a group refills at once, unlike the criteria, which wait for "Suchen".
        EXPECT_EQ(k.Namen(), g == 5   ? std::vector<std::string>{"Mineralwolle"}
                             : g == 7 ? std::vector<std::string>{"Bitumenbahn"}
                                      : (std::vector<std::string>{Ansi("Außenputz"), "Mineralwolle",
                                                                  "Bitumenbahn"}));
    }

    bool geoeffnet = false;
    // The hook replaces showing the popup and returns 0, so no command runs. The previous hook is
    // kept and put back afterwards.
    TPopupHaken vorher = SetPopupHaken([&](const TMenu&, const std::vector<bool>&) -> UINT {
        geoeffnet = true;
        return 0;
    });
    TRect r;
    ASSERT_TRUE(k.Liste().ZellRechteck(1, 0, r));
    QPoint innen(r.left + 21, r.top + 4);
    auto* w = static_cast<QWidget*>(k.Liste().GetHandle());
    // Moving the mouse first puts the cursor where the click happens, so the popup position can be
    // compared with QCursor::pos.
    QTest::mouseMove(w, innen);
    QTest::mouseClick(w, Qt::RightButton, {}, innen);
    Verarbeiten();
    // Restored before the checks, so a failed EXPECT never leaves the test hook in place.
    SetPopupHaken(std::move(vorher));
    EXPECT_TRUE(geoeffnet);
    QPoint maus = QCursor::pos();
    // The popup opens within 2 pixels of the cursor.
    EXPECT_NEAR(LetztePopupLage().x, maus.x(), 2);
    EXPECT_NEAR(LetztePopupLage().y, maus.y(), 2);
}

TEST(BaustoffKatalog, WaehrendEinAnderesProgrammAendertFolgtDieListeUndEinfuegenSagtEs) {
    TKatalogFenster k;
    k.Datenbank(IDC_BK_ANWENDER);
    {
        // Another program inserts a material, then holds the lock (a hung program).
        TBaustoffDatei andere(k.u.verzeichnis.Pfad());
        ASSERT_EQ(andere.Oeffnen(2), 0);
        auto* b = new TBaustoff;
        b->Schluessel.Datenbank = 2;
        b->Schluessel.Gruppe = 5;
        b->Schluessel.Untergruppe = 0;
        b->Schluessel.Nummer = 1;
        TextKopieren(b->Name, sizeof b->Name, "Fremd");
        ASSERT_EQ(andere.Einfuegen(b), 1);
    }
    // A lock file next to the user file is then held from outside, as a hung program would hold
    // it.
    TFremdeSperre sperre(BaustoffKatalog->Pfad[2] + ".sperre");
    ASSERT_TRUE(sperre.Gehalten());
    // The refill reads without the lock and shows the other program's material.
    k.dlg->ListeFuellen();
    EXPECT_NE(BaustoffKatalog->Liste.FirstThat(
                  [](const TBaustoff& b) { return std::string(b.Name) == "Fremd"; }),
              nullptr);
    k.Gruppe(5);
    k.Zeile(0);
    TMessageBoxProtokoll boxen;
    {
        TModalSkript s(HolzfaserEingeben);
        k.dlg->BaustoffEinfuegen();
    }
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(
        AnsiNachUtf8(boxen.Aufrufe()[0].text),
        "Baustoff wurde nicht eingefügt!\nDatei: " + BaustoffKatalog->Pfad[2] +
            "\nDie Datei wird gerade von einem anderen laufenden Programm geändert; Ihre "
            "Änderung wurde nicht gespeichert.\nVersuchen Sie es in einem Augenblick erneut.");
    // The refused insert leaves no "Holzfaser" in the in-memory list either.
    EXPECT_EQ(BaustoffKatalog->Liste.FirstThat(
                  [](const TBaustoff& b) { return std::string(b.Name) == "Holzfaser"; }),
              nullptr);
}

TEST(BaustoffKatalog, AendernFragtWennEinAnderesProgrammDenBaustoffGeaendertHat) {
    // Abbrechen keeps the other program's version, Ja overwrites it, Nein keeps both.
    const struct {
        int antwort;
        std::multiset<std::string> datei;
        const char* gezeigt;
    } faelle[] = {
        {IDCANCEL, {"Anders", "Bitumenbahn", "Mineralwolle"}, "Anders"},
        {IDYES, {"Bitumenbahn", "Meins", "Mineralwolle"}, "Meins"},
        {IDNO, {"Anders", "Bitumenbahn", "Meins", "Mineralwolle"}, "Anders"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antwort);
        TKatalogFenster k;
        k.Datenbank(IDC_BK_ANWENDER);
        k.Zeile(0);
        TBaustoff* m = k.dlg->Gewaehlt.at(0);
        const std::string alt = m->Name;
        ASSERT_EQ(AnsiNachUtf8(alt), "Außenputz");
        // The recorder answers the conflict question with this case's button.
        TMessageBoxProtokoll boxen({f.antwort});
        {
            // Runs while the change dialog is open. The file is renamed behind the dialog's back
            // before OK is clicked.
            TModalSkript s([&](TDialog& d) {
                // Meanwhile another program renames the material.
                TBaustoffDatei andere(k.u.verzeichnis.Pfad());
                ASSERT_EQ(andere.Oeffnen(2), 0);
                TBaustoff* seiner = andere.Liste.FirstThat(
                    [&](const TBaustoff& b) { return std::string(b.Name) == alt; });
                ASSERT_NE(seiner, nullptr);
                // Umbenennen returns 1 on success; the file now holds "Anders".
                ASSERT_EQ(andere.Umbenennen(seiner, "Anders"), 1);
                static_cast<TEdit*>(d.ChildWithId(IDC_BI_NAME))->SetText("Meins");
                QTest::mouseClick(static_cast<QWidget*>(d.ChildWithId(IDOK)->GetHandle()),
                                  Qt::LeftButton);
            });
            k.dlg->BaustoffAendern();
        }
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        // The question names the material as the other program saved it.
        EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text)
                      .rfind("„Anders“ wurde inzwischen in einem anderen Programm geändert.", 0),
                  0u);
        const std::vector<std::string> datei = k.u.AnwenderDatei();
        // Compared as a multiset because only the names in the file matter here, not their order.
        EXPECT_EQ(std::multiset<std::string>(datei.begin(), datei.end()), f.datei);
        // The selected record in memory shows the name this case expects.
        EXPECT_STREQ(m->Name, f.gezeigt);
    }
}
