// Rules of the pages "Gebäudetyp" (inside temperature, structural special cases, building
// type), "Speicherfähigkeit" (effective heat storage capacity) and of the simplified method on
// the page "Maßnahme".
#include "platform/kern/messagebox.h"
#include "wizards/projekteinstellungen.h"
#include "wizards/wizard_rahmen.h"

using namespace formulare;

namespace {

// Default texts of c_wirk and c_wirk,NA for a light (0) and a heavy (1) building.
const char* const kCWirk[2] = {"15.00", "50.00"};
const char* const kCWirkNA[2] = {"12.00", "18.00"};

} // namespace

// ---- Building type ----

void TFormProjekteinstellungen::GebaeudeBesonderheiten() {
    TControl* const alle[] = {CBFertighaus,
                              CBDreiVollgeschosse,
                              CBVolumenKleiner100,
                              CBWarmwasserDezentral,
                              CBEinZweifamilienhaus,
                              LabelWarmwasserDezentral,
                              LabelEinZweifamilienhaus};
    auto sperren = [](std::initializer_list<TControl*> controls) {
        for (TControl* c : controls) {
            if (auto* box = dynamic_cast<TCheckBox*>(c)) {
                box->SetChecked(false);
            }
            c->SetEnabled(false);
        }
    };
    const bool neuOderErweiterung =
        RBZuErrichtendesGebaeude->Checked() || RBBaulicheErweiterung->Checked();
    if (!neuOderErweiterung) {
        for (TControl* c : alle) {
            sperren({c});
        }
        return;
    }
    switch (RGInnenTemp->ItemIndex()) {
    case 0:
        for (TControl* c : alle) {
            c->SetEnabled(true);
        }
        break;
    case 1:
        sperren({CBFertighaus, CBWarmwasserDezentral, CBEinZweifamilienhaus,
                 LabelWarmwasserDezentral, LabelEinZweifamilienhaus});
        CBDreiVollgeschosse->SetEnabled(true);
        CBVolumenKleiner100->SetEnabled(true);
        break;
    case 2:
        for (TControl* c : alle) {
            sperren({c});
        }
        break;
    default:
        break;
    }
}

void TFormProjekteinstellungen::RGInnenTempClick(TObject*) {
    GebaeudeBesonderheiten();
    if (RGInnenTemp->ItemIndex() != 0) {
        // Low or restricted inside temperatures are no dwelling or office building.
        RBWohngebaeude->SetEnabled(false);
        RBBuerogebaeude->SetEnabled(false);
        RBSonstigeGebaeude->SetEnabled(true);
        RBSonstigeGebaeude->SetChecked(true);
    } else {
        RBWohngebaeude->SetEnabled(true);
        RBBuerogebaeude->SetEnabled(true);
        RBSonstigeGebaeude->SetEnabled(true);
    }
}

void TFormProjekteinstellungen::TabSheetGebaeudetypShow(TObject*) {
    const bool normal = RGInnenTemp->ItemIndex() == 0;
    RBWohngebaeude->SetEnabled(normal);
    RBBuerogebaeude->SetEnabled(normal);
    RBSonstigeGebaeude->SetEnabled(true);

    const bool buero = RBBuerogebaeude->Checked();
    LabelNutzflaeche->SetEnabled(buero);
    LabelNutzflaecheEinheit->SetEnabled(buero);
    EditNutzflaeche->SetEnabled(buero);

    GebaeudeBesonderheiten();
}

// ---- Heat storage capacity ----

void TFormProjekteinstellungen::TabSheetSpeicherfaehigkeitShow(TObject*) {
    EditCWirk->SetEnabled(CBEingabeCWirk->Checked());
    EditCWirkNA->SetEnabled(CBEingabeCWirkNA->Checked());
}

void TFormProjekteinstellungen::RGLeichtesGebClick(TObject*) {
    if (zodudovu::DatenLaden) {
        return;
    }
    const int klasse = RGLeichtesGeb->ItemIndex();
    if (klasse != 0 && klasse != 1) {
        return;
    }
    CBEingabeCWirk->SetChecked(false);
    CBEingabeCWirkNA->SetChecked(false);
    EditCWirk->SetText(kCWirk[klasse]);
    EditCWirkNA->SetText(kCWirkNA[klasse]);
    EditCWirk->SetEnabled(false);
    EditCWirkNA->SetEnabled(false);
}

void TFormProjekteinstellungen::CBEingabeCWirkClick(TObject* Sender) {
    const bool na = Sender == CBEingabeCWirkNA;
    TCheckBox* box = na ? CBEingabeCWirkNA : CBEingabeCWirk;
    TEdit* edit = na ? EditCWirkNA : EditCWirk;
    if (box->Checked()) {
        edit->SetEnabled(true);
        return;
    }
    // The heavy column only for a heavy building; the light one also with no class chosen.
    const int klasse = RGLeichtesGeb->ItemIndex() == 1 ? 1 : 0;
    edit->SetText(na ? kCWirkNA[klasse] : kCWirk[klasse]);
    edit->SetEnabled(false);
}

// ---- Simplified method ----

void TFormProjekteinstellungen::CBVereinfachtesVerfahrenClick(TObject*) {
    // While the entry shows the record, the record is only shown: no question, no change.
    if (!CBVereinfachtesVerfahren->Checked() || zodudovu::DatenLaden) {
        return;
    }
    TProjekteinstellungenDaten* d = zodudovu::PJDaten;
    if (d && d->Waermebruecken == 1) {
        return;
    }
    if (Meldung(111, 112, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK) {
        // The record takes the planning examples at once, even if section 1 is never finished.
        if (d) {
            d->Waermebruecken = 1;
        }
        const bool schon = RadioButton20->Checked();
        RadioButton20->SetChecked(true);
        if (schon) {
            RBWaermebrueckenClick(RadioButton20);
        }
    } else {
        CBVereinfachtesVerfahren->SetChecked(false);
    }
}
