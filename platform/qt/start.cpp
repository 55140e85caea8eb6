#include "platform/qt/start.h"

#include "platform/kern/dc.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/dc_qt.h"
#include "platform/qt/messagebox_qt.h"

#include <QApplication>
#include <clocale>
#include <memory>

namespace {
std::unique_ptr<QApplication>& App() {
    static std::unique_ptr<QApplication> app;
    return app;
}
} // namespace

void NumerikFestlegen() {
    std::setlocale(LC_NUMERIC, "C");
}

void PlattformStarten(int& argc, char** argv) {
    if (!QCoreApplication::instance()) {
        App() = std::make_unique<QApplication>(argc, argv);
    }
    // The window system behind the core's interfaces: the modal message box and the pixels of
    // memory contexts.
    SetMessageBoxAnzeige(QtMessageBox);
    SetBildAusgabeFabrik(QtBildAusgabe);
    NumerikFestlegen();
}

void PlattformBeenden() {
    App().reset();
}
