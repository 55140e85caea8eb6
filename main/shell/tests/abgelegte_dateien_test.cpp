// Files dropped on the main window: each opens an empty base data window titled with its path,
// which holds the page text object of the open project and opens maximised when the active
// child is maximised.
#include "main/report/basisdatenfenster.h"
#include "main/shell/tests/shell_umgebung.h"
#include "platform/qt/tastatur_haken.h"

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

QWidget* W(TWindow& f) {
    return static_cast<QWidget*>(f.GetHandle());
}

// Drops the files on the main window as the window system delivers a drop.
void Ablegen(TWindow& rahmen, const std::vector<std::string>& pfade) {
    QMimeData daten;
    QList<QUrl> urls;
    for (const std::string& p : pfade) {
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(p)));
    }
    daten.setUrls(urls);
    QDragEnterEvent hinein(QPoint(60, 80), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(W(rahmen), &hinein);
    QDropEvent ablage(QPointF(60, 80), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(W(rahmen), &ablage);
    TApplication::PumpWaitingMessages();
}

didodazOVODezad* Fenster(rarezevORARuzori& client, const std::string& titel) {
    for (TMDIChild* k : client.GetMDIChildren()) {
        if (k->GetCaption() == titel) {
            return dynamic_cast<didodazOVODezad*>(k);
        }
    }
    return nullptr;
}

} // namespace

TEST(AbgelegteDateien, OeffnenLeereBasisdatenfenster) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    ASSERT_NE(ProjektWindow, nullptr);
    auto* projekt = dynamic_cast<TMDIChild*>(ProjektWindow);
    ASSERT_NE(projekt, nullptr);
    projekt->Aktivieren();
    projekt->ShowWindow(SW_RESTORE);
    TApplication::PumpWaitingMessages();

    Ablegen(shell.Rahmen(), {"/tmp/erste.pbt", "/tmp/zweite.pbt"});
    didodazOVODezad* erste = Fenster(shell.Client(), "/tmp/erste.pbt");
    didodazOVODezad* zweite = Fenster(shell.Client(), "/tmp/zweite.pbt");
    ASSERT_NE(erste, nullptr);
    ASSERT_NE(zweite, nullptr);
    EXPECT_EQ(erste->Seitentext().Projekt, OffenesProjekt);
    EXPECT_FALSE(erste->IsZoomed());
    EXPECT_EQ(std::string(shell.Client().Dateiname), "/tmp/zweite.pbt");

    // It opens at a usable size of its own: a body below the title bar, the title bar's
    // buttons, and it can be maximised.
    for (didodazOVODezad* f : {erste, zweite}) {
        EXPECT_GE(W(*f)->width(), 320);
        EXPECT_GE(W(*f)->height(), 200);
        EXPECT_TRUE(W(*f)->isVisible());
        EXPECT_TRUE(W(*f)->windowFlags() & Qt::WindowMaximizeButtonHint);
    }
    EXPECT_NE(W(*erste)->pos(), W(*zweite)->pos());
    EXPECT_TRUE(FensterAlsPNG(shell.Rahmen(), KV_TEST_AUSGABE "/abgelegte_datei_rahmen.png"));
    // The client area shows nothing: one colour from edge to edge.
    EXPECT_TRUE(FensterAlsPNG(*zweite, KV_TEST_AUSGABE "/abgelegte_datei.png"));
    // Below the title bar, inside the frame.
    const QImage bild = W(*zweite)->grab().toImage();
    ASSERT_GE(bild.height(), 150);
    std::set<QRgb> farben;
    for (int y = bild.height() * 3 / 10; y < bild.height() - 8; y += 3) {
        for (int x = 8; x < bild.width() - 8; x += 3) {
            farben.insert(bild.pixel(x, y));
        }
    }
    EXPECT_EQ(farben.size(), 1u);

    // With the active child maximised, the next dropped file's window opens maximised.
    zweite->ShowWindow(SW_SHOWMAXIMIZED);
    TApplication::PumpWaitingMessages();
    Ablegen(shell.Rahmen(), {"/tmp/dritte.pbt"});
    didodazOVODezad* dritte = Fenster(shell.Client(), "/tmp/dritte.pbt");
    ASSERT_NE(dritte, nullptr);
    EXPECT_TRUE(dritte->IsZoomed());

    for (didodazOVODezad* f : {dritte, zweite, erste}) {
        f->Schliessen();
    }
    TApplication::PumpWaitingMessages();
}
