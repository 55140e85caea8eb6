#include "model/schluessel.h"

#include "platform/text.h"

#include <string>

bool TBaustoffSchluessel::IsSystemBaustoff() const {
    return Gruppe >= 9 && Gruppe <= 13;
}

int16_t TBaustoffSchluessel::IsLuftschichtNachEN6946() const {
    if (Datenbank == 0 && Gruppe == 9 && Nummer >= 3 && Nummer <= 9)
        return Nummer;
    return 0;
}

bool TBaustoffSchluessel::IsSchwachBeluefteteLuftschichtNachEN6946() const {
    return Datenbank == 0 && Gruppe == 9 && Nummer >= 7 && Nummer <= 9;
}

namespace {
// Small letters only (Windows-1252); umlauts stay umlauts.
std::string Kleinbuchstaben(const char* s) {
    std::string k(s);
    for (char& z : k) {
        auto c = static_cast<unsigned char>(z);
        if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c - 'A' + 'a');
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
            c = static_cast<unsigned char>(c + 0x20);
        else if (c == 0x8A || c == 0x8C || c == 0x8E)
            c = static_cast<unsigned char>(c + 0x10);
        else if (c == 0x9F)
            c = 0xFF;
        z = static_cast<char>(c);
    }
    return k;
}
} // namespace

// The German name rule of lstrcmpi decides first. Its last tie-break by bytes would keep
// apart names that differ only in letter case; in the name lists those are equal and their
// keys decide, so the tie-break runs on the names in small letters.
int NamenVergleichen(const char* a, const char* b) {
    if (!a || !b)
        return lstrcmpi(a, b);
    const std::string ka = Kleinbuchstaben(a);
    const std::string kb = Kleinbuchstaben(b);
    if (ka == kb)
        return 0;
    return lstrcmpi(ka.c_str(), kb.c_str());
}
