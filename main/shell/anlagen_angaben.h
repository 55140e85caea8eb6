// What the plant of a variant says about the statements of the certificate: the kind of hot
// water supply, the energy carrier of the heating, solar energy and mechanical ventilation.
// The certificate wizard is filled from it and the certificate prints it, so that neither can
// state a default the plant contradicts. A statement the plant does not determine (an entered
// e_P, a boiler that names no fuel) is left to the user's entry.
#pragma once

#include <cstdint>
#include <string>

class TProjekt;
struct TEBAusweisDaten;

struct TAnlagenAngaben {
    // 0 zentral, 1 dezentral; -1 not determined by the plant.
    int16_t Warmwasser = -1;
    // Entry of the wizard's carrier list "Art der Beheizung" (0 Heizöl ... 10 Strom-Mix); -1
    // not determined.
    int16_t Energietraeger = -1;
    // 1 the plant uses solar energy, 0 it uses none that the certificate can name, -1 the
    // plant does not tell.
    int16_t Solar = -1;
    // 1 the plant provides the minimum air change mechanically; -1 not determined.
    int16_t Lueftung = -1;
};

// The statements of the plant the variant's plant method describes (Beiblatt 1 plant, example
// plant or table method); all -1 for an entered e_P or one from the target value.
TAnlagenAngaben AnlagenAngaben(const TProjekt& v);

// The record's statements brought in line with the plant: a choice the plant contradicts is
// replaced by the plant's, with its text; an own text that begins with the plant's word (a
// more detailed "dezentral, elektrischer Durchlauferhitzer") stays.
void AusweisDatenNachAnlage(TEBAusweisDaten& d, const TProjekt& v);

// The texts the certificate prints (Windows-1252): the stored statements brought in line with
// the plant as above.
std::string AusweisEnergietraegerText(const TProjekt& v);
std::string AusweisWarmwasserText(const TProjekt& v);
std::string AusweisErneuerbarText(const TProjekt& v);
// The minimum air change kind the certificate ticks (0 windows, 1 mechanical, 2 another kind).
int16_t AusweisMindestluftwechsel(const TProjekt& v);
// True when the user has stated that the heat loss of the distribution and hot-water pipes is
// limited after Anhang 5: pipes are installed or replaced, and either Table 1 is kept or its
// deviations are declared equivalent. Nothing stated affirms nothing.
bool Anhang5Angegeben(const TProjekt& v);
