// The formula collection dialog: the built-in area, curved-surface and volume formulas of the
// string table and the user's own formulas of "formel.dat" in one tree list, to pick one for
// the take-off dialog and to add, rename, edit and delete the user's formulas. The file is
// written when the dialog ends with OK.
#pragma once

#include "model/formel.h"
#include "platform/baumliste/sfttree.h"
#include "platform/kern/gdi.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"

#include <array>
#include <memory>
#include <string>

inline constexpr int IDD_FORMELSAMMLUNG = 5011;
inline constexpr int IDM_FUNKTIONEN = 27;
inline constexpr DWORD HILFE_FORMELSAMMLUNG = 1130;

// The rows of the built-in part: four category rows (0, 13, 19, 32) and the formulas between.
inline constexpr int FORMEL_EIGENE = 32; // the user's formulas follow this row
// The string number of a built-in cell (column 0 name, 1 formula, 2 variables); -1 for a
// category row's formula columns, -2 for a row of the user's formulas. Column 0 of a category
// row gives its title's number.
int FormelTextNummer(int zeile, int spalte);
bool IstKategorie(int zeile);

class TVolumenFunktionenDialog : public TDialog {
public:
    TVolumenFunktionenDialog(TWindow* parent, int resId, int modus);
    ~TVolumenFunktionenDialog() override;

    // Read by the caller after IDOK: the chosen formula, taken only when Gewaehlt is set.
    TFormel Formel;
    bool Gewaehlt = false;

    // State reachable by tests.
    int Modus;
    std::array<bool, 4> Offen{}; // expanded categories 0, 13, 19, 32
    TEdit* ZellEdit = nullptr;
    int EditZeile = -1;
    int EditSpalte = -1;
    TFormelSammlung& Sammlung() const { return *sammlung_; }
    TSftTree* Baum() const { return baum_; }
    // The result of opening the collection file.
    int OeffnenErgebnis = 0;
    // The result of writing it on OK (1 written).
    int SpeichernErgebnis = 0;

    void Fuellen();
    void AuswahlGeaendert();
    void Neu();
    void Loeschen();
    void Verwenden();
    void AlleZu();
    void AlleAuf();
    void ZeileAufklappen();
    void EditBeginnen();
    void EditBeenden();
    void EditAbbrechen();
    void CmOk() override;
    void CmHilfe();
    void KnoepfeSetzen();
    int Zeile() const;

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;

private:
    void Menue();
    void CeLoeschen(TCommandEnabler& ce);
    void CeVerwenden(TCommandEnabler& ce);
    void EditEntfernen();
    void ZeileWaehlen(int zeile);

    std::unique_ptr<TFormelSammlung> sammlung_;
    TSftTree* baum_;
    TFont schrift_;
    TMenu menue_;
    TBitmap mehrzeilig_;
};

void FormelsammlungVorlagenRegistrieren();

// The folder of the user's formula collection: the user's data folder, made when missing.
std::string FormelsammlungOrdner();
