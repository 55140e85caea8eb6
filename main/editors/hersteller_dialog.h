// The maker data of a window type: five maker lines, a free description, the sound
// insulation, building material and fire resistance classes, and (shown only) the catalogue
// the type comes from. The window editor runs it modally on a copy of its type.
#pragma once

#include "platform/kern/container.h"
#include "platform/qt/dialog.h"

#include <string>

class TRFenster;
struct TTextString;

inline constexpr int IDD_FENSTERHERSTELLER = 1007;
inline constexpr DWORD HILFE_FENSTERHERSTELLER = 1153;

// Controls of dialog 1007.
enum : int {
    IDC_FH_HERSTELLER1 = 115,
    IDC_FH_HERSTELLER2 = 116,
    IDC_FH_HERSTELLER3 = 117,
    IDC_FH_HERSTELLER4 = 118,
    IDC_FH_HERSTELLER5 = 127,
    IDC_FH_BESCHREIBUNG = 128,
    IDC_FH_SCHALLSCHUTZ = 124,
    IDC_FH_BAUSTOFFKLASSE = 126,
    IDC_FH_FEUERWIDERSTAND = 135,
    IDC_FH_DIN = 121,
    IDC_FH_HERSTELLER = 122,
    IDC_FH_ANWENDER = 125,
    IDC_FH_ALT = 101,
    IDC_FH_KEINE = 119,
};

// The description lines keep the text in pieces of this many characters.
inline constexpr std::size_t kBeschreibungStueck = 127;

// The description as the edit shows it: the pieces joined, the soft line breaks of older
// files ("\r\r\n") taken out and the line breaks "\r\n" as the edit's "\n".
std::string BeschreibungAlsText(const TISListImp<TTextString>& zeilen);
// The edit's text stored as description lines: line breaks as "\r\n", cut into consecutive
// pieces of 127 characters numbered 0, 1, 2, ... (an empty text gives no line).
void BeschreibungSpeichern(const std::string& text, TISListImp<TTextString>& zeilen);

class TFensterHerstellerDialog : public TDialog {
public:
    TFensterHerstellerDialog(TWindow* parent, int resId, TRFenster* typ);

    TRFenster* Fenster;

    void KlassenListenFuellen();
    void HerstellerdatenAnzeigen();
    void HerstellerdatenUebernehmen();
    void CmOk() override;
    void CmHilfe();
    TControl* Steuer(int id) const;

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
};

// Registers template 1007 (again does no harm).
void HerstellerVorlageRegistrieren();
