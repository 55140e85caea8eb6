// The layer optimisation: the record the editor fills, a target the validator refuses, a
// reachable target written into the edited type, and the same as a new project type with an
// editor of its own.
#include "dialog_skript.h"
#include "editor_umgebung.h"
#include "main/editors/optimierung.h"

#include <gtest/gtest.h>

namespace {

// Row 4 is the masonry (175 mm, lambda 0.99).
void ZielSetzen(TDialog& d, const char* ziel) {
    EditVon(d, IDC_OP_ZIEL)->SetText(ziel);
}

} // namespace

TEST(Optimierung, VorgabenDesEditors) {
    TEditorUmgebung u;
    std::unique_ptr<TRBauteil> typ(Testwand());
    std::strcpy(typ->Name, "Wand mit langem Namen zum Kuerzen");
    TBauteilDialog editor(nullptr, IDD_BAUTEIL, typ.get(), 0, nullptr);
    editor.Create();
    editor.Neuberechnen(1, 0, 2);
    TBauteilOptimierungStruct d;
    OptimierungFuellen(d, *editor.Bereich, 4, typ->Name);
    EXPECT_EQ(d.Bild.Schichtdicke, 1);
    EXPECT_EQ(d.Bild.UWert, 1);
    EXPECT_EQ(d.Bild.Optimieren, 1);
    EXPECT_EQ(d.Schichten.auswahl, 3);
    EXPECT_EQ(d.Schichten.texte[3], "4: Kalksandstein");
    EXPECT_STREQ(d.Bild.Name, "Optimiert: Wand mit langem Na");
    char u4[32];
    std::snprintf(u4, sizeof u4, "%4.3lf", editor.Bereich->U);
    EXPECT_STREQ(d.Bild.Ziel, u4);
}

TEST(Optimierung, UnerreichbaresZielAbgelehntErreichbaresEingetragen) {
    TEditorUmgebung u;
    std::unique_ptr<TRBauteil> typ(Testwand());
    TBauteilDialog editor(nullptr, IDD_BAUTEIL, typ.get(), 0, nullptr);
    editor.Create();
    editor.WerteAnzeigen(1, 1, 0, 2);
    editor.SchichtenAnzeigen();
    const double dickeVorher = editor.Bereich->Schicht(3)->Dicke;
    TDialogSkript skript;

    // Above 10 W/m²K: refused by the field's check, the dialog stays and ends cancelled.
    {
        TMessageBoxProtokoll boxen;
        skript.skripte[IDD_OPTIMIERUNG] = [](TDialog& d) {
            ZielSetzen(d, "12");
            Ok(d);
        };
        editor.ZeileWaehlen(4);
        EXPECT_EQ(editor.OptimierungStarten(), nullptr);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_DOUBLE_EQ(editor.Bereich->Schicht(3)->Dicke, dickeVorher);
        EXPECT_EQ(editor.Geaendert, 0);
    }
    // A target of 0 passes the field but is no target: the layer stays.
    skript.skripte[IDD_OPTIMIERUNG] = [](TDialog& d) {
        ZielSetzen(d, "0");
        Ok(d);
    };
    editor.ZeileWaehlen(4);
    EXPECT_EQ(editor.OptimierungStarten(), &editor);
    EXPECT_DOUBLE_EQ(editor.Bereich->Schicht(3)->Dicke, dickeVorher);

    // 0.8 W/m²K is reached by a thicker masonry layer, in the edited type.
    skript.skripte[IDD_OPTIMIERUNG] = [](TDialog& d) {
        ZielSetzen(d, "0.8");
        Ok(d);
    };
    editor.ZeileWaehlen(4);
    EXPECT_EQ(editor.OptimierungStarten(), &editor);
    EXPECT_GT(editor.Bereich->Schicht(3)->Dicke, dickeVorher);
    EXPECT_NEAR(editor.Bereich->U, 0.8, 1e-6);
    EXPECT_EQ(editor.Schichtbaum()->Auswahl(), 4);
    EXPECT_EQ(editor.Geaendert, 1);
    EXPECT_EQ(u.meldungen.back(), std::make_pair(1, 0));
}

TEST(Optimierung, AlsNeuerProjekttypMitEigenemEditor) {
    TEditorUmgebung u;
    TProjektMitWand p(u.verzeichnis.Pfad());
    TMDIFrame rahmen("viruzo", new TMDIClient);
    rahmen.Create();
    TBauteilWindow* f = BauteilEditorOeffnen(*rahmen.GetMDIClient(), p.wand, nullptr, 1);
    TBauteilDialog& editor = *f->Dialog;
    editor.WerteAnzeigen(1, 1, 0, 2);
    editor.SchichtenAnzeigen();
    const double dickeVorher = p.wand->Flaechenanteile[0]->Schicht(3)->Dicke;
    const int typenVorher = p.v->Bauteile->GetItemsInContainer();
    TDialogSkript skript;
    skript.skripte[IDD_OPTIMIERUNG] = [](TDialog& d) {
        // The new name field opens only with "speichern unter".
        EXPECT_FALSE(d.ChildWithId(IDC_OP_NAME)->IsWindowEnabled());
        Klicken(d, IDC_OP_SPEICHERN);
        EXPECT_TRUE(d.ChildWithId(IDC_OP_NAME)->IsWindowEnabled());
        EditVon(d, IDC_OP_NAME)->SetText("Wand optimiert");
        ZielSetzen(d, "0.5");
        Ok(d);
    };
    editor.ZeileWaehlen(4);
    TBauteilDialog* neu = editor.OptimierungStarten();
    ASSERT_NE(neu, nullptr);
    ASSERT_NE(neu, &editor);
    EXPECT_EQ(p.v->Bauteile->GetItemsInContainer(), typenVorher + 1);
    EXPECT_STREQ(neu->Bauteil->Name, "Wand optimiert");
    EXPECT_GE(neu->Bauteil->TypNummer, 0);
    EXPECT_TRUE(neu->Bauteil->Verwendungen.IsEmpty());
    EXPECT_NEAR(neu->Bereich->U, 0.5, 1e-6);
    EXPECT_EQ(neu->ProjektBauteil, 1);
    EXPECT_EQ(BauteilWindows.size(), 2u);
    // The edited type is not changed.
    EXPECT_DOUBLE_EQ(p.wand->Flaechenanteile[0]->Schicht(3)->Dicke, dickeVorher);
    EXPECT_EQ(ProjektGeaendert, 1);
    for (TWindow* w : std::vector<TWindow*>(BauteilWindows)) {
        auto* bw = static_cast<TBauteilWindow*>(w);
        bw->Dialog->Geaendert = 0;
        bw->Schliessen();
    }
    Verarbeiten();
}
