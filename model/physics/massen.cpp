// Mass take-off of a variant and its storage estimate for the project file.
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/projekt.h"

#include <cstring>
#include <string>

void TProjekt::Massenermittlung() {
    Massensummen->Flush();
    for (const TPBauteil* p : *PBauteile) {
        if (!p->Typ) {
            continue; // a placed component without type has no layers to count
        }
        for (const TEinfachBauteil* abschnitt : p->Typ->Flaechenanteile) {
            // The section's area counts once for every layer it holds.
            const double a = p->A * abschnitt->Flaechenanteil * 0.01;
            for (const TSchicht* s : *abschnitt->Schichten) {
                const double v = a * s->Dicke * 0.001;
                const double m = v * s->Rohdichte;
                TBaustoffSumme zeile(std::string(s->Name, strnlen(s->Name, sizeof s->Name)));
                const int i = Massensummen->Find(zeile);
                if (i >= 0) {
                    zeile = (*Massensummen)[i];
                    Massensummen->Detach(zeile);
                    zeile.Flaeche += a;
                    zeile.Volumen += v;
                    zeile.Masse += m;
                } else {
                    zeile.Flaeche = a;
                    zeile.Volumen = v;
                    zeile.Masse = m;
                }
                Massensummen->Add(zeile);
            }
        }
    }
}

int TProjekt::Speicherbedarf() const {
    int summe = (Zusatztexte->GetItemsInContainer() + Kommentar->GetItemsInContainer()) *
                int(sizeof(TTextString));
    for (const TRBauteil* b : *Bauteile) {
        summe += b->Speicherbedarf();
    }
    for (const TPBauteil* p : *PBauteile) {
        summe += p->Speicherbedarf();
    }
    for (const TRFenster* f : *Fenster) {
        summe += f->Speicherbedarf();
    }
    for (const TPFenster* p : *PFenster) {
        summe += p->Speicherbedarf();
    }
    for (const TFassade* f : *Fassaden) {
        summe += f->Speicherbedarf();
    }
    summe += Volumen->GetItemsInContainer() * int(sizeof(TDimVolumenAbbild));
    // The image, four bytes and the file header.
    return summe + int(sizeof(TProjektDaten)) + 4 + 512;
}
