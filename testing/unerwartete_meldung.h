// Shared by the two test mains (kept out of test_hilfen.h, which every test includes).
#pragma once

#include "platform/kern/messagebox.h"

#include <string>

// The answer of the test mains to a message box that no test scripted (no TMessageBoxProtokoll
// or hook of its own): it answers at once with its default button, so that nothing waits for a
// user, and its caption and text go to standard error as "Unerwartete Meldung „<caption>“:
// <text>". In the strict mode the running test also fails with that line.
int UnerwarteteMeldung(const TMessageBoxAufruf& a);

// The same for a modal dialog or form that no test scripted: it ends with Cancel (its caller
// sees to that), and "Unerwarteter Dialog „<caption>“" goes to standard error; in the strict
// mode the running test fails with it.
void UnerwarteterDialog(const std::string& caption);

// The strict mode: on, unless the environment variable KV_MELDUNGEN_STRENG is "0" at start (the
// test mains read it) or a test switches it off. Returns the previous mode.
bool UnerwarteteMeldungenScheitern(bool an);
bool UnerwarteteMeldungenScheitern();
