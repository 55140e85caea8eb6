// The header and footer page: placeholders inserted at the text box that last had the focus and
// removed wherever they stand, tokens typed by hand, switching lines, the catalogue case,
// the date lists and what the page writes.
#include "layout_blatt_umgebung.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const char* kKopfIni = "[Kopf/Fu\xDFzeile]\r\nSeite=3\r\nDatum=1\r\nDateiDatum=0\r\n"
                       "TextKopfzeileL=Links\r\nTextFusszeileM=&[Seite]\r\n";

std::unique_ptr<TEinstellungenPropertyDialog> Blatt(TKopfzeileData* daten, bool katalog = false) {
    auto b = std::make_unique<TEinstellungenPropertyDialog>(nullptr, IDD_EINSTELLUNGEN, nullptr,
                                                            daten, katalog);
    b->ReiterHinzufuegen();
    return b;
}

bool Haken(TKopfzeileDialog& k, int i) {
    return k.Platzhalter[i]->GetCheck() == BF_CHECKED;
}

} // namespace

TEST(KopfzeilenSeite, PlatzhalterEinfuegenUndEntfernen) {
    TBerichtUmgebung u(kKopfIni);
    TKopfzeileData daten;
    auto b = Blatt(&daten);
    BlattAusfuehren(*b, [&] {
        b->SelectTab(kReiterKopfzeile);
        TKopfzeileDialog& k = *b->Kopfzeile;
        ASSERT_TRUE(k.IsWindow());
        EXPECT_EQ(k.KopfzeileRadio->GetCheck(), UINT(BF_CHECKED));
        EXPECT_EQ(k.Textfelder[0]->GetTextString(), "Links");
        EXPECT_EQ(k.Seitenformate->GetSelIndex(), 3);
        EXPECT_EQ(k.Seitenformate->GetStringText(3), "Seite 1 von 10");
        EXPECT_FALSE(Haken(k, 0));
        // Ticked with the centre box focused: the token goes there.
        k.Textfelder[1]->SetFocus();
        k.FokusErhalten(1);
        k.Platzhalter[0]->Click();
        EXPECT_EQ(k.Textfelder[1]->GetTextString(), "&[Seite]");
        EXPECT_TRUE(Haken(k, 0));
        // Cleared by a click: the token goes wherever it stands in the three boxes, other
        // tokens stay, and the box is clear, as the text now is.
        k.Textfelder[0]->SetText("A&[Seite]B&[Seite]&[Seite]C&[Datum]");
        k.Textfelder[1]->SetText("&[Seite]/&[Seite]");
        EXPECT_TRUE(Haken(k, 0));
        QTest::mouseClick(static_cast<QWidget*>(k.Platzhalter[0]->GetHandle()), Qt::LeftButton);
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(k.Textfelder[0]->GetTextString(), "ABC&[Datum]");
        EXPECT_EQ(k.Textfelder[1]->GetTextString(), "/");
        EXPECT_FALSE(Haken(k, 0));
        EXPECT_TRUE(Haken(k, 1));
        // A token typed by hand ticks its box.
        k.Textfelder[2]->SetText("&[Variante]");
        EXPECT_TRUE(Haken(k, 5));
        b->CmOk();
    });
    EXPECT_EQ(daten.Texte[0], "ABC&[Datum]");
    EXPECT_EQ(daten.Texte[2], "&[Variante]");
    EXPECT_EQ(daten.Texte[4], "&[Seite]");
    EXPECT_EQ(daten.Seitenformat, 3);
    EXPECT_EQ(daten.Datumsformat, 1);
    const std::string ini = u.projektordner + "/haus.ini";
    EXPECT_EQ(IniWert(ini, "Kopf/Fu\xDFzeile", "TextKopfzeileL"), "ABC&[Datum]");
    EXPECT_EQ(IniWert(ini, "Kopf/Fu\xDFzeile", "TextKopfzeileR"), "&[Variante]");
    EXPECT_EQ(IniWert(ini, "Kopf/Fu\xDFzeile", "TextFusszeileM"), "&[Seite]");
    EXPECT_EQ(IniWert(ini, "Kopf/Fu\xDFzeile", "Seite"), "3");
    EXPECT_EQ(IniWert(ini, "Kopf/Fu\xDFzeile", "Datum"), "1");
}

TEST(KopfzeilenSeite, ZeilenwechselBehaeltBeideZeilen) {
    TBerichtUmgebung u(kKopfIni);
    TKopfzeileData daten;
    auto b = Blatt(&daten);
    BlattAusfuehren(*b, [&] {
        b->SelectTab(kReiterKopfzeile);
        TKopfzeileDialog& k = *b->Kopfzeile;
        k.Textfelder[2]->SetText("Kopf rechts");
        k.FusszeileRadio->Click();
        EXPECT_EQ(k.Zeile, 1);
        EXPECT_EQ(k.Textfelder[1]->GetTextString(), "&[Seite]");
        EXPECT_TRUE(Haken(k, 0));
        k.Textfelder[0]->SetText("Fuss links");
        k.KopfzeileRadio->Click();
        EXPECT_EQ(k.Textfelder[0]->GetTextString(), "Links");
        EXPECT_EQ(k.Textfelder[2]->GetTextString(), "Kopf rechts");
        EXPECT_FALSE(Haken(k, 0));
        // The line already shown: nothing changes.
        k.KopfzeileRadio->Click();
        EXPECT_EQ(k.Textfelder[2]->GetTextString(), "Kopf rechts");
        b->CmOk();
    });
    const std::string erwartet[6] = {"Links", "", "Kopf rechts", "Fuss links", "&[Seite]", ""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(daten.Texte[i], erwartet[i]) << i;
    }
    EXPECT_EQ(IniWert(u.projektordner + "/haus.ini", "Kopf/Fu\xDFzeile", "TextFusszeileL"),
              "Fuss links");
}

TEST(KopfzeilenSeite, KatalogdatenUndDatumslisten) {
    TBerichtUmgebung u("[Kopf/Fu\xDFzeile]\r\nTextKopfzeileL=&[Datei] &[Variante]\r\n");
    TKopfzeileData daten;
    auto b = Blatt(&daten, true);
    BlattAusfuehren(*b, [&] {
        b->SelectTab(kReiterKopfzeile);
        TKopfzeileDialog& k = *b->Kopfzeile;
        for (int i : {2, 3, 4}) {
            EXPECT_FALSE(k.Platzhalter[i]->IsWindowEnabled()) << i;
            EXPECT_FALSE(Haken(k, i)) << i;
        }
        EXPECT_TRUE(k.Platzhalter[5]->IsWindowEnabled());
        EXPECT_FALSE(Haken(k, 5));
        // The caret at the end of the left box, where the page put it.
        const int n = int(k.Textfelder[0]->GetTextString().size());
        k.Textfelder[0]->SetSelection(n, n);
        k.Platzhalter[5]->Click();
        EXPECT_TRUE(Haken(k, 5));
        // Without the project file the project-date list shows today's date.
        SYSTEMTIME heute{};
        GetLocalTime(&heute);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(k.Datumsformate->GetStringText(i), DatumNachFormat(heute, i));
            EXPECT_EQ(k.DateiDatumsformate->GetStringText(i), DatumNachFormat(heute, i));
        }
        b->CmOk();
    });
    // Catalogue texts go into global.ini and datei.ini.
    EXPECT_EQ(IniWert(u.daten + "/datei.ini", "Kopf/Fu\xDFzeile", "TextKopfzeileL"),
              "&[Datei] &[Variante]&[Variante]");
    EXPECT_EQ(IniWert(u.daten + "/global.ini", "Kopf/Fu\xDFzeile", "TextKopfzeileL"),
              "&[Datei] &[Variante]&[Variante]");
}
