// The editor's data (lines 14 to 20 of the description) kept in the registry outside the
// project: storing, taking back, and a partial read.
#include "manager/tests/verwalt_hilfen.h"

using namespace formulare;
using verwalt_test::Zeile;

class Bearbeiterdaten : public verwalt_test::Verwaltungstest {
protected:
    // Each test starts with a loaded description "haus.pbe" that holds only its first line; a
    // failed load ends the test here.
    void SetUp() override {
        Verwaltungstest::SetUp();
        pfad_ = BeschreibungAnlegen("haus.pbe", {"2002-17"});
        form_ = std::make_unique<TFormPjVerw>(nullptr);
        ASSERT_TRUE(form_->ProjektLaden(pfad_));
    }
    void TearDown() override {
        form_.reset();
        Verwaltungstest::TearDown();
    }
    TFormPjVerw& F() { return *form_; }
    std::vector<TEdit*> Felder() {
        return {F().EditID605, F().Edit2, F().EditID606, F().Edit31,
                F().Edit32,    F().Edit3, F().Edit4};
    }
    // Fewer texts than fields set only the first fields and leave the rest as they are.
    void Eintragen(const std::vector<std::string>& texte) {
        for (std::size_t i = 0; i < texte.size(); ++i) {
            Felder()[i]->SetText(texte[i]);
        }
    }
    std::string pfad_;
    std::unique_ptr<TFormPjVerw> form_;
};

TEST_F(Bearbeiterdaten, OhneDatenWirdNichtsGespeichert) {
    F().BitBtnBearbeiterSpeichernClick();
    // With all fields empty, only a hint appears and the registry key is not even created.
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text,
              "Geben Sie Ihre Bearbeiterdaten ein und wiederholen Sie den Speichervorgang!");
    EXPECT_EQ(Meldungen()[0].caption, "Bearbeiter speichern");
    EXPECT_EQ(Meldungen()[0].type, UINT(MB_OK | MB_ICONINFORMATION));
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, BearbeiterSchluessel, 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
}

TEST_F(Bearbeiterdaten, SpeichernSchreibtSiebenWerteZu50Bytes) {
    Eintragen({A("Ingenieurbüro"), "Dipl.-Ing. Muster", "Am Markt 1", "12345", "Musterstadt",
               "0123 1", "0123 2"});
    F().BitBtnBearbeiterSpeichernClick();
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, "Bearbeiterdaten wurden erfolgreich gespeichert!");
    // Each value is stored with its full 50 bytes, byte for byte the record's line, not just the
    // text up to its zero.
    for (int n = 14; n <= 20; ++n) {
        std::string wert;
        ASSERT_TRUE(WertLesen(BearbeiterSchluessel, ("Daten" + std::to_string(n)).c_str(), wert));
        ASSERT_EQ(wert.size(), 50u);
        EXPECT_EQ(std::memcmp(wert.data(), F().BeschreibungsSatz.Zeile[n], 50), 0) << n;
    }
    std::string wert;
    WertLesen(BearbeiterSchluessel, "Daten14", wert);
    // Compared as a C string because the value carries the zeros that fill the 50 bytes.
    EXPECT_EQ(std::string(wert.c_str()), A("Ingenieurbüro"));
    // The description was saved first.
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, pfad_), 0);
    EXPECT_EQ(Zeile(b, 18), "Musterstadt");

    // Stored data are only overwritten after the question; Cancel keeps them.
    Antworten({IDCANCEL});
    Eintragen({A("Anderes Büro")});
    F().BitBtnBearbeiterSpeichernClick();
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, A("Gespeicherte Bearbeiterdaten werden überschrieben!"));
    EXPECT_EQ(Meldungen()[0].type, UINT(MB_OKCANCEL | MB_ICONWARNING));
    WertLesen(BearbeiterSchluessel, "Daten14", wert);
    EXPECT_EQ(std::string(wert.c_str()), A("Ingenieurbüro"));
    // The same changed field with the answer OK replaces the stored value.
    Antworten({IDOK});
    F().BitBtnBearbeiterSpeichernClick();
    WertLesen(BearbeiterSchluessel, "Daten14", wert);
    EXPECT_EQ(std::string(wert.c_str()), A("Anderes Büro"));
}

TEST_F(Bearbeiterdaten, OeffnenOhneGespeicherteDaten) {
    F().BearbeiterOeffnen(false);
    // Without stored data, the silent open that Neu1Click uses shows nothing; only the open
    // requested by the user reports it.
    EXPECT_TRUE(Meldungen().empty());
    F().BearbeiterOeffnen(true);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, "Es sind keine Bearbeiterdaten vorhanden!");
    EXPECT_EQ(Meldungen()[0].caption, A("Bearbeiter öffnen"));
}

TEST_F(Bearbeiterdaten, OeffnenUebernimmtAlleSiebenUndSpeichert) {
    Eintragen({"Buero", "Zeile 2", "Weg 3", "54321", "Dorf", "1", "2"});
    F().BitBtnBearbeiterSpeichernClick();
    // All fields are emptied, so opening has nothing shown to overwrite and must not ask; the
    // empty answer list leaves no reply for a question.
    Eintragen({"", "", "", "", "", "", ""});
    Antworten({});
    F().BearbeiterOeffnen(true); // nothing shown: no question
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(F().EditID605->Text(), "Buero");
    EXPECT_EQ(F().Edit32->Text(), "Dorf");
    EXPECT_EQ(F().Edit4->Text(), "2");
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, pfad_), 0);
    // The description file on disk holds the stored first line as well.
    EXPECT_EQ(Zeile(b, 14), "Buero");

    // Shown data are overwritten only after the question.
    Eintragen({"Neu"});
    Antworten({IDCANCEL});
    F().BearbeiterOeffnen(true);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, A("Angezeigte Bearbeiterdaten werden überschrieben!"));
    // Cancel keeps the text typed into the field.
    EXPECT_EQ(F().EditID605->Text(), "Neu");
}

TEST_F(Bearbeiterdaten, TeilweisesLesenHaeltAnUndLaesstDieFelder) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, BearbeiterSchluessel, 0, nullptr, 0, KEY_WRITE,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (int n : {14, 15, 16, 18, 19, 20}) { // "Daten17" is missing
        char buf[50] = {};
        // Each value is written with its full 50 bytes, as the form itself stores them.
        TextKopieren(buf, sizeof(buf), "Reg" + std::to_string(n));
        RegSetValueEx(key, ("Daten" + std::to_string(n)).c_str(), 0, REG_SZ,
                      reinterpret_cast<BYTE*>(buf), 50);
    }
    RegCloseKey(key);
    Eintragen({"Feld14", "Feld15", "Feld16", "Feld17", "Feld18", "Feld19", "Feld20"});
    Antworten({IDOK});
    F().BearbeiterOeffnen(true);
    // The first message is the question about the shown fields, answered OK; the second reports
    // the failed read.
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[1].text, "Bearbeiterdaten konnten nicht gelesen werden!");
    EXPECT_EQ(Meldungen()[1].type, UINT(MB_OK | MB_ICONWARNING));
    // A reference, so it also sees the record as changed by the save below.
    const auto& b = F().BeschreibungsSatz;
    EXPECT_EQ(Zeile(b, 14), "Reg14");
    EXPECT_EQ(Zeile(b, 16), "Reg16");
    EXPECT_EQ(Zeile(b, 17), "Feld17");
    EXPECT_EQ(Zeile(b, 18), "Feld18");
    // The fields were not refreshed; the next save takes them back into the record.
    EXPECT_EQ(F().EditID605->Text(), "Feld14");
    F().Speichern1Click();
    EXPECT_EQ(Zeile(b, 14), "Feld14");
}

// Values stored whole from lines that held a longer text before carry its rest behind the
// zero: a new project takes the texts only, and storing again writes nothing behind them.
TEST_F(Bearbeiterdaten, ResteInGespeichertenWertenReisenNichtMit) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, BearbeiterSchluessel, 0, nullptr, 0, KEY_WRITE,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (int n = 14; n <= 20; ++n) {
        char buf[50] = {};
        // 24 bytes: "0561 777" (8), its zero, then "540 alter Kunde" (15) without a zero of its
        // own. The literal is split so that "\0" is not read together with the following digits as
        // one escape.
        std::memcpy(buf,
                    "0561 777\0"
                    "540 alter Kunde",
                    24);
        RegSetValueEx(key, ("Daten" + std::to_string(n)).c_str(), 0, REG_SZ,
                      reinterpret_cast<BYTE*>(buf), 50);
    }
    RegCloseKey(key);

    Dateiwahl({Datei("neu.pbe")});
    // The test expects Neu1Click to fill the editor fields from the registry without asking and to
    // write the new description with those lines.
    F().Neu1Click();
    ASSERT_EQ(F().BeschreibungsDatei, Datei("neu.pbe"));
    EXPECT_EQ(F().Edit3->Text(), "0561 777");
    const std::string d = DateiAlsText(Datei("neu.pbe"));
    EXPECT_EQ(d.find("alter Kunde"), std::string::npos);
    for (int n = 14; n <= 20; ++n) {
        EXPECT_EQ(d.substr(512 + 50 * n, 50), std::string("0561 777") + std::string(42, '\0')) << n;
    }

    Antworten({IDOK, IDOK});
    F().BitBtnBearbeiterSpeichernClick();
    std::string wert;
    ASSERT_TRUE(WertLesen(BearbeiterSchluessel, "Daten19", wert));
    // Storing again writes the record's lines, so the stored value now ends in zeros after the
    // text instead of the old rest.
    EXPECT_EQ(wert, std::string("0561 777") + std::string(42, '\0'));
}
