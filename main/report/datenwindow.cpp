/*
 * Builds and shows the report child window. Its page document comes from one of several sources:
 * the open project's variant, a list of catalogue components or windows, a single component or
 * window, or two components to compare. Each constructor records the source and calls Einrichten.
 * Einrichten sizes the window, derives the catalogue flags and then loads one of two things: the
 * column widths kept for all catalogue windows, or a reference to the input-field records shared
 * by every window on the same variant, which are saved as windows close. Every measure or draw
 * pass goes through SeitenAusgeben. It first brings the layout records and source pointers up to
 * date with the current project and catalogue, then runs the registered page driver of each part,
 * and a part without a driver gets an empty block and is named in the status bar. Printing and the
 * preview move the page state to the page being output and put it back afterwards, using one
 * printer object shared by all windows.
 */
#include "main/report/datenwindow.h"
#include "platform/druck/drucker.h"

#include "main/editors/editor_dienste.h"
#include "main/report/eingabefeld_edit.h"
#include "main/report/layout_blatt.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/katalog.h"
#include "model/physics/einfachbauteil.h"
#include "model/projekt.h"
#include "platform/druck/druck.h"
#include "platform/druck/drucker.h"
#include "platform/druck/vorschau.h"
#include "platform/kern/binio.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster_scroller.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

// Global flag; CanClose sets it to 1 before it takes over an open input field.
int Bearbeitungssperre = 1;

// A catalogue record, the stored form it had when it was copied, and the copy drawn.
struct TDatenWindow::TKopie {
    // The catalogue record the copy was made from; the copy does not own it.
    TRBauteil* quelle = nullptr;
    // The serialized bytes of quelle at copy time; when the current bytes differ, Gezeigt treats
    // the copy as stale and makes a new one.
    std::string form;
    // The owned, recomputed copy that the pages draw and that blocks point into.
    std::unique_ptr<TRBauteil> kopie;
};

// ---- Page drivers ---------------------------------------------------------------------------

namespace {

// One slot per driver kind, empty until SeitentreiberSetzen fills it; a function-local static
// exists on first use, so registration from other static initializers finds it ready.
std::array<TTreiberFunktion, std::size_t(TSeitentreiber::Anzahl)>& Treiber() {
    static std::array<TTreiberFunktion, std::size_t(TSeitentreiber::Anzahl)> t;
    return t;
}

} // namespace

// Installs f for art and returns the previous driver so a caller can restore it; an empty f
// removes the driver, and TreiberAufrufen then falls back to an empty block. art must be below
// TSeitentreiber::Anzahl.
TTreiberFunktion SeitentreiberSetzen(TSeitentreiber art, TTreiberFunktion f) {
    TTreiberFunktion& platz = Treiber()[std::size_t(art)];
    TTreiberFunktion vorher = std::move(platz);
    platz = std::move(f);
    return vorher;
}

const char* SeitentreiberName(TSeitentreiber art) {
    // Names used in the status-bar hint for parts without a driver; the order follows the values
    // of TSeitentreiber.
    static const char* const namen[] = {
        "Deckblatt",
        "Nachweis nach Energieeinsparverordnung",
        "Volumen und Flächen",
        "Flächenberechnung",
        "Datenblätter",
        "Massenermittlung",
        "Gebäudehülle",
        "Bauteil-Übersicht",
        "Periodischer Wärmedurchgang",
        "Temperaturverlauf-Vergleich",
        "Glaser-Vergleich",
        "Anlagenbewertung",
        "Energiebedarfsausweis",
        "Sommerlicher Wärmeschutz",
        "Sommerlicher Wärmeschutz (A1)",
        "KfW-CO2-Bestätigung",
    };
    // A value outside the table gives an empty name instead of reading past the array.
    int i = int(art);
    return i >= 0 && i < int(TSeitentreiber::Anzahl) ? namen[i] : "";
}

// ---- Window size ----------------------------------------------------------------------------

TBerichtFenstergroesse BerichtFenstergroesse(int systemSchrift, int bildschirmBreite) {
    // Small system fonts (height up to 18) give 920 x 600, or 750 x 500 maximized on screens
    // narrower than 1000; larger fonts give 920 x 800 above 1100, 920 x 600 from 1001 to 1100, and
    // 830 x 645 maximized below that. Example: font 20 on a 1024-wide screen gives 920 x 600, not
    // maximized.
    if (systemSchrift <= 18) {
        if (bildschirmBreite < 1000) {
            return {750, 500, true};
        }
        return {920, 600, false};
    }
    if (bildschirmBreite > 1100) {
        return {920, 800, false};
    }
    if (bildschirmBreite > 1000) {
        return {920, 600, false};
    }
    return {830, 645, true};
}

// ---- Shared input-field records -------------------------------------------------------------

namespace {

// Keyed by the variant's page file, which names the project and the variant.
std::map<std::string, TGeteilteDatenblaetter>& GeteilteDatenblaetter() {
    // std::map keeps the address of an entry while other keys are added or erased, which the
    // pointer datenblaetter_ relies on.
    static std::map<std::string, TGeteilteDatenblaetter> m;
    return m;
}
// Counts each fresh creation and load of a shared set; a second window on the same variant reuses
// the entry and does not raise it.
int gLadevorgaenge = 0;

} // namespace

// How many open windows hold the records of this page file; 0 when there is no entry.
int DatenblattReferenzen(const std::string& seitendatei) {
    auto it = GeteilteDatenblaetter().find(seitendatei);
    return it == GeteilteDatenblaetter().end() ? 0 : it->second.Referenzen;
}

int DatenblattLadevorgaenge() {
    return gLadevorgaenge;
}

// ---- The page area inside the child ---------------------------------------------------------

class TBerichtFlaeche : public TWindow {
public:
    // Scroller units of 5 by 14 match Spaltenschritt and Zeilenhoehe set in SeiteVorbereiten; the
    // starting range of 100 columns by 40 x 90 rows stands until RollbereichSetzen sets the range
    // from the laid-out pages.
    explicit TBerichtFlaeche(TDatenWindow& fenster) : TWindow(nullptr), fenster_(fenster) {
        Attr.Style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
        auto* s = new TScroller(this, 5, 14, 100, 40 * 90);
        s->AutoOrg = false;
        SetScroller(s);
    }

    // The page and its offsets come from the window's scrolling, not from the scroller.
    void Paint(TDC& dc, bool erase, TRect& rect) override { fenster_.Paint(dc, erase, rect); }

protected:
    // Events reach the owning window first; only those FlaecheEreignis leaves unhandled fall
    // through to the default handling.
    bool Find(TEreignis& e) override { return fenster_.FlaecheEreignis(e) || TWindow::Find(e); }

private:
    // The area is created by and lives inside this window, so the reference stays valid as long as
    // the area does.
    TDatenWindow& fenster_;
};

// ---- Construction ---------------------------------------------------------------------------

void TDatenWindow::Grundeinrichtung(const char* titel) {
    (void)titel;
    // The area must be the client before Einrichten and SetupWindow, since both read flaeche_ for
    // client size and invalidation.
    flaeche_ = new TBerichtFlaeche(*this);
    SetClientWindow(flaeche_);
    PassDC.reset();
}

// Project source: the counts of chosen component and window types are clamped to 0..400, and each
// list is copied only when its count is at least 1 and its pointer is given.
TDatenWindow::TDatenWindow(TMDIClient& client, const char* titel, int ausgabeart, int bauteilAnzahl,
                           int fensterAnzahl, const int* bauteile, const int* fenster)
    : didodazOVODezad(client, titel), Client(&client) {
    Grundeinrichtung(titel);
    Datenquelle = kQuelleProjekt;
    Ausgabeart = ausgabeart;
    AuswahlBauteileAnzahl = std::clamp(bauteilAnzahl, 0, 400);
    AuswahlFensterAnzahl = std::clamp(fensterAnzahl, 0, 400);
    if (AuswahlBauteileAnzahl >= 1 && bauteile) {
        std::copy_n(bauteile, 400, AuswahlBauteile.begin());
    }
    if (AuswahlFensterAnzahl >= 1 && fenster) {
        std::copy_n(fenster, 400, AuswahlFenster.begin());
    }
    Einrichten();
}

// Catalogue component list; the count is stored in AuswahlBauteileAnzahl and the pointers are
// kept, to be swapped for drawing copies by QuelleAbgleichen.
TDatenWindow::TDatenWindow(TMDIClient& client, const char* titel, int ausgabeart, int anzahl,
                           TRBauteil* const* liste)
    : didodazOVODezad(client, titel), Client(&client) {
    Grundeinrichtung(titel);
    Datenquelle = kQuelleBauteilKatalog;
    Ausgabeart = ausgabeart;
    AuswahlBauteileAnzahl = std::max(0, anzahl);
    for (int i = 0; liste && i < AuswahlBauteileAnzahl; ++i) {
        KatalogBauteile.push_back(liste[i]);
    }
    Einrichten();
}

// Catalogue window list; its count is also held in AuswahlBauteileAnzahl, as QuelleAbgleichen
// keeps it.
TDatenWindow::TDatenWindow(TMDIClient& client, const char* titel, int ausgabeart, int anzahl,
                           TRFenster* const* liste)
    : didodazOVODezad(client, titel), Client(&client) {
    Grundeinrichtung(titel);
    Datenquelle = kQuelleFensterKatalog;
    Ausgabeart = ausgabeart;
    AuswahlBauteileAnzahl = std::max(0, anzahl);
    for (int i = 0; liste && i < AuswahlBauteileAnzahl; ++i) {
        KatalogFenster.push_back(liste[i]);
    }
    Einrichten();
}

// Single component with its placed instance; output kind 5 is the data-sheet part in
// SeitenAusgeben.
TDatenWindow::TDatenWindow(TMDIClient& client, const char* titel, TRBauteil* bauteil,
                           TPBauteil* platziert)
    : didodazOVODezad(client, titel), Client(&client) {
    Grundeinrichtung(titel);
    Datenquelle = kQuelleBauteil;
    Ausgabeart = 5;
    RBauteil = bauteil;
    PBauteil = platziert;
    Einrichten();
}

// Single component without a placed instance; the caller picks the output kind.
TDatenWindow::TDatenWindow(TMDIClient& client, const char* titel, TRBauteil* bauteil,
                           int ausgabeart)
    : didodazOVODezad(client, titel), Client(&client) {
    Grundeinrichtung(titel);
    Datenquelle = kQuelleBauteil;
    Ausgabeart = ausgabeart;
    RBauteil = bauteil;
    Einrichten();
}

// Single window with its placed instance, shown as data sheet (kind 5).
TDatenWindow::TDatenWindow(TMDIClient& client, const char* titel, TRFenster* fenster,
                           TPFenster* platziert)
    : didodazOVODezad(client, titel), Client(&client) {
    Grundeinrichtung(titel);
    Datenquelle = kQuelleFenster;
    Ausgabeart = 5;
    RFenster = fenster;
    PFenster = platziert;
    Einrichten();
}

// Two components with one section each to compare; the first component alone decides in Einrichten
// whether the comparison counts as catalogue data.
TDatenWindow::TDatenWindow(TMDIClient& client, const char* titel, TRBauteil* bauteil1,
                           TEinfachBauteil* bereich1, TRBauteil* bauteil2,
                           TEinfachBauteil* bereich2, int ausgabeart)
    : didodazOVODezad(client, titel), Client(&client) {
    Grundeinrichtung(titel);
    Datenquelle = kQuelleVergleich;
    Ausgabeart = ausgabeart;
    VergleichBauteil1 = bauteil1;
    VergleichBereich1 = bereich1;
    VergleichBauteil2 = bauteil2;
    VergleichBereich2 = bereich2;
    Einrichten();
}

// Null when no project is open, so every lookup by variant in this file then finds nothing.
TProjekt* TDatenWindow::Variante() const {
    return ProjektGeoeffnet && OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

// One (type number, section number) pair for each section of each component, and one type number
// per window; both lists stay empty without a variant. Example: components with 2 and 1 sections
// give three pairs.
void TDatenWindow::DatenblattSchluesselSammeln(std::vector<std::pair<int, int>>& bauteile,
                                               std::vector<int>& fenster, int& bauteilAnzahl,
                                               int& fensterAnzahl) const {
    bauteile.clear();
    fenster.clear();
    if (TProjekt* v = Variante()) {
        if (v->Bauteile) {
            for (TRBauteil* b : *v->Bauteile) {
                for (TEinfachBauteil* e : b->Flaechenanteile) {
                    bauteile.emplace_back(b->TypNummer, e->BereichNr);
                }
            }
        }
        if (v->Fenster) {
            for (TRFenster* f : *v->Fenster) {
                fenster.push_back(f->TypNummer);
            }
        }
    }
    bauteilAnzahl = int(bauteile.size());
    fensterAnzahl = int(fenster.size());
}

void TDatenWindow::Einrichten() {
    // 1: change flags; this window rebuilds the drawing data below.
    EBGeaendert = FBGeaendert = PBGeaendert = PBFGeaendert = 0;
    GrafikErneuern = 0;
    // 3: size and place.
    TBerichtFenstergroesse g =
        BerichtFenstergroesse(SystemSchriftHoehe(), GetSystemMetrics(SM_CXSCREEN));
    // The window opens at the client's top left with the size from BerichtFenstergroesse.
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = g.Breite;
    Attr.H = g.Hoehe;
    if (g.Maximiert) {
        Attr.Style |= WS_MAXIMIZE;
    }
    // 4: catalogue flags.
    BtAusDatei = FnstAusDatei = BtListeAusDatei = FnstListeAusDatei = false;
    // A record with type number -1 counts as catalogue data; in a comparison the first component
    // sets both BtAusDatei and BtListeAusDatei.
    switch (Datenquelle) {
    case kQuelleFenster:
        FnstAusDatei = RFenster && RFenster->TypNummer == -1;
        break;
    case kQuelleBauteilKatalog:
        BtListeAusDatei = true;
        break;
    case kQuelleFensterKatalog:
        FnstListeAusDatei = true;
        break;
    case kQuelleBauteil:
        BtAusDatei = RBauteil && RBauteil->TypNummer == -1;
        break;
    case kQuelleVergleich:
        BtAusDatei = BtListeAusDatei = VergleichBauteil1 && VergleichBauteil1->TypNummer == -1;
        break;
    default:
        break;
    }
    // The numbers are kept so that QuelleAbgleichen can find variant records again after the
    // variant's lists are rebuilt.
    bauteilNummer_ = RBauteil ? RBauteil->TypNummer : -1;
    fensterNummer_ = RFenster ? RFenster->TypNummer : -1;
    if (Datenquelle == kQuelleVergleich) {
        bauteilNummer_ = VergleichBauteil1 ? VergleichBauteil1->TypNummer : -1;
        vergleich2Nummer_ = VergleichBauteil2 ? VergleichBauteil2->TypNummer : -1;
    }
    // 5: input-field records.
    if (Katalogfenster()) {
        // Without a folder for the user's data the widths are not kept (never in the current
        // folder).
        const std::string ordner = BenutzerDatenVerzeichnis();
        DateiFixDaten = std::make_unique<TDateiFixDaten>(
            ordner.empty() ? std::string()
                           : (std::filesystem::path(ordner) / "datei.pbf").string());
        DateiFixDaten->Oeffnen();
    } else if (OffenesProjekt && OffenesProjekt->AktuellesProjekt) {
        const std::string pfad = OffenesProjekt->ProjektPfad();
        const int variante = OffenesProjekt->AktuellesProjekt->Variantennummer;
        // The key is the variant's page file name, so all windows on the same project and variant
        // share one set of records.
        datenblattSchluessel_ = DatenblattDateiname(pfad, ".pb", variante);
        // A variant that one digit cannot name has no side files: its windows keep defaults
        // of their own, shared all the same.
        if (datenblattSchluessel_.empty()) {
            // Example: project path P with variant 12 gives the key "P#12", which cannot collide
            // with a real file name key.
            datenblattSchluessel_ = pfad + "#" + std::to_string(variante);
        }
        // operator[] creates an empty entry on first use; Referenzen 0 marks that fresh entry, so
        // the records are built and loaded only once per set.
        TGeteilteDatenblaetter& d = GeteilteDatenblaetter()[datenblattSchluessel_];
        if (d.Referenzen == 0) {
            d.EB = std::make_unique<TEBDatenblattDatenArray>(
                DatenblattDateiname(pfad, ".eb", variante));
            d.FB = std::make_unique<TFensterDatenblattDatenArray>(
                DatenblattDateiname(pfad, ".fb", variante));
            d.PB = std::make_unique<TFixDaten>(DatenblattDateiname(pfad, ".pb", variante));
            std::vector<std::pair<int, int>> bt;
            std::vector<int> fn;
            int nb = 0, nf = 0;
            DatenblattSchluesselSammeln(bt, fn, nb, nf);
            // All three names come from the same path and variant, so an empty .eb name means none
            // can be named; nothing is read and the records keep their defaults.
            if (!d.EB->Datei().empty()) {
                d.EB->Oeffnen(bt);
                d.FB->Oeffnen(fn);
                d.PB->Oeffnen();
            }
            ++gLadevorgaenge;
        }
        // The reference taken here is given back in the destructor.
        ++d.Referenzen;
        // The map entry is erased only when its last window lets it go, so this pointer stays
        // valid for this window's life.
        datenblaetter_ = &d;
    }
    // 8-11: layout records, separators, logo.
    LayoutAbgleichen();
    // 14: page state.
    AktuelleSeite = 0;
    Druckversatz = 0;
    Ursprung = TPoint(0, 0);
    // 15: drawing data.
    if (Datenquelle != kQuelleFenster && Datenquelle != kQuelleFensterKatalog) {
        BauteilGrafikDatenNeu();
    }
}

void TDatenWindow::BauteilGrafikDatenNeu() {
    // The source is reconciled first so that the flags below act on records that still exist.
    QuelleAbgleichen();
    // Variant source: every component of the variant is marked, even when only some are chosen;
    // catalogue list: each drawing copy; single catalogue component: that copy.
    if (!BtAusDatei && !BtListeAusDatei) {
        if (TProjekt* v = Variante(); v && v->Bauteile) {
            for (TRBauteil* b : *v->Bauteile) {
                b->SetEBGrafikDatenNeu();
            }
        }
    } else if (BtListeAusDatei) {
        for (TRBauteil* b : KatalogBauteile) {
            b->SetEBGrafikDatenNeu();
        }
    } else if (RBauteil) {
        RBauteil->SetEBGrafikDatenNeu();
    }
}

// Each window saves only the files it changed itself, even while other windows still hold the set;
// the entry goes once the count reaches zero. Speichern's result is not checked here since it
// reports failures to the user on its own.
TDatenWindow::~TDatenWindow() {
    if (datenblaetter_) {
        TGeteilteDatenblaetter& d = *datenblaetter_;
        --d.Referenzen;
        if (EBGeaendert && d.EB) {
            d.EB->Speichern();
        }
        if (FBGeaendert && d.FB) {
            d.FB->Speichern();
        }
        if (PBGeaendert && d.PB) {
            d.PB->Speichern();
        }
        if (d.Referenzen <= 0) {
            GeteilteDatenblaetter().erase(datenblattSchluessel_);
        }
        datenblaetter_ = nullptr;
    }
    if (DateiFixDaten && PBFGeaendert) {
        DateiFixDaten->Speichern();
    }
    // FirmenLogo points at logo_, which this window owns, so it is cleared before logo_ is
    // destroyed.
    FirmenLogo = nullptr;
}

// ---- Source ---------------------------------------------------------------------------------

namespace {

// Compares pointers only; a null list or element gives false, and nothing is dereferenced.
template <class T> bool InListe(const TISListImp<T>* liste, const T* p) {
    if (!liste || !p) {
        return false;
    }
    for (T* e : *liste) {
        if (e == p) {
            return true;
        }
    }
    return false;
}

// The first component with this type number; catalogue records with -1 never match because
// negative numbers are turned away.
TRBauteil* BauteilMitNummer(TProjekt* v, int nummer) {
    if (!v || !v->Bauteile || nummer < 0) {
        return nullptr;
    }
    for (TRBauteil* b : *v->Bauteile) {
        if (b->TypNummer == nummer) {
            return b;
        }
    }
    return nullptr;
}

TRFenster* FensterMitNummer(TProjekt* v, int nummer) {
    if (!v || !v->Fenster || nummer < 0) {
        return nullptr;
    }
    for (TRFenster* f : *v->Fenster) {
        if (f->TypNummer == nummer) {
            return f;
        }
    }
    return nullptr;
}

// A record of the variant is found again by its number, a catalogue record by being in the
// catalogue's list; nothing of a dropped record is read.
TRBauteil* BauteilFinden(TRBauteil* alt, int nummer, TProjekt* v, bool katalog) {
    if (!alt) {
        return nullptr;
    }
    // A catalogue record is kept only while it is still in the catalogue's list or an editor's
    // draft of it is open; otherwise null, without reading alt.
    if (katalog) {
        // A catalogue type, or an editor's own copy of one.
        return (BauteilKatalog && InListe(&BauteilKatalog->Liste, alt)) || KatalogEntwurfOffen(alt)
                   ? alt
                   : nullptr;
    }
    // A variant record is found by number, so a record replaced under the same number is picked
    // up; alt itself is never read here.
    return BauteilMitNummer(v, nummer);
}

// Two records with equal bytes count as unchanged for Gezeigt's staleness test.
std::string Satzform(const TRBauteil& b) {
    TBinaerSchreiber schreiber;
    b.Speichern(schreiber);
    return schreiber.Daten();
}

// The section at the place of e in von, in nach (null when there is none).
TEinfachBauteil* GleicherBereich(const TRBauteil* von, const TEinfachBauteil* e,
                                 const TRBauteil* nach) {
    if (!von || !e || !nach) {
        return nullptr;
    }
    // Matches by position. Example: e is the third section of von (i = 2) and nach has two
    // sections, so the result is null.
    const int i = von->Flaechenanteile.IndexOf(const_cast<TEinfachBauteil*>(e));
    if (i < 0 || i >= nach->Flaechenanteile.GetItemsInContainer()) {
        return nullptr;
    }
    return nach->Flaechenanteile[i];
}

// Identity check only; e is not dereferenced, so it may point to a section that no longer exists.
bool BereichIn(TRBauteil* b, TEinfachBauteil* e) {
    if (!b || !e) {
        return false;
    }
    for (TEinfachBauteil* x : b->Flaechenanteile) {
        if (x == e) {
            return true;
        }
    }
    return false;
}

} // namespace

// Maps a drawing copy back to its catalogue record. Superseded copies are searched as well because
// blocks laid out earlier may still point into them; any other pointer comes back unchanged.
TRBauteil* TDatenWindow::Katalogsatz(TRBauteil* gezeigt) const {
    for (const auto* liste : {&kopien_, &abgeloest_}) {
        for (const auto& k : *liste) {
            if (k->kopie.get() == gezeigt) {
                return k->quelle;
            }
        }
    }
    return gezeigt;
}

// Returns the drawing copy of a catalogue record, reused while the record's serialized form is
// unchanged. Otherwise a fresh copy takes its slot, and the old one moves to abgeloest_ and stays
// alive. kopieErneuert_ then asks for a relayout. Null gives null.
TRBauteil* TDatenWindow::Gezeigt(TRBauteil* quelle) {
    if (!quelle) {
        return nullptr;
    }
    const std::string form = Satzform(*quelle);
    auto it = std::find_if(kopien_.begin(), kopien_.end(),
                           [quelle](const auto& k) { return k->quelle == quelle; });
    if (it != kopien_.end() && (*it)->form == form) {
        return (*it)->kopie.get();
    }
    auto k = std::make_unique<TKopie>();
    k->quelle = quelle;
    k->form = form;
    k->kopie = std::make_unique<TRBauteil>(*quelle);
    // The results stored with a catalogue type may be older than its layers or damaged in its
    // file; its pages show what its inputs give, computed as the component editor computes a
    // type outside a project (case and method 0, normal inside temperature).
    if (k->kopie->Flaechenanteile.GetItemsInContainer() > 0) {
        // A type without sections is not computed; only its graphics data are marked below.
        k->kopie->Neuberechnen(0, 0, true);
    }
    k->kopie->SetEBGrafikDatenNeu();
    TRBauteil* neu = k->kopie.get();
    if (it != kopien_.end()) {
        // The old copy is kept, not freed, because the present layout's blocks may still point
        // into it.
        abgeloest_.push_back(std::move(*it));
        *it = std::move(k);
        kopieErneuert_ = true;
    } else {
        kopien_.push_back(std::move(k));
    }
    return neu;
}

// Called at the start of each pass and before graphics rebuilds. It finds every shown record again
// after the project or catalogue may have changed, drops records that are gone, and swaps
// catalogue records for current drawing copies.
void TDatenWindow::QuelleAbgleichen() {
    TProjekt* v = Variante();
    switch (Datenquelle) {
    case kQuelleBauteil: {
        // Katalogsatz turns a drawing copy back into its catalogue record, so the lookup and the
        // comparison below are done on catalogue records rather than on copies.
        TRBauteil* neu = BauteilFinden(Katalogsatz(RBauteil), bauteilNummer_, v, BtAusDatei);
        if (BtAusDatei) {
            neu = Gezeigt(neu);
        }
        // A placed component stays only while the same record is shown; a different one drops it.
        if (Katalogsatz(neu) != Katalogsatz(RBauteil)) {
            PBauteil = nullptr;
        }
        RBauteil = neu;
        // It also has to be still in the variant's placed list.
        if (PBauteil && (!v || !InListe(v->PBauteile, PBauteil))) {
            PBauteil = nullptr;
        }
        break;
    }
    case kQuelleFenster: {
        TRFenster* neu = nullptr;
        // Catalogue windows are drawn as they are, without copies, and kept only while listed or
        // open in an editor.
        if (RFenster && FnstAusDatei) {
            neu = (FensterKatalog && InListe(&FensterKatalog->Liste, RFenster)) ||
                          KatalogEntwurfOffen(RFenster)
                      ? RFenster
                      : nullptr;
        } else if (RFenster) {
            neu = FensterMitNummer(v, fensterNummer_);
        }
        if (neu != RFenster) {
            PFenster = nullptr;
        }
        RFenster = neu;
        break;
    }
    case kQuelleBauteilKatalog: {
        // The list is rebuilt from catalogue records: entries no longer listed drop out, and stale
        // copies are replaced; the count follows the new size.
        std::vector<TRBauteil*> gezeigt;
        for (TRBauteil* b : KatalogBauteile) {
            TRBauteil* quelle = Katalogsatz(b);
            if (BauteilKatalog && InListe(&BauteilKatalog->Liste, quelle)) {
                gezeigt.push_back(Gezeigt(quelle));
            }
        }
        KatalogBauteile = std::move(gezeigt);
        AuswahlBauteileAnzahl = int(KatalogBauteile.size());
        break;
    }
    case kQuelleFensterKatalog:
        // Windows are never copied, so they are compared to the catalogue list directly.
        std::erase_if(KatalogFenster, [](TRFenster* f) {
            return !FensterKatalog || !InListe(&FensterKatalog->Liste, f);
        });
        AuswahlBauteileAnzahl = int(KatalogFenster.size());
        break;
    case kQuelleVergleich: {
        TRBauteil* b1 =
            BauteilFinden(Katalogsatz(VergleichBauteil1), bauteilNummer_, v, BtAusDatei);
        // The second component counts as catalogue data only when the first does and a second is
        // given.
        bool katalog2 = VergleichBauteil2 && BtAusDatei;
        TRBauteil* b2 =
            BauteilFinden(Katalogsatz(VergleichBauteil2), vergleich2Nummer_, v, katalog2);
        if (BtAusDatei) {
            b1 = Gezeigt(b1);
        }
        if (katalog2) {
            b2 = Gezeigt(b2);
        }
        // A copy taken anew keeps the section at its place.
        auto bereich = [this](TRBauteil* alt, TEinfachBauteil* e, TRBauteil* neu) {
            // When a fresh copy replaced the old one of the same record, the section is found by
            // its position: in the old copy when e is there, otherwise in the catalogue record.
            // Otherwise e is kept only when the record is unchanged and still holds it. Example: e
            // is section 1 of the old copy, so the result is section 1 of the new copy.
            if (alt != neu && alt && neu && Katalogsatz(alt) == Katalogsatz(neu)) {
                return GleicherBereich(BereichIn(alt, e) ? alt : Katalogsatz(alt), e, neu);
            }
            return alt == neu && BereichIn(neu, e) ? e : nullptr;
        };
        // The sections are mapped before the component pointers are overwritten, because the
        // lambda needs the old ones.
        VergleichBereich1 = bereich(VergleichBauteil1, VergleichBereich1, b1);
        VergleichBereich2 = bereich(VergleichBauteil2, VergleichBereich2, b2);
        VergleichBauteil1 = b1;
        VergleichBauteil2 = b2;
        break;
    }
    default:
        break;
    }
    if (kopieErneuert_) {
        kopieErneuert_ = false;
        // Blocks of the present layout still point into the copy taken anew.
        if (!Initialisierungslauf && IsWindow()) {
            // The message is posted rather than handled here because the running pass still uses
            // the old blocks; parameter 2 makes ProjektGeaendert lay out again. Nothing is sent
            // during the initialization pass or before the window exists.
            PostMessage(WM_BERICHT_PROJEKTGEAENDERT, 2, 0);
        }
    }
}

// ---- Layout records -------------------------------------------------------------------------

void TDatenWindow::LayoutAbgleichen() {
    // A shared pointer equal to the last one means the settings are unchanged, so the record is
    // copied and the logo checked again only after a change; project windows ask with true.
    std::shared_ptr<const TLayoutSatz> satz = LayoutSatzHolen(!Katalogfenster());
    if (satz == layoutStand_) {
        return;
    }
    layoutStand_ = satz;
    Layout = *satz;
    Layout.GestaltungFuellen(Gestaltung);
    Layout.ZahlenGroessen.Anwenden();
    // The logo follows its record: a new file or switch builds it anew.
    const TLogoGroessen& l = Layout.LogoGroessen;
    std::string datei = l.LogoInclude ? std::string(l.LogoFilename) : std::string();
    std::error_code f;
    // The error_code form keeps is_regular_file from throwing; a missing file or a switched-off
    // logo both count as no logo.
    if (datei.empty() || !std::filesystem::is_regular_file(SystemPfad(datei), f)) {
        datei.clear();
    }
    // Only a changed file name rebuilds the logo, so the size warning below appears once per file
    // rather than on every pass.
    if (datei != logoDatei_) {
        logoDatei_ = datei;
        logo_.reset();
        if (!datei.empty()) {
            logo_ = std::make_unique<TFirmenLogo>(datei);
            if (logo_->ZuGross()) {
                // Said once per file chosen: the pages are laid out without the logo.
                char t[512];
                std::snprintf(t, sizeof t,
                              Utf8NachAnsi("Das Logo \"%s\" ist mit %d x %d Bildpunkten zu groß "
                                           "(höchstens %d x %d). Die Seiten werden ohne Logo "
                                           "ausgegeben.")
                                  .c_str(),
                              datei.c_str(), logo_->DateiBreite(), logo_->DateiHoehe(),
                              TDib::kGroessteKante, TDib::kGroessteKante);
                MessageBox(nullptr, t, "Logo", MB_OK | MB_ICONWARNING);
                logo_.reset();
            }
        }
    }
    // Logohoehe adds 2 to the logo's height and is 0 without a logo.
    FirmenLogo = logo_.get();
    Logohoehe = logo_ ? logo_->Hoehe() + 2 : 0;
}

// ---- Window ---------------------------------------------------------------------------------

void TDatenWindow::SetupWindow() {
    TMDIChild::SetupWindow();
    // The page count starts at 40 until the first layout counts the pages; output kinds 6 and 7
    // (envelope and component overview) get the landscape page format.
    Seitenanzahl = 40;
    Druckt = false;
    LetzterBlock = 0;
    SeitenformatSetzen(Ausgabeart == 6 || Ausgabeart == 7);
    // The centimetre factors follow the orientation just set, so they must come after
    // SeitenformatSetzen.
    CmFaktorenSetzen(Seitenbreite > Seitenhoehe);
    Bearbeiten = false;
    std::fill(std::begin(Zeilen), std::begin(Zeilen) + 10, 0);
    std::fill(std::begin(Spalten), std::begin(Spalten) + 10, 0);
    Initialisierungslauf = 0;
    LayoutInitialisieren();
    LayoutBerechnen();
}

bool TDatenWindow::CanClose() {
    if (!TMDIChild::CanClose()) {
        return false;
    }
    // An input field still being edited is taken over before the window closes; if the base
    // refuses to close, the field stays open.
    if (Bearbeiten) {
        Bearbeitungssperre = 1;
        Bearbeiten = false;
        EingabefeldUebernehmen();
    }
    return true;
}

bool TDatenWindow::Find(TEreignis& e) {
    using T = TDatenWindow;
    // The answer table is built once, on the first call.
    static const TAntworten<T> tabelle =
        TAntworten<T>()
            .Befehl(CM_BERICHT_DRUCKEN, &T::CmDrucken)
            .Befehl(CM_BERICHT_DRUCKEREINRICHTUNG, &T::CmDruckereinrichtung)
            .Befehl(CM_BERICHT_VORSCHAU, &T::CmVorschau)
            .Freigabe(CM_BERICHT_DRUCKEN, &T::CeDrucken)
            .Freigabe(CM_BERICHT_DRUCKEREINRICHTUNG, &T::CeDrucken)
            .Freigabe(CM_BERICHT_VORSCHAU, &T::CeDrucken)
            .Befehl(CM_BERICHT_DRUCKEN_MENUE, &T::CmDrucken)
            .Nachricht(WM_BERICHT_PROJEKTGEAENDERT, &T::ProjektGeaendert);
    // The Edit menu's commands go to the open input-field editor.
    if (e.msg == WM_COMMAND && HIWORD(e.wParam) == 0 && OffenesEingabefeld &&
        OffenesEingabefeld->IsWindow()) {
        switch (LOWORD(e.wParam)) {
        case CM_EDIT_RUECKGAENGIG:
        case CM_EDIT_AUSSCHNEIDEN:
        case CM_EDIT_KOPIEREN:
        case CM_EDIT_EINFUEGEN:
        case CM_EDIT_LOESCHEN:
        case CM_EDIT_LEEREN:
        case CM_EDIT_SUCHEN:
        case CM_EDIT_ERSETZEN:
        case CM_EDIT_WEITERSUCHEN:
        case CM_EDIT_ALLESMARKIEREN:
            if (!e.nurPruefen) {
                e.ergebnis = OffenesEingabefeld->SendMessage(WM_COMMAND, e.wParam, 0);
            }
            return true;
        default:
            break;
        }
    }
    // Lookup order: this window's table, then the command search, then the base class.
    return tabelle.Suchen(this, e) || BefehlSuchen(e) || didodazOVODezad::Find(e);
}

// ---- Dispatcher -----------------------------------------------------------------------------

void TDatenWindow::SeiteVorbereiten(TDC& dc, int zeichnen) {
    // 1: the layout records, read again only after the settings changed.
    LayoutAbgleichen();
    // The source is reconciled on every pass, so drivers never get records dropped from the
    // project or catalogue.
    QuelleAbgleichen();
    // 2: the first page number stored for the kind of the document's first block.
    if (zeichnen) {
        // Numbering restarts at 1; block 1 is loaded only to learn the kind of the document's
        // first block. Kind 0 takes the cover's stored number; kind 11 keeps 1; catalogue windows
        // store numbers only for kinds 4 and 5.
        ErsteSeitennummer = 1;
        BlockLaden(1);
        const int art = AktuellerBlock.Blockart;
        if (datenblaetter_ && datenblaetter_->PB) {
            TFixDaten& pb = *datenblaetter_->PB;
            if (art == 0) {
                ErsteSeitennummer = pb.DeckblattErsteSeite;
            } else if (art != 11) {
                if (TSeitenDaten* d = pb.SpaltenFuer(art)) {
                    ErsteSeitennummer = d->ErsteSeite;
                }
            }
        } else if (DateiFixDaten) {
            if (art == 4) {
                ErsteSeitennummer = DateiFixDaten->BtSpalten.ErsteSeite;
            } else if (art == 5) {
                ErsteSeitennummer = DateiFixDaten->FnstSpalten.ErsteSeite;
            }
        }
    }
    // 3: header and footer texts with their placeholders expanded.
    const TBtKopfzeileGroessen& k = Layout.KopfzeileGroessen;
    const std::string texte[6] = {k.TextKopfzeileL, k.TextKopfzeileM, k.TextKopfzeileR,
                                  k.TextFusszeileL, k.TextFusszeileM, k.TextFusszeileR};
    KopfFusszeilenSetzen(texte, k.Seite, k.Datum, k.DateiDatum);
    KopfFusszeilenAufbereiten(Katalogfenster());
    // 4, 5: colours and switches.
    Unterlegung1 = Layout.UnterlegungsGroessen.Farben[0];
    Unterlegung3 = Layout.UnterlegungsGroessen.Farben[2];
    Unterlegung4 = Layout.UnterlegungsGroessen.Farben[3];
    SchichtgrafikEin = Layout.SeitenGroessen.Schichtgrafik;
    KopfzeileEin = Layout.SeitenGroessen.Kopfzeile;
    FusszeileEin = Layout.SeitenGroessen.Fusszeile;
    // 6-8: page rectangle, block 0, the table steps.
    PassAnfang(dc, zeichnen);
    // The table steps are set only outside the initialization pass. Example: a 700-pixel-high area
    // gives 700 / 14 = 50 visible lines.
    if (!Initialisierungslauf) {
        Zeilenhoehe = 14;
        Spaltenschritt = 5;
        Tabellenzeilenhoehe = Zeilenhoehe + 5;
        Spalteneinheit = 5;
        if (flaeche_ && flaeche_->IsWindow()) {
            Clientrechteck = flaeche_->GetClientRect();
        }
        SichtbareZeilen = Clientrechteck.Height() / Zeilenhoehe;
    }
}

void TDatenWindow::TreiberAufrufen(TDC& dc, int zeichnen, TSeitentreiber treiber) {
    // A registered driver draws the part; without one, the part is recorded and a single empty
    // block still gives it frame, header and numbering.
    const TTreiberFunktion& f = Treiber()[std::size_t(treiber)];
    if (f) {
        f(*this, dc, zeichnen);
        return;
    }
    // No driver yet: one empty block carries the page furniture of the part.
    FehlendeTreiber.push_back(treiber);
    BlockAusgeben(dc, 0, zeichnen, [](TDC&, int) {});
}

void TDatenWindow::Teil(TDC& dc, int zeichnen, int blockart, TSeitentreiber treiber, bool rahmen,
                        bool neueSeite, bool eingabefelderWeiter) {
    // Steps in order: optional page break, start of the part, frame (only while drawing and only
    // when the block falls on the current page), then the driver.
    if (neueSeite) {
        NeueSeite();
    }
    DokumentteilBeginnen(blockart, eingabefelderWeiter);
    if (rahmen && zeichnen && AufAktuellerSeite()) {
        SeitenrahmenZeichnen(dc, true);
    }
    TreiberAufrufen(dc, zeichnen, treiber);
}

void TDatenWindow::SeitenAusgeben(TDC& dc, TRect& rect, int zeichnen) {
    (void)rect;
    // A measure pass (zeichnen 0) counts layout runs and lays out the page count; a draw pass
    // draws the current page. Both take the same path so page breaks agree.
    if (!zeichnen) {
        ++Layoutlaeufe;
    }
    // Cleared each pass so the hint lists only the parts of this pass.
    FehlendeTreiber.clear();
    SeiteVorbereiten(dc, zeichnen);
    StatuszeileSchreiben();
    if (zeichnen) {
        SeiteInStatuszeile();
    }
    using S = TSeitentreiber;
    TProjekt* v = Variante();
    // The volume and area parts appear only when the variant has positive values for them.
    const bool volumen = v && v->V_e > 0;
    const bool flaeche = v && v->A > 0;
    const bool auswahl = AuswahlBauteileAnzahl > 0 || AuswahlFensterAnzahl > 0;
    // Output kinds 0 and 4 begin with a cover, except in catalogue list windows.
    if ((Ausgabeart == 0 || Ausgabeart == 4) && !BtListeAusDatei && !FnstListeAusDatei) {
        DokumentteilBeginnen(0);
        TreiberAufrufen(dc, zeichnen, S::Deckblatt);
    }
    // Block kind 5 for window sources and 4 otherwise, matching the choice between FnstSpalten and
    // BtSpalten.
    const int datenblattArt =
        (Datenquelle == kQuelleFenster || Datenquelle == kQuelleFensterKatalog) ? 5 : 4;
    // The data sheets of the chosen components and windows on pages of their own. Chosen ones
    // that are no longer in the variant leave them without a block: the page break asked for
    // then opens no page.
    auto datenblattTeil = [&] {
        // The block index, page and page-open flag are saved so they can be put back when the
        // driver adds no block.
        const int vorher = AktuellerBlock.Index;
        const int seite = AktuellerBlock.Seite;
        const int offen = NeueSeiteOffen;
        Teil(dc, zeichnen, datenblattArt, S::Datenblaetter, false, true);
        // An unchanged index means no block was added, so the page break asked for is withdrawn
        // along with its page.
        if (AktuellerBlock.Index == vorher && NeueSeiteOffen) {
            NeueSeiteOffen = offen;
            AktuellerBlock.Seite = seite;
        }
    };
    switch (Ausgabeart) {
    case 0:
        Teil(dc, zeichnen, 1, S::EnEVNachweis, false, true);
        if (volumen) {
            Teil(dc, zeichnen, 10, S::VolumenFlaechen, false, true);
        }
        // The area table begins a page of its own only without the volume table; behind it
        // the area driver lets the page engine decide whether it still fits.
        if (flaeche) {
            Teil(dc, zeichnen, 11, S::Flaechenberechnung, false, !volumen, true);
        }
        if (auswahl) {
            datenblattTeil();
        }
        break;
    case 1:
        Teil(dc, zeichnen, 1, S::EnEVNachweis, true, false);
        break;
    case 2:
        // The energy data have no content: the frame of an empty page.
        DokumentteilBeginnen(2);
        // Nothing follows the frame, so the part is one empty framed page.
        if (zeichnen && AufAktuellerSeite()) {
            SeitenrahmenZeichnen(dc, true);
        }
        break;
    case 3:
        Teil(dc, zeichnen, 3, S::Massenermittlung, true, false);
        break;
    case 4:
        if (auswahl) {
            datenblattTeil();
        }
        break;
    case 5:
    case 9:
    case 10:
        DokumentteilBeginnen(datenblattArt);
        // This frame is drawn on every draw pass without checking the current page, unlike in
        // Teil.
        if (zeichnen) {
            SeitenrahmenZeichnen(dc, true);
        }
        TreiberAufrufen(dc, zeichnen, S::Datenblaetter);
        break;
    case 6:
        Teil(dc, zeichnen, 6, S::Huellflaechen, true, false);
        break;
    case 7:
        Teil(dc, zeichnen, 7, S::BauteilUebersicht, true, false);
        break;
    case 8:
        if (volumen) {
            Teil(dc, zeichnen, 10, S::VolumenFlaechen, true, false);
        }
        if (flaeche) {
            Teil(dc, zeichnen, 11, S::Flaechenberechnung, false, !volumen, true);
        }
        break;
    case 11:
        Teil(dc, zeichnen, 12, S::Perioden, true, false);
        break;
    case 12:
    case 13:
        // Output kinds 12 and 13 run the same temperature comparison driver.
        Teil(dc, zeichnen, 13, S::TemperaturVergleich, true, false);
        break;
    case 14:
        Teil(dc, zeichnen, 14, S::GlaserVergleich, true, false);
        break;
    case 15:
        Teil(dc, zeichnen, 15, S::Anlagenbewertung, true, false);
        break;
    case 16:
        Teil(dc, zeichnen, 16, S::Energieausweis, true, false);
        break;
    case 17:
        Teil(dc, zeichnen, 17, S::Sommerschutz, true, false);
        break;
    case 18:
        // The A1 variant shares block kind 17 with the summer heat-protection part but has its own
        // driver.
        Teil(dc, zeichnen, 17, S::SommerschutzA1, true, false);
        break;
    case 19:
        Teil(dc, zeichnen, 18, S::KfWCO2, true, false);
        break;
    default:
        break;
    }
    PassEnde();
    // After the measure pass the page count is the one just laid out; the draw pass has shown
    // its page already (a text written here would overwrite it).
    if (!zeichnen && !Initialisierungslauf) {
        SeiteInStatuszeile();
    }
    // The parts still without their page content are named in the status bar.
    Hinweistext.clear();
    if (!FehlendeTreiber.empty()) {
        std::string t = "Seiteninhalt noch nicht verfügbar: ";
        for (std::size_t i = 0; i < FehlendeTreiber.size(); ++i) {
            // Example: missing cover and Glaser parts give "Seiteninhalt noch nicht verfügbar:
            // Deckblatt, Glaser-Vergleich"; the text is converted because the names are written as
            // UTF-8.
            t += (i ? ", " : "") + std::string(SeitentreiberName(FehlendeTreiber[i]));
        }
        Hinweistext = Utf8NachAnsi(t);
        if (StatusZeile && IstAktiv()) {
            StatusZeile->SetHintText(Hinweistext.c_str());
        }
    }
}

void TDatenWindow::StatuszeileSchreiben() {
    // Catalogue windows and print passes leave the status bar alone.
    if (Katalogfenster() || Druckt) {
        return;
    }
    TProjekt* v = Variante();
    // strnlen bounds the read to the field's size, so a name that fills the field without a
    // terminator is still taken whole.
    Statustext[0] = v ? std::string(v->Name, strnlen(v->Name, sizeof v->Name)) : std::string();
    Statustext[2] = LadeText(::ProjektGeaendert ? 7061 : 7073);
    if (StatusZeile) {
        StatusZeile->SetFeldText(StatusZeile->ProjektFeld, Statustext[0].c_str());
        StatusZeile->SetFeldText(StatusZeile->GeaendertFeld, Statustext[2].c_str());
    }
}

void TDatenWindow::SeiteInStatuszeile() {
    if (Druckt) {
        return;
    }
    char t[64];
    // The shown number starts at ErsteSeitennummer, and the position counts from 1. Example: index
    // 2, first number 5, 10 pages gives "Seite 7 ... 3 / 10".
    std::snprintf(t, sizeof t, "Seite %d          %d / %d", AktuelleSeite + ErsteSeitennummer,
                  AktuelleSeite + 1, Seitenanzahl);
    Statustext[1] = t;
    if (StatusZeile && IstAktiv()) {
        StatusZeile->SetFeldText(StatusZeile->VarianteFeld, t);
    }
}

void TDatenWindow::BauteilInStatuszeile(TRBauteil* bauteil) {
    if (Druckt) {
        return;
    }
    // At most 31 characters of the component's name.
    Statustext[0] = bauteil ? std::string(bauteil->Name, strnlen(bauteil->Name, 31)) : "";
    if (StatusZeile && IstAktiv()) {
        StatusZeile->SetFeldText(StatusZeile->ProjektFeld, Statustext[0].c_str());
    }
}

void TDatenWindow::FlaechenbereichInStatuszeile(const std::string& text) {
    if (Druckt) {
        return;
    }
    Statustext[2] = text;
    if (StatusZeile && IstAktiv()) {
        StatusZeile->SetFeldText(StatusZeile->GeaendertFeld, Statustext[2].c_str());
    }
}

// ---- Refresh --------------------------------------------------------------------------------

LRESULT TDatenWindow::ProjektGeaendert(WPARAM was, LPARAM) {
    // Parameter 0 or 1 rebuilds graphics data only when layer graphics are on and a rebuild was
    // asked for; 1 or 2 lays out again. The current page is clamped to the new count, e.g. index 9
    // with six pages becomes 5.
    if ((was == 0 || was == 1) && SchichtgrafikEin && GrafikErneuern) {
        GrafikErneuern = 0;
        BauteilGrafikDatenNeu();
    }
    if (was == 1 || was == 2) {
        LayoutInitialisieren();
        LayoutBerechnen();
        AktuelleSeite = std::min(AktuelleSeite, std::max(0, Seitenanzahl - 1));
        RollbereichSetzen();
        Invalidieren();
    }
    return 0;
}

void TDatenWindow::RollbereichSetzen() {
    // Screens narrower than 800 get 150 columns, others 100; the height is page spacing times page
    // count in lines.
    long breite = GetSystemMetrics(SM_CXSCREEN) < 800 ? 150 : 100;
    Rollbereich = TSize(int(breite), Seitenabstand * Seitenanzahl);
    if (flaeche_ && flaeche_->GetScroller()) {
        TScroller* s = flaeche_->GetScroller();
        s->SetUnits(Spaltenschritt, Zeilenhoehe);
        s->SetRange(breite, Rollbereich.cy);
    }
}

void TDatenWindow::Invalidieren() {
    if (flaeche_ && flaeche_->IsWindow()) {
        flaeche_->Invalidate(true);
    }
}

// ---- Drawing --------------------------------------------------------------------------------

void TDatenWindow::FlaecheGescrollt(long zeile) {
    zeile = std::max(0L, zeile);
    int seite = int(zeile / std::max(1, Seitenabstand));
    seite = std::clamp(seite, 0, std::max(0, Seitenanzahl - 1));
    AktuelleSeite = seite;
    Ursprung.y = -int(zeile - long(seite) * Seitenabstand) * Zeilenhoehe;
}

void TDatenWindow::SeiteZeigen(int seite) {
    // The page is 1-based and clamped to 1..Seitenanzahl; the scroller takes it 0-based.
    seite = std::clamp(seite, 1, std::max(1, Seitenanzahl));
    RollenAusfuehren([seite](TSeitenRollen& r, int, int) { r.GeheZuSeite(seite - 1); });
}

void TDatenWindow::Paint(TDC& dc, bool, TRect&) {
    // On screen the visible area is filled grey first and the origin moves to the scrolled page;
    // when printing, the print mapping sets the origin.
    if (!Druckt) {
        TRect sichtbar;
        dc.GetClipBox(sichtbar);
        dc.FillRect(sichtbar, TBrush(TColor(128, 128, 128)));
        dc.SetViewportOrg(Ursprung);
    }
    const int seite = AktuelleSeite + 1;
    // Only the current page is drawn; printing sets AktuelleSeite to each page in turn.
    SeiteZeichnen(dc, seite);
    if (!Druckt) {
        SeitenbearbeitungZeichnen(dc);
    }
}

// ---- Hooks of the page engine ---------------------------------------------------------------

namespace {

// A line of the description, whole: at most the 49 characters its field holds.
std::string Beschreibungszeile(const TBeschreibung& b, int zeile) {
    return std::string(b.Zeile[zeile], strnlen(b.Zeile[zeile], sizeof b.Zeile[zeile] - 1));
}

// The open project's description as the description file holds it now; the project's own copy
// where the file cannot be read.
bool BeschreibungLesen(TBeschreibung& b) {
    if (!OffenesProjekt) {
        return false;
    }
    b = OffenesProjekt->Beschreibung;
    const std::string pfad = OffenesProjekt->BeschreibungPfad();
    if (!pfad.empty()) {
        b.Oeffnen(pfad);
    }
    b.TexteAbschliessen();
    return true;
}

} // namespace

TProjektangaben TDatenWindow::Projektangaben() {
    TProjektangaben p;
    TBeschreibung b;
    // Catalogue windows and windows with no open project get empty project details.
    if (Katalogfenster() || !BeschreibungLesen(b)) {
        return p;
    }
    // Lines of the description: 2 building project, 3 street, 4 postcode, 5 town, 8 and 22 the
    // builder's name lines, 9 to 11 the builder's street, postcode and town.
    p.Name = Beschreibungszeile(b, 2);
    p.Strasse = Beschreibungszeile(b, 3);
    p.Plz = Beschreibungszeile(b, 4);
    p.Ort = Beschreibungszeile(b, 5);
    p.Bauherr = Beschreibungszeile(b, 8);
    p.Bauherr2 = Beschreibungszeile(b, 22);
    p.BauherrStrasse = Beschreibungszeile(b, 9);
    p.BauherrPlz = Beschreibungszeile(b, 10);
    p.BauherrOrt = Beschreibungszeile(b, 11);
    return p;
}

void TDatenWindow::SeitenangabenAktualisieren() {
    TBerichtSeiten::SeitenangabenAktualisieren();
    if (Katalogfenster() || !OffenesProjekt) {
        Seitenangaben.Projektdateipfad = " ";
        Seitenangaben.Projektnummer.clear();
        Seitenangaben.Dateiname.clear();
        Seitenangaben.Variante.clear();
        return;
    }
    Seitenangaben.Projektdateipfad = OffenesProjekt->ProjektPfad();
    Seitenangaben.Dateiname = OffenesProjekt->GetFileName(1);
    // The project number is the description's first line, read afresh and printed whole.
    TBeschreibung b;
    // An unreadable description gives an empty project number.
    Seitenangaben.Projektnummer = BeschreibungLesen(b) ? Beschreibungszeile(b, 0) : "";
    TProjekt* v = Variante();
    Seitenangaben.Variante = v ? std::string(v->Name, strnlen(v->Name, sizeof v->Name)) : "";
}

namespace {

// Puts stored column sets into the page engine's slots. Set 0 always goes to slot 0 with 20
// widths. Kind 2 puts sets 1 to 3 into slots 2 to 4. Kind 4 puts set 1 in slot 1 with 11 widths,
// and other kinds put it there with 20. Sets the record lacks leave their slots empty. The
// pointers point into d, whose records live in the shared set or DateiFixDaten.
TSpaltensaetze SaetzeAus(TSeitenDaten* d, int blockart, bool feuchte) {
    TSpaltensaetze s;
    if (!d) {
        return s;
    }
    auto& v = d->Saetze;
    if (!v.empty()) {
        s.satz[0] = v[0].Breite;
        s.anzahl[0] = 20;
    }
    if (blockart == 2) {
        for (int w = 2; w < 5; ++w) {
            if (v.size() > std::size_t(w - 1)) {
                s.satz[w] = v[std::size_t(w - 1)].Breite;
                s.anzahl[w] = 20;
            }
        }
    } else if (v.size() > 1) {
        if (blockart == 4) {
            // The offset picks the layout within the one set: slots 0-10 with moisture data, and
            // from kFeuchteLayoutAnfang on without it.
            s.satz[1] = v[1].Breite + (feuchte ? 0 : kFeuchteLayoutAnfang);
            s.anzahl[1] = 11;
        } else {
            s.satz[1] = v[1].Breite;
            s.anzahl[1] = 20;
        }
    }
    return s;
}

} // namespace

TSpaltensaetze TDatenWindow::GespeicherteSpaltensaetze(int blockart) {
    // The moisture layout applies only when FeuchteDaten is exactly 1.
    const bool feuchte = Gestaltung.FeuchteDaten == 1;
    TSeitenDaten* d = nullptr;
    // Project windows use the shared record; catalogue windows only kinds 4 and 5. Anything else
    // takes the base class's defaults.
    if (datenblaetter_ && datenblaetter_->PB) {
        d = datenblaetter_->PB->SpaltenFuer(blockart);
    } else if (DateiFixDaten) {
        d = blockart == 4   ? static_cast<TSeitenDaten*>(&DateiFixDaten->BtSpalten)
            : blockart == 5 ? static_cast<TSeitenDaten*>(&DateiFixDaten->FnstSpalten)
                            : nullptr;
    }
    if (!d) {
        return TBerichtSeiten::GespeicherteSpaltensaetze(blockart);
    }
    return SaetzeAus(d, blockart, feuchte);
}

// ---- Printing -------------------------------------------------------------------------------

int BerichtDruckAktiv = 0;

namespace {

TBerichtVorschauHaken& VorschauHaken() {
    // Empty by default; when set, it is called on each preview just before the preview goes modal.
    static TBerichtVorschauHaken haken;
    return haken;
}

// The paper follows the page: landscape pages on landscape paper.
void DruckerdatenSetzen(TPrinter& drucker, const TDatenWindow& w, int bisSeite) {
    TPrintDialog::TData& d = drucker.GetSetup();
    // Landscape pages choose landscape paper; the page range is 1..pages (at least 1), with the
    // last page capped by it.
    d.Orientation = (w.Seitenbreite > w.Seitenhoehe) ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    d.MinPage = 1;
    d.MaxPage = std::max(1, w.Seitenanzahl);
    d.FromPage = 1;
    d.ToPage = std::min(bisSeite, d.MaxPage);
}

// The page view state that printing and the preview change and give back.
struct TSeitenstand {
    int druckversatz, seite;
    TPoint ursprung;
};
TSeitenstand StandMerken(const TDatenWindow& w) {
    return {w.Druckversatz, w.AktuelleSeite, w.Ursprung};
}
// Druckt is cleared as well, so the screen draws its background and status texts again.
void StandZurueck(TDatenWindow& w, const TSeitenstand& s) {
    w.Druckversatz = s.druckversatz;
    w.AktuelleSeite = s.seite;
    w.Ursprung = s.ursprung;
    w.Druckt = false;
}

} // namespace

bool BandingEinstellung() {
    char wert[16] = "";
    // Read from section Drucker, key Banding; case is ignored, and only "1" or "true" turn banding
    // on, while a missing key leaves it off.
    GetPrivateProfileString("Drucker", "Banding", "", wert, sizeof wert, kGebplanIni);
    std::string w = wert;
    for (char& c : w) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return w == "1" || w == "true";
}

TBerichtVorschauHaken SetBerichtVorschauHaken(TBerichtVorschauHaken haken) {
    // Swaps in the new hook and returns the old one so a caller can put it back.
    TBerichtVorschauHaken alt = std::move(VorschauHaken());
    VorschauHaken() = std::move(haken);
    return alt;
}

TGebplanPrintout::TGebplanPrintout(TPrinter* printer, const char* title, TDatenWindow* window,
                                   int scale)
    : TPrintout(title), window_(window), printer_(printer), scale_(scale) {}

void TGebplanPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
    minPage = 1;
    // At least one page, even before any layout.
    maxPage = window_ ? std::max(1, window_->Seitenanzahl) : 1;
    selFromPage = 0;
    selToPage = 1;
}

void TGebplanPrintout::BeginPrinting() {
    if (printer_ && window_) {
        TPrintDialog::TData& d = printer_->GetSetup();
        d.MinPage = 1;
        d.MaxPage = std::max(1, window_->Seitenanzahl);
    }
    TPrintout::BeginPrinting();
}

bool TGebplanPrintout::HasPage(int page) {
    if (!printer_) {
        // Without a printer the window's page count limits the pages; with one, the setup's range
        // does, which BeginPrinting has set.
        return window_ && page >= 1 && page <= window_->Seitenanzahl;
    }
    const TPrintDialog::TData& d = printer_->GetSetup();
    return page >= d.MinPage && page <= d.MaxPage;
}

void TGebplanPrintout::PrintPage(int page, TRect& rect, unsigned) {
    if (!window_ || !GetDC()) {
        return;
    }
    TDatenWindow& w = *window_;
    TDC& dc = *GetDC();
    w.Druckt = true;
    // The window moves to the page being printed. Example: page 3 with Seitenabstand 90 gives
    // Druckversatz 180 and index 2. Druckt suppresses the screen background and status texts.
    w.Druckversatz = w.Seitenabstand * (page - 1);
    w.AktuelleSeite = page - 1;
    TAbbildungsStand alt;
    if (scale_ == 1) {
        // Scale 1 maps the whole page onto the printable area; the mapping is restored after the
        // page is drawn.
        alt = SeiteAufDruckbereich(dc, GetPageSize(), TSize(w.Seitenbreite, w.Seitenhoehe));
    }
    w.Paint(dc, false, rect);
    if (scale_ == 1) {
        AbbildungZurueck(dc, alt, true);
    }
    w.Druckt = false;
}

TGebplanPreviewWindow::TGebplanPreviewWindow(TWindow* parent, TPrinter& printer,
                                             TDatenWindow* window, const char* title,
                                             TLayoutWindow* client)
    : TVorschauFenster(parent, printer, new TGebplanPrintout(&printer, title, window, 1), title,
                       client,
                       [window] {
                           TVorschauArt art;
                           art.druckenUndSchliessen = true;
                           art.titelleiste = false;
                           art.aufteilung = TVorschauArt::NachFenster;
                           art.seitenwort = "Seite";
                           // The preview's page count is at least 1.
                           art.maxSeite = window ? std::max(1, window->Seitenanzahl) : 1;
                           return art;
                       }()),
      window_(window) {}

void TGebplanPreviewWindow::Drucken() {
    if (window_) {
        // Printing from the preview sends the same command as the menu, so it runs through
        // CmDrucken with its dialog.
        window_->SendMessage(WM_COMMAND, CM_BERICHT_DRUCKEN, 0);
    }
}

namespace {

std::unique_ptr<TPrinter>& Druckerobjekt() {
    // One printer object for all report windows, created on first use and kept until
    // BerichtDruckerFreigeben.
    static std::unique_ptr<TPrinter> drucker;
    return drucker;
}

} // namespace

TPrinter& BerichtDrucker() {
    std::unique_ptr<TPrinter>& d = Druckerobjekt();
    if (!d) {
        d = std::make_unique<TPrinter>();
    }
    return *d;
}

TPrinter* BerichtDruckerWennDa() {
    return Druckerobjekt().get();
}

bool BerichtDruckerStandardFolgen() {
    TPrinter* d = BerichtDruckerWennDa();
    // Without a printer object nothing is created and false is returned.
    if (!d) {
        return false;
    }
    TDruckerInfo info;
    const bool gelesen = StandardDrucker(info);
    const TPrintDialog::TData& s = d->GetSetup();
    // The object stays when the default printer could be read, the object reports no error, and
    // device, driver and port match; otherwise it is replaced and true is returned.
    if (gelesen && d->GetError() == 0 && info.name == s.DeviceName &&
        info.treiber == s.DriverName && info.anschluss == s.OutputName) {
        return false;
    }
    Druckerobjekt() = std::make_unique<TPrinter>();
    return true;
}

void BerichtDruckerFreigeben() {
    Druckerobjekt().reset();
}

namespace {

// A name as a user would write it for a document, out of its caption (Windows-1252): a line
// break becomes a blank, a colon after a word goes ("Temperaturverlauf: AW" gives
// "Temperaturverlauf AW"), a slash or backslash becomes "-", "*" becomes "x", the other signs
// no file name may hold go, a hyphen that a line break moved off its word is joined to it again
// before "und", "oder" and "bzw." ("Volumen - und Fläche" gives "Volumen- und Fläche"), runs
// of blanks become one, and blanks at the ends go.
std::string DateinameAusTitel(const std::string& titel) {
    std::string s;
    for (char c : titel) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters and colons become blanks, which the next loop merges or drops.
        if (u < 32 || c == ':') {
            s += ' ';
        } else if (c == '/' || c == '\\') {
            s += '-';
        } else if (c == '*') {
            s += 'x';
        } else if (!std::strchr("?\"<>|", c)) {
            s += c;
        }
    }
    std::string einfach;
    for (char c : s) {
        // A blank is kept only after a non-blank, so leading and repeated blanks disappear.
        if (c != ' ' || (!einfach.empty() && einfach.back() != ' ')) {
            einfach += c;
        }
    }
    while (!einfach.empty() && einfach.back() == ' ') {
        einfach.pop_back();
    }
    for (const char* bindewort : {" - und ", " - oder ", " - bzw. "}) {
        for (std::size_t p = einfach.find(bindewort); p != std::string::npos;
             p = einfach.find(bindewort, p + 1)) {
            // "Wort - und": the blank before the hyphen goes.
            if (p > 0 && einfach[p - 1] != ' ' && einfach[p - 1] != '-') {
                einfach.erase(p, 1);
            }
        }
    }
    return einfach;
}

} // namespace

std::string PdfDateiVorschlag(const std::string& projektOrdner, const std::string& projektName,
                              const std::string& titel) {
    const auto sauber = DateinameAusTitel;
    const std::string name = sauber(projektName);
    // Empty when the folder or the cleaned project name is empty; an empty cleaned title leaves
    // out the document part. Example: folder "C:\P", name "Haus", title "Glaser-Vergleich" gives
    // "C:\P/Haus Glaser-Vergleich.pdf" before SystemPfad.
    if (projektOrdner.empty() || name.empty()) {
        return {};
    }
    const std::string dokument = sauber(titel);
    std::string ordner = projektOrdner;
    if (ordner.back() != '/' && ordner.back() != '\\') {
        ordner += '/';
    }
    return SystemPfad(ordner + name + (dokument.empty() ? "" : " " + dokument) + ".pdf");
}

bool TDatenWindow::Drucken(TPrinter& drucker, bool gefragt) {
    // The caption serves as the print title and as the source of the suggested file name.
    TGebplanPrintout ausdruck(&drucker, GetCaption().c_str(), this, 1);
    ausdruck.SetBanding(BandingEinstellung());
    if (OffenesProjekt) {
        ausdruck.SetPdfVorschlag(PdfDateiVorschlag(OffenesProjekt->GetProjektPfad(),
                                                   OffenesProjekt->GetFileName(0), GetCaption()));
    }
    // All pages are offered for printing.
    DruckerdatenSetzen(drucker, *this, Seitenanzahl);
    BerichtDruckAktiv = 1;
    // The page state is saved before Print and restored after it, so the screen returns to its
    // page and scroll offset; BerichtDruckAktiv marks the time in between.
    const TSeitenstand stand = StandMerken(*this);
    // gefragt is passed to Print as its prompt flag.
    bool ok = drucker.Print(this, ausdruck, gefragt);
    StandZurueck(*this, stand);
    BerichtDruckAktiv = 0;
    Invalidieren();
    return ok;
}

void TDatenWindow::CmDrucken() {
    Drucken(BerichtDrucker(), true);
}

void TDatenWindow::CmDruckereinrichtung() {
    BerichtDrucker().Setup(this);
}

void TDatenWindow::CmVorschau() {
    TPrinter& drucker = BerichtDrucker();
    // The preview offers pages up to 1 as its selection.
    DruckerdatenSetzen(drucker, *this, 1);
    BerichtDruckAktiv = 1;
    const TSeitenstand stand = StandMerken(*this);
    TWindow* ueber = GetParent() ? GetParent() : this;
    {
        TGebplanPreviewWindow vorschau(ueber, drucker, this, LadeText(7083).c_str(),
                                       new TLayoutWindow());
        TApplication* app = GetApplication();
        if (app && vorschau.Create()) {
            if (VorschauHaken()) {
                VorschauHaken()(vorschau);
            }
            app->BeginModal(&vorschau);
        }
        vorschau.Destroy(0);
    }
    StandZurueck(*this, stand);
    BerichtDruckAktiv = 0;
    Invalidieren();
}

void TDatenWindow::CeDrucken(TCommandEnabler& ce) {
    // The print commands are enabled whenever there is at least one page.
    ce.Enable(Seitenanzahl > 0);
}
