// viruzo started from an installation whose data folder nobody may write to: the user's own
// catalogues live in the user's data folder ($XDG_DATA_HOME/kolviren), a copy into each of them is
// read again at the next start, and nothing is written into the installation; user catalogues an
// earlier version left in the program's folder are taken over once, with a notice; a user file
// with a record outside its range is opened with the rest and told of in one notice.
#include "main/shell/katalog_start.h"
#include "main/shell/projekt_speichern.h"
#include "main/shell/tests/shell_umgebung.h"
#include "model/katalog.h"
#include "model/tests/katalog_hilfen.h"
#include "platform/kern/text.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Everything below a folder: each file's content and time of change, each folder's time of
// change. Tests may run as root, whom a missing write permission does not stop: what was written
// shows here all the same.
std::map<std::string, std::string> InstallationsStand(const std::string& ordner) {
    std::map<std::string, std::string> stand;
    for (const auto& e : fs::recursive_directory_iterator(ordner)) {
        const auto zeit = fs::last_write_time(e.path()).time_since_epoch().count();
        stand[e.path().string()] = std::to_string(zeit) + "|" +
                                   (e.is_regular_file() ? DateiAlsText(e.path().string()) : "");
    }
    stand[ordner] = std::to_string(fs::last_write_time(ordner).time_since_epoch().count());
    return stand;
}

// An installation prefix with the shipped catalogues in share/kolviren, made read-only for
// everybody (chmod a-w) while the test runs.
class TInstallation {
public:
    explicit TInstallation(TShellUmgebung& u)
        : prefix(u.verzeichnis.Datei("prefix")), daten(prefix + "/share/kolviren") {
        fs::create_directories(daten);
        for (const char* datei : {"bs_din.dat", "bt_qks.dat", "fnst_din.dat", "global.ini"}) {
            fs::copy_file(std::string(KV_TEST_AUSGABE) + "/daten/" + datei, daten + "/" + datei);
        }
        ProgrammPfadSetzen(daten);
    }
    void Schuetzen() {
        for (const auto& e : fs::recursive_directory_iterator(prefix)) {
            ::chmod(e.path().c_str(), e.is_directory() ? 0555 : 0444);
        }
        ::chmod(prefix.c_str(), 0555);
        stand = InstallationsStand(prefix);
    }
    ~TInstallation() {
        ::chmod(prefix.c_str(), 0755);
        for (const auto& e : fs::recursive_directory_iterator(prefix)) {
            ::chmod(e.path().c_str(), e.is_directory() ? 0755 : 0644);
        }
    }
    bool Unveraendert() const { return InstallationsStand(prefix) == stand; }

    std::string prefix;
    std::string daten;
    std::map<std::string, std::string> stand;
};

// The captions of the message boxes shown, UTF-8.
std::vector<std::string> Titel(const TMessageBoxProtokoll& boxen) {
    std::vector<std::string> t;
    for (const TMessageBoxAufruf& a : boxen.Aufrufe()) {
        t.push_back(AnsiNachUtf8(a.caption));
    }
    return t;
}

template <class T> const T* ErstesDer(const TISListImp<T>& liste, int datenbank) {
    for (const T* e : liste) {
        if (e->Schluessel.Datenbank == datenbank) {
            return e;
        }
    }
    return nullptr;
}

template <class T> bool MitNamen(const TISListImp<T>& liste, int datenbank, const char* name) {
    for (const T* e : liste) {
        if (e->Schluessel.Datenbank == datenbank && std::string(e->Name) == name) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(BenutzerkatalogeStart, KopienLiegenImDatenordnerUndDieInstallationBleibtUnberuehrt) {
    TShellUmgebung u;
    TInstallation installation(u);
    installation.Schuetzen();
    {
        TMessageBoxProtokoll boxen;
        TGestarteteShell shell(BeispielProjekt());
        EXPECT_TRUE(Titel(boxen).empty()) << Titel(boxen).front();
        ASSERT_NE(BaustoffKatalog, nullptr);
        EXPECT_EQ(BaustoffKatalog->Pfad[0], installation.daten + "/bs_din.dat");
        EXPECT_EQ(BaustoffKatalog->Pfad[2], u.benutzer + "/bs_anw.dat");

        // A copy into each user catalogue, as the catalogue windows and the editors make it.
        const TBaustoff* din = ErstesDer(BaustoffKatalog->Liste, 0);
        ASSERT_NE(din, nullptr);
        auto* stoff = new TBaustoff(*din);
        SchluesselSetzen(stoff->Schluessel, 2, din->Schluessel.Gruppe, 0, 0);
        TextKopieren(stoff->Name, sizeof stoff->Name, "Kopie Stoff");
        ASSERT_EQ(BaustoffKatalog->Einfuegen(stoff), 1)
            << DateiFehlerText(BaustoffKatalog->LetzterFehler);

        const TRFenster* dinFenster = ErstesDer(FensterKatalog->Liste, 0);
        ASSERT_NE(dinFenster, nullptr);
        auto* fenster = new TRFenster(*dinFenster);
        FuerAnwenderKatalog(*fenster);
        TextKopieren(fenster->Name, sizeof fenster->Name, "Kopie Fenster");
        ASSERT_EQ(FensterKatalog->Einfuegen(fenster), 1);

        const TRBauteil* herstellerBauteil = ErstesDer(BauteilKatalog->Liste, 1);
        ASSERT_NE(herstellerBauteil, nullptr);
        auto* bauteil = new TRBauteil(*herstellerBauteil);
        FuerAnwenderKatalog(*bauteil);
        TextKopieren(bauteil->Name, sizeof bauteil->Name, "Kopie Bauteil");
        ASSERT_EQ(BauteilKatalog->Einfuegen(bauteil), 1);
    }
    for (const char* datei : {"bs_anw.dat", "fnst_anw.dat", "bt_anw.dat"}) {
        EXPECT_TRUE(fs::exists(u.benutzer + "/" + datei)) << datei;
        EXPECT_FALSE(fs::exists(installation.daten + "/" + datei)) << datei;
    }
    EXPECT_TRUE(installation.Unveraendert());

    // The next start reads them again, beside the shipped catalogues.
    TMessageBoxProtokoll boxen;
    TGestarteteShell shell(BeispielProjekt());
    EXPECT_TRUE(Titel(boxen).empty()) << Titel(boxen).front();
    EXPECT_TRUE(MitNamen(BaustoffKatalog->Liste, 2, "Kopie Stoff"));
    EXPECT_TRUE(MitNamen(FensterKatalog->Liste, 2, "Kopie Fenster"));
    EXPECT_TRUE(MitNamen(BauteilKatalog->Liste, 2, "Kopie Bauteil"));
    EXPECT_NE(ErstesDer(BaustoffKatalog->Liste, 0), nullptr);
    EXPECT_NE(ErstesDer(FensterKatalog->Liste, 0), nullptr);
    EXPECT_NE(ErstesDer(BauteilKatalog->Liste, 1), nullptr);
    EXPECT_TRUE(installation.Unveraendert());
}

TEST(BenutzerkatalogeStart, AlteBenutzerkatalogeImProgrammordnerWerdenEinmalUebernommen) {
    TShellUmgebung u;
    TInstallation installation(u);
    // What an earlier version wrote beside the shipped files.
    {
        TBaustoffDatei b(installation.daten);
        b.Oeffnen(2);
        ASSERT_EQ(b.Einfuegen(NeuerBaustoff(2, 1, 0, 0, "Alter Stoff")), 1);
        TFensterDatei f(installation.daten);
        f.Oeffnen(2);
        ASSERT_EQ(f.Einfuegen(NeuesFenster(2, 0, 0, 0, "Altes Fenster")), 1);
        TBauteilDatei t(installation.daten);
        t.Oeffnen(2);
        ASSERT_EQ(t.Einfuegen(EinschichtigeWand(0, "Alte Wand")), 1);
    }
    installation.Schuetzen();
    {
        TMessageBoxProtokoll boxen;
        TGestarteteShell shell(BeispielProjekt());
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(Titel(boxen)[0], "Eigene Kataloge übernommen");
        const std::string text = AnsiNachUtf8(boxen.Aufrufe()[0].text);
        EXPECT_NE(text.find(installation.daten), std::string::npos) << text;
        EXPECT_NE(text.find(u.benutzer), std::string::npos) << text;
        EXPECT_NE(text.find("bs_anw.dat, fnst_anw.dat, bt_anw.dat"), std::string::npos) << text;
        EXPECT_TRUE(MitNamen(BaustoffKatalog->Liste, 2, "Alter Stoff"));
        EXPECT_TRUE(MitNamen(FensterKatalog->Liste, 2, "Altes Fenster"));
        EXPECT_TRUE(MitNamen(BauteilKatalog->Liste, 2, "Alte Wand"));
        EXPECT_TRUE(DateiAlsText(u.benutzer + "/bs_anw.dat") ==
                    DateiAlsText(installation.daten + "/bs_anw.dat"));
    }
    {
        // Taken over once: no notice at the next start.
        TMessageBoxProtokoll boxen;
        TGestarteteShell shell(BeispielProjekt());
        EXPECT_TRUE(boxen.Aufrufe().empty());
        EXPECT_TRUE(MitNamen(BaustoffKatalog->Liste, 2, "Alter Stoff"));
    }
    // Nor after the user removed the copy: the old file is not brought back.
    fs::remove(u.benutzer + "/bs_anw.dat");
    TMessageBoxProtokoll boxen;
    TGestarteteShell shell(BeispielProjekt());
    EXPECT_TRUE(boxen.Aufrufe().empty());
    EXPECT_FALSE(MitNamen(BaustoffKatalog->Liste, 2, "Alter Stoff"));
    EXPECT_FALSE(fs::exists(u.benutzer + "/bs_anw.dat"));
    EXPECT_TRUE(installation.Unveraendert());
}

// What an earlier takeover left on a full disk: a cut copy of the old user materials in the
// user's folder, noted as taken over. The next start recognises it and copies the file anew,
// whole, and says so; the catalogue is not refused as damaged.
TEST(BenutzerkatalogeStart, AbgeschnitteneKopieEinerFrueherenUebernahmeWirdErsetzt) {
    TShellUmgebung u;
    TInstallation installation(u);
    {
        TBaustoffDatei b(installation.daten);
        b.Oeffnen(2);
        for (int nr = 0; nr < 3; ++nr) {
            const std::string name = "Alter Stoff " + std::to_string(nr);
            ASSERT_EQ(b.Einfuegen(NeuerBaustoff(2, 1, 0, nr, name.c_str())), 1);
        }
    }
    installation.Schuetzen();
    const std::string quelle = DateiAlsText(installation.daten + "/bs_anw.dat");
    fs::create_directories(u.benutzer);
    TextAlsDatei(u.benutzer + "/bs_anw.dat", quelle.substr(0, quelle.size() / 2));
    TextAlsDatei(u.benutzer + "/uebernommen.txt",
                 (fs::path(installation.daten) / "bs_anw.dat").string() + "\n");

    TMessageBoxProtokoll boxen;
    TGestarteteShell shell(BeispielProjekt());
    ASSERT_EQ(Titel(boxen), std::vector<std::string>{"Eigene Kataloge übernommen"});
    const std::string text = AnsiNachUtf8(boxen.Aufrufe()[0].text);
    EXPECT_NE(text.find("unvollständige Kopien"), std::string::npos) << text;
    EXPECT_NE(text.find("bs_anw.dat"), std::string::npos) << text;
    EXPECT_EQ(DateiAlsText(u.benutzer + "/bs_anw.dat"), quelle);
    EXPECT_FALSE(BaustoffKatalog->Gesperrt(2));
    for (const char* name : {"Alter Stoff 0", "Alter Stoff 1", "Alter Stoff 2"}) {
        EXPECT_TRUE(MitNamen(BaustoffKatalog->Liste, 2, name)) << name;
    }
    EXPECT_TRUE(installation.Unveraendert());
}

// One record outside its range in the user's material, window and component catalogue: the start
// opens every other record and the shipped catalogues, names the three in one notice, and leaves
// the files as they are; copying into such a catalogue then works.
TEST(BenutzerkatalogeStart, EintragAusserhalbDesBereichsWirdGemeldetDerRestBleibt) {
    TShellUmgebung u;
    TInstallation installation(u);
    {
        TBaustoffDatei b(installation.daten, u.benutzer);
        b.Oeffnen(2);
        ASSERT_EQ(b.Einfuegen(NeuerBaustoff(2, 1, 0, 0, "Guter Stoff")), 1);
        // Written with possible values, which the files' bytes then change: the writers take
        // no value outside its range.
        ASSERT_EQ(b.Einfuegen(NeuerBaustoff(2, 1, 0, 1, "Stoff 1e10", 0.4321)), 1);
        TFensterDatei f(installation.daten, u.benutzer);
        f.Oeffnen(2);
        TRFenster* psi = NeuesFenster(2, 0, 0, 0, "Fenster Psi");
        psi->Psi = 0.4321;
        ASSERT_EQ(f.Einfuegen(psi), 1);
        TBauteilDatei t(installation.daten, u.benutzer);
        t.Oeffnen(2);
        TRBauteil* direkt = NeuesBauteil(2, 0, 0, "Wand U 25");
        direkt->Flaechenanteile[0]->OhneSchichten = 1;
        direkt->Flaechenanteile[0]->U = 4.321;
        ASSERT_EQ(t.Einfuegen(direkt), 1);
        ASSERT_EQ(t.Einfuegen(EinschichtigeWand(1, "Gute Wand")), 1);
    }
    ASSERT_TRUE(DoubleErsetzen(u.benutzer + "/bs_anw.dat", 0.4321, 1e10));
    ASSERT_TRUE(DoubleErsetzen(u.benutzer + "/fnst_anw.dat", 0.4321, 5));
    ASSERT_TRUE(DoubleErsetzen(u.benutzer + "/bt_anw.dat", 4.321, 25));
    installation.Schuetzen();
    const std::string bs = DateiAlsText(u.benutzer + "/bs_anw.dat");
    const std::string fnst = DateiAlsText(u.benutzer + "/fnst_anw.dat");
    const std::string bt = DateiAlsText(u.benutzer + "/bt_anw.dat");

    TMessageBoxProtokoll boxen;
    TGestarteteShell shell(BeispielProjekt());
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(Titel(boxen)[0], "Katalogeinträge außerhalb der Wertebereiche");
    const std::string text = AnsiNachUtf8(boxen.Aufrufe()[0].text);
    for (const char* teil :
         {"bs_anw.dat, Eintrag „Stoff 1e10“: lambda 1e+10 liegt außerhalb",
          "fnst_anw.dat, Eintrag „Fenster Psi“: Psi 5 W/(m·K) lag außerhalb",
          "bt_anw.dat, Eintrag „Wand U 25“, Bereich 1: U 25 W/(m²K) lag außerhalb"}) {
        EXPECT_NE(text.find(teil), std::string::npos) << text;
    }
    EXPECT_TRUE(MitNamen(BaustoffKatalog->Liste, 2, "Guter Stoff"));
    EXPECT_FALSE(MitNamen(BaustoffKatalog->Liste, 2, "Stoff 1e10"));
    EXPECT_TRUE(MitNamen(FensterKatalog->Liste, 2, "Fenster Psi"));
    EXPECT_TRUE(MitNamen(BauteilKatalog->Liste, 2, "Wand U 25"));
    EXPECT_TRUE(MitNamen(BauteilKatalog->Liste, 2, "Gute Wand"));
    EXPECT_NE(ErstesDer(BaustoffKatalog->Liste, 0), nullptr);
    EXPECT_NE(ErstesDer(FensterKatalog->Liste, 0), nullptr);
    EXPECT_NE(ErstesDer(BauteilKatalog->Liste, 1), nullptr);
    EXPECT_TRUE(DateiAlsText(u.benutzer + "/bs_anw.dat") == bs);
    EXPECT_TRUE(DateiAlsText(u.benutzer + "/fnst_anw.dat") == fnst);
    EXPECT_TRUE(DateiAlsText(u.benutzer + "/bt_anw.dat") == bt);

    // A new copy goes in; the file as it was stays beside it.
    auto* wand = new TRBauteil(*ErstesDer(BauteilKatalog->Liste, 1));
    FuerAnwenderKatalog(*wand);
    EXPECT_EQ(BauteilKatalog->Einfuegen(wand), 1);
    EXPECT_TRUE(DateiAlsText(u.benutzer + "/bt_anw.BAK") == bt);
    EXPECT_TRUE(installation.Unveraendert());
}
