// The common dialogs: open and save a file, choose a font, a colour, set up the printer. Each
// runs modally over its owner; a test (or a script) installs a hook that answers in place of
// the user. Texts are Windows-1252.
#pragma once

#include "platform/kern/geometrie.h"
#include "platform/kern/wintypes.h"

#include <functional>
#include <string>

class TWindow;

enum : DWORD {
    OFN_READONLY = 0x00000001,
    OFN_OVERWRITEPROMPT = 0x00000002,
    OFN_HIDEREADONLY = 0x00000004,
    OFN_NOCHANGEDIR = 0x00000008,
    OFN_PATHMUSTEXIST = 0x00000800,
    OFN_FILEMUSTEXIST = 0x00001000,
    OFN_CREATEPROMPT = 0x00002000,
    OFN_EXPLORER = 0x00080000,
};

// The data of the file dialogs. Filter: pairs "text|pattern|" as the window system has them
// ("Projekt Dateien *.pro |*.pro|Alle Dateien *.* |*.*"); FilterIndex counts from 1. FileName
// is the proposed name going in and the chosen path coming out.
struct TOpenSaveData {
    DWORD Flags = 0;
    std::string Filter;
    int FilterIndex = 1;
    std::string InitialDir;
    std::string DefExt; // without the dot
    std::string Titel;
    char FileName[MAX_PATH] = {};
};

struct TSchriftWahl {
    std::string familie = "Arial";
    int hoehe = 14; // pixels (logical units)
    int gewicht = 400;
    bool kursiv = false;
    TColor farbe = TColor(0, 0, 0);
};

struct TDruckerWahl {
    std::string drucker; // empty: the default printer
    bool quer = false;
    int vonSeite = 0; // 0: all pages
    int bisSeite = 0;
    int minSeite = 1;
    int maxSeite = 9999;
    int kopien = 1;
    bool nurEinrichten = true; // the set-up dialog; false: the print dialog with pages
};

enum class TStandardDialog { Oeffnen, Speichern, Schrift, Farbe, Drucker };

// The hook gets the kind and the data (TOpenSaveData, TSchriftWahl, TColor, TDruckerWahl) to
// fill as the user would, and answers true for OK, false for Cancel.
using TStandardDialogHaken = std::function<bool(TStandardDialog art, void* daten)>;
TStandardDialogHaken SetStandardDialogHaken(TStandardDialogHaken haken);

// True when the user confirmed. The file dialogs add DefExt to a name without extension, and
// with OFN_FILEMUSTEXIST accept only an existing file.
bool DateiOeffnenDialog(TWindow* eltern, TOpenSaveData& daten);
bool DateiSpeichernDialog(TWindow* eltern, TOpenSaveData& daten);
bool SchriftDialog(TWindow* eltern, TSchriftWahl& wahl);
bool FarbDialog(TWindow* eltern, TColor& farbe);
bool DruckerDialog(TWindow* eltern, TDruckerWahl& wahl);

// The Qt name filter of a filter of the window system ("Text (*.pro);;…"), for the dialogs
// and tests.
std::string FilterUmsetzen(const std::string& filter);
