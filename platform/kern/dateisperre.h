// An advisory lock between running programs on a file that several of them change: taken on
// a lock file beside the data file, held by one object at a time (two objects of one program
// exclude each other as two programs do), released with the object or when its program ends.
// The lock file also counts the writes made under it, so that a holder can tell whether the
// data file changed since it last read it, where size and time of a file cannot tell.
//
// Only a regular file of this user, or one its group may write, serves as lock file: it is
// opened without following a symbolic link and without blocking, so that a link, a folder, a
// named pipe or a second name of another file in its place is refused and left untouched.
// A new lock file gets what the umask (or the folder's default ACL) gives; in a team folder
// (see ImGruppenordnerSchreibenLassen) the folder's group may also write it where it may read it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// How taking the lock ended.
enum class TSperrZustand : std::uint8_t {
    Gehalten,   // held: the caller changes the file alone
    Besetzt,    // another holder did not let go within the waiting time (EWOULDBLOCK)
    OhneSperre, // the file system cannot lock (a network disk without lock service): the file
                // may be changed; this user's programs on this machine are kept apart by a
                // lock in RechnerSperrVerzeichnis instead (NurAufDiesemRechner), those on
                // other machines are not, which the user is told once per folder
    Ungeeignet, // the lock file is no regular file of this user or its group: refused, untouched
    Fehler,     // the lock file cannot be made or opened (Fehlernummer says why)
    KeinOrt,    // the path is empty: the data file has no place, nothing may be written
};

// Why a lock file was refused (TSperrZustand::Ungeeignet).
enum class TSperrMangel : std::uint8_t {
    Keiner,
    Verweis,      // a symbolic link, also one that points nowhere
    Ordner,       // a folder
    KeineDatei,   // a named pipe, a device or a socket
    WeitererName, // a regular file with further names (a hard link to another file)
    Fremd,        // another user's file that the group may not write
};

class TDateiSperre {
public:
    // Takes the lock on the lock file pfad (made when missing), waiting up to wartenMs for
    // another holder to let go; the wait is bounded by it whatever the other holder does.
    explicit TDateiSperre(const std::string& pfad, int wartenMs = 1000);
    ~TDateiSperre();
    TDateiSperre(const TDateiSperre&) = delete;
    TDateiSperre& operator=(const TDateiSperre&) = delete;

    // Whether the caller may change the data file now: the lock is held, or the file system
    // cannot lock at all (Zustand() tells which).
    bool Gehalten() const {
        return zustand_ == TSperrZustand::Gehalten || zustand_ == TSperrZustand::OhneSperre;
    }
    TSperrZustand Zustand() const { return zustand_; }
    TSperrMangel Mangel() const { return mangel_; }
    // The errno of the failed open or lock when not held (EWOULDBLOCK: another holder; ELOOP,
    // EISDIR, ENXIO, EMLINK, EPERM for the refused kinds of lock file).
    int Fehlernummer() const { return fehler_; }
    // Held by the lock in RechnerSperrVerzeichnis, where the file system cannot lock: the
    // programs of this user on this machine are kept apart, others are not.
    bool NurAufDiesemRechner() const { return zustand_ == TSperrZustand::OhneSperre && gesperrt_; }
    // The lock file as given.
    const std::string& Pfad() const { return pfad_; }

    // The number of writes counted in the lock file; 0 for a new one.
    std::uint64_t Generation() const;
    // Counts one write; false when the lock file cannot be written.
    bool GenerationErhoehen();

private:
    bool Oeffnen(const std::string& name);
    void OhneSperreVormerken();

    std::string pfad_;
    int fd_ = -1;
    int rechnerFd_ = -1; // the lock of this machine, where the file system cannot lock
    int fehler_ = 0;
    bool gesperrt_ = false;
    TSperrZustand zustand_ = TSperrZustand::Fehler;
    TSperrMangel mangel_ = TSperrMangel::Keiner;
};

// The lock file of a data file: beside the file that a save of datei really writes (the end of
// a chain of symbolic links), so that every path to one file takes one lock; empty for an
// empty path.
std::string SperrDateiZu(const std::string& datei);

// The German text (UTF-8) telling that files in the lock file's folder cannot be locked and
// that changes are saved all the same, keeping apart only this user's programs on this machine
// (aufDiesemRechner) or none. It waits among the program's notices (HinweisVormerken) from
// the taking of such a lock on, once per folder and program run: the program shows it after
// the change, never from inside it.
std::string OhneSperreText(const std::string& sperrPfad, bool aufDiesemRechner);

// The system call that locks (flock), replaceable by tests to simulate a file system without
// locks; an empty function restores it. Returns the previous one.
using TSperrAufruf = std::function<int(int fd, int operation)>;
TSperrAufruf SperrAufrufSetzen(TSperrAufruf aufruf);

// What tells two states of a file apart: present, size, modification time, file number. A
// file replaced by a rename has another file number.
struct TDateiStand {
    bool Vorhanden = false;
    std::uint64_t Groesse = 0;
    std::int64_t ZeitNs = 0;
    std::uint64_t Geraet = 0;
    std::uint64_t Knoten = 0;
    bool operator==(const TDateiStand&) const = default;
};
TDateiStand DateiStand(const std::string& pfad);

// The write count of the lock file at pfad without taking the lock; 0 when there is none (or
// when it is no lock file a holder would take: a pipe is not read).
std::uint64_t SperrGeneration(const std::string& pfad);
