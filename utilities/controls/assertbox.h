// The reporting half of an assertion: the caller tests its condition and, when it fails,
// calls dbassert with its source file and line. The user may end the program or go on.
#pragma once

// Shows "assertion failed! File: <file> Zeile: <line>" (cut to 79 characters) with Abort,
// Retry and Ignore. Abort ends the process at once; Retry and Ignore return.
void dbassert(const char* file, int line);
