// Fixture catalogues of component and window types for the catalogue browser tests: the files
// of both catalogues written into the test folder and read into the shell's catalogues, and an
// MDI frame for the catalogue windows and the windows they open.
#pragma once

#include "katalog_umgebung.h"
#include "main/catalogues/bauteil_katalog.h"
#include "main/catalogues/fenster_katalog.h"
#include "main/editors/bauteil_editor.h"
#include "main/editors/fenster_editor.h"
#include "main/shell/aenderung_melden.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/physics/einfachbauteil.h"
#include "platform/qt/dialog_eingabe.h"
#include "platform/qt/fenster_rahmen.h"

#include <QTest>

// A catalogue component type of kind art with its key, U-value and thickness.
inline TRBauteil* NeuerTyp(const char* name, int datenbank, int art, int nummer, double u,
                           double dicke) {
    auto* b = new TRBauteil;
    b->Schluessel.Datenbank = int16_t(datenbank);
    b->Schluessel.Gruppe = int16_t(art + 1);
    b->Schluessel.Untergruppe = 0;
    b->Schluessel.Nummer = int16_t(nummer);
    b->Bauteilart = int16_t(art);
    TextKopieren(b->Name, sizeof b->Name, Ansi(name));
    b->U = u;
    b->Dicke = dicke;
    return b;
}

// A catalogue window type with its key, designation, maker and values.
inline TRFenster* NeuesFenster(const char* name, int datenbank, int nummer, double uw, double g,
                               int fuge, const char* bezeichnung = nullptr,
                               const char* hersteller = "") {
    auto* f = new TRFenster;
    f->Schluessel.Datenbank = int16_t(datenbank);
    f->Schluessel.Gruppe = 0;
    f->Schluessel.Untergruppe = 0;
    f->Schluessel.Nummer = int16_t(nummer);
    TextKopieren(f->Name, sizeof f->Name, Ansi(name));
    TextKopieren(f->Bezeichnung, sizeof f->Bezeichnung, Ansi(bezeichnung ? bezeichnung : name));
    TextKopieren(f->Hersteller[0], sizeof f->Hersteller[0], Ansi(hersteller));
    f->U_w = uw;
    f->g = g;
    f->Fugenklasse = fuge;
    return f;
}

// Inserts the elements into a fresh catalogue of the folder, keeping each fixture's own number,
// and writes every file.
template <class Datei, class T>
void Schreiben(const std::string& ordner, const std::vector<T*>& elemente,
               std::initializer_list<int> dateien) {
    Datei d(ordner);
    for (T* e : elemente) {
        const int16_t nummer = e->Schluessel.Nummer;
        if (d.Einfuegen(e) != 1) {
            delete e;
            continue;
        }
        e->Schluessel.Nummer = nummer;
    }
    for (int i : dateien) {
        d.Speichern(i);
    }
}

// Maker's types: two outer walls and a flat roof; user's: an outer wall, two ceilings.
inline void Bauteilkatalog(const std::string& ordner) {
    Schreiben<TBauteilDatei, TRBauteil>(
        ordner,
        {NeuerTyp("Außenwand KS 36,5", 1, 0, 0, 0.35, 365),
         NeuerTyp("Außenwand Ziegel", 1, 0, 1, 0.28, 425), NeuerTyp("Flachdach", 1, 3, 0, 0.2, 300),
         NeuerTyp("Wand alt", 2, 0, 0, 1.4, 300), NeuerTyp("Decke A", 2, 4, 0, 0.3, 250),
         NeuerTyp("Decke B", 2, 4, 1, 0.4, 220)},
        {1, 2});
}

// DIN: two windows; maker: one; user: two.
inline void Fensterkatalog(const std::string& ordner) {
    Schreiben<TFensterDatei, TRFenster>(
        ordner,
        {NeuesFenster("Holzfenster", 0, 0, 1.6, 0.6, 2),
         NeuesFenster("Kunststoff", 0, 1, 1.4, 0.6, 3),
         NeuesFenster("Alu thermisch", 1, 0, 1.8, 0.55, 3, nullptr, "Metallbau Süd"),
         NeuesFenster("Fenster A", 2, 0, 0.0, 0.5, 2, "Bezeichnung A"),
         NeuesFenster("Fenster B", 2, 1, 9.99, 0.7, 4, "Wärmeschutz B")},
        {0, 1, 2, 3});
}

// The shell's component and window catalogues over the fixture files, and an MDI frame.
struct TKatalogeUmgebung {
    TKatalogUmgebung u;
    TMDIFrame rahmen{"viruzo", new TMDIClient};

    TKatalogeUmgebung() {
        Bauteilkatalog(u.verzeichnis.Pfad());
        Fensterkatalog(u.verzeichnis.Pfad());
        BauteilKatalogLesen();
        FensterKatalogLesen();
        rahmen.Attr.W = 1024;
        rahmen.Attr.H = 700;
        rahmen.Create();
        rahmen.ShowWindow(SW_SHOW);
    }
    ~TKatalogeUmgebung() {
        for (TDateiWindow* w : {BauteilKatalogRahmen(), FensterKatalogRahmen()}) {
            if (w) {
                w->Schliessen();
            }
        }
        // What is still open goes before the records it shows.
        AusgabefensterAlleSchliessen();
        for (TWindow* w : TFensterListe(BauteilWindows)) {
            if (auto* e = dynamic_cast<TBauteilWindow*>(w); e && e->Dialog) {
                e->Dialog->Geaendert = 0;
            }
            FensterSchliessen(w);
        }
        for (TWindow* w : TFensterListe(FensterWindows)) {
            if (auto* e = dynamic_cast<TFensterWindow*>(w); e && e->Dialog) {
                e->Dialog->Geaendert = 0;
            }
            FensterSchliessen(w);
        }
        Verarbeiten();
        delete BauteilKatalog;
        delete FensterKatalog;
        BauteilKatalog = nullptr;
        FensterKatalog = nullptr;
    }
    TMDIClient& Client() { return *rahmen.GetMDIClient(); }
    void BauteilKatalogLesen() {
        delete BauteilKatalog;
        BauteilKatalog = new TBauteilDatei(u.verzeichnis.Pfad());
        BauteilKatalog->Oeffnen(1);
        BauteilKatalog->Oeffnen(2);
    }
    void FensterKatalogLesen() {
        delete FensterKatalog;
        FensterKatalog = new TFensterDatei(u.verzeichnis.Pfad());
        for (int i = 0; i < 4; ++i) {
            FensterKatalog->Oeffnen(i);
        }
    }
    // Names in a file of the folder as a fresh catalogue reads them, in key order.
    template <class Datei> std::vector<std::string> DateiNamen(int index) const {
        Datei d(u.verzeichnis.Pfad());
        d.Oeffnen(index);
        std::vector<std::string> namen;
        for (const auto* e : d.Liste) {
            if (e->Schluessel.Datenbank == index) {
                namen.push_back(e->Name);
            }
        }
        return namen;
    }
};

// Names of the rows of a result list without the insert row.
inline std::vector<std::string> Zeilennamen(TSftTree& l) {
    std::vector<std::string> n;
    for (int r = 0; r + 1 < l.Zeilenzahl(); ++r) {
        n.push_back(l.ZellText(r, 0));
    }
    return n;
}

// Sets the text of the input dialog and confirms it.
inline void Eingeben(TDialog& d, const char* text) {
    if (auto* e = dynamic_cast<TInputDialog*>(&d)) {
        e->GetEingabe()->SetText(text);
    }
    d.SendMessage(WM_COMMAND, IDOK, 0);
}

// Answers the name prompt with the name given and cancels every other dialog.
inline TModalHaken NameUndSonstAbbruch(const char* name) {
    return [name](TDialog& d) {
        if (dynamic_cast<TInputDialog*>(&d)) {
            Eingeben(d, name);
        } else {
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        }
    };
}

// A left click into the middle of a control, as the user gives it.
inline void Klicken(TWindow* w) {
    auto* q = static_cast<QWidget*>(w->GetHandle());
    ASSERT_NE(q, nullptr);
    QTest::mouseClick(q, Qt::LeftButton, {}, q->rect().center());
    Verarbeiten();
}

// Chooses the row of the name in a catalogue list with a click (with Ctrl: adds it to the
// choice or takes it out).
inline void ZeileAnklicken(TSftTree& liste, const std::string& name,
                           Qt::KeyboardModifiers tasten = {}) {
    int zeile = -1;
    for (int r = 0; r < liste.Zeilenzahl(); ++r) {
        if (liste.ZellText(r, 0) == name) {
            zeile = r;
        }
    }
    ASSERT_GE(zeile, 0) << name;
    TRect zelle;
    ASSERT_TRUE(liste.ZellRechteck(zeile, 0, zelle));
    QTest::mouseClick(static_cast<QWidget*>(liste.GetHandle()), Qt::LeftButton, tasten,
                      QPoint(zelle.left + 20, zelle.top + 4));
    Verarbeiten();
}
