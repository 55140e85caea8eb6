// The window editor over a project window type: its set-up, the list of placed windows with the
// sum row, the guards that keep programmatic updates from recomputing, the four U_w methods
// through the dialog's own controls, and the close protocol with its requirement questions.
#include "fenster_umgebung.h"

#include <QImage>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

TEST(FensterEditor, AufbauListeUndSummenzeile) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    auto e = FensterEditor(p.typ, 1);
    // Setting up computes nothing and marks nothing.
    EXPECT_TRUE(u.meldungen.empty());
    EXPECT_EQ(e->Geaendert, 0);
    EXPECT_EQ(e->PFenster, p.pf[0]);
    EXPECT_EQ(e->Titel(), "Fensteraufbau Holzfenster");
    EXPECT_EQ(e->Text(IDC_FE_UW), "1.19");
    // The name field ("Bezeichnung") shows the type's name, which it renames.
    EXPECT_EQ(e->Text(IDC_FE_BEZEICHNUNG), "Holzfenster");
    EXPECT_EQ(static_cast<TCheckBox*>(e->Steuer(IDC_FE_VERFAHREN1))->GetCheck(), UINT(BF_CHECKED));
    EXPECT_TRUE(e->Steuer(IDC_FE_UF)->IsWindowVisible());
    EXPECT_FALSE(e->Steuer(IDC_FE_VERGLASUNG2)->IsWindowVisible());
    EXPECT_FALSE(e->Steuer(IDC_FE_KEINE)->IsWindowVisible());

    TSftTree& l = *e->Liste();
    ASSERT_EQ(l.Zeilenzahl(), 3);
    EXPECT_EQ(l.ZellText(0, 0), p.pf[0]->Name);
    EXPECT_EQ(l.ZellText(0, 2), Ansi("Südfassade"));
    EXPECT_EQ(l.ZellText(0, 3), "2.00");
    EXPECT_EQ(l.ZellText(1, 4), "5.00");
    // Method 1: delta U = l_g psi / A.
    EXPECT_EQ(l.ZellText(0, 5), "0.12");
    EXPECT_EQ(l.ZellText(2, 0), "Summe");
    EXPECT_EQ(l.ZellText(2, 3), "5.00");
    EXPECT_EQ(l.ZellText(2, 4), "9.00");
    // The surcharges belong each to its window: the sum row adds none up.
    EXPECT_EQ(l.ZellText(1, 5), "0.10");
    EXPECT_EQ(l.ZellText(2, 5), "");
    for (int s = 0; s < kFensterSpalten; ++s) {
        TBaumZelle z;
        z.zeile = 2;
        z.spalte = s;
        ASSERT_TRUE(l.ZelleLesen(z));
        EXPECT_EQ(z.hintergrund, kFensterSummenfarbe) << s;
    }
    EXPECT_EQ(l.Auswahl(), 0);

    // The sum row cannot be chosen: the last real row is.
    l.Auswaehlen(2);
    e->ProjektfensterAuswaehlen();
    EXPECT_EQ(l.Auswahl(), 1);
    EXPECT_EQ(e->PFenster, p.pf[1]);
    EXPECT_EQ(e->PFNummer, p.pf[1]->Nummer);
    EXPECT_EQ(e->Text(IDC_FE_NEIGUNG), "90.0");
    EXPECT_EQ(e->Beschaeftigt, 0);
    EXPECT_TRUE(u.meldungen.empty());

    // Two windows of one name on one facade: their numbers tell the rows apart.
    std::strcpy(p.pf[1]->Name, p.pf[0]->Name);
    e->ProjektfensterListeFuellen();
    EXPECT_EQ(l.ZellText(0, 0), std::string(p.pf[0]->Name) + " (Nr. 1)");
    EXPECT_EQ(l.ZellText(1, 0), std::string(p.pf[0]->Name) + " (Nr. 2)");
    // Three of the sample's name: three lines, each name and facade whole in its column.
    TPFenster* dritter = p.FensterPlatzieren(1.5, 5.0);
    for (TPFenster* f : {p.pf[0], p.pf[1], dritter}) {
        std::strcpy(f->Name, "Holzfenster 3-fach WSG");
    }
    e->ProjektfensterListeFuellen();
    ASSERT_EQ(l.Zeilenzahl(), 4);
    for (int z = 0; z < 3; ++z) {
        EXPECT_EQ(l.ZellText(z, 0), "Holzfenster 3-fach WSG (Nr. " + std::to_string(z + 1) + ")");
        EXPECT_TRUE(l.ZelltextGanz(z, 0)) << z;
        EXPECT_TRUE(l.ZelltextGanz(z, 2)) << z;
    }
    p.v->PFensterLoeschen(dritter->Nummer, 0);
    std::strcpy(p.pf[0]->Name, p.pf[1]->Name);
    e->ProjektfensterListeFuellen();

    // Another method than 1 shows no delta U.
    p.typ->U_wVerfahren = 0;
    e->ProjektfensterListeFuellen();
    EXPECT_EQ(l.ZellText(0, 5), "---");
    EXPECT_EQ(l.ZellText(2, 5), "");
}

// U_w typed key by key into the field: while the field holds a value the editor refuses (25
// with 0 to 20 allowed, or nothing), the type keeps the last one taken and the list shows no
// heat losses ("--") instead of those of that value; a value taken shows them again.
TEST(FensterEditor, AbgelehnterUwZeigtKeinH_T) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    TFensterBearbeitenDialog e(nullptr, IDD_FENSTER, p.typ, nullptr);
    e.ProjektModus = 1;
    e.Create();
    e.ShowWindow(SW_SHOW);
    Verarbeiten();
    TSftTree& l = *e.Liste();
    ASSERT_EQ(l.Zeilenzahl(), 3);
    auto h_t = [&] {
        std::vector<std::string> t;
        for (int z = 0; z < 3; ++z) {
            t.push_back(l.ZellText(z, kFensterSpalteH_T));
        }
        return t;
    };
    auto gerechnet = [&] {
        char t[3][32];
        std::snprintf(t[0], sizeof t[0], "%2.1lf", p.pf[0]->H_T[0]);
        std::snprintf(t[1], sizeof t[1], "%2.1lf", p.pf[1]->H_T[0]);
        std::snprintf(t[2], sizeof t[2], "%2.1lf", p.pf[0]->H_T[0] + p.pf[1]->H_T[0]);
        return std::vector<std::string>{t[0], t[1], t[2]};
    };
    EXPECT_EQ(h_t(), gerechnet());

    // U_w typed in: the radio button, then the field emptied key by key.
    auto* knopf = static_cast<QWidget*>(e.Steuer(IDC_FE_VERFAHREN0)->GetHandle());
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(5, knopf->height() / 2));
    Verarbeiten();
    ASSERT_EQ(p.typ->U_wVerfahren, 0);
    auto* feld = static_cast<QWidget*>(e.Steuer(IDC_FE_UW)->GetHandle());
    QTest::mouseClick(feld, Qt::LeftButton);
    Verarbeiten();
    ASSERT_TRUE(e.Steuer(IDC_FE_UW)->HasFocus());
    QTest::keyClick(feld, Qt::Key_End);
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(feld, Qt::Key_Backspace);
    }
    Verarbeiten();
    EXPECT_EQ(e.Text(IDC_FE_UW), "");
    const std::vector<std::string> keine(3, "--");
    EXPECT_EQ(h_t(), keine);

    const struct {
        Qt::Key taste;
        const char* feld;
        double u_w; // the type's U_w afterwards
        bool angenommen;
    } schritte[] = {
        {Qt::Key_2, "2", 2.0, true},         {Qt::Key_5, "25", 2.0, false},
        {Qt::Key_Backspace, "2", 2.0, true}, {Qt::Key_Period, "2.", 2.0, true},
        {Qt::Key_5, "2.5", 2.5, true},
    };
    std::vector<std::string> vorher;
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.feld);
        QTest::keyClick(feld, s.taste);
        Verarbeiten();
        ASSERT_EQ(e.Text(IDC_FE_UW), s.feld);
        EXPECT_DOUBLE_EQ(p.typ->U_w, s.u_w);
        EXPECT_EQ(h_t(), s.angenommen ? gerechnet() : keine);
        if (!s.angenommen) {
            // The other columns stay.
            EXPECT_EQ(l.ZellText(2, 3), "5.00");
            EXPECT_EQ(l.ZellText(2, 0), "Summe");
            // The list scrolled to its right end, H_T in sight.
            auto* liste = static_cast<QWidget*>(l.GetHandle());
            for (auto* leiste : liste->findChildren<QScrollBar*>()) {
                if (leiste->orientation() == Qt::Horizontal) {
                    leiste->setValue(leiste->maximum());
                }
            }
            Verarbeiten();
            QImage bild = liste->grab().toImage();
            EXPECT_TRUE(bild.save(QString(KV_TEST_AUSGABE) + "/fenstereditor_uw_abgelehnt.png"));
        }
    }
    EXPECT_NE(gerechnet()[2], "--");
    e.Geaendert = 0;
}

TEST(FensterEditor, OhneProjektfensterVerborgen) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad(), 0);
    auto e = FensterEditor(p.typ, 1);
    EXPECT_EQ(e->PFenster, nullptr);
    EXPECT_TRUE(e->Steuer(IDC_FE_KEINE)->IsWindowVisible());
    EXPECT_FALSE(e->Liste()->IsWindowVisible());
    EXPECT_FALSE(e->Steuer(IDC_FE_ORIENTIERUNG)->IsWindowVisible());
    EXPECT_EQ(e->Text(IDC_FE_NEIGUNG), "90");

    // A window placed elsewhere shows up with the next refresh.
    TPFenster* neu = p.FensterPlatzieren(3.5, 6);
    e->Aktualisieren = 1;
    e->ProjektfensterAktualisieren();
    e->Aktualisieren = 0;
    EXPECT_EQ(e->PFenster, neu);
    EXPECT_TRUE(e->Liste()->IsWindowVisible());
    EXPECT_FALSE(e->Steuer(IDC_FE_KEINE)->IsWindowVisible());
    EXPECT_EQ(e->Liste()->Zeilenzahl(), 2);
    // Deleting it elsewhere hides the controls again.
    p.v->PFensterLoeschen(neu->Nummer, 0);
    e->Aktualisieren = 1;
    e->ProjektfensterAktualisieren();
    e->Aktualisieren = 0;
    EXPECT_EQ(e->PFenster, nullptr);
    EXPECT_TRUE(e->Steuer(IDC_FE_KEINE)->IsWindowVisible());
    EXPECT_TRUE(u.meldungen.empty());
    EXPECT_EQ(e->Geaendert, 0);
}

TEST(FensterEditor, KeineNeuberechnungWennBeschaeftigtOderAktualisierend) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    auto e = FensterEditor(p.typ, 1);

    // Refreshing: the value is taken and U_w computed, but nothing is marked or announced.
    e->Aktualisieren = 1;
    e->TextSetzen(IDC_FE_UF, "2.00");
    EXPECT_DOUBLE_EQ(p.typ->U_f, 2.0);
    EXPECT_NEAR(p.typ->U_w, 1.37, 1e-12);
    EXPECT_EQ(e->Geaendert, 0);
    EXPECT_TRUE(u.meldungen.empty());
    e->Aktualisieren = 0;

    // Busy: not even read.
    e->Beschaeftigt = 1;
    e->TextSetzen(IDC_FE_UF, "3.00");
    EXPECT_DOUBLE_EQ(p.typ->U_f, 2.0);
    Eingeben(*e, IDC_FE_G, "0.40");
    EXPECT_EQ(e->Geaendert, 0);
    EXPECT_TRUE(u.meldungen.empty());
    e->Beschaeftigt = 0;

    // A change of the user's: marked, recomputed, announced as a window editor's (2, 1).
    e->TextSetzen(IDC_FE_UF, "1.00");
    EXPECT_NEAR(p.typ->U_w, 1.07, 1e-12);
    EXPECT_EQ(e->Text(IDC_FE_UW), "1.07");
    EXPECT_EQ(e->Geaendert, 1);
    ASSERT_FALSE(u.meldungen.empty());
    EXPECT_EQ(u.meldungen.back(), std::make_pair(2, 1));

    // The number handler reads only the field with the focus.
    e->TextSetzen(IDC_FE_G, "0.30");
    EXPECT_DOUBLE_EQ(p.typ->g, 0.4);
    Eingeben(*e, IDC_FE_G, "0.55");
    EXPECT_DOUBLE_EQ(p.typ->g, 0.55);
    Eingeben(*e, IDC_FE_KLASSE, "2");
    EXPECT_EQ(p.typ->Fugenklasse, 2);
    // A value the field's check refuses (OK would) never reaches the type: it keeps the last
    // one taken, while the field shows what was typed.
    const double uw = p.typ->U_w;
    const struct {
        int id;
        const char* text;
    } abgelehnt[] = {{IDC_FE_KLASSE, "2.7"},
                     {IDC_FE_UW, "25"},
                     {IDC_FE_G, "1,5"},
                     {IDC_FE_NEIGUNG, "91"},
                     {IDC_FE_UW, ""}};
    for (const auto& f : abgelehnt) {
        Eingeben(*e, f.id, f.text);
        EXPECT_EQ(e->Text(f.id), f.text);
        EXPECT_EQ(p.typ->Fugenklasse, 2) << f.text;
        EXPECT_DOUBLE_EQ(p.typ->U_w, uw) << f.text;
        EXPECT_DOUBLE_EQ(p.typ->g, 0.55) << f.text;
        EXPECT_DOUBLE_EQ(p.pf[0]->Neigung, 90.0) << f.text;
    }
    e->EingabenUebernehmen();
    EXPECT_DOUBLE_EQ(p.typ->U_w, uw);
    EXPECT_DOUBLE_EQ(p.typ->g, 0.55);
    EXPECT_EQ(p.typ->Fugenklasse, 2);
    EXPECT_DOUBLE_EQ(p.pf[0]->Neigung, 90.0);
    Eingeben(*e, IDC_FE_NEIGUNG, "45");
    EXPECT_DOUBLE_EQ(p.pf[0]->Neigung, 45.0);
    EXPECT_DOUBLE_EQ(p.pf[1]->Neigung, 90.0);

    // The default psi of the glazing and frame kinds goes through the frame-and-glazing handler.
    Waehlen(*e, IDC_FE_VERGLASUNG, 3);
    Waehlen(*e, IDC_FE_RAHMENART, 1);
    EXPECT_EQ(e->Text(IDC_FE_PSI), "0.08");
    EXPECT_DOUBLE_EQ(p.typ->Psi, 0.08);
}

TEST(FensterEditor, VierUwVerfahren) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    auto e = FensterEditor(p.typ, 1);

    // Method 2 with the type's table choice: triple glazing, U_g 1.1, U_f 1.0, 30 %.
    Klicken(*e, IDC_FE_VERFAHREN2);
    EXPECT_EQ(p.typ->U_wVerfahren, 2);
    EXPECT_TRUE(e->Steuer(IDC_FE_VERGLASUNG2)->IsWindowVisible());
    EXPECT_FALSE(e->Steuer(IDC_FE_UF)->IsWindowVisible());
    auto* zeilen = static_cast<TComboBox*>(e->Steuer(IDC_FE_ZEILE));
    ASSERT_EQ(zeilen->GetCount(), 10);
    EXPECT_EQ(zeilen->GetSelIndex(), 6);
    EXPECT_DOUBLE_EQ(p.typ->U_w, 1.2);
    EXPECT_DOUBLE_EQ(p.typ->U_g, 1.1);
    Waehlen(*e, IDC_FE_SPALTE, 8);
    EXPECT_DOUBLE_EQ(p.typ->U_w, 2.9);
    // 20 %: the frame share is set and the 20 % rows are used.
    Klicken(*e, IDC_FE_20);
    EXPECT_DOUBLE_EQ(p.typ->Rahmenanteil, 20.0);
    EXPECT_EQ(e->Text(IDC_FE_RAHMENANTEIL), "20.00");
    EXPECT_DOUBLE_EQ(p.typ->U_w, 2.3);
    // Double glazing: its list and row (the type's row 11, U_g 1.1).
    Waehlen(*e, IDC_FE_VERGLASUNG2, 1);
    EXPECT_EQ(zeilen->GetCount(), 12);
    EXPECT_EQ(zeilen->GetSelIndex(), 11);
    EXPECT_DOUBLE_EQ(p.typ->U_w, 2.3);
    Waehlen(*e, IDC_FE_ZEILE, 0);
    EXPECT_EQ(p.typ->TabelleEN10077_UgZweischeiben, 0);
    EXPECT_DOUBLE_EQ(p.typ->U_g, 3.3);
    EXPECT_DOUBLE_EQ(p.typ->U_w, 4.0);

    // Back to method 1: the frame share stays at 20.
    Klicken(*e, IDC_FE_VERFAHREN1);
    EXPECT_DOUBLE_EQ(p.typ->Rahmenanteil, 20.0);
    EXPECT_NEAR(p.typ->U_w, (20 * 1.4 + 80 * 3.3) / 100, 1e-12);

    // Method 3: the DIN table with its corrections by the typed frame share.
    Klicken(*e, IDC_FE_VERFAHREN3);
    ASSERT_EQ(zeilen->GetCount(), 29);
    EXPECT_TRUE(e->Steuer(IDC_FE_RAHMENGRUPPE_TEXT)->IsWindowVisible());
    EXPECT_FALSE(e->Steuer(IDC_FE_UF_TEXT)->IsWindowVisible());
    Waehlen(*e, IDC_FE_ZEILE, 1);
    Waehlen(*e, IDC_FE_SPALTE, 4);
    EXPECT_DOUBLE_EQ(p.typ->U_g, 3.4);
    EXPECT_DOUBLE_EQ(p.typ->U_w, 4.1);
    e->TextSetzen(IDC_FE_RAHMENANTEIL, "15");
    EXPECT_NEAR(p.typ->U_w, 3.6, 1e-12);
    e->TextSetzen(IDC_FE_RAHMENANTEIL, "15.01");
    EXPECT_NEAR(p.typ->U_w, 4.1, 1e-12);
    e->TextSetzen(IDC_FE_RAHMENANTEIL, "5");
    EXPECT_NEAR(p.typ->U_w, 3.4, 1e-12);

    // Method 0 computes nothing; U_w is typed.
    Klicken(*e, IDC_FE_VERFAHREN0);
    EXPECT_EQ(p.typ->U_wVerfahren, 0);
    Eingeben(*e, IDC_FE_UW, "1.75");
    EXPECT_DOUBLE_EQ(p.typ->U_w, 1.75);
    EXPECT_EQ(u.meldungen.back(), std::make_pair(2, 1));

    // OK takes every input over; the table's U_g stays (its hidden field followed it).
    TMessageBoxProtokoll still;
    e->EingabenUebernehmen();
    EXPECT_DOUBLE_EQ(p.typ->U_g, 3.4);
    EXPECT_DOUBLE_EQ(p.typ->U_w, 1.75);
    EXPECT_DOUBLE_EQ(p.typ->Rahmenanteil, 5.0);
}

namespace {

// The variant of an extension below 30 % of an existing building: the window requirement of
// the component method applies.
void Bauteilverfahren(TProjektMitFenster& p) {
    p.v->Baumassnahme = 1;
    p.v->ArtBestandsmassnahme = 1;
    p.v->ErweiterungMin30 = 0;
    ASSERT_EQ(p.v->WelchesVerfahren(), 1);
}

} // namespace

TEST(FensterEditor, SchliessenMitAnforderungsfragen) {
    const std::string ja = Ansi("Fenster \"Holzfenster\" wurde verändert. Änderungen in "
                                "Variante 1 übernehmen?");
    struct {
        std::deque<int> antworten;
        bool schliesst;
        std::size_t fragen;
    } const faelle[] = {
        // Yes, then Yes to both windows over the limit and to the joint class.
        {{IDYES, IDYES, IDYES, IDYES}, true, 4},
        // A No to the first window stops at once.
        {{IDYES, IDNO}, false, 2},
        // The joint class refused.
        {{IDYES, IDYES, IDYES, IDNO}, false, 4},
        {{IDCANCEL}, false, 1},
    };
    for (const auto& f : faelle) {
        TEditorUmgebung u;
        TProjektMitFenster p(u.verzeichnis.Pfad());
        Bauteilverfahren(p);
        auto e = FensterEditor(p.typ, 1);
        Eingeben(*e, IDC_FE_UW, "2.50");
        ASSERT_EQ(e->Geaendert, 1);
        // What the model found: U_w above 1.7 and a joint class too low at the second window.
        p.typ->StatusU_w = 2;
        p.typ->U_wMax = 1.7;
        p.pf[1]->FugenklasseErfuellt = 0;
        ProjektGeaendert = 0;
        TMessageBoxProtokoll boxen(f.antworten);
        EXPECT_EQ(e->CanClose(), f.schliesst);
        ASSERT_EQ(boxen.Aufrufe().size(), f.fragen);
        EXPECT_EQ(boxen.Aufrufe()[0].text, ja);
        EXPECT_EQ(boxen.Aufrufe()[0].caption, Ansi("Fenster schließen"));
        if (f.fragen >= 2) {
            char erwartet[400];
            std::snprintf(erwartet, sizeof erwartet,
                          Ansi("Maximal zulässiger U-Wert : 1.70 W/m²K. Tatsächlicher U-Wert des "
                               "Fensters \"%s\": %3.2lf W/m²K. Die Anforderungen der EnEV sind "
                               "nicht erfüllt! Fensterwerte übernehmen?")
                              .c_str(),
                          p.pf[0]->Name, 2.5 + p.pf[0]->DeltaU);
            EXPECT_EQ(boxen.Aufrufe()[1].text, erwartet);
        }
        if (f.fragen == 4) {
            EXPECT_EQ(boxen.Aufrufe()[3].text,
                      Ansi("Die Anforderung an die Fugendurchlasskoeffizienten wird "
                           "überschritten!\nFenster trotzdem übernehmen?"));
        }
        EXPECT_EQ(ProjektGeaendert, f.schliesst ? 1 : 0);
        EXPECT_DOUBLE_EQ(p.typ->U_w, 2.5);
        e->Geaendert = 0;
    }
}

TEST(FensterEditor, OkOhneAnforderungSchliesstUndMarkiert) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    auto e = FensterEditor(p.typ, 1);
    Eingeben(*e, IDC_FE_G, "0.50");
    ProjektGeaendert = 0;
    TMessageBoxProtokoll boxen;
    e->CmOk();
    // The monthly method asks nothing; OK closes without the close question.
    EXPECT_TRUE(boxen.Aufrufe().empty());
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(e->Geaendert, 0);
    EXPECT_FALSE(e->IsWindow());
}

TEST(FensterEditor, NeinStelltTypUndProjektfensterWiederHer) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    auto e = FensterEditor(p.typ, 1);
    const double aVorher = p.pf[0]->A;
    Eingeben(*e, IDC_FE_UW, "2.50");
    Eingeben(*e, IDC_FE_NEIGUNG, "30");
    p.pf[0]->A_Brutto = p.pf[0]->A = 9;
    ASSERT_DOUBLE_EQ(p.pf[0]->Neigung, 30.0);
    u.meldungen.clear();
    TMessageBoxProtokoll nein({IDNO});
    EXPECT_TRUE(e->CanClose());
    EXPECT_DOUBLE_EQ(p.typ->U_w, 1.19);
    EXPECT_DOUBLE_EQ(p.pf[0]->Neigung, 90.0);
    EXPECT_DOUBLE_EQ(p.pf[0]->A, aVorher);
    EXPECT_EQ(p.typ->Verwendungen.GetItemsInContainer(), 2);
    EXPECT_EQ(p.pf[0]->Typ, p.typ);
    ASSERT_FALSE(u.meldungen.empty());
    EXPECT_EQ(u.meldungen.back(), std::make_pair(2, 1));
    EXPECT_EQ(ProjektGeaendert, 0);
}

TEST(FensterEditor, AbbruchNachBezeichnungFragt) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    auto e = FensterEditor(p.typ, 1);
    static_cast<TEdit*>(e->Steuer(IDC_FE_BEZEICHNUNG))->Eintippen("X");
    {
        // Cancel of the question: the editor stays.
        TMessageBoxProtokoll abbruch({IDCANCEL});
        e->CmCancel();
        ASSERT_EQ(abbruch.Aufrufe().size(), 1u);
        EXPECT_TRUE(e->IsWindow());
    }
    TMessageBoxProtokoll nein({IDNO});
    e->CmCancel();
    ASSERT_EQ(nein.Aufrufe().size(), 1u);
    EXPECT_FALSE(e->IsWindow());
    EXPECT_STREQ(p.typ->Bezeichnung, "IV 68");
}
