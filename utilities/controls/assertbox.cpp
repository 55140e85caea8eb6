#include "utilities/controls/assertbox.h"

#include "platform/kern/messagebox.h"

#include <cstdio>
#include <cstdlib>

void dbassert(const char* file, int line) {
    // The text has room for 79 characters; a longer one (a long file name) is cut there.
    char text[80];
    std::snprintf(text, sizeof text, "assertion failed! File: %s Zeile: %d", file ? file : "",
                  line);
    int antwort = MessageBox(nullptr, text, "Assert-Box", MB_ABORTRETRYIGNORE | MB_ICONEXCLAMATION);
    if (antwort == IDABORT) {
        std::abort();
    }
}
