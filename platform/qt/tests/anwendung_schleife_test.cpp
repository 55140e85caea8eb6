#include "platform/qt/anwendung.h"
#include "platform/kern/dc.h"
#include "platform/qt/dialog.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr UINT WM_START = WM_USER + 10;

const TSteuerVorlage kKnoepfe[] = {
    {"BUTTON", IDOK, "OK", 10, 10, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDCANCEL, "Abbruch", 60, 10, 40, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kFrage = {
    970, "Frage", 0, 0, 110, 30, "MS Sans Serif", 8, WS_CAPTION, kKnoepfe, std::size(kKnoepfe)};

std::vector<std::string> gProtokoll;

class THaupt : public TWindow {
public:
    THaupt() : TWindow(nullptr, "Haupt") { Attr.Style |= WS_VISIBLE; }
    LRESULT EvStart(WPARAM, LPARAM) {
        gProtokoll.push_back("start");
        // A modal dialog inside the loop; the main window takes no input meanwhile.
        TModalHaken vorher = SetModalHaken([this](TDialog& d) {
            gProtokoll.push_back(IsWindowEnabled() ? "haupt frei" : "haupt gesperrt");
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        TDialog frage(this, kFrage);
        int r = frage.Execute();
        SetModalHaken(std::move(vorher));
        gProtokoll.push_back("dialog " + std::to_string(r));
        gProtokoll.push_back(IsWindowEnabled() ? "haupt frei" : "haupt gesperrt");
        PostQuitMessage(7);
        return 0;
    }

protected:
    bool Find(TEreignis& e) override {
        static const TAntworten<THaupt> t =
            TAntworten<THaupt>().Nachricht(WM_START, &THaupt::EvStart);
        return t.Suchen(this, e) || TWindow::Find(e);
    }
};

class TProbeAnwendung : public TApplication {
public:
    TProbeAnwendung() : TApplication("Probe") {}
    void InitMainWindow() override { SetMainWindow(new THaupt); }
    bool IdleAction(long zaehler) override {
        if (!gestartet_) {
            gestartet_ = true;
            gProtokoll.push_back("leerlauf " + std::to_string(zaehler));
            GetMainWindow()->PostMessage(WM_START);
        }
        return false;
    }

private:
    bool gestartet_ = false;
};

class TMaler : public TWindow {
public:
    TMaler() : TWindow(nullptr, "Maler") {
        Attr.Style |= WS_VISIBLE;
        Attr.W = 120;
        Attr.H = 80;
    }
    void Paint(TDC& dc, bool, TRect& bereich) override {
        ++aufrufe;
        zuletzt = bereich;
        dc.MoveTo(0, 0);
        dc.LineTo(10, 10);
    }
    void EvSize(UINT, const TSize& groesse) override {
        groessen.push_back(groesse);
        DefaultProcessing();
    }
    int aufrufe = 0;
    TRect zuletzt;
    std::vector<TSize> groessen;
};

} // namespace

// The loop runs until PostQuitMessage; idle comes when the queue is empty; a modal dialog
// runs its own loop and blocks the main window while it is open.
TEST(Anwendung, SchleifeLeerlaufUndModalerDialog) {
    gProtokoll.clear();
    TProbeAnwendung app;
    EXPECT_EQ(TApplication::Aktuelle(), &app);
    EXPECT_EQ(app.Run(), 7);
    EXPECT_EQ(gProtokoll, (std::vector<std::string>{"leerlauf 0", "start", "haupt gesperrt",
                                                    "dialog 1", "haupt frei"}));
}

TEST(Anwendung, ProzessendeUeberHaken) {
    TProzessEndeHaken vorher =
        SetProzessEndeHaken([](int code) { throw std::runtime_error(std::to_string(code)); });
    try {
        ProzessBeenden(3);
        ADD_FAILURE() << "ProzessBeenden kehrte zurück";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "3");
    }
    SetProzessEndeHaken(std::move(vorher));
}

// Paint gets a device context on the window and the part to draw.
TEST(Anwendung, PaintMitGeraetekontext) {
    TMaler f;
    ASSERT_TRUE(f.Create());
    TApplication::PumpWaitingMessages();
    f.UpdateWindow();
    EXPECT_GE(f.aufrufe, 1);
    EXPECT_EQ(f.zuletzt, TRect(0, 0, 120, 80));
    // A new size arrives as WM_SIZE with the client size.
    f.groessen.clear();
    f.MoveWindow(TRect(0, 0, 200, 150));
    ASSERT_FALSE(f.groessen.empty());
    EXPECT_EQ(f.groessen.back(), TSize(200, 150));
    EXPECT_EQ(f.GetClientRect(), TRect(0, 0, 200, 150));
}

namespace {

constexpr UINT WM_VORHER = WM_USER + 11;

// A timer of 0 ms ticks at the first idle moment, after the messages already waiting.
class TErsterLeerlauf : public TWindow {
public:
    TErsterLeerlauf() : TWindow(nullptr, "Leerlauf") { Attr.Style |= WS_VISIBLE; }
    void SetupWindow() override {
        TWindow::SetupWindow();
        SetTimer(1, 0);
        PostMessage(WM_VORHER);
        PostMessage(WM_VORHER);
    }
    void EvTimer(UINT id) override {
        gProtokoll.push_back("tick " + std::to_string(id));
        KillTimer(1);
        PostQuitMessage(0);
    }
    LRESULT EvVorher(WPARAM, LPARAM) {
        gProtokoll.push_back("gepostet");
        return 0;
    }

protected:
    bool Find(TEreignis& e) override {
        static const TAntworten<TErsterLeerlauf> t =
            TAntworten<TErsterLeerlauf>().Nachricht(WM_VORHER, &TErsterLeerlauf::EvVorher);
        return t.Suchen(this, e) || TWindow::Find(e);
    }
};

class TLeerlaufAnwendung : public TApplication {
public:
    void InitMainWindow() override { SetMainWindow(new TErsterLeerlauf); }
};

} // namespace

TEST(Anwendung, NullTimerTicktImErstenLeerlauf) {
    gProtokoll.clear();
    TLeerlaufAnwendung app;
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(gProtokoll, (std::vector<std::string>{"gepostet", "gepostet", "tick 1"}));
}
