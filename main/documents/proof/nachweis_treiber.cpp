// The page driver of the EnEV proof: which sections the variant's proof case asks for, in
// which order, where a page is forced, and the contents entries of the sections.
#include "main/documents/proof/diagramme.h"
#include "main/documents/ergebnissatz.h"
#include "main/documents/proof/nachweis_abschnitte.h"
#include "main/documents/proof/nachweis_zustand.h"

#include "model/physics/nachweis_urteil.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "model/waermebedarf.h"

namespace {

using TRoutine = void (*)(TDatenWindow&, TDC&, int);

void Block(TDatenWindow& w, TDC& dc, int zeichnen, TRoutine routine, int raster = 0) {
    w.BlockAusgeben(dc, raster, zeichnen, [&w, routine](TDC& d, int z) { routine(w, d, z); });
}

// A block whose routine draws a graphic: laid out with the emitter's steps written out, with
// the height `hoehe(dc)` gives in the measure pass (the extent the graphic draws).
template <class H, class F>
void DirektBlock(TDatenWindow& w, TDC& dc, int zeichnen, H hoehe, F routine) {
    const int i = w.AktuellerBlock.Index;
    if (w.Initialisierungslauf) {
        w.AktuellerBlock.Blockart = w.Blockart;
        w.BlockInitialisieren(i);
    } else if (!zeichnen) {
        w.VorigenBlockLaden(i);
        w.BlockLaden(i);
        w.AktuellerBlock.Seite = w.VorigerBlock.Seite;
        w.AktuellerBlock.InnenHoehe = w.AktuellerBlock.Hoehe = hoehe(dc);
        if (!w.BlockPasstAufSeite()) {
            w.NeueSeite();
        }
        w.BlockSpeichern(i, 0, 0);
    } else {
        w.VorigenBlockLaden(i);
        w.BlockLaden(i);
        w.KopfzeileZeichnen(dc, zeichnen);
        if (w.AufAktuellerSeite()) {
            routine(dc);
        }
    }
    w.AktuellerBlock.Index = i + 1;
}

void Eingabefeld(TDatenWindow& w, TDC& dc, int zeichnen) {
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
}

} // namespace

void NachweisEnEVSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    TProjekt* v = NachweisVariante();
    if (!v) {
        return;
    }
    TNachweisZustand& z = Nachweiszustand(w);
    if (!w.Initialisierungslauf && zeichnen == 0) {
        z.Messlauf = true;
    }
    const int k = v->WelcherNachweisEnEV();
    const bool S = v->VereinfachtesVerfahren != 0;
    const bool E = (k == 4 || k == 5) && v->Q_P_Ausweisen != 0;
    const bool deckblatt = w.Ausgabeart == 0;
    // Without a balance of the present inputs the sections of its figures are left out: the
    // requirements block says what the balance lacks.
    const bool bilanz = BilanzGelaufen(*v);
    auto eintrag = [&](unsigned text) { InhaltEintragen(w, NText(text), zeichnen); };

    // 1-5: contents and calculation basis (view mode 0 only).
    if (deckblatt) {
        w.NeueSeite();
        Block(w, dc, zeichnen, InhaltZeichnen);
        w.NeueSeite();
        Block(w, dc, zeichnen, BerechnungsgrundlagenTitelZeichnen);
        eintrag(7715);
        Block(w, dc, zeichnen, NormenZeichnen);
        if (k < 8 || k > 11) {
            Block(w, dc, zeichnen, AnnahmenZeichnen);
            Block(w, dc, zeichnen, RandbedingungenZeichnen);
        }
        w.NeueSeite();
    }
    // 6-8: project data and requirements.
    Block(w, dc, zeichnen, ProjektdatenTitelZeichnen);
    eintrag(7716);
    Block(w, dc, zeichnen, ProjektdatenZeichnen);
    Block(w, dc, zeichnen, AnforderungenZeichnen);
    // 9: primary energy and plant assessment.
    double anteile[6] = {};
    if ((k == 0 || k == 2 || k == 6 || S || E) && bilanz) {
        w.NeueSeite();
        Block(w, dc, zeichnen, PrimaerenergieTitelZeichnen);
        eintrag(7717);
        Block(w, dc, zeichnen, HeizenergiebedarfDefinitionZeichnen);
        DirektBlock(
            w, dc, zeichnen, [&](TDC&) { return ProjektGrafikHoehe(w, 350); },
            [&](TDC& d) { ProjektGrafikZeichnen(w, d, 200, 200, 0, anteile, 6, zeichnen); });
        Block(w, dc, zeichnen, AnlagenbeschreibungZeichnen);
    }
    // 10: heat demand.
    if (((k >= 0 && k <= 7) || S) && bilanz) {
        w.NeueSeite();
        Block(w, dc, zeichnen, WaermebedarfTitelZeichnen);
        eintrag(TransmissionswaermebedarfAbschnitt(*v) ? 7718 : 7719);
        Block(w, dc, zeichnen, WaermebedarfTabelleZeichnen, 2);
        PJStruct pj;
        v->SetPjGroessen(pj);
        const int satz = Ergebnissatz(*v);
        for (int i = 0; i < 6; ++i) {
            anteile[i] = pj.H_T_GruppenAnteil[satz][i];
        }
        DirektBlock(
            w, dc, zeichnen,
            [&](TDC& d) { return WaermebilanzGrafikHoehe(w, d, 350, 350, 0, anteile, 6); },
            [&](TDC& d) { WaermebilanzGrafikZeichnen(w, d, 350, 350, 0, anteile, 6, zeichnen); });
    }
    // 11
    Eingabefeld(w, dc, zeichnen);
    // 12: alteration of outer components.
    if ((k == 12 || k == 13) && AenderungsmassnahmenZaehlen(*v) > 0) {
        w.NeueSeite();
        Block(w, dc, zeichnen, AenderungTitelZeichnen);
        eintrag(7720);
        Block(w, dc, zeichnen, AenderungAussenwaendeZeichnen);
        Block(w, dc, zeichnen, AenderungFensterZeichnen);
        Block(w, dc, zeichnen, AenderungAussentuerenZeichnen);
        Block(w, dc, zeichnen, AenderungDaecherZeichnen);
        Block(w, dc, zeichnen, AenderungWaendeDeckenZeichnen);
        Block(w, dc, zeichnen, AenderungVorhangfassadenZeichnen);
    }
    // 13: component method; its block kind stays for the rest of the proof.
    if (k >= 8 && k <= 13) {
        w.NeueSeite();
        w.DokumentteilBeginnen(9);
        BauteilverfahrenSeiten(w, dc, zeichnen);
    }
    // 14: extension.
    if (k == 2 || k == 3) {
        w.NeueSeite();
        Block(w, dc, zeichnen, ErweiterungTitelZeichnen);
        eintrag(7721);
        Block(w, dc, zeichnen, ErweiterungZeichnen);
    }
    // 15: retrofitting obligations.
    if ((k == 12 || k == 2) && v->HinweisBestand == 1) {
        if (k == 12) {
            w.NeueSeite();
        }
        Block(w, dc, zeichnen, NachruestungTitelZeichnen);
        eintrag(7722);
        Block(w, dc, zeichnen, NachruestungZeichnen);
    }
    // 16: maintenance of the energy quality.
    if ((k == 12 || k == 2 || k == 3 || k == 13) && v->HinweisAktiv == 1) {
        Block(w, dc, zeichnen, AufrechterhaltungTitelZeichnen);
        eintrag(7723);
        Block(w, dc, zeichnen, AufrechterhaltungZeichnen);
    }
    // 17: additional requirements.
    const bool sommer = v->SommerschutzPflicht == 1;
    const bool heizung = v->StatusKessel > 0;
    const bool verteilung = v->StatusAnlage > 0;
    const bool rohre = v->StatusRohrleitungen > 0;
    const bool lueftung = int8_t(v->AnfLueftungAktiv) > 0;
    if (sommer || heizung || verteilung || rohre || lueftung) {
        w.NeueSeite();
        Block(w, dc, zeichnen, ZusatzanforderungenTitelZeichnen);
        eintrag(7724);
        if (sommer) {
            Block(w, dc, zeichnen, SommerlicherWaermeschutzZeichnen);
        }
        if (heizung) {
            Block(w, dc, zeichnen, HeizsystemAnforderungenZeichnen);
        }
        if (verteilung) {
            Block(w, dc, zeichnen, VerteilungAnforderungenZeichnen);
        }
        if (rohre) {
            Block(w, dc, zeichnen, RohrleitungenAnforderungenZeichnen);
        }
        if (lueftung) {
            Block(w, dc, zeichnen, LueftungAnforderungenZeichnen);
        }
    }
    // 18: minimum thermal protection.
    if (v->StatusMindestwaermeschutz == 2 || v->StatusRollladenkasten == 2) {
        Block(w, dc, zeichnen, MindestwaermeschutzZeichnen);
    }
    // 19
    Eingabefeld(w, dc, zeichnen);
    // 20: monthly balances.
    if ((k == 0 || k == 2 || k == 6 || E) && !S && bilanz) {
        w.NeueSeite();
        Block(w, dc, zeichnen, MonatsbilanzTitelZeichnen);
        eintrag(7725);
        Block(w, dc, zeichnen, MonatsbilanzTabelleZeichnen);
        Block(w, dc, zeichnen, MonatsbilanzGrafikZeichnen);
    }
}
