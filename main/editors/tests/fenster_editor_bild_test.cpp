// The window editor in its frame: opened once per window type, its caption, the announcements
// it follows (the shell's) and ignores (window editors'), and a picture of the window.
#include "fenster_umgebung.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

TEST(FensterEditorRahmen, OeffnenMeldungenUndBild) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    TMDIFrame rahmen("viruzo", new TMDIClient);
    rahmen.Attr.W = 900;
    rahmen.Attr.H = 600;
    rahmen.Create();
    rahmen.ShowWindow(SW_SHOW);
    TFensterWindow* f = FensterEditorOeffnen(*rahmen.GetMDIClient(), p.typ, nullptr, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(FensterWindows.size(), 1u);
    EXPECT_EQ(f->GetCaption(), "Fensteraufbau Holzfenster");
    EXPECT_EQ(FensterEditorOeffnen(*rahmen.GetMDIClient(), p.typ, nullptr, 1), f);
    TFensterBearbeitenDialog& d = *f->Dialog;
    Verarbeiten();

    // A window editor's announcement is not for window editors; the shell's is.
    TPFenster* neu = p.FensterPlatzieren(1.5, 5);
    f->SendMessage(WM_PROJEKTAENDERUNG, 2, 1);
    EXPECT_EQ(d.Liste()->Zeilenzahl(), 3);
    f->SendMessage(WM_PROJEKTAENDERUNG, 2, 0);
    EXPECT_EQ(d.Liste()->Zeilenzahl(), 4);
    EXPECT_EQ(d.Liste()->ZellText(2, 0), neu->Name);
    EXPECT_EQ(d.Aktualisieren, 0);
    EXPECT_EQ(d.Geaendert, 0);
    EXPECT_TRUE(u.meldungen.empty());

    Verarbeiten();
    QImage bild = static_cast<QWidget*>(rahmen.GetHandle())->grab().toImage();
    EXPECT_TRUE(bild.save(QString(KV_TEST_AUSGABE) + "/fenstereditor.png"));
    // Method 2 shows its own controls.
    Klicken(d, IDC_FE_VERFAHREN2);
    d.Geaendert = 0;
    Verarbeiten();
    bild = static_cast<QWidget*>(rahmen.GetHandle())->grab().toImage();
    EXPECT_TRUE(bild.save(QString(KV_TEST_AUSGABE) + "/fenstereditor_tabelle.png"));

    EXPECT_TRUE(f->Schliessen());
    Verarbeiten();
    EXPECT_TRUE(FensterWindows.empty());
    // The frame's size went to gebplan.ini.
    EXPECT_GT(GetPrivateProfileInt("Einstellungen", "FensterWindowX", 0, kGebplanIni), 0u);
}

TEST(FensterEditorRahmen, LayoutFolgtDerGroesse) {
    // Small fonts: designed for a frame of 660 x 480, a client of 652 x 453.
    const TRect liste(12, 268, 546, 374);
    EXPECT_EQ(FensterLayoutRechteck(liste, FE_BREITER | FE_HOEHER, 652, 453, false), liste);
    EXPECT_EQ(FensterLayoutRechteck(liste, FE_BREITER | FE_HOEHER, 752, 503, false),
              TRect(12, 268, 646, 424));
    EXPECT_EQ(
        FensterLayoutRechteck(TRect(561, 361, 642, 387), FE_RECHTS | FE_RUNTER, 752, 503, false),
        TRect(661, 411, 742, 437));
    // Large fonts: 890 x 600.
    EXPECT_EQ(FensterLayoutRechteck(TRect(0, 10, 20, 30), FE_RUNTER, 900, 600, true),
              TRect(0, 42, 20, 62));
}
