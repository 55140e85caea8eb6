// The upgrade chain: from the version code that TGesamtProjekt::Oeffnen gives for an older
// project file, the steps run one after the other up to the current model, and the result
// replaces the old file only when it was built whole and reads back as a current project.
#pragma once

#include "model/gesamtprojekt.h"
#include "platform/kern/binio.h"

#include <array>
#include <memory>
#include <string>

// What a step hands on to the next one: the collection of its target format.
struct TZwischenstand {
    virtual ~TZwischenstand() = default;
};
template <class Sammlung> struct TZwischenstandVon : TZwischenstand {
    explicit TZwischenstandVon(std::unique_ptr<Sammlung> s) : sammlung(std::move(s)) {}
    std::unique_ptr<Sammlung> sammlung;
};

// The state of one run of the chain.
struct TKettenstand {
    std::string ordner;                       // the program folder
    std::string projektPfad;                  // the file being upgraded
    TBinaerLeser* datei = nullptr;            // its bytes, for the first step
    TGesamtProjekt* ziel = nullptr;           // the current project that the last step fills
    std::unique_ptr<TZwischenstand> sammlung; // the previous step's result
};

// One step in the driver's view. The file form reads *datei (the step's source format); the
// object form takes `sammlung`. Each puts its result into `sammlung`, the last step into
// `ziel`. False when the step cannot do its work; the chain stops there.
class TKettenglied {
public:
    virtual ~TKettenglied() = default;
    virtual bool Dateiform(TKettenstand& s) = 0;
    virtual bool Objektform(TKettenstand& s) = 0;
};

// The steps in chain order: [0] converts "1.00" (code 2) to "2.00", ..., [8] "EN_2.00" (code 10)
// to "EN_3.00", [9] "EN_3.00" (code 11) to the current model. Null where a format is not
// handled.
using TKettenglieder = std::array<TKettenglied*, 10>;

// The steps of this library.
const TKettenglieder& StandardKette();

// Runs the file form of the step for code 2 to 11 and the object forms of every later step.
// False when the code is outside 2 to 11, a step is missing or fails; the target then holds no
// variant.
bool KetteAusfuehren(int code, const TKettenglieder& glieder, TKettenstand& s);

// What viruzo's open path calls for an older project file: `lesecode` is the result of
// TGesamtProjekt::Oeffnen (2 "1.00" ... 8 "7.00", 9 "EN_1.00" ... 11 "EN_3.00"), `ziel` a
// TGesamtProjekt built with the program folder (its variants are replaced).
//
// The file at `pfad` is read, carried through every step up to the current model into `ziel`,
// written into memory and read back as a current project; only when all of that succeeds is
// the file replaced, through a temporary file in its folder. `ziel` then holds the project
// with the path `pfad`, the description path and description of the old file and its variants
// (no current variant: the caller opens the file again, which sets it); the caller writes the
// description file from it, broadcasts its notice and opens `pfad` again.
//
// False when the path does not fit the project's 260-byte path fields, the file cannot be read
// or is short or damaged, its format is one that no step handles yet, the result holds no
// variant or would not read back, or the file cannot be replaced. The file at `pfad` is then
// byte for byte as before and `ziel` holds no variant: the caller keeps the old file and
// tells the user that it cannot be opened.
bool ProjektUmwandeln(const std::string& pfad, int lesecode, const std::string& ordner,
                      TGesamtProjekt& ziel);
// The same with a chain of the caller's choosing.
bool ProjektUmwandeln(const std::string& pfad, int lesecode, const std::string& ordner,
                      TGesamtProjekt& ziel, const TKettenglieder& glieder);
