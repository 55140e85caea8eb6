// The colour and line lists: the built-in tables, finding an entry for a value (entry 0 for
// one that is not in the list), the extra entry that keeps such a value, the message for a
// wrong number of colours, and the drawing of the entries.
#include "main/report/farbkombi.h"

#include "main/resources/viruzo_texte.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/dc.h"
#include "platform/qt/dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace {

const TSteuerVorlage kSteuer[] = {
    {"COMBOBOX", 103, "", 10, 10, 120, 140,
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {"COMBOBOX", 105, "", 10, 40, 120, 140,
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kVorlage = {
    29102,   "Listen",          0, 0, 150, 80, "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    kSteuer, std::size(kSteuer)};

struct TListenDialog : TDialog {
    TListenDialog() : TDialog((DialogVorlageRegistrieren(nullptr, kVorlage), nullptr), 29102) {
        ViruzoTexteRegistrieren();
        farbe = new TColorComboBox(this, 103, 16, 16);
        linie = new TLinesComboBox(this, 105, 16, 12);
    }
    TColorComboBox* farbe;
    TLinesComboBox* linie;
};

LOGPEN Stift(UINT stil, int breite) {
    LOGPEN lp{};
    lp.lopnStyle = stil;
    lp.lopnWidth.x = breite;
    return lp;
}

} // namespace

TEST(ColorComboBox, TabelleUndSuche) {
    TListenDialog d;
    const TColorComboBox& c = *d.farbe;
    EXPECT_EQ(c.Anzahl(), 16);
    EXPECT_EQ(c.FindColor(RGB(225, 225, 225)), 13);
    EXPECT_EQ(c.FindColor(RGB(1, 2, 3)), 0);
    EXPECT_EQ(c.FindColor(RGB(0, 0, 0)), 15);
    EXPECT_EQ(c.GetColor(10), RGB(255, 251, 240));
    EXPECT_EQ(c.GetColor(0), COLORREF(255));
    EXPECT_EQ(c.Eintrag(0).Name, "Rot");
    EXPECT_EQ(c.Eintrag(1).Name, "Gr\xFCn");
    EXPECT_EQ(c.Eintrag(12).Name, "Wei\xDF");
    EXPECT_EQ(c.Eintrag(15).Name, "Schwarz");
}

TEST(ColorComboBox, FalscheAnzahlWirdGemeldetUndSechzehn) {
    ViruzoTexteRegistrieren();
    std::vector<TMessageBoxAufruf> meldungen;
    TMessageBoxHaken alt = SetMessageBoxHaken([&](const TMessageBoxAufruf& a) {
        meldungen.push_back(a);
        return IDOK;
    });
    TColorComboBox c(nullptr, 103, 16, 12);
    SetMessageBoxHaken(alt);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, "ColorArray muss gesetzt werden, wenn Anzahl der Items != 16");
    EXPECT_EQ(meldungen[0].caption, "Info");
    EXPECT_EQ(c.Anzahl(), 16);
    // With an array its entries are taken as given.
    const TColorAndName eigene[2] = {{1, 2, 3, "A"}, {4, 5, 6, "B"}};
    TColorComboBox z(nullptr, 103, 16, 2, eigene);
    EXPECT_EQ(z.Anzahl(), 2);
    EXPECT_EQ(z.GetColor(1), RGB(4, 5, 6));
}

TEST(LinesComboBox, TabelleUndSuche) {
    TListenDialog d;
    const TLinesComboBox& l = *d.linie;
    EXPECT_EQ(l.Anzahl(), 12);
    struct Fall {
        int index;
        UINT stil;
        int breite;
    };
    const Fall tabelle[] = {{0, PS_SOLID, 1},      {2, PS_SOLID, 3},      {3, PS_DASH, 1},
                            {5, PS_DASH, 3},       {6, PS_DASHDOT, 1},    {8, PS_DASHDOT, 3},
                            {9, PS_DASHDOTDOT, 1}, {11, PS_DASHDOTDOT, 3}};
    for (const Fall& f : tabelle) {
        SCOPED_TRACE(f.index);
        const LOGPEN lp = l.GetLine(f.index);
        EXPECT_EQ(lp.lopnStyle, f.stil);
        EXPECT_EQ(lp.lopnWidth.x, f.breite);
        EXPECT_EQ(lp.lopnWidth.y, 0);
        EXPECT_EQ(lp.lopnColor, 0u);
        EXPECT_EQ(l.FindLine(Stift(f.stil, f.breite)), f.index);
    }
    // The dotted style is not in the list: a dotted pen is found as the solid line of width 1.
    EXPECT_EQ(l.FindLine(Stift(PS_DOT, 1)), 0);
    EXPECT_EQ(l.FindLine(Stift(PS_SOLID, 5)), 0);
}

TEST(Farbkombi, WertAusserhalbDerListeBleibtErhalten) {
    TListenDialog d;
    ASSERT_TRUE(d.Create());
    TColorComboBox& c = *d.farbe;
    EXPECT_EQ(c.GetCount(), 16);
    EXPECT_EQ(c.GetSelIndex(), 0);
    EXPECT_EQ(c.FarbeZeigen(RGB(0, 0, 255)), 2);
    EXPECT_EQ(c.GewaehlteFarbe(), RGB(0, 0, 255));
    EXPECT_EQ(c.GetCount(), 16);
    // A colour of no entry: an extra entry at the end holds it, so that it is written back.
    EXPECT_EQ(c.FarbeZeigen(RGB(1, 2, 3)), 16);
    EXPECT_EQ(c.GetCount(), 17);
    EXPECT_EQ(c.GetSelIndex(), 16);
    EXPECT_EQ(c.GewaehlteFarbe(), RGB(1, 2, 3));
    EXPECT_EQ(c.Eintrag(16).Name, "RGB 1, 2, 3");
    EXPECT_EQ(c.FarbeZeigen(RGB(9, 9, 9)), 16);
    EXPECT_EQ(c.GetCount(), 17);
    EXPECT_EQ(c.GewaehlteFarbe(), RGB(9, 9, 9));

    TLinesComboBox& l = *d.linie;
    EXPECT_EQ(l.LinieZeigen(Stift(PS_DASH, 2)), 4);
    EXPECT_EQ(l.LinieZeigen(Stift(PS_DOT, 1)), 12);
    EXPECT_EQ(l.GetCount(), 13);
    EXPECT_EQ(l.GewaehlteLinie().lopnStyle, UINT(PS_DOT));
    EXPECT_EQ(l.GewaehlteLinie().lopnWidth.x, 1);
}

TEST(Farbkombi, EintraegeWerdenGezeichnet) {
    TListenDialog d;
    ASSERT_TRUE(d.Create());
    // The colour entry: a swatch in its colour and its name beside it.
    TAufzeichnungsDC dc(TSize(200, 20));
    d.farbe->ElementZeichnen(dc, 14, TRect(0, 0, 160, 16), ODS_FOCUS);
    const auto& p = dc.Aufzeichnung().Primitive();
    bool feld = false, name = false, fokus = false;
    for (const TDCPrimitiv& x : p) {
        if (x.art == TPrimitivArt::Rechteck && x.rechteck == TRect(2, 2, 22, 14)) {
            feld = true;
            EXPECT_EQ(x.brush.Farbe(), TColor(192, 192, 192));
        }
        name = name || (x.art == TPrimitivArt::Text && x.text == "Grau 2" && x.x >= 30);
        fokus = fokus || x.art == TPrimitivArt::Fokus;
    }
    EXPECT_TRUE(feld);
    EXPECT_TRUE(name);
    EXPECT_TRUE(fokus);

    // A dashed line of width 2 from 10 to 10 before the right edge, in the middle.
    TAufzeichnungsDC ldc(TSize(200, 20));
    d.linie->ElementZeichnen(ldc, 4, TRect(0, 0, 160, 16), 0);
    int stuecke = 0;
    for (const TDCPrimitiv& x : ldc.Aufzeichnung().Linien()) {
        ++stuecke;
        for (const TPoint& q : x.punkte) {
            EXPECT_EQ(q.y, 8);
            EXPECT_GE(q.x, 10);
            EXPECT_LE(q.x, 150);
        }
        EXPECT_EQ(x.pen.Breite(), 2);
    }
    EXPECT_GT(stuecke, 3);

    // Both lists as pictures.
    const std::string ordner = std::string(KV_TEST_AUSGABE) + "/einstellungen";
    std::filesystem::create_directories(ordner);
    TBildDC bild(360, 17 * 16);
    for (int i = 0; i < 16; ++i) {
        d.farbe->ElementZeichnen(bild, i, TRect(0, i * 16, 170, i * 16 + 16), 0);
    }
    for (int i = 0; i < 12; ++i) {
        d.linie->ElementZeichnen(bild, i, TRect(190, i * 16, 350, i * 16 + 16),
                                 i == 4 ? UINT(ODS_SELECTED) : 0u);
    }
    EXPECT_TRUE(bild.SpeichernPNG(ordner + "/listen.png"));
}
