/*
 * Implements the variant operations on the open project and the modeless-free manager dialog over
 * them. TVariantenVerwaltung keeps only a selected index beside the project: Kopieren and Loeschen
 * check that index and the count, change the project, then copy or move each side file named in
 * kSeitenEndungen and report the outcome as a TVariantenErgebnis. The dialog registers its own
 * template, creates a TVariantenVerwaltung only when a project is open, and sends each button,
 * menu and list action through Find's static table. Each action that changes the selection first
 * closes the in-place name edit and stores the comment, then refills the list and the comment
 * field.
 */
#include "main/shell/varianten_manager.h"

#include "main/editors/hersteller_dialog.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "model/beschreibung.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/ressourcen.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/qt/steuer_eigen.h"
#include "platform/qt/tastatur_haken.h"

#include <cstdio>
#include <iterator>

namespace {

// The side files of a variant, in the order they are copied and moved.
const char* const kSeitenEndungen[] = {".pb", ".fb", ".eb"};

// Converts a UTF-8 literal to the ANSI text that the dialog templates and message boxes of this
// file are given.
std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kGruppe = BS_GROUPBOX | WS_VISIBLE;

// Positions and sizes are in dialog units; the IDs are the ones Find dispatches on, and the list
// is created from the "SftTree/DLL" class that the constructor wraps as TSftTree.
const TSteuerVorlage kVariantenSteuer[] = {
    {"BUTTON", -1, "Varianten", 6, 4, 188, 98, kGruppe},
    {"SftTree/DLL", IDC_VAR_LISTE, "", 12, 15, 176, 62, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDC_VAR_KOPIEREN, "Kopieren", 12, 82, 50, 14, kKnopf},
    {"BUTTON", IDC_VAR_LOESCHEN, "Löschen", 66, 82, 50, 14, kKnopf},
    {"BUTTON", -1, "Ausgewählte Variante", 6, 106, 188, 62, kGruppe},
    {"STATIC", -1, "Kommentar", 12, 117, 80, 8, SS_LEFT | WS_VISIBLE},
    {"EDIT", IDC_VAR_KOMMENTAR, "", 12, 127, 176, 36,
     ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP |
         WS_VISIBLE},
    {"BUTTON", IDOK, "Öffnen", 40, 174, 52, 16, kKnopf | WS_GROUP},
    {"BUTTON", IDC_VAR_HILFE, "Hilfe", 108, 174, 52, 16, kKnopf},
};

// Template 8000, 200 by 196 dialog units with an 8-point font; DS_CENTER centres it on its owner.
const TDialogVorlage kVarianten = {IDD_VARIANTEN,
                                   "Varianten",
                                   0,
                                   0,
                                   200,
                                   196,
                                   "MS Sans Serif",
                                   8,
                                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                                   kVariantenSteuer,
                                   std::size(kVariantenSteuer)};

// The two entries of popup menu 30 send the CM_ commands, which Find routes to the same handlers
// as the Kopieren and Löschen buttons.
const TMenueVorlage kMenue30[] = {{0, 0, CM_VAR_KOPIEREN, "Kopieren"},
                                  {0, 0, CM_VAR_LOESCHEN, "Löschen"}};

} // namespace

// The dialog constructor calls this before its TDialog base looks up the resource ID, so the
// template exists by then.
void VariantenVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kVarianten);
    MenueVorlageRegistrieren(nullptr, IDM_VARIANTEN, kMenue30, std::size(kMenue30));
}

// ---- The operations -------------------------------------------------------------------------

TVariantenVerwaltung::TVariantenVerwaltung(TGesamtProjekt& projekt) : projekt_(projekt) {
    // Without a current project the selection starts at 0.
    ausgewaehlt_ = projekt_.AktuellesProjekt ? projekt_.AktuellesProjekt->Variantennummer : 0;
}

int TVariantenVerwaltung::Anzahl() const {
    // A project without a variant list counts as zero variants, which makes Kopieren, Loeschen and
    // the delete button refuse.
    return projekt_.Projekte ? projekt_.Projekte->GetItemsInContainer() : 0;
}

bool TVariantenVerwaltung::Auswaehlen(int nummer) {
    // The project decides whether the number is valid; the selection moves only when it accepts
    // it.
    if (!projekt_.ProjektAuswaehlen(nummer)) {
        return false;
    }
    ausgewaehlt_ = nummer;
    return true;
}

TVariantenErgebnis TVariantenVerwaltung::Kopieren() {
    const int anzahl = Anzahl();
    // Each side file names its variant with one digit: an eleventh variant could have none.
    if (anzahl >= kMaxVarianten || ausgewaehlt_ < 0 || ausgewaehlt_ >= anzahl) {
        return TVariantenErgebnis::Abgelehnt;
    }
    // The project's file name is read before the copy and, together with the source and target
    // numbers, names the side files to copy.
    const std::string name = projekt_.GetFileName(0);
    const int von = ausgewaehlt_;
    TProjekt* kopie = projekt_.ProjektKopieren(von);
    if (!kopie) {
        return TVariantenErgebnis::Abgelehnt;
    }
    const int nach = kopie->Variantennummer;
    bool gut = true;
    for (const char* endung : kSeitenEndungen) {
        // The call stands before && gut so every extension is tried even after one has failed; gut
        // only records whether any failed.
        gut = projekt_.ZusatzFilesKopierenVariante(name, endung, von, nach) && gut;
    }
    // The copy becomes the selection even when a side file failed, because the variant itself
    // exists in the project.
    ausgewaehlt_ = nach;
    return gut ? TVariantenErgebnis::Erledigt : TVariantenErgebnis::DateienFehler;
}

TVariantenErgebnis TVariantenVerwaltung::Loeschen() {
    const int anzahl = Anzahl();
    // A project with one variant is refused so it never loses its last variant.
    if (anzahl <= 1 || ausgewaehlt_ < 0 || ausgewaehlt_ >= anzahl) {
        return TVariantenErgebnis::Abgelehnt;
    }
    const std::string name = projekt_.GetFileName(0);
    bool gut = true;
    for (const char* endung : kSeitenEndungen) {
        // The side files are renamed while ausgewaehlt_ still names the variant being deleted; the
        // same && gut order tries all three extensions.
        gut = projekt_.ZusatzFilesUmbenennenVariante(ausgewaehlt_, name, endung) && gut;
    }
    projekt_.ProjektLoeschen(ausgewaehlt_);
    // The selection falls back to 0, which exists because at least one variant remains.
    ausgewaehlt_ = 0;
    return gut ? TVariantenErgebnis::Erledigt : TVariantenErgebnis::DateienFehler;
}

bool TVariantenVerwaltung::Umbenennen(const std::string& name) {
    TProjekt* v = projekt_.AktuellesProjekt;
    if (name.empty() || !v) {
        return false;
    }
    // At most 29 characters are copied into a 30-byte buffer; a 40-character name is stored as its
    // first 29.
    TextKopieren(v->Name, kVariantenNameLaenge + 1, name.substr(0, kVariantenNameLaenge));
    return true;
}

std::string TVariantenVerwaltung::Kommentar() const {
    TProjekt* v = projekt_.AktuellesProjekt;
    // No current variant or no comment object gives an empty text, which the field then shows.
    return v && v->Kommentar ? BeschreibungAlsText(*v->Kommentar) : std::string();
}

void TVariantenVerwaltung::KommentarSetzen(const std::string& text) {
    TProjekt* v = projekt_.AktuellesProjekt;
    // Without a comment object the text is dropped and nothing is stored.
    if (v && v->Kommentar) {
        BeschreibungSpeichern(text, *v->Kommentar);
    }
}

// ---- The dialog -----------------------------------------------------------------------------

TVariantenManagerDialog::TVariantenManagerDialog(TWindow* parent, int resId)
    : TDialog(parent, (VariantenVorlagenRegistrieren(), resId)),
      schrift_("MS Sans Serif", -(8 * 96 / 72), 0, 0, 0, FW_BOLD) {
    // Controls are bound to the template IDs; only those needed later are kept. Without an open
    // project verwaltung_ stays null and each handler returns early.
    liste_ = new TSftTree(this, IDC_VAR_LISTE);
    new TButton(this, IDC_VAR_KOPIEREN);
    loeschen_ = new TButton(this, IDC_VAR_LOESCHEN);
    kommentar_ = new TEdit(this, IDC_VAR_KOMMENTAR);
    oeffnen_ = new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDC_VAR_HILFE, 3125);
    if (OffenesProjekt) {
        verwaltung_ = new TVariantenVerwaltung(*OffenesProjekt);
    }
}

TVariantenManagerDialog::~TVariantenManagerDialog() {
    // The dialog owns the manager it created; deleting null is harmless when no project was open.
    delete verwaltung_;
}

void TVariantenManagerDialog::SetupWindow() {
    TDialog::SetupWindow();
    TBaumSpalte spalte;
    // spalte.titel points into titel, so the string must live until SpaltenSetzen has taken the
    // column.
    const std::string titel = LadeText(7076);
    spalte.titel = titel.c_str();
    spalte.breite = -1;
    liste_->SpaltenSetzen(&spalte, 1);
    liste_->SchriftSetzen(schrift_);
    ListeFuellen();
    KommentarZeigen();
}

void TVariantenManagerDialog::ListeFuellen() {
    // Without a manager or project the list stays empty and delete is disabled.
    liste_->AlleLoeschen();
    if (!verwaltung_ || !OffenesProjekt) {
        loeschen_->EnableWindow(false);
        return;
    }
    for (const TProjekt* v : *OffenesProjekt->Projekte) {
        liste_->ZeileEinfuegen(-1, v->Name);
    }
    // Rows are added in the order of the project's list, so row index and variant number used by
    // Auswaehlen coincide.
    liste_->Auswaehlen(verwaltung_->Ausgewaehlt());
    // Delete is enabled under the same count that Loeschen accepts, more than one variant.
    loeschen_->EnableWindow(verwaltung_->Anzahl() > 1);
}

void TVariantenManagerDialog::KommentarZeigen() {
    kommentar_->SetText(verwaltung_ ? verwaltung_->Kommentar().c_str() : "");
    // Clearing the flag after SetText keeps the program's own filling from counting as a user edit
    // in KommentarSpeichern.
    kommentar_->ClearModify();
}

void TVariantenManagerDialog::GeaendertSetzen() {
    ProjektGeaendert = 1;
}

void TVariantenManagerDialog::KommentarSpeichern() {
    // An unchanged field writes nothing and does not mark the project as changed.
    if (!verwaltung_ || !kommentar_->IsModified()) {
        return;
    }
    verwaltung_->KommentarSetzen(kommentar_->GetTextString());
    kommentar_->ClearModify();
    GeaendertSetzen();
}

void TVariantenManagerDialog::ZeileGewaehlt() {
    if (!verwaltung_) {
        return;
    }
    const int zeile = liste_->Auswahl();
    // No row or the row already selected needs no switch, so the comment is not stored twice.
    if (zeile < 0 || zeile == verwaltung_->Ausgewaehlt()) {
        return;
    }
    // Umbenennen and KommentarSetzen work on the current variant; closing the edit and storing the
    // comment before Auswaehlen keeps them from landing on the newly chosen variant.
    NameAbbrechen();
    KommentarSpeichern();
    verwaltung_->Auswaehlen(zeile);
    ListeFuellen();
    KommentarZeigen();
}

void TVariantenManagerDialog::Kopieren() {
    if (!verwaltung_) {
        return;
    }
    NameAbbrechen();
    KommentarSpeichern();
    const TVariantenErgebnis e = verwaltung_->Kopieren();
    // Only the ten-variant limit gets a message; the other refusals end silently.
    if (e == TVariantenErgebnis::Abgelehnt) {
        if (verwaltung_->Anzahl() >= kMaxVarianten) {
            MessageBox(GetHandle(),
                       A("Sie können nicht mehr als 10 Varianten anlegen! Löschen Sie eine "
                         "Variante und wiederholen Sie den Kopiervorgang!")
                           .c_str(),
                       A("Variante kopieren").c_str(), MB_OK | MB_ICONWARNING);
        }
        return;
    }
    // A side-file failure is reported, but the variant was copied, so the project is still marked
    // changed and the list refilled.
    if (e == TVariantenErgebnis::DateienFehler) {
        MessageBox(GetHandle(), A("Datenblatt-Dateien konnten nicht kopiert werden").c_str(),
                   LadeText(7004).c_str(), MB_OK);
    }
    GeaendertSetzen();
    ListeFuellen();
    KommentarZeigen();
}

void TVariantenManagerDialog::Loeschen() {
    // The current variant is required because its name goes into the question.
    if (!verwaltung_ || verwaltung_->Anzahl() <= 1 || !OffenesProjekt->AktuellesProjekt) {
        return;
    }
    NameAbbrechen();
    KommentarSpeichern();
    // Names hold at most 29 characters, so the question fits in 250 bytes; snprintf cuts a longer
    // result.
    char text[250];
    std::snprintf(text, sizeof text,
                  A("%s löschen? Alle Daten der Variante gehen verloren.").c_str(),
                  OffenesProjekt->AktuellesProjekt->Name);
    // Answering No changes nothing, but the list and field are still refilled after the edit was
    // closed above.
    if (MessageBox(GetHandle(), text, A("Variante löschen").c_str(), MB_YESNO | MB_ICONQUESTION) ==
        IDYES) {
        if (verwaltung_->Loeschen() == TVariantenErgebnis::DateienFehler) {
            MessageBox(GetHandle(), LadeText(7072).c_str(), LadeText(7004).c_str(), MB_OK);
        }
        GeaendertSetzen();
    }
    ListeFuellen();
    KommentarZeigen();
}

void TVariantenManagerDialog::NameBeginnen() {
    if (nameEdit_ || !verwaltung_) {
        return;
    }
    // Editing starts only on the caret row when it is the selected variant and the list can give
    // its cell rectangle.
    const int zeile = liste_->Caret();
    TRect zelle;
    if (zeile < 0 || zeile != verwaltung_->Ausgewaehlt() ||
        !liste_->ZellRechteck(zeile, 0, zelle)) {
        return;
    }
    // The list stops redrawing and is told an edit is active; NameAbbrechen sends both messages
    // back with 0 and 1.
    liste_->SendMessage(WM_SETREDRAW, 0);
    liste_->SendMessage(BLM_EDITIEREN, 2);
    // The edit lies over the cell, 4 pixels higher and 8 taller, showing the current cell text.
    nameEdit_ = new TEdit(liste_, IDC_VAR_NAME, liste_->ZellText(zeile, 0).c_str(), zelle.left,
                          zelle.top - 4, zelle.Width(), zelle.Height() + 8, 80);
    nameEdit_->Attr.Style |= WS_BORDER | ES_AUTOHSCROLL;
    nameEdit_->Create();
    DialogSchriftSetzen(*nameEdit_, "MS Sans Serif", 8 * 96 / 72, true);
    // Selects the whole text so typing replaces the old name.
    nameEdit_->SetSelection(0, 0x7FFF);
    nameEdit_->SetFocus();
}

bool TVariantenManagerDialog::NameBeenden() {
    if (!nameEdit_ || !verwaltung_) {
        return true;
    }
    // The text is cut to 29 characters before the empty check; an empty name keeps the edit open
    // with focus and returns false.
    const std::string text = nameEdit_->GetTextString().substr(0, kVariantenNameLaenge);
    if (text.empty()) {
        MessageBox(GetHandle(), A("Geben Sie einen Variantennamen ein!").c_str(),
                   A("Eingabe-Prüfung").c_str(), MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        nameEdit_->SetFocus();
        return false;
    }
    // The cell shows the same cut text that Umbenennen stores.
    liste_->ZellTextSetzen(verwaltung_->Ausgewaehlt(), 0, text.c_str());
    verwaltung_->Umbenennen(text);
    GeaendertSetzen();
    NameAbbrechen();
    return true;
}

void TVariantenManagerDialog::NameAbbrechen() {
    if (!nameEdit_) {
        return;
    }
    // Focus is read before destruction, so the list gets focus back only when the edit had it.
    const bool fokus = nameEdit_->HasFocus();
    TEdit* e = nameEdit_;
    // The member is cleared before Destroy, so a NameBeenden or NameAbbrechen reached during
    // destruction finds no edit and returns.
    nameEdit_ = nullptr;
    e->Destroy();
    delete e;
    liste_->SendMessage(BLM_EDITIEREN, 0);
    liste_->SendMessage(WM_SETREDRAW, 1);
    if (fokus) {
        liste_->SetFocus();
    }
}

void TVariantenManagerDialog::Kontextmenue() {
    // WM_CANCELMODE ends any mouse capture or mode of the list before the popup takes input.
    liste_->SendMessage(WM_CANCELMODE);
    TMenu menue;
    // If menu 30 cannot be loaded no menu appears.
    if (!LoadMenu(nullptr, IDM_VARIANTEN, menue)) {
        return;
    }
    TrackPopupMenu(menue, TPM_LEFTALIGN | TPM_RIGHTBUTTON, KontextmenuePunkt(*liste_), *this);
}

void TVariantenManagerDialog::CeLoeschen(TCommandEnabler& ce) {
    // Same condition as the delete button in ListeFuellen.
    ce.Enable(verwaltung_ && verwaltung_->Anzahl() > 1);
}

void TVariantenManagerDialog::Oeffnen(bool vomKnopf) {
    // With the edit open, Enter or the button only finishes the name; focus returns to the list
    // only when the name was accepted.
    if (nameEdit_) {
        // Enter while a name is edited takes the name; the dialog stays open.
        if (NameBeenden()) {
            liste_->SetFocus();
        }
        return;
    }
    // The dialog closes only for a button click or when the Open button has focus; the comment is
    // stored first since closing has no Cancel path. Enter elsewhere moves focus to the list.
    if (vomKnopf || oeffnen_->HasFocus()) {
        KommentarSpeichern();
        CloseWindow(IDOK);
        return;
    }
    liste_->SetFocus();
}

void TVariantenManagerDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_VARIANTEN);
}

bool TVariantenManagerDialog::Find(TEreignis& e) {
    // IDOK with notification 0 covers both a click on the Open button and Enter; when only
    // checking, the event is claimed without acting.
    if (e.msg == WM_COMMAND && LOWORD(e.wParam) == IDOK && HIWORD(e.wParam) == 0) {
        if (!e.nurPruefen) {
            // A click on the button names it; Enter comes without a control.
            Oeffnen(oeffnen_->IsWindow() &&
                    e.lParam == reinterpret_cast<LPARAM>(oeffnen_->GetHandle()));
        }
        return true;
    }
    using D = TVariantenManagerDialog;
    // Built once and shared by all dialogs; Befehl maps command IDs, Freigabe the enabling of a
    // menu command, Meldung the list's notifications.
    static const TAntworten<D> tabelle =
        TAntworten<D>()
            .Befehl(IDC_VAR_KOPIEREN, &D::Kopieren)
            .Befehl(CM_VAR_KOPIEREN, &D::Kopieren)
            .Befehl(IDC_VAR_LOESCHEN, &D::Loeschen)
            .Befehl(CM_VAR_LOESCHEN, &D::Loeschen)
            .Befehl(IDC_VAR_HILFE, &D::CmHilfe)
            .Freigabe(CM_VAR_LOESCHEN, &D::CeLoeschen)
            .Meldung(IDC_VAR_LISTE, BLN_AUSWAHL, &D::ZeileGewaehlt)
            .Meldung(IDC_VAR_LISTE, BLN_ZELLE_DOPPELKLICK, &D::NameBeginnen)
            .Meldung(IDC_VAR_LISTE, BLN_EDIT_ENDE, &D::NameBeendenBefehl)
            .Meldung(IDC_VAR_LISTE, BLN_EDIT_ABBRUCH, &D::NameAbbrechen)
            .Meldung(IDC_VAR_LISTE, BLN_KONTEXT_MAUS, &D::Kontextmenue)
            .Meldung(IDC_VAR_LISTE, BLN_KONTEXT_TASTE, &D::Kontextmenue);
    // Events the table does not handle go on to the base dialog.
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}
