/*
 * Builds the proofs dialog from an in-memory template and menu, registered once before the first
 * dialog is made. The EnEV and moisture checkboxes, the procedure radios and the two list-kind
 * radios drive each other's checked and enabled state in the click handlers. The two multi-select
 * lists, placed elements and types, sit in the same place, and ListenartSetzen shows only one of
 * them. After every change AuswahlLesen copies the visible list's selected rows into Auswahl and
 * AuswahlAnzahl. The caller reads those after OK; the button states come back through the transfer
 * buffer. Find dispatches commands and list notifications through a static table.
 */
#include "main/report/nachweise_dialog.h"

#include "main/shell/dialog_knoepfe.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/platziert_name.h"
#include "model/projekt.h"
#include "platform/kern/gdi.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/qt/steuer.h"
#include "platform/qt/steuer_eigen.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kGruppe = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kListe = WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kFenster = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// Positions are in dialog units. Both lists have the same rectangle; only one is shown at a time.
const TSteuerVorlage kSteuer[] = {
    {"BUTTON", -1, "Nachweise", 6, 4, 332, 74, kGruppe},
    {"BUTTON", IDC_NW_ENEV, "Nachweis nach Energieeinsparverordnung", 12, 15, 160, 10,
     kBox | WS_GROUP},
    {"BUTTON", IDC_NW_AVE, "A/Ve - Verfahren", 24, 28, 140, 10, kRadio | WS_GROUP},
    {"BUTTON", IDC_NW_VEREINFACHT, "Vereinfachter Nachweis", 24, 39, 140, 10, kRadio},
    {"BUTTON", IDC_NW_BAUTEILVERFAHREN, "Bauteilverfahren", 24, 50, 140, 10, kRadio},
    {"BUTTON", IDC_NW_EINGESCHRAENKT, "mit eingeschränkten Anforderungen", 24, 61, 140, 10, kRadio},
    {"BUTTON", IDC_NW_FEUCHTE, "Feuchtenachweis", 184, 15, 140, 10, kBox | WS_GROUP},
    {"BUTTON", IDC_NW_AUSGEWAEHLTE, "Für ausgewählte Bauteile", 196, 28, 136, 10,
     kRadio | WS_GROUP},
    {"BUTTON", IDC_NW_BEDENKLICHE, "Für alle bedenklichen Bauteile", 196, 39, 136, 10, kRadio},
    {"BUTTON", -1, "", 6, 80, 332, 122, kGruppe},
    {"BUTTON", IDC_NW_PROJEKTBAUTEILE, "Projektbauteile", 12, 89, 80, 10, kRadio | WS_GROUP},
    {"BUTTON", IDC_NW_AUFBAUTEN, "Bauteilaufbauten", 96, 89, 80, 10, kRadio},
    {"SftTree/DLL", IDC_NW_LISTE_PROJEKT, "", 12, 101, 320, 78, kListe},
    {"SftTree/DLL", IDC_NW_LISTE_AUFBAU, "", 12, 101, 320, 78, kListe},
    {"BUTTON", IDC_NW_ALLE, "Alle Bauteile auswählen", 12, 183, 92, 14, kKnopf | WS_GROUP},
    {"BUTTON", IDC_NW_KEINE, "Kein Bauteil auswählen", 110, 183, 92, 14, kKnopf},
    {"BUTTON", IDC_NW_INFO, "Bauteil-Info", 240, 183, 92, 14, kKnopf},
    {"BUTTON", IDOK, "Anzeigen", 62, 208, 62, 16, kOk | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 141, 208, 62, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 220, 208, 62, 16, kKnopf},
};
// Uses the MS Sans Serif 8 font, which SetupWindow also gives the lists.
const TDialogVorlage kVorlage = {
    IDD_NACHWEISE, "Nachweise - Dialog", 0, 0, 344, 228, "MS Sans Serif", 8, kFenster,
    kSteuer,       std::size(kSteuer)};

// Level 0 opens the popup and level 1 entries belong to it; Kontextmenue shows submenu 0.
const TMenueVorlage kMenue[] = {{0, MF_POPUP, 0, "Nachweis"},
                                {1, 0, CM_NW_INFO, "Info"},
                                {1, MF_SEPARATOR, 0, ""},
                                {1, 0, CM_NW_ALLE, "Alle Bauteile auwählen"},
                                {1, 0, CM_NW_KEINE, "Kein Bauteil auswählen"}};

// Empty until NachweisInfoSetzen sets it; Information skips rows while it is empty.
TNachweisInfo& InfoDialog() {
    static TNachweisInfo info;
    return info;
}

std::string Ansi(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

// Indexes the 9 kind names; any value outside 0..8, such as the -1 passed for a placed element
// without a type, gives an empty text.
const char* ArtName(int art) {
    return art >= 0 && art < 9 ? BauteilArtNamen[art] : "";
}

// Bounded by the array size, so a name without a terminator still ends inside it; empty when no
// facade has that number.
std::string FassadenName(const TProjekt& v, int nummer) {
    const TFassade* f = v.FassadeSuchen(nummer);
    return f ? std::string(f->Name, strnlen(f->Name, sizeof f->Name)) : std::string();
}

// A row with its texts in the columns the list has.
void Zeile(TSftTree& liste, std::initializer_list<std::string> texte) {
    // The list must not be empty, since the first text is read unchecked for the new row. Texts
    // beyond the list's columns are dropped. For example, four texts in a two-column list fill
    // only columns 0 and 1.
    auto it = texte.begin();
    const int zeile = liste.ZeileEinfuegen(-1, it->c_str());
    int spalte = 1;
    for (++it; it != texte.end(); ++it, ++spalte) {
        if (spalte < liste.Spaltenzahl()) {
            liste.ZellTextSetzen(zeile, spalte, it->c_str());
        }
    }
}

} // namespace

TNachweisInfo NachweisInfoSetzen(TNachweisInfo info) {
    // Returns the hook it replaces, so a caller can put the old one back.
    TNachweisInfo vorher = std::move(InfoDialog());
    InfoDialog() = std::move(info);
    return vorher;
}

void NachweisDialogVorlageRegistrieren() {
    // The static's initialiser runs once, so the template and menu are registered only on the
    // first call.
    static const bool fertig = [] {
        DialogVorlageRegistrieren(nullptr, kVorlage);
        MenueVorlageRegistrieren(nullptr, IDM_NACHWEIS, kMenue, std::size(kMenue));
        return true;
    }();
    (void)fertig;
}

TLayoutDialog::TLayoutDialog(TWindow* parent, TProjekt& variante, TNachweisTransfer* transfer,
                             int resId)
    : TDialog(parent, (NachweisDialogVorlageRegistrieren(), resId)), v_(variante) {
    // The transfer record follows the order in which these objects are made.
    enev_ = new TCheckBox(this, IDC_NW_ENEV);
    feuchte_ = new TCheckBox(this, IDC_NW_FEUCHTE);
    ave_ = new TRadioButton(this, IDC_NW_AVE);
    vereinfacht_ = new TRadioButton(this, IDC_NW_VEREINFACHT);
    bauteilverfahren_ = new TRadioButton(this, IDC_NW_BAUTEILVERFAHREN);
    eingeschraenkt_ = new TRadioButton(this, IDC_NW_EINGESCHRAENKT);
    ausgewaehlte_ = new TRadioButton(this, IDC_NW_AUSGEWAEHLTE);
    bedenkliche_ = new TRadioButton(this, IDC_NW_BEDENKLICHE);
    projektbauteile_ = new TRadioButton(this, IDC_NW_PROJEKTBAUTEILE);
    aufbauten_ = new TRadioButton(this, IDC_NW_AUFBAUTEN);
    projektListe_ = new TSftTree(this, IDC_NW_LISTE_PROJEKT);
    aufbauListe_ = new TSftTree(this, IDC_NW_LISTE_AUFBAU);
    info_ = new TButton(this, IDC_NW_INFO);
    StandardKnoepfe(this);
    // Without a transfer record, the button states are not copied back to a caller.
    if (transfer) {
        SetTransferBuffer(transfer, sizeof *transfer);
    }
    // Every slot starts at -1, the value read as no row.
    Auswahl.fill(-1);
}

TLayoutDialog::~TLayoutDialog() = default;

TSftTree* TLayoutDialog::SichtbareListe() const {
    return NachweisListenart == 1 ? projektListe_ : aufbauListe_;
}

bool TLayoutDialog::IstAn(int id) const {
    // A missing child, or a child that is not a TCheckBox, counts as off.
    auto* b = dynamic_cast<TCheckBox*>(ChildWithId(id));
    return b && b->GetCheck() == BF_CHECKED;
}

bool TLayoutDialog::IstFrei(int id) const {
    TWindow* w = ChildWithId(id);
    return w && w->IsWindowEnabled();
}

void TLayoutDialog::Setzen(int id, bool an) {
    if (auto* b = dynamic_cast<TCheckBox*>(ChildWithId(id))) {
        b->SetCheck(an ? BF_CHECKED : BF_UNCHECKED);
    }
}

void TLayoutDialog::Freigeben(int id, bool an) {
    if (TWindow* w = ChildWithId(id)) {
        w->EnableWindow(an);
    }
}

void TLayoutDialog::SetupWindow() {
    TDialog::SetupWindow();
    // Both lists: four and two columns, the dialog's font, white background, several rows
    // selectable.
    const TFont schrift("MS Sans Serif", -(8 * 96 / 72), 0, 0, 0, FW_NORMAL);
    const std::string projektTitel[4] = {"Name", "Kurzname", "Typ", Ansi("Hüllfläche")};
    TBaumSpalte projekt[4];
    const int projektBreiten[4] = {130, 65, 90, -1};
    for (int i = 0; i < 4; ++i) {
        projekt[i].titel = projektTitel[i].c_str();
        projekt[i].breite = projektBreiten[i];
    }
    TBaumSpalte aufbau[2];
    aufbau[0].titel = "Name";
    aufbau[0].breite = 200;
    aufbau[1].titel = "Typ";
    aufbau[1].breite = -1;
    for (TSftTree* liste : {projektListe_, aufbauListe_}) {
        liste->Mehrfachauswahl(true);
        if (liste == projektListe_) {
            liste->SpaltenSetzen(projekt, 4);
        } else {
            liste->SpaltenSetzen(aufbau, 2);
        }
        TBaumFarben farben = liste->Farben();
        farben.hintergrund = RGB(255, 255, 255);
        liste->FarbenSetzen(farben);
        liste->SchriftSetzen(schrift);
    }

    // Initial state: EnEV on, moisture off with its two options unchecked and disabled, and the
    // placed-element list shown.
    Setzen(IDC_NW_ENEV, true);
    Setzen(IDC_NW_FEUCHTE, false);
    VerfahrenZeigen();
    Setzen(IDC_NW_AUSGEWAEHLTE, false);
    Setzen(IDC_NW_BEDENKLICHE, false);
    Freigeben(IDC_NW_AUSGEWAEHLTE, false);
    Freigeben(IDC_NW_BEDENKLICHE, false);
    Setzen(IDC_NW_PROJEKTBAUTEILE, true);
    Setzen(IDC_NW_AUFBAUTEN, false);
    ListenartSetzen(1);
    // The selection is cleared once more and read again after the lists are filled. The second
    // AlleAuswaehlen selects every row of the filled list and sets AuswahlAnzahl from it.
    AlleAuswaehlen();
    Auswahl.fill(-1);
    AuswahlAnzahl = 0;
    ListenFuellen();
    AlleAuswaehlen();
    for (TSftTree* liste : {projektListe_, aufbauListe_}) {
        liste->ObersteZeileSetzen(0);
    }
}

void TLayoutDialog::VerfahrenZeigen() {
    // An option is enabled before it is checked; in aus it is unchecked before it is disabled.
    auto an = [this](int id) {
        Freigeben(id, true);
        Setzen(id, true);
    };
    auto aus = [this](int id) {
        Setzen(id, false);
        Freigeben(id, false);
    };
    // Exactly one of the four radios ends up checked for procedures 0, 1 and 2. Any other value
    // leaves the radios as they were.
    switch (v_.WelchesVerfahren()) {
    case 0:
        aus(IDC_NW_BAUTEILVERFAHREN);
        aus(IDC_NW_EINGESCHRAENKT);
        if (v_.VereinfachtesVerfahren) {
            aus(IDC_NW_AVE);
            an(IDC_NW_VEREINFACHT);
        } else {
            aus(IDC_NW_VEREINFACHT);
            an(IDC_NW_AVE);
        }
        break;
    case 1:
        aus(IDC_NW_AVE);
        aus(IDC_NW_VEREINFACHT);
        aus(IDC_NW_EINGESCHRAENKT);
        an(IDC_NW_BAUTEILVERFAHREN);
        break;
    case 2:
        aus(IDC_NW_AVE);
        aus(IDC_NW_VEREINFACHT);
        aus(IDC_NW_BAUTEILVERFAHREN);
        an(IDC_NW_EINGESCHRAENKT);
        break;
    default:
        break;
    }
}

void TLayoutDialog::ListenFuellen() {
    projektListe_->AlleLoeschen();
    // Placed elements of one type share its name: the number tells them apart.
    for (TPBauteil* b : *v_.PBauteile) {
        Zeile(*projektListe_,
              {PlatziertName(v_, *b), b->Kurzname, ArtName(b->Typ ? b->Typ->Bauteilart : -1),
               FassadenName(v_, b->FassadenNummer)});
    }
    for (TPFenster* f : *v_.PFenster) {
        Zeile(*projektListe_,
              {PlatziertName(v_, *f), f->Kurzname, "Fenster", FassadenName(v_, f->FassadenNummer)});
    }
    aufbauListe_->AlleLoeschen();
    for (TRBauteil* b : *v_.Bauteile) {
        Zeile(*aufbauListe_, {b->Name, ArtName(b->Bauteilart)});
    }
    for (TRFenster* f : *v_.Fenster) {
        Zeile(*aufbauListe_, {f->Name, "Fenster"});
    }
    // A name is read whole, with the number that sets it apart from the others of its type;
    // so is the kind of element.
    projektListe_->SpalteAufweiten(0);
    projektListe_->SpalteAufweiten(2);
    aufbauListe_->SpalteAufweiten(0);
}

void TLayoutDialog::AuswahlLesen() {
    TSftTree* liste = SichtbareListe();
    // Zeilenzahl holds the row count of the list that is shown.
    Zeilenzahl = liste->Zeilenzahl();
    // The selection list holds the first rows of a larger selection.
    const std::vector<int> zeilen = liste->AusgewaehlteZeilen();
    Auswahl.fill(-1);
    // Keeps only the first kNachweisAuswahlMax selected rows and fills the rest with -1; Info is
    // enabled only when at least one row is kept.
    AuswahlAnzahl = int(std::min<std::size_t>(zeilen.size(), kNachweisAuswahlMax));
    std::copy_n(zeilen.begin(), AuswahlAnzahl, Auswahl.begin());
    Freigeben(IDC_NW_INFO, AuswahlAnzahl > 0);
}

void TLayoutDialog::AlleAuswaehlen() {
    // Changing the selection by hand switches from "doubtful" to "chosen", since the rows are no
    // longer the doubtful set.
    if (IstAn(IDC_NW_BEDENKLICHE)) {
        Setzen(IDC_NW_AUSGEWAEHLTE, true);
        Setzen(IDC_NW_BEDENKLICHE, false);
    }
    SichtbareListe()->AuswahlSetzen(-1, true);
    AuswahlLesen();
}

void TLayoutDialog::KeineAuswaehlen() {
    if (IstAn(IDC_NW_BEDENKLICHE)) {
        Setzen(IDC_NW_AUSGEWAEHLTE, true);
        Setzen(IDC_NW_BEDENKLICHE, false);
    }
    SichtbareListe()->AuswahlSetzen(-1, false);
    AuswahlLesen();
}

void TLayoutDialog::EnEVGeklickt() {
    if (IstAn(IDC_NW_ENEV)) {
        // Turning EnEV on enables three radios. VerfahrenZeigen then sets the one that fits the
        // variant's procedure and disables the others, which can include one of these three.
        for (int id : {int(IDC_NW_AVE), int(IDC_NW_VEREINFACHT), int(IDC_NW_BAUTEILVERFAHREN)}) {
            Freigeben(id, true);
        }
        VerfahrenZeigen();
    } else {
        // Turning EnEV off unchecks and disables all four procedure radios, IDC_NW_EINGESCHRAENKT
        // included.
        for (int id : {int(IDC_NW_AVE), int(IDC_NW_VEREINFACHT), int(IDC_NW_BAUTEILVERFAHREN),
                       int(IDC_NW_EINGESCHRAENKT)}) {
            Freigeben(id, false);
            Setzen(id, false);
        }
    }
}

void TLayoutDialog::FeuchteGeklickt() {
    // Turning moisture on preselects "chosen"; turning it off unchecks and disables both options.
    const bool an = IstAn(IDC_NW_FEUCHTE);
    Freigeben(IDC_NW_AUSGEWAEHLTE, an);
    Freigeben(IDC_NW_BEDENKLICHE, an);
    Setzen(IDC_NW_AUSGEWAEHLTE, an);
    Setzen(IDC_NW_BEDENKLICHE, false);
}

void TLayoutDialog::AusgewaehlteGeklickt() {
    // Choosing an option also turns moisture on. The selection is then cleared, so the user picks
    // the rows.
    if (IstAn(IDC_NW_AUSGEWAEHLTE) && !IstAn(IDC_NW_FEUCHTE)) {
        Setzen(IDC_NW_FEUCHTE, true);
    }
    SichtbareListe()->AuswahlSetzen(-1, false);
    AuswahlLesen();
}

void TLayoutDialog::BedenklicheGeklickt() {
    if (IstAn(IDC_NW_BEDENKLICHE) && !IstAn(IDC_NW_FEUCHTE)) {
        Setzen(IDC_NW_FEUCHTE, true);
    }
    TSftTree* liste = SichtbareListe();
    liste->AuswahlSetzen(-1, false);
    // Doubtful components: those whose type's moisture verdict is 0; windows never.
    int zeile = 0;
    if (NachweisListenart == 1) {
        for (TPBauteil* b : *v_.PBauteile) {
            if (b->Typ && b->Typ->FeuchteErfuellt == 0) {
                liste->AuswahlSetzen(zeile, true);
            }
            ++zeile;
        }
    } else {
        for (TRBauteil* b : *v_.Bauteile) {
            if (b->FeuchteErfuellt == 0) {
                liste->AuswahlSetzen(zeile, true);
            }
            ++zeile;
        }
    }
    AuswahlLesen();
}

void TLayoutDialog::ListenartSetzen(int art) {
    NachweisListenart = art;
    // Kind 1 shows the placed-element list; any other value shows the type list.
    projektListe_->ShowWindow(art == 1 ? SW_SHOW : SW_HIDE);
    aufbauListe_->ShowWindow(art == 1 ? SW_HIDE : SW_SHOW);
}

void TLayoutDialog::ProjektbauteileGeklickt() {
    if (IstAn(IDC_NW_PROJEKTBAUTEILE)) {
        ListenartSetzen(1);
        AlleAuswaehlen();
    }
}

void TLayoutDialog::AufbautenGeklickt() {
    if (IstAn(IDC_NW_AUFBAUTEN)) {
        ListenartSetzen(0);
        AlleAuswaehlen();
    }
}

void TLayoutDialog::AuswahlGeaendert() {
    AuswahlLesen();
}

void TLayoutDialog::Kontextmenue() {
    TSftTree* liste = SichtbareListe();
    // Cancels any mode the list is in, such as mouse capture, before the popup takes the mouse.
    liste->SendMessage(WM_CANCELMODE);
    TMenu menue;
    // Nothing is shown when the menu or its submenu 0 cannot be loaded.
    if (!LoadMenu(nullptr, IDM_NACHWEIS, menue) || !menue.GetSubMenu(0)) {
        return;
    }
    TrackPopupMenu(*menue.GetSubMenu(0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, KontextmenuePunkt(*liste),
                   *this);
}

void TLayoutDialog::CeInfo(TCommandEnabler& ce) {
    ce.Enable(AuswahlAnzahl != 0);
}

void TLayoutDialog::Information() {
    TSftTree* liste = SichtbareListe();
    // Rows below the component count are components and the rest are windows, mapped through the
    // type of a placed element or taken as the type itself.
    const int bauteile = NachweisListenart == 1 ? v_.PBauteile->GetItemsInContainer()
                                                : v_.Bauteile->GetItemsInContainer();
    const int zeilen = liste->Zeilenzahl();
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        if (!liste->IstAusgewaehlt(zeile)) {
            continue;
        }
        TRBauteil* b = nullptr;
        TRFenster* f = nullptr;
        if (zeile < bauteile) {
            b = NachweisListenart == 1 ? (*v_.PBauteile)[zeile]->Typ : (*v_.Bauteile)[zeile];
        } else if (NachweisListenart == 1) {
            f = (*v_.PFenster)[zeile - bauteile]->Typ;
        } else {
            f = (*v_.Fenster)[zeile - bauteile];
        }
        // Rows with no type are skipped, and so is every row while no info hook is set.
        if ((!b && !f) || !InfoDialog()) {
            continue;
        }
        // The hook is called for each selected row in turn; IDCANCEL ends the loop.
        if (InfoDialog()(this, b, f) == IDCANCEL) {
            break;
        }
    }
}

void TLayoutDialog::Hilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, kNachweisHilfe);
}

void TLayoutDialog::ProjektbauteilWaehlen(int zeile) {
    // A negative row gives only the warning. A row past the placed components leaves
    // GewaehltesPBauteil as it was.
    if (zeile < 0) {
        MessageBox(GetHandle(), Ansi("Kein Projekt-Bauteil vorhanden!").c_str(),
                   Ansi("Bauteil öffnen").c_str(), MB_OK | MB_ICONWARNING);
        return;
    }
    if (zeile < v_.PBauteile->GetItemsInContainer()) {
        GewaehltesPBauteil = (*v_.PBauteile)[zeile];
    }
}

bool TLayoutDialog::Find(TEreignis& e) {
    using D = TLayoutDialog;
    // Built once on the first call and shared by all dialogs. Both lists get the same selection
    // and context-menu handlers.
    static const TAntworten<D> tabelle = [] {
        TAntworten<D> t;
        t.Befehl(IDC_NW_ALLE, &D::AlleAuswaehlen)
            .Befehl(CM_NW_ALLE, &D::AlleAuswaehlen)
            .Befehl(IDC_NW_KEINE, &D::KeineAuswaehlen)
            .Befehl(CM_NW_KEINE, &D::KeineAuswaehlen)
            .Befehl(IDC_NW_INFO, &D::Information)
            .Befehl(CM_NW_INFO, &D::Information)
            .Freigabe(CM_NW_INFO, &D::CeInfo)
            .Befehl(IDC_NW_ENEV, &D::EnEVGeklickt)
            .Befehl(IDC_NW_FEUCHTE, &D::FeuchteGeklickt)
            .Befehl(IDC_NW_AUSGEWAEHLTE, &D::AusgewaehlteGeklickt)
            .Befehl(IDC_NW_BEDENKLICHE, &D::BedenklicheGeklickt)
            .Befehl(IDC_NW_PROJEKTBAUTEILE, &D::ProjektbauteileGeklickt)
            .Befehl(IDC_NW_AUFBAUTEN, &D::AufbautenGeklickt)
            .Befehl(IDHELP, &D::Hilfe)
            .Befehl(24351, &D::Nichts)
            .Befehl(24352, &D::Nichts);
        for (UINT liste : {UINT(IDC_NW_LISTE_PROJEKT), UINT(IDC_NW_LISTE_AUFBAU)}) {
            t.Meldung(liste, BLN_AUSWAHL, &D::AuswahlGeaendert)
                .Meldung(liste, BLN_KONTEXT_MAUS, &D::Kontextmenue);
        }
        return t;
    }();
    // An event the table does not take goes on to TDialog::Find.
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}
