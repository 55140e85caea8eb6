// The project commands on file families in a temporary folder: new, open, save under, delete
// and the conversion of a project file of the earlier program; the side files of one
// extension. No proof program runs here (its path is empty, so its start fails with its
// message).
#include "manager/projektfamilie.h"
#include "manager/tests/verwalt_hilfen.h"

#include <filesystem>

using namespace formulare;
using verwalt_test::Zeile;
using verwaltung::TZusatzArt;
namespace fs = std::filesystem;

namespace {

// Uses the error_code overload, so a path that cannot be examined yields false instead of
// throwing. The tests use it both for files that must exist and for files that must not.
bool Da(const std::string& pfad) {
    std::error_code ec;
    return fs::exists(pfad, ec);
}

// A file that cannot be read, copied over or deleted: a folder with a file in it.
void Sperren(const std::string& pfad) {
    // remove_all comes first so that a plain file already at the path, such as one written by
    // FamilieAnlegen, makes way for the folder. create_directories throws when a non-directory
    // stands at the path.
    fs::remove_all(pfad);
    fs::create_directories(pfad);
    // The file inside keeps the folder non-empty, which is what makes the path fail when it is
    // read, overwritten or deleted as one file.
    TextAlsDatei(pfad + "/drin", "x");
}

} // namespace

// Fixture derived from Verwaltungstest; it adds only the family builder below.
class ProjektBefehle : public verwalt_test::Verwaltungstest {
protected:
    // A family "<name>" in the test folder: description, data and sound file, layout settings,
    // some data-sheet files and working copies; each holds its own name.
    std::string FamilieAnlegen(const std::string& name) {
        std::string pbe = BeschreibungAnlegen(name + ".pbe", {"7", "", "Altbau"}, "alt");
        // The suffixes mix files that save under copies (.pbt, .pbs, .ini, .pb0, .pb3, .eb1, .fb9)
        // with working copies (.px0, .ex2, .fx9) and .ixi, which it must not copy. Delete is
        // expected to remove all of them.
        for (const char* e : {".pbt", ".pbs", ".ini", ".pb0", ".pb3", ".eb1", ".fb9", ".px0",
                              ".ex2", ".fx9", ".ixi"}) {
            // Each file holds its own name as text, e.g. haus.pb3 holds "haus.pb3", so reading a
            // copy shows which source it came from.
            TextAlsDatei(Datei(name + e), name + e);
        }
        return pbe;
    }
};

// The single kind works on base plus extension; the numbered kind works on base plus prefix plus
// one digit, as with .pb0 to .pb9 here.
TEST_F(ProjektBefehle, ZusatzDateienKopierenUndLoeschen) {
    std::string alt = Datei("alt");
    std::string neu = Datei("neu");
    // .eb1 matches neither the ".ini" nor the ".pb" call, so it must not appear under neu.
    for (const char* e : {".ini", ".pb0", ".pb3", ".pb9", ".eb1"}) {
        TextAlsDatei(alt + e, std::string("A") + e);
    }
    // An existing target whose number also exists at the source is overwritten. .pb5 has no source
    // counterpart and is left alone, so copying does not clear the target's set first.
    TextAlsDatei(neu + ".pb3", "wird ersetzt");
    TextAlsDatei(neu + ".pb5", "bleibt");
    // The target base comes first and the source second; the delete calls below take only one
    // base.
    verwaltung::ZusatzDateienKopieren(neu, alt, TZusatzArt::einzeln, ".ini");
    verwaltung::ZusatzDateienKopieren(neu, alt, TZusatzArt::nummeriert, ".pb");
    EXPECT_EQ(DateiAlsText(neu + ".ini"), "A.ini");
    EXPECT_EQ(DateiAlsText(neu + ".pb0"), "A.pb0");
    EXPECT_EQ(DateiAlsText(neu + ".pb3"), "A.pb3");
    EXPECT_EQ(DateiAlsText(neu + ".pb9"), "A.pb9");
    EXPECT_EQ(DateiAlsText(neu + ".pb5"), "bleibt");
    // .pb1, .pb2 and .pb4 have no source, so nothing is created for them.
    for (const char* fehlt : {".pb1", ".pb2", ".pb4", ".eb1"}) {
        EXPECT_FALSE(Da(neu + fehlt)) << fehlt;
    }
    // A source that cannot be read is skipped; the others are copied.
    Sperren(alt + ".fb2");
    TextAlsDatei(alt + ".fb7", "A.fb7");
    verwaltung::ZusatzDateienKopieren(neu, alt, TZusatzArt::nummeriert, ".fb");
    EXPECT_FALSE(Da(neu + ".fb2"));
    EXPECT_EQ(DateiAlsText(neu + ".fb7"), "A.fb7");

    // Deleting: missing files count as deleted; the first failure ends a numbered set.
    EXPECT_TRUE(verwaltung::ZusatzDateienLoeschen(alt, ".ixi", TZusatzArt::einzeln));
    EXPECT_TRUE(verwaltung::ZusatzDateienLoeschen(alt, ".ini", TZusatzArt::einzeln));
    EXPECT_FALSE(Da(alt + ".ini"));
    // Removes .pb0, .pb3 and .pb9; the numbers without files do not count as failures.
    EXPECT_TRUE(verwaltung::ZusatzDateienLoeschen(alt, ".pb", TZusatzArt::nummeriert));
    EXPECT_FALSE(Da(alt + ".pb0") || Da(alt + ".pb3") || Da(alt + ".pb9"));
    // alt.fb2 is the folder made by Sperren, so deleting it fails and the result is false. .fb7
    // lies at a higher number and is not reached.
    EXPECT_FALSE(verwaltung::ZusatzDateienLoeschen(alt, ".fb", TZusatzArt::nummeriert));
    EXPECT_TRUE(Da(alt + ".fb7")); // behind the one that could not be deleted
    // A blocked single extension shows that the single kind reports failure as well.
    Sperren(alt + ".ini");
    EXPECT_FALSE(verwaltung::ZusatzDateienLoeschen(alt, ".ini", TZusatzArt::einzeln));
}

// DateiBasis drops only the last extension, DateiOrdner keeps the folder part and DateiStamm keeps
// the name without folder or last extension.
TEST_F(ProjektBefehle, DateiBasisOrdnerUndStamm) {
    struct Fall {
        const char* pfad;
        const char* basis;
        const char* ordner;
        const char* stamm;
    };
    // The cases cover a dot in the folder name that is not an extension, two dots where only
    // ".pro" is dropped, a bare name whose folder is ".", and a file at the root whose folder is
    // "/".
    const Fall faelle[] = {
        {"/p/haus.pbe", "/p/haus", "/p", "haus"},
        {"/p.d/haus", "/p.d/haus", "/p.d", "haus"},
        {"/p/haus.alt.pro", "/p/haus.alt", "/p", "haus.alt"},
        {"haus.pbe", "haus", ".", "haus"},
        {"/haus.pbe", "/haus", "/", "haus"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        EXPECT_EQ(verwaltung::DateiBasis(f.pfad), f.basis);
        EXPECT_EQ(verwaltung::DateiOrdner(f.pfad), f.ordner);
        EXPECT_EQ(verwaltung::DateiStamm(f.pfad), f.stamm);
    }
}

TEST_F(ProjektBefehle, NeuesProjektSchreibtDieBeschreibungUndFolgtDemOrdner) {
    std::string alt = BeschreibungAnlegen("alt.pbe", {"1", "", "Altes Haus"}, "alt");
    fs::create_directories(Datei("anderswo"));
    TFormPjVerw f(nullptr);
    // ProjektLaden opens a given path without a dialog and returns whether it succeeded.
    ASSERT_TRUE(f.ProjektLaden(alt));
    f.EditID603->SetText(A("Ort beim Schließen"));

    // Cancel in the dialog: the project was closed (and saved) and none is open.
    Dateiwahl({""});
    f.Neu1Click();
    EXPECT_FALSE(f.ProjektOffen);
    // The description tab is hidden while no project is open.
    EXPECT_FALSE(f.TabSheetBeschreibung->TabVisible());
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, alt), 0);
    EXPECT_EQ(Zeile(b, 5), A("Ort beim Schließen"));
    // Exactly one save dialog was shown, opening in the working folder as it stood before a new
    // name was chosen.
    ASSERT_EQ(Dialoge().size(), 1u);
    EXPECT_EQ(Dialoge()[0].art, TStandardDialog::Speichern);
    EXPECT_EQ(Dialoge()[0].titel, "Neues Projekt speichern unter");
    EXPECT_EQ(Dialoge()[0].ordner, Pfade().Arbeitsordner);

    // A name in another folder, without extension: ".pbe" is added.
    Dateiwahl({Datei("anderswo/neu")});
    // The chosen name has no extension. The description becomes neu.pbe, and the data file name
    // follows with the same base and ".pbt".
    f.Neu1Click();
    std::string neu = Datei("anderswo/neu.pbe");
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_EQ(f.BeschreibungsDatei, neu);
    EXPECT_EQ(f.ProjektDatei, Datei("anderswo/neu.pbt"));
    EXPECT_EQ(f.EditID601->Text(), "");
    EXPECT_EQ(f.DateTimePicker1->Date(), Heute());
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, neu), 0);
    EXPECT_EQ(Zeile(b, 2), "");
    // The new description heads both the recent-file list and the list box, which selects it.
    EXPECT_EQ(f.LetzteDateien->Dateien[0], neu);
    EXPECT_EQ(f.ListBox1->Items().Get(0), neu);
    EXPECT_EQ(f.ListBox1->ItemIndex(), 0);
    // Only the description is written by this command.
    EXPECT_FALSE(Da(Datei("anderswo/neu.pbt"))); // viruzo makes it
    // The working folder follows the chosen file's folder, so the open dialog below starts in
    // anderswo.
    EXPECT_EQ(Pfade().Arbeitsordner, Datei("anderswo"));
    EXPECT_TRUE(Meldungen().empty());

    // The next dialog opens there.
    Dateiwahl({""});
    f.ffnen1Click();
    EXPECT_EQ(Dialoge().back().art, TStandardDialog::Oeffnen);
    EXPECT_EQ(Dialoge().back().ordner, Datei("anderswo"));
    // After the open dialog is cancelled no project is open, as after the cancelled new-project
    // dialog above.
    EXPECT_FALSE(f.ProjektOffen);
}

// Registry values named Daten<n> under BearbeiterSchluessel are expected in the description lines
// of the same number in a new project.
TEST_F(ProjektBefehle, NeuesProjektUebernimmtDieGespeichertenBearbeiterdaten) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, BearbeiterSchluessel, 0, nullptr, 0, KEY_WRITE,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (int n = BearbeiterErsteZeile; n <= BearbeiterLetzteZeile; ++n) {
        // Each value is written as the full 50-byte buffer, zero-padded after text such as "B14".
        char buf[50] = {};
        TextKopieren(buf, sizeof buf, "B" + std::to_string(n));
        RegSetValueEx(key, ("Daten" + std::to_string(n)).c_str(), 0, REG_SZ,
                      reinterpret_cast<BYTE*>(buf), sizeof buf);
    }
    RegCloseKey(key);
    TFormPjVerw f(nullptr);
    Dateiwahl({Datei("neu.pbe")});
    f.Neu1Click();
    EXPECT_EQ(f.EditID605->Text(), "B14");
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, Datei("neu.pbe")), 0);
    EXPECT_EQ(Zeile(b, 14), "B14");
    EXPECT_EQ(Zeile(b, 20), "B20");
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(ProjektBefehle, OeffnenLaedtFuelltDieListeUndMeldetFremdeDateien) {
    std::string haus = BeschreibungAnlegen("haus.pbe", {"3", "", "Haus"});
    // 600 bytes of 'x' are not a readable description, so opening fremd.pbe must fail with a
    // message.
    TextAlsDatei(Datei("fremd.pbe"), std::string(600, 'x'));
    // The working folder is read before anything is opened, so the dialog check below shows where
    // the dialog started.
    const std::string ordner = Pfade().Arbeitsordner;
    TFormPjVerw f(nullptr);
    Dateiwahl({haus});
    f.ffnen1Click();
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_EQ(f.EditID601->Text(), "Haus");
    EXPECT_EQ(f.ListBox1->Items().Get(0), haus);
    ASSERT_EQ(Dialoge().size(), 1u);
    EXPECT_EQ(Dialoge()[0].ordner, ordner);

    Dateiwahl({Datei("fremd.pbe")});
    f.ffnen1Click();
    // After the failed open no project is open and the list box has no selection.
    EXPECT_FALSE(f.ProjektOffen);
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text,
              A("Die Datei\n\"") + Datei("fremd.pbe") + A("\"\nläßt sich nicht öffnen!"));
    // haus.pbe stays first in the recent files, so a file that failed to open is not added to the
    // list.
    EXPECT_EQ(f.LetzteDateien->Dateien[0], haus);
}

TEST_F(ProjektBefehle, SpeichernUnterKopiertDieFamilieOhneArbeitskopien) {
    std::string alt = FamilieAnlegen("haus");
    fs::create_directories(Datei("neu"));
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektLaden(alt));
    // These unsaved edits must appear in the copy's description and not in the old one.
    f.EditID601->SetText("Umbenannt");
    f.MemoKommentar->SetText("neuer Kommentar");
    Dateiwahl({Datei("neu/kopie.pbe")});
    f.Speichernunter1Click();

    ASSERT_EQ(Dialoge().size(), 1u);
    EXPECT_EQ(Dialoge()[0].titel, "Speichern unter");
    EXPECT_TRUE(Meldungen().empty()); // no program runs: nothing to ask
    EXPECT_EQ(f.BeschreibungsDatei, Datei("neu/kopie.pbe"));
    EXPECT_EQ(f.ProjektDatei, Datei("neu/kopie.pbt"));
    EXPECT_EQ(f.SchallDatei, Datei("neu/kopie.pbs"));
    EXPECT_TRUE(f.ProjektOffen);
    // Data, sound, layout and data-sheet files are copied with their contents unchanged.
    for (const char* e : {".pbt", ".pbs", ".ini", ".pb0", ".pb3", ".eb1", ".fb9"}) {
        EXPECT_EQ(DateiAlsText(Datei(std::string("neu/kopie") + e)), std::string("haus") + e);
    }
    // The working copies and .ixi are left behind; .pb1 and .eb0 did not exist at the source.
    for (const char* e : {".px0", ".ex2", ".fx9", ".ixi", ".pb1", ".eb0"}) {
        EXPECT_FALSE(Da(Datei(std::string("neu/kopie") + e))) << e;
    }
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, Datei("neu/kopie.pbe")), 0);
    EXPECT_EQ(Zeile(b, 2), "Umbenannt");
    EXPECT_STREQ(b.Kommentar, "neuer Kommentar");
    // The old family stays as last saved.
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, alt), 0);
    // "Altbau" is still there: the edits went only to the new description.
    EXPECT_EQ(Zeile(b, 2), "Altbau");
    EXPECT_EQ(DateiAlsText(Datei("haus.pbt")), "haus.pbt");
    // The new name leads the recent list and the old one follows it.
    EXPECT_EQ(f.LetzteDateien->Dateien[0], Datei("neu/kopie.pbe"));
    EXPECT_EQ(f.LetzteDateien->Dateien[1], alt);
    EXPECT_EQ(Pfade().Arbeitsordner, Datei("neu"));

    // Cancel in the dialog changes nothing.
    Dateiwahl({""});
    f.Speichernunter1Click();
    EXPECT_EQ(f.BeschreibungsDatei, Datei("neu/kopie.pbe"));
}

// Without .pbt or .pbs at the source, save under succeeds without any message and creates only the
// new description.
TEST_F(ProjektBefehle, SpeichernUnterOhneDatenUndSchalldatei) {
    // A new project that viruzo never ran on: only the description exists.
    std::string alt = BeschreibungAnlegen("leer.pbe", {"1", "", "Neu"});
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektLaden(alt));
    Dateiwahl({Datei("zweit.pbe")});
    f.Speichernunter1Click();
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(f.BeschreibungsDatei, Datei("zweit.pbe"));
    EXPECT_TRUE(Da(Datei("zweit.pbe")));
    EXPECT_FALSE(Da(Datei("zweit.pbt")));
    EXPECT_FALSE(Da(Datei("zweit.pbs")));
}

// In each case one project file fails to copy. The test expects a single warning naming the source
// and the target, and the project keeps its old name.
TEST_F(ProjektBefehle, SpeichernUnterMeldetEineNichtKopierteProjektdateiUndBehaeltDenNamen) {
    std::string alt = FamilieAnlegen("haus");
    std::string neuPbe = Datei("kopie.pbe");
    struct Fall {
        const char* gesperrt; // the file that cannot be copied
        std::string quelle, ziel;
    };
    // The data file cannot be read; the sound file cannot replace what stands at the target.
    const Fall faelle[] = {
        {"haus.pbt", Datei("haus.pbt"), Datei("kopie.pbt")},
        {"kopie.pbs", Datei("haus.pbs"), Datei("kopie.pbs")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.gesperrt);
        // Each round restores haus.pbt as a plain file and removes the previous round's kopie.pbs
        // folder, so only this round's file is blocked.
        fs::remove_all(Datei("haus.pbt"));
        TextAlsDatei(Datei("haus.pbt"), "haus.pbt");
        fs::remove_all(Datei("kopie.pbs"));
        Sperren(Datei(fall.gesperrt));
        TFormPjVerw f(nullptr);
        ASSERT_TRUE(f.ProjektLaden(alt));
        // The answer queue is emptied for each round.
        Antworten({});
        Dateiwahl({neuPbe});
        f.Speichernunter1Click();
        ASSERT_EQ(Meldungen().size(), 1u);
        EXPECT_EQ(Meldungen()[0].text, A("Die Datei\n\"") + fall.quelle +
                                           A("\"\nkonnte nicht nach\n\"") + fall.ziel +
                                           A("\"\nkopiert werden!"));
        EXPECT_EQ(Meldungen()[0].caption, "Speichern unter");
        EXPECT_EQ(Meldungen()[0].type, UINT(MB_OK | MB_ICONWARNING));
        // The project keeps its name; nothing under the new name describes it.
        EXPECT_EQ(f.BeschreibungsDatei, alt);
        EXPECT_EQ(f.ProjektDatei, Datei("haus.pbt"));
        // Neither the new description nor a side file such as kopie.ini is left behind after the
        // failed copy.
        EXPECT_FALSE(Da(neuPbe));
        EXPECT_FALSE(Da(Datei("kopie.ini")));
        EXPECT_EQ(f.LetzteDateien->Dateien[0], alt);
    }
}

TEST_F(ProjektBefehle, LoeschenEntferntDieFamilieBisAufEineGesperrteDatei) {
    std::string pbe = FamilieAnlegen("haus");
    // Full sets .pb0 to .pb9 and .px0 to .px9 replace the few numbered files that FamilieAnlegen
    // made.
    for (char d = '0'; d <= '9'; ++d) {
        TextAlsDatei(Datei(std::string("haus.pb") + d), "pb");
        TextAlsDatei(Datei(std::string("haus.px") + d), "px");
    }
    // haus.pb3 becomes a folder that cannot be deleted, which stops the .pb set at number 3.
    fs::remove(Datei("haus.pb3"));
    Sperren(Datei("haus.pb3"));
    // Loading anderes.pbe first puts it second in the recent list. Once haus.pbe is deleted, it
    // moves to the front.
    std::string anderes = BeschreibungAnlegen("anderes.pbe");
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektLaden(anderes));
    ASSERT_TRUE(f.ProjektLaden(pbe));

    // "No" deletes nothing.
    Antworten({IDNO});
    // With IDNO the confirmation question is the only message.
    f.Lschen1Click();
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_TRUE(Da(pbe));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, A("Alle Daten des geöffneten Projekts werden gelöscht."));
    EXPECT_EQ(Meldungen()[0].caption, A("Projekt löschen"));
    EXPECT_EQ(Meldungen()[0].type, UINT(MB_YESNO));

    Antworten({IDYES});
    f.Lschen1Click();
    EXPECT_FALSE(f.ProjektOffen);
    // Every other file of the family is gone, including the whole .px set and .pb0 to .pb2 below
    // the blocked number.
    for (const char* e : {".pbe", ".pbt", ".pbs", ".ini", ".pb0", ".pb1", ".pb2", ".eb1", ".fb9",
                          ".px0", ".px5", ".ex2", ".fx9", ".ixi"}) {
        EXPECT_FALSE(Da(Datei(std::string("haus") + e))) << e;
    }
    // Behind the data-sheet file that could not be deleted the others of its set stay.
    for (char d = '3'; d <= '9'; ++d) {
        EXPECT_TRUE(Da(Datei(std::string("haus.pb") + d))) << d;
    }
    // The second message reports the data-sheet failure, with caption "Info" and only an OK
    // button.
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[1].text, A("Datenblatt-Dateien konnten nicht gelöscht werden"));
    EXPECT_EQ(Meldungen()[1].caption, "Info");
    EXPECT_EQ(Meldungen()[1].type, UINT(MB_OK));
    // Gone from the list and the registry; the list has no selection.
    EXPECT_EQ(f.LetzteDateien->Dateien[0], anderes);
    // The list box now holds only anderes.pbe, and neither it nor ListenIndex has a selection.
    EXPECT_EQ(f.ListBox1->Items().Count(), 1);
    EXPECT_EQ(f.ListBox1->Items().Get(0), anderes);
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_EQ(f.ListenIndex, -1);
    // The other project's description is not touched.
    EXPECT_TRUE(Da(anderes));
}

class Konvertierung : public ProjektBefehle {
protected:
    // A project data file of the earlier program: the suite's header with type 0.
    std::string AltesProjekt(const std::string& name) {
        // DateiKopfInit fills the header before only Dateityp is changed.
        verwaltung::TDateiKopf k;
        verwaltung::DateiKopfInit(k);
        k.Dateityp = verwaltung::DateitypProjekt;
        std::string pfad = Datei(name);
        // The struct's bytes are written as they lie in memory, followed by "Bauteile" as body
        // text.
        TextAlsDatei(pfad, std::string(reinterpret_cast<char*>(&k), sizeof k) + "Bauteile");
        return pfad;
    }
    // Reads a whole file so that source and copy can be compared byte for byte.
    static std::string Inhalt(const std::string& pfad) { return DateiAlsText(pfad); }
};

TEST_F(Konvertierung, KopiertBeschreibtUndStartetViruzo) {
    std::string alt = AltesProjekt("wsvo.pro");
    fs::create_directories(Datei("ziel"));
    TFormPjVerw f(nullptr);
    Dateiwahl({Datei("ziel/konv.pbe")});
    // Two Yes answers: one to go on with the conversion and one to the two-files question. The
    // OK-only boxes need no answer.
    Antworten({IDYES, IDYES});
    EXPECT_TRUE(f.ProjektLaden(alt));

    ASSERT_EQ(Dialoge().size(), 1u);
    EXPECT_EQ(Dialoge()[0].titel, "Konvertiertes Projekt speichern unter");
    // The dialog proposes the old file's stem, without folder or extension.
    EXPECT_EQ(Dialoge()[0].vorschlag, "wsvo");
    std::string ziel = Datei("ziel/konv.pbt");
    // The .pbt is a byte copy of the old project file.
    EXPECT_EQ(Inhalt(ziel), Inhalt(alt));
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_EQ(f.BeschreibungsDatei, Datei("ziel/konv.pbe"));
    EXPECT_EQ(f.ProjektDatei, ziel);
    EXPECT_EQ(f.LetzteDateien->Dateien[0], Datei("ziel/konv.pbe"));
    EXPECT_EQ(f.ListBox1->Items().Get(0), Datei("ziel/konv.pbe"));
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, Datei("ziel/konv.pbe")), 0);
    EXPECT_EQ(Zeile(b, 2), "Konvertiertes Projekt");
    // The comment names the source path, so the converted project records where it came from.
    EXPECT_EQ(std::string(b.Kommentar), "Das Projekt wurde aus der Datei \"" + alt + "\" erzeugt.");

    const std::string k = "Projekt konvertieren";
    // The five boxes, in order: the confirmation, the two-files question, a warning, a note, and
    // the failed start.
    ASSERT_EQ(Meldungen().size(), 5u);
    EXPECT_EQ(Meldungen()[0].text,
              A("Sie haben eine \"WSVO-Kolviren\"-Datei ausgewählt. Diese Datei muss erst "
                "konvertiert werden.\nWollen Sie fortfahren?"));
    EXPECT_EQ(Meldungen()[0].caption, A("Projekt öffnen"));
    EXPECT_EQ(Meldungen()[1].text, "Es werden zwei Dateien erzeugt:\n\n" + Datei("ziel/konv.pbe") +
                                       ": Verwaltungsdatei\n" + ziel +
                                       ": EnEV-Datei\n\nWollen Sie fortfahren?");
    EXPECT_EQ(Meldungen()[1].caption, k);
    EXPECT_EQ(Meldungen()[1].type, UINT(MB_YESNO | MB_ICONWARNING));
    EXPECT_EQ(Meldungen()[2].caption, k);
    EXPECT_EQ(Meldungen()[2].type, UINT(MB_OK | MB_ICONWARNING));
    // Only the opening of the note is compared.
    EXPECT_EQ(Meldungen()[3].text.substr(0, 22), "Bitte beachten Sie:\n\nD");
    // The start of viruzo is the last step; here it has no path.
    EXPECT_EQ(Meldungen()[4].text, "Laden des Programms \"KOLVIREN\" nicht erfolgreich!");
    EXPECT_EQ(Meldungen()[4].caption, "Fehler");
    EXPECT_EQ(Meldungen()[4].type, UINT(MB_OK | MB_ICONERROR));
}

TEST_F(Konvertierung, JedeAndereAntwortBrichtAb) {
    std::string alt = AltesProjekt("wsvo.pro");
    // konv.pbt exists beforehand, so the overwrite question is asked, and its content shows
    // whether it was replaced.
    TextAlsDatei(Datei("konv.pbt"), "vorhanden");
    const std::string abgebrochen =
        A("Konvertierungsvorgang wurde abgebrochen!\nDatei läßt sich nicht öffnen!");
    struct Fall {
        const char* name;
        std::deque<int> antworten;
        std::deque<std::string> wahl;
        // For ueberschreiben, the boxes are continue, two files and overwrite: three, so four
        // messages in all.
        std::size_t fragen; // boxes before the final message
    };
    // In the "Dialog" case the first question gets Yes and the file dialog is then cancelled.
    const Fall faelle[] = {
        {"erste Frage", {IDNO}, {}, 1},
        {"Dialog", {IDYES}, {""}, 1},
        {"zwei Dateien", {IDYES, IDNO}, {Datei("konv.pbe")}, 2},
        {"ueberschreiben", {IDYES, IDYES, IDNO}, {Datei("konv.pbe")}, 3},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TFormPjVerw f(nullptr);
        Antworten(fall.antworten);
        Dateiwahl(fall.wahl);
        EXPECT_FALSE(f.ProjektLaden(alt));
        // The size check per round shows that Meldungen holds only the boxes of the current round.
        ASSERT_EQ(Meldungen().size(), fall.fragen + 1);
        EXPECT_EQ(Meldungen().back().text, abgebrochen);
        EXPECT_FALSE(f.ProjektOffen);
        EXPECT_EQ(Inhalt(Datei("konv.pbt")), "vorhanden");
        EXPECT_FALSE(Da(Datei("konv.pbe")));
    }
    // Index 2 is read after the last round, where it is the overwrite question.
    EXPECT_EQ(Meldungen()[2].text, A("Die Datei \"") + Datei("konv.pbt") +
                                       A("\" existiert bereits.\nSoll die Datei überschrieben "
                                         "werden?"));
}

TEST_F(Konvertierung, FehlgeschlageneKopieBrichtAbStattLeerZuStarten) {
    std::string alt = AltesProjekt("wsvo.pro");
    // konv.pbt is a blocked folder, so after three Yes answers (continue, two files, overwrite)
    // the copy onto it fails.
    Sperren(Datei("konv.pbt"));
    TFormPjVerw f(nullptr);
    Pfade().Viruzo = "/bin/false"; // would be started if the conversion went on
    Antworten({IDYES, IDYES, IDYES});
    Dateiwahl({Datei("konv.pbe")});
    EXPECT_FALSE(f.ProjektLaden(alt));
    // Three questions, then the copy warning at index 3 and the abort at index 4.
    ASSERT_EQ(Meldungen().size(), 5u);
    EXPECT_EQ(Meldungen()[3].text, A("Die Datei\n\"") + alt + A("\"\nkonnte nicht nach\n\"") +
                                       Datei("konv.pbt") + A("\"\nkopiert werden!"));
    EXPECT_EQ(Meldungen()[3].caption, "Projekt konvertieren");
    EXPECT_EQ(Meldungen()[4].text,
              A("Konvertierungsvorgang wurde abgebrochen!\nDatei läßt sich nicht öffnen!"));
    EXPECT_FALSE(f.ProjektOffen);
    EXPECT_FALSE(Da(Datei("konv.pbe")));
    // No process was started even though a program path was set.
    EXPECT_FALSE(f.EnEVProzess);
}

TEST_F(Konvertierung, EineDateiDerSuiteWirdEbensoKonvertiert) {
    // A project data file of the suite opened as a project: its header is that of a project
    // data file too. Converted under its own name, the copy onto itself keeps its bytes.
    std::string pbt = AltesProjekt("haus.pbt");
    std::string vorher = Inhalt(pbt);
    TFormPjVerw f(nullptr);
    Antworten({IDYES, IDYES, IDYES});
    // Choosing haus.pbe makes the target haus.pbt, the very file being opened. It already exists,
    // so the overwrite question comes up and takes the third Yes.
    Dateiwahl({Datei("haus.pbe")});
    EXPECT_TRUE(f.ProjektLaden(pbt));
    EXPECT_EQ(Dialoge()[0].vorschlag, "haus");
    EXPECT_EQ(Inhalt(pbt), vorher);
    // The project keeps the same .pbt as its data file.
    EXPECT_EQ(f.ProjektDatei, pbt);
    EXPECT_EQ(Meldungen()[2].caption, "Projekt konvertieren"); // the overwrite question
}
