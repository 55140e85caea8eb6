#include "main/shell/projekteinstellungen_dialog.h"

#include "main/shell/projekt_fenster.h"
#include "main/shell/projekteinstellungen_neuberechnung.h"
#include "main/shell/shell_zustand.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "platform/qt/fenster_rahmen.h"

namespace {

class TDialogUmgebung : public TProjekteinstellungenUmgebung {
public:
    explicit TDialogUmgebung(TProjektDialog& dialog) : dialog_(dialog) {}

    HWND Besitzer() override { return dialog_.GetHandle(); }

    // The EnEV proof, plant assessment, project data and certificate windows show results of
    // the settings: they are closed without asking and not opened again.
    void BerichtsfensterSchliessen() override {
        for (TWindow** f : {&EnergieDatenWindow, &AnlagenbewertungWindow, &ProjektDatenWindow,
                            &EnergiebedarfsausweisWindow}) {
            if (auto* kind = dynamic_cast<TMDIChild*>(*f)) {
                kind->Schliessen();
                *f = nullptr;
            }
        }
    }

    void Aktualisieren() override {
        dialog_.Aktualisieren();
        TProjekteinstellungenUmgebung::Aktualisieren();
    }

private:
    TProjektDialog& dialog_;
};

} // namespace

void ProjekteinstellungenImDialog(TProjektDialog& dialog) {
    if (!OffenesProjekt || !OffenesProjekt->AktuellesProjekt) {
        return;
    }
    TDialogUmgebung umgebung(dialog);
    TNeuberechnungSchritte schritte;
    ProjekteinstellungenAendern(*OffenesProjekt->AktuellesProjekt, umgebung, schritte);
}
