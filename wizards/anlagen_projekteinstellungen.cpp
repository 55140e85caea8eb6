#include "wizards/anlagen_projekteinstellungen.h"

#include "wizards/anlagen_auswahl.h"
#include "wizards/projekteinstellungen.h"

namespace zodudovu {

void BeiblattMengeAktualisieren(TFormProjekteinstellungen& form) {
    const formulare::TRadioGroup* const gruppen[AnzahlKriterien] = {
        form.RGBblHeizsystem,       form.RGBblWaermeuebergabe, form.RGBblSolaranlagen,
        form.RGBblLueftungsanlagen, form.RGBblAnordnung,       form.RGBblTWW};
    int items[AnzahlKriterien];
    for (int k = 0; k < AnzahlKriterien; ++k) {
        items[k] = gruppen[k]->ItemIndex();
    }
    const TBeiblattAuswahl auswahl = BeiblattAuswahl(items);
    form.BblMenge.assign(TBoolMenge::AnzahlAnlagen, false);
    for (int i = 0; i < TBoolMenge::AnzahlAnlagen; ++i) {
        form.BblMenge[std::size_t(i)] = auswahl.Menge.Element[i] != 0;
    }
    formulare::TComboBox* liste = form.ComboBoxAnlagenAuswahl;
    const int p = liste->ItemIndex();
    liste->Items().Assign(auswahl.Eintraege);
    const int n = liste->Items().Count();
    liste->SetItemIndex(n == 0 ? -1 : (p >= 0 && p < n ? p : 0));
}

} // namespace zodudovu
