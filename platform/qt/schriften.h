// The font files the suite draws with. Every face is taken from one fixed file, loaded as an
// application font at start, so that text is measured and drawn the same on every machine,
// whatever else fontconfig knows: the four Liberation families for text, and DejaVu Sans for
// symbol-font text (Greek letters and mathematical signs), which the Liberation fonts only
// partly hold.
#pragma once

#include <QString>

#include <string>
#include <vector>

struct TSchriftDatei {
    const char* familie;
    bool fett;
    bool kursiv;
    std::string pfad;
};

// The fixed file set (Debian's fonts-liberation2, fonts-liberation, fonts-dejavu-core and
// fonts-dejavu-extra).
const std::vector<TSchriftDatei>& SchriftDateien();
// The file a face is drawn from, or null when the suite has none for it.
const TSchriftDatei* SchriftDateiFuer(const QString& familie, bool fett, bool kursiv);

// Before the GUI application is made: hides every other file of the suite's font families
// from the window system's font list, so that only the files loaded by SchriftenLaden hold
// them (two packages both install Liberation Sans, for example, in different versions).
void SchriftenAbschirmen();
// Loads the given files as application fonts (each file once per process) and returns the
// paths of those that are missing or that do not hold the family they are listed for.
std::vector<std::string> SchriftenLaden(const std::vector<TSchriftDatei>& dateien);
// The notice for missing font files, German, one file a line.
std::string FehlendeSchriftenMeldung(const std::vector<std::string>& fehlend);
