// Helpers of the project manager's tests: every test runs with its own settings folder (so its
// own registry store), a record of the message boxes and timers that tick only on demand.
#pragma once

#include "manager/beschreibungsdatei.h"
#include "manager/pjverw.h"
#include "manager/programmpfade.h"
#include "manager/texte.h"
#include "platform/formulare/formular.h"
#include "platform/kern/profile.h"
#include "platform/system/registry.h"
#include "platform/system/standarddialoge.h"
#include "testing/test_hilfen.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace verwalt_test {

class Verwaltungstest : public ::testing::Test {
protected:
    void SetUp() override {
        konfig_ = dir_.Datei("konfig");
        std::filesystem::create_directories(konfig_);
        WindowsVerzeichnisSetzen(konfig_);
        RegistryPfadSetzen("");
        formulare::TTimer::NurManuell(true);
        vorher_ = formulare::SetFormModalHaken([](formulare::TForm&) {});
        Pfade() = TProgrammPfade();
        Pfade().ProgrammOrdner = dir_.Pfad() + "/";
        Pfade().Arbeitsordner = dir_.Pfad();
        protokoll_ = std::make_unique<TMessageBoxProtokoll>();
        // File dialogs answer with the scripted paths in order, then with Cancel.
        dialogVorher_ = SetStandardDialogHaken([this](TStandardDialog art, void* daten) {
            auto* d = static_cast<TOpenSaveData*>(daten);
            dialoge_.push_back({art, d->Titel, d->InitialDir, d->FileName});
            if (dateiwahl_.empty() || dateiwahl_.front().empty()) {
                if (!dateiwahl_.empty()) {
                    dateiwahl_.pop_front();
                }
                return false;
            }
            std::string p = dateiwahl_.front();
            dateiwahl_.pop_front();
            TextKopieren(d->FileName, sizeof d->FileName, p);
            return true;
        });
    }
    void TearDown() override {
        // A form closed in the test deletes itself from a queued event; the test's form is gone
        // by now, so run that event here, before a later test's form may take its address.
        formulare::Application->ProcessMessages();
        SetStandardDialogHaken(dialogVorher_);
        protokoll_.reset();
        formulare::SetFormModalHaken(vorher_);
        formulare::TTimer::NurManuell(false);
        WindowsVerzeichnisSetzen("");
        Pfade() = TProgrammPfade();
    }

    // Message boxes from now on answered in this order (then with their default button).
    void Antworten(std::deque<int> antworten) {
        protokoll_.reset();
        protokoll_ = std::make_unique<TMessageBoxProtokoll>(std::move(antworten));
    }
    const std::vector<TMessageBoxAufruf>& Meldungen() const { return protokoll_->Aufrufe(); }

    // The file dialogs from now on answer with these paths in order ("" is Cancel).
    void Dateiwahl(std::deque<std::string> pfade) { dateiwahl_ = std::move(pfade); }
    struct TDialogAufruf {
        TStandardDialog art;
        std::string titel;
        std::string ordner;
        std::string vorschlag;
    };
    const std::vector<TDialogAufruf>& Dialoge() const { return dialoge_; }

    std::string Datei(const std::string& name) const { return dir_.Datei(name); }
    const std::string& Konfig() const { return konfig_; }

    // A description file with the given lines (line n at position n) and comment.
    std::string BeschreibungAnlegen(const std::string& name,
                                    const std::vector<std::string>& zeilen = {},
                                    const std::string& kommentar = "") {
        verwaltung::TBeschreibung b;
        for (std::size_t n = 0; n < zeilen.size() && n < 25; ++n) {
            TextKopieren(b.Zeile[n], 50, zeilen[n]);
        }
        TextKopieren(b.Kommentar, sizeof(b.Kommentar), kommentar);
        b.Jahr = 2002;
        b.Monat = 3;
        b.Tag = 14;
        std::string pfad = Datei(name);
        EXPECT_TRUE(verwaltung::BeschreibungSpeichern(b, pfad));
        return pfad;
    }

    // Sets the recent-project values File0.. of the registry (a null entry leaves it out).
    void MruSetzen(const std::vector<const char*>& werte) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, MRUSchluessel, 0, nullptr, 0, KEY_WRITE,
                                 nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        for (std::size_t i = 0; i < werte.size(); ++i) {
            if (!werte[i]) {
                continue;
            }
            char buf[260] = {};
            TextKopieren(buf, sizeof(buf), werte[i]);
            std::string name = "File" + std::to_string(i);
            RegSetValueEx(key, name.c_str(), 0, REG_SZ, reinterpret_cast<BYTE*>(buf), 260);
        }
        RegCloseKey(key);
    }

    // The value of a registry key as stored (bytes), or false when missing.
    static bool WertLesen(const char* schluessel, const char* name, std::string& wert) {
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, schluessel, 0, KEY_READ, &key) != ERROR_SUCCESS) {
            return false;
        }
        DWORD groesse = 0;
        DWORD typ = 0;
        bool ok = RegQueryValueEx(key, name, nullptr, &typ, nullptr, &groesse) == ERROR_SUCCESS;
        if (ok) {
            wert.assign(groesse, '\0');
            ok = RegQueryValueEx(key, name, nullptr, &typ, reinterpret_cast<BYTE*>(wert.data()),
                                 &groesse) == ERROR_SUCCESS;
        }
        RegCloseKey(key);
        return ok;
    }

private:
    TTestVerzeichnis dir_;
    std::string konfig_;
    formulare::TFormModalHaken vorher_;
    std::unique_ptr<TMessageBoxProtokoll> protokoll_;
    TStandardDialogHaken dialogVorher_;
    std::deque<std::string> dateiwahl_;
    std::vector<TDialogAufruf> dialoge_;
};

// Texts as C strings end at their zero.
inline std::string Zeile(const verwaltung::TBeschreibung& b, int n) {
    return std::string(b.Zeile[n], strnlen(b.Zeile[n], 50));
}

// The Qt widget of a control.
inline QWidget* Fenster(const formulare::TControl* c) {
    return static_cast<QWidget*>(c->Handle());
}

// Shows the form and makes it the active window, as the keyboard needs it.
inline void FormAktivieren(formulare::TForm& f) {
    f.Show();
    QWidget* w = Fenster(&f);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

} // namespace verwalt_test
