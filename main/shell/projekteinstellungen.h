// The project settings of the open variant: the settings wizard, then the recalculation. The
// project editor calls it from its "Einstellen" button and a new project calls it at once.
#pragma once

#include <functional>

class TProjektDialog;

void ProjekteinstellungenBearbeiten(TProjektDialog& dialog);

// Test seam: with a hook set, the hook runs in place of the wizard.
using TProjekteinstellungenHaken = std::function<void(TProjektDialog&)>;
TProjekteinstellungenHaken SetProjekteinstellungenHaken(TProjekteinstellungenHaken haken);
