/*
 * Checks how a TWindow delivers messages, using a window that logs each handler call into its
 * protokoll vector. Sent messages are handled inside SendMessage and return the handler's result,
 * while posted ones wait for TApplication::PumpWaitingMessages. Each class's static response table
 * in Find is searched before the base class's Find. Timer ticks are driven by hand through
 * TimerTicken while TimerNurManuell is on.
 */
#include "platform/qt/anwendung.h"
#include "platform/qt/fenster.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr UINT WM_ERSTE = WM_USER + 1;
constexpr UINT WM_GEPOSTET = WM_USER + 2;
constexpr UINT WM_GESENDET = WM_USER + 3;

class TProtokollFenster : public TWindow {
public:
    TProtokollFenster() : TWindow(nullptr, "Protokoll") {}
    std::vector<std::string> protokoll;

    // Posts two messages before sending one, so the log shows the sent handler running in the
    // middle of this one and the posted handlers only after the pump.
    LRESULT EvErste(WPARAM, LPARAM) {
        protokoll.push_back("erste an");
        PostMessage(WM_GEPOSTET, 1);
        PostMessage(WM_GEPOSTET, 2);
        LRESULT r = SendMessage(WM_GESENDET, 5);
        protokoll.push_back("gesendet ergab " + std::to_string(r));
        protokoll.push_back("erste aus");
        return 0;
    }
    LRESULT EvGepostet(WPARAM w, LPARAM) {
        protokoll.push_back("gepostet " + std::to_string(w));
        return 0;
    }
    LRESULT EvGesendet(WPARAM w, LPARAM) {
        protokoll.push_back("gesendet");
        // Doubles the WPARAM, so sending 5 yields the "gesendet ergab 10" entry.
        return LRESULT(w * 2);
    }
    void CmBasis() { protokoll.emplace_back("befehl abgeleitet"); }
    void EvTimer(UINT id) override { protokoll.push_back("timer " + std::to_string(id)); }

protected:
    bool Find(TEreignis& e) override {
        // Function-local static, built on the first call and shared by all instances.
        static const TAntworten<TProtokollFenster> tabelle =
            TAntworten<TProtokollFenster>()
                .Nachricht(WM_ERSTE, &TProtokollFenster::EvErste)
                .Nachricht(WM_GEPOSTET, &TProtokollFenster::EvGepostet)
                .Nachricht(WM_GESENDET, &TProtokollFenster::EvGesendet)
                .Befehl(300, &TProtokollFenster::CmBasis);
        // Short-circuit: the base's Find is asked only when this table has no entry for the event.
        return tabelle.Suchen(this, e) || TWindow::Find(e);
    }
};

// A derived class's table is asked before its base's.
class TAbgeleitet : public TProtokollFenster {
public:
    void CmEigen() { protokoll.push_back("befehl eigen"); }

protected:
    bool Find(TEreignis& e) override {
        static const TAntworten<TAbgeleitet> tabelle =
            TAntworten<TAbgeleitet>().Befehl(300, &TAbgeleitet::CmEigen);
        // Command 300 matches here, so CmBasis never runs for TAbgeleitet; WM_GESENDET is not in
        // this table and falls through to the base table.
        return tabelle.Suchen(this, e) || TProtokollFenster::Find(e);
    }
};

} // namespace

// A sent message runs at once inside the sender; posted ones wait until the current handler
// has returned and then arrive one by one in the order of posting, none merged.
TEST(Nachrichten, GesendetSofortGepostetNachDemAktuellenHandler) {
    TProtokollFenster f;
    ASSERT_TRUE(f.Create());
    f.SendMessage(WM_ERSTE);
    EXPECT_EQ(f.protokoll,
              (std::vector<std::string>{"erste an", "gesendet", "gesendet ergab 10", "erste aus"}));
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(f.protokoll, (std::vector<std::string>{"erste an", "gesendet", "gesendet ergab 10",
                                                     "erste aus", "gepostet 1", "gepostet 2"}));
}

TEST(Nachrichten, GepostetVorDemFensterOderNachDemAbbauKommtNichtAn) {
    TProtokollFenster f;
    // Without Create there is no window and the post fails. The message posted after Create is
    // dropped by Destroy, so pumping logs nothing.
    EXPECT_FALSE(f.PostMessage(WM_GEPOSTET, 1));
    ASSERT_TRUE(f.Create());
    EXPECT_TRUE(f.PostMessage(WM_GEPOSTET, 2));
    f.Destroy();
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(f.protokoll.empty());
}

TEST(Nachrichten, AbgeleiteteTabelleVorDerBasis) {
    TAbgeleitet f;
    ASSERT_TRUE(f.Create());
    f.SendMessage(WM_COMMAND, MAKEWPARAM(300, 0), 0);
    f.SendMessage(WM_GESENDET, 1);
    EXPECT_EQ(f.protokoll, (std::vector<std::string>{"befehl eigen", "gesendet"}));
}

// Timer ticks come on demand in tests; a refused timer gives 0.
TEST(Nachrichten, TimerTicktAufAnforderung) {
    // Ticks then come only from TimerTicken; the mode is switched back off at the end.
    TimerNurManuell(true);
    TProtokollFenster f;
    ASSERT_TRUE(f.Create());
    // A granted timer returns its own id.
    EXPECT_EQ(f.SetTimer(2, 60000), 2u);
    EXPECT_TRUE(TimerTicken(f, 2));
    EXPECT_TRUE(TimerTicken(f, 2));
    // Timer 1 was never set, so there is nothing to tick.
    EXPECT_FALSE(TimerTicken(f, 1));
    EXPECT_TRUE(f.KillTimer(2));
    // After KillTimer the id no longer ticks.
    EXPECT_FALSE(TimerTicken(f, 2));
    EXPECT_EQ(f.protokoll, (std::vector<std::string>{"timer 2", "timer 2"}));
    TimerVerweigern(true);
    // While refusal is on, SetTimer returns 0.
    EXPECT_EQ(f.SetTimer(100, 200), 0u);
    TimerVerweigern(false);
    TimerNurManuell(false);
}
