// The four small dialogs of the project editor's commands on types and their placement:
// choosing the facade of a placed component or window (1004), a new component or window type
// (1005), inserting types from the catalogues (1009) and naming the copy of a type (1010).
// Each exchanges its values through a transfer record: the controls read it when the dialog
// opens and write it back only when the dialog ends with OK.
#pragma once

#include "platform/qt/dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int IDD_BAUTEIL_FASSADE = 1004;
inline constexpr int IDD_BAUTEIL_NEU = 1005;
inline constexpr int IDD_BAUTEIL_EINFUEGEN = 1009;
inline constexpr int IDD_BAUTEIL_NAME = 1010;

inline constexpr DWORD HILFE_BAUTEIL_FASSADE = 1134;
inline constexpr DWORD HILFE_BAUTEIL_NEU = 1135;
inline constexpr DWORD HILFE_BAUTEIL_EINFUEGEN = 1154;

// Controls.
inline constexpr int IDC_BF_FASSADEN = 101;
inline constexpr int IDC_BF_NAME = 102;
inline constexpr int IDC_BN_NAME = 101;
inline constexpr int IDC_BN_BAUTEIL = 102;
inline constexpr int IDC_BN_FENSTER = 103;
inline constexpr int IDC_BN_FASSADEN = 104;
inline constexpr int IDC_BN_SOFORT = 105;
inline constexpr int IDC_NAME_EDIT = 107;
inline constexpr int IDC_NAME_TEXT = 200;

// The byte images of the records, fields in the order in which the dialogs make their
// controls. A drop-down list transfers a 4-byte slot (written as 0); its texts and selected
// index travel in the list data beside the image.
#pragma pack(push, 1)
struct TBauteilFassadenZuordnenAbbild {
    char Name[30];              // read-only edit 102
    std::uint32_t FassadenSlot; // drop-down list 101
};
struct TBauteilNeuAbbild {
    char Name[30];                // edit 101
    std::uint16_t Bauteil;        // radio 102
    std::uint16_t Fenster;        // radio 103
    std::uint16_t SofortZuordnen; // check box 105
    std::uint32_t FassadenSlot;   // drop-down list 104
};
struct TBauteilEinfuegenAbbild {
    std::uint16_t Bauteil;
    std::uint16_t Fenster;
    std::uint16_t SofortZuordnen;
    std::uint32_t FassadenSlot;
};
#pragma pack(pop)
static_assert(sizeof(TBauteilFassadenZuordnenAbbild) == 34);
static_assert(sizeof(TBauteilNeuAbbild) == 40);
static_assert(offsetof(TBauteilNeuAbbild, SofortZuordnen) == 34);
static_assert(sizeof(TBauteilEinfuegenAbbild) == 10);

// The records the callers fill: the image and the facade names with the selected index.
struct TBauteilFassadenZuordnenStruct : TBauteilFassadenZuordnenAbbild {
    TBauteilFassadenZuordnenStruct();
    TListenDaten Fassaden;
};
struct TBauteilNeuStruct : TBauteilNeuAbbild {
    TBauteilNeuStruct();
    TListenDaten Fassaden;
};
struct TBauteilEinfuegenStruct : TBauteilEinfuegenAbbild {
    TBauteilEinfuegenStruct();
    TListenDaten Fassaden;
};

class TBauteilFassadenZuordnenDialog : public TDialog {
public:
    TBauteilFassadenZuordnenDialog(TWindow* parent, int resId, TBauteilFassadenZuordnenStruct* s);
    void CmHilfe();

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;
};

// The dialogs 1005 and 1009 share their handling of the facade choice: the list is enabled
// only while "Sofort einer Hüllfläche zuordnen" is ticked, and the box is disabled when there
// is no facade to choose.
class TFassadenWahlDialog : public TDialog {
public:
    TFassadenWahlDialog(TWindow* parent, int resId, DWORD hilfe);
    void CmHilfe();
    // Sets the list's enabling from the check box.
    void FassadenFreigeben();

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;

private:
    DWORD hilfe_;
};

class TBauteilNeuDialog : public TFassadenWahlDialog {
public:
    TBauteilNeuDialog(TWindow* parent, int resId, TBauteilNeuStruct* s);
};

class TBauteilEinfuegenDialog : public TFassadenWahlDialog {
public:
    TBauteilEinfuegenDialog(TWindow* parent, int resId, TBauteilEinfuegenStruct* s);
};

// nameBuffer holds 30 bytes (Windows-1252); label is the text of static 200.
class TBauteilNameDialog : public TDialog {
public:
    TBauteilNameDialog(TWindow* parent, int resId, char* nameBuffer, const char* label);

protected:
    void SetupWindow() override;

private:
    std::string label_;
};

// Registers the four templates (again does no harm).
void BauteilDialogeRegistrieren();
