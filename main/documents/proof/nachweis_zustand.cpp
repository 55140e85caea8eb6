#include "main/documents/proof/nachweis_zustand.h"

#include "main/shell/shell_zustand.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <filesystem>

void TNachweisZustand::PassBeginnen(int zeichnen) {
    (void)zeichnen;
    if (Messlauf) {
        InhaltGezeigt = std::move(Inhalt);
    }
    Inhalt.clear();
    Messlauf = false;
    BeschreibungGelesen = false;
}

TNachweisZustand& Nachweiszustand(TDatenWindow& w) {
    return w.Dokumentzustand<TNachweisZustand>();
}

void InhaltEintragen(TDatenWindow& w, const std::string& titel, int zeichnen) {
    TNachweisZustand& z = Nachweiszustand(w);
    if (!w.Initialisierungslauf && zeichnen == 0) {
        z.Messlauf = true;
    }
    const int block = std::max(0, w.AktuellerBlock.Index - 1);
    z.Inhalt.push_back({titel, w.Bloecke[block].Seite});
}

TProjekt* NachweisVariante() {
    return ProjektGeoeffnet && OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

const TBeschreibung& NachweisBeschreibung(TDatenWindow& w) {
    TNachweisZustand& z = Nachweiszustand(w);
    if (!z.BeschreibungGelesen) {
        z.BeschreibungGelesen = true;
        z.Beschreibung = TBeschreibung();
        if (OffenesProjekt) {
            z.Beschreibung = OffenesProjekt->Beschreibung;
            const std::string pfad = OffenesProjekt->BeschreibungPfad();
            std::error_code f;
            if (!pfad.empty() && std::filesystem::is_regular_file(pfad, f)) {
                z.Beschreibung.Oeffnen(pfad);
            }
        }
        z.Beschreibung.TexteAbschliessen();
    }
    return z.Beschreibung;
}

void TextAusgeben(TDatenWindow& w, TDC& dc, const std::string& text, int zeichnen) {
    w.TextBlockZeichnen(dc, text.c_str(), zeichnen);
    dc.SetTextColor(TColor::Black);
}

void TitelAusgeben(TDatenWindow& w, TDC& dc, const std::string& text, int zeichnen) {
    dc.SelectObject(w.Gestaltung.Titel.Schrift);
    w.TitelBlockZeichnen(dc, text.c_str(), zeichnen);
    dc.RestoreFont();
}

void AnforderungstextAusgeben(TDatenWindow& w, TDC& dc, const std::string& text, int zeichnen) {
    if (text.empty()) {
        return;
    }
    Nachweiszustand(w).Anforderungstext = text;
    TextAusgeben(w, dc, text, zeichnen);
}

void TitelpufferAusgeben(TDatenWindow& w, TDC& dc, const std::string& text, int zeichnen) {
    Nachweiszustand(w).Textpuffer = text;
    TitelAusgeben(w, dc, text, zeichnen);
}

std::string NText(unsigned id) {
    return LadeText(id);
}

std::string Ansi(const char* utf8) {
    return Utf8NachAnsi(utf8);
}
