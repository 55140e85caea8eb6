// The pictures of the project manager: tool-bar glyphs, the two program buttons, the program
// icon and the intro picture. They are drawn here as small pixel art and handed to the forms
// as XPM pictures.
#pragma once

#include <string>

enum class TBild {
    Neu,
    Oeffnen,
    Speichern,
    Hilfe,
    Kolviren, // 48 x 48
    Dornvelt, // 48 x 48
    Programm, // the program icon, 32 x 32
    Intro,    // 480 x 360
};

// The picture as the bytes of an XPM file.
std::string BildDaten(TBild bild);

// The picture as a file in the user's private temporary folder (written when missing or
// different); empty when it cannot be written.
std::string BildDatei(TBild bild);
