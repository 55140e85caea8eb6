#include "main/report/berichtsbefehle_dienste.h"
#include "main/shell/dialog_knoepfe.h"

#include "main/editors/editor_dienste.h"
#include "main/report/ansichten.h"
#include "main/report/datenwindow.h"
#include "main/report/eingabefeld_edit.h"
#include "main/report/layout_blatt.h"
#include "main/shell/katalog_dateifehler.h"
#include "main/shell/optionen.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/katalog.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "utilities/controls/valid.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- Menu 6510 and the dialogs ----------------------------------------------------------------

namespace {

constexpr UINT P = MF_POPUP;
constexpr UINT S = MF_SEPARATOR;

const TMenueVorlage kAusgabeMenue[] = {
    {0, P, 0, "Ausgabe bearbeiten"},
    {1, 0, CM_SEITE_BEARBEITEN, "Seite bearbeiten Ein/Aus"},
    {1, P, 0, "Grafik bearbeiten"},
    {2, 0, CM_BAUTEILGRAFIK, "Bauteilgrafik Ein/Aus"},
    {2, 0, CM_GLASERGRAFIK, "Glasergrafik Ein/Aus"},
    {2, 0, CM_TEMPERATURGRAFIK, "Temperaturgrafik Ein/Aus"},
    {2, S, 0, ""},
    {2, 0, CM_UM_90_DREHEN, "Um 90° drehen"},
    {2, 0, CM_SCHICHTEN_UMKEHREN, "Schichtreihenfolge umkehren"},
    {1, 0, CM_BAUTEIL_BEARBEITEN, "Bauteil bearbeiten"},
    {1, P, 0, "Bauteil-Übersicht sortieren nach"},
    {2, 0, CM_HUELLFLAECHEN, "Hüllflächen"},
    {2, 0, CM_BAUTEILAUFBAUTEN, "Bauteilaufbauten"},
    {1, 0, CM_GEHE_ZU_SEITE, "Gehe zu Seite . . ."},
    {1, 0, CM_SEITENNUMMERIERUNG, "Seiten-Nummerierung"},
    {1, 0, 9132, "Einstellungen"},
    {1, 0, CM_SPALTENBREITE_STANDARD, "Spaltenbreite: Standardeinstellungen"},
    {1, 0, CM_BERICHT_DRUCKEN_MENUE, "Drucken"},
};

constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kFeld = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;

const TSteuerVorlage kNummerierungSteuer[] = {
    {"BUTTON", -1, "Seitennummerierung", 6, 4, 110, 34, BS_GROUPBOX | WS_VISIBLE},
    {"STATIC", -1, "beginnen mit", 14, 19, 50, 8, SS_LEFT | WS_VISIBLE},
    {"EDIT", 101, "", 68, 17, 30, 12, kFeld},
    {"BUTTON", IDOK, "OK", 6, 44, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDCANCEL, "Abbruch", 66, 44, 50, 16, kKnopf},
};
const TDialogVorlage kNummerierung = {IDD_SEITENNUMMERIERUNG,
                                      "Seite einrichten",
                                      0,
                                      0,
                                      122,
                                      66,
                                      "MS Sans Serif",
                                      8,
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                      kNummerierungSteuer,
                                      std::size(kNummerierungSteuer)};

const TSteuerVorlage kGeheZuSteuer[] = {
    {"STATIC", -1, "Gehe zu Seite", 8, 10, 54, 8, SS_LEFT | WS_VISIBLE},
    {"EDIT", 101, "", 66, 8, 30, 12, kFeld},
    {"BUTTON", IDOK, "OK", 6, 30, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDCANCEL, "Abbruch", 66, 30, 50, 16, kKnopf},
};
const TDialogVorlage kGeheZu = {IDD_GEHE_ZU_SEITE,
                                "Gehe zu Seite",
                                0,
                                0,
                                122,
                                52,
                                "MS Sans Serif",
                                8,
                                WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                kGeheZuSteuer,
                                std::size(kGeheZuSteuer)};

void Registrieren() {
    static bool fertig = false;
    if (fertig) {
        return;
    }
    fertig = true;
    MenueVorlageRegistrieren(nullptr, IDM_AUSGABE_BEARBEITEN, kAusgabeMenue,
                             std::size(kAusgabeMenue));
    DialogVorlageRegistrieren(nullptr, kNummerierung);
    DialogVorlageRegistrieren(nullptr, kGeheZu);
}

int Zahl(const char* text, int ziffern) {
    std::string t(text, strnlen(text, std::size_t(ziffern)));
    return std::atoi(t.c_str());
}

TEditorDienst& EditorDienst() {
    static TEditorDienst d;
    return d;
}

TAenderungsDienst& AenderungsDienst() {
    static TAenderungsDienst d;
    return d;
}

} // namespace

bool AusgabeMenueLaden(TMenu& menue) {
    Registrieren();
    return LoadMenu(nullptr, IDM_AUSGABE_BEARBEITEN, menue);
}

TSeitenNummerierungDialog::TSeitenNummerierungDialog(TWindow* parent, int resId, char* puffer)
    : TDialog((Registrieren(), parent), resId) {
    Nummer = new TSpinEdit(this, 101, 4);
    Nummer->SetValidator(new TQKSIntValidator(0, 999));
    Nummer->Schritt = 1;
    Nummer->Seitenschritt = 1;
    Nummer->Minimum = 0;
    Nummer->Maximum = 999;
    StandardKnoepfe(this, false);
    SetTransferBuffer(puffer, 4);
}

void TSeitenNummerierungDialog::SetupWindow() {
    TDialog::SetupWindow();
    Nummer->WertSetzen(Zahl(Nummer->GetTextString().c_str(), 3));
}

TGoToSeiteDialog::TGoToSeiteDialog(TWindow* parent, int resId, char* puffer, int seitenanzahl)
    : TDialog((Registrieren(), parent), resId) {
    Seite = new TSpinEdit(this, 101, 4);
    Seite->SetValidator(new TQKSIntValidator(1, std::max(1, seitenanzahl)));
    Seite->Schritt = 1;
    Seite->Seitenschritt = 1;
    Seite->Minimum = 1;
    Seite->Maximum = std::max(1, seitenanzahl);
    SetTransferBuffer(puffer, 4);
}

void TGoToSeiteDialog::SetupWindow() {
    TDialog::SetupWindow();
    Seite->WertSetzen(Zahl(Seite->GetTextString().c_str(), 2));
}

// ---- Services of the shell ------------------------------------------------------------------

TEditorDienst EditorDienstSetzen(TEditorDienst dienst) {
    TEditorDienst alt = std::move(EditorDienst());
    EditorDienst() = std::move(dienst);
    return alt;
}

void BerichtEditorAnfordern(TDatenWindow& w, const TEditorAnfrage& a) {
    if (EditorDienst()) {
        // An editor opens on the catalogue's record, never on the window's copy of it.
        TEditorAnfrage anfrage = a;
        anfrage.bauteil = w.Katalogsatz(a.bauteil);
        EditorDienst()(w, anfrage);
    }
}

TAenderungsDienst AenderungsDienstSetzen(TAenderungsDienst dienst) {
    TAenderungsDienst alt = std::move(AenderungsDienst());
    AenderungsDienst() = std::move(dienst);
    return alt;
}

void BerichtAenderungMelden(TDatenWindow& w, int was) {
    if (AenderungsDienst()) {
        AenderungsDienst()(w, was);
        return;
    }
    if (!w.Client) {
        w.PostMessage(WM_BERICHT_PROJEKTGEAENDERT, WPARAM(was), 0);
        return;
    }
    for (TMDIChild* k : w.Client->GetMDIChildren()) {
        if (auto* d = dynamic_cast<TDatenWindow*>(k)) {
            d->PostMessage(WM_BERICHT_PROJEKTGEAENDERT, WPARAM(was), 0);
        }
    }
}

// ---- Page editing ---------------------------------------------------------------------------

void TDatenWindow::SeiteBearbeitenUmschalten() {
    if (Bearbeiten) {
        Bearbeiten = false;
        Bearbeitungssperre = 1;
        if (GetClientWindow()) {
            GetClientWindow()->SetCursor(IDC_ARROW);
        }
        EingabefeldSchliessen();
    } else if (Bearbeitungssperre == 1) {
        Bearbeitungssperre = 0;
        Bearbeiten = true;
        OffenesEingabefeld = nullptr;
    } else {
        const std::string text = Utf8NachAnsi("Die Seite kann nicht bearbeitet werden, da ein "
                                              "anderes Datenblatt bereits in Bearbeitung ist.");
        const std::string titel = Utf8NachAnsi("Seite bearbeiten");
        MessageBox(GetHandle(), text.c_str(), titel.c_str(), MB_OK | MB_ICONWARNING);
    }
    LayoutBerechnen();
    Invalidieren();
    Seitenedit.Zuruecksetzen();
    Seitenedit.Gedrueckt = false;
    Seitenedit.RandZiehen = false;
    Spaltengrenzziehen = 0;
}

// ---- Commands -------------------------------------------------------------------------------

namespace {

// The blocks of the shown page in order.
template <class F> void SeitenBloecke(TDatenWindow& w, F f) {
    const int bis = std::min(w.Bloecke.Anzahl(), std::max(w.BlockAnzahl, 1));
    for (int i = 0; i < bis; ++i) {
        if (w.Bloecke[i].Seite == w.AktuelleSeite + 1) {
            f(i, w.Bloecke[i]);
        }
    }
}

bool Bauteilkatalog(const TDatenWindow& w) {
    return w.BtAusDatei || w.BtListeAusDatei;
}

void SeitengroessenSchreiben(TDatenWindow& w, int was) {
    if (w.Layout.SeitenGroessen.Schreiben(false, !Bauteilkatalog(w))) {
        LayoutEinstellungenMelden();
    }
    BerichtAenderungMelden(w, was);
}

void Grafikschalter(TDatenWindow& w, UINT id) {
    TBtSeitenGroessen& g = w.Layout.SeitenGroessen;
    switch (id) {
    case CM_BAUTEILGRAFIK:
        w.SchichtgrafikEin = w.SchichtgrafikEin ? 0 : 1;
        g.Schichtgrafik = w.SchichtgrafikEin;
        if (g.Schichtgrafik) {
            g.Glasergrafik = g.Temperaturgrafik = 1;
        } else {
            g.Glasergrafik = g.Temperaturgrafik = g.Glaserformeln = 0;
        }
        SeitengroessenSchreiben(w, 2);
        break;
    case CM_GLASERGRAFIK:
        g.Glasergrafik = g.Glasergrafik ? 0 : 1;
        if (!g.Glasergrafik) {
            g.Glaserformeln = 0;
        }
        SeitengroessenSchreiben(w, 1);
        break;
    case CM_TEMPERATURGRAFIK:
        g.Temperaturgrafik = g.Temperaturgrafik ? 0 : 1;
        SeitengroessenSchreiben(w, 1);
        break;
    default:
        break;
    }
}

// A catalogue type's turn that its file did not take: the user is told why. A type another
// program deleted meanwhile has left the lists; otherwise the type keeps its orientation.
void DrehungNichtGespeichert(TDatenWindow& w, const TRBauteil& typ, bool drehen) {
    const TDateiFehler fehler = BauteilKatalog->LetzterFehler;
    const std::string satz = "„" + AnsiNachUtf8(std::string(typ.Name, strnlen(typ.Name, 30))) + "“";
    const std::string titel = drehen ? "Um 90° drehen" : "Schichtreihenfolge umkehren";
    const std::string vorn = "Die geänderte Ausrichtung von " + satz + " wurde nicht gespeichert";
    std::string text;
    if (fehler.Grund == TFehlerGrund::InzwischenGeloescht) {
        text = Utf8NachAnsi(
            vorn + ": der Bauteiltyp wurde inzwischen in einem anderen Programm gelöscht.");
    } else {
        text = KatalogSpeicherfehlerText(Utf8NachAnsi(vorn + "."),
                                         KatalogDatei(BauteilKatalog, typ.Schluessel.Datenbank),
                                         fehler);
    }
    MessageBox(w.GetHandle(), text.c_str(), Utf8NachAnsi(titel).c_str(), MB_OK | MB_ICONWARNING);
}

void Drehen(TDatenWindow& w, bool drehen) {
    // The catalogue types turned here (the records the window's copies stand for) with their
    // new orientation: only that is written, into each record as its file holds it.
    std::vector<std::pair<TRBauteil*, int16_t>> typen;
    SeitenBloecke(w, [&](int i, TBlock& b) {
        if (!b.Bauteil || b.Bereichsnummer < 0 || i <= 0) {
            return;
        }
        // A project type turns in the project; a catalogue type only in its file.
        if (b.Bauteil->TypNummer >= 0) {
            ::ProjektGeaendert = 1;
        }
        w.EBGeaendert = 1;
        if (drehen) {
            b.Gedreht = b.Gedreht ? 0 : 1;
        } else {
            b.Umgekehrt = b.Umgekehrt ? 0 : 1;
        }
        b.Bauteil->Waermestromrichtung = int16_t(b.Gedreht * 2 + b.Umgekehrt);
        TRBauteil* typ = w.Katalogsatz(b.Bauteil);
        const auto gefunden = std::find_if(typen.begin(), typen.end(),
                                           [typ](const auto& t) { return t.first == typ; });
        if (gefunden == typen.end()) {
            typen.emplace_back(typ, b.Bauteil->Waermestromrichtung);
        } else {
            gefunden->second = b.Bauteil->Waermestromrichtung;
        }
    });
    bool zurueck = false;
    for (auto [typ, richtung] : typen) {
        if (BauteilKatalog && BauteilKatalog->Liste.IndexOf(typ) >= 0 &&
            typ->Waermestromrichtung != richtung && !BauteilKatalog->Ausrichten(typ, richtung)) {
            DrehungNichtGespeichert(w, *typ, drehen);
            zurueck = true;
        }
    }
    // An editor open on a turned type keeps the turn in its copy.
    KatalogEditorenFolgen();
    if (zurueck) {
        // The blocks take the orientation of their types again.
        w.LayoutInitialisieren();
    }
    w.LayoutBerechnen();
    w.Invalidieren();
}

// The stored first page number of the document, null when its kind has none.
int32_t* ErsteSeiteFeld(TDatenWindow& w) {
    const int art = w.Bloecke[1].Blockart;
    if (w.Katalogfenster()) {
        if (!w.DateiFixDaten) {
            return nullptr;
        }
        return art == 4   ? &w.DateiFixDaten->BtSpalten.ErsteSeite
               : art == 5 ? &w.DateiFixDaten->FnstSpalten.ErsteSeite
                          : nullptr;
    }
    TGeteilteDatenblaetter* d = w.Datenblaetter();
    if (!d || !d->PB) {
        return nullptr;
    }
    if (art == 0) {
        return &d->PB->DeckblattErsteSeite;
    }
    if (art == 11 || art < 0 || art > 14) {
        return nullptr;
    }
    TSeitenDaten* s = d->PB->SpaltenFuer(art);
    return s ? &s->ErsteSeite : nullptr;
}

void Seitennummerierung(TDatenWindow& w) {
    int32_t* feld = ErsteSeiteFeld(w);
    if (!feld) {
        return;
    }
    w.ErsteSeitennummer = *feld;
    char puffer[4] = {};
    std::snprintf(puffer, sizeof puffer, "%d", std::clamp(int(*feld), 0, 999));
    TSeitenNummerierungDialog dlg(&w, IDD_SEITENNUMMERIERUNG, puffer);
    if (dlg.Execute() == IDOK) {
        w.PBGeaendert = w.PBFGeaendert = 1;
        w.ErsteSeitennummer = std::clamp(Zahl(puffer, 3), 0, 999);
    }
    *feld = w.ErsteSeitennummer;
    w.Invalidieren();
}

void GeheZuSeite(TDatenWindow& w) {
    char puffer[4] = {};
    std::snprintf(puffer, sizeof puffer, "%d", std::clamp(w.AktuelleSeite + 1, 0, 999));
    TGoToSeiteDialog dlg(&w, IDD_GEHE_ZU_SEITE, puffer, w.Seitenanzahl);
    if (dlg.Execute() == IDOK) {
        const int seite = std::clamp(Zahl(puffer, 3), 1, std::max(1, w.Seitenanzahl));
        w.RollenAusfuehren([seite](TSeitenRollen& r, int, int) { r.GeheZuSeite(seite - 1); });
    }
    w.Invalidieren();
}

void Sortieren(TDatenWindow& w, int nachHuelle) {
    if (BauteilUebersichtNachHuelle == nachHuelle) {
        return;
    }
    BauteilUebersichtNachHuelle = nachHuelle;
    w.LayoutInitialisieren();
    w.LayoutBerechnen();
    w.Invalidieren();
}

void BauteilBearbeiten(TDatenWindow& w) {
    SeitenBloecke(w, [&](int, TBlock& b) {
        if ((b.Blockart == 12 || b.Blockart == 13 || b.Blockart == 14) && b.Bauteil) {
            TEditorAnfrage a;
            a.art = TEditorArt::Bauteiltyp;
            a.bauteil = b.Bauteil;
            a.nummer = b.Bauteil->TypNummer;
            a.bereich = 0;
            a.projekt = b.Bauteil->TypNummer >= 0 ? 1 : 0;
            BerichtEditorAnfordern(w, a);
        }
    });
    bool erster = true;
    SeitenBloecke(w, [&](int i, TBlock& b) {
        if (!erster || i <= 0) {
            return;
        }
        TEditorAnfrage a;
        if (b.Blockart == 4 && b.Bauteil && b.Bereichsnummer >= 0) {
            a.art = TEditorArt::Bauteiltyp;
            a.bauteil = b.Bauteil;
            a.nummer = b.Bauteil->TypNummer;
            a.bereich = b.Bereichsnummer;
            a.projekt = b.Bauteil->TypNummer >= 0 ? 1 : 0;
        } else if (b.Blockart == 5 && b.Fenster) {
            a.art = TEditorArt::Fenstertyp;
            a.fenster = b.Fenster;
            a.nummer = b.Fenster->TypNummer;
            a.projekt = b.Fenster->TypNummer >= 0 ? 1 : 0;
        } else {
            return;
        }
        erster = false;
        BerichtEditorAnfordern(w, a);
    });
}

// ---- Enablers ---------------------------------------------------------------------------------

void GrafikFreigabe(TDatenWindow& w, TCommandEnabler& ce) {
    const UINT id = ce.GetId();
    bool frei = false;
    bool gesehen = false;
    SeitenBloecke(w, [&](int, TBlock& b) {
        gesehen = true;
        frei = b.Bauteil && b.Blockart == 4;
        if (id == CM_GLASERGRAFIK || id == CM_TEMPERATURGRAFIK) {
            frei = frei && w.SchichtgrafikEin;
        }
        if (id == CM_UM_90_DREHEN || id == CM_SCHICHTEN_UMKEHREN) {
            frei = frei && b.Bauteil->Schluessel.Datenbank != 1;
        }
    });
    ce.Enable(gesehen && frei);
    const TBtSeitenGroessen& g = w.Layout.SeitenGroessen;
    if (id == CM_BAUTEILGRAFIK) {
        ce.SetCheck(w.SchichtgrafikEin ? 1 : 0);
    } else if (id == CM_GLASERGRAFIK) {
        ce.SetCheck(w.SchichtgrafikEin && g.Glasergrafik ? 1 : 0);
    } else if (id == CM_TEMPERATURGRAFIK) {
        ce.SetCheck(w.SchichtgrafikEin && g.Temperaturgrafik ? 1 : 0);
    }
}

void BauteilBearbeitenFreigabe(TDatenWindow& w, TCommandEnabler& ce) {
    const int modus = w.Ausgabeart;
    const int art = w.Bloecke[1].Blockart;
    if (modus == 5 || (modus >= 9 && modus <= 14)) {
        if (art != 4 && art != 5 && art != 12 && art != 13 && art != 14) {
            ce.Enable(false);
        } else if (w.BtListeAusDatei || w.FnstListeAusDatei) {
            ce.Enable(false);
        } else if (w.BtAusDatei || w.FnstAusDatei) {
            const TBlock& b = w.Bloecke[1];
            if (art == 5) {
                ce.Enable(b.Fenster && b.Fenster->Schluessel.Datenbank != 1);
            } else if (art == 4) {
                ce.Enable(b.Bauteil && b.Bauteil->Schluessel.Datenbank != 1);
            } else {
                ce.Enable(true);
            }
        } else {
            ce.Enable(true);
        }
        return;
    }
    bool frei = false;
    if (modus == 0 || modus == 4) {
        bool erster = true;
        SeitenBloecke(w, [&](int, TBlock& b) {
            if (erster) {
                frei = b.Blockart == 4 || b.Blockart == 5;
                erster = false;
            }
        });
    }
    ce.Enable(frei);
}

bool Freigabe(TDatenWindow& w, TCommandEnabler& ce) {
    switch (ce.GetId()) {
    case CM_SEITE_BEARBEITEN:
        ce.Enable(true);
        ce.SetCheck(w.Bearbeiten ? 1 : 0);
        return true;
    case CM_BAUTEILGRAFIK:
    case CM_GLASERGRAFIK:
    case CM_TEMPERATURGRAFIK:
    case CM_UM_90_DREHEN:
    case CM_SCHICHTEN_UMKEHREN:
        GrafikFreigabe(w, ce);
        return true;
    case CM_SEITENNUMMERIERUNG: {
        const int m = w.Ausgabeart;
        ce.Enable(m == 0 || m == 1 || (m >= 4 && m <= 9) || (m >= 11 && m <= 14));
        return true;
    }
    case CM_HUELLFLAECHEN:
    case CM_BAUTEILAUFBAUTEN:
        ce.Enable(w.Ausgabeart == 7);
        ce.SetCheck(w.Ausgabeart == 7 &&
                            (ce.GetId() == CM_HUELLFLAECHEN) == (BauteilUebersichtNachHuelle == 1)
                        ? 1
                        : 0);
        return true;
    case CM_BAUTEIL_BEARBEITEN:
        BauteilBearbeitenFreigabe(w, ce);
        return true;
    case CM_SPALTENBREITE_STANDARD:
        ce.Enable(w.Bearbeiten);
        return true;
    case CM_GEHE_ZU_SEITE:
    case CM_EINSTELLUNGEN:
        ce.Enable(true);
        return true;
    default:
        return false;
    }
}

bool Befehl(TDatenWindow& w, UINT id) {
    switch (id) {
    case CM_SEITE_BEARBEITEN:
        w.SeiteBearbeitenUmschalten();
        return true;
    case CM_BAUTEILGRAFIK:
    case CM_GLASERGRAFIK:
    case CM_TEMPERATURGRAFIK:
        Grafikschalter(w, id);
        return true;
    case CM_UM_90_DREHEN:
    case CM_SCHICHTEN_UMKEHREN:
        Drehen(w, id == CM_UM_90_DREHEN);
        return true;
    case CM_SEITENNUMMERIERUNG:
        Seitennummerierung(w);
        return true;
    case CM_HUELLFLAECHEN:
        Sortieren(w, 1);
        return true;
    case CM_BAUTEILAUFBAUTEN:
        Sortieren(w, 0);
        return true;
    case CM_BAUTEIL_BEARBEITEN:
        BauteilBearbeiten(w);
        return true;
    case CM_SPALTENBREITE_STANDARD: {
        const TSeitenbearbeitung& s = w.Seitenedit;
        if (s.TrefferTabelle >= 0 && s.TrefferTabelle == s.UeberBlock) {
            w.BlockLaden(s.TrefferTabelle);
            w.SpaltenbreitenStandard();
            w.PBGeaendert = w.PBFGeaendert = 1;
            BerichtAenderungMelden(w, 1);
        }
        return true;
    }
    case CM_GEHE_ZU_SEITE:
        GeheZuSeite(w);
        return true;
    case CM_EINSTELLUNGEN:
        EinstellungenBearbeiten(w);
        return true;
    default:
        return false;
    }
}

} // namespace

bool TDatenWindow::BefehlSuchen(TEreignis& e) {
    if (e.msg == WM_COMMAND_ENABLE) {
        auto* ce = reinterpret_cast<TCommandEnabler*>(e.lParam);
        if (!ce) {
            return false;
        }
        if (e.nurPruefen) {
            TCommandEnabler probe(ce->GetId());
            return Freigabe(*this, probe);
        }
        return Freigabe(*this, *ce);
    }
    if (e.msg != WM_COMMAND) {
        return false;
    }
    const UINT code = HIWORD(e.wParam);
    if (!(code == 0 || (code == 1 && e.lParam == 0))) {
        return false;
    }
    if (e.nurPruefen) {
        TCommandEnabler probe(LOWORD(e.wParam));
        return Freigabe(*this, probe) || LOWORD(e.wParam) == CM_SEITE_BEARBEITEN;
    }
    const bool erledigt = Befehl(*this, LOWORD(e.wParam));
    if (erledigt) {
        e.ergebnis = 0;
    }
    return erledigt;
}
