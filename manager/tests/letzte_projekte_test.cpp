// The recent-project list: its registry values, its menu entries in front of "Beenden" and
// the list box of the main form.
#include "manager/tests/verwalt_hilfen.h"
#include "platform/kern/binio.h"

#include <algorithm>

using namespace formulare;

class LetzteProjekte : public verwalt_test::Verwaltungstest {
protected:
    // A "Projekt" menu as the main form has it, ending with "Beenden".
    struct TMenueForm : TForm {
        TMainMenu* menue = new TMainMenu(this);
        TMenuItem* projekt = new TMenuItem(this);
        TMenuItem* beenden = nullptr;
        TMenueForm() : TForm(nullptr) {
            projekt->SetCaption("Projekt");
            menue->Items()->Add(projekt);
            for (const char* c : {"Neu", "Speichern", "-", "Beenden"}) {
                auto* m = new TMenuItem(this);
                m->SetCaption(c);
                projekt->Add(m);
                beenden = m;
            }
            SetMenu(menue);
        }
        std::vector<std::string> Captions() const {
            std::vector<std::string> c;
            for (int i = 0; i < projekt->Count(); ++i) {
                c.push_back(projekt->Items(i)->Caption());
            }
            return c;
        }
    };
    static std::vector<std::string> Registry() {
        std::vector<std::string> r;
        for (int i = 0; i < 6; ++i) {
            std::string w;
            if (!WertLesen(MRUSchluessel, ("File" + std::to_string(i)).c_str(), w)) {
                r.push_back("<fehlt>");
                continue;
            }
            EXPECT_EQ(w.size(), 260u);
            r.push_back(w.c_str());
        }
        return r;
    }
};

TEST_F(LetzteProjekte, HinzufuegenOrdnetUndBegrenzt) {
    TMenueForm f;
    TLastFilename l(&f, f.projekt, MRUSchluessel);
    EXPECT_EQ(l.MenueIndex, 3);
    EXPECT_EQ(f.Captions(), (std::vector<std::string>{"Neu", "Speichern", "-", "Beenden"}));

    l.Hinzufuegen("/p/a.pbe");
    EXPECT_EQ(f.Captions(),
              (std::vector<std::string>{"Neu", "Speichern", "-", "/p/a.pbe", "-", "Beenden"}));
    EXPECT_EQ(Registry(), (std::vector<std::string>{"/p/a.pbe", "", "", "", "", ""}));
    l.Hinzufuegen("/p/b.pbe");
    l.Hinzufuegen("/p/c.pbe");
    // Adding one already listed moves it to the top; one that differs only in case is the same.
    l.Hinzufuegen("/P/A.PBE");
    EXPECT_EQ(Registry(),
              (std::vector<std::string>{"/P/A.PBE", "/p/c.pbe", "/p/b.pbe", "", "", ""}));
    EXPECT_EQ(f.Captions(), (std::vector<std::string>{"Neu", "Speichern", "-", "/P/A.PBE",
                                                      "/p/c.pbe", "/p/b.pbe", "-", "Beenden"}));
    for (const char* p : {"/p/d.pbe", "/p/e.pbe", "/p/f.pbe"}) {
        l.Hinzufuegen(p);
    }
    EXPECT_EQ(Registry(), (std::vector<std::string>{"/p/f.pbe", "/p/e.pbe", "/p/d.pbe", "/P/A.PBE",
                                                    "/p/c.pbe", "/p/b.pbe"}));
    // A seventh drops the oldest from the registry and from the menu.
    l.Hinzufuegen("/p/g.pbe");
    EXPECT_EQ(Registry(), (std::vector<std::string>{"/p/g.pbe", "/p/f.pbe", "/p/e.pbe", "/p/d.pbe",
                                                    "/P/A.PBE", "/p/c.pbe"}));
    EXPECT_EQ(f.projekt->Count(), 3 + 6 + 1 + 1);
    EXPECT_EQ(f.projekt->Items(f.projekt->Count() - 1), f.beenden);
    // Moving an entry up drops nothing.
    l.Hinzufuegen("/p/d.pbe");
    EXPECT_EQ(Registry(), (std::vector<std::string>{"/p/d.pbe", "/p/g.pbe", "/p/f.pbe", "/p/e.pbe",
                                                    "/P/A.PBE", "/p/c.pbe"}));

    // Removing closes the gap and writes the list.
    l.EntfernenUndSchreiben("/p/G.pbe");
    EXPECT_EQ(Registry(), (std::vector<std::string>{"/p/d.pbe", "/p/f.pbe", "/p/e.pbe", "/P/A.PBE",
                                                    "/p/c.pbe", ""}));
    // A second list object reads what the first wrote.
    TMenueForm g;
    TLastFilename zweite(&g, g.projekt, MRUSchluessel);
    EXPECT_EQ(zweite.Dateien[4], "/p/c.pbe");
    EXPECT_EQ(g.projekt->Count(), 4 + 5 + 1);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(LetzteProjekte, FehlenderWertKuerztDasMenueAberNichtDieListe) {
    MruSetzen({"/p/0.pbe", "/p/1.pbe", nullptr, "/p/3.pbe", "/p/4.pbe", "/p/5.pbe"});
    TMenueForm f;
    TLastFilename l(&f, f.projekt, MRUSchluessel);
    EXPECT_EQ(f.Captions(), (std::vector<std::string>{"Neu", "Speichern", "-", "/p/0.pbe",
                                                      "/p/1.pbe", "-", "Beenden"}));
    EXPECT_TRUE(l.Dateien[3].empty());

    Antworten({IDOK, IDCANCEL});
    TFormPjVerw form(nullptr);
    // The files do not exist: the start offers to remove the first; Cancel keeps it.
    ASSERT_EQ(form.ListBox1->Items().Count(), 5);
    EXPECT_EQ(form.ListBox1->Items().Get(2), "/p/3.pbe");
    EXPECT_EQ(form.ListBox1->Items().Get(4), "/p/5.pbe");
    EXPECT_EQ(form.LetzteDateien->Eintraege().size(), 2u);
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[1].caption, A("Projekt schließen"));
}

TEST_F(LetzteProjekte, MenueklickGehtAnDoOnClick) {
    TMenueForm f;
    struct TZaehler : TLastFilename {
        using TLastFilename::TLastFilename;
        std::vector<std::string> geklickt;
        void DoOnClick(TObject*) override { geklickt.push_back(Gewaehlt); }
    } l(&f, f.projekt, MRUSchluessel);
    l.Hinzufuegen("/p/a.pbe");
    l.Hinzufuegen("/p/b.pbe");
    f.projekt->Items(4)->Click();
    EXPECT_EQ(l.geklickt, (std::vector<std::string>{"/p/a.pbe"}));

    // The base class only tells that it must be replaced.
    TLastFilename basis(&f, f.projekt, MRUSchluessel);
    basis.Gewaehlt = "/p/a.pbe";
    basis.DoOnClick(nullptr);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, A("Fehler: Die Funktion DoOnClick muss überschrieben werden!"));
}

TEST_F(LetzteProjekte, MenueeintragEinesFehlendenProjekts) {
    std::string haus = BeschreibungAnlegen("haus.pbe", {"H"});
    MruSetzen({haus.c_str(), Datei("weg.pbe").c_str()});
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektOffen);
    ASSERT_EQ(f.LetzteDateien->Eintraege().size(), 2u);
    f.LetzteDateien->Eintraege()[1]->Click();
    // The open project was closed; the missing one is reported and stays in the list.
    EXPECT_FALSE(f.ProjektOffen);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, A("Das ausgewählte Projekt existiert nicht. Bitte wählen Sie "
                                     "ein anderes Projekt aus."));
    EXPECT_EQ(Meldungen()[0].caption, A("Projekt öffnen"));
    EXPECT_EQ(Meldungen()[0].type, UINT(MB_OK));
    EXPECT_EQ(f.LetzteDateien->Dateien[1], Datei("weg.pbe"));
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetVorgehen);
    // The entry of an existing project opens it, and it moves to the top.
    f.LetzteDateien->Eintraege()[0]->Click();
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_EQ(f.BeschreibungsDatei, haus);
}

TEST_F(LetzteProjekte, ListenklickAufEinNichtLesbaresProjekt) {
    std::string haus = BeschreibungAnlegen("haus.pbe", {"H"});
    std::string weg = Datei("weg.pbe");
    MruSetzen({haus.c_str(), weg.c_str()});
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektOffen);
    f.Edit1->SetText("H2");

    // Cancel keeps the entry.
    Antworten({IDOK, IDCANCEL});
    f.ListBox1->KlickAuf(1);
    EXPECT_FALSE(f.ProjektOffen);
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[1].text, A("Der Dateiname\n") + weg +
                                       A("\nwird aus der Liste der zuletzt geöffneten Projekte "
                                         "entfernt."));
    EXPECT_EQ(Meldungen()[1].caption, A("Projekt schließen"));
    EXPECT_EQ(Meldungen()[1].type, UINT(MB_OKCANCEL | MB_ICONWARNING));
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_EQ(f.ListBox1->Items().Count(), 2);
    // The project open before was saved when it was closed.
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, haus), 0);
    EXPECT_EQ(verwalt_test::Zeile(b, 0), "H2");

    // OK removes it from the registry and the list box.
    Antworten({IDOK, IDOK});
    f.ListBox1->KlickAuf(1);
    EXPECT_EQ(f.ListBox1->Items().Count(), 1);
    EXPECT_EQ(f.ListenIndex, -1);
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    std::string w;
    ASSERT_TRUE(WertLesen(MRUSchluessel, "File1", w));
    EXPECT_EQ(std::string(w.c_str()), "");

    // Clicking the entry of a project opens it; clicking it again closes and reopens it.
    f.ListBox1->KlickAuf(0);
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_EQ(f.ListenIndex, 0);
    f.Edit1->SetText("H3");
    f.ListBox1->KlickAuf(0);
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_EQ(f.Edit1->Text(), "H3");
}

// The sample's copy is written as every file is: each of its two files gets its name by the
// rename of a complete temporary file beside it, so that a start cut short leaves no half
// copy under the name.
TEST_F(LetzteProjekte, BeispielKopieUeberTemporaereDateien) {
    namespace fs = std::filesystem;
    const std::string geliefert = Datei("praefix/share/kolviren/beispiel");
    fs::create_directories(geliefert);
    BeschreibungAnlegen("praefix/share/kolviren/beispiel/einfamilienhaus.pbe",
                        {"P-1", "Einfamilienhaus"});
    TextAlsDatei(geliefert + "/einfamilienhaus.pbt", std::string(70000, 'p'));
    const std::string arbeit = Datei("projekte");
    fs::create_directories(arbeit);
    std::vector<std::string> ziele;
    const TVorUmbenennenHaken vorher =
        VorUmbenennenHakenSetzen([&](const std::string& temporaer, const std::string& ziel) {
            ziele.push_back(ziel);
            EXPECT_FALSE(fs::exists(ziel));
            EXPECT_EQ(fs::path(temporaer).parent_path(), fs::path(arbeit));
            EXPECT_EQ(DateiAlsText(temporaer),
                      DateiAlsText(geliefert + "/" + fs::path(ziel).filename().string()));
        });
    const std::string kopie = BeispielKopieren(geliefert + "/einfamilienhaus.pbt", arbeit);
    VorUmbenennenHakenSetzen(vorher);
    EXPECT_EQ(kopie, arbeit + "/einfamilienhaus.pbe");
    EXPECT_EQ(ziele, (std::vector<std::string>{arbeit + "/einfamilienhaus.pbt",
                                               arbeit + "/einfamilienhaus.pbe"}));
    EXPECT_EQ(DateiAlsText(arbeit + "/einfamilienhaus.pbt"), std::string(70000, 'p'));
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(arbeit)) {
        namen.push_back(e.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"einfamilienhaus.pbe", "einfamilienhaus.pbt"}));
}

// A new user's first start with a shipped, read-only sample: its copy in the working folder,
// the user's own to change, is opened and put on the list; the sample is only read. Later
// starts, a list that is not empty, a start with a project, or a file of the sample's name in
// the working folder make no copy.
TEST_F(LetzteProjekte, ErsterStartBietetEineKopieDesBeispielprojekts) {
    namespace fs = std::filesystem;
    const std::string geliefert = Datei("praefix/share/kolviren/beispiel");
    fs::create_directories(geliefert);
    BeschreibungAnlegen("praefix/share/kolviren/beispiel/einfamilienhaus.pbe",
                        {"P-1", "Einfamilienhaus"});
    TextAlsDatei(geliefert + "/einfamilienhaus.pbt", "Projektdaten");
    fs::create_directories(Datei("praefix/bin"));
    const std::string beispiel = BeispielSuchen(Datei("praefix/bin"));
    ASSERT_EQ(beispiel, geliefert + "/einfamilienhaus.pbt");
    for (const char* name : {"einfamilienhaus.pbt", "einfamilienhaus.pbe"}) {
        fs::permissions(geliefert + "/" + name,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    fs::permissions(geliefert, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string vorher = DateiAlsText(geliefert + "/einfamilienhaus.pbe");
    const std::string arbeit = Datei("projekte");
    fs::create_directories(arbeit);
    Pfade().Beispiel = beispiel;
    Pfade().Arbeitsordner = arbeit;
    const std::string kopie = arbeit + "/einfamilienhaus.pbe";
    {
        TFormPjVerw f(nullptr);
        EXPECT_TRUE(Meldungen().empty());
        ASSERT_TRUE(f.ProjektOffen);
        EXPECT_EQ(f.BeschreibungsDatei, kopie);
        ASSERT_EQ(f.ListBox1->Items().Count(), 1);
        EXPECT_EQ(f.ListBox1->Items().Get(0), kopie);
        EXPECT_EQ(f.Edit1->Text(), "P-1");
        EXPECT_EQ(DateiAlsText(arbeit + "/einfamilienhaus.pbt"), "Projektdaten");
        EXPECT_EQ(DateiAlsText(kopie), vorher);
        // The copy is the user's to change.
        for (const char* name : {"einfamilienhaus.pbt", "einfamilienhaus.pbe"}) {
            EXPECT_NE(fs::status(arbeit + "/" + name).permissions() & fs::perms::owner_write,
                      fs::perms::none)
                << name;
        }
        f.Edit1->SetText("P-2");
        f.ProjektSchliessen();
    }
    EXPECT_EQ(DateiAlsText(geliefert + "/einfamilienhaus.pbe"), vorher);
    // The user's changes stay: the next start opens the copy from the list, no new copy.
    {
        TFormPjVerw f(nullptr);
        ASSERT_TRUE(f.ProjektOffen);
        EXPECT_EQ(f.Edit1->Text(), "P-2");
        EXPECT_EQ(f.ListBox1->Items().Count(), 1);
    }
    // The list emptied and the copy deleted: the sample was given once and is not given again.
    MruSetzen({"", ""});
    fs::remove(kopie);
    fs::remove(arbeit + "/einfamilienhaus.pbt");
    {
        TFormPjVerw f(nullptr);
        EXPECT_FALSE(f.ProjektOffen);
        EXPECT_FALSE(fs::exists(kopie));
    }
    // Another user (own settings) with a file of the sample's name in the folder: it stays.
    WritePrivateProfileString(EinstellungsAbschnitt, BeispielSchluessel, "", EinstellungsDatei);
    TextAlsDatei(arbeit + "/einfamilienhaus.pbt", "eigenes");
    {
        TFormPjVerw f(nullptr);
        EXPECT_FALSE(f.ProjektOffen);
        EXPECT_EQ(DateiAlsText(arbeit + "/einfamilienhaus.pbt"), "eigenes");
        EXPECT_FALSE(fs::exists(kopie));
    }
    // A start with a project named opens that one only.
    fs::remove(arbeit + "/einfamilienhaus.pbt");
    const std::string haus = BeschreibungAnlegen("haus.pbe", {"H"});
    Pfade().StartArgument = haus;
    {
        TFormPjVerw f(nullptr);
        EXPECT_EQ(f.BeschreibungsDatei, haus);
        EXPECT_FALSE(fs::exists(kopie));
    }
    fs::permissions(geliefert, fs::perms::owner_all);
}
