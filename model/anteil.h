// The share of a part in a total, one rule for every page and table: a total is a base of
// shares when it is formed of the present inputs and above 0. Of any other total there is no
// share, not even the total's own 100 %: the pages print "--" for it.
#pragma once

#include <string>

// True when summe is a base of shares.
bool AnteilBasis(double summe, bool gebildet = true);
// teil in per cent of summe; 0 when summe is no base (the pages print AnteilText).
double Anteil(double teil, double summe);
// The share through the number formatter with `format` (one conversion of a double, such as
// "%3.2lf"), "--" when summe is no base.
std::string AnteilText(double teil, double summe, bool gebildet, const char* format);
