/*
 * Writes a picture of the largest visible top-level window and a text file of what the program
 * runs on, then ends the process. StartbildVormerken only arms a single-shot timer, so the event
 * loop must run; the timer's closure grabs the window, calls AngabenSchreiben for the side file
 * and passes both results to ProzessBeenden.
 */
#include "testing/startbild.h"

#include "platform/kern/profile.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/start.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

bool AngabenSchreiben(const std::string& ziel) {
    std::ofstream aus(ziel);
    std::error_code ec;
    aus << "programm=" << std::filesystem::read_symlink("/proc/self/exe", ec).string() << '\n';
    aus << "daten=" << ProgrammVerzeichnis() << '\n';
    std::ifstream karte("/proc/self/maps");
    std::set<std::string> bibliotheken;
    for (std::string zeile; std::getline(karte, zeile);) {
        // In /proc/self/maps the mapped file's path starts at the first slash; the set drops
        // repeats of a library mapped in several segments.
        std::size_t pfad = zeile.find('/');
        if (pfad != std::string::npos && zeile.find(".so", pfad) != std::string::npos) {
            bibliotheken.insert(zeile.substr(pfad));
        }
    }
    for (const std::string& b : bibliotheken) {
        aus << "bibliothek=" << b << '\n';
    }
    for (const auto& [name, wert] : StartAngaben()) {
        aus << name << '=' << wert << '\n';
    }
    aus.close();
    return !aus.fail();
}

} // namespace

void StartbildVormerken() {
    const char* pfad = std::getenv("KV_STARTBILD");
    if (!pfad || !*pfad) {
        return;
    }
    const char* ms = std::getenv("KV_STARTBILD_MS");
    // atoi gives 0 for text that is no number, so the shot then fires at once.
    int warten = ms && *ms ? std::atoi(ms) : 3000;
    std::string ziel = pfad;
    QTimer::singleShot(std::max(warten, 0), [ziel] {
        QWidget* groesstes = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && (!groesstes || w->width() * w->height() >
                                                     groesstes->width() * groesstes->height())) {
                groesstes = w;
            }
        }
        bool ok = groesstes && groesstes->grab().save(QString::fromLocal8Bit(ziel.c_str()));
        // The side file is written even when the picture failed; exit code 3 means either one
        // failed.
        ok = AngabenSchreiben(ziel + ".txt") && ok;
        ProzessBeenden(ok ? 0 : 3);
    });
}
