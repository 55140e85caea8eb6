// An advisory lock between running programs on a file that several of them change: taken on
// a lock file beside the data file, held by one object at a time (two objects of one program
// exclude each other as two programs do), released with the object or when its program ends.
// The lock file also counts the writes made under it, so that a holder can tell whether the
// data file changed since it last read it, where size and time of a file cannot tell.
#pragma once

#include <cstdint>
#include <string>

class TDateiSperre {
public:
    // Takes the lock on the file pfad (made when missing), waiting up to wartenMs for another
    // holder to let go.
    explicit TDateiSperre(const std::string& pfad, int wartenMs = 10000);
    ~TDateiSperre();
    TDateiSperre(const TDateiSperre&) = delete;
    TDateiSperre& operator=(const TDateiSperre&) = delete;

    bool Gehalten() const { return fd_ >= 0; }
    // The errno of the failed open or lock when not held (EWOULDBLOCK: another holder).
    int Fehlernummer() const { return fehler_; }

    // The number of writes counted in the lock file; 0 for a new one.
    std::uint64_t Generation() const;
    // Counts one write; false when the lock file cannot be written.
    bool GenerationErhoehen();

private:
    int fd_ = -1;
    int fehler_ = 0;
};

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

// The write count of the lock file at pfad without taking the lock; 0 when there is none.
std::uint64_t SperrGeneration(const std::string& pfad);
