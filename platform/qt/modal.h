// Whether this program shows a modal window now.
#pragma once

// Whether a modal dialog, form or message box of this program is open now.
bool ModalesFensterOffen();
