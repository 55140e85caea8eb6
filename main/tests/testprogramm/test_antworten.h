// The answers of the test program's message boxes: with KV_TEST_ANTWORTEN set, message boxes
// answer with its numbers in order (IDOK 1, IDCANCEL 2, IDYES 6, IDNO 7 ..., separated by
// commas), then with their default buttons, and each box adds a line "caption|text|answer" to
// the file KV_TEST_PROTOKOLL names (a line break of the text written as a backslash and "n");
// modal dialogs and forms end with Cancel at once. Without the variable nothing changes.
#pragma once

void TestAntwortenAusUmgebung();
