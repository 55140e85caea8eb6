// The type settings dialog: the presets that a kind or a position enters (surface resistances
// and heat-flow code), the rear-ventilated choices, the kind that has no visible button, the
// description in pieces, the button of the change wizard, and a picture of the dialog.
#include "dialog_skript.h"
#include "editor_umgebung.h"
#include "main/editors/bauteil_aenderung.h"
#include "main/editors/bauteil_einstellungen.h"
#include "platform/qt/tastatur_haken.h"

#include <gtest/gtest.h>

namespace {

// Each instance owns a test wall type and a dialog that keeps only the raw pointer typ.get().
// Members are destroyed in reverse order of declaration, so dlg goes before typ, and the
// environment declared first outlives both.
struct TEinstellungen {
    TEditorUmgebung umgebung;
    std::unique_ptr<TRBauteil> typ{Testwand()};
    std::unique_ptr<TBauteilTypDialog> dlg;
    // Creates the dialog only when called, so a test sets the type's kind, position and flags
    // first and the dialog reads them when it is created.
    void Oeffnen() {
        dlg = std::make_unique<TBauteilTypDialog>(nullptr, IDD_BAUTEILTYP, typ.get());
        dlg->Create();
        dlg->ShowWindow(SW_SHOW);
    }
    void Klick(int id) { Klicken(*dlg, id); }
};

} // namespace

// Each row is run on a fresh type: set kind, position, ground kind and rear ventilation, open,
// click one button, then compare both edit texts and the type's stored fields. For example, kind 0
// gives 0.130/0.080 when rear-ventilated and 0.130/0.040 when not, and a ceiling (kind 4) at
// position 1 gives 0.170/0.040 with heat-flow code 0.
TEST(BauteilTypDialog, VoreinstellungenNachArtUndLage) {
    struct Fall {
        int art, decke, erdreich;
        bool hinterlueftet;
        int klick; // the button clicked
        const char *rsi, *rse;
        int orientierung;
    };
    const Fall faelle[] = {
        {0, 0, 0, true, 118, "0.130", "0.080", 2},
        {0, 0, 0, false, 118, "0.130", "0.040", 2},
        {1, 0, 0, false, 109, "0.130", "0.080", 2},
        {2, 0, 0, true, 115, "0.100", "0.080", 2},
        {2, 0, 0, false, 115, "0.100", "0.040", 2},
        {3, 0, 0, false, 126, "0.100", "0.040", 1},
        {3, 0, 0, true, 126, "0.100", "0.080", 1},
        {6, 0, 0, false, 120, "0.130", "0.130", 2},
        {7, 0, 0, false, 105, "0.130", "0.130", 2},
        {8, 0, 0, false, 114, "0.130", "0.040", 2},
        // Ceilings: the kind button enters the stored position's presets.
        {4, 0, 0, false, 116, "0.100", "0.040", 1},
        {4, 0, 0, true, 116, "0.100", "0.080", 1},
        {4, 1, 0, false, 116, "0.170", "0.040", 0},
        {4, 2, 0, false, 116, "0.130", "0.080", 1},
        {4, 3, 0, false, 116, "0.100", "0.100", 1},
        {4, 4, 0, false, 116, "0.170", "0.170", 0},
        // Ground contact through the kind button ...
        {5, 0, 0, false, 127, "0.170", "0.000", 0},
        {5, 0, 1, false, 127, "0.170", "0.040", 0},
        {5, 0, 2, false, 127, "0.130", "0.000", 2},
        {5, 0, 3, false, 127, "0.170", "0.170", 2},
        // ... and through the position buttons themselves.
        {5, 0, 0, false, 111, "0.170", "0.170", 0},
        {5, 0, 3, false, 133, "0.170", "0.040", 0},
        {4, 0, 0, false, 108, "0.170", "0.170", 0},
        {4, 4, 0, true, 119, "0.100", "0.080", 1},
    };
    for (const Fall& f : faelle) {
        // Declared inside the loop, so no case sees the dialog or type of an earlier one.
        TEinstellungen e;
        e.typ->Bauteilart = int16_t(f.art);
        e.typ->Lage = int16_t(f.decke);
        e.typ->Erdreichart = int16_t(f.erdreich);
        e.typ->Hinterlueftet = f.hinterlueftet ? 1 : 0;
        e.Oeffnen();
        e.Klick(f.klick);
        const std::string was = "Art " + std::to_string(f.art) + " Klick " +
                                std::to_string(f.klick) + " Decke " + std::to_string(f.decke) +
                                " Erdreich " + std::to_string(f.erdreich);
        EXPECT_EQ(e.dlg->Text(IDC_BTT_RSI), f.rsi) << was;
        EXPECT_EQ(e.dlg->Text(IDC_BTT_RSE), f.rse) << was;
        EXPECT_EQ(e.typ->Waermestromrichtung, f.orientierung) << was;
        // The refresh stored the controls: the presets are the type's now.
        EXPECT_NEAR(e.typ->R_si, std::atof(f.rsi), 1e-12) << was;
        EXPECT_NEAR(e.typ->R_se, std::atof(f.rse), 1e-12) << was;
    }
}

// Kind 3 opens with both the dark-surface and the inverted-roof box set from the type's fields,
// and the neighbour box disabled.
TEST(BauteilTypDialog, SchalterFolgenDerArt) {
    TEinstellungen e;
    e.typ->Bauteilart = 3;
    e.typ->AussenflaecheDunkel = 1;
    e.typ->UBerechnungOption = 1;
    e.Oeffnen();
    EXPECT_EQ(e.dlg->Knopf(IDC_BTT_DUNKEL)->GetCheck(), BF_CHECKED);
    EXPECT_EQ(e.dlg->Knopf(IDC_BTT_UMKEHRDACH)->GetCheck(), BF_CHECKED);
    EXPECT_FALSE(e.dlg->Knopf(IDC_BTT_NACHBAR)->IsWindowEnabled());
    // Choosing the pitched roof keeps the dark surface, drops the inverted roof.
    e.Klick(115);
    EXPECT_EQ(e.dlg->Knopf(IDC_BTT_DUNKEL)->GetCheck(), BF_CHECKED);
    EXPECT_EQ(e.dlg->Knopf(IDC_BTT_UMKEHRDACH)->GetCheck(), BF_UNCHECKED);
    EXPECT_FALSE(e.dlg->Knopf(IDC_BTT_UMKEHRDACH)->IsWindowEnabled());
    EXPECT_EQ(e.typ->Bauteilart, 2);
    EXPECT_EQ(e.typ->UBerechnungOption, 0);
    // A catalogue type's roof climate: outer surface of the evaporation period at 20 °C.
    EXPECT_DOUBLE_EQ(e.typ->Klima.Theta_se_V, 20.0);
    // 118 is the button the preset table uses for kind 0. Leaving the roof drops the
    // evaporation-period surface temperature from 20 to 12 and disables the dark-surface box.
    e.Klick(118);
    EXPECT_DOUBLE_EQ(e.typ->Klima.Theta_se_V, 12.0);
    EXPECT_FALSE(e.dlg->Knopf(IDC_BTT_DUNKEL)->IsWindowEnabled());
    // The edge insulation only with a slab on the ground.
    e.Klick(127);
    e.Klick(132);
    EXPECT_TRUE(e.dlg->Knopf(IDC_BTT_RANDDAEMMUNG)->IsWindowEnabled());
    e.Klick(134);
    EXPECT_FALSE(e.dlg->Knopf(IDC_BTT_RANDDAEMMUNG)->IsWindowEnabled());
    EXPECT_EQ(e.typ->Erdreichart, 2);
}

// Kind 9 has no visible kind button (128) and no rear-ventilation box, and saving must not turn it
// into another kind.
TEST(BauteilTypDialog, ArtNeunBleibtUndBeschreibungInStuecken) {
    TEinstellungen e;
    e.typ->Bauteilart = 9;
    BeschreibungStuecke("kurz", e.typ->Texte);
    e.Oeffnen();
    EXPECT_FALSE(e.dlg->Knopf(128)->IsWindowVisible());
    EXPECT_FALSE(e.dlg->Knopf(IDC_BTT_HINTERLUEFTET)->IsWindowVisible());
    // Unchanged description: the lines are not rewritten.
    TTextString* vorher = e.typ->Texte[0];
    e.dlg->BauteilSpeichern();
    EXPECT_EQ(e.typ->Bauteilart, 9);
    ASSERT_EQ(e.typ->Texte.GetItemsInContainer(), 1);
    // Compares pointers, not text: the same TTextString object must still be in the list.
    EXPECT_EQ(e.typ->Texte[0], vorher);

    // 300 typed characters plus "kurz" make 304. Saving splits them into three numbered pieces,
    // and the first holds 127 characters.
    const std::string lang(300, 'x');
    auto* edit = EditVon(*e.dlg, IDC_BTT_BESCHREIBUNG);
    edit->Eintippen(lang.c_str());
    e.dlg->BauteilSpeichern();
    ASSERT_EQ(e.typ->Texte.GetItemsInContainer(), 3);
    EXPECT_EQ(e.typ->Texte[0]->Nummer, 0);
    EXPECT_EQ(e.typ->Texte[2]->Nummer, 2);
    EXPECT_EQ(std::strlen(e.typ->Texte[0]->Text), 127u);
    // Typed at the start of the field.
    EXPECT_EQ(BeschreibungText(e.typ->Texte), lang + "kurz");
}

// The project's measure fields are set before each dialog is created, because the button's enabled
// state is read then. Each case uses a copy of the project's wall, so changing its kind leaves
// p.wand alone. Only measure 1, extension 0 and kind 0 enables the button.
TEST(BauteilTypDialog, BaulicheMassnahmeFreigabe) {
    TEditorUmgebung u;
    TProjektMitWand p(u.verzeichnis.Pfad());
    struct Fall {
        int fall, erweiterung, art;
        bool an;
    } const faelle[] = {{1, 0, 0, true}, {0, 0, 0, false}, {1, 1, 0, false}, {1, 0, 7, false}};
    for (const Fall& f : faelle) {
        p.v->Baumassnahme = int16_t(f.fall);
        p.v->ArtBestandsmassnahme = int16_t(f.erweiterung);
        TRBauteil kopie(*p.wand);
        kopie.Bauteilart = int16_t(f.art);
        TBauteilTypDialog dlg(nullptr, IDD_BAUTEILTYP, &kopie);
        dlg.Create();
        EXPECT_EQ(dlg.ChildWithId(IDC_BTT_MASSNAHME)->IsWindowEnabled(), f.an)
            << f.fall << " " << f.erweiterung << " " << f.art;
    }
    // A catalogue type may always ask, except a building separation wall.
    TRBauteil katalog;
    TBauteilTypDialog dlg(nullptr, IDD_BAUTEILTYP, &katalog);
    dlg.Create();
    EXPECT_TRUE(dlg.ChildWithId(IDC_BTT_MASSNAHME)->IsWindowEnabled());
}

// Maps kind and position to the wizard page, for example kind 4 at position 3 goes to page 3, and
// kind 8 to page 5.
TEST(BauteilTypDialog, AenderungsassistentSeiteUndDaten) {
    struct Fall {
        int art, decke, seite;
    } const faelle[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 2}, {4, 0, 1},
                        {4, 1, 1}, {4, 2, 1}, {4, 3, 3}, {4, 4, 3}, {4, 7, 0},
                        {5, 0, 3}, {6, 0, 3}, {7, 0, 0}, {8, 0, 5}, {9, 0, 0}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(AenderungsSeite(f.art, f.decke), f.seite) << f.art << " " << f.decke;
    }

    // The wizard gets bytes 0 to 25 in place and byte 26 at 37; accepted values come back.
    TEinstellungen e;
    e.typ->Bauteilart = 4;
    e.typ->Lage = 3;
    // Byte i holds i + 1, so each value shows its source. Byte 0 arrives as AWErsetzt 1, byte 25
    // as WDMaxDaemmung 26, and byte 26 as TuerenErneuert 27.
    for (int i = 0; i < 27; ++i) {
        e.typ->Massnahmen[i] = uint8_t(i + 1);
    }
    int seite = -1;
    // Replaces the wizard with a callback that records the page, checks the incoming data and
    // changes two fields. Returning true accepts them, so 99 must come back in byte 3 and 77 in
    // byte 26.
    EditorDienste().BauteilAenderung = [&](TWindow*, TBauteilAnforderungDaten& d, int s) {
        seite = s;
        EXPECT_EQ(d.AWErsetzt, 1);
        EXPECT_EQ(d.WDMaxDaemmung, 26);
        EXPECT_EQ(d.FensterErsetzt, 0);
        EXPECT_EQ(d.TuerenErneuert, 27);
        EXPECT_EQ(d.UVerglasung, 0.0);
        d.AWDaemmschicht = 99;
        d.TuerenErneuert = 77;
        return true;
    };
    e.Oeffnen();
    e.Klick(IDC_BTT_MASSNAHME);
    // Kind 4 at position 3 opens page 3, as in the table above.
    EXPECT_EQ(seite, 3);
    EXPECT_EQ(e.typ->Massnahmen[3], 99);
    EXPECT_EQ(e.typ->Massnahmen[26], 77);
}

TEST(BauteilTypDialog, AbbruchLaesstDenTypUnveraendert) {
    TEditorUmgebung u;
    auto typ = std::unique_ptr<TRBauteil>(Testwand());
    TRBauteil kopie(*typ);
    TDialogSkript skript;
    // The script runs once the modal dialog is up. It clicks the kind-3 button and then sends
    // IDCANCEL, so Execute returns IDCANCEL.
    skript.skripte[IDD_BAUTEILTYP] = [](TDialog& d) {
        Klicken(d, 126);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    };
    TBauteilTypDialog dlg(nullptr, IDD_BAUTEILTYP, &kopie);
    // The dialog is given kopie, so the check on typ looks at the separate original.
    EXPECT_EQ(dlg.Execute(), IDCANCEL);
    EXPECT_EQ(typ->Bauteilart, 0);
}

// A ceiling at position 2 with a description. Messages are pumped so the dialog is laid out and
// painted before the PNG is taken.
TEST(BauteilTypDialog, Bild) {
    TEinstellungen e;
    e.typ->Bauteilart = 4;
    e.typ->Lage = 2;
    BeschreibungStuecke("Holzbalkendecke unter dem nicht ausgebauten Dachraum", e.typ->Texte);
    e.Oeffnen();
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(FensterAlsPNG(*e.dlg, std::string(KV_TEST_AUSGABE) + "/bauteil_einstellungen.png"));
}
