// The about box with the texts of the version table, the splash that closes on the first
// idle moment, and the main window as the user sees it with the sample project open.
#include "main/shell/tests/shell_umgebung.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog.h"
#include "platform/system/dateien.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Versionstabelle, AbfragenWieEineVersionsressource) {
    TProjectRCVersion v;
    std::string wert;
    ASSERT_TRUE(v.ProductName(wert));
    EXPECT_EQ(wert, "KOLVIREN");
    ASSERT_TRUE(v.ProductVersion(wert));
    EXPECT_EQ(wert, "EnEV 4.00");
    EXPECT_TRUE(v.LegalCopyright(wert));
    wert = "unverändert";
    EXPECT_FALSE(v.SpecialBuild(wert));
    EXPECT_EQ(wert, "unverändert");
}

TEST(Infofenster, TexteAusDerVersionstabelle) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    std::string version, copyright, sonder, titel;
    TModalHaken vorher = SetModalHaken([&](TDialog& d) {
        titel = d.GetCaption();
        version = static_cast<TStatic*>(d.ChildWithId(22001))->GetTextString();
        copyright = static_cast<TStatic*>(d.ChildWithId(22002))->GetTextString();
        sonder = static_cast<TStatic*>(d.ChildWithId(22003))->GetTextString();
        QImage bild = static_cast<QWidget*>(d.GetHandle())->grab().toImage();
        bild.save(QString::fromUtf8(KV_TEST_AUSGABE "/viruzo_info.png"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    BefehlAusfuehren(shell.Rahmen(), 24389);
    SetModalHaken(std::move(vorher));
    EXPECT_EQ(AnsiNachUtf8(titel), "Info über KOLVIREN");
    EXPECT_EQ(version, "KOLVIREN Version EnEV 4.00");
    EXPECT_EQ(AnsiNachUtf8(copyright), "Copyright © QKS");
    EXPECT_EQ(sonder, "");
}

// The splash is up while the client sets up, and gone once the loop has run idle; with large
// fonts it is the smaller template.
TEST(Startbild, SchliesstBeimErstenLeerlauf) {
    TShellUmgebung umgebung;
    KommandozeileSetzen(BeispielProjekt());
    gebplanApp app;
    app.InitInstance();
    TStartUpDialog* bild = app.GetClient()->Startbild;
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->GetResId(), IDD_STARTBILD_KLEIN);
    EXPECT_TRUE(bild->IsWindow());
    // Centred on the screen.
    TRect r = bild->GetWindowRect();
    EXPECT_NEAR(r.left + r.Width() / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 3);
    EXPECT_NEAR(r.top + r.Height() / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 3);
    TApplication::PumpWaitingMessages();
    EXPECT_NE(app.GetClient()->Startbild, nullptr) << "the posted messages alone do not close it";
    LeerlaufAbwarten();
    EXPECT_EQ(app.GetClient()->Startbild, nullptr);
    EXPECT_FALSE(bild->IsWindow());
    EXPECT_EQ(StartbildVorlage(16), IDD_STARTBILD_KLEIN);
    EXPECT_EQ(StartbildVorlage(18), IDD_STARTBILD_KLEIN);
    EXPECT_EQ(StartbildVorlage(19), IDD_STARTBILD_GROSS);
}

TEST(Startbild, SchriftPruefung) {
    EXPECT_EQ(SchriftPruefen(1, 1), 0);
    EXPECT_EQ(SchriftPruefen(1, 0), 7067);
    EXPECT_EQ(SchriftPruefen(0, 1), 7066);
    EXPECT_EQ(LadeText(7067), "Arial Font nicht installiert");
}

// Two dropped files: two empty windows titled with their paths; the last path stays in the
// client's file-name buffer.
TEST(Hauptfenster, AbgelegteDateien) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    shell.Client().DateienAbgelegt(
        {{"/tmp/a.pbt", TPoint(5, 5), true}, {"/tmp/b.txt", TPoint(9, 9), true}});
    // Beside the project window.
    std::vector<TMDIChild*> kinder = shell.Client().GetMDIChildren();
    ASSERT_EQ(kinder.size(), 3u);
    EXPECT_EQ(kinder[0], ProjektWindow);
    EXPECT_EQ(kinder[1]->GetCaption(), "/tmp/a.pbt");
    EXPECT_EQ(kinder[2]->GetCaption(), "/tmp/b.txt");
    EXPECT_STREQ(shell.Client().Dateiname, "/tmp/b.txt");
}

// The main window with the sample project, as a picture to look at.
TEST(Hauptfenster, MitBeispielprojektAlsBild) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    auto* w = static_cast<QWidget*>(shell.Rahmen().GetHandle());
    w->resize(1024, 768);
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(AnsiNachUtf8(shell.Rahmen().GetCaption()), "QKS KOLVIREN");
    QImage bild = w->grab().toImage();
    EXPECT_FALSE(bild.isNull());
    EXPECT_TRUE(bild.save(QString::fromUtf8(KV_TEST_AUSGABE "/viruzo_hauptfenster.png")));
}
