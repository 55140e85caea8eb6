// Rules of the requirement pages of the heating and ventilation sections: the heating system
// without primary-energy limits, the retrofit obligations of old boilers, the boilers put
// into operation, the pairs of present and fulfilled boxes of distribution and hot water, the
// pipe insulation and the conditions under which a ventilation plant counts. A label counts
// as shown while enabled and as greyed while disabled; it stays visible either way.
#include "wizards/projekteinstellungen.h"

using namespace formulare;

namespace {

void Sperren(TCheckBox* c) {
    c->SetChecked(false);
    c->SetEnabled(false);
}

} // namespace

// ---- Heating system ----

void TFormProjekteinstellungen::RGHeizsystemClick(TObject*) {
    // Systems without primary-energy requirements may still have the demand computed; the box
    // keeps its tick while disabled.
    const int i = RGHeizsystem->ItemIndex();
    const bool ohneAnforderung = i >= 1 && i <= 4;
    LabelAnfAnPrimaerenergiebedarf->SetEnabled(ohneAnforderung);
    CheckBoxAnfAnPrimaerenergiebedarf->SetEnabled(ohneAnforderung);
}

void TFormProjekteinstellungen::TabSheetHeizsystemShow(TObject* Sender) {
    RGHeizsystemClick(Sender);
}

// ---- Retrofit obligations ----

bool TFormProjekteinstellungen::AusgenommenerKessel() const {
    return RBHeizkesselKleiner4kW->Checked() || RBHeizkesselGroesser400kW->Checked() ||
           CBBesondererHeizkessel6->Checked() || CBBesondererHeizkessel2->Checked() ||
           CBBesondererHeizkessel3->Checked();
}

void TFormProjekteinstellungen::NachruestungOhneAltkessel() {
    Sperren(CBBrenner1996);
    LabelBrenner1996->SetEnabled(false);
    RGHeizkessel->SetItemIndex(-1);
    RGHeizkessel->SetEnabled(false);
    LabelNachruestung2005v1->SetEnabled(false);
    LabelNachruestung2005v2->SetEnabled(false);
    LabelNachruestung2008->SetEnabled(false);
    LabelPar11Erfuellt->SetEnabled(false);
    LabelKeineNachruestung->SetEnabled(true);
}

void TFormProjekteinstellungen::CBHeizung1978Click(TObject* Sender) {
    if (!CBHeizung1978->Checked()) {
        NachruestungOhneAltkessel();
        return;
    }
    CBBrenner1996->SetEnabled(true);
    LabelBrenner1996->SetEnabled(true);
    RGHeizkessel->SetItemIndex(-1);
    RGHeizkessel->SetEnabled(false);
    LabelNachruestung2005v1->SetEnabled(true);
    LabelNachruestung2005v2->SetEnabled(true);
    LabelKeineNachruestung->SetEnabled(false);
    LabelNachruestung2008->SetEnabled(false);
    LabelPar11Erfuellt->SetEnabled(false);
    CBBrenner1996Click(Sender);
}

void TFormProjekteinstellungen::CBBrenner1996Click(TObject* Sender) {
    if (CBBrenner1996->Checked()) {
        RGHeizkessel->SetEnabled(true);
        RGHeizkessel->SetItemIndex(2);
        LabelNachruestung2008->SetEnabled(true);
        LabelNachruestung2005v1->SetEnabled(false);
        LabelPar11Erfuellt->SetEnabled(false);
        RGHeizkesselClick(Sender);
        return;
    }
    RGHeizkessel->SetEnabled(false);
    RGHeizkessel->SetItemIndex(-1);
    LabelNachruestung2008->SetEnabled(false);
    const bool ausgenommen = AusgenommenerKessel();
    LabelNachruestung2005v1->SetEnabled(!ausgenommen);
    LabelPar11Erfuellt->SetEnabled(ausgenommen);
}

void TFormProjekteinstellungen::RGHeizkesselClick(TObject*) {
    const int i = RGHeizkessel->ItemIndex();
    if (i == 0 || i == 1 || AusgenommenerKessel()) {
        LabelNachruestung2008->SetEnabled(false);
        LabelNachruestung2005v1->SetEnabled(false);
        LabelPar11Erfuellt->SetEnabled(true);
    } else {
        LabelNachruestung2008->SetEnabled(true);
        LabelNachruestung2005v1->SetEnabled(false);
        LabelPar11Erfuellt->SetEnabled(false);
    }
}

void TFormProjekteinstellungen::TabSheetNachruestungShow(TObject* Sender) {
    LabelNachruestung2005v3->SetEnabled(true);
    if (CBHeizung1978->Checked()) {
        CBBrenner1996->SetEnabled(true);
        LabelBrenner1996->SetEnabled(true);
        CBBrenner1996Click(Sender);
    } else {
        NachruestungOhneAltkessel();
    }
    if (CBBrenner1996->Checked()) {
        RGHeizkessel->SetEnabled(true);
        RGHeizkesselClick(Sender);
    } else {
        RGHeizkessel->SetItemIndex(-1);
        RGHeizkessel->SetEnabled(false);
        LabelNachruestung2008->SetEnabled(false);
        // The line on exempt boilers stays as the burner rule just set it: an old boiler of
        // less than 4 kW keeps "need not be taken out of service" when the page is shown.
    }
}

// ---- Boilers put into operation ----

void TFormProjekteinstellungen::CBInbetriebnahmeVonHeizkesselnClick(TObject*) {
    GBInbetriebnahmeVonHeizkesseln->SetVisible(CBInbetriebnahmeVonHeizkesseln->Checked());
}

// ---- Distribution, hot water and storage ----

void TFormProjekteinstellungen::ErfuelltPaar(TCheckBox* vorhanden,
                                             std::initializer_list<TControl*> abhaengige) {
    const bool da = vorhanden->Checked();
    for (TControl* c : abhaengige) {
        if (!da) {
            if (auto* box = dynamic_cast<TCheckBox*>(c)) {
                box->SetChecked(false);
            }
        }
        c->SetEnabled(da);
    }
}

void TFormProjekteinstellungen::CBZentralheizungVorhandenClick(TObject*) {
    ErfuelltPaar(CBZentralheizungVorhanden, {CBZentralheizungErfuellt, LabelZentralheizung,
                                             CBZentralheizungErfuellt2, LabelZentralheizung2});
}

void TFormProjekteinstellungen::CBUmwaelzpumpeVorhandenClick(TObject*) {
    ErfuelltPaar(CBUmwaelzpumpeVorhanden, {CBUmwaelzpumpeErfuellt, LabelUmwaelzpumpe});
}

void TFormProjekteinstellungen::CBWarmwasseranlageVorhandenClick(TObject*) {
    ErfuelltPaar(CBWarmwasseranlageVorhanden, {CBWarmwasseranlageErfuellt, LabelWarmwasseranlage});
}

void TFormProjekteinstellungen::CBWarmwasserSpeicherVorhandenClick(TObject*) {
    ErfuelltPaar(CBWarmwasserSpeicherVorhanden,
                 {CBWarmwasserSpeicherErfuellt, LabelWarmwasserSpeicher});
}

void TFormProjekteinstellungen::CBHeizungstechnischeAnlageVorhandenClick(TObject*) {
    ErfuelltPaar(CBHeizungstechnischeAnlageVorhanden,
                 {CBHeizungstechnischeAnlageErfuellt, LabelHeizungstechnischeAnlage,
                  CBHeizungstechnischeAnlageErfuellt2});
}

void TFormProjekteinstellungen::TabSheetWarmwasserShow(TObject* Sender) {
    CBZentralheizungVorhandenClick(Sender);
    CBUmwaelzpumpeVorhandenClick(Sender);
    CBWarmwasseranlageVorhandenClick(Sender);
    CBWarmwasserSpeicherVorhandenClick(Sender);
    CBHeizungstechnischeAnlageVorhandenClick(Sender);
}

// ---- Pipe insulation ----

void TFormProjekteinstellungen::RohrleitungAbweichungenSperren() {
    Sperren(CBLambdaGroesser035Vorhanden);
    Sperren(CBLambdaGroesser035Erfuellt);
    Sperren(CBMindestdickeUnterschrittenVorhanden);
    Sperren(CBMindestdickeUnterschrittenErfuellt);
    LabelLambdaGroesser035Vorhanden->SetEnabled(false);
    LabelMindestdickeUnterschrittenVorhanden->SetEnabled(false);
    LabelMindestdicke->SetEnabled(false);
}

void TFormProjekteinstellungen::CBAnhang5PruefenClick(TObject* Sender) {
    // Nothing ticked states nothing: the page says that the point is open.
    LabelAnhang5Offen->SetEnabled(!CBAnhang5Pruefen->Checked());
    if (CBAnhang5Pruefen->Checked()) {
        CBAnhang5Erfuellt->SetEnabled(true);
        LabelAnhang5Erfuellt->SetEnabled(true);
        CBAnhang5ErfuelltClick(Sender);
    } else {
        Sperren(CBAnhang5Erfuellt);
        LabelAnhang5Erfuellt->SetEnabled(false);
        RohrleitungAbweichungenSperren();
    }
}

void TFormProjekteinstellungen::CBAnhang5ErfuelltClick(TObject*) {
    if (CBAnhang5Erfuellt->Checked()) {
        RohrleitungAbweichungenSperren();
        return;
    }
    // Table 1 not met as such: the two deviations may be claimed.
    CBLambdaGroesser035Vorhanden->SetEnabled(true);
    LabelLambdaGroesser035Vorhanden->SetEnabled(true);
    CBMindestdickeUnterschrittenVorhanden->SetEnabled(true);
    LabelMindestdickeUnterschrittenVorhanden->SetEnabled(true);
}

void TFormProjekteinstellungen::CBLambdaGroesser035VorhandenClick(TObject*) {
    if (CBLambdaGroesser035Vorhanden->Checked()) {
        CBLambdaGroesser035Erfuellt->SetEnabled(true);
    } else {
        Sperren(CBLambdaGroesser035Erfuellt);
    }
}

void TFormProjekteinstellungen::CBMindestdickeUnterschrittenVorhandenClick(TObject*) {
    if (CBMindestdickeUnterschrittenVorhanden->Checked()) {
        CBMindestdickeUnterschrittenErfuellt->SetEnabled(true);
        LabelMindestdicke->SetEnabled(true);
    } else {
        Sperren(CBMindestdickeUnterschrittenErfuellt);
        LabelMindestdicke->SetEnabled(false);
    }
}

void TFormProjekteinstellungen::TabSheetWaermeverlusteShow(TObject* Sender) {
    CBAnhang5PruefenClick(Sender);
    CBLambdaGroesser035VorhandenClick(Sender);
    CBMindestdickeUnterschrittenVorhandenClick(Sender);
}

// ---- Ventilation ----

void TFormProjekteinstellungen::TabSheetLueftung1Show(TObject*) {
    if (RBZuUndAbluftanlage->Checked()) {
        CBMitWaermerueckgewinnung->SetEnabled(true);
    } else {
        Sperren(CBMitWaermerueckgewinnung);
    }
}

void TFormProjekteinstellungen::CheckBox118Click(TObject*) {
    // The plant counts only when all three conditions hold.
    const bool alle = CheckBox120->Checked() && CheckBox118->Checked() && CheckBox8->Checked();
    LabelLABedingung1->SetEnabled(!alle);
    LabelLABedingung2->SetEnabled(!alle);
}

void TFormProjekteinstellungen::CheckBoxMessungDichtheitOnClick(TObject* Sender) {
    CheckBox118Click(Sender);
}
