// Private to the platform layer: the modal message box of the window system, which
// PlattformStarten installs behind MessageBox.
#pragma once

struct TMessageBoxAufruf;

// Shows the box and returns the button pressed; without a GUI application object the default
// button.
int QtMessageBox(const TMessageBoxAufruf& a);
