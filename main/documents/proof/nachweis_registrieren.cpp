#include "main/documents/dokumente.h"

void NachweisTreiberRegistrieren() {}
