// The main form: its fields and the description record, its two states, saving and closing
// the description, opening at the start.
#include "manager/tests/verwalt_hilfen.h"

#include "platform/kern/hilfe.h"

#include <QWidget>

using namespace formulare;
using verwalt_test::Zeile;

// Adds nothing to Verwaltungstest; each test builds its own TFormPjVerw with no parent and checks
// the form through its public members.
class FormPjVerw : public verwalt_test::Verwaltungstest {};

TEST_F(FormPjVerw, BeschreibungAusFormularFuelltDieZeilenUndLeertSieHinterDemText) {
    TFormPjVerw f(nullptr);
    ASSERT_FALSE(f.ProjektOffen);
    std::memset(f.BeschreibungsSatz.Zeile, 'q', sizeof(f.BeschreibungsSatz.Zeile));
    TextKopieren(f.BeschreibungsSatz.Zeile[24], 50, "wie gelesen");
    for (int n = 0; n < 25; ++n) {
        // A null result means the line has no edit field of its own; such lines are left to the
        // date picker or keep what they held.
        if (TEdit* e = f.ZeilenEdit(n)) {
            e->SetText("Z" + std::to_string(n));
        }
    }
    // Overwrites the "Z3" the loop gave this field, which is why its line is checked apart from
    // the others.
    f.EditID602->SetText(A("Hauptstraße 5"));
    f.DateTimePicker1->SetDate({2002, 3, 14});
    f.MemoKommentar->SetText("erste\r\nzweite");
    f.BeschreibungAusFormular();

    const auto& b = f.BeschreibungsSatz;
    for (int n : {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Zeile(b, n), "Z" + std::to_string(n));
        // Nothing of what the line held before stays behind the zero.
        EXPECT_EQ(std::string(b.Zeile[n] + Zeile(b, n).size(), 50 - Zeile(b, n).size()),
                  std::string(50 - Zeile(b, n).size(), '\0'));
    }
    EXPECT_EQ(Zeile(b, 3), A("Hauptstraße 5"));
    EXPECT_EQ(Zeile(b, 1), "14.03.2002");
    EXPECT_EQ(b.Jahr, 2002);
    EXPECT_EQ(b.Monat, 3);
    EXPECT_EQ(b.Tag, 14);
    EXPECT_EQ(Zeile(b, 24), "wie gelesen");
    // The memo's CR LF line breaks reach Kommentar unchanged.
    EXPECT_STREQ(b.Kommentar, "erste\r\nzweite");

    // Empty fields give empty lines; the date is still written.
    for (int n = 0; n < 25; ++n) {
        if (TEdit* e = f.ZeilenEdit(n)) {
            e->SetText("");
        }
    }
    f.MemoKommentar->SetText("");
    f.BeschreibungAusFormular();
    for (int n = 0; n < 24; ++n) {
        EXPECT_EQ(Zeile(b, n), n == 1 ? "14.03.2002" : "") << n;
    }
    EXPECT_EQ(Zeile(b, 24), "wie gelesen");
    // An empty memo leaves Kommentar with a zero first byte.
    EXPECT_EQ(b.Kommentar[0], 0);
}

TEST_F(FormPjVerw, BeschreibungInFormularUndDieDatumsregeln) {
    TFormPjVerw f(nullptr);
    auto& b = f.BeschreibungsSatz;
    for (int n = 0; n < 25; ++n) {
        TextKopieren(b.Zeile[n], 50, "T" + std::to_string(n));
    }
    TextKopieren(b.Kommentar, sizeof(b.Kommentar), "Kommentar");
    struct Fall {
        const char* zeile1;
        TDatum datum;
        TDatum gezeigt; // {0,0,0}: today's
    };
    const Fall faelle[] = {
        {"14.03.2002", {2002, 3, 14}, {2002, 3, 14}},
        {"irgendwas", {1998, 12, 31}, {1998, 12, 31}}, // the text is not parsed
        {"", {2002, 3, 14}, {}},                       // never stored: today
        {"30.02.2002", {2002, 2, 30}, {}},             // no calendar date: today
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile1);
        TextKopieren(b.Zeile[1], 50, fall.zeile1);
        b.Jahr = int16_t(fall.datum.Jahr);
        b.Monat = int16_t(fall.datum.Monat);
        b.Tag = int16_t(fall.datum.Tag);
        // Resetting the picker before each call keeps a case from passing on the date the previous
        // case left behind.
        f.DateTimePicker1->SetDate({1990, 1, 1});
        f.BeschreibungInFormular();
        // A zero year in gezeigt marks the cases that expect today's date.
        TDatum soll = fall.gezeigt.Jahr ? fall.gezeigt : Heute();
        EXPECT_EQ(f.DateTimePicker1->Date(), soll);
    }
    EXPECT_EQ(f.Edit1->Text(), "T0");
    EXPECT_EQ(f.EditID601->Text(), "T2");
    EXPECT_EQ(f.Edit9->Text(), "T23");
    EXPECT_EQ(f.EditID605->Text(), "T14");
    EXPECT_EQ(f.Edit4->Text(), "T20");
    EXPECT_EQ(f.MemoKommentar->Text(), "Kommentar");
}

TEST_F(FormPjVerw, ZustaendeSchaltenReiterMenueUndKnoepfe) {
    TFormPjVerw f(nullptr);
    // The eight commands that need an open project; each state must switch all of them together.
    auto projektBefehle = [&] {
        return std::vector<bool>{f.Schlieen2->Enabled(),
                                 f.Speichern1->Enabled(),
                                 f.Speichernunter1->Enabled(),
                                 f.Lschen1->Enabled(),
                                 f.Energieeinsparverordnung1->Enabled(),
                                 f.Schallschutz1->Enabled(),
                                 f.BitBtnKolviren->Enabled(),
                                 f.BitBtnDornvelt->Enabled()};
    };
    // Tab visibility in the order Beschreibung, Bearbeiter, Kommentar, Vorgehen.
    auto reiter = [&] {
        return std::vector<bool>{
            f.TabSheetBeschreibung->TabVisible(), f.TabSheetBearbeiter->TabVisible(),
            f.TabSheetKommentar->TabVisible(), f.TabSheetVorgehen->TabVisible()};
    };
    // At creation: no project.
    EXPECT_FALSE(f.ProjektOffen);
    EXPECT_EQ(projektBefehle(), std::vector<bool>(8, false));
    // Without a project only the Vorgehen tab is shown, and it is the active page.
    EXPECT_EQ(reiter(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetVorgehen);
    // Commands that need no project stay.
    for (TMenuItem* m :
         {f.Neu1, f.ffnen1, f.Schlieen1, f.Inhalt1, f.UpgradeAssistent1, f.Info1, f.Service1}) {
        EXPECT_TRUE(m->Enabled()) << m->Caption();
    }
    for (TToolButton* k :
         {f.ToolButtonNeu, f.ToolButtonOeffnen, f.ToolButtonSpeichern, f.ToolButtonHilfe}) {
        EXPECT_TRUE(k->Enabled());
    }
    // Both summer entries stay hidden while no project is open.
    EXPECT_FALSE(f.SommerlicherWaermeschutz1->Visible());
    EXPECT_FALSE(f.BitBtnSommer->Visible());

    f.ZustandProjektOffen();
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_EQ(projektBefehle(), std::vector<bool>(8, true));
    EXPECT_EQ(reiter(), (std::vector<bool>(4, true)));
    // Opening moves the active page from Vorgehen to Beschreibung.
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetBeschreibung);
    // A page other than "Vorgehensweise" stays active.
    f.PageControl1->SetActivePage(f.TabSheetKommentar);
    // A second call is allowed and only leaves a page other than Vorgehen where it is.
    f.ZustandProjektOffen();
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetKommentar);

    f.ZustandKeinProjekt();
    EXPECT_FALSE(f.ProjektOffen);
    EXPECT_EQ(projektBefehle(), std::vector<bool>(8, false));
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetVorgehen);
}

TEST_F(FormPjVerw, ProjektLadenSpeichernUndSchliessen) {
    std::string pfad =
        BeschreibungAnlegen("haus.pbe", {"2002-17", "14.03.2002", "Einfamilienhaus"}, "Altbau");
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektLaden(pfad));
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_EQ(f.BeschreibungsDatei, pfad);
    // ProjektDatei and SchallDatei come from the description path by swapping the extension ".pbe"
    // for ".pbt" and ".pbs".
    EXPECT_EQ(f.ProjektDatei, Datei("haus.pbt"));
    EXPECT_EQ(f.SchallDatei, Datei("haus.pbs"));
    EXPECT_EQ(f.Edit1->Text(), "2002-17");
    EXPECT_EQ(f.EditID601->Text(), "Einfamilienhaus");
    EXPECT_EQ(f.MemoKommentar->Text(), "Altbau");
    EXPECT_EQ(f.DateTimePicker1->Date(), (TDatum{2002, 3, 14}));
    EXPECT_EQ(f.TabSheetBeschreibung->TabVisible(), true);
    // A loaded project goes to the front of the recent list.
    EXPECT_EQ(f.LetzteDateien->Dateien[0], pfad);

    // "Speichern" writes the fields.
    f.EditID603->SetText(A("München"));
    // Speichern1Click returns true when the file was written; reading it back, BeschreibungOeffnen
    // returns 0 on success.
    EXPECT_TRUE(f.Speichern1Click());
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, pfad), 0);
    EXPECT_EQ(Zeile(b, 5), A("München"));

    // Closing saves too, then empties lines and paths; the date stays.
    f.Edit7->SetText("1965");
    f.Schlieen2Click();
    EXPECT_FALSE(f.ProjektOffen);
    EXPECT_TRUE(f.BeschreibungsDatei.empty());
    EXPECT_TRUE(f.ProjektDatei.empty());
    EXPECT_TRUE(f.SchallDatei.empty());
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetVorgehen);
    for (int n = 0; n < 25; ++n) {
        EXPECT_EQ(f.BeschreibungsSatz.Zeile[n][0], 0);
    }
    EXPECT_EQ(f.BeschreibungsSatz.Kommentar[0], 0);
    // Clearing zeroes lines and comment but not the numeric date fields.
    EXPECT_EQ(f.BeschreibungsSatz.Jahr, 2002);
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, pfad), 0);
    EXPECT_EQ(Zeile(b, 21), "1965");
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(FormPjVerw, FehlgeschlagenesSpeichernWirdGemeldet) {
    TFormPjVerw f(nullptr);
    // Without a project there is nothing to save and nothing to tell.
    EXPECT_TRUE(f.Speichern1Click());
    EXPECT_TRUE(Meldungen().empty());

    f.ZustandProjektOffen();
    // Sets the paths without opening anything; the folder does not exist, so writing must fail.
    f.DateinamenSetzen(Datei("fehlt/haus.pbe"));
    EXPECT_FALSE(f.Speichern1Click());
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].caption, "Projekt speichern");
    // The message names the path that could not be written.
    EXPECT_NE(Meldungen()[0].text.find(Datei("fehlt/haus.pbe")), std::string::npos);
    // Closing still closes, after telling.
    f.Schlieen2Click();
    EXPECT_FALSE(f.ProjektOffen);
    EXPECT_EQ(Meldungen().size(), 2u);
}

TEST_F(FormPjVerw, ProjektLadenMeldetWasSichNichtOeffnenLaesst) {
    TFormPjVerw f(nullptr);
    std::string fehlt = Datei("fehlt.pbe");
    EXPECT_FALSE(f.ProjektLaden(fehlt));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, A("Die Datei\n\"") + fehlt + A("\"\nläßt sich nicht öffnen!"));
    EXPECT_EQ(Meldungen()[0].caption, A("Projekt öffnen"));
    EXPECT_EQ(Meldungen()[0].type, UINT(MB_OK | MB_ICONWARNING));
    EXPECT_FALSE(f.ProjektOffen);

    // A project data file (here of the earlier program) leads to its conversion.
    verwaltung::TDateiKopf k;
    verwaltung::DateiKopfInit(k);
    k.Dateityp = verwaltung::DateitypProjekt;
    // A file header with Dateityp set to a project, followed by a few bytes, makes ProjektLaden
    // take the conversion path instead of reading a description.
    TextAlsDatei(Datei("alt.pro"), std::string(reinterpret_cast<char*>(&k), sizeof(k)) + "...");
    // "No" to its first question abandons it.
    Antworten({IDNO});
    EXPECT_FALSE(f.ProjektLaden(Datei("alt.pro")));
    // Two messages: the yes/no question, then the notice that the conversion was abandoned.
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[0].caption, A("Projekt öffnen"));
    EXPECT_EQ(Meldungen()[0].type, UINT(MB_YESNO | MB_ICONWARNING));
    EXPECT_EQ(Meldungen()[1].text,
              A("Konvertierungsvorgang wurde abgebrochen!\nDatei läßt sich nicht öffnen!"));
    EXPECT_FALSE(f.ProjektOffen);
    // A failed load puts nothing into the recent list.
    EXPECT_TRUE(f.LetzteDateien->Dateien[0].empty());
}

TEST_F(FormPjVerw, DateinamenSetzenErsetztNurDieEndung) {
    TFormPjVerw f(nullptr);
    struct Fall {
        std::string pfad, projekt, schall;
    };
    // Only the last extension is replaced, in any letter case; a dot in a folder name is not taken
    // as one, and a name without an extension gets the new one appended.
    const Fall faelle[] = {
        {"/p/haus.pbe", "/p/haus.pbt", "/p/haus.pbs"},
        {"/p/haus.PRO", "/p/haus.pbt", "/p/haus.pbs"},
        {"/p.d/haus", "/p.d/haus.pbt", "/p.d/haus.pbs"},
        {"/p/haus.alt.pbe", "/p/haus.alt.pbt", "/p/haus.alt.pbs"},
    };
    for (const Fall& fall : faelle) {
        f.DateinamenSetzen(fall.pfad);
        EXPECT_EQ(f.BeschreibungsDatei, fall.pfad);
        EXPECT_EQ(f.ProjektDatei, fall.projekt);
        EXPECT_EQ(f.SchallDatei, fall.schall);
    }
    // A path longer than a 260-byte field is kept whole.
    std::string lang = Datei(std::string(300, 'a') + ".pbe");
    f.DateinamenSetzen(lang);
    EXPECT_EQ(f.BeschreibungsDatei, lang);
}

TEST_F(FormPjVerw, BeimStartWirdDasZuletztGeoeffneteProjektGeoeffnet) {
    std::string haus = BeschreibungAnlegen("haus.pbe", {"H"});
    std::string schule = BeschreibungAnlegen("schule.pbe", {"S"});
    // The first entry is the most recent one, so the form must open "schule".
    MruSetzen({schule.c_str(), haus.c_str()});
    {
        TFormPjVerw f(nullptr);
        // The constructor itself opens the first recent project.
        EXPECT_TRUE(f.ProjektOffen);
        EXPECT_EQ(f.BeschreibungsDatei, schule);
        EXPECT_EQ(f.Edit1->Text(), "S");
        EXPECT_EQ(f.ListenIndex, 0);
        EXPECT_EQ(f.ListBox1->ItemIndex(), 0);
        EXPECT_EQ(f.TabSheetBeschreibung->TabVisible(), true);
        // Ending the program closes the project (saving it) and frees the form.
        TCloseAction a = TCloseAction::caHide;
        // FormClose turns caHide into caFree and closes the project on the way.
        f.FormClose(a);
        EXPECT_EQ(a, TCloseAction::caFree);
        EXPECT_FALSE(f.ProjektOffen);
    }
    // A project named at the start is opened, comes to the top and is opened again from there.
    Pfade().StartArgument = haus;
    TFormPjVerw f(nullptr);
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_EQ(f.BeschreibungsDatei, haus);
    ASSERT_EQ(f.ListBox1->Items().Count(), 2);
    EXPECT_EQ(f.ListBox1->Items().Get(0), haus);
    EXPECT_EQ(f.ListBox1->Items().Get(1), schule);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(FormPjVerw, HilfeUndBeenden) {
    std::vector<THilfeAufruf> hilfe;
    // The hook records every help call and returns false; the previous hook is handed back and put
    // back at the end.
    THilfeHaken vorher = SetHilfeHaken([&](const THilfeAufruf& a) {
        hilfe.push_back(a);
        return false;
    });
    std::string pfad = BeschreibungAnlegen("haus.pbe", {"H"});
    MruSetzen({pfad.c_str()});
    {
        TFormPjVerw f(nullptr);
        // The help file is the program folder joined with the help file name.
        EXPECT_EQ(Application->HelpFile, Pfade().ProgrammOrdner + "qks_gebplanik.hlp");
        f.Inhalt1->Click();
        f.ToolButtonHilfe->Click();
        ASSERT_EQ(hilfe.size(), 2u);
        // Inhalt1 asks for the help finder with data 0; the toolbar button uses the same help
        // file.
        EXPECT_EQ(hilfe[0].befehl, UINT(HELP_FINDER));
        EXPECT_EQ(hilfe[0].daten, 0u);
        EXPECT_EQ(hilfe[1].datei, Pfade().ProgrammOrdner + "qks_gebplanik.hlp");
        // "Beenden" closes the open project (saving it), then the form, and quits the help.
        ASSERT_TRUE(f.ProjektOffen);
        f.Edit1->SetText("H9");
        // The form is shown first so that the hidden state afterwards proves Beenden hid it.
        f.Show();
        // Beenden closes the project (writing it), hides the form and sends HELP_QUIT as the third
        // help call.
        f.Schlieen1->Click();
        EXPECT_FALSE(f.ProjektOffen);
        EXPECT_FALSE(static_cast<QWidget*>(f.Handle())->isVisible());
        ASSERT_EQ(hilfe.size(), 3u);
        EXPECT_EQ(hilfe[2].befehl, UINT(HELP_QUIT));
    }
    // After the form is gone, the file holds the typed "H9", so closing wrote the field.
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, pfad), 0);
    EXPECT_EQ(Zeile(b, 0), "H9");
    SetHilfeHaken(vorher);
}
