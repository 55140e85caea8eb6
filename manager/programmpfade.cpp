/*
 * Works out where the manager's program folder, working folder, the two proof programs and the
 * shipped sample project are, and keeps them in the one record that Pfade returns.
 * ProgrammPfadeSetzen fills that record from the executable's folder, the start argument and the
 * settings file. A setting that is empty or names nothing that exists falls back to a search
 * beside the executable or in the user's documents. BeispielKopieren puts the sample's two files
 * into a folder without overwriting either. The update helpers read a registry value or show a
 * notice.
 */
#include "manager/programmpfade.h"

#include "manager/texte.h"
#include "platform/kern/binio.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/system/dateien.h"
#include "platform/system/registry.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// A function-local static, built on the first call and returned by every later one.
TProgrammPfade& Pfade() {
    static TProgrammPfade p;
    return p;
}

namespace {

// The key's value in the settings section, or empty when the key is missing.
std::string Einstellung(const char* schluessel) {
    char buf[4096] = {};
    GetPrivateProfileString(EinstellungsAbschnitt, schluessel, "", buf, sizeof(buf),
                            EinstellungsDatei);
    return buf;
}

// Only an existing regular file counts; an empty path or a file system error gives false instead
// of throwing.
bool IstDatei(const std::string& pfad) {
    std::error_code ec;
    return !pfad.empty() && fs::is_regular_file(SystemPfad(pfad), ec);
}

// The first match wins: viruzo in the executable's folder, then in a sibling folder named main;
// empty when neither exists.
std::string ViruzoSuchen(const std::string& exeOrdner) {
    fs::path exe(exeOrdner);
    for (const fs::path& p : {exe / "viruzo", exe.parent_path() / "main" / "viruzo"}) {
        if (IstDatei(p.string())) {
            return p.lexically_normal().string();
        }
    }
    return {};
}

// Prefers a projekte folder in the documents folder, creating it when missing; if that fails, the
// documents folder itself is used.
std::string ArbeitsordnerSuchen() {
    std::error_code ec;
    const std::string dokumente = DokumentenOrdner();
    const std::string projekte = dokumente + "/projekte";
    if (fs::is_directory(SystemPfad(projekte), ec) ||
        fs::create_directories(SystemPfad(projekte), ec)) {
        return projekte;
    }
    return dokumente;
}

// The file's bytes into a new file that the user owns (made with the user's umask, so
// writable however the shipped file is protected), written as every file is: to a temporary
// file, synced, renamed; false, with nothing left behind, on failure.
bool Kopieren(const fs::path& quelle, const fs::path& ziel) {
    std::string inhalt;
    return DateiInhaltLesen(UmgebungsPfad(quelle.string()), inhalt) &&
           AtomarSpeichern(UmgebungsPfad(ziel.string()), inhalt.data(), inhalt.size());
}

} // namespace

// Searched under the executable folder's parent, share/kolviren first and main/daten second; empty
// when neither holds the file.
std::string BeispielSuchen(const std::string& exeOrdner) {
    const fs::path exe(exeOrdner);
    for (const fs::path& p : {exe.parent_path() / "share" / "kolviren" / "beispiel",
                              exe.parent_path() / "main" / "daten" / "beispiel"}) {
        const fs::path datei = p / "einfamilienhaus.pbt";
        if (IstDatei(datei.string())) {
            return datei.lexically_normal().string();
        }
    }
    return {};
}

// For example, ".../einfamilienhaus.pbt" and "/home/u/projekte" copy the .pbt and the .pbe and
// return "/home/u/projekte/einfamilienhaus.pbe". An empty input, an existing target or a failed
// copy gives an empty result.
std::string BeispielKopieren(const std::string& beispiel, const std::string& ordner) {
    if (beispiel.empty() || ordner.empty()) {
        return {};
    }
    const fs::path quelle = SystemPfad(beispiel);
    const fs::path ziel = fs::path(SystemPfad(ordner)) / quelle.filename();
    fs::path quelleBeschreibung = quelle, zielBeschreibung = ziel;
    quelleBeschreibung.replace_extension(".pbe");
    zielBeschreibung.replace_extension(".pbe");
    std::error_code ec;
    if (fs::exists(ziel, ec) || fs::exists(zielBeschreibung, ec)) {
        return {};
    }
    if (!Kopieren(quelle, ziel)) {
        return {};
    }
    if (!Kopieren(quelleBeschreibung, zielBeschreibung)) {
        // Removes the project file already copied, so no project is left without its description.
        fs::remove(ziel, ec);
        return {};
    }
    return UmgebungsPfad(zielBeschreibung.string());
}

// Tries XDG_DOCUMENTS_DIR when it is set and is a folder, then Dokumente or Documents in the home
// folder, then the home folder itself. The current folder stands in for an unknown home.
std::string DokumentenOrdner() {
    std::error_code ec;
    if (const char* d = std::getenv("XDG_DOCUMENTS_DIR"); d && *d && fs::is_directory(d, ec)) {
        return UmgebungsPfad(d);
    }
    const std::string h = HeimVerzeichnis();
    fs::path home = !h.empty() ? fs::path(h) : fs::current_path(ec);
    for (const char* name : {"Dokumente", "Documents"}) {
        if (fs::is_directory(home / name, ec)) {
            return UmgebungsPfad((home / name).string());
        }
    }
    return UmgebungsPfad(home.string());
}

// The arguments after the program name, joined by single spaces; empty when there are none.
std::string StartArgumentAus(int argc, char** argv) {
    std::string z;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            z += ' ';
        }
        // The command line holds the file system's names.
        z += UmgebungsPfad(argv[i]);
    }
    return z;
}

std::string ExeOrdner() {
    std::error_code ec;
    // The link to the running executable; "." is returned when it cannot be read.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : UmgebungsPfad(exe.parent_path().string());
}

void ProgrammPfadeSetzen(const std::string& exeOrdner, const std::string& startArgument) {
    TProgrammPfade& p = Pfade();
    p.ProgrammOrdner = exeOrdner;
    // Ends with a slash so names can be appended directly; an empty folder becomes "/".
    if (p.ProgrammOrdner.empty() || p.ProgrammOrdner.back() != '/') {
        p.ProgrammOrdner += '/';
    }
    p.StartArgument = startArgument;

    std::error_code ec;
    std::string arbeit = Einstellung("Arbeitsordner");
    p.Arbeitsordner = !arbeit.empty() && fs::is_directory(SystemPfad(arbeit), ec)
                          ? arbeit
                          : ArbeitsordnerSuchen();

    std::string viruzo = Einstellung("KOLVIREN");
    // An empty setting triggers a search, but a setting naming no file gives an empty path without
    // searching; the sound program is never searched for.
    p.Viruzo = viruzo.empty() ? ViruzoSuchen(exeOrdner) : (IstDatei(viruzo) ? viruzo : "");
    std::string schall = Einstellung("DORNVELT");
    p.Schallschutz = IstDatei(schall) ? schall : "";
    p.Beispiel = BeispielSuchen(exeOrdner);
}

// On by default: a missing key or value gives true, and only a first byte of '0' turns it off.
bool AktualisierungEin() {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, AktualisierungSchluessel, 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return true;
    }
    BYTE buf[5] = {0};
    DWORD groesse = sizeof(buf);
    DWORD typ = 0;
    LONG r = RegQueryValueEx(key, "Daten1", nullptr, &typ, buf, &groesse);
    RegCloseKey(key);
    if (r != ERROR_SUCCESS) {
        return true;
    }
    return buf[0] != '0';
}

void AktualisierungStarten() {}

void UpgradeAssistentStarten() {
    MessageBox(nullptr, A("Es ist kein Upgrade Assistent installiert.").c_str(),
               A("Upgrade Assistent").c_str(), MB_OK | MB_ICONINFORMATION);
}
