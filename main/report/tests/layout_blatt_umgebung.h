// Running the layout settings sheet in tests: modally, with a script that runs once its loop
// has started; the page windows of the tabs visited exist, the others do not.
#pragma once

#include "bericht_umgebung.h"

#include "main/report/kopfzeilen_seite.h"
#include "main/report/layout_blatt.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/anwendung.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Runs the sheet; the script may press buttons. A sheet the script leaves open ends with
// IDCANCEL.
inline int BlattAusfuehren(TEinstellungenPropertyDialog& b, const std::function<void()>& skript) {
    TModalHaken vorher;
    vorher = SetModalHaken([&b, &vorher, skript](TDialog& m) {
        if (&m == &b) {
            TApplication::PumpWaitingMessages();
            skript();
        } else if (vorher) {
            vorher(m);
        }
    });
    const int r = b.Execute();
    SetModalHaken(vorher);
    return r;
}

// Tab indexes in the order the settings command adds them.
enum : int {
    kReiterSeite = 0,
    kReiterRahmen,
    kReiterKopfzeile,
    kReiterLogo,
    kReiterText,
    kReiterUnterlegung,
    kReiterGrafik,
    kReiterZahlen
};

// Message boxes recorded and answered with OK while it lives.
struct TMeldungen {
    TMeldungen() {
        alt_ = SetMessageBoxHaken([this](const TMessageBoxAufruf& a) {
            liste.push_back(a);
            return IDOK;
        });
    }
    ~TMeldungen() { SetMessageBoxHaken(alt_); }
    std::vector<TMessageBoxAufruf> liste;

private:
    TMessageBoxHaken alt_;
};

inline void Taste(TWindow& w, UINT vk) {
    w.SendMessage(WM_KEYDOWN, vk, 0);
}

// A value of the project's INI file of the test world ("" when the file or key is missing).
inline std::string IniWert(const std::string& datei, const char* abschnitt,
                           const char* schluessel) {
    char wert[300] = "";
    GetPrivateProfileString(abschnitt, schluessel, "", wert, sizeof wert, datei.c_str());
    return wert;
}
