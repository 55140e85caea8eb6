/*
 * Drives the move lists and the drag dialog with mouse and key messages. It then checks the list
 * contents, the reports that reach the parent dialog, and the capture, timer, cursor and mark
 * state that remain. TListenDialog hosts both kinds of move list and records their reports, and
 * TZiehDialog does the same for a drag between two lists. Fuellen and Inhalt set and read list
 * contents, and Ziehen plays one press, optional Ctrl, move and release. The plain move list and
 * the drag dialog post their reports, so each test pumps waiting messages before comparing them.
 */
#include "platform/qt/anwendung.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"
#include "utilities/controls/dragdrop.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// No sort style, so entries keep the order Fuellen adds them in.
constexpr DWORD kListe = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
// Control ids 101 and 102 are bound by TListenDialog's constructor to the plain and the materials
// move list.
const TSteuerVorlage kSteuer[] = {
    {"LISTBOX", 101, "", 5, 5, 90, 120, kListe},
    {"LISTBOX", 102, "", 100, 5, 90, 120, kListe},
    {"BUTTON", IDOK, "OK", 200, 5, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kVorlage = {
    950, "Listen", 0, 0, 250, 130, "MS Sans Serif", 8, WS_CAPTION, kSteuer, std::size(kSteuer)};

// One report as received: message, wParam, and the low and high words of lParam. The defaulted ==
// serves EXPECT_EQ, and operator<< lets failures print it.
struct TMeldung {
    UINT msg;
    WPARAM w;
    int alt;
    int neu;
    bool operator==(const TMeldung&) const = default;
};

std::ostream& operator<<(std::ostream& o, const TMeldung& m) {
    return o << "{" << m.msg << ", " << m.w << ", " << m.alt << ", " << m.neu << "}";
}

// Both kinds of move lists in one dialog that records what they report.
class TListenDialog : public TDialog {
public:
    TListenDialog() : TDialog(nullptr, kVorlage) {
        // Both lists are created with notifyParent true, so their reports reach this dialog.
        liste = new TMoveListBox(this, 101, nullptr, 0, true);
        baustoffe = new TBaustoffMoveListBox(this, 102, nullptr, 0, true);
    }
    TMoveListBox* liste;
    TBaustoffMoveListBox* baustoffe;
    std::vector<TMeldung> meldungen;
    int auswahlMeldungen = 0;

    LRESULT EvVerschoben(WPARAM w, LPARAM l) {
        meldungen.push_back({WM_LISTE_VERSCHOBEN, w, LOWORD(l), HIWORD(l)});
        return 0;
    }
    LRESULT EvAuswahl(WPARAM, LPARAM) {
        ++auswahlMeldungen;
        return 0;
    }

protected:
    bool Find(TEreignis& e) override {
        // Built once. Messages not in the table fall through to TDialog::Find.
        static const TAntworten<TListenDialog> t =
            TAntworten<TListenDialog>()
                .Nachricht(WM_LISTE_VERSCHOBEN, &TListenDialog::EvVerschoben)
                .Nachricht(WM_LISTE_AUSWAHL, &TListenDialog::EvAuswahl);
        return t.Suchen(this, e) || TDialog::Find(e);
    }
};

void Fuellen(TListBox& l, const std::vector<std::string>& eintraege) {
    l.ClearList();
    for (const auto& e : eintraege) {
        l.AddString(e.c_str());
    }
    // Each case starts with no selection, so a press that selects an entry also sends
    // WM_LISTE_AUSWAHL.
    l.SetSelIndex(-1);
}

std::vector<std::string> Inhalt(const TListBox& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.GetCount(); ++i) {
        r.push_back(l.GetStringText(i));
    }
    return r;
}

// Press on entry `von`, move to the upper half of row `vor` (the mark goes before it),
// release; with Ctrl held when strg.
void Ziehen(TListBox& l, int von, int vor, bool strg) {
    int h = l.GetItemHeight(0);
    // The press hits the middle of row von. The move lands one pixel into row vor, in its upper
    // half, so the bar goes before vor. That point is outside the start zone unless vor equals
    // von.
    l.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, von * h + h / 2));
    if (strg) {
        // Ctrl goes down after the press and up after the release, so the copy flag is set when
        // the drop is processed.
        l.SendMessage(WM_KEYDOWN, VK_CONTROL, 1);
    }
    l.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, vor * h + 1));
    l.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, vor * h + 1));
    if (strg) {
        l.SendMessage(WM_KEYUP, VK_CONTROL, 1);
    }
}

using Liste = std::vector<std::string>;

// baustoff picks the materials list, von and vor are rows as in Ziehen, and the two vectors are
// the expected content and reports.
struct Fall {
    bool baustoff;
    int von, vor;
    bool strg;
    Liste ergebnis;
    std::vector<TMeldung> meldungen;
};

} // namespace

TEST(ListenUmordnen, VerschiebenKopierenUndFesteRaender) {
    const Liste abcd = {"A", "B", "C", "D"};
    const Liste iabo = {"In", "A", "B", "Out"};
    // Traced for the plain list: case 3 has drag 0 and bar before row 1, which is directly below
    // the entry, so nothing changes. Case 5 gives r = min(4, 4) = 4; B is taken out and inserted
    // at 3, giving A,C,D,B. For the materials list: drag 2 before 1 gives r 1; B is taken out and
    // inserted at 1. Before row 0 or after row 4 is rejected, and rows 0 and 3 only select.
    const Fall faelle[] = {
        {false, 0, 3, false, {"B", "C", "A", "D"}, {{2304, 1, 0, 3}}},
        {false, 3, 0, false, {"D", "A", "B", "C"}, {{2304, 1, 3, 0}}},
        {false, 0, 1, false, abcd, {}}, // right below itself
        {false, 2, 1, false, {"A", "C", "B", "D"}, {{2304, 1, 2, 1}}},
        {false, 1, 4, false, {"A", "C", "D", "B"}, {{2304, 1, 1, 4}}}, // after the last
        {false, 0, 3, true, {"A", "B", "C", "A", "D"}, {{2304, 2, 0, 3}}},
        {true, 1, 3, false, {"In", "B", "A", "Out"}, {{2304, 1, 1, 3}}},
        {true, 2, 1, false, {"In", "B", "A", "Out"}, {{2304, 1, 2, 1}}},
        {true, 1, 3, true, {"In", "A", "B", "A", "Out"}, {{2304, 2, 1, 3}}},
        {true, 2, 0, false, iabo, {}}, // before the first
        {true, 1, 4, false, iabo, {}}, // after the last
        {true, 0, 2, false, iabo, {}}, // the first starts no drag
        {true, 3, 1, false, iabo, {}}, // nor the last
    };
    TListenDialog dlg;
    ASSERT_TRUE(dlg.Create());
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << nr++);
        // The cast gives both branches of the conditional one type.
        TListBox& l = f.baustoff ? static_cast<TListBox&>(*dlg.baustoffe) : *dlg.liste;
        Fuellen(l, f.baustoff ? iabo : abcd);
        dlg.meldungen.clear();
        Ziehen(l, f.von, f.vor, f.strg);
        // The plain list posts its report, so it arrives only once waiting messages are delivered.
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(Inhalt(l), f.ergebnis);
        EXPECT_EQ(dlg.meldungen, f.meldungen);
        // After every case no drag is tracked on the plain list and no window holds the capture.
        EXPECT_FALSE(dlg.liste->Verfolgt());
        EXPECT_EQ(TWindow::GetCapture(), nullptr);
        if (!f.meldungen.empty()) {
            // The moved entry is selected at its new place.
            EXPECT_EQ(l.GetStringText(l.GetSelIndex()), (f.baustoff ? iabo : abcd)[f.von]);
        }
    }
}

// A press and release within the start zone only selects (2306 when the selection changed);
// a press below the last entry drags nothing.
TEST(ListenUmordnen, KlickOhneZiehenWaehltNur) {
    TListenDialog dlg;
    ASSERT_TRUE(dlg.Create());
    TMoveListBox& l = *dlg.liste;
    Fuellen(l, {"A", "B", "C"});
    int h = l.GetItemHeight(0);
    l.SetSelIndex(1);
    // Press on the already selected row 1, then move one pixel, still inside the start zone: no
    // drag and no selection report.
    l.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, h + h / 2));
    l.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, h + h / 2 + 1));
    l.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, h + h / 2 + 1));
    EXPECT_EQ(dlg.auswahlMeldungen, 0);
    // Row 2 differs from the prior selection 1, so the release reports once; without a drag the
    // press's selection stays.
    l.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 2 * h + 2));
    l.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 2 * h + 2));
    EXPECT_EQ(dlg.auswahlMeldungen, 1);
    EXPECT_EQ(l.GetSelIndex(), 2);
    // Below the last entry: no drag, so nothing can be taken out and lost.
    l.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6 * h + 2));
    EXPECT_FALSE(l.Verfolgt());
    l.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 1));
    l.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 1));
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(Inhalt(l), (Liste{"A", "B", "C"}));
    EXPECT_TRUE(dlg.meldungen.empty());
}

// Held below the list, each timer tick scrolls one entry and puts the mark at the bottom
// edge; the entry lands before the first row below the visible ones.
TEST(ListenUmordnen, AutomatischesRollenUnterhalbDerListe) {
    // The scroll timer is driven here by TimerTicken with its id 100, and the setting is switched
    // back at the end.
    TimerNurManuell(true);
    TListenDialog dlg;
    ASSERT_TRUE(dlg.Create());
    TMoveListBox& l = *dlg.liste;
    Liste viele;
    for (int i = 0; i < 30; ++i) {
        viele.push_back("E" + std::to_string(i));
    }
    Fuellen(l, viele);
    int h = l.GetItemHeight(0);
    int sichtbar = l.GetClientRect().Height() / h;
    // More entries than visible rows, so the tick has rows left to scroll down to.
    ASSERT_LT(sichtbar, 29);
    l.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, h / 2));
    // Twenty pixels below the client area: the drag starts, but no bar is placed until the tick.
    l.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, l.GetClientRect().bottom + 20));
    ASSERT_TRUE(l.Zieht());
    // One tick moves the top index from 0 to 1 and puts the bar at the bottom edge, sichtbar × h.
    EXPECT_TRUE(TimerTicken(l, 100));
    EXPECT_EQ(l.GetTopIndex(), 1);
    EXPECT_EQ(l.Markenzeile(), sichtbar * h);
    EXPECT_TRUE(l.BalkenSichtbar(sichtbar * h));
    l.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, l.GetClientRect().bottom + 20));
    EXPECT_FALSE(l.TimerLaeuft(100));
    TApplication::PumpWaitingMessages();
    ASSERT_EQ(dlg.meldungen.size(), 1u);
    // With top index 1 the bar's row gives r = sichtbar + 1. E0 is taken out and inserted at
    // sichtbar, so E1 becomes the first entry.
    EXPECT_EQ(dlg.meldungen[0], (TMeldung{2304, 1, 0, sichtbar + 1}));
    EXPECT_EQ(l.GetStringText(sichtbar), "E0");
    EXPECT_EQ(l.GetStringText(0), "E1");
    EXPECT_FALSE(l.BalkenSichtbar(sichtbar * h));
    TimerNurManuell(false);
}

TEST(ListenUmordnen, OhneTimerMeldungUndKeinZiehen) {
    TListenDialog dlg;
    ASSERT_TRUE(dlg.Create());
    Fuellen(*dlg.liste, {"A", "B"});
    TMessageBoxProtokoll boxen;
    // With the timer refused, the press shows one message box whose caption equals its text. No
    // tracking starts, so the release changes nothing.
    TimerVerweigern(true);
    Ziehen(*dlg.liste, 0, 2, false);
    TimerVerweigern(false);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text, Utf8NachAnsi("Kein Windows Timer mehr verfügbar"));
    EXPECT_EQ(boxen.Aufrufe()[0].caption, boxen.Aufrufe()[0].text);
    EXPECT_EQ(Inhalt(*dlg.liste), (Liste{"A", "B"}));
}

// The same drag with the mouse as the screen delivers it.
TEST(ListenUmordnen, MitDerMausUeberDenBildschirm) {
    TListenDialog dlg;
    ASSERT_TRUE(dlg.Create());
    TMoveListBox& l = *dlg.liste;
    Fuellen(l, {"A", "B", "C", "D"});
    int h = l.GetItemHeight(0);
    BildschirmEingabe(l, WM_LBUTTONDOWN, MK_LBUTTON, TPoint(5, h / 2));
    EXPECT_TRUE(l.Verfolgt());
    EXPECT_EQ(TWindow::GetCapture(), &l);
    // Three-pixel steps cross the edge of the start zone and the upper halves of several rows. The
    // last move, one pixel into row 3, leaves the bar at 3h.
    for (int y = h / 2; y <= 3 * h + 1; y += 3) {
        BildschirmEingabe(l, WM_MOUSEMOVE, MK_LBUTTON, TPoint(5, y));
    }
    BildschirmEingabe(l, WM_MOUSEMOVE, MK_LBUTTON, TPoint(5, 3 * h + 1));
    EXPECT_EQ(l.Markenzeile(), 3 * h);
    EXPECT_EQ(l.GetCursorId(), IDC_VERSCHIEBEN);
    BildschirmEingabe(l, WM_LBUTTONUP, 0, TPoint(5, 3 * h + 1));
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(Inhalt(l), (Liste{"B", "C", "A", "D"}));
    // A ends up at index 2 and is selected there.
    EXPECT_EQ(l.GetSelIndex(), 2);
    EXPECT_EQ(l.GetCursorId(), IDC_ARROW);
    EXPECT_EQ(dlg.meldungen, (std::vector<TMeldung>{{2304, 1, 0, 3}}));
}

namespace {

const TSteuerVorlage kZiehSteuer[] = {
    {"LISTBOX", 201, "", 5, 5, 80, 100, kListe},
    {"LISTBOX", 202, "", 100, 5, 80, 100, kListe},
};
// Registered in the test because TZiehDialog opens the dialog by id 961.
const TDialogVorlage kZiehVorlage = {961,
                                     "Ziehen",
                                     0,
                                     0,
                                     200,
                                     120,
                                     "MS Sans Serif",
                                     8,
                                     WS_CAPTION,
                                     kZiehSteuer,
                                     std::size(kZiehSteuer)};

class TZiehDialog : public TDragDialog {
public:
    // The three cursor ids are for over the source, over the target and elsewhere; the test checks
    // the first two.
    TZiehDialog() : TDragDialog(nullptr, 961, nullptr, 24101, 24103, 24104) {
        // Quelle and Ziel are set here, before the dialog is created, as TDragDialog requires.
        Quelle = new TNotifyListBox(this, 201);
        Ziel = new TNotifyListBox(this, 202);
    }
    TNotifyListBox* Q() { return Quelle; }
    TNotifyListBox* Z() { return Ziel; }
    std::vector<TMeldung> meldungen;
    LRESULT EvAbgelegt(WPARAM w, LPARAM l) {
        meldungen.push_back({WM_LISTE_ABGELEGT, w, LOWORD(l), HIWORD(l)});
        return 0;
    }

protected:
    bool Find(TEreignis& e) override {
        static const TAntworten<TZiehDialog> t =
            TAntworten<TZiehDialog>().Nachricht(WM_LISTE_ABGELEGT, &TZiehDialog::EvAbgelegt);
        return t.Suchen(this, e) || TDragDialog::Find(e);
    }
};

// A point of a list in the dialog's client coordinates.
TPoint ImDialog(TDialog& d, TListBox& l, int x, int y) {
    TPoint p(x, y);
    // TDragDialog's handlers take points in the dialog's client coordinates.
    l.MapWindowPoints(&d, &p, 1);
    return p;
}

} // namespace

// Dragged from the source into the target list, the dialog learns the source's selected
// entry and the target row; released elsewhere, the target gets its selection back.
TEST(ZiehDialog, AblegenInDerZiellisteUndDaneben) {
    DialogVorlageRegistrieren(nullptr, kZiehVorlage);
    TZiehDialog dlg;
    ASSERT_TRUE(dlg.Create());
    Fuellen(*dlg.Q(), {"a", "b", "c"});
    Fuellen(*dlg.Z(), {"x", "y", "z", "w"});
    dlg.Z()->SetSelIndex(0);
    int h = dlg.Q()->GetItemHeight(0);

    // The press on the source list selects its entry and reaches the dialog.
    dlg.Q()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, h + h / 2));
    EXPECT_EQ(dlg.Q()->GetSelIndex(), 1);
    ASSERT_TRUE(dlg.Zieht());
    TPoint ueber = ImDialog(dlg, *dlg.Z(), 5, 2 * h + 2);
    dlg.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ueber.x, ueber.y));
    // Row 2 under the mouse, with four entries, so the cap at index 3 does not apply.
    EXPECT_EQ(dlg.Z()->GetSelIndex(), 2);
    EXPECT_EQ(dlg.GetCursorId(), 24103);
    dlg.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ueber.x, ueber.y));
    TApplication::PumpWaitingMessages();
    // Source selection 1 and target row 2, posted, hence the pump before the check.
    EXPECT_EQ(dlg.meldungen, (std::vector<TMeldung>{{2305, 1, 1, 2}}));
    EXPECT_FALSE(dlg.Zieht());

    // Released outside the target list: no report, the target's old selection is back.
    dlg.meldungen.clear();
    dlg.Z()->SetSelIndex(3);
    dlg.Q()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, h / 2));
    dlg.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ueber.x, ueber.y));
    // The move over the target changed its selection from 3 to 2; the release over the source
    // restores 3.
    EXPECT_EQ(dlg.Z()->GetSelIndex(), 2);
    TPoint daneben = ImDialog(dlg, *dlg.Q(), 5, 2 * h + 2);
    dlg.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(daneben.x, daneben.y));
    EXPECT_EQ(dlg.GetCursorId(), 24101);
    dlg.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(daneben.x, daneben.y));
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(dlg.meldungen.empty());
    EXPECT_EQ(dlg.Z()->GetSelIndex(), 3);

    // A target with fewer than two entries keeps its selection under the mouse.
    Fuellen(*dlg.Z(), {"x"});
    dlg.Z()->SetSelIndex(0);
    dlg.Q()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, h / 2));
    TPoint leer = ImDialog(dlg, *dlg.Z(), 5, 3 * h + 2);
    dlg.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(leer.x, leer.y));
    // One entry leaves nothing to cap to but index 0, so the selection stays put. The release
    // still reports row min(0, 3) = 0, with source row 0.
    EXPECT_EQ(dlg.Z()->GetSelIndex(), 0);
    dlg.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(leer.x, leer.y));
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(dlg.meldungen, (std::vector<TMeldung>{{2305, 1, 0, 0}}));
}

// Cancel mode ends a drag without moving anything; Ctrl shows the copy cursor while held.
TEST(ListenUmordnen, AbbruchUndStrgCursor) {
    TimerNurManuell(true);
    TListenDialog dlg;
    ASSERT_TRUE(dlg.Create());
    TMoveListBox& l = *dlg.liste;
    Fuellen(l, {"A", "B", "C", "D"});
    int h = l.GetItemHeight(0);
    l.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, h / 2));
    // Two rows down leaves the start zone and sets the bar at 2h.
    l.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 2 * h + 1));
    EXPECT_EQ(l.GetCursorId(), IDC_VERSCHIEBEN);
    l.SendMessage(WM_KEYDOWN, VK_CONTROL, 1);
    EXPECT_EQ(l.GetCursorId(), IDC_KOPIEREN);
    l.SendMessage(WM_KEYUP, VK_CONTROL, 1);
    // The move cursor noted at Ctrl's press comes back at its release.
    EXPECT_EQ(l.GetCursorId(), IDC_VERSCHIEBEN);
    EXPECT_TRUE(l.BalkenSichtbar(2 * h));
    // Cancel mode ends the drag without a drop: the timer is killed, the capture released, the bar
    // erased and the arrow restored.
    l.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(l.Verfolgt());
    EXPECT_FALSE(l.Zieht());
    EXPECT_FALSE(l.TimerLaeuft(100));
    EXPECT_FALSE(l.BalkenSichtbar(2 * h));
    EXPECT_EQ(TWindow::GetCapture(), nullptr);
    EXPECT_EQ(l.GetCursorId(), IDC_ARROW);
    // No tracking remains, so this release is only default processing and nothing moves.
    l.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 2 * h + 1));
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(Inhalt(l), (Liste{"A", "B", "C", "D"}));
    EXPECT_TRUE(dlg.meldungen.empty());
    TimerNurManuell(false);
}
