// The intro of the project manager: a borderless picture in the middle of the screen that goes
// 1.5 seconds after the start, followed by the check of font size and screen resolution.
#pragma once

#include "platform/formulare/formular.h"

#include <string>
#include <vector>

struct TIntroMeldung {
    std::string text;    // Windows-1252
    std::string caption; // Windows-1252
};

// The name of the font setting for a system font of height h, with its double quotes:
// "Kleine Schriftarten" up to 16, "Große Schriftarten" 17 to 20, "Weitere Schriftarten" above.
std::string SchriftartenName(int h);

// The warnings for a system font of height h on a screen of w x v pixels, in the order shown:
// the font warning (h above 20), then the resolution warning.
std::vector<TIntroMeldung> BildschirmMeldungen(int h, int w, int v);

class TIntroForm : public formulare::TForm {
public:
    explicit TIntroForm(formulare::TComponent* AOwner);

    formulare::TImage* Image1;
    formulare::TLabel* LabelTitel;
    formulare::TLabel* LabelUntertitel;
    formulare::TTimer* Timer1;

    // The intro goes and the screen settings are checked (once).
    void Timer1Timer(formulare::TObject* Sender);
};
