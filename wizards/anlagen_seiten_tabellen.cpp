// Rules of the table-method pages of the project-settings wizard: which controls a choice
// enables, shows or presets on the heating, hot-water and ventilation pages, and the default
// primary-energy factors of the energy carriers.
#include "wizards/projekteinstellungen.h"

using namespace formulare;

namespace {

// Items of the carrier lists.
constexpr int kLangStrom = 9;
// The own-value item sits right after electricity in the long list (10 after 9), as in the short
// list (6 after 5); a factor edit is editable only while its own-value item is chosen.
constexpr int kLangEigen = 10;
// Items 0 to 4 of the short list have the same factors as in the long list, so electricity moves
// up to 5 and the own value to 6.
constexpr int kKurzStrom = 5;
constexpr int kKurzEigen = 6;

// Unticks before disabling, so a box that the current choice rules out is left both unticked and
// unusable.
void Sperren(TCheckBox* c) {
    c->SetChecked(false);
    c->SetEnabled(false);
}

// Gives every control of the list the same enabled state, for groups that one choice turns on or
// off together.
void Freigeben(std::initializer_list<TControl*> controls, bool an) {
    for (TControl* c : controls) {
        c->SetEnabled(an);
    }
}

// The heating system of the record as the last "Fertig" of its section left it.
int Heizsystem() {
    // Without a loaded record the result is -1, which is never 5, so the 2.0 rule for electricity
    // cannot apply.
    return zodudovu::PJDaten ? zodudovu::PJDaten->Heizsystem : -1;
}

// Default f_P of an item of the long list (hot water, base load); null for the own value.
const char* FaktorLang(int item, bool strom2) {
    // Items 0 to 3 reach the default branch and get 1.1; items 4 to 8 have their own values,
    // electricity 3.0 or 2.0. The own value (10) and any item past it return null, so the edit
    // keeps its text. Example: item 5 returns "0.7".
    switch (item) {
    case 4:
        return "1.2";
    case 5:
        return "0.7";
    case 6:
        return "0.0";
    case 7:
        return "1.3";
    case 8:
        return "0.1";
    case kLangStrom:
        return strom2 ? "2.0" : "3.0";
    case kLangEigen:
        return nullptr;
    default:
        return item < 4 ? "1.1" : nullptr;
    }
}

// Default f_P of an item of the short list (peak load, heat pump, heating coil).
const char* FaktorKurz(int item, bool strom2) {
    // Item 5 is electricity here; the own value 6 and anything past it return null.
    if (item < 4) {
        return "1.1";
    }
    if (item == 4) {
        return "1.2";
    }
    if (item == kKurzStrom) {
        return strom2 ? "2.0" : "3.0";
    }
    return nullptr;
}

// A null value leaves the edit's present text in place, so choosing the own value keeps the last
// default as the starting point for typing.
void FaktorSchreiben(TEdit* e, const char* wert) {
    if (wert) {
        e->SetText(wert);
    }
}

} // namespace

// ---- Primary-energy factors ----
// Electricity counts 2.0 instead of 3.0 when the rule for buildings heated mainly by electric
// storage heating is applied and the heating system is such.

void TFormProjekteinstellungen::ComboBoxTWWEnergietraegerChange(TObject*) {
    const int i = ComboBoxTWWEnergietraeger->ItemIndex();
    // Unlike the heating and ventilation carriers, hot water also needs decentral distribution
    // (item 1 of RGTWWVerteilung). Example: box ticked, heating system 5, decentral water and
    // electricity (9) give 2.0; the same with central water gives 3.0.
    const bool strom2 =
        CheckBoxPEFaktorStrom->Checked() && Heizsystem() == 5 && RGTWWVerteilung->ItemIndex() == 1;
    FaktorSchreiben(Edit_TWW_fP, FaktorLang(i, strom2));
    // Only the own-value item makes the factor editable; for a listed carrier the default just
    // written stays fixed.
    Edit_TWW_fP->SetEnabled(i == kLangEigen);
}

void TFormProjekteinstellungen::ComboBoxHAEnergieGrundlastChange(TObject*) {
    const int i = ComboBoxHAEnergieGrundlast->ItemIndex();
    const bool strom2 = CheckBoxPEFaktorStrom->Checked() && Heizsystem() == 5;
    FaktorSchreiben(Edit_HA_fP, FaktorLang(i, strom2));
    Edit_HA_fP->SetEnabled(i == kLangEigen);
}

void TFormProjekteinstellungen::ComboBoxHAEnergieSpitzenlastChange(TObject*) {
    const int i = ComboBoxHAEnergieSpitzenlast->ItemIndex();
    const bool strom2 = CheckBoxPEFaktorStrom->Checked() && Heizsystem() == 5;
    // The edit is disabled before the default is written and enabled afterwards only for the own
    // value while the peak load is ticked, so an unticked peak load leaves the factor locked
    // whatever the carrier.
    Edit_HASpitzenlast_fP->SetEnabled(false);
    FaktorSchreiben(Edit_HASpitzenlast_fP, FaktorKurz(i, strom2));
    Edit_HASpitzenlast_fP->SetEnabled(i == kKurzEigen && CheckBoxHASpitzenlast->Checked());
}

void TFormProjekteinstellungen::ComboBoxLAEnergieWPChange(TObject*) {
    const int i = ComboBoxLAEnergieWP->ItemIndex();
    const bool strom2 = CheckBoxPEFaktorStrom->Checked() && Heizsystem() == 5;
    // Same pattern as the peak load, bound to the heat-pump box.
    Edit_LA1_fP->SetEnabled(false);
    FaktorSchreiben(Edit_LA1_fP, FaktorKurz(i, strom2));
    Edit_LA1_fP->SetEnabled(i == kKurzEigen && CheckBoxLAWaermepumpe->Checked());
}

void TFormProjekteinstellungen::ComboBoxLAEnergieHRChange(TObject*) {
    const int i = ComboBoxLAEnergieHR->ItemIndex();
    const bool strom2 = CheckBoxPEFaktorStrom->Checked() && Heizsystem() == 5;
    // Same pattern, bound to the heating-coil box.
    Edit_LA2_fP->SetEnabled(false);
    FaktorSchreiben(Edit_LA2_fP, FaktorKurz(i, strom2));
    Edit_LA2_fP->SetEnabled(i == kKurzEigen && CheckBoxLAHeizregister->Checked());
}

// ---- Heating ----

void TFormProjekteinstellungen::RGHASystemClick(TObject*) {
    // One of the three stacked control groups is visible at a time; for items 0 and 1 the
    // air-circulation box is shown again with its earlier tick. Any other index leaves visibility
    // as it was.
    switch (RGHASystem->ItemIndex()) {
    case 0:
        RGHARegelung1->Show();
        RGHARegelung2->Hide();
        RGHARegelung3->Hide();
        CheckBoxHALuftumwaelzung->Show();
        break;
    case 1:
        RGHARegelung2->Show();
        RGHARegelung1->Hide();
        RGHARegelung3->Hide();
        CheckBoxHALuftumwaelzung->Show();
        break;
    case 2:
    case 3:
        // Electric heating has no fan of its own to choose.
        RGHARegelung3->Show();
        RGHARegelung1->Hide();
        RGHARegelung2->Hide();
        CheckBoxHALuftumwaelzung->SetChecked(false);
        CheckBoxHALuftumwaelzung->Hide();
        break;
    default:
        break;
    }
}

void TFormProjekteinstellungen::TabSheetHeizung1Show(TObject* Sender) {
    // The second and third groups are moved onto the first so that all three occupy one place and
    // RGHASystemClick only chooses which one is seen; the layout is done before that call.
    for (TRadioGroup* g : {RGHARegelung2, RGHARegelung3}) {
        g->SetTop(RGHARegelung1->Top());
        g->SetWidth(RGHARegelung1->Width());
        g->SetLeft(RGHARegelung1->Left());
    }
    RGHASystemClick(Sender);
}

void TFormProjekteinstellungen::CheckBoxHADezentraleSystemeClick(TObject*) {
    // Distribution, riser, system temperature and pump are usable only while the decentral box is
    // unticked.
    Freigeben({RGHAVerteilung, RGHAStrang, RGHASystemtemperatur, RGHAPumpe},
              !CheckBoxHADezentraleSysteme->Checked());
}

void TFormProjekteinstellungen::TabSheetHeizung2Show(TObject* Sender) {
    // Matches the enabling to the box as it stands when the page appears, not only after a click.
    CheckBoxHADezentraleSystemeClick(Sender);
}

void TFormProjekteinstellungen::CheckBoxHASpeicherungVorhandenClick(TObject*) {
    Freigeben({RGHASpeicher1, RGHASpeicher2, CheckBoxHAReihenschaltung},
              CheckBoxHASpeicherungVorhanden->Checked());
}

void TFormProjekteinstellungen::TabSheetHeizung3Show(TObject* Sender) {
    CheckBoxHASpeicherungVorhandenClick(Sender);
}

void TFormProjekteinstellungen::ComboBoxHAGrundlastChange(TObject* Sender) {
    // Below 5 the generator is a boiler, 5 to 8 an electric heat pump, from 9 on district heat or
    // electric heating; each branch presets the long-list carrier. Example: i = 9 sets carrier 5
    // (default f_P 0.7), i = 10 electricity.
    const int i = ComboBoxHAGrundlast->ItemIndex();
    int traeger;
    if (i <= 4) {
        // Boilers (and no choice yet).
        Freigeben({LabelHAHeizkreis, ComboBoxHAHeizkreis}, false);
        CheckBoxGrundlastRaumluftunabh->SetEnabled(true);
        traeger = 0;
    } else if (i <= 8) {
        // Electric heat pumps: the heating-circuit temperature matters.
        Sperren(CheckBoxGrundlastRaumluftunabh);
        Freigeben({LabelHAHeizkreis, ComboBoxHAHeizkreis}, true);
        traeger = kLangStrom;
    } else {
        // District heating or electric heating.
        Sperren(CheckBoxGrundlastRaumluftunabh);
        Freigeben({LabelHAHeizkreis, ComboBoxHAHeizkreis}, false);
        traeger = i == 9 ? 5 : kLangStrom;
    }
    ComboBoxHAEnergieGrundlast->SetItemIndex(traeger);
    // The carrier handler is called directly after the preset so that the factor and its enabling
    // follow the new carrier.
    ComboBoxHAEnergieGrundlastChange(Sender);
}

void TFormProjekteinstellungen::CheckBoxHASpitzenlastClick(TObject*) {
    if (CheckBoxHASpitzenlast->Checked()) {
        Freigeben({LabelHASpitzenlast, ComboBoxHASpitzenlast, LabelHAEnergieSpitzenlast,
                   ComboBoxHAEnergieSpitzenlast, Label445},
                  true);
        Edit_HASpitzenlast_fP->SetEnabled(ComboBoxHAEnergieSpitzenlast->ItemIndex() == kKurzEigen);
        // The room-air-independent option is re-enabled only for a boiler (items below 5); for the
        // electric heater it is left as it was.
        if (ComboBoxHASpitzenlast->ItemIndex() < 5) {
            CheckBoxSpitzenlastRaumluftunabh->SetEnabled(true);
        }
    } else {
        Freigeben({LabelHASpitzenlast, ComboBoxHASpitzenlast, LabelHAEnergieSpitzenlast,
                   ComboBoxHAEnergieSpitzenlast, Label445, Edit_HASpitzenlast_fP},
                  false);
        // Turning the peak load off also clears its room-air-independent tick.
        Sperren(CheckBoxSpitzenlastRaumluftunabh);
    }
}

void TFormProjekteinstellungen::ComboBoxHASpitzenlastChange(TObject* Sender) {
    if (ComboBoxHASpitzenlast->ItemIndex() == 5) {
        // Electric heaters.
        Sperren(CheckBoxSpitzenlastRaumluftunabh);
        ComboBoxHAEnergieSpitzenlast->SetItemIndex(kKurzStrom);
        ComboBoxHAEnergieSpitzenlastChange(Sender);
    } else {
        // Every non-electric generator resets the carrier to the first item, replacing an earlier
        // carrier choice, and the factor is rewritten for it.
        ComboBoxHAEnergieSpitzenlast->SetItemIndex(0);
        ComboBoxHAEnergieSpitzenlastChange(Sender);
        CheckBoxSpitzenlastRaumluftunabh->SetEnabled(true);
    }
}

void TFormProjekteinstellungen::TabSheetHeizung4Show(TObject* Sender) {
    // The enabling of the generator choice, the chosen carrier left as it is.
    const int i = ComboBoxHAGrundlast->ItemIndex();
    // Same split as ComboBoxHAGrundlastChange: above 4 the room-air box is locked, and the heating
    // circuit is usable only for 5 to 8.
    if (i > 4) {
        Sperren(CheckBoxGrundlastRaumluftunabh);
        Freigeben({LabelHAHeizkreis, ComboBoxHAHeizkreis}, i <= 8);
    } else {
        Freigeben({LabelHAHeizkreis, ComboBoxHAHeizkreis}, false);
        CheckBoxGrundlastRaumluftunabh->SetEnabled(true);
    }
    // The carrier handlers first write the factors of the stored carriers, then
    // CheckBoxHASpitzenlastClick disables the whole peak-load group again if its box is unticked.
    ComboBoxHAEnergieGrundlastChange(Sender);
    ComboBoxHAEnergieSpitzenlastChange(Sender);
    CheckBoxHASpitzenlastClick(Sender);
}

// ---- Hot water ----

void TFormProjekteinstellungen::RGTWWVerteilungClick(TObject*) {
    // Central distribution (item 0) shows only the central group and leaves the decentral shares
    // untouched.
    if (RGTWWVerteilung->ItemIndex() == 0) {
        GroupBoxTWWZentral->Show();
        GroupBoxTWWDezentral->Hide();
        return;
    }
    GroupBoxTWWDezentral->Show();
    GroupBoxTWWZentral->Hide();
    TCheckBox* const kaesten[4] = {CheckBoxTWWDezentral1, CheckBoxTWWDezentral2,
                                   CheckBoxTWWDezentral3, CheckBoxTWWDezentral4};
    TEdit* const anteile[4] = {EditTWWDezentral1, EditTWWDezentral2, EditTWWDezentral3,
                               EditTWWDezentral4};
    TLabel* const prozent[4] = {Label331, Label332, Label333, Label334};
    // Box, share edit and percent label of each of the four devices are paired by index; an
    // unticked device has its share reset to "0.00" and cannot be edited.
    for (int i = 0; i < 4; ++i) {
        const bool an = kaesten[i]->Checked();
        if (!an) {
            anteile[i]->SetText("0.00");
        }
        anteile[i]->SetEnabled(an);
        prozent[i]->SetEnabled(an);
    }
}

void TFormProjekteinstellungen::TabSheetTrinkwasser1Show(TObject* Sender) {
    // The decentral group is placed on the central one so the two swap in the same place.
    GroupBoxTWWDezentral->SetTop(GroupBoxTWWZentral->Top());
    RGTWWVerteilungClick(Sender);
}

void TFormProjekteinstellungen::CheckBoxTWWSpeicherVorhandenClick(TObject*) {
    Freigeben({RGTWWSpeicherung1, RGTWWSpeicherung2, CheckBoxTWWUmwaelzpumpe},
              CheckBoxTWWSpeicherVorhanden->Checked());
}

void TFormProjekteinstellungen::RGTWWSpeicherung2Click(TObject*) {
    CheckBoxTWWUmwaelzpumpe->SetEnabled(RGTWWSpeicherung2->ItemIndex() == 0);
}

void TFormProjekteinstellungen::TabSheetTrinkwasser2Show(TObject* Sender) {
    CheckBoxTWWSpeicherVorhandenClick(Sender);
    RGTWWSpeicherung2Click(Sender);
}

void TFormProjekteinstellungen::CheckBoxTWWSolarClick(TObject*) {
    Freigeben({RGTWWSolaraufstellung, RGTWWSolarZirkulation, CheckBoxTWWSolarNachheizung},
              CheckBoxTWWSolar->Checked());
}

void TFormProjekteinstellungen::TWWGrundheizungAnpassen(bool traegerVorgeben) {
    bool label = false, kessel = false, elektro1 = false, elektro2 = false;
    // -1 marks an item that sets no carrier, so an index outside 0 to 9 leaves the chosen carrier
    // alone.
    int traeger = -1;
    switch (ComboBoxTWWGrundheizung->ItemIndex()) {
    case 0: // boiler
        label = kessel = true;
        traeger = 0;
        break;
    case 3: // heat pump of the heating
    case 4:
        label = elektro1 = true;
        traeger = kLangStrom;
        break;
    case 1: // district heat, decentral CHP
    case 2:
        traeger = 5;
        break;
    case 5: // drinking-water heat pump
        label = elektro2 = true;
        traeger = kLangStrom;
        break;
    case 6: // electric storage and instantaneous heaters
    case 7:
    case 8:
        traeger = kLangStrom;
        break;
    case 9: // gas storage water heater
        traeger = 1;
        break;
    default:
        break;
    }
    // Only a change of the generator presets the carrier; on page show the stored carrier is kept.
    // Example: item 5 sets electricity, and the carrier handler then writes 3.0, or 2.0 under the
    // storage-heating rule.
    if (traegerVorgeben && traeger >= 0) {
        ComboBoxTWWEnergietraeger->SetItemIndex(traeger);
        ComboBoxTWWEnergietraegerChange(ComboBoxTWWEnergietraeger);
    }
    LabelTWWHeizkessel->SetVisible(label);
    ComboBoxTWWHeizkessel->SetVisible(kessel);
    ComboBoxTWWElektro1->SetVisible(elektro1);
    ComboBoxTWWElektro2->SetVisible(elektro2);
}

void TFormProjekteinstellungen::ComboBoxTWWGrundheizungChange(TObject*) {
    TWWGrundheizungAnpassen(true);
}

void TFormProjekteinstellungen::TabSheetTrinkwasser3Show(TObject* Sender) {
    // The two heat-pump combos are stacked on the boiler combo, since at most one of the three is
    // visible.
    for (TComboBox* c : {ComboBoxTWWElektro1, ComboBoxTWWElektro2}) {
        c->SetTop(ComboBoxTWWHeizkessel->Top());
        c->SetLeft(ComboBoxTWWHeizkessel->Left());
    }
    // The factor for the stored carrier is written first; then visibility is set with false, so
    // showing the page does not overwrite a saved carrier.
    ComboBoxTWWEnergietraegerChange(Sender);
    TWWGrundheizungAnpassen(false);
    CheckBoxTWWSolarClick(Sender);
}

// ---- Ventilation ----

void TFormProjekteinstellungen::RGLASystemClick(TObject*) {
    // Outlet and temperature control count only for item 0 of the system choice.
    Freigeben({RGLALuftauslass, RGLATemperaturregelung}, RGLASystem->ItemIndex() == 0);
}

void TFormProjekteinstellungen::RGLAWaermerueckgewinnungClick(TObject* Sender) {
    // Any item other than 0 uses the supply-air list and allows a heating coil.
    if (RGLAWaermerueckgewinnung->ItemIndex() != 0) {
        ComboBoxLAAbluftanlage->SetEnabled(false);
        ComboBoxLAZuluftanlage->SetEnabled(true);
        CheckBoxLAHeizregister->SetEnabled(true);
        return;
    }
    // An exhaust system alone heats nothing: a heating coil needs the heat pump.
    ComboBoxLAAbluftanlage->SetEnabled(true);
    ComboBoxLAZuluftanlage->SetEnabled(false);
    // With a heat pump the coil stays allowed even for exhaust air. Unticking goes through
    // CheckBoxLAHeizregisterClick before the box is disabled, so the coil's carrier, factor and
    // generator controls are disabled with it.
    if (!CheckBoxLAWaermepumpe->Checked()) {
        CheckBoxLAHeizregister->SetChecked(false);
        CheckBoxLAHeizregisterClick(Sender);
        CheckBoxLAHeizregister->SetEnabled(false);
    }
}

void TFormProjekteinstellungen::TabSheetLAnlagen2Show(TObject* Sender) {
    RGLAWaermerueckgewinnungClick(Sender);
}

void TFormProjekteinstellungen::CheckBoxLAWaermepumpeClick(TObject* Sender) {
    if (CheckBoxLAWaermepumpe->Checked()) {
        Freigeben({RGLAWaermepumpe, CheckBoxLAWaermepumpe2, LabelLAEnergieWP, ComboBoxLAEnergieWP,
                   Label447},
                  true);
        Edit_LA1_fP->SetEnabled(ComboBoxLAEnergieWP->ItemIndex() == kKurzEigen);
        CheckBoxLAHeizregister->SetEnabled(true);
        // A coil that is already ticked gets its second choice reset to item 0 and made choosable,
        // as CheckBoxLAHeizregisterClick does with a heat pump.
        if (CheckBoxLAHeizregister->Checked()) {
            RGLAHeizregister2->SetItemIndex(0);
            RGLAHeizregister2->SetEnabled(true);
        }
        return;
    }
    Freigeben({RGLAWaermepumpe, CheckBoxLAWaermepumpe2, LabelLAEnergieWP, ComboBoxLAEnergieWP,
               Edit_LA1_fP, Label447},
              false);
    // Without a heat pump the coil's second choice is fixed to item 1.
    RGLAHeizregister2->SetItemIndex(1);
    RGLAHeizregister2->SetEnabled(false);
    // If exhaust air alone is also chosen, the coil is taken away as in
    // RGLAWaermerueckgewinnungClick.
    if (RGLAWaermerueckgewinnung->ItemIndex() == 0) {
        CheckBoxLAHeizregister->SetChecked(false);
        CheckBoxLAHeizregisterClick(Sender);
        CheckBoxLAHeizregister->SetEnabled(false);
    }
}

void TFormProjekteinstellungen::CheckBoxLAHeizregisterClick(TObject*) {
    if (CheckBoxLAHeizregister->Checked()) {
        Freigeben({LabelLAEnergieHR, ComboBoxLAEnergieHR, Label448}, true);
        Edit_LA2_fP->SetEnabled(ComboBoxLAEnergieHR->ItemIndex() == kKurzEigen);
        const bool mitWP = CheckBoxLAWaermepumpe->Checked();
        RGLAHeizregister2->SetEnabled(mitWP);
        RGLAHeizregister2->SetItemIndex(mitWP ? 0 : 1);
        Freigeben({LabelLAHeizregister, ComboBoxLAHeizregister}, true);
        return;
    }
    RGLAHeizregister2->SetEnabled(false);
    RGLAHeizregister2->SetItemIndex(1);
    Freigeben({LabelLAHeizregister, ComboBoxLAHeizregister, LabelLAEnergieHR, ComboBoxLAEnergieHR,
               Label448, Edit_LA2_fP},
              false);
}

void TFormProjekteinstellungen::ComboBoxLAHeizregisterClick(TObject*) {
    // An electric heating rod runs on electricity; its factor follows when the page is shown.
    if (ComboBoxLAHeizregister->ItemIndex() == 5) {
        ComboBoxLAEnergieHR->SetItemIndex(kKurzStrom);
    }
}

void TFormProjekteinstellungen::TabSheetLAnlagen3Show(TObject* Sender) {
    // The carrier handlers write the factors of the stored carriers first; then the two box
    // handlers set the final enabling, the coil handler last, so its state wins.
    ComboBoxLAEnergieWPChange(Sender);
    ComboBoxLAEnergieHRChange(Sender);
    CheckBoxLAWaermepumpeClick(Sender);
    CheckBoxLAHeizregisterClick(Sender);
}
