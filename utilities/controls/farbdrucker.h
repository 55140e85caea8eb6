// Whether the user's printer prints in colour, for the choice between coloured and patterned
// lines on printed pages.
#pragma once

// True when the printer of the Windows profile ([windows] device=name,driver,port), or the
// system's default printer where there is no entry, prints in colour (3 colours or more).
bool IsColorPrinter();
