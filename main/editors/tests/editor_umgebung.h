// A private world for the component editor tests: gebplan.ini in a fresh folder, the shell
// state at zero with its name tables, a 1024 x 768 screen with small fonts, the editor's
// services recording what the editor asks of them, and a four-layer wall.
#pragma once

#include "main/editors/bauteil_editor.h"
#include "main/editors/editor_dienste.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/projekt.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"
#include "testing/test_hilfen.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

inline std::string Ansi(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

inline TBaustoff Baustoff(const char* name, int datenbank, int gruppe, int nummer, double d,
                          double lambda, double rho, double muMin, double muMax) {
    TBaustoff m;
    m.Schluessel.Datenbank = int16_t(datenbank);
    m.Schluessel.Gruppe = int16_t(gruppe);
    m.Schluessel.Untergruppe = 0;
    m.Schluessel.Nummer = int16_t(nummer);
    TextKopieren(m.Name, sizeof m.Name, Ansi(name));
    m.Dicke = d;
    m.Lambda = lambda;
    m.Rohdichte = rho;
    m.muMin = muMin;
    m.muMax = muMax;
    m.c = 1000;
    return m;
}

// Inside to outside: plaster (µ), a vapour retarder given by s_d, a still air layer (a system
// material of the DIN catalogue) and sand-lime masonry (µ).
inline std::vector<TBaustoff> VierSchichten() {
    TBaustoff putz = Baustoff("Kalkgipsputz", 0, 1, 2, 15, 0.7, 1400, 10, 10);
    TBaustoff bremse = Baustoff("Dampfbremse PE", 0, 7, 4, 0.2, 0.2, 1000, 0, 0);
    bremse.s_dDirekt = 1;
    bremse.s_dWert = 100;
    TBaustoff luft = Baustoff("Luftschicht ruhend", 0, 9, 5, 40, 0.2, 1, 1, 1);
    luft.LuftschichtdickeAendern(40);
    TBaustoff ks = Baustoff("Kalksandstein", 0, 4, 7, 175, 0.99, 1800, 5, 25);
    return {putz, bremse, luft, ks};
}

inline void SchichtenSetzen(TRBauteil& typ, std::vector<TBaustoff> lagen) {
    if (typ.Flaechenanteile.IsEmpty()) {
        typ.FlaechenanteilNeu();
    }
    TEinfachBauteil* eb = typ.Flaechenanteile[0];
    for (TBaustoff& m : lagen) {
        eb->SchichtHinzufuegen(short(eb->AnzahlSchichten() - 1), &m);
    }
}

inline TRBauteil* Testwand() {
    auto* typ = new TRBauteil;
    std::strcpy(typ->Name, "Testwand");
    typ->Bauteilart = 0;
    SchichtenSetzen(*typ, VierSchichten());
    return typ;
}

class TEditorUmgebung {
public:
    TEditorUmgebung() {
        WindowsVerzeichnisSetzen(verzeichnis.Pfad());
        ShellZustandZuruecksetzen();
        ShellTexteLaden();
        BildschirmSetzen(1024, 768, 16);
        EditorDienste() = TEditorDienste();
        EditorDienste().AenderungMelden = [this](int was, int quelle) {
            meldungen.push_back({was, quelle});
        };
        GrafikErneuern = 0;
    }
    ~TEditorUmgebung() {
        EditorDienste() = TEditorDienste();
        ShellZustandZuruecksetzen();
        WindowsVerzeichnisSetzen("");
    }
    TEditorUmgebung(const TEditorUmgebung&) = delete;
    TEditorUmgebung& operator=(const TEditorUmgebung&) = delete;

    TTestVerzeichnis verzeichnis;
    std::vector<std::pair<int, int>> meldungen;
};

// An open project with one variant: the wall type with two placed components on a facade.
struct TProjektMitWand {
    TGesamtProjekt* projekt;
    TProjekt* v;
    TRBauteil* wand;
    TPBauteil* pb[2];

    explicit TProjektMitWand(const std::string& ordner) {
        projekt = new TGesamtProjekt(ordner);
        v = new TProjekt;
        std::strcpy(v->Name, "Variante 1");
        projekt->Projekte->Add(v);
        projekt->AktuellesProjekt = v;
        auto* f = new TFassade;
        f->Nummer = 0;
        std::strcpy(f->Name, "Nordfassade");
        v->Fassaden->Add(f);
        wand = Testwand();
        v->BauteilNeu(wand);
        for (int i = 0; i < 2; ++i) {
            pb[i] = v->PBauteilNeu(wand, f, 0);
            pb[i]->A_Brutto = pb[i]->A = 10 + 5 * i;
        }
        OffenesProjekt = projekt;
        ProjektGeoeffnet = 1;
    }
    ~TProjektMitWand() {
        OffenesProjekt = nullptr;
        delete projekt;
    }
};

inline void Verarbeiten() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

// What OK, clicked with the mouse in the component editor of typ after a change, showed: the
// message boxes (each answered with its default button) and whether the editor stayed open.
struct TOkImEditor {
    std::vector<TMessageBoxAufruf> boxen;
    bool offen = false;
};

inline TOkImEditor OkImBauteileditor(TRBauteil* typ) {
    TBauteilDialog dlg(nullptr, IDD_BAUTEIL, typ, 0, nullptr);
    dlg.Create();
    dlg.ShowWindow(SW_SHOW);
    dlg.Geaendert = 1;
    Verarbeiten();
    TOkImEditor ergebnis;
    {
        TMessageBoxProtokoll boxen;
        if (TWindow* ok = dlg.ChildWithId(IDOK)) {
            QTest::mouseClick(static_cast<QWidget*>(ok->GetHandle()), Qt::LeftButton);
            Verarbeiten();
        }
        ergebnis.boxen = boxen.Aufrufe();
    }
    ergebnis.offen = dlg.IsWindow();
    dlg.Geaendert = 0;
    return ergebnis;
}
