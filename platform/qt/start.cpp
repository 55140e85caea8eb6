#include "platform/qt/start.h"

#include "platform/kern/dc.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "platform/formulare/formular.h"
#include "platform/qt/dc_qt.h"
#include "platform/qt/dialog.h"
#include "platform/qt/messagebox_qt.h"
#include "platform/qt/schriften.h"
#include "platform/system/prozess.h"

#include "platform/qt/anwendung.h"

#include <QApplication>
#include <QPalette>
#include <QLibraryInfo>
#include <QTranslator>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// The application object and the translator live until PlattformBeenden. Their owners are
// never destroyed among the exit handlers: a program that ends through exit() (the window
// system library does so when the display connection breaks) would otherwise destroy the
// application and its windows after the library's own per-thread data is gone, and crash.
std::unique_ptr<QApplication>& App() {
    static auto* app = new std::unique_ptr<QApplication>;
    return *app;
}
std::unique_ptr<QTranslator>& Uebersetzer() {
    static auto* t = new std::unique_ptr<QTranslator>;
    return *t;
}

// The German texts of the library's own dialogs, from its translation folder or Debian's.
void DeutscheTexteLaden() {
    if (Uebersetzer()) {
        return;
    }
    auto t = std::make_unique<QTranslator>();
    const QString ordner[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QStringLiteral("/usr/share/qt6/translations")};
    for (const QString& o : ordner) {
        if (t->load(QStringLiteral("qtbase_de"), o)) {
            QCoreApplication::installTranslator(t.get());
            Uebersetzer() = std::move(t);
            return;
        }
    }
}

std::vector<std::pair<std::string, std::string>>& Angaben() {
    static std::vector<std::pair<std::string, std::string>> a;
    return a;
}

} // namespace

namespace {
// exit() while the application object still lives: the program did not come to its ordinary
// end (PlattformBeenden). So ends the window system library a program whose display connection
// broke. The process ends at once with that code, as ProzessBeenden ends it: no window is
// destroyed (a project's autosave copy stays for the next start), and the library's own
// exit-time clean-up, which would run while its objects are still in use, does not run either.
void EndeOhneAbbau(int code, void*) {
    if (!App()) {
        return;
    }
    std::fflush(nullptr);
    BusDateiEntfernen();
    std::_Exit(code);
}
} // namespace

bool DeutscheDialogtexteGeladen() {
    return Uebersetzer() != nullptr;
}

void NumerikFestlegen() {
    std::setlocale(LC_NUMERIC, "C");
}

namespace {

// Disabled labels in the window system's grey text colour: readable on the grey face of
// property pages and tabs as on the lighter face of the other dialogs (the style's own
// disabled grey nearly vanishes on a grey face).
void GrauenTextFestlegen() {
    QPalette p = QApplication::palette();
    const QColor grau(128, 128, 128);
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, rolle, grau);
    }
    QApplication::setPalette(p);
}

} // namespace

void PlattformStarten(int& argc, char** argv) {
    if (!QCoreApplication::instance()) {
        SchriftenAbschirmen();
        App() = std::make_unique<QApplication>(argc, argv);
        // After the library's exit handlers of its start, so that it runs before them.
        on_exit(EndeOhneAbbau, nullptr);
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        GrauenTextFestlegen();
    }
    DeutscheTexteLaden();
    // The window system behind the core's interfaces: the modal message box and the pixels of
    // memory contexts. Where nobody sees the windows (the offscreen platform) a box or a modal
    // dialog would wait for ever: a box's text goes to standard error and its default button
    // answers; a modal dialog or form is named there and ends with Cancel.
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    SetMessageBoxAnzeige(offscreen ? TMessageBoxAnzeige(MessageBoxOhneBildschirm)
                                   : TMessageBoxAnzeige(QtMessageBox));
    if (offscreen) {
        SetModalHaken([](TDialog& d) { DialogOhneBildschirm(d.GetCaption()); });
        formulare::SetFormModalHaken(
            [](formulare::TForm& f) { DialogOhneBildschirm(f.Caption()); });
    }
    // A notice about a change (a folder without locks, a damaged settings store) is shown
    // from the event loop once the handler that made the change has returned, never from
    // inside a write.
    SetHinweisMelder([] {
        QTimer::singleShot(0, QCoreApplication::instance(), [] { VorgemerkteHinweiseZeigen(); });
    });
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

void StartAngabe(const std::string& name, const std::string& wert) {
    Angaben().emplace_back(name, wert);
}

const std::vector<std::pair<std::string, std::string>>& StartAngaben() {
    return Angaben();
}

void PlattformBeenden() {
    if (Uebersetzer()) {
        QCoreApplication::removeTranslator(Uebersetzer().get());
        Uebersetzer().reset();
    }
    App().reset();
}
