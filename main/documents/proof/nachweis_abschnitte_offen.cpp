// Sections of the proof that are not laid out yet: the requirements block, the project
// picture, the system description, the heat-demand table and its chart, the monthly balances
// and the component-method pages. Each is an empty block until its own file takes its place
// (this file is then removed as a whole).
#include "main/documents/proof/nachweis_abschnitte.h"

void AnforderungenZeichnen(TDatenWindow&, TDC&, int) {}

void AnlagenbeschreibungZeichnen(TDatenWindow&, TDC&, int) {}

void WaermebedarfTabelleZeichnen(TDatenWindow&, TDC&, int) {}
