// A private world for one shell test: the user's config folder (gebplan.ini, registry store)
// and the program's data folder in a fresh temporary folder, the shell state at zero, help
// calls and ends of the process recorded instead of carried out.
#pragma once

#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "main/shell/viruzo_client.h"
#include "main/shell/viruzo_start.h"
#include "plant_tables/benutzertabellen.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/profile.h"
#include "platform/qt/anwendung.h"
#include "platform/system/registry.h"
#include "testing/test_hilfen.h"

#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stdexcept>
#include <unistd.h>

// A copy of the sample project (with its description) in a folder of this test program, made
// once: a shell that saves its project must never write into the repository's sample.
inline std::string BeispielProjekt() {
    namespace fs = std::filesystem;
    struct TKopie {
        fs::path ordner;
        fs::path pfad;
        TKopie() {
            const fs::path quelle = fs::weakly_canonical(std::string(KV_TEST_QUELLE) +
                                                         "/../../../examples/einfamilienhaus.pbt");
            // A folder of its own, never one an earlier run left behind.
            std::string muster = (fs::temp_directory_path() / "kv_beispiel.XXXXXX").string();
            if (!mkdtemp(muster.data())) {
                throw std::runtime_error("kein temporäres Verzeichnis");
            }
            ordner = muster;
            pfad = ordner / quelle.filename();
            fs::copy_file(quelle, pfad, fs::copy_options::overwrite_existing);
            fs::path beschreibung = quelle;
            beschreibung.replace_extension(".pbe");
            fs::copy_file(beschreibung, ordner / beschreibung.filename(),
                          fs::copy_options::overwrite_existing);
        }
        ~TKopie() {
            std::error_code f;
            fs::remove_all(ordner, f);
        }
    };
    static const TKopie kopie;
    return kopie.pfad.string();
}

class TShellUmgebung {
public:
    TShellUmgebung() {
        konfig = verzeichnis.Datei("konfig");
        daten = verzeichnis.Datei("daten");
        std::filesystem::create_directories(konfig);
        std::filesystem::create_directories(daten);
        // The private temporary folder (autosave copies) below this test's folder.
        if (const char* c = std::getenv("XDG_CACHE_HOME")) {
            cacheVorher_ = c;
            cacheGesetzt_ = true;
        }
        setenv("XDG_CACHE_HOME", verzeichnis.Datei("cache").c_str(), 1);
        // The user's data folder (the user's plant tables) below this test's folder too.
        if (const char* d = std::getenv("XDG_DATA_HOME")) {
            datenVorher_ = d;
            datenGesetzt_ = true;
        }
        setenv("XDG_DATA_HOME", verzeichnis.Datei("benutzerdaten").c_str(), 1);
        benutzer = verzeichnis.Datei("benutzerdaten") + "/kolviren";
        WindowsVerzeichnisSetzen(konfig);
        RegistryPfadSetzen(konfig + "/registry.kvreg");
        ShellZustandZuruecksetzen();
        ProgrammPfadSetzen(daten);
        hilfeVorher_ = SetHilfeHaken([this](const THilfeAufruf& a) {
            hilfe.push_back(a);
            return hilfeAntwort;
        });
        endeVorher_ = SetProzessEndeHaken([this](int code) { enden.push_back(code); });
    }
    ~TShellUmgebung() {
        SetProzessEndeHaken(std::move(endeVorher_));
        SetHilfeHaken(std::move(hilfeVorher_));
        ShellZustandZuruecksetzen();
        KommandozeileSetzen("");
        RegistryPfadSetzen("");
        WindowsVerzeichnisSetzen("");
        if (cacheGesetzt_) {
            setenv("XDG_CACHE_HOME", cacheVorher_.c_str(), 1);
        } else {
            unsetenv("XDG_CACHE_HOME");
        }
        if (datenGesetzt_) {
            setenv("XDG_DATA_HOME", datenVorher_.c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        BenutzertabellenVerwerfen();
    }
    TShellUmgebung(const TShellUmgebung&) = delete;
    TShellUmgebung& operator=(const TShellUmgebung&) = delete;

    // gebplan.ini of the user with this content.
    void Gebplan(const std::string& inhalt) const { TextAlsDatei(konfig + "/gebplan.ini", inhalt); }

    TTestVerzeichnis verzeichnis;
    std::string konfig;
    std::string daten;
    // The user's data folder (own catalogues, formulas): made by the program when it first
    // writes there.
    std::string benutzer;
    std::vector<THilfeAufruf> hilfe;
    bool hilfeAntwort = false;
    std::vector<int> enden;

private:
    std::string cacheVorher_;
    bool cacheGesetzt_ = false;
    std::string datenVorher_;
    bool datenGesetzt_ = false;
    THilfeHaken hilfeVorher_;
    TProzessEndeHaken endeVorher_;
};

// viruzo as it starts on a command line: application, main window, the client's set-up and
// the messages it posted (the splash's close, the bars, the project's opening).
inline void LeerlaufAbwarten() {
    // The loop runs until it has waited for input at least once: the posted messages are
    // through and the idle work (the splash's timer of 0 ms) has run.
    QEventLoop schleife;
    QTimer::singleShot(30, &schleife, &QEventLoop::quit);
    schleife.exec();
    TApplication::PumpWaitingMessages();
}

class TGestarteteShell {
public:
    explicit TGestarteteShell(const std::string& kommandozeile) {
        KommandozeileSetzen(kommandozeile);
        app = std::make_unique<gebplanApp>();
        app->InitInstance();
        LeerlaufAbwarten();
    }
    // Windows closed during the test go before the program does.
    ~TGestarteteShell() { TApplication::PumpWaitingMessages(); }
    TGestarteteShell(const TGestarteteShell&) = delete;
    TGestarteteShell& operator=(const TGestarteteShell&) = delete;
    TViruzoRahmen& Rahmen() const { return *app->GetRahmen(); }
    rarezevORARuzori& Client() const { return *app->GetClient(); }

    std::unique_ptr<gebplanApp> app;
};
