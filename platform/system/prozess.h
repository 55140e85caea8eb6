// Processes the suite starts and the messages between the suite's running programs.
//
// Every started child is reaped as soon as it ends, whether or not anybody asks for it and
// also after its object is gone, so that no ended program stays behind as a zombie.
//
// A child is started from a program path and an argument list (never through a shell), in the
// caller's environment and folder. Its liveness comes from the child object itself, so that a
// recycled process id is never mistaken for it. "Ready for input" is announced by the child
// once its message loop first runs idle; the parent can wait for that, and the wait ends too
// when the child dies first.
//
// Messages between programs: every program of the suite listens on its own local socket in a
// private folder of the user's runtime directory. A broadcast goes to the sender's own
// top-level windows directly and to every other program over its socket; the sender waits
// until each receiver has run its handlers and acknowledged, or has been silent too long. A
// receiver that ends (or is gone) counts as handled. Only the suite's own message numbers and the
// names the receiver has registered are taken; anything else on a socket is dropped.
#pragma once

#include "platform/kern/wintypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr DWORD STILL_ACTIVE = 259;

class TProzess {
public:
    TProzess();
    ~TProzess(); // the child keeps running, and is reaped when it ends
    TProzess(const TProzess&) = delete;
    TProzess& operator=(const TProzess&) = delete;

    // Starts the program with these arguments, each passed as one argument, byte for byte as
    // the file functions take paths. False when the program could not be started.
    bool Starten(const std::string& programm, const std::vector<std::string>& argumente);
    // True while the child runs.
    bool Laeuft();
    // STILL_ACTIVE while it runs, else its exit code (a killed child: 1).
    DWORD ExitCode();
    long Pid() const;
    // Waits until the child reports that it is ready for input (true) or has ended (false).
    // millisekunden < 0: no limit.
    bool WartenBisBereit(int millisekunden = -1);
    // Waits until the child has ended (true) or the time is over.
    bool WartenBisEnde(int millisekunden = -1);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Called by a started program once its loop is first idle (the application object does it):
// tells the parent that waits in WartenBisBereit. Only the first call does anything.
void ProzessBereitMelden();

// The message number of a name, the same for the same name during the run (0xC000..0xFFFF).
UINT RegisterWindowMessage(const char* name);

// The fixed numbers the suite's programs send each other.
inline constexpr UINT WM_KV_VERWALTUNG_NACH_VORN = 0xD089;
inline constexpr UINT WM_KV_BESCHREIBUNG_NEU = 0xD090;
inline constexpr UINT WM_KV_SCHALLSCHUTZ = 0xD08A;

#define HWND_BROADCAST (reinterpret_cast<HWND>(std::uintptr_t(0xFFFF)))

// Starts listening for the messages of the other programs; name is the program's name (for
// the socket's name only). True when listening. Programs call it once at start.
bool BusStarten(const char* programm);
void BusBeenden();

// Receivers of this program besides its top-level windows (e.g. forms that are no window
// objects). The result of the last receiver is the message's result.
using TBusEmpfaenger = std::function<LRESULT(UINT msg, WPARAM wParam, LPARAM lParam)>;
int BusEmpfaengerHinzufuegen(TBusEmpfaenger empfaenger);
void BusEmpfaengerEntfernen(int nummer);

// HWND_BROADCAST: this program's top-level windows, then every other program of the suite of
// this user, each waited for until handled. Another window: SendMessage to it. The suite's
// programs only take the fixed numbers above and registered names; a broadcast of anything
// else reaches only this program's windows.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The folder of the sockets (mode 0700, the user's own): in the runtime directory, or without
// one in $TMPDIR (or /tmp)/kolviren-<uid> when that is the user's alone (mode 0700), else in a
// private folder under the user's home. Empty when none of these is safe.
std::string BusVerzeichnis();

// Removes this program's socket file; for a program that ends without returning from main.
void BusDateiEntfernen();

// Silence after which a receiver counts as not answering, in milliseconds. A receiver whose
// handler still runs (asking its user, say) tells so every half second.
inline constexpr int kBusStilleFrist = 10000;

enum class TZustellung {
    Erledigt,        // handled (or the receiver ended in its handler)
    NichtErreichbar, // no such program of the suite is running
    KeineAntwort,    // it did not answer in time
};
struct TZustellErgebnis {
    TZustellung zustand;
    LRESULT ergebnis;
};
// Sends a message of the suite only to the program with this process id (one that this
// program started, say) and waits for its answer, limited by `stille` as above.
TZustellErgebnis AnProzessSenden(long pid, UINT msg, WPARAM wParam, LPARAM lParam,
                                 int stille = kBusStilleFrist);
