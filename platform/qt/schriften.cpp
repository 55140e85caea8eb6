/*
 * Builds the fixed table of font files the suite draws with, then puts it to work.
 * SchriftenAbschirmen runs before the GUI application exists and makes fontconfig reject every
 * other file of those families. SchriftenLaden registers the table's files as application fonts
 * and returns the paths that fail to load or lack their family. FehlendeSchriftenMeldung turns
 * those paths into the German notice. SchriftDateien builds the table on first use and hands out
 * the same object ever after, so the pointers SchriftDateiFuer returns stay valid for the whole
 * process.
 */
#include "platform/qt/schriften.h"

#include "platform/kern/schrift.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <map>
#include <set>

namespace {

constexpr const char* kLiberation2 = "/usr/share/fonts/truetype/liberation2/";
constexpr const char* kLiberation = "/usr/share/fonts/truetype/liberation/";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

std::vector<TSchriftDatei> Dateien() {
    std::vector<TSchriftDatei> r;
    // Each family gets four entries in a fixed order, i from 0 to 3: the bit worth 2 sets fett and
    // the bit worth 1 sets kursiv. So 0 is regular, 1 italic, 2 bold and 3 bold italic, and the
    // suffix arrays below must list their faces in that order.
    auto dazu = [&](const char* familie, const char* ordner, const char* stamm,
                    const char* const schnitte[4]) {
        for (int i = 0; i < 4; ++i) {
            // Example: i = 3 for "Liberation Serif" gives fett and kursiv, and the path
            // kLiberation2 + "LiberationSerif" + "-BoldItalic" + ".ttf".
            r.push_back({familie, (i & 2) != 0, (i & 1) != 0,
                         std::string(ordner) + stamm + schnitte[i] + ".ttf"});
        }
    };
    static const char* const liberation[4] = {"-Regular", "-Italic", "-Bold", "-BoldItalic"};
    static const char* const dejavu[4] = {"", "-Oblique", "-Bold", "-BoldOblique"};
    dazu("Liberation Sans", kLiberation2, "LiberationSans", liberation);
    dazu("Liberation Sans Narrow", kLiberation, "LiberationSansNarrow", liberation);
    dazu("Liberation Serif", kLiberation2, "LiberationSerif", liberation);
    dazu("Liberation Mono", kLiberation2, "LiberationMono", liberation);
    // The symbol family's regular face has an empty suffix, so its file is DejaVuSans.ttf in the
    // DejaVu folder.
    dazu(kSymbolFamilie, kDejaVu, "DejaVuSans", dejavu);
    return r;
}

} // namespace

const std::vector<TSchriftDatei>& SchriftDateien() {
    // A function-local static is built on the first call and never rebuilt, so addresses into it
    // stay valid for the life of the process.
    static const std::vector<TSchriftDatei> dateien = Dateien();
    return dateien;
}

const TSchriftDatei* SchriftDateiFuer(const QString& familie, bool fett, bool kursiv) {
    for (const TSchriftDatei& d : SchriftDateien()) {
        // A linear search in which the first match wins; a face the table lacks gives null. The
        // names are compared as Latin-1, which fits the ASCII names in the table.
        if (familie == QLatin1String(d.familie) && d.fett == fett && d.kursiv == kursiv) {
            return &d;
        }
    }
    return nullptr;
}

void SchriftenAbschirmen() {
    // Runs at most once per process: a second call does nothing, even when the first one gave up
    // early.
    static bool erledigt = false;
    if (erledigt) {
        return;
    }
    erledigt = true;
    // The user's and the system's configuration, plus a rule that rejects the families' files
    // when the font list is built. Files that the program loads itself are not filtered.
    std::set<std::string> familien;
    // The set lists each family once in the rule, in alphabetical order, however many faces the
    // table has for it.
    for (const TSchriftDatei& d : SchriftDateien()) {
        familien.insert(d.familie);
    }
    // The family names go into the XML as they stand, so they must hold no characters that XML
    // treats specially.
    std::string xml = "<?xml version=\"1.0\"?><fontconfig><selectfont><rejectfont>";
    for (const std::string& f : familien) {
        xml += "<pattern><patelt name=\"family\"><string>" + f + "</string></patelt></pattern>";
    }
    xml += "</rejectfont></selectfont></fontconfig>";
    // FcInitLoadConfig reads the user's and the system's configuration files; the in-memory rule
    // is then added on top of them.
    FcConfig* config = FcInitLoadConfig();
    if (!config) {
        return;
    }
    // The steps are: parse the rule, build the font list with the rule in force, then make it
    // current. If any step fails, the new configuration is dropped and the one fontconfig already
    // had stays.
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()),
                                        FcTrue) ||
        !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return;
    }
    // The current configuration holds its own reference now.
    FcConfigDestroy(config);
}

std::vector<std::string> SchriftenLaden(const std::vector<TSchriftDatei>& dateien) {
    // Loaded files stay registered for the life of the process.
    static std::map<std::string, QStringList> geladen;
    std::vector<std::string> fehlend;
    for (const TSchriftDatei& d : dateien) {
        // The cache is keyed by path. A file tried once, even a failed one stored with an empty
        // family list, is never loaded again, so a later call reports it as missing again without
        // touching the disk.
        auto it = geladen.find(d.pfad);
        if (it == geladen.end()) {
            int id = QFontDatabase::addApplicationFont(QString::fromStdString(d.pfad));
            // A negative id means the file could not be added; the empty list then makes it count
            // as missing below.
            QStringList familien =
                id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
            it = geladen.emplace(d.pfad, familien).first;
        }
        // A file that loaded but does not list the table's family also counts as missing.
        if (!it->second.contains(QLatin1String(d.familie))) {
            fehlend.emplace_back(d.pfad);
        }
    }
    return fehlend;
}

std::string FehlendeSchriftenMeldung(const std::vector<std::string>& fehlend) {
    // The escaped bytes in the text below are UTF-8, and PlattformStarten reads the notice with
    // QString::fromUtf8; unlike most texts here, it is not Windows-1252.
    std::string text = "Diese Schriftdateien fehlen oder sind unlesbar:\n";
    for (const std::string& f : fehlend) {
        text += "  " + f + "\n";
    }
    text += "Ohne sie w\xC3\xBCrden Texte mit anderen Schriften gemessen und gezeichnet. Bitte "
            "die Pakete fonts-liberation2, fonts-liberation, fonts-dejavu-core und "
            "fonts-dejavu-extra installieren.";
    return text;
}
