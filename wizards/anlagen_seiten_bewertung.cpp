// Rules of the plant assessment pages of the project-settings wizard: the example plants, the
// pair of description memos, the Beiblatt 1 filter and plant choice, the heat demand used for
// eP and the summary of the table method; and the wiring of every plant-page rule.
#include "wizards/anlagen_auswahl.h"
#include "wizards/anlagen_tabv_beschreibung.h"
#include "wizards/projekteinstellungen.h"
#include "wizards/zodudovu_texte.h"

#include <cstring>

using namespace formulare;

void TFormProjekteinstellungen::AnlagenRegelnVerbinden() {
    auto klick = [this](void (TFormProjekteinstellungen::*h)(TObject*)) {
        return [this, h](TObject* s) { (this->*h)(s); };
    };
    using F = TFormProjekteinstellungen;

    TabSheetAufwandszahlen02->OnShow = klick(&F::TabSheetAnlagenOnShow);
    CBAnlagen->OnClick = klick(&F::CBAnlagenOnClick);
    TabSheetAufwandszahlen03->OnHide = klick(&F::TabSheetAufwandszahlenHide);
    TabSheetAufwandszahlen04->OnHide = klick(&F::TabSheetAufwandszahlenHide);
    for (TRadioGroup* g : {RGBblHeizsystem, RGBblWaermeuebergabe, RGBblSolaranlagen,
                           RGBblLueftungsanlagen, RGBblAnordnung, RGBblTWW, RGePAnpassen}) {
        g->OnClick = klick(&F::RGBblClick);
    }
    TabSheetHABeiblatt->OnShow = klick(&F::TabSheetHABeiblattShow);
    ComboBoxAnlagenAuswahl->OnClick = klick(&F::ComboBoxAnlagenAuswahlClick);
    RGHeizwaermebedarf->OnClick = klick(&F::RGHeizwaermebedarfClick);
    TabSheetTabV1->OnShow = klick(&F::TabSheetTabV1Show);
    TabSheetTabVZus->OnShow = klick(&F::TabSheetTabVZusShow);

    // Heating.
    RGHASystem->OnClick = klick(&F::RGHASystemClick);
    TabSheetHeizung1->OnShow = klick(&F::TabSheetHeizung1Show);
    CheckBoxHADezentraleSysteme->OnClick = klick(&F::CheckBoxHADezentraleSystemeClick);
    TabSheetHeizung2->OnShow = klick(&F::TabSheetHeizung2Show);
    CheckBoxHASpeicherungVorhanden->OnClick = klick(&F::CheckBoxHASpeicherungVorhandenClick);
    TabSheetHeizung3->OnShow = klick(&F::TabSheetHeizung3Show);
    ComboBoxHAGrundlast->OnChange = klick(&F::ComboBoxHAGrundlastChange);
    CheckBoxHASpitzenlast->OnClick = klick(&F::CheckBoxHASpitzenlastClick);
    ComboBoxHASpitzenlast->OnChange = klick(&F::ComboBoxHASpitzenlastChange);
    ComboBoxHAEnergieGrundlast->OnChange = klick(&F::ComboBoxHAEnergieGrundlastChange);
    ComboBoxHAEnergieSpitzenlast->OnChange = klick(&F::ComboBoxHAEnergieSpitzenlastChange);
    TabSheetHeizung4->OnShow = klick(&F::TabSheetHeizung4Show);

    // Hot water.
    for (TWinControl* c : std::initializer_list<TWinControl*>{
             RGTWWVerteilung, CheckBoxTWWDezentral1, CheckBoxTWWDezentral2, CheckBoxTWWDezentral3,
             CheckBoxTWWDezentral4, RGTWWSpeicherung1}) {
        c->OnClick = klick(&F::RGTWWVerteilungClick);
    }
    TabSheetTrinkwasser1->OnShow = klick(&F::TabSheetTrinkwasser1Show);
    CheckBoxTWWSpeicherVorhanden->OnClick = klick(&F::CheckBoxTWWSpeicherVorhandenClick);
    RGTWWSpeicherung2->OnClick = klick(&F::RGTWWSpeicherung2Click);
    TabSheetTrinkwasser2->OnShow = klick(&F::TabSheetTrinkwasser2Show);
    CheckBoxTWWSolar->OnClick = klick(&F::CheckBoxTWWSolarClick);
    ComboBoxTWWGrundheizung->OnChange = klick(&F::ComboBoxTWWGrundheizungChange);
    ComboBoxTWWEnergietraeger->OnChange = klick(&F::ComboBoxTWWEnergietraegerChange);
    TabSheetTrinkwasser3->OnShow = klick(&F::TabSheetTrinkwasser3Show);

    // Ventilation.
    RGLASystem->OnClick = klick(&F::RGLASystemClick);
    RGLAWaermerueckgewinnung->OnClick = klick(&F::RGLAWaermerueckgewinnungClick);
    TabSheetLAnlagen2->OnShow = klick(&F::TabSheetLAnlagen2Show);
    CheckBoxLAWaermepumpe->OnClick = klick(&F::CheckBoxLAWaermepumpeClick);
    CheckBoxLAHeizregister->OnClick = klick(&F::CheckBoxLAHeizregisterClick);
    ComboBoxLAHeizregister->OnChange = klick(&F::ComboBoxLAHeizregisterClick);
    ComboBoxLAEnergieWP->OnChange = klick(&F::ComboBoxLAEnergieWPChange);
    ComboBoxLAEnergieHR->OnChange = klick(&F::ComboBoxLAEnergieHRChange);
    TabSheetLAnlagen3->OnShow = klick(&F::TabSheetLAnlagen3Show);
}

// ---- The six example plants ----

void TFormProjekteinstellungen::TabSheetAnlagenOnShow(TObject*) {
    TRichEdit* const felder[6] = {RichEditAnlage1, RichEditAnlage2, RichEditAnlage3,
                                  RichEditAnlage4, RichEditAnlage5, RichEditAnlage6};
    for (TRichEdit* r : felder) {
        r->Hide();
    }
    // Large system fonts make the page's controls larger; the description moves with them.
    int links = 260;
    int oben = 94;
    if (Canvas()->TextHeight("Wg") > 18) {
        links = 320;
        oben = 116;
    }
    const int k = CBAnlagen->ItemIndex();
    if (k >= 0 && k < 6) {
        felder[k]->SetLeft(links);
        felder[k]->SetTop(oben);
        felder[k]->Show();
    }
}

void TFormProjekteinstellungen::CBAnlagenOnClick(TObject* Sender) {
    TabSheetAnlagenOnShow(Sender);
}

// ---- The description of an entered plant: one text on two pages ----

void TFormProjekteinstellungen::TabSheetAufwandszahlenHide(TObject* Sender) {
    if (Sender == TabSheetAufwandszahlen03) {
        MemoBeschreibungAnlage_qP->SetText(MemoBeschreibungAnlage_eP->Text());
    } else if (Sender == TabSheetAufwandszahlen04) {
        MemoBeschreibungAnlage_eP->SetText(MemoBeschreibungAnlage_qP->Text());
    }
}

// ---- Beiblatt 1 ----

void TFormProjekteinstellungen::BeiblattAuswahlAktualisieren() {
    const TRadioGroup* const gruppen[zodudovu::AnzahlKriterien] = {
        RGBblHeizsystem,       RGBblWaermeuebergabe, RGBblSolaranlagen,
        RGBblLueftungsanlagen, RGBblAnordnung,       RGBblTWW};
    int items[zodudovu::AnzahlKriterien];
    for (int k = 0; k < zodudovu::AnzahlKriterien; ++k) {
        items[k] = gruppen[k]->ItemIndex();
    }
    const zodudovu::TBeiblattAuswahl auswahl = zodudovu::BeiblattAuswahl(items);
    LabelAnzahlAnlagenBeiblatt1->SetCaption(std::to_string(auswahl.Anzahl));
    BblMenge.assign(TBoolMenge::AnzahlAnlagen, false);
    for (int i = 0; i < TBoolMenge::AnzahlAnlagen; ++i) {
        BblMenge[std::size_t(i)] = auswahl.Menge.Element[i] != 0;
    }
    ComboBoxAnlagenAuswahl->Items().Clear();
    ComboBoxAnlagenAuswahl->Items().Assign(auswahl.Eintraege);
}

void TFormProjekteinstellungen::RGBblClick(TObject* Sender) {
    BeiblattAuswahlAktualisieren();
    ComboBoxAnlagenAuswahl->SetItemIndex(0);
    ComboBoxAnlagenAuswahlClick(Sender);
}

void TFormProjekteinstellungen::TabSheetHABeiblattShow(TObject* Sender) {
    const int gewaehlt = ComboBoxAnlagenAuswahl->ItemIndex();
    BeiblattAuswahlAktualisieren();
    const int n = ComboBoxAnlagenAuswahl->Items().Count();
    ComboBoxAnlagenAuswahl->SetItemIndex(gewaehlt >= 0 && gewaehlt < n ? gewaehlt : 0);
    ComboBoxAnlagenAuswahlClick(Sender);
}

void TFormProjekteinstellungen::ComboBoxAnlagenAuswahlClick(TObject*) {
    TBoolMenge menge;
    for (int i = 0; i < TBoolMenge::AnzahlAnlagen && i < int(BblMenge.size()); ++i) {
        menge.Element[i] = BblMenge[std::size_t(i)] ? 1 : 0;
    }
    BblAnlage = menge.Index(ComboBoxAnlagenAuswahl->ItemIndex());
    // The warning of 60a and 61a, then hot water, ventilation and heating.
    RichEditTWW->Lines().Assign(zodudovu::BeschreibungsZeilen(BblAnlage));
}

// ---- Heat demand for eP ----

void TFormProjekteinstellungen::RGHeizwaermebedarfClick(TObject*) {
    if (RGHeizwaermebedarf->ItemIndex() == 2) {
        GroupBoxDirekteEingabe->SetTop(GroupBoxNachtabschaltung->Top());
        GroupBoxNachtabschaltung->Hide();
        GroupBoxDirekteEingabe->Show();
    } else {
        GroupBoxNachtabschaltung->Show();
        GroupBoxDirekteEingabe->Hide();
    }
}

void TFormProjekteinstellungen::TabSheetTabV1Show(TObject* Sender) {
    RGHeizwaermebedarfClick(Sender);
}

// ---- Summary of the table method ----

void TFormProjekteinstellungen::TabSheetTabVZusShow(TObject*) {
    TAnlageTabV text;
    TProjekteinstellungenDaten d;
    std::memset(&d, 0, sizeof d);
    AnlagenDatenApply(d);
    text.Beschreibung(d);
    RichEditTabV->Lines().Clear();
    RichEditTabV->Lines().Add(text.Text);
}
