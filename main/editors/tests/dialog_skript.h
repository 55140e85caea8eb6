// Scripts for the modal dialogs the component editor opens: each dialog id gets a function
// that runs once the dialog's loop has started (set fields, press buttons). A dialog without
// a script, or one its script leaves open, ends with Cancel.
#pragma once

#include "platform/qt/anwendung.h"
#include "platform/qt/dialog.h"

#include <functional>
#include <map>
#include <vector>

class TDialogSkript {
public:
    TDialogSkript() {
        vorher_ = SetModalHaken([this](TDialog& d) {
            TApplication::PumpWaitingMessages();
            geoeffnet.push_back(d.GetResId());
            auto it = skripte.find(d.GetResId());
            if (it != skripte.end()) {
                it->second(d);
            }
        });
    }
    ~TDialogSkript() { SetModalHaken(vorher_); }
    TDialogSkript(const TDialogSkript&) = delete;
    TDialogSkript& operator=(const TDialogSkript&) = delete;

    std::map<int, std::function<void(TDialog&)>> skripte;
    std::vector<int> geoeffnet;

private:
    TModalHaken vorher_;
};

inline void Ok(TDialog& d) {
    d.SendMessage(WM_COMMAND, IDOK, 0);
}

// A click on a button, check box or radio button as the user makes it.
inline void Klicken(TWindow& d, int id) {
    TWindow* w = d.ChildWithId(id);
    if (auto* k = dynamic_cast<TCheckBox*>(w)) {
        k->Click();
    } else if (auto* b = dynamic_cast<TButton*>(w)) {
        b->Click();
    }
}

inline TEdit* EditVon(TWindow& d, int id) {
    return dynamic_cast<TEdit*>(d.ChildWithId(id));
}
