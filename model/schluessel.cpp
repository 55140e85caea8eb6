#include "model/schluessel.h"

#include "platform/kern/text.h"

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

// Names that differ only in letter case are equal in the name lists; their keys decide.
int NamenVergleichen(const char* a, const char* b) {
    return lstrcmpi(a, b);
}
