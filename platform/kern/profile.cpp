#include "platform/kern/profile.h"

#include "platform/kern/binio.h"
#include "platform/kern/text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string& WinVerz() {
    static std::string s;
    return s;
}
std::string& ProgVerz() {
    static std::string s;
    return s;
}

unsigned char Klein(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return c + 32;
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 32;
    }
    return c;
}

bool GleichOhneFall(const std::string& a, const char* b) {
    std::size_t n = std::strlen(b);
    if (a.size() != n) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (Klein(a[i]) != Klein(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string Getrimmt(std::string_view s) {
    std::size_t a = 0, e = s.size();
    while (a < e && (s[a] == ' ' || s[a] == '\t')) {
        ++a;
    }
    while (e > a && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) {
        --e;
    }
    return std::string(s.substr(a, e - a));
}

// One profile file as its lines; the line ending of the file is kept.
struct Datei {
    std::vector<std::string> zeilen;
    std::string ende = "\r\n";

    static Datei Lesen(const std::string& pfad) {
        Datei d;
        std::ifstream f(SystemPfad(pfad), std::ios::binary);
        if (!f) {
            return d;
        }
        std::stringstream ss;
        ss << f.rdbuf();
        std::string inhalt = ss.str();
        std::size_t pos = 0;
        bool erste = true;
        while (pos < inhalt.size()) {
            std::size_t nl = inhalt.find('\n', pos);
            std::string z =
                inhalt.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
            bool cr = !z.empty() && z.back() == '\r';
            if (cr) {
                z.pop_back();
            }
            if (erste && nl != std::string::npos) {
                d.ende = cr ? "\r\n" : "\n";
                erste = false;
            }
            d.zeilen.push_back(z);
            if (nl == std::string::npos) {
                break;
            }
            pos = nl + 1;
        }
        return d;
    }

    bool Schreiben(const std::string& pfad) const {
        std::string inhalt;
        for (const auto& z : zeilen) {
            inhalt += z;
            inhalt += ende;
        }
        return AtomarSpeichern(pfad, inhalt.data(), inhalt.size());
    }

    static bool IstSection(const std::string& z, std::string* name) {
        std::string t = Getrimmt(z);
        if (t.size() < 2 || t.front() != '[') {
            return false;
        }
        std::size_t e = t.find(']');
        if (e == std::string::npos) {
            return false;
        }
        if (name) {
            *name = Getrimmt(std::string_view(t).substr(1, e - 1));
        }
        return true;
    }

    static bool IstSchluessel(const std::string& z, std::string* key, std::string* wert) {
        std::string t = Getrimmt(z);
        if (t.empty() || t[0] == ';') {
            return false;
        }
        std::size_t gl = z.find('=');
        if (gl == std::string::npos) {
            return false;
        }
        if (key) {
            *key = Getrimmt(std::string_view(z).substr(0, gl));
        }
        if (wert) {
            std::string w = Getrimmt(std::string_view(z).substr(gl + 1));
            if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front()) {
                w = w.substr(1, w.size() - 2);
            }
            *wert = w;
        }
        return true;
    }

    // Index of the section's header line, or -1.
    long SectionSuchen(const char* section) const {
        std::string name;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (IstSection(zeilen[i], &name) && GleichOhneFall(name, section)) {
                return long(i);
            }
        }
        return -1;
    }

    // End of the section starting at line s: the next section header or the end.
    std::size_t SectionEnde(long s) const {
        std::size_t i = std::size_t(s) + 1;
        while (i < zeilen.size() && !IstSection(zeilen[i], nullptr)) {
            ++i;
        }
        return i;
    }

    long SchluesselSuchen(long s, const char* key) const {
        std::string k;
        // The end is found once: asking for it at every line made a lookup quadratic in the
        // size of the section.
        const std::size_t ende = SectionEnde(s);
        for (std::size_t i = std::size_t(s) + 1; i < ende; ++i) {
            if (IstSchluessel(zeilen[i], &k, nullptr) && GleichOhneFall(k, key)) {
                return long(i);
            }
        }
        return -1;
    }
};

DWORD Liste(const std::vector<std::string>& namen, char* buf, DWORD size) {
    if (size < 2) {
        if (size == 1) {
            buf[0] = 0;
        }
        return 0;
    }
    DWORD pos = 0;
    for (const auto& n : namen) {
        if (pos + n.size() + 2 > size) {
            // Windows cuts the list and ends it with two zeros; the result is size - 2.
            std::size_t platz = size - 2 - pos;
            std::memcpy(buf + pos, n.data(), platz);
            buf[size - 2] = 0;
            buf[size - 1] = 0;
            return size - 2;
        }
        std::memcpy(buf + pos, n.data(), n.size());
        pos += DWORD(n.size());
        buf[pos++] = 0;
    }
    buf[pos] = 0;
    return pos == 0 ? 0 : pos;
}

} // namespace

std::string HeimVerzeichnis() {
    std::string heim = GenannterHeimordner();
    struct stat st {};
    if (!heim.empty() && (::stat(heim.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
        heim.clear();
    }
    return heim;
}

namespace {

// The home folder that the user database names for this user; empty when it names none.
std::string HeimordnerDerDatenbank() {
    long groesse = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> puffer(std::size_t(groesse > 0 ? groesse : 16384));
    passwd eintrag{};
    passwd* gefunden = nullptr;
    while (::getpwuid_r(::getuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) == ERANGE &&
           puffer.size() < (std::size_t(1) << 20)) {
        puffer.resize(puffer.size() * 2);
    }
    if (gefunden && gefunden->pw_dir && gefunden->pw_dir[0] == '/') {
        return gefunden->pw_dir;
    }
    return {};
}

} // namespace

std::string GenannterHeimordner() {
    if (const char* h = std::getenv("HOME"); h && *h == '/') {
        return h;
    }
    // Without HOME (started by a service, or with a cleared environment) the user database
    // knows the home folder.
    return HeimordnerDerDatenbank();
}

std::string ErsatzHeimVerzeichnis() {
    if (!HeimVerzeichnis().empty()) {
        return {};
    }
    const char* tmp = std::getenv("TMPDIR");
    const std::string ordner = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/kolviren-heim-" +
                               std::to_string(::getuid());
    // Only a folder of this user that nobody else may enter: the name is one another user
    // could have taken first.
    ::mkdir(ordner.c_str(), 0700);
    struct stat st {};
    if (::lstat(ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 0077) != 0) {
        return {};
    }
    return ordner;
}

namespace {

// A folder of this user alone: created with mode 0700 when missing; refused when it is no
// folder (a link, say), belongs to someone else or others may enter it.
bool EigenerOrdner(const std::string& ordner) {
    ::mkdir(ordner.c_str(), 0700);
    struct stat st {};
    return ::lstat(ordner.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 0077) == 0;
}

// The user's own folder when there is no runtime directory: under the home folder's cache.
std::string PrivaterOrdner() {
    const std::string home = HeimVerzeichnis();
    if (home.empty()) {
        return {};
    }
    std::string cache = home + "/.cache";
    ::mkdir(cache.c_str(), 0700);
    std::string ordner = cache + "/kolviren-bus-" + std::to_string(::getuid());
    return EigenerOrdner(ordner) ? ordner : std::string();
}

} // namespace

std::string LaufzeitVerzeichnis() {
    std::string basis;
    if (const char* x = std::getenv("XDG_RUNTIME_DIR"); x && *x == '/') {
        basis = x;
    } else {
        // A fixed name in the temporary folder that another user may have taken first: used
        // only when it is this user's alone, else the private folder under the user's home.
        const char* tmp = std::getenv("TMPDIR");
        basis = std::string(tmp && *tmp ? tmp : "/tmp") + "/kolviren-" + std::to_string(::getuid());
        if (!EigenerOrdner(basis)) {
            basis = PrivaterOrdner();
            if (basis.empty()) {
                return {};
            }
        }
    }
    std::string ordner = basis + "/kolviren";
    // Only a folder of this user that nobody else can write to.
    if (!EigenerOrdner(ordner)) {
        return {};
    }
    return ordner;
}

std::string RechnerSperrVerzeichnis() {
    const std::string uid = std::to_string(::getuid());
    // The runtime directory the system gives the user, when it is there and the user's alone.
    const std::string laufzeit = "/run/user/" + uid;
    struct stat st {};
    std::string basis;
    if (::lstat(laufzeit.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
        (st.st_mode & 0077) == 0) {
        basis = laufzeit;
    } else if (const std::string tmp = "/tmp/kolviren-" + uid; EigenerOrdner(tmp)) {
        basis = tmp;
    } else if (const std::string heim = HeimordnerDerDatenbank(); !heim.empty()) {
        // Another user took the name in /tmp first.
        const std::string cache = heim + "/.cache";
        ::mkdir(cache.c_str(), 0700);
        basis = cache + "/kolviren-sperren-" + uid;
        if (!EigenerOrdner(basis)) {
            return {};
        }
    } else {
        return {};
    }
    const std::string ordner = basis + "/kolviren";
    if (!EigenerOrdner(ordner)) {
        return {};
    }
    const std::string sperren = ordner + "/sperren";
    return EigenerOrdner(sperren) ? sperren : std::string();
}

namespace {

// $variable when it names an absolute folder (a relative one is ignored, as the XDG rules
// say), else the home folder's unterordner, else the stand-in's; empty when none is there.
// Never a folder relative to the current one.
std::string XdgBasis(const char* variable, const char* unterordner) {
    if (const char* x = std::getenv(variable); x && *x == '/') {
        return x;
    }
    std::string heim = HeimVerzeichnis();
    if (heim.empty()) {
        heim = ErsatzHeimVerzeichnis();
    }
    return heim.empty() ? std::string() : heim + "/" + unterordner;
}

} // namespace

std::string WindowsVerzeichnis() {
    if (!WinVerz().empty()) {
        return WinVerz();
    }
    const std::string basis = XdgBasis("XDG_CONFIG_HOME", ".config");
    return basis.empty() ? std::string() : UmgebungsPfad(basis + "/kolviren");
}

std::string ProgrammVerzeichnis() {
    if (!ProgVerz().empty()) {
        return ProgVerz();
    }
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : UmgebungsPfad(exe.parent_path().string());
}

std::string BenutzerDatenVerzeichnis() {
    const std::string basis = XdgBasis("XDG_DATA_HOME", ".local/share");
    return basis.empty() ? std::string() : UmgebungsPfad(basis + "/kolviren");
}

void WindowsVerzeichnisSetzen(const std::string& pfad) {
    WinVerz() = pfad;
}
void ProgrammVerzeichnisSetzen(const std::string& pfad) {
    ProgVerz() = pfad;
}

std::string ProfilPfad(const char* datei) {
    std::string d = datei ? datei : "";
    if (d.empty() || d.find('/') != std::string::npos) {
        return d;
    }
    // Without a config folder the profile has no place: nothing is read or written.
    const std::string ordner = WindowsVerzeichnis();
    return ordner.empty() ? std::string() : ordner + "/" + d;
}

DWORD GetPrivateProfileString(const char* section, const char* key, const char* standard, char* buf,
                              DWORD size, const char* datei) {
    if (!buf || size == 0) {
        return 0;
    }
    Datei d = Datei::Lesen(ProfilPfad(datei));
    if (!section) {
        std::vector<std::string> namen;
        std::string n;
        for (const auto& z : d.zeilen) {
            if (Datei::IstSection(z, &n)) {
                namen.push_back(n);
            }
        }
        return Liste(namen, buf, size);
    }
    long s = d.SectionSuchen(section);
    if (!key) {
        std::vector<std::string> namen;
        if (s >= 0) {
            std::string k;
            const std::size_t ende = d.SectionEnde(s);
            for (std::size_t i = std::size_t(s) + 1; i < ende; ++i) {
                if (Datei::IstSchluessel(d.zeilen[i], &k, nullptr)) {
                    namen.push_back(k);
                }
            }
        }
        return Liste(namen, buf, size);
    }
    std::string wert;
    long z = s >= 0 ? d.SchluesselSuchen(s, key) : -1;
    if (z >= 0) {
        Datei::IstSchluessel(d.zeilen[std::size_t(z)], nullptr, &wert);
    } else {
        wert = standard ? standard : "";
        while (!wert.empty() && wert.back() == ' ') {
            wert.pop_back();
        }
    }
    TextKopieren(buf, size, wert);
    return DWORD(std::strlen(buf));
}

UINT GetPrivateProfileInt(const char* section, const char* key, int standard, const char* datei) {
    char buf[64];
    GetPrivateProfileString(section, key, "", buf, sizeof buf, datei);
    const char* p = buf;
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    if (!*p) {
        return UINT(standard);
    }
    char* ende = nullptr;
    long v = std::strtol(p, &ende, 10);
    if (ende == p) {
        return 0;
    }
    return UINT(v);
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* wert,
                               const char* datei) {
    if (!section) {
        return FALSE;
    }
    std::string pfad = ProfilPfad(datei);
    Datei d = Datei::Lesen(pfad);
    long s = d.SectionSuchen(section);
    if (!key) {
        if (s < 0) {
            return TRUE;
        }
        d.zeilen.erase(d.zeilen.begin() + s, d.zeilen.begin() + long(d.SectionEnde(s)));
        return d.Schreiben(pfad) ? TRUE : FALSE;
    }
    if (!wert) {
        long z = s >= 0 ? d.SchluesselSuchen(s, key) : -1;
        if (z < 0) {
            return TRUE;
        }
        d.zeilen.erase(d.zeilen.begin() + z);
        return d.Schreiben(pfad) ? TRUE : FALSE;
    }
    std::string zeile = std::string(key) + "=" + wert;
    if (s < 0) {
        d.zeilen.push_back(std::string("[") + section + "]");
        d.zeilen.push_back(zeile);
    } else if (long z = d.SchluesselSuchen(s, key); z >= 0) {
        std::string alterKey;
        Datei::IstSchluessel(d.zeilen[std::size_t(z)], &alterKey, nullptr);
        d.zeilen[std::size_t(z)] = alterKey + "=" + wert;
    } else {
        // After the section's last non-empty line.
        std::size_t e = d.SectionEnde(s);
        while (e > std::size_t(s) + 1 && Getrimmt(d.zeilen[e - 1]).empty()) {
            --e;
        }
        d.zeilen.insert(d.zeilen.begin() + long(e), zeile);
    }
    std::error_code ec;
    fs::create_directories(fs::path(SystemPfad(pfad)).parent_path(), ec);
    return d.Schreiben(pfad) ? TRUE : FALSE;
}

TProfile::TProfile(const char* section, const char* datei)
    : section_(section ? section : ""), datei_(datei ? datei : "") {}

int TProfile::GetInt(const char* key, int standard) const {
    return int(GetPrivateProfileInt(section_.c_str(), key, standard, datei_.c_str()));
}

bool TProfile::GetString(const char* key, char* buf, unsigned size, const char* standard) const {
    GetPrivateProfileString(section_.c_str(), key, standard, buf, size, datei_.c_str());
    return true;
}

bool TProfile::WriteInt(const char* key, int wert) {
    return WriteString(key, std::to_string(wert).c_str());
}

bool TProfile::WriteString(const char* key, const char* wert) {
    return WritePrivateProfileString(section_.c_str(), key, wert, datei_.c_str()) != FALSE;
}
