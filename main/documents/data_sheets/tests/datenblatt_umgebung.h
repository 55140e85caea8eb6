// Fixtures of the window data sheet, the mass take-off and the periodic page: the report-test
// world with stored results set directly.
#pragma once

#include "main/documents/data_sheets/fensterdatenblatt.h"
#include "main/documents/data_sheets/massen.h"
#include "main/documents/dokumente.h"
#include "main/report/ansichten.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/fassade.h"
#include "model/pfenster.h"
#include "model/physics/einfachbauteil.h"
#include "testing/seiten/seitenguete.h"
#include "testing/seiten/seiten_werkzeug.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

inline std::string Ausgabeordner(const std::string& name) {
    const std::string o = std::string(KV_TEST_AUSGABE) + "/" + name;
    std::filesystem::create_directories(o);
    return o;
}

template <class... W> std::string Formatiert(const char* format, W... werte) {
    char t[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    DOR_odiruzi(t, sizeof t, format, werte...);
#pragma GCC diagnostic pop
    return t;
}

inline int Anzahl(const TAnzeigeliste& l, const std::string& stueck) {
    int n = 0;
    for (const TDCPrimitiv* t : l.Texte()) {
        n += t->text.find(stueck) != std::string::npos ? 1 : 0;
    }
    return n;
}

inline int Anzahl(const std::vector<TAnzeigeliste>& seiten, const std::string& stueck) {
    int n = 0;
    for (const TAnzeigeliste& l : seiten) {
        n += Anzahl(l, stueck);
    }
    return n;
}

// Lines of the pages (runs of one line joined, UTF-8) that hold the piece: formula texts set in
// pieces of their own (signs, lowered indexes) read as one text there.
inline int ZeilenAnzahl(const std::vector<TAnzeigeliste>& seiten, const std::string& utf8) {
    int n = 0;
    for (const TAnzeigeliste& l : seiten) {
        for (const std::string& z : SeitenZeilen(l)) {
            n += z.find(utf8) != std::string::npos ? 1 : 0;
        }
    }
    return n;
}

inline bool Enthaelt(const std::vector<TAnzeigeliste>& seiten, const std::string& stueck) {
    return Anzahl(seiten, stueck) > 0;
}

// The lowest point any text or line of the page reaches.
inline double UntersterPunkt(const TAnzeigeliste& l) {
    double y = 0;
    for (const TDCPrimitiv& p : l.primitive) {
        if (p.art == TPrimitivArt::Text) {
            y = std::max(y, p.y + p.ausdehnung.cy);
        }
        for (const TPoint& q : p.punkte) {
            y = std::max(y, double(q.y));
        }
    }
    return y;
}

// The text of one page's runs, joined.
inline std::string Seitentext(const TAnzeigeliste& l) {
    std::string t;
    for (const TDCPrimitiv* p : l.Texte()) {
        t += p->text + "|";
    }
    return t;
}
