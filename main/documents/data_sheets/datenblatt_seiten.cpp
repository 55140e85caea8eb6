// The data-sheet driver: which component and window types a document shows, in which order,
// with which contents entries; and the section sheets of one component type.
#include "main/documents/data_sheets/bauteildatenblatt.h"
#include "main/documents/data_sheets/datenblatt_hilfen.h"
#include "main/documents/data_sheets/fensterdatenblatt.h"
#include "main/documents/nummern_index.h"
#include "main/documents/proof/nachweis_abschnitte.h"
#include "main/documents/proof/nachweis_zustand.h"

#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "moisture/glaser_diagramm.h"

#include <utility>
#include <vector>
#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

using namespace datenblatt;

TDatenblattZustand::TDatenblattZustand() = default;
TDatenblattZustand::~TDatenblattZustand() = default;

// The painter is made once per document state and kept in the window's TDatenblattZustand, so
// every Glaser block of the document reuses it. It is built over pointers to the window's own
// layout size records, and the returned reference stays valid while the state holds the painter.
TBauteilGlaser& DatenblattGlaser(TDatenWindow& w) {
    TDatenblattZustand& z = w.Dokumentzustand<TDatenblattZustand>();
    if (!z.Glaser) {
        z.Glaser = std::make_unique<TBauteilGlaser>(
            &w.Layout.GrafikGroessen, &w.Layout.TextGroessen, &w.Layout.UnterlegungsGroessen);
    }
    return *z.Glaser;
}

// A section entered without layers never counts, null layers are skipped, and a system material of
// the air-layer group does not count either. One matching layer is enough to return true.
bool HatSystemschicht(const TEinfachBauteil& e) {
    if (e.OhneSchichten) {
        return false;
    }
    for (int i = 0; i < e.AnzahlSchichten(); ++i) {
        const TSchicht* s = e.Schicht(i);
        if (s && s->Schluessel.IsSystemBaustoff() && s->Schluessel.Gruppe != GruppeLuftschichten) {
            return true;
        }
    }
    return false;
}

// Null layers add nothing, so a section with no readable layers sums to 0. The driver leaves out
// the Glaser diagram and the condensate limits when the sum is 0.
double SdSumme(const TEinfachBauteil& e) {
    double s = 0;
    for (int i = 0; i < e.AnzahlSchichten(); ++i) {
        if (const TSchicht* l = e.Schicht(i)) {
            s += l->s_d;
        }
    }
    return s;
}

// The cases 0, 1, 2, 6 and 7, or hidden formula boxes, keep 650. Case 4 adds one and a half
// formula heights, so 650 + 300 = 950. Every other case adds one, so 850. For example, case 3 with
// formulas shown gives 850.
int GlaserBlockhoehe(const TEinfachBauteil& e, bool formeln) {
    const int fall = e.Taupunkt.Fall;
    if (!formeln || fall == 0 || fall == 1 || fall == 2 || fall == 6 || fall == 7) {
        return 650;
    }
    return fall == 4 ? 650 + int(200 * 1.5) : 650 + 200;
}

// Besides components or component lists loaded from file, a single-component source counts as
// catalogue data when its type number is negative.
bool KatalogDaten(const TDatenWindow& w) {
    return w.BtAusDatei || w.BtListeAusDatei ||
           (w.Datenquelle == kQuelleBauteil && w.RBauteil && w.RBauteil->TypNummer < 0);
}

namespace {

// Null when no project is open; otherwise the open project's current variant.
TProjekt* Variante() {
    return ProjektGeoeffnet && OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

// Passend breaks the page only when the block does not fit. Immer always starts a new page. Aufbau
// applies the rule of the structure table (see the measure pass below).
enum class TUmbruch { Passend, Immer, Aufbau };

// What a block of a section sheet refers to.
struct TBezug {
    TRBauteil* bauteil;
    TEinfachBauteil* bereich;
    // The position of the section among the component's sections and their count, shown in the
    // status line while drawing.
    int index, anzahl;
};

// A block of the sheet that the driver lays out itself: it records component, section and
// block kind (with the drawing's orientation when asked), sizes itself through the routine in
// the measure pass and draws on its page.
void Bereichsblock(TDatenWindow& w, TDC& dc, int zeichnen, const TBezug& bz, int raster,
                   TUmbruch umbruch, bool ausrichtung, const std::function<void(int)>& routine) {
    // Each call uses exactly one block slot, i, and moves the index on at the end in every pass.
    // The initialisation, measure and draw passes must therefore reach the calls in the same
    // order, or slot i would hold another block's layout.
    const int i = w.AktuellerBlock.Index;
    // Dereferences bz.bauteil and bz.bereich, so both must be non-null whenever the references are
    // recorded.
    auto verweise = [&] {
        TBlock& b = w.AktuellerBlock;
        b.Bauteil = bz.bauteil;
        b.Bereich = bz.bereich;
        b.Objektnummer = bz.bauteil->TypNummer;
        b.Bereichsnummer = bz.bereich->BereichNr;
        b.Blockart = w.Blockart;
        if (ausrichtung) {
            w.GrafikAusrichtungUebernehmen();
        }
    };
    // Initialisation pass: the slot gets its block kind and references and is stored into Bloecke
    // without calling the routine.
    if (w.Initialisierungslauf) {
        w.AktuellerBlock.Blockart = w.Blockart;
        w.BlockInitialisieren(i);
        verweise();
        w.Bloecke[i] = w.AktuellerBlock;
    } else if (!zeichnen) {
        // Measure pass: the block continues on the page of the previous block. Then routine(0)
        // sets its height, and only after that can the page break be decided.
        w.VorigenBlockLaden(i);
        w.BlockLaden(i);
        w.AktuellerBlock.Seite = w.VorigerBlock.Seite;
        verweise();
        routine(0);
        bool neu = false;
        switch (umbruch) {
        case TUmbruch::Passend:
            neu = !w.BlockPasstAufSeite();
            break;
        case TUmbruch::Immer:
            neu = true;
            break;
        case TUmbruch::Aufbau:
            // The structure table always starts a new page in output modes 0 and 4 and from block
            // index 3 on. Otherwise it breaks only when it does not fit; for example, index 2 in
            // mode 5 stays on the page if it fits.
            neu = w.Ausgabeart == 0 || w.Ausgabeart == 4 || i > 2 || !w.BlockPasstAufSeite();
            break;
        }
        if (neu) {
            w.NeueSeite();
        }
        // Stored after any page break, so the slot records the page the block actually lands on.
        w.BlockSpeichern(i, 0, raster);
        if (umbruch == TUmbruch::Aufbau) {
            // Entry 1 of the page table records the structure table's block; the next section's
            // structure table overwrites it.
            w.Seitentabelle[1] = {1, i};
        }
    } else {
        // Draw pass: the header is drawn for every block. The routine draws only when the block
        // lies on the page being painted, after the table font, the black text colour and the
        // status line are set.
        w.VorigenBlockLaden(i);
        w.BlockLaden(i);
        w.KopfzeileZeichnen(dc, zeichnen);
        if (w.AufAktuellerSeite()) {
            dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
            dc.SetTextColor(TColor::Black);
            w.BauteilInStatuszeile(bz.bauteil);
            w.FlaechenbereichInStatuszeile(bz.index, bz.anzahl);
            routine(1);
        }
    }
    w.AktuellerBlock.Index = i + 1;
}

void Eingabefeld(TDatenWindow& w, TDC& dc, int zeichnen, const TRBauteil* b,
                 const TEinfachBauteil* e) {
    // Emits the next input field under the type number and the section number; the counter starts
    // at 0 for each section.
    w.EingabefeldAusgeben(dc, zeichnen, b->TypNummer, e->BereichNr);
}

void AbschnittsblattAusgeben(TDatenWindow& w, TDC& dc, TRBauteil* bauteil, TPBauteil* platziert,
                             TEinfachBauteil* e, int index, int anzahl, int zeichnen) {
    const TBezug bz{bauteil, e, index, anzahl};
    const bool katalogliste = w.BtListeAusDatei;
    // Restarts the input-field numbering for this section, so the fields of the earlier sections
    // do not carry into it.
    w.AktuellerBlock.Eingabefeldnummer = 0;
    // A section entered without layers is treated as having 0 layers, so its layer count is never
    // read.
    const int L = e->OhneSchichten ? 0 : e->AnzahlSchichten();
    const bool system = HatSystemschicht(*e);
    // Structure table.
    Bereichsblock(w, dc, zeichnen, bz, 1, TUmbruch::Aufbau, false, [&](int z) {
        BauteilaufbauTabelle(w, dc, index, anzahl, bauteil, platziert, e, z);
    });
    Eingabefeld(w, dc, zeichnen, bauteil, e);
    // A section without layers gets only its text block, between two input fields. It has no
    // drawing, no layer table and no moisture blocks.
    if (e->OhneSchichten) {
        Eingabefeld(w, dc, zeichnen, bauteil, e);
        w.BlockAusgeben(
            dc, bauteil, e, index, anzahl, 0, zeichnen,
            [&w](TDC& d, TEinfachBauteil* s, int z) { BereichOhneSchichtenZeichnen(w, d, s, z); });
        Eingabefeld(w, dc, zeichnen, bauteil, e);
    } else {
        // Cross-section drawing.
        if (w.SchichtgrafikEin == 1 && L > 0) {
            Bereichsblock(w, dc, zeichnen, bz, 0, TUmbruch::Passend, true, [&](int z) {
                TBlock& b = w.AktuellerBlock;
                if (z == 0) {
                    // A rotated drawing asks for at least 360, an upright one for 320.
                    // QuerschnittsgrafikHoehe may raise this, and outer and inner height and
                    // bottom are set alike.
                    const int h =
                        QuerschnittsgrafikHoehe(w, bauteil, e, system, b.Gedreht ? 360 : 320);
                    b.Hoehe = b.InnenHoehe = h;
                    b.Unten = b.InnenUnten = b.Oben + h;
                    return;
                }
                QuerschnittsgrafikZeichnen(w, dc, bauteil, e, system, z);
            });
        }
        Eingabefeld(w, dc, zeichnen, bauteil, e);
        // Layer table.
        Bereichsblock(w, dc, zeichnen, bz, 2, TUmbruch::Passend, true,
                      [&](int z) { SchichtTabelle(w, dc, bauteil, e, L, z); });
        // Moisture blocks. A component in contact with the soil has none of the Glaser method:
        // its amounts would be those of outside air; nor has a type whose U-value cannot be
        // formed. The layer table says so.
        if (!system && !katalogliste) {
            const TBtSeitenGroessen& sg = w.Layout.SeitenGroessen;
            const double sd = SdSumme(*e);
            const bool glaser = GlaserwerteZeigbar(*bauteil);
            // The diagram and the condensate limits need showable Glaser values, a positive s_d
            // sum and output mode 4 or 5.
            if (glaser && sd > 0 && (w.Ausgabeart == 4 || w.Ausgabeart == 5)) {
                // The diagram also needs the Glaser-graphics setting 1, diffusion-proof kind 0 and
                // layers. Its height is fixed before the block, e.g. case 4 with formulas gives
                // 950.
                if (sg.Glasergrafik == 1 && bauteil->Klima.DiffusionsnachweisArt == 0 && L > 0) {
                    const int h = GlaserBlockhoehe(*e, sg.Glaserformeln == 1);
                    Bereichsblock(w, dc, zeichnen, bz, 0, TUmbruch::Immer, true, [&](int z) {
                        TBlock& b = w.AktuellerBlock;
                        if (z == 0) {
                            b.Hoehe = b.InnenHoehe = h;
                            b.Unten = b.InnenUnten = b.Oben + h;
                            return;
                        }
                        TRect r = b.Rechteck();
                        // Catalogue data carry the fixed text 7065 as title; project data carry
                        // the first line of the proof description.
                        std::string titel = T(7065);
                        if (!KatalogDaten(w)) {
                            titel = Feld(NachweisBeschreibung(w).Zeile[0]);
                        }
                        DatenblattGlaser(w).PaintGlaser(
                            dc, r, bauteil, e->BereichNr, titel.c_str(), &w.Layout.GrafikGroessen,
                            &w.Layout.TextGroessen, &w.Layout.UnterlegungsGroessen, b.Umgekehrt,
                            sg.Glaserformeln);
                        dc.SetTextColor(TColor::Black);
                    });
                }
                if (w.Gestaltung.FeuchteDaten == 1) {
                    w.BlockAusgeben(dc, bauteil, e, index, anzahl, 0, zeichnen,
                                    [&w](TDC& d, TRBauteil* b, TEinfachBauteil* s, int z) {
                                        TauwasserGrenzwerteZeichnen(w, d, b, s, z);
                                    });
                }
            }
            // This input field depends only on the graphics setting and a non-zero output mode,
            // not on whether the Glaser values are shown.
            if (sg.Glasergrafik == 1 && w.Ausgabeart != 0) {
                Eingabefeld(w, dc, zeichnen, bauteil, e);
            }
            // The evaluation text appears only when moisture protection is not met or the
            // condensate amount is too large.
            if (glaser && sg.Glasergrafik == 1 && sd > 0 &&
                (e->FeuchteschutzErfuellt == 0 || e->Diffusion.TauwasserZuGross)) {
                w.BlockAusgeben(dc, bauteil, e, index, anzahl, 0, zeichnen,
                                [&w](TDC& d, TEinfachBauteil* s, int z) {
                                    TauwasserBewertungZeichnen(w, d, s, z);
                                });
            }
        }
    }
    // The roller-shutter-box requirement follows every section with a non-zero status, including
    // sections without layers, but never in a catalogue list.
    if (!katalogliste && e->RollladenkastenStatus != 0) {
        w.BlockAusgeben(dc, bauteil, e, index, anzahl, 0, zeichnen,
                        [&w](TDC& d, TEinfachBauteil* s, int z) {
                            RollladenkastenAnforderungZeichnen(w, d, s, z);
                        });
    }
    Eingabefeld(w, dc, zeichnen, bauteil, e);
}

// Adds a contents entry with the page of block `block` (the first block of an item).
void InhaltMitSeite(TDatenWindow& w, UINT titel, int block, int zeichnen) {
    // In the measure pass it marks the proof state as measuring. The entry takes the page that
    // Bloecke[block] holds at the time of the call.
    TNachweisZustand& z = Nachweiszustand(w);
    if (!w.Initialisierungslauf && zeichnen == 0) {
        z.Messlauf = true;
    }
    z.Inhalt.push_back({T(titel), w.Bloecke[block].Seite});
}

// Starts the sheet of one item in the layout passes: a new page (only where the document asks
// for it), the block kind and the input-field counter.
void Beginnen(TDatenWindow& w, int zeichnen, int blockart, bool neueSeite) {
    // A new page is only started when not drawing and when the caller asks for it; the document
    // part starts in every pass.
    if (zeichnen == 0 && neueSeite) {
        w.NeueSeite();
    }
    w.DokumentteilBeginnen(blockart);
}

} // namespace

void BauteilDatenblattSeiten(TDatenWindow& w, TDC& dc, TRBauteil* bauteil, TPBauteil* platziert,
                             int zeichnen) {
    // A null type produces no sheets and uses no block slots.
    if (!bauteil) {
        return;
    }
    // n counts null entries too, and i advances past them, so each section's index and count match
    // its position in the container.
    const int n = bauteil->Flaechenanteile.GetItemsInContainer();
    int i = 0;
    for (TEinfachBauteil* e : bauteil->Flaechenanteile) {
        if (e) {
            AbschnittsblattAusgeben(w, dc, bauteil, platziert, e, i, n, zeichnen);
        }
        ++i;
    }
}

void DatenblattSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    TProjekt* v = Variante();
    switch (w.Datenquelle) {
    case kQuelleProjekt: {
        if (!v) {
            return;
        }
        // List kind 1 means the selection holds numbers of placed items; otherwise it holds type
        // numbers. Only the matching index is filled, the other stays empty.
        const bool platziert = NachweisListenart == 1;
        bool erstes = true;
        // Placed items by their numbers, or the types by theirs for a list of types.
        const auto pBauteile =
            platziert ? TNummernIndex<TPBauteil>(*v->PBauteile,
                                                 [](const TPBauteil& b) { return b.Nummer; })
                      : TNummernIndex<TPBauteil>();
        const auto rBauteile =
            platziert ? TNummernIndex<TRBauteil>()
                      : TNummernIndex<TRBauteil>(*v->Bauteile,
                                                 [](const TRBauteil& b) { return b.TypNummer; });
        // At most 400 selection entries are read, whatever the count says.
        for (int k = 0; k < w.AuswahlBauteileAnzahl && k < 400; ++k) {
            const int nummer = w.AuswahlBauteile[std::size_t(k)];
            TPBauteil* p = platziert ? pBauteile.Suchen(nummer) : nullptr;
            // A placed item is shown through its type; a number that finds no item or type is
            // skipped.
            TRBauteil* b = platziert ? (p ? p->Typ : nullptr) : rBauteile.Suchen(nummer);
            if (!b) {
                continue; // the item left the variant
            }
            Beginnen(w, zeichnen, 4, true);
            const int erster = w.AktuellerBlock.Index;
            BauteilDatenblattSeiten(w, dc, b, p, zeichnen);
            // Only the first item that actually produced blocks gets a contents entry, with the
            // page of its first block.
            if (erstes && w.AktuellerBlock.Index > erster) {
                InhaltMitSeite(w, 7728, erster, zeichnen);
                erstes = false;
            }
        }
        // Output mode 4 shows components only, no windows.
        if (w.Ausgabeart == 4) {
            return;
        }
        erstes = true;
        // Chosen placed windows are grouped by their type, in the order the types first come:
        // one sheet per type with the placed windows below its build-up, as the type's own
        // sheet has them.
        std::vector<std::pair<TRFenster*, std::vector<TPFenster*>>> gruppen;
        std::unordered_map<const TRFenster*, std::size_t> gruppeVon;
        const auto pFenster =
            platziert ? TNummernIndex<TPFenster>(*v->PFenster,
                                                 [](const TPFenster& f) { return f.Nummer; })
                      : TNummernIndex<TPFenster>();
        const auto rFenster =
            platziert ? TNummernIndex<TRFenster>()
                      : TNummernIndex<TRFenster>(*v->Fenster,
                                                 [](const TRFenster& f) { return f.TypNummer; });
        for (int k = 0; k < w.AuswahlFensterAnzahl && k < 400; ++k) {
            const int nummer = w.AuswahlFenster[std::size_t(k)];
            TPFenster* p = platziert ? pFenster.Suchen(nummer) : nullptr;
            TRFenster* f = platziert ? (p ? p->Typ : nullptr) : rFenster.Suchen(nummer);
            if (!f) {
                continue;
            }
            const auto g = gruppeVon.find(f);
            std::size_t i = 0;
            // Only placed windows share a group. In a type list every entry opens a new group,
            // even for a repeated type. For example, placed windows 3, 4 and 5 chosen in that
            // order, 3 and 5 of type A and 4 of type B, give groups A[3, 5] and B[4].
            if (platziert && g != gruppeVon.end()) {
                i = g->second;
            } else {
                i = gruppen.size();
                gruppen.push_back({f, {}});
                gruppeVon.emplace(f, i);
            }
            // Type lists have no placed window here, so their groups stay empty, and the window
            // sheet then shows every placed window of the type.
            if (p) {
                gruppen[i].second.push_back(p);
            }
        }
        for (const auto& [f, auswahl] : gruppen) {
            Beginnen(w, zeichnen, 5, true);
            const int erster = w.AktuellerBlock.Index;
            FensterDatenblattAusgeben(w, dc, zeichnen, f, auswahl);
            if (erstes && w.AktuellerBlock.Index > erster) {
                InhaltMitSeite(w, 7729, erster, zeichnen);
                erstes = false;
            }
        }
        break;
    }
    case kQuelleBauteilKatalog:
        for (TRBauteil* b : w.KatalogBauteile) {
            // Catalogue types start no new page of their own and have no placed item.
            Beginnen(w, zeichnen, 4, false);
            BauteilDatenblattSeiten(w, dc, b, nullptr, zeichnen);
        }
        break;
    case kQuelleFensterKatalog: {
        int k = 0;
        for (TRFenster* f : w.KatalogFenster) {
            // The window catalogue stops after AuswahlBauteileAnzahl types.
            if (k++ >= w.AuswahlBauteileAnzahl) {
                break;
            }
            Beginnen(w, zeichnen, 5, false);
            FensterDatenblattAusgeben(w, dc, zeichnen, f, nullptr);
        }
        break;
    }
    case kQuelleBauteil:
        if (w.RBauteil) {
            // The caption is the text 8060 followed by the type's name. Drawing goes on with a
            // null type as well, which then yields no sheets.
            w.SetCaption((T(8060) + " " + Feld(w.RBauteil->Name)).c_str());
        }
        Beginnen(w, zeichnen, 4, false);
        BauteilDatenblattSeiten(w, dc, w.RBauteil, w.PBauteil, zeichnen);
        break;
    case kQuelleFenster:
        if (w.RFenster) {
            w.SetCaption((T(8061) + " " + Feld(w.RFenster->Name)).c_str());
        }
        Beginnen(w, zeichnen, 5, false);
        // A null window type yields no sheet, because FensterDatenblattAusgeben returns on it.
        FensterDatenblattAusgeben(w, dc, zeichnen, w.RFenster, w.PFenster);
        break;
    default:
        break;
    }
}
