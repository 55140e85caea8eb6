// The project dialog's two trees: filling them from the current variant, the selection that
// the commands read, enabling the buttons, highlighting, expanding and collapsing, editing
// names in place, and the feedback while a row is dragged.
#include "main/editors/sommer_editor.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Null while no project is open; callers check for it before they use the variant.
TProjekt* Variante() {
    return OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

// A control id that the dialog lacks is ignored.
void Schalter(TDialog& d, int id, bool an) {
    if (TWindow* w = d.GetDlgItem(id)) {
        w->EnableWindow(an);
    }
}

// Cells are joined with tabs into one row text, so a tab inside a cell becomes a space to keep the
// columns apart. Only the first spalten cells are written, and each set bit of rot gives that
// column the red text colour.
void ZeilenSchreiben(TSftTree& baum, const std::vector<TBaumZeilenText>& zeilen, int spalten) {
    for (const TBaumZeilenText& z : zeilen) {
        std::string text;
        for (int s = 0; s < spalten; ++s) {
            std::string zelle = z.zellen[std::size_t(s)];
            std::replace(zelle.begin(), zelle.end(), '\t', ' ');
            text += (s ? "\t" : "") + zelle;
        }
        const int n = baum.ZeileEinfuegen(-1, text.c_str());
        baum.EbeneSetzen(n, z.ebene);
        for (int s = 0; s < spalten; ++s) {
            if (z.rot & (1u << s)) {
                TBaumZelle c;
                c.zeile = n;
                c.spalte = s;
                c.textfarbe = kRotFarbe;
                baum.ZelleSchreiben(c);
            }
        }
    }
    // Rows fold only once the rows below them exist.
    for (int n = 0; n < int(zeilen.size()); ++n) {
        // Only rows that keep a state and have rows below them are folded or unfolded.
        if (zeilen[std::size_t(n)].aufgeklappt >= 0 && baum.HatUnterzeilen(n)) {
            baum.Aufklappen(n, zeilen[std::size_t(n)].aufgeklappt == 1);
        }
    }
}

// Both texts are given in UTF-8 and are converted to Windows-1252 for the message box.
void Warnung(TDialog& d, const char* textUtf8, const char* titelUtf8) {
    MessageBox(d.GetHandle(), Utf8NachAnsi(textUtf8).c_str(), Utf8NachAnsi(titelUtf8).c_str(),
               MB_OK | MB_ICONWARNING);
}

// Sets the project's changed flag, shows text 7061 in the status bar's changed field when there is
// a status bar, and reports the change.
void GeaendertMelden() {
    ProjektGeaendert = 1;
    if (StatusZeile) {
        StatusZeile->SetFeldText(StatusZeile->GeaendertFeld, LadeText(7061).c_str());
    }
    ProjektAenderungMelden(2, 0);
}

// Context menu of a facade row, registered as menu 22 in KontextMenue.
const TMenueVorlage kMenue22[] = {{0, 0, 12000, "Neu"},      {0, 0, 12001, "Ändern"},
                                  {0, 0, 12002, "Kopieren"}, {0, 0, 12003, "Löschen"},
                                  {0, MF_SEPARATOR, 0, ""},  {0, 0, 12004, "Datenblatt"},
                                  {0, MF_SEPARATOR, 0, ""},  {0, 0, 12005, "Markieren"}};
// Context menu of a placed item row, registered as menu 23.
const TMenueVorlage kMenue23[] = {{0, 0, 12100, "Ändern"},
                                  {0, 0, 12102, "Kopieren"},
                                  {0, 0, 12103, "Löschen"},
                                  {0, 0, 12101, "Bewegen"},
                                  {0, MF_SEPARATOR, 0, ""},
                                  {0, 0, 12104, "Datenblatt"},
                                  {0, 0, 11844, "Temperaturverlauf"},
                                  {0, 0, 11842, "Periodischer Wärmeübergang"},
                                  {0, MF_SEPARATOR, 0, ""},
                                  {0, 0, 12105, "Markieren"}};
// Context menu of the build-up tree, registered as menu 24.
const TMenueVorlage kMenue24[] = {{0, 0, 12200, "Neu"},
                                  {0, 0, 12202, "Ändern"},
                                  {0, 0, 12203, "Kopieren"},
                                  {0, 0, 12204, "Löschen"},
                                  {0, 0, 11845, "Name kopieren"},
                                  {0, MF_SEPARATOR, 0, ""},
                                  {0, 0, 12201, "Aus Datenbank einfügen"},
                                  {0, 0, 12207, "In Datenbank speichern"},
                                  {0, MF_SEPARATOR, 0, ""},
                                  {0, 0, 12205, "Hüllfläche zuordnen"},
                                  {0, 0, 12206, "Neu zuordnen"},
                                  {0, MF_SEPARATOR, 0, ""},
                                  {0, 0, 12208, "Datenblatt"},
                                  {0, 0, 11846, "Temperaturverlauf"},
                                  {0, 0, 11843, "Periodischer Wärmeübergang"},
                                  {0, MF_SEPARATOR, 0, ""},
                                  {0, 0, 12209, "Markieren"}};

void KontextMenue(TDialog& d, TSftTree& baum, int nummer) {
    // The static initialiser registers the three templates once, when the first context menu is
    // shown.
    static const bool registriert = [] {
        MenueVorlageRegistrieren(nullptr, 22, kMenue22, std::size(kMenue22));
        MenueVorlageRegistrieren(nullptr, 23, kMenue23, std::size(kMenue23));
        MenueVorlageRegistrieren(nullptr, 24, kMenue24, std::size(kMenue24));
        return true;
    }();
    (void)registriert;
    // WM_CANCELMODE ends any mouse capture the tree holds before the popup takes the mouse.
    baum.SendMessage(WM_CANCELMODE);
    TMenu menue;
    if (!LoadMenu(nullptr, nummer, menue)) {
        return;
    }
    TrackPopupMenu(menue, TPM_LEFTALIGN | TPM_RIGHTBUTTON, KontextmenuePunkt(baum), d);
}

} // namespace

// ---- Filling ------------------------------------------------------------------------------

void TProjektDialog::HuellflaechenBaumFuellen() {
    TProjekt* v = Variante();
    // The top row is kept across the refill so the view does not jump back to the start.
    const int oben = huellBaum_->ObersteZeile();
    // Redraw stays off while the rows are rebuilt and the selection is restored, and is switched
    // on again at the end.
    huellBaum_->SendMessage(WM_SETREDRAW, 0);
    huellBaum_->AlleLoeschen();
    // Markings refer to row numbers of the old rows, so they are dropped together with those rows.
    MarkierteHuellZeilen.clear();
    if (v) {
        ZeilenSchreiben(*huellBaum_, HuellZeilen(*v), 4);
    }
    // A name tells items of one name apart only with its number: the column shows it whole.
    huellBaum_->SpalteAufweiten(0);
    // The areas stay in view beside the names: the kind column gives way.
    huellBaum_->SpalteEinpassen(2);
    HuellZeileWiederherstellen();
    // A negative top row is clamped to 0.
    huellBaum_->ObersteZeileSetzen(std::max(oben, 0));
    if (HuellZeileAktuell >= 0) {
        huellBaum_->ZeileZeigen(HuellZeileAktuell);
    }
    huellBaum_->SendMessage(WM_SETREDRAW, 1);
}

void TProjektDialog::BauteilaufbautenBaumFuellen() {
    TProjekt* v = Variante();
    aufbauBaum_->SendMessage(WM_SETREDRAW, 0);
    aufbauBaum_->AlleLoeschen();
    MarkierteAufbauZeilen.clear();
    if (v) {
        // Only the name and U-value columns are written.
        ZeilenSchreiben(*aufbauBaum_, AufbauZeilen(*v), 2);
    }
    AufbauZeileWiederherstellen();
    aufbauBaum_->SendMessage(WM_SETREDRAW, 1);
}

void TProjektDialog::HuellZeileWiederherstellen() {
    int z = HuellZeileAktuell;
    // Tries the remembered row and then each row above it until one can be selected, so row 12
    // after the tree shrank to 10 rows ends on the last row that accepts the selection. When no
    // row accepts it, the current row becomes 0.
    while (z >= 0 && !huellBaum_->Auswaehlen(z)) {
        --z;
    }
    HuellZeileAktuell = std::max(z, 0);
    HuellAuswahlLesen();
}

void TProjektDialog::AufbauZeileWiederherstellen() {
    int z = AufbauZeileAktuell;
    while (z >= 0 && !aufbauBaum_->Auswaehlen(z)) {
        --z;
    }
    AufbauZeileAktuell = std::max(z, 0);
    AufbauAuswahlLesen();
}

// Writes a default cell record to both columns, replacing the colours set on them.
void TProjektDialog::AufbauZeileFarbeZuruecksetzen(int zeile) {
    for (int s = 0; s < 2; ++s) {
        TBaumZelle c;
        c.zeile = zeile;
        c.spalte = s;
        aufbauBaum_->ZelleSchreiben(c);
    }
}

// ---- Selection and buttons -----------------------------------------------------------------

void TProjektDialog::HuellAuswahlLesen() {
    // Markings are cleared on every selection change.
    MarkierungAufheben();
    TProjekt* v = Variante();
    THuellAuswahl a;
    // With no variant or an empty tree all three pointers become null, which switches off the
    // buttons that need a selection.
    if (v && huellBaum_->Zeilenzahl() > 0) {
        a = HuellAuswahl(*v, HuellZeileAktuell);
    }
    Fassade = a.fassade;
    PBauteil = a.bauteil;
    PFenster = a.fenster;
    SchaltflaechenAktualisieren();
}

void TProjektDialog::AufbauAuswahlLesen() {
    MarkierungAufheben();
    TProjekt* v = Variante();
    TAufbauAuswahl a;
    if (v && aufbauBaum_->Zeilenzahl() > 0) {
        a = AufbauAuswahl(*v, AufbauZeileAktuell);
    }
    RBauteil = a.bauteil;
    RFenster = a.fenster;
    Gruppe = a.gruppe;
    SchaltflaechenAktualisieren();
}

void TProjektDialog::EvHuellAuswahl() {
    // The tree's selection becomes the remembered row that refills restore.
    HuellZeileAktuell = huellBaum_->Auswahl();
    HuellAuswahlLesen();
}

void TProjektDialog::EvAufbauAuswahl() {
    AufbauZeileAktuell = aufbauBaum_->Auswahl();
    AufbauAuswahlLesen();
}

void TProjektDialog::EvHuellFokus() {
    MarkierungAufheben();
    // Buttons are refreshed only when the active tree changes, because some of them depend on
    // which tree has focus.
    if (!HuellAktiv) {
        HuellAktiv = true;
        SchaltflaechenAktualisieren();
    }
}

void TProjektDialog::EvAufbauFokus() {
    MarkierungAufheben();
    if (HuellAktiv) {
        HuellAktiv = false;
        SchaltflaechenAktualisieren();
    }
}

// Button 109 needs any build-up row, a header included; 158 and 104 need a type; 172, 118 and 106
// need any envelope row. With the envelope tree active, 108 needs an envelope row and a type, 114
// a placed item, and 117 both. With the build-up tree active and a type selected, 108 follows the
// envelope row and 117 a placed item; otherwise both are off. Button 114 is left as it was while
// the build-up tree is active.
void TProjektDialog::SchaltflaechenAktualisieren() {
    const bool typ = RBauteil || RFenster;
    const bool platziert = PBauteil || PFenster;
    const bool huell = Fassade || platziert;
    Schalter(*this, 109, typ || Gruppe >= 0);
    Schalter(*this, 158, typ);
    Schalter(*this, 104, typ);
    Schalter(*this, 172, huell);
    Schalter(*this, 118, huell);
    Schalter(*this, 106, huell);
    if (HuellAktiv) {
        Schalter(*this, 108, huell && typ);
        Schalter(*this, 114, platziert);
        Schalter(*this, 117, platziert && typ);
    } else if (typ) {
        Schalter(*this, 108, huell);
        Schalter(*this, 117, platziert);
    } else {
        Schalter(*this, 108, false);
        Schalter(*this, 117, false);
    }
}

void TProjektDialog::CeKeineGruppe(TCommandEnabler& ce) {
    // Switches the command off while a header row of the build-up tree is selected.
    ce.Enable(Gruppe < 0);
}

void TProjektDialog::CePBauteil(TCommandEnabler& ce) {
    ce.Enable(PBauteil != nullptr);
}

void TProjektDialog::CeRBauteil(TCommandEnabler& ce) {
    ce.Enable(RBauteil != nullptr);
}

void TProjektDialog::CeHuellZuordnen(TCommandEnabler& ce) {
    // Needs no header selected in the build-up tree and any envelope row selected.
    ce.Enable(Gruppe < 0 && (Fassade || PBauteil || PFenster));
}

void TProjektDialog::CeNeuZuordnen(TCommandEnabler& ce) {
    ce.Enable(Gruppe < 0 && (PBauteil || PFenster));
}

void TProjektDialog::EvHuellKontext() {
    // Facade rows get menu 22 and placed items menu 23; with nothing selected in the envelope
    // tree, no menu opens.
    if (Fassade) {
        KontextMenue(*this, *huellBaum_, 22);
    } else if (PBauteil || PFenster) {
        KontextMenue(*this, *huellBaum_, 23);
    }
}

void TProjektDialog::EvAufbauKontext() {
    KontextMenue(*this, *aufbauBaum_, 24);
}

// ---- Highlighting ----------------------------------------------------------------------------

void TProjektDialog::ZelleMarkieren(TSftTree* baum, int zeile, int spalten, bool an) {
    // Turning a marking off writes a white background and black text into each of the first
    // spalten cells.
    for (int s = 0; s < spalten; ++s) {
        TBaumZelle c;
        c.zeile = zeile;
        c.spalte = s;
        c.hintergrund = an ? kMarkierungHintergrund : RGB(255, 255, 255);
        c.textfarbe = an ? kMarkierungText : RGB(0, 0, 0);
        baum->ZelleSchreiben(c);
    }
}

// The build-up tree is unmarked in its name column only and the envelope tree in all four columns,
// the same cells that were marked.
void TProjektDialog::MarkierungAufheben() {
    for (int z : MarkierteAufbauZeilen) {
        ZelleMarkieren(aufbauBaum_, z, 1, false);
    }
    for (int z : MarkierteHuellZeilen) {
        ZelleMarkieren(huellBaum_, z, 4, false);
    }
    MarkierteAufbauZeilen.clear();
    MarkierteHuellZeilen.clear();
}

template <class TListe, class TPlatz>
int TProjektDialog::VerwendungenMarkieren(const TListe& verwendungen,
                                          TPlatz* (TProjekt::*suchen)(int) const, int art) {
    // Returns the first marked row, or -1 when there is no variant or no use has a row.
    TProjekt* v = Variante();
    int erste = -1;
    if (!v) {
        return erste;
    }
    for (int i = 0; i < verwendungen.GetItemsInContainer(); ++i) {
        // Each use is looked up by number, and a use whose record is gone is skipped.
        TPlatz* p = (v->*suchen)(verwendungen[i].Nummer);
        if (!p) {
            continue;
        }
        // The facade is expanded in its record, so a refill keeps it open, and in the tree, so the
        // marked row is visible. Row numbers stay valid after unfolding because HuellZeile counts
        // folded rows too.
        if (TFassade* f = v->FassadeSuchen(p->FassadenNummer)) {
            f->BaumZustand = 1;
            huellBaum_->Aufklappen(HuellZeile(*v, f->Nummer, HUELL_FASSADE), true);
        }
        const int z = HuellZeile(*v, p->Nummer, art);
        if (z >= 0) {
            ZelleMarkieren(huellBaum_, z, 4, true);
            MarkierteHuellZeilen.push_back(z);
            if (erste < 0) {
                erste = z;
            }
        }
    }
    return erste;
}

int TProjektDialog::BauteilMarkieren(TRBauteil* b) {
    return b ? VerwendungenMarkieren(b->Verwendungen, &TProjekt::PBauteilSuchen, HUELL_PBAUTEIL)
             : -1;
}

int TProjektDialog::FensterMarkieren(TRFenster* r) {
    return r ? VerwendungenMarkieren(r->Verwendungen, &TProjekt::PFensterSuchen, HUELL_PFENSTER)
             : -1;
}

void TProjektDialog::Markieren() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    int erste = -1;
    bool fenster = false;
    // A header marks the uses of all its types: header 9 those of every window type, headers 0 to
    // 8 those of the component types in that group.
    if (Gruppe >= 0) {
        fenster = Gruppe == 9;
        if (fenster) {
            for (TRFenster* r : *v->Fenster) {
                const int z = FensterMarkieren(r);
                // The first row found over all the types is kept for the selection.
                erste = erste < 0 ? z : erste;
            }
        } else {
            for (TRBauteil* b : *v->Bauteile) {
                if (AufbauGruppe(b->Bauteilart) == Gruppe) {
                    const int z = BauteilMarkieren(b);
                    erste = erste < 0 ? z : erste;
                }
            }
        }
    } else if (RBauteil) {
        erste = BauteilMarkieren(RBauteil);
    } else if (RFenster) {
        fenster = true;
        erste = FensterMarkieren(RFenster);
    } else {
        return;
    }
    // When nothing was marked, a warning names windows or components according to what was asked
    // for.
    if (erste < 0) {
        if (fenster) {
            Warnung(*this, "Keine zugehörigen Projekt-Fenster definiert!", "Fenster markieren");
        } else {
            Warnung(*this, "Keine zugehörigen Projekt-Bauteile definiert!", "Bauteile markieren");
        }
        return;
    }
    huellBaum_->Auswaehlen(erste);
    huellBaum_->ZeileZeigen(erste);
}

void TProjektDialog::AufbauMarkieren() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    std::vector<TTypNummer> elemente;
    // A facade marks the types of everything in its element list; a placed item marks only its own
    // type.
    if (Fassade) {
        for (int i = 0; i < Fassade->Elemente.GetItemsInContainer(); ++i) {
            elemente.push_back(Fassade->Elemente[i]);
        }
    } else if (PBauteil) {
        elemente.push_back(TTypNummer(int16_t(PBauteil->Bauteilart()), PBauteil->Nummer));
    } else if (PFenster) {
        elemente.push_back(TTypNummer(TTypNummer::Fenster, PFenster->Nummer));
    }
    int erste = -1;
    for (const TTypNummer& t : elemente) {
        int zeile = -1;
        // Windows belong under header 9; a component's header is its type's group.
        int gruppe = 9;
        if (t.Typ > 8) {
            const TPFenster* p = v->PFensterSuchen(t.Nummer);
            if (p && p->Typ) {
                zeile = AufbauZeile(*v, p->Typ->TypNummer, AUFBAU_FENSTER);
            }
        } else {
            const TPBauteil* p = v->PBauteilSuchen(t.Nummer);
            if (p && p->Typ) {
                zeile = AufbauZeile(*v, p->Typ->TypNummer, AUFBAU_BAUTEIL);
                gruppe = AufbauGruppe(p->Typ->Bauteilart);
            }
        }
        // Placed items without a type, or whose type has no row, are skipped.
        if (zeile < 0) {
            continue;
        }
        ZelleMarkieren(aufbauBaum_, zeile, 1, true);
        MarkierteAufbauZeilen.push_back(zeile);
        // The group is opened in the variant as well as in the tree, so the next refill keeps it
        // open.
        v->BaumZustand[gruppe] = 1;
        aufbauBaum_->Aufklappen(AufbauZeile(*v, gruppe, AUFBAU_GRUPPE), true);
        if (erste < 0) {
            erste = zeile;
        }
    }
    if (erste >= 0) {
        aufbauBaum_->Auswaehlen(erste);
        aufbauBaum_->ZeileZeigen(erste);
    }
}

// ---- Expanding and collapsing ---------------------------------------------------------------

void TProjektDialog::AufbauAlleAufklappen() {
    if (TProjekt* v = Variante()) {
        // The fold state lives in the variant, and the refill applies it.
        std::fill(std::begin(v->BaumZustand), std::end(v->BaumZustand), int16_t(1));
        BauteilaufbautenBaumFuellen();
    }
}

void TProjektDialog::AufbauAlleZuklappen() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    std::fill(std::begin(v->BaumZustand), std::end(v->BaumZustand), int16_t(0));
    // The current row moves to the header of the selected type's group, or to header 9 for a
    // window type, because the type row is hidden after folding.
    if (RBauteil) {
        AufbauZeileAktuell = AufbauZeile(*v, AufbauGruppe(RBauteil->Bauteilart), AUFBAU_GRUPPE);
    } else if (RFenster) {
        AufbauZeileAktuell = AufbauZeile(*v, 9, AUFBAU_GRUPPE);
    }
    BauteilaufbautenBaumFuellen();
}

void TProjektDialog::HuellAlleAufklappen() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    for (TFassade* f : *v->Fassaden) {
        f->BaumZustand = 1;
    }
    // Only items with something placed in them are expanded; the others keep their state and so
    // keep the area their cell shows.
    for (TPBauteil* b : *v->PBauteile) {
        if (!b->Einbauten.IsEmpty()) {
            b->BaumZustand = 1;
        }
    }
    for (TPFenster* f : *v->PFenster) {
        if (!f->Einbauten.IsEmpty()) {
            f->BaumZustand = 1;
        }
    }
    HuellflaechenBaumFuellen();
}

void TProjektDialog::HuellAlleZuklappen() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    // Facade number of whatever is selected, taken before the refill drops the selection; -1 when
    // nothing is selected.
    int fassade = Fassade    ? Fassade->Nummer
                  : PBauteil ? PBauteil->FassadenNummer
                  : PFenster ? PFenster->FassadenNummer
                             : -1;
    for (TFassade* f : *v->Fassaden) {
        f->BaumZustand = 0;
    }
    for (TPBauteil* b : *v->PBauteile) {
        b->BaumZustand = 0;
    }
    for (TPFenster* f : *v->PFenster) {
        f->BaumZustand = 0;
    }
    const int z = fassade >= 0 ? HuellZeile(*v, fassade, HUELL_FASSADE) : -1;
    // The current row moves to that facade's row, or to the first row when there is none.
    HuellZeileAktuell = z >= 0 ? z : 0;
    HuellflaechenBaumFuellen();
}

void TProjektDialog::HuellZeileAufklappen() {
    TProjekt* v = Variante();
    const int z = huellBaum_->Caret();
    if (!v || z < 0) {
        return;
    }
    const bool auf = !huellBaum_->Aufgeklappt(z);
    // The Control key state is passed on to the tree's fold call together with the new state.
    huellBaum_->Aufklappen(z, auf, (GetKeyState(VK_CONTROL) & 0x8000) != 0);
    HuellZeileAktuell = z;
    // The row's record takes the new state so that a later refill reproduces it.
    const THuellAuswahl a = HuellAuswahl(*v, z);
    if (a.fassade) {
        a.fassade->BaumZustand = auf ? 1 : 0;
        if (!auf) {
            // Its items are folded up as well, for the next refill too.
            for (int i = 0; i < a.fassade->Elemente.GetItemsInContainer(); ++i) {
                const TTypNummer t = a.fassade->Elemente[i];
                if (t.Typ > 8) {
                    if (TPFenster* f = v->PFensterSuchen(t.Nummer)) {
                        f->BaumZustand = 0;
                    }
                } else if (TPBauteil* b = v->PBauteilSuchen(t.Nummer)) {
                    b->BaumZustand = 0;
                }
            }
        }
    } else if (a.bauteil) {
        a.bauteil->BaumZustand = auf ? 1 : 0;
        // The area cell shows the net or the gross area by fold state, so it is rewritten for the
        // flipped state.
        bool negativ = false;
        const std::string text = PBauteilFlaecheText(*a.bauteil, negativ);
        huellBaum_->ZellTextSetzen(z, 3, text.c_str());
    } else if (a.fenster) {
        a.fenster->BaumZustand = auf ? 1 : 0;
        bool negativ = false;
        const std::string text = PFensterFlaecheText(*a.fenster, negativ);
        huellBaum_->ZellTextSetzen(z, 3, text.c_str());
    }
}

void TProjektDialog::AufbauZeileAufklappen() {
    TProjekt* v = Variante();
    const int z = aufbauBaum_->Caret();
    if (!v || z < 0) {
        return;
    }
    const bool auf = !aufbauBaum_->Aufgeklappt(z);
    aufbauBaum_->Aufklappen(z, auf, (GetKeyState(VK_CONTROL) & 0x8000) != 0);
    const TAufbauAuswahl a = AufbauAuswahl(*v, z);
    // Only header rows store a fold state in the variant; folding a type row is not stored.
    if (a.gruppe >= 0 && a.gruppe <= 9) {
        v->BaumZustand[a.gruppe] = auf ? 1 : 0;
    }
}

// ---- Editing names in place -------------------------------------------------------------------

void TProjektDialog::EditierenBeginnen(bool huell) {
    // Only one edit exists at a time.
    if (EditFeld) {
        return;
    }
    TSftTree* baum = huell ? huellBaum_ : aufbauBaum_;
    const int z = baum->Caret();
    const int s = baum->Klickspalte();
    if (z < 0 || s < 0) {
        return;
    }
    // In the envelope tree column 0 (name) and column 1 (short name) can be edited, column 1 not
    // on facade rows. In the build-up tree only a type's name in column 0 can be edited.
    if (huell) {
        // The type and area columns are changed with their own dialogs.
        if (s >= 2 || (s == 1 && Fassade) || !(Fassade || PBauteil || PFenster)) {
            return;
        }
    } else if (Gruppe >= 0 || s == 1 || !(RBauteil || RFenster)) {
        return;
    }
    TRect zelle;
    if (!baum->ZellRechteck(z, s, zelle)) {
        return;
    }
    // The tree, row and column are kept for EditierenBeenden, which writes the text back there.
    EditHuell = huell;
    EditZeile = z;
    EditSpalte = s;
    // Redraw stays off until EditierenAbbrechen switches it on again.
    baum->SendMessage(WM_SETREDRAW, 0);
    baum->SendMessage(BLM_EDITIEREN, 2);
    // The edit is a child of its tree, so that its id cannot meet one of the dialog's.
    // Names and short names take no more than their records hold.
    const UINT grenze =
        huell && s == 1 ? UINT(sizeof TPBauteil::Kurzname) : UINT(sizeof TPBauteil::Name);
    // The row of a placed item shows its name with the number among those of its name: the
    // name alone is edited.
    std::string text = baum->ZellText(z, s);
    // Facade rows show their plain name, so their cell text is edited as it stands. The name
    // fields are read with strnlen because they need not end in a NUL.
    if (huell && s == 0 && !Fassade) {
        text = PBauteil
                   ? std::string(PBauteil->Name, strnlen(PBauteil->Name, sizeof PBauteil->Name))
                   : std::string(PFenster->Name, strnlen(PFenster->Name, sizeof PFenster->Name));
    }
    // The edit covers the cell and is two pixels larger above and below. The last argument limits
    // the input to the size of TPBauteil's name or short-name field, whatever record is being
    // edited.
    EditFeld = new TEdit(baum, huell ? 500 : 104, text.c_str(), zelle.left, zelle.top - 2,
                         zelle.Width(), zelle.Height() + 4, grenze);
    EditFeld->Attr.Style |= WS_BORDER | ES_AUTOHSCROLL;
    EditFeld->Create();
    // Selects all the text so that typing replaces it.
    EditFeld->SetSelection(0, 0x7FFF);
    EditFeld->SetFocus();
}

// Returns false and keeps the edit open when a name is empty. Returns true otherwise, including
// when no edit is open.
bool TProjektDialog::EditierenBeenden() {
    if (!EditFeld) {
        return true;
    }
    // The input is first cut to 79 characters, then per target to 29 for names and 10 for short
    // names before TextKopieren stores it.
    std::string text = EditFeld->GetTextString().substr(0, 79);
    if (EditSpalte == 0 && text.empty()) {
        MessageBox(GetHandle(), "Bitte geben Sie einen Namen ein",
                   Utf8NachAnsi("Name ändern").c_str(), MB_OK | MB_ICONHAND | MB_TASKMODAL);
        EditFeld->SetFocus();
        return false;
    }
    TSftTree* baum = EditHuell ? huellBaum_ : aufbauBaum_;
    TProjekt* v = Variante();
    if (EditHuell) {
        if (EditSpalte == 0) {
            text = text.substr(0, 29);
            if (Fassade) {
                TextKopieren(Fassade->Name, sizeof Fassade->Name, text);
            } else if (PBauteil) {
                TextKopieren(PBauteil->Name, sizeof PBauteil->Name, text);
            } else if (PFenster) {
                TextKopieren(PFenster->Name, sizeof PFenster->Name, text);
            }
        } else {
            text = text.substr(0, 10);
            if (PBauteil) {
                TextKopieren(PBauteil->Kurzname, sizeof PBauteil->Kurzname, text);
            } else if (PFenster) {
                TextKopieren(PFenster->Kurzname, sizeof PFenster->Kurzname, text);
            }
        }
    } else if ((v && RBauteil) || RFenster) {
        // The build-up operations rename the type with its open editors and end the change.
        text = text.substr(0, 29);
        // On this path the cell is updated and the edit closed before the rename call, and
        // GeaendertMelden is not called.
        baum->ZellTextSetzen(EditZeile, EditSpalte, text.c_str());
        EditierenAbbrechen();
        if (RBauteil) {
            BauteilaufbauUmbenennen(RBauteil, text.c_str());
        } else {
            FensteraufbauUmbenennen(RFenster, text.c_str());
        }
        return true;
    }
    // For envelope edits the shortened text is shown, the edit closed, and the change reported
    // after any refill.
    baum->ZellTextSetzen(EditZeile, EditSpalte, text.c_str());
    EditierenAbbrechen();
    // A new name changes the numbers of the items of the old and the new name.
    if (EditHuell && EditSpalte == 0 && !Fassade) {
        HuellflaechenBaumFuellen();
    }
    GeaendertMelden();
    return true;
}

void TProjektDialog::EditierenAbbrechen() {
    if (!EditFeld) {
        return;
    }
    TSftTree* baum = EditHuell ? huellBaum_ : aufbauBaum_;
    const bool fokus = EditFeld->HasFocus();
    // EditFeld is cleared before the edit is destroyed, so a call reached during the destruction
    // finds no edit.
    TEdit* e = EditFeld;
    EditFeld = nullptr;
    e->Destroy();
    delete e;
    baum->SendMessage(BLM_EDITIEREN, 0);
    baum->SendMessage(WM_SETREDRAW, 1);
    // Focus returns to the tree only if the edit had it, so a click elsewhere that ended the edit
    // keeps its focus.
    if (fokus) {
        baum->SetFocus();
    }
}

// ---- Dragging ----------------------------------------------------------------------------------

void TProjektDialog::AufbauZiehen() {
    if (Gruppe >= 0) {
        // Headers cannot be dragged.
        aufbauBaum_->SendMessage(WM_CANCELMODE);
        return;
    }
    TBaumZiehdaten* d = aufbauBaum_->Ziehdaten();
    // Without drag data nothing changes.
    if (!d) {
        return;
    }
    // A type cannot be dropped on its own tree, and any mark in the envelope tree is cleared. Over
    // the envelope tree the row under the cursor gets the mark, and the cursor shows copy or move
    // from the drag's copy flag.
    if (d->fenster == aufbauBaum_->GetHandle()) {
        huellBaum_->ZielmarkeSetzen(-1, false);
        ZielBaum = aufbauBaum_;
        d->erlaubt = FALSE;
        d->cursor = BL_CURSOR_KEIN_ZIEL;
    } else if (d->fenster == huellBaum_->GetHandle()) {
        d->erlaubt = TRUE;
        d->cursor = d->kopieren ? BL_CURSOR_KOPIEREN : BL_CURSOR_VERSCHIEBEN;
        TPoint p = d->punkt;
        huellBaum_->ScreenToClient(p);
        huellBaum_->ZielmarkeSetzen(huellBaum_->ZeileBeiPunkt(p), true);
        ZielBaum = huellBaum_;
    } else {
        huellBaum_->ZielmarkeSetzen(-1, false);
        ZielBaum = nullptr;
        d->erlaubt = FALSE;
        d->cursor = BL_CURSOR_KEIN_ZIEL;
    }
}

void TProjektDialog::HuellZiehen() {
    TBaumZiehdaten* d = huellBaum_->Ziehdaten();
    if (!d) {
        return;
    }
    // A placed window over the tree of an open summer editor: it may go to a room there.
    if (TSftTree* sommer = PFenster ? SommerBaumUnter(d->fenster) : nullptr) {
        // The mark moves from the previous target tree to the summer tree.
        if (ZielBaum && ZielBaum != sommer) {
            ZielBaum->ZielmarkeSetzen(-1, false);
        }
        d->erlaubt = TRUE;
        d->cursor = d->kopieren ? BL_CURSOR_KOPIEREN : BL_CURSOR_VERSCHIEBEN;
        TPoint p = d->punkt;
        sommer->ScreenToClient(p);
        sommer->ZielmarkeSetzen(sommer->ZeileBeiPunkt(p), true);
        ZielBaum = sommer;
        return;
    }
    // Within the envelope tree the drop is allowed, and the mark in the build-up tree is removed.
    if (d->fenster == huellBaum_->GetHandle()) {
        aufbauBaum_->ZielmarkeSetzen(-1, false);
        d->erlaubt = TRUE;
        d->cursor = d->kopieren ? BL_CURSOR_KOPIEREN : BL_CURSOR_VERSCHIEBEN;
        ZielBaum = huellBaum_;
    } else {
        // Outside both trees the previous target loses its mark and the drop is refused.
        if (ZielBaum) {
            ZielBaum->ZielmarkeSetzen(-1, false);
        }
        ZielBaum = nullptr;
        d->erlaubt = FALSE;
        d->cursor = BL_CURSOR_KEIN_ZIEL;
    }
}

void TProjektDialog::HuellAblegen() {
    TProjekt* v = Variante();
    TBaumZiehdaten* d = huellBaum_->Ziehdaten();
    // The target row is read before the mark is cleared.
    const int ziel = huellBaum_->Zielzeile();
    huellBaum_->ZielmarkeSetzen(-1, false);
    // Only drops inside the envelope tree that come from a source row and land on a row act here.
    if (v && d && d->fenster == huellBaum_->GetHandle() && d->quellzeile >= 0 && ziel >= 0) {
        if (PBauteil || PFenster) {
            ElementAblegen(HuellAuswahl(*v, ziel), d->kopieren != 0);
        } else if (Fassade) {
            // A facade dropped on another facade (or an item of it) takes that facade's place.
            const THuellAuswahl a = HuellAuswahl(*v, ziel);
            const int nummer = a.fassade   ? a.fassade->Nummer
                               : a.bauteil ? a.bauteil->FassadenNummer
                               : a.fenster ? a.fenster->FassadenNummer
                                           : -1;
            // Dropping on the facade itself or on a row without a facade does nothing. With copy
            // set, the copy is moved instead of the original, and the current row follows the
            // moved facade.
            if (nummer >= 0 && v->FassadeSuchen(nummer) && nummer != Fassade->Nummer) {
                TFassade* f = Fassade;
                if (d->kopieren) {
                    f = v->FassadeKopieren(Fassade);
                }
                if (f) {
                    v->FassadeVerschieben(f, short(nummer));
                    HuellZeileAktuell = std::max(HuellZeile(*v, f->Nummer, HUELL_FASSADE), 0);
                    if (d->kopieren) {
                        ErgebnisseAnzeigen();
                    }
                }
                HuellflaechenBaumFuellen();
                GeaendertMelden();
            }
        }
    }
    // A placed window is also offered to the summer editor under the cursor, whatever the envelope
    // branch did.
    if (d && PFenster) {
        SommerEditorAblegen(d->fenster, PFenster);
    }
    // The marks are always cleared and the target tree forgotten.
    ZiehenAbbrechen();
}

void TProjektDialog::ElementAblegen(const THuellAuswahl& a, bool kopieren) {
    TPBauteil* b = PBauteil;
    TPFenster* f = PFenster;
    if (!b && !f) {
        return;
    }
    const char* name = b ? b->Name : f->Name;
    // The word for a component or a window comes from the string table and is put into the message
    // titles.
    const std::string wort = LadeText(b ? 7086 : 7087);
    // Formats into 250 bytes, so snprintf cuts longer texts. Only the format is converted to
    // Windows-1252; the names are passed as they are.
    auto text = [](const char* formatUtf8, const char* x, const char* y = "") {
        char puffer[250];
        std::snprintf(puffer, sizeof puffer, Utf8NachAnsi(formatUtf8).c_str(), x, y);
        return std::string(puffer);
    };
    // True only when the user confirms with OK.
    auto frage = [&](const std::string& t, const char* titel) {
        return MessageBox(GetHandle(), t.c_str(), text(titel, wort.c_str()).c_str(),
                          MB_OKCANCEL | MB_ICONWARNING) == IDOK;
    };
    auto warnung = [&](const std::string& t, const char* titel) {
        MessageBox(GetHandle(), t.c_str(), text(titel, wort.c_str()).c_str(),
                   MB_OK | MB_ICONWARNING);
    };
    // Dropped on a facade, the item goes directly onto it, copied or moved after confirmation.
    if (a.fassade) {
        if (kopieren) {
            if (frage(text("Kopieren von \"%s\" nach \"%s\"!", name, a.fassade->Name),
                      "%s kopieren")) {
                ProjektbauteilKopieren(b, f, a.fassade);
            }
        } else if (frage(text("Verschieben von \"%s\" nach \"%s\"!", name, a.fassade->Name),
                         "%s verschieben")) {
            ProjektbauteilVerschieben(b, f, a.fassade);
        }
        return;
    }
    if (!a.bauteil && !a.fenster) {
        return;
    }
    // Dropping an item on itself is ignored.
    if ((b && a.bauteil == b) || (f && a.fenster == f)) {
        return;
    }
    const char* zielName = a.bauteil ? a.bauteil->Name : a.fenster->Name;
    const TTypNummer zielTraeger = a.bauteil ? a.bauteil->Traeger : a.fenster->Traeger;
    // An item that holds items may only sit directly on a facade, and an item that has a host
    // cannot take items. This keeps the two levels that HuellLaufen shows.
    if (!(b ? b->Einbauten : f->Einbauten).IsEmpty()) {
        warnung(text("Aktion nicht möglich!\n\"%s\" mit Unter-Bauteilen kann nur einer Hüllfläche "
                     "direkt zugeordnet werden!",
                     name),
                "%s zuordnen");
        return;
    }
    if (zielTraeger.Nummer >= 0) {
        warnung(text("Aktion nicht möglich!\n\"%s\" ist selbst ein Unter-Bauteil. Einem "
                     "Unter-Bauteil kann kein weiteres Unter-%s zugeordnet werden!",
                     zielName, wort.c_str()),
                "%s zuordnen");
        return;
    }
    // A copy skips the already-there check that a move makes.
    if (kopieren) {
        if (frage(text("Kopieren von \"%s\" nach \"%s\"!", name, zielName), "%s kopieren")) {
            ProjektbauteilKopierenIn(b, f, a.bauteil, a.fenster);
        }
        return;
    }
    const TTypNummer traeger = b ? b->Traeger : f->Traeger;
    const TTypNummer zielRef = a.bauteil
                                   ? TTypNummer(int16_t(a.bauteil->Bauteilart()), a.bauteil->Nummer)
                                   : TTypNummer(TTypNummer::Fenster, a.fenster->Nummer);
    // A move under the host the item already has is refused.
    if (traeger == zielRef) {
        warnung(text("Aktion nicht möglich!\n\"%s\" gehört bereits zu \"%s\"!", name, zielName),
                "%s verschieben");
        return;
    }
    if (frage(text("Verschieben von \"%s\" nach \"%s\"!", name, zielName), "%s verschieben")) {
        ProjektbauteilUnterordnen(b, f, a.bauteil, a.fenster);
    }
}

void TProjektDialog::AufbauAblegen() {
    TProjekt* v = Variante();
    TBaumZiehdaten* d = aufbauBaum_->Ziehdaten();
    // The drag data and the target row are read before ZiehenAbbrechen clears the marks.
    const int ziel = huellBaum_->Zielzeile();
    const bool kopieren = d && d->kopieren;
    const bool ueberHuelle = d && d->fenster == huellBaum_->GetHandle();
    ZiehenAbbrechen();
    if (!v || !ueberHuelle || ziel < 0 || !(RBauteil || RFenster)) {
        return;
    }
    // The operations ask their own questions.
    const THuellAuswahl a = HuellAuswahl(*v, ziel);
    // A facade target inserts the type on it. A placed item target inserts the type into the item
    // when moving and reassigns it when copying.
    if (a.fassade) {
        TypAufHuellflaecheEinfuegen(RBauteil, RFenster, a.fassade);
    } else if (a.bauteil || a.fenster) {
        if (kopieren) {
            TypNeuZuordnen(RBauteil, RFenster, a.bauteil, a.fenster);
        } else {
            TypInProjektbauteilEinfuegen(RBauteil, RFenster, a.bauteil, a.fenster);
        }
    }
}

void TProjektDialog::ZiehenAbbrechen() {
    // Clears the marks of both trees and of any open summer editors, and forgets the target tree.
    huellBaum_->ZielmarkeSetzen(-1, false);
    aufbauBaum_->ZielmarkeSetzen(-1, false);
    SommerZielmarkenEntfernen();
    ZielBaum = nullptr;
}
