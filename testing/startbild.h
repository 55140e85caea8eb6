// The start picture of the test programs, for the installation test and for looking at them:
// with KV_STARTBILD set to a PNG path, the program writes its largest visible window there
// after KV_STARTBILD_MS milliseconds (3000 when not set), and beside it, in <picture>.txt, what
// it runs on ("name=value" a line: the program file, its data folder, every shared library it
// has loaded, and the program's own facts, StartAngabe), and ends, with exit code 0 when both
// were written. Called once the platform stands; without the variable nothing changes.
#pragma once

void StartbildVormerken();
