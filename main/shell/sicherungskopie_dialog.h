// The question what to do with an autosave copy that is newer than the project file being
// opened: open the copy over the project file, save it as a new project, or discard it.
#pragma once

#include "platform/qt/dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Dialog resource of the question.
inline constexpr int IDD_SICHERUNGSKOPIE = 7792;
// Help topic of the dialog.
inline constexpr DWORD HILFE_SICHERUNGSKOPIE = 1155;

#pragma pack(push, 1)
// Transfer record: one radio button each, 1 = selected.
struct TSicherungskopieDaten {
    std::uint16_t Ueberschreiben;  // radio 101
    std::uint16_t AlsNeuesProjekt; // radio 102
    std::uint16_t Verwerfen;       // radio 103
};
#pragma pack(pop)
static_assert(sizeof(TSicherungskopieDaten) == 6);
static_assert(offsetof(TSicherungskopieDaten, AlsNeuesProjekt) == 2);
static_assert(offsetof(TSicherungskopieDaten, Verwerfen) == 4);

class TSicherungskopieDialog : public TDialog {
public:
    // transferRecord points to a TSicherungskopieDaten; Execute gives IDOK or IDCANCEL and
    // writes the record back on IDOK only.
    TSicherungskopieDialog(TWindow* parent, int resId, void* transferRecord);

    // viruzo's help file; by default the one in the program folder.
    void SetHilfeDatei(const std::string& pfad) { hilfeDatei_ = pfad; }
    const std::string& GetHilfeDatei() const { return hilfeDatei_; }
    void CmHilfe();

protected:
    bool Find(TEreignis& e) override;

private:
    std::string hilfeDatei_;
};

// The templates of viruzo's small dialogs (7792); registering twice does no harm.
void ViruzoDialogVorlagenRegistrieren();
