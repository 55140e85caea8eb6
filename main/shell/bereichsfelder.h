// The validators of the fields that edit a stored quantity. Their bounds come from the range
// table the readers check (model/wertebereiche.h), so that a field accepts exactly what the
// next reading of the file takes, and their range message names the quantity.
#pragma once

#include "model/wertebereiche.h"
#include "utilities/controls/valid.h"

#include <cstddef>
#include <span>

// The field of the quantity of row b, in the unit the user types (percent for a share stored
// as a fraction).
TDoubleValidator* BereichsValidator(const TWertebereich& b);
// The field of the quantity stored at byte `versatz` of the records of `tabelle`
// (offsetof(TRFensterAbbild, Psi) of FenstertypBereiche(), ...); the table must hold it.
TDoubleValidator* BereichsValidator(std::span<const TWertebereich> tabelle, std::size_t versatz);
// The conductivity of a material: 0 (not given) or within its range.
TDoubleValidator* LambdaValidator();
