// Cells and results of the plant tables that carry no value.
#pragma once

#include <cmath>
#include <limits>

// Marker of a table cell whose value is not known: a quiet NaN, so that it can never be
// mistaken for a number of the table (the tables use -1 for cells they do not define).
inline constexpr double WertUnbekannt = std::numeric_limits<double>::quiet_NaN();

// Result of a lookup that has no value: it needed an unknown cell or a cell the table does not
// define, or an index or input outside the table. The lookup also sets the object's
// BereichVerlassen flag. Callers test every result with WertVorhanden before using it.
inline constexpr double KeinWert = WertUnbekannt;

inline bool WertVorhanden(double wert) {
    return !std::isnan(wert);
}
