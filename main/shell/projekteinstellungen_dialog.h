// The project settings as the project dialog runs them on the open project's current variant.
#pragma once

class TProjektDialog;

void ProjekteinstellungenImDialog(TProjektDialog& dialog);
