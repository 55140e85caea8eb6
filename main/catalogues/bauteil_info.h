// The component info dialog (template 6006): one component type shown read-only with its kind,
// position, U-value, sections and the layer table of the chosen section. The rows of the table
// are worked out from the type alone (BauteilInfoZeilen), the dialog only copies them.
#pragma once

#include "main/editors/schichtbaum.h"
#include "platform/baumliste/sfttree.h"
#include "platform/kern/gdi.h"
#include "platform/qt/dialog.h"
#include "platform/qt/steuer.h"

#include <string>
#include <vector>

class TRBauteil;
class TEinfachBauteil;

inline constexpr int IDD_BAUTEILINFO = 6006;

enum : int {
    IDC_BI_INFO_NAME = 600,
    IDC_BI_INFO_ART = 601,
    IDC_BI_INFO_LAGE = 602,
    IDC_BI_INFO_TABELLE = 603,
    IDC_BI_INFO_U = 604,
    // Why the type has no U-value (UWertHindernis); empty when it has one.
    IDC_BI_INFO_HINDERNIS = 605,
    IDC_BI_INFO_BEREICH = 25,
};

// Heading of a column of the layer table: the name, or (einheiten) the unit; column 0 is
// always "Baustoff". Windows-1252.
std::string BauteilInfoSpaltenTitel(int spalte, bool einheiten);
// The position text of the type: the ceiling position of a ceiling, the ground position of a
// ground-contact component, else empty. Windows-1252.
std::string BauteilLageText(const TRBauteil& b);
// The rows of the layer table of section eb: inside resistance, layers, outside resistance,
// sum row (row header, twelve cells with their colours). Of a type whose U-value cannot be
// formed, the layer without a thermal conductivity, the sum's R and the moisture values read
// "--" or "-": what the type holds there was formed from the gap.
std::vector<TBaumZeileninhalt> BauteilInfoZeilen(const TRBauteil& b, const TEinfachBauteil& eb);

class TBauteilInfoDialog : public TDialog {
public:
    TBauteilInfoDialog(TWindow* parent, int resId, TRBauteil* bauteil);
    ~TBauteilInfoDialog() override;

    TRBauteil* Bauteil;
    TEinfachBauteil* Bereich = nullptr;
    // The headings show the units (after an odd number of heading clicks).
    bool Einheiten = false;

    TSftTree* Tabelle() const { return tabelle_; }
    // Fills the table with the current section (cleared without one).
    void TabelleFuellen();
    void BereichGewaehlt();
    void KopfKlick();

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;

private:
    void KopfSetzen();
    TSftTree* tabelle_;
    TComboBox* bereiche_;
    TFont kopfschrift_;
    TFont schrift_;
};

// Registers template 6006 (again does no harm).
void BauteilInfoVorlageRegistrieren();
