#include "main/documents/dokumente.h"

void SommerTreiberRegistrieren() {}
