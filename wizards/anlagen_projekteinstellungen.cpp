#include "wizards/anlagen_projekteinstellungen.h"

#include "wizards/projekteinstellungen.h"

namespace zodudovu {

void BeiblattMengeAktualisieren(TFormProjekteinstellungen& form) {
    // As on showing the filter page: the chosen entry stays while the list still has it.
    form.TabSheetHABeiblattShow(form.TabSheetHABeiblatt);
}

} // namespace zodudovu
