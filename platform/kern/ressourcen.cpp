/*
 * Keeps two process-wide tables, one of bitmaps and one of icons, each keyed by module handle and
 * resource number and holding a TBitmap. Registering stores or replaces an entry, loading looks it
 * up and returns the stored bitmap or an empty TBitmap, and BitmapsEntfernen drops every entry of
 * one module from both tables. One mutex guards both tables, and each table call holds it for its
 * whole run. MonochromBitmap builds a bitmap from text rows and never touches the tables.
 */
#include "platform/kern/ressourcen.h"

#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace {

// The key pairs the module handle with the number, so different modules may reuse the same numbers
// without clashing.
struct TBitmapTabellen {
    std::mutex sperre;
    std::map<std::pair<HINSTANCE, UINT>, TBitmap> bilder;
    std::map<std::pair<HINSTANCE, UINT>, TBitmap> icons;
};

// A function-local static, built on first use, so a registration made while other statics are
// being initialised still finds the tables.
TBitmapTabellen& Tabellen() {
    static TBitmapTabellen t;
    return t;
}

} // namespace

void BitmapRegistrieren(HINSTANCE modul, UINT nummer, const TBitmap& bild) {
    auto& t = Tabellen();
    std::lock_guard lock(t.sperre);
    t.bilder[{modul, nummer}] = bild;
}

void BitmapsEntfernen(HINSTANCE modul) {
    auto& t = Tabellen();
    std::lock_guard lock(t.sperre);
    for (auto it = t.bilder.begin(); it != t.bilder.end();) {
        // erase returns the following iterator; advancing only when nothing is erased keeps the
        // loop valid.
        it = it->first.first == modul ? t.bilder.erase(it) : std::next(it);
    }
    for (auto it = t.icons.begin(); it != t.icons.end();) {
        it = it->first.first == modul ? t.icons.erase(it) : std::next(it);
    }
}

TBitmap LoadBitmap(HINSTANCE modul, UINT nummer) {
    auto& t = Tabellen();
    std::lock_guard lock(t.sperre);
    auto it = t.bilder.find({modul, nummer});
    return it == t.bilder.end() ? TBitmap() : it->second;
}

void IconRegistrieren(HINSTANCE modul, UINT nummer, const TBitmap& bild) {
    auto& t = Tabellen();
    std::lock_guard lock(t.sperre);
    t.icons[{modul, nummer}] = bild;
}

TBitmap LoadIconBild(HINSTANCE modul, UINT nummer) {
    auto& t = Tabellen();
    std::lock_guard lock(t.sperre);
    auto it = t.icons.find({modul, nummer});
    return it == t.icons.end() ? TBitmap() : it->second;
}

TBitmap MonochromBitmap(const char* const* zeilen, int anzahlZeilen) {
    if (!zeilen || anzahlZeilen <= 0 || !zeilen[0]) {
        return TBitmap();
    }
    // The first row sets the width: a shorter later row leaves the rest of its pixels white, a
    // longer one is cut at the width, and a null row stays all white.
    int breite = int(std::strlen(zeilen[0]));
    TBitmap b(breite, anzahlZeilen, TColor::White);
    for (int y = 0; y < anzahlZeilen; ++y) {
        const char* z = zeilen[y];
        for (int x = 0; z && x < breite && z[x]; ++x) {
            if (z[x] == '#') {
                b.SetPixel(x, y, TColor::Black);
            }
        }
    }
    return b;
}
