// Saving the project: the file is written, the working copies of the side files take the
// saved state, "Geändert" goes and the autosave copy is removed; a save that fails changes
// none of these, says so and keeps the project from closing. Saving under a new name carries
// the side files to the new base; under the same base the working copies stay. The free-space
// test counts the file that a save replaces as free. Editors with changes are asked about
// first, and Cancel saves nothing.
#include "main/editors/bauteil_editor.h"
#include "main/shell/projekt_speichern.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/bauteil.h"
#include "model/projekt.h"
#include "platform/kern/ressourcen.h"
#include "platform/system/standarddialoge.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void Befehl(TGestarteteShell& shell, UINT id) {
    shell.Client().SendMessage(WM_COMMAND, id, 0);
    TApplication::PumpWaitingMessages();
}

// Answers the save dialog with a path (empty: Cancel) and counts the calls.
class TSpeichernDialogAntwort {
public:
    explicit TSpeichernDialogAntwort(std::string pfad)
        : vorher_(SetStandardDialogHaken([this, pfad](TStandardDialog art, void* daten) {
              if (art != TStandardDialog::Speichern) {
                  return false;
              }
              ++gefragt;
              auto* d = static_cast<TOpenSaveData*>(daten);
              flags = d->Flags;
              filter = d->Filter;
              if (pfad.empty()) {
                  return false;
              }
              std::memset(d->FileName, 0, sizeof d->FileName);
              std::memcpy(d->FileName, pfad.data(), pfad.size());
              return true;
          })) {}
    ~TSpeichernDialogAntwort() { SetStandardDialogHaken(std::move(vorher_)); }
    int gefragt = 0;
    DWORD flags = 0;
    std::string filter;

private:
    TStandardDialogHaken vorher_;
};

// The file system reports this much free space.
class TFreierPlatz {
public:
    explicit TFreierPlatz(std::uint64_t bytes)
        : vorher_(SetFreiAbfrage([bytes](const char*, std::uint64_t* frei) {
              *frei = bytes;
              return true;
          })) {}
    ~TFreierPlatz() { SetFreiAbfrage(std::move(vorher_)); }

private:
    TFreiAbfrage vorher_;
};

// An autosave copy as the timer makes it.
std::string AutosaveAnlegen(TProjektDialog& d) {
    d.Minuten = 1000;
    d.AutosaveTick();
    return d.AutosaveVorhanden ? std::string(d.AutosaveDatei) : std::string();
}

std::string GespeicherterName(const std::string& pfad) {
    TGesamtProjekt p(ProgrammPfad);
    if (p.Oeffnen(pfad) != 0 || !p.AktuellesProjekt) {
        return "<nicht lesbar>";
    }
    return p.AktuellesProjekt->Name;
}

} // namespace

TEST(ProjektSpeichern, SchreibtErneuertArbeitskopienUndLoeschtAutosave) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "beim Öffnen");
    TGestarteteShell shell(pfad);
    ASSERT_EQ(DateiAlsText(u.verzeichnis.Datei("x.px0")), "beim Öffnen");
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    const std::string autosave = AutosaveAnlegen(*d);
    ASSERT_TRUE(fs::exists(autosave));

    std::strcpy(OffenesProjekt->AktuellesProjekt->Name, "Gespeichert");
    TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "geändert");
    TextAlsDatei(u.verzeichnis.Datei("x.ini"), "[neu]");
    ProjektGeaendert = 1;
    StatusProjektZeigen();
    TMessageBoxProtokoll meldungen;
    Befehl(shell, 1010);

    EXPECT_TRUE(meldungen.Aufrufe().empty());
    EXPECT_EQ(GespeicherterName(pfad), "Gespeichert");
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.px0")), "geändert");
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.ixi")), "[neu]");
    EXPECT_EQ(ProjektGeaendert, 0);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Nicht geändert");
    EXPECT_FALSE(fs::exists(autosave));
    EXPECT_FALSE(d->AutosaveVorhanden);
}

// The project file's place is taken by a folder: the write fails even for root.
TEST(ProjektSpeichern, SchreibfehlerBehaeltAllesUndVerweigertSchliessen) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "beim Öffnen");
    TGestarteteShell shell(pfad);
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    const std::string autosave = AutosaveAnlegen(*d);
    ASSERT_TRUE(fs::exists(autosave));
    TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "geändert");
    ProjektGeaendert = 1;
    StatusProjektZeigen();
    fs::remove(pfad);
    fs::create_directory(pfad);
    TextAlsDatei(pfad + "/belegt", "");
    {
        TMessageBoxProtokoll meldungen;
        Befehl(shell, 1010);
        ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
        const std::string text = AnsiNachUtf8(meldungen.Aufrufe()[0].text);
        EXPECT_EQ(text.rfind("Das Projekt konnte nicht gespeichert werden.", 0), 0u) << text;
        EXPECT_NE(text.find("Die Projekt-Datei ist unverändert."), std::string::npos);
        EXPECT_EQ(meldungen.Aufrufe()[0].type & MB_ICONMASK, UINT(MB_ICONSTOP));
    }
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Geändert");
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.px0")), "beim Öffnen");
    EXPECT_TRUE(fs::exists(autosave));
    EXPECT_TRUE(d->AutosaveVorhanden);

    // "Yes" to the save question at closing: the save fails again and the project stays open.
    {
        TMessageBoxProtokoll meldungen({IDYES});
        Befehl(shell, 1030);
        EXPECT_EQ(meldungen.Aufrufe().size(), 2u);
    }
    EXPECT_EQ(ProjektGeoeffnet, 1);
    EXPECT_NE(OffenesFenster(), nullptr);
    EXPECT_TRUE(u.enden.empty());
    EXPECT_TRUE(fs::exists(autosave));
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.px0")), "beim Öffnen");
    ProjektGeaendert = 0;
}

TEST(ProjektSpeichern, ZuWenigPlatzSchreibtNichts) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    TGestarteteShell shell(pfad);
    const std::string vorher = DateiAlsText(pfad);
    std::strcpy(OffenesProjekt->AktuellesProjekt->Name, "Nicht gespeichert");
    ProjektGeaendert = 1;
    TFreierPlatz platz(0);
    TMessageBoxProtokoll meldungen;
    Befehl(shell, 1010);
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].caption), "Projekt speichern");
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text)
                  .rfind("Nicht genügend Speicherkapazität verfügbar!", 0),
              0u);
    EXPECT_EQ(DateiAlsText(pfad), vorher);
    EXPECT_EQ(ProjektGeaendert, 1);
    ProjektGeaendert = 0;
}

// The file a save replaces counts as free space: with nothing free and a 300 kB file there,
// 250 kB fit but 350 kB do not.
TEST(Speicherplatz, AlteDateiZaehltAlsFrei) {
    TShellUmgebung u;
    const std::string alt = u.verzeichnis.Datei("alt.pbt");
    TextAlsDatei(alt, std::string(300000, 'x'));
    const std::string neu = u.verzeichnis.Datei("neu.pbt");
    EXPECT_EQ(VerfuegbarFuer(alt, 0), 300000u);
    EXPECT_EQ(VerfuegbarFuer(alt, 5), 300005u);
    EXPECT_EQ(VerfuegbarFuer(neu, 7), 7u);

    TFreierPlatz platz(0);
    struct Fall {
        const std::string* ziel;
        long benoetigt;
        bool reicht;
    } const faelle[] = {
        {&alt, 250000, true}, {&alt, 300000, true}, {&alt, 350000, false}, {&neu, 1, false}};
    for (const Fall& f : faelle) {
        TMessageBoxProtokoll meldungen;
        EXPECT_EQ(ZielSpeicherplatzPruefen(nullptr, *f.ziel, f.benoetigt, "Projekt speichern"),
                  f.reicht)
            << f.benoetigt;
        EXPECT_EQ(meldungen.Aufrufe().size(), f.reicht ? 0u : 1u);
    }
    TMessageBoxProtokoll meldungen;
    ZielSpeicherplatzPruefen(nullptr, alt, 350000, "Projekt speichern");
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text),
              "Nicht genügend Speicherkapazität verfügbar!\nSpeicherbedarf: 350 kB\nVerfügbarer "
              "Speicher auf Laufwerk " +
                  EinhaengepunktLautTabelle(alt) + ": 300 kB.");
    EXPECT_EQ(meldungen.Aufrufe()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
}

// The warning names the file system the save needed, where it is mounted: a project on
// another file system than the root's is not said to lack room on "/".
TEST(Speicherplatz, WarnungNenntDasDateisystemDesZiels) {
    TShellUmgebung u;
    struct stat wurzel {};
    struct stat shm {};
    if (::stat("/", &wurzel) != 0 || ::stat("/dev/shm", &shm) != 0 || shm.st_dev == wurzel.st_dev ||
        ::access("/dev/shm", W_OK) != 0) {
        GTEST_SKIP() << "no other file system to write on";
    }
    std::string ordner = "/dev/shm/kvtest-XXXXXX";
    ASSERT_NE(::mkdtemp(ordner.data()), nullptr);
    TFreierPlatz platz(1000);
    for (const std::string& ziel : {ordner + "/projekt.pbt", ordner + "/neu/projekt.pbt"}) {
        SCOPED_TRACE(ziel);
        TMessageBoxProtokoll meldungen;
        EXPECT_FALSE(ZielSpeicherplatzPruefen(nullptr, ziel, 5000, "Projekt speichern"));
        ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
        EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text),
                  "Nicht genügend Speicherkapazität verfügbar!\nSpeicherbedarf: 5 kB\n"
                  "Verfügbarer Speicher auf Laufwerk /dev/shm: 1 kB.");
    }
    fs::remove_all(ordner);
}

TEST(ProjektSpeichernUnter, NeuerOrdnerNimmtZusatzdateienMit) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "Seite 0");
    TextAlsDatei(u.verzeichnis.Datei("x.eb1"), "Energie 1");
    TextAlsDatei(u.verzeichnis.Datei("x.ini"), "[layout]");
    TGestarteteShell shell(pfad);
    ASSERT_TRUE(fs::exists(u.verzeichnis.Datei("x.px0")));
    fs::create_directory(u.verzeichnis.Datei("neu"));
    const std::string ziel = u.verzeichnis.Datei("neu/y.pro");
    std::strcpy(OffenesProjekt->AktuellesProjekt->Name, "Unter neuem Namen");
    ProjektGeaendert = 1;
    TSpeichernDialogAntwort dialog(ziel);
    TMessageBoxProtokoll meldungen;
    Befehl(shell, 1020);

    EXPECT_TRUE(meldungen.Aufrufe().empty());
    EXPECT_EQ(dialog.gefragt, 1);
    EXPECT_EQ(dialog.flags, 0x83006u);
    EXPECT_EQ(dialog.filter, "Projekt Dateien *.pro |*.pro| Alle Dateien *.* |*.*");
    EXPECT_EQ(GespeicherterName(ziel), "Unter neuem Namen");
    EXPECT_EQ(OffenesProjekt->ProjektPfad(), ziel);
    const std::string neu = u.verzeichnis.Datei("neu/y");
    EXPECT_EQ(DateiAlsText(neu + ".pb0"), "Seite 0");
    EXPECT_EQ(DateiAlsText(neu + ".eb1"), "Energie 1");
    EXPECT_EQ(DateiAlsText(neu + ".ini"), "[layout]");
    EXPECT_EQ(DateiAlsText(neu + ".px0"), "Seite 0");
    EXPECT_EQ(DateiAlsText(neu + ".ex1"), "Energie 1");
    EXPECT_EQ(DateiAlsText(neu + ".ixi"), "[layout]");
    // The old project keeps its side files, but no working copies.
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.pb0")), "Seite 0");
    EXPECT_FALSE(fs::exists(u.verzeichnis.Datei("x.px0")));
    EXPECT_FALSE(fs::exists(u.verzeichnis.Datei("x.ex1")));
    EXPECT_FALSE(fs::exists(u.verzeichnis.Datei("x.ixi")));
    EXPECT_EQ(ProjektGeaendert, 0);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::ProjektFeld), "Projekt: y.pro");
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Nicht geändert");
    EXPECT_EQ(OffenesFenster()->GetWindowTextString(), ziel);
}

// Saving under the project's own name (or its base with another extension) keeps the working
// copies, so that "No" at closing still finds the saved state of the side files.
TEST(ProjektSpeichernUnter, GleicheBasisBehaeltArbeitskopien) {
    for (const char* name : {"x.pbt", "x.pro"}) {
        TShellUmgebung u;
        const std::string pfad = ProjektKopie(u, "x.pbt");
        TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "beim Öffnen");
        TGestarteteShell shell(pfad);
        TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "gespeichert");
        ProjektGeaendert = 1;
        {
            TSpeichernDialogAntwort dialog(u.verzeichnis.Datei(name));
            TMessageBoxProtokoll meldungen;
            Befehl(shell, 1020);
            EXPECT_TRUE(meldungen.Aufrufe().empty()) << name;
        }
        EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.px0")), "gespeichert") << name;
        EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.pb0")), "gespeichert") << name;
        // A later change, then "No" at closing: the side file goes back to the saved state.
        TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "später");
        ProjektGeaendert = 1;
        TMessageBoxProtokoll meldungen({IDNO});
        Befehl(shell, 1030);
        EXPECT_EQ(ProjektGeoeffnet, 0) << name;
        EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.pb0")), "gespeichert") << name;
    }
}

// A project never saved asks for a name; Cancel leaves it unsaved and modified. Saved under a
// name, no "unbenannt" side files stay in the program folder.
TEST(ProjektSpeichernUnter, NeuesProjektRaeumtUnbenanntAuf) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    const std::string unbenannt = std::string(ProgrammPfad) + "unbenannt";
    OffenesProjekt->ProjektPfadSetzen(unbenannt + ".pro");
    TextAlsDatei(unbenannt + ".pb0", "Seite");
    ProjektUnbenannt = 1;
    ProjektGeaendert = 1;
    {
        TSpeichernDialogAntwort abbruch("");
        Befehl(shell, 1010);
        EXPECT_EQ(abbruch.gefragt, 1);
    }
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(ProjektUnbenannt, 1);
    EXPECT_TRUE(fs::exists(unbenannt + ".pb0"));

    const std::string ziel = u.verzeichnis.Datei("neu.pro");
    TSpeichernDialogAntwort dialog(ziel);
    TMessageBoxProtokoll meldungen;
    Befehl(shell, 1010);
    EXPECT_TRUE(meldungen.Aufrufe().empty());
    EXPECT_EQ(ProjektUnbenannt, 0);
    EXPECT_EQ(ProjektGeaendert, 0);
    EXPECT_NE(GespeicherterName(ziel), "<nicht lesbar>");
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("neu.pb0")), "Seite");
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("neu.px0")), "Seite");
    EXPECT_FALSE(fs::exists(unbenannt + ".pb0"));
}

TEST(ProjektSpeichernUnter, OffeneAusgabefensterFragen) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    TGestarteteShell shell(pfad);
    // The project data sheet as one open report window.
    Befehl(shell, 2492);
    if (!OffenerDialog()->AusgabefensterOffen()) {
        GTEST_SKIP() << "kein Ausgabefenster geöffnet";
    }
    ProjektGeaendert = 1;
    const std::string ziel = u.verzeichnis.Datei("y.pro");
    {
        TSpeichernDialogAntwort dialog(ziel);
        TMessageBoxProtokoll meldungen({IDCANCEL});
        Befehl(shell, 1020);
        ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
        EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text),
                  "Alle Ausgabe-Windows werden geschlossen!\nFortfahren?");
        EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].caption), "Speichern unter");
    }
    EXPECT_FALSE(fs::exists(ziel));
    EXPECT_TRUE(OffenerDialog()->AusgabefensterOffen());
    {
        TSpeichernDialogAntwort dialog(ziel);
        TMessageBoxProtokoll meldungen({IDOK});
        Befehl(shell, 1020);
    }
    EXPECT_TRUE(fs::exists(ziel));
    EXPECT_FALSE(OffenerDialog()->AusgabefensterOffen());
}

// An open component editor with changes: the question comes first; Cancel saves nothing, OK
// saves and makes the editor's state its new save point; the editor stays open.
TEST(BearbeitungenUebernehmen, AbbruchSpeichertNichts) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    TGestarteteShell shell(pfad);
    TProjekt* v = OffenesProjekt->AktuellesProjekt;
    ASSERT_FALSE(v->Bauteile->IsEmpty());
    TRBauteil* typ = (*v->Bauteile)[0];
    TBauteilWindow* rahmen = BauteilEditorOeffnen(shell.Client(), typ, nullptr, 1);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_NE(rahmen->Dialog, nullptr);
    std::strcpy(typ->Name, "Im Editor");
    rahmen->Dialog->Geaendert = 1;
    ProjektGeaendert = 1;
    const std::string vorher = DateiAlsText(pfad);
    {
        TMessageBoxProtokoll meldungen({IDCANCEL});
        Befehl(shell, 1010);
        ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
        EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text),
                  "Es befinden sich Bauteile/Fenster in Bearbeitung. Die bereits vorgenommenen "
                  "Änderungen werden mitgespeichert. Die ursprünglichen Bauteile/Fenster werden "
                  "überschrieben!");
        EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].caption), "Projekt speichern");
        EXPECT_EQ(meldungen.Aufrufe()[0].type & MB_TYPEMASK, UINT(MB_OKCANCEL));
    }
    EXPECT_EQ(DateiAlsText(pfad), vorher);
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(rahmen->Dialog->Geaendert, 1);
    {
        TMessageBoxProtokoll meldungen({IDOK});
        Befehl(shell, 1010);
        EXPECT_EQ(meldungen.Aufrufe().size(), 1u);
    }
    EXPECT_EQ(ProjektGeaendert, 0);
    EXPECT_EQ(rahmen->Dialog->Geaendert, 0);
    EXPECT_STREQ(rahmen->Dialog->Sicherung->Name, "Im Editor");
    EXPECT_EQ(BauteilWindows.size(), 1u);
    TGesamtProjekt p(ProgrammPfad);
    ASSERT_EQ(p.Oeffnen(pfad), 0);
    EXPECT_STREQ((*p.AktuellesProjekt->Bauteile)[0]->Name, "Im Editor");
    rahmen->Dialog->Geaendert = 0;
}
