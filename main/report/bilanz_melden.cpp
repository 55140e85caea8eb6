#include "main/report/bilanz_melden.h"

#include "main/report/formelzeichen.h"
#include "model/projekt.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"

bool BilanzVorhandenOderMelden(HWND owner, const TProjekt& v, UINT titel, TBilanzGroesse g) {
    const TBilanzStand stand = BilanzStand(v);
    if (stand.Gebildet(g)) {
        return true;
    }
    // A message box shows plain text: the signs run together as on screen ("Ve", "Uw").
    const std::string text = FormelzeichenSetzen(stand.NichtMoeglichSatz(), TZeichenziel::Anzeige);
    MessageBox(owner, text.c_str(), LadeText(titel).c_str(), MB_OK | MB_ICONWARNING);
    return false;
}
