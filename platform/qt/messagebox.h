// The message box that every deliverable calls. In a program it shows a modal box; tests
// install a hook that records what was shown and scripts the answer.
#pragma once

#include "platform/kern/wintypes.h"

#include <functional>
#include <string>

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
using TMessageBoxHook = std::function<int(const TMessageBoxAufruf&)>;
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook);

// The answer a box gives when nobody can answer it: its default button.
int MessageBoxStandardAntwort(UINT type);
