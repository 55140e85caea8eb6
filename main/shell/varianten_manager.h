// The variants of the open project and their manager dialog 8000: choose the current variant,
// copy it with its data-sheet side files, delete it (the side files of the later variants move
// one number down), rename it in place and edit its comment. Every action changes the open
// project at once; the dialog has no Cancel.
#pragma once

#include "platform/baumliste/sfttree.h"
#include "platform/kern/container.h"
#include "platform/qt/dialog.h"

#include <cstddef>
#include <string>

class TGesamtProjekt;
struct TTextString;

inline constexpr int IDD_VARIANTEN = 8000;
// Popup menu "Varianten" of the list.
inline constexpr int IDM_VARIANTEN = 30;
inline constexpr DWORD HILFE_VARIANTEN = 1124;
// Controls of dialog 8000.
enum : int {
    IDC_VAR_LISTE = 200,
    IDC_VAR_KOPIEREN = 107,
    IDC_VAR_LOESCHEN = 103,
    IDC_VAR_KOMMENTAR = 108,
    IDC_VAR_HILFE = 9,
    // The in-place name edit, a child of the list.
    IDC_VAR_NAME = 500,
};
enum : UINT {
    CM_VAR_KOPIEREN = 12101,
    CM_VAR_LOESCHEN = 12102,
};

// The side files of a variant carry its number as one digit: a project holds ten variants
// at most.
inline constexpr int kMaxVarianten = 10;
// A variant name holds this many characters.
inline constexpr std::size_t kVariantenNameLaenge = 29;

// What became of a copy or a deletion.
enum class TVariantenErgebnis {
    Erledigt,
    DateienFehler, // done in the project, but a side file could not be copied or moved
    Abgelehnt,     // nothing done (ten variants, the last variant, no such variant)
};

// The operations of the manager on a project, without any window.
class TVariantenVerwaltung {
public:
    // The selected variant starts as the current one.
    explicit TVariantenVerwaltung(TGesamtProjekt& projekt);

    int Ausgewaehlt() const { return ausgewaehlt_; }
    int Anzahl() const;
    // The variant of that number becomes current and selected; false when there is none.
    bool Auswaehlen(int nummer);
    // Copies the selected variant into a new one (number = the former count, name
    // "Variante <n>") with its ".pb", ".fb" and ".eb" files; the copy becomes current and
    // selected. Refused with ten variants.
    TVariantenErgebnis Kopieren();
    // Deletes the selected variant and its side files, moves the side files of the later
    // variants one number down, makes variant 0 current and selected. Refused for the last
    // variant.
    TVariantenErgebnis Loeschen();
    // The current variant's name, cut to 29 characters; false (nothing changes) for an empty
    // name.
    bool Umbenennen(const std::string& name);
    // The current variant's comment as the field shows it, and storing the field's text.
    std::string Kommentar() const;
    void KommentarSetzen(const std::string& text);

private:
    TGesamtProjekt& projekt_;
    int ausgewaehlt_ = 0;
};

// Dialog 8000 "Varianten" over the open project of the shell state.
class TVariantenManagerDialog : public TDialog {
public:
    TVariantenManagerDialog(TWindow* parent, int resId = IDD_VARIANTEN);
    ~TVariantenManagerDialog() override;

    TVariantenVerwaltung* Verwaltung() const { return verwaltung_; }
    TSftTree* Liste() const { return liste_; }
    TEdit* KommentarFeld() const { return kommentar_; }
    TEdit* NamenFeld() const { return nameEdit_; }

    // The actions of the buttons, the menu and the list.
    void Kopieren();
    void Loeschen();
    void ZeileGewaehlt();
    void NameBeginnen();
    // False while the edit stays open (an empty name).
    bool NameBeenden();
    void NameAbbrechen();
    void Kontextmenue();
    // Button 1 "Öffnen" or Enter; vomKnopf: the command came from a click on the button.
    void Oeffnen(bool vomKnopf);
    void CmHilfe();
    // Stores the comment field into the current variant when it was changed.
    void KommentarSpeichern();

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;

private:
    void ListeFuellen();
    void KommentarZeigen();
    void GeaendertSetzen();
    void CeLoeschen(TCommandEnabler& ce);
    void NameBeendenBefehl() { NameBeenden(); }

    TVariantenVerwaltung* verwaltung_ = nullptr;
    TSftTree* liste_;
    TButton* loeschen_;
    TButton* oeffnen_;
    TEdit* kommentar_;
    TEdit* nameEdit_ = nullptr;
    TFont schrift_;
};

// Registers template 8000 and menu 30 (again does no harm).
void VariantenVorlagenRegistrieren();
