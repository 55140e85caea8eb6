// A small document for the printing tests: numbered pages with a text near the top and one
// near the bottom, drawn either as a page of fixed units stretched over the printable area
// or as a screen-sized drawing scaled onto the page. It logs the printer's calls.
#pragma once

#include "platform/druck/druck.h"

#include <cstdio>
#include <string>
#include <vector>

enum class TTestAbbildung { Seite, Bildschirm };

class TTestAusdruck : public TPrintout {
public:
    TTestAusdruck(int seiten, TTestAbbildung abbildung, const char* titel = "Testdokument")
        : TPrintout(titel), seiten_(seiten), abbildung_(abbildung) {}

    void GetDialogInfo(int& minPage, int& maxPage, int& selFrom, int& selTo) override {
        minPage = 1;
        maxPage = seiten_;
        selFrom = selTo = 0;
        protokoll.push_back("GetDialogInfo");
    }
    void BeginPrinting() override { protokoll.push_back("BeginPrinting"); }
    void BeginDocument(int von, int bis, unsigned) override {
        protokoll.push_back("BeginDocument " + std::to_string(von) + "-" + std::to_string(bis));
    }
    bool HasPage(int page) override { return page >= 1 && page <= seiten_; }
    void PrintPage(int page, TRect& rect, unsigned) override {
        protokoll.push_back("PrintPage " + std::to_string(page));
        band = rect;
        TDC& dc = *DC;
        dc.SetBkMode(TRANSPARENT);
        dc.SelectObject(TFont("Arial", 24));
        char oben[32], unten[32];
        std::snprintf(oben, sizeof oben, "Kopf%d", page);
        std::snprintf(unten, sizeof unten, "Fuss%d", page);
        if (abbildung_ == TTestAbbildung::Seite) {
            TSize logisch = PageSize.cx > PageSize.cy ? TSize(1260, 891) : TSize(891, 1260);
            TAbbildungsStand alt = SeiteAufDruckbereich(dc, PageSize, logisch);
            dc.Rectangle(0, 0, logisch.cx, logisch.cy);
            dc.TextOut(100, 100, oben);
            dc.TextOut(100, logisch.cy - 100, unten);
            AbbildungZurueck(dc, alt, true);
        } else {
            TAbbildungsStand alt = BildschirmAufSeite(dc, PageSize, TSize(1024, 768), {0, -100});
            dc.Rectangle(0, 0, 1024, 768);
            dc.TextOut(100, 100, oben);
            dc.TextOut(100, 600, unten);
            nachher = AbbildungMerken(dc);
            AbbildungZurueck(dc, alt, false);
        }
        zurueck = AbbildungMerken(dc);
        dc.RestoreFont();
    }
    void EndDocument() override { protokoll.push_back("EndDocument"); }
    void EndPrinting() override { protokoll.push_back("EndPrinting"); }

    std::vector<std::string> protokoll;
    TRect band;
    TAbbildungsStand nachher; // during a screen-sized page
    TAbbildungsStand zurueck; // after the page

private:
    int seiten_;
    TTestAbbildung abbildung_;
};
