// The manager composes its texts in its own code (UTF-8 in the source); the forms and message
// boxes take Windows-1252.
#pragma once

#include "platform/kern/text.h"

#include <string>

inline std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}
