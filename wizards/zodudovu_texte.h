// zodudovu's string table, registered under the library's own module handle.
#pragma once

#include "platform/kern/wintypes.h"

#include <string>

namespace zodudovu {

// The module handle of zodudovu (for LoadString).
HINSTANCE Modul();
// Registers the table once; every start function calls it before it loads a text.
void TexteRegistrieren();
// Text `id` of zodudovu's table as Windows-1252; empty when there is none.
std::string Text(UINT id);

} // namespace zodudovu
