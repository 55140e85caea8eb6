// Titles and icons of MDI children: the child's title bar shows the title it was made with
// and later captions; a child without an icon of its own shows the frame's, one with its own
// shows that.
#include "platform/kern/ressourcen.h"
#include "platform/qt/fenster_rahmen.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

TBitmap Quadrat(TColor farbe) {
    TBitmap b(16, 16, TColor(0xFF, 0x00, 0xFF));
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 12; ++x) {
            b.SetPixel(x, y, farbe);
        }
    }
    return b;
}

QWidget* W(const TWindow& f) {
    return static_cast<QWidget*>(f.GetHandle());
}

} // namespace

TEST(FensterTitel, KindHatSeinenTitelUndDasIconDesRahmens) {
    IconRegistrieren(nullptr, 9001, Quadrat(TColor(0xFF, 0, 0)));
    IconRegistrieren(nullptr, 9002, Quadrat(TColor(0, 0, 0xFF)));
    TMDIFrame rahmen("Programm", new TMDIClient);
    rahmen.SetIcon(nullptr, 9001);
    ASSERT_TRUE(rahmen.Create());
    auto* kind = new TMDIChild(*rahmen.GetMDIClient(), "/daten/projekt.pbt");
    ASSERT_TRUE(kind->Create());
    auto* datei = new TMDIChild(*rahmen.GetMDIClient(), "Datei");
    datei->SetIcon(nullptr, 9002);
    ASSERT_TRUE(datei->Create());
    QApplication::processEvents();

    auto* sub = qobject_cast<QMdiSubWindow*>(W(*kind));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowTitle(), QString("/daten/projekt.pbt"));
    EXPECT_EQ(kind->GetWindowTextString(), "/daten/projekt.pbt");
    kind->SetCaption("Neu");
    EXPECT_EQ(sub->windowTitle(), QString("Neu"));

    // The icons as pictures: red in the middle for the frame and its plain child, blue for the
    // child with its own; magenta became transparent.
    auto mitte = [](QWidget* w) { return w->windowIcon().pixmap(16, 16).toImage().pixel(8, 8); };
    auto ecke = [](QWidget* w) { return w->windowIcon().pixmap(16, 16).toImage().pixel(0, 0); };
    EXPECT_FALSE(W(rahmen)->windowIcon().isNull());
    EXPECT_EQ(QColor(mitte(W(rahmen))), QColor(Qt::red));
    EXPECT_EQ(QColor(mitte(sub)), QColor(Qt::red));
    EXPECT_EQ(QColor(mitte(W(*datei))), QColor(Qt::blue));
    EXPECT_EQ(qAlpha(ecke(sub)), 0);

    // The title bars as drawn: the frame's red in the plain child's, blue in the other's.
    auto zeigt = [](QWidget* w, QColor farbe) {
        QImage bild = w->grab().toImage();
        for (int y = 0; y < 24 && y < bild.height(); ++y) {
            for (int x = 0; x < 40 && x < bild.width(); ++x) {
                if (QColor(bild.pixel(x, y)) == farbe) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(zeigt(sub, QColor(Qt::red)));
    EXPECT_TRUE(zeigt(W(*datei), QColor(Qt::blue)));
}
