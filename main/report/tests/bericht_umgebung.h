// A private world for the report-window tests: the program folder with a global.ini of the
// test's choice, a project of one variant with two component types and one window type in a
// fresh folder, an MDI frame to open the windows in, and a stub page driver that emits a given
// number of fixed-height blocks.
#pragma once

#include "main/editors/editor_dienste.h"
#include "main/report/ansichten.h"
#include "main/report/datenwindow.h"
#include "main/report/layout_vorrat.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/pbauteil.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"
#include "platform/qt/fenster_rahmen.h"
#include "testing/seiten/berichtsfenster_werkstatt.h"
#include "testing/test_hilfen.h"

#include <QApplication>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>

inline void Verarbeiten() {
    TBerichtsfensterWerkstatt::Verarbeiten();
}

// Footer "&[Seite]" in the middle with the format "Seite %d von %d", header with the file name.
inline const char* const& kFusszeilenIni = kWerkstattIni;

// The workshop's world with the project's variant given two component types and a window type.
// Stored results belong to a balance of something placed: a variant with nothing placed has
// none to print. A wall of a (the variant's first, or a new) type on no facade gives a variant
// of stored results something placed; with `geometrie` the stored envelope area and volume are
// made at least a and 500 m³, so that its balance can run on these inputs.
inline void ErgebnisseGehoerenZuPlatziertem(TProjekt& v, double a = 100.0, bool geometrie = false) {
    if (v.PBauteile->IsEmpty() && v.PFenster->IsEmpty()) {
        if (v.Bauteile->IsEmpty()) {
            auto* typ = new TRBauteil;
            std::strcpy(typ->Name, "Wand");
            v.BauteilNeu(typ);
        }
        auto* wand = new TPBauteil;
        wand->Typ = (*v.Bauteile)[0];
        wand->TypNummer = wand->Typ->TypNummer;
        wand->A = wand->A_Brutto = a;
        v.PBauteile->Add(wand);
    }
    if (geometrie) {
        if (v.A_Bauteile + v.A_Fenster < 0.01) {
            v.A_Bauteile = a;
        }
        if (v.V_e < 0.01) {
            v.V_e = 500.0;
        }
    }
}

class TBerichtUmgebung : public TBerichtsfensterWerkstatt {
public:
    explicit TBerichtUmgebung(const std::string& globalIni = kFusszeilenIni)
        : TBerichtsfensterWerkstatt(globalIni) {
        for (const char* name : {"Aussenwand", "Dach"}) {
            auto* b = new TRBauteil;
            std::strcpy(b->Name, name);
            b->FlaechenanteilNeu();
            v->BauteilNeu(b);
        }
        auto* f = new TRFenster;
        std::strcpy(f->Name, "Fenster West");
        v->FensterNeu(f);
    }

    using TBerichtsfensterWerkstatt::Oeffnen;
    // A window made and created in the frame (a report window or any other child).
    template <class F> F* Oeffnen(F* f) {
        if constexpr (std::is_base_of_v<TDatenWindow, F>) {
            TBerichtsfensterWerkstatt::Oeffnen(f);
        } else {
            f->Create();
            Verarbeiten();
        }
        return f;
    }
};

// A stub page driver: `anzahl` blocks of `hoehe` page units, each labelled "Block n".
struct TStubTreiber {
    int anzahl = 10;
    int hoehe = 400;
    int aufrufe = 0;
    TTreiberFunktion Funktion() {
        return [this](TDatenWindow& w, TDC& dc, int zeichnen) {
            ++aufrufe;
            for (int i = 0; i < anzahl; ++i) {
                w.BlockAusgeben(dc, 0, zeichnen, [&w, i, this](TDC& d, int z) {
                    w.AktuellerBlock.InnenHoehe = w.AktuellerBlock.Hoehe = hoehe;
                    if (z == 1) {
                        d.Rectangle(w.AktuellerBlock.Rechteck());
                        std::string t = "Block " + std::to_string(i + 1);
                        d.TextOut(w.AktuellerBlock.Links + 10, w.AktuellerBlock.Oben + 10,
                                  t.c_str());
                    }
                });
            }
        };
    }
};
