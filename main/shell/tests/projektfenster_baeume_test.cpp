// The project window with the sample project: both trees hold the rows of the current
// variant, expanding everything is stored in the records, and the window is rendered to a
// picture with everything expanded.
#include "main/shell/tests/projekt_umgebung.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/pfenster.h"
#include "model/projekt.h"

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <set>
#include <gtest/gtest.h>

TEST(ProjektfensterBaeume, BeispielprojektAufgeklapptAlsBild) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    TProjekt& v = *OffenesProjekt->AktuellesProjekt;
    d->SendMessage(WM_COMMAND, 511, 0);
    d->SendMessage(WM_COMMAND, 116, 0);
    for (int g = 0; g < 10; ++g) {
        EXPECT_EQ(v.BaumZustand[g], 1) << g;
    }
    // Expanding changes the records but does not mark the project modified.
    EXPECT_EQ(ProjektGeaendert, 0);
    const std::vector<TBaumZeilenText> huell = HuellZeilen(v);
    const std::vector<TBaumZeilenText> aufbau = AufbauZeilen(v);
    ASSERT_EQ(d->HuellBaum()->Zeilenzahl(), int(huell.size()));
    ASSERT_EQ(d->AufbauBaum()->Zeilenzahl(), int(aufbau.size()));
    for (int z = 0; z < int(huell.size()); ++z) {
        EXPECT_EQ(d->HuellBaum()->Ebene(z), huell[std::size_t(z)].ebene);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(d->HuellBaum()->ZellText(z, s), huell[std::size_t(z)].zellen[std::size_t(s)]);
        }
    }
    for (int z = 0; z < int(aufbau.size()); ++z) {
        EXPECT_EQ(d->AufbauBaum()->ZellText(z, 0), aufbau[std::size_t(z)].zellen[0]);
    }
    // Marking a component type highlights its placed components in the envelope tree.
    const int zeile = AufbauZeile(v, (*v.Bauteile)[0]->TypNummer, AUFBAU_BAUTEIL);
    d->AufbauZeileAktuell = zeile;
    d->AufbauAuswahlLesen();
    d->SendMessage(WM_COMMAND, 512, 0);
    EXPECT_EQ(d->MarkierteHuellZeilen.size(),
              std::size_t((*v.Bauteile)[0]->Verwendungen.GetItemsInContainer()));

    auto* rahmen = static_cast<QWidget*>(shell.Rahmen().GetHandle());
    rahmen->resize(1024, 740);
    OffenesFenster()->MoveWindow(TRect(0, 0, 1000, 640));
    TApplication::PumpWaitingMessages();
    QImage dialog = static_cast<QWidget*>(d->GetHandle())->grab().toImage();
    EXPECT_TRUE(
        dialog.save(QString::fromUtf8(KV_TEST_AUSGABE "/viruzo_projektdialog_aufgeklappt.png")));
}

// The sample, whose names carry a number after a colon, with the three windows of its north
// facade renamed to one name: each line of a facade in the envelope tree reads differently, and
// every name stands whole in its column as the window shows it. Renaming one in place starts
// from its own name.
TEST(ProjektfensterBaeume, GleichnamigeFensterVerschiedenUndGanz) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    TProjekt& v = *OffenesProjekt->AktuellesProjekt;
    ASSERT_EQ(NordfensterGleichBenennen(v), 3);
    d->SendMessage(WM_COMMAND, 116, 0);
    d->HuellflaechenBaumFuellen();
    TApplication::PumpWaitingMessages();
    TSftTree& baum = *d->HuellBaum();
    std::set<std::string> zeilen;
    std::string fassade;
    int nummern = 0;
    for (int z = 0; z < baum.Zeilenzahl(); ++z) {
        if (baum.Ebene(z) == 0) {
            fassade = baum.ZellText(z, 0);
            continue;
        }
        const std::string name = baum.ZellText(z, 0);
        EXPECT_TRUE(zeilen
                        .insert(fassade + "|" + name + "|" + baum.ZellText(z, 1) + "|" +
                                baum.ZellText(z, 2))
                        .second)
            << z << " " << name;
        EXPECT_TRUE(baum.ZelltextGanz(z, 0)) << z << " " << name;
        nummern += name.rfind("Holzfenster 3-fach WSG (Nr. ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(nummern, 3);
    // Clicked and F2 on the second of them: the edit holds the window's own name.
    int zweite = -1;
    for (int z = 0; z < baum.Zeilenzahl() && zweite < 0; ++z) {
        zweite = baum.ZellText(z, 0) == "Holzfenster 3-fach WSG (Nr. 2)" ? z : -1;
    }
    ASSERT_GE(zweite, 0);
    TRect r;
    baum.ZeileZeigen(zweite);
    ASSERT_TRUE(baum.ZellRechteck(zweite, 0, r));
    auto* widget = static_cast<QWidget*>(baum.GetHandle());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(r.left + 40, r.top + 3));
    TApplication::PumpWaitingMessages();
    QTest::keyClick(widget, Qt::Key_F2);
    TApplication::PumpWaitingMessages();
    ASSERT_NE(d->EditFeld, nullptr);
    EXPECT_EQ(d->EditFeld->GetTextString(), "Holzfenster 3-fach WSG");
    d->EditierenAbbrechen();
    auto* rahmen = static_cast<QWidget*>(shell.Rahmen().GetHandle());
    rahmen->resize(1024, 740);
    OffenesFenster()->MoveWindow(TRect(0, 0, 1000, 640));
    TApplication::PumpWaitingMessages();
    QImage bild = static_cast<QWidget*>(d->GetHandle())->grab().toImage();
    EXPECT_TRUE(bild.save(QString::fromUtf8(KV_TEST_AUSGABE "/viruzo_projektdialog_namen.png")));
}

// The sample with three windows of one long name on its north facade, saved, and opened again
// in the window of its usual size with the column widths the first run stored (the name column
// widened to the names): every area of the envelope tree and every U-value of the build-up
// tree reads whole, in view when its column is scrolled to, and the status bar's variant field
// shows the variant's whole name.
TEST(ProjektfensterBaeume, ZahlenNachNeustartMitGespeichertenBreitenGanz) {
    TShellUmgebung u;
    u.Gebplan("[Einstellungen]\nProjektWindowSp=238,64,118\n");
    const std::string pfad = ProjektKopie(u, "x.pbt");
    {
        TGestarteteShell shell(pfad);
        TProjektDialog* d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(NordfensterGleichBenennen(*OffenesProjekt->AktuellesProjekt), 3);
        d->SendMessage(WM_COMMAND, 116, 0);
        d->HuellflaechenBaumFuellen();
        ProjektGeaendert = 1;
        TMessageBoxProtokoll antworten({IDYES});
        shell.Client().SendMessage(WM_COMMAND, 1030, 0);
        TApplication::PumpWaitingMessages();
        ASSERT_EQ(ProjektGeoeffnet, 0);
    }
    char gespeichert[29] = {};
    GetPrivateProfileString("Einstellungen", "ProjektWindowSp", "", gespeichert, sizeof gespeichert,
                            kGebplanIni);
    int breiten[3] = {};
    ASSERT_EQ(std::sscanf(gespeichert, "%d,%d,%d", &breiten[0], &breiten[1], &breiten[2]), 3);
    EXPECT_GE(breiten[0], 238);

    TGestarteteShell shell(pfad);
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(OffenesFenster()->Breite(), 780);
    EXPECT_EQ(OffenesFenster()->Hoehe(), 480);
    d->SendMessage(WM_COMMAND, 116, 0);
    d->SendMessage(WM_COMMAND, 511, 0);
    TApplication::PumpWaitingMessages();
    TProjekt& v = *OffenesProjekt->AktuellesProjekt;
    const std::vector<TBaumZeilenText> huell = HuellZeilen(v);
    const std::vector<TBaumZeilenText> aufbau = AufbauZeilen(v);
    struct TListe {
        TSftTree* baum;
        const std::vector<TBaumZeilenText>* zeilen;
        int spalte;
    };
    EXPECT_EQ(d->HuellBaum()->Spaltenbreiten()[0], breiten[0]);
    const QImage start = static_cast<QWidget*>(d->GetHandle())->grab().toImage();
    EXPECT_TRUE(
        start.save(QString::fromUtf8(KV_TEST_AUSGABE "/viruzo_projektdialog_neustart_start.png")));
    // At the start every area is in view without scrolling.
    {
        TSftTree& baum = *d->HuellBaum();
        const int breite = static_cast<QWidget*>(baum.GetHandle())->width();
        TRect r;
        ASSERT_TRUE(baum.ZellRechteck(0, 3, r));
        EXPECT_LE(r.right, breite);
    }
    int flaechen = 0;
    for (const TListe& l :
         {TListe{d->HuellBaum(), &huell, 3}, TListe{d->AufbauBaum(), &aufbau, 1}}) {
        TSftTree& baum = *l.baum;
        ASSERT_EQ(baum.Zeilenzahl(), int(l.zeilen->size()));
        baum.SpalteZeigen(l.spalte);
        const int breite = static_cast<QWidget*>(baum.GetHandle())->width();
        for (int z = 0; z < baum.Zeilenzahl(); ++z) {
            const std::string text = baum.ZellText(z, l.spalte);
            EXPECT_EQ(text, (*l.zeilen)[std::size_t(z)].zellen[std::size_t(l.spalte)]) << z;
            if (text.empty()) {
                continue;
            }
            flaechen += l.spalte == 3 ? 1 : 0;
            EXPECT_TRUE(baum.ZelltextGanz(z, l.spalte)) << z << " " << text;
            baum.ZeileZeigen(z);
            TRect r;
            ASSERT_TRUE(baum.ZellRechteck(z, l.spalte, r)) << z;
            EXPECT_GE(r.left, 0) << z;
            EXPECT_LE(r.right, breite) << z;
        }
    }
    EXPECT_GT(flaechen, 3);

    auto* variante = static_cast<QWidget*>(StatusZeile->GetHandle())->findChild<QLabel*>("feld1");
    ASSERT_NE(variante, nullptr);
    EXPECT_EQ(StatusZeile->GetFeldText(StatusZeile->VarianteFeld), std::string(v.Name));
    EXPECT_GE(variante->contentsRect().width() -
                  variante->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2,
              variante->fontMetrics().horizontalAdvance(variante->text()));
    QImage bild = static_cast<QWidget*>(d->GetHandle())->grab().toImage();
    EXPECT_TRUE(bild.save(QString::fromUtf8(KV_TEST_AUSGABE "/viruzo_projektdialog_neustart.png")));
}
