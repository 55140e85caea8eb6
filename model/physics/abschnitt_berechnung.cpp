// The whole calculation of one section in the order its results depend on.
#include "model/physics/einfachbauteil.h"

void TEinfachBauteil::Berechnungen(TKlima k, TTemperatur t, double R_si, double R_se, int a1,
                                   int a2, bool Umkehrdach, int a3, int tauwasserVerdunstung,
                                   int mitFeuchte) {
    k_wertBerechnen(R_si, R_se, a1, a2, a3, Umkehrdach);
    if (mitFeuchte == 0) {
        return;
    }
    // The temperatures need the finished U-value and its corrections; the moisture proof reads
    // the temperatures; the surface condensate reads the surface temperatures and the layers
    // that the moisture proof put back in order.
    const short umkehrdach = Umkehrdach ? 1 : 0;
    TemperaturSchichten(k, R_si, R_se, umkehrdach);
    TemperaturVerlauf(t, R_si, R_se, umkehrdach);
    FeuchteBerechnen(k, R_si, tauwasserVerdunstung);
    OberflaechentauwassermengeBerechnen(k);
}
