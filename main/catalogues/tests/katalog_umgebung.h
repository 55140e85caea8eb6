// A private world for the catalogue tests: gebplan.ini and the catalogue files in a fresh
// folder, the shell state at zero with its name tables, a 1024 x 768 screen with small fonts,
// and the shell's material catalogue read from that folder.
#pragma once

#include "main/catalogues/baustoff_datensatz.h"
#include "main/catalogues/baustoff_katalog.h"
#include "main/catalogues/katalog_dienste.h"
#include "main/editors/editor_dienste.h"
#include "main/shell/shell_zustand.h"
#include "model/katalog.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog.h"
#include "platform/qt/steuer.h"
#include "testing/prozess_hilfen.h"
#include "testing/test_hilfen.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

inline std::string Ansi(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

inline TBaustoff* NeuerBaustoff(const char* name, int datenbank, int gruppe, int nummer, double d,
                                double lambda, double rho, double muMin, double muMax) {
    auto* m = new TBaustoff;
    m->Schluessel.Datenbank = int16_t(datenbank);
    m->Schluessel.Gruppe = int16_t(gruppe);
    m->Schluessel.Untergruppe = 0;
    m->Schluessel.Nummer = int16_t(nummer);
    TextKopieren(m->Name, sizeof m->Name, Ansi(name));
    m->Dicke = d;
    m->Lambda = lambda;
    m->Rohdichte = rho;
    m->muMin = muMin;
    m->muMax = muMax;
    m->c = 1000;
    return m;
}

// Writes the materials into the catalogue files of the folder, each file by its index.
inline void KatalogSchreiben(const std::string& ordner, std::vector<TBaustoff*> baustoffe) {
    TBaustoffDatei d(ordner);
    for (TBaustoff* b : baustoffe) {
        const int16_t nummer = b->Schluessel.Nummer;
        if (d.Einfuegen(b) != 1) {
            delete b;
            continue;
        }
        // Inserting moves the same numbers up: keep the fixture's own.
        b->Schluessel.Nummer = nummer;
    }
    for (int i = 0; i < 4; ++i) {
        d.Speichern(i);
    }
}

class TKatalogUmgebung {
public:
    TKatalogUmgebung() {
        WindowsVerzeichnisSetzen(verzeichnis.Pfad());
        ShellZustandZuruecksetzen();
        ShellTexteLaden();
        ProgrammPfadSetzen(verzeichnis.Pfad());
        BildschirmSetzen(1024, 768, 16);
        EditorDienste() = TEditorDienste();
    }
    ~TKatalogUmgebung() {
        delete BaustoffKatalog;
        EditorDienste() = TEditorDienste();
        ShellZustandZuruecksetzen();
        WindowsVerzeichnisSetzen("");
    }
    TKatalogUmgebung(const TKatalogUmgebung&) = delete;
    TKatalogUmgebung& operator=(const TKatalogUmgebung&) = delete;

    // The shell's catalogue read from the folder.
    void KatalogLesen() {
        delete BaustoffKatalog;
        BaustoffKatalog = new TBaustoffDatei(verzeichnis.Pfad());
        for (int i = 0; i < 4; ++i) {
            BaustoffKatalog->Oeffnen(i);
        }
    }
    // The user file as a fresh catalogue reads it.
    std::vector<std::string> AnwenderDatei() const {
        TBaustoffDatei d(verzeichnis.Pfad());
        d.Oeffnen(2);
        std::vector<std::string> namen;
        for (const TBaustoff* b : d.Liste) {
            namen.push_back(b->Name);
        }
        return namen;
    }

    TTestVerzeichnis verzeichnis;
};

// Two DIN materials, a DIN air layer, one maker's material and three user materials.
inline void Standardkatalog(const std::string& ordner) {
    TBaustoff* ks = NeuerBaustoff("Kalksandstein 1800", 0, 4, 1, 175, 0.99, 1800, 15, 25);
    TBaustoff* putz = NeuerBaustoff("Kalkputz", 0, 1, 1, 15, 1.0, 1800, 15, 35);
    TBaustoff* luft = NeuerBaustoff("Luftschicht ruhend", 0, 9, 5, 40, 0.2, 1.23, 1, 1);
    TBaustoff* eps = NeuerBaustoff("EPS 035", 1, 5, 1, 100, 0.035, 30, 40, 100);
    TextKopieren(eps->Hersteller[2], sizeof eps->Hersteller[2], "Daemmwerk Nord");
    TBaustoff* a = NeuerBaustoff("Außenputz", 2, 1, 1, 20, 0.87, 1800, 15, 35);
    a->Jahr = 2003;
    a->Monat = 4;
    TBaustoff* b = NeuerBaustoff("Bitumenbahn", 2, 7, 1, 5, 0.17, 1100, 0, 0);
    b->s_dDirekt = 1;
    b->s_dWert = 300;
    TBaustoff* c = NeuerBaustoff("Mineralwolle", 2, 5, 1, 120, 0.04, 60, 1, 1);
    KatalogSchreiben(ordner, {ks, putz, luft, eps, a, b, c});
}

inline void Verarbeiten() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

// Runs f for each modal dialog (nested ones too) while it lives.
class TModalSkript {
public:
    explicit TModalSkript(TModalHaken f) : vorher_(SetModalHaken(std::move(f))) {}
    ~TModalSkript() { SetModalHaken(std::move(vorher_)); }

private:
    TModalHaken vorher_;
};

inline bool BildSpeichern(TWindow& w, const char* name) {
    Verarbeiten();
    QImage bild = static_cast<QWidget*>(w.GetHandle())->grab().toImage();
    return !bild.isNull() && bild.save(QString(KV_TEST_AUSGABE) + "/" + name);
}

// The new material's dialog filled with a wood fibre board, λ 0.045 and 80 mm thick, and
// confirmed by a click on OK.
inline void HolzfaserEingeben(TDialog& d) {
    static_cast<TEdit*>(d.ChildWithId(IDC_BI_NAME))->SetText("Holzfaser");
    static_cast<TEdit*>(d.ChildWithId(IDC_BI_LAMBDA))->SetText("0.045");
    static_cast<TEdit*>(d.ChildWithId(IDC_BI_DICKE))->SetText("80");
    QTest::mouseClick(static_cast<QWidget*>(d.ChildWithId(IDOK)->GetHandle()), Qt::LeftButton);
}
