#include "main/documents/dokumente.h"
#include "main/documents/plant_assessment/anlagenblatt.h"

void AnlagenTreiberRegistrieren() {
    SeitentreiberSetzen(TSeitentreiber::Anlagenbewertung, &AnlagenbewertungSeiten);
}
