// A private world for the window editor tests: the component editor tests' world (gebplan.ini
// in a fresh folder, the shell state at zero, recorded notices), an open project whose variant
// has a timber window type computed from frame and glazing with two placed windows on a
// south facade, and an editor that is told which of its controls has the focus.
#pragma once

#include "editor_umgebung.h"
#include "main/editors/fenster_editor.h"
#include "main/editors/fenster_editor_zeilen.h"
#include "model/fenster.h"
#include "model/pfenster.h"

#include <memory>

struct TProjektMitFenster {
    TGesamtProjekt* projekt;
    TProjekt* v;
    TFassade* fassade;
    TRFenster* typ;
    TPFenster* pf[2] = {};

    explicit TProjektMitFenster(const std::string& ordner, int anzahl = 2) {
        projekt = new TGesamtProjekt(ordner);
        v = new TProjekt;
        std::strcpy(v->Name, "Variante 1");
        projekt->Projekte->Add(v);
        projekt->AktuellesProjekt = v;
        fassade = new TFassade;
        fassade->Nummer = 0;
        TextKopieren(fassade->Name, sizeof fassade->Name, Ansi("Südfassade"));
        v->Fassaden->Add(fassade);
        typ = new TRFenster;
        std::strcpy(typ->Name, "Holzfenster");
        std::strcpy(typ->Bezeichnung, "IV 68");
        typ->U_wVerfahren = 1;
        typ->U_f = 1.4;
        typ->U_g = 1.1;
        typ->Rahmenanteil = 30;
        typ->U_w = 1.19;
        v->FensterNeu(typ);
        for (int i = 0; i < anzahl; ++i) {
            pf[i] = FensterPlatzieren(2.0 + i, 4.0 + i);
        }
        OffenesProjekt = projekt;
        ProjektGeoeffnet = 1;
    }
    ~TProjektMitFenster() {
        OffenesProjekt = nullptr;
        delete projekt;
    }
    TPFenster* FensterPlatzieren(double a, double l_g) {
        TPFenster* p = v->PFensterNeu(typ, fassade, 0);
        p->A_Brutto = p->A = a;
        p->l_g = l_g;
        v->PFensterNeuBerechnen(typ, 1, 1);
        return p;
    }
};

// Clears the window editor's services when the test ends, so that no later test calls a
// function of this one's.
struct TFensterDiensteZurueck {
    TFensterDiensteZurueck() { FensterEditorDienste() = TFensterEditorDienste(); }
    ~TFensterDiensteZurueck() { FensterEditorDienste() = TFensterEditorDienste(); }
};

// The number handler reads only the control with the focus; tests name it.
class TTestFensterEditor : public TFensterBearbeitenDialog {
public:
    using TFensterBearbeitenDialog::TFensterBearbeitenDialog;
    int Fokus = 0;
    bool HatFokus(int id) const override { return id == Fokus; }
};

inline std::unique_ptr<TTestFensterEditor> FensterEditor(TRFenster* typ, int projekt) {
    auto d = std::make_unique<TTestFensterEditor>(nullptr, IDD_FENSTER, typ, nullptr);
    d->ProjektModus = projekt;
    d->Create();
    d->ShowWindow(SW_SHOW);
    return d;
}

// The user types into a control: its text changes with the focus on it.
inline void Eingeben(TTestFensterEditor& e, int id, const char* text) {
    e.Fokus = id;
    e.TextSetzen(id, text);
    e.Fokus = 0;
}

// The user picks entry i of a combo box.
inline void Waehlen(TFensterBearbeitenDialog& e, int id, int i) {
    auto* c = static_cast<TComboBox*>(e.Steuer(id));
    c->SetSelIndex(i);
    c->Melden(CBN_SELCHANGE);
}

inline void Klicken(TFensterBearbeitenDialog& e, int id) {
    static_cast<TCheckBox*>(e.Steuer(id))->Click();
}
