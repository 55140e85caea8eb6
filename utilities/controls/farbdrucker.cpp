#include "utilities/controls/farbdrucker.h"

#include "platform/druck/drucker.h"
#include "platform/kern/profile.h"

#include <cstring>
#include <string>
#include <vector>

bool IsColorPrinter() {
    // The printer entry of the Windows profile: device name, driver, port. Without one, the
    // system's default printer stands in for it.
    char eintrag[81] = {};
    GetPrivateProfileString("windows", "device", "", eintrag, sizeof eintrag, "win.ini");
    TDruckerInfo info;
    if (eintrag[0] == 0) {
        return StandardDrucker(info) && info.farben >= 3;
    }
    std::vector<std::string> teile;
    for (char* t = std::strtok(eintrag, ","); t; t = std::strtok(nullptr, ",")) {
        teile.emplace_back(t);
    }
    if (teile.size() < 3) {
        return false;
    }
    // No printer of that name: no query can be made, so no colour.
    return DruckerAbfragen(teile[0], info) && info.farben >= 3;
}
