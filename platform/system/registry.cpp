/*
 * Keeps registry keys and values in one file, which every call reads whole into a TSpeicher and
 * every change writes back whole. Handles are heap HKEY__ objects listed in a set under their own
 * mutex, while the three root constants resolve without any handle. A change first takes a
 * TSpeicherSperre, then loads with LadenZumAendern, edits the vectors and calls Speichern, so the
 * lock spans the read, the change and the write. The file holds a start mark, a key count, each
 * key's path and values as length-prefixed texts, then a checksum over all of that and an end
 * mark. Laden rejects a file whose frame, checksum or lengths do not fit.
 */
#include "platform/system/registry.h"

#include "platform/kern/text.h"

#include "platform/kern/binio.h"
#include "platform/kern/dateisperre.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

// An opened key. When the key was found in the store, pfad carries the case as stored, not as the
// caller wrote it; zugriff holds the rights asked for at opening.
struct HKEY__ {
    std::string pfad; // root name and sub-keys, joined by '\'
    REGSAM zugriff = 0;
};

namespace {

// Start mark of a store file; Laden compares these eight bytes exactly, and Speichern writes them
// first.
constexpr char kKennung[8] = {'K', 'V', 'R', 'E', 'G', '0', '1', '\n'};
// Closing mark after the checksum, so that a file cut short is told apart from one with a wrong
// sum.
constexpr char kEnde[4] = {'E', 'N', 'D', 'E'};

// daten holds exactly the bytes that were set, with no terminator added; typ is stored as given
// and not checked against the bytes.
struct TWert {
    std::string name;
    DWORD typ = REG_NONE;
    std::string daten;
};

// pfad is the full path beginning with the root name, e.g. "HKEY_CURRENT_USER\Software\X". werte
// keeps the order in which names were first set, and RegEnumValue's index follows that order.
struct TSchluessel {
    std::string pfad;
    std::vector<TWert> werte;
};

// Keys in creation order; RegCreateKeyEx pushes the missing keys above a new key before the key
// itself.
struct TSpeicher {
    std::vector<TSchluessel> schluessel;
};

// Fehlt means there is no file and counts as an empty store; only Defekt leaves a text in
// Fehlertext.
enum class TLadeErgebnis { Fehlt, Gut, Defekt };

// Guards only GesetzterPfad.
std::mutex& Sperre() {
    static std::mutex m;
    return m;
}
// Guards OffeneSchluessel; it is held while a handle's fields are copied, so RegCloseKey cannot
// delete the handle in between.
std::mutex& HandleSperre() {
    static std::mutex m;
    return m;
}
std::set<HKEY__*>& OffeneSchluessel() {
    static std::set<HKEY__*> s;
    return s;
}
// Empty means the default path under the Windows directory.
std::string& GesetzterPfad() {
    static std::string p;
    return p;
}
// Set by Laden on Defekt and cleared on a good or missing file, so it describes the last load
// only.
std::string& Fehlertext() {
    static std::string t;
    return t;
}

// Case is ignored for ASCII and for the Windows-1252 letters with accents.
unsigned char Klein(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c + 32);
    }
    // 0xC0 to 0xDE are the capitals with accents, except 0xD7, the multiplication sign; adding 32
    // gives the small letter, e.g. 0xC4 becomes 0xE4.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return static_cast<unsigned char>(c + 32);
    }
    return c;
}
bool GleichOhneFall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Klein(static_cast<unsigned char>(a[i])) != Klein(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// "a\\b\" -> "a\b": empty parts are dropped.
std::string Normalisiert(std::string_view pfad) {
    std::string aus;
    std::size_t i = 0;
    while (i < pfad.size()) {
        std::size_t j = pfad.find('\\', i);
        if (j == std::string_view::npos) {
            j = pfad.size();
        }
        if (j > i) {
            if (!aus.empty()) {
                aus += '\\';
            }
            aus.append(pfad.substr(i, j - i));
        }
        // Leading, doubled and trailing separators give j == i and add nothing; stepping past the
        // end stops the loop.
        i = j + 1;
    }
    return aus;
}

// Only the three root constants have a name; any other value is an opened handle or unknown.
const char* WurzelName(HKEY k) {
    if (k == HKEY_CLASSES_ROOT) {
        return "HKEY_CLASSES_ROOT";
    }
    if (k == HKEY_CURRENT_USER) {
        return "HKEY_CURRENT_USER";
    }
    if (k == HKEY_LOCAL_MACHINE) {
        return "HKEY_LOCAL_MACHINE";
    }
    return nullptr;
}

// The path and rights behind a handle; false for an unknown handle.
bool Aufloesen(HKEY k, std::string& pfad, REGSAM& zugriff) {
    if (const char* w = WurzelName(k)) {
        pfad = w;
        // Root keys need no opening and carry every right.
        zugriff = KEY_ALL_ACCESS;
        return true;
    }
    // Any pointer that is not a root is looked up in the set before it is dereferenced, so a
    // closed or foreign handle gives false.
    std::lock_guard<std::mutex> g(HandleSperre());
    if (!OffeneSchluessel().count(k)) {
        return false;
    }
    pfad = k->pfad;
    zugriff = k->zugriff;
    return true;
}

// Starts from a fixed seed and, for each byte, XORs the byte in and then multiplies, wrapping
// modulo 2^32. This catches accidental changes to the file.
std::uint32_t Pruefsumme(const std::string& d) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : d) {
        h = (h ^ c) * 16777619u;
    }
    return h;
}

// Reads a 32-bit length and then that many bytes. A length above grenze or above the bytes left is
// refused before anything is copied, so a damaged length cannot read past the buffer.
bool LiesText(TBinaerLeser& l, std::string& s, std::uint32_t grenze) {
    std::uint32_t n = 0;
    if (!l.Lies(n) || n > grenze || n > l.Rest()) {
        return false;
    }
    s.assign(l.Daten(), l.Position(), n);
    return l.Ueberspringen(n);
}

// sp is emptied first, and the defekt lambda empties it again, so a failed load never leaves half
// a store.
TLadeErgebnis Laden(TSpeicher& sp) {
    sp.schluessel.clear();
    std::string inhalt;
    std::error_code ec;
    if (!fs::exists(SystemPfad(RegistryPfad()), ec)) {
        Fehlertext().clear();
        return TLadeErgebnis::Fehlt;
    }
    if (!DateiInhaltLesen(RegistryPfad(), inhalt)) {
        Fehlertext() = "Die Registrierung kann nicht gelesen werden: " + RegistryPfad();
        return TLadeErgebnis::Defekt;
    }
    auto defekt = [&](const char* grund) {
        sp.schluessel.clear();
        Fehlertext() =
            std::string("Die Registrierung ist beschädigt (") + grund + "): " + RegistryPfad();
        return TLadeErgebnis::Defekt;
    };
    // The trailer is the checksum plus the end mark, 8 bytes. Together with the 8-byte start mark
    // and the 4-byte key count, a file needs at least 20 bytes.
    const std::size_t schluss = sizeof(std::uint32_t) + sizeof(kEnde);
    if (inhalt.size() < sizeof(kKennung) + sizeof(std::uint32_t) + schluss ||
        std::memcmp(inhalt.data(), kKennung, sizeof(kKennung)) != 0) {
        return defekt("Kennung");
    }
    if (std::memcmp(inhalt.data() + inhalt.size() - sizeof(kEnde), kEnde, sizeof(kEnde)) != 0) {
        return defekt("Ende fehlt");
    }
    std::uint32_t summe = 0;
    std::memcpy(&summe, inhalt.data() + inhalt.size() - schluss, sizeof summe);
    // The sum covers everything before the trailer, start mark included, just as Speichern hashes
    // the written bytes before it appends sum and end mark.
    std::string rumpf = inhalt.substr(0, inhalt.size() - schluss);
    if (Pruefsumme(rumpf) != summe) {
        return defekt("Prüfsumme");
    }
    TBinaerLeser l(std::move(rumpf));
    l.Ueberspringen(sizeof(kKennung));
    std::uint32_t nSchluessel = 0;
    // A key takes more than one byte, so a count above the bytes left can only be damage; this
    // bounds the loop before any key is read.
    if (!l.Lies(nSchluessel) || nSchluessel > l.Rest()) {
        return defekt("Anzahl");
    }
    for (std::uint32_t i = 0; i < nSchluessel; ++i) {
        TSchluessel s;
        std::uint32_t nWerte = 0;
        if (!LiesText(l, s.pfad, 65535) || !l.Lies(nWerte) || nWerte > l.Rest()) {
            return defekt("Schlüssel");
        }
        for (std::uint32_t j = 0; j < nWerte; ++j) {
            TWert w;
            if (!LiesText(l, w.name, 16383) || !l.Lies(w.typ) ||
                !LiesText(l, w.daten, 0x7FFFFFFF)) {
                return defekt("Wert");
            }
            s.werte.push_back(std::move(w));
        }
        sp.schluessel.push_back(std::move(s));
    }
    // Bytes left over after the last key also mark the file as damaged.
    if (!l.AmEnde()) {
        return defekt("Länge");
    }
    Fehlertext().clear();
    return TLadeErgebnis::Gut;
}

void SchreibeText(TBinaerSchreiber& s, const std::string& t) {
    s.Schreibe(std::uint32_t(t.size()));
    s.Schreibe(t.data(), t.size());
}

// Writes the same layout that Laden reads. The checksum is copied in native byte order, matching
// the memcpy in Laden. The whole image goes through AtomarSpeichern in one call.
bool Speichern(const TSpeicher& sp) {
    TBinaerSchreiber s;
    s.Schreibe(kKennung, sizeof(kKennung));
    s.Schreibe(std::uint32_t(sp.schluessel.size()));
    for (const auto& k : sp.schluessel) {
        SchreibeText(s, k.pfad);
        s.Schreibe(std::uint32_t(k.werte.size()));
        for (const auto& w : k.werte) {
            SchreibeText(s, w.name);
            s.Schreibe(w.typ);
            SchreibeText(s, w.daten);
        }
    }
    std::string alles = s.Daten();
    std::uint32_t summe = Pruefsumme(alles);
    alles.append(reinterpret_cast<const char*>(&summe), sizeof summe);
    alles.append(kEnde, sizeof(kEnde));
    return AtomarSpeichern(RegistryPfad(), alles.data(), alles.size());
}

// A damaged store set aside waits here until the lock is released, then the user is told,
// once per store file and program run: by the program after the change, not from inside it.
std::string& AusstehendeMeldung() {
    static std::string text;
    return text;
}

// The swap empties the pending text in every case. gemeldet is keyed by store path and is filled
// only when there is a text, so each path is reported at most once per run.
void AusstehendeMeldungVormerken() {
    static std::set<std::string> gemeldet;
    std::string text;
    std::swap(text, AusstehendeMeldung());
    if (text.empty() || !gemeldet.insert(RegistryPfad()).second) {
        return;
    }
    // The message is kept as UTF-8 and converted for the dialog; it is queued, not shown here.
    HinweisVormerken(Utf8NachAnsi(text).c_str(), "Einstellungen", MB_OK | MB_ICONWARNING);
}

// Holds the lock of the store across a read-change-write, so that two programs never lose
// each other's changes: the one lock of every file the programs share, beside the store.
class TSpeicherSperre {
public:
    // With no store path there is no lock, and Ergebnis then reports success.
    TSpeicherSperre() {
        if (RegistryPfad().empty()) {
            return;
        }
        std::error_code ec;
        fs::path p(SystemPfad(RegistryPfad()));
        // The folder is made first so that the lock file beside the store can be created.
        if (p.has_parent_path()) {
            fs::create_directories(p.parent_path(), ec);
        }
        sperre_ = std::make_unique<TDateiSperre>(SperrDateiZu(RegistryPfad()), kWartenMs);
        if (sperre_->Zustand() == TSperrZustand::Ungeeignet) {
            AusstehendeMeldung() = "Die Einstellungen können nicht gespeichert werden: ihre "
                                   "Sperrdatei „" +
                                   AnsiNachUtf8(sperre_->Pfad()) +
                                   "“ ist keine gewöhnliche Datei Ihres Benutzers oder Ihrer "
                                   "Gruppe. Entfernen Sie sie, während kein anderes Programm "
                                   "läuft; sie wird neu angelegt.";
        }
    }
    // The lock is released before the message is queued, so that showing it never holds up other
    // programs.
    ~TSpeicherSperre() {
        sperre_.reset();
        AusstehendeMeldungVormerken();
    }
    TSpeicherSperre(const TSpeicherSperre&) = delete;
    TSpeicherSperre& operator=(const TSpeicherSperre&) = delete;

    // ERROR_SUCCESS when the change may go on. A lock file that cannot be made (a folder
    // nobody may write) leaves the change to fail at saving, as it would without a lock.
    LONG Ergebnis() const {
        if (!sperre_ || sperre_->Gehalten() || sperre_->Zustand() == TSperrZustand::Fehler) {
            return ERROR_SUCCESS;
        }
        // A lock held by another program gives ERROR_LOCK_VIOLATION; any other state that is not
        // held, such as Ungeeignet, gives ERROR_ACCESS_DENIED.
        return sperre_->Zustand() == TSperrZustand::Besetzt ? ERROR_LOCK_VIOLATION
                                                            : ERROR_ACCESS_DENIED;
    }

private:
    // A change of the store takes milliseconds; a holder that keeps it longer is hung.
    static constexpr int kWartenMs = 2000;
    // Null when RegistryPfad is empty.
    std::unique_ptr<TDateiSperre> sperre_;
};

// Loads for a change. A damaged store is kept aside and replaced by an empty one.
LONG LadenZumAendern(TSpeicher& sp) {
    // A missing file simply gives an empty store. If the damaged file cannot be renamed, the call
    // fails with ERROR_BADDB and the file stays as it was.
    if (Laden(sp) == TLadeErgebnis::Defekt) {
        std::error_code ec;
        fs::rename(SystemPfad(RegistryPfad()), SystemPfad(RegistryPfad() + ".defekt"), ec);
        if (ec) {
            return ERROR_BADDB;
        }
        // The caller's Speichern then writes a new store in place of the renamed file.
        sp.schluessel.clear();
        AusstehendeMeldung() = "Die gespeicherten Einstellungen waren beschädigt. Die Datei "
                               "wurde als \"" +
                               AnsiNachUtf8(RegistryPfad()) +
                               ".defekt\" beiseitegelegt; die Einstellungen beginnen neu mit "
                               "den Standardwerten.";
    }
    return ERROR_SUCCESS;
}

// Linear search for the first key whose path matches without regard to case. The pointer goes into
// the vector and is invalid after any push_back.
TSchluessel* Finden(TSpeicher& sp, std::string_view pfad) {
    for (auto& k : sp.schluessel) {
        if (GleichOhneFall(k.pfad, pfad)) {
            return &k;
        }
    }
    return nullptr;
}

TWert* WertFinden(TSchluessel& k, const char* name) {
    // A null name means the empty name, the key's default value.
    std::string_view n = name ? name : "";
    for (auto& w : k.werte) {
        if (GleichOhneFall(w.name, n)) {
            return &w;
        }
    }
    return nullptr;
}

// For example, basis "HKEY_CURRENT_USER" and sub "\Software\\X\" give
// "HKEY_CURRENT_USER\Software\X"; a null or empty sub gives basis itself.
std::string Verbunden(const std::string& basis, const char* sub) {
    std::string s = Normalisiert(sub ? sub : "");
    return s.empty() ? basis : basis + "\\" + s;
}

// The handle lives until RegCloseKey removes it from the set and deletes it.
HKEY NeuerHandle(const std::string& pfad, REGSAM zugriff) {
    auto* h = new HKEY__{pfad, zugriff};
    std::lock_guard<std::mutex> g(HandleSperre());
    OffeneSchluessel().insert(h);
    return h;
}

// Loads for reading; a missing file is an empty store.
LONG LadenZumLesen(TSpeicher& sp) {
    return Laden(sp) == TLadeErgebnis::Defekt ? ERROR_BADDB : ERROR_SUCCESS;
}

} // namespace

std::string RegistryPfad() {
    std::lock_guard<std::mutex> g(Sperre());
    if (!GesetzterPfad().empty()) {
        return GesetzterPfad();
    }
    // Without a config folder there is no store: nothing is written beside the current folder.
    const std::string ordner = WindowsVerzeichnis();
    return ordner.empty() ? std::string() : ordner + "/registry.kvreg";
}

void RegistryPfadSetzen(const std::string& pfad) {
    std::lock_guard<std::mutex> g(Sperre());
    GesetzterPfad() = pfad;
}

// Reads the file anew on each call, which also refreshes RegistryFehlertext.
bool RegistryDefekt() {
    TSpeicher sp;
    return Laden(sp) == TLadeErgebnis::Defekt;
}

std::string RegistryFehlertext() {
    return Fehlertext();
}

LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD, REGSAM zugriff, PHKEY ergebnis) {
    if (!ergebnis) {
        return ERROR_INVALID_PARAMETER;
    }
    *ergebnis = nullptr;
    std::string basis;
    REGSAM z = 0;
    if (!Aufloesen(key, basis, z)) {
        return ERROR_INVALID_HANDLE;
    }
    std::string pfad = Verbunden(basis, subKey);
    // A root with no sub-key opens without reading the file. An opened handle, even with an empty
    // sub-key, must still find its key in the store.
    if (!WurzelName(key) || pfad != basis) {
        TSpeicher sp;
        if (LONG r = LadenZumLesen(sp); r != ERROR_SUCCESS) {
            return r;
        }
        TSchluessel* k = Finden(sp, pfad);
        if (!k) {
            return ERROR_FILE_NOT_FOUND;
        }
        // The handle takes the stored spelling of the path.
        pfad = k->pfad;
    }
    *ergebnis = NeuerHandle(pfad, zugriff);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD, const char*, DWORD, REGSAM zugriff,
                    const void*, PHKEY ergebnis, DWORD* verfahren) {
    if (!ergebnis) {
        return ERROR_INVALID_PARAMETER;
    }
    *ergebnis = nullptr;
    std::string basis;
    REGSAM z = 0;
    if (!Aufloesen(key, basis, z)) {
        return ERROR_INVALID_HANDLE;
    }
    std::string pfad = Verbunden(basis, subKey);
    // The lock is taken before loading, so that no other program can write between this read and
    // the Speichern below.
    TSpeicherSperre sperre;
    if (LONG r = sperre.Ergebnis(); r != ERROR_SUCCESS) {
        return r;
    }
    TSpeicher sp;
    if (LONG r = LadenZumAendern(sp); r != ERROR_SUCCESS) {
        return r;
    }
    DWORD wie = REG_OPENED_EXISTING_KEY;
    // Finden's pointer is read before any push_back, while it is still valid.
    if (TSchluessel* k = Finden(sp, pfad)) {
        pfad = k->pfad;
    } else {
        // A new sub-key needs KEY_CREATE_SUB_KEY on the base handle. When pfad equals basis, as
        // for a root not yet stored or a handle whose key was deleted, the key is written again
        // without that right.
        if (pfad != basis && !(z & KEY_CREATE_SUB_KEY)) {
            return ERROR_ACCESS_DENIED;
        }
        // The keys above are created too, each as a key of its own.
        std::size_t pos = 0;
        // pos starts at 0, so the first search begins at 1 and stops at each backslash. For
        // "HKEY_CURRENT_USER\A\B" it adds "HKEY_CURRENT_USER" and "HKEY_CURRENT_USER\A" when they
        // are missing; the key itself follows.
        while ((pos = pfad.find('\\', pos + 1)) != std::string::npos) {
            std::string oben = pfad.substr(0, pos);
            if (!Finden(sp, oben)) {
                sp.schluessel.push_back({oben, {}});
            }
        }
        sp.schluessel.push_back({pfad, {}});
        if (!Speichern(sp)) {
            return ERROR_WRITE_FAULT;
        }
        wie = REG_CREATED_NEW_KEY;
    }
    if (verfahren) {
        *verfahren = wie;
    }
    *ergebnis = NeuerHandle(pfad, zugriff);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    // Roots are not heap objects and are never freed.
    if (WurzelName(key)) {
        return ERROR_SUCCESS;
    }
    {
        std::lock_guard<std::mutex> g(HandleSperre());
        // A handle that is unknown or already closed is not in the set and is refused, so delete
        // runs once at most; it runs outside the lock.
        if (!OffeneSchluessel().erase(key)) {
            return ERROR_INVALID_HANDLE;
        }
    }
    delete key;
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY key, const char* name, DWORD, DWORD typ, const BYTE* daten, DWORD groesse) {
    std::string pfad;
    REGSAM z = 0;
    if (!Aufloesen(key, pfad, z)) {
        return ERROR_INVALID_HANDLE;
    }
    if (!(z & KEY_SET_VALUE)) {
        return ERROR_ACCESS_DENIED;
    }
    // Null data with size 0 is allowed and stores an empty value.
    if (groesse > 0 && !daten) {
        return ERROR_INVALID_PARAMETER;
    }
    TSpeicherSperre sperre;
    if (LONG r = sperre.Ergebnis(); r != ERROR_SUCCESS) {
        return r;
    }
    TSpeicher sp;
    if (LONG r = LadenZumAendern(sp); r != ERROR_SUCCESS) {
        return r;
    }
    TSchluessel* k = Finden(sp, pfad);
    if (!k) {
        if (!WurzelName(key)) {
            return ERROR_FILE_NOT_FOUND; // deleted since it was opened
        }
        sp.schluessel.push_back({pfad, {}});
        // The root key is added the first time it gets a value; the pointer is taken after the
        // push, so it is valid.
        k = &sp.schluessel.back();
    }
    // With null daten the length is 0, so nothing is read from the null pointer.
    std::string d(reinterpret_cast<const char*>(daten), daten ? groesse : 0);
    // A name already present is replaced in place and keeps its position; a new name goes last,
    // which gives RegEnumValue's order.
    if (TWert* w = WertFinden(*k, name)) {
        w->typ = typ;
        w->daten = std::move(d);
    } else {
        k->werte.push_back({name ? name : "", typ, std::move(d)});
    }
    return Speichern(sp) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

namespace {

// Shared by RegQueryValueEx and RegEnumValue. Null groesse reports only the type, and null daten
// reports only the size.
LONG WertAusgeben(const TWert& w, DWORD* typ, BYTE* daten, DWORD* groesse) {
    if (daten && !groesse) {
        return ERROR_INVALID_PARAMETER;
    }
    if (typ) {
        *typ = w.typ;
    }
    if (!groesse) {
        return ERROR_SUCCESS;
    }
    DWORD noetig = DWORD(w.daten.size());
    if (!daten) {
        *groesse = noetig;
        return ERROR_SUCCESS;
    }
    // Nothing is copied when the buffer is too small: a 10-byte value with *groesse 4 sets
    // *groesse to 10 and returns ERROR_MORE_DATA.
    if (*groesse < noetig) {
        *groesse = noetig;
        return ERROR_MORE_DATA;
    }
    if (noetig) {
        std::memcpy(daten, w.daten.data(), noetig);
    }
    *groesse = noetig;
    return ERROR_SUCCESS;
}

} // namespace

LONG RegQueryValueEx(HKEY key, const char* name, DWORD* reserviert, DWORD* typ, BYTE* daten,
                     DWORD* groesse) {
    std::string pfad;
    REGSAM z = 0;
    if (!Aufloesen(key, pfad, z)) {
        return ERROR_INVALID_HANDLE;
    }
    if (reserviert) {
        return ERROR_INVALID_PARAMETER;
    }
    if (!(z & KEY_QUERY_VALUE)) {
        return ERROR_ACCESS_DENIED;
    }
    TSpeicher sp;
    if (LONG r = LadenZumLesen(sp); r != ERROR_SUCCESS) {
        return r;
    }
    // A missing key and a missing value both give ERROR_FILE_NOT_FOUND.
    TSchluessel* k = Finden(sp, pfad);
    TWert* w = k ? WertFinden(*k, name) : nullptr;
    if (!w) {
        return ERROR_FILE_NOT_FOUND;
    }
    return WertAusgeben(*w, typ, daten, groesse);
}

LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameLaenge, DWORD* reserviert,
                  DWORD* typ, BYTE* daten, DWORD* groesse) {
    std::string pfad;
    REGSAM z = 0;
    if (!Aufloesen(key, pfad, z)) {
        return ERROR_INVALID_HANDLE;
    }
    if (reserviert || !name || !nameLaenge) {
        return ERROR_INVALID_PARAMETER;
    }
    if (!(z & KEY_QUERY_VALUE)) {
        return ERROR_ACCESS_DENIED;
    }
    TSpeicher sp;
    if (LONG r = LadenZumLesen(sp); r != ERROR_SUCCESS) {
        return r;
    }
    TSchluessel* k = Finden(sp, pfad);
    if (!k) {
        // A root that was never stored simply has no values, but an opened key that is gone is not
        // found.
        return WurzelName(key) ? ERROR_NO_MORE_ITEMS : ERROR_FILE_NOT_FOUND;
    }
    if (index >= k->werte.size()) {
        return ERROR_NO_MORE_ITEMS;
    }
    const TWert& w = k->werte[index];
    // The buffer needs room for the closing zero, so "abc" needs *nameLaenge of at least 4; 3
    // gives 3 back with ERROR_MORE_DATA.
    if (*nameLaenge <= w.name.size()) {
        *nameLaenge = DWORD(w.name.size());
        return ERROR_MORE_DATA;
    }
    std::memcpy(name, w.name.data(), w.name.size());
    name[w.name.size()] = 0;
    *nameLaenge = DWORD(w.name.size());
    // The name is already copied when the data can still fail with ERROR_MORE_DATA.
    return WertAusgeben(w, typ, daten, groesse);
}

LONG RegDeleteValue(HKEY key, const char* name) {
    std::string pfad;
    REGSAM z = 0;
    if (!Aufloesen(key, pfad, z)) {
        return ERROR_INVALID_HANDLE;
    }
    if (!(z & KEY_SET_VALUE)) {
        return ERROR_ACCESS_DENIED;
    }
    TSpeicherSperre sperre;
    if (LONG r = sperre.Ergebnis(); r != ERROR_SUCCESS) {
        return r;
    }
    TSpeicher sp;
    if (LONG r = LadenZumAendern(sp); r != ERROR_SUCCESS) {
        return r;
    }
    TSchluessel* k = Finden(sp, pfad);
    if (!k) {
        return ERROR_FILE_NOT_FOUND;
    }
    std::string_view n = name ? name : "";
    for (auto it = k->werte.begin(); it != k->werte.end(); ++it) {
        if (GleichOhneFall(it->name, n)) {
            // The store is saved straight after the erase, so the invalidated iterator is not used
            // again.
            k->werte.erase(it);
            return Speichern(sp) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
        }
    }
    return ERROR_FILE_NOT_FOUND;
}

LONG RegDeleteKey(HKEY key, const char* subKey) {
    std::string basis;
    REGSAM z = 0;
    if (!Aufloesen(key, basis, z)) {
        return ERROR_INVALID_HANDLE;
    }
    std::string pfad = Verbunden(basis, subKey);
    // A root itself cannot be deleted, but its sub-keys can.
    if (pfad == basis && WurzelName(key)) {
        return ERROR_ACCESS_DENIED;
    }
    TSpeicherSperre sperre;
    if (LONG r = sperre.Ergebnis(); r != ERROR_SUCCESS) {
        return r;
    }
    TSpeicher sp;
    if (LONG r = LadenZumAendern(sp); r != ERROR_SUCCESS) {
        return r;
    }
    auto it = sp.schluessel.begin();
    for (; it != sp.schluessel.end(); ++it) {
        if (GleichOhneFall(it->pfad, pfad)) {
            break;
        }
    }
    if (it == sp.schluessel.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    // A sub-key is a path that begins with this path, in any case, followed by a backslash.
    // Deleting "H\A" is refused while "H\A\B" exists, but "H\AB" does not count.
    for (const auto& k : sp.schluessel) {
        if (k.pfad.size() > pfad.size() && k.pfad[pfad.size()] == '\\' &&
            GleichOhneFall(std::string_view(k.pfad).substr(0, pfad.size()), pfad)) {
            return ERROR_ACCESS_DENIED; // has sub-keys
        }
    }
    // The key's values go with its entry.
    sp.schluessel.erase(it);
    return Speichern(sp) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}
