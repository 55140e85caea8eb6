// Help calls. A call names the help file and a topic; the suite's help files are in a format
// for which no viewer exists here, so a call for a topic tells the user that no help is
// available for it and reports failure.
#pragma once

#include "platform/kern/wintypes.h"

#include <functional>
#include <string>

enum : UINT {
    HELP_CONTEXT = 0x0001,
    HELP_QUIT = 0x0002,
    HELP_CONTENTS = 0x0003,
    HELP_HELPONHELP = 0x0004,
    HELP_FINDER = 0x000B,
};

// Returns true when help was shown (or, for HELP_QUIT, closed). File name Windows-1252.
bool WinHelp(HWND owner, const char* datei, UINT befehl, DWORD daten);

// Test seam: with a hook set, WinHelp calls it instead and returns its answer.
struct THilfeAufruf {
    HWND owner;
    std::string datei;
    UINT befehl;
    DWORD daten;
};
using THilfeHaken = std::function<bool(const THilfeAufruf&)>;
THilfeHaken SetHilfeHaken(THilfeHaken haken);
