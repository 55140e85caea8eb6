// Opening the project of the command line: a current file opens into the project window, a
// missing one starts a new project of that path, a damaged one is reported, an old one is
// upgraded after the user agreed and a byte-identical backup was made.
#include "main/shell/projekteinstellungen.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/physics/schicht.h"
#include "platform/kern/binio.h"
#include "platform/system/dateien.h"
#include "upgrade/tests/altformat_schreiber.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> DateienIn(const std::string& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) {
        namen.push_back(e.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

} // namespace

TEST(ProjektOeffnen, AktuelleDateiImProjektfenster) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "Datenblatt");
    TextAlsDatei(u.verzeichnis.Datei("x.ini"), "[Seite]");
    TGestarteteShell shell(pfad);
    ASSERT_NE(OffenesFenster(), nullptr);
    EXPECT_EQ(OffenesFenster()->GetCaption(), pfad);
    EXPECT_EQ(shell.Client().ProjektDialog, OffenerDialog());
    EXPECT_EQ(Feldtext(&TStatusBarZeit::ProjektFeld), "Projekt: x.pbt");
    ASSERT_NE(OffenesProjekt->AktuellesProjekt, nullptr);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::VarianteFeld),
              AnsiNachUtf8(OffenesProjekt->AktuellesProjekt->Name));
    EXPECT_FALSE(Feldtext(&TStatusBarZeit::VarianteFeld).empty());
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Nicht geändert");
    EXPECT_EQ(ProjektGeaendert, 0);
    EXPECT_EQ(ProjektUnbenannt, 0);
    // The working copies of the side files.
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.px0")), "Datenblatt");
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.ixi")), "[Seite]");
    // The two trees are there; their rows come with their filling.
    ASSERT_NE(OffenerDialog()->AufbauBaum(), nullptr);
    EXPECT_TRUE(OffenerDialog()->AufbauBaum()->IsWindow());
    EXPECT_TRUE(OffenerDialog()->HuellBaum()->IsWindow());
    EXPECT_EQ(OffenerDialog()->HuellBaum()->Spaltenzahl(), 4);
    EXPECT_EQ(AnsiNachUtf8(OffenerDialog()->HuellBaum()->Ueberschrift(3)), "Fläche [m²]");
    EXPECT_EQ(AnsiNachUtf8(OffenerDialog()->AufbauBaum()->Ueberschrift(1)), "U-Wert [W/m²K]");
}

TEST(ProjektOeffnen, FehlendeDateiWirdNeuesProjekt) {
    TShellUmgebung u;
    const std::string pfad = u.verzeichnis.Datei("neu/haus.pbt");
    std::filesystem::create_directories(u.verzeichnis.Datei("neu"));
    int assistent = 0;
    TProjekteinstellungenHaken vorher =
        SetProjekteinstellungenHaken([&](TProjektDialog&) { ++assistent; });
    {
        TGestarteteShell shell(pfad);
        EXPECT_EQ(assistent, 1);
        ASSERT_NE(OffenesProjekt, nullptr);
        EXPECT_EQ(OffenesProjekt->ProjektPfad(), pfad);
        EXPECT_EQ(OffenesProjekt->BeschreibungPfad(), u.verzeichnis.Datei("neu/haus.pbe"));
        EXPECT_EQ(ProjektGeaendert, 1);
        EXPECT_EQ(ProjektUnbenannt, 0);
        EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Geändert");
        EXPECT_EQ(Feldtext(&TStatusBarZeit::ProjektFeld), "Projekt: haus.pbt");
        ASSERT_NE(OffenesFenster(), nullptr);
        EXPECT_EQ(OffenesFenster()->GetCaption(), pfad);

        ASSERT_EQ(OffenesProjekt->Projekte->GetItemsInContainer(), 1);
        TProjekt* v = OffenesProjekt->AktuellesProjekt;
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(Feldtext(&TStatusBarZeit::VarianteFeld), AnsiNachUtf8(v->Name));
        struct TErwartet {
            const char* name;
            int art;
            int fassade;
            int orientierung;
            double neigung;
        };
        const TErwartet erwartet[6] = {
            {"Grundfläche", 1, 0, 0, 90.0},  {"Fassade Nord", 0, 1, 7, 90.0},
            {"Fassade West", 0, 1, 4, 90.0}, {"Fassade Süd", 0, 1, 0, 90.0},
            {"Fassade Ost", 0, 1, 3, 90.0},  {"Dach", 0, 0, 0, 30.0}};
        ASSERT_EQ(v->Fassaden->GetItemsInContainer(), 6);
        for (int i = 0; i < 6; ++i) {
            const TFassade* f = (*v->Fassaden)[i];
            EXPECT_EQ(f->Nummer, i);
            EXPECT_EQ(AnsiNachUtf8(f->Name), erwartet[i].name);
            EXPECT_EQ(f->Art, erwartet[i].art) << i;
            EXPECT_EQ(f->IstFassade, erwartet[i].fassade) << i;
            EXPECT_EQ(f->Orientierung, erwartet[i].orientierung) << i;
            EXPECT_DOUBLE_EQ(f->Neigung, erwartet[i].neigung) << i;
        }
        // Nothing is written until the user saves.
        EXPECT_TRUE(DateienIn(u.verzeichnis.Datei("neu")).empty());
    }
    SetProjekteinstellungenHaken(std::move(vorher));
}

// A file the reader refuses: one message with the reader's reason and the backup copies that
// exist; nothing stays open and the file is not touched.
TEST(ProjektOeffnen, AbgelehnteDateiNenntDenGrundUndDieSicherungskopien) {
    struct TFall {
        const char* name;
        bool bak;             // a ".BAK" copy beside the file
        const char* grund;    // in the message (UTF-8)
        const char* variante; // the message names this variant (or nothing)
    } const faelle[] = {
        {"abgeschnitten", false, "Die Datei ist beschädigt: ", "Variante „"},
        {"fremd", true, "Die Datei ist keine Datei dieses Programms", nullptr},
        {"schicht", true, "Die Datei ist beschädigt: eine Schicht ohne Baustoff", "Variante „"},
        {"leer", false, "Die Datei ist keine Datei dieses Programms", nullptr},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TShellUmgebung u;
        const std::string pfad = u.verzeichnis.Datei(std::string(f.name) + ".pbt");
        std::string bytes;
        const std::string fall = f.name;
        if (fall == "abgeschnitten") {
            bytes = DateiAlsText(BeispielProjekt());
            bytes.resize(bytes.size() - 100);
        } else if (fall == "fremd") {
            bytes = std::string(600, 'x');
        } else if (fall == "schicht") {
            // A layer of the sample stripped of its material, as the records of a file read
            // from the wrong place give it.
            TGesamtProjekt g(u.verzeichnis.Pfad());
            ASSERT_EQ(g.Oeffnen(BeispielProjekt()), 0);
            TSchicht* s = (*(*g.AktuellesProjekt->Bauteile)[0]->Flaechenanteile[0]->Schichten)[0];
            s->Name[0] = 0;
            s->Dicke = s->Lambda = s->Rohdichte = 0.0;
            TBinaerSchreiber w;
            ASSERT_TRUE(g.Schreiben(w));
            bytes = w.Daten();
        }
        TextAlsDatei(pfad, bytes);
        const std::string bak = u.verzeichnis.Datei(std::string(f.name) + ".BAK");
        if (f.bak) {
            TextAlsDatei(bak, DateiAlsText(BeispielProjekt()));
        }
        TMessageBoxProtokoll meldungen;
        TGestarteteShell shell(pfad);
        ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
        const std::string text = AnsiNachUtf8(meldungen.Aufrufe()[0].text);
        EXPECT_EQ(text.rfind("Projekt-Datei kann nicht geöffnet werden!\n\n" + pfad + "\n", 0), 0u)
            << text;
        EXPECT_NE(text.find(f.grund), std::string::npos) << text;
        if (f.variante) {
            EXPECT_NE(text.find(f.variante), std::string::npos) << text;
        }
        EXPECT_EQ(text.find("Zu viele Dateien"), std::string::npos) << text;
        EXPECT_EQ(text.find(bak) != std::string::npos, f.bak) << text;
        EXPECT_EQ(meldungen.Aufrufe()[0].caption, LadeText(7014));
        EXPECT_EQ(meldungen.Aufrufe()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
        EXPECT_EQ(ProjektGeoeffnet, 0);
        EXPECT_EQ(OffenesProjekt, nullptr);
        EXPECT_EQ(ProjektWindow, nullptr);
        EXPECT_TRUE(u.enden.empty());
        EXPECT_EQ(DateiAlsText(pfad), bytes);
    }
}

// The autosave copy of a project whose file was damaged since is named in the message.
TEST(ProjektOeffnen, AbgelehnteDateiNenntDieAutosaveKopie) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "haus.pbt");
    char temp[260] = {};
    ASSERT_NE(GetTempPath(sizeof temp, temp), 0u);
    const std::string kopie = std::string(temp) + "BT0F1E2.TMP";
    {
        TGesamtProjekt p(ProgrammPfad);
        ASSERT_EQ(p.Oeffnen(pfad), 0);
        ASSERT_TRUE(p.Speichern(kopie.c_str()));
    }
    TextAlsDatei(pfad, std::string(600, 'x'));
    TGesamtProjekt g(ProgrammPfad);
    ASSERT_EQ(g.Oeffnen(pfad), 1);
    const std::string text = AnsiNachUtf8(ProjektNichtGeoeffnetText(pfad, g.LetzterFehler, temp));
    EXPECT_NE(text.find("keine Datei dieses Programms"), std::string::npos) << text;
    EXPECT_NE(text.find(kopie + " (automatische Sicherung"), std::string::npos) << text;
    EXPECT_EQ(text.find(".BAK"), std::string::npos) << text;
    std::filesystem::remove(kopie);
}

// An EN_3.00 file: the user agrees, the backup is byte-identical, the file is converted, the
// description written and the project opened again.
TEST(ProjektOeffnen, AlteVersionMitSicherungskopie) {
    TShellUmgebung u;
    const std::string alt = altformat::EN3Datei({altformat::EN3Haus(0)});
    const std::string pfad = u.verzeichnis.Datei("alt.pbt");
    TextAlsDatei(pfad, alt);
    TMessageBoxProtokoll meldungen({IDYES, IDOK});
    TGestarteteShell shell(pfad);
    EXPECT_TRUE(u.enden.empty());
    ASSERT_GE(meldungen.Aufrufe().size(), 2u);
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text),
              "Das Programm benötigt die Projekt-Datei in der Version EnEV 4.0.\nDie "
              "Projekt-Datei liegt in der Version EnEV 3.0 vor. Wollen Sie die Datei jetzt "
              "konvertieren?");
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[1].text),
              "Eine Sicherungskopie der Projekt-Datei wird unter \"alt.BAK\" gespeichert!");
    // No notice for an EnEV format.
    EXPECT_EQ(meldungen.Aufrufe().size(), 2u);
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("alt.BAK")), alt);
    EXPECT_TRUE(std::filesystem::exists(u.verzeichnis.Datei("alt.pbe")));
    ASSERT_NE(OffenesProjekt, nullptr);
    EXPECT_EQ(ProjektGeoeffnet, 1);
    EXPECT_NE(OffenesFenster(), nullptr);
    TGesamtProjekt neu(ProgrammPfad);
    EXPECT_EQ(neu.Oeffnen(pfad), 0);
}

TEST(ProjektOeffnen, AlteVersionAbgelehntBeendet) {
    TShellUmgebung u;
    const std::string alt = altformat::EN3Datei({altformat::EN3Haus(0)});
    const std::string pfad = u.verzeichnis.Datei("alt.pbt");
    TextAlsDatei(pfad, alt);
    for (std::deque<int> antworten : {std::deque<int>{IDNO}, std::deque<int>{IDYES, IDCANCEL}}) {
        u.enden.clear();
        TMessageBoxProtokoll meldungen(antworten);
        TGestarteteShell shell(pfad);
        EXPECT_EQ(u.enden, (std::vector<int>{0}));
        EXPECT_EQ(ProjektGeoeffnet, 0);
        EXPECT_EQ(DateiAlsText(pfad), alt);
        EXPECT_FALSE(std::filesystem::exists(u.verzeichnis.Datei("alt.BAK")));
    }
}

// A project file with the extension "BAK" cannot get a backup of that name.
TEST(ProjektOeffnen, DateiMitBakEndung) {
    TShellUmgebung u;
    const std::string alt = altformat::EN3Datei({altformat::EN3Haus(0)});
    const std::string pfad = u.verzeichnis.Datei("alt.BAK");
    TextAlsDatei(pfad, alt);
    TGestarteteShell shell(ProjektKopie(u, "start.pbt"));
    u.enden.clear();
    TMessageBoxProtokoll meldungen({IDYES});
    TextKopieren(shell.Client().Dateiname, sizeof shell.Client().Dateiname, pfad);
    EXPECT_EQ(SicherungskopieAnlegen(shell.Client(), pfad), 0);
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_EQ(meldungen.Aufrufe()[0].text, LadeText(7008));
    EXPECT_EQ(u.enden, (std::vector<int>{0}));
    EXPECT_EQ(DateiAlsText(pfad), alt);
}

// A file with an inconsistency that the reader repairs opens; the repair is told in one
// message, and the project counts as changed while the file stays as it was until it is saved.
TEST(ProjektOeffnen, ReparaturGemeldetUndProjektGeaendert) {
    TShellUmgebung u;
    TGesamtProjekt quelle(u.verzeichnis.Pfad());
    ASSERT_EQ(quelle.Oeffnen(BeispielProjekt()), 0);
    quelle.AktuellesProjekt->NaechsteBauteilNummer = 0;
    const std::string pfad = u.verzeichnis.Datei("rep.pbt");
    ASSERT_TRUE(quelle.Speichern(pfad.c_str()));
    const std::string vorher = DateiAlsText(pfad);

    TMessageBoxProtokoll meldungen;
    TGestarteteShell shell(pfad);
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].caption), "Projekt repariert");
    const std::string text = AnsiNachUtf8(meldungen.Aufrufe()[0].text);
    EXPECT_NE(text.find("Der Zähler der Bauteilnummern stand auf 0"), std::string::npos) << text;
    ASSERT_NE(OffenesProjekt, nullptr);
    EXPECT_NE(OffenesFenster(), nullptr);
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Geändert");
    EXPECT_EQ(DateiAlsText(pfad), vorher);
}

// An old file with a component on no facade: after the conversion the project opens repaired,
// with the repair told once and the project changed.
TEST(ProjektOeffnen, AlteVersionRepariertNachDerUmwandlung) {
    TShellUmgebung u;
    altformat::TEN3Variante h = altformat::EN3Haus(0);
    h.fassaden[0]->Elemente.Detach(TTypNummer(5, 7));
    const std::string alt = altformat::EN3Datei({h});
    const std::string pfad = u.verzeichnis.Datei("alt.pbt");
    TextAlsDatei(pfad, alt);
    TMessageBoxProtokoll meldungen({IDYES, IDOK, IDOK});
    TGestarteteShell shell(pfad);
    ASSERT_EQ(meldungen.Aufrufe().size(), 3u);
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[2].caption), "Projekt repariert");
    EXPECT_NE(
        AnsiNachUtf8(meldungen.Aufrufe()[2].text).find("„Bauteil 7“ stand auf keiner Fassade"),
        std::string::npos);
    ASSERT_NE(OffenesProjekt, nullptr);
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("alt.BAK")), alt);
}
