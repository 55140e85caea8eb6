// The commands of the component editor that change the build-up of the current section.
#include "main/editors/bauteil_editor.h"
#include "main/editors/bauteil_fenster.h"
#include "main/editors/schichtbaum.h"
#include "main/shell/katalog_dateifehler.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/katalog.h"
#include "model/wertebereiche.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "utilities/controls/valid.h"
#include "utilities/zahleingabe.h"

#include <algorithm>
#include <cstdio>

namespace {

// The text is passed on unchanged, so it must already be ANSI; only the title is converted. A null
// window gives a box without an owner. The return value is the button that was pressed.
int Hinweis(TWindow* w, const std::string& textAnsi, const char* titelUtf8,
            UINT art = MB_ICONEXCLAMATION | MB_OK) {
    return MessageBox(w ? w->GetHandle() : nullptr, textAnsi.c_str(),
                      Utf8NachAnsi(titelUtf8).c_str(), art);
}

// Converts both strings from UTF-8. Callers that format into a buffer (SchichtenPlatz) pass UTF-8
// here.
int Meldung(TWindow* w, const char* textUtf8, const char* titelUtf8,
            UINT art = MB_ICONEXCLAMATION | MB_OK) {
    return Hinweis(w, Utf8NachAnsi(textUtf8), titelUtf8, art);
}

} // namespace

// Marks the component as changed, asks for a new drawing only when grafik is set, and passes was
// on to EditorAenderungMelden. Layer edits pass 1.
void TBauteilDialog::Geaendert_(int was, bool grafik) {
    Geaendert = 1;
    if (grafik) {
        GrafikErneuern = 1;
    }
    EditorAenderungMelden(was);
}

// Refreshes the value fields first and then rebuilds the tree rows from the section.
void TBauteilDialog::Anzeige() {
    WerteAnzeigen(1, 1, 0, 1);
    SchichtenAnzeigen();
}

// Tree row r, where row 1 is the first layer, becomes the new layer's row. The callers read the
// inserted layer back as Schicht(r - 1), so r = 1 passes -1 and yields a new first layer.
void TBauteilDialog::EinfuegenAnZeile(int r, TBaustoff* m) {
    Bereich->SchichtHinzufuegen(short(r - 2), m);
}

// neu may be zero or negative, as SchichtErsetzen passes the new count minus one replaced layer.
// Such values always pass when the section is not already over the limit.
bool TBauteilDialog::SchichtenPlatz(int neu) {
    if (Schichtzahl() + neu <= kMaxSchichten) {
        return true;
    }
    // The message is formatted into a local buffer and goes through Meldung, which converts it
    // from UTF-8.
    char text[128];
    std::snprintf(text, sizeof text,
                  "Ein Flächenbereich kann höchstens %d Schichten haben. Es wird keine Schicht "
                  "eingefügt.",
                  kMaxSchichten);
    Meldung(this, text, "Schicht einfügen");
    return false;
}

void TBauteilDialog::SchichtNeu() {
    if (!Bereich) {
        return;
    }
    // Rows 1 to n insert before the selected layer; row n + 1 (the outer surface row) appends at
    // the end.
    const int r = schichtbaum_->Auswahl();
    const int n = Schichtzahl();
    if (r < 1 || r > n + 1 || !EditorDienste().BaustoffgruppeWaehlen || !SchichtenPlatz(1)) {
        return;
    }
    const int gruppe = EditorDienste().BaustoffgruppeWaehlen(this);
    // The picker's answers 0 to 12 become material groups 1 to 13; any other answer, including a
    // cancel below 0, inserts nothing.
    if (gruppe < 0 || gruppe > 12) {
        return;
    }
    TBaustoff m;
    m.Schluessel.Gruppe = int16_t(gruppe + 1);
    // Datenbank -1 marks a material that comes from no catalogue.
    m.Schluessel.Datenbank = -1;
    m.Grafiknummer = GrafiknummerNachGruppe(gruppe + 1);
    // The name comes from text resource 7182 and can be changed in the editor that opens below.
    TextKopieren(m.Name, sizeof m.Name, LadeText(7182));
    m.VoreinstellungSpezifischeWaermekapazitaet();
    // The layer is inserted before the material editor opens, so cancelling that editor leaves the
    // default layer in place.
    EinfuegenAnZeile(r, &m);
    Anzeige();
    ZeileWaehlen(r);
    Geaendert = 1;

    // Opens the material editor on the new row. Only an accepted edit calls Geaendert_ and
    // requests a new drawing.
    SchichtBearbeiten_(r);

    const TSchicht* s = Bereich->Schicht(r - 1);
    if (s && !s->Schluessel.IsSystemBaustoff()) {
        // A layer with a direct s_d value does not use its µ-values, so the check is skipped for
        // it.
        if (!s->s_dDirekt && (s->muMin == 0 || s->muMax == 0)) {
            Meldung(this,
                    "Sie haben einen Baustoff mit µ-Werten = 0 ausgewählt.\nSetzen Sie die "
                    "korrekten µ-Werte ein!",
                    "Eingabe-Prüfung");
        }
        // Written as !(Lambda > 0), so a negative or NaN lambda also triggers the warning.
        if (!(s->Lambda > 0)) {
            Meldung(this,
                    "Sie haben einen Baustoff mit lambda-Wert = 0 ausgewählt.\nSetzen Sie den "
                    "korrekten lambda-Wert ein!",
                    "Eingabe-Prüfung");
        }
    }
}

void TBauteilDialog::BaustoffwahlOeffnen() {
    if (!Bereich) {
        Meldung(this, "Kein Flächenbereich definiert!", "Schicht einfügen");
        return;
    }
    if (EditorDienste().BaustoffwahlOeffnen) {
        EditorDienste().BaustoffwahlOeffnen(*this);
    }
}

// Inserts the non-null materials in list order at the selected row. SchichtErsetzen also routes
// through here after removing the layer it replaces.
void TBauteilDialog::SchichtenEinfuegen(const std::vector<TBaustoff*>& baustoffe) {
    if (!Bereich) {
        return;
    }
    // The layers move: a cell being edited is abandoned.
    ZellenEingabeAbbrechen();
    // Null entries are neither counted for the limit nor inserted.
    if (!SchichtenPlatz(int(std::count_if(baustoffe.begin(), baustoffe.end(),
                                          [](const TBaustoff* m) { return m != nullptr; })))) {
        return;
    }
    int r = schichtbaum_->Auswahl();
    const int n = Schichtzahl();
    // No selection (below 0) appends at the end, and the inner surface row (0) inserts at the
    // front.
    if (r <= 0) {
        r = r == 0 ? 1 : n + 1;
    }
    // The sum row n + 2 is clamped to n + 1, so it appends. For example, with n = 3, r = 5 gives c
    // = 4.
    int c = r < n + 1 ? r : n + 1;
    // The row of the first new layer without a thickness: its thickness entry opens at the end.
    int ohneDicke = -1;
    for (TBaustoff* m : baustoffe) {
        if (!m) {
            continue;
        }
        // c moves one row per inserted material, so the next one goes after it and the list order
        // is kept.
        EinfuegenAnZeile(c, m);
        if (ohneDicke < 0 && !(m->Dicke > 0)) {
            ohneDicke = c;
        }
        ++c;
        // The value 3 is the case the following message calls a strongly ventilated air layer.
        if (m->Schluessel.IsLuftschichtNachEN6946() == 3) {
            Meldung(this,
                    "Alle Schichten nach \n\"Luftschicht, stark belüftet\"\nbleiben "
                    "unberücksichtigt bei U-Wert- und Diffusionsberechnung!",
                    "Stark belüftete Luftschicht");
            if (Bauteil->R_se != Bauteil->R_si) {
                Meldung(this,
                        "Nach EN ISO 6946 Abschnitt 5.3.3 muss Rse gleich Rsi gesetzt werden. "
                        "Der Wert Rse wird angepasst!",
                        "Stark belüftete Luftschicht");
                // Only R_se changes; the layers that follow stay in the section.
                Bauteil->R_se = Bauteil->R_si;
            }
        } else if (m->Schluessel.IsSchwachBeluefteteLuftschichtNachEN6946()) {
            Meldung(this,
                    "Der Wärmedurchlasswiderstand zwischen \"Luftschicht, schwach belüftet\" und "
                    "Außen wird mit einem maximalen Höchstwert von 0.15 m²K/W gerechnet!",
                    "Schwach belüftete Luftschicht");
        }
        // A catalogue (or an old file) may hold a material without a thermal conductivity:
        // the user is told at once; the balance refuses the component until it is set.
        if (!m->Schluessel.IsSystemBaustoff() && !(m->Lambda > 0)) {
            Meldung(this,
                    "Sie haben einen Baustoff mit lambda-Wert = 0 ausgewählt.\nSetzen Sie den "
                    "korrekten lambda-Wert ein!",
                    "Eingabe-Prüfung");
        }
    }
    // c is now the row just after the last inserted layer, so the selection lands there.
    Anzeige();
    ZeileWaehlen(c);
    Geaendert_(1, true);
    // A catalogue that gives no thickness leaves it to the user: a layer of 0 mm would enter
    // the U-value unnoticed.
    if (ohneDicke >= 0) {
        ZeileWaehlen(ohneDicke);
        // Opens column 1, the thickness, of the first inserted layer that has none.
        ZelleEditieren(ohneDicke, 1);
    }
}

void TBauteilDialog::SchichtErsetzen(const std::vector<TBaustoff*>& baustoffe) {
    if (!Bereich) {
        return;
    }
    ZellenEingabeAbbrechen();
    const int r = schichtbaum_->Auswahl();
    // A replacement happens only when a real layer row is selected; otherwise the call acts as a
    // plain insert.
    const int ersetzt = r >= 1 && r <= Schichtzahl() ? 1 : 0;
    const int neu = int(std::count_if(baustoffe.begin(), baustoffe.end(),
                                      [](const TBaustoff* m) { return m != nullptr; }));
    // One replaced layer frees one place; for example, two new materials need just one free place.
    if (!SchichtenPlatz(neu - ersetzt)) {
        return;
    }
    double alteDicke = 0;
    if (ersetzt) {
        alteDicke = Bereich->Schicht(r - 1)->Dicke;
        // Deleting the layer shifts the following ones up, so the unchanged selection r now marks
        // the place where the removed layer stood. SchichtenEinfuegen inserts there.
        Bereich->SchichtLoeschen(short(r - 1));
    }
    // The first material without a thickness of its own takes that of the layer it replaces;
    // the list stays the caller's.
    std::vector<TBaustoff> kopie;
    // At most one copy is pushed, because uebernommen turns true at once. The pointer to
    // kopie.back() therefore stays valid until SchichtenEinfuegen has copied it.
    kopie.reserve(baustoffe.size());
    std::vector<TBaustoff*> liste;
    // Without an old thickness above 0 there is nothing to pass on, so no copy is made.
    bool uebernommen = !(alteDicke > 0);
    for (TBaustoff* m : baustoffe) {
        if (!uebernommen && m && !(m->Dicke > 0)) {
            kopie.push_back(*m);
            TBaustoff& k = kopie.back();
            if (k.Schluessel.IsLuftschichtNachEN6946() > 0) {
                // An air layer changes its thickness through LuftschichtdickeAendern, the same
                // path that column 1 of the tree uses.
                k.LuftschichtdickeAendern(alteDicke);
            } else {
                k.Dicke = alteDicke;
            }
            liste.push_back(&k);
            uebernommen = true;
        } else {
            liste.push_back(m);
        }
    }
    SchichtenEinfuegen(liste);
}

void TBauteilDialog::SchichtBearbeiten() {
    if (!Bereich) {
        Meldung(this, "Kein Flächenbereich definiert!", "Schicht ändern");
        return;
    }
    SchichtBearbeiten_(schichtbaum_->Auswahl());
}

// Row meaning: 0 and n + 1 are the surface resistance rows and open the type dialog, and n + 2 is
// the computed sum row.
void TBauteilDialog::SchichtBearbeiten_(int r) {
    const int n = Schichtzahl();
    if (r == n + 2) {
        Meldung(this, "Summen werden berechnet und können nicht manuell geändert werden!",
                "Schicht ändern");
        return;
    }
    if (r == 0 || r == n + 1) {
        CmTyp();
        return;
    }
    if (r < 1 || r > n || !EditorDienste().BaustoffBearbeiten) {
        return;
    }
    const TSchicht* s = Bereich->Schicht(r - 1);
    // The material editor works on a copy, and the section changes only if that editor returns
    // true.
    TBaustoff kopie(*s);
    if (!EditorDienste().BaustoffBearbeiten(this, kopie, s->Schluessel.IsSystemBaustoff())) {
        return;
    }
    Bereich->SchichtAendern(short(r - 1), &kopie);
    Anzeige();
    // The selection moves on to the next row after the edit is stored.
    ZeileWaehlen(r + 1);
    Geaendert_(1, true);
    const TBaustoffSchluessel& k = kopie.Schluessel;
    // The warning is shown only for the single key 0/9/3, after the change has been stored.
    if (k.Datenbank == 0 && k.Gruppe == 9 && k.Nummer == 3) {
        Meldung(this,
                "Alle Schichten nach \n Nicht stehende Luftschicht \n bleiben unberücksichtigt "
                "bei U-Wert- und Diffusionsberechnung!",
                "Nicht stehende Luftschicht");
    }
}

void TBauteilDialog::SchichtKopieren() {
    if (!Bereich) {
        return;
    }
    const int r = schichtbaum_->Auswahl();
    if (r < 1 || r > Schichtzahl() || !SchichtenPlatz(1)) {
        return;
    }
    TBaustoff m(*Bereich->Schicht(r - 1));
    // The duplicate goes right after the original, and the selection stays on the original row r.
    Bereich->SchichtHinzufuegen(short(r - 1), &m);
    Anzeige();
    ZeileWaehlen(r);
    Geaendert_(1, true);
}

void TBauteilDialog::SchichtEntfernen() {
    if (!Bereich) {
        Meldung(this, "Kein Flächenbereich definiert!", "Schicht löschen");
        return;
    }
    const int r = schichtbaum_->Auswahl();
    const int n = Schichtzahl();
    // The message tells an empty section apart from a selection on a surface or sum row.
    if (r < 1 || r > n) {
        Meldung(this, n > 0 ? "Keine Schicht ausgewählt!" : "Bisher keine Schicht vorhanden!",
                "Schicht löschen");
        return;
    }
    char frage[128];
    // Only the format is converted, and the layer name is passed as stored. Output longer than 128
    // bytes is cut off.
    std::snprintf(frage, sizeof frage, Utf8NachAnsi("Schicht %d %s löschen!").c_str(), r,
                  Bereich->Schicht(r - 1)->Name);
    if (Hinweis(this, frage, "Bauteilschicht löschen", MB_ICONEXCLAMATION | MB_OKCANCEL) != IDOK) {
        return;
    }
    GrafikErneuern = 1;
    Bereich->SchichtLoeschen(short(r - 1));
    EditorAenderungMelden(1);
    Anzeige();
    // The same row number now shows the following layer or, after the last one, the outer surface
    // row.
    ZeileWaehlen(r);
    Geaendert = 1;
}

// ---- Drag and drop within the layer tree ----

void TBauteilDialog::ZiehenUeber() {
    // A drag that starts on the inner or outer surface row is cancelled at once with
    // WM_CANCELMODE. Drops are allowed from this tree, or whenever the drag data carries a row
    // (zeile >= 0).
    TBaumZiehdaten* zd = schichtbaum_->Ziehdaten();
    const int s = schichtbaum_->Auswahl();
    const int n = Schichtzahl();
    if (s == 0 || s == n + 1) {
        schichtbaum_->SendMessage(WM_CANCELMODE);
        return;
    }
    if (!zd) {
        return;
    }
    if (zd->fenster == schichtbaum_->GetHandle() || zd->zeile >= 0) {
        zd->erlaubt = TRUE;
        zd->cursor = zd->kopieren ? BL_CURSOR_KOPIEREN : BL_CURSOR_VERSCHIEBEN;
    } else {
        zd->erlaubt = FALSE;
        zd->cursor = BL_CURSOR_KEIN_ZIEL;
        // -1 clears the drop marker.
        schichtbaum_->ZielmarkeSetzen(-1, false);
    }
}

void TBauteilDialog::ZiehenEnde() {
    schichtbaum_->ZielmarkeSetzen(-1, false);
}

// Drops are accepted on rows 1 to n + 1. The dragged layer lands in front of the layer at target
// row t, and on row n + 1 it goes to the end.
void TBauteilDialog::Ablegen() {
    TBaumZiehdaten* zd = schichtbaum_->Ziehdaten();
    const int s = schichtbaum_->Auswahl();
    const int t = schichtbaum_->Zielzeile();
    schichtbaum_->ZielmarkeSetzen(-1, false);
    if (!Bereich || !zd || !(zd->fenster == schichtbaum_->GetHandle() || zd->zeile >= 0)) {
        return;
    }
    const int n = Schichtzahl();
    if (t < 1) {
        Meldung(this, "Schicht läßt sich nicht vor Wärmeübergangswiderstand einfügen!",
                "Schicht einfügen");
        return;
    }
    if (t >= n + 2) {
        Meldung(this, "Schicht läßt sich nicht nach Wärmeübergangswiderstand einfügen!",
                "Schicht einfügen");
        return;
    }
    // A move keeps the layer count, so only a copy needs a free place.
    if (s < 1 || s > n || (zd->kopieren && !SchichtenPlatz(1))) {
        return;
    }
    GrafikErneuern = 1;
    TBaustoff m(*Bereich->Schicht(s - 1));
    const bool oberhalb = s - 1 < t - 2;
    if (!zd->kopieren) {
        // Taken out first, so that a full section can still be rearranged: the layer lands
        // where inserting before taking out would put it.
        Bereich->SchichtLoeschen(short(s - 1));
        // Example with layers A, B, C, D, moving B (s = 2) to t = 4: deleting B gives A, C, D, and
        // inserting at row 3 gives A, C, B, D. Then row 3 is selected.
        EinfuegenAnZeile(s - 1 <= t - 2 ? t - 1 : t, &m);
        Anzeige();
        ZeileWaehlen(oberhalb ? t - 1 : t);
    } else {
        EinfuegenAnZeile(t, &m);
        Anzeige();
        ZeileWaehlen(oberhalb ? t : t - 1);
    }
    Geaendert_(1, true);
}

// ---- In-place edit of a cell ----

void TBauteilDialog::ZellenEingabeBeginnen() {
    // Opens the editor on the caret row and the column that was last clicked.
    ZelleEditieren(schichtbaum_->Caret(), schichtbaum_->Klickspalte());
}

bool TBauteilDialog::ZelleEditieren(int r, int s) {
    // Only one cell editor exists at a time; a second request is refused while one is open.
    if (!Bereich || ZellEdit || !ZelleEditierbar(*Bereich, r, s)) {
        return false;
    }
    TRect zelle;
    if (!schichtbaum_->ZellRechteck(r, s, zelle)) {
        return false;
    }
    // The row and column are stored for ZellenEingabeUebernehmen, which reads them back when the
    // value is committed.
    EditZeile = r;
    EditSpalte = s;
    // Paired with the 0 that EditEntfernen sends when the editor goes away.
    schichtbaum_->SendMessage(BLM_EDITIEREN, 2);
    ZellEdit = new TEdit(schichtbaum_, IDC_BT_ZELLEDIT, schichtbaum_->ZellText(r, s).c_str(),
                         zelle.left, zelle.top, zelle.Width(), zelle.Height(),
                         // A layer's name takes no more than its record holds.
                         s == 0 ? UINT(sizeof TBaustoff::Name) : 81u);
    ZellEdit->Attr.Style |= WS_BORDER | ES_AUTOHSCROLL;
    if (s >= 1) {
        // Numeric columns get the validator; column 0, the name, takes any text.
        ZellEdit->SetValidator(new TDoubleValidator2(0, 99999999));
    }
    ZellEdit->Create();
    // Selects the whole text, so typing replaces the old value.
    ZellEdit->SetSelection(0, 0x7FFF);
    ZellEdit->SetFocus();
    return true;
}

void TBauteilDialog::EditEntfernen() {
    if (!ZellEdit) {
        return;
    }
    TEdit* e = ZellEdit;
    // ZellEdit is cleared before Destroy, so any call made during destruction finds no open
    // editor.
    ZellEdit = nullptr;
    e->Destroy();
    delete e;
    schichtbaum_->SendMessage(BLM_EDITIEREN, 0);
}

bool TBauteilDialog::ZellenEingabeUebernehmen() {
    if (!ZellEdit || !Bereich) {
        // Returning true means nothing is pending. Returning false leaves the editor open with
        // focus and the value not applied.
        return true;
    }
    // Input beyond 80 characters is dropped before it is checked.
    const std::string text = ZellEdit->GetTextString().substr(0, 80);
    double wert = 0;
    std::string meldung;
    if (!ZellEingabePruefen(EditSpalte, text, wert, meldung)) {
        MessageBox(nullptr, Utf8NachAnsi(meldung).c_str(), Utf8NachAnsi("Eingabe-Prüfung").c_str(),
                   MB_ICONEXCLAMATION | MB_OK | MB_TASKMODAL);
        ZellEdit->SetFocus();
        return false;
    }
    const int r = EditZeile;
    const int s = EditSpalte;
    // The value must leave a record the readers take: R_si and R_se within their ranges, the
    // layer's material within its own (lambda from R and the thickness included).
    if (s != 0) {
        const int n = Schichtzahl();
        const char* falsch = nullptr;
        if (r >= 1 && r <= n) {
            // The value is tried on a copy, so a refused value leaves the layer untouched.
            TBaustoff kopie(*Bereich->Schicht(r - 1));
            ZellwertAnwenden(kopie, s, wert, text);
            falsch = SchichtWertFalsch(kopie);
        } else {
            // Any row outside 1 to n is treated as R_si for row 0 and as R_se otherwise;
            // ZelleEditierbar only opens rows 0 to n + 1.
            const TWertebereich* b =
                BereichVon(BauteiltypBereiche(), r == 0 ? offsetof(TRBauteilAbbild, R_si)
                                                        : offsetof(TRBauteilAbbild, R_se));
            if (b && !ZahlMoeglich(wert, b->Min, b->Max)) {
                falsch = b->Hinweis;
            }
        }
        if (falsch) {
            const std::string hinweis = falsch;
            // "unmöglicher Wert R_si, zulässig sind …" begins the box with a capital.
            MessageBox(nullptr, Utf8NachAnsi("U" + hinweis.substr(1)).c_str(),
                       Utf8NachAnsi("Eingabe-Prüfung").c_str(),
                       MB_ICONEXCLAMATION | MB_OK | MB_TASKMODAL);
            ZellEdit->SetFocus();
            return false;
        }
    }
    // A formula's cell shows the value it gave until the rows are shown again.
    schichtbaum_->ZellTextSetzen(r, s, s == 0 ? text.c_str() : ZahlAlsEingabe(wert).c_str());
    EditEntfernen();
    const int n = Schichtzahl();
    if (r >= 1 && r <= n) {
        // The value is applied again to a fresh copy, because the trial copy above lives only
        // inside its own block.
        TBaustoff kopie(*Bereich->Schicht(r - 1));
        ZellwertAnwenden(kopie, s, wert, text);
        Bereich->SchichtAendern(short(r - 1), &kopie);
        Anzeige();
    } else {
        if (r == 0) {
            Bauteil->R_si = wert;
        } else {
            Bauteil->R_se = wert;
        }
        // The last argument differs from Anzeige, as only a surface resistance changed.
        WerteAnzeigen(1, 1, 0, 2);
        SchichtenAnzeigen();
    }
    Geaendert_(1, true);
    return true;
}

void TBauteilDialog::ZellenEingabeAbbrechen() {
    if (!ZellEdit) {
        return;
    }
    // Focus is read before destruction; afterwards the edit can no longer be asked.
    const bool fokus = ZellEdit->HasFocus();
    EditEntfernen();
    if (fokus) {
        schichtbaum_->SetFocus();
    }
}

// ---- Direct U-value ----

void TBauteilDialog::SchichtaufbauWaehlen() {
    if (!Bereich) {
        return;
    }
    // Returns to the layer build-up; the graphics are not marked for redraw.
    Bereich->OhneSchichten = 0;
    Anzeige();
    Geaendert_(1, false);
}

void TBauteilDialog::UWertDirektEingeben() {
    if (!Bereich) {
        return;
    }
    TUWertDirektDaten d;
    d.U = Bereich->U;
    // The resistance without surface terms, for example U = 0.5, R_si = 0.13 and R_se = 0.04 gives
    // 2 - 0.17 = 1.83.
    d.R = Bereich->U > 0 ? 1.0 / Bereich->U - Bauteil->R_si - Bauteil->R_se : 0;
    d.Flaechenmasse = Bereich->Flaechenmasse;
    TextKopieren(d.Kommentar, sizeof d.Kommentar, Bereich->Kommentar);
    d.R_si = Bauteil->R_si;
    d.R_se = Bauteil->R_se;
    if (UWertDirektAbfragen(this, d)) {
        Bereich->U = d.U;
        Bereich->Flaechenmasse = d.Flaechenmasse;
        TextKopieren(Bereich->Kommentar, sizeof Bereich->Kommentar, d.Kommentar);
        if (d.U > 0) {
            const double r = 1.0 / d.U - Bauteil->R_si - Bauteil->R_se;
            // A negative result is stored as 0, and a U of 0 or below stores R as 9.99.
            Bereich->R = r > 0 ? r : 0;
        } else {
            Bereich->R = 9.99;
        }
    }
    // Direct mode is set whether or not the dialog was confirmed.
    Bereich->OhneSchichten = 1;
    EditorAenderungMelden(2);
    Anzeige();
    Geaendert = 1;
}

// ---- Surface heating ----

bool TBauteilDialog::FlaechenheizungPruefen() {
    // Keeps the check box, the position combo and Flaechenheizung in line. Flaechenheizung holds a
    // 1-based layer number, with 0 meaning no heating. Returns true only when that number changed,
    // and only then does it recompute.
    if (!Bereich) {
        return false;
    }
    auto* box = static_cast<TCheckBox*>(Steuer(IDC_BT_HEIZUNG));
    auto* vor = static_cast<TComboBox*>(Steuer(IDC_BT_HEIZUNGVOR));
    int16_t& h = Bereich->Flaechenheizung;
    const int n = Schichtzahl();
    bool geaendert = false;
    if (box->GetCheck() == BF_CHECKED) {
        vor->EnableWindow(true);
        if (h < 1) {
            vor->SetSelIndex(0);
            h = 1;
            geaendert = true;
        } else {
            vor->SetSelIndex(h - 1);
        }
        // A position past the last layer turns the heating off; for example, with n = 2 and h = 3,
        // or with n = 0 just after it was set to 1.
        if (h > n) {
            box->Uncheck();
            vor->SetSelIndex(-1);
            vor->EnableWindow(false);
            h = 0;
            geaendert = true;
        }
    } else {
        if (h != 0) {
            h = 0;
            geaendert = true;
        }
        vor->SetSelIndex(-1);
        vor->EnableWindow(false);
    }
    if (geaendert) {
        Neuberechnen(0, 0, 1);
        EditorAenderungMelden(2);
        Geaendert = 1;
    }
    return geaendert;
}

void TBauteilDialog::FlaechenheizungKlick() {
    // Recomputes even when FlaechenheizungPruefen changed nothing, so every click recomputes once.
    if (!FlaechenheizungPruefen()) {
        Neuberechnen(0, 0, 1);
        EditorAenderungMelden(2);
        Geaendert = 1;
    }
    if (static_cast<TCheckBox*>(Steuer(IDC_BT_HEIZUNG))->GetCheck() == BF_CHECKED) {
        Meldung(this,
                "Der spezifische Transmissionswärmeverlust von Bauteilen mit integrierter "
                "Flächenheizung muss nach DIN V 4108-6 6.1.4 berechnet werden. Geben Sie für "
                "jedes zugehörige Projektbauteil den Wert Delta H_T,FH ein! Dieser Wert muss "
                "z.Z. noch außerhalb des Programms bestimmt werden!",
                "Flächenheizung");
    }
}

void TBauteilDialog::FlaechenheizungLage() {
    if (!Bereich) {
        return;
    }
    const int i = static_cast<TComboBox*>(Steuer(IDC_BT_HEIZUNGVOR))->GetSelIndex();
    if (i < 0) {
        return;
    }
    // Combo index 0 means layer 1. This path does not set Geaendert.
    Bereich->Flaechenheizung = int16_t(i + 1);
    Neuberechnen(0, 0, 1);
    EditorAenderungMelden(2);
}

// ---- Saving a layer's material ----

void TBauteilDialog::BaustoffInDatenbankSpeichern() {
    if (!Bereich) {
        return;
    }
    const int r = schichtbaum_->Auswahl();
    if (r < 1 || r > Schichtzahl()) {
        return;
    }
    auto* kopie = new TBaustoff(*Bereich->Schicht(r - 1));
    // Datenbank 2 is the user database named in the message below, and the new number is the
    // catalogue's current item count.
    kopie->Schluessel.Datenbank = 2;
    kopie->Schluessel.Untergruppe = 0;
    kopie->Schluessel.Nummer =
        int16_t(BaustoffKatalog ? BaustoffKatalog->Liste.GetItemsInContainer() : 0);
    if (BaustoffKatalog && BaustoffKatalog->Einfuegen(kopie)) {
        Meldung(this, "Baustoff wurde in Anwender-Datenbank gespeichert!", "Baustoff speichern",
                MB_ICONINFORMATION | MB_OK);
    } else {
        // On failure the copy is deleted here; on success it is left to the catalogue.
        delete kopie;
        KatalogSpeicherfehlerMelden(
            GetHandle(), Utf8NachAnsi("Fehler! Baustoff konnte nicht gespeichert werden!"),
            Utf8NachAnsi("Baustoff speichern"), AnwenderDatei(BaustoffKatalog),
            BaustoffKatalog ? BaustoffKatalog->LetzterFehler : TDateiFehler());
    }
}
