// Going from project to project in the recent list, in the real window: a description the
// user did not change is not written again (its bytes and its time stay), a changed one is
// written and keeps the version text it was read with.
#include "manager/tests/verwalt_hilfen.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>

using namespace formulare;
using verwalt_test::Fenster;
using verwalt_test::FormAktivieren;
using verwalt_test::Zeile;
namespace fs = std::filesystem;

namespace {

// A click on entry i of the recent-project list, where the screen shows it.
void EintragKlicken(TListBox* liste, int i) {
    auto* w = static_cast<QListWidget*>(liste->Handle());
    ASSERT_NE(w->item(i), nullptr);
    const QRect r = w->visualItemRect(w->item(i));
    QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// Clicks into the field, selects what it holds and types the text over it (ASCII).
void Ueberschreiben(TEdit* feld, const char* text) {
    QWidget* w = Fenster(feld);
    QTest::mouseClick(w, Qt::LeftButton);
    ASSERT_TRUE(w->hasFocus());
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, text);
}

struct TStand {
    std::string inhalt;
    fs::file_time_type zeit;
    bool operator==(const TStand& o) const { return inhalt == o.inhalt && zeit == o.zeit; }
};

// Every file of the folder (not its subfolders) with its bytes and its time.
std::map<std::string, TStand> Dateistand(const std::string& ordner) {
    std::map<std::string, TStand> s;
    for (const auto& e : fs::directory_iterator(ordner)) {
        if (e.is_regular_file()) {
            s[e.path().filename().string()] = {DateiAlsText(e.path().string()),
                                               fs::last_write_time(e.path())};
        }
    }
    return s;
}

std::string Version(const std::string& pbe) {
    const std::string d = DateiAlsText(pbe);
    return std::string(d.data() + 80, strnlen(d.data() + 80, 10));
}

} // namespace

class BeschreibungWechsel : public verwalt_test::Verwaltungstest {
protected:
    // Two projects: "a" as viruzo wrote its description (version "EN_4.00"), with a postcode
    // longer than its field takes and a date; "b" as the manager wrote it, never dated. Both
    // with a data file, all files two hours old, "a" the most recent.
    void ZweiProjekteAnlegen() {
        verwaltung::TBeschreibung s;
        verwaltung::BeschreibungInit(s);
        TextKopieren(s.Zeile[1], 50, "15.04.2002");
        TextKopieren(s.Zeile[2], 50, "Haus A");
        TextKopieren(s.Zeile[4], 50, "3413199999999");
        TextKopieren(s.Zeile[24], 50, "nicht gezeigt");
        TextKopieren(s.Kommentar, sizeof s.Kommentar, "Kommentar A");
        s.Jahr = 2002;
        s.Monat = 4;
        s.Tag = 15;
        a_ = Datei("a.pbe");
        ASSERT_TRUE(verwaltung::BeschreibungSpeichern(s, a_, nullptr, "EN_4.00"));
        b_ = BeschreibungAnlegen("b.pbe", {"B-7", "", "Haus B"}, "Kommentar B");
        TextAlsDatei(Datei("a.pbt"), "Daten A");
        TextAlsDatei(Datei("b.pbt"), "Daten B");
        const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(2);
        for (const char* n : {"a.pbe", "b.pbe", "a.pbt", "b.pbt"}) {
            fs::last_write_time(Datei(n), alt);
        }
        MruSetzen({a_.c_str(), b_.c_str()});
    }
    std::string a_, b_;
};

TEST_F(BeschreibungWechsel, WechselZwischenUnveraendertenProjektenAendertKeineDatei) {
    ZweiProjekteAnlegen();
    const auto vorher = Dateistand(Datei(""));
    ASSERT_EQ(vorher.size(), 4u);

    // The start opens "a"; then "b", "a", "b" from the list, the save button, and the close.
    TFormPjVerw f(nullptr);
    ASSERT_EQ(f.BeschreibungsDatei, a_);
    FormAktivieren(f);
    for (int i : {1, 0, 1}) {
        EintragKlicken(f.ListBox1, i);
        ASSERT_EQ(f.BeschreibungsDatei, i == 0 ? a_ : b_);
    }
    QTest::mouseClick(Fenster(f.ToolButtonSpeichern), Qt::LeftButton);
    EintragKlicken(f.ListBox1, 0);
    ASSERT_EQ(f.BeschreibungsDatei, a_);
    EXPECT_EQ(Zeile(f.BeschreibungsSatz, 24), "nicht gezeigt");
    f.Schlieen2->Click();
    EXPECT_FALSE(f.ProjektOffen);

    EXPECT_TRUE(Dateistand(Datei("")) == vorher);
    EXPECT_EQ(Version(a_), "EN_4.00");
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(BeschreibungWechsel, GeaenderteBeschreibungWirdGeschriebenUndBehaeltIhreVersion) {
    ZweiProjekteAnlegen();
    TFormPjVerw f(nullptr);
    ASSERT_EQ(f.BeschreibungsDatei, a_);
    FormAktivieren(f);

    // "a" changed, then "b" chosen: "a" is written with its own version; "b" stays.
    Ueberschreiben(f.EditID603, "Kassel");
    const auto standB = Dateistand(Datei(""))["b.pbe"];
    EintragKlicken(f.ListBox1, 1);
    ASSERT_EQ(f.BeschreibungsDatei, b_);
    verwaltung::TBeschreibung gelesen;
    std::string version;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(gelesen, a_, &version), 0);
    EXPECT_EQ(version, "EN_4.00");
    EXPECT_EQ(Zeile(gelesen, 5), "Kassel");
    EXPECT_EQ(Zeile(gelesen, 2), "Haus A");
    EXPECT_EQ(Zeile(gelesen, 24), "nicht gezeigt");
    EXPECT_STREQ(gelesen.Kommentar, "Kommentar A");
    EXPECT_TRUE(Dateistand(Datei(""))["b.pbe"] == standB);

    // "b" changed in its comment and saved with the button: written with the manager's own
    // version, which it had.
    f.PageControl1->SetActivePage(f.TabSheetKommentar);
    QWidget* memo = Fenster(f.MemoKommentar);
    QTest::mouseClick(memo, Qt::LeftButton);
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, " und mehr");
    QTest::mouseClick(Fenster(f.ToolButtonSpeichern), Qt::LeftButton);
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(gelesen, b_, &version), 0);
    EXPECT_EQ(version, "1.00");
    EXPECT_STREQ(gelesen.Kommentar, "Kommentar B und mehr");

    // Once written, the same state is not written again.
    const auto geschrieben = Dateistand(Datei(""));
    EintragKlicken(f.ListBox1, 0);
    ASSERT_EQ(f.BeschreibungsDatei, a_);
    EXPECT_TRUE(Dateistand(Datei("")) == geschrieben);
    EXPECT_TRUE(Meldungen().empty());
}

// "Speichern unter" writes the description under the new name with the version it was read
// with; the copy is then the open project and, unchanged, is not written again.
TEST_F(BeschreibungWechsel, SpeichernUnterBehaeltDieVersion) {
    ZweiProjekteAnlegen();
    TFormPjVerw f(nullptr);
    ASSERT_EQ(f.BeschreibungsDatei, a_);
    FormAktivieren(f);
    Dateiwahl({Datei("kopie.pbe")});
    f.Speichernunter1->Click();
    ASSERT_EQ(f.BeschreibungsDatei, Datei("kopie.pbe"));
    EXPECT_EQ(Version(Datei("kopie.pbe")), "EN_4.00");
    EXPECT_EQ(DateiAlsText(Datei("kopie.pbt")), "Daten A");
    const auto stand = Dateistand(Datei(""));
    ASSERT_EQ(f.ListBox1->Items().Get(1), a_);
    EintragKlicken(f.ListBox1, 1);
    ASSERT_EQ(f.BeschreibungsDatei, a_);
    EXPECT_TRUE(Dateistand(Datei("")) == stand);
    EXPECT_TRUE(Meldungen().empty());
}

#ifdef KV_BEISPIELE

// The sample shown and edited as a consultant would (the client's name and the editor's phone
// typed over shorter than before, the comment), then a new project made with the button: the
// new description holds no byte of the sample's.
TEST_F(BeschreibungWechsel, NeuesProjektNachDemBeispielTraegtNichtsVonIhm) {
    for (const char* e : {".pbe", ".pbt"}) {
        fs::copy_file(fs::path(KV_BEISPIELE) / (std::string("einfamilienhaus") + e),
                      Datei(std::string("beispiel") + e));
    }
    verwaltung::TBeschreibung beispiel;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(beispiel, Datei("beispiel.pbe")), 0);
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektLaden(Datei("beispiel.pbe")));
    FormAktivieren(f);
    Ueberschreiben(f.EditID604, "Familie Weber");
    f.PageControl1->SetActivePage(f.TabSheetBearbeiter);
    Ueberschreiben(f.Edit3, "0561 777");
    f.PageControl1->SetActivePage(f.TabSheetKommentar);
    QWidget* memo = Fenster(f.MemoKommentar);
    QTest::mouseClick(memo, Qt::LeftButton);
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(memo, "neu");

    Dateiwahl({Datei("weber.pbe")});
    QTest::mouseClick(Fenster(f.ButtonNeu), Qt::LeftButton);
    ASSERT_EQ(f.BeschreibungsDatei, Datei("weber.pbe"));
    // The sample kept what was typed, and nothing behind it.
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, Datei("beispiel.pbe")), 0);
    EXPECT_EQ(Zeile(b, 8), "Familie Weber");
    EXPECT_EQ(Zeile(b, 19), "0561 777");
    const std::string beispielDatei = DateiAlsText(Datei("beispiel.pbe"));
    EXPECT_EQ(beispielDatei.find("Sommer"), std::string::npos);

    // The new description: today's date in line 1, every other byte of the lines and of the
    // comment zero.
    const std::string pbe = DateiAlsText(Datei("weber.pbe"));
    ASSERT_EQ(pbe.size(), 512u + 3304u);
    std::string erwartet(3298, '\0');
    erwartet.replace(50, DatumKurz(Heute()).size(), DatumKurz(Heute()));
    const std::string satz = pbe.substr(512, 3298);
    const auto abweichung = std::mismatch(satz.begin(), satz.end(), erwartet.begin());
    EXPECT_EQ(abweichung.first, satz.end()) << "line " << (abweichung.first - satz.begin()) / 50
                                            << ", byte " << (abweichung.first - satz.begin()) % 50;
    // Nor anywhere else in the file: the sample's texts, the edited ones and what stood
    // behind them.
    std::vector<std::string> texte = {std::string("Familie Weber\0Sommer", 20),
                                      std::string("0561 777\0"
                                                  "540",
                                                  12),
                                      "Familie Weber",
                                      "0561 777",
                                      "Sommer",
                                      "9876540"};
    for (const auto& z : beispiel.Zeile) {
        if (strnlen(z, 50) >= 4) {
            texte.emplace_back(z, strnlen(z, 50));
        }
    }
    texte.emplace_back(beispiel.Kommentar, 40);
    for (const std::string& t : texte) {
        EXPECT_EQ(pbe.find(t), std::string::npos) << AnsiNachUtf8(t);
    }
    EXPECT_TRUE(Meldungen().empty());
}

#endif
