// Page editing of the report window: hit tests, the handles of margins and input fields, the
// three kinds of drag and the mouse handlers. A drag changes state only; the window's paint
// routine draws the page, then the overlay and the drag feedback from that state.
#include "main/report/berichtsbefehle_dienste.h"
#include "main/report/datenwindow.h"
#include "main/report/eingabefeld_edit.h"
#include "main/report/seitenbearbeitung_zustand.h"
#include "main/shell/shell_zustand.h"
#include "model/schluessel.h"
#include "platform/qt/fenster_rahmen.h"

#include <algorithm>

// Turns mouse messages of the page area into edits of the report layout. A press hit-tests the
// current page's blocks and picks a drag: an input field's edge, a table's column boundary, or a
// page margin. Moves update the drag in Seitenedit, and the release writes the result back into
// the blocks or the page sizes. Each drag step measures its offset from Seitenedit.Letzter and
// then stores the new point there, so the handlers depend on press, move and release arriving in
// that order. Spaltengrenzziehen is 1 only while a column boundary is being dragged: each press
// clears it, a release over a table clears it, and while it is set a double click does no row
// lookup.
int Spaltengrenzziehen = 0;

// Clears the hit results, handles and drag kind. Fields not named here keep their values;
// EvLButtonDown sets Gedrueckt, Letzter and Grenze itself right after calling this.
void TSeitenbearbeitung::Zuruecksetzen() {
    TrefferBlock = TrefferTabelle = -1;
    Randgriff = -1;
    Feldgriff = -1;
    Bewegt = false;
    Ziehart = TZiehart::Nichts;
    Rueckmeldung = TRect();
}

// ---- Handles --------------------------------------------------------------------------------

namespace {

// The test is half-open: left and top edges count as inside, right and bottom do not. For example,
// r = (0,0,10,10) contains (9,9) but not (10,5).
bool Innen(const TRect& r, const TPoint& p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

constexpr int kGriff = 5; // thickness of an input field's handle frame

// Maps Rasterart 1..5 to zone sets 0..4; every other value, including 0, falls back to set 1. For
// example, 3 gives 2 and 7 gives 1.
int Ziehzonensatz(int rasterart) {
    return (rasterart < 1 || rasterart > 5) ? 1 : rasterart - 1;
}

} // namespace

// Handles 0-3 are 6x6 squares inside the top-left, top-right, bottom-left and bottom-right
// corners. Handles 4-7 are 12-pixel bands straddling the top, left, bottom and right edges between
// the corners. For example, s = (100,50,500,700) gives g[4] = (106,44,494,56).
void RandgriffeBerechnen(const TRect& s, TRect g[8]) {
    g[0] = TRect(s.left, s.top, s.left + 6, s.top + 6);
    g[1] = TRect(s.right - 6, s.top, s.right, s.top + 6);
    g[2] = TRect(s.left, s.bottom - 6, s.left + 6, s.bottom);
    g[3] = TRect(s.right - 6, s.bottom - 6, s.right, s.bottom);
    g[4] = TRect(s.left + 6, s.top - 6, s.right - 6, s.top + 6);
    g[5] = TRect(s.left - 6, s.top + 6, s.left + 6, s.bottom - 6);
    g[6] = TRect(s.left + 6, s.bottom - 6, s.right - 6, s.bottom + 6);
    g[7] = TRect(s.right - 6, s.top + 6, s.right + 6, s.bottom - 6);
}

// Returns the first handle, in index order, that contains p, or -1 when none does.
int RandgriffTreffer(const TRect g[8], const TPoint& p) {
    for (int i = 0; i < 8; ++i) {
        if (Innen(g[i], p)) {
            return i;
        }
    }
    return -1;
}

// Opposite corners share a diagonal cursor (0/3 and 1/2), the top and bottom bands share
// north-south, and the left and right bands share west-east. The value -1 gives the arrow.
int RandgriffCursor(int griff) {
    switch (griff) {
    case 0:
    case 3:
        return IDC_GROESSE_NWSO;
    case 1:
    case 2:
        return IDC_GROESSE_NOSW;
    case 4:
    case 6:
        return IDC_GROESSE_NS;
    case 5:
    case 7:
        return IDC_GROESSE_WO;
    default:
        return IDC_ARROW;
    }
}

// Splits b into a 3x3 grid whose outer rows and columns are kGriff wide and returns row*3+column.
// That gives 0..2 for the top row, 3..5 for the middle and 6..8 for the bottom, with 4 as the
// inner area and -1 outside b. Example: b = (100,200,300,260) and p = (102,258) give column 0 (102
// < 105) and row 2 (258 >= 255), so the result is 6.
int GriffrahmenTreffer(const TRect& b, const TPoint& p) {
    if (!Innen(b, p)) {
        return -1;
    }
    const int spalte = p.x < b.left + kGriff ? 0 : (p.x >= b.right - kGriff ? 2 : 1);
    const int zeile = p.y < b.top + kGriff ? 0 : (p.y >= b.bottom - kGriff ? 2 : 1);
    return zeile * 3 + spalte;
}

// Uses the numbering of GriffrahmenTreffer; the inner area 4 and -1 get the arrow.
int GriffrahmenCursor(int griff) {
    switch (griff) {
    case 1:
    case 7:
        return IDC_GROESSE_NS;
    case 3:
    case 5:
        return IDC_GROESSE_WO;
    case 0:
    case 8:
        return IDC_GROESSE_NWSO;
    case 2:
    case 6:
        return IDC_GROESSE_NOSW;
    default:
        return IDC_ARROW;
    }
}

void GriffrahmenZeichnen(TDC& dc, const TRect& b) {
    // The null brush makes Rectangle draw only the outline; pen and brush are restored before the
    // handles are filled.
    dc.SelectObject(TPen(TColor::Black, 1));
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(b);
    dc.RestoreBrush();
    dc.RestorePen();
    const TBrush schwarz(TColor::Black);
    // Edge-middle handles are centred on the edge. For example, left 100 and right 300 give mx =
    // 200 - 2 = 198.
    const int mx = (b.left + b.right) / 2 - kGriff / 2;
    const int my = (b.top + b.bottom) / 2 - kGriff / 2;
    const int xs[3] = {b.left, mx, b.right - kGriff};
    const int ys[3] = {b.top, my, b.bottom - kGriff};
    for (int z = 0; z < 3; ++z) {
        for (int s = 0; s < 3; ++s) {
            if (z == 1 && s == 1) {
                continue;
            }
            dc.FillRect(TRect(xs[s], ys[z], xs[s] + kGriff, ys[z] + kGriff), schwarz);
        }
    }
}

// ---- Coordinates and hit tests --------------------------------------------------------------

TPoint TDatenWindow::Seitenpunkt(const TPoint& c) const {
    // Client to page coordinates; Clientpunkt is the inverse. With Ursprung.y = -300, client y 100
    // becomes page y 400.
    return TPoint(c.x - Ursprung.x, c.y - Ursprung.y);
}

TPoint TDatenWindow::Clientpunkt(const TPoint& s) const {
    return TPoint(s.x + Ursprung.x, s.y + Ursprung.y);
}

// Only blocks on the shown page are tested; Seite counts from 1, AktuelleSeite from 0. The first
// containing block that is Waehlbar sets TrefferBlock; otherwise the first one with a grid sets
// TrefferTabelle. Either stops the scan. The hit fields are not reset here, so callers clear them
// first.
void TDatenWindow::BlockTreffer(const TPoint& client) {
    const TPoint p = Seitenpunkt(client);
    // bis is at least 1 unless Bloecke is empty. For example, BlockAnzahl 0 with 5 blocks gives 1,
    // and BlockAnzahl 8 with 5 blocks gives 5.
    const int bis = std::min(Bloecke.Anzahl(), std::max(BlockAnzahl, 1));
    for (int i = 0; i < bis; ++i) {
        const TBlock& b = Bloecke[i];
        if (b.Seite != AktuelleSeite + 1 || !Innen(b.Rechteck(), p)) {
            continue;
        }
        if (b.Waehlbar) {
            Seitenedit.TrefferBlock = i;
            break;
        }
        if (b.Rasterart != 0) {
            Seitenedit.TrefferTabelle = i;
            break;
        }
    }
    if (Seitenedit.TrefferBlock >= 0) {
        BlockLaden(Seitenedit.TrefferBlock);
    }
}

int TDatenWindow::EingabefeldGriffTreffer(const TPoint& client) {
    // Letzter takes the press point even when no block was hit.
    Seitenedit.Letzter = Seitenpunkt(client);
    if (Seitenedit.TrefferBlock < 0) {
        return -1;
    }
    // Any point of the block counts, including the inner area 4. A hit captures the mouse so that
    // moves outside the window still reach the drag.
    const int griff =
        GriffrahmenTreffer(Bloecke[Seitenedit.TrefferBlock].Rechteck(), Seitenedit.Letzter);
    if (griff >= 0 && GetClientWindow()) {
        GetClientWindow()->SetCursor(GriffrahmenCursor(griff));
        GetClientWindow()->SetCapture();
    }
    return griff;
}

namespace {

// The client point with y limited to the shown page.
TPoint AufSeiteBegrenzt(const TPoint& c, int seitenhoehe, int versatz) {
    // The upper bound never goes below 0. With Seitenhoehe 1100 and Ursprung.y -300, client y is
    // held to 0..790, which Seitenpunkt turns into page y 300..1090, 10 short of the page bottom.
    return TPoint(c.x, std::clamp(int(c.y), 0, std::max(0, seitenhoehe - 10 + versatz)));
}

} // namespace

// Runs on every press and on every move in edit mode. While no margin drag is active it only
// hit-tests the margin handles and sets the cursor; with the button down a hit starts the drag
// from a copy of SeitenRechteck. During a drag the edges named by Randgriff follow the pointer.
void TDatenWindow::SeitenrandZiehen(const TPoint& client) {
    TSeitenbearbeitung& s = Seitenedit;
    const TPoint p = Seitenpunkt(AufSeiteBegrenzt(client, Seitenhoehe, Ursprung.y));
    // While the margins move their handles move with them.
    RandgriffeBerechnen(s.RandZiehen ? s.Rueckmeldung : SeitenRechteck, s.Randgriffe);
    if (!s.RandZiehen) {
        const int griff = RandgriffTreffer(s.Randgriffe, p);
        if (griff >= 0) {
            // Randgriff is also set while hovering, but it is read only once RandZiehen is set.
            s.Randgriff = griff;
            if (s.Gedrueckt) {
                s.RandZiehen = true;
                s.Ziehart = TZiehart::Seitenrand;
                s.Rueckmeldung = SeitenRechteck;
            }
            if (GetClientWindow()) {
                GetClientWindow()->SetCursor(RandgriffCursor(griff));
            }
        }
    }
    if (!s.RandZiehen) {
        return;
    }
    // On the press, Letzter was just set to the unclamped press point, so the first step is zero
    // unless the clamp moved y.
    const int dx = p.x - s.Letzter.x;
    const int dy = p.y - s.Letzter.y;
    TRect& r = s.Rueckmeldung;
    // Corner handles move two edges and bands move one. For example, Randgriff 6 with dy = 15
    // lowers only the bottom edge by 15.
    switch (s.Randgriff) {
    case 0:
        r.left += dx;
        r.top += dy;
        break;
    case 1:
        r.right += dx;
        r.top += dy;
        break;
    case 2:
        r.left += dx;
        r.bottom += dy;
        break;
    case 3:
        r.right += dx;
        r.bottom += dy;
        break;
    case 4:
        r.top += dy;
        break;
    case 5:
        r.left += dx;
        break;
    case 6:
        r.bottom += dy;
        break;
    case 7:
        r.right += dx;
        break;
    default:
        break;
    }
    // Only left and right are held to the page width here. Top and bottom are limited by the
    // pointer clamp, and EvLButtonUp rejects a rectangle that leaves the page.
    r.left = std::clamp(int(r.left), 0, Seitenbreite);
    r.right = std::clamp(int(r.right), 0, Seitenbreite);
    // Without this update every move would add the full distance from the press point again.
    s.Letzter = p;
    if (GetClientWindow()) {
        GetClientWindow()->SetCapture();
    }
    Invalidieren();
}

// Shifts the boundary band sideways by dx and keeps its width; y is ignored. For example, a band
// at 300..306 moved 12 to the right becomes 312..318.
void TDatenWindow::SpaltengrenzeZiehen(const TPoint& client) {
    TSeitenbearbeitung& s = Seitenedit;
    const TPoint p = Seitenpunkt(AufSeiteBegrenzt(client, Seitenhoehe, Ursprung.y));
    if (!s.Gedrueckt) {
        return;
    }
    const int dx = p.x - s.Letzter.x;
    s.Rueckmeldung.left += dx;
    s.Rueckmeldung.right += dx;
    s.Letzter = p;
    if (GetClientWindow()) {
        GetClientWindow()->SetCapture();
    }
    Invalidieren();
}

// ---- Overlay --------------------------------------------------------------------------------

void TDatenWindow::SeiteneditRahmenZeichnen(TDC& dc) {
    // Draws each margin as a line across the whole page. Only the corner handles 0-3 are filled;
    // the edge bands can be hit but are not drawn.
    const TRect& r = SeitenRechteck;
    dc.SelectObject(TPen(TColor::Black, 0));
    dc.MoveTo(0, r.top);
    dc.LineTo(Seitenbreite, r.top);
    dc.MoveTo(0, r.bottom);
    dc.LineTo(Seitenbreite, r.bottom);
    dc.MoveTo(r.left, 0);
    dc.LineTo(r.left, Seitenhoehe);
    dc.MoveTo(r.right, 0);
    dc.LineTo(r.right, Seitenhoehe);
    dc.RestorePen();
    TRect griffe[8];
    RandgriffeBerechnen(r, griffe);
    const TBrush schwarz(TColor::Black);
    for (int i = 0; i < 4; ++i) {
        dc.FillRect(griffe[i], schwarz);
    }
}

// In edit mode the margin frame is always drawn; the drag feedback depends on Ziehart. A margin
// drag shows a focus rectangle, a column boundary shows a solid bar, and an input field shows a
// focus rectangle only after it has moved.
void TDatenWindow::SeitenbearbeitungZeichnen(TDC& dc) {
    if (!Bearbeiten) {
        return;
    }
    SeiteneditRahmenZeichnen(dc);
    const TSeitenbearbeitung& s = Seitenedit;
    switch (s.Ziehart) {
    case TZiehart::Seitenrand:
        if (s.RandZiehen) {
            dc.DrawFocusRect(s.Rueckmeldung);
        }
        break;
    case TZiehart::Spaltengrenze:
        if (Spaltengrenzziehen) {
            TRect band = s.Rueckmeldung;
            // The bar is 2 pixels narrower on each side than the zone; a 10-pixel zone gives a
            // 6-pixel bar.
            band.left += 2;
            band.right -= 2;
            dc.FillRect(band, TBrush(TColor::Black));
        }
        break;
    case TZiehart::Eingabefeld:
        if (s.Bewegt) {
            dc.DrawFocusRect(s.Rueckmeldung);
        }
        break;
    default:
        break;
    }
}

// ---- Mouse ----------------------------------------------------------------------------------

void TDatenWindow::EvLButtonDown(UINT, const TPoint& client) {
    if (!Bearbeiten) {
        return;
    }
    TSeitenbearbeitung& s = Seitenedit;
    if (OffenesEingabefeld) {
        EingabefeldSchliessen();
        Invalidieren();
    }
    // State is cleared before hit testing. Gedrueckt is set before SeitenrandZiehen runs so that a
    // press on a margin handle starts a margin drag.
    Spaltengrenzziehen = 0;
    s.Zuruecksetzen();
    s.Gedrueckt = true;
    BlockTreffer(client);
    if (s.TrefferBlock >= 0) {
        // AktuellerBlock now holds the hit block, so Waehlbar is read from it.
        BlockLaden(s.TrefferBlock);
        if (AktuellerBlock.Waehlbar) {
            s.Feldgriff = EingabefeldGriffTreffer(client);
            if (s.Feldgriff >= 0) {
                s.Ziehart = TZiehart::Eingabefeld;
                // The feedback starts as the block's rectangle; moves change only its top or
                // bottom.
                s.Rueckmeldung = AktuellerBlock.Rechteck();
            }
        }
    }
    const TPoint p = Seitenpunkt(client);
    s.Letzter = p;
    // Grenze -1 means no column boundary was hit.
    s.Grenze = -1;
    if (s.TrefferTabelle >= 0 && Bloecke[s.TrefferTabelle].Rasterart != 0) {
        // The zone set comes from the table's Rasterart. The loop reads 20 zones, skips empty
        // ones, and the first zone containing p starts the boundary drag.
        const TRect* zonen = Ziehzonen[Ziehzonensatz(Bloecke[s.TrefferTabelle].Rasterart)];
        for (int k = 0; k < 20; ++k) {
            if (!zonen[k].IsEmpty() && Innen(zonen[k], p)) {
                if (GetClientWindow()) {
                    GetClientWindow()->SetCursor(IDC_GROESSE_WO);
                }
                s.Rueckmeldung = zonen[k];
                s.Grenze = k;
                s.GrenzBlock = s.TrefferTabelle;
                s.Ziehart = TZiehart::Spaltengrenze;
                Spaltengrenzziehen = 1;
                // Letzter equals the press point and x is not clamped, so dx is 0 here; the call
                // only captures the mouse and redraws.
                SpaltengrenzeZiehen(client);
                break;
            }
        }
    }
    // Runs after any field or boundary hit. If p also lies on a margin handle, Ziehart ends up as
    // Seitenrand, and that decides what SeitenbearbeitungZeichnen shows.
    SeitenrandZiehen(client);
}

void TDatenWindow::EvMouseMove(UINT, const TPoint& client) {
    TSeitenbearbeitung& s = Seitenedit;
    const TPoint p = Seitenpunkt(client);
    if (!Bearbeiten) {
        int cursor = IDC_ARROW;
        const int bis = std::min(Bloecke.Anzahl(), std::max(BlockAnzahl, 1));
        for (int i = 0; i < bis && cursor == IDC_ARROW; ++i) {
            const TBlock& b = Bloecke[i];
            if (b.Seite != AktuelleSeite + 1 || !Innen(b.Rechteck(), p)) {
                continue;
            }
            // Link rows exist only in grid-2 blocks after index 1 of Blockart 6, 7 or 11. The
            // first row von is 10, 3 or 0 respectively. Row z lies strictly between Zeilen[z] and
            // Zeilen[z+1], so Zeilen needs kZeilenverweise+1 entries. x must also keep 20 pixels
            // from each side.
            if (b.Rasterart == 2 && i > 1 &&
                (b.Blockart == 6 || b.Blockart == 7 || b.Blockart == 11)) {
                const int von = b.Blockart == 6 ? 10 : (b.Blockart == 7 ? 3 : 0);
                for (int z = von; z < kZeilenverweise; ++z) {
                    if (p.x >= 20 && p.x <= SeitenRechteck.right - 20 && p.y > Zeilen[z] &&
                        p.y < Zeilen[z + 1] && Zeilenverweise[z].Gueltig()) {
                        cursor = IDC_VERWEIS;
                        break;
                    }
                }
            }
        }
        // In block 3, when it is a plain Blockart 1 block, any hot rectangle under the pointer
        // gives the link cursor.
        if (cursor == IDC_ARROW && BlockAnzahl > 3 && Bloecke[3].Blockart == 1 &&
            Bloecke[3].Rasterart == 0 && Innen(Bloecke[3].Rechteck(), p)) {
            for (const TRect& r : HeisseRechtecke) {
                if (Innen(r, p)) {
                    cursor = IDC_VERWEIS;
                }
            }
        }
        if (GetClientWindow()) {
            GetClientWindow()->SetCursor(cursor);
        }
        return;
    }
    if (s.Gedrueckt) {
        if (s.TrefferBlock >= 0 && s.Feldgriff >= 0) {
            // Every move while a field handle is held marks the project and these flags changed,
            // even when dy is 0.
            s.Bewegt = true;
            ::ProjektGeaendert = 1;
            EBGeaendert = FBGeaendert = PBGeaendert = PBFGeaendert = 1;
            const int dy = p.y - s.Letzter.y;
            // Handles 0-2 move the top and 6-8 move the bottom, keeping them at least 2*kGriff =
            // 10 apart; 3-5 change nothing. For example, top 200, bottom 260 and dy +60 on handle
            // 1 give top = min(260, 250) = 250.
            if (s.Feldgriff <= 2) {
                s.Rueckmeldung.top =
                    std::min(int(s.Rueckmeldung.top + dy), int(s.Rueckmeldung.bottom) - kGriff * 2);
            } else if (s.Feldgriff >= 6) {
                s.Rueckmeldung.bottom =
                    std::max(int(s.Rueckmeldung.bottom + dy), int(s.Rueckmeldung.top) + kGriff * 2);
            }
            // The new edges go into the block list on each move so that the redraw shows them.
            // Inner height and Hoehe are set only on release.
            BlockLaden(s.TrefferBlock);
            AktuellerBlock.Oben = s.Rueckmeldung.top;
            AktuellerBlock.Unten = s.Rueckmeldung.bottom;
            BlockZurueckschreiben(s.TrefferBlock);
            s.Letzter = p;
            Invalidieren();
        }
        if (Spaltengrenzziehen && s.GrenzBlock >= 0 && Bloecke[s.GrenzBlock].Rasterart != 0) {
            PBGeaendert = PBFGeaendert = 1;
            SpaltengrenzeZiehen(client);
        }
    } else if (GetClientWindow()) {
        // Hover cursor: a selectable block gets its frame cursor, and a table gets the west-east
        // cursor over a zone, which is remembered in UeberGrenze and UeberBlock. No break is
        // taken, so a later block on the same point overrides the cursor.
        const int bis = std::min(Bloecke.Anzahl(), std::max(BlockAnzahl, 1));
        for (int i = 0; i < bis; ++i) {
            const TBlock& b = Bloecke[i];
            if (b.Seite != AktuelleSeite + 1 || !Innen(b.Rechteck(), p)) {
                continue;
            }
            if (b.Waehlbar) {
                GetClientWindow()->SetCursor(
                    GriffrahmenCursor(GriffrahmenTreffer(b.Rechteck(), p)));
            } else if (b.Rasterart != 0) {
                const TRect* zonen = Ziehzonen[Ziehzonensatz(b.Rasterart)];
                for (int k = 0; k < 20; ++k) {
                    if (!zonen[k].IsEmpty() && Innen(zonen[k], p)) {
                        GetClientWindow()->SetCursor(IDC_GROESSE_WO);
                        s.UeberGrenze = k;
                        s.UeberBlock = i;
                    }
                }
            }
        }
    }
    // Runs last, so a margin handle under the pointer sets its cursor over the block cursors, and
    // an active margin drag follows the pointer.
    SeitenrandZiehen(client);
}

// Finishes the field drag, then the boundary drag, then the margin drag. It then clears Gedrueckt
// and Ziehart and always restores the arrow cursor.
void TDatenWindow::EvLButtonUp(UINT, const TPoint&) {
    TSeitenbearbeitung& s = Seitenedit;
    if (s.Gedrueckt) {
        if (s.TrefferBlock > 0) {
            BlockLaden(s.TrefferBlock);
            if (AktuellerBlock.Waehlbar && s.Bewegt) {
                TBlock& b = AktuellerBlock;
                // The heights are derived from the edges set by the moves; for example, Oben 250
                // and Unten 300 give Hoehe 50.
                b.InnenOben = b.Oben;
                b.InnenUnten = b.Unten;
                b.Hoehe = b.InnenHoehe = b.Unten - b.Oben;
                BlockZurueckschreiben(s.TrefferBlock);
                // The new height goes into the field's record, or the rebuild would bring
                // back the old one.
                EingabefeldTextSpeichern();
                NeuAufbauen();
            }
            TWindow::ReleaseCapture();
        }
        if (s.TrefferTabelle > 0) {
            if (Spaltengrenzziehen) {
                // The new column position is the left edge of the band as it was dragged.
                SpaltenbreiteUebernehmen(s.GrenzBlock, s.Grenze, s.Rueckmeldung.left);
                PBGeaendert = PBFGeaendert = 1;
                Spaltengrenzziehen = 0;
                BerichtAenderungMelden(*this, 2);
            }
            TWindow::ReleaseCapture();
        }
        if (s.RandZiehen) {
            const TRect r = s.Rueckmeldung;
            // The rectangle must lie on the page and its margins must not cross. Margins are
            // stored as distances from each page edge; for example, Seitenhoehe 1100 with r.bottom
            // 1040 gives Unten 60. The layout is replaced and rebuilt only when Schreiben
            // succeeds; otherwise the old margins stay.
            const bool aufSeite =
                r.left >= 0 && r.top >= 0 && r.bottom <= Seitenhoehe && r.right <= Seitenbreite;
            // Margins that cross each other would leave no room to lay out: refused as well.
            const bool offen = r.left < r.right && r.top < r.bottom;
            if (aufSeite && offen) {
                TBtSeitenGroessen g = Layout.SeitenGroessen;
                g.Oben = r.top;
                g.Unten = Seitenhoehe - r.bottom;
                g.Links = r.left;
                g.Rechts = Seitenbreite - r.right;
                if (g.Schreiben(false, !Katalogfenster())) {
                    Layout.SeitenGroessen = g;
                    LayoutEinstellungenMelden();
                    NeuAufbauen();
                }
            }
            s.RandZiehen = false;
            TWindow::ReleaseCapture();
            // The change is reported even when the new margins were refused.
            BerichtAenderungMelden(*this, 2);
        }
        s.Gedrueckt = false;
        s.Ziehart = TZiehart::Nichts;
        Invalidieren();
    }
    if (GetClientWindow()) {
        GetClientWindow()->SetCursor(IDC_ARROW);
    }
}

void TDatenWindow::EvLButtonDblClk(UINT, const TPoint& client) {
    TSeitenbearbeitung& s = Seitenedit;
    // In edit mode a double click on a selectable block opens its input field, closing any open
    // one first.
    if (Bearbeiten) {
        s.TrefferBlock = -1;
        s.TrefferTabelle = -1;
        BlockTreffer(client);
        if (s.TrefferBlock >= 0) {
            if (OffenesEingabefeld) {
                EingabefeldSchliessen();
            }
            EditBlock = s.TrefferBlock;
            EingabefeldOeffnen();
        }
        return;
    }
    s.TrefferBlock = -1;
    s.TrefferTabelle = -1;
    BlockTreffer(client);
    if (s.TrefferTabelle < 0 || Spaltengrenzziehen) {
        return;
    }
    // Outside edit mode the double click follows a row link of the hit table, using the same row
    // bounds as the link cursor in EvMouseMove.
    const TBlock b = Bloecke[s.TrefferTabelle];
    if (b.Rasterart != 2 || (b.Blockart != 6 && b.Blockart != 7 && b.Blockart != 11)) {
        return;
    }
    const int von = b.Blockart == 6 ? 10 : (b.Blockart == 7 ? 3 : 0);
    // Every row of a full page piece can be reached: up to 35 rows of the landscape tables,
    // up to 62 of the area calculation.
    const int bis = kZeilenverweise - 1;
    const TPoint p = Seitenpunkt(client);
    if (p.x < 20 || p.x > SeitenRechteck.right - 20) {
        return;
    }
    // The first row containing p ends the search, whether or not its link is valid.
    for (int z = von; z <= bis; ++z) {
        if (p.y > Zeilen[z] && p.y < Zeilen[z + 1]) {
            const TZeilenverweis v = Zeilenverweise[z];
            if (v.Gueltig()) {
                TEditorAnfrage a;
                // Code Fenster opens the editor for a placed window; any other code opens the
                // editor for a placed part.
                a.art = v.Code == TTypNummer::Fenster ? TEditorArt::PlatziertesFenster
                                                      : TEditorArt::PlatziertesBauteil;
                a.nummer = v.Nummer;
                a.code = v.Code;
                BerichtEditorAnfordern(*this, a);
            }
            return;
        }
    }
}

void TDatenWindow::EvRButtonDown(UINT, const TPoint& client) {
    // The layout's Schichtgrafik setting is copied even when no menu can be shown. The menu is
    // shown only if it loads, a client window exists and submenu 0 is present.
    SchichtgrafikEin = Layout.SeitenGroessen.Schichtgrafik;
    TMenu menue;
    if (!AusgabeMenueLaden(menue) || !GetClientWindow()) {
        return;
    }
    TMenu* popup = menue.GetSubMenu(0);
    if (!popup) {
        return;
    }
    TPoint p = client;
    // TrackPopupMenu expects screen coordinates, so the client point is converted first.
    GetClientWindow()->ClientToScreen(p);
    TrackPopupMenu(*popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, p, *this);
}

// ---- Messages of the page area ----------------------------------------------------------------

bool TDatenWindow::FlaecheEreignis(TEreignis& e) {
    // Win32 mouse messages carry the point in lParam and the key state in wParam. A true result
    // means the message was handled here.
    const TPoint p = PunktAusLParam(e.lParam);
    const UINT mk = UINT(e.wParam);
    switch (e.msg) {
    case WM_LBUTTONDOWN:
        EvLButtonDown(mk, p);
        return true;
    case WM_MOUSEMOVE:
        EvMouseMove(mk, p);
        return true;
    case WM_LBUTTONUP:
        EvLButtonUp(mk, p);
        return true;
    case WM_LBUTTONDBLCLK:
        EvLButtonDblClk(mk, p);
        return true;
    case WM_RBUTTONDOWN:
        EvRButtonDown(mk, p);
        return true;
    case WM_KEYDOWN:
        EvKeyDown(UINT(e.wParam), LOWORD(e.lParam), HIWORD(e.lParam));
        return true;
    case WM_VSCROLL:
        // lParam is 0 only for the window's own scroll bars; messages from a scroll bar control
        // are left to other handlers.
        if (e.lParam == 0) {
            EvVScroll(LOWORD(e.wParam), HIWORD(e.wParam), nullptr);
            return true;
        }
        return false;
    case WM_HSCROLL:
        if (e.lParam == 0) {
            EvHScroll(LOWORD(e.wParam), HIWORD(e.wParam), nullptr);
            return true;
        }
        return false;
    case WM_COMMAND:
        // Only change notifications from the input field's edit control resize the field; all
        // other commands are passed on.
        if (LOWORD(e.wParam) == kEingabefeldId && e.lParam != 0 &&
            (HIWORD(e.wParam) == EN_CHANGE || HIWORD(e.wParam) == EN_UPDATE)) {
            EingabefeldAnpassen();
            return true;
        }
        return false;
    default:
        return false;
    }
}
