// Windows deleted after the current message: a window that its parent deletes in the meantime,
// or that is condemned twice, is deleted once.
#include "platform/qt/anwendung.h"
#include "platform/qt/fenster_rahmen.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

int gGeloescht = 0;

class TZaehlFenster : public TWindow {
public:
    explicit TZaehlFenster(TWindow* parent) : TWindow(parent, "Zaehler") {}
    ~TZaehlFenster() override { ++gGeloescht; }
};

TEST(FensterLoeschen, VomElternfensterGeloeschtesKindWirdNichtNochmalGeloescht) {
    gGeloescht = 0;
    auto* eltern = new TZaehlFenster(nullptr);
    auto* kind = new TZaehlFenster(eltern);
    FensterVerurteilen(kind);
    delete eltern; // deletes the child as well
    EXPECT_EQ(gGeloescht, 2);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(gGeloescht, 2);
}

TEST(FensterLoeschen, ZweimalVerurteiltUndMitKindVerurteilt) {
    gGeloescht = 0;
    auto* eltern = new TZaehlFenster(nullptr);
    auto* kind = new TZaehlFenster(eltern);
    FensterVerurteilen(eltern);
    FensterVerurteilen(eltern);
    FensterVerurteilen(kind); // deleted with its parent before its own turn
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(gGeloescht, 2);
}

} // namespace
