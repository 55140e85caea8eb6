// Fixtures of the table documents: the report-test world with facades full of placed
// components and windows whose stored results are set directly.
#pragma once

#include "main/documents/dokumente.h"
#include "main/documents/proof/tabellen.h"
#include "main/report/ansichten.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/dimlinie.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "testing/seiten/seiten_werkzeug.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

inline TFassade* FassadeNeu(TProjekt* v, const std::string& name, int art = 0) {
    auto* f = new TFassade;
    f->Nummer = int16_t(v->Fassaden->GetItemsInContainer());
    std::snprintf(f->Name, sizeof f->Name, "%s", name.c_str());
    f->Art = int16_t(art);
    f->IstFassade = 1;
    v->Fassaden->Add(f);
    return f;
}

// `fassaden` facades with `bauteile` placed components of the first type each (area 2 m²,
// H_T 1 W/K); the variant's totals follow from them, as a balance on a heated volume leaves them.
inline void HuelleFuellen(TProjekt* v, int fassaden, int bauteile, int fenster = 0) {
    v->V_e = 500.0;
    TRBauteil* typ = (*v->Bauteile)[0];
    typ->U = 0.25;
    TRFenster* ftyp = (*v->Fenster)[0];
    ftyp->U_w = 1.3;
    for (int i = 0; i < fassaden; ++i) {
        TFassade* f = FassadeNeu(v, "Fassade " + std::to_string(i + 1));
        for (int k = 0; k < bauteile; ++k) {
            TPBauteil* b = v->PBauteilNeu(typ, f, 0);
            b->A_Brutto = b->A = 2.0;
            b->H_T[0] = b->H_T[1] = 1.0;
            f->A += 2.0;
            v->A_Bauteile += 2.0;
            v->H_T[0] += 1.0;
            v->H_T[1] += 1.0;
            v->H_T_ohneWB[0] += 1.0;
            v->H_T_ohneWB[1] += 1.0;
        }
        for (int k = 0; k < fenster; ++k) {
            TPFenster* w = v->PFensterNeu(ftyp, f, 0);
            w->A_Brutto = w->A = 1.5;
            w->H_T[0] = w->H_T[1] = 2.0;
            f->A += 1.5;
            v->A_Fenster += 1.5;
            v->H_T[0] += 2.0;
            v->H_T[1] += 2.0;
            v->H_T_ohneWB[0] += 2.0;
            v->H_T_ohneWB[1] += 2.0;
        }
    }
    v->A = v->A_Bauteile + v->A_Fenster;
}

// The highest y that any primitive of the page reaches.
inline double UntersterPunkt(const TAnzeigeliste& l) {
    double y = 0;
    for (const TDCPrimitiv& p : l.primitive) {
        if (p.art == TPrimitivArt::Text) {
            y = std::max(y, p.y + p.ausdehnung.cy);
        }
        for (const TPoint& q : p.punkte) {
            y = std::max(y, double(q.y));
        }
        if (p.art != TPrimitivArt::Text && p.art != TPrimitivArt::Linie && p.rechteck.top > 0) {
            y = std::max(y, double(p.rechteck.bottom));
        }
    }
    return y;
}

inline int Anzahl(const TAnzeigeliste& l, const std::string& stueck) {
    int n = 0;
    for (const TDCPrimitiv* t : l.Texte()) {
        n += t->text.find(stueck) != std::string::npos ? 1 : 0;
    }
    return n;
}

inline std::string Formatiert(const char* format, double wert, const char* suffix) {
    char t[64];
    DOR_odiruzi(t, sizeof t, format, wert, suffix);
    return t;
}

inline std::string Ausgabeordner(const std::string& name) {
    const std::string o = std::string(KV_TEST_AUSGABE) + "/" + name;
    std::filesystem::create_directories(o);
    return o;
}
