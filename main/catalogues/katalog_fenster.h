// The catalogue windows: an MDI child frame (TDateiWindow) whose client is one catalogue
// dialog (TDateiDialog). The frame takes its size from "gebplan.ini", fills the status bar when
// it is activated and then lets the dialog refill its list, so that changes made elsewhere
// show as soon as the window comes to the front.
#pragma once

#include "main/editors/editor_dienste.h"
#include "main/shell/katalog_dateifehler.h"
#include "model/dateifehler.h"
#include "model/schluessel.h"
#include "platform/baumliste/sfttree.h"
#include "platform/kern/gdi.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/container.h"
#include "platform/kern/geometrie.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog.h"
#include "platform/qt/dialog_eingabe.h"
#include "platform/qt/fenster_rahmen.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Frame kinds: the key of the stored rectangle and the hosted dialog.
enum : int {
    DATEIFENSTER_BAUSTOFFWAHL = 0,
    DATEIFENSTER_FENSTER = 1,
    DATEIFENSTER_BAUSTOFF = 2,
    DATEIFENSTER_BAUTEIL = 3,
};

// Key of [Einstellungen] in gebplan.ini that holds the rectangle of a frame kind.
const char* DateiFensterSchluessel(int art);

// Whether the stock system font marks large fonts (character height above 18 pixels).
bool KatalogGrosseSchrift();
// Default (and minimum) frame size of the font class: 720 x 600 or 540 x 450.
TSize KatalogStandardgroesse(bool grosseSchrift);
// The frame size from a stored rectangle "left,top,right,bottom": right - left by
// bottom - top; the default size when the text is empty; 0 x 0 when it is malformed (the
// minimum tracking size then raises it).
TSize KatalogFenstergroesse(const char* gespeichert, bool grosseSchrift);

// The growth of a catalogue dialog's client area over that of the default frame (dx, dy).
TSize KatalogWachstum(int breite, int hoehe, bool grosseSchrift);

// The search button of every catalogue template: the default button while a criterion edit
// has the focus.
inline constexpr int IDC_KATALOG_SUCHEN = 109;

// A control that follows a catalogue dialog's size: its template rectangle (dialog units) and
// how. Moves and growths count in dx (1) or half of dx (2); the height grows by dy.
struct TKatalogLayout {
    int id;
    TRect vorlage;
    int rechts;  // moved right by dx (1) or dx / 2 (2)
    int breiter; // grows by dx (1) or dx / 2 (2)
    bool hoeher; // grows by dy
    bool runter; // moved down by dy / 2
};

// The controls of the browser core that a catalogue browser names: its group list (0 when it
// has none), its insert button and the buttons that act on the user's catalogue only.
struct TKatalogKern {
    int gruppen = 0;
    int einfuegen = 0;
    std::vector<int> anwender;
};

// Base of the catalogue dialogs: the result list with its font, the layout that follows the
// size, the criterion switches, the popup menus and the settings kept in "gebplan.ini"; and the
// browser core that the material, component and window catalogues share: the group list, the
// change of catalogue or group, the double click, the popup menu, the command states of the
// user's catalogue and the deletion of the chosen records.
class TDateiDialog : public TDialog {
public:
    TDateiDialog(TWindow* parent, int resourceId);
    TDateiDialog(TWindow* parent, const TDialogVorlage& vorlage);
    ~TDateiDialog() override;

    // Refills the result list.
    virtual void ListeFuellen() {}
    // Reads the chosen rows into the dialog's choice.
    virtual void AuswahlAktualisieren() {}
    // The catalogue index the database buttons choose: 0 DIN, 1 maker, 2 user, 3 old; -1 for
    // "Alle" (every catalogue passes), -2 when none passes.
    virtual int GewaehlteDatenbank() const { return -1; }
    // The group the group list chooses; 0 (all groups) without a group list or a choice. The
    // one place where a browser reads its group list.
    int GewaehlteGruppe() const;
    // A change of group: the insert button as the group allows, then the list refilled.
    void GruppeWechseln();
    // A change of catalogue: the insert button and the user's buttons freed in the user's
    // catalogue only (insert with a group chosen, where there are groups), the list refilled.
    void DatenbankWechseln();
    // The rectangle of size rechtecke[index] with its top and bottom whose right edge lies at
    // breite - rand.
    virtual void RechtsAusrichten(int breite, int, const TRect* rechtecke, int index, int rand,
                                  TRect& ergebnis);
    // "Schließen" closes the frame (the dialog goes with it); without a frame the dialog ends.
    void CmOk() override;

    TSftTree* Liste() const { return liste_; }
    TControl* Steuer(int id) const;

    // The frame and the MDI client the dialog lives in (report windows open there).
    TWindow* Rahmen = nullptr;
    TMDIClient* Client = nullptr;

protected:
    // The editor of the chosen record, which a double click opens in the user's catalogue.
    virtual void Aendern() {}
    void Doppelklick();
    // The popup menu menue_ at the result list.
    void Menue();
    // Insert as the catalogue and group allow; the user's commands in the user's catalogue.
    void CeEinfuegen(TCommandEnabler& ce);
    void CeAnwender(TCommandEnabler& ce);
    // Fills the group list with its rows and chooses the first (all groups).
    void GruppenlisteFuellen(const std::vector<std::string>& zeilen);
    // Deletes the chosen records from the catalogue datenbank after asking (frage, a format
    // with the number of records, in a box of type art with the caption titel; it names the
    // records whose open editor holds unsaved changes, entwurf(record) true, as lost): without
    // a choice the message leer, a failed deletion the message fehler. A record whose file
    // form differs from what the list showed, or from what a question named when the user
    // said Ja, is not deleted but asked about by its present name, again until it is as asked
    // or the user says Nein. vorher() runs between the answers and the deletion (windows that
    // show a record close there). Then the choice is empty and the list refilled.
    template <class Datei, class Satz, class Vorher, class Entwurf>
    void SaetzeLoeschen(Datei* katalog, std::vector<Satz*>& gewaehlt, int datenbank, UINT leer,
                        UINT titel, const std::string& frage, UINT art, UINT fehler, Vorher vorher,
                        Entwurf entwurf);

    // Maps the layout table to pixels; the derived dialog's setup then fills its controls.
    void SetupWindow() override;
    void EvSize(UINT sizeType, const TSize& size) override;
    // The controls that move on resizing, in dialog units.
    virtual const std::vector<TKatalogLayout>& LayoutTabelle() const;
    void Layouten(int w, int h);
    // The look of the dialog's tree lists: its font, no row header, several rows, white.
    void ListeEinrichten(TSftTree& liste);

    bool Geprueft(int id) const;
    // The index of the first checked button among ids, -1 when none is checked.
    int ErsterGeprueft(const int* ids, int anzahl) const;
    void Pruefen(int id, bool an);
    std::string EditText(int id) const;
    void Freigeben(int id, bool an);
    int Meldung(UINT text, UINT titel, UINT art = MB_OK | MB_ICONWARNING);
    // A catalogue that wrote nothing: the text with the file, the reason the catalogue gives,
    // which then takes the place of the text's guess of too many open files, and the remedy.
    int SpeicherfehlerMelden(UINT text, UINT titel, const TDateiFehler& fehler,
                             const std::string& pfad = {});

    // The switches off and the edits at their texts, disabled.
    void KriterienZuruecksetzen(std::initializer_list<int> schalter,
                                std::initializer_list<std::pair<int, const char*>> edits);
    // A criterion's switch: on frees its edits; off resets them to their texts, disables them
    // and refills the list.
    void Kriterium(int check, std::initializer_list<std::pair<int, const char*>> edits);
    void SuchenStandard();
    void SuchenAus();
    void Popup(TMenu& menue, TWindow& liste);

    // Column widths of the result list as stored under schluessel (vorgabe when there is none).
    static void SpaltenbreitenLesen(const char* schluessel, const char* vorgabe, int* breiten,
                                    int anzahl);
    // The stored widths, when the first one is set.
    void SpaltenbreitenAnwenden(const int* breiten, int anzahl);
    // Column widths of the result list into spaltenSchluessel and the window rectangle into
    // rechteckSchluessel.
    void EinstellungenSchreiben(const char* spaltenSchluessel, int spalten,
                                const char* rechteckSchluessel);

    // The index of the checked one of the four catalogue buttons; -2 (no catalogue passes) when
    // none is checked.
    int GewaehlterKatalog(const int* knoepfe) const;

    // Whether a new record may go into the chosen catalogue and group: the user's catalogue (2)
    // with a group chosen.
    static bool EinfuegenErlaubt(int datenbank, int gruppe) {
        return datenbank == 2 && gruppe != 0;
    }
    // After a change of group: the insert button id freed where a new record may go, disabled
    // without a group, else left as it is.
    void EinfuegenNachGruppe(int id, int datenbank, int gruppe);

    // Appends the chosen records to an insert list with their keys; without a choice the
    // message text (caption titel) instead.
    template <class Satz, class Schluessel, class Zellen>
    void AuswahlNehmen(TSftTree& auswahl, const std::vector<Satz*>& gewaehlt,
                       std::vector<Schluessel>& schluessel, UINT text, UINT titel, Zellen zellen);
    // Removes the selected rows of an insert list with their keys; without a selected row the
    // message text (caption titel) instead.
    template <class Schluessel>
    void AuswahlZurueckgeben(TSftTree& auswahl, std::vector<Schluessel>& schluessel, UINT text,
                             UINT titel);

    // Asks for a new name of a catalogue record (caption titel, prompt frage) and saves it; a
    // failed save is reported. The list is refilled unless the question was cancelled.
    template <class Datei, class Satz>
    void KatalogNameAendern(Datei& katalog, Satz& s, UINT titel, UINT frage);

    // The drag of result rows onto an insert list: allowed over it, with a drop mark there.
    void ZiehenVerfolgen(TSftTree& ziel);
    // Ends the drag's marks; true when the rows were dropped onto ziel.
    bool ZiehenAblegen(TSftTree& ziel);
    void ZiehenBeenden(TSftTree& ziel);

    TSftTree* liste_ = nullptr;
    TFont schrift_;
    std::vector<TRect> layout_;
    bool layoutBereit_ = false;
    TKatalogKern kern_;
    TMenu menue_;

private:
    // Whether the insert list shows a drop mark.
    bool zielmarke_ = false;
};

// The cells of a row, separated by tabs as the tree lists take them.
template <std::size_t N> std::string ZellenText(const std::array<std::string, N>& zellen) {
    std::string text = zellen[0];
    for (std::size_t i = 1; i < N; ++i) {
        text += '\t';
        text += zellen[i];
    }
    return text;
}

// Refills a result list from a catalogue: the records that pass, in key order (standard) or in
// name order, each as the row of its cells, then the empty insert row. The row of aktuell is
// chosen, else the first. The catalogue first follows what another running program wrote into
// the user's files (a window that comes to the front is refilled).
template <class Datei, class Schluessel, class Passt, class Zellen>
void KatalogZeilenFuellen(TSftTree& liste, Datei* katalog, bool standard,
                          std::vector<Schluessel>& angezeigt, const Schluessel& aktuell,
                          Passt passt, Zellen zellen) {
    if (katalog) {
        katalog->Abgleichen();
        // The editors open on records of it show their new names.
        KatalogEditorenFolgen();
    }
    liste.AlleLoeschen();
    angezeigt.clear();
    int gemerkt = -1;
    auto zeile = [&](auto* satz) {
        if (!passt(satz)) {
            return;
        }
        liste.ZeileEinfuegen(-1, ZellenText(zellen(*satz)).c_str());
        angezeigt.push_back(satz->Schluessel);
        if (satz->Schluessel == aktuell) {
            gemerkt = int(angezeigt.size()) - 1;
        }
    };
    if (katalog) {
        if (standard) {
            for (auto* satz : katalog->Liste) {
                zeile(satz);
            }
        } else {
            for (const auto& z : katalog->Namensliste) {
                zeile(z.Zeiger);
            }
        }
    }
    liste.ZeileEinfuegen(-1, "");
    const int r = gemerkt >= 0 ? gemerkt : 0;
    liste.Auswaehlen(r);
    liste.CaretSetzen(r);
    liste.ZeileZeigen(r);
}

// The records of the chosen rows into gewaehlt. aktuell follows the shown keys up to the last
// chosen row; when a chosen row holds no record (the insert row) it becomes the insert key.
template <class Datei, class Satz, class Schluessel, class Einfuegeschluessel>
void KatalogAuswahlLesen(const TSftTree& liste, Datei* katalog,
                         const std::vector<Schluessel>& angezeigt, std::vector<Satz*>& gewaehlt,
                         Schluessel& aktuell, Einfuegeschluessel einfuegeschluessel) {
    gewaehlt.clear();
    const std::vector<int> zeilen = liste.AusgewaehlteZeilen();
    std::size_t j = 0;
    for (std::size_t i = 0; i < angezeigt.size() && j < zeilen.size(); ++i) {
        aktuell = angezeigt[i];
        if (int(i) != zeilen[j]) {
            continue;
        }
        ++j;
        const Schluessel k = angezeigt[i];
        if (Satz* s =
                katalog ? katalog->Liste.FirstThat([&](const Satz& t) { return t.Schluessel == k; })
                        : nullptr) {
            gewaehlt.push_back(s);
        }
    }
    if (gewaehlt.size() < zeilen.size()) {
        aktuell = einfuegeschluessel();
    }
}

// Shows each chosen record in its dialog in turn until one ends with "Schließen" (IDCANCEL).
// A dialog shows a copy: whatever it computes leaves the catalogue's record as stored.
template <class Satz, class Zeigen>
void JedenZeigen(const std::vector<Satz*>& gewaehlt, Zeigen zeigen) {
    // The dialogs may refill the list and with it the choice.
    const std::vector<Satz*> folge = gewaehlt;
    for (const Satz* s : folge) {
        Satz kopie(*s);
        if (zeigen(kopie) == IDCANCEL) {
            break;
        }
    }
}

// Appends a row per chosen record to an insert list, its key to schluessel, and shows the last
// row.
template <class Satz, class Schluessel, class Zellen>
void AuswahlAnhaengen(TSftTree& auswahl, const std::vector<Satz*>& gewaehlt,
                      std::vector<Schluessel>& schluessel, Zellen zellen) {
    for (const Satz* s : gewaehlt) {
        schluessel.push_back(s->Schluessel);
        auswahl.ZeileEinfuegen(-1, ZellenText(zellen(*s)).c_str());
    }
    auswahl.ZeileZeigen(auswahl.Zeilenzahl() - 1);
}

// Removes the selected rows of an insert list with their keys; then its first row is chosen.
template <class Schluessel>
void AuswahlEntfernen(TSftTree& auswahl, const std::vector<int>& zeilen,
                      std::vector<Schluessel>& schluessel) {
    // Ascending rows: each removal moves the later ones up by one.
    int entfernt = 0;
    for (int r : zeilen) {
        const int z = r - entfernt;
        if (z >= 0 && z < int(schluessel.size())) {
            schluessel.erase(schluessel.begin() + z);
        }
        auswahl.ZeileLoeschen(z);
        ++entfernt;
    }
    if (auswahl.Zeilenzahl() > 0) {
        auswahl.Auswaehlen(0);
        auswahl.CaretSetzen(0);
    }
}

template <class Satz, class Schluessel, class Zellen>
void TDateiDialog::AuswahlNehmen(TSftTree& auswahl, const std::vector<Satz*>& gewaehlt,
                                 std::vector<Schluessel>& schluessel, UINT text, UINT titel,
                                 Zellen zellen) {
    if (gewaehlt.empty()) {
        Meldung(text, titel);
        return;
    }
    AuswahlAnhaengen(auswahl, gewaehlt, schluessel, zellen);
}

template <class Schluessel>
void TDateiDialog::AuswahlZurueckgeben(TSftTree& auswahl, std::vector<Schluessel>& schluessel,
                                       UINT text, UINT titel) {
    const std::vector<int> zeilen = auswahl.AusgewaehlteZeilen();
    if (zeilen.empty()) {
        Meldung(text, titel);
        return;
    }
    AuswahlEntfernen(auswahl, zeilen, schluessel);
}

// Gives a catalogue record a new name in its file as the file stands; the record then holds
// what the file holds. False when that failed (the record as before).
template <class Datei, class Satz>
bool KatalogNameSpeichern(Datei& katalog, Satz& s, const char* name) {
    return katalog.Umbenennen(&s, name) == 1;
}

template <class Datei, class Satz>
void TDateiDialog::KatalogNameAendern(Datei& katalog, Satz& s, UINT titel, UINT frage) {
    char name[31];
    TextKopieren(name, sizeof name, s.Name);
    TInputDialog eingabe(this, LadeText(titel).c_str(), LadeText(frage).c_str(), name, sizeof name);
    if (eingabe.Execute() != IDOK) {
        return;
    }
    if (!KatalogNameSpeichern(katalog, s, name)) {
        SpeicherfehlerMelden(7359, titel, katalog.LetzterFehler,
                             KatalogDatei(&katalog, s.Schluessel.Datenbank));
    }
    ListeFuellen();
}

// The line of a delete question that names the records (Windows-1252) whose open editors hold
// unsaved changes, which the delete drops (Windows-1252); empty without such records.
std::string KatalogEntwurfHinweis(const std::vector<std::string>& namen);

template <class Datei, class Satz, class Vorher, class Entwurf>
void TDateiDialog::SaetzeLoeschen(Datei* katalog, std::vector<Satz*>& gewaehlt, int datenbank,
                                  UINT leer, UINT titel, const std::string& frage, UINT art,
                                  UINT fehler, Vorher vorher, Entwurf entwurf) {
    if (gewaehlt.empty() || !katalog) {
        Meldung(leer, titel);
        return;
    }
    // Each record as the list shows it: the form the user confirms the delete of.
    std::vector<typename Datei::TLoeschsatz> saetze = katalog->Loeschsaetze(gewaehlt);
    std::vector<std::string> entwuerfe;
    for (const Satz* s : gewaehlt) {
        if (entwurf(s)) {
            entwuerfe.emplace_back(s->Name, strnlen(s->Name, sizeof s->Name));
        }
    }
    char text[400];
    std::snprintf(text, sizeof text, frage.c_str(), int(gewaehlt.size()));
    if (MessageBox(GetHandle(), (text + KatalogEntwurfHinweis(entwuerfe)).c_str(),
                   LadeText(titel).c_str(), MB_OKCANCEL | art) != IDOK) {
        return;
    }
    auto namen = [](const std::vector<typename Datei::TLoeschsatz>& v) {
        std::vector<std::string> n;
        for (const auto& l : v) {
            n.push_back(l.Name);
        }
        return n;
    };
    // A record another program changed since the list showed it goes only when the user,
    // told its present name, says so; then the form the question named is the one confirmed.
    std::vector<typename Datei::TLoeschsatz> anders = katalog->AnderswoGeaendert(saetze);
    if (!anders.empty()) {
        if (KatalogLoeschkonfliktFragen(GetHandle(), namen(anders), LadeText(titel)) != IDYES) {
            AuswahlAktualisieren();
            ListeFuellen();
            return;
        }
        for (auto& s : saetze) {
            for (const auto& a : anders) {
                if (a.Element == s.Element) {
                    s.Fassung = a.Fassung;
                }
            }
        }
    }
    vorher();
    // The delete compares each record again under the lock: one changed once more after the
    // question stays, and the user is asked about it anew.
    while (!katalog->Loeschen(saetze, datenbank, &anders)) {
        if (anders.empty()) {
            SpeicherfehlerMelden(fehler, titel, katalog->LetzterFehler, AnwenderDatei(katalog));
            AuswahlAktualisieren();
            ListeFuellen();
            return;
        }
        if (KatalogLoeschkonfliktFragen(GetHandle(), namen(anders), LadeText(titel)) != IDYES) {
            break;
        }
        saetze = std::move(anders);
    }
    gewaehlt.clear();
    AuswahlAktualisieren();
    ListeFuellen();
}

// Closes the editors (windows of class Editor among fenster) of the user's own types, whose
// record satz(dialog) has the type number -1; false when one of them stays open, which then
// comes to the front.
template <class Editor, class Liste, class Satz>
bool KatalogtypEditorenSchliessen(const Liste& fenster, Satz satz) {
    // Closing takes the window out of the list.
    const Liste editoren = fenster;
    for (TWindow* w : editoren) {
        auto* e = dynamic_cast<Editor*>(w);
        if (!e || !e->Dialog) {
            continue;
        }
        const auto* s = satz(*e->Dialog);
        if (!s || s->TypNummer != -1) {
            continue;
        }
        if (!e->Schliessen()) {
            e->BringWindowToTop();
            e->Aktivieren();
            return false;
        }
    }
    return true;
}

// Whether an editor (a window of class Editor among fenster) works on the record satz and
// holds changes it has not written.
template <class Editor, class Liste, class Satz>
bool KatalogsatzImEntwurf(const Liste& fenster, const Satz* satz) {
    for (TWindow* w : fenster) {
        auto* e = dynamic_cast<Editor*>(w);
        if (e && e->Dialog && e->Dialog->Katalogsatz == satz && e->Dialog->Geaendert) {
            return true;
        }
    }
    return false;
}

class TDateiWindow : public TMDIChild {
public:
    TDateiWindow(TMDIClient* client, const char* title, TDateiDialog* dialog, int art);

    TMDIClient* Client;
    TDateiDialog* Dialog;
    // When set, activating the frame refills the dialog's list.
    bool Neufuellen = true;
    int Art;

protected:
    void EvMDIActivate(HWND aktiviert, HWND deaktiviert) override;
};

// A browse window of one kind: raised when it is open (offen, and its frame in platz); else a
// new Dialog from template resId in a new frame of the client with the caption of text titel,
// kept in platz and created.
template <class Dialog>
TDateiWindow* KatalogRahmenOeffnen(TMDIClient& client, TDateiWindow*& platz, bool offen, int resId,
                                   UINT titel, int art) {
    if (offen && platz) {
        platz->BringWindowToTop();
        // Raised, it shows what the catalogue holds now, as when it is activated.
        if (platz->Neufuellen && platz->Dialog && platz->Dialog->IsWindow()) {
            platz->Dialog->ListeFuellen();
        }
        return platz;
    }
    auto* dialog = new Dialog(nullptr, resId);
    auto* rahmen = new TDateiWindow(&client, LadeText(titel).c_str(), dialog, art);
    dialog->Rahmen = rahmen;
    dialog->Client = &client;
    platz = rahmen;
    rahmen->Create();
    return rahmen;
}

// The three panes of the status bar as a catalogue window sets them on activation.
void KatalogStatuszeileSetzen();
