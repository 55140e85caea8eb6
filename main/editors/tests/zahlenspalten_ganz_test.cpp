// The number columns of the editors' lists show every number whole: with column widths read
// from gebplan.ini narrower than their numbers, and with the editor's window too narrow for all
// columns beside the one that fills the rest.
#include "editor_umgebung.h"
#include "fenster_umgebung.h"
#include "main/editors/bauteil_editor.h"
#include "sommer_umgebung.h"

#include "platform/kern/profile.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Every cell of every right-aligned or centred column reads whole, and in view once its row
// and column are scrolled to.
void ZahlenGanz(TSftTree& liste, const char* name) {
    const TBaumSpalte* spalten = nullptr;
    const int anzahl = int(liste.SendMessage(BLM_SPALTEN_LESEN, 0, LPARAM(&spalten)));
    ASSERT_NE(spalten, nullptr) << name;
    std::vector<int> zahlenspalten;
    for (int s = 0; s < anzahl; ++s) {
        if (spalten[s].ausrichtung != BL_LINKS) {
            zahlenspalten.push_back(s);
        }
    }
    const int breite = static_cast<QWidget*>(liste.GetHandle())->width();
    int zahlen = 0;
    for (int s : zahlenspalten) {
        liste.SpalteZeigen(s);
        for (int z = 0; z < liste.Zeilenzahl(); ++z) {
            if (!liste.ZeileSichtbar(z) || liste.ZellText(z, s).empty()) {
                continue;
            }
            ++zahlen;
            EXPECT_TRUE(liste.ZelltextGanz(z, s))
                << name << " " << z << "/" << s << " " << liste.ZellText(z, s);
            liste.ZeileZeigen(z);
            TRect r;
            ASSERT_TRUE(liste.ZellRechteck(z, s, r)) << name << " " << z << "/" << s;
            EXPECT_GE(r.left, 0) << name << " " << z << "/" << s;
            EXPECT_LE(r.right, breite) << name << " " << z << "/" << s;
        }
    }
    EXPECT_GT(zahlen, 0) << name;
}

} // namespace

// The component editor over a placed wall, its layer columns read 6 pixels wide from the
// settings; the list of placed components in a window narrowed by the user.
TEST(ZahlenspaltenGanz, BauteilEditor) {
    TEditorUmgebung u;
    TProjektMitWand p(u.verzeichnis.Pfad());
    ASSERT_TRUE(WritePrivateProfileString("Einstellungen", "BauteilWindowSp",
                                          "150,6,6,6,6,6,6,6,6,6,6", kGebplanIni));
    TMDIFrame rahmen("viruzo", new TMDIClient);
    rahmen.Create();
    TBauteilWindow* f = BauteilEditorOeffnen(*rahmen.GetMDIClient(), p.wand, p.pb[1], 1);
    ASSERT_TRUE(f && f->Dialog);
    Verarbeiten();
    ZahlenGanz(*f->Dialog->Schichtbaum(), "Schichten");
    ZahlenGanz(*f->Dialog->PBListe(), "Projektbauteile");
    f->Schliessen();
    Verarbeiten();
}

// The window editor's list of placed windows: its fixed columns take more than the list's
// width, the last column (solar gains) keeps its numbers whole all the same.
TEST(ZahlenspaltenGanz, FensterEditor) {
    TEditorUmgebung u;
    TFensterDiensteZurueck dienste;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    auto e = FensterEditor(p.typ, 1);
    Verarbeiten();
    ZahlenGanz(*e->Liste(), "Projektfenster");
}

// The summer editor's tree opened again after its columns were stored 4 pixels wide.
TEST(ZahlenspaltenGanz, SommerEditor) {
    TSommerWelt w;
    w.editor->Schliessen();
    Verarbeiten();
    ASSERT_TRUE(WritePrivateProfileString("Einstellungen", "SWWindowSp", "150,4,4", kGebplanIni));
    w.editor = SommerEditorOeffnen(*w.rahmen.GetMDIClient(), 0);
    Verarbeiten();
    ASSERT_NE(w.editor, nullptr);
    ZahlenGanz(w.baum(), "Sommer");
    w.Bild("sommer_zahlenspalten.png");
}
