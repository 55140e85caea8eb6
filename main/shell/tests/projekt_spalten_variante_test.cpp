// The envelope tree's columns after "Projekt -> Variante..." are those after opening: with the
// stored widths 0 both fit the columns to their contents, none is left 0 wide.
#include "main/shell/tests/projekt_umgebung.h"
#include "main/shell/varianten_manager.h"
#include "platform/qt/fenster_rahmen.h"

#include <gtest/gtest.h>

TEST(ProjektSpaltenVariante, VariantenbefehlBehaeltDieAngepasstenSpalten) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "spalten.pbt"));
    ASSERT_NE(OffenerDialog(), nullptr);
    TSftTree& huell = *OffenerDialog()->HuellBaum();
    const std::vector<int> geoeffnet = huell.Spaltenbreiten();
    ASSERT_EQ(geoeffnet.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(geoeffnet[std::size_t(i)], 0) << i;
    }

    // The variants command, its dialog closed without a change.
    int gelaufen = 0;
    TModalHaken vorher = SetModalHaken([&](TDialog& d) {
        if (dynamic_cast<TVariantenManagerDialog*>(&d)) {
            ++gelaufen;
            d.CloseWindow(IDCANCEL);
        }
    });
    OffenerDialog()->SendMessage(WM_COMMAND, 6100, 0);
    SetModalHaken(std::move(vorher));
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(gelaufen, 1);
    EXPECT_EQ(OffenerDialog()->HuellBaum()->Spaltenbreiten(), geoeffnet);
}
