/*
 * Copies, restores and deletes the side files that sit beside a project file, together with their
 * working copies. kSaetze pairs each side-file extension with its working-copy extension.
 * JedeDatei expands a set into its ten digit-suffixed files or into its single file, and calls one
 * callback per file pair. A missing source is skipped rather than reported, so only a failed copy
 * or deletion makes a result false.
 */
#include "main/shell/projekt_dateien.h"

#include "platform/kern/text.h"

#include "platform/system/dateien.h"

#include <filesystem>
#include <system_error>

namespace {

// einzeln marks a set that is one file. Any other set is ten files with a digit 0 to 9 after the
// extension, base.pb0 to base.pb9.
struct TSatz {
    const char* datei;
    const char* kopie;
    bool einzeln;
};
const TSatz kSaetze[] = {
    {".pb", ".px", false}, {".eb", ".ex", false}, {".fb", ".fx", false}, {".ini", ".ixi", true}};

template <class F> void JedeDatei(const std::string& basis, const TSatz& s, F f) {
    if (s.einzeln) {
        f(basis + s.datei, basis + s.kopie);
        return;
    }
    for (char z = '0'; z <= '9'; ++z) {
        f(basis + s.datei + z, basis + s.kopie + z);
    }
}

bool Vorhanden(const std::string& pfad) {
    std::error_code ec;
    // The error_code overload does not throw; an error reads as a missing file.
    return std::filesystem::is_regular_file(SystemPfad(pfad), ec);
}

bool Loeschen(const std::string& pfad) {
    // A file that is already absent counts as deleted.
    return !Vorhanden(pfad) || DeleteFile(pfad.c_str());
}

} // namespace

std::string DateiBasis(const std::string& pfad) {
    std::size_t schraeg = pfad.find_last_of('/');
    std::size_t punkt = pfad.find_last_of('.');
    // A dot before the last slash belongs to a folder, so 'a.b/c' comes back whole. Only '/' is
    // taken as a separator.
    if (punkt == std::string::npos || (schraeg != std::string::npos && punkt < schraeg)) {
        return pfad;
    }
    return pfad.substr(0, punkt);
}

std::string ErweiterungErsetzen(const std::string& pfad, const std::string& ext) {
    // 'x/p.vrz' with 'pb' gives 'x/p.pb'.
    return DateiBasis(pfad) + "." + ext;
}

bool ArbeitskopienNehmen(const std::string& basis) {
    bool gut = true;
    for (const TSatz& s : kSaetze) {
        bool satzGut = true;
        JedeDatei(basis, s, [&](const std::string& datei, const std::string& kopie) {
            // A failure stops this set; the next set is still attempted.
            if (satzGut && Vorhanden(datei) && !CopyFile(datei.c_str(), kopie.c_str(), FALSE)) {
                satzGut = false;
            }
        });
        gut = gut && satzGut;
    }
    return gut;
}

bool ArbeitskopienLoeschen(const std::string& basis) {
    bool gut = true;
    for (const TSatz& s : kSaetze) {
        JedeDatei(basis, s, [&](const std::string&, const std::string& kopie) {
            // Loeschen is evaluated first, so every copy is still attempted after a failure.
            gut = Loeschen(kopie) && gut;
        });
    }
    return gut;
}

bool ZusatzdateienWiederherstellen(const std::string& basis) {
    bool gut = true;
    for (const TSatz& s : kSaetze) {
        JedeDatei(basis, s, [&](const std::string& datei, const std::string& kopie) {
            if (Vorhanden(kopie) && !CopyFile(kopie.c_str(), datei.c_str(), FALSE)) {
                gut = false;
            }
        });
    }
    return gut;
}

bool ZusatzdateienLoeschen(const std::string& basis) {
    bool gut = true;
    for (const TSatz& s : kSaetze) {
        JedeDatei(basis, s, [&](const std::string& datei, const std::string&) {
            gut = Loeschen(datei) && gut;
        });
    }
    return gut;
}

// The two bases differ, so the pairs are built here rather than through JedeDatei, with the same
// extensions on both sides.
bool ZusatzdateienKopieren(const std::string& von, const std::string& nach) {
    bool gut = true;
    for (const TSatz& s : kSaetze) {
        if (s.einzeln) {
            std::string q = von + s.datei;
            if (Vorhanden(q) && !CopyFile(q.c_str(), (nach + s.datei).c_str(), FALSE)) {
                gut = false;
            }
            continue;
        }
        for (char z = '0'; z <= '9'; ++z) {
            std::string q = von + s.datei + z;
            if (Vorhanden(q) && !CopyFile(q.c_str(), (nach + s.datei + z).c_str(), FALSE)) {
                gut = false;
            }
        }
    }
    return gut;
}
