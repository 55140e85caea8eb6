#include "platform/qt/start.h"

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
    NumerikFestlegen();
}

void PlattformBeenden() {
    App().reset();
}
