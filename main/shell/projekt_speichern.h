// Saving the open project: the free-space test for the target, the take-over of changes that
// open editors still hold, the save itself with the refresh of the working copies of the side
// files, and saving under a new name with the side files carried along. The members of
// TProjektDialog that run these steps (ProjektSpeichern, ProjektSpeichernUnter,
// BearbeitungenUebernehmen, VariantenVerwalten) are defined in projekt_speichern.cpp; storing a
// build-up in the user's catalogue in projekt_speichern_datenbank.cpp.
#pragma once

#include "platform/kern/wintypes.h"

#include <cstdint>
#include <functional>
#include <string>

class TRBauteil;
class TRFenster;

// The file dialog of the save-as command: filter, folder, default extension and flags.
inline constexpr DWORD kSpeichernUnterFlags = 0x83006;

// Free space of the file system that holds a path (test seam: a test answers in place of the
// file system). False when it cannot be asked.
using TFreiAbfrage = std::function<bool(const char* pfad, std::uint64_t* frei)>;
TFreiAbfrage SetFreiAbfrage(TFreiAbfrage abfrage);

// The space a save to `ziel` may use: the free space of its file system plus the size of a
// file already there, which the save replaces.
std::uint64_t VerfuegbarFuer(const std::string& ziel, std::uint64_t frei);
// The free-space test before writing `benoetigt` bytes to `ziel`: true when there is room;
// otherwise the warning with the caption (Windows-1252) and false. The drive letter of the
// message is the first character of the target's path.
bool ZielSpeicherplatzPruefen(HWND owner, const std::string& ziel, long benoetigt,
                              const char* caption);

// Whether an open editor of a project type holds changes that are not in the last save point.
bool EditorenMitAenderungen();
// Whether every open editor of a project type holds only what its OK takes: a cell being
// edited is taken as Enter takes it, a window editor's fields are checked as OK checks them.
// The first editor that refuses a value comes to the front, names it and keeps it on show;
// the result is then false.
bool EditorenEingabenPruefen();
// Every project editor with changes writes what it shows into its type, so that the model
// holds what the save writes. The editors stay open and keep their restore points.
void EditorenUebernehmen();
// After the file took them: every project editor with changes takes its type as its new
// restore point, so that closing it later without taking its changes keeps the saved state.
void EditorenSpeicherpunkt();

// The copy of a project type as it goes into the user's catalogue: catalogue index 2, group
// kind + 1 (windows 0), subgroup and number 0, no type number, no usages.
void FuerAnwenderKatalog(TRBauteil& kopie);
void FuerAnwenderKatalog(TRFenster& kopie);
