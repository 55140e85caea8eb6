// Solar irradiation of windows and facades and the window and component quantities of the
// envelope that the balance needs. The placed window and the placed component are plain
// records; their calculation lives here as free functions.
#pragma once

#include "model/pfenster.h"

class TPBauteil;
class TMeteorologischeDaten;

// Days of January to December.
extern const int Monatstage[12];

// Orientation that the calculation uses: a prefabricated house counts as facing west.
int WirksameOrientierung(int orientierung, bool fertighaus);

// Mean irradiance of the month (W/m²) on a surface of the orientation code and inclination
// (degrees) from the reference climate; 0 for code 9, a missing climate or a month outside
// 0..11.
double EinstrahlungMonat(const TMeteorologischeDaten* klima, int orientierung, double neigung,
                         int monat);

// Irradiance of the month on the window.
double PFensterI_S(const TPFenster& f, const TMeteorologischeDaten* klima, int monat,
                   bool fertighaus = false);
// I_SHP of the heating-period method (kWh/(m² a)) from the inclination and orientation.
void PFensterI_SVereinfachtesVerfahrenBerechnen(TPFenster& f, bool fertighaus = false);
// Type values, shading, collecting area A_S, DeltaU, Q_SHP and the joint-class verdict.
void PFensterEnEV(TPFenster& f, const TMeteorologischeDaten* klima, int fall, int verfahren,
                  bool normal, bool fertighaus, int minFugenklasse);

// Both F_x of the placed component from the kind of its type (unchanged without a type).
void PBauteilF_xSetzen(TPBauteil& b);
// The value that PBauteilF_xSetzen gives slot 0 without writing it.
double PBauteilF_xNachArt(const TPBauteil& b);
