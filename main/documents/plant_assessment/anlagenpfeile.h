// The arrow groups and the reason line shared by the calculation sheets.
#pragma once

#include "main/documents/plant_assessment/anlagenblatt.h"

namespace anlagenblatt {

// Between row lines rt and rb, over the generator columns 8, 9 and 10 (value column 9):
// the sum splits to the three generators (arrows from the middle of column 9 to each column),
// the three columns run straight down, or the three columns join in column 9.
void Auffaechern(TFormblatt& b, int rt, int rb, int mitte = 9);
void Geradeaus(TFormblatt& b, int rt, int rb);
void Sammeln(TFormblatt& b, int rt, int rb, int links = 8, int mitte = 9, int rechts = 10);

// When a step of the table method lacked table values, row r names the reason.
void Fehlgrund(TFormblatt& b, int teil, int r);

} // namespace anlagenblatt
