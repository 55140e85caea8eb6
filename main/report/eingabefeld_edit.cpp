// Input fields on report pages: their blocks in the three passes, their texts and heights in
// the data-sheet records, and the edit laid over a field while the user types it.
#include "main/report/eingabefeld_edit.h"

#include "main/report/datenwindow.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "platform/qt/steuer_eigen.h"

#include <algorithm>

// ---- The edit -------------------------------------------------------------------------------

TBauteilEdit::TBauteilEdit(TWindow* parent)
    : TEdit(parent, kEingabefeldId, "", 0, 0, 100, 20, 0, true) {
    // The edit is a visible multi-line child; DisableTransfer leaves it out of the parent's data
    // transfer, so its text moves only through Text and TextSetzen.
    Attr.Style = WS_CHILD | WS_VISIBLE | ES_MULTILINE;
    DisableTransfer();
}

TBauteilEdit::~TBauteilEdit() = default;

void TBauteilEdit::SchriftSetzen(const TFont& schrift) {
    // The font is copied into the edit's own object, so the caller's font may go away. If the
    // window does not exist yet, SetupWindow applies the copy once it is created.
    schrift_ = std::make_unique<TFont>(schrift);
    if (IsWindow()) {
        SteuerSchriftSetzen(*this, *schrift_);
    }
}

void TBauteilEdit::SetupWindow() {
    // The base setup runs first so the window exists before the font is applied. Without a font
    // set, the edit keeps its default font.
    TEdit::SetupWindow();
    if (schrift_) {
        SteuerSchriftSetzen(*this, *schrift_);
    }
}

bool TBauteilEdit::Find(TEreignis& e) {
    using T = TBauteilEdit;
    // The static table is built on the first call and shared by every instance. A command it does
    // not list falls through to TEdit::Find.
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Befehl(CM_EDIT_RUECKGAENGIG, &T::CmRueckgaengig)
                                             .Befehl(CM_EDIT_AUSSCHNEIDEN, &T::CmAusschneiden)
                                             .Befehl(CM_EDIT_KOPIEREN, &T::CmKopieren)
                                             .Befehl(CM_EDIT_EINFUEGEN, &T::CmEinfuegen)
                                             .Befehl(CM_EDIT_LOESCHEN, &T::CmLoeschen)
                                             .Befehl(CM_EDIT_LEEREN, &T::CmLeeren)
                                             .Befehl(CM_EDIT_ALLESMARKIEREN, &T::CmAllesMarkieren)
                                             .Befehl(CM_EDIT_SUCHEN, &T::CmSuchen)
                                             .Befehl(CM_EDIT_ERSETZEN, &T::CmErsetzen)
                                             .Befehl(CM_EDIT_WEITERSUCHEN, &T::CmWeitersuchen);
    return tabelle.Suchen(this, e) || TEdit::Find(e);
}

void TBauteilEdit::Aenderungsmeldung() {
    Melden(kAenderungsmeldung);
}

void TBauteilEdit::EvKeyDown(UINT key, UINT repeatCount, UINT flags) {
    // The base handling runs first, and the change notice follows. The parent thus hears of each
    // key press after the edit has handled it.
    TEdit::EvKeyDown(key, repeatCount, flags);
    Aenderungsmeldung();
}

void TBauteilEdit::EvLButtonDown(UINT modKeys, const TPoint& p) {
    TEdit::EvLButtonDown(modKeys, p);
    Aenderungsmeldung();
}

void TBauteilEdit::CmRueckgaengig() {
    // For the menu commands the notice comes before the action, the other way round from keys and
    // clicks.
    Aenderungsmeldung();
    Undo();
}

void TBauteilEdit::CmAusschneiden() {
    Aenderungsmeldung();
    Cut();
}

void TBauteilEdit::CmKopieren() {
    Aenderungsmeldung();
    Copy();
}

void TBauteilEdit::CmEinfuegen() {
    Aenderungsmeldung();
    Paste();
}

void TBauteilEdit::CmLoeschen() {
    Aenderungsmeldung();
    DeleteSelection();
}

void TBauteilEdit::CmLeeren() {
    Aenderungsmeldung();
    Clear();
}

void TBauteilEdit::CmAllesMarkieren() {
    Aenderungsmeldung();
    SelectAll();
}

void TBauteilEdit::CmSuchen() {
    // A dialog open before goes; the new one starts searching downwards.
    suchen_.reset();
    Suchdaten.Abwaerts = true;
    // The false argument here and true in CmErsetzen are the only difference between the two
    // dialogs. Both work on the one Suchdaten, so a search text and its settings carry from find
    // to replace.
    suchen_ = std::make_unique<TSuchenDialog>(GetParent(), *this, Suchdaten, false);
    suchen_->Zeigen();
}

void TBauteilEdit::CmErsetzen() {
    ersetzen_.reset();
    Suchdaten.Abwaerts = true;
    ersetzen_ = std::make_unique<TSuchenDialog>(GetParent(), *this, Suchdaten, true);
    ersetzen_->Zeigen();
}

void TBauteilEdit::CmWeitersuchen() {}

// Every CR is dropped and each LF becomes CR LF. So "a\nb" and "a\r\nb" both give "a\r\nb", and a
// lone CR vanishes. The extra 8 reserved bytes leave room for a few added CRs.
std::string TBauteilEdit::Text() const {
    std::string roh = GetTextString();
    std::string t;
    t.reserve(roh.size() + 8);
    for (std::size_t i = 0; i < roh.size(); ++i) {
        if (roh[i] == '\r') {
            continue;
        }
        if (roh[i] == '\n') {
            t += "\r\n";
        } else {
            t += roh[i];
        }
    }
    return t;
}

// Only CRs are removed, so the edit receives LF line ends; "a\r\nb" becomes "a\nb".
void TBauteilEdit::TextSetzen(const std::string& text) {
    std::string t;
    t.reserve(text.size());
    for (char c : text) {
        if (c != '\r') {
            t += c;
        }
    }
    SetText(t.c_str());
}

// ---- Slots ----------------------------------------------------------------------------------

namespace {

// Kinds 4 and 5 are the block kinds keyed by object and area numbers in EingabefeldAusgeben; every
// other kind gets -1 for both.
bool Datenblattart(int art) {
    return art == 4 || art == 5;
}

} // namespace

// Finds the record of the current block's field and copies its text and height into the block.
// Kind 4 reads the EB store by object and area, with four fields. Kind 5 reads the FB store by
// object, with two fields. Any other non-zero kind reads the PB page data of that kind.
// Eingabefeldnummer counts from 1, so field 1 is slot 0. With no store or a negative object
// number, the working copy EBArbeitsdaten or FBArbeitsdaten is read instead. A slot out of range
// or missing page data leaves the block unchanged.
void TDatenWindow::EingabefeldTextLaden() {
    TBlock& b = AktuellerBlock;
    const int slot = b.Eingabefeldnummer - 1;
    const TDatenblattEditfeld* feld = nullptr;
    if (b.Blockart == 4) {
        const TEBDatenblattDaten* d = &EBArbeitsdaten;
        if (datenblaetter_ && datenblaetter_->EB && b.Objektnummer >= 0) {
            d = &datenblaetter_->EB->DatenHolen(b.Objektnummer, b.Bereichsnummer);
        }
        if (slot >= 0 && slot < 4) {
            feld = &d->Feld[slot];
        }
    } else if (b.Blockart == 5) {
        const TBtFensterDatenblattDaten* d = &FBArbeitsdaten;
        if (datenblaetter_ && datenblaetter_->FB && b.Objektnummer >= 0) {
            d = &datenblaetter_->FB->DatenHolen(b.Objektnummer);
        }
        if (slot >= 0 && slot < 2) {
            feld = &d->Feld[slot];
        }
    } else if (b.Blockart != 0 && datenblaetter_ && datenblaetter_->PB) {
        TSeitenDaten* d = datenblaetter_->PB->FelderFuer(b.Blockart);
        if (d && slot >= 0 && slot < int(d->Felder.size())) {
            feld = &d->Felder[std::size_t(slot)];
        }
    }
    if (!feld) {
        return;
    }
    b.Text = feld->Text;
    b.InnenHoehe = feld->Hoehe;
}

// Writes the block's text and inner height back into the record that EingabefeldTextLaden reads.
// For kinds 4 and 5 the record is fetched as a copy, changed, stored with DatenSetzen and kept as
// the working copy. Page data of other kinds is changed in place through the pointer. Nothing is
// written for kind 0, without stores, or when the slot is below 0.
void TDatenWindow::EingabefeldTextSpeichern() {
    const TBlock& b = AktuellerBlock;
    const int slot = b.Eingabefeldnummer - 1;
    if (slot < 0 || !datenblaetter_) {
        return;
    }
    auto setzen = [&b](TDatenblattEditfeld& f) {
        f.TextSetzen(b.Text);
        f.Hoehe = b.InnenHoehe;
    };
    if (b.Blockart == 4) {
        if (datenblaetter_->EB && slot < 4) {
            TEBDatenblattDaten d = datenblaetter_->EB->DatenHolen(b.Objektnummer, b.Bereichsnummer);
            setzen(d.Feld[slot]);
            datenblaetter_->EB->DatenSetzen(b.Objektnummer, b.Bereichsnummer, d);
            EBArbeitsdaten = d;
        }
    } else if (b.Blockart == 5) {
        if (datenblaetter_->FB && slot < 2) {
            TBtFensterDatenblattDaten d = datenblaetter_->FB->DatenHolen(b.Objektnummer);
            setzen(d.Feld[slot]);
            datenblaetter_->FB->DatenSetzen(b.Objektnummer, d);
            FBArbeitsdaten = d;
        }
    } else if (b.Blockart != 0 && datenblaetter_->PB) {
        TSeitenDaten* d = datenblaetter_->PB->FelderFuer(b.Blockart);
        if (d && slot < int(d->Felder.size())) {
            setzen(d->Felder[std::size_t(slot)]);
        }
    }
}

void TDatenWindow::BlockZurueckschreiben(int index) {
    // A negative index means no block and is ignored. Otherwise the current block replaces the
    // stored one.
    if (index >= 0) {
        Bloecke[index] = AktuellerBlock;
    }
}

// ---- The emitter ----------------------------------------------------------------------------

void TDatenWindow::EingabefeldAusgeben(TDC& dc, int seite, int schluessel1, int schluessel2) {
    // Input fields are emitted only outside a catalogue window and only when the layout's
    // Eingabefelder setting is 1.
    if (Katalogfenster() || Layout.SeitenGroessen.Eingabefelder != 1) {
        return;
    }
    const int n = AktuellerBlock.Index;
    const bool schluessel = Datenblattart(Blockart);
    // In the initialisation pass the block is made. Its field number is raised by one and its text
    // is cleared before loading, so a field with no record starts empty rather than with the
    // previous field's text.
    if (Initialisierungslauf) {
        AktuellerBlock.Blockart = Blockart;
        BlockInitialisieren(n);
        ++AktuellerBlock.Eingabefeldnummer;
        AktuellerBlock.Objektnummer = schluessel ? schluessel1 : -1;
        AktuellerBlock.Bereichsnummer = schluessel ? schluessel2 : -1;
        AktuellerBlock.Text.clear();
        EingabefeldTextLaden();
        AktuellerBlock.Waehlbar = 1;
        AktuellerBlock.Rasterart = 0;
        Bloecke[n] = AktuellerBlock;
    } else if (seite == 0) {
        VorigenBlockLaden(n);
        BlockLaden(n);
        AktuellerBlock.Seite = VorigerBlock.Seite;
        if (!BlockPasstAufSeite()) {
            NeueSeite();
        }
        AktuellerBlock.Blockart = Blockart;
        AktuellerBlock.Objektnummer = schluessel ? schluessel1 : -1;
        AktuellerBlock.Bereichsnummer = schluessel ? schluessel2 : -1;
        BlockSpeichern(n, 1, 0);
    } else {
        // Any other seite is the drawing pass: the header is drawn, then the field only when it
        // lies on the current page.
        VorigenBlockLaden(n);
        BlockLaden(n);
        KopfzeileZeichnen(dc, seite);
        if (AufAktuellerSeite()) {
            EingabefeldZeichnen(dc, seite);
        }
    }
    // Every pass advances the index by one. The emitter calls therefore meet the same blocks in
    // the same order in each pass.
    AktuellerBlock.Index = n + 1;
}

// ---- Drawing --------------------------------------------------------------------------------

void TDatenWindow::EingabefeldZeichnen(TDC& dc, int zeichnen) {
    if (!zeichnen) {
        return;
    }
    // Grab handles appear only while editing on screen, never in print.
    if (Bearbeiten && !Druckt) {
        GriffrahmenZeichnen(dc, AktuellerBlock.Rechteck());
    }
    EingabefeldTextZeichnen(dc, AktuellerBlock.Index);
}

void TDatenWindow::EingabefeldTextZeichnen(TDC& dc, int index) {
    if (index < 0 || index >= Bloecke.Anzahl()) {
        return;
    }
    const TBlock b = Bloecke[index];
    // The stored page must equal AktuelleSeite + 1, and an empty text draws nothing.
    if (b.Seite != AktuelleSeite + 1 || b.Text.empty()) {
        return;
    }
    // The open editor shows the text itself.
    if (OffenesEingabefeld && index == EditBlock) {
        return;
    }
    TSchriftBehalten behalten(dc);
    dc.SelectObject(Gestaltung.Kommentar.Schrift);
    const TColor alt = dc.SetTextColor(Gestaltung.Kommentar.Farbe);
    // The text is inset 10 on the left and right and 5 at the top and bottom. DT_NOPREFIX keeps
    // '&' literal, and DT_EXPANDTABS expands tabs.
    TRect r(b.Links + 10, b.Oben + 5, b.Rechts - 10, b.Unten - 5);
    dc.DrawText(b.Text.c_str(), -1, r, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_EXPANDTABS);
    dc.SetTextColor(alt);
}

// ---- The editor -----------------------------------------------------------------------------

namespace {
// The line count the edit had when the field was last sized.
int gLetzteZeilen = -1;
} // namespace

// Opens the edit over EditBlock, and only when that block is on the current page. Opening already
// marks the project and all four stores as changed. The edit object is made once and reused; its
// window is created again when it has none. Its height then follows the text's line count, and the
// block's inner size and the layout are updated to match.
void TDatenWindow::EingabefeldOeffnen() {
    if (EditBlock < 0 || !GetClientWindow()) {
        return;
    }
    BlockLaden(EditBlock);
    VorigenBlockLaden(EditBlock);
    if (!AufAktuellerSeite()) {
        return;
    }
    ::ProjektGeaendert = 1;
    EBGeaendert = FBGeaendert = PBGeaendert = PBFGeaendert = 1;
    if (!FeldEdit) {
        FeldEdit = new TBauteilEdit(GetClientWindow());
    }
    FeldEdit->SchriftSetzen(Gestaltung.Kommentar.Schrift);
    if (!FeldEdit->IsWindow()) {
        FeldEdit->Create();
    }
    const TBlock b = AktuellerBlock;
    const TPoint lo = Clientpunkt(TPoint(b.Links, b.Oben));
    // The block's width is set before the text, so the line count below counts the lines as
    // wrapped at that width.
    FeldEdit->SetWindowPos(nullptr, TRect(lo.x, lo.y, lo.x + b.Breite, lo.y + 28), SWP_NOZORDER);
    FeldEdit->TextSetzen(b.Text);
    // Each line takes 14 pixels plus one spare line; for example, 3 lines give (3 + 1) * 14 = 56.
    const int h = (FeldEdit->GetNumLines() + 1) * 14;
    FeldEdit->SetWindowPos(nullptr, TRect(lo.x, lo.y, lo.x + b.Breite, lo.y + h), SWP_NOZORDER);
    const int ende = int(FeldEdit->GetTextString().size());
    FeldEdit->SetSelection(ende, ende);
    FeldEdit->ShowWindow(SW_SHOW);
    FeldEdit->SetFocus();
    OffenesEingabefeld = FeldEdit;
    // Remembered so that EingabefeldAnpassen resizes only when the line count changes.
    gLetzteZeilen = FeldEdit->GetNumLines();
    AktuellerBlock.InnenOben = AktuellerBlock.Oben;
    AktuellerBlock.InnenUnten = AktuellerBlock.Oben + h;
    AktuellerBlock.InnenHoehe = h;
    BlockZurueckschreiben(EditBlock);
    LayoutBerechnen();
    Invalidieren();
}

void TDatenWindow::EingabefeldUebernehmen(int index) {
    if (index < 0 || !OffenesEingabefeld) {
        return;
    }
    BlockLaden(index);
    VorigenBlockLaden(index);
    AktuellerBlock.Text = OffenesEingabefeld->Text();
    // The stored text is cut to kEditfeldTextMax characters, CR LF pairs counted as two.
    if (AktuellerBlock.Text.size() > kEditfeldTextMax) {
        AktuellerBlock.Text.resize(kEditfeldTextMax);
    }
    EingabefeldTextSpeichern();
    BlockZurueckschreiben(index);
}

void TDatenWindow::EingabefeldSchliessen() {
    if (!OffenesEingabefeld) {
        return;
    }
    // The text is taken over while the window still exists, because Text reads it from the window.
    // Destroy removes only the window, and EingabefeldOeffnen creates it again on the same object.
    EingabefeldUebernehmen(EditBlock);
    OffenesEingabefeld->Destroy();
    OffenesEingabefeld = nullptr;
}

void TDatenWindow::EingabefeldUebernehmen() {
    // Without an index, the edit is closed and its text goes to EditBlock.
    EingabefeldSchliessen();
}

void TDatenWindow::EingabefeldAnpassen() {
    // Repeated calls do nothing until the line count differs from the last sizing.
    if (!OffenesEingabefeld || EditBlock <= 0) {
        return;
    }
    const int zeilen = OffenesEingabefeld->GetNumLines();
    if (zeilen == gLetzteZeilen) {
        return;
    }
    BlockLaden(EditBlock);
    // The height uses the same formula as EingabefeldOeffnen, so the field grows or shrinks by 14
    // pixels per line.
    const int h = (zeilen + 1) * 14;
    const TBlock b = AktuellerBlock;
    const TPoint lo = Clientpunkt(TPoint(b.Links, b.Oben));
    OffenesEingabefeld->SetWindowPos(nullptr, TRect(lo.x, lo.y, lo.x + b.Breite, lo.y + h),
                                     SWP_NOZORDER);
    const int ende = int(OffenesEingabefeld->GetTextString().size());
    OffenesEingabefeld->SetSelection(ende, ende);
    AktuellerBlock.InnenOben = b.Oben;
    AktuellerBlock.InnenUnten = b.Oben + h;
    // The outer height is taken from the stored edges, while the inner height follows the edit.
    AktuellerBlock.Hoehe = b.Unten - b.Oben;
    AktuellerBlock.InnenHoehe = h;
    BlockZurueckschreiben(EditBlock);
    LayoutBerechnen();
    Invalidieren();
    // The count is stored only after the block and layout are updated.
    gLetzteZeilen = zeilen;
}

// ---- Graphic orientation --------------------------------------------------------------------

void TDatenWindow::GrafikAusrichtungUebernehmen() {
    TBlock& b = AktuellerBlock;
    // Only kind 4 blocks with a component take an orientation.
    if (b.Blockart != 4 || !b.Bauteil) {
        return;
    }
    const int lage = b.Bauteil->Waermestromrichtung;
    // Values 0 to 3 split into two bits: bit 0 sets Umgekehrt and bit 1 sets Gedreht. For example,
    // 2 gives only Gedreht, and 3 gives both. Any other value leaves both flags as they were.
    if (lage >= 0 && lage <= 3) {
        b.Umgekehrt = lage & 1;
        b.Gedreht = (lage >> 1) & 1;
    }
}
