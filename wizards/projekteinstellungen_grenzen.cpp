// The bounds of the numeric edits of the project-settings form and the two reset buttons of
// the moisture section. Both bounds belong to the range; shares and humidities are typed in
// per cent.
#include "wizards/projekteinstellungen.h"
#include "wizards/zodudovu_texte.h"

using namespace formulare;

namespace {

using TFeld = TEdit* TFormProjekteinstellungen::*;

struct TGrenze {
    TFeld feld;
    double min;
    double max;
};

using F = TFormProjekteinstellungen;

const TGrenze kGrenzen[] = {
    // "Klima" and "Klima2"
    {&F::Edit4, -40, 100},
    {&F::Edit5, -40, 100},
    {&F::EditID114, -40, 100},
    {&F::EditID115, -40, 100},
    {&F::EditID107, 0, 100},
    {&F::Edit7, 0, 100},
    {&F::EditID116, 0, 100},
    {&F::EditID109, 0, 100},
    {&F::Edit8, 0, 8760},
    {&F::Edit9, 0, 8760},
    {&F::EditID117, -40, 100},
    {&F::Edit6, -40, 100},
    {&F::EditID123, -40, 100},
    {&F::Edit10, -40, 100},
    // "Temperatur"
    {&F::Edit11, -40, 100},
    {&F::Edit12, -40, 100},
    {&F::Edit13, -40, 100},
    {&F::Edit14, -40, 100},
    {&F::Edit15, -40, 100},
    {&F::Edit16, -40, 100},
    // "Passivhaus", "Wärmebrücken", "Anlage", "Bilanzverfahren", "Speicherfähigkeit",
    // "Gebäudetyp"
    {&F::EditID102, 0, 100},
    {&F::EditID106, 0, 999},
    {&F::Edit17, 0, 99999},
    {&F::EditNutzungsfaktor, 0, 1},
    {&F::EditAnteilAbluftanlage, 0, 100},
    {&F::EditAusnutzungsgrad, 0, 100},
    {&F::EditCWirk, 0, 999},
    {&F::EditCWirkNA, 0, 999},
    {&F::EditNutzflaeche, 0, 99999.99},
    // Plant assessment
    {&F::EditeP, 0, 100},
    {&F::EditqP, 0, 9999},
    {&F::EditqHEP, 0, 9999},
    {&F::EditqTWP, 0, 9999},
    {&F::EditqTWHEP, 0, 9999},
    {&F::EditqLP, 0, 9999},
    {&F::EditqLHEP, 0, 9999},
    {&F::EditAbweichung_QP, -100, 1000},
    {&F::EditTWWDezentral1, 0, 100},
    {&F::EditTWWDezentral2, 0, 100},
    {&F::EditTWWDezentral3, 0, 100},
    {&F::EditTWWDezentral4, 0, 100},
    {&F::EditLAVerteilleitungen1, 0, 100},
    {&F::EditLAVerteilleitungen2, 0, 100},
    {&F::EditLAVerteilleitungen3, 0, 100},
    {&F::Edit_HA_fP, 0, 100},
    {&F::Edit_HASpitzenlast_fP, 0, 100},
    {&F::Edit_TWW_fP, 0, 100},
    {&F::Edit_LA1_fP, 0, 100},
    {&F::Edit_LA2_fP, 0, 100},
    {&F::EditTabNutzflaeche, 0, 999999},
    {&F::EditTabWaermebedarf, 0, 999},
};

} // namespace

void TFormProjekteinstellungen::GrenzenAllerFelder() {
    for (const TGrenze& g : kGrenzen) {
        GrenzenSetzen(this->*g.feld, g.min, g.max);
    }
}

void TFormProjekteinstellungen::DINStandardwerteClick(TObject*) {
    // Boundary conditions of the condensation check; the warning limit and the corner
    // formula stay as they are.
    Edit4->SetText("20");
    Edit5->SetText("-10");
    EditID107->SetText("50");
    Edit7->SetText("80");
    Edit8->SetText("1440");
    EditID117->SetText("10");
    Edit6->SetText("5");
    EditID114->SetText("12");
    EditID115->SetText("12");
    EditID116->SetText("70");
    EditID109->SetText("70");
    Edit9->SetText("2160");
    EditID123->SetText("12");
    Edit10->SetText("20");
    EditID130->SetText(zodudovu::Text(259));
}

void TFormProjekteinstellungen::StandardwerteClick(TObject*) {
    Edit11->SetText("20");
    Edit12->SetText("-10");
    Edit13->SetText("20");
    Edit14->SetText("12");
    Edit15->SetText("25");
    Edit16->SetText("65");
}
