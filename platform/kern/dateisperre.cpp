#include "platform/kern/dateisperre.h"

#include "platform/kern/binio.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::mutex& AufrufSperre() {
    static std::mutex m;
    return m;
}

TSperrAufruf& Aufruf() {
    static TSperrAufruf a;
    return a;
}

int Sperren(int fd, int operation) {
    TSperrAufruf a;
    {
        std::lock_guard<std::mutex> g(AufrufSperre());
        a = Aufruf();
    }
    return a ? a(fd, operation) : ::flock(fd, operation);
}

// Errors by which a file system says that it cannot lock at all, as opposed to a lock held.
bool KannNichtSperren(int fehler) {
    return fehler == ENOLCK || fehler == EOPNOTSUPP || fehler == ENOSYS || fehler == EINVAL;
}

std::string OrdnerVon(const std::string& name) {
    const std::size_t p = name.find_last_of('/');
    return p == std::string::npos ? std::string(".")
           : p == 0               ? std::string("/")
                                  : name.substr(0, p);
}

bool InMeinerGruppe(gid_t gruppe) {
    if (gruppe == ::getegid()) {
        return true;
    }
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> gruppen(std::size_t(n > 0 ? n : 0));
    const int m = n > 0 ? ::getgroups(n, gruppen.data()) : 0;
    for (int i = 0; i < m; ++i) {
        if (gruppen[std::size_t(i)] == gruppe) {
            return true;
        }
    }
    return false;
}

} // namespace

TSperrAufruf SperrAufrufSetzen(TSperrAufruf aufruf) {
    std::lock_guard<std::mutex> g(AufrufSperre());
    TSperrAufruf vorher = std::move(Aufruf());
    Aufruf() = std::move(aufruf);
    return vorher;
}

bool TDateiSperre::Oeffnen(const std::string& name) {
    const int art = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    struct stat ordner {};
    const bool ordnerBekannt = ::stat(OrdnerVon(name).c_str(), &ordner) == 0;
    int fd = -1;
    // A lock file that vanishes between the two opens is made again.
    for (int versuch = 0; fd < 0 && versuch < 3; ++versuch) {
        do {
            // Made as any file is: the umask or the folder's default ACL give its mode.
            fd = ::open(name.c_str(), art | O_CREAT | O_EXCL, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            break;
        }
        if (errno != EEXIST) {
            break;
        }
        do {
            fd = ::open(name.c_str(), art);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno != ENOENT) {
            break;
        }
    }
    if (fd < 0) {
        fehler_ = errno;
        struct stat st {};
        if (fehler_ == ELOOP || (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode))) {
            fehler_ = ELOOP;
            mangel_ = TSperrMangel::Verweis;
        } else if (fehler_ == EISDIR) {
            mangel_ = TSperrMangel::Ordner;
        } else if (fehler_ == ENXIO || fehler_ == ENODEV) {
            mangel_ = TSperrMangel::KeineDatei;
        } else if ((fehler_ == EACCES || fehler_ == EPERM) && ::lstat(name.c_str(), &st) == 0 &&
                   st.st_uid != ::geteuid() && !(st.st_mode & S_IWGRP)) {
            mangel_ = TSperrMangel::Fremd;
        }
        zustand_ =
            mangel_ == TSperrMangel::Keiner ? TSperrZustand::Fehler : TSperrZustand::Ungeeignet;
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        fehler_ = errno;
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        mangel_ = S_ISDIR(st.st_mode) ? TSperrMangel::Ordner : TSperrMangel::KeineDatei;
        fehler_ = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
    } else if (st.st_nlink != 1) {
        // Its first bytes would be overwritten as the write count.
        mangel_ = TSperrMangel::WeitererName;
        fehler_ = EMLINK;
    } else if (st.st_uid != ::geteuid() && !((st.st_mode & S_IWGRP) && InMeinerGruppe(st.st_gid))) {
        mangel_ = TSperrMangel::Fremd;
        fehler_ = EPERM;
    }
    if (mangel_ != TSperrMangel::Keiner) {
        zustand_ = TSperrZustand::Ungeeignet;
        ::close(fd);
        return false;
    }
    if (ordnerBekannt) {
        // In a team folder the group may lock wherever it may read the lock file, whatever
        // the umask of the one who made it; a lock file is never narrowed.
        ImGruppenordnerSchreibenLassen(fd, ordner.st_mode, ordner.st_gid);
    }
    fd_ = fd;
    return true;
}

namespace {

// Where the file system cannot lock, the programs of this user on this machine are kept apart
// by a lock in the user's own folder for such locks, which depends on the user alone (not on
// how the program was started), named after the lock file's device and number (one name for
// every path to it). -1 when there is no such folder.
int RechnerSperreOeffnen(int sperrFd) {
    struct stat st {};
    const std::string ordner = RechnerSperrVerzeichnis();
    if (ordner.empty() || ::fstat(sperrFd, &st) != 0) {
        return -1;
    }
    const std::string name = ordner + "/" + std::to_string(std::uint64_t(st.st_dev)) + "-" +
                             std::to_string(std::uint64_t(st.st_ino));
    int fd = -1;
    do {
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

TDateiSperre::TDateiSperre(const std::string& pfad, int wartenMs) : pfad_(pfad) {
    if (pfad.empty()) {
        zustand_ = TSperrZustand::KeinOrt;
        fehler_ = ENOENT;
        return;
    }
    if (!Oeffnen(SystemPfad(pfad))) {
        return;
    }
    // flock belongs to the open file, not to the process: a second object of this program
    // waits as another program does.
    const auto ende =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(wartenMs > 0 ? wartenMs : 0);
    for (;;) {
        const int r = rechnerFd_ >= 0 ? ::flock(rechnerFd_, LOCK_EX | LOCK_NB)
                                      : Sperren(fd_, LOCK_EX | LOCK_NB);
        if (r == 0) {
            gesperrt_ = true;
            zustand_ = TSperrZustand::Gehalten;
            if (rechnerFd_ >= 0) {
                zustand_ = TSperrZustand::OhneSperre;
                OhneSperreVormerken();
            }
            return;
        }
        const int e = errno;
        if (KannNichtSperren(e)) {
            if (rechnerFd_ < 0 && fehler_ == 0) {
                // The file system cannot lock: the lock of this machine instead.
                fehler_ = e;
                rechnerFd_ = RechnerSperreOeffnen(fd_);
                if (rechnerFd_ >= 0) {
                    continue;
                }
            }
            // Not even that: the lock file is kept open for the write count.
            if (rechnerFd_ >= 0) {
                ::close(rechnerFd_);
                rechnerFd_ = -1;
            }
            zustand_ = TSperrZustand::OhneSperre;
            OhneSperreVormerken();
            return;
        }
        if (e != EWOULDBLOCK && e != EINTR) {
            fehler_ = e;
            zustand_ = TSperrZustand::Fehler;
            break;
        }
        if (std::chrono::steady_clock::now() >= ende) {
            fehler_ = EWOULDBLOCK;
            zustand_ = TSperrZustand::Besetzt;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (rechnerFd_ >= 0) {
        ::close(rechnerFd_);
        rechnerFd_ = -1;
    }
    ::close(fd_);
    fd_ = -1;
}

void TDateiSperre::OhneSperreVormerken() {
    // Noted when the lock is taken, before the change it allows; the program shows it once
    // the change is done, never from inside it. Once per folder and program run.
    static std::mutex m;
    static std::set<std::string> gesagt;
    {
        std::lock_guard<std::mutex> g(m);
        if (!gesagt.insert(OrdnerVon(pfad_)).second) {
            return;
        }
    }
    HinweisVormerken(Utf8NachAnsi(OhneSperreText(pfad_, gesperrt_)).c_str(),
                     Utf8NachAnsi("Dateisperre nicht möglich").c_str(), MB_OK | MB_ICONINFORMATION);
}

TDateiSperre::~TDateiSperre() {
    if (fd_ >= 0) {
        if (gesperrt_ && rechnerFd_ < 0) {
            Sperren(fd_, LOCK_UN);
        }
        ::close(fd_);
    }
    if (rechnerFd_ >= 0) {
        ::close(rechnerFd_);
    }
}

std::uint64_t TDateiSperre::Generation() const {
    std::uint64_t n = 0;
    if (fd_ < 0 || ::pread(fd_, &n, sizeof n, 0) != ssize_t(sizeof n)) {
        return 0;
    }
    return n;
}

bool TDateiSperre::GenerationErhoehen() {
    const std::uint64_t n = Generation() + 1;
    return fd_ >= 0 && ::pwrite(fd_, &n, sizeof n, 0) == ssize_t(sizeof n);
}

std::string SperrDateiZu(const std::string& datei) {
    if (datei.empty()) {
        return {};
    }
    const std::string ziel = ZielDatei(datei);
    return (ziel.empty() ? datei : ziel) + ".sperre";
}

std::string OhneSperreText(const std::string& sperrPfad, bool aufDiesemRechner) {
    std::string t = "Im Ordner „" + AnsiNachUtf8(OrdnerVon(sperrPfad)) +
                    "“ können Dateien nicht gesperrt werden (Sperrdatei „" +
                    AnsiNachUtf8(sperrPfad) + "“). Ihre Änderungen werden trotzdem gespeichert";
    if (aufDiesemRechner) {
        return t + ", und Ihre Programme auf diesem Rechner werden voneinander ferngehalten, aber "
                   "Programme auf anderen Rechnern oder anderer Benutzer, die dieselbe Datei "
                   "gleichzeitig ändern, werden dabei nicht von Ihren ferngehalten.";
    }
    return t + ", aber Programme, die dieselbe Datei gleichzeitig ändern, auch auf anderen "
               "Rechnern, werden dabei nicht voneinander ferngehalten.";
}

TDateiStand DateiStand(const std::string& pfad) {
    TDateiStand s;
    struct stat st {};
    if (::stat(SystemPfad(pfad).c_str(), &st) != 0) {
        return s;
    }
    s.Vorhanden = true;
    s.Groesse = std::uint64_t(st.st_size);
    s.ZeitNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.Geraet = std::uint64_t(st.st_dev);
    s.Knoten = std::uint64_t(st.st_ino);
    return s;
}

std::uint64_t SperrGeneration(const std::string& pfad) {
    if (pfad.empty()) {
        return 0;
    }
    const int fd = ::open(SystemPfad(pfad).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    std::uint64_t n = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
        ::pread(fd, &n, sizeof n, 0) != ssize_t(sizeof n)) {
        n = 0;
    }
    ::close(fd);
    return n;
}
