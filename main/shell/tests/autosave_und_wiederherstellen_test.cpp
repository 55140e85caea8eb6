// The autosave copy: written by the minute tick into the user's private temporary folder as
// a whole project file that names its project, found again at the next opening, and
// restored, saved as a new project or discarded as the user chooses. Copies that are not
// the user's own or name another project are left alone.
#include "main/shell/optionen.h"
#include "main/shell/sicherungskopie_dialog.h"
#include "main/shell/tests/fenster_eingaben.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/dateikopf.h"
#include "platform/qt/steuer.h"
#include "platform/system/dateien.h"
#include "platform/system/standarddialoge.h"
#include "upgrade/tests/altformat_schreiber.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string TempOrdnerPfad() {
    char ordner[260] = {};
    GetTempPath(sizeof ordner, ordner);
    return ordner;
}

// The stored project path of a project file (behind the header and the variant count).
std::string GespeicherterPfad(const std::string& datei) {
    std::string b = DateiAlsText(datei);
    if (b.size() < 512 + 2 + 260) {
        return {};
    }
    return std::string(b.c_str() + 514);
}

// An autosave copy of `projekt` as the tick writes it, with a side file.
std::string KopiePflanzen(const std::string& projekt, const std::string& name) {
    TGesamtProjekt p(ProgrammPfad);
    EXPECT_EQ(p.Oeffnen(projekt), 0);
    const std::string kopie = TempOrdnerPfad() + name;
    EXPECT_TRUE(p.Speichern(kopie.c_str()));
    return kopie;
}

// Answers the restore question as the user does: a click on the radio button of the choice,
// then on OK.
class TWiederherstellenKlick {
public:
    explicit TWiederherstellenKlick(int wahl)
        : vorher_(SetModalHaken([this, wahl](TDialog& d) {
              TApplication::PumpWaitingMessages();
              if (d.GetResId() != IDD_SICHERUNGSKOPIE) {
                  return;
              }
              ++gefragt;
              auto* knopf = dynamic_cast<TRadioButton*>(d.GetDlgItem(wahl));
              ASSERT_NE(knopf, nullptr);
              QWidget* w = Widget(*knopf);
              // On the round mark at the left, where a click always hits.
              QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
              EXPECT_EQ(knopf->GetCheck(), BF_CHECKED);
              QTest::mouseClick(Widget(*d.GetDlgItem(IDOK)), Qt::LeftButton);
          })) {}
    ~TWiederherstellenKlick() { SetModalHaken(std::move(vorher_)); }
    TWiederherstellenKlick(const TWiederherstellenKlick&) = delete;
    TWiederherstellenKlick& operator=(const TWiederherstellenKlick&) = delete;
    int gefragt = 0;

private:
    TModalHaken vorher_;
};

} // namespace

TEST(Autosave, TickSchreibtKopieMitKopfUndPfad) {
    TShellUmgebung u;
    u.Gebplan("[Speichern]\nAuto=1\nIntervall=1\n");
    const std::string pfad = ProjektKopie(u, "x.pbt");
    TimerNurManuell(true);
    {
        TGestarteteShell shell(pfad);
        TProjektDialog* d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->TimerLaeuft(ID_AUTOSAVE_TIMER));
        EXPECT_FALSE(d->AutosaveVorhanden);
        ASSERT_TRUE(TimerTicken(*d, ID_AUTOSAVE_TIMER));
        ASSERT_TRUE(d->AutosaveVorhanden);
        const std::string kopie = d->AutosaveDatei;
        EXPECT_EQ(kopie.rfind(TempOrdnerPfad() + "BT0", 0), 0u) << kopie;
        TDateiKopf kopf;
        std::string b = DateiAlsText(kopie);
        ASSERT_GT(b.size(), 1000u);
        std::memcpy(&kopf, b.data(), sizeof kopf);
        EXPECT_STREQ(kopf.Version, "EN_4.00");
        EXPECT_EQ(kopf.Dateityp, 0);
        EXPECT_EQ(GespeicherterPfad(kopie), pfad);
        // The folder is the user's alone.
        struct stat st {};
        ASSERT_EQ(::stat(TempOrdnerPfad().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        // The next tick writes the same file again; the project file is untouched.
        std::string vorher = DateiAlsText(pfad);
        ASSERT_TRUE(TimerTicken(*d, ID_AUTOSAVE_TIMER));
        EXPECT_EQ(std::string(d->AutosaveDatei), kopie);
        EXPECT_EQ(DateiAlsText(pfad), vorher);
        // Closing the unchanged project removes the copy and its side files.
        TextAlsDatei(DateiBasis(kopie) + ".pb0", "Seite");
        EXPECT_TRUE(shell.Client().CloseChildren());
        TApplication::PumpWaitingMessages();
        EXPECT_FALSE(std::filesystem::exists(kopie));
        EXPECT_FALSE(std::filesystem::exists(DateiBasis(kopie) + ".pb0"));
    }
    TimerNurManuell(false);
}

TEST(Autosave, IntervallZaehltMinuten) {
    TShellUmgebung u;
    u.Gebplan("[Speichern]\nAuto=1\nIntervall=3\n");
    TimerNurManuell(true);
    {
        TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
        TProjektDialog* d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        TimerTicken(*d, ID_AUTOSAVE_TIMER);
        TimerTicken(*d, ID_AUTOSAVE_TIMER);
        EXPECT_FALSE(d->AutosaveVorhanden);
        TimerTicken(*d, ID_AUTOSAVE_TIMER);
        EXPECT_TRUE(d->AutosaveVorhanden);
        EXPECT_EQ(d->Minuten, 0);
    }
    TimerNurManuell(false);
}

// An autosave copy that cannot be written (here: made read-only) is told to the user once; the
// next intervals keep trying without telling again, and a copy that is written again ends the
// silence.
TEST(Autosave, FehlgeschlagenesSpeichernWirdEinmalGemeldet) {
    TShellUmgebung u;
    u.Gebplan("[Speichern]\nAuto=1\nIntervall=1\n");
    TimerNurManuell(true);
    {
        TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
        TProjektDialog* d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        TMessageBoxProtokoll meldungen;
        ASSERT_TRUE(TimerTicken(*d, ID_AUTOSAVE_TIMER));
        ASSERT_TRUE(d->AutosaveVorhanden);
        EXPECT_TRUE(meldungen.Aufrufe().empty());
        const std::string kopie = d->AutosaveDatei;
        const std::string vorher = DateiAlsText(kopie);
        ASSERT_EQ(::chmod(kopie.c_str(), 0400), 0);
        ASSERT_TRUE(TimerTicken(*d, ID_AUTOSAVE_TIMER));
        ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
        EXPECT_NE(AnsiNachUtf8(meldungen.Aufrufe()[0].text)
                      .find("Die automatische Sicherungskopie konnte nicht gespeichert werden."),
                  std::string::npos);
        EXPECT_EQ(d->Minuten, 0);
        ASSERT_TRUE(TimerTicken(*d, ID_AUTOSAVE_TIMER));
        EXPECT_EQ(meldungen.Aufrufe().size(), 1u);
        EXPECT_EQ(DateiAlsText(kopie), vorher);
        // Writable again: the next interval writes the copy; a later failure is told anew.
        ASSERT_EQ(::chmod(kopie.c_str(), 0600), 0);
        ASSERT_TRUE(TimerTicken(*d, ID_AUTOSAVE_TIMER));
        EXPECT_FALSE(d->AutosaveFehlerGemeldet);
        ASSERT_EQ(::chmod(kopie.c_str(), 0400), 0);
        ASSERT_TRUE(TimerTicken(*d, ID_AUTOSAVE_TIMER));
        EXPECT_EQ(meldungen.Aufrufe().size(), 2u);
        ASSERT_EQ(::chmod(kopie.c_str(), 0600), 0);
    }
    TimerNurManuell(false);
}

// The three answers of the restore question, each on disk.
TEST(Autosave, WiederherstellenDreiWege) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    const std::string original = DateiAlsText(pfad);
    TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "alt");

    // Overwrite: the copy (with a changed variant name) replaces the file.
    {
        TGesamtProjekt p(ProgrammPfad);
        ASSERT_EQ(p.Oeffnen(pfad), 0);
        std::strcpy(p.AktuellesProjekt->Name, "Gerettet");
        const std::string kopie = TempOrdnerPfad() + "BT0A1B2.TMP";
        ASSERT_TRUE(p.Speichern(kopie.c_str()));
        TextAlsDatei(DateiBasis(kopie) + ".pb0", "neu");
        TWiederherstellenAntwort antwort(101);
        TGestarteteShell shell(pfad);
        EXPECT_EQ(antwort.gefragt, 1);
        EXPECT_FALSE(std::filesystem::exists(kopie));
        EXPECT_FALSE(std::filesystem::exists(DateiBasis(kopie) + ".pb0"));
        EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.pb0")), "neu");
        ASSERT_NE(OffenesProjekt, nullptr);
        EXPECT_STREQ(OffenesProjekt->AktuellesProjekt->Name, "Gerettet");
    }
    // Save as new: the copy goes to the chosen path, which is opened; the file stays.
    {
        TextAlsDatei(pfad, original);
        const std::string kopie = KopiePflanzen(pfad, "BT0C3D4.TMP");
        const std::string neu = u.verzeichnis.Datei("gerettet.pbt");
        TStandardDialogHaken vorher = SetStandardDialogHaken([&](TStandardDialog art, void* daten) {
            EXPECT_EQ(art, TStandardDialog::Oeffnen);
            TextKopieren(static_cast<TOpenSaveData*>(daten)->FileName, MAX_PATH, neu);
            return true;
        });
        TWiederherstellenAntwort antwort(102);
        TGestarteteShell shell(pfad);
        SetStandardDialogHaken(std::move(vorher));
        EXPECT_FALSE(std::filesystem::exists(kopie));
        EXPECT_TRUE(std::filesystem::exists(neu));
        EXPECT_EQ(DateiAlsText(pfad), original);
        ASSERT_NE(OffenesProjekt, nullptr);
        EXPECT_EQ(OffenesProjekt->ProjektPfad(), neu);
    }
    // Discard: the copy goes, the file opens as it was.
    {
        const std::string kopie = KopiePflanzen(pfad, "BT0E5F6.TMP");
        TextAlsDatei(DateiBasis(kopie) + ".ini", "x");
        TWiederherstellenAntwort antwort(103);
        TGestarteteShell shell(pfad);
        EXPECT_FALSE(std::filesystem::exists(kopie));
        EXPECT_FALSE(std::filesystem::exists(DateiBasis(kopie) + ".ini"));
        EXPECT_EQ(DateiAlsText(pfad), original);
        EXPECT_NE(OffenesProjekt, nullptr);
    }
    // Cancel: the program ends before the project is read; the copy stays.
    {
        const std::string kopie = KopiePflanzen(pfad, "BT0A7B8.TMP");
        u.enden.clear();
        TWiederherstellenAntwort antwort(0);
        TGestarteteShell shell(pfad);
        EXPECT_EQ(u.enden, (std::vector<int>{0}));
        EXPECT_EQ(OffenesProjekt, nullptr);
        EXPECT_TRUE(std::filesystem::exists(kopie));
    }
}

// Files the scan cannot take for this project's copy are neither offered nor deleted: a copy
// of another project, one whose path differs only in case, one cut short while it was
// written, a link, and a file of another user.
TEST(Autosave, FremdeKopienBleibenUnberuehrt) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    const std::string anderes = ProjektKopie(u, "y.pbt");
    const std::string fremd = KopiePflanzen(anderes, "BT01111.TMP");
    TGesamtProjekt gross(ProgrammPfad);
    ASSERT_EQ(gross.Oeffnen(pfad), 0);
    gross.ProjektPfadSetzen(u.verzeichnis.Datei("X.PBT"));
    const std::string schreibung = TempOrdnerPfad() + "BT02222.TMP";
    ASSERT_TRUE(gross.Speichern(schreibung.c_str()));
    const std::string ganz = DateiAlsText(KopiePflanzen(pfad, "BT03333.TMP"));
    std::filesystem::remove(TempOrdnerPfad() + "BT03333.TMP");
    const std::string kurz = TempOrdnerPfad() + "BT04444.TMP";
    TextAlsDatei(kurz, ganz.substr(0, ganz.size() / 2));
    const std::string verweis = TempOrdnerPfad() + "BT05555.TMP";
    const std::string ziel = u.verzeichnis.Datei("ziel.pbt");
    TextAlsDatei(ziel, ganz);
    std::filesystem::create_symlink(ziel, verweis);
    const std::string unlesbar = TempOrdnerPfad() + "BT06666.TMP";
    TextAlsDatei(unlesbar, "kein Projekt");
    std::string andererBenutzer;
    if (::geteuid() == 0) {
        andererBenutzer = KopiePflanzen(pfad, "BT07777.TMP");
        ASSERT_EQ(::chown(andererBenutzer.c_str(), 4321, 4321), 0);
    }

    EXPECT_EQ(AutosaveKopieFinden(TempOrdnerPfad(), pfad), "");
    TWiederherstellenAntwort antwort(101);
    TGestarteteShell shell(pfad);
    EXPECT_EQ(antwort.gefragt, 0);
    EXPECT_NE(OffenesProjekt, nullptr);
    for (const std::string& f : {fremd, schreibung, kurz, verweis, unlesbar}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(f))) << f;
    }
    if (!andererBenutzer.empty()) {
        EXPECT_TRUE(std::filesystem::exists(andererBenutzer));
    }
    EXPECT_EQ(DateiAlsText(ziel), ganz);
}

// A restore that cannot write over the project file keeps the copy for the next time.
TEST(Autosave, MisslungenesZurueckschreibenBehaeltKopie) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    const std::string kopie = KopiePflanzen(pfad, "BT08888.TMP");
    if (::geteuid() == 0) {
        GTEST_SKIP() << "als root lässt sich der Ordner nicht sperren";
    }
    ::chmod(u.verzeichnis.Pfad().c_str(), 0500);
    TMessageBoxProtokoll meldungen;
    TWiederherstellenAntwort antwort(101);
    {
        TGestarteteShell shell(pfad);
        EXPECT_EQ(antwort.gefragt, 1);
        EXPECT_TRUE(std::filesystem::exists(kopie));
        EXPECT_FALSE(meldungen.Aufrufe().empty());
        EXPECT_NE(OffenesProjekt, nullptr);
        ::chmod(u.verzeichnis.Pfad().c_str(), 0700);
    }
}

// "Projektdatei öffnen. Sicherungskopie wird gelöscht": the copy goes only once the project
// file has opened. A file the reader refuses leaves the newer copy and its side files as they
// were, and the refusal names the copy; at the next opening it is offered again, and once the
// file opens it goes.
TEST(Autosave, VerwerfenLoeschtDieKopieErstNachDemOeffnen) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    const std::string original = DateiAlsText(pfad);
    const std::string kopie = KopiePflanzen(pfad, "BT0C0DE.TMP");
    const std::string seite = DateiBasis(kopie) + ".pb0";
    TextAlsDatei(seite, "neu");
    // Damaged after the copy was written.
    TextAlsDatei(pfad, std::string(600, 'x'));
    {
        TBoxKlicker boxen({"OK"});
        TWiederherstellenKlick antwort(103);
        TGestarteteShell shell(pfad);
        EXPECT_EQ(antwort.gefragt, 1);
        EXPECT_EQ(OffenesProjekt, nullptr);
        EXPECT_TRUE(u.enden.empty());
        ASSERT_EQ(boxen.texte.size(), 1u);
        const std::string& text = boxen.texte[0];
        EXPECT_EQ(text.rfind("Projekt-Datei kann nicht geöffnet werden!", 0), 0u) << text;
        EXPECT_NE(text.find(kopie + " (automatische Sicherung"), std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::exists(kopie));
        EXPECT_EQ(DateiAlsText(seite), "neu");
        EXPECT_EQ(DateiAlsText(pfad), std::string(600, 'x'));
    }
    TextAlsDatei(pfad, original);
    {
        TWiederherstellenKlick antwort(103);
        TGestarteteShell shell(pfad);
        EXPECT_EQ(antwort.gefragt, 1);
        ASSERT_NE(OffenesProjekt, nullptr);
        EXPECT_FALSE(std::filesystem::exists(kopie));
        EXPECT_FALSE(std::filesystem::exists(seite));
        EXPECT_EQ(DateiAlsText(pfad), original);
    }
}

// The same choice for a file of an older format: the question comes once; the copy goes when
// the upgraded file has opened and stays when the user declines the upgrade.
TEST(Autosave, VerwerfenVorDerUmwandlung) {
    struct TFall {
        const char* name;
        std::deque<std::string> knoepfe; // the upgrade question and the backup notice
        bool geoeffnet;
    } const faelle[] = {
        {"umgewandelt", {"Ja", "OK"}, true},
        {"abgelehnt", {"Nein"}, false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TShellUmgebung u;
        const std::string pfad = u.verzeichnis.Datei("alt.pbt");
        TextAlsDatei(pfad, altformat::EN3Datei({altformat::EN3Haus(0)}));
        const std::string kopie = TempOrdnerPfad() + "BT0A1D0.TMP";
        {
            TGesamtProjekt p(ProgrammPfad);
            ASSERT_EQ(p.Oeffnen(BeispielProjekt()), 0);
            p.ProjektPfadSetzen(pfad);
            ASSERT_TRUE(p.Speichern(kopie.c_str()));
        }
        TBoxKlicker boxen(f.knoepfe);
        TWiederherstellenKlick antwort(103);
        TGestarteteShell shell(pfad);
        EXPECT_EQ(antwort.gefragt, 1);
        EXPECT_EQ(boxen.texte.size(), f.knoepfe.size());
        EXPECT_EQ(OffenesProjekt != nullptr, f.geoeffnet);
        EXPECT_EQ(u.enden.empty(), f.geoeffnet);
        EXPECT_EQ(std::filesystem::exists(kopie), !f.geoeffnet);
        std::filesystem::remove(kopie);
    }
}
