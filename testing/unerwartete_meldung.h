// Shared by the two test mains (kept out of test_hilfen.h, which every test includes).
#pragma once

#include "platform/kern/messagebox.h"

// The answer of the test mains to a message box that no test scripted (no TMessageBoxProtokoll
// or hook of its own): the running test fails, naming the box's caption and text, and the box
// answers at once with its default button, so that nothing waits for a user.
int UnerwarteteMeldung(const TMessageBoxAufruf& a);
