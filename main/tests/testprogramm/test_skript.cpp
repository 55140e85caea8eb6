/*
 * Runs a test script from the KV_TEST_SKRIPT file against the live program. TestSkriptStarten
 * parses the lines once into steps and creates a hidden child of the main window whose timer walks
 * them. Each tick runs at most one ordinary step through Ausfuehren, which finds the target
 * control below the active MDI child or the main window and feeds it synthetic clicks, text or
 * commands. A modal-dialog hook set by Starten runs the block after a "dialog" line against the
 * dialog that opened, sharing the step index naechster_. A failing step logs itself and ends the
 * program through the posted exit command.
 */
#include "main/tests/testprogramm/test_skript.h"

#include "platform/baumliste/sfttree.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/qt/steuer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Timer id and interval for SetTimer; kBeenden is the WM_COMMAND id posted to end the program.
constexpr UINT kSchrittTimer = 1;
constexpr UINT kSchrittAbstand = 50;
constexpr UINT kBeenden = 24310;

struct TSchritt {
    std::string befehl;
    std::string zeile;
    std::vector<std::string> worte; // after the command; the last one to the end of the line
};

// The words of a line: the command, then at most `anzahl` words, the last one the rest.
TSchritt Zerlegen(const std::string& zeile) {
    TSchritt s;
    s.zeile = zeile;
    std::istringstream ein(zeile);
    ein >> s.befehl;
    // Only "zeile" and "text" split off an id before the rest of the line: "zeile 1001 Mein
    // Projekt" gives worte {"1001", "Mein Projekt"}, while "melde a b" keeps "a b" whole as one
    // word.
    const int anzahl = s.befehl == "zeile" || s.befehl == "text" ? 2 : 1;
    for (int i = 0; i < anzahl; ++i) {
        std::string wort;
        if (i + 1 == anzahl) {
            std::getline(ein >> std::ws, wort);
        } else {
            ein >> wort;
        }
        // A missing word is not stored, so worte may hold fewer entries; callers check its size.
        if (!wort.empty()) {
            s.worte.push_back(wort);
        }
    }
    return s;
}

// The visible control with this id below the window, depth first.
TWindow* Suchen(TWindow* w, int id) {
    // An invisible or destroyed window hides its whole subtree; a matching child that is hidden is
    // skipped, but its own children are still searched.
    if (!w || !w->IsWindow() || !w->IsWindowVisible()) {
        return nullptr;
    }
    for (TWindow* k : w->GetChildren()) {
        if (k->GetId() == id && k->IsWindow() && k->IsWindowVisible()) {
            return k;
        }
        if (TWindow* t = Suchen(k, id)) {
            return t;
        }
    }
    return nullptr;
}

// A press with the left button held followed by a release, both at the same point p of w.
void Klicken(TWindow& w, const TPoint& p) {
    BildschirmEingabe(w, WM_LBUTTONDOWN, MK_LBUTTON, p);
    BildschirmEingabe(w, WM_LBUTTONUP, 0, p);
}

class TSkriptFenster : public TWindow {
public:
    TSkriptFenster(TWindow* haupt, std::vector<TSchritt> schritte)
        : TWindow(haupt), haupt_(haupt), schritte_(std::move(schritte)) {
        // Read once here; an empty path means failures are not logged.
        if (const char* p = std::getenv("KV_TEST_PROTOKOLL")) {
            protokoll_ = p;
        }
        Attr.Style = WS_CHILD; // hidden
    }
    ~TSkriptFenster() override {
        // Replaces the hook that captures this, so no later modal dialog calls into a destroyed
        // window.
        SetModalHaken([](TDialog&) {});
    }

    void Starten() {
        // From here on every modal dialog passes through Dialog, and the timer drives the ordinary
        // steps.
        SetModalHaken([this](TDialog& d) { Dialog(d); });
        SetTimer(kSchrittTimer, kSchrittAbstand);
    }

    bool Find(TEreignis& e) override {
        if (e.msg == WM_TIMER && e.wParam == kSchrittTimer) {
            // A message that is only being checked is claimed but does not advance the script.
            if (!e.nurPruefen) {
                Weiter();
            }
            e.ergebnis = 0;
            return true;
        }
        return TWindow::Find(e);
    }

private:
    void Weiter() {
        // A tick that arrives while a step is still running, for instance from a modal loop
        // started inside it, returns at once so steps never nest.
        if (laeuft_) {
            return;
        }
        laeuft_ = true;
        while (naechster_ < schritte_.size() && !fertig_) {
            const TSchritt& s = schritte_[naechster_];
            if (s.befehl == "warte") {
                struct stat st {};
                // A "warte" whose file is absent breaks without advancing, so the same step is
                // retried next tick; several "warte" steps whose files exist pass within one tick.
                if (s.worte.empty() || ::stat(s.worte[0].c_str(), &st) != 0) {
                    break;
                }
                ++naechster_;
                continue;
            }
            // The index moves on before running, so Dialog, called when this step's dialog opens,
            // finds the following "dialog" line as next.
            ++naechster_;
            if (!Ausfuehren(s, haupt_)) {
                Fehlt(s);
            }
            // One step a tick: what the step started settles first.
            break;
        }
        // The timer stops only once every line is consumed; after fertig_ it keeps ticking, but
        // each tick does nothing.
        if (naechster_ >= schritte_.size()) {
            KillTimer(kSchrittTimer);
        }
        laeuft_ = false;
    }

    // The block of the modal dialog now open.
    void Dialog(TDialog& d) {
        // A dialog opened without a "dialog" line next is left alone, and the script does not
        // move.
        if (naechster_ >= schritte_.size() || schritte_[naechster_].befehl != "dialog") {
            return;
        }
        ++naechster_;
        // The block's lines run at once against the dialog, with d as the search root, until ".",
        // the end of the script or a failure that sets fertig_.
        while (naechster_ < schritte_.size() && !fertig_) {
            const TSchritt& s = schritte_[naechster_++];
            if (s.befehl == ".") {
                return;
            }
            if (!Ausfuehren(s, &d)) {
                Fehlt(s);
            }
        }
    }

    bool Ausfuehren(const TSchritt& s, TWindow* wurzel) {
        // Commands without an id use 0, and atoi also gives 0 for non-numeric text.
        const int id = s.worte.empty() ? 0 : std::atoi(s.worte[0].c_str());
        if (s.befehl == "befehl") {
            // The command is only posted, so its effect, such as an opened dialog, comes after
            // this tick; the result is whether posting succeeded.
            return haupt_->PostMessage(WM_COMMAND, WPARAM(id), 0);
        }
        if (s.befehl == "melde") {
            // Creates or empties the named file; a missing name counts as failure.
            return !s.worte.empty() && std::ofstream(s.worte[0]).good();
        }
        if (s.befehl == "ende") {
            fertig_ = true;
            return haupt_->PostMessage(WM_COMMAND, kBeenden, 0);
        }
        // Reaching a "dialog" line here means the step before opened no modal dialog, since Dialog
        // would have taken it. The block through "." is skipped, and false lets Fehlt end the run.
        if (s.befehl == "dialog") {
            // The step before opened no dialog: its block is skipped.
            while (naechster_ < schritte_.size() && schritte_[naechster_++].befehl != ".") {
            }
            return false;
        }
        // Outside a dialog: the window the user works in, the active one.
        if (wurzel == haupt_) {
            // Inside a dialog the root stays the dialog. From the main window the search starts at
            // the active MDI child when there is one.
            if (auto* rahmen = dynamic_cast<TMDIFrame*>(haupt_); rahmen && rahmen->GetMDIClient()) {
                if (TWindow* aktiv = rahmen->GetMDIClient()->GetActiveMDIChild()) {
                    wurzel = aktiv;
                }
            }
        }
        TWindow* w = Suchen(wurzel, id);
        if (!w) {
            return false;
        }
        if (s.befehl == "klick") {
            const TRect r = w->GetClientRect();
            // Clicks the centre of the client area: a rect from 0,0 to 80,24 gives (40,12).
            Klicken(*w, TPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
            return true;
        }
        if (s.befehl == "text" && s.worte.size() == 2) {
            // The script is UTF-8, and the control receives the text converted by Utf8NachAnsi.
            w->SetWindowText(Utf8NachAnsi(s.worte[1]).c_str());
            return true;
        }
        if (s.befehl == "zeile" && s.worte.size() == 2) {
            auto* liste = dynamic_cast<TSftTree*>(w);
            if (!liste) {
                return false;
            }
            const std::string name = Utf8NachAnsi(s.worte[1]);
            for (int z = 0; z < liste->Zeilenzahl(); ++z) {
                TRect r;
                if (liste->ZellText(z, 0) == name && liste->ZellRechteck(z, 0, r)) {
                    // Aims 20 pixels into the row's first cell and 4 below its top, kept inside
                    // the cell: a cell from left 0 to right 10 gives x = 9.
                    Klicken(*liste, TPoint(std::min(r.left + 20, r.right - 1), r.top + 4));
                    return true;
                }
            }
        }
        // Unknown commands, a list without a matching row, and "text" or "zeile" lines lacking
        // their second word all end here as failures.
        return false;
    }

    // Any failure ends the whole run: the line is logged as "skript|<line>|fehlt" and the exit
    // command is posted.
    void Fehlt(const TSchritt& s) {
        if (!protokoll_.empty()) {
            std::ofstream(protokoll_, std::ios::app) << "skript|" << s.zeile << "|fehlt\n";
        }
        fertig_ = true;
        haupt_->PostMessage(WM_COMMAND, kBeenden, 0);
    }

    TWindow* haupt_;
    std::vector<TSchritt> schritte_;
    // Index of the next unrun line, shared by Weiter, Dialog and the block skipping in Ausfuehren.
    std::size_t naechster_ = 0;
    std::string protokoll_;
    // laeuft_ guards Weiter against re-entry; fertig_ is set by "ende" or a failure and stops both
    // loops.
    bool laeuft_ = false;
    bool fertig_ = false;
};

} // namespace

void TestSkriptStarten(TWindow* hauptfenster) {
    // Set only after the checks pass, so the first call that has both a file name and a window
    // starts the script, and every later call returns early.
    static bool gestartet = false;
    const char* datei = std::getenv("KV_TEST_SKRIPT");
    if (gestartet || !datei || !hauptfenster) {
        return;
    }
    gestartet = true;
    // An unreadable file gives no steps, and the window stops its timer on the first tick.
    std::ifstream ein(datei);
    std::vector<TSchritt> schritte;
    for (std::string zeile; std::getline(ein, zeile);) {
        if (!zeile.empty()) {
            schritte.push_back(Zerlegen(zeile));
        }
    }
    // A hidden window only to carry the timer, owned by the main window.
    auto* fenster = new TSkriptFenster(hauptfenster, std::move(schritte));
    // The window is created before Starten so the timer has a window to run on.
    fenster->Create();
    fenster->Starten();
}
