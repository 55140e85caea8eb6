// viruzo's bitmaps, drawn here and registered under their numbers for the running program
// (null module handle), where the dialogs, trees and drawings load them by number.
#pragma once

// Glyphs of the project dialog's buttons below the trees (16 x 16 on the dialog grey):
inline constexpr unsigned BMP_ZUORDNEN = 1;          // assign the type to the envelope item
inline constexpr unsigned BMP_NEU_ZUORDNEN = 2;      // give the placed item another type
inline constexpr unsigned BMP_ZUORDNEN_GESPERRT = 4; // the two above, greyed when disabled
inline constexpr unsigned BMP_NEU_ZUORDNEN_GESPERRT = 5;
inline constexpr unsigned BMP_ALLE_ZUKLAPPEN = 1515;  // collapse all rows of the tree
inline constexpr unsigned BMP_ALLE_AUFKLAPPEN = 3517; // expand all rows of the tree
inline constexpr unsigned BMP_MARKIEREN = 3512;       // mark the rows that belong together

// Pictures of the tree rows (16 x 14): a row with rows below it collapsed, expanded, and a
// row without rows below it.
inline constexpr unsigned BMP_BAUM_ZU = 51;
inline constexpr unsigned BMP_BAUM_OFFEN = 52;
inline constexpr unsigned BMP_BAUM_BLATT = 53;

// Cell picture of a text that goes on in further lines (9 x 8, three dots).
inline constexpr unsigned BMP_MEHRZEILIG = 60;

// The standard buttons OK, Abbruch and Hilfe of the small dialogs; the results panel shows the
// same pictures for a proof fulfilled, not fulfilled and not decided (20 x 20).
inline constexpr unsigned BMP_OK = 3123;
inline constexpr unsigned BMP_ABBRUCH = 3124;
inline constexpr unsigned BMP_HILFE = 3125;

// The splash picture: a heated house in section with its insulated envelope (240 x 150).
inline constexpr unsigned BMP_STARTBILD = 1101;

inline constexpr unsigned BMP_SCHUETTUNG = 2189; // 16 x 8 tile of the bulk-fill hatch

// The icons: the program's (main window, and the windows inside it that have none of their
// own) and a dropped file's data window.
inline constexpr unsigned ICON_ANWENDUNG = 1001;
inline constexpr unsigned ICON_DATEI = 1002;

// Registers the bitmaps and icons as the running program's (null module handle).
void ViruzoBilderRegistrieren();
