// The report window's scroll bars and keys: each step runs on the page state machine and the
// window takes the shown page and its offsets from it.
#include "main/report/datenwindow.h"
#include "main/report/eingabefeld_edit.h"
#include "platform/qt/fenster_scroller.h"

#include <algorithm>

void TDatenWindow::RollenAusfuehren(const std::function<void(TSeitenRollen&, int, int)>& schritt) {
    // An open input field goes back into its block first, and the document is laid out anew.
    if (OffenesEingabefeld) {
        NeuAufbauen();
    }
    TSeitenRollen& r = Rollen;
    r.Seitenanzahl = std::max(1, Seitenanzahl);
    r.AktuelleSeite = std::clamp(AktuelleSeite, 0, r.Seitenanzahl - 1);
    r.Seitenhoehe = Seitenhoehe;
    r.ZeilenProSeite = std::max(1, Seitenabstand);
    r.Einheit = std::max(1, Zeilenhoehe);
    r.HEinheit = std::max(1, Spaltenschritt);
    r.HBereich = GetSystemMetrics(SM_CXSCREEN) < 800 ? 150 : 100;
    TRect c = Clientrechteck;
    if (GetClientWindow() && GetClientWindow()->IsWindow()) {
        c = GetClientWindow()->GetClientRect();
    }
    schritt(r, c.Height(), c.Width());
    AktuelleSeite = r.AktuelleSeite;
    Ursprung = TPoint(r.HVersatz, r.Versatz);
    if (GetClientWindow()) {
        if (TScroller* s = GetClientWindow()->GetScroller()) {
            s->XPos = std::clamp<long>(r.HPosition, 0, s->XRange);
            s->YPos = std::clamp<long>(r.Position, 0, s->YRange);
            s->SetSBarRange();
        }
    }
    Invalidieren();
}

void TDatenWindow::EvKeyDown(UINT key, UINT, UINT) {
    const bool strg = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    RollenAusfuehren([&](TSeitenRollen& r, int H, int W) { r.Taste(key, strg, H, W); });
}

void TDatenWindow::EvVScroll(UINT code, UINT thumbPos, HWND) {
    RollenAusfuehren([&](TSeitenRollen& r, int H, int) { r.VScroll(code, int(thumbPos), H); });
}

void TDatenWindow::EvHScroll(UINT code, UINT, HWND) {
    RollenAusfuehren([&](TSeitenRollen& r, int, int W) { r.HScroll(code, W); });
}
