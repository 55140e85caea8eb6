// The glyph buttons OK and Abbruch of viruzo's small dialogs, and Hilfe where the dialog has
// a help topic.
#pragma once

#include "platform/qt/dialog.h"

void StandardKnoepfe(TDialog* dialog, bool hilfe = true);
