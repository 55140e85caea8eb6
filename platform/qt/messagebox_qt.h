// Private to the platform layer: the modal message box of the window system, which
// PlattformStarten installs behind MessageBox.
#pragma once

#include <string>

struct TMessageBoxAufruf;

// Shows the box and returns the button pressed; without a GUI application object the default
// button.
int QtMessageBox(const TMessageBoxAufruf& a);

// The box of a program that runs where nobody sees its windows (the offscreen platform): the
// caption and text go to standard error as one line, "Meldung „<caption>“: <text>", and the
// default button answers at once.
int MessageBoxOhneBildschirm(const TMessageBoxAufruf& a);

// The same for a modal dialog or form there: "Dialog „<caption>“: ohne Bildschirm abgebrochen"
// goes to standard error; the dialog's loop then ends it with Cancel.
void DialogOhneBildschirm(const std::string& caption);
