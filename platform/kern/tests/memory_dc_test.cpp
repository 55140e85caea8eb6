// Memory contexts without a painting backend keep the bitmap selected into them, which is what
// a tile copied from them shows; a backend's pixel output, once installed, takes their place.
#include "platform/kern/dc.h"

#include <gtest/gtest.h>

namespace {

TBitmap Muster() {
    TBitmap b(4, 2, TColor::White);
    b.SetPixel(0, 0, TColor::Black);
    b.SetPixel(3, 1, TColor(255, 0, 0));
    return b;
}

// A pixel output that counts what it is asked to draw.
class TZaehlAusgabe : public TDCAusgabe {
public:
    static inline int angelegt = 0;
    static inline int gezeichnet = 0;
    TSize Geraetegroesse() const override { return {7, 5}; }
    void Zeichnen(const TDCZustand&, const TDCPrimitiv&) override { ++gezeichnet; }
};

std::unique_ptr<TDCAusgabe> ZaehlFabrik(int, int, int) {
    ++TZaehlAusgabe::angelegt;
    return std::make_unique<TZaehlAusgabe>();
}

} // namespace

TEST(TMemoryDC, OhneMalwerkBehaeltErDieGewaehlteBitmap) {
    auto alt = SetBildAusgabeFabrik(nullptr);
    TAufzeichnungsDC ziel;
    TMemoryDC mem(ziel);
    EXPECT_EQ(mem.Bitmap().Width(), 1);
    mem.SelectObject(Muster());
    EXPECT_EQ(mem.GetDeviceCaps(HORZRES), 4);
    EXPECT_EQ(mem.GetPixel(3, 1), TColor(255, 0, 0));
    EXPECT_EQ(mem.GetPixel(4, 0), TColor(CLR_INVALID));
    EXPECT_EQ(mem.Bitmap().Pixel(), Muster().Pixel());
    ASSERT_TRUE(ziel.BitBlt(10, 20, 4, 2, mem, 0, 0, SRCCOPY));
    auto bilder = ziel.Aufzeichnung().Primitive();
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_EQ(int(bilder[0].art), int(TPrimitivArt::Bild));
    EXPECT_EQ(bilder[0].bild.Pixel(), Muster().Pixel());
    // Drawing onto it is not turned into pixels here.
    mem.FillRect(TRect(0, 0, 4, 2), TBrush(TColor::Black));
    EXPECT_EQ(mem.Bitmap().Pixel(), Muster().Pixel());
    mem.RestoreObjects();
    EXPECT_EQ(mem.Bitmap().Width(), 1);
    EXPECT_EQ(mem.Bitmap().Height(), 1);
    SetBildAusgabeFabrik(alt);
}

TEST(TMemoryDC, EinInstalliertesMalwerkZeichnet) {
    auto alt = SetBildAusgabeFabrik(ZaehlFabrik);
    TZaehlAusgabe::angelegt = TZaehlAusgabe::gezeichnet = 0;
    {
        TMemoryDC mem;
        mem.LineTo(3, 3);
        EXPECT_EQ(mem.GetDeviceCaps(HORZRES), 7);
    }
    EXPECT_EQ(TZaehlAusgabe::angelegt, 1);
    EXPECT_EQ(TZaehlAusgabe::gezeichnet, 1);
    EXPECT_EQ(SetBildAusgabeFabrik(alt), ZaehlFabrik);
}
