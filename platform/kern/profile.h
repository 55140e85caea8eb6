// INI profiles with the semantics the suite's code expects of the window system: sections and
// keys case-insensitive, values as written (commas, backslashes, no escaping), defaults, one
// key rewritten in place without reordering the rest. Texts are Windows-1252 bytes.
#pragma once

#include "platform/kern/wintypes.h"

#include <string>

// A file name without a folder lies in the "Windows directory", the user's config folder of
// the suite.
std::string ProfilPfad(const char* datei);

// Section null: the section names; key null: the keys of the section; each zero-terminated,
// with a second zero at the end. Returns the number of bytes copied without the final zero.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* standard, char* buf,
                              DWORD size, const char* datei);
UINT GetPrivateProfileInt(const char* section, const char* key, int standard, const char* datei);
// Key null deletes the section, value null the key. Written atomically; FALSE on failure.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* wert,
                               const char* datei);

// One section of one profile file.
class TProfile {
public:
    TProfile(const char* section, const char* datei);
    int GetInt(const char* key, int standard = 0) const;
    bool GetString(const char* key, char* buf, unsigned size, const char* standard = "") const;
    bool WriteInt(const char* key, int wert);
    bool WriteString(const char* key, const char* wert);

private:
    std::string section_;
    std::string datei_;
};

// The home folder the environment names: $HOME, else the user database's entry; empty when
// neither names an absolute folder. It need not exist.
std::string GenannterHeimordner();
// The user's home folder: the named one when it is a folder; empty when none is named or the
// named one does not exist (a service user's "/nonexistent", HOME of a folder since removed),
// which is then treated as no home folder rather than created or written into.
std::string HeimVerzeichnis();
// Where there is no home folder at all: a folder of this user alone in the temporary folder,
// which stands in for it until the machine restarts (the user is told at start); empty when
// there is a home folder, or when that folder is not this user's alone.
std::string ErsatzHeimVerzeichnis();

// The folder of this user's running programs (mode 0700, the user's own): in the runtime
// directory, or without one in $TMPDIR (or /tmp)/kolviren-<uid> when that is the user's alone
// (mode 0700), else in a private folder under the user's home. Empty when none of these is
// safe. The programs' sockets lie there.
std::string LaufzeitVerzeichnis();

// The folder of the locks by which this user's programs on this machine keep apart where the
// file system cannot lock (mode 0700, the user's own). It depends on the user alone, never on
// the environment, so that every program of the user finds the same one, however it was
// started: "kolviren/sperren" in /run/user/<uid> when that is the user's alone, else in
// /tmp/kolviren-<uid> when that is, else in the home folder that the user database names.
// Empty when none of these is safe.
std::string RechnerSperrVerzeichnis();

// The folders that stand in for the Windows directory and the program directory. Both can be
// set (tests, installations); by default they follow the XDG rules and the program's folder.
// Without an absolute XDG folder and without a home folder they lie in the stand-in for the
// home folder, never in the current folder; empty when there is no stand-in either.
std::string WindowsVerzeichnis();
std::string ProgrammVerzeichnis();
void WindowsVerzeichnisSetzen(const std::string& pfad);
void ProgrammVerzeichnisSetzen(const std::string& pfad);
// The suite's folder under the user's data directory ($XDG_DATA_HOME/kolviren, by default
// ~/.local/share/kolviren): what the user adds to the program's data (own catalogues, plant
// tables, formulas, page settings) lives there, never in the program directory, which may be
// an installation nobody may write to.
std::string BenutzerDatenVerzeichnis();
