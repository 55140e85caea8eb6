// The sentences of the model (why a proof is not complete, why e_P is missing, what a type
// lacks) name formula signs in plain letters with an underscore before the index ("e_P",
// "U_w", "V_e"), as the results panel and the message boxes show them. A page sets them with
// the lowered index.
#pragma once

#include <string>

// The model's sentence (Windows-1252) with every formula sign in its marked form (see
// main/report/formeltext.h); names the sentence quotes („…“ or "…") print as they were entered.
std::string ModellsatzSetzen(const std::string& satz);
