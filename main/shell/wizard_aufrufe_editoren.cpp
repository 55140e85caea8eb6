// The wizards the editors ask for, and the installation of every wizard call of viruzo.
#include "main/editors/bauteil_aenderung.h"
#include "main/editors/editor_dienste.h"
#include "main/editors/fenster_editor_dienste.h"
#include "main/shell/baum_operationen.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/wizard_aufrufe.h"
#include "model/gesamtprojekt.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"
#include "wizards/bauteil_wizard_daten.h"
#include "wizards/verschattung_daten.h"

#include <cstring>
#include <string>

namespace {

HWND Handle(TWindow* w) {
    return w ? w->GetHandle() : nullptr;
}

template <std::size_t N> void Text(char (&ziel)[N], const char* quelle, std::size_t groesse) {
    TextKopieren(ziel, N, std::string(quelle, strnlen(quelle, groesse)));
}

bool Verschattung(TWindow* eltern, TFensterVerschattung& f) {
    TVerschattungDaten d;
    Text(d.BeweglichText, f.Text1, sizeof f.Text1);
    d.FcBeweglich = f.Faktor1;
    Text(d.SonnenschutzText, f.Text2, sizeof f.Text2);
    double* const felder[7] = {&d.Fc,
                               &d.FVerbauung,
                               &d.FUeberhang,
                               &d.FSeitenwinkel,
                               &d.Verbauungswinkel,
                               &d.Ueberhangswinkel,
                               &d.Seitenwinkel};
    for (int i = 0; i < 7; ++i) {
        *felder[i] = f.Faktoren[i];
    }
    if (!StartVerschattungWizard(&d, HilfeDatei, Handle(eltern))) {
        return false;
    }
    Text(f.Text1, d.BeweglichText, sizeof d.BeweglichText);
    f.Faktor1 = d.FcBeweglich;
    Text(f.Text2, d.SonnenschutzText, sizeof d.SonnenschutzText);
    for (int i = 0; i < 7; ++i) {
        f.Faktoren[i] = *felder[i];
    }
    return true;
}

// The window editor's flags are the first 29 bytes of the record, its two values the two
// U-values.
bool FensterMassnahme(TWindow* eltern, TFensterMassnahme& m, int seite) {
    TBauteilAnforderungDaten d;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&d);
    for (int i = 0; i < 29; ++i) {
        bytes[i] = m.Flags[i] ? 1 : 0;
    }
    d.UVerglasung = m.U[0];
    d.UVorhangfassade = m.U[1];
    if (!StartBauteilAenderung(&d, seite, HilfeDatei, Handle(eltern))) {
        return false;
    }
    for (int i = 0; i < 29; ++i) {
        m.Flags[i] = bytes[i] != 0;
    }
    m.U[0] = d.UVerglasung;
    m.U[1] = d.UVorhangfassade;
    return true;
}

} // namespace

void WizardAufrufeEinrichten() {
    HuellflaechenWizardSetzen([](TProjektDialog& dialog, TFassade& f) {
        TProjekt* v = OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
        return HuellflaecheImWizardBearbeiten(v, f, dialog.GetHandle());
    });
    EditorDienste().BauteilAenderung = [](TWindow* eltern, TBauteilAnforderungDaten& d, int seite) {
        return StartBauteilAenderung(&d, seite, HilfeDatei, Handle(eltern));
    };
    FensterEditorDienste().Verschattung = Verschattung;
    FensterEditorDienste().BauteilAenderung = FensterMassnahme;
}
