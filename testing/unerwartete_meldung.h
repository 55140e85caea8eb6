// Shared by the two test mains (kept out of test_hilfen.h, which every test includes).
#pragma once

#include "platform/kern/messagebox.h"

// The answer of the test mains to a message box that no test scripted (no TMessageBoxProtokoll
// or hook of its own): it answers at once with its default button, so that nothing waits for a
// user, and its caption and text go to standard error as "Unerwartete Meldung „<caption>“:
// <text>". With the strict mode on, the running test also fails with that line.
int UnerwarteteMeldung(const TMessageBoxAufruf& a);

// The strict mode: on when the environment variable KV_MELDUNGEN_STRENG is "1" at start (the
// test mains read it), or when a test switches it on. Returns the previous mode.
bool UnerwarteteMeldungenScheitern(bool an);
bool UnerwarteteMeldungenScheitern();
