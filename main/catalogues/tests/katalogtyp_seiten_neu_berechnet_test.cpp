// The pages of a catalogue type opened from the component catalogue show what its layers give,
// not the results stored with it in the catalogue file, which may be stale or damaged.
#include "bauteil_katalog_umgebung.h"
#include "main/documents/data_sheets/datenblatt_hilfen.h"
#include "main/documents/dokumente.h"
#include "main/report/ansichten.h"
#include "model/drawings/tests/beispielwand.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A user's outer wall with layers (after "Wand alt" in key order), its file written with results
// that no calculation gives.
TRBauteil* VerfaelschteWand() {
    TRBauteil* typ = NeuerTyp("Wand geschichtet", 2, 0, 1, 0, 0);
    typ->FlaechenanteilNeu();
    TEinfachBauteil& e = *typ->Flaechenanteile[0];
    WandRechnen(e, *typ, Beispielwand());
    EXPECT_EQ(BauteilKatalog->Einfuegen(typ), 1);
    typ->U = 9.876;
    e.U = 7.654;
    e.Theta_si = -42.5;
    e.Diffusion.m_W_T = 12.345;
    e.Diffusion.m_V = 0.001;
    for (TSchicht* s : *e.Schichten) {
        s->Theta[0] = 99.9;
        s->m_W[0] = 3.21;
    }
    EXPECT_EQ(BauteilKatalog->Speichern(2), 1);
    return typ;
}

std::string Zahl(const char* format, double wert) {
    return datenblatt::Zahl(format, wert);
}

bool Enthaelt(const std::vector<std::string>& texte, const std::string& stueck) {
    for (const std::string& t : texte) {
        if (t.find(stueck) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(KatalogtypSeiten, DatenblattZeigtNeuBerechneteWerte) {
    DatenblattTreiberRegistrieren();
    TKatalogeUmgebung u;
    VerfaelschteWand();
    // As the program starts: the catalogue read from its files.
    u.BauteilKatalogLesen();
    TRBauteil* typ = nullptr;
    for (TRBauteil* b : BauteilKatalog->Liste) {
        if (std::string(b->Name) == "Wand geschichtet") {
            typ = b;
        }
    }
    ASSERT_NE(typ, nullptr);
    ASSERT_DOUBLE_EQ(typ->U, 9.876);
    // What the layers give.
    TRBauteil richtig(*typ);
    richtig.Neuberechnen(0, 0, true);
    const TEinfachBauteil& r = *richtig.Flaechenanteile[0];
    ASSERT_GT(richtig.U, 0.3);
    ASSERT_LT(richtig.U, 1.0);

    TDateiWindow* fenster = BauteilKatalogOeffnen(u.Client());
    auto* dlg = dynamic_cast<TBauteilDateiDialog*>(fenster->Dialog);
    ASSERT_NE(dlg, nullptr);
    Verarbeiten();
    static_cast<TRadioButton*>(dlg->Steuer(IDC_BTK_HERSTELLER))->SetCheck(false);
    static_cast<TRadioButton*>(dlg->Steuer(IDC_BTK_ANWENDER))->SetCheck(true);
    dlg->DatenbankWechseln();
    ASSERT_EQ(dlg->Liste()->ZellText(1, 0), "Wand geschichtet");
    dlg->Liste()->Auswaehlen(1);
    dlg->AuswahlAktualisieren();
    dlg->Datenblatt();
    Verarbeiten();
    ASSERT_EQ(BauteilDatenWindows.size(), 1u);
    auto* blatt = dynamic_cast<TDatenWindow*>(BauteilDatenWindows[0]);
    ASSERT_NE(blatt, nullptr);

    // The window draws a computed copy of its own; the catalogue's record keeps what its file
    // holds.
    EXPECT_DOUBLE_EQ(typ->U, 9.876);
    EXPECT_DOUBLE_EQ(typ->Flaechenanteile[0]->Theta_si, -42.5);
    ASSERT_NE(blatt->RBauteil, nullptr);
    EXPECT_NE(blatt->RBauteil, typ);
    EXPECT_EQ(blatt->Katalogsatz(blatt->RBauteil), typ);
    const TEinfachBauteil& e = *blatt->RBauteil->Flaechenanteile[0];
    EXPECT_DOUBLE_EQ(blatt->RBauteil->U, richtig.U);
    EXPECT_DOUBLE_EQ(e.U, r.U);
    EXPECT_DOUBLE_EQ(e.Theta_si, r.Theta_si);
    EXPECT_DOUBLE_EQ(e.Diffusion.m_W_T, r.Diffusion.m_W_T);
    const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*blatt);
    std::vector<std::string> texte;
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        for (const std::string& t : SeitenTexte(seiten, int(i))) {
            texte.push_back(t);
        }
    }
    EXPECT_TRUE(Enthaelt(texte, Zahl("%4.3lf", richtig.U)));
    EXPECT_TRUE(Enthaelt(texte, Zahl(" U  = %4.3lf", r.U)));
    EXPECT_FALSE(Enthaelt(texte, Zahl("%4.3lf", 9.876)));
    EXPECT_FALSE(Enthaelt(texte, Zahl("%4.3lf", 7.654)));
    EXPECT_FALSE(Enthaelt(texte, Zahl("%4.3lf", 12.345)));
    EXPECT_FALSE(Enthaelt(texte, "99,9"));
    EXPECT_FALSE(Enthaelt(texte, "99.9"));

    // The other pages of a catalogue type draw a recalculated copy as well.
    struct TSeite {
        void (TBauteilDateiDialog::*befehl)();
        TRBauteil* (*gezeigt)();
    };
    const TSeite andere[] = {
        {&TBauteilDateiDialog::WaermeuebergangPeriodisch,
         [] { return dynamic_cast<TDatenWindow*>(PeriodenDatenWindows.at(0))->RBauteil; }},
        {&TBauteilDateiDialog::Temperaturverlaeufe,
         [] {
             return dynamic_cast<TDatenWindow*>(VergleichDatenWindows.at(0))->VergleichBauteil1;
         }},
        {&TBauteilDateiDialog::BauteileAusgeben,
         [] { return dynamic_cast<TDatenWindow*>(BtAusDateiWindow)->KatalogBauteile.at(0); }},
    };
    for (const TSeite& s : andere) {
        (dlg->*s.befehl)();
        Verarbeiten();
        TRBauteil* gezeigt = s.gezeigt();
        ASSERT_NE(gezeigt, nullptr);
        EXPECT_NE(gezeigt, typ);
        EXPECT_DOUBLE_EQ(gezeigt->U, richtig.U);
        EXPECT_DOUBLE_EQ(gezeigt->Flaechenanteile[0]->Theta_si, r.Theta_si);
        EXPECT_DOUBLE_EQ(typ->U, 9.876);
        EXPECT_DOUBLE_EQ(typ->Flaechenanteile[0]->Theta_si, -42.5);
    }
}
