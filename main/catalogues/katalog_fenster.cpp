/*
 * Builds the catalogue browsers' shared base: the frame size read from and written to gebplan.ini,
 * the dialog that moves its controls as the frame grows, and the browser core for choosing
 * catalogue and group. A frame is built with its dialog and takes its size from the stored
 * rectangle, never below the default. The dialog's SetupWindow maps the layout table into layout_,
 * which Layouten later shifts by the growth over the default size. Catalogue and group changes set
 * the insert and user buttons before they refill the list.
 */
#include "main/catalogues/katalog_fenster.h"

#include "main/shell/katalog_dateifehler.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "platform/kern/profile.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer.h"
#include "utilities/profilwerte.h"

#include <algorithm>
#include <cstring>

const char* DateiFensterSchluessel(int art) {
    switch (art) {
    case DATEIFENSTER_BAUSTOFFWAHL:
        return "BaustoffWahlWindow";
    case DATEIFENSTER_FENSTER:
        return "FensterDateiWindow";
    case DATEIFENSTER_BAUSTOFF:
        return "BaustoffDateiWindow";
    case DATEIFENSTER_BAUTEIL:
        return "BauteilDateiWindow";
    }
    return "";
}

std::string KatalogEntwurfHinweis(const std::vector<std::string>& namen) {
    if (namen.empty()) {
        return {};
    }
    std::string liste;
    for (const std::string& n : namen) {
        // Names are turned into UTF-8 to join them with the quote marks and text, and the whole
        // line goes back to Windows-1252; {"A", "B"} gives „A“, „B“ with the plural wording.
        liste += (liste.empty() ? "„" : ", „") + AnsiNachUtf8(n) + "“";
    }
    return Utf8NachAnsi("\n\nDie ungespeicherten Änderungen " +
                        std::string(namen.size() == 1 ? "im geöffneten Editor von "
                                                      : "in den geöffneten Editoren von ") +
                        liste + " gehen verloren.");
}

bool KatalogGrosseSchrift() {
    return SystemSchriftHoehe() > 18;
}

TSize KatalogStandardgroesse(bool gross) {
    return gross ? TSize(720, 600) : TSize(540, 450);
}

TSize KatalogFenstergroesse(const char* gespeichert, bool gross) {
    if (!gespeichert || !gespeichert[0]) {
        return KatalogStandardgroesse(gross);
    }
    char puffer[31];
    // The 31-byte buffer cuts a longer stored text to 30 characters before parsing;
    // "10,20,550,470" gives 540 x 450, and a right edge left of the left edge gives width 0.
    TextKopieren(puffer, sizeof puffer, gespeichert);
    TRect r;
    ProfileParseRectangle(puffer, r);
    // Computed wide and cut to 0 .. 16384 pixels: a hand-edited rectangle cannot overflow.
    auto mass = [](long long a, long long b) { return int(std::clamp(b - a, 0LL, 16384LL)); };
    return TSize(mass(r.left, r.right), mass(r.top, r.bottom));
}

TSize KatalogWachstum(int breite, int hoehe, bool gross) {
    // With the small font a client area of 632 x 523 gives a growth of 100 x 100; anything smaller
    // gives a negative growth.
    return gross ? TSize(breite - 712, hoehe - 568) : TSize(breite - 532, hoehe - 423);
}

// ---- TDateiDialog ----

TDateiDialog::TDateiDialog(TWindow* parent, int resourceId)
    : TDialog(parent, resourceId), schrift_("MS Sans Serif", -MulDiv(8, 96, 72)) {}

// 8 points at 96 dots per inch is MulDiv(8, 96, 72) = 11 pixels, passed negated.
TDateiDialog::TDateiDialog(TWindow* parent, const TDialogVorlage& vorlage)
    : TDialog(parent, vorlage), schrift_("MS Sans Serif", -MulDiv(8, 96, 72)) {}

TDateiDialog::~TDateiDialog() = default;

TControl* TDateiDialog::Steuer(int id) const {
    // Null when there is no child with that id or it is no control.
    return dynamic_cast<TControl*>(ChildWithId(id));
}

void TDateiDialog::CmOk() {
    // A dialog hosted in an MDI child frame closes the frame instead of ending on its own; outside
    // a frame it ends as a plain dialog.
    if (auto* rahmen = dynamic_cast<TMDIChild*>(Rahmen)) {
        rahmen->Schliessen();
    } else {
        TDialog::CmOk();
    }
}

void TDateiDialog::RechtsAusrichten(int breite, int, const TRect* rechtecke, int index, int rand,
                                    TRect& ergebnis) {
    const TRect& r = rechtecke[index];
    // With breite 500, rand 8 and a 75-pixel-wide rectangle, the result spans 417 to 492.
    ergebnis.right = breite - rand;
    ergebnis.left = ergebnis.right - r.Width();
    ergebnis.top = r.top;
    ergebnis.bottom = r.bottom;
}

const std::vector<TKatalogLayout>& TDateiDialog::LayoutTabelle() const {
    static const std::vector<TKatalogLayout> keine;
    return keine;
}

void TDateiDialog::SetupWindow() {
    TDialog::SetupWindow();
    // Cleared first so that a second setup does not append; layout_[i] belongs to
    // LayoutTabelle()[i] by index.
    layout_.clear();
    for (const TKatalogLayout& l : LayoutTabelle()) {
        TRect r = l.vorlage;
        MapDialogRect(r);
        layout_.push_back(r);
    }
}

void TDateiDialog::Layouten(int w, int h) {
    // Sizes that arrive before layoutBereit_ is set are ignored, since layout_ may not hold the
    // mapped rectangles yet.
    if (!layoutBereit_) {
        return;
    }
    const TSize d = KatalogWachstum(w, h, KatalogGrosseSchrift());
    // An odd growth is halved with truncation, so a growth of 101 moves the half-step controls by
    // 50.
    const int halb = d.cx / 2;
    const auto& tabelle = LayoutTabelle();
    for (std::size_t i = 0; i < tabelle.size() && i < layout_.size(); ++i) {
        TWindow* s = ChildWithId(tabelle[i].id);
        if (!s) {
            continue;
        }
        const TKatalogLayout& l = tabelle[i];
        TRect r = layout_[i];
        // Each control starts from its mapped template rectangle, not its present position, so
        // repeated sizes do not add up; with a growth of 100 x 100 a control with rechts 2 and
        // runter set moves 50 right and 50 down.
        const int x = l.rechts == 1 ? d.cx : l.rechts == 2 ? halb : 0;
        r.left += x;
        r.right += x + (l.breiter == 1 ? d.cx : l.breiter == 2 ? halb : 0);
        if (l.hoeher) {
            r.bottom += d.cy;
        }
        if (l.runter) {
            r.top += d.cy / 2;
            r.bottom += d.cy / 2;
        }
        s->SetWindowPos(nullptr, r, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void TDateiDialog::EvSize(UINT sizeType, const TSize& size) {
    TDialog::EvSize(sizeType, size);
    // A minimized frame is not laid out, so the controls keep their places until it is restored.
    if (sizeType != SIZE_MINIMIZED) {
        Layouten(size.cx, size.cy);
    }
}

void TDateiDialog::ListeEinrichten(TSftTree& liste) {
    liste.ZeilenkopfBreite(0);
    liste.SchriftSetzen(schrift_);
    liste.KopfschriftSetzen(schrift_);
    liste.Mehrfachauswahl(true);
    TBaumFarben farben = liste.Farben();
    farben.hintergrund = 0xFFFFFF;
    liste.FarbenSetzen(farben);
}

bool TDateiDialog::Geprueft(int id) const {
    auto* c = dynamic_cast<TCheckBox*>(ChildWithId(id));
    return c && c->GetCheck() == BF_CHECKED;
}

int TDateiDialog::ErsterGeprueft(const int* ids, int anzahl) const {
    for (int i = 0; i < anzahl; ++i) {
        if (Geprueft(ids[i])) {
            return i;
        }
    }
    return -1;
}

int TDateiDialog::GewaehlterKatalog(const int* knoepfe) const {
    // Only the first four ids are looked at; with none checked, -2 lets no catalogue pass.
    const int i = ErsterGeprueft(knoepfe, 4);
    return i >= 0 ? i : -2;
}

void TDateiDialog::EinfuegenNachGruppe(int id, int datenbank, int gruppe) {
    // Outside the user's catalogue a chosen group leaves the button as it is; only "all groups"
    // always disables it.
    if (gruppe == 0) {
        Freigeben(id, false);
    } else if (EinfuegenErlaubt(datenbank, gruppe)) {
        Freigeben(id, true);
    }
}

int TDateiDialog::GewaehlteGruppe() const {
    auto* l = kern_.gruppen ? dynamic_cast<TListBox*>(ChildWithId(kern_.gruppen)) : nullptr;
    const int i = l ? l->GetSelIndex() : 0;
    // No selection (a negative index) counts as group 0, all groups.
    return i < 0 ? 0 : i;
}

void TDateiDialog::GruppenlisteFuellen(const std::vector<std::string>& zeilen) {
    auto* l = dynamic_cast<TListBox*>(ChildWithId(kern_.gruppen));
    if (!l) {
        return;
    }
    // Rows are appended to what the list already holds, so the list is filled once.
    for (const std::string& z : zeilen) {
        l->AddString(z.c_str());
    }
    l->SetSelIndex(0);
}

void TDateiDialog::GruppeWechseln() {
    if (kern_.einfuegen) {
        // The insert button is set before the refill, so it follows the new group even while the
        // list is being rebuilt.
        EinfuegenNachGruppe(kern_.einfuegen, GewaehlteDatenbank(), GewaehlteGruppe());
    }
    ListeFuellen();
}

void TDateiDialog::DatenbankWechseln() {
    const bool anwender = GewaehlteDatenbank() == 2;
    if (kern_.einfuegen) {
        // Where there are groups, a new record needs one.
        Freigeben(kern_.einfuegen, anwender && (!kern_.gruppen || GewaehlteGruppe() != 0));
    }
    // Each button named as the user's own is enabled only in catalogue 2.
    for (int id : kern_.anwender) {
        Freigeben(id, anwender);
    }
    ListeFuellen();
}

void TDateiDialog::Doppelklick() {
    // Outside the user's catalogue a double click opens nothing, since those records cannot be
    // changed.
    if (GewaehlteDatenbank() == 2) {
        Aendern();
    }
}

void TDateiDialog::Menue() {
    if (liste_) {
        Popup(menue_, *liste_);
    }
}

void TDateiDialog::CeEinfuegen(TCommandEnabler& ce) {
    ce.Enable(kern_.gruppen ? EinfuegenErlaubt(GewaehlteDatenbank(), GewaehlteGruppe())
                            : GewaehlteDatenbank() == 2);
}

void TDateiDialog::CeAnwender(TCommandEnabler& ce) {
    ce.Enable(GewaehlteDatenbank() == 2);
}

void TDateiDialog::Pruefen(int id, bool an) {
    if (auto* c = dynamic_cast<TCheckBox*>(ChildWithId(id))) {
        c->SetCheck(an ? BF_CHECKED : BF_UNCHECKED);
    }
}

std::string TDateiDialog::EditText(int id) const {
    auto* e = dynamic_cast<TEdit*>(ChildWithId(id));
    return e ? e->GetTextString() : std::string();
}

void TDateiDialog::Freigeben(int id, bool an) {
    if (TWindow* s = ChildWithId(id)) {
        s->EnableWindow(an);
    }
}

int TDateiDialog::Meldung(UINT text, UINT titel, UINT art) {
    return MessageBox(GetHandle(), LadeText(text).c_str(), LadeText(titel).c_str(), art);
}

int TDateiDialog::SpeicherfehlerMelden(UINT text, UINT titel, const TDateiFehler& fehler,
                                       const std::string& pfad) {
    return KatalogSpeicherfehlerMelden(GetHandle(), LadeText(text), LadeText(titel), pfad, fehler);
}

void TDateiDialog::KriterienZuruecksetzen(
    std::initializer_list<int> schalter, std::initializer_list<std::pair<int, const char*>> edits) {
    // Every edit id given must name an edit control of the template, since it is cast and used
    // without a check.
    for (int id : schalter) {
        Pruefen(id, false);
    }
    for (const auto& [id, text] : edits) {
        static_cast<TEdit*>(ChildWithId(id))->SetText(text);
        ChildWithId(id)->EnableWindow(false);
    }
}

void TDateiDialog::Kriterium(int check, std::initializer_list<std::pair<int, const char*>> edits) {
    const bool an = Geprueft(check);
    for (const auto& [id, text] : edits) {
        auto* e = static_cast<TEdit*>(ChildWithId(id));
        if (an) {
            e->EnableWindow(true);
        } else {
            e->SetText(text);
            e->EnableWindow(false);
        }
    }
    // Turning a switch on only frees the edits; turning it off loosens the filter, so the list is
    // refilled at once.
    if (!an) {
        ListeFuellen();
    }
}

void TDateiDialog::SuchenStandard() {
    // While a criterion edit has the focus, Enter presses Search; SuchenAus gives Enter back to
    // IDOK.
    SendMessage(DM_SETDEFID, IDC_KATALOG_SUCHEN);
}

void TDateiDialog::SuchenAus() {
    SendMessage(DM_SETDEFID, IDOK);
}

void TDateiDialog::Popup(TMenu& menue, TWindow& liste) {
    // The list first drops its mouse capture, so the popup gets the following clicks.
    liste.SendMessage(WM_CANCELMODE);
    if (TMenu* popup = menue.GetSubMenu(0)) {
        TrackPopupMenu(*popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, KontextmenuePunkt(liste), *this);
    }
}

void TDateiDialog::SpaltenbreitenLesen(const char* schluessel, const char* vorgabe, int* breiten,
                                       int anzahl) {
    char puffer[kProfilWertLaenge];
    GetPrivateProfileString("Einstellungen", schluessel, vorgabe, puffer, sizeof puffer,
                            kGebplanIni);
    ProfileParseIntegers(puffer, breiten, anzahl);
}

void TDateiDialog::SpaltenbreitenAnwenden(const int* breiten, int anzahl) {
    // A first width of 0 or less means nothing usable was stored, and the list keeps its own
    // widths.
    if (breiten[0] > 0) {
        for (int i = 0; i < anzahl; ++i) {
            liste_->SpaltenbreiteSetzen(i, breiten[i]);
        }
    }
}

void TDateiDialog::EinstellungenSchreiben(const char* spaltenSchluessel, int spalten,
                                          const char* rechteckSchluessel) {
    std::vector<int> breiten = liste_->Spaltenbreiten();
    // Padded with zeros or cut to the column count, so the stored text always has spalten numbers.
    breiten.resize(std::size_t(spalten), 0);
    char puffer[kProfilWertLaenge];
    ProfileMakeIntegers(puffer, sizeof puffer, breiten.data(), unsigned(spalten));
    WritePrivateProfileString("Einstellungen", spaltenSchluessel, puffer, kGebplanIni);
    ProfileMakeRectangle(puffer, GetWindowRect());
    WritePrivateProfileString("Einstellungen", rechteckSchluessel, puffer, kGebplanIni);
}

void TDateiDialog::ZiehenVerfolgen(TSftTree& ziel) {
    TBaumZiehdaten* zd = liste_->Ziehdaten();
    if (!zd) {
        return;
    }
    // Over the insert list the drag is allowed and the drop mark follows the row under the cursor;
    // anywhere else it is refused and a mark left behind is cleared once.
    if (zd->fenster && zd->fenster == ziel.GetHandle()) {
        zd->erlaubt = TRUE;
        zd->cursor = BL_CURSOR_VERSCHIEBEN;
        TPoint p = zd->punkt;
        ziel.ScreenToClient(p);
        ziel.ZielmarkeSetzen(ziel.ZeileBeiPunkt(p), true);
        zielmarke_ = true;
    } else {
        zd->erlaubt = FALSE;
        zd->cursor = BL_CURSOR_KEIN_ZIEL;
        if (zielmarke_) {
            ziel.ZielmarkeSetzen(-1, false);
        }
        zielmarke_ = false;
    }
}

bool TDateiDialog::ZiehenAblegen(TSftTree& ziel) {
    TBaumZiehdaten* zd = liste_->Ziehdaten();
    // The target is read before ZiehenBeenden clears the marks; no drag data counts as no drop.
    const bool dort = zd && zd->fenster && zd->fenster == ziel.GetHandle();
    ZiehenBeenden(ziel);
    return dort;
}

void TDateiDialog::ZiehenBeenden(TSftTree& ziel) {
    // Both lists lose their drop marks, whichever one showed them.
    ziel.ZielmarkeSetzen(-1, false);
    liste_->ZielmarkeSetzen(-1, false);
    zielmarke_ = false;
}

// ---- TDateiWindow ----

TDateiWindow::TDateiWindow(TMDIClient* client, const char* title, TDateiDialog* dialog, int art)
    : TMDIChild(*client, title, dialog), Client(client), Dialog(dialog), Art(art) {
    Attr.Style |= WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    Attr.X = 20;
    Attr.Y = 20;
    const bool gross = KatalogGrosseSchrift();
    const TSize standard = KatalogStandardgroesse(gross);
    char puffer[31] = {};
    GetPrivateProfileString("Einstellungen", DateiFensterSchluessel(art), "", puffer, sizeof puffer,
                            kGebplanIni);
    TSize groesse = KatalogFenstergroesse(puffer, gross);
    // The window system raises a frame that would be smaller to the minimum tracking size.
    Attr.W = groesse.cx < standard.cx ? standard.cx : groesse.cx;
    Attr.H = groesse.cy < standard.cy ? standard.cy : groesse.cy;
    // The default size is also the minimum, so the frame can never be made smaller than the
    // layout's base size.
    SetMindestgroesse(standard);
}

void KatalogStatuszeileSetzen() {
    // Without a status bar nothing is written.
    if (!StatusZeile) {
        return;
    }
    // With an open project the panes show the project file, its current variant (empty without
    // one) and its changed state; otherwise a no-project text, an empty variant and the unchanged
    // text.
    if (ProjektGeoeffnet && OffenesProjekt) {
        const std::string projekt = LadeText(7062) + ": " + OffenesProjekt->GetFileName(1);
        StatusZeile->SetFeldText(StatusZeile->ProjektFeld, projekt.c_str());
        StatusZeile->SetFeldText(
            StatusZeile->VarianteFeld,
            OffenesProjekt->AktuellesProjekt ? OffenesProjekt->AktuellesProjekt->Name : "");
        StatusZeile->SetFeldText(StatusZeile->GeaendertFeld,
                                 LadeText(ProjektGeaendert ? 7061 : 7073).c_str());
    } else {
        StatusZeile->SetFeldText(StatusZeile->ProjektFeld, LadeText(7074).c_str());
        StatusZeile->SetFeldText(StatusZeile->VarianteFeld, "");
        StatusZeile->SetFeldText(StatusZeile->GeaendertFeld, LadeText(7073).c_str());
    }
}

void TDateiWindow::EvMDIActivate(HWND aktiviert, HWND deaktiviert) {
    TMDIChild::EvMDIActivate(aktiviert, deaktiviert);
    KatalogStatuszeileSetzen();
    // Only when this frame itself is activated, not when it loses the activation, and only while
    // its dialog still exists.
    if (Neufuellen && aktiviert == GetHandle() && Dialog && Dialog->IsWindow()) {
        Dialog->ListeFuellen();
    }
}
