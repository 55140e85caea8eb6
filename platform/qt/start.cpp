#include "platform/qt/start.h"

#include "platform/kern/dc.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/dc_qt.h"
#include "platform/qt/messagebox_qt.h"
#include "platform/qt/schriften.h"

#include <QApplication>
#include <QMessageBox>
#include <clocale>
#include <cstdio>
#include <cstdlib>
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
        SchriftenAbschirmen();
        App() = std::make_unique<QApplication>(argc, argv);
    }
    // The window system behind the core's interfaces: the modal message box and the pixels of
    // memory contexts.
    SetMessageBoxAnzeige(QtMessageBox);
    SetBildAusgabeFabrik(QtBildAusgabe);
    // Text is drawn only with the fonts its metrics were taken from; without them the program
    // says so and does not start.
    std::vector<std::string> fehlend = SchriftenLaden(SchriftDateien());
    if (!fehlend.empty()) {
        std::string meldung = FehlendeSchriftenMeldung(fehlend);
        std::fprintf(stderr, "%s\n", meldung.c_str());
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            QMessageBox::critical(nullptr, QStringLiteral("Schriften fehlen"),
                                  QString::fromUtf8(meldung.c_str()));
        }
        std::exit(1);
    }
    NumerikFestlegen();
}

void PlattformBeenden() {
    App().reset();
}
