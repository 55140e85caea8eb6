// The layout settings sheet: margins between page units and centimetres, "Standardeinstellungen"
// and "Als Standard übernehmen", the files each choice writes, the logo file checked before any
// page writes, the number format, the page switches, the settings command of a report window
// with the relayout of every open window, and pictures of the pages.
#include "layout_blatt_umgebung.h"

#include "platform/qt/tastatur_haken.h"

#include <QColor>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Margins are in page units: top 42 is 0.99 cm (42 * 29.7 / 1260). ExponentLimit 100000 shows as
// exponent 5 on the number page, and the two separators give the preview "123.456,78".
const char* kSeitenIni = "[Seitenlayout]\r\nOben=42\r\nUnten=30\r\nLinks=30\r\nRechts=30\r\n"
                         "Seitenumrandung=1\r\n[Zahlendarstellung]\r\nExponentLimit=100000\r\n"
                         "sThousand=.\r\nsDecimal=,\r\n";

// Project settings live in the project folder and defaults in global.ini in the data folder; the
// tests check which of these files each choice changes.
std::string ProjektIni(const TBerichtUmgebung& u) {
    return u.projektordner + "/haus.ini";
}
std::string GlobalIni(const TBerichtUmgebung& u) {
    return u.daten + "/global.ini";
}

// No header data is passed here; katalog decides which files the sheet writes.
std::unique_ptr<TEinstellungenPropertyDialog> Blatt(bool katalog = false) {
    auto b = std::make_unique<TEinstellungenPropertyDialog>(nullptr, IDD_EINSTELLUNGEN, nullptr,
                                                            nullptr, katalog);
    b->ReiterHinzufuegen();
    return b;
}

// Replaces the field's text by typing, as the user does, and leaves the field with Tab.
void FeldUeberschreiben(TWindow& feld, const char* getippt) {
    // Ctrl+A and Delete empty the field first, so the typed keys replace its text. Tab moves the
    // focus away so the field's leave handling runs, and pumping delivers the queued events before
    // the caller checks anything.
    auto* w = static_cast<QWidget*>(feld.GetHandle());
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, getippt);
    QTest::keyClick(w, Qt::Key_Tab);
    TApplication::PumpWaitingMessages();
}

} // namespace

TEST(SeiteEinrichten, ZentimeterUndSeiteneinheiten) {
    // CmFaktorenSetzen picks the factors by orientation: upright, 891 units are 21 cm across and
    // 1260 units 29.7 cm down; turned, the two swap, as the checks after the loop show.
    CmFaktorenSetzen(false);
    EXPECT_NEAR(TSeiteEinrichtenDialog::InCm(42, true), 0.99, 1e-12);
    EXPECT_EQ(TSeiteEinrichtenDialog::InEinheiten(1.09, true), 46);
    EXPECT_NEAR(TSeiteEinrichtenDialog::InCm(891, false), 21.0, 1e-9);
    // Unchanged margins come back as they were, in both directions and formats.
    for (bool quer : {false, true}) {
        CmFaktorenSetzen(quer);
        // Every margin from 0 to 400 units must come back from cm to the same unit, in both
        // directions, even though the later checks show 50.9 units being taken as 50.
        for (int e = 0; e <= 400; ++e) {
            for (bool senkrecht : {true, false}) {
                ASSERT_EQ(TSeiteEinrichtenDialog::InEinheiten(
                              TSeiteEinrichtenDialog::InCm(e, senkrecht), senkrecht),
                          e)
                    << e << " " << quer << senkrecht;
            }
        }
    }
    CmFaktorenSetzen(true);
    EXPECT_NEAR(TSeiteEinrichtenDialog::InCm(891, true), 21.0, 1e-9);
    EXPECT_NEAR(TSeiteEinrichtenDialog::InCm(1260, false), 29.7, 1e-9);
    // The factors go back to upright so a turned page does not carry over into later tests.
    CmFaktorenSetzen(false);
}

TEST(EinstellungenBlatt, RandSchrittUndOkSchreibtProjektIni) {
    TBerichtUmgebung u(kSeitenIni);
    CmFaktorenSetzen(false);
    auto b = Blatt();
    const int r = BlattAusfuehren(*b, [&] {
        TSeiteEinrichtenDialog& s = *b->Seite;
        ASSERT_TRUE(s.IsWindow());
        // The field shows one decimal, " 1.0", while its value stays 0.99; VK_UP adds 0.1 cm,
        // giving 1.09 cm, which is saved as 46 units (1.09 * 1260 / 29.7 = 46.2).
        EXPECT_EQ(s.Raender[0]->GetTextString(), " 1.0");
        EXPECT_NEAR(s.Raender[0]->GetValue(), 0.99, 1e-12);
        Taste(*s.Raender[0], VK_UP);
        EXPECT_NEAR(s.Raender[0]->GetValue(), 1.09, 1e-12);
        // A typed margin is what is saved.
        s.Raender[3]->SetText("1.2");
        b->CmOk();
    });
    EXPECT_EQ(r, IDOK);
    TBtSeitenGroessen g;
    g.Lesen(false, true);
    EXPECT_EQ(g.Oben, 46);
    EXPECT_EQ(g.Unten, 30);
    EXPECT_EQ(g.Links, 30);
    EXPECT_EQ(g.Rechts, 50); // 1.2 cm across: 1.2 * 891 / 21 = 50.9
    // OK writes only the project file; global.ini keeps its 42.
    EXPECT_EQ(IniWert(GlobalIni(u), "Seitenlayout", "Oben"), "42");
}

// A margin beyond its range typed with a decimal comma, key by key: the field keeps the text as
// typed when Tab leaves it, and OK is refused with a message that names the field, its range
// and the text as typed; the sheet stays open and nothing is written. A margin within the range
// typed the same way is saved.
TEST(EinstellungenBlatt, RandAusserhalbNenntFeldUndGetipptenText) {
    // Top and bottom take 0 to 4.9 cm, left and right 0 to 2.1 cm; the message keeps the decimal
    // comma as typed, and for "1+1,5" it adds the evaluated sum after the typed text.
    struct TFall {
        int feld;
        const char* getippt;
        const char* meldung; // UTF-8; null: taken
        int einheiten;       // saved, when taken
    } const faelle[] = {
        {2, "2,5",
         "Seitenrand links in cm: Wert ist nicht im Bereich zwischen\n\n0 und 2,1\n\nEingegeben: "
         "2,5",
         0},
        {0, "5,5",
         "Seitenrand oben in cm: Wert ist nicht im Bereich zwischen\n\n0 und 4,9\n\nEingegeben: "
         "5,5",
         0},
        {3, "1+1,5",
         "Seitenrand rechts in cm: Wert ist nicht im Bereich zwischen\n\n0 und 2,1\n\nEingegeben: "
         "1+1,5 = 2,5",
         0},
        {1, "-0,5",
         "Seitenrand unten in cm: Wert ist nicht im Bereich zwischen\n\n0 und 4,9\n\nEingegeben: "
         "-0,5",
         0},
        {2, "1,5", nullptr, 63}, // 1.5 cm across: 1.5 * 891 / 21 = 63.6
    };
    const char* const keys[4] = {"Oben", "Unten", "Links", "Rechts"};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        // Each case gets a fresh environment, so a file written by the accepted case cannot leak
        // into the refused ones.
        TBerichtUmgebung u(kSeitenIni);
        CmFaktorenSetzen(false);
        TMeldungen m;
        auto b = Blatt();
        const int r = BlattAusfuehren(*b, [&] {
            TSeiteEinrichtenDialog& s = *b->Seite;
            ASSERT_TRUE(s.IsWindow());
            FeldUeberschreiben(*s.Raender[f.feld], f.getippt);
            if (f.meldung) {
                // Left with Tab, the refused text stays as typed.
                EXPECT_EQ(s.Raender[f.feld]->GetTextString(), f.getippt);
            }
            // The real OK button is clicked rather than CmOk, so the refusal comes through the
            // button's own path.
            auto* ok = static_cast<QWidget*>(b->ChildWithId(IDOK)->GetHandle());
            QTest::mouseClick(ok, Qt::LeftButton);
            TApplication::PumpWaitingMessages();
            if (f.meldung) {
                ASSERT_EQ(m.liste.size(), 1u);
                EXPECT_EQ(AnsiNachUtf8(m.liste[0].text), f.meldung);
                EXPECT_TRUE(b->IsWindow());
                // This is checked while the sheet is still open: a refused OK must write nothing
                // even before the user cancels.
                EXPECT_FALSE(std::filesystem::exists(ProjektIni(u)));
                b->CmCancel();
            } else {
                EXPECT_TRUE(m.liste.empty());
            }
        });
        EXPECT_EQ(r, f.meldung ? IDCANCEL : IDOK);
        if (f.meldung) {
            EXPECT_FALSE(std::filesystem::exists(ProjektIni(u)));
        } else {
            EXPECT_EQ(IniWert(ProjektIni(u), "Seitenlayout", keys[f.feld]),
                      std::to_string(f.einheiten));
        }
    }
}

// The whole-number fields of the sheet name themselves in a refusal too, with the text as typed.
TEST(EinstellungenBlatt, GanzzahlfelderNennenSichInDerAblehnung) {
    // The pen width accepts 1 to 8 and the exponent 4 to 8; a sum like "4+5" is reported with its
    // result, as in the margin fields.
    struct TFall {
        int reiter;
        const char* getippt;
        const char* meldung; // UTF-8
    } const faelle[] = {
        {kReiterRahmen, "9",
         "Stiftdicke: Wert ist nicht im Bereich zwischen\n\n1 und 8\n\nEingegeben: 9"},
        {kReiterRahmen, "4+5",
         "Stiftdicke: Wert ist nicht im Bereich zwischen\n\n1 und 8\n\nEingegeben: 4+5 = 9"},
        {kReiterZahlen, "3",
         "Exponent: Wert ist nicht im Bereich zwischen\n\n4 und 8\n\nEingegeben: 3"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        TBerichtUmgebung u(kSeitenIni);
        TMeldungen m;
        auto b = Blatt();
        const int r = BlattAusfuehren(*b, [&] {
            b->SelectTab(f.reiter);
            // Pumping after SelectTab lets the chosen page come up before its field is typed into.
            TApplication::PumpWaitingMessages();
            // Both fields are cast to TEdit so one code path can type into and read either of
            // them.
            TEdit* edit = f.reiter == kReiterRahmen ? static_cast<TEdit*>(b->Rahmen->Dicke)
                                                    : static_cast<TEdit*>(b->Zahlen->Exponent);
            FeldUeberschreiben(*edit, f.getippt);
            EXPECT_EQ(edit->GetTextString(), f.getippt);
            QTest::mouseClick(static_cast<QWidget*>(b->ChildWithId(IDOK)->GetHandle()),
                              Qt::LeftButton);
            TApplication::PumpWaitingMessages();
            ASSERT_EQ(m.liste.size(), 1u);
            EXPECT_EQ(AnsiNachUtf8(m.liste[0].text), f.meldung);
            EXPECT_TRUE(b->IsWindow());
            b->CmCancel();
        });
        EXPECT_EQ(r, IDCANCEL);
        EXPECT_FALSE(std::filesystem::exists(ProjektIni(u)));
    }
}

TEST(EinstellungenBlatt, StandardeinstellungenMitAbbruchUndMitOk) {
    TBerichtUmgebung u(kSeitenIni);
    CmFaktorenSetzen(false);
    // With Oben=10 in the project file, the sheet opens at 10 * 29.7 / 1260 = 0.236 cm instead of
    // the global 0.99.
    TextAlsDatei(ProjektIni(u), "[Seitenlayout]\r\nOben=10\r\n");
    const std::string vorher = DateiAlsText(ProjektIni(u));
    {
        auto b = Blatt();
        BlattAusfuehren(*b, [&] {
            EXPECT_NEAR(b->Seite->Raender[0]->GetValue(), 10 * 29.7 / 1260, 1e-12);
            // Command 102 puts the global 0.99 back into the field, yet after Cancel the project
            // file must be byte for byte as before.
            b->SendMessage(WM_COMMAND, 102, 0);
            EXPECT_NEAR(b->Seite->Raender[0]->GetValue(), 0.99, 1e-12);
            b->CmCancel();
        });
    }
    EXPECT_EQ(DateiAlsText(ProjektIni(u)), vorher);
    {
        auto b = Blatt();
        EXPECT_EQ(BlattAusfuehren(*b,
                                  [&] {
                                      // CmStandardeinstellungen followed by OK writes the global
                                      // 42 into the project file.
                                      b->CmStandardeinstellungen();
                                      b->CmOk();
                                  }),
                  IDOK);
    }
    EXPECT_EQ(IniWert(ProjektIni(u), "Seitenlayout", "Oben"), "42");
}

TEST(EinstellungenBlatt, AlsStandardSchreibtBeideDateien) {
    // The project case writes the project ini and the catalogue case writes datei.ini; either way
    // global.ini is written too, and the other file is never created.
    for (bool katalog : {false, true}) {
        SCOPED_TRACE(katalog);
        TBerichtUmgebung u(kSeitenIni);
        auto b = Blatt(katalog);
        BlattAusfuehren(*b, [&] {
            // The click turns the border off, so the 1 from the ini becomes 0 and marks every file
            // that was written. After command 101 and OK, every page of the sheet reports
            // AlsStandard.
            b->Seite->Umrandung->Click();
            b->SendMessage(WM_COMMAND, 101, 0);
            b->CmOk();
        });
        for (int i = 0; i < TEinstellungenPropertyDialog::kSeiten; ++i) {
            EXPECT_TRUE(b->Seiten(i)->AlsStandard);
        }
        const std::string eigene = katalog ? u.daten + "/datei.ini" : ProjektIni(u);
        const std::string andere = katalog ? ProjektIni(u) : u.daten + "/datei.ini";
        EXPECT_EQ(IniWert(GlobalIni(u), "Seitenlayout", "Seitenumrandung"), "0");
        EXPECT_EQ(IniWert(eigene, "Seitenlayout", "Seitenumrandung"), "0");
        EXPECT_FALSE(std::filesystem::exists(andere));
    }
}

TEST(EinstellungenBlatt, FehlendeLogoDateiLaesstAlleDateienUnberuehrt) {
    TBerichtUmgebung u(kSeitenIni);
    TMeldungen m;
    auto b = Blatt();
    const int r = BlattAusfuehren(*b, [&] {
        // A margin is changed on another page first, so the later checks show that the missing
        // logo stops OK before any page writes.
        Taste(*b->Seite->Raender[0], VK_UP);
        b->SelectTab(kReiterLogo);
        TLogoEinstellungenDialog& l = *b->Logo;
        ASSERT_TRUE(l.IsWindow());
        EXPECT_FALSE(l.Datei->IsWindowEnabled());
        l.Einbinden->Click();
        EXPECT_TRUE(l.Datei->IsWindowEnabled());
        EXPECT_EQ(l.AlleSeiten->GetCheck(), UINT(BF_CHECKED));
        l.Datei->SetText((u.daten + "/fehlt.bmp").c_str());
        b->CmOk();
        EXPECT_TRUE(b->IsWindow()); // stays open
        ASSERT_EQ(m.liste.size(), 1u);
        EXPECT_EQ(m.liste[0].text, "Logo-Datei nicht gefunden");
        EXPECT_EQ(m.liste[0].caption, "Fehler");
        EXPECT_FALSE(std::filesystem::exists(ProjektIni(u)));
        b->CmCancel();
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_FALSE(std::filesystem::exists(ProjektIni(u)));
    // global.ini must still hold exactly the text it was created with.
    EXPECT_EQ(DateiAlsText(GlobalIni(u)), kSeitenIni);

    // An existing file is taken; switched off later, the name stays.
    const std::string bild = u.daten + "/logo.bmp";
    // The picture file only has to exist for OK to accept it.
    TextAlsDatei(bild, "BM");
    // Assigning a new sheet to b destroys the one before it.
    b = Blatt();
    BlattAusfuehren(*b, [&] {
        b->SelectTab(kReiterLogo);
        b->Logo->Einbinden->Click();
        b->Logo->Datei->SetText(bild.c_str());
        b->Logo->Zentriert->Click();
        b->CmOk();
    });
    EXPECT_EQ(IniWert(ProjektIni(u), "Logo", "LogoInclude"), "1");
    // Orientierung 1 is what choosing Zentriert saves.
    EXPECT_EQ(IniWert(ProjektIni(u), "Logo", "Orientierung"), "1");
    EXPECT_EQ(IniWert(ProjektIni(u), "Logo", "LogoFilename"), bild);
    b = Blatt();
    BlattAusfuehren(*b, [&] {
        b->SelectTab(kReiterLogo);
        EXPECT_EQ(b->Logo->Datei->GetTextString(), bild);
        // A second click on Einbinden switches the logo off; the file name is still written.
        b->Logo->Einbinden->Click();
        b->CmOk();
    });
    EXPECT_EQ(IniWert(ProjektIni(u), "Logo", "LogoInclude"), "0");
    EXPECT_EQ(IniWert(ProjektIni(u), "Logo", "LogoFilename"), bild);
}

TEST(EinstellungenBlatt, ZahlenformatExponentUndTrennzeichen) {
    TBerichtUmgebung u(kSeitenIni);
    auto b = Blatt();
    BlattAusfuehren(*b, [&] {
        b->SelectTab(kReiterZahlen);
        TZahlenFormatDialog& z = *b->Zahlen;
        // The exponent field shows the power of ten of ExponentLimit: 100000 is 5, VK_UP makes it
        // 6, and that is saved as 1000000. Changing the separators updates the preview at once.
        EXPECT_EQ(z.Exponent->GetTextString(), "5");
        EXPECT_EQ(z.Vorschau->GetTextString(), "123.456,78");
        Taste(*z.Exponent, VK_UP);
        z.Dezimal->SetText(".");
        z.Tausender->SetText("'");
        EXPECT_EQ(z.Vorschau->GetTextString(), "123'456.78");
        b->CmOk();
    });
    EXPECT_EQ(IniWert(ProjektIni(u), "Zahlendarstellung", "ExponentLimit"), "1000000");
    EXPECT_EQ(IniWert(ProjektIni(u), "Zahlendarstellung", "sDecimal"), ".");
    EXPECT_EQ(IniWert(ProjektIni(u), "Zahlendarstellung", "sThousand"), "'");
}

TEST(EinstellungenBlatt, SchalterDerDatenblaetter) {
    TBerichtUmgebung u("[Seitenlayout]\r\nSchichtgrafik=1\r\nFeuchte-Daten=0\r\n"
                       "Glasergrafik=1\r\nGlaserformeln=1\r\n");
    auto b = Blatt();
    BlattAusfuehren(*b, [&] {
        TSeiteEinrichtenDialog& s = *b->Seite;
        // With FeuchteDaten 0 the glazing boxes are disabled and shown unchecked while their
        // fields keep their values, so switching Feuchte on brings the ticks back; switching
        // Schichtgrafik off disables the three dependent boxes and also clears their fields.
        ASSERT_EQ(s.Seite.FeuchteDaten, 0);
        EXPECT_TRUE(s.Temperaturgrafik->IsWindowEnabled());
        EXPECT_FALSE(s.Glasergrafik->IsWindowEnabled());
        EXPECT_FALSE(s.Glaserformeln->IsWindowEnabled());
        EXPECT_EQ(s.Glasergrafik->GetCheck(), UINT(BF_UNCHECKED));
        EXPECT_EQ(s.Seite.Glasergrafik, 1); // the field keeps its value
        s.Feuchte->Click();
        EXPECT_TRUE(s.Glasergrafik->IsWindowEnabled());
        EXPECT_EQ(s.Glaserformeln->GetCheck(), UINT(BF_CHECKED));
        s.Schichtgrafik->Click();
        for (TCheckBox* c : {s.Temperaturgrafik, s.Glasergrafik, s.Glaserformeln}) {
            EXPECT_FALSE(c->IsWindowEnabled());
            EXPECT_EQ(c->GetCheck(), UINT(BF_UNCHECKED));
        }
        EXPECT_EQ(s.Seite.Schichtgrafik, 0);
        EXPECT_EQ(s.Seite.Glaserformeln, 0);
        b->CmCancel();
    });
}

TEST(EinstellungenBlatt, BefehlDesBerichtsfenstersLegtAlleFensterNeuAus) {
    TBerichtUmgebung u(kSeitenIni);
    TStubTreiber stub{5, 400};
    // Both windows are laid out through the stub driver registered for Massenermittlung, so no
    // real report is needed to count layout runs.
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, stub.Funktion());
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    auto* g = u.Oeffnen(new TMassenDatenWindow(*u.client, "Zweites", 3));
    ASSERT_EQ(f->Layout.SeitenGroessen.Oben, 42);
    const int laeufeF = f->Layoutlaeufe, laeufeG = g->Layoutlaeufe;
    bool gesehen = false;
    // The hook runs for every modal dialog but handles only the settings sheet: it pumps so the
    // sheet is up, raises the top margin by 1 cm with VK_PRIOR and confirms. The old hook is put
    // back right after the command.
    TModalHaken alt = SetModalHaken([&](TDialog& d) {
        if (d.GetResId() != IDD_EINSTELLUNGEN) {
            return;
        }
        gesehen = true;
        auto& b = static_cast<TEinstellungenPropertyDialog&>(d);
        TApplication::PumpWaitingMessages();
        Taste(*b.Seite->Raender[0], VK_PRIOR); // + 1 cm
        b.CmOk();
    });
    f->SendMessage(WM_COMMAND, CM_EINSTELLUNGEN, 0);
    SetModalHaken(alt);
    // Verarbeiten lets pending work run, including the relayout of every open window.
    Verarbeiten();
    ASSERT_TRUE(gesehen);
    // 0.99 + 1.0 = 1.99 cm gives 1.99 * 1260 / 29.7 = 84.4, so 84 units are expected in the file
    // and in both windows' layouts, and each window must have run at least one more layout.
    const int oben = TSeiteEinrichtenDialog::InEinheiten(0.99 + 1.0, true);
    EXPECT_EQ(IniWert(ProjektIni(u), "Seitenlayout", "Oben"), std::to_string(oben));
    EXPECT_GT(f->Layoutlaeufe, laeufeF);
    EXPECT_GT(g->Layoutlaeufe, laeufeG);
    EXPECT_EQ(f->Layout.SeitenGroessen.Oben, oben);
    EXPECT_EQ(g->Layout.SeitenGroessen.Oben, oben);
    u.Schliessen(f);
    u.Schliessen(g);
}

TEST(EinstellungenBild, JedeSeiteAlsPng) {
    TBerichtUmgebung u(kSeitenIni);
    // The pictures go to a folder under KV_TEST_AUSGABE; the eight names follow tabs 0 to 7 in the
    // order SelectTab uses.
    const std::string ordner = std::string(KV_TEST_AUSGABE) + "/einstellungen";
    std::filesystem::create_directories(ordner);
    const char* namen[] = {"seite_einrichten", "rahmen", "kopfzeile",   "logo", "text",
                           "unterlegung",      "grafik", "zahlenformat"};
    auto b = Blatt();
    BlattAusfuehren(*b, [&] {
        for (int i = 0; i < 8; ++i) {
            b->SelectTab(i);
            // Pumping after each switch lets the page paint before it is captured.
            TApplication::PumpWaitingMessages();
            EXPECT_TRUE(FensterAlsPNG(*b, ordner + "/" + namen[i] + ".png")) << namen[i];
        }
        // The logo page without a logo: its five radio buttons are disabled, their labels
        // greyed and still set off from the grey face of the page.
        b->SelectTab(kReiterLogo);
        TLogoEinstellungenDialog& l = *b->Logo;
        // The sheet opens without a logo, which is what disables the radio buttons checked below.
        ASSERT_NE(l.Einbinden->GetCheck(), BF_CHECKED);
        for (TRadioButton* r : {l.ErsteSeite, l.AlleSeiten, l.Links, l.Zentriert, l.Rechts}) {
            auto* w = static_cast<QWidget*>(r->GetHandle());
            EXPECT_FALSE(w->isEnabled());
            const QColor text = w->palette().color(QPalette::Disabled, QPalette::WindowText);
            const QColor aktiv = w->palette().color(QPalette::Active, QPalette::WindowText);
            EXPECT_NE(text, aktiv) << "greyed";
            // The disabled text colour must differ from the active one and sit at least 48
            // lightness below the page face at 192.
            EXPECT_GE(192 - text.lightness(), 48) << "readable on the page's face (192)";
        }
        b->CmCancel();
    });
}
