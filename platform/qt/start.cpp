#include "platform/qt/start.h"

#include "platform/kern/dc.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/dc_qt.h"
#include "platform/qt/messagebox_qt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <memory>

namespace {
std::unique_ptr<QApplication>& App() {
    static std::unique_ptr<QApplication> app;
    return app;
}
std::unique_ptr<QTranslator>& Uebersetzer() {
    static std::unique_ptr<QTranslator> t;
    return t;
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
} // namespace

bool DeutscheDialogtexteGeladen() {
    return Uebersetzer() != nullptr;
}

void NumerikFestlegen() {
    std::setlocale(LC_NUMERIC, "C");
}

void PlattformStarten(int& argc, char** argv) {
    if (!QCoreApplication::instance()) {
        App() = std::make_unique<QApplication>(argc, argv);
    }
    DeutscheTexteLaden();
    // The window system behind the core's interfaces: the modal message box and the pixels of
    // memory contexts.
    SetMessageBoxAnzeige(QtMessageBox);
    SetBildAusgabeFabrik(QtBildAusgabe);
    NumerikFestlegen();
}

void PlattformBeenden() {
    if (Uebersetzer()) {
        QCoreApplication::removeTranslator(Uebersetzer().get());
        Uebersetzer().reset();
    }
    App().reset();
}
