// Opening and saving a project file of realistic size: one variant with 100 component types,
// 60 window types and 300 placed elements (200 components, 100 windows), plus facades,
// summer rooms and dimension lines.
#include "bench/bench_start.h"
#include "main/resources/viruzo_texte.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/struktur.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

TEinfachBauteil* Abschnitt(int nummer, double anteil) {
    auto* e = new TEinfachBauteil;
    e->BereichNr = int16_t(nummer);
    e->Flaechenanteil = anteil;
    while (e->AnzahlSchichten() > 0) {
        e->SchichtLoeschen(0);
    }
    const struct {
        const char* name;
        double d, lambda, rho;
    } lagen[] = {{"Kalkputz", 15, 0.7, 1400},
                 {"Mineralwolle", 140, 0.035, 30},
                 {"Kalksandstein", 175, 0.99, 1800},
                 {"Gipsputz", 10, 0.51, 1200}};
    for (const auto& l : lagen) {
        TBaustoff m;
        m.Schluessel.Datenbank = 0;
        m.Schluessel.Gruppe = 4;
        m.Schluessel.Untergruppe = 0;
        m.Schluessel.Nummer = 1;
        std::snprintf(m.Name, sizeof m.Name, "%s", l.name);
        m.Dicke = l.d;
        m.Lambda = l.lambda;
        m.Rohdichte = l.rho;
        m.muMin = m.muMax = 10;
        e->SchichtHinzufuegen(short(e->AnzahlSchichten() - 1), &m);
    }
    e->k_wertBerechnen(0.13, 0.04, 0, 0, 1, false);
    e->TemperaturVerlauf(TTemperatur(), 0.13, 0.04, 0);
    return e;
}

TTextString* Zeile(int nummer, const char* text) {
    auto* t = new TTextString;
    t->Nummer = int16_t(nummer);
    std::snprintf(t->Text, sizeof t->Text, "%s", text);
    return t;
}

std::unique_ptr<TGesamtProjekt> GrossesProjekt(const std::string& ordner) {
    auto g = std::make_unique<TGesamtProjekt>(ordner);
    auto* v = new TProjekt;
    v->Variantennummer = 0;
    // The counters lie above every type and element number, as the editing operations keep
    // them.
    v->NaechsteBauteilNummer = 200;
    v->NaechsteFensterNummer = 100;
    v->NaechsteSWFensterNummer = 10;
    for (int i = 0; i < 100; ++i) {
        auto* b = new TRBauteil;
        b->TypNummer = int16_t(i);
        b->Bauteilart = int16_t(i % 10);
        b->Schluessel.Gruppe = int16_t(i % 10 + 1);
        std::snprintf(b->Name, sizeof b->Name, "Bauteil %d", i);
        b->Flaechenanteile.Add(Abschnitt(0, 85));
        b->Flaechenanteile.Add(Abschnitt(1, 15));
        b->Texte.Add(Zeile(0, "Aufbau nach Herstellerangabe"));
        v->Bauteile->Add(b);
        v->TypNummern->Add(TTypNummer(b->Bauteilart, b->TypNummer));
    }
    for (int i = 0; i < 60; ++i) {
        auto* f = new TRFenster;
        f->TypNummer = int16_t(i);
        std::snprintf(f->Name, sizeof f->Name, "Fenster %d", i);
        f->Texte.Add(Zeile(0, "Zweischeiben-Waermeschutzglas"));
        v->Fenster->Add(f);
        v->TypNummern->Add(TTypNummer(TTypNummer::Fenster, int16_t(i)));
    }
    std::vector<int16_t> bauteilart(200); // per element number, for the facades
    for (int i = 0; i < 200; ++i) {
        TRBauteil* typ = (*v->Bauteile)[i % 100];
        bauteilart[std::size_t(i)] = typ->Bauteilart;
        auto* p = new TPBauteil;
        p->Nummer = int16_t(i);
        p->TypNummer = typ->TypNummer;
        p->Typ = typ;
        p->A = p->A_Brutto = 10 + i % 17;
        std::snprintf(p->Name, sizeof p->Name, "Wand %d", i);
        p->FassadenNummer = int16_t(i % 6);
        typ->Verwendungen.Add(TTypNummer(typ->Bauteilart, p->Nummer));
        auto* d = new TDimVolumen;
        d->Nummer = 0;
        d->Wert = p->A;
        d->Variablen.Add(Zeile(0, "b=4.5"));
        d->Formel.Add(Zeile(0, "b*2.5"));
        p->Masse.Add(d);
        v->PBauteile->Add(p);
    }
    for (int i = 0; i < 100; ++i) {
        TRFenster* typ = (*v->Fenster)[i % 60];
        auto* w = new TPFenster;
        w->Nummer = int16_t(i);
        w->TypNummer = typ->TypNummer;
        w->Typ = typ;
        w->A = 1.5;
        std::snprintf(w->Name, sizeof w->Name, "Fenster %d", i);
        w->FassadenNummer = int16_t((200 + i) % 6);
        typ->Verwendungen.Add(TTypNummer(TTypNummer::Fenster, w->Nummer));
        v->PFenster->Add(w);
    }
    for (int i = 0; i < 6; ++i) {
        auto* f = new TFassade;
        f->Nummer = int16_t(i);
        // Element k (components 0 to 199, then windows 0 to 99) lies on facade k % 6.
        for (int k = i; k < 300; k += 6) {
            f->Elemente.Add(k < 200 ? TTypNummer(bauteilart[std::size_t(k)], int16_t(k))
                                    : TTypNummer(TTypNummer::Fenster, int16_t(k - 200)));
        }
        v->Fassaden->Add(f);
    }
    for (int i = 0; i < 10; ++i) {
        auto* r = new TSWRaum;
        r->Nummer = int16_t(i);
        v->SWRaeume->Add(r);
        auto* f = new TSWFenster;
        f->Nummer = int16_t(i);
        f->RaumNummer = int16_t(i);
        r->Fenster.Add(TTypNummer(TTypNummer::Fenster, int16_t(i)));
        v->SWFenster->Add(f);
    }
    for (int i = 0; i < 20; ++i) {
        v->Kommentar->Add(Zeile(i, "Kommentarzeile"));
    }
    g->Projekte->Add(v);
    g->AktuellesProjekt = v;
    return g;
}

// The synthetic project must be one the program accepts: the reader refuses a variant that
// fails the structural check, and the open benchmarks would then time the refusal.
bool Stimmig(benchmark::State& state, const TGesamtProjekt& g) {
    TDateiFehler fehler;
    if (VarianteStrukturPruefen(*g.AktuellesProjekt, &fehler)) {
        return true;
    }
    state.SkipWithError(fehler.Hinweis ? fehler.Hinweis : "inconsistent project");
    return false;
}

struct TOrdner {
    std::string pfad;
    TOrdner() {
        std::string muster = BenchOrdner() + "/projektdatei_XXXXXX";
        if (mkdtemp(muster.data())) {
            pfad = muster;
        }
    }
    ~TOrdner() {
        std::error_code f;
        std::filesystem::remove_all(pfad, f);
    }
};

void ProjektSpeichern(benchmark::State& state) {
    TOrdner ordner;
    auto g = GrossesProjekt(ordner.pfad);
    if (!Stimmig(state, *g)) {
        return;
    }
    const std::string pfad = ordner.pfad + "/gross.pbt";
    for (auto _ : state) {
        if (!g->Speichern(pfad.c_str())) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.counters["Bytes"] = double(std::filesystem::file_size(pfad));
}
BENCHMARK(ProjektSpeichern)->Unit(benchmark::kMillisecond);

void ProjektOeffnen(benchmark::State& state) {
    TOrdner ordner;
    const std::string pfad = ordner.pfad + "/gross.pbt";
    auto quelle = GrossesProjekt(ordner.pfad);
    if (!Stimmig(state, *quelle)) {
        return;
    }
    if (!quelle->Speichern(pfad.c_str())) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        TGesamtProjekt g(ordner.pfad);
        if (g.Oeffnen(pfad) != 0) {
            state.SkipWithError("open failed");
            break;
        }
        benchmark::DoNotOptimize(g.AktuellesProjekt);
    }
    state.counters["Bytes"] = double(std::filesystem::file_size(pfad));
}
BENCHMARK(ProjektOeffnen)->Unit(benchmark::kMillisecond);

// The same two without the disk: the record work alone. The writer is kept from one write to
// the next, as the project keeps its save buffer: a fresh writer per iteration grew its buffer
// from nothing every time (1 MB in some twenty steps), and what that cost depended on what the
// allocator held from the benchmarks run before: a hundred times the write alone.
void ProjektSchreibenImSpeicher(benchmark::State& state) {
    auto g = GrossesProjekt(BenchOrdner());
    TBinaerSchreiber s;
    g->Schreiben(s);
    for (auto _ : state) {
        s.Leeren();
        benchmark::DoNotOptimize(g->Schreiben(s));
    }
    state.counters["Bytes"] = double(s.Groesse());
}
BENCHMARK(ProjektSchreibenImSpeicher)->Unit(benchmark::kMillisecond);

void ProjektLesenImSpeicher(benchmark::State& state) {
    TBinaerSchreiber s;
    GrossesProjekt(BenchOrdner())->Schreiben(s);
    const std::string pfad = BenchOrdner() + "/gross.pbt";
    for (auto _ : state) {
        TBinaerLeser l(s.Daten());
        TGesamtProjekt g(BenchOrdner());
        if (g.Oeffnen(l, pfad) != 0) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(g.AktuellesProjekt);
    }
}
BENCHMARK(ProjektLesenImSpeicher)->Unit(benchmark::kMillisecond);

void Vorbereiten() {
    ViruzoTexteRegistrieren();
}

} // namespace

KV_BENCH_VORBEREITUNG(Vorbereiten);
