// The frames of the component editor and the window editor: the one that becomes active shows
// the open project's file, its variant and whether it changed in the status bar, or that no
// project is open.
#include "fenster_umgebung.h"
#include "main/shell/viruzo_anwendung.h"

#include <gtest/gtest.h>

namespace {

// The three status bar fields as one value, so a case compares them together and a failure prints
// all three.
struct TStatus {
    std::string projekt, variante, geaendert;
    bool operator==(const TStatus&) const = default;
};

TStatus Lesen(const TStatusBarZeit& s) {
    return {s.GetFeldText(s.ProjektFeld), s.GetFeldText(s.VarianteFeld),
            s.GetFeldText(s.GeaendertFeld)};
}

// Lets gtest print a TStatus when an expectation fails.
std::ostream& operator<<(std::ostream& o, const TStatus& s) {
    return o << "{" << s.projekt << " | " << s.variante << " | " << s.geaendert << "}";
}

} // namespace

TEST(EditorRahmen, StatuszeileZeigtDasProjektBeimAktivieren) {
    TEditorUmgebung u;
    TProjektMitWand p(u.verzeichnis.Pfad());
    auto* fenster = new TRFenster;
    std::strcpy(fenster->Name, "Holzfenster");
    p.v->FensterNeu(fenster);

    TMDIFrame rahmen("viruzo", new TMDIClient);
    rahmen.Attr.W = 1000;
    rahmen.Attr.H = 700;
    rahmen.Create();
    rahmen.ShowWindow(SW_SHOW);
    TStatusBarZeit status(&rahmen);
    // Frames write their status to the global StatusZeile. It is cleared at the end because status
    // is a local of this test.
    StatusZeile = &status;
    TMDIClient& client = *rahmen.GetMDIClient();
    TBauteilWindow* bauteil = BauteilEditorOeffnen(client, p.wand, nullptr, 1);
    TFensterWindow* fensterEditor = FensterEditorOeffnen(client, fenster, nullptr, 1);
    Verarbeiten();

    const std::string datei = "Projekt: " + p.projekt->GetFileName(1);
    struct TFall {
        const char* was;
        TMDIChild* aktiv;
        int geaendert;
        bool ohneProjekt;
        TStatus erwartet;
    };
    const TFall faelle[] = {
        {"component editor", bauteil, 0, false, {datei, "Variante 1", Ansi("Nicht geändert")}},
        {"window editor, changed",
         fensterEditor,
         1,
         false,
         {datei, "Variante 1", Ansi("Geändert")}},
        {"component editor, changed", bauteil, 1, false, {datei, "Variante 1", Ansi("Geändert")}},
        {"window editor, no project",
         fensterEditor,
         0,
         true,
         {"Kein Projekt offen", "", Ansi("Nicht geändert")}},
        {"component editor, no project",
         bauteil,
         1,
         true,
         {"Kein Projekt offen", "", Ansi("Nicht geändert")}},
    };
    // Each case first sets the fields to "-", so the values read afterwards must have been written
    // when the frame was activated.
    for (const TFall& f : faelle) {
        status.SetFeldText(status.ProjektFeld, "-");
        status.SetFeldText(status.VarianteFeld, "-");
        status.SetFeldText(status.GeaendertFeld, "-");
        // These globals are what the activated frame reads. In the last case the change flag is 1
        // without a project, and "Nicht geändert" is still expected.
        ProjektGeaendert = f.geaendert;
        OffenesProjekt = f.ohneProjekt ? nullptr : p.projekt;
        f.aktiv->Aktivieren();
        Verarbeiten();
        EXPECT_EQ(Lesen(status), f.erwartet) << f.was;
    }
    // The globals are restored so that closing the frames sees an open, unchanged project.
    OffenesProjekt = p.projekt;
    ProjektGeaendert = 0;

    // Both frames leave their lists when they close.
    EXPECT_TRUE(fensterEditor->Schliessen());
    EXPECT_TRUE(bauteil->Schliessen());
    Verarbeiten();
    // Empty lists show that each frame removed itself from its list on closing.
    EXPECT_TRUE(BauteilWindows.empty());
    EXPECT_TRUE(FensterWindows.empty());
    StatusZeile = nullptr;
}
