#include "main/shell/viruzo_start.h"

#include "main/documents/dokumente.h"
#include "main/resources/viruzo_bilder.h"
#include "main/resources/viruzo_texte.h"
#include "main/shell/viruzo_anwendung.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/system/prozess.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/start.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string& Zeile() {
    static std::string z;
    return z;
}

} // namespace

const UINT ProjektverwaltungNachricht =
    RegisterWindowMessage("QKS_SENDERPROJEKTVERWALTUNG_AN_ENEV");

std::string KommandozeileAus(int argc, char** argv) {
    std::string z;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            z += ' ';
        }
        // The command line holds the file system's names; inside they are Windows-1252.
        z += UmgebungsPfad(argv[i]);
    }
    return z;
}

void KommandozeileSetzen(const std::string& zeile) {
    Zeile() = zeile;
}

const std::string& Kommandozeile() {
    return Zeile();
}

bool StartPruefen(const std::string& zeile) {
    // The name is what follows the last separator; its extension begins at its last dot.
    std::size_t trenner = zeile.find_last_of("/\\:");
    std::string name = trenner == std::string::npos ? zeile : zeile.substr(trenner + 1);
    std::size_t punkt = name.rfind('.');
    if (punkt == std::string::npos) {
        return false;
    }
    return std::strncmp(name.c_str() + punkt, ".pbt", 4) == 0;
}

std::string DatenOrdnerSuchen(const std::string& exeOrdner) {
    std::error_code ec;
    fs::path exe(exeOrdner);
    for (const fs::path& p : {exe.parent_path() / "share" / "kolviren", exe / "daten"}) {
        if (fs::is_directory(SystemPfad(p.string()), ec)) {
            return p.lexically_normal().string();
        }
    }
    return exeOrdner;
}

std::string ExePfad() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : UmgebungsPfad(exe.string());
}

std::string ExeOrdner() {
    std::string pfad = ExePfad();
    return pfad.empty() ? std::string(".") : fs::path(pfad).parent_path().string();
}

int OwlMain(int argc, char** argv) {
    // A project whose name the suite cannot hold is refused, never opened under a garbled
    // name.
    for (int i = 1; i < argc; ++i) {
        std::string ansi;
        if (!PfadAusSystem(argv[i], ansi)) {
            MessageBox(nullptr, PfadNichtDarstellbarText(argv[i]).c_str(), LadeText(7081).c_str(),
                       MB_OK | MB_ICONERROR);
            return 0;
        }
    }
    std::string zeile = KommandozeileAus(argc, argv);
    if (!StartPruefen(zeile)) {
        MessageBox(nullptr, LadeText(7080).c_str(), LadeText(7081).c_str(), MB_OK | MB_ICONERROR);
        return 0;
    }
    KommandozeileSetzen(zeile);
    ProgrammVerzeichnisSetzen(DatenOrdnerSuchen(ExeOrdner()));
    BusStarten("viruzo");
    gebplanApp app;
    int code = app.Run();
    BusBeenden();
    return code;
}

int ViruzoAusfuehren(int argc, char** argv, const std::function<void()>& vorbereiten) {
    PlattformStarten(argc, argv);
    ViruzoTexteRegistrieren();
    ViruzoBilderRegistrieren();
    DokumenteRegistrieren();
    if (vorbereiten) {
        vorbereiten();
    }
    int code = OwlMain(argc, argv);
    PlattformBeenden();
    return code;
}
