// The registry store: values set and read back as the window system does it, fixed buffers,
// enumeration and deletion, values that outlive the process, a damaged store file.
#include "platform/kern/dateisperre.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/system/registry.h"
#include "platform/system/tests/system_umgebung.h"
#include "testing/test_hilfen.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// Each test gets the fresh folders of TSystemUmgebung, so the store under Konfig() starts empty
// and keys written by earlier tests are not seen.
class Registry : public TSystemUmgebung {};

// Creates or opens the key below HKEY_CURRENT_USER with write access, sets one value of n bytes
// from d and closes the key again. It returns the code of the first call that fails, and the key
// is closed only when it was opened.
LONG Setzen(const char* pfad, const char* name, DWORD typ, const void* d, DWORD n) {
    HKEY k = nullptr;
    LONG r = RegCreateKeyEx(HKEY_CURRENT_USER, pfad, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                            nullptr, &k, nullptr);
    if (r != ERROR_SUCCESS) {
        return r;
    }
    r = RegSetValueEx(k, name, 0, typ, static_cast<const BYTE*>(d), n);
    RegCloseKey(k);
    return r;
}

} // namespace

TEST_F(Registry, DerSpeicherLiegtImEinstellungsordner) {
    // The expected path lies inside Konfig(), the folder SetUp exports as XDG_CONFIG_HOME; the
    // first write must then leave the file there.
    EXPECT_EQ(RegistryPfad(), Konfig() + "/kolviren/registry.kvreg");
    ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\MRU", "File0", REG_SZ, "a", 2), ERROR_SUCCESS);
    EXPECT_TRUE(std::filesystem::exists(RegistryPfad()));
}

TEST_F(Registry, SetzenUndLesenMitFestenPuffern) {
    // The user's data: 50 bytes each; the update switch: 5 bytes; the recent list: 260 bytes.
    char zeile[50] = "Dipl.-Ing. Müller";
    // The whole 50-byte array is stored, not only the text up to its terminator. The value's size
    // is therefore 50, and the zero bytes after the name are kept.
    ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\USER", "Daten14", REG_SZ, zeile, 50),
              ERROR_SUCCESS);
    const char schalter[5] = {'0', 0, 0, 0, 0};
    ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\UPDATE140", "Daten1", REG_SZ, schalter, 5),
              ERROR_SUCCESS);
    // A four-byte REG_DWORD; the reads below check the same bit pattern and refuse a three-byte
    // buffer.
    std::uint32_t zahl = 0x12345678;
    ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\USER", "Zahl", REG_DWORD, &zahl, 4), ERROR_SUCCESS);

    // Each row is one read: the buffer size offered, the code expected and the size reported
    // afterwards. The rows cover an exact fit, a larger buffer (260 shrinks to the value's 50),
    // one byte short (ERROR_MORE_DATA, 49 grows to the needed 50), path and name in other letter
    // case, a missing value, and the same checks for the 5-byte switch and the DWORD.
    struct Fall {
        const char* pfad;
        const char* name;
        DWORD puffer;
        LONG erwartet;
        DWORD groesseDanach;
    } faelle[] = {
        {"Software\\QKS\\Gebplanik\\USER", "Daten14", 50, ERROR_SUCCESS, 50},
        {"Software\\QKS\\Gebplanik\\USER", "Daten14", 260, ERROR_SUCCESS, 50},
        {"Software\\QKS\\Gebplanik\\USER", "Daten14", 49, ERROR_MORE_DATA, 50},
        {"software\\qks\\GEBPLANIK\\user", "DATEN14", 50, ERROR_SUCCESS, 50},
        {"Software\\QKS\\Gebplanik\\USER", "Daten15", 50, ERROR_FILE_NOT_FOUND, 50},
        {"Software\\QKS\\Gebplanik\\UPDATE140", "Daten1", 5, ERROR_SUCCESS, 5},
        {"Software\\QKS\\Gebplanik\\UPDATE140", "Daten1", 4, ERROR_MORE_DATA, 5},
        {"Software\\QKS\\Gebplanik\\USER", "Zahl", 4, ERROR_SUCCESS, 4},
        {"Software\\QKS\\Gebplanik\\USER", "Zahl", 3, ERROR_MORE_DATA, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.pfad) + " " + f.name + " " + std::to_string(f.puffer));
        HKEY k = nullptr;
        ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, f.pfad, 0, KEY_READ, &k), ERROR_SUCCESS);
        // 300 bytes exceed every offered size, and the 0xAB fill makes any byte the call writes
        // visible.
        BYTE puffer[300];
        std::memset(puffer, 0xAB, sizeof puffer);
        DWORD groesse = f.puffer;
        // Starting at 99 shows that a successful read overwrites the type.
        DWORD typ = 99;
        EXPECT_EQ(RegQueryValueEx(k, f.name, nullptr, &typ, puffer, &groesse), f.erwartet);
        // A missing value's size is left unchecked; success and ERROR_MORE_DATA both report the
        // value's full size.
        if (f.erwartet != ERROR_FILE_NOT_FOUND) {
            EXPECT_EQ(groesse, f.groesseDanach);
        }
        if (f.erwartet == ERROR_MORE_DATA) {
            EXPECT_EQ(puffer[0], 0xAB) << "a too small buffer is left alone";
        }
        if (f.erwartet == ERROR_SUCCESS && std::strcmp(f.name, "Zahl") == 0) {
            std::uint32_t z = 0;
            std::memcpy(&z, puffer, 4);
            EXPECT_EQ(z, 0x12345678u);
            EXPECT_EQ(typ, DWORD(REG_DWORD));
        } else if (f.erwartet == ERROR_SUCCESS) {
            EXPECT_EQ(typ, DWORD(REG_SZ));
            // After Daten14 is read into room for 260 bytes, groesse is 50, so byte 50 must still
            // carry the fill.
            EXPECT_EQ(puffer[groesse], 0xAB) << "nothing beyond the value is written";
        }
        // Only the size.
        groesse = 0;
        if (f.erwartet != ERROR_FILE_NOT_FOUND) {
            // With no data buffer the call only reports the size, and it succeeds even though
            // groesse was set to 0.
            EXPECT_EQ(RegQueryValueEx(k, f.name, nullptr, nullptr, nullptr, &groesse),
                      ERROR_SUCCESS);
            EXPECT_EQ(groesse, f.groesseDanach);
        }
        RegCloseKey(k);
    }
    // The text is held byte for byte.
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\USER", 0, KEY_READ, &k),
              ERROR_SUCCESS);
    char gelesen[50];
    DWORD g = 50;
    ASSERT_EQ(RegQueryValueEx(k, "Daten14", nullptr, nullptr, reinterpret_cast<BYTE*>(gelesen), &g),
              ERROR_SUCCESS);
    EXPECT_EQ(std::memcmp(gelesen, zeile, 50), 0);
    RegCloseKey(k);
}

TEST_F(Registry, OeffnenZugriffUndSchluessel) {
    HKEY k = nullptr;
    // A key does not exist before it is created: the open fails and leaves k at nullptr.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\USER", 0, KEY_READ, &k),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(k, nullptr);
    DWORD wie = 0;
    // wie tells whether the key was made by this call; the second, identical create finds it and
    // reports REG_OPENED_EXISTING_KEY.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\USER", 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &k, &wie),
              ERROR_SUCCESS);
    EXPECT_EQ(wie, DWORD(REG_CREATED_NEW_KEY));
    RegCloseKey(k);
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\USER", 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &k, &wie),
              ERROR_SUCCESS);
    EXPECT_EQ(wie, DWORD(REG_OPENED_EXISTING_KEY));
    RegCloseKey(k);
    // The keys above exist as keys of their own; another root is another tree.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QKS", 0, KEY_READ, &k), ERROR_SUCCESS);
    RegCloseKey(k);
    // HKEY_CLASSES_ROOT is a separate tree, so the same path is missing there.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "Software\\QKS", 0, KEY_READ, &k),
              ERROR_FILE_NOT_FOUND);
    // A key opened for reading cannot be written.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\USER", 0, KEY_READ, &k),
              ERROR_SUCCESS);
    // The handle was opened with KEY_READ only, so setting a value through it is refused.
    EXPECT_EQ(RegSetValueEx(k, "Daten14", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
    // Once closed, a handle is invalid, so a second close yields ERROR_INVALID_HANDLE.
    EXPECT_EQ(RegCloseKey(k), ERROR_INVALID_HANDLE);
    // The default value of a key of the classes root, as the shell registers its documents.
    const char befehl[] = "/opt/kv/viruzo %1";
    ASSERT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, "Kolviren.Document\\shell\\open\\command", 0,
                             nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    // A null name sets the key's default value, and sizeof befehl includes the terminator. The
    // read below names that same value by the empty string.
    ASSERT_EQ(
        RegSetValueEx(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(befehl), sizeof befehl),
        ERROR_SUCCESS);
    char b[64];
    DWORD g = sizeof b;
    ASSERT_EQ(RegQueryValueEx(k, "", nullptr, nullptr, reinterpret_cast<BYTE*>(b), &g),
              ERROR_SUCCESS);
    EXPECT_STREQ(b, befehl);
    RegCloseKey(k);
}

TEST_F(Registry, AufzaehlenUndLoeschen) {
    // Six values, File0 to File5, each stored with the full 260-byte buffer as its size.
    for (int i = 0; i < 6; ++i) {
        char pfad[260] = {};
        std::snprintf(pfad, sizeof pfad, "/projekte/p%d.pbt", i);
        std::string name = "File" + std::to_string(i);
        ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\MRU", name.c_str(), REG_SZ, pfad, 260),
                  ERROR_SUCCESS);
    }
    // Setting again keeps the position.
    ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\MRU", "file2", REG_SZ, "neu", 4), ERROR_SUCCESS);
    HKEY k = nullptr;
    ASSERT_EQ(
        RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\MRU", 0, KEY_ALL_ACCESS, &k),
        ERROR_SUCCESS);
    std::vector<std::string> namen;
    // Indices run from 0 until ERROR_NO_MORE_ITEMS. nl and dl are in-out sizes that the call
    // overwrites, so they are set again on every round.
    for (DWORD i = 0;; ++i) {
        char name[16];
        DWORD nl = sizeof name;
        BYTE d[260];
        DWORD dl = sizeof d;
        LONG r = RegEnumValue(k, i, name, &nl, nullptr, nullptr, d, &dl);
        if (r == ERROR_NO_MORE_ITEMS) {
            break;
        }
        ASSERT_EQ(r, ERROR_SUCCESS);
        // The name length returned does not count the terminator.
        EXPECT_EQ(nl, std::strlen(name));
        // Index 2 is File2, whose data was replaced by the 4-byte "neu" written under "file2"; the
        // others report 260.
        EXPECT_EQ(dl, i == 2 ? 4u : 260u);
        namen.push_back(name);
    }
    // The write under "file2" found File2 despite the letter case. It kept the value's place and
    // spelling and added no seventh value.
    EXPECT_EQ(namen,
              (std::vector<std::string>{"File0", "File1", "File2", "File3", "File4", "File5"}));
    char kurz[5];
    DWORD kl = sizeof kurz;
    // "File0" needs six bytes with its terminator, so the five-byte buffer gets ERROR_MORE_DATA
    // and kl reads 5 afterwards; the null data pointers ask for no data.
    EXPECT_EQ(RegEnumValue(k, 0, kurz, &kl, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    EXPECT_EQ(kl, 5u);

    // Names are matched without regard to case: "FILE3" removes File3, and a second attempt finds
    // nothing.
    EXPECT_EQ(RegDeleteValue(k, "FILE3"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(k, "File3"), ERROR_FILE_NOT_FOUND);
    DWORD g = 0;
    EXPECT_EQ(RegQueryValueEx(k, "File3", nullptr, nullptr, nullptr, &g), ERROR_FILE_NOT_FOUND);
    // Removing File3 leaves its neighbours in place.
    EXPECT_EQ(RegQueryValueEx(k, "File4", nullptr, nullptr, nullptr, &g), ERROR_SUCCESS);
    RegCloseKey(k);

    // Gebplanik still holds MRU, so deleting it is refused. MRU has values but no sub-keys, so it
    // can be deleted and then no longer opened.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik"), ERROR_ACCESS_DENIED)
        << "a key with sub-keys stays";
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\MRU"), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\MRU", 0, KEY_READ, &k),
              ERROR_FILE_NOT_FOUND);
}

// Runs in a process of its own: writes one value and ends.
TEST(RegistryKind, DISABLED_Schreiben) {
    // Runs only when started by KindTestAusfuehren, which enables disabled tests and passes
    // KV_TEST_WERT. The length includes the terminator, so "1" is stored as 2 bytes.
    const char* w = std::getenv("KV_TEST_WERT");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\UPDATE140", "Daten1", REG_SZ, w,
                     DWORD(std::strlen(w) + 1)),
              ERROR_SUCCESS);
}

TEST_F(Registry, WerteUeberlebenDenProzess) {
    // The child writes Daten1 in its own process and ends; reading it here shows that the value
    // reached the file and that this process sees the file's current content.
    ASSERT_EQ(KindTestAusfuehren("RegistryKind.DISABLED_Schreiben", {{"KV_TEST_WERT", "1"}}), 0);
    HKEY k = nullptr;
    ASSERT_EQ(
        RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\UPDATE140", 0, KEY_READ, &k),
        ERROR_SUCCESS);
    // Zero-filled, so the two bytes read still form a terminated string.
    char b[5] = {};
    DWORD g = sizeof b;
    ASSERT_EQ(RegQueryValueEx(k, "Daten1", nullptr, nullptr, reinterpret_cast<BYTE*>(b), &g),
              ERROR_SUCCESS);
    EXPECT_STREQ(b, "1");
    RegCloseKey(k);
    // Values of this process stay beside those of the other.
    ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\USER", "Daten14", REG_SZ, "x", 2), ERROR_SUCCESS);
    // The child's second write must keep Daten14, which this process set just before it, and the
    // read below must still find it.
    ASSERT_EQ(KindTestAusfuehren("RegistryKind.DISABLED_Schreiben", {{"KV_TEST_WERT", "0"}}), 0);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\USER", 0, KEY_READ, &k),
              ERROR_SUCCESS);
    g = sizeof b;
    EXPECT_EQ(RegQueryValueEx(k, "Daten14", nullptr, nullptr, reinterpret_cast<BYTE*>(b), &g),
              ERROR_SUCCESS);
    RegCloseKey(k);
}

TEST_F(Registry, EinAbgeschnittenerSpeicherWirdGemeldetUndNichtHalbGelesen) {
    // Two values in two keys give the file some length. The loop cuts it at every third byte,
    // starting with an empty file.
    ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\MRU", "File0", REG_SZ, "/a.pbt", 7), ERROR_SUCCESS);
    ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\USER", "Daten14", REG_SZ, "Name", 5),
              ERROR_SUCCESS);
    std::string ganz = DateiAlsText(RegistryPfad());
    // The intact file is not reported, so every later report comes from the cuts.
    ASSERT_FALSE(RegistryDefekt());
    // Every cut and one flipped byte: nothing is read, the damage is reported.
    for (std::size_t n = 0; n < ganz.size(); n += 3) {
        SCOPED_TRACE(n);
        TextAlsDatei(RegistryPfad(), ganz.substr(0, n));
        // Every prefix shorter than the whole file counts as damaged, the empty one included.
        // Opening a key then fails with ERROR_BADDB instead of reading the part that is left.
        EXPECT_TRUE(RegistryDefekt());
        EXPECT_FALSE(RegistryFehlertext().empty());
        HKEY k = nullptr;
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\MRU", 0, KEY_READ, &k),
                  ERROR_BADDB);
    }
    std::string kaputt = ganz;
    // Flipping bit 0x40 of byte 20 keeps the length, so the damage shows only in the content.
    kaputt[20] ^= 0x40;
    TextAlsDatei(RegistryPfad(), kaputt);
    EXPECT_TRUE(RegistryDefekt());
    // A change keeps the damaged file aside and starts afresh; the user is told once, after
    // the change, not from inside the store's write.
    TMessageBoxProtokoll meldungen;
    // Writing into the damaged store moves it to the ".defekt" file beside it and starts an empty
    // store. The notice is posted rather than shown, so the box appears only when the event loop
    // runs.
    ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\USER", "Daten15", REG_SZ, "Neu", 4), ERROR_SUCCESS);
    EXPECT_FALSE(RegistryDefekt());
    EXPECT_EQ(DateiAlsText(RegistryPfad() + ".defekt"), kaputt);
    EXPECT_TRUE(meldungen.Aufrufe().empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_NE(AnsiNachUtf8(meldungen.Aufrufe()[0].text)
                  .find("Die gespeicherten Einstellungen waren beschädigt."),
              std::string::npos);
    EXPECT_NE(meldungen.Aufrufe()[0].text.find(".defekt"), std::string::npos);
    // Damaging the file again and writing again recovers the same way, but the count of boxes
    // stays at one.
    TextAlsDatei(RegistryPfad(), kaputt);
    ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\USER", "Daten16", REG_SZ, "Neu", 4), ERROR_SUCCESS);
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen.Aufrufe().size(), 1u);
    HKEY k = nullptr;
    // MRU was only in the damaged file and is not carried into the new store.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\MRU", 0, KEY_READ, &k),
              ERROR_FILE_NOT_FOUND);
}

// The store takes the one lock of every shared file, beside the store: held by another
// holder, a change gives up after its waiting time and changes nothing; an odd file in the
// lock file's place is refused and left as it is; no lock of another kind appears.
TEST_F(Registry, EineSperreFuerDenSpeicher) {
    // The first write creates the lock file beside the store, named with ".sperre"; no ".lock"
    // file appears.
    ASSERT_EQ(Setzen("Software\\QKS\\Gebplanik\\USER", "Daten1", REG_SZ, "a", 2), ERROR_SUCCESS);
    const std::string speicher = RegistryPfad();
    const std::string sperrdatei = speicher + ".sperre";
    EXPECT_TRUE(std::filesystem::is_regular_file(sperrdatei));
    EXPECT_FALSE(std::filesystem::exists(speicher + ".lock"));
    const std::string vorher = DateiAlsText(speicher);
    {
        // While another holder keeps the lock, the write gives up with ERROR_LOCK_VIOLATION. After
        // the scope releases the lock, the store's bytes are still those from before.
        TDateiSperre andere(sperrdatei);
        ASSERT_TRUE(andere.Gehalten());
        EXPECT_EQ(Setzen("Software\\QKS\\Gebplanik\\USER", "Daten2", REG_SZ, "b", 2),
                  ERROR_LOCK_VIOLATION);
    }
    EXPECT_EQ(DateiAlsText(speicher), vorher);
    // A link in the lock file's place, to the store itself: refused, nothing written through.
    std::filesystem::remove(sperrdatei);
    // The relative target resolves next to the link, so the link points at the store itself. The
    // write is refused, the store is unchanged and the link stays in place.
    std::filesystem::create_symlink("registry.kvreg", sperrdatei);
    TMessageBoxProtokoll boxen;
    EXPECT_EQ(Setzen("Software\\QKS\\Gebplanik\\USER", "Daten2", REG_SZ, "b", 2),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(DateiAlsText(speicher), vorher);
    EXPECT_TRUE(std::filesystem::is_symlink(sperrdatei));
    EXPECT_TRUE(boxen.Aufrufe().empty()) << "told after the refused change";
    // The notice, which names the lock file's path, is shown once events are processed.
    QCoreApplication::processEvents();
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_NE(AnsiNachUtf8(boxen.Aufrufe()[0].text).find(sperrdatei), std::string::npos);
}

// On a file system that cannot lock, a change of the store is made, and the notice that
// programs on other machines are not kept apart comes once the change is done, not from
// inside the store's write.
TEST_F(Registry, OhneDateisperreHinweisNachDerAenderung) {
    // From here on every lock call fails with ENOLCK, as on a file system without locks. The
    // previous call is returned so that it can be put back.
    const TSperrAufruf vorher = SperrAufrufSetzen([](int, int) {
        errno = ENOLCK;
        return -1;
    });
    TMessageBoxProtokoll boxen;
    const LONG ergebnis = Setzen("Software\\QKS\\Gebplanik\\USER", "Daten1", REG_SZ, "a", 2);
    // It is put back before any assertion, so a failing ASSERT cannot leave the failing lock call
    // installed for later tests.
    SperrAufrufSetzen(vorher);
    ASSERT_EQ(ergebnis, ERROR_SUCCESS);
    // The write succeeds despite the lock failure, and no box is shown from inside it.
    EXPECT_TRUE(boxen.Aufrufe().empty());
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QKS\\Gebplanik\\USER", 0, KEY_READ, &k),
              ERROR_SUCCESS);
    char gelesen[8] = {};
    DWORD g = sizeof gelesen;
    EXPECT_EQ(RegQueryValueEx(k, "Daten1", nullptr, nullptr, reinterpret_cast<BYTE*>(gelesen), &g),
              ERROR_SUCCESS);
    RegCloseKey(k);
    EXPECT_STREQ(gelesen, "a");
    // Only the event loop brings the single notice, which names the lock file's path.
    QCoreApplication::processEvents();
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_NE(AnsiNachUtf8(boxen.Aufrufe()[0].text).find(RegistryPfad() + ".sperre"),
              std::string::npos);
}
