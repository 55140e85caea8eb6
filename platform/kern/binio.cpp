#include "platform/kern/binio.h"

#include "platform/kern/text.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <atomic>
#include <cstdint>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

bool DateiInhaltLesen(const std::string& pfad, std::string& inhalt) {
    std::FILE* f = std::fopen(SystemPfad(pfad).c_str(), "rb");
    if (!f) {
        return false;
    }
    std::string s;
    char puffer[65536];
    std::size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) {
        s.append(puffer, n);
    }
    bool gut = !std::ferror(f);
    std::fclose(f);
    if (gut) {
        inhalt = std::move(s);
    }
    return gut;
}

bool TBinaerLeser::DateiLesen(const std::string& pfad) {
    std::string s;
    if (!DateiInhaltLesen(pfad, s)) {
        return false;
    }
    daten_ = std::move(s);
    pos_ = 0;
    fehler_ = false;
    return true;
}

bool TBinaerSchreiber::Speichern(const std::string& pfad, int* fehlernummer) const {
    return AtomarSpeichern(pfad, daten_.data(), daten_.size(), fehlernummer);
}

namespace {

namespace fs = std::filesystem;

// The file a path names in the end: symbolic links are followed (a relative link from the
// link's folder). A chain longer than the system follows (a loop) names no file: the result
// is empty, and the save fails with ELOOP as opening the path would.
fs::path EndZiel(const fs::path& pfad) {
    fs::path ziel = pfad;
    for (int i = 0; i < 40; ++i) {
        std::error_code f;
        if (!fs::is_symlink(fs::symlink_status(ziel, f))) {
            return ziel;
        }
        const fs::path verweis = fs::read_symlink(ziel, f);
        if (f) {
            return ziel;
        }
        ziel = verweis.is_absolute() ? verweis : ziel.parent_path() / verweis;
    }
    return fs::path();
}

// A target that exists and may not be written (no write bit at all, the read-only attribute
// of other systems, or no write access for this user) is refused: saving must not replace it
// through its folder. Returns the errno to report, else 0.
int ZielSchreibschutz(const fs::path& ziel) {
    struct stat st {};
    if (::stat(ziel.c_str(), &st) != 0) {
        return 0;
    }
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return EACCES;
    }
    if (::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EROFS || errno == EPERM)) {
        return errno;
    }
    return 0;
}

// Whether the name is that of a temporary file of a save of `name`: "." name "." and the
// six characters that mkstemp puts in.
bool IstRestDatei(const std::string& kandidat, const std::string& name) {
    const std::string anfang = "." + name + ".";
    if (kandidat.size() != anfang.size() + 6 || kandidat.compare(0, anfang.size(), anfang) != 0) {
        return false;
    }
    for (std::size_t i = anfang.size(); i < kandidat.size(); ++i) {
        const char c = kandidat[i];
        const bool erlaubt =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!erlaubt) {
            return false;
        }
    }
    return true;
}

// A temporary file whose writer cannot be asked (a file system without locks, another
// user's file this user may not open) is left alone until it is this old.
constexpr auto kRestAlter = std::chrono::hours(1);

// Whether the temporary file at pfad belongs to no running save: its writer holds a lock on it
// from its making to its rename, so a file that can be locked was left by a save that was
// killed. Removes it then, while holding the lock: a writer that made it a moment ago finds
// its file gone once it gets the lock, and makes another.
void RestDateiEntfernenWennVerlassen(const fs::path& pfad) {
    std::error_code g;
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return;
    }
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat jetzt {};
        if (::lstat(pfad.c_str(), &jetzt) == 0 && jetzt.st_dev == st.st_dev &&
            jetzt.st_ino == st.st_ino) {
            ::unlink(pfad.c_str());
        }
        ::close(fd);
        return;
    }
    const bool inArbeit = fd >= 0 && errno == EWOULDBLOCK;
    if (fd >= 0) {
        ::close(fd);
    }
    if (inArbeit) {
        return;
    }
    // Without an answer from a lock only its age tells.
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return;
    }
    const auto geaendert = std::chrono::system_clock::time_point(
        std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec));
    if (std::chrono::system_clock::now() - geaendert > kRestAlter) {
        fs::remove(pfad, g);
    }
}

// Removes what a save of this target that was killed before its rename left in the folder;
// the temporary files of saves still running stay.
void RestDateienEntfernen(const fs::path& ordner, const std::string& name,
                          const std::string& eigene) {
    std::error_code f;
    for (fs::directory_iterator it(ordner, f), ende; !f && it != ende; it.increment(f)) {
        const std::string kandidat = it->path().filename().string();
        if (kandidat != eigene && IstRestDatei(kandidat, name)) {
            RestDateiEntfernenWennVerlassen(it->path());
        }
    }
}

// Makes a file of the name muster with its last six characters replaced by letters and digits,
// as mkstemp does, but with the given mode, which the kernel narrows by the umask or the
// folder's default ACL as for any file made; -1 with errno on failure.
int EindeutigeDateiAnlegen(std::string& muster, mode_t modus) {
    static constexpr char kZeichen[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<std::uint64_t> zaehler{0};
    if (muster.size() < 6) {
        errno = EINVAL;
        return -1;
    }
    for (int versuch = 0; versuch < 1000; ++versuch) {
        unsigned char zufall[6] = {};
        if (::getrandom(zufall, sizeof zufall, GRND_NONBLOCK) != ssize_t(sizeof zufall)) {
            // Without the system's random bytes: time, process and a count.
            std::uint64_t w =
                std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                (std::uint64_t(::getpid()) << 32) ^ (++zaehler * 0x9E3779B97F4A7C15ull);
            for (unsigned char& z : zufall) {
                z = static_cast<unsigned char>(w);
                w >>= 8;
            }
        }
        for (std::size_t i = 0; i < 6; ++i) {
            muster[muster.size() - 6 + i] = kZeichen[zufall[i] % (sizeof kZeichen - 1)];
        }
        int fd = -1;
        do {
            fd = ::open(muster.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Makes the temporary file for a save in muster (its XXXXXX replaced) with the mode given and
// locks it for the time of the save; -1 with errno on failure.
int TemporaereDateiAnlegen(std::string& muster, mode_t modus) {
    const std::string vorlage = muster;
    for (int versuch = 0; versuch < 5; ++versuch) {
        muster = vorlage;
        const int fd = EindeutigeDateiAnlegen(muster, modus);
        if (fd < 0) {
            return -1;
        }
        int r = 0;
        do {
            r = ::flock(fd, LOCK_EX);
        } while (r != 0 && errno == EINTR);
        struct stat st {};
        if (r != 0 || (::fstat(fd, &st) == 0 && st.st_nlink > 0)) {
            // Locked and still there, or a file system without locks: there only the age of
            // a temporary file keeps it from being removed.
            return fd;
        }
        // Removed by another save between its making and the lock, as left behind.
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

void OrdnerSynchronisieren(const fs::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // The rename is done; a file system that cannot sync folders is no failure of the save.
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string ZielDatei(const std::string& pfad) {
    const fs::path ziel = EndZiel(fs::path(SystemPfad(pfad)));
    return ziel.empty() ? std::string() : UmgebungsPfad(ziel.string());
}

namespace {

TVorUmbenennenHaken& VorUmbenennen() {
    static TVorUmbenennenHaken haken;
    return haken;
}

enum class TVersuch { Gespeichert, Fehlgeschlagen, Verschwunden };

// One attempt at the save. Verschwunden: the temporary file was gone at the rename (removed by
// someone who could not ask its lock), the target untouched; the caller tries again.
TVersuch Versuchen(const fs::path& ziel, const void* daten, std::size_t n, int& fehlerWert) {
    const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    const std::string name = ziel.filename().string();
    std::string muster = (ordner / ("." + name + ".XXXXXX")).string();
    struct stat st {};
    const bool ersetzt = ::stat(ziel.c_str(), &st) == 0;
    // A new file is made as any file is, 0666 narrowed by the umask or the folder's default
    // ACL; the temporary file for a replaced one starts as the user's alone and then takes the
    // target's mode, so that nobody may open it meanwhile who may not open the target.
    const int fd = TemporaereDateiAnlegen(muster, ersetzt ? 0600 : 0666);
    if (fd < 0) {
        fehlerWert = errno;
        return TVersuch::Fehlgeschlagen;
    }
    RestDateienEntfernen(ordner, name, fs::path(muster).filename().string());
    struct stat od {};
    const bool ordnerBekannt = ::stat(ordner.c_str(), &od) == 0;
    if (ersetzt) {
        // A replaced target keeps its permissions and group. Where this user cannot give it its
        // group, the group that the file gets instead is given no right.
        mode_t modus = st.st_mode & 07777;
        struct stat tmp {};
        if (::fstat(fd, &tmp) == 0 && tmp.st_gid != st.st_gid &&
            ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
            modus &= ~mode_t(S_ISGID | S_IRWXG);
        }
        ::fchmod(fd, modus);
    }
    // In a team folder the group may write a new file where the umask lets it read, and a
    // replaced one where its owner saves it.
    if (ordnerBekannt && (!ersetzt || st.st_uid == ::geteuid())) {
        ImGruppenordnerSchreibenLassen(fd, od.st_mode, od.st_gid);
    }
    const char* p = static_cast<const char*>(daten);
    std::size_t rest = n;
    bool gut = true;
    while (rest > 0) {
        ssize_t w = ::write(fd, p, rest);
        if (w < 0 && errno == EINTR) {
            continue;
        }
        if (w <= 0) {
            fehlerWert = w < 0 ? errno : ENOSPC;
            gut = false;
            break;
        }
        p += w;
        rest -= std::size_t(w);
    }
    if (gut && ::fsync(fd) != 0) {
        fehlerWert = errno;
        gut = false;
    }
    // The temporary file stays open, and so locked, until the rename and the folder's sync are
    // done: another save of the target must not take it for one left behind meanwhile.
    if (gut && VorUmbenennen()) {
        VorUmbenennen()(muster, ziel.string());
    }
    TVersuch ergebnis = TVersuch::Gespeichert;
    if (gut && std::rename(muster.c_str(), ziel.c_str()) != 0) {
        fehlerWert = errno;
        gut = false;
        struct stat tmp {};
        if (fehlerWert == ENOENT && ::lstat(ordner.c_str(), &od) == 0 && S_ISDIR(od.st_mode) &&
            ::fstat(fd, &tmp) == 0 && tmp.st_nlink == 0) {
            ergebnis = TVersuch::Verschwunden;
        }
    }
    if (!gut) {
        if (ergebnis != TVersuch::Verschwunden) {
            ::unlink(muster.c_str());
            ergebnis = TVersuch::Fehlgeschlagen;
        }
        ::close(fd);
        return ergebnis;
    }
    OrdnerSynchronisieren(ordner);
    // Everything reached the disk with the fsync; the rename is done.
    ::close(fd);
    return TVersuch::Gespeichert;
}

} // namespace

TVorUmbenennenHaken VorUmbenennenHakenSetzen(TVorUmbenennenHaken haken) {
    TVorUmbenennenHaken vorher = std::move(VorUmbenennen());
    VorUmbenennen() = std::move(haken);
    return vorher;
}

void ImGruppenordnerSchreibenLassen(int fd, std::uint32_t ordnerModus, std::uint32_t ordnerGruppe) {
    const bool gruppenordner =
        (ordnerModus & S_ISGID) && (ordnerModus & S_IWGRP) && !(ordnerModus & S_ISVTX);
    struct stat st {};
    if (!gruppenordner || ::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() ||
        st.st_gid != ordnerGruppe || !(st.st_mode & S_IRGRP) || (st.st_mode & S_IWGRP)) {
        return;
    }
    ::fchmod(fd, (st.st_mode & 07777) | S_IWGRP);
}

bool AtomarSpeichern(const std::string& pfad, const void* daten, std::size_t n, int* fehlernummer) {
    if (fehlernummer) {
        *fehlernummer = 0;
    }
    const fs::path ziel = EndZiel(fs::path(SystemPfad(pfad)));
    if (ziel.empty() || ZielSchreibschutz(ziel) != 0) {
        if (fehlernummer) {
            *fehlernummer = ziel.empty() ? ELOOP : ZielSchreibschutz(ziel);
        }
        return false;
    }
    int fehlerWert = 0;
    for (int versuch = 0; versuch < 3; ++versuch) {
        fehlerWert = 0;
        switch (Versuchen(ziel, daten, n, fehlerWert)) {
        case TVersuch::Gespeichert:
            return true;
        case TVersuch::Fehlgeschlagen:
            if (fehlernummer) {
                *fehlernummer = fehlerWert ? fehlerWert : EIO;
            }
            return false;
        case TVersuch::Verschwunden:
            // Another program's save removed it: the folder is there.
            fehlerWert = EWOULDBLOCK;
            break;
        }
    }
    if (fehlernummer) {
        *fehlernummer = fehlerWert;
    }
    return false;
}
