// Two small dialogs in which a value is entered instead of computed from layers: the U-value
// or the thermal resistance R of a section without layer build-up, kept in step with each
// other (dialog 18), and the additional transmission loss Delta H_T,FH of a component with
// integrated surface heating (dialog 5). Both exchange their values through transfer records
// that the caller fills and reads after OK.
#pragma once

#include "platform/qt/dialog.h"

#include <cstddef>
#include <cstdint>

struct TUWertDirektDaten;

inline constexpr int IDD_LAMBDA = 18;
inline constexpr int IDD_HTFH = 5;
inline constexpr DWORD HILFE_LAMBDA = 1112;
inline constexpr DWORD HILFE_HTFH = 1172;

enum : int {
    IDC_LD_R = 101,
    IDC_LD_U = 102,
    IDC_LD_RSI = 103,
    IDC_LD_RWAHL = 104,
    IDC_LD_UWAHL = 105,
    IDC_LD_RSE = 109,
    IDC_LD_KOMMENTAR = 115,
    IDC_LD_MASSE = 116,
    IDC_HT_WERT = 102,
};

#pragma pack(push, 1)
struct TLambdaStruct {
    std::uint16_t UWahl;    // radio 105
    std::uint16_t RWahl;    // radio 104
    char U[32];             // edit 102
    char R[32];             // edit 101
    char Flaechenmasse[32]; // edit 116
    char Kommentar[100];    // edit 115
};
#pragma pack(pop)
static_assert(sizeof(TLambdaStruct) == 200);
static_assert(offsetof(TLambdaStruct, R) == 36);
static_assert(offsetof(TLambdaStruct, Kommentar) == 100);

// R from U (raised to 0 when negative; 9.99 for U <= 0) and U from R (9.99 when
// R + Rsi + Rse <= 0).
double RAusU(double u, double rsi, double rse);
double UAusR(double r, double rsi, double rse);

class TLambdaDialog : public TDialog {
public:
    TLambdaDialog(TWindow* parent, int resId, TLambdaStruct* transfer, double rsi, double rse);

    double R_si;
    double R_se;
    bool UWaechter = false;
    bool RWaechter = false;

    void UGeaendert();
    void RGeaendert();
    void NurLesenSetzen();
    void CmHilfe();
    // Besides the ranges of the edits: a U-value of 0 is no U-value (it would make the
    // section lose no heat at all); it is refused with a message and the focus stays on it.
    bool CanClose() override;

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
};

class THTFHDialog : public TDialog {
public:
    THTFHDialog(TWindow* parent, int resId, char* transfer);
    void CmHilfe();

protected:
    bool Find(TEreignis& e) override;
};

// The record from the editor's values and back: "U-Wert" chosen, U "%4.3lf", R "%5.3lf"
// (0 without a U-value), the mass per area "%3.2lf", the comment.
void LambdaDatenFuellen(const TUWertDirektDaten& d, TLambdaStruct& s);
void LambdaDatenUebernehmen(const TLambdaStruct& s, TUWertDirektDaten& d);

// Dialog 18 over the editor's values; true on OK, the values then changed.
bool UWertDirektDialog(TWindow* eltern, TUWertDirektDaten& d);

// The templates of both dialogs (again does no harm).
void DirektwertVorlagenRegistrieren();
