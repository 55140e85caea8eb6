// The condensate assessment of a section: the record from the section, the amount shown but
// not editable, the judgement and comment taken back on OK only, help topic 1157.
#include "eigenschaft_probeblatt.h"
#include "model/physics/einfachbauteil.h"
#include "moisture/tauwasser_dialog.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/text.h"

#include <gtest/gtest.h>

namespace {

const char* const kHilfe = "/opt/kv/qks_viruzo.hlp";

TEinfachBauteil Abschnitt(int bewertung, const char* kommentar) {
    TEinfachBauteil a;
    a.Diffusion.m_W_T = 1.25;
    a.TauwasserBewertung = int16_t(bewertung);
    TextKopieren(a.TauwasserKommentar, sizeof a.TauwasserKommentar, kommentar);
    return a;
}

TEdit* Feld(TWindow& d, int id) {
    return dynamic_cast<TEdit*>(d.ChildWithId(id));
}
bool An(TWindow& d, int id) {
    return dynamic_cast<TCheckBox*>(d.ChildWithId(id))->GetCheck() == BF_CHECKED;
}

} // namespace

TEST(TauwasserDialog, DatensatzAusDemAbschnitt) {
    TTauwasserStruct d;
    TauwasserDatenFuellen(Abschnitt(2, "Holzschalung"), d);
    EXPECT_STREQ(d.Tauwassermenge, "1.250");
    EXPECT_EQ(d.NichtGeprueft, 0);
    EXPECT_EQ(d.Unbedenklich, 0);
    EXPECT_EQ(d.Bedenklich, 1);
    EXPECT_STREQ(d.Kommentar, "Holzschalung");
    TauwasserDatenFuellen(Abschnitt(0, ""), d);
    EXPECT_EQ(d.NichtGeprueft, 1);
    EXPECT_EQ(d.Bedenklich, 0);
}

TEST(TauwasserDialog, UrteilUndKommentarZurueck) {
    TEinfachBauteil a = Abschnitt(0, "");
    TTauwasserStruct d;
    TauwasserDatenFuellen(a, d);
    TTauwasserDialog dlg(nullptr, IDD_TAUWASSER, RarevoroModul(), kHilfe, d);
    int r = probe::Ausfuehren(dlg, [&] {
        TEdit* menge = Feld(dlg, 105);
        EXPECT_EQ(menge->GetTextString(), "1.250");
        EXPECT_TRUE(menge->Stil() & ES_READONLY);
        EXPECT_TRUE(An(dlg, 101));
        EXPECT_FALSE(An(dlg, 102));
        dynamic_cast<TCheckBox*>(dlg.ChildWithId(102))->Click();
        EXPECT_FALSE(An(dlg, 101));
        Feld(dlg, 104)->SetText("Nachweis nach DIN 4108-3, 3.2.1 d");
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(d.NichtGeprueft, 0);
    EXPECT_EQ(d.Unbedenklich, 1);
    EXPECT_STREQ(d.Kommentar, "Nachweis nach DIN 4108-3, 3.2.1 d");
    // A changed amount text in the record does not reach the section.
    std::strcpy(d.Tauwassermenge, "9.999");
    TauwasserDatenUebernehmen(d, a);
    EXPECT_EQ(a.TauwasserBewertung, 1);
    EXPECT_STREQ(a.TauwasserKommentar, "Nachweis nach DIN 4108-3, 3.2.1 d");
    EXPECT_DOUBLE_EQ(a.Diffusion.m_W_T, 1.25);
}

TEST(TauwasserDialog, AbbruchAendertNichts) {
    TTauwasserStruct d;
    TauwasserDatenFuellen(Abschnitt(2, "alt"), d);
    const TTauwasserStruct vorher = d;
    TTauwasserDialog dlg(nullptr, IDD_TAUWASSER, RarevoroModul(), kHilfe, d);
    int r = probe::Ausfuehren(dlg, [&] {
        dynamic_cast<TCheckBox*>(dlg.ChildWithId(101))->Click();
        Feld(dlg, 104)->SetText("neu");
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(std::memcmp(&vorher, &d, sizeof d), 0);
}

TEST(TauwasserDialog, OhneAuswahlBleibtDasUrteil) {
    TTauwasserStruct d;
    TauwasserDatenFuellen(Abschnitt(2, "x"), d);
    d.Bedenklich = 0;
    TTauwasserDialog dlg(nullptr, IDD_TAUWASSER, RarevoroModul(), kHilfe, d);
    probe::Ausfuehren(dlg, [&] {
        EXPECT_FALSE(An(dlg, 101));
        EXPECT_FALSE(An(dlg, 102));
        EXPECT_FALSE(An(dlg, 103));
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(d.NichtGeprueft + d.Unbedenklich + d.Bedenklich, 0);
    TEinfachBauteil a = Abschnitt(2, "x");
    TauwasserDatenUebernehmen(d, a);
    EXPECT_EQ(a.TauwasserBewertung, 2);
}

TEST(TauwasserDialog, HilfeThema1157) {
    std::vector<THilfeAufruf> aufrufe;
    THilfeHaken alt = SetHilfeHaken([&](const THilfeAufruf& a) {
        aufrufe.push_back(a);
        return false;
    });
    TTauwasserStruct d;
    TauwasserDatenFuellen(Abschnitt(0, ""), d);
    TTauwasserDialog dlg(nullptr, IDD_TAUWASSER, RarevoroModul(), kHilfe, d);
    HWND fenster = nullptr;
    int r = probe::Ausfuehren(dlg, [&] {
        fenster = dlg.GetHandle();
        static_cast<TButton*>(dlg.ChildWithId(IDHELP))->Click();
        EXPECT_TRUE(dlg.IsWindow());
    });
    SetHilfeHaken(alt);
    EXPECT_EQ(r, IDCANCEL);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].datei, kHilfe);
    EXPECT_EQ(aufrufe[0].befehl, UINT(HELP_CONTEXT));
    EXPECT_EQ(aufrufe[0].daten, 1157u);
    EXPECT_EQ(aufrufe[0].owner, fenster);
}
