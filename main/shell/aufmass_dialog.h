// The take-off dialog: the dimension lines of a variant's volume or of a placed element's
// area in a tree list, typed values edited in place or values computed from variable
// definitions and a formula in the dialog's lower, collapsible part, with the formula
// collection to pick from and to store into. The dialog works on its caller's working list;
// the caller adopts it after IDOK.
#pragma once

#include "main/shell/aufmass_auswertung.h"
#include "platform/baumliste/sfttree.h"
#include "platform/kern/gdi.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"
#include "utilities/rechner.h"

#include <string>

class TDimVolumen;

inline constexpr int IDD_FLAECHEN_VOLUMEN = 5006;
inline constexpr int IDM_FORMEL = 26;
// Help topics of the two modes.
inline constexpr DWORD HILFE_VOLUMEN = 1129;
inline constexpr DWORD HILFE_FLAECHE = 1152;

// Modes.
inline constexpr int AUFMASS_FLAECHE = 2;
inline constexpr int AUFMASS_VOLUMEN = 3;

class TFlaechenVolumenDialog : public TDialog {
public:
    // linien: the caller's working list (not owned); nummer: the placed element's number
    // (0 for none); name: the text after the caption's prefix (Windows-1252).
    TFlaechenVolumenDialog(TWindow* parent, int resId, TISListImp<TDimVolumen>* linien, long nummer,
                           const char* name, int modus, double l_g, bool l_gZeigen);
    ~TFlaechenVolumenDialog() override;

    // Read by the caller after IDOK.
    long Nummer;
    double l_g;
    // Set by the caller before Execute when the window's type takes the glazing edge into
    // U_w: the dialog then asks for l_g while its field holds none.
    bool l_gGefordert = false;
    // Set by the caller before Execute in area mode: what is deducted from the area entered
    // and what is not (Windows-1252), shown below the request to enter the area.
    std::string Abzuege;

    // State, reachable by tests.
    int Modus;
    int Aktuell = -1;
    TDimVolumen* Linie = nullptr;
    bool Erweitert = false;
    int HoeheVoll = 0;
    int HoeheKlein = 0;
    bool Fuellt = false;
    TEdit* ZellEdit = nullptr;
    int EditZeile = -1;
    int EditSpalte = -1;

    TISListImp<TDimVolumen>& Linien() const { return *linien_; }
    TSftTree* Baum() const { return baum_; }
    std::string SummenAnzeige() const;
    std::string ErgebnisAnzeige() const;
    std::string HinweisAnzeige() const;

    // Commands.
    void Neu();
    void Kopieren();
    void Loeschen();
    void FormelAn();
    void FormelLoeschen();
    void Berechnen();
    void FormelsammlungWaehlen();
    void InFormelsammlungSpeichern();
    void AuswahlGeaendert();
    void EditBeginnen();
    // A key typed on the chosen row: the cell last clicked (else the value) is edited,
    // starting with that key; on a value computed from a formula the key goes on at the end of
    // the formula.
    void Getippt();
    bool Editierbar(int zeile, int spalte) const;
    // False while the edit stays open (an empty name, a value out of range).
    bool EditBeenden();
    void EditAbbrechen();
    void CmOk() override;
    void CmHilfe();

    // Evaluates the current line's edits; interactive: with messages and the error marked.
    void Auswerten(bool interaktiv);
    // Writes the edits and the number back into the current line.
    void ZeileSpeichern();
    void ZeileZeigen();
    void Fuellen();
    void Aufklappen(bool an);
    // The lines of edit 104 or 101 as the edit shows them.
    std::vector<std::string> EditZeilen(int id) const;

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;

private:
    void NummerGeaendert();
    void FormelFokus();
    void FormelFokusWeg();
    void Menue();
    void CeKopieren(TCommandEnabler& ce);
    void CeFormel(TCommandEnabler& ce);
    void CeFormelLoeschen(TCommandEnabler& ce);
    void LeerSchalten(bool leer);
    void SummeZeigen();
    // The line in the group box: what to enter, and while l_g is asked for and missing, that
    // and why.
    void UmfangHinweis();
    void UmfangGeaendert();
    void ZelleSchreiben();
    void EditEntfernen();
    // The edit over cell (r, s): with the typed text and the caret behind it, or with the
    // cell's text all selected (getippt null).
    void EditOeffnen(int r, int s, const std::string* getippt);
    std::string ZeilenNummerText(int index) const;
    TEdit* Edit(int id) const;
    void Static(int id, const std::string& text);

    TISListImp<TDimVolumen>* linien_;
    std::string name_;
    bool l_gZeigen_;
    TSftTree* baum_;
    TFont schrift_;
    TMenu menue_;
    TRuntimeError laufzeitfehler_;
};

// Registers the dialog's template and popup menu.
void AufmassVorlagenRegistrieren();
