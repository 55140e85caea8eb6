/*
 * Shared helpers for the tree-list dialogs: converting line breaks between edits and files, a name
 * prompt that repeats until it is filled, removing a cell's edit, and opening a row's popup menu.
 */
#include "main/shell/baum_zellen.h"

#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog_eingabe.h"

std::string OhneWagenruecklauf(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c != '\r') {
            r += c;
        }
    }
    return r;
}

// Each line feed gets a carriage return in front of it and existing carriage returns are dropped,
// so "a\nb" and "a\r\nb" both give "a\r\nb".
std::string MitWagenruecklauf(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '\n') {
            r += '\r';
        }
        if (c != '\r') {
            r += c;
        }
    }
    return r;
}

bool FormelnameFragen(TWindow* besitzer, char* name, int groesse) {
    for (;;) {
        // The dialog writes into name itself; an empty entry shows the warning and reopens the
        // dialog with the empty name.
        TInputDialog eingabe(besitzer, Utf8NachAnsi("Formelname eingeben").c_str(), "Name", name,
                             groesse);
        if (eingabe.Execute() != IDOK) {
            return false;
        }
        if (name[0]) {
            return true;
        }
        MessageBox(besitzer->GetHandle(), "Geben Sie einen Formelnamen ein!",
                   Utf8NachAnsi("Eingabe-Prüfung").c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

void ZellEditEntfernen(TEdit*& edit, TSftTree& baum) {
    TEdit* e = edit;
    // The caller's pointer is cleared before the control is destroyed, so it never points to a
    // deleted edit; edit must not be null on entry.
    edit = nullptr;
    e->Destroy();
    delete e;
    baum.EditierenSetzen(false);
}

void ZellEditAbbrechen(TEdit*& edit, TSftTree& baum) {
    if (!edit) {
        return;
    }
    // Read before removal, because the control is gone afterwards.
    const bool fokus = edit->HasFocus();
    ZellEditEntfernen(edit, baum);
    if (fokus) {
        baum.SetFocus();
    }
}

void ZeilenMenueZeigen(TSftTree& baum, TMenu& menue, TWindow& besitzer) {
    baum.SendMessage(WM_CANCELMODE);
    if (TMenu* popup = menue.GetSubMenu(0)) {
        TrackPopupMenu(*popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, KontextmenuePunkt(baum), besitzer);
    }
}
