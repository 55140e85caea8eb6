// The program options of viruzo and their dialog, the search for an autosave copy of the
// project that an earlier run left behind with its restoring, and the free-space check before
// writing.
#pragma once

#include "main/report/drehfeld.h"
#include "platform/qt/dialog.h"

#include <string>

class rarezevORARuzori;

inline constexpr int IDD_OPTIONEN = 8888;
inline constexpr DWORD HILFE_OPTIONEN = 1109;

// Dialog 8888 "Optionen": the status bar, the tool bar and autosave with its interval.
class TOptionenDialog : public TDialog {
public:
    TOptionenDialog(TWindow* parent, int resId = IDD_OPTIONEN);
    bool CanClose() override;
    void CmHilfe();

    TCheckBox* Statuszeile;
    TCheckBox* Symbolleiste;
    TCheckBox* Automatisch;
    TSpinEdit* Intervall;

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;
};

// The options command: the dialog; after OK the options are written, the bars follow, and
// the autosave timer of an open project starts or stops.
void OptionenBearbeiten(rarezevORARuzori& client);

// Looks for an autosave copy of the project at `pfad` in the user's private temporary
// folder and offers to restore it. 0: go on opening the path in the client's file-name buffer
// (it may have changed); -1: opening is abandoned. Cancelling the question ends the program.
// When the user chose to open the project file and drop the copy, the copy is not deleted
// here but named in `verworfen`: it goes only once the file has opened (a refused file leaves
// the user the newer copy).
int SicherungskopieSuchen(rarezevORARuzori& client, const std::string& pfad,
                          std::string& verworfen);
// Deletes an autosave copy with its side files.
void AutosaveKopieLoeschen(const std::string& kopie);
// The autosave copy of the project at `pfad` in the folder (with a trailing '/'), or empty:
// a regular file of this user named "BT0*" that reads whole as a current project file and
// holds exactly this path. Files that cannot be identified are left alone.
std::string AutosaveKopieFinden(const std::string& ordner, const std::string& pfad);

// 1 when the file system of the user's data folder has at least `benoetigt` bytes free; else
// a warning naming that file system, with the caption, and 0.
int SpeicherplatzPruefen(long benoetigt, const char* caption);
// The warning's text for these values; laufwerk names the file system (where it is mounted).
std::string SpeicherplatzText(long benoetigt, const std::string& laufwerk, unsigned long long frei);
// The warning for a save to ziel: it names the file system ziel lies on (ziel itself where that
// cannot be found).
std::string SpeicherplatzWarnung(long benoetigt, const std::string& ziel, unsigned long long frei);

void OptionenVorlageRegistrieren();
