// The area sections of a component type (dialog 1141 "Flächenbereiche"): new, copied,
// changed, renamed and deleted sections with their share of the area, their offset from the
// reference line and their bay flag, in a tree list with in-place editing and through the
// small dialog 19 "Flächenanteil ändern". The dialog works on copies that it owns; the
// component editor takes them over after OK.
#pragma once

#include "platform/baumliste/sfttree.h"
#include "platform/kern/container.h"
#include "platform/kern/gdi.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"

#include <cstddef>
#include <cstdint>
#include <string>

class TRBauteil;
class TEinfachBauteil;

inline constexpr int IDD_FLAECHENBEREICHE = 1141;
inline constexpr int IDD_ANTEILAENDERN = 19;
inline constexpr DWORD HILFE_FLAECHENBEREICHE = 1107;

enum : int {
    IDC_FB_BAUM = 108,
    IDC_FB_SUMME = 1042,
    IDC_FB_NEU = 104,
    IDC_FB_AENDERN = 105,
    IDC_FB_LOESCHEN = 106,
    IDC_FB_KOPIEREN = 107,
    IDC_FB_ZELLEDIT = 500,
    IDC_AA_NAME = 101,
    IDC_AA_ANTEIL = 102,
    IDC_AA_ABSTAND = 104,
    IDC_AA_GEFACH = 106,
};
enum : UINT {
    CM_FB_NEU = 12000,
    CM_FB_AENDERN = 12001,
    CM_FB_KOPIEREN = 12002,
    CM_FB_LOESCHEN = 12003,
};
inline constexpr int IDM_FLAECHENBEREICHE = 31;

#pragma pack(push, 1)
struct TAnteilAendernStruct {
    char Name[30];    // edit 101
    char Abstand[32]; // edit 104, mm
    char Anteil[32];  // edit 102, %
    std::uint16_t Gefach;
};
#pragma pack(pop)
static_assert(sizeof(TAnteilAendernStruct) == 96);
static_assert(offsetof(TAnteilAendernStruct, Anteil) == 62);

class TAnteilAendernDialog : public TDialog {
public:
    TAnteilAendernDialog(TWindow* parent, int resId, TAnteilAendernStruct* transfer);
    void CmHilfe();

protected:
    bool Find(TEreignis& e) override;
};

// The check of a cell typed in place (column 0 name, 1 d, 2 bay flag, 3 share): empty when
// the text is accepted, else the message (Windows-1252).
std::string BereichZelleFehler(int spalte, const std::string& text);

class TBauteilFlaechenBereicheDialog : public TDialog {
public:
    TBauteilFlaechenBereicheDialog(TWindow* parent, int resId);
    ~TBauteilFlaechenBereicheDialog() override;

    // --- Set by the caller before Execute, read afterwards ---
    TISListImp<TEinfachBauteil> Bereiche; // the dialog's copies, numbered 0, 1, 2 ...
    int Auswahl = -1;
    TRBauteil* Bauteil = nullptr;
    double Summe = 0;
    int Geaendert = 0;
    TAnteilAendernStruct Puffer{};
    TEdit* ZellEdit = nullptr;
    int EditZeile = -1;
    int EditSpalte = -1;

    TSftTree* Baum() const { return baum_; }
    bool CanClose() override;
    void CmOk() override;
    void CmHilfe();
    void Neu();
    void Kopieren();
    void Aendern();
    void Loeschen();
    void AuswahlGeaendert();
    void EditBeginnen();
    bool EditBeenden();
    void EditAbbrechen();
    void CmEditEnde() { EditBeenden(); }
    void Menue();

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;

private:
    void Fuellen();
    void ZeileSetzen(int zeile, const TEinfachBauteil& b, bool einfuegen);
    void SummeZeigen();
    void KnoepfeFreigeben(bool an);
    void PufferAus(const TEinfachBauteil& b);
    void PufferIn(TEinfachBauteil& b);
    // Dialog 19 over the buffer, then the new section appended (Neu and Kopieren).
    void NeuerBereich(TEinfachBauteil* b, UINT titel);
    void EditEntfernen();

    TSftTree* baum_;
    TFont schrift_;
    TFont kopfschrift_;
    TMenu menue_;
};

// The templates of both dialogs and the popup menu (again does no harm).
void FlaechenbereicheVorlagenRegistrieren();
