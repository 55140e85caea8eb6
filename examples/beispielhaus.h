// The sample project: a detached house of about 150 m² useful floor area, built through the
// model's own operations so that the written file always has the current format.
#pragma once

#include "model/gesamtprojekt.h"

#include <memory>
#include <string>

// The project with one variant, fully computed; its files belong to the folder.
std::unique_ptr<TGesamtProjekt> EinfamilienhausErzeugen(const std::string& ordner);
