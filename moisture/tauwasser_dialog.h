// The designer's judgement of a considerable condensate amount in one section: the amount
// (shown only), "Nicht geprüft", "Unbedenklich" or "Bedenklich", and a comment. The host
// fills the record from the section (TauwasserDatenFuellen) and after OK writes the judgement
// back (TauwasserDatenUebernehmen).
#pragma once

#include "moisture/klima_ressourcen.h"
#include "platform/qt/dialog.h"

#include <cstddef>
#include <cstdint>

class TEinfachBauteil;

inline constexpr DWORD HILFE_TAUWASSER = 1157;

#pragma pack(push, 1)
struct TTauwasserStruct {
    char Tauwassermenge[32];     // edit 105, kg/m², not read back
    std::uint16_t NichtGeprueft; // radio 101
    std::uint16_t Unbedenklich;  // radio 102
    std::uint16_t Bedenklich;    // radio 103
    char Kommentar[50];          // edit 104
};
#pragma pack(pop)

static_assert(sizeof(TTauwasserStruct) == 88);
static_assert(offsetof(TTauwasserStruct, NichtGeprueft) == 32);
static_assert(offsetof(TTauwasserStruct, Kommentar) == 38);

class TTauwasserDialog : public TDialog {
public:
    TTauwasserDialog(TWindow* parent, int resId, HINSTANCE module, const char* helpFile,
                     TTauwasserStruct& data);
    ~TTauwasserDialog() override;
    void HandleButtonHelp();

    const char* HelpFile;

protected:
    bool Find(TEreignis& e) override;
};

// The record from the section: the amount m_W,T with "%4.3lf", its assessment and comment.
void TauwasserDatenFuellen(const TEinfachBauteil& abschnitt, TTauwasserStruct& daten);
// The selected assessment and the comment into the section; without a selected radio button
// the section keeps its assessment.
void TauwasserDatenUebernehmen(const TTauwasserStruct& daten, TEinfachBauteil& abschnitt);
