// Pictures of the climate frame's three pages and of the condensate assessment dialog, as the
// user sees them, written into the build folder.
#include "klima_umgebung.h"

#include "model/physics/einfachbauteil.h"
#include "moisture/seitentext.h"
#include "moisture/tauwasser_dialog.h"
#include "platform/kern/text.h"
#include "platform/qt/dc.h"

#include <gtest/gtest.h>

#include <string>

using namespace klima;

namespace {

// Joins the folder from the KV_TEST_AUSGABE macro with the file name, so every picture of these
// tests lands in the same output folder.
std::string Ausgabe(const char* name) {
    return std::string(KV_TEST_AUSGABE) + "/" + name;
}

} // namespace

TEST(KlimaBild, DreiSeitenDesKlimarahmens) {
    // Kind 3 is handed on to the frame as the component kind that the second page keeps.
    TRBauteil b = BauteilMitKlima(3);
    TKlimaRahmen k(b);
    k.Ausfuehren([&] {
        const char* namen[] = {"klima_nachweis.png", "klima_bedingungen.png",
                               "klima_temperaturverlauf.png"};
        // One picture per tab, in tab order, named by the matching entry of namen.
        for (int tab = 0; tab < 3; ++tab) {
            k.rahmen->SelectTab(tab);
            // Pumping after each tab switch lets the newly selected page handle its queued
            // messages, such as painting, before the window is captured.
            TApplication::PumpWaitingMessages();
            EXPECT_TRUE(FensterAlsPNG(*k.rahmen, Ausgabe(namen[tab])));
        }
        // Every page lies inside the frame's page area, above the buttons.
        TRect seite = k.seite2->GetWindowRect();
        TRect ok = k.rahmen->ChildWithId(IDOK)->GetWindowRect();
        EXPECT_LT(seite.top, ok.top);
    });
}

TEST(KlimaBild, TauwasserDialog) {
    TEinfachBauteil a;
    // These values and the comment below become the dialog's fields once TauwasserDatenFuellen
    // copies them into the record d.
    a.Diffusion.m_W_T = 1.125;
    a.TauwasserBewertung = 1;
    TextKopieren(a.TauwasserKommentar, sizeof a.TauwasserKommentar,
                 "Holzwerkstoff, Feuchteerh\xF6hung < 3 %");
    TTauwasserStruct d;
    // The record has to be filled before the dialog is built on it, because the dialog gets d in
    // its constructor.
    TauwasserDatenFuellen(a, d);
    TTauwasserDialog dlg(nullptr, IDD_TAUWASSER, RarevoroModul(), kHilfe, d);
    probe::Ausfuehren(dlg, [&] {
        TApplication::PumpWaitingMessages();
        EXPECT_TRUE(FensterAlsPNG(dlg, Ausgabe("tauwasser_dialog.png")));
    });
}

TEST(KlimaBild, SeitentextAufZweiSeiten) {
    // Paragraphs, a table and a formula line run over a page break, drawn onto one image.
    TText t(nullptr);
    t.Zeilenhoehe = 14;
    t.Zeilenabstand = 14;
    t.TabZeilenhoehe = 24;
    t.TabSpalteneinheit = 5;
    t.RandLinksAnteil = 0.1;
    t.SeitenBreite = 750;
    t.SeitenHoehe = 1260;
    t.ZeilenProSeite = 90;
    // Starting at page 0 makes the first Seitenumbruch move to page 1 and draw its rule without a
    // page label.
    t.Seite = 0;
    t.Zeichnen = 1;
    // 2520 is two page heights of 1260, so that page 1 and page 2 both fit on the image.
    TBildDC dc(750, 2520);
    dc.SetBkMode(TRANSPARENT);
    t.Seitenumbruch(dc);
    t.Hersteller(dc);
    std::string absatz;
    // Nine copies of the sentence make each paragraph wrap over several lines, so twelve
    // paragraphs overflow one page.
    for (int i = 0; i < 9; ++i) {
        absatz += "Der Jahres-Heizw\xE4rmebedarf wird nach dem Monatsbilanzverfahren ermittelt. ";
    }
    for (int i = 0; i < 12; ++i) {
        // Odd paragraphs are bold and even ones regular, so both placing routines meet the page
        // break.
        if (i % 2) {
            t.PlazierenBold(dc, absatz.c_str());
        } else {
            t.Plazieren(dc, absatz.c_str());
        }
        if (i == 1) {
            int y[4], x[4];
            const double breiten[] = {0, 30, 40, 50};
            // The table starts two line spacings (2 × 14 = 28) below the paragraph just placed.
            t.TextRect.top = t.TextRect.bottom + 28;
            t.Tabelle(dc, 3, 3, y, x, breiten, 1);
            // The bottom is moved past that spacing and the three rows of 24, so that the formula
            // line and the next paragraph come below the table.
            t.TextRect.bottom += 28 + 3 * 24;
            // The formula line sits one line spacing below the table, and the returned x is where
            // the value with its unit continues.
            int weiter = t.IndexMitReturn(dc, 75, t.TextRect.bottom + 14, "Q'", "Hzul", 1);
            // The unit kilowatt-hours per cubic metre and year after the value.
            const int ende = weiter + dc.GetTextExtent("54,3 kWh/(").cx;
            t.LocalRectZeile2(dc, TRect(weiter, t.TextRect.bottom + 14, ende, 0), "54,3 kWh/(", "m",
                              "3", "a)");
            t.TextRect.bottom += 28;
        }
    }
    // Twelve paragraphs plus the table outgrow page 1, so exactly one more break takes the text to
    // page 2.
    EXPECT_EQ(t.Seite, 2);
    EXPECT_TRUE(dc.SpeichernPNG(Ausgabe("seitentext_zwei_seiten.png")));
}

TEST(KlimaBild, FormelzeileVergroessert) {
    TText t(nullptr);
    t.Zeilenabstand = 14;
    t.ZeilenProSeite = 90;
    t.Seite = 1;
    TBildDC dc(600, 90);
    // The window of 200 × 30 mapped onto the viewport of 600 × 90 scales both axes by 3, so the
    // logical positions 4 and 6 are drawn three times as large.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(TSize(200, 30));
    dc.SetViewportExt(TSize(600, 90));
    dc.SetBkMode(TRANSPARENT);
    int weiter = t.IndexMitReturn(dc, 4, 6, "Q'", "Hzul", 1);
    const int ende = weiter + dc.GetTextExtent("54,3 kWh/(").cx;
    t.LocalRectZeile2(dc, TRect(weiter, 6, ende, 0), "54,3 kWh/(", "m", "3", "a)");
    EXPECT_TRUE(dc.SpeichernPNG(Ausgabe("seitentext_formel.png")));
}
