// Building blocks of the smaller wizard forms: labels, numeric edits with their checks, check
// boxes, radio buttons and buttons placed at given positions. Texts are UTF-8 source text and
// converted to Windows-1252 here.
#pragma once

#include "platform/formulare/formular.h"

#include <string>

namespace zodudovu {

formulare::TLabel* Beschriftung(formulare::TComponent* owner, formulare::TWinControl* parent, int x,
                                int y, int w, const char* text, bool fett = false, int h = 17);
// A page with a hidden tab and a bold title.
formulare::TTabSheet* Seite(formulare::TComponent* owner, formulare::TPageControl* pc,
                            const char* name, const char* caption, const char* titel);
// A numeric edit: every change runs the character filter, leaving it the range check with
// [min, max] (its message names the quantity `groesse`, UTF-8, when given); when the check
// fails the focus goes back to the edit.
formulare::TEdit* ZahlFeld(formulare::TComponent* owner, formulare::TWinControl* parent,
                           const char* name, int x, int y, int w, double min, double max,
                           const char* groesse = nullptr);
// A text edit of at most maxLaenge bytes.
formulare::TEdit* TextFeld(formulare::TComponent* owner, formulare::TWinControl* parent,
                           const char* name, int x, int y, int w, int maxLaenge);
formulare::TCheckBox* Kasten(formulare::TComponent* owner, formulare::TWinControl* parent,
                             const char* name, int x, int y, int w, const char* text);
formulare::TRadioButton* Radio(formulare::TComponent* owner, formulare::TWinControl* parent,
                               const char* name, int x, int y, int w, const char* text);
formulare::TButton* Schalter(formulare::TComponent* owner, formulare::TWinControl* parent,
                             const char* name, int x, int y, int w, int h, const char* text);
formulare::TBitBtn* FussKnopf(formulare::TComponent* owner, formulare::TWinControl* parent,
                              const char* name, int x, const char* text);

} // namespace zodudovu
