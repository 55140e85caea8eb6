// Paging through a report document: the vertical scroll position counts lines over the whole
// document (page index x lines per page + line within the page), but only one page is drawn
// at a time. The state machine below moves the shown page and its offsets for the scroll bars
// and the keys; the window copies the page index and the offsets into its drawing and
// repaints. It knows nothing of windows, so that every step can be checked on its own.
//
// The vertical offset is always minus the line within the page times the line height. On
// portrait pages (90 lines of 14 = 1260) that equals page index x page height - position x 14;
// landscape pages (57 lines, 891 high) scroll by the same rule, so that every page starts at
// its top. Whether the view still fits on the page is measured in page units.
#pragma once

#include "platform/kern/wintypes.h"

class TSeitenRollen {
public:
    // Document and view.
    int AktuelleSeite = 0; // shown page, from 0
    int Seitenanzahl = 40;
    int Seitenhoehe = 1260;  // page units (= pixels on the screen)
    int ZeilenProSeite = 90; // scroll lines of one page
    int Einheit = 14;        // pixels of one scroll line
    int HEinheit = 5;        // pixels of one horizontal step
    int HBereich = 100;      // horizontal range in steps

    // Position.
    int Position = 0;             // vertical scroll position in lines
    int GespeichertePosition = 0; // copy for printing and preview
    int Versatz = 0;              // y of the viewport origin, at most 0
    int HPosition = 0;            // horizontal scroll position in steps
    int HVersatz = 0;             // x of the viewport origin, at most 0
    bool Ende = false;            // the view sits at the end of the last page

    // What the last operation asks of the window: repaint all, and by how many pixels the
    // drawn contents moved down (negative: up).
    bool Neuzeichnen = false;
    int Verschiebung = 0;

    // H is the client height, W the client width in pixels.
    void NachObenScrollen(int H, int n);
    void NachUntenScrollen(int H, int n);
    void ZuZeileScrollen(int H, int t);
    // Scroll-bar codes (SB_...).
    void VScroll(UINT code, int daumen, int H);
    void HScroll(UINT code, int W);
    // A key (VK_...) with or without Ctrl; false for a key that does nothing.
    bool Taste(UINT vk, bool strg, int H, int W);
    // Top of the document (Ctrl+Home) and bottom of the last page (Ctrl+End).
    void Dokumentanfang();
    void Dokumentende(int H);
    // Page `index` (from 0) from its top, as the go-to-page command does.
    void GeheZuSeite(int index);
    // Total lines of the document.
    int Gesamtzeilen() const { return Seitenanzahl * ZeilenProSeite; }

private:
    void Beginnen();
    // Line within the page of the bottom view of a page.
    int UntersteZeile(int H) const;
    void VersatzSetzen();
    void AmEndeParken(int H);
    void Links(int s);
    void Rechts(int s);
};
