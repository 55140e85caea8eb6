// viruzo's string table.
#pragma once

#include "platform/kern/text.h"

#include <span>

// Registers the table as the running program's (null module handle).
void ViruzoTexteRegistrieren();

// The entries of the table, in the order they are written.
std::span<const TStringEintrag> ViruzoTextTabelle();
