/*
 * Lets the user pick one component or area from each of two variants and choose between a
 * temperature-profile and a Glaser-diagram comparison. Each side has a variant combo box, a tree
 * of components with their areas beneath, an info button and two glyph buttons; index 0 of
 * Variante, Bauteil and Bereich is the left side, 1 the right. Choosing a variant refills that
 * side's tree, and every refill or tree selection reads the caret row back into Bauteil and
 * Bereich. CmOk checks that both chosen areas can show the chosen mode, and
 * BauteilVergleichOeffnen runs the dialog modally and opens the comparison window from those
 * fields. BauteilInfoAnzeigeSetzen lets a caller replace the component-info dialog with its own
 * display.
 */
#include "main/shell/vergleich_dialog.h"

#include "main/catalogues/bauteil_info.h"
#include "main/report/ansichten.h"
#include "main/resources/viruzo_bilder.h"
#include "main/shell/dialog_knoepfe.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/gesamtprojekt.h"
#include "model/physics/einfachbauteil.h"
#include "model/projekt.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/ressourcen.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/qt/steuer_eigen.h"

#include <iterator>
#include <utility>

namespace {

constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kListe = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kBaum = WS_BORDER | WS_TABSTOP | WS_VISIBLE;

// Left side uses IDs 103, 118, 104, 515 and 511, the right side 106, 117, 107, 516 and 517; radio
// buttons 113 and 101 choose the mode.
const TSteuerVorlage kSteuer[] = {
    {"STATIC", -1, "Variante", 7, 8, 40, 8, kText},
    {"COMBOBOX", 103, "", 48, 6, 150, 80, kListe},
    {"SftTree/DLL", 118, "", 7, 24, 191, 150, kBaum},
    {"BUTTON", 104, "Bauteil-Info", 7, 178, 60, 14, kKnopf},
    {"BUTTON", 515, "", 150, 178, 22, 14, kKnopf},
    {"BUTTON", 511, "", 176, 178, 22, 14, kKnopf},
    {"STATIC", -1, "Variante", 208, 8, 40, 8, kText},
    {"COMBOBOX", 106, "", 249, 6, 150, 80, kListe},
    {"SftTree/DLL", 117, "", 208, 24, 191, 150, kBaum},
    {"BUTTON", 107, "Bauteil-Info", 208, 178, 60, 14, kKnopf},
    {"BUTTON", 516, "", 351, 178, 22, 14, kKnopf},
    {"BUTTON", 517, "", 377, 178, 22, 14, kKnopf},
    {"BUTTON", -1, "Vergleich", 7, 198, 191, 26, BS_GROUPBOX | WS_VISIBLE},
    {"BUTTON", 113, "Temperaturverlauf", 14, 209, 80, 10,
     BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", 101, "Glaserdiagramm", 100, 209, 80, 10, BS_AUTORADIOBUTTON | WS_VISIBLE},
    {"BUTTON", IDOK, "OK", 223, 205, 56, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 283, 205, 56, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 343, 205, 56, 16, kKnopf},
};

// Template of the comparison dialog, 406 by 230 dialog units with an 8-point font.
const TDialogVorlage kVorlage = {IDD_BAUTEILVERGLEICH,
                                 "Vergleich Bauteile",
                                 0,
                                 0,
                                 406,
                                 230,
                                 "MS Sans Serif",
                                 8,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
                                 kSteuer,
                                 std::size(kSteuer)};

// One replacement for the whole process, empty until BauteilInfoAnzeigeSetzen is called; Info
// tests it before using it.
TBauteilInfoAnzeige& InfoAnzeige() {
    static TBauteilInfoAnzeige anzeige;
    return anzeige;
}

} // namespace

TBauteilInfoAnzeige BauteilInfoAnzeigeSetzen(TBauteilInfoAnzeige anzeige) {
    // The previous display is returned so a caller can put it back afterwards.
    TBauteilInfoAnzeige alt = std::move(InfoAnzeige());
    InfoAnzeige() = std::move(anzeige);
    return alt;
}

// The template is registered by the comma expression before the base looks up resId; the tree font
// is -MulDiv(8, 96, 72) = -11, rounded from 10.67.
TBTVergleichDialog::TBTVergleichDialog(TWindow* parent, int resId)
    : TDialog(parent, (DialogVorlageRegistrieren(nullptr, kVorlage), resId)),
      schrift_("MS Sans Serif", -MulDiv(8, 96, 72)) {
    varianten_[0] = new TComboBox(this, 103);
    varianten_[1] = new TComboBox(this, 106);
    baeume_[0] = new TSftTree(this, 118);
    baeume_[1] = new TSftTree(this, 117);
    // 104 and 107 are the info buttons; 515 and 516 get the collapse glyph, 511 and 517 the expand
    // glyph.
    for (int id : {104, 107}) {
        new TButton(this, id);
    }
    for (int id : {515, 516}) {
        new TGlyphButton(this, id, BMP_ALLE_ZUKLAPPEN);
    }
    for (int id : {511, 517}) {
        new TGlyphButton(this, id, BMP_ALLE_AUFKLAPPEN);
    }
    new TRadioButton(this, 113);
    new TRadioButton(this, 101);
    StandardKnoepfe(this);
}

TBTVergleichDialog::~TBTVergleichDialog() = default;

void TBTVergleichDialog::SetupWindow() {
    TDialog::SetupWindow();
    // Both combo boxes get the same variant names and both sides start at variant 0; with no
    // project or an empty list the sides stay null.
    TISListImp<TProjekt>* liste = OffenesProjekt ? OffenesProjekt->Projekte : nullptr;
    for (int s = 0; s < 2; ++s) {
        if (liste) {
            for (const TProjekt* v : *liste) {
                varianten_[std::size_t(s)]->AddString(v->Name);
            }
        }
        varianten_[std::size_t(s)]->SetSelIndex(0);
        Variante[std::size_t(s)] = (liste && !liste->IsEmpty()) ? (*liste)[0] : nullptr;
    }
    // Temperaturverlauf starts checked and Modus is set to 0 to match it.
    dynamic_cast<TCheckBox*>(ChildWithId(113))->SetCheck(BF_CHECKED);
    Modus = 0;
    // Both trees share the three bitmaps, a 120-wide name column and a type column, a white
    // background and the same font for rows and header.
    const TBitmap bilder[3] = {LoadBitmap(nullptr, 51), LoadBitmap(nullptr, 52),
                               LoadBitmap(nullptr, 53)};
    const TBaumSpalte spalten[2] = {{120, BL_LINKS, 0, "Bauteil / Bereich"},
                                    {-1, BL_LINKS, 0, "Typ"}};
    for (TSftTree* b : baeume_) {
        b->BilderSetzen(bilder);
        b->SpaltenSetzen(spalten, 2);
        TBaumFarben farben = b->Farben();
        farben.hintergrund = RGB(255, 255, 255);
        b->FarbenSetzen(farben);
        b->SchriftSetzen(schrift_);
        b->KopfschriftSetzen(schrift_);
    }
    for (int s = 0; s < 2; ++s) {
        BaumFuellen(s);
        Baum(s)->Aufklappen(-1, false);
    }
}

// Each component becomes a level-0 row whose type text is string 7137 plus its Bauteilart, for
// example Bauteilart 2 gives string 7139; its areas follow as level-1 rows.
void TBTVergleichDialog::BaumFuellen(int seite) {
    TSftTree* b = Baum(seite);
    b->AlleLoeschen();
    if (const TProjekt* v = Variante[std::size_t(seite)]) {
        for (const TRBauteil* t : *v->Bauteile) {
            const int r = b->ZeileEinfuegen(-1, t->Name);
            b->EbeneSetzen(r, 0);
            b->ZellTextSetzen(r, 1, LadeText(UINT(7137 + t->Bauteilart)).c_str());
            for (const TEinfachBauteil* e : t->Flaechenanteile) {
                const int z = b->ZeileEinfuegen(-1, e->Name);
                b->EbeneSetzen(z, 1);
            }
        }
    }
    // The first row is selected and gets the caret, so AuswahlLesen below starts from row 0.
    if (b->Zeilenzahl() > 0) {
        b->Auswaehlen(0);
        b->CaretSetzen(0);
    }
    AuswahlLesen(seite);
}

// Walks the rows in the order BaumFuellen built them. With component A having areas A1 and A2,
// then B: caret 0 gives A with A1, caret 2 gives A with A2, caret 3 gives B with its first area or
// null. A caret past the last row or below 0 leaves both null.
void TBTVergleichDialog::AuswahlLesen(int seite) {
    const std::size_t s = std::size_t(seite);
    Bauteil[s] = nullptr;
    Bereich[s] = nullptr;
    const TProjekt* v = Variante[s];
    if (!v || v->Bauteile->IsEmpty()) {
        return;
    }
    const int r = Baum(seite)->Caret();
    int zeile = 0;
    for (TRBauteil* t : *v->Bauteile) {
        if (zeile == r) {
            Bauteil[s] = t;
            Bereich[s] = t->Flaechenanteile.IsEmpty() ? nullptr : t->Flaechenanteile[0];
            return;
        }
        ++zeile;
        for (TEinfachBauteil* e : t->Flaechenanteile) {
            if (zeile == r) {
                Bauteil[s] = t;
                Bereich[s] = e;
                return;
            }
            ++zeile;
        }
    }
}

void TBTVergleichDialog::VarianteWaehlen(int seite) {
    const int i = varianten_[std::size_t(seite)]->GetSelIndex();
    TISListImp<TProjekt>* liste = OffenesProjekt ? OffenesProjekt->Projekte : nullptr;
    Variante[std::size_t(seite)] =
        (liste && i >= 0 && i < liste->GetItemsInContainer()) ? (*liste)[i] : nullptr;
    BaumFuellen(seite);
    Baum(seite)->Aufklappen(-1, false);
}

void TBTVergleichDialog::ModusLesen() {
    // Radio 101 checked means Glaser diagram (1); anything else means temperature profile (0).
    Modus = dynamic_cast<TCheckBox*>(ChildWithId(101))->GetCheck() == BF_CHECKED ? 1 : 0;
}

void TBTVergleichDialog::Umschalten(int seite) {
    TSftTree* b = Baum(seite);
    // The row that raised the notification is preferred; the caret is used only when there is
    // none.
    int r = b->Meldungszeile();
    if (r < 0) {
        r = b->Caret();
    }
    if (r >= 0) {
        // The row's state is inverted; whether Ctrl is held goes along as the third argument.
        b->Aufklappen(r, !b->Aufgeklappt(r), GetKeyState(VK_CONTROL) < 0);
    }
}

void TBTVergleichDialog::Info(int seite) {
    // Without a component type on that side there is nothing to show.
    TRBauteil* t = Bauteil[std::size_t(seite)];
    if (!t) {
        return;
    }
    // A set replacement is called instead of dialog 6006.
    if (InfoAnzeige()) {
        InfoAnzeige()(this, t);
        return;
    }
    TBauteilInfoDialog(this, 6006, t).Execute();
}

void TBTVergleichDialog::CmOk() {
    ModusLesen();
    // The check runs only when both sides have an area; a missing area is let through and reported
    // by BauteilVergleichOeffnen. The left side is checked first, and a side that cannot show the
    // mode keeps the dialog open.
    if (Bereich[0] && Bereich[1]) {
        const char* titel = Modus == 0 ? "Temperaturverlauf anzeigen" : "Glaserdiagramm anzeigen";
        const char* seiten[2] = {"links", "rechts"};
        for (int s = 0; s < 2; ++s) {
            const TEinfachBauteil* e = Bereich[std::size_t(s)];
            const bool moeglich = Modus == 0 ? e->TemperaturVerlaufAnzeigenMoeglich()
                                             : e->GlaserDiagrammAnzeigenMoeglich();
            if (!moeglich) {
                const std::string text =
                    std::string("Das ") + seiten[s] +
                    " ausgewählte Bauteil läßt sich nicht anzeigen.\nWählen Sie ein anderes "
                    "Bauteil bzw. einen anderen Bereich aus!";
                MessageBox(GetHandle(), Utf8NachAnsi(text).c_str(), titel,
                           MB_OK | MB_ICONEXCLAMATION);
                return;
            }
        }
    }
    TDialog::CmOk();
}

void TBTVergleichDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_BAUTEILVERGLEICH);
}

bool TBTVergleichDialog::Find(TEreignis& e) {
    using T = TBTVergleichDialog;
    // The lambda builds the table once on first use; all dialogs then share it.
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        t.Befehl(IDHELP, &T::CmHilfe)
            .Befehl(104, &T::Info0)
            .Befehl(107, &T::Info1)
            .Befehl(515, &T::Zu0)
            .Befehl(516, &T::Zu1)
            .Befehl(511, &T::Auf0)
            .Befehl(517, &T::Auf1)
            .Befehl(113, &T::ModusLesen)
            .Befehl(101, &T::ModusLesen)
            .Meldung(103, CBN_SELCHANGE, &T::Variante0)
            .Meldung(106, CBN_SELCHANGE, &T::Variante1)
            .Meldung(118, BLN_AUSWAHL, &T::Auswahl0)
            .Meldung(117, BLN_AUSWAHL, &T::Auswahl1)
            .Meldung(118, BLN_AUFKLAPPEN_MAUS, &T::Umschalten0)
            .Meldung(118, BLN_AUFKLAPPEN_TASTE, &T::Umschalten0)
            .Meldung(117, BLN_AUFKLAPPEN_MAUS, &T::Umschalten1)
            .Meldung(117, BLN_AUFKLAPPEN_TASTE, &T::Umschalten1);
        return t;
    }();
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

TWindow* BauteilVergleichOeffnen(TMDIClient& client) {
    TBTVergleichDialog dlg(&client);
    // Any result but OK opens nothing.
    if (dlg.Execute() != IDOK) {
        return nullptr;
    }
    // Both sides need a component and an area, which an empty variant or an unselected row leaves
    // null.
    if (!dlg.Bauteil[0] || !dlg.Bereich[0] || !dlg.Bauteil[1] || !dlg.Bereich[1]) {
        MessageBox(client.GetHandle(), Utf8NachAnsi("Datenblatt anzeigen nicht möglich!").c_str(),
                   "Info", MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    // offen refers to the shell's window pointer for this mode, so an open comparison of the same
    // mode is closed and that pointer cleared before the new window is made.
    TWindow*& offen = dlg.Modus == 0 ? TempVergleichWindow : GlaserVergleichWindow;
    if (auto* kind = dynamic_cast<TMDIChild*>(offen)) {
        kind->Schliessen();
        offen = nullptr;
    }
    auto* w = new TVergleichDatenWindow(client, "Bauteilvergleich-Datenblatt", dlg.Bauteil[0],
                                        dlg.Bereich[0], dlg.Bauteil[1], dlg.Bereich[1],
                                        dlg.Modus == 0 ? 13 : 14);
    // The window is created here and handed to the caller; this function keeps no pointer to it.
    w->Create();
    return w;
}
