/*
 * Carries out the declared file calls with POSIX and std::filesystem. Each suite path goes through
 * SystemPfad before it reaches the system, and each system name comes back through PfadAusSystem,
 * which drops names it cannot convert. Temporary files live below a per-user cache folder whose
 * owner and mode are checked before use. Dropped files travel from a Qt event filter on the
 * window's widget to DateienFallenLassen, which wraps them in a heap HDROP__, registers it in the
 * set of open drops, sends WM_DROPFILES synchronously and then frees it; the query calls read only
 * handles still in that set.
 */
#include "platform/system/dateien.h"

#include "platform/kern/binio.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utime.h>

namespace fs = std::filesystem;

namespace {

// Takes the cache base from XDG_CACHE_HOME, else the home folder, else the fallback home, and
// creates kolviren/temp below it with mode 0700. Returns empty unless the final folder is a real
// directory (lstat, so not a link), owned by this user, with no group or other bits. mkdir results
// are ignored because this last check decides.
std::string TempOrdner() {
    std::string basis;
    // Only an absolute folder: a relative one would put the files into the current folder.
    if (const char* c = std::getenv("XDG_CACHE_HOME"); c && *c == '/') {
        basis = c;
    } else if (const std::string h = HeimVerzeichnis(); !h.empty()) {
        basis = h + "/.cache";
    } else if (const std::string e = ErsatzHeimVerzeichnis(); !e.empty()) {
        basis = e + "/.cache";
    } else {
        return {};
    }
    // Errors are collected in ec and ignored; a folder that could not be made fails the lstat
    // check below.
    std::error_code ec;
    fs::create_directories(basis, ec);
    std::string ordner = basis + "/kolviren";
    ::mkdir(ordner.c_str(), 0700);
    ordner += "/temp";
    ::mkdir(ordner.c_str(), 0700);
    struct stat st {};
    if (::lstat(ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 0077) != 0) {
        return {};
    }
    return UmgebungsPfad(ordner);
}

// Lowers ASCII letters only: bytes above 127 compare unchanged.
unsigned char Klein(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// Only the latest '*' is remembered. On a mismatch the star swallows one more name byte and
// matching restarts after it. For example, "a*c" on "abcbc": 'c' fails on 'b', is retried on
// "cbc", matches, leaves "bc" with the pattern used up, retries from "bc" and then "c", and
// matches.
bool Passt(const char* m, const char* n) {
    // Iterative '*' matching with one back-track point.
    const char* stern = nullptr;
    const char* nachStern = nullptr;
    while (*n) {
        if (*m == '*') {
            stern = m++;
            nachStern = n;
        } else if (*m == '?' || (*m && Klein(*m) == Klein(*n))) {
            ++m;
            ++n;
        } else if (stern) {
            m = stern + 1;
            n = ++nachStern;
        } else {
            return false;
        }
    }
    // Leftover stars match an empty rest, so "ab*" fits "ab"; an empty name fits only a pattern
    // made of stars.
    while (*m == '*') {
        ++m;
    }
    return *m == 0;
}

} // namespace

// The '/' is added before measuring. With buf null or too small, the length plus terminator comes
// back and nothing is copied. For example, "/home/u/.cache/kolviren/temp/" has 29 bytes: size 29
// returns 30, size 30 copies it and returns 29.
DWORD GetTempPath(DWORD size, char* buf) {
    std::string o = TempOrdner();
    if (o.empty()) {
        return 0;
    }
    o += '/';
    if (!buf || size <= o.size()) {
        return DWORD(o.size() + 1);
    }
    std::memcpy(buf, o.c_str(), o.size() + 1);
    return DWORD(o.size());
}

// Trailing slashes are cut, but a lone "/" stays. The prefix is cut to three bytes. The number is
// written as four uppercase hex digits of its low 16 bits, so unique 0x12345 gives "...2345.TMP"
// and returns 0x2345.
UINT GetTempFileName(const char* pfad, const char* prefix, UINT unique, char* buf) {
    if (!pfad || !buf) {
        return 0;
    }
    std::string ordner = pfad;
    while (ordner.size() > 1 && ordner.back() == '/') {
        ordner.pop_back();
    }
    std::string pre = prefix ? std::string(prefix).substr(0, 3) : std::string();
    auto name = [&](UINT n) {
        char h[8];
        std::snprintf(h, sizeof h, "%04X", n & 0xFFFF);
        return ordner + "/" + pre + h + ".TMP";
    };
    // A given number only forms the name: no file is checked or created.
    if (unique != 0) {
        std::string n = name(unique);
        if (n.size() >= MAX_PATH) {
            return 0;
        }
        std::memcpy(buf, n.c_str(), n.size() + 1);
        return unique & 0xFFFF;
    }
    // Start from a value that differs between processes and calls, then count on.
    static unsigned zaehler = 0;
    UINT start =
        UINT((::getpid() * 7919u + ++zaehler * 104729u + unsigned(std::time(nullptr))) & 0xFFFF);
    // Tries at most all 65536 numbers from the start, wrapping around and skipping 0, which is the
    // failure result. O_EXCL makes creation fail when the name already exists, so a file made by
    // another process is never taken over. Any error other than EEXIST ends the search with 0.
    for (UINT i = 0; i < 0x10000; ++i) {
        UINT n = (start + i) & 0xFFFF;
        if (n == 0) {
            continue;
        }
        std::string p = name(n);
        if (p.size() >= MAX_PATH) {
            return 0;
        }
        int fd = ::open(SystemPfad(p).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            std::memcpy(buf, p.c_str(), p.size() + 1);
            return n;
        }
        if (errno != EEXIST) {
            return 0;
        }
    }
    return 0;
}

bool NamePasst(const char* muster, const char* name) {
    if (!muster || !name) {
        return false;
    }
    if (Passt(muster, name)) {
        return true;
    }
    // "x*.*" matches "x1" too.
    std::size_t l = std::strlen(muster);
    // The retry without ".*" applies only to names with no dot. For example, "BT0*.*" does not
    // match "BT01" at first, because there is no '.', but then "BT0*" does.
    if (l >= 2 && std::strcmp(muster + l - 2, ".*") == 0 && !std::strchr(name, '.')) {
        return Passt(std::string(muster, l - 2).c_str(), name);
    }
    return false;
}

std::vector<std::string> DateienSuchen(const char* muster) {
    std::vector<std::string> namen;
    if (!muster) {
        return namen;
    }
    std::string m = muster;
    // Splits at the last '/'. With no slash the current folder is searched; with only a leading
    // slash, "/" is searched. "/tmp/x/BT0*.*" lists "/tmp/x" against "BT0*.*". An unreadable
    // folder sets ec and leaves the end iterator, so the list comes back empty.
    std::size_t s = m.rfind('/');
    std::string ordner = s == std::string::npos ? "." : (s == 0 ? "/" : m.substr(0, s));
    std::string teil = s == std::string::npos ? m : m.substr(s + 1);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(SystemPfad(ordner), ec)) {
        std::error_code ec2;
        // Follows links, so links to folders are skipped too; an entry whose type cannot be read
        // counts as a file.
        if (e.is_directory(ec2)) {
            continue;
        }
        // A name the suite cannot hold is left out: it could be neither shown nor opened.
        std::string n;
        if (!PfadAusSystem(e.path().filename().string(), n)) {
            continue;
        }
        if (NamePasst(teil.c_str(), n.c_str())) {
            namen.push_back(n);
        }
    }
    return namen;
}

bool DateiVorhanden(const char* pfad) {
    struct stat st {};
    // True for any entry that stat reaches, folders included. stat follows links, so a dangling
    // link counts as absent; a null or empty path gives false.
    return pfad && *pfad && ::stat(SystemPfad(pfad).c_str(), &st) == 0;
}

BOOL CopyFile(const char* quelle, const char* ziel, BOOL failIfExists) {
    if (!quelle || !ziel) {
        return FALSE;
    }
    if (failIfExists && DateiVorhanden(ziel)) {
        return FALSE;
    }
    // The whole source is read into memory first, so an unreadable source fails before the target
    // is touched.
    std::string inhalt;
    if (!DateiInhaltLesen(quelle, inhalt)) {
        return FALSE;
    }
    return AtomarSpeichern(ziel, inhalt.data(), inhalt.size()) ? TRUE : FALSE;
}

BOOL MoveFile(const char* quelle, const char* ziel) {
    // The existing target is refused here because std::rename on POSIX would replace it silently.
    if (!quelle || !ziel || !DateiVorhanden(quelle) || DateiVorhanden(ziel)) {
        return FALSE;
    }
    if (std::rename(SystemPfad(quelle).c_str(), SystemPfad(ziel).c_str()) == 0) {
        return TRUE;
    }
    // Another file system: copy, then delete the source.
    if (!CopyFile(quelle, ziel, TRUE)) {
        return FALSE;
    }
    return ::unlink(SystemPfad(quelle).c_str()) == 0 ? TRUE : FALSE;
}

BOOL DeleteFile(const char* pfad) {
    // unlink removes files and links, not folders.
    return pfad && ::unlink(SystemPfad(pfad).c_str()) == 0 ? TRUE : FALSE;
}

std::int64_t DateiGroesse(const char* pfad) {
    struct stat st {};
    // Folders and other non-regular entries give -1, as a missing path does.
    if (!pfad || ::stat(SystemPfad(pfad).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return -1;
    }
    return std::int64_t(st.st_size);
}

bool DateiDatum(const char* pfad, std::time_t* geaendert) {
    struct stat st {};
    if (!pfad || ::stat(SystemPfad(pfad).c_str(), &st) != 0) {
        return false;
    }
    // geaendert may be null, to ask only whether the entry can be stat'ed.
    if (geaendert) {
        *geaendert = st.st_mtime;
    }
    return true;
}

bool DateiDatumSetzen(const char* pfad, std::time_t geaendert) {
    if (!pfad) {
        return false;
    }
    struct utimbuf z {};
    // Access and modification time are both set to the same value.
    z.actime = geaendert;
    z.modtime = geaendert;
    return ::utime(SystemPfad(pfad).c_str(), &z) == 0;
}

std::uint64_t SpeicherplatzBytes(std::uint64_t bloecke, std::uint64_t blockgroesse) {
    // The product is never formed when it would wrap: 2^40 blocks of 2^30 bytes give UINT64_MAX.
    // Block size 0 gives 0.
    if (blockgroesse != 0 && bloecke > UINT64_MAX / blockgroesse) {
        return UINT64_MAX;
    }
    return bloecke * blockgroesse;
}

namespace {

// The place in the file system that a path names, or for a file about to be written its
// folder, or the nearest one above that exists; empty for an empty path.
fs::path VorhandenerOrt(const char* pfad) {
    if (!pfad || !*pfad) {
        return {};
    }
    fs::path p(SystemPfad(pfad));
    std::error_code ec;
    // Climbs parent by parent until something exists, treating stat errors as absent. With only
    // "/data" present, "/data/neu/x.dat" gives "/data". A relative path whose parts are all
    // missing climbs to empty and returns ".".
    while (!p.empty() && !fs::exists(p, ec)) {
        fs::path oben = p.parent_path();
        // The root is its own parent; stopping there ends the loop even when "/" cannot be found.
        if (oben == p) {
            break;
        }
        p = oben;
    }
    return p.empty() ? fs::path(".") : p;
}

} // namespace

std::string DateisystemVon(const char* pfad) {
    const fs::path ort = VorhandenerOrt(pfad);
    if (ort.empty()) {
        return {};
    }
    std::error_code ec;
    // canonical resolves links and "..", so the walk starts at the real folder; when it fails,
    // absolute at least makes the path rooted.
    fs::path p = fs::canonical(ort, ec);
    if (ec) {
        p = fs::absolute(ort, ec);
    }
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) {
        return UmgebungsPfad(p.string());
    }
    // Up the folders as long as they lie on the same file system: the last is where it is
    // mounted.
    for (;;) {
        const fs::path oben = p.parent_path();
        struct stat so {};
        // st_dev changes at a mount boundary. For example, with /home on its own device and the
        // path /home/u/a, /home/u and /home share st_dev but / does not, so "/home" is returned.
        if (oben == p || oben.empty() || ::stat(oben.c_str(), &so) != 0 || so.st_dev != st.st_dev) {
            break;
        }
        p = oben;
    }
    return UmgebungsPfad(p.string());
}

bool GetDiskFreeSpaceEx(const char* pfad, std::uint64_t* freiFuerBenutzer, std::uint64_t* gesamt,
                        std::uint64_t* freiGesamt) {
    // The nearest existing place is used, so a file still to be written is judged by the file
    // system of its folder.
    const fs::path p = VorhandenerOrt(pfad);
    if (p.empty()) {
        return false;
    }
    struct statvfs s {};
    if (::statvfs(p.c_str(), &s) != 0) {
        return false;
    }
    // statvfs counts blocks in f_frsize units, and f_bsize is used only when f_frsize is 0.
    // f_bavail leaves out blocks reserved for the superuser, hence the per-user figure.
    std::uint64_t einheit = s.f_frsize ? s.f_frsize : s.f_bsize;
    if (freiFuerBenutzer) {
        *freiFuerBenutzer = SpeicherplatzBytes(s.f_bavail, einheit);
    }
    if (gesamt) {
        *gesamt = SpeicherplatzBytes(s.f_blocks, einheit);
    }
    if (freiGesamt) {
        *freiGesamt = SpeicherplatzBytes(s.f_bfree, einheit);
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Dropped files

struct HDROP__ {
    // Paths in the suite's form, as PfadAusSystem or the caller gave them.
    std::vector<std::string> pfade;
    LONG x = 0;
    LONG y = 0;
    // Whether the drop point lies in GetClientRect; DragQueryPoint returns this flag.
    bool imClient = true;
};

namespace {

// Every handle handed out and not yet finished. The query calls check membership first, so a freed
// handle or a foreign pointer gives 0 or false without being read.
std::set<HDROP__*>& OffeneDrops() {
    static std::set<HDROP__*> s;
    return s;
}

// Accepts drags that carry URLs. On a drop it turns local file URLs into suite paths and passes
// them, with the point relative to the watched widget, to DateienFallenLassen. Returning true
// keeps the event from the widget.
class TDropFilter : public QObject {
public:
    TDropFilter(QObject* eltern, TWindow* fenster) : QObject(eltern), fenster_(fenster) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData() && d->mimeData()->hasUrls()) {
                d->acceptProposedAction();
                return true;
            }
            // Drags without URLs go on to the widget unaccepted.
            return false;
        }
        if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            std::vector<std::string> pfade;
            if (d->mimeData()) {
                for (const QUrl& u : d->mimeData()->urls()) {
                    // A name the suite cannot hold is not taken.
                    std::string p;
                    // Non-local URLs are skipped; QFile::encodeName gives the local file-name
                    // bytes that PfadAusSystem converts.
                    if (u.isLocalFile() &&
                        PfadAusSystem(QFile::encodeName(u.toLocalFile()).toStdString(), p)) {
                        pfade.push_back(p);
                    }
                }
            }
            // A drop with no usable path is left to the widget and not accepted.
            if (pfade.empty()) {
                return false;
            }
            d->acceptProposedAction();
            QPoint p = d->position().toPoint();
            DateienFallenLassen(fenster_, pfade, p.x(), p.y());
            return true;
        }
        return false;
    }

private:
    // The suite window the filter reports to; the filter does not own it.
    TWindow* fenster_;
};

// The object name marks the filter among the widget's children, so DragAcceptFiles can find it
// again without separate bookkeeping.
constexpr char kFilterName[] = "kv_datei_ablage";

} // namespace

void DragAcceptFiles(TWindow* fenster, bool annehmen) {
    if (!fenster || !fenster->GetHandle()) {
        return;
    }
    auto* w = static_cast<QWidget*>(fenster->GetHandle());
    // At most one filter per widget. It is found among the direct children by name, and its Qt
    // parent is the widget, so it is deleted with it. Turning drops off removes and deletes it,
    // and setAcceptDrops follows the flag in both directions.
    auto* alt = w->findChild<TDropFilter*>(kFilterName, Qt::FindDirectChildrenOnly);
    if (annehmen && !alt) {
        auto* f = new TDropFilter(w, fenster);
        f->setObjectName(kFilterName);
        w->installEventFilter(f);
    } else if (!annehmen && alt) {
        w->removeEventFilter(alt);
        delete alt;
    }
    w->setAcceptDrops(annehmen);
}

void DateienFallenLassen(TWindow* fenster, const std::vector<std::string>& pfade, LONG x, LONG y) {
    if (!fenster || pfade.empty()) {
        return;
    }
    // Registered before the synchronous send so that the handler's queries find it. The DragFinish
    // after the send frees it, unless the handler already did; then the erase finds nothing and
    // nothing is deleted twice.
    auto* d = new HDROP__{pfade, x, y, true};
    TRect r = fenster->GetClientRect();
    // Right and bottom edges lie outside: x equal to r.right counts as outside the client area.
    d->imClient = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    OffeneDrops().insert(d);
    fenster->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(d), 0);
    DragFinish(d);
}

UINT DragQueryFile(HDROP drop, UINT index, char* buf, UINT size) {
    if (!OffeneDrops().count(drop)) {
        return 0;
    }
    // 0xFFFFFFFF asks for the count. With buf null the full length comes back; otherwise at most
    // size-1 bytes are copied and the result is terminated. A 10-byte path with size 5 copies 4
    // bytes and returns 4.
    if (index == 0xFFFFFFFFu) {
        return UINT(drop->pfade.size());
    }
    if (index >= drop->pfade.size()) {
        return 0;
    }
    const std::string& p = drop->pfade[index];
    if (!buf) {
        return UINT(p.size());
    }
    // Size 0 leaves no room even for the terminator, so nothing is written.
    if (size == 0) {
        return 0;
    }
    UINT n = std::min<UINT>(UINT(p.size()), size - 1);
    std::memcpy(buf, p.data(), n);
    buf[n] = 0;
    return n;
}

// The outputs may be null; an unknown handle leaves them untouched and gives false.
bool DragQueryPoint(HDROP drop, LONG* x, LONG* y) {
    if (!OffeneDrops().count(drop)) {
        return false;
    }
    if (x) {
        *x = drop->x;
    }
    if (y) {
        *y = drop->y;
    }
    return drop->imClient;
}

void DragFinish(HDROP drop) {
    // erase finds nothing for a handle that is already finished or was never handed out, so
    // nothing is deleted.
    if (OffeneDrops().erase(drop)) {
        delete drop;
    }
}
