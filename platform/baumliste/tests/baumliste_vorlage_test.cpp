// Two tree lists of a dialog template, named by class: filled, on levels, coloured, folded
// and unfolded, and shown.
#include "baum_test_hilfen.h"

#include <gtest/gtest.h>

namespace {

const TSteuerVorlage kSteuer[] = {
    {"SftTree/DLL", 120, "", 5, 5, 230, 120, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BAUMLISTE", 121, "", 240, 5, 150, 120, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDOK, "OK", 340, 130, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kVorlage = {
    1002,    "Gebäudehüllflächen", 0, 0, 395, 150, "MS Sans Serif", 8, WS_CAPTION,
    kSteuer, std::size(kSteuer)};

// Column titles in the source are UTF-8; the control takes Windows-1252.
const std::string kTitel[] = {Ansi("Gebäudehüllflächen"), "Kurzname", "Typ", Ansi("Fläche [m²]")};
const TBaumSpalte kHuelle[] = {
    {125, BL_LINKS, 0, kTitel[0].c_str()},
    {50, BL_LINKS, 0, kTitel[1].c_str()},
    {85, BL_LINKS, 0, kTitel[2].c_str()},
    {-1, BL_RECHTS, 0, kTitel[3].c_str()},
};

// Rows: (level, tab-separated cells).
const std::pair<int, const char*> kZeilen[] = {
    {0, "Nordfassade\t\tFassade\t42.50"},
    {1, "Außenwand Nord\tAW1\tAußenwand\t35.00"},
    {2, "Fenster Küche\tF1\tFenster\t2.50"},
    {1, "Fenster Bad\tF2\tFenster\t(1.20)"},
    {0, "Bodenplatte\t\tBodenplatte auf Erdreich\t-3.00"},
    {1, "Kellerdecke\tKD\tDecke\t80.00"},
    {0, "Dach\t\tHüllfläche Außenluft\t95.00"},
};

struct TAufbau {
    TProtokollDialog dlg{nullptr, kVorlage};
    TSftTree* huelle = new TSftTree(&dlg, 120);
    TBaumliste* aufbau = nullptr;

    TAufbau() {
        dlg.Create();
        aufbau = dynamic_cast<TBaumliste*>(dlg.ChildWithId(121));
    }
    void Fuellen() {
        TBitmap bilder[3] = {Bildchen(TColor(200, 160, 0)), Bildchen(TColor(240, 200, 40)),
                             Bildchen(TColor(0, 128, 0))};
        SftTree_WndProc(huelle->GetHandle(), BLM_BILDER, 0, LPARAM(bilder));
        SftTree_WndProc(huelle->GetHandle(), BLM_SPALTEN_SETZEN, 4, LPARAM(kHuelle));
        huelle->SendMessage(WM_SETREDRAW, 0);
        for (const auto& [ebene, text] : kZeilen) {
            std::string t = Ansi(text);
            int z = int(huelle->SendMessage(BLM_ZEILE_EINFUEGEN, WPARAM(-1), LPARAM(t.c_str())));
            huelle->SendMessage(BLM_EBENE_SETZEN, WPARAM(z), ebene);
        }
        huelle->SendMessage(WM_SETREDRAW, 1);
        // The negative area in red.
        TBaumZelle rot;
        rot.zeile = 4;
        rot.spalte = 2;
        rot.textfarbe = RGB(255, 0, 0);
        huelle->SendMessage(BLM_ZELLE_SCHREIBEN, 0, LPARAM(&rot));

        const TBaumSpalte spalten[] = {{120, BL_LINKS, 0, "Bauteilaufbauten"},
                                       {-1, BL_RECHTS, 0, "U-Wert [W/m²K]"}};
        std::vector<std::string> titel = {Ansi(spalten[0].titel), Ansi(spalten[1].titel)};
        TBaumSpalte ansi[2] = {spalten[0], spalten[1]};
        ansi[0].titel = titel[0].c_str();
        ansi[1].titel = titel[1].c_str();
        aufbau->SendMessage(BLM_SPALTEN_SETZEN, 2, LPARAM(ansi));
        for (const char* k : {"Außenwände", "Steildächer", "Fenster"}) {
            std::string t = Ansi(k);
            aufbau->SendMessage(BLM_ZEILE_ANHAENGEN, 0, LPARAM(t.c_str()));
            for (int i = 1; i <= 2; ++i) {
                std::string typ = Ansi((std::string(k).substr(0, 4) + " Typ " + std::to_string(i) +
                                        "\t0.2" + std::to_string(i) + "0")
                                           .c_str());
                int z = int(aufbau->SendMessage(BLM_ZEILE_ANHAENGEN, 0, LPARAM(typ.c_str())));
                aufbau->SendMessage(BLM_EBENE_SETZEN, WPARAM(z), 1);
            }
        }
        // A marked row: teal with white text.
        for (int s = 0; s < 2; ++s) {
            TBaumZelle teal;
            teal.zeile = 2;
            teal.spalte = s;
            teal.hintergrund = RGB(0, 128, 128);
            teal.textfarbe = RGB(255, 255, 255);
            aufbau->SendMessage(BLM_ZELLE_SCHREIBEN, 0, LPARAM(&teal));
        }
        huelle->Auswaehlen(1);
        aufbau->SendMessage(BLM_AUSWAEHLEN, 4);
        Verarbeiten();
    }
    std::vector<int> Gezeigt(TBaumliste& b) {
        std::vector<int> r;
        for (int z = 0; z < b.Zeilenzahl(); ++z) {
            if (b.ZeileSichtbar(z)) {
                r.push_back(z);
            }
        }
        return r;
    }
};

} // namespace

// Templates naming either class give tree lists reached by id; the wrapper the dialog made
// is the one attached.
TEST(BaumlisteVorlage, BeideKlassenWerdenBaumlisten) {
    TAufbau a;
    ASSERT_TRUE(a.dlg.IsWindow());
    EXPECT_EQ(a.dlg.ChildWithId(120), a.huelle);
    ASSERT_NE(a.aufbau, nullptr);
    EXPECT_TRUE(a.huelle->IsWindow());
    EXPECT_TRUE(a.aufbau->IsWindow());
    EXPECT_STREQ(a.huelle->GetClassName(), "SoftelTreeControl32");
    EXPECT_EQ(SftTree_WndProc(nullptr, BLM_ZEILENZAHL, 0, 0), 0);
}

// Filling: rows, levels, cells (read back through the chosen column), colours.
TEST(BaumlisteVorlage, FuellenEbenenTexteUndFarben) {
    TAufbau a;
    a.Fuellen();
    TSftTree& h = *a.huelle;
    EXPECT_EQ(h.SendMessage(BLM_ZEILENZAHL), 7);
    EXPECT_EQ(a.aufbau->Zeilenzahl(), 9);
    std::vector<int> ebenen;
    for (int z = 0; z < 7; ++z) {
        ebenen.push_back(int(h.Ebene(z)));
    }
    EXPECT_EQ(ebenen, (std::vector<int>{0, 1, 2, 1, 0, 1, 0}));
    EXPECT_TRUE(h.HatUnterzeilen(0));
    EXPECT_FALSE(h.HatUnterzeilen(2));

    char puffer[BL_TEXT_MAX];
    h.SendMessage(BLM_SPALTE_WAEHLEN, 2);
    EXPECT_EQ(h.SendMessage(BLM_ZELLTEXT_LESEN, 4, LPARAM(puffer)), 24);
    EXPECT_EQ(std::string(puffer), Ansi("Bodenplatte auf Erdreich"));
    // The choice holds for one call: the next read is column 0 again.
    h.SendMessage(BLM_ZELLTEXT_LESEN, 1, LPARAM(puffer));
    EXPECT_EQ(std::string(puffer), Ansi("Außenwand Nord"));
    // A negative column skips the text call.
    h.SendMessage(BLM_SPALTE_WAEHLEN, WPARAM(-1));
    EXPECT_EQ(h.SendMessage(BLM_ZELLTEXT_SETZEN, 1, LPARAM("x")), -1);
    EXPECT_EQ(h.ZellText(1, 0), Ansi("Außenwand Nord"));
    h.SendMessage(BLM_SPALTE_WAEHLEN, 3);
    h.SendMessage(BLM_ZELLTEXT_SETZEN, 1, LPARAM("(35.00)"));
    EXPECT_EQ(h.ZellText(1, 3), "(35.00)");
    EXPECT_EQ(h.SendMessage(BLM_ZELLTEXT_SETZEN, 99, LPARAM("x")), -1);

    TBaumZelle z;
    z.zeile = 4;
    z.spalte = 2;
    ASSERT_EQ(h.SendMessage(BLM_ZELLE_LESEN, 0, LPARAM(&z)), 0);
    EXPECT_EQ(z.textfarbe, RGB(255, 0, 0));
    EXPECT_EQ(z.hintergrund, BL_KEIN_HINTERGRUND);
    z.spalte = 1;
    h.SendMessage(BLM_ZELLE_LESEN, 0, LPARAM(&z));
    EXPECT_EQ(z.textfarbe, BL_STANDARDFARBE);

    // Reset of the colours to the default.
    z.spalte = 2;
    z.textfarbe = BL_STANDARDFARBE;
    h.SendMessage(BLM_ZELLE_SCHREIBEN, 0, LPARAM(&z));
    h.SendMessage(BLM_ZELLE_LESEN, 0, LPARAM(&z));
    EXPECT_EQ(z.textfarbe, BL_STANDARDFARBE);

    TBaumFarben f;
    h.SendMessage(BLM_FARBEN_LESEN, 0, LPARAM(&f));
    EXPECT_EQ(f.hintergrund, 0xFFFFFFu);
}

// Expanding and collapsing one row, all rows, and a row with everything below it (the Ctrl
// flag), and the state read back.
TEST(BaumlisteVorlage, AufklappenEinsAlleUndAllesDarunter) {
    TAufbau a;
    a.Fuellen();
    TSftTree& h = *a.huelle;
    EXPECT_EQ(a.Gezeigt(h), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    h.SendMessage(BLM_AUFKLAPPEN, 1, MAKELPARAM(0, 0));
    EXPECT_EQ(h.SendMessage(BLM_AUFGEKLAPPT, 1), 0);
    EXPECT_EQ(a.Gezeigt(h), (std::vector<int>{0, 1, 3, 4, 5, 6}));

    h.SendMessage(BLM_AUFKLAPPEN, 0, MAKELPARAM(0, 0));
    EXPECT_EQ(a.Gezeigt(h), (std::vector<int>{0, 4, 5, 6}));
    // Expanding the facade again keeps row 1 folded.
    h.SendMessage(BLM_AUFKLAPPEN, 0, MAKELPARAM(1, 0));
    EXPECT_EQ(a.Gezeigt(h), (std::vector<int>{0, 1, 3, 4, 5, 6}));
    // With the Ctrl flag everything below follows.
    h.SendMessage(BLM_AUFKLAPPEN, 0, MAKELPARAM(0, 0x8000));
    h.SendMessage(BLM_AUFKLAPPEN, 0, MAKELPARAM(1, 0x8000));
    EXPECT_EQ(h.SendMessage(BLM_AUFGEKLAPPT, 1), 1);
    EXPECT_EQ(a.Gezeigt(h), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    // All rows.
    h.SendMessage(BLM_AUFKLAPPEN, WPARAM(-1), MAKELPARAM(0, 0));
    EXPECT_EQ(a.Gezeigt(h), (std::vector<int>{0, 4, 6}));
    std::vector<int> zustand;
    for (int z = 0; z < 7; ++z) {
        zustand.push_back(int(h.SendMessage(BLM_AUFGEKLAPPT, z)));
    }
    EXPECT_EQ(zustand, (std::vector<int>(7, 0)));
    // The selected row 1 disappeared: the facade above it is the current row now.
    EXPECT_EQ(h.SendMessage(BLM_AUSWAHL), 0);
    EXPECT_EQ(h.Caret(), 0);
    EXPECT_EQ(h.SendMessage(BLM_AUFKLAPPEN, 99, 1), -1);
}

// Deleting one row keeps the rows below it; deleting all empties the list.
TEST(BaumlisteVorlage, ZeilenLoeschen) {
    TAufbau a;
    a.Fuellen();
    TSftTree& h = *a.huelle;
    EXPECT_EQ(h.SendMessage(BLM_ZEILE_LOESCHEN, 0), 6);
    EXPECT_EQ(h.ZellText(0, 0), Ansi("Außenwand Nord"));
    EXPECT_EQ(h.SendMessage(BLM_ZEILE_LOESCHEN, 50), -1);
    EXPECT_EQ(h.SendMessage(BLM_ZEILE_EINFUEGEN, 0, LPARAM("Neu")), 0);
    EXPECT_EQ(h.ZellText(1, 0), Ansi("Außenwand Nord"));
    EXPECT_EQ(h.SendMessage(BLM_ZEILE_EINFUEGEN, 40, LPARAM("x")), -1);
    h.SendMessage(BLM_ALLE_LOESCHEN);
    EXPECT_EQ(h.SendMessage(BLM_ZEILENZAHL), 0);
    EXPECT_EQ(h.SendMessage(BLM_AUSWAHL), -1);
    EXPECT_EQ(h.SendMessage(BLM_OBERSTE_LESEN), -1);
}

// An expand request that no parent takes toggles the row; a parent that takes it decides.
TEST(BaumlisteVorlage, AufklappanfrageOhneUndMitEltern) {
    TAufbau a;
    a.Fuellen();
    TSftTree& h = *a.huelle;
    Verarbeiten();
    TRect r;
    ASSERT_TRUE(h.ZellRechteck(0, 0, r));
    TPoint knopf(r.left + 8, r.top + r.Height() / 2);
    // The recording dialog takes the request: nothing changes but the notification.
    BildschirmEingabe(h, WM_LBUTTONDOWN, MK_LBUTTON, knopf);
    BildschirmEingabe(h, WM_LBUTTONUP, 0, knopf);
    EXPECT_TRUE(h.Aufgeklappt(0));
    ASSERT_FALSE(a.dlg.meldungen.empty());
    EXPECT_EQ(a.dlg.meldungen.back(), (TMeldung{120, BLN_AUFKLAPPEN_MAUS}));
    EXPECT_EQ(h.SendMessage(BLM_MELDUNGSZEILE), 0);
    EXPECT_EQ(h.SendMessage(BLM_AUSWAHL), 0);

    // A parent without a handler: the control folds the row itself.
    TWindow eltern(nullptr);
    TBaumliste frei(&eltern, 7, 0, 0, 200, 100);
    ASSERT_TRUE(eltern.Create());
    frei.ZeileEinfuegen(-1, "a");
    frei.EbeneSetzen(frei.ZeileEinfuegen(-1, "b"), 1);
    Verarbeiten();
    ASSERT_TRUE(frei.ZellRechteck(0, 0, r));
    BildschirmEingabe(frei, WM_LBUTTONDOWN, MK_LBUTTON, TPoint(r.left + 8, r.top + 5));
    EXPECT_FALSE(frei.Aufgeklappt(0));
    EXPECT_FALSE(frei.ZeileSichtbar(1));
}

// The dialog as the user sees it.
TEST(BaumlisteVorlage, DialogMitZweiBaumlistenAlsBild) {
    TAufbau a;
    a.Fuellen();
    a.aufbau->SendMessage(BLM_AUFKLAPPEN, 3, MAKELPARAM(0, 0));
    a.huelle->ZeilenkopfTitel("Nr");
    for (int z = 0; z < 7; ++z) {
        a.huelle->ZeilenkopfSetzen(z, std::to_string(z + 1).c_str());
    }
    Verarbeiten();
    QImage bild = WidgetVon(a.dlg)->grab().toImage();
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(bild.save(QString(KV_TEST_AUSGABE) + "/baumliste_dialog.png"));
    // The teal marked row and the selection colour are drawn.
    TRect r;
    ASSERT_TRUE(a.aufbau->ZellRechteck(2, 1, r));
    QPoint p = WidgetVon(*a.aufbau)->mapTo(WidgetVon(a.dlg), QPoint(r.left + 5, r.top + 3));
    EXPECT_EQ(bild.pixelColor(p), QColor(0, 128, 128));
}

// The light-yellow background of sum rows (RGB 255, 255, 127) is a colour of its own, not the
// control's default: it is drawn.
TEST(BaumlisteVorlage, HellgelberHintergrundWirdGezeichnet) {
    TAufbau a;
    a.Fuellen();
    TBaumZelle z;
    z.zeile = 3;
    z.spalte = 1;
    z.hintergrund = RGB(255, 255, 127);
    ASSERT_EQ(a.huelle->SendMessage(BLM_ZELLE_SCHREIBEN, 0, LPARAM(&z)), 0);
    TBaumZelle gelesen;
    gelesen.zeile = 3;
    gelesen.spalte = 1;
    a.huelle->SendMessage(BLM_ZELLE_LESEN, 0, LPARAM(&gelesen));
    EXPECT_EQ(gelesen.hintergrund, RGB(255, 255, 127));
    a.huelle->SendMessage(BLM_AUSWAHL_SETZEN, 0, LPARAM(-1));
    Verarbeiten();
    QImage bild = WidgetVon(a.dlg)->grab().toImage();
    TRect r;
    ASSERT_TRUE(a.huelle->ZellRechteck(3, 1, r));
    QPoint p = WidgetVon(*a.huelle)->mapTo(WidgetVon(a.dlg), QPoint(r.right - 3, r.top + 3));
    EXPECT_EQ(bild.pixelColor(p), QColor(255, 255, 127));
}
