/*
 * Carries out the project dialog's volume and heating-system commands, and installs the take-off
 * dialog as the area service of the component and window editors. The wizard's start function is
 * held in one function-local std::function: AufmassDiensteEinrichten fills it and
 * AnlagenAssistentStarten calls it. HeizungsanlageDatenFuellen fills the wizard's record from the
 * variant's results, and HeizungsanlageAuswaehlen takes the chosen plant into the variant.
 * VolumenBearbeiten edits copies of the volume lines and moves them into the variant only on OK.
 * Each command marks the change, recomputes and then refreshes, in that order, through the
 * TProjekteinstellungenUmgebung it is given.
 */
#include "main/shell/aufmass_befehle.h"

#include "main/editors/editor_dienste.h"
#include "main/editors/fenster_editor_dienste.h"
#include "main/shell/aufmass_auswertung.h"
#include "main/shell/aufmass_dialog.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/projekteinstellungen_neuberechnung.h"
#include "main/shell/shell_zustand.h"
#include "model/dimlinie.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "wizards/heizung_assistent.h"

#include <utility>

namespace {

TAnlagenStart& Start() {
    // A function-local static exists before the first call that installs or uses it, whatever the
    // order of startup.
    static TAnlagenStart start;
    return start;
}

// The project dialog as the surroundings of its two commands.
class TDialogUmgebung : public TProjekteinstellungenUmgebung {
public:
    explicit TDialogUmgebung(TProjektDialog& dialog) : dialog_(dialog) {}
    HWND Besitzer() override { return dialog_.GetHandle(); }
    // The dialog is refreshed first, then whatever the base class refreshes.
    void Aktualisieren() override {
        dialog_.Aktualisieren();
        TProjekteinstellungenUmgebung::Aktualisieren();
    }

private:
    // Held by reference: the commands below create this object on the stack for one call, inside
    // the dialog's own member function.
    TProjektDialog& dialog_;
};

} // namespace

TAnlagenStart AnlagenStartSetzen(TAnlagenStart start) {
    // The old function is moved out before the new one is stored, so a caller can put it back
    // later with the return value.
    TAnlagenStart alt = std::move(Start());
    Start() = std::move(start);
    return alt;
}

bool AnlagenAssistentStarten(THeizungsanlageDaten& daten, const char* hilfeDatei, HWND eltern) {
    // An empty std::function tests false, so with no wizard installed this returns false without a
    // call.
    return Start() && Start()(&daten, hilfeDatei, eltern);
}

THeizungsanlageDaten HeizungsanlageDatenFuellen(const TProjekt& v) {
    THeizungsanlageDaten d{};
    // The annual column of the heat demand that the balance used (12, or 13 with the
    // simplified method).
    const int j = v.Jahresspalte;
    // A column outside 0..13 gives a heat demand of 0 instead of reading outside Q_h2.
    const double X = (j >= 0 && j < 14) ? v.Q_h2[j] : 0.0;
    const double Y = v.Q_W;
    d.A_N = v.A_N;
    d.Q_P_zul = v.Q_P_Flaeche_max;
    // The specific values stay 0 for a net floor area of 0.01 or less. Example: X 12000, Y 3000
    // and A_N 150 give q_Gesamt 100 and q_h 80.
    if (v.A_N > 0.01) {
        d.q_Gesamt = (X + Y) / v.A_N;
        d.q_h = X / v.A_N;
    }
    return d;
}

bool VolumenBearbeiten(TProjekt& v, TWindow* eltern, TProjekteinstellungenUmgebung& umgebung,
                       TNeuberechnungSchritte& schritte) {
    TDimVolumen* neu = nullptr;
    // An empty variant gets one line, named from a loaded text plus " 1", so the dialog opens with
    // a line to fill; neu records that this line was added here.
    if (v.Volumen->IsEmpty()) {
        neu = new TDimVolumen;
        neu->Nummer = 0;
        TextKopieren(neu->Name, sizeof neu->Name, LadeText(7112) + " 1");
        v.Volumen->Add(neu);
    }
    // The dialog works on copies, so a cancel leaves the variant's edited lines as they were.
    TISListImp<TDimVolumen> arbeit;
    for (const TDimVolumen* d : *v.Volumen) {
        arbeit.Add(new TDimVolumen(*d));
    }
    TFlaechenVolumenDialog dlg(eltern, IDD_FLAECHEN_VOLUMEN, &arbeit, 0, v.Name, AUFMASS_VOLUMEN,
                               0.0, false);
    if (dlg.Execute() != IDOK) {
        if (neu) {
            // On cancel, the list is flushed only when the line added above is its only content,
            // which removes exactly that line.
            v.Volumen->Flush();
        }
        return false;
    }
    // The old lines leave the variant. arbeit then lets go of its pointers with Flush(false), so
    // that each edited line is held only by the variant, which takes it below.
    v.Volumen->Flush();
    v.V_e = 0.0;
    std::vector<TDimVolumen*> linien(arbeit.begin(), arbeit.end());
    arbeit.Flush(false);
    for (TDimVolumen* d : linien) {
        // V_e becomes the sum of the lines: for example, lines of 250 and 120 give 370.
        v.V_e += d->Wert;
        v.Volumen->Add(d);
    }
    umgebung.GeaendertSetzen();
    // The recalculation comes after the change is marked and before the refresh, so the refresh
    // shows the new results.
    VarianteNeuberechnen(v, schritte);
    umgebung.Aktualisieren();
    return true;
}

bool HeizungsanlageAuswaehlen(TProjekt& v, TWindow* eltern, TProjekteinstellungenUmgebung& umgebung,
                              TNeuberechnungSchritte& schritte) {
    THeizungsanlageDaten d = HeizungsanlageDatenFuellen(v);
    // With no parent window given, the wizard is started with a null parent.
    if (!AnlagenAssistentStarten(d, HilfeDatei, eltern ? eltern->GetHandle() : nullptr)) {
        return false;
    }
    // Only the 73 plants of the list can be taken; anything else gives no e_P.
    if (d.AnlagenIndex < 0 || d.AnlagenIndex > 72) {
        return false;
    }
    if (MessageBox(umgebung.Besitzer(),
                   Utf8NachAnsi("Heizungsanlage geändert! Die Projekteinstellungen werden "
                                "angepasst!")
                       .c_str(),
                   Utf8NachAnsi("Ausgewählte Anlage übernehmen").c_str(),
                   MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
        return false;
    }
    v.Beiblatt1AnlageNr = d.AnlagenIndex;
    // The index is masked with 0xFFFF and narrowed; for the indices 0..72 that get past the test
    // above, it is the index itself.
    v.AnlagenAuswahl = std::int16_t(d.AnlagenIndex & 0xFFFF);
    v.AnlagenVerfahren = 0;
    v.q_hQuelle = 0;
    v.q_hAlternativ = 0;
    for (auto& f : v.BblFilter) {
        f = 0;
    }
    umgebung.GeaendertSetzen();
    // This command recalculates through schritte.EnEV, where the volume command uses
    // VarianteNeuberechnen.
    schritte.EnEV(v);
    umgebung.Aktualisieren();
    return true;
}

void AufmassDiensteEinrichten() {
    // The wizard receives the record as void* and casts it back to TAnlageWizardDaten, the type
    // that THeizungsanlageDaten names and that AnlagenAssistentStarten passes.
    AnlagenStartSetzen([](void* daten, const char* hilfeDatei, HWND eltern) {
        return StartAnlagen(static_cast<TAnlageWizardDaten*>(daten), hilfeDatei, eltern);
    });
    // In the component editor's service, the dialog edits the caller's lines directly and
    // einstellung carries the area number in and out; the deduction text is shown under the hint.
    EditorDienste().Flaechen = [](TWindow* eltern, TISListImp<TDimVolumen>& zeilen,
                                  const char* name, const std::string& abzuege, int& einstellung) {
        TFlaechenVolumenDialog dlg(eltern, IDD_FLAECHEN_VOLUMEN, &zeilen, einstellung, name,
                                   AUFMASS_FLAECHE, 0.0, false);
        dlg.Abzuege = abzuege;
        if (dlg.Execute() != IDOK) {
            return false;
        }
        // einstellung changes only when the dialog ends with OK.
        einstellung = int(dlg.Nummer);
        return true;
    };
    FensterEditorDienste().Flaechen = [](TWindow* eltern, TFensterFlaechen& daten) {
        // Without a list there is nothing to edit, and no dialog opens.
        if (!daten.Liste) {
            return false;
        }
        TFlaechenVolumenDialog dlg(eltern, IDD_FLAECHEN_VOLUMEN, daten.Liste, daten.Nummer,
                                   daten.Name.c_str(), AUFMASS_FLAECHE, daten.l_g, true);
        dlg.l_gGefordert = daten.l_gGefordert;
        dlg.Abzuege = daten.Abzuege;
        if (dlg.Execute() != IDOK) {
            return false;
        }
        daten.Nummer = std::int32_t(dlg.Nummer);
        daten.l_g = dlg.l_g;
        return true;
    };
}

// ---- The project dialog's commands ---------------------------------------------------------

void TProjektDialog::VolumenBearbeiten() {
    // Without an open project or a current variant the command does nothing.
    if (!OffenesProjekt || !OffenesProjekt->AktuellesProjekt) {
        return;
    }
    TDialogUmgebung umgebung(*this);
    TNeuberechnungSchritte schritte;
    ::VolumenBearbeiten(*OffenesProjekt->AktuellesProjekt, this, umgebung, schritte);
}

void TProjektDialog::HeizungsanlageAuswaehlen() {
    if (!OffenesProjekt || !OffenesProjekt->AktuellesProjekt) {
        return;
    }
    TDialogUmgebung umgebung(*this);
    TNeuberechnungSchritte schritte;
    ::HeizungsanlageAuswaehlen(*OffenesProjekt->AktuellesProjekt, this, umgebung, schritte);
}

bool TProjektDialog::AufmassBefehleFind(TEreignis& e) {
    using D = TProjektDialog;
    // The table is built once, on first use, and maps the two command ids to the members above.
    static const TAntworten<D> tabelle = TAntworten<D>()
                                             .Befehl(5006, &D::VolumenBearbeiten)
                                             .Befehl(6102, &D::HeizungsanlageAuswaehlen);
    return tabelle.Suchen(this, e);
}
