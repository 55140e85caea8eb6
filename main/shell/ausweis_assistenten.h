// The summer heat protection editor starts the room and window wizards of zodudovu through its
// service (sommer_wizard.h); the shell puts them there when its client is built.
#pragma once

void SommerWizardsEinrichten();
