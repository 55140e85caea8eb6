// Little-endian reading and writing of packed records. Every read is checked against the
// bytes actually present; every save goes to a temporary file in the target's folder and is
// renamed over the target only when every write and its flush to the disk succeeded.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little,
              "the packed records are stored as little-endian images");

class TBinaerLeser {
public:
    TBinaerLeser() = default;
    explicit TBinaerLeser(std::string daten) : daten_(std::move(daten)) {}

    // Reads the whole file; false when it cannot be read.
    bool DateiLesen(const std::string& pfad);

    // Copies n bytes to ziel. When fewer remain nothing is copied, the reader stays where it
    // was, the failure is remembered and the result is false.
    bool Lies(void* ziel, std::size_t n) {
        if (n > Rest()) {
            fehler_ = true;
            return false;
        }
        if (n) {
            std::memcpy(ziel, daten_.data() + pos_, n);
        }
        pos_ += n;
        return true;
    }
    template <class T> bool Lies(T& wert) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Lies(&wert, sizeof(T));
    }
    bool Ueberspringen(std::size_t n) {
        if (n > Rest()) {
            fehler_ = true;
            return false;
        }
        pos_ += n;
        return true;
    }
    bool Setzen(std::size_t pos) {
        if (pos > daten_.size()) {
            fehler_ = true;
            return false;
        }
        pos_ = pos;
        return true;
    }

    std::size_t Position() const { return pos_; }
    std::size_t Groesse() const { return daten_.size(); }
    std::size_t Rest() const { return daten_.size() - pos_; }
    bool AmEnde() const { return pos_ == daten_.size(); }
    bool Fehler() const { return fehler_; }
    const std::string& Daten() const { return daten_; }

private:
    std::string daten_;
    std::size_t pos_ = 0;
    bool fehler_ = false;
};

class TBinaerSchreiber {
public:
    void Schreibe(const void* quelle, std::size_t n) {
        daten_.append(static_cast<const char*>(quelle), n);
    }
    template <class T> void Schreibe(const T& wert) {
        static_assert(std::is_trivially_copyable_v<T>);
        Schreibe(&wert, sizeof(T));
    }
    const std::string& Daten() const { return daten_; }
    std::size_t Groesse() const { return daten_.size(); }
    // Empties the writer and keeps its memory, so that a writer used for every save of a
    // file neither grows nor touches fresh pages again.
    void Leeren() { daten_.clear(); }

    // Atomic save of everything written (see AtomarSpeichern).
    bool Speichern(const std::string& pfad, int* fehlernummer = nullptr) const;

private:
    std::string daten_;
};

// Writes the bytes to a temporary file in the target's folder, checks every write and the
// flush, then renames it over the target and syncs the folder; the temporary file stays locked
// until then, so that another save of the target leaves it alone. On any failure the temporary file
// is removed, the target stays as it was and the result is false; fehlernummer (when given)
// then receives the errno of the failing step, else 0 (EWOULDBLOCK when someone else removed
// the temporary file each time).
// A target that is a symbolic link stays one: the file it points to is written; a loop of
// links fails with ELOOP. A target that exists read-only is refused (EACCES) and stays; a
// replaced target keeps its permission bits and group (where the group cannot be kept, the
// group that the file gets has no rights); a new file gets what the umask (or the folder's
// default ACL) gives. In a team folder (see ImGruppenordnerSchreibenLassen) the folder's group may
// also write a new file, and one its owner saves, where it may read it. Temporary
// files that an interrupted earlier save of the same target left behind are removed.
bool AtomarSpeichern(const std::string& pfad, const void* daten, std::size_t n,
                     int* fehlernummer = nullptr);

// Called by AtomarSpeichern with the temporary file and the target right before the rename,
// while the temporary file is held; set only by tests (to let another save run in between).
// An empty function removes it. Returns the previous one.
using TVorUmbenennenHaken =
    std::function<void(const std::string& temporaer, const std::string& ziel)>;
TVorUmbenennenHaken VorUmbenennenHakenSetzen(TVorUmbenennenHaken haken);

// A team folder is one whose group may write in it and passes its group on to new files
// (setgid), without the sticky bit. There a file of this user and of the folder's group that
// the group may read may be written by the group as well: the open file fd gets S_IWGRP when it
// is such a file in a folder of that mode and group, else stays as it is. No other right is
// ever added to a file.
void ImGruppenordnerSchreibenLassen(int fd, std::uint32_t ordnerModus, std::uint32_t ordnerGruppe);

// The file a save of pfad writes in the end: symbolic links followed (see AtomarSpeichern);
// pfad itself when it is no link, empty for a loop of links.
std::string ZielDatei(const std::string& pfad);

// Reads a whole file; false when it cannot be opened or read.
bool DateiInhaltLesen(const std::string& pfad, std::string& inhalt);
