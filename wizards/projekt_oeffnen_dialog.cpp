// The open-project dialog and its start function.
#include "wizards/projekt_oeffnen_dialog.h"

#include "platform/system/registry.h"
#include "wizards/wizard_bausteine.h"
#include "wizards/wizard_rahmen.h"

#include <string>

using namespace formulare;
using zodudovu::A;

// Builds the dialog in code: a group box holding the two radio buttons and the list, and OK and
// Abbrechen below it. "Bestehendes Projekt öffnen" starts checked, so the list starts enabled.
TFormOpenDialog::TFormOpenDialog(TComponent* AOwner) : TForm(AOwner) {
    Name = "FormOpenDialog";
    SetCaption(A("Projekt öffnen"));
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(452);
    SetClientHeight(284);

    GroupBox1 = new TGroupBox(this);
    GroupBox1->Name = "GroupBox1";
    GroupBox1->SetParent(this);
    GroupBox1->SetBounds(8, 8, 436, 226);
    RadioButtonNeu =
        zodudovu::Radio(this, GroupBox1, "RadioButtonNeu", 12, 20, 400, "Neues Projekt anlegen");
    RadioButtonOeffnen = zodudovu::Radio(this, GroupBox1, "RadioButtonOeffnen", 12, 46, 400,
                                         "Bestehendes Projekt öffnen");
    ListBox1 = new TListBox(this);
    ListBox1->Name = "ListBox1";
    ListBox1->SetParent(GroupBox1);
    ListBox1->SetBounds(30, 72, 394, 142);
    // Both radio buttons share one handler, which enables the list only while "Neu" is unchecked.
    RadioButtonNeu->OnClick = [this](TObject* s) { RadioButtonClick(s); };
    RadioButtonOeffnen->OnClick = [this](TObject* s) { RadioButtonClick(s); };
    RadioButtonOeffnen->SetChecked(true);
    // A double click on a line ends the dialog like OK, with that line selected.
    ListBox1->OnDblClick = [this](TObject* s) { ListBox1DblClick(s); };

    BitBtnOK = new TBitBtn(this);
    BitBtnOK->Name = "BitBtnOK";
    BitBtnOK->SetParent(this);
    BitBtnOK->SetKind(TBitBtnKind::bkOK);
    BitBtnOK->SetBounds(140, 246, 96, 28);
    BitBtnAbbrechen = new TBitBtn(this);
    BitBtnAbbrechen->Name = "BitBtnAbbrechen";
    BitBtnAbbrechen->SetParent(this);
    BitBtnAbbrechen->SetKind(TBitBtnKind::bkCancel);
    BitBtnAbbrechen->SetCaption(A("Abbrechen"));
    BitBtnAbbrechen->SetBounds(248, 246, 96, 28);
}

TFormOpenDialog::~TFormOpenDialog() = default;

void TFormOpenDialog::ListeFuellen() {
    ListBox1->Items().Clear();
    ListBox1->Items().Add("Weitere Projekte . . .");
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Kolviren\\MRU", 0, KEY_READ, &key) ==
        ERROR_SUCCESS) {
        // A value is skipped when it cannot be read into the 260-byte buffer or holds at most one
        // byte. A value holding only its terminating zero is skipped this way.
        for (int i = 1; i <= 6; ++i) {
            const std::string name = "File" + std::to_string(i);
            BYTE puffer[260] = {};
            DWORD groesse = sizeof puffer;
            DWORD typ = 0;
            if (RegQueryValueEx(key, name.c_str(), nullptr, &typ, puffer, &groesse) !=
                    ERROR_SUCCESS ||
                groesse <= 1) {
                continue;
            }
            // The value need not end in a zero byte; the text ends at the first one or at the
            // end of what was read.
            std::string pfad(reinterpret_cast<const char*>(puffer), groesse);
            // Example: the 9 bytes "C:\a.prj" plus a zero give find == 8, so "C:\a.prj" is kept.
            // Without a zero, find is npos and substr keeps every byte read.
            pfad = pfad.substr(0, pfad.find('\0'));
            ListBox1->Items().Add(pfad);
        }
        RegCloseKey(key);
    }
    // The first line is selected even when no recent project was found.
    ListBox1->SetItemIndex(0);
}

int TFormOpenDialog::Auswahl() const {
    if (RadioButtonNeu->Checked()) {
        return -1;
    }
    return ListBox1->ItemIndex();
}

void TFormOpenDialog::RadioButtonClick(TObject*) {
    // The list is used only for opening an existing project.
    ListBox1->SetEnabled(!RadioButtonNeu->Checked());
}

void TFormOpenDialog::ListBox1DblClick(TObject*) {
    SetModalResult(mrOk);
}

int StartOpenDialog(void* parent) {
    zodudovu::StartVorbereiten(zodudovu::HilfePfad, parent);
    auto* form = new TFormOpenDialog(nullptr);
    form->ListeFuellen();
    // The choice is read before the form is deleted. Any close other than OK, including Abbrechen
    // and the close box, gives -2.
    const int ergebnis = form->ShowModal() == mrOk ? form->Auswahl() : -2;
    delete form;
    return ergebnis;
}
