// The sample project's documents as a new user prints them: every document of the output menu
// and of the proofs dialog lays out pages whose project box and title carry the description's
// lines, the certificate names the issuer, the proof shows the project
// picture from the program folder, the mass take-off lists the layers' materials, and the plant
// sheets of the table-method variant print the tables' numbers.
#include "main/documents/dokumente.h"
#include "main/report/ansichten.h"
#include "main/report/layout_vorrat.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/pbauteil.h"
#include "model/fenster.h"
#include "model/massen.h"
#include "model/physics/einfachbauteil.h"
#include "model/sommer.h"
#include "model/drawings/layout_grafik.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "platform/kern/text.h"
#include "testing/seiten/berichtsfenster_werkstatt.h"
#include "testing/seiten/seiten_werkzeug.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The sample opened from a copy in the workshop's folder, its picture in the program folder.
class BeispielDokumente : public ::testing::Test {
protected:
    void SetUp() override {
        DokumenteRegistrieren();
        const std::string ordner = w.verzeichnis.Datei("beispiel");
        fs::create_directories(ordner);
        for (const char* datei : {"einfamilienhaus.pbt", "einfamilienhaus.pbe"})
            fs::copy_file(fs::path(KV_BEISPIEL_ORDNER) / datei, fs::path(ordner) / datei);
        fs::copy_file(fs::path(KV_BEISPIEL_ORDNER) / "ProjektGrafik.bmp",
                      fs::path(w.daten) / "ProjektGrafik.bmp");
        auto* g = new TGesamtProjekt(ordner);
        ASSERT_EQ(g->Oeffnen(ordner + "/einfamilienhaus.pbt"), 0);
        w.ProjektOeffnen(g);
        TIniEinstellungenGroessen::ProjektpfadSetzen(g->ProjektPfad());
        LayoutVorratVerwerfen();
    }

    // The text runs of every page of the document of a view mode over the variant at list
    // position `variante`.
    std::vector<std::string> Texte(int ansicht, int variante = 0,
                                   std::vector<TAnzeigeliste>* seiten = nullptr,
                                   const std::vector<int>& bauteile = {}) {
        TGesamtProjekt& g = *w.projekt;
        g.AktuellesProjekt = (*g.Projekte)[variante];
        w.v = g.AktuellesProjekt;
        if (ansicht == 3)
            w.v->Massenermittlung();
        TDatenWindow* f = w.Oeffnen(ansicht, TSeitentreiber::Anzahl, {}, bauteile);
        std::vector<TAnzeigeliste> listen = SeitenAufzeichnen(*f);
        w.Schliessen(f);
        std::vector<std::string> texte = SeitenTexte(listen);
        if (seiten)
            *seiten = listen;
        return texte;
    }

    TBerichtsfensterWerkstatt w;
};

// True when one text run holds the piece.
bool Enthaelt(const std::vector<std::string>& texte, const std::string& stueck) {
    for (const std::string& t : texte)
        if (t.find(stueck) != std::string::npos)
            return true;
    return false;
}

// Every document of the output menu and of the proofs dialog over the sample, with the
// description lines the Parts print in it: the project box or title block (building project,
// street, postcode and town) in all of them, the builder on the proof's cover, the cadastral
// lines in the certificate and on the plant sheets' input page, and the issuer where the
// document has an issuer block.
TEST_F(BeispielDokumente, JedesDokumentTraegtDieZeilenDerBeschreibung) {
    const TBeschreibung& b = w.projekt->Beschreibung;
    for (int z : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20})
        ASSERT_NE(b.Zeile[z][0], 0) << "Zeile " << z;
    const std::vector<int> ort = {2, 3, 4, 5};
    const std::vector<int> aussteller = {14, 15, 16, 17, 18, 19, 20};
    struct TFall {
        int ansicht;
        int variante;
        const char* titel;
        std::vector<std::vector<int>> zeilen;
    };
    const TFall faelle[] = {
        {0, 0, "Nachweis nach Energieeinsparverordnung", {ort, {8, 9, 10, 11}, aussteller}},
        {4, 0, "Klimabedingter Feuchteschutz nach DIN 4108-3", {ort, {8, 9, 10, 11}, aussteller}},
        {1, 0, "Projektdaten", {ort}},
        {3, 0, "Massenermittlung für die einzelnen Baustoffklassen", {ort}},
        {6, 0, "Gebäudehüllflächen", {ort}},
        {7, 0, "Abgrenzung zu", {ort}},
        {8, 0, "Volumenberechnung", {ort}},
        {15, 1, "Anlagenbewertung nach DIN V 4701-10", {ort, {6, 7}}},
        {16, 0, "Energiebedarfsausweis", {ort, aussteller}},
        {17, 0, "Sommerlicher Wärmeschutz nach DIN 4108-2", {ort}},
        {18, 0, "Sommerlicher Wärmeschutz nach E DIN 4108-2/A1", {ort}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE("Ansicht " + std::to_string(f.ansicht));
        const std::vector<std::string> texte = Texte(f.ansicht, f.variante);
        ASSERT_FALSE(texte.empty());
        EXPECT_TRUE(Enthaelt(texte, Utf8NachAnsi(f.titel))) << f.titel;
        for (const auto& gruppe : f.zeilen)
            for (int z : gruppe)
                EXPECT_TRUE(Enthaelt(texte, b.Zeile[z])) << "Zeile " << z << ": " << b.Zeile[z];
    }
}

// The proof prints the project picture of the program folder, the house's elevation that the
// sample's generator draws.
TEST_F(BeispielDokumente, NachweisZeigtDasProjektbild) {
    std::vector<TAnzeigeliste> seiten;
    Texte(0, 0, &seiten);
    int bilder = 0;
    for (const TAnzeigeliste& s : seiten)
        for (const TDCPrimitiv& p : s.primitive)
            if (p.art == TPrimitivArt::Bild && p.bild.Width() == 240)
                ++bilder;
    EXPECT_EQ(bilder, 1);
}

// The mass take-off lists every material of the layers.
TEST_F(BeispielDokumente, MassenermittlungNenntJedenBaustoff) {
    const std::vector<std::string> massen = Texte(3);
    ASSERT_FALSE(w.v->Massensummen->IsEmpty());
    for (const TBaustoffSumme& s : *w.v->Massensummen)
        EXPECT_TRUE(Enthaelt(massen, " " + s.Name)) << s.Name;
}

// The output menu's sheets of one component or window (data sheet, periodic heat transfer,
// temperature profile) name it, its layers and the building project, and print the values
// the model computed.
TEST_F(BeispielDokumente, DatenblaetterEinesBauteilsUndFensters) {
    TRBauteil* wand = (*w.v->Bauteile)[0];
    TRFenster* fenster = (*w.v->Fenster)[0];
    for (TEinfachBauteil* e : wand->Flaechenanteile)
        e->WaermespeicherBerechnen(24.0, wand->R_si, wand->R_se);
    TMDIClient& c = *w.client;
    TDatenWindow* blaetter[] = {
        new TBauteilDatenWindow(c, "Bauteil", wand, nullptr),
        new TPeriodenDatenWindow(c, "Perioden", wand, 11),
        new TVergleichDatenWindow(c, "Temperatur", wand, wand->Flaechenanteile[0], nullptr, nullptr,
                                  12),
        new TFensterDatenWindow(c, "Fenster", fenster, nullptr),
    };
    char u[32];
    for (TDatenWindow* f : blaetter) {
        const std::string titel = f->GetCaption();
        SCOPED_TRACE(titel);
        w.Oeffnen(f);
        const std::vector<std::string> texte = SeitenTexte(SeitenAufzeichnen(*f));
        w.Schliessen(f);
        EXPECT_TRUE(Enthaelt(texte, w.projekt->Beschreibung.Zeile[2]));
        if (titel == "Fenster") {
            EXPECT_TRUE(Enthaelt(texte, fenster->Name));
            DOR_odiruzi(u, "%3.2lf", fenster->U_w);
            EXPECT_TRUE(Enthaelt(texte, u)) << u;
            continue;
        }
        EXPECT_TRUE(Enthaelt(texte, wand->Name));
        if (titel == "Perioden") {
            // The phase shift of case I, as the sheet writes it.
            DOR_odiruzi(u, " %.1f ", wand->Flaechenanteile[0]->PhasenverschiebungI);
            EXPECT_TRUE(HatText(texte, u)) << u;
            continue;
        }
        for (const TSchicht* s : *wand->Flaechenanteile[0]->Schichten)
            EXPECT_TRUE(Enthaelt(texte, s->Name)) << s->Name;
    }
}

// The plant sheets of the table-method variant: the hot-water sheet is complete, and on the
// heating sheet only the values of the two tables that the shipped data do not hold are
// missing.
TEST_F(BeispielDokumente, AnlagenblaetterDruckenDieZahlenDerTabellen) {
    std::vector<TAnzeigeliste> seiten;
    Texte(15, 1, &seiten);
    const TProjekt& v = *w.v;
    ASSERT_EQ(v.AnlagenVerfahren, 2);
    ASSERT_GE(seiten.size(), 4u);
    int trinkwasser = 0, heizung = 0;
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        const std::vector<std::string> t = SeitenTexte(seiten, int(i) + 1);
        if (HatText(t, Utf8NachAnsi(" TRINKWASSERERWÄRMUNG")))
            trinkwasser = int(i) + 1;
        if (HatText(t, " HEIZUNG"))
            heizung = int(i) + 1;
    }
    ASSERT_GT(trinkwasser, 0);
    ASSERT_GT(heizung, 0);
    EXPECT_FALSE(Enthaelt(SeitenTexte(seiten, trinkwasser), "n. v."));
    char zahl[32];
    DOR_odiruzi(zahl, "%3.2lf", v.e_TW_g[0]);
    EXPECT_TRUE(Enthaelt(SeitenTexte(seiten, trinkwasser), zahl)) << zahl;
    // The generator's expenditure factor of C.3-4b at this area.
    const std::vector<std::string> h = SeitenTexte(seiten, heizung);
    ASSERT_TRUE(std::isfinite(v.e_H_g[0]));
    DOR_odiruzi(zahl, "%3.2lf", v.e_H_g[0]);
    EXPECT_TRUE(Enthaelt(h, zahl)) << zahl;
    // Every reason given for a missing value names one of the two missing tables.
    for (const std::string& t : SeitenTexte(seiten)) {
        // "Tabellenwert C.3-2b" or, for two tables or more, "Tabellenwerte C.3-2b, ...".
        const auto p = t.find("Tabellenwert");
        if (p != std::string::npos && p + 13 < t.size()) {
            const std::size_t a = p + (t[p + 12] == 'e' ? 14 : 13);
            const std::string tabelle = t.substr(a, 6);
            EXPECT_TRUE(tabelle == "C.3-2b" || tabelle == "C.3-2c") << t;
        }
    }
}

// The summer sheets after DIN 4108-2 and after the draft A1 show both rooms with the solar
// input value the model computed.
TEST_F(BeispielDokumente, SommerblaetterMitDenWertenDesModells) {
    for (int ansicht : {17, 18}) {
        SCOPED_TRACE("Ansicht " + std::to_string(ansicht));
        const std::vector<std::string> texte = Texte(ansicht);
        const auto* raeume = ansicht == 17 ? w.v->SWRaeume : w.v->SWRaeumeA1;
        ASSERT_EQ(raeume->GetItemsInContainer(), 2);
        for (const TSWRaum* r : *raeume) {
            EXPECT_TRUE(Enthaelt(texte, r->Name)) << r->Name;
            EXPECT_GT(r->S_vorh, 0.0);
            char zahl[32];
            DOR_odiruzi(zahl, "%4.3lf", r->S_vorh);
            EXPECT_TRUE(Enthaelt(texte, zahl)) << zahl;
        }
    }
}

// The moisture proof of the proofs dialog over every placed component: a sheet per component
// with its name, its U-value and its layers.
TEST_F(BeispielDokumente, FeuchteschutznachweisJeGewaehltesBauteil) {
    std::vector<int> nummern;
    for (const TPBauteil* p : *w.v->PBauteile)
        nummern.push_back(p->Nummer);
    ASSERT_EQ(NachweisListenart, 1); // the proofs dialog lists the placed components
    std::vector<TAnzeigeliste> seiten;
    const std::vector<std::string> texte = Texte(4, 0, &seiten, nummern);
    EXPECT_GT(seiten.size(), nummern.size());
    char u[32];
    for (const TPBauteil* p : *w.v->PBauteile) {
        SCOPED_TRACE(p->Typ->Name);
        EXPECT_TRUE(Enthaelt(texte, std::string(p->Typ->Name) + ": "));
        DOR_odiruzi(u, "%4.3lf", p->Typ->U);
        EXPECT_TRUE(Enthaelt(texte, u)) << u;
        for (const TSchicht* s : *p->Typ->Flaechenanteile[0]->Schichten)
            EXPECT_TRUE(HatText(texte, s->Name)) << s->Name;
    }
}

} // namespace
