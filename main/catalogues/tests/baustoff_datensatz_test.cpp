// The material record dialogs: the hatch pattern entry and its stored number, the s_d toggle
// that stores zeros, the thickness formats, a system material's lambda from R, the air layers,
// the transparent-insulation fields, read-only mode down to the further data, the description
// pieces, and pictures of the dialogs.
#include "katalog_umgebung.h"
#include "main/catalogues/baustoff_datensatz.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::string Text(TDialog& d, int id) {
    return static_cast<TEdit*>(d.ChildWithId(id))->GetTextString();
}
void Setzen(TDialog& d, int id, const char* text) {
    static_cast<TEdit*>(d.ChildWithId(id))->SetText(text);
}

// Runs the record dialog of the material's kind with the script.
int Zeigen(TBaustoff& m, int nurLesen, const std::function<void(TDialog&)>& skript) {
    TModalSkript s([&](TDialog& d) { skript(d); });
    return BaustoffDatensatzZeigen(nullptr, m, nurLesen);
}

} // namespace

TEST(BaustoffDatensatz, SchraffurEintragUndGespeicherteNummer) {
    TKatalogUmgebung u;
    std::unique_ptr<TBaustoff> m(NeuerBaustoff("Gipskarton", 2, 3, 1, 12.5, 0.25, 900, 8, 8));
    m->Grafiknummer = 3;
    int eintrag = -2;
    EXPECT_EQ(
        Zeigen(
            *m, 0,
            [&](TDialog& d) {
                eintrag = static_cast<TComboBox*>(d.ChildWithId(IDC_BI_SCHRAFFUR))->GetSelIndex();
                EXPECT_EQ(static_cast<TSchichtgrafikButton*>(d.ChildWithId(IDC_BI_VORSCHAU))->Index,
                          12);
                EXPECT_EQ(d.GetCaption(), "Baustoff bearbeiten");
                d.SendMessage(WM_COMMAND, IDOK, 0);
            }),
        IDOK);
    EXPECT_EQ(eintrag, 12);
    EXPECT_EQ(m->Grafiknummer, 19);

    // Choosing another entry changes the preview and, on OK, the number.
    Zeigen(*m, 0, [](TDialog& d) {
        auto* combo = static_cast<TComboBox*>(d.ChildWithId(IDC_BI_SCHRAFFUR));
        combo->SetSelIndex(5);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BI_SCHRAFFUR, CBN_SELCHANGE),
                      LPARAM(combo->GetHandle()));
        EXPECT_EQ(static_cast<TSchichtgrafikButton*>(d.ChildWithId(IDC_BI_VORSCHAU))->Index, 5);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(m->Grafiknummer, 16);
    // Abbruch changes nothing.
    Zeigen(*m, 0, [](TDialog& d) {
        Setzen(d, IDC_BI_NAME, "Anders");
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_STREQ(m->Name, "Gipskarton");
}

TEST(BaustoffDatensatz, SdEingabeSpeichertNullenUndZeigtDieAltenWerte) {
    TKatalogUmgebung u;
    std::unique_ptr<TBaustoff> m(NeuerBaustoff("Folie", 2, 7, 1, 250, 0.2, 1000, 20, 30));
    m->s_dWert = 12.5;
    Zeigen(*m, 0, [](TDialog& d) {
        EXPECT_EQ(Text(d, IDC_BI_DICKE), "250");
        EXPECT_EQ(Text(d, IDC_BI_SD), "");
        EXPECT_FALSE(d.ChildWithId(IDC_BI_SD)->IsWindowEnabled());
        auto* sd = static_cast<TCheckBox*>(d.ChildWithId(IDC_BI_SDEINGABE));
        sd->Click();
        EXPECT_EQ(Text(d, IDC_BI_SD), "12.5");
        EXPECT_EQ(Text(d, IDC_BI_MUMIN), "");
        EXPECT_FALSE(d.ChildWithId(IDC_BI_DICKE)->IsWindowEnabled());
        // Cleared again: the values the material had, not what was typed.
        Setzen(d, IDC_BI_SD, "99");
        sd->Click();
        EXPECT_EQ(Text(d, IDC_BI_MUMIN), "20");
        EXPECT_EQ(Text(d, IDC_BI_MUMAX), "30");
        EXPECT_EQ(Text(d, IDC_BI_DICKE), "250");
        sd->Click();
        Setzen(d, IDC_BI_SD, "40");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(m->s_dDirekt, 1);
    EXPECT_DOUBLE_EQ(m->s_dWert, 40);
    EXPECT_DOUBLE_EQ(m->Dicke, 0);
    EXPECT_DOUBLE_EQ(m->muMin, 0);
    EXPECT_DOUBLE_EQ(m->muMax, 0);

    // Thickness formats: 25.4 with one decimal, 2.5 with two.
    for (const auto& [dicke, text] :
         {std::pair<double, const char*>{25.4, "25.4"}, {2.5, "2.50"}, {250, "250"}}) {
        std::unique_ptr<TBaustoff> b(NeuerBaustoff("B", 2, 1, 1, dicke, 1, 1, 1, 1));
        Zeigen(*b, 1, [&](TDialog& d) {
            EXPECT_EQ(Text(d, IDC_BI_DICKE), text);
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    }
}

TEST(BaustoffDatensatz, SystembaustoffLambdaAusRUndLuftschichten) {
    TKatalogUmgebung u;
    // R = 0 with a thickness: lambda = d x 10.
    std::unique_ptr<TBaustoff> decke(NeuerBaustoff("Rippendecke", 2, 10, 1, 200, 0.5, 1200, 0, 0));
    Zeigen(*decke, 0, [](TDialog& d) {
        EXPECT_EQ(d.GetResId(), IDD_BAUSTOFF_SYSTEM);
        EXPECT_EQ(Text(d, IDC_BS_R), "0.400");
        EXPECT_FALSE(d.ChildWithId(IDC_BS_GTI)->IsWindowVisible());
        Setzen(d, IDC_BS_R, "0");
        Setzen(d, IDC_BS_DICKE, "100");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_DOUBLE_EQ(decke->Dicke, 100);
    EXPECT_DOUBLE_EQ(decke->Lambda, 1000);
    Zeigen(*decke, 0, [](TDialog& d) {
        Setzen(d, IDC_BS_R, "0.25");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_DOUBLE_EQ(decke->Lambda, 0.4);

    // An air layer of group 9 always comes back with µ 1/1 and density 1.3.
    std::unique_ptr<TBaustoff> luft(NeuerBaustoff("Luftspalt", 2, 9, 1, 30, 0.2, 5, 7, 7));
    Zeigen(*luft, 0, [](TDialog& d) {
        Setzen(d, IDC_BS_DICHTE, "800");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_DOUBLE_EQ(luft->muMin, 1);
    EXPECT_DOUBLE_EQ(luft->muMax, 1);
    EXPECT_DOUBLE_EQ(luft->Rohdichte, 1.3);

    // An air layer after EN ISO 6946: R read-only, from the thickness.
    std::unique_ptr<TBaustoff> din(NeuerBaustoff("Luftschicht ruhend", 0, 9, 5, 20, 0.2, 1, 1, 1));
    din->LuftschichtdickeAendern(20);
    const double rVorher = BaustoffR(*din);
    Zeigen(*din, 0, [](TDialog& d) {
        auto* r = static_cast<TEdit*>(d.ChildWithId(IDC_BS_R));
        EXPECT_FALSE(d.ChildWithId(IDC_BS_GTI)->IsWindowVisible());
        r->SetText("5");
        Setzen(d, IDC_BS_DICKE, "50");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_DOUBLE_EQ(din->Dicke, 50);
    EXPECT_GT(BaustoffR(*din), rVorher);
    EXPECT_LT(BaustoffR(*din), 1.0);

    // Transparent insulation shows its fields.
    std::unique_ptr<TBaustoff> twd(NeuerBaustoff("TWD", 2, 13, 1, 100, 0.1, 30, 1, 1));
    twd->g_TI = 0.6;
    Zeigen(*twd, 0, [](TDialog& d) {
        EXPECT_TRUE(d.ChildWithId(IDC_BS_GTI)->IsWindowVisible());
        EXPECT_EQ(Text(d, IDC_BS_GTI), "0.60");
        Setzen(d, IDC_BS_GTI, "0.75");
        static_cast<TCheckBox*>(d.ChildWithId(IDC_BS_LANGWELLIG))->Click();
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_DOUBLE_EQ(twd->g_TI, 0.75);
    EXPECT_EQ(twd->LangwelligeAbstrahlung, 1);
}

TEST(BaustoffDatensatz, NurLesenBisInDieWeiterenDaten) {
    TKatalogUmgebung u;
    std::unique_ptr<TBaustoff> m(NeuerBaustoff("Ziegel", 1, 4, 1, 240, 0.3, 800, 5, 10));
    m->R_w = 47;
    m->Feuerwiderstandsklasse = 3;
    std::vector<int> gesehen;
    TModalSkript s([&](TDialog& d) {
        gesehen.push_back(d.GetResId());
        if (d.GetResId() == IDD_BAUSTOFF_INFO) {
            EXPECT_EQ(d.GetCaption(), "Baustoff - Information");
            EXPECT_FALSE(d.ChildWithId(IDC_BI_SDEINGABE)->IsWindowEnabled());
            EXPECT_TRUE(d.ChildWithId(IDC_BI_WEITERE)->IsWindowEnabled());
            Setzen(d, IDC_BI_NAME, "Anders");
            d.SendMessage(WM_COMMAND, IDC_BI_WEITERE, 0);
            d.SendMessage(WM_COMMAND, IDOK, 0);
        } else {
            EXPECT_EQ(Text(d, IDC_BH_RW), "47");
            EXPECT_FALSE(d.ChildWithId(IDC_BH_FEUERWIDERSTAND)->IsWindowEnabled());
            EXPECT_EQ(
                static_cast<TComboBox*>(d.ChildWithId(IDC_BH_FEUERWIDERSTAND))->GetStringText(3),
                "F90");
            EXPECT_EQ(static_cast<TRadioButton*>(d.ChildWithId(IDC_BH_HERSTELLER))->GetCheck(),
                      BF_CHECKED);
            EXPECT_FALSE(d.ChildWithId(IDC_BH_DIN)->IsWindowEnabled());
            d.SendMessage(WM_COMMAND, IDOK, 0);
        }
    });
    EXPECT_EQ(BaustoffDatensatzZeigen(nullptr, *m, 1), IDOK);
    EXPECT_EQ(gesehen, (std::vector<int>{IDD_BAUSTOFF_INFO, IDD_BAUSTOFF_HERSTELLER}));
    EXPECT_STREQ(m->Name, "Ziegel");
}

TEST(BaustoffDatensatz, BeschreibungInStueckenUndWeitereDaten) {
    TKatalogUmgebung u;
    std::unique_ptr<TBaustoff> m(NeuerBaustoff("Ziegel", 2, 4, 1, 240, 0.3, 800, 5, 10));
    const std::string lang(300, 'x');
    TModalSkript s([&](TDialog& d) {
        if (d.GetResId() == IDD_BAUSTOFF_HERSTELLER) {
            Setzen(d, IDC_BH_RW, "52");
            static_cast<TComboBox*>(d.ChildWithId(IDC_BH_BAUSTOFFKLASSE))->SetSelIndex(1);
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        auto* b = static_cast<TEdit*>(d.ChildWithId(117));
        b->Eintippen(lang.c_str());
        Setzen(d, 116, "Werk 4");
        d.SendMessage(WM_COMMAND, IDC_BI_WEITERE, 0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(BaustoffDatensatzZeigen(nullptr, *m, 0), IDOK);
    ASSERT_EQ(m->Texte->GetItemsInContainer(), 3);
    EXPECT_EQ((*m->Texte)[0]->Nummer, 0);
    EXPECT_EQ((*m->Texte)[2]->Nummer, 2);
    EXPECT_EQ(std::string((*m->Texte)[0]->Text).size(), 127u);
    EXPECT_EQ(std::string((*m->Texte)[2]->Text).size(), 300u - 254u);
    EXPECT_STREQ(m->Hersteller[3], "Werk 4");
    EXPECT_DOUBLE_EQ(m->R_w, 52);
    EXPECT_EQ(m->Baustoffklasse, 1);
    // Soft line breaks of older files are not shown.
    TISListImp<TTextString> zeilen;
    BaustoffBeschreibungSpeichern("eins\r\nzwei", zeilen);
    EXPECT_EQ(BaustoffBeschreibungText(zeilen), "eins\nzwei");
    auto* alt = new TTextString;
    TextKopieren(alt->Text, sizeof alt->Text, "ab\r\r\ncd");
    zeilen.Flush();
    zeilen.Add(alt);
    EXPECT_EQ(BaustoffBeschreibungText(zeilen), "abcd");
}

TEST(BaustoffDatensatz, GruppendialogUndBilder) {
    TKatalogUmgebung u;
    KatalogDiensteEinrichten();
    {
        TModalSkript s([](TDialog& d) {
            auto* c = static_cast<TComboBox*>(d.ChildWithId(IDC_BG_GRUPPE));
            EXPECT_EQ(c->GetCount(), 13);
            EXPECT_EQ(c->GetStringText(0), Ansi("Putze, Estriche, Mörtel"));
            c->SetSelIndex(4);
            EXPECT_TRUE(BildSpeichern(d, "baustoff_gruppe.png"));
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(EditorDienste().BaustoffgruppeWaehlen(nullptr), 4);
    }
    {
        TModalSkript s([](TDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL, 0); });
        EXPECT_EQ(EditorDienste().BaustoffgruppeWaehlen(nullptr), -1);
    }
    std::unique_ptr<TBaustoff> m(
        NeuerBaustoff("Kalksandstein 1800", 0, 4, 1, 175, 0.99, 1800, 15, 25));
    m->Grafiknummer = 16;
    TextKopieren(m->Hersteller[0], sizeof m->Hersteller[0], "Mustermann Baustoffe");
    BaustoffBeschreibungSpeichern(Ansi("Rohdichteklasse 1,8; Rechenwert nach DIN V 4108-4"),
                                  *m->Texte);
    Zeigen(*m, 0, [](TDialog& d) {
        if (d.GetResId() == IDD_BAUSTOFF_INFO) {
            EXPECT_TRUE(BildSpeichern(d, "baustoff_datensatz.png"));
            d.SendMessage(WM_COMMAND, IDC_BI_WEITERE, 0);
        }
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    std::unique_ptr<TBaustoff> twd(NeuerBaustoff("TWD Kapillar", 2, 13, 1, 100, 0.1, 30, 1, 1));
    twd->Grafiknummer = 5;
    Zeigen(*twd, 0, [](TDialog& d) {
        if (d.GetResId() == IDD_BAUSTOFF_HERSTELLER) {
            EXPECT_TRUE(BildSpeichern(d, "baustoff_weitere.png"));
        } else {
            EXPECT_TRUE(BildSpeichern(d, "baustoff_system.png"));
            d.SendMessage(WM_COMMAND, IDC_BS_WEITERE, 0);
        }
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
}
