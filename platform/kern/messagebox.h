// The message box and notice interface that every deliverable calls, the model in the middle
// of a calculation too. The painting backend installs the window system's modal box behind it
// when the platform starts; tests install a hook that records what was shown and scripts the
// answer. With neither, a box answers with its default button at once.
#pragma once

#include "platform/kern/wintypes.h"

#include <functional>
#include <string>
#include <vector>

// Texts are Windows-1252.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);

struct TMessageBoxAufruf {
    HWND owner;
    std::string text;    // Windows-1252
    std::string caption; // Windows-1252
    UINT type;
};

// With a hook set, MessageBox calls it instead of showing anything and returns its answer.
// An empty function removes the hook. Returns the previous hook.
using TMessageBoxHaken = std::function<int(const TMessageBoxAufruf&)>;
TMessageBoxHaken SetMessageBoxHaken(TMessageBoxHaken haken);

// The box that shows a message to the user, called when no hook is set. Returns the previous
// one.
using TMessageBoxAnzeige = std::function<int(const TMessageBoxAufruf&)>;
TMessageBoxAnzeige SetMessageBoxAnzeige(TMessageBoxAnzeige anzeige);

// The answer a box gives when nobody can answer it: its default button.
int MessageBoxStandardAntwort(UINT type);

// The buttons of a box type in their order, with their answers and German labels (UTF-8).
struct TMessageBoxKnopf {
    int id;
    const char* text;
};
std::vector<TMessageBoxKnopf> MessageBoxKnoepfe(UINT type);

// Notices about a change under way (a file system without locks, say) are not shown from
// inside the change, where a box's event loop would run in the middle of a write: they wait
// here, and the program shows them once the change is done. The melder is told each time a
// notice starts waiting (the window system's platform posts VorgemerkteHinweiseZeigen to its
// event loop); without one the notices wait for a call of VorgemerkteHinweiseZeigen.
void HinweisVormerken(const char* text, const char* caption, UINT type);
// Shows the waiting notices in their order and forgets them.
void VorgemerkteHinweiseZeigen();
using THinweisMelder = std::function<void()>;
THinweisMelder SetHinweisMelder(THinweisMelder melder);
