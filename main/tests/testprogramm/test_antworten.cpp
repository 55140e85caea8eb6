/*
 * Installs test hooks only when KV_TEST_ANTWORTEN is set. Its numbers are parsed once into a
 * queue. A message-box hook hands them out in order and then falls back to default answers,
 * logging each box when KV_TEST_PROTOKOLL names a file. Modal dialog and form hooks are replaced
 * with empty ones.
 */
#include "main/tests/testprogramm/test_antworten.h"

#include "platform/formulare/formular.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/dialog.h"

#include <cstdlib>
#include <deque>
#include <fstream>
#include <string>

void TestAntwortenAusUmgebung() {
    const char* antworten = std::getenv("KV_TEST_ANTWORTEN");
    if (!antworten) {
        return;
    }
    std::deque<int> liste;
    // Reads every integer in the text and steps over any character that starts none, so "6,7, 1"
    // yields 6, 7, 1.
    for (const char* p = antworten; *p;) {
        char* ende = nullptr;
        long n = std::strtol(p, &ende, 10);
        if (ende == p) {
            ++p;
            continue;
        }
        liste.push_back(int(n));
        p = ende;
    }
    const char* p = std::getenv("KV_TEST_PROTOKOLL");
    std::string protokoll = p ? p : "";
    // The lambda holds its own copies of queue and path and is mutable so each box can pop one
    // answer.
    SetMessageBoxHaken([liste, protokoll](const TMessageBoxAufruf& a) mutable {
        int antwort = MessageBoxStandardAntwort(a.type);
        if (!liste.empty()) {
            antwort = liste.front();
            liste.pop_front();
        }
        if (!protokoll.empty()) {
            std::string text;
            for (char c : a.text) {
                // Line breaks become a backslash and "n", so each box stays one line in the log.
                text += c == '\n' ? std::string("\\n") : std::string(1, c);
            }
            std::ofstream(protokoll, std::ios::app)
                << a.caption << '|' << text << '|' << antwort << '\n';
        }
        return antwort;
    });
    SetModalHaken([](TDialog&) {});
    formulare::SetFormModalHaken([](formulare::TForm&) {});
}
