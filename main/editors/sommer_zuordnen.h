// The small dialogs of the summer editor in which the user picks the room a window goes to:
// 1003 when a window of a room is copied into another room, 1011 when a placed window of the
// building envelope is assigned to a room, and 1014, the choice of the summer data sheet.
// They are plain transfer dialogs: the caller fills the record, runs the dialog and reads the
// chosen indexes after OK; every check and change of the model stays with the caller.
#pragma once

#include "platform/qt/dialog.h"
#include "platform/qt/steuer.h"

#include <cstddef>
#include <cstdint>

inline constexpr int IDD_FENSTER_RAUM = 1003;
inline constexpr int IDD_PFENSTER_RAUM = 1011;
inline constexpr int IDD_WELCHES_SW = 1014;
inline constexpr DWORD HILFE_FENSTER_RAUM = 1595;
inline constexpr DWORD HILFE_PFENSTER_RAUM = 1594;

enum : int {
    IDC_FR_RAEUME = 101,
    IDC_FR_FENSTER = 102,
    IDC_PFR_TEXT1 = 103,
    IDC_PFR_TEXT2 = 104,
    IDC_WSW_DIN = 102,
    IDC_WSW_A1 = 103,
};

// The byte images in the order in which the dialogs make their controls; a drop-down list
// transfers a 4-byte slot (written as 0), its texts and selection travel beside the image.
#pragma pack(push, 1)
struct TFensterRaumZuordnenAbbild {
    char Fenstername[30];     // read-only edit 102
    std::uint32_t RaeumeSlot; // drop-down list 101
};
struct TPFensterRaumZuordnenAbbild {
    std::uint32_t PFensterSlot; // drop-down list 102
    std::uint32_t RaeumeSlot;   // drop-down list 101
};
struct TWelcheSWAbbild {
    std::uint16_t DIN; // radio 102
    std::uint16_t A1;  // radio 103
};
#pragma pack(pop)
static_assert(sizeof(TFensterRaumZuordnenAbbild) == 34);
static_assert(sizeof(TPFensterRaumZuordnenAbbild) == 8);
static_assert(sizeof(TWelcheSWAbbild) == 4);

struct TFensterRaumZuordnenStruct : TFensterRaumZuordnenAbbild {
    TFensterRaumZuordnenStruct() : TFensterRaumZuordnenAbbild{} {}
    TListenDaten Raeume;
};
struct TPFensterRaumZuordnenStruct : TPFensterRaumZuordnenAbbild {
    TPFensterRaumZuordnenStruct() : TPFensterRaumZuordnenAbbild{} {}
    TListenDaten PFenster;
    TListenDaten Raeume;
};
struct TWelcheSWStruct : TWelcheSWAbbild {
    TWelcheSWStruct() : TWelcheSWAbbild{1, 0} {}
};

class TFensterRaumZuordnenDialog : public TDialog {
public:
    TFensterRaumZuordnenDialog(TWindow* parent, int resId, TFensterRaumZuordnenStruct* transfer);

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;

private:
    void CmHilfe();
};

class TPFensterRaumZuordnenDialog : public TDialog {
public:
    TPFensterRaumZuordnenDialog(TWindow* parent, int resId, TPFensterRaumZuordnenStruct* transfer);

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;

private:
    void CmHilfe();
};

// Which data sheet of the summer heat protection to show; no command opens it.
class TWelcheSWDialog : public TDialog {
public:
    TWelcheSWDialog(TWindow* parent, int resId, TWelcheSWStruct* transfer);
};

// Registers the templates 1003, 1011 and 1014 (again does no harm).
void SommerZuordnenVorlagenRegistrieren();
