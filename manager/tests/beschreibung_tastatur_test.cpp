// The description typed as a user types it: each field's text, then one Tab, field after
// field, the date included; what is saved is what was typed, every value in its own line.
#include "manager/tests/verwalt_hilfen.h"

#include <QApplication>
#include <QTest>
#include <QToolTip>
#include <QWidget>

using namespace formulare;
using verwalt_test::Fenster;
using verwalt_test::FormAktivieren;
using verwalt_test::Zeile;

namespace {

// Types a text key by key where the focus is: ASCII by keyClick, an umlaut (a Latin-1
// character of one key) as its key with the character's text, as the keyboard sends it
// (keyClick and keyClicks take no character beyond ASCII).
void TextTippen(const std::string& utf8) {
    for (QChar c : QString::fromStdString(utf8)) {
        QWidget* ziel = QApplication::focusWidget();
        ASSERT_NE(ziel, nullptr);
        if (c.unicode() < 0x80) {
            QTest::keyClick(ziel, char(c.unicode()));
        } else {
            ASSERT_LE(c.unicode(), 0xFF);
            QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        }
    }
}

void TasteTippen(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, mod);
}

struct TFeldEingabe {
    TWinControl* feld;
    int zeile;        // line of the description record
    std::string text; // UTF-8
};

// Every field of the two description tabs in the order Tab goes through them, with a text
// for each that fills its width and holds umlauts.
std::vector<TFeldEingabe> Beschreibungsfelder(TFormPjVerw& f) {
    return {
        {f.Edit1, 0, "2026-Ä17"},
        {f.DateTimePicker1, 1, ""},
        {f.EditID601, 2, "Einfamilienhaus Müller"},
        {f.EditID602, 3, "Hauptstraße 5"},
        {f.Edit27, 4, "79098"},
        {f.EditID603, 5, "Freiburg im Breisgau"},
        {f.Edit10, 6, "Wiehre"},
        {f.Edit11, 7, "Flst. 1234/5"},
        {f.Edit7, 21, "1965"},
        {f.Edit9, 23, "2026"},
        {f.EditID604, 8, "Jörg Öztürk"},
        {f.Edit8, 22, "und Ännchen Üblacker"},
        {f.Edit28, 9, "Gartenweg 12"},
        {f.Edit29, 10, "79100"},
        {f.Edit30, 11, "Merzhausen"},
        {f.Edit5, 12, "0761 123456"},
        {f.Edit6, 13, "0761 123457"},
    };
}

std::vector<TFeldEingabe> Bearbeiterfelder(TFormPjVerw& f) {
    return {
        {f.EditID605, 14, "Ingenieurbüro Weiß"},
        {f.Edit2, 15, "Dipl.-Ing. Gül Çelik"},
        {f.EditID606, 16, "Schloßbergstraße 3"},
        {f.Edit31, 17, "79102"},
        {f.Edit32, 18, "Freiburg"},
        {f.Edit3, 19, "0761 555"},
        {f.Edit4, 20, "0761 556"},
    };
}

} // namespace

class BeschreibungTastatur : public verwalt_test::Verwaltungstest {};

TEST_F(BeschreibungTastatur, JedesFeldNimmtSeinenTextMitEinemTabUndWirdSoGespeichert) {
    // The date untouched, by the arrow keys (left and right choose day, month or year, up and
    // down change it; Tab from any part), by typed digits, and typed after an arrow key moved
    // to the year.
    struct TDatumsweg {
        const char* name;
        std::vector<Qt::Key> tasten;
        TDatum soll;
    };
    const TDatumsweg wege[] = {
        {"left as it was", {}, {2002, 3, 14}},
        {"day up, Tab from the day", {Qt::Key_Up}, {2002, 3, 15}},
        {"month down, Tab from the month", {Qt::Key_Right, Qt::Key_Down}, {2002, 2, 14}},
        {"digits",
         {Qt::Key_0, Qt::Key_1, Qt::Key_0, Qt::Key_7, Qt::Key_2, Qt::Key_0, Qt::Key_0, Qt::Key_3},
         {2003, 7, 1}},
        {"arrow keys",
         {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Right, Qt::Key_Up},
         {2003, 4, 13}},
        {"arrow to the year, then digits",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_1, Qt::Key_9, Qt::Key_9, Qt::Key_8},
         {1998, 3, 14}},
    };
    for (const TDatumsweg& weg : wege) {
        SCOPED_TRACE(weg.name);
        std::string pfad = BeschreibungAnlegen("haus.pbe", {"", "14.03.2002"});
        TFormPjVerw f(nullptr);
        ASSERT_TRUE(f.ProjektLaden(pfad));
        ASSERT_EQ(f.DateTimePicker1->Date(), (TDatum{2002, 3, 14}));
        FormAktivieren(f);

        f.Edit1->SetFocus();
        for (const TFeldEingabe& e : Beschreibungsfelder(f)) {
            SCOPED_TRACE(e.zeile);
            ASSERT_TRUE(e.feld->Focused()) << "Tab did not reach the field of line " << e.zeile;
            if (e.feld == f.DateTimePicker1) {
                for (Qt::Key k : weg.tasten) {
                    TasteTippen(k);
                }
            } else {
                TextTippen(e.text);
            }
            TasteTippen(Qt::Key_Tab);
        }
        f.PageControl1->SetActivePage(f.TabSheetBearbeiter);
        f.EditID605->SetFocus();
        for (const TFeldEingabe& e : Bearbeiterfelder(f)) {
            SCOPED_TRACE(e.zeile);
            ASSERT_TRUE(e.feld->Focused()) << "Tab did not reach the field of line " << e.zeile;
            TextTippen(e.text);
            TasteTippen(Qt::Key_Tab);
        }
        f.PageControl1->SetActivePage(f.TabSheetKommentar);
        f.MemoKommentar->SetFocus();
        TextTippen("Dämmung außen, Fenster 3-fach.");

        // Nothing typed went without a sign, and the date holds the keys' value.
        EXPECT_EQ(AbgewieseneEingaben(f.DateTimePicker1), 0);
        EXPECT_EQ(f.DateTimePicker1->Date(), weg.soll);
        f.Speichern1->Click();
        verwaltung::TBeschreibung b;
        ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, pfad), 0);
        for (const std::vector<TFeldEingabe>& felder :
             {Beschreibungsfelder(f), Bearbeiterfelder(f)}) {
            for (const TFeldEingabe& e : felder) {
                if (e.zeile != 1) {
                    EXPECT_EQ(Zeile(b, e.zeile), A(e.text.c_str())) << "line " << e.zeile;
                    EXPECT_EQ(static_cast<TEdit*>(e.feld)->Text(), A(e.text.c_str()));
                }
            }
        }
        EXPECT_EQ(Zeile(b, 1), DatumKurz(weg.soll));
        EXPECT_EQ(b.Jahr, weg.soll.Jahr);
        EXPECT_EQ(b.Monat, weg.soll.Monat);
        EXPECT_EQ(b.Tag, weg.soll.Tag);
        EXPECT_STREQ(b.Kommentar, A("Dämmung außen, Fenster 3-fach.").c_str());
        EXPECT_TRUE(Meldungen().empty());
        f.Schlieen2Click();
    }
}

// A user who types the building's name into the date by mistake sees that it was refused;
// the date stays, and the next Tab still goes on to "Bauvorhaben" and not further.
TEST_F(BeschreibungTastatur, TextImDatumWirdSichtbarAbgewiesen) {
    std::string pfad = BeschreibungAnlegen("haus.pbe", {"", "14.03.2002"});
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektLaden(pfad));
    FormAktivieren(f);
    f.Edit1->SetFocus();
    TextTippen("17");
    TasteTippen(Qt::Key_Tab);
    ASSERT_TRUE(f.DateTimePicker1->Focused());
    QToolTip::hideText();
    TextTippen("Haus");
    EXPECT_EQ(AbgewieseneEingaben(f.DateTimePicker1), 4);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Ziffern")));
    EXPECT_EQ(f.DateTimePicker1->Date(), (TDatum{2002, 3, 14}));
    // For a look: the form, and the tip beside the date.
    EXPECT_TRUE(Fenster(&f)->grab().save(QStringLiteral(KV_TEST_AUSGABE "/pjverw_datum.png")));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits("QTipLabel")) {
            EXPECT_TRUE(w->grab().save(QStringLiteral(KV_TEST_AUSGABE "/pjverw_datum_tip.png")));
        }
    }
    TasteTippen(Qt::Key_Tab);
    EXPECT_TRUE(f.EditID601->Focused());
    TextTippen("Haus");
    EXPECT_EQ(f.EditID601->Text(), "Haus");
    QToolTip::hideText();
    f.Schlieen2Click();
}

// The buttons of the project manager show the focus as the wizards' do: "Andere Projekte
// öffnen", the form's default button, too.
TEST_F(BeschreibungTastatur, KnoepfeZeigenDenFokus) {
    TFormPjVerw f(nullptr);
    FormAktivieren(f);
    for (TButton* k : {f.ButtonNeu, f.ButtonOeffnen}) {
        SCOPED_TRACE(k->Caption());
        ASSERT_TRUE(k->CanFocus());
        k->SetFocus();
        EXPECT_TRUE(FokusRahmenSichtbar(k));
    }
    ASSERT_TRUE(f.ButtonOeffnen->Default());
    EXPECT_TRUE(Fenster(&f)->grab().save(QStringLiteral(KV_TEST_AUSGABE "/pjverw_fokus.png")));
    TasteTippen(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(f.ButtonNeu->Focused());
    EXPECT_FALSE(FokusRahmenSichtbar(f.ButtonOeffnen));
    EXPECT_TRUE(FokusRahmenSichtbar(f.ButtonNeu));
}
