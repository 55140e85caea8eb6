// The direct value dialogs: U and R kept in step in dialog 18, the editor's direct U-value
// through it, and Delta H_T,FH of a placed component through dialog 5.
#include "dialog_skript.h"
#include "editor_umgebung.h"
#include "main/editors/direktwerte.h"
#include "platform/kern/text.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(LambdaDialog, UUndRGekoppelt) {
    TEditorUmgebung u;
    struct Fall {
        int feld;
        const char* eingabe;
        int anderes;
        const char* erwartet;
    } const faelle[] = {
        {IDC_LD_U, "0.5", IDC_LD_R, "1.830"},  {IDC_LD_R, "1.830", IDC_LD_U, "0.500"},
        {IDC_LD_U, "10", IDC_LD_R, "0.000"},   {IDC_LD_U, "0", IDC_LD_R, "9.990"},
        {IDC_LD_R, "-0.5", IDC_LD_U, "9.990"},
    };
    for (const Fall& f : faelle) {
        TLambdaStruct s{};
        s.UWahl = 1;
        std::strcpy(s.U, "1.000");
        std::strcpy(s.R, "0.830");
        TDialogSkript skript;
        std::string gezeigt;
        skript.skripte[IDD_LAMBDA] = [&](TDialog& d) {
            EditVon(d, f.feld)->SetText(f.eingabe);
            gezeigt = EditVon(d, f.anderes)->GetTextString();
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        };
        TLambdaDialog dlg(nullptr, IDD_LAMBDA, &s, 0.13, 0.04);
        EXPECT_EQ(dlg.Execute(), IDCANCEL);
        EXPECT_EQ(gezeigt, f.erwartet) << f.eingabe;
        // Abbruch leaves the record as it was.
        EXPECT_STREQ(s.U, "1.000");
    }
}

TEST(LambdaDialog, NurEinFeldEditierbarUndRahmenwerte) {
    TEditorUmgebung u;
    TUWertDirektDaten d;
    d.U = 0.5;
    d.Flaechenmasse = 120;
    d.R_si = 0.13;
    d.R_se = 0.04;
    TLambdaStruct s;
    LambdaDatenFuellen(d, s);
    EXPECT_STREQ(s.U, "0.500");
    EXPECT_STREQ(s.R, "1.830");
    EXPECT_STREQ(s.Flaechenmasse, "120.00");
    TDialogSkript skript;
    skript.skripte[IDD_LAMBDA] = [](TDialog& dlg) {
        EXPECT_EQ(static_cast<TStatic*>(dlg.ChildWithId(IDC_LD_RSI))->GetTextString(), "0.130");
        EXPECT_EQ(static_cast<TStatic*>(dlg.ChildWithId(IDC_LD_RSE))->GetTextString(), "0.040");
        Klicken(dlg, IDC_LD_RWAHL);
        EditVon(dlg, IDC_LD_R)->SetText("3.830");
        Ok(dlg);
    };
    EXPECT_TRUE(UWertDirektDialog(nullptr, d));
    EXPECT_NEAR(d.U, 0.25, 1e-9);
    EXPECT_DOUBLE_EQ(d.Flaechenmasse, 120);
}

TEST(LambdaDialog, EditorNimmtDenDirektenWert) {
    TEditorUmgebung u;
    std::unique_ptr<TRBauteil> typ(Testwand());
    TBauteilDialog editor(nullptr, IDD_BAUTEIL, typ.get(), 0, nullptr);
    editor.Create();
    TDialogSkript skript;
    skript.skripte[IDD_LAMBDA] = [](TDialog& dlg) {
        EditVon(dlg, IDC_LD_U)->SetText("0.4");
        Ok(dlg);
    };
    editor.UWertDirektEingeben();
    EXPECT_EQ(skript.geoeffnet, std::vector<int>{IDD_LAMBDA});
    EXPECT_DOUBLE_EQ(editor.Bereich->U, 0.4);
    EXPECT_EQ(editor.Bereich->OhneSchichten, 1);
}

TEST(HTFHDialog, WertInBeideErgebnissaetze) {
    TEditorUmgebung u;
    TProjektMitWand p(u.verzeichnis.Pfad());
    p.pb[0]->H_TZusatz[0] = 2.25;
    TBauteilDialog editor(nullptr, IDD_BAUTEIL, p.wand, 0, p.pb[0]);
    editor.ProjektBauteil = 1;
    editor.Create();
    TDialogSkript skript;
    std::string vorgabe;
    skript.skripte[IDD_HTFH] = [&](TDialog& dlg) {
        vorgabe = EditVon(dlg, IDC_HT_WERT)->GetTextString();
        EditVon(dlg, IDC_HT_WERT)->SetText("12.5");
        Ok(dlg);
    };
    editor.FlaechenheizungEingeben();
    EXPECT_EQ(vorgabe, "2.2");
    EXPECT_DOUBLE_EQ(p.pb[0]->H_TZusatz[0], 12.5);
    EXPECT_DOUBLE_EQ(p.pb[0]->H_TZusatz[1], 12.5);
    EXPECT_EQ(u.meldungen.back(), std::make_pair(2, 0));

    // Values outside 0 to 10000 keep the dialog open; it then ends cancelled.
    TMessageBoxProtokoll boxen;
    skript.skripte[IDD_HTFH] = [](TDialog& dlg) {
        EditVon(dlg, IDC_HT_WERT)->SetText("20000");
        Ok(dlg);
    };
    editor.FlaechenheizungEingeben();
    EXPECT_DOUBLE_EQ(p.pb[0]->H_TZusatz[0], 12.5);
    EXPECT_EQ(boxen.Aufrufe().size(), 1u);
}

// Bad input in the U-value edit of the direct value dialog: each is refused with its message
// and the section keeps its U-value, or taken with its meaning. A U-value of 0 would let the
// section lose no heat at all.
TEST(LambdaDialog, UnzulaessigeUWerteWerdenAbgelehnt) {
    TEditorUmgebung u;
    struct Fall {
        const char* eingabe;
        bool angenommen;
        double u;            // the value taken
        const char* meldung; // the message of a refusal (start of its text)
    } const faelle[] = {
        {"0", false, 0, "Der U-Wert muss größer als 0 sein!"},
        {"0.000", false, 0, "Der U-Wert muss größer als 0 sein!"},
        {"", false, 0, nullptr},
        {"-0.5", false, 0, nullptr},
        {"1e308", false, 0, nullptr},
        {"abc", false, 0, nullptr},
        {"0.35", true, 0.35, nullptr},
    };
    for (const Fall& f : faelle) {
        TUWertDirektDaten d;
        d.U = 0.5;
        d.R_si = 0.13;
        d.R_se = 0.04;
        TDialogSkript skript;
        TMessageBoxProtokoll boxen;
        std::string danach;
        skript.skripte[IDD_LAMBDA] = [&](TDialog& dlg) {
            EditVon(dlg, IDC_LD_U)->SetText(f.eingabe);
            Ok(dlg);
            TApplication::PumpWaitingMessages();
            danach = EditVon(dlg, IDC_LD_U)->GetTextString();
        };
        const bool ok = UWertDirektDialog(nullptr, d);
        EXPECT_EQ(ok, f.angenommen) << f.eingabe;
        if (f.angenommen) {
            EXPECT_NEAR(d.U, f.u, 1e-12) << f.eingabe;
            EXPECT_TRUE(boxen.Aufrufe().empty()) << f.eingabe;
        } else {
            EXPECT_DOUBLE_EQ(d.U, 0.5) << f.eingabe;
            ASSERT_EQ(boxen.Aufrufe().size(), 1u) << f.eingabe;
            if (f.meldung) {
                EXPECT_EQ(boxen.Aufrufe()[0].text.rfind(Utf8NachAnsi(f.meldung), 0), 0u)
                    << boxen.Aufrufe()[0].text;
                EXPECT_EQ(boxen.Aufrufe()[0].caption, Utf8NachAnsi("Eingabe-Prüfung"));
            }
        }
    }
}

// The same typed as the user does: a 0 typed over the value and a click on OK.
TEST(LambdaDialog, EineGetippteNullWirdAbgelehnt) {
    TEditorUmgebung u;
    TUWertDirektDaten d;
    d.U = 0.5;
    d.R_si = 0.13;
    d.R_se = 0.04;
    TDialogSkript skript;
    TMessageBoxProtokoll boxen;
    bool offen = false;
    skript.skripte[IDD_LAMBDA] = [&](TDialog& dlg) {
        TEdit* e = EditVon(dlg, IDC_LD_U);
        e->SetFocus();
        e->SetSelection(0, -1);
        BildschirmEingabe(*e, WM_KEYDOWN, '0');
        BildschirmEingabe(*e, WM_KEYUP, '0');
        EXPECT_EQ(e->GetTextString(), "0");
        TWindow* ok = dlg.ChildWithId(IDOK);
        const TPoint mitte(ok->GetClientRect().Width() / 2, ok->GetClientRect().Height() / 2);
        BildschirmEingabe(*ok, WM_LBUTTONDOWN, MK_LBUTTON, mitte);
        BildschirmEingabe(*ok, WM_LBUTTONUP, 0, mitte);
        TApplication::PumpWaitingMessages();
        offen = dlg.IsWindowVisible();
    };
    EXPECT_FALSE(UWertDirektDialog(nullptr, d));
    EXPECT_TRUE(offen);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text,
              Utf8NachAnsi("Der U-Wert muss größer als 0 sein!\nSetzen Sie den korrekten U-Wert "
                           "ein!"));
    EXPECT_DOUBLE_EQ(d.U, 0.5);
}

// U typed key by key as a consultant types it, then a mouse click on OK: a value that cannot
// be stored is refused naming the field, the text as typed and its value with a decimal comma;
// the field keeps what was typed and R never shows "inf". R shown from U is no input and
// refuses nothing; R typed by the user is checked and named.
TEST(LambdaDialog, GetippteWerteUndWahrheitsgemaesseMeldungen) {
    TEditorUmgebung u;
    const struct {
        bool rWahl;          // R typed instead of U
        const char* text;    // typed
        const char* anderes; // the other field while the text stands
        bool angenommen;
        double uWert;        // the U taken
        const char* meldung; // the refusal, UTF-8
    } faelle[] = {
        {false, "10^(-320)", "", false, 0,
         "U: Wert ist nicht im Bereich zwischen\n\n0 und 20\n\nEingegeben: 10^(-320) = "
         "9,99988867e-321 (zu nahe an 0, um damit zu rechnen)"},
        {false, "1/100000", "99999.830", true, 0.00001, nullptr},
        {false, "1,5*0,2", "3.163", true, 0.3, nullptr},
        {false, "25", "0.000", false, 0,
         "U: Wert ist nicht im Bereich zwischen\n\n0 und 20\n\nEingegeben: 25"},
        {true, "1000", "0.001", false, 0,
         "R: Wert ist nicht im Bereich zwischen\n\n0 und 999\n\nEingegeben: 1000"},
        {true, "1,83", "0.500", true, 0.5, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        TUWertDirektDaten d;
        d.U = 0.5;
        d.R_si = 0.13;
        d.R_se = 0.04;
        TDialogSkript skript;
        TMessageBoxProtokoll boxen;
        std::string getippt, anderes, danach;
        skript.skripte[IDD_LAMBDA] = [&](TDialog& dlg) {
            if (f.rWahl) {
                // On the button's circle: a radio button takes clicks on its circle and label only.
                auto* radio = static_cast<QWidget*>(dlg.ChildWithId(IDC_LD_RWAHL)->GetHandle());
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, radio->height() / 2));
            }
            TEdit* feld = EditVon(dlg, f.rWahl ? IDC_LD_R : IDC_LD_U);
            auto* w = static_cast<QWidget*>(feld->GetHandle());
            w->setFocus();
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w, f.text);
            getippt = feld->GetTextString();
            anderes = EditVon(dlg, f.rWahl ? IDC_LD_U : IDC_LD_R)->GetTextString();
            QTest::mouseClick(static_cast<QWidget*>(dlg.ChildWithId(IDOK)->GetHandle()),
                              Qt::LeftButton);
            TApplication::PumpWaitingMessages();
            if (dlg.IsWindow()) {
                danach = feld->GetTextString();
                Klicken(dlg, IDCANCEL);
            }
        };
        EXPECT_EQ(UWertDirektDialog(nullptr, d), f.angenommen);
        EXPECT_EQ(getippt, f.text);
        EXPECT_EQ(anderes, f.anderes);
        if (f.angenommen) {
            EXPECT_NEAR(d.U, f.uWert, 1e-12);
            EXPECT_TRUE(boxen.Aufrufe().empty());
        } else {
            EXPECT_DOUBLE_EQ(d.U, 0.5);
            EXPECT_EQ(danach, f.text);
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text), f.meldung);
        }
    }
}
