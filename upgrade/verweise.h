// A check of the references inside an upgraded variant, for the tests of every step: each
// placed element points at a type of its own variant, usage entries carry their type's kind,
// the type registry names exactly the types, and facade entries name placed elements.
#pragma once

#include "model/projekt.h"

#include <string>
#include <vector>

// One line per fault found; empty when every reference holds.
std::vector<std::string> VerweisePruefen(const TProjekt& v);
