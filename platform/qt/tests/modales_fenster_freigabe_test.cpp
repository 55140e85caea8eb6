// A modal window owned by the main window stays enabled while its loop keeps the main window
// disabled; a window that was disabled on purpose stays disabled.
#include "platform/qt/anwendung.h"
#include "platform/qt/dialog.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

const TSteuerVorlage kKnoepfe[] = {
    {"BUTTON", IDOK, "OK", 10, 10, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kFrage = {
    971, "Frage", 0, 0, 110, 30, "MS Sans Serif", 8, WS_CAPTION, kKnoepfe, std::size(kKnoepfe)};

class TProbeAnwendung : public TApplication {
public:
    TProbeAnwendung() : TApplication("Probe") {}
    void InitMainWindow() override {
        auto* haupt = new TWindow(nullptr, "Haupt");
        haupt->Attr.Style |= WS_VISIBLE;
        SetMainWindow(haupt);
    }
};

} // namespace

TEST(ModalesFenster, DialogDesHauptfenstersBleibtFrei) {
    TProbeAnwendung app;
    app.InitInstance();
    TWindow* haupt = app.GetMainWindow();
    bool hauptGesperrt = false;
    bool dialogFrei = false;
    bool knopfFrei = false;
    TModalHaken vorher = SetModalHaken([&](TDialog& d) {
        hauptGesperrt = !haupt->IsWindowEnabled();
        dialogFrei = d.IsWindowEnabled();
        knopfFrei = d.GetDlgItem(IDOK) && d.GetDlgItem(IDOK)->IsWindowEnabled();
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    TDialog frage(haupt, kFrage);
    EXPECT_EQ(frage.Execute(), IDOK);
    SetModalHaken(std::move(vorher));
    EXPECT_TRUE(hauptGesperrt);
    EXPECT_TRUE(dialogFrei);
    EXPECT_TRUE(knopfFrei);
    EXPECT_TRUE(haupt->IsWindowEnabled());
}

TEST(ModalesFenster, BeginModalSperrtNurDenBesitzer) {
    TProbeAnwendung app;
    app.InitInstance();
    TWindow* haupt = app.GetMainWindow();
    // A top-level window owned by the main window, shown before the loop starts.
    TDialog fenster(haupt, kFrage);
    ASSERT_TRUE(fenster.Create());
    // One that its program disabled itself.
    TDialog gesperrt(haupt, kFrage);
    ASSERT_TRUE(gesperrt.Create());
    gesperrt.EnableWindow(false);
    bool hauptGesperrt = false;
    bool fensterFrei = false;
    bool gesperrtBleibt = false;
    QTimer::singleShot(0, [&] {
        hauptGesperrt = !haupt->IsWindowEnabled();
        fensterFrei = fenster.IsWindowEnabled();
        gesperrtBleibt = !gesperrt.IsWindowEnabled();
        app.EndModal(5);
    });
    EXPECT_EQ(app.BeginModal(&fenster), 5);
    EXPECT_TRUE(hauptGesperrt);
    EXPECT_TRUE(fensterFrei);
    EXPECT_TRUE(gesperrtBleibt);
    EXPECT_TRUE(haupt->IsWindowEnabled());
    EXPECT_TRUE(fenster.IsWindowEnabled());
    EXPECT_FALSE(gesperrt.IsWindowEnabled());
}
