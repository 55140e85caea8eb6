// The registry: a store of keys and values kept in one file of the user's settings folder
// (the folder that stands in for the Windows directory). Keys are paths below a root such as
// HKEY_CURRENT_USER ("Software\QKS\Gebplanik\MRU"), compared without regard to case; a value
// has a name, a type and the bytes it was set with. Every change reads the store, changes it
// and writes it back atomically under a lock, so that the suite's programs can share it and a
// torn write never leaves half a store. A damaged store file is reported, never half-read.
// Texts are Windows-1252 bytes. No Qt here.
#pragma once

#include "platform/kern/wintypes.h"

#include <cstdint>
#include <string>

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(std::uintptr_t(0x80000000)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(std::uintptr_t(0x80000001)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(std::uintptr_t(0x80000002)))

// Result codes as the window system gives them.
enum : LONG {
    ERROR_SUCCESS = 0,
    ERROR_FILE_NOT_FOUND = 2,
    ERROR_ACCESS_DENIED = 5,
    ERROR_INVALID_HANDLE = 6,
    ERROR_OUTOFMEMORY = 14,
    ERROR_WRITE_FAULT = 29,
    ERROR_LOCK_VIOLATION = 33, // another program holds the store's lock

    ERROR_INVALID_PARAMETER = 87,
    ERROR_MORE_DATA = 234,
    ERROR_NO_MORE_ITEMS = 259,
    ERROR_BADDB = 1009,
};

// Value types.
enum : DWORD {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
};

// Access rights of an open key.
enum : REGSAM {
    KEY_QUERY_VALUE = 0x0001,
    KEY_SET_VALUE = 0x0002,
    KEY_CREATE_SUB_KEY = 0x0004,
    KEY_ENUMERATE_SUB_KEYS = 0x0008,
    KEY_NOTIFY = 0x0010,
    KEY_READ = 0x20019,
    KEY_WRITE = 0x20006,
    KEY_EXECUTE = 0x20019,
    KEY_ALL_ACCESS = 0xF003F,
};

enum : DWORD {
    REG_OPTION_NON_VOLATILE = 0,
    REG_CREATED_NEW_KEY = 1,
    REG_OPENED_EXISTING_KEY = 2,
};

// Opens an existing key; ERROR_FILE_NOT_FOUND when it does not exist. A null or empty sub-key
// opens the key itself again.
LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD optionen, REGSAM zugriff, PHKEY ergebnis);
// Opens the key, creating it and the keys above it when missing. klasse and sicherheit are
// accepted and ignored.
LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD reserviert, const char* klasse,
                    DWORD optionen, REGSAM zugriff, const void* sicherheit, PHKEY ergebnis,
                    DWORD* verfahren);
LONG RegCloseKey(HKEY key);

// Stores the value with exactly groesse bytes of daten (a null or empty name is the key's
// default value). The key must have been opened with KEY_SET_VALUE.
LONG RegSetValueEx(HKEY key, const char* name, DWORD reserviert, DWORD typ, const BYTE* daten,
                   DWORD groesse);
// Reads a value. With daten null only the size is reported. When *groesse is smaller than the
// value, nothing is copied, *groesse receives the size needed and the result is
// ERROR_MORE_DATA. reserviert must be null.
LONG RegQueryValueEx(HKEY key, const char* name, DWORD* reserviert, DWORD* typ, BYTE* daten,
                     DWORD* groesse);
// The value at position index (in the order the values were first set). *nameLaenge is the
// size of name in characters on entry and the length without the zero on return;
// ERROR_NO_MORE_ITEMS past the last value.
LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameLaenge, DWORD* reserviert,
                  DWORD* typ, BYTE* daten, DWORD* groesse);
LONG RegDeleteValue(HKEY key, const char* name);
// Deletes a key that has no sub-keys (its values go with it).
LONG RegDeleteKey(HKEY key, const char* subKey);

// Where the store lies: a file of the Windows directory unless set otherwise (tests).
std::string RegistryPfad();
void RegistryPfadSetzen(const std::string& pfad);

// Whether the store file could be read the last time it was needed, and why not. A damaged
// file makes reads fail with ERROR_BADDB; the next change keeps it beside the store as
// "<store>.defekt" and begins a new store, so that the programs go on working.
bool RegistryDefekt();
std::string RegistryFehlertext();
