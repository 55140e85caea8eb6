// The open-project dialog: its list from the registry key of recent projects and the result
// for a new project, a listed project, another project and a cancel.
#include "platform/formulare/formular.h"
#include "platform/system/registry.h"
#include "testing/test_hilfen.h"
#include "wizards/projekt_oeffnen_dialog.h"
#include "wizards/wizard_rahmen.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace formulare;
using zodudovu::A;

namespace {

class OpenDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        alterPfad_ = RegistryPfad();
        RegistryPfadSetzen(verzeichnis_.Datei("registry"));
    }
    void TearDown() override { RegistryPfadSetzen(alterPfad_); }

    // Values of "Software\QKS\Kolviren\MRU" with exactly the given bytes.
    void Eintragen(std::initializer_list<std::pair<const char*, std::string>> werte) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Kolviren\\MRU", 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        for (const auto& [name, daten] : werte) {
            ASSERT_EQ(RegSetValueEx(key, name, 0, REG_SZ,
                                    reinterpret_cast<const BYTE*>(daten.data()),
                                    DWORD(daten.size())),
                      ERROR_SUCCESS);
        }
        RegCloseKey(key);
    }

    int Starten(const std::function<void(TFormOpenDialog&)>& skript) {
        TFormModalHaken alt = SetFormModalHaken([&](TForm& f) {
            auto* form = dynamic_cast<TFormOpenDialog*>(&f);
            ASSERT_NE(form, nullptr);
            skript(*form);
        });
        const int ergebnis = StartOpenDialog(nullptr);
        SetFormModalHaken(alt);
        return ergebnis;
    }

    static std::string Sz(const std::string& s) { return s + std::string(1, '\0'); }

private:
    TTestVerzeichnis verzeichnis_;
    std::string alterPfad_;
};

} // namespace

TEST_F(OpenDialogTest, OhneSchluesselNurWeitereProjekte) {
    const int ergebnis = Starten([](TFormOpenDialog& f) {
        ASSERT_EQ(f.ListBox1->Items().Count(), 1);
        EXPECT_EQ(f.ListBox1->Items()[0], "Weitere Projekte . . .");
        EXPECT_EQ(f.ListBox1->ItemIndex(), 0);
        EXPECT_TRUE(f.RadioButtonOeffnen->Checked());
        EXPECT_TRUE(f.ListBox1->Enabled());
        f.BitBtnOK->Click();
    });
    EXPECT_EQ(ergebnis, 0);
}

TEST_F(OpenDialogTest, FehlendeUndUnlesbareEintraegeWerdenUebersprungen) {
    Eintragen({{"File1", Sz("/home/a/eins.pbt")},
               {"File3", Sz("/home/a/drei.pbt")},
               {"File4", std::string(1, '\0')},      // one byte: nothing
               {"File5", Sz(std::string(300, 'x'))}, // does not fit 260 bytes
               {"File6", "/home/a/sechs.pbt"}});     // without its zero byte
    const int ergebnis = Starten([](TFormOpenDialog& f) {
        ASSERT_EQ(f.ListBox1->Items().Count(), 4);
        EXPECT_EQ(f.ListBox1->Items()[1], "/home/a/eins.pbt");
        EXPECT_EQ(f.ListBox1->Items()[2], "/home/a/drei.pbt");
        EXPECT_EQ(f.ListBox1->Items()[3], "/home/a/sechs.pbt");
        f.ListBox1->KlickAuf(2);
        f.BitBtnOK->Click();
    });
    EXPECT_EQ(ergebnis, 2);
}

TEST_F(OpenDialogTest, NeuesProjektAbbrechenUndDoppelklick) {
    Eintragen({{"File1", Sz("/p/eins.pbt")}, {"File2", Sz("/p/zwei.pbt")}});
    // "Neues Projekt anlegen" disables the list and gives -1.
    EXPECT_EQ(Starten([](TFormOpenDialog& f) {
                  f.ListBox1->KlickAuf(2);
                  f.RadioButtonNeu->SetChecked(true);
                  EXPECT_FALSE(f.ListBox1->Enabled());
                  f.BitBtnOK->Click();
              }),
              -1);
    // Cancel gives -2 whatever is selected.
    EXPECT_EQ(Starten([](TFormOpenDialog& f) {
                  f.ListBox1->KlickAuf(1);
                  f.BitBtnAbbrechen->Click();
              }),
              -2);
    EXPECT_EQ(Starten([](TFormOpenDialog& f) {
                  f.RadioButtonNeu->SetChecked(true);
                  f.BitBtnAbbrechen->Click();
              }),
              -2);
    // A double click on an entry closes like OK.
    EXPECT_EQ(Starten([](TFormOpenDialog& f) {
                  f.RadioButtonNeu->SetChecked(true);
                  f.RadioButtonOeffnen->SetChecked(true);
                  EXPECT_TRUE(f.ListBox1->Enabled());
                  f.ListBox1->DoppelklickAuf(2);
                  EXPECT_EQ(f.ModalResult(), mrOk);
              }),
              2);
}

TEST_F(OpenDialogTest, DialogAlsBild) {
    Eintragen({{"File1", Sz("/home/planer/projekte/Schule.pbt")},
               {"File2", Sz("/home/planer/projekte/Rathaus Nord.pbt")}});
    Starten([](TFormOpenDialog& f) {
        QApplication::processEvents();
        auto* w = static_cast<QWidget*>(f.Handle());
        EXPECT_TRUE(w->grab().toImage().save(KV_TEST_AUSGABE "/projekt_oeffnen_dialog.png"));
    });
}
