// The number columns of the editors' lists show every number whole: with column widths read
// from gebplan.ini narrower than their numbers, and with the editor's window too narrow for all
// columns beside the one that fills the rest.
#include "editor_umgebung.h"
#include "fenster_umgebung.h"
#include "main/editors/bauteil_editor.h"
#include "sommer_umgebung.h"

#include "platform/baumliste/tests/zahlenspalten_pruefen.h"
#include "platform/kern/profile.h"

#include <gtest/gtest.h>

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
    EXPECT_GT(ZahlenspaltenPruefen(*f->Dialog->Schichtbaum(), "Schichten"), 0);
    EXPECT_GT(ZahlenspaltenPruefen(*f->Dialog->PBListe(), "Projektbauteile"), 0);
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
    EXPECT_GT(ZahlenspaltenPruefen(*e->Liste(), "Projektfenster"), 0);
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
    EXPECT_GT(ZahlenspaltenPruefen(w.baum(), "Sommer"), 0);
    w.Bild("sommer_zahlenspalten.png");
}
