#include "platform/qt/dialog_eingabe.h"

#include <iterator>

namespace {

const TSteuerVorlage kEingabeSteuer[] = {
    {"STATIC", ID_AUFFORDERUNG, "", 6, 6, 168, 18, SS_LEFT | SS_NOPREFIX | WS_VISIBLE},
    {"EDIT", ID_EINGABE, "", 6, 26, 168, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDOK, "OK", 40, 44, 45, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDCANCEL, "Abbrechen", 95, 44, 45, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kEingabe = {-1,
                                 "",
                                 0,
                                 0,
                                 180,
                                 64,
                                 "MS Sans Serif",
                                 8,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                 kEingabeSteuer,
                                 std::size(kEingabeSteuer)};

} // namespace

TInputDialog::TInputDialog(TWindow* parent, const char* title, const char* prompt, char* buffer,
                           int bufferSize, HINSTANCE, TValidator* validator)
    : TDialog(parent, kEingabe), prompt_(prompt ? prompt : "") {
    SetCaption(title ? title : "");
    eingabe_ = new TEdit(this, ID_EINGABE, bufferSize > 0 ? UINT(bufferSize) : 1u);
    if (validator) {
        eingabe_->SetValidator(validator);
    }
    if (buffer && bufferSize > 0) {
        SetTransferBuffer(buffer, std::size_t(bufferSize));
    }
}

void TInputDialog::SetupWindow() {
    TDialog::SetupWindow();
    if (auto* s = dynamic_cast<TStatic*>(ChildWithId(ID_AUFFORDERUNG))) {
        s->SetText(prompt_.c_str());
    }
    eingabe_->SetSelection(0, -1);
    eingabe_->SetFocus();
}
