#include "main/documents/dokumente.h"

void AnlagenTreiberRegistrieren() {}
