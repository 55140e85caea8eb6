// A small program of the suite for the project manager's tests, started by the manager in
// place of viruzo or of the sound-insulation program. It writes what happens to the file
// KV_TESTPROGRAMM_PROTOKOLL (one line each): "start <arguments>", "gesendet <number>" for
// each message of KV_TESTPROGRAMM_SENDEN (numbers separated by commas, broadcast before it
// reports itself ready), and "empfangen <number> <wParam>" for viruzo's message from the
// manager and for the sound program's message. wParam 0 of either ends it. With
// KV_TESTPROGRAMM_BESCHREIBUNG it first copies that file over the project's description
// ("<base of its argument>.pbe"), as viruzo does after upgrading a project.
#include "platform/formulare/formular.h"
#include "platform/qt/start.h"
#include "platform/system/prozess.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string Protokoll() {
    const char* p = std::getenv("KV_TESTPROGRAMM_PROTOKOLL");
    return p ? p : "";
}

void Schreiben(const std::string& zeile) {
    if (!Protokoll().empty()) {
        std::ofstream(Protokoll(), std::ios::app) << zeile << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    PlattformStarten(argc, argv);
    BusStarten("testprogramm");
    const UINT verwaltung = RegisterWindowMessage("QKS_SENDERPROJEKTVERWALTUNG_AN_ENEV");
    std::string start = "start";
    for (int i = 1; i < argc; ++i) {
        start += std::string(" ") + argv[i];
    }
    Schreiben(start);

    bool ende = false;
    bool bleiben = std::getenv("KV_TESTPROGRAMM_BLEIBEN") != nullptr;
    BusEmpfaengerHinzufuegen([&](UINT msg, WPARAM wParam, LPARAM) -> LRESULT {
        if (msg == verwaltung || msg == WM_KV_SCHALLSCHUTZ) {
            Schreiben("empfangen " + std::to_string(msg == verwaltung ? 0 : msg) + " " +
                      std::to_string(wParam));
            if (wParam == 0 && bleiben) {
                bleiben = false;
            } else {
                ende = ende || wParam == 0;
            }
        }
        return 0;
    });

    if (const char* b = std::getenv("KV_TESTPROGRAMM_BESCHREIBUNG"); b && argc > 1) {
        std::string ziel = argv[1];
        ziel = ziel.substr(0, ziel.rfind('.')) + ".pbe";
        std::ifstream ein(b, std::ios::binary);
        std::ofstream(ziel, std::ios::binary | std::ios::trunc) << ein.rdbuf();
        Schreiben("beschreibung " + ziel);
    }
    if (const char* senden = std::getenv("KV_TESTPROGRAMM_SENDEN")) {
        for (const char* p = senden; *p;) {
            char* weiter = nullptr;
            unsigned long n = std::strtoul(p, &weiter, 10);
            if (weiter == p) {
                ++p;
                continue;
            }
            SendMessage(HWND_BROADCAST, UINT(n), 0, 0);
            Schreiben("gesendet " + std::to_string(n));
            p = weiter;
        }
    }
    Schreiben("bereit");
    ProzessBereitMelden();
    while (!ende) {
        formulare::Application->ProcessMessages();
        ::usleep(5000);
    }
    Schreiben("ende");
    BusBeenden();
    PlattformBeenden();
    return 0;
}
