/*
 * Routes the settings command to a hook set for tests, or otherwise to the dialog. The hook sits
 * in a function-local static, so it exists before first use.
 */
#include "main/shell/projekteinstellungen.h"

#include "main/shell/projekteinstellungen_dialog.h"

#include <utility>

namespace {

TProjekteinstellungenHaken& Haken() {
    static TProjekteinstellungenHaken haken;
    return haken;
}

} // namespace

TProjekteinstellungenHaken SetProjekteinstellungenHaken(TProjekteinstellungenHaken haken) {
    TProjekteinstellungenHaken alt = std::move(Haken());
    Haken() = std::move(haken);
    return alt;
}

void ProjekteinstellungenBearbeiten(TProjektDialog& dialog) {
    if (Haken()) {
        Haken()(dialog);
        return;
    }
    ProjekteinstellungenImDialog(dialog);
}
