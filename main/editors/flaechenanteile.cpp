/*
 * Edits the area sections of a component. A list dialog shows each section's name, its distance d
 * from the reference line, whether it is a Gefach area and its share in per cent, with the sum of
 * the shares below. Sections are added, copied and changed through the modal dialog 19, which
 * works on the transfer buffer Puffer: PufferAus fills it and PufferIn reads it back. A single
 * cell can also be edited in a TEdit laid over the tree; BereichZelleFehler checks its text before
 * EditBeenden stores it. Summe follows each change by the difference, Fuellen recomputes it, and
 * the dialog closes only when it lies within 0.05 of 100.
 */
#include "main/editors/flaechenanteile.h"

#include "main/editors/bauteil_fenster.h"
#include "main/shell/bereichsfelder.h"
#include "main/shell/shell_zustand.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/qt/steuer_eigen.h"
#include "utilities/controls/valid.h"
#include "utilities/zahleingabe.h"

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <iterator>

namespace {

// Styles shared by the templates below: push buttons, left-aligned static texts without prefix
// handling, and bordered, scrolling edits.
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;

// Controls of the sections dialog: the tree list, the read-only sum with its labels, the four edit
// buttons, and OK, Abbruch and Hilfe.
const TSteuerVorlage kSteuer[] = {
    {"SftTree/DLL", IDC_FB_BAUM, "", 6, 6, 262, 110, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"STATIC", 1043, "Summe der Anteile", 140, 122, 70, 8, kText},
    {"EDIT", IDC_FB_SUMME, "", 212, 120, 40, 12, kEdit | ES_READONLY | ES_RIGHT},
    {"STATIC", 1044, "%", 256, 122, 10, 8, kText},
    {"BUTTON", IDC_FB_NEU, "Neu", 6, 120, 30, 14, kKnopf | WS_GROUP},
    {"BUTTON", IDC_FB_AENDERN, "Ändern", 38, 120, 30, 14, kKnopf},
    {"BUTTON", IDC_FB_KOPIEREN, "Kopieren", 70, 120, 32, 14, kKnopf},
    {"BUTTON", IDC_FB_LOESCHEN, "Löschen", 104, 120, 32, 14, kKnopf},
    {"BUTTON", IDOK, "OK", 276, 6, 52, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 276, 24, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 276, 42, 52, 16, kKnopf},
};

const TDialogVorlage kVorlage = {IDD_FLAECHENBEREICHE,
                                 "Flächenbereiche",
                                 0,
                                 0,
                                 334,
                                 140,
                                 "MS Sans Serif",
                                 8,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
                                 kSteuer,
                                 std::size(kSteuer)};

const TSteuerVorlage kAnteilSteuer[] = {
    {"STATIC", 110, "Bezeichnung", 8, 10, 90, 8, kText},
    {"EDIT", IDC_AA_NAME, "", 100, 8, 90, 12, kEdit | WS_GROUP},
    {"STATIC", 111, "Abstand d von Referenzlinie", 8, 26, 90, 8, kText},
    {"EDIT", IDC_AA_ABSTAND, "", 100, 24, 50, 12, kEdit},
    {"STATIC", 112, "mm", 154, 26, 20, 8, kText},
    {"STATIC", 113, "Prozentanteil", 8, 42, 90, 8, kText},
    {"EDIT", IDC_AA_ANTEIL, "", 100, 40, 50, 12, kEdit},
    {"STATIC", 114, "%", 154, 42, 20, 8, kText},
    {"BUTTON", IDC_AA_GEFACH, "Gefachbereich", 8, 58, 90, 10,
     BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDOK, "OK", 8, 76, 52, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 72, 76, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 136, 76, 52, 16, kKnopf},
};

const TDialogVorlage kAnteilVorlage = {IDD_ANTEILAENDERN,
                                       "Flächenanteil ändern",
                                       0,
                                       0,
                                       198,
                                       100,
                                       "MS Sans Serif",
                                       8,
                                       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                                           WS_VISIBLE,
                                       kAnteilSteuer,
                                       std::size(kAnteilSteuer)};

// The tree's popup: the level-0 entry is the submenu, the level-1 entries are its commands, and
// Find sends these to the same handlers as the buttons.
const TMenueVorlage kMenue[] = {
    {0, MF_POPUP, 0, "Bereiche bearbeiten"},   {1, MF_STRING, CM_FB_NEU, "Neu"},
    {1, MF_STRING, CM_FB_AENDERN, "Ändern"},   {1, MF_STRING, CM_FB_KOPIEREN, "Kopieren"},
    {1, MF_STRING, CM_FB_LOESCHEN, "Löschen"},
};

std::string Format(const char* f, double w) {
    char t[64];
    std::snprintf(t, sizeof t, f, w);
    return t;
}

// Shows a message box with a loaded text and title; without a window the box has no owner.
void Warnung(TWindow* w, UINT text, UINT titel, UINT zusatz = 0) {
    MessageBox(w ? w->GetHandle() : nullptr, LadeText(text).c_str(), LadeText(titel).c_str(),
               MB_ICONEXCLAMATION | MB_OK | zusatz);
}

} // namespace

// Both dialogs' constructors call this through the comma in their base initialiser, so the
// templates are registered before TDialog receives the resource id.
void FlaechenbereicheVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kVorlage);
    DialogVorlageRegistrieren(nullptr, kAnteilVorlage);
    MenueVorlageRegistrieren(nullptr, IDM_FLAECHENBEREICHE, kMenue, std::size(kMenue));
}

// ---- Dialog 19 ----

TAnteilAendernDialog::TAnteilAendernDialog(TWindow* parent, int resId,
                                           TAnteilAendernStruct* transfer)
    : TDialog(parent, (FlaechenbereicheVorlagenRegistrieren(), resId)) {
    // Each edit holds at most as many characters as its buffer field has bytes.
    new TEdit(this, IDC_AA_NAME, sizeof transfer->Name);
    auto* abstand = new TEdit(this, IDC_AA_ABSTAND, sizeof transfer->Abstand);
    abstand->SetValidator(new TDoubleValidator(-999, 999));
    auto* anteil = new TEdit(this, IDC_AA_ANTEIL, sizeof transfer->Anteil);
    // The share's range comes from the range table of the component fields, the same entry
    // BereichZelleFehler checks column 3 against.
    anteil->SetValidator(
        BereichsValidator(FlaechenanteilBereiche(), offsetof(TEinfachBauteilRest, Flaechenanteil)));
    new TCheckBox(this, IDC_AA_GEFACH);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);
    // The caller's buffer fills the controls; the callers read it back through PufferIn only after
    // OK.
    SetTransferBuffer(transfer, sizeof *transfer);
}

void TAnteilAendernDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_FLAECHENBEREICHE);
}

bool TAnteilAendernDialog::Find(TEreignis& e) {
    using T = TAnteilAendernDialog;
    // The table is built on the first call; Hilfe is answered here and every other event goes to
    // TDialog.
    static const TAntworten<T> tabelle = TAntworten<T>().Befehl(IDHELP, &T::CmHilfe);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- In-place check ----

std::string BereichZelleFehler(int spalte, const std::string& text) {
    // The number columns take a number or a formula; a text that is neither keeps the old
    // value and says why.
    const TZahlEingabe eingabe = ZahlEingabeLesen(text);
    // An unreadable number is refused only in columns 1 and 3; columns 0 and 2 never use the value
    // read.
    if ((spalte == 1 || spalte == 3) && !eingabe.gueltig) {
        return eingabe.meldung;
    }
    const double w = eingabe.wert;
    switch (spalte) {
    case 0:
        // An empty string means the text is accepted; a name may be anything but empty.
        return text.empty() ? LadeText(7128) : std::string();
    case 1:
        return w >= -999 && w <= 999 ? std::string() : LadeText(7488);
    case 2:
        // Column 2 takes exactly one of the two texts the rows show for Gefach and not; anything
        // else gets a message naming both.
        if (text == LadeText(7475) || text == LadeText(7476)) {
            return {};
        } else {
            char t[160];
            std::snprintf(t, sizeof t, LadeText(7490).c_str(), LadeText(7475).c_str(),
                          LadeText(7476).c_str());
            return t;
        }
    case 3: {
        // The range the readers check.
        const TWertebereich& b =
            *BereichVon(FlaechenanteilBereiche(), offsetof(TEinfachBauteilRest, Flaechenanteil));
        return ZahlMoeglich(w, b.Min, b.Max)
                   ? std::string()
                   : "Wert ist nicht im Bereich zwischen " + ZahlFuerMeldung(b.Min) + " und " +
                         ZahlFuerMeldung(b.Max) + "!";
    }
    }
    return {};
}

// ---- The sections dialog ----

TBauteilFlaechenBereicheDialog::TBauteilFlaechenBereicheDialog(TWindow* parent, int resId)
    : TDialog(parent, (FlaechenbereicheVorlagenRegistrieren(), resId)),
      schrift_("MS Sans Serif", -MulDiv(8, 96, 72)),
      kopfschrift_("MS Sans Serif", -MulDiv(8, 96, 72)) {
    baum_ = new TSftTree(this, IDC_FB_BAUM);
    new TEdit(this, IDC_FB_SUMME);
    for (int id : {IDC_FB_NEU, IDC_FB_AENDERN, IDC_FB_KOPIEREN, IDC_FB_LOESCHEN}) {
        new TButton(this, id);
    }
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);
    LoadMenu(nullptr, IDM_FLAECHENBEREICHE, menue_);
}

TBauteilFlaechenBereicheDialog::~TBauteilFlaechenBereicheDialog() = default;

void TBauteilFlaechenBereicheDialog::SetupWindow() {
    TDialog::SetupWindow();
    const std::string t0 = LadeText(7473), t2 = LadeText(7474);
    // Columns: name, distance d, the Gefach text and the share; each row is headed by its section
    // number.
    const TBaumSpalte spalten[4] = {{100, BL_LINKS, 0, t0.c_str()},
                                    {50, BL_RECHTS, 0, "d [mm]"},
                                    {76, BL_MITTE, 0, t2.c_str()},
                                    {-1, BL_RECHTS, 0, "%"}};
    baum_->SpaltenSetzen(spalten, 4);
    baum_->KopfschriftSetzen(kopfschrift_);
    baum_->SchriftSetzen(schrift_);
    baum_->ZeilenkopfTitel("Nr");
    TBaumFarben farben = baum_->Farben();
    farben.hintergrund = 0xFFFFFF;
    baum_->FarbenSetzen(farben);
    // With no sections, OK, Kopieren, Ändern and Löschen are off from the start and only Neu
    // works.
    Fuellen();
    if (Bereiche.IsEmpty()) {
        KnoepfeFreigeben(false);
    }
}

void TBauteilFlaechenBereicheDialog::ZeileSetzen(int zeile, const TEinfachBauteil& b,
                                                 bool einfuegen) {
    // Fuellen and NeuerBereich pass -1 for a new row; Aendern reinserts at the row it deleted. An
    // inserted row already carries the name, so cell 0 is rewritten only for a row kept in place.
    const int r = einfuegen ? baum_->ZeileEinfuegen(zeile, b.Name) : zeile;
    if (!einfuegen) {
        baum_->ZellTextSetzen(r, 0, b.Name);
    }
    // Rows are headed 1 to n for BereichNr 0 to n-1.
    baum_->ZeilenkopfSetzen(r, std::to_string(b.BereichNr + 1).c_str());
    baum_->ZellTextSetzen(r, 1, Format("%2.1lf", b.AbstandReferenzlinie).c_str());
    baum_->ZellTextSetzen(r, 2, LadeText(b.Gefach ? 7475 : 7476).c_str());
    baum_->ZellTextSetzen(r, 3, Format("%3.2lf", b.Flaechenanteil).c_str());
}

// Rebuilds the tree and Summe from Bereiche alone, so the running sum starts afresh here. The
// selection is restored only when Auswahl still names a row.
void TBauteilFlaechenBereicheDialog::Fuellen() {
    baum_->AlleLoeschen();
    Summe = 0;
    for (const TEinfachBauteil* b : Bereiche) {
        ZeileSetzen(-1, *b, true);
        Summe += b->Flaechenanteil;
    }
    if (Auswahl >= 0 && Auswahl < Bereiche.GetItemsInContainer()) {
        baum_->Auswaehlen(Auswahl);
        baum_->CaretSetzen(Auswahl);
    }
    SummeZeigen();
}

void TBauteilFlaechenBereicheDialog::SummeZeigen() {
    static_cast<TEdit*>(ChildWithId(IDC_FB_SUMME))->SetText(Format("%3.2lf", Summe).c_str());
}

void TBauteilFlaechenBereicheDialog::KnoepfeFreigeben(bool an) {
    // Neu stays enabled while OK goes off with the others, so an empty list cannot be confirmed.
    for (int id : {int(IDOK), int(IDC_FB_KOPIEREN), int(IDC_FB_AENDERN), int(IDC_FB_LOESCHEN)}) {
        ChildWithId(id)->EnableWindow(an);
    }
}

void TBauteilFlaechenBereicheDialog::PufferAus(const TEinfachBauteil& b) {
    // Starts from an empty buffer so that no text of an earlier section stays in a field. The
    // distance is written without decimals, the share with two.
    Puffer = TAnteilAendernStruct();
    TextKopieren(Puffer.Name, sizeof Puffer.Name, b.Name);
    std::snprintf(Puffer.Abstand, sizeof Puffer.Abstand, "%1.0lf", b.AbstandReferenzlinie);
    std::snprintf(Puffer.Anteil, sizeof Puffer.Anteil, "%3.2lf", b.Flaechenanteil);
    Puffer.Gefach = b.Gefach ? 1 : 0;
}

void TBauteilFlaechenBereicheDialog::PufferIn(TEinfachBauteil& b) {
    TextKopieren(b.Name, sizeof b.Name, Puffer.Name);
    // strnlen bounds each read by its field, so a field filled to its last byte is still read
    // within it.
    b.AbstandReferenzlinie =
        ZahlAusEingabe(std::string(Puffer.Abstand, strnlen(Puffer.Abstand, sizeof Puffer.Abstand)));
    b.Flaechenanteil =
        ZahlAusEingabe(std::string(Puffer.Anteil, strnlen(Puffer.Anteil, sizeof Puffer.Anteil)));
    b.Gefach = Puffer.Gefach ? 1 : 0;
}

// Takes ownership of b: it is deleted when the dialog is cancelled and added to Bereiche on OK.
// Number, default share and default name overwrite what b held, so a copy keeps only its distance
// and Gefach.
void TBauteilFlaechenBereicheDialog::NeuerBereich(TEinfachBauteil* b, UINT titel) {
    const int anzahl = Bereiche.GetItemsInContainer();
    b->BereichNr = int16_t(anzahl);
    // The default share fills the sum up to 100: with sections summing to 70 %, the new one
    // proposes 30.
    b->Flaechenanteil = 100 - Summe;
    char name[64];
    // The default name is the loaded format filled with the section's position counted from 1.
    std::snprintf(name, sizeof name, LadeText(7481).c_str(), anzahl + 1);
    TextKopieren(b->Name, sizeof b->Name, name);
    SummeZeigen();
    PufferAus(*b);
    TAnteilAendernDialog dlg(this, IDD_ANTEILAENDERN, &Puffer);
    dlg.SetCaption(LadeText(titel).c_str());
    if (dlg.Execute() != IDOK) {
        delete b;
        return;
    }
    // Summe and Bereiche change only after OK, so a cancelled section leaves both as they were.
    Geaendert = 1;
    PufferIn(*b);
    Summe += b->Flaechenanteil;
    Bereiche.Add(b);
    // A new section is last, so its number is also its row index.
    Auswahl = b->BereichNr;
    ZeileSetzen(-1, *b, true);
    baum_->Auswaehlen(Auswahl);
    baum_->CaretSetzen(Auswahl);
    SummeZeigen();
}

void TBauteilFlaechenBereicheDialog::Neu() {
    // The buttons are switched on for the first section and off again when it was cancelled.
    if (Bereiche.IsEmpty()) {
        KnoepfeFreigeben(true);
    }
    NeuerBereich(new TEinfachBauteil, 7482);
    if (Bereiche.IsEmpty()) {
        KnoepfeFreigeben(false);
    }
}

void TBauteilFlaechenBereicheDialog::Kopieren() {
    const int r = baum_->Caret();
    // Copying and changing act on the caret row; without a valid one they warn and do nothing.
    if (r < 0 || r >= Bereiche.GetItemsInContainer()) {
        Warnung(this, 7485, 7484);
        return;
    }
    NeuerBereich(new TEinfachBauteil(*Bereiche[r]), 7483);
}

void TBauteilFlaechenBereicheDialog::Aendern() {
    const int r = baum_->Caret();
    if (r < 0 || r >= Bereiche.GetItemsInContainer()) {
        Warnung(this, 7485, 7484);
        return;
    }
    TEinfachBauteil* b = Bereiche[r];
    PufferAus(*b);
    TAnteilAendernDialog dlg(this, IDD_ANTEILAENDERN, &Puffer);
    dlg.SetCaption(LadeText(7484).c_str());
    if (dlg.Execute() != IDOK) {
        return;
    }
    // The sum moves by the difference of old and new share: a section changed from 20 % to 35 %
    // raises a sum of 100 to 115.
    Summe -= b->Flaechenanteil;
    PufferIn(*b);
    Summe += b->Flaechenanteil;
    // The row is replaced by deleting it and reinserting it at the same place.
    baum_->ZeileLoeschen(r);
    ZeileSetzen(r, *b, true);
    baum_->Auswaehlen(r);
    baum_->CaretSetzen(r);
    SummeZeigen();
    Geaendert = 1;
}

void TBauteilFlaechenBereicheDialog::Loeschen() {
    const int anzahl = Bereiche.GetItemsInContainer();
    if (anzahl == 0) {
        Warnung(this, 7487, 7486);
        return;
    }
    const int r = baum_->Caret();
    // A caret outside the list leaves everything as it is, without a message.
    if (r < 0 || r >= anzahl) {
        return;
    }
    TEinfachBauteil* b = Bereiche[r];
    char frage[200];
    std::snprintf(frage, sizeof frage, LadeText(7480).c_str(), b->Name);
    // Cancel in the question keeps the section.
    if (MessageBox(GetHandle(), frage, LadeText(7479).c_str(), MB_ICONEXCLAMATION | MB_OKCANCEL) ==
        IDCANCEL) {
        return;
    }
    const int nummer = b->BereichNr;
    Bereiche.Destroy(b);
    Geaendert = 1;
    // Sections above the deleted one move down by one, so the numbers stay 0 to n-1 without a gap:
    // deleting 1 of 0, 1, 2 renumbers 2 to 1.
    for (TEinfachBauteil* e : Bereiche) {
        if (e->BereichNr > nummer) {
            --e->BereichNr;
        }
    }
    // The diagram windows of the highest section would show one that is no longer there.
    if (Bauteil) {
        // anzahl - 1 is the highest section number before the deletion.
        AbschnittFensterSchliessen(*Bauteil, anzahl - 1);
    }
    // Fuellen recomputes Summe without the deleted share and selects the first row, if there is
    // one.
    Auswahl = Bereiche.IsEmpty() ? -1 : 0;
    Fuellen();
    if (Bereiche.IsEmpty()) {
        // An empty list shows no sum rather than 0.00.
        static_cast<TEdit*>(ChildWithId(IDC_FB_SUMME))->SetText("");
        KnoepfeFreigeben(false);
    }
}

void TBauteilFlaechenBereicheDialog::AuswahlGeaendert() {
    // Keeps the caret, which the commands act on, and Auswahl on the selected row.
    const int r = baum_->Auswahl();
    if (r >= 0) {
        baum_->CaretSetzen(r);
        Auswahl = r;
    }
}

void TBauteilFlaechenBereicheDialog::EditBeginnen() {
    // Only one cell is edited at a time; a double-click while an edit is open is ignored.
    if (ZellEdit) {
        return;
    }
    const int r = baum_->Caret();
    const int s = baum_->Klickspalte();
    // Rows outside the list and columns outside 0 to 3 take no edit.
    if (r < 0 || r >= Bereiche.GetItemsInContainer() || s < 0 || s > 3) {
        return;
    }
    // The cell is scrolled into view before its rectangle is taken, so the edit lands over it;
    // without a rectangle no edit opens.
    baum_->ZeileZeigen(r);
    baum_->SpalteZeigen(s);
    TRect zelle;
    if (!baum_->ZellRechteck(r, s, zelle)) {
        return;
    }
    EditZeile = r;
    EditSpalte = s;
    // This is undone by EditEntfernen when the edit goes.
    baum_->EditierenSetzen(true);
    // A section's name takes no more than its record holds.
    ZellEdit =
        new TEdit(baum_, IDC_FB_ZELLEDIT, baum_->ZellText(r, s).c_str(), zelle.left, zelle.top,
                  zelle.Width(), zelle.Height(), s == 0 ? UINT(sizeof TEinfachBauteil::Name) : 80u);
    ZellEdit->Attr.Style |= WS_BORDER | ES_AUTOHSCROLL;
    // BereichZelleFehler still checks the finished text, column 3 against the range table rather
    // than 0 to 100.
    if (s == 1) {
        ZellEdit->SetValidator(new TDoubleValidator2(-999, 999));
    } else if (s == 3) {
        ZellEdit->SetValidator(new TDoubleValidator2(0, 100));
    }
    ZellEdit->Create();
    // The whole text is selected, so typing replaces it.
    ZellEdit->SetSelection(0, 0x7FFF);
    ZellEdit->SetFocus();
}

void TBauteilFlaechenBereicheDialog::EditEntfernen() {
    // ZellEdit is cleared before the edit is destroyed, so a handler reached meanwhile finds no
    // edit open.
    TEdit* e = ZellEdit;
    ZellEdit = nullptr;
    e->Destroy();
    delete e;
    baum_->EditierenSetzen(false);
}

bool TBauteilFlaechenBereicheDialog::EditBeenden() {
    if (!ZellEdit) {
        return true;
    }
    // The text is cut to 79 characters before the check, so the check and the stored value see the
    // same text.
    std::string text = ZellEdit->GetTextString().substr(0, 79);
    const std::string fehler = BereichZelleFehler(EditSpalte, text);
    if (!fehler.empty()) {
        MessageBox(nullptr, fehler.c_str(), LadeText(7106).c_str(),
                   MB_ICONEXCLAMATION | MB_OK | MB_TASKMODAL);
        ZellEdit->SetFocus();
        // A refused text keeps the edit open with the focus, and the false result keeps CmOk from
        // moving the focus to the tree.
        return false;
    }
    const int r = EditZeile;
    const int s = EditSpalte;
    EditEntfernen();
    // If the row is gone by now, the text is dropped.
    if (r < 0 || r >= Bereiche.GetItemsInContainer()) {
        return true;
    }
    TEinfachBauteil* b = Bereiche[r];
    const double w = ZahlEingabeLesen(text).wert;
    if (s == 1 || s == 3) {
        // Number columns show the value read, so a formula is shown as its number.
        text = ZahlAlsEingabe(w);
    }
    switch (s) {
    case 0:
        // The name field holds 29 characters: a longer name is cut, and the row shows what
        // was kept.
        TextKopieren(b->Name, sizeof b->Name, text);
        text = b->Name;
        break;
    case 1:
        b->AbstandReferenzlinie = w;
        break;
    case 2:
        // Any text but the first Gefach text stores not-Gefach; the check has already limited the
        // text to the two choices.
        b->Gefach = text == LadeText(7475) ? 1 : 0;
        break;
    case 3:
        // Summe moves by the difference and is shown at once, so the sum line follows each cell
        // edit.
        Summe += w - b->Flaechenanteil;
        b->Flaechenanteil = w;
        SummeZeigen();
        break;
    }
    baum_->ZellTextSetzen(r, s, text.c_str());
    Geaendert = 1;
    return true;
}

void TBauteilFlaechenBereicheDialog::EditAbbrechen() {
    if (!ZellEdit) {
        return;
    }
    // The focus returns to the tree only if the edit had it; a focus the user moved elsewhere
    // stays there.
    const bool fokus = ZellEdit->HasFocus();
    EditEntfernen();
    if (fokus) {
        baum_->SetFocus();
    }
}

void TBauteilFlaechenBereicheDialog::Menue() {
    // WM_CANCELMODE ends any mouse mode of the tree before the popup is tracked.
    baum_->SendMessage(WM_CANCELMODE);
    if (TMenu* popup = menue_.GetSubMenu(0)) {
        // The popup opens at the point KontextmenuePunkt gives for the tree and sends its commands
        // to this dialog.
        TrackPopupMenu(*popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, KontextmenuePunkt(*baum_), *this);
    }
}

bool TBauteilFlaechenBereicheDialog::CanClose() {
    // The shares must add up to 100 within 0.05: a sum of 99.96 closes, 99.9 warns and keeps the
    // dialog open.
    if (Summe >= 99.95 && Summe <= 100.05) {
        return TDialog::CanClose();
    }
    Warnung(this, 7478, 7477);
    return false;
}

void TBauteilFlaechenBereicheDialog::CmOk() {
    // Enter while a cell is edited ends the edit; the dialog stays.
    if (ZellEdit) {
        if (EditBeenden()) {
            baum_->SetFocus();
        }
        return;
    }
    // The selected row becomes Auswahl and the caret before closing, so the caller reads the
    // selection as it was left.
    const int r = baum_->Auswahl();
    if (r >= 0) {
        baum_->CaretSetzen(r);
        Auswahl = r;
    }
    TDialog::CmOk();
}

void TBauteilFlaechenBereicheDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_FLAECHENBEREICHE);
}

bool TBauteilFlaechenBereicheDialog::Find(TEreignis& e) {
    using T = TBauteilFlaechenBereicheDialog;
    // Buttons and menu commands of the same name share a handler; the tree's notifications drive
    // selection, cell editing and the popup.
    static const TAntworten<T> tabelle =
        TAntworten<T>()
            .Befehl(IDHELP, &T::CmHilfe)
            .Befehl(IDC_FB_NEU, &T::Neu)
            .Befehl(CM_FB_NEU, &T::Neu)
            .Befehl(IDC_FB_KOPIEREN, &T::Kopieren)
            .Befehl(CM_FB_KOPIEREN, &T::Kopieren)
            .Befehl(IDC_FB_AENDERN, &T::Aendern)
            .Befehl(CM_FB_AENDERN, &T::Aendern)
            .Befehl(IDC_FB_LOESCHEN, &T::Loeschen)
            .Befehl(CM_FB_LOESCHEN, &T::Loeschen)
            .Meldung(IDC_FB_BAUM, BLN_AUSWAHL, &T::AuswahlGeaendert)
            .Meldung(IDC_FB_BAUM, BLN_ZELLE_DOPPELKLICK, &T::EditBeginnen)
            .Meldung(IDC_FB_BAUM, BLN_EDIT_ABBRUCH, &T::EditAbbrechen)
            .Meldung(IDC_FB_BAUM, BLN_EDIT_ENDE, &T::CmEditEnde)
            .Meldung(IDC_FB_BAUM, BLN_KONTEXT_MAUS, &T::Menue);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}
