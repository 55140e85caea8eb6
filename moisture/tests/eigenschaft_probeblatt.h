// A sheet with three test pages that write down every question and notice of the framework.
#pragma once

#include "moisture/eigenschaft_dialog.h"
#include "platform/qt/anwendung.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace probe {

// Dialog templates, packed transfer buffers and recording subclasses of the property sheet and
// page, for checking which callbacks the framework makes and in what order. TProbeBlatt and every
// TProbeSeite append one line per callback to a shared TProtokoll, and their public flags set the
// answer each callback gives. TBlattMitSeiten builds a sheet with three pages over one log and one
// destruction counter. Ausfuehren runs a dialog modally and runs a script inside its modal loop.
// Both frame templates share these three buttons.
inline const TSteuerVorlage kRahmenSteuer[] = {
    {"BUTTON", IDOK, "OK", 40, 132, 45, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDCANCEL, "Abbrechen", 90, 132, 45, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDHELP, "Hilfe", 140, 132, 45, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
inline const TDialogVorlage kRahmen = {9100,
                                       "Klima",
                                       0,
                                       0,
                                       196,
                                       152,
                                       "MS Sans Serif",
                                       8,
                                       WS_CAPTION | DS_MODALFRAME,
                                       kRahmenSteuer,
                                       std::size(kRahmenSteuer)};
// Same size and buttons as kRahmen, but with its own id and caption and without DS_MODALFRAME.
inline const TDialogVorlage kRahmen2 = {
    9101,          "Einstellungen",         0, 0, 196, 152, "MS Sans Serif", 8, WS_CAPTION,
    kRahmenSteuer, std::size(kRahmenSteuer)};

// Page templates are WS_CHILD; the edit and check box ids here must match the ids TSeiteA and
// TSeiteB pass to their TEdit and TCheckBox. Labels use id -1.
inline const TSteuerVorlage kSeiteASteuer[] = {
    {"STATIC", -1, "&Name:", 6, 8, 30, 8, SS_LEFT | WS_VISIBLE},
    {"EDIT", 101, "", 40, 6, 90, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", 102,
     "&Pr\xC3\xBC"
     "fen",
     6, 26, 70, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
};
inline const TSteuerVorlage kSeiteBSteuer[] = {
    {"STATIC", -1, "Innen:", 6, 8, 30, 8, SS_LEFT | WS_VISIBLE},
    {"EDIT", 201, "", 40, 6, 50, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"STATIC", -1,
     "Au\xC3\x9F"
     "en:",
     6, 26, 30, 8, SS_LEFT | WS_VISIBLE},
    {"EDIT", 202, "", 40, 24, 50, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
};
inline const TSteuerVorlage kSeiteCSteuer[] = {
    {"BUTTON", 300, "Verlauf", 4, 4, 170, 50, BS_GROUPBOX | WS_VISIBLE},
    {"BUTTON", 301, "DIN - Standardwerte", 10, 20, 90, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
inline const TDialogVorlage kSeiteA = {9111,
                                       "",
                                       0,
                                       0,
                                       170,
                                       100,
                                       "MS Sans Serif",
                                       8,
                                       WS_CHILD,
                                       kSeiteASteuer,
                                       std::size(kSeiteASteuer)};
inline const TDialogVorlage kSeiteB = {9112,
                                       "",
                                       0,
                                       0,
                                       170,
                                       100,
                                       "MS Sans Serif",
                                       8,
                                       WS_CHILD,
                                       kSeiteBSteuer,
                                       std::size(kSeiteBSteuer)};
inline const TDialogVorlage kSeiteC = {9113,
                                       "",
                                       0,
                                       0,
                                       170,
                                       100,
                                       "MS Sans Serif",
                                       8,
                                       WS_CHILD,
                                       kSeiteCSteuer,
                                       std::size(kSeiteCSteuer)};

#pragma pack(push, 1)
// Packed, so the buffer is just its fields in control order: the name for edit 101, then the
// 16-bit state of box 102, 22 bytes with no padding.
struct TDatenA {
    char name[20];
    std::uint16_t pruefen;
};
// One 8-byte field for each of edits 201 and 202; each edit's text limit is its field's size.
struct TDatenB {
    char innen[8];
    char aussen[8];
};
#pragma pack(pop)

using TProtokoll = std::vector<std::string>;

class TProbeBlatt : public TPropertyDialog {
public:
    TProbeBlatt(TProtokoll& p, Tab::Style stil = Tab::SingleHeight,
                const TDialogVorlage& v = kRahmen)
        : TPropertyDialog(nullptr, v, stil), protokoll(p) {}
    // Logs the tab index, then returns auswahlErlaubt, which is 1 unless a test changes it.
    int CanSelectTab(int tab) override {
        protokoll.push_back("CanSelectTab " + std::to_string(tab));
        return auswahlErlaubt;
    }
    void TabSelected(int tab) override {
        protokoll.push_back("TabSelected " + std::to_string(tab));
    }
    // A reference: the log must outlive the sheet.
    TProtokoll& protokoll;
    int auswahlErlaubt = 1;
};

class TProbeSeite : public TPropertyPage {
public:
    TProbeSeite(const TDialogVorlage& v, std::string n, TProtokoll& p, int* geloescht = nullptr)
        : TPropertyPage(v), name(std::move(n)), protokoll(p), geloescht_(geloescht) {}
    // Increments the shared counter, if one was given, so the number of destroyed pages can be
    // read afterwards.
    ~TProbeSeite() override {
        if (geloescht_) {
            ++*geloescht_;
        }
    }
    void PageActivated() override { Notiz("PageActivated"); }
    int CanLeavePage() override {
        Notiz("CanLeavePage");
        return verlassen;
    }
    int CanClosePage() override {
        Notiz("CanClosePage");
        return schliessen;
    }
    bool CanClose() override {
        Notiz("CanClose");
        // Short-circuits: with fensterSchliessen false the base CanClose is not called at all.
        return fensterSchliessen && TPropertyPage::CanClose();
    }
    int SaveData() override {
        Notiz("SaveData");
        // The base SaveData always runs first, so the data is saved even when speichern is 0; only
        // the result changes.
        return TPropertyPage::SaveData() && speichern;
    }
    void CallHelp() override { Notiz("CallHelp"); }
    // Lines read like "SaveData A": the callback name, a space, the page name.
    void Notiz(const char* was) { protokoll.push_back(std::string(was) + " " + name); }

    std::string name;
    TProtokoll& protokoll;
    int verlassen = 1;
    int schliessen = 1;
    bool fensterSchliessen = true;
    int speichern = 1;

private:
    int* geloescht_;
};

class TSeiteA : public TProbeSeite {
public:
    TSeiteA(TProtokoll& p, TDatenA& d, int* geloescht = nullptr)
        : TProbeSeite(kSeiteA, "A", p, geloescht) {
        // The text limit is the buffer field's size, 20 for the name. The controls are created
        // before SetTransferBuffer, and d must outlive the page.
        name_ = new TEdit(this, 101, sizeof d.name);
        pruefen = new TCheckBox(this, 102);
        SetTransferBuffer(&d, sizeof d);
    }
    TEdit* name_;
    TCheckBox* pruefen;
};

class TSeiteB : public TProbeSeite {
public:
    TSeiteB(TProtokoll& p, TDatenB& d, int* geloescht = nullptr)
        : TProbeSeite(kSeiteB, "B", p, geloescht) {
        innen = new TEdit(this, 201, sizeof d.innen);
        aussen = new TEdit(this, 202, sizeof d.aussen);
        SetTransferBuffer(&d, sizeof d);
    }
    TEdit* innen;
    TEdit* aussen;
};

// Three pages under "&Allgemein", "&Klima" and "&Temperatur".
struct TBlattMitSeiten {
    explicit TBlattMitSeiten(Tab::Style stil = Tab::SingleHeight,
                             const TDialogVorlage& v = kRahmen) {
        // Each text fits its field with its terminator: "Probe" takes 6 of 20 bytes and "-10"
        // takes 4 of 8.
        std::strcpy(datenA.name, "Probe");
        datenA.pruefen = 1;
        std::strcpy(datenB.innen, "20");
        std::strcpy(datenB.aussen, "-10");
        blatt = new TProbeBlatt(protokoll, stil, v);
        a = new TSeiteA(protokoll, datenA, &geloescht);
        b = new TSeiteB(protokoll, datenB, &geloescht);
        c = new TProbeSeite(kSeiteC, "C", protokoll, &geloescht);
        blatt->Add("&Allgemein", a, 1);
        blatt->Add("&Klima", b, 1);
        blatt->Add("&Temperatur", c, 1);
    }
    // The destructor deletes only the sheet; geloescht counts how many page destructors ran.
    ~TBlattMitSeiten() { delete blatt; }
    // Swaps the log out and returns it, leaving an empty log. The sheet and pages still refer to
    // this same member, so later callbacks go into the fresh log.
    TProtokoll Nehmen() {
        TProtokoll p;
        p.swap(protokoll);
        return p;
    }
    TProtokoll protokoll;
    // Value-initialized to zero, so both fields are terminated before strcpy fills them.
    TDatenA datenA{};
    TDatenB datenB{};
    int geloescht = 0;
    TProbeBlatt* blatt;
    TSeiteA* a;
    TSeiteB* b;
    TProbeSeite* c;
};

// Runs the sheet modally; the script runs once its loop has started.
inline int Ausfuehren(TDialog& d, std::function<void()> skript) {
    // The hook is installed before Execute. The lambda holds vorher by reference, so it sees the
    // previous hook that the assignment stores; modal dialogs other than d are passed on to that
    // hook.
    TModalHaken vorher;
    vorher = SetModalHaken([&d, &vorher, skript](TDialog& m) {
        if (&m == &d) {
            // Waiting messages are pumped first, so the script sees the dialog after its queued
            // messages are handled.
            TApplication::PumpWaitingMessages();
            skript();
        } else if (vorher) {
            vorher(m);
        }
    });
    int r = d.Execute();
    // The previous hook is restored only after Execute returns, and Execute's result is passed
    // back.
    SetModalHaken(vorher);
    return r;
}

} // namespace probe
