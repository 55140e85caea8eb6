// The check of every command whose window prints results of the balance. It lives with the
// report windows, so that the proof commands and the shell's openers ask the same function
// without the report part reaching into the shell.
#pragma once

#include "model/physics/unvollstaendig.h"
#include "platform/kern/wintypes.h"

class TProjekt;

// True when quantity g of the variant is formed on its present inputs (BilanzStand), the
// balance's results unless told otherwise; otherwise a warning with the caption titel (string
// table) that says why the balance does not run, in the words every page and the results panel
// use (TBilanzStand::NichtMoeglichSatz), and false.
bool BilanzVorhandenOderMelden(HWND owner, const TProjekt& v, UINT titel,
                               TBilanzGroesse g = TBilanzGroesse::Ergebnisse);
