// The sheets of the summer heat protection proof, one per room: after DIN 4108-2 (view mode 17,
// the variant's first room set) and after the amendment E DIN 4108-2/A1 (view mode 18, the
// second set); and the confirmation of the KfW CO2 programme (view mode 19). The sheets print
// what the room check and the KfW computation stored; they compute only each window's product
// and the column sums.
#pragma once

#include <string>

class TDatenWindow;
class TDC;
class TSWRaum;

void SommerschutzSeiten(TDatenWindow& w, TDC& dc, int zeichnen);
void SommerschutzA1Seiten(TDatenWindow& w, TDC& dc, int zeichnen);
void KfWCO2Seiten(TDatenWindow& w, TDC& dc, int zeichnen);
// The text below the KfW CO2 confirmation when a variant's figures are no final results of its
// present inputs: for each such variant why (no balance, or provisional figures); empty when
// both are final.
std::string KfWCO2Vorbehalt();

// True when the room's stored S says that data were missing for the check.
bool FehlendeDaten(const TSWRaum& r);
