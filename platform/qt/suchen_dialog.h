// The modeless find and replace dialogs of an edit control, as the window system's common
// dialogs offer them: "Suchen" with the search text, whole-word and case switches, the
// direction and "Weitersuchen"; "Ersetzen" with the replacement text and "Ersetzen" and "Alle
// ersetzen" besides. They act on their edit directly; a search that finds nothing says so in a
// message box. The settings live in a TSuchdaten the owner keeps, so that the next dialog
// starts with them.
#pragma once

#include <memory>
#include <string>

class TEdit;
class TWindow;

struct TSuchdaten {
    std::string Suchen;   // Windows-1252, at most 80 characters
    std::string Ersetzen; // the same
    bool Abwaerts = true;
    bool GrossKlein = false;
    bool GanzesWort = false;
};

class TSuchenDialog {
public:
    // Made hidden; the edit and the data must outlive the dialog.
    TSuchenDialog(TWindow* eltern, TEdit& edit, TSuchdaten& daten, bool ersetzen);
    ~TSuchenDialog();
    TSuchenDialog(const TSuchenDialog&) = delete;
    TSuchenDialog& operator=(const TSuchenDialog&) = delete;

    void Zeigen();
    bool Sichtbar() const;
    bool Ersetzend() const { return ersetzen_; }
    std::string Titel() const;

    // The fields and buttons as the user uses them (the data follow the fields).
    void SuchtextSetzen(const std::string& text);
    void ErsatztextSetzen(const std::string& text);
    void RichtungSetzen(bool abwaerts);
    bool Weitersuchen();
    bool Ersetzen();
    int AlleErsetzen();
    void Abbrechen();
    // The button texts without accelerator marks, in the dialog's order (tests).
    std::string Knoepfe() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    TEdit& edit_;
    TSuchdaten& daten_;
    bool ersetzen_;
};
