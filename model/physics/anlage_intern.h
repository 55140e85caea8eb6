// Helpers shared by the three steps of the table method. Not part of the interface.
#pragma once

#include "model/projekt.h"

#include <cstddef>

namespace anlage_intern {

// Electricity primary energy factor: 3.0, or 2.0 with the reduced factor for the heating kind 5;
// the hot-water step asks in addition for decentral or flat-central systems.
double StromFaktor(const TProjektDaten& p, bool trinkwasser);

// Primary energy factor by the full code set (0..10). A code above 10 gives ueber10; a negative
// code gives no value.
double fP_VollerSatz(int code, double fPStrom, double eingabe, double ueber10);
// Primary energy factor by the short code set without district heat (0..6; others 1.1).
double fP_KurzerSatz(int code, double fPStrom, double eingabe);

// The slot of the calculation method in force; a damaged index counts as the monthly method.
inline int Methode(const TProjektDaten& p) {
    return p.Verfahrensindex == 1 ? 1 : 0;
}

// The results of a step lie as consecutive doubles in the image, from offset von to bis.
struct TErgebnisbereich {
    std::size_t von;
    std::size_t bis;
};
inline constexpr TErgebnisbereich BereichHeizung{offsetof(TProjektDaten, q_h_TabV),
                                                 offsetof(TProjektDaten, q_tw)};
inline constexpr TErgebnisbereich BereichTrinkwasser{offsetof(TProjektDaten, q_tw),
                                                     offsetof(TProjektDaten, F_GT)};
inline constexpr TErgebnisbereich BereichLueftung{offsetof(TProjektDaten, F_GT),
                                                  offsetof(TProjektDaten, AusweisAnlagen)};

// Sets every result of the range to 0.
void ErgebnisseLoeschen(TProjektDaten& p, TErgebnisbereich b);
// Replaces every result without value by 0; true when there was one. With ohneWert, marks
// there (1) which results of the range had no value, by their position in the range.
bool ErgebnisseBereinigen(TProjektDaten& p, TErgebnisbereich b, uint8_t* ohneWert = nullptr);

// Passes a lookup result through and remembers the table when it has no value.
class TNachschlag {
public:
    TNachschlag(TAnlagenFehlwerte& f, int teil) : f_(f), teil_(teil) {}
    double operator()(double wert, const char* tabelle);
    // Passes a value through that is not from a table; no value means an invalid code.
    double Code(double wert);

private:
    TAnlagenFehlwerte& f_;
    int teil_;
};

} // namespace anlage_intern
