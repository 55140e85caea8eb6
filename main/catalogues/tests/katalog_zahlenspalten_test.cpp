// The lists of the component and window catalogues show every number whole when gebplan.ini
// holds name columns wider than the list and number columns a few pixels wide.
#include "bauteil_katalog_umgebung.h"
#include "platform/baumliste/tests/zahlenspalten_pruefen.h"
#include "platform/kern/profile.h"

#include <gtest/gtest.h>

TEST(KatalogZahlenspalten, GespeicherteBreitenSchneidenKeineZahl) {
    const struct {
        const char* schluessel;
        const char* breiten;
        TDateiWindow* (*oeffnen)(TMDIClient&);
    } faelle[] = {
        {"BauteilDateiWindowSp", "600,8,8", BauteilKatalogOeffnen},
        {"FensterDateiWindowSp", "300,300,8,8,8,8", FensterKatalogOeffnen},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schluessel);
        TKatalogeUmgebung u;
        ASSERT_TRUE(
            WritePrivateProfileString("Einstellungen", f.schluessel, f.breiten, kGebplanIni));
        TDateiWindow* fenster = f.oeffnen(u.Client());
        ASSERT_TRUE(fenster && fenster->Dialog);
        Verarbeiten();
        EXPECT_GT(ZahlenspaltenPruefen(*fenster->Dialog->Liste(), f.schluessel), 0);
    }
}
