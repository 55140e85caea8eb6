// The Beiblatt 1 filter of the project-settings wizard, connected to the plant criteria.
#pragma once

class TFormProjekteinstellungen;

namespace zodudovu {

// Sets BblMenge and the plant list of the page "HABeiblatt2" from the six filter groups of the
// page "HABeiblatt". The chosen list position stays when the new list still has it, else the
// first plant is chosen.
void BeiblattMengeAktualisieren(TFormProjekteinstellungen& form);

} // namespace zodudovu
