/*
 * Splits project paths into base, folder and stem using their last '/' and last '.', and copies or
 * deletes the side files of a base name, either singly or with each digit '0' to '9' appended.
 * Both side-file helpers check each file before touching it, so a missing file is never counted as
 * a failure.
 */
#include "manager/projektfamilie.h"

#include "platform/system/dateien.h"

namespace verwaltung {

namespace {

// Only '/' counts as a separator, so a backslash separates nothing here.
std::size_t TrennerPosition(const std::string& pfad) {
    return pfad.find_last_of('/');
}

} // namespace

std::string DateiBasis(const std::string& pfad) {
    std::size_t trenner = TrennerPosition(pfad);
    std::size_t punkt = pfad.rfind('.');
    // A dot before the last '/' belongs to a folder: "/a.b/c" keeps its whole path, while
    // "/a/haus.pbe" gives "/a/haus".
    if (punkt == std::string::npos || (trenner != std::string::npos && punkt < trenner)) {
        return pfad;
    }
    return pfad.substr(0, punkt);
}

std::string DateiOrdner(const std::string& pfad) {
    std::size_t trenner = TrennerPosition(pfad);
    if (trenner == std::string::npos) {
        return ".";
    }
    // "haus.pbe" gives ".", "/haus.pbe" gives "/" so the root is kept, and "/a/haus.pbe" gives
    // "/a".
    return trenner == 0 ? std::string("/") : pfad.substr(0, trenner);
}

std::string DateiStamm(const std::string& pfad) {
    std::string basis = DateiBasis(pfad);
    std::size_t trenner = TrennerPosition(basis);
    // The stem is taken from the base, so "/a/haus.pbe" gives "haus".
    return trenner == std::string::npos ? basis : basis.substr(trenner + 1);
}

void ZusatzDateienKopieren(const std::string& neu, const std::string& alt, TZusatzArt art,
                           const std::string& endung) {
    auto kopieren = [](const std::string& quelle, const std::string& ziel) {
        if (DateiVorhanden(quelle.c_str())) {
            CopyFile(quelle.c_str(), ziel.c_str(), FALSE);
        }
    };
    if (art == TZusatzArt::einzeln) {
        kopieren(alt + endung, neu + endung);
        return;
    }
    // Ten tries, "<alt>.pb0" to "<alt>.pb9"; gaps among the digits are fine because each source is
    // checked first.
    for (char d = '0'; d <= '9'; ++d) {
        kopieren(alt + endung + d, neu + endung + d);
    }
}

bool ZusatzDateienLoeschen(const std::string& basis, const std::string& endung, TZusatzArt art) {
    if (art == TZusatzArt::einzeln) {
        std::string pfad = basis + endung;
        return !DateiVorhanden(pfad.c_str()) || DeleteFile(pfad.c_str());
    }
    // Stops at the first digit whose file exists but cannot be deleted, so later digits are left
    // in place.
    for (char d = '0'; d <= '9'; ++d) {
        std::string pfad = basis + endung + d;
        if (DateiVorhanden(pfad.c_str()) && !DeleteFile(pfad.c_str())) {
            return false;
        }
    }
    return true;
}

} // namespace verwaltung
