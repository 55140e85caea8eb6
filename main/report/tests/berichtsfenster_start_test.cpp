// Report windows in the running program: the layout records of a project window read and
// write "<project>.ini" once the shell has opened the project, follow the project when it is
// saved under a new name and fall back to the program's files when it closes; a second project
// does not see the first one's margins; a catalogue document uses "datei.ini". A driver
// installed by the start-up registration draws in the proof window opened through the proofs
// dialog.
#include "main/documents/dokumente.h"
#include "main/report/ansichten.h"
#include "main/report/layout_vorrat.h"
#include "main/report/nachweise_dialog.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/tests/baum_umgebung.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/drawings/layout_grafik.h"
#include "platform/kern/profile.h"
#include "platform/qt/dc.h"
#include "platform/system/standarddialoge.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

// The program folder of the layout files is the test's data folder while it lives.
class TProgrammordner {
public:
    explicit TProgrammordner(const std::string& ordner) : vorher_(ProgrammVerzeichnis()) {
        ProgrammVerzeichnisSetzen(ordner);
    }
    ~TProgrammordner() { ProgrammVerzeichnisSetzen(vorher_); }

private:
    std::string vorher_;
};

// The proofs command of the open project dialog, ended with OK; the EnEV proof window.
TDatenWindow* EnEVNachweisOeffnen() {
    TProjektDialog* d = OffenerDialog();
    if (!d) {
        return nullptr;
    }
    d->RBauteil = nullptr;
    d->RFenster = nullptr;
    d->PBauteil = nullptr;
    d->PFenster = nullptr;
    d->Fassade = nullptr;
    d->Gruppe = -1;
    TModalHaken vorher = SetModalHaken([](TDialog& dialog) {
        if (auto* l = dynamic_cast<TLayoutDialog*>(&dialog)) {
            l->SendMessage(WM_COMMAND, UINT(IDOK), 0);
        }
    });
    d->NachweiseOeffnen();
    SetModalHaken(std::move(vorher));
    TApplication::PumpWaitingMessages();
    return dynamic_cast<TDatenWindow*>(WaermeschutzWindow);
}

// The sample project in a running shell, its current variant replaced by the small test
// variant (with a volume and areas, so that the proof may open) while the shell runs.
class TLaufendesProgramm {
public:
    TLaufendesProgramm(TShellUmgebung& u, const std::string& pfad) {
        shell = std::make_unique<TGestarteteShell>(pfad);
        if (OffenesProjekt) {
            eigene = OffenesProjekt->AktuellesProjekt;
            OffenesProjekt->AktuellesProjekt = t.v.get();
        }
        t.v->V_e = 500;
        t.v->A_Fenster = 30;
        t.v->A_Bauteile = 270;
        (void)u;
    }
    ~TLaufendesProgramm() {
        AusgabefensterAlleSchliessen();
        TApplication::PumpWaitingMessages();
        if (OffenesProjekt) {
            OffenesProjekt->AktuellesProjekt = eigene;
        }
        shell.reset();
    }
    TBaumVariante t = BaumVariante();
    std::unique_ptr<TGestarteteShell> shell;
    TProjekt* eigene = nullptr;
};

std::string Ini(const std::string& pfad, const char* abschnitt, const char* schluessel) {
    char wert[64] = "";
    GetPrivateProfileString(abschnitt, schluessel, "", wert, sizeof wert, pfad.c_str());
    return wert;
}

} // namespace

TEST(BerichtLayoutdatei, ProjektfensterLiestUndSchreibtDieDateiDesOffenenProjekts) {
    TShellUmgebung u;
    TProgrammordner programm(u.daten);
    const std::string pfad = ProjektKopie(u, "x.pbt");
    const std::string projektIni = u.verzeichnis.Datei("x.ini");
    // The catalogues' page settings of the user, in the user's data folder.
    fs::create_directories(u.benutzer);
    const std::string dateiIni = u.benutzer + "/datei.ini";
    TextAlsDatei(projektIni, "[Seitenlayout]\r\nOben=77\r\n");
    TextAlsDatei(dateiIni, "[Seitenlayout]\r\nOben=33\r\n");
    {
        TLaufendesProgramm p(u, pfad);
        EXPECT_EQ(TIniEinstellungenGroessen::Projektpfad(), pfad);
        TDatenWindow* enev = EnEVNachweisOeffnen();
        ASSERT_NE(enev, nullptr);
        EXPECT_EQ(enev->Gestaltung.Oben, 77);
        // The window writes its margins (as dragging the page frame does) into the project's
        // file, not into the catalogues'.
        enev->Layout.SeitenGroessen.Links = 66;
        EXPECT_TRUE(enev->Layout.SeitenGroessen.Schreiben(false, !enev->Katalogfenster()));
        EXPECT_EQ(Ini(projektIni, "Seitenlayout", "Links"), "66");
        EXPECT_EQ(Ini(dateiIni, "Seitenlayout", "Links"), "");

        // A catalogue document of the same program reads the catalogues' file.
        auto* katalog = new TBtAusDateiWindow(p.shell->Client(), "Katalog", 9, 0, nullptr);
        katalog->Create();
        TApplication::PumpWaitingMessages();
        EXPECT_TRUE(katalog->Katalogfenster());
        EXPECT_EQ(katalog->Gestaltung.Oben, 33);
        katalog->Schliessen();
        TApplication::PumpWaitingMessages();

        // Saved under a new name: the layout file goes with the project, and a new window
        // reads it there.
        fs::create_directory(u.verzeichnis.Datei("neu"));
        const std::string ziel = u.verzeichnis.Datei("neu/y.pro");
        {
            TMessageBoxProtokoll meldungen({IDOK});
            TStandardDialogHaken vorher =
                SetStandardDialogHaken([ziel](TStandardDialog art, void* daten) {
                    if (art != TStandardDialog::Speichern) {
                        return false;
                    }
                    auto* d = static_cast<TOpenSaveData*>(daten);
                    std::memset(d->FileName, 0, sizeof d->FileName);
                    std::memcpy(d->FileName, ziel.data(), ziel.size());
                    return true;
                });
            p.shell->Client().SendMessage(WM_COMMAND, 1020, 0);
            TApplication::PumpWaitingMessages();
            SetStandardDialogHaken(std::move(vorher));
        }
        ASSERT_EQ(OffenesProjekt->ProjektPfad(), ziel);
        EXPECT_EQ(TIniEinstellungenGroessen::Projektpfad(), ziel);
        TextAlsDatei(u.verzeichnis.Datei("neu/y.ini"), "[Seitenlayout]\r\nOben=88\r\n");
        LayoutVorratVerwerfen();
        TDatenWindow* neu = EnEVNachweisOeffnen();
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->Gestaltung.Oben, 88);
    }
    // The project closed with the program's shell: no project file any more.
    EXPECT_EQ(TIniEinstellungenGroessen::Projektpfad(), "");
}

TEST(BerichtLayoutdatei, ZweitesProjektSiehtDieRaenderDesErstenNicht) {
    TShellUmgebung u;
    TProgrammordner programm(u.daten);
    const std::string erstes = ProjektKopie(u, "a.pbt");
    const std::string zweites = ProjektKopie(u, "b.pbt");
    TextAlsDatei(u.verzeichnis.Datei("a.ini"), "[Seitenlayout]\r\nOben=77\r\nLinks=61\r\n");
    {
        TLaufendesProgramm p(u, erstes);
        TDatenWindow* f = EnEVNachweisOeffnen();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Gestaltung.Oben, 77);
        EXPECT_EQ(f->Gestaltung.Links, 61);
        // Closing the project through its dialog leaves no project file behind.
        TMessageBoxProtokoll meldungen;
        AusgabefensterAlleSchliessen();
        TApplication::PumpWaitingMessages();
        ProjektGeaendert = 0;
        OffenesProjekt->AktuellesProjekt = p.eigene;
        OffenerDialog()->SendMessage(WM_COMMAND, IDCANCEL, 0);
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(OffenesProjekt, nullptr);
        EXPECT_EQ(TIniEinstellungenGroessen::Projektpfad(), "");
    }
    {
        TLaufendesProgramm p(u, zweites);
        EXPECT_EQ(TIniEinstellungenGroessen::Projektpfad(), zweites);
        TDatenWindow* f = EnEVNachweisOeffnen();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Gestaltung.Oben, 24);
        EXPECT_EQ(f->Gestaltung.Links, 30);
        // What the second project writes stays in its own file.
        f->Layout.SeitenGroessen.Oben = 40;
        EXPECT_TRUE(f->Layout.SeitenGroessen.Schreiben(false, true));
        EXPECT_EQ(Ini(u.verzeichnis.Datei("b.ini"), "Seitenlayout", "Oben"), "40");
        EXPECT_EQ(Ini(u.verzeichnis.Datei("a.ini"), "Seitenlayout", "Oben"), "77");
    }
}

namespace {

int gProbeAufrufe = 0;

void ProbeRegistrieren() {
    SeitentreiberSetzen(TSeitentreiber::EnEVNachweis, [](TDatenWindow& w, TDC& dc, int zeichnen) {
        ++gProbeAufrufe;
        w.BlockAusgeben(dc, 1, zeichnen,
                        [&w](TDC& d, int z) { w.TextBlockZeichnen(d, "Probe beim Start", z); });
    });
}

} // namespace

TEST(Dokumentregistrierung, TreiberDesStartsZeichnetImNachweisfensterDesNachweisdialogs) {
    TShellUmgebung u;
    TProgrammordner programm(u.daten);
    const std::string pfad = ProjektKopie(u, "x.pbt");
    // As viruzo's start does before the program runs.
    DokumentRegistrierungHinzufuegen(&ProbeRegistrieren);
    DokumenteRegistrieren();
    gProbeAufrufe = 0;
    {
        TLaufendesProgramm p(u, pfad);
        TDatenWindow* f = EnEVNachweisOeffnen();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Ausgabeart, 0);
        EXPECT_GT(gProbeAufrufe, 0);
        EXPECT_TRUE(std::find(f->FehlendeTreiber.begin(), f->FehlendeTreiber.end(),
                              TSeitentreiber::EnEVNachweis) == f->FehlendeTreiber.end());
        std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
        bool gefunden = false;
        for (const TAnzeigeliste& s : seiten) {
            gefunden = gefunden || s.Enthaelt("Probe beim Start");
        }
        EXPECT_TRUE(gefunden);
        // The pages to look at.
        const std::string ordner = std::string(KV_TEST_AUSGABE) + "/grundlagen";
        fs::create_directories(ordner);
        EXPECT_TRUE(SeitenAlsPNG(*f, ordner + "/startregistrierung", 1));
    }
    for (int i = 0; i < int(TSeitentreiber::Anzahl); ++i) {
        SeitentreiberSetzen(TSeitentreiber(i), {});
    }
}

namespace {

// Twelve blocks of 400 units: six pages.
void SeitenRegistrieren() {
    SeitentreiberSetzen(TSeitentreiber::EnEVNachweis, [](TDatenWindow& w, TDC& dc, int zeichnen) {
        for (int i = 0; i < 12; ++i) {
            w.BlockAusgeben(dc, 0, zeichnen, [&w](TDC&, int) {
                w.AktuellerBlock.InnenHoehe = w.AktuellerBlock.Hoehe = 400;
            });
        }
    });
}

} // namespace

TEST(BerichtStatuszeile, ZeigtDieSeiteAufDieGewechseltWurde) {
    TShellUmgebung u;
    TProgrammordner programm(u.daten);
    const std::string pfad = ProjektKopie(u, "x.pbt");
    SeitenRegistrieren();
    {
        TLaufendesProgramm p(u, pfad);
        TDatenWindow* f = EnEVNachweisOeffnen();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->IstAktiv());
        const int n = f->Seitenanzahl;
        ASSERT_GE(n, 5);
        f->SeiteZeigen(5);
        TApplication::PumpWaitingMessages();
        // The page area paints the page it scrolled to.
        TAufzeichnungsDC dc(TSize(f->Seitenbreite, f->Seitenhoehe));
        TRect r;
        f->Paint(dc, false, r);
        const std::string erwartet = "Seite 5          5 / " + std::to_string(n);
        EXPECT_EQ(Feldtext(&TStatusBarZeit::VarianteFeld), erwartet);
        EXPECT_EQ(f->Statustext[1], erwartet);
        // A change notice lays the document out again; the bar keeps the shown page.
        ProjektAenderungMelden(2, 0);
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(Feldtext(&TStatusBarZeit::VarianteFeld), erwartet);
    }
    for (int i = 0; i < int(TSeitentreiber::Anzahl); ++i) {
        SeitentreiberSetzen(TSeitentreiber(i), {});
    }
}
