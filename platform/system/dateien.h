// Files and folders as the suite's code asks for them: the temporary folder and unique files
// in it, listing by a name pattern, copy, rename, delete, existence, free space and dates, and
// files dropped onto a window. Paths are used byte for byte, as everywhere in the suite.
#pragma once

#include "platform/kern/wintypes.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class TWindow;

// The temporary folder: a private folder of the user (mode 0700) below the user's cache
// folder, with a '/' at the end. Returns the length, or the size needed when buf is too small
// (then nothing is copied), 0 on failure.
DWORD GetTempPath(DWORD size, char* buf);

// Makes "<pfad>/<prefix up to 3 chars><4 hex digits>.TMP". With unique 0 a number is chosen
// so that the file does not exist yet, and the file is created (empty); otherwise the name is
// only formed. buf holds MAX_PATH bytes. Returns the number used, 0 on failure.
UINT GetTempFileName(const char* pfad, const char* prefix, UINT unique, char* buf);

// Whether a name matches a pattern with '*' and '?', ignoring case; "*.*" also matches names
// without a dot, as on the window system.
bool NamePasst(const char* muster, const char* name);

// The names (without folder) of the files in the pattern's folder whose names match the
// pattern's last part ("/tmp/x/BT0*.*"), in the order the folder lists them. Folders are
// left out.
std::vector<std::string> DateienSuchen(const char* muster);

// A file or a folder of that name.
bool DateiVorhanden(const char* pfad);
// Copies through a temporary file in the target's folder, so that a failed copy leaves the
// target as it was. With failIfExists an existing target is an error.
BOOL CopyFile(const char* quelle, const char* ziel, BOOL failIfExists);
// Renames; fails when the target exists.
BOOL MoveFile(const char* quelle, const char* ziel);
BOOL DeleteFile(const char* pfad);
// The size of a file, -1 when there is none.
std::int64_t DateiGroesse(const char* pfad);
// The time of the last change; false when there is no such file.
bool DateiDatum(const char* pfad, std::time_t* geaendert);
bool DateiDatumSetzen(const char* pfad, std::time_t geaendert);

// Free space of the file system that holds the path (or would hold it: the nearest existing
// folder above counts), in bytes as far as this user may use it. False when it cannot be
// asked.
bool GetDiskFreeSpaceEx(const char* pfad, std::uint64_t* freiFuerBenutzer, std::uint64_t* gesamt,
                        std::uint64_t* freiGesamt);
// The folder where the file system that holds the path (or would hold it, as above) is
// mounted, for naming it to the user; the nearest existing folder itself when that cannot be
// told, empty for an empty path.
std::string DateisystemVon(const char* pfad);
// Blocks times block size without overflow (the largest value instead).
std::uint64_t SpeicherplatzBytes(std::uint64_t bloecke, std::uint64_t blockgroesse);

// Dropping files onto a window: after DragAcceptFiles the window gets WM_DROPFILES with a
// drop handle in wParam. The handle is valid until DragFinish (or the end of the handler when
// it is not called).
using HDROP = struct HDROP__*;
void DragAcceptFiles(TWindow* fenster, bool annehmen);
// Index 0xFFFFFFFF: the number of files. Otherwise copies the path (cut to size) and returns
// its length; buf null gives the length.
UINT DragQueryFile(HDROP drop, UINT index, char* buf, UINT size);
// The drop point in the window's client coordinates; true when it lies in the client area.
bool DragQueryPoint(HDROP drop, LONG* x, LONG* y);
void DragFinish(HDROP drop);

// Delivers a drop as the window system would (tests; the window's drop events use it too).
void DateienFallenLassen(TWindow* fenster, const std::vector<std::string>& pfade, LONG x, LONG y);
