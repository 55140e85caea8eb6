// The mass take-off (view 3) and the periodic heat-transfer page (view 11).
#pragma once

#include "main/report/datenwindow.h"

// Page driver of the mass take-off: title, page title, input field and the table of the
// variant's materials in pieces of one page each.
void MassenermittlungSeiten(TDatenWindow& w, TDC& dc, int zeichnen);
// Materials per piece of the mass take-off for the window's page size and logo.
int MassenZeilenProSeite(const TDatenWindow& w);

// Page driver of the periodic heat-transfer page of the window's component type: title,
// explanation, page title, and the blocks of the two limiting cases with the values of every
// section, computed while the page is laid out.
void HeindlSeiten(TDatenWindow& w, TDC& dc, int zeichnen);
