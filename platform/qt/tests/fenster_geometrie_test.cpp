// Sizes of frames and children: a restored size is brought onto the screen's free area, a
// child is no bigger than its client, a child with a larger minimum size is scrolled to
// instead of growing the frame, and a maximised child stays maximised when another closes.
#include "platform/qt/anwendung.h"
#include "platform/qt/fenster_rahmen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

QWidget* W(const TWindow& f) {
    return static_cast<QWidget*>(f.GetHandle());
}

void Verarbeiten() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

} // namespace

TEST(FensterGeometrie, RahmenAufDemBildschirmKindImClient) {
    // The program was told of a screen smaller than the real one: the real one counts.
    BildschirmSetzen(640, 480, 16);
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    // A frame stored at a place and size from a larger screen.
    TMDIFrame rahmen("Rahmen", new TMDIClient);
    rahmen.Attr.X = frei.width() - 100;
    rahmen.Attr.Y = 200;
    rahmen.Attr.W = frei.width() + 600;
    rahmen.Attr.H = frei.height() + 400;
    ASSERT_TRUE(rahmen.Create());
    rahmen.ShowWindow(SW_SHOW);
    Verarbeiten();
    EXPECT_TRUE(frei.contains(W(rahmen)->frameGeometry()))
        << W(rahmen)->geometry().x() << "," << W(rahmen)->geometry().y() << " "
        << W(rahmen)->geometry().width() << "x" << W(rahmen)->geometry().height() << " in "
        << frei.width() << "x" << frei.height();

    // Made smaller, then a child restored at the size it had in the larger frame.
    W(rahmen)->setGeometry(frei.left(), frei.top(), 600, 450);
    Verarbeiten();
    auto* bereich = static_cast<QMdiArea*>(W(*rahmen.GetMDIClient()));
    auto* kind = new TMDIChild(*rahmen.GetMDIClient(), "Projekt");
    kind->Attr.X = 50;
    kind->Attr.Y = 40;
    kind->Attr.W = 900;
    kind->Attr.H = 700;
    ASSERT_TRUE(kind->Create());
    Verarbeiten();
    EXPECT_TRUE(bereich->viewport()->rect().contains(W(*kind)->geometry()));

    // A minimum size larger than the client: the client scrolls, the frame keeps its size.
    const QSize vorher = W(rahmen)->size();
    kind->SetMindestgroesse(TSize(800, 650));
    Verarbeiten();
    EXPECT_EQ(W(rahmen)->size(), vorher);
    EXPECT_TRUE(bereich->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(bereich->verticalScrollBar()->isVisible());
    EXPECT_GT(bereich->verticalScrollBar()->maximum(), 0);
    kind->Schliessen();
    BildschirmSetzen(1024, 768, 16);
}

TEST(FensterGeometrie, MaximiertBleibtWennEinAnderesKindSchliesst) {
    TMDIFrame rahmen("Rahmen", new TMDIClient);
    rahmen.Attr.W = 700;
    rahmen.Attr.H = 500;
    ASSERT_TRUE(rahmen.Create());
    rahmen.ShowWindow(SW_SHOW);
    auto* projekt = new TMDIChild(*rahmen.GetMDIClient(), "Projekt");
    projekt->Attr.W = 300;
    projekt->Attr.H = 200;
    ASSERT_TRUE(projekt->Create());
    projekt->ShowWindow(SW_SHOWMAXIMIZED);
    Verarbeiten();
    ASSERT_TRUE(W(*projekt)->isMaximized());

    // An editor opens, is worked in and closes; then another one closes while the project
    // window is the active one.
    for (bool editorAktiv : {true, false}) {
        SCOPED_TRACE(editorAktiv);
        auto* editor = new TMDIChild(*rahmen.GetMDIClient(), "Editor");
        editor->Attr.W = 250;
        editor->Attr.H = 150;
        ASSERT_TRUE(editor->Create());
        editor->Aktivieren();
        Verarbeiten();
        if (!editorAktiv) {
            projekt->Aktivieren();
            Verarbeiten();
        }
        editor->Schliessen();
        Verarbeiten();
        EXPECT_TRUE(W(*projekt)->isMaximized());
        EXPECT_EQ(rahmen.GetMDIClient()->GetActiveMDIChild(), projekt);
    }
}
