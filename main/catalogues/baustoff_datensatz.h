// The record dialogs of one material: the ordinary material (7788), the system material of
// groups 9 to 13 (7789), the further data of either (7790), and the group of a new layer
// material (7791); and the preview of the hatch pattern. The dialogs work on the material the
// caller passes (a copy or a new material); only OK in edit mode changes it.
#pragma once

#include "platform/kern/container.h"
#include "platform/qt/dialog.h"
#include "platform/qt/steuer_eigen.h"

#include <cstdint>
#include <string>

class TBaustoff;
struct TTextString;

inline constexpr int IDD_BAUSTOFF_INFO = 7788;
inline constexpr int IDD_BAUSTOFF_SYSTEM = 7789;
inline constexpr int IDD_BAUSTOFF_HERSTELLER = 7790;
inline constexpr int IDD_BAUSTOFF_GRUPPE = 7791;
inline constexpr DWORD HILFE_BAUSTOFF_DATENSATZ = 1115;
inline constexpr DWORD HILFE_BAUSTOFF_GRUPPE = 1114;

// Controls of 7788.
enum : int {
    IDC_BI_NAME = 104,
    IDC_BI_DICHTE = 108,
    IDC_BI_LAMBDA = 109,
    IDC_BI_MUMIN = 110,
    IDC_BI_MUMAX = 111,
    IDC_BI_C = 115,
    IDC_BI_DICKE = 112,
    IDC_BI_SD = 113,
    IDC_BI_SDEINGABE = 107,
    IDC_BI_BESCHREIBUNG = 117,
    IDC_BI_SCHRAFFUR = 121,
    IDC_BI_VORSCHAU = 119,
    IDC_BI_WEITERE = 120,
    IDC_BI_SD_TEXT = 200,
    IDC_BI_SD_EINHEIT = 201,
    IDC_BI_MUMIN_TEXT = 202,
    IDC_BI_MUMAX_TEXT = 203,
    IDC_BI_DICKE_TEXT = 204,
    IDC_BI_DICKE_EINHEIT = 205,
};
// Controls of 7789.
enum : int {
    IDC_BS_NAME = 108,
    IDC_BS_R = 109,
    IDC_BS_DICKE = 112,
    IDC_BS_DICHTE = 104,
    IDC_BS_ALPHA = 119,
    IDC_BS_GTI = 114,
    IDC_BS_LANGWELLIG = 115,
    IDC_BS_TWD_TEXT = 111,
    IDC_BS_ALPHA_TEXT = 118,
    IDC_BS_GTI_TEXT = 113,
    IDC_BS_BESCHREIBUNG = 117,
    IDC_BS_SCHRAFFUR = 105,
    IDC_BS_VORSCHAU = 107,
    IDC_BS_WEITERE = 120,
};
// The five maker lines of both record dialogs.
inline constexpr int kHerstellerZeilen[5] = {101, 102, 103, 116, 106};
// Controls of 7790.
enum : int {
    IDC_BH_RW = 106,
    IDC_BH_BAUSTOFFKLASSE = 107,
    IDC_BH_FEUERWIDERSTAND = 118,
    IDC_BH_DIN = 113,
    IDC_BH_HERSTELLER = 114,
    IDC_BH_ANWENDER = 115,
    IDC_BH_ALT = 101,
};
// Control of 7791.
inline constexpr int IDC_BG_GRUPPE = 111;

// The description as an edit shows it (pieces joined, soft breaks "\r\r\n" of older files
// taken out) and the edit's text stored back as pieces of 127 characters numbered 0, 1, ...
std::string BaustoffBeschreibungText(const TISListImp<TTextString>& zeilen);
void BaustoffBeschreibungSpeichern(const std::string& text, TISListImp<TTextString>& zeilen);

// The owner-drawn preview of a hatch pattern: the pattern of the list index in a square of
// 33 x 33 pixels, 10 pixels right of the button's left edge, on white.
class TSchichtgrafikButton : public TOwnerDrawButton {
public:
    TSchichtgrafikButton(TWindow* parent, int id);
    // The list index shown; -1 draws nothing.
    int Index = 12;
    void ODADrawEntire(DRAWITEMSTRUCT& dis) override;
    // Draws the preview into the rectangle of dc.
    void Vorschau(TDC& dc, const TRect& r) const;
};

// What the two record dialogs share: the pattern combo, the preview, the maker lines, the
// description, the button for the further data and the read-only mode.
class TBaustoffDatensatzDialog : public TDialog {
public:
    TBaustoffDatensatzDialog(TWindow* parent, int resId, TBaustoff* material, int readOnly,
                             int comboId, int vorschauId);

    TBaustoff* Baustoff;
    int NurLesen;

    void CmOk() override;
    void WeitereDatenZeigen();
    void GrafikWechseln();
    virtual void DatenAnzeigen() = 0;
    virtual void DatenUebernehmen() = 0;

    TEdit* Edit(int id) const;
    std::string Text(int id) const;
    double Zahl(int id) const;
    void Setzen(int id, const std::string& text);

protected:
    void SetupWindow() override;
    // Combo, preview, maker lines and description from the material.
    void GemeinsamesAnzeigen();
    void GemeinsamesUebernehmen();
    // The value edits that become read-only in read-only mode.
    virtual void NurLesenSetzen() = 0;
    void CmHilfe();

    TComboBox* schraffur_;
    TSchichtgrafikButton* vorschau_;
};

class TBaustoffInfoDialog : public TBaustoffDatensatzDialog {
public:
    TBaustoffInfoDialog(TWindow* parent, int resId, TBaustoff* material, int readOnly);

    void DatenAnzeigen() override;
    void DatenUebernehmen() override;
    // The s_d part or the µ / thickness part, from the stored values of the material.
    void SdEingabeUmschalten();

protected:
    bool Find(TEreignis& e) override;
    void NurLesenSetzen() override;
};

class TBaustoffSystemInfoDialog : public TBaustoffDatensatzDialog {
public:
    TBaustoffSystemInfoDialog(TWindow* parent, int resId, TBaustoff* material, int readOnly);

    void DatenAnzeigen() override;
    void DatenUebernehmen() override;
    // The fields, and the lambda that R and the thickness give.
    bool CanClose() override;

protected:
    bool Find(TEreignis& e) override;
    void NurLesenSetzen() override;
};

class TBaustoffHerstellerDialog : public TDialog {
public:
    TBaustoffHerstellerDialog(TWindow* parent, int resId, TBaustoff* material, int readOnly);

    TBaustoff* Baustoff;
    int NurLesen;

    void CmOk() override;
    void DatenAnzeigen();
    void DatenUebernehmen();

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;
    void CmHilfe();
};

// The transfer record of the group dialog: the combo box's texts and selected index.
struct TBaustoffGruppeStruct {
    TListenDaten Gruppen;
};

class TBaustoffGruppeDialog : public TDialog {
public:
    TBaustoffGruppeDialog(TWindow* parent, int resId, TBaustoffGruppeStruct* transfer);

protected:
    bool Find(TEreignis& e) override;
    void CmHilfe();

private:
    std::uint32_t slot_ = 0;
};

// Opens the record dialog of the material's kind (the system materials' for groups 9 to 13);
// returns the command that ended it.
int BaustoffDatensatzZeigen(TWindow* parent, TBaustoff& material, int readOnly);

// Registers the templates 7788 to 7791 (again does no harm).
void BaustoffDatensatzVorlagenRegistrieren();
