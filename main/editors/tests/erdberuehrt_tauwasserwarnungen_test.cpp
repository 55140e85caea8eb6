// The component editor warns about condensate only where the Glaser method applies: a slab on
// the ground and a basement wall, whose amounts come from the climate of outside air, get
// neither the condensate button, nor the warnings and the rating before the Glaser diagram or
// on saving, but a note that the method does not apply, and neither the Glaser diagram nor the
// temperature profile opens (both would show outside air on the soil side); a raised slab
// keeps them.
#include "dialog_skript.h"
#include "editor_umgebung.h"
#include "main/editors/bauteil_fenster.h"
#include "moisture/tauwasser_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool Gezeigt(const TMessageBoxProtokoll& boxen, const char* textUtf8) {
    const std::string text = Ansi(textUtf8);
    return std::any_of(boxen.Aufrufe().begin(), boxen.Aufrufe().end(),
                       [&](const TMessageBoxAufruf& a) { return a.text.find(text) == 0; });
}

} // namespace

TEST(ErdberuehrtTauwasserwarnungen, NurWoDasGlaserVerfahrenGilt) {
    struct Fall {
        int16_t erdreich;
        bool glaser;
    };
    for (const Fall& fall : {Fall{0, false}, Fall{1, true}, Fall{2, false}}) {
        SCOPED_TRACE(fall.erdreich);
        TEditorUmgebung u;
        TProjektMitWand p(u.verzeichnis.Pfad());
        p.wand->Bauteilart = 5;
        p.wand->Erdreichart = fall.erdreich;
        TMDIFrame rahmen("viruzo", new TMDIClient);
        rahmen.Create();
        TBauteilWindow* f = BauteilEditorOeffnen(*rahmen.GetMDIClient(), p.wand, nullptr, 1);
        TBauteilDialog& e = *f->Dialog;
        e.WerteAnzeigen(1, 1, 0, 2);
        // A section whose Glaser result fails in every way, not yet rated.
        TEinfachBauteil& b = *e.Bereich;
        b.FeuchteschutzErfuellt = 0;
        b.Diffusion.VerdunstungZuKlein = 1;
        b.Diffusion.TauwasserZuGross = 1;
        b.Diffusion.OberflaechenTauwasser = 1;
        b.Diffusion.m_W_T = 0.5;
        b.TauwasserBewertung = 0;
        e.WerteAnzeigen(0, 0, 0, 1);
        EXPECT_EQ(e.Steuer(IDC_BT_TAUWASSER)->IsWindowVisible(), fall.glaser);

        TDialogSkript skript;
        skript.skripte[IDD_TAUWASSER] = [](TDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL, 0); };
        {
            TMessageBoxProtokoll boxen;
            EXPECT_EQ(e.GlaserDiagrammAnzeigen() != nullptr, fall.glaser);
            EXPECT_EQ(Gezeigt(boxen, "Verdunstungsmenge ist kleiner als Tauwassermenge!"),
                      fall.glaser);
            EXPECT_EQ(Gezeigt(boxen, "Tauwasserausfall an der Innenoberfläche des Bauteils!"),
                      fall.glaser);
            EXPECT_EQ(Gezeigt(boxen, "Glaser-Verfahren für erdberührte Bauteile nicht anwendbar."),
                      !fall.glaser);
        }
        EXPECT_EQ(std::count(skript.geoeffnet.begin(), skript.geoeffnet.end(), IDD_TAUWASSER),
                  fall.glaser ? 1 : 0);
        skript.geoeffnet.clear();
        {
            TMessageBoxProtokoll boxen;
            EXPECT_EQ(e.TemperaturverlaufAnzeigen() != nullptr, fall.glaser);
            EXPECT_EQ(Gezeigt(boxen, "Glaser-Verfahren für erdberührte Bauteile nicht anwendbar."),
                      !fall.glaser);
        }
        {
            TMessageBoxProtokoll boxen;
            EXPECT_EQ(e.SpeichernPruefen(), 1);
        }
        EXPECT_EQ(std::count(skript.geoeffnet.begin(), skript.geoeffnet.end(), IDD_TAUWASSER),
                  fall.glaser ? 1 : 0);
        AbschnittFensterSchliessen(*p.wand, 0);
        e.Geaendert = 0;
        f->Schliessen();
        Verarbeiten();
    }
}
