// The window info dialog (template 2346): the record of one window type with its designation,
// values, description, maker lines, classes and database. Read-only for every caller of the
// program; without the flag its fields may be typed in, but nothing goes back into the record.
#pragma once

#include "platform/qt/dialog.h"

class TRFenster;

inline constexpr int IDD_FENSTERINFO = 2346;
inline constexpr DWORD HILFE_FENSTERINFO = 1117;

enum : int {
    IDC_FI_BEZEICHNUNG = 123,
    IDC_FI_G = 111,
    IDC_FI_FUGE = 112,
    IDC_FI_UW = 114,
    IDC_FI_RAHMEN = 129,
    IDC_FI_TEXT = 128,
    IDC_FI_HERSTELLER1 = 115,
    IDC_FI_HERSTELLER2 = 116,
    IDC_FI_HERSTELLER3 = 117,
    IDC_FI_HERSTELLER4 = 118,
    IDC_FI_HERSTELLER5 = 127,
    IDC_FI_SCHALL = 124,
    IDC_FI_BAUSTOFF = 126,
    IDC_FI_FEUER = 135,
    IDC_FI_DIN = 121,
    IDC_FI_QKS = 122,
    IDC_FI_ANWENDER = 125,
    IDC_FI_ALT = 101,
};

class TFensterInfoDialog : public TDialog {
public:
    TFensterInfoDialog(TWindow* parent, int resId, TRFenster* fenster, int nurLesen);
    ~TFensterInfoDialog() override;

    TRFenster* Fenster;
    int NurLesen;

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;

private:
    void CmHilfe();
};

// Registers template 2346 (again does no harm).
void FensterInfoVorlageRegistrieren();
