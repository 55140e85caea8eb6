// The climate frame of a component type run modally under a script, with the records the
// component editor fills.
#pragma once

#include "eigenschaft_probeblatt.h"
#include "model/bauteil.h"
#include "moisture/klima_seiten.h"

#include <memory>
#include <string>

namespace klima {

// Help file path handed to the frame and its pages; HilfeDerSeiten checks that each help call
// names it.
inline const char* const kHilfe = "/opt/kv/qks_viruzo.hlp";

// A component type whose climate differs from the standard in every field the pages show.
inline TRBauteil BauteilMitKlima(int art = 0, int lage = 0) {
    TRBauteil b;
    // Kind and position are stored as int16_t, the type of the component type's fields.
    b.Bauteilart = int16_t(art);
    b.Lage = int16_t(lage);
    TKlima& k = b.Klima;
    // With proof kind 1, the reduced limit, "Berechnen" and Eckformel 0, the pages start with a
    // radio button chosen in each group.
    k.DiffusionsnachweisArt = 1;
    k.TauwasserGrenzeReduziert = 1;
    k.Theta_i_T = 22;
    k.Theta_e_T = -5;
    k.Phi_i_T = 0.55;
    k.Phi_e_T = 0.85;
    k.t_T = 1000;
    k.Theta_i_V = 14;
    k.Theta_e_V = 10;
    k.Phi_i_V = 0.65;
    k.Phi_e_V = 0.75;
    k.t_V = 2000;
    k.Theta_se_V = 18;
    k.Theta_se_V_Berechnen = 1;
    k.Eckformel = 0;
    TextKopieren(k.KlimaKommentar, sizeof k.KlimaKommentar, "Schwimmhalle");
    TextKopieren(k.NachweisKommentar, sizeof k.NachweisKommentar,
                 "gepr\xFC"
                 "ft");
    b.TauwasserVerdunstungBeruecksichtigen = 1;
    TTemperatur& t = b.Temperaturen;
    t.Theta_i_Winter = 21;
    t.Theta_e_Winter = -14;
    t.Theta_i_Sommer = 24;
    t.Theta_e_Sommer = 15;
    t.Theta_se_hell = 28;
    t.Theta_se_dunkel = 60;
    return b;
}

struct TKlimaRahmen {
    // Fills the three records from b and builds the frame on them, so the frame writes into the
    // members of this object and tests can read them after it closes.
    explicit TKlimaRahmen(const TRBauteil& b) {
        KlimaDatenFuellen(b, nachweis, daten, temperaturen);
        rahmen.reset(KlimaRahmenErzeugen(nullptr, kHilfe, nachweis, daten, temperaturen,
                                         b.Bauteilart, b.Lage));
        seite1 = dynamic_cast<TKlimaNachweisDialog*>(rahmen->GetPageRef(0));
        seite2 = dynamic_cast<TBauteilKlimaDatenDialog*>(rahmen->GetPageRef(1));
        seite3 = dynamic_cast<TTemperaturDialog*>(rahmen->GetPageRef(2));
    }
    // Runs the frame modally with the script inside it and returns the id that ended it, such as
    // IDOK or IDCANCEL.
    int Ausfuehren(std::function<void()> skript) { return probe::Ausfuehren(*rahmen, skript); }
    // Sends IDOK as a command message, so the frame validates and writes back exactly as when the
    // user clicks OK.
    void Ok() { rahmen->SendMessage(WM_COMMAND, IDOK, 0); }

    TKlimaNachweisStruct nachweis{};
    TBauteilKlimaDatenStruct daten{};
    TTemperaturStruct temperaturen{};
    std::unique_ptr<TPropertyDialog> rahmen;
    TKlimaNachweisDialog* seite1 = nullptr;
    TBauteilKlimaDatenDialog* seite2 = nullptr;
    TTemperaturDialog* seite3 = nullptr;
};

// Returns null when the child with this id is not an edit.
inline TEdit* Feld(TWindow* seite, int id) {
    return dynamic_cast<TEdit*>(seite->ChildWithId(id));
}
inline std::string Text(TWindow* seite, int id) {
    return Feld(seite, id)->GetTextString();
}
inline TCheckBox* Knopf(TWindow* seite, int id) {
    return dynamic_cast<TCheckBox*>(seite->ChildWithId(id));
}
// Only BF_CHECKED counts as on, so an indeterminate state reads as off.
inline bool An(TWindow* seite, int id) {
    return Knopf(seite, id)->GetCheck() == BF_CHECKED;
}
// Checkboxes and radio buttons are clicked as TCheckBox; any other control is clicked as a plain
// TButton.
inline void Klicken(TWindow* seite, int id) {
    if (auto* k = Knopf(seite, id)) {
        k->Click();
    } else {
        dynamic_cast<TButton*>(seite->ChildWithId(id))->Click();
    }
}

} // namespace klima
