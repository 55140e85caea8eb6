// The test program is driven from outside: with KV_TEST_SKRIPT naming a file,
// the program runs its lines one by one once it is first ready for input, the user's clicks
// given to the window system as the screen gives them. Without the variable nothing changes.
//
// One step a line, the words separated by blanks, the text of the last word to the end of
// the line (UTF-8):
//   befehl <n>          the menu command n on the main window
//   klick <id>          a left click into the middle of the control with this id
//   zeile <id> <name>   a left click on the row of the list <id> whose first cell is name
//   text <id> <text>    the edit's text
//   melde <datei>       creates the file (empty)
//   warte <datei>       waits until the file exists
//   dialog              the lines up to "." are for the modal dialog the step before opened,
//                       run while it is open; a dialog the block leaves open, or one without
//                       a block, ends with Cancel
//   ende                ends the program through its exit command
// Message boxes are answered as with KV_TEST_ANTWORTEN. A step that cannot be done writes
// "skript|<line>|fehlt" to KV_TEST_PROTOKOLL (when set) and ends the program.
#pragma once

class TWindow;

// Starts the script on the first call, when the variable is set; later calls do nothing.
void TestSkriptStarten(TWindow* hauptfenster);
