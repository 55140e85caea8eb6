// What a keyboard user sees and where the keys go: one Tab leaves a date field (the arrow keys
// go through its parts, digits type it), a typed key that a field refuses gets a sign, and the
// button with the focus draws a frame, the default button too.
#include "platform/formulare/tests/formular_hilfen.h"

#include "platform/kern/text.h"

#include <QImage>
#include <QKeyEvent>
#include <QToolTip>
#include <string>
#include <vector>

using namespace formulare;
using formulare_test::Formulartest;
using formulare_test::W;
using formulare_test::Zeigen;

namespace {

// Types one character as the keyboard does (also characters beyond ASCII).
void ZeichenTippen(QWidget* w, const QString& zeichen) {
    // The key code is Qt::Key_unknown and only the text is set, so the widget sees just the typed
    // character. This is how a character beyond ASCII, such as an umlaut or Omega, reaches it.
    // Both events go straight to w through sendEvent, with no routing by focus.
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &los);
}

// Always sends to the widget that has the focus at the moment of the call, so after a Tab the next
// key reaches whichever control the Tab moved to.
void TasteDruecken(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, mod);
}

// Three fields in a row, the date in the middle, a memo, and a button row with a default
// button.
struct TDatumsform {
    TForm form;
    TEdit* nummer = new TEdit(&form);
    TDateTimePicker* datum = new TDateTimePicker(&form);
    TEdit* bauvorhaben = new TEdit(&form);
    TMemo* notiz = new TMemo(&form);
    TButton* zurueck = new TButton(&form);
    TButton* weiter = new TButton(&form);

    TDatumsform() {
        form.SetClientWidth(360);
        form.SetClientHeight(120);
        // The parents are set in this order; the tests rely on Tab going from nummer to datum to
        // bauvorhaben.
        for (TWinControl* c :
             std::vector<TWinControl*>{nummer, datum, bauvorhaben, notiz, zurueck, weiter}) {
            c->SetParent(&form);
        }
        nummer->SetBounds(10, 10, 90, 22);
        // Five is the limit the "sixth byte into the edit" case runs into after "abcde".
        nummer->SetMaxLength(5);
        datum->SetBounds(110, 10, 100, 22);
        // Every expected date is derived from this start value. For example, one Up on the day
        // gives 15.03.2002, and a refused date is reported with "14.03.2002".
        datum->SetDate({2002, 3, 14});
        bauvorhaben->SetBounds(220, 10, 130, 22);
        notiz->SetBounds(10, 40, 150, 40);
        // The memo gets the same limit of five, for the memo cases of the refused-key test.
        notiz->SetMaxLength(5);
        zurueck->SetCaption(A("< Zurück"));
        zurueck->SetBounds(170, 80, 85, 26);
        weiter->SetCaption("Weiter >");
        weiter->SetBounds(265, 80, 85, 26);
        weiter->SetDefault(true);
    }
    // Turns a UTF-8 literal with Utf8NachAnsi before it is given to the kit as a caption, as for
    // the umlaut in "< Zurück".
    static std::string A(const char* utf8) { return Utf8NachAnsi(utf8); }
};

} // namespace

TEST_F(Formulartest, EinTabVerlaesstDasDatumWoImmerDerCursorSteht) {
    struct TFall {
        const char* name;
        std::vector<Qt::Key> vorher; // keys pressed inside the date before Tab
    };
    const TFall faelle[] = {
        {"straight through", {}},
        {"in the month", {Qt::Key_Right}},
        {"in the year", {Qt::Key_Right, Qt::Key_Right}},
        {"back to the day", {Qt::Key_Right, Qt::Key_Left}},
        {"after changing the day", {Qt::Key_Up}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A fresh form for each case, so neither the focus nor the date part left by an earlier
        // case carries over.
        TDatumsform t;
        Zeigen(t.form);
        t.nummer->SetFocus();
        TasteDruecken(Qt::Key_Tab);
        // Tab from nummer puts the cursor on the day, which the keys of each case start from.
        ASSERT_TRUE(t.datum->Focused());
        for (Qt::Key k : fall.vorher) {
            TasteDruecken(k);
            // Arrow keys inside the date must move between its parts and never take the focus out
            // of it.
            ASSERT_TRUE(t.datum->Focused());
        }
        TasteDruecken(Qt::Key_Tab);
        EXPECT_TRUE(t.bauvorhaben->Focused());
        // Shift+Tab comes back to the date, and one more leaves it to the field before.
        TasteDruecken(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(t.datum->Focused());
        TasteDruecken(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(t.nummer->Focused());
        // None of the presses, Tab included, may count as a refused input.
        EXPECT_EQ(AbgewieseneEingaben(t.datum), 0);
    }
}

TEST_F(Formulartest, DasDatumNimmtPfeiltastenUndZiffern) {
    struct TFall {
        const char* name;
        std::vector<Qt::Key> tasten; // pressed after Tab into the date (on the day)
        TDatum soll;
    };
    // Worked case "digits": 2 and 8 fill the day with 28, 0 and 2 the month with 02, and 1998 the
    // year, giving 1998-02-28. "day down" pressed twice goes 14 → 13 → 12.
    const TFall faelle[] = {
        {"day up", {Qt::Key_Up}, {2002, 3, 15}},
        {"day down", {Qt::Key_Down, Qt::Key_Down}, {2002, 3, 12}},
        {"month up", {Qt::Key_Right, Qt::Key_Up}, {2002, 4, 14}},
        {"year down", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}, {2001, 3, 14}},
        {"back to the day", {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up}, {2002, 3, 15}},
        {"digits",
         {Qt::Key_2, Qt::Key_8, Qt::Key_0, Qt::Key_2, Qt::Key_1, Qt::Key_9, Qt::Key_9, Qt::Key_8},
         {1998, 2, 28}},
        {"digits after moving to the year",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_2, Qt::Key_0, Qt::Key_0, Qt::Key_9},
         {2009, 3, 14}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TDatumsform t;
        int aenderungen = 0;
        // Counts OnChange calls; each case must fire at least one.
        t.datum->OnChange = [&](TObject*) { ++aenderungen; };
        Zeigen(t.form);
        t.nummer->SetFocus();
        TasteDruecken(Qt::Key_Tab);
        for (Qt::Key k : fall.tasten) {
            TasteDruecken(k);
        }
        // Leaving the field settles what was typed.
        TasteDruecken(Qt::Key_Tab);
        EXPECT_TRUE(t.bauvorhaben->Focused());
        EXPECT_EQ(t.datum->Date(), fall.soll);
        EXPECT_GT(aenderungen, 0);
        EXPECT_EQ(AbgewieseneEingaben(t.datum), 0);
    }
}

TEST_F(Formulartest, EinAbgewiesenesZeichenGibtEinZeichen) {
    struct TFall {
        const char* name;
        char feld;          // 'd' the date, 'e' the edit, 'm' the memo (both of five bytes)
        const char* vorher; // typed first (UTF-8), all taken
        const char* zeichen;
        const char* grund; // part of the tip
    };
    // In "a day that is none", "3" is taken first, and "5" would make day 35, so it is refused.
    // The memo's "sixth byte" text is five characters, so "f" is the sixth.
    const TFall faelle[] = {
        {"letter into the date", 'd', "", "B", "nur Ziffern"},
        {"umlaut into the date", 'd', "", "\xC3\xA4", "nur Ziffern"},
        {"sign into the date", 'd', "", "-", "nur Ziffern"},
        {"a day that is none", 'd', "3", "5", "kein g\xC3\xBCltiges Datum"},
        {"sixth byte into the memo", 'm',
         "ab\xC3\xA4\xC3\xB6"
         "e",
         "f",
         "h\xC3\xB6"
         "chstens 5 Zeichen"},
        {"Omega into the memo", 'm', "", "\xCE\xA9", "nicht aufnehmen"},
        {"sixth byte into the edit", 'e', "abcde", "f",
         "h\xC3\xB6"
         "chstens 5 Zeichen"},
        {"Omega into the edit", 'e', "ab", "\xCE\xA9", "nicht aufnehmen"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TDatumsform t;
        Zeigen(t.form);
        TWinControl* ziel = fall.feld == 'd'   ? static_cast<TWinControl*>(t.datum)
                            : fall.feld == 'm' ? static_cast<TWinControl*>(t.notiz)
                                               : t.nummer;
        // A memo's text is read through the Qt property plainText, an edit's and the date's
        // through text.
        const char* textName = fall.feld == 'm' ? "plainText" : "text";
        ziel->SetFocus();
        // For the date, the focus is set again by a Tab from nummer, so the cursor is on the day,
        // as in the other date tests.
        if (fall.feld == 'd') {
            // On the day, as after Tab.
            t.nummer->SetFocus();
            TasteDruecken(Qt::Key_Tab);
        }
        // Each character is typed on its own; all those used here fit in one QChar.
        for (QChar c : QString::fromUtf8(fall.vorher)) {
            ZeichenTippen(QApplication::focusWidget(), QString(c));
        }
        // Nothing is refused before the key under test, so the count of 1 afterwards belongs to
        // that key alone.
        ASSERT_EQ(AbgewieseneEingaben(ziel), 0);
        // The tip is hidden first, so the isVisible check below can only see a tip shown for the
        // refused key.
        QToolTip::hideText();
        // The text is taken from the Qt widget behind the handle, to compare after the refused
        // key.
        const QString vorher = static_cast<QWidget*>(ziel->Handle())->property(textName).toString();
        ZeichenTippen(QApplication::focusWidget(), QString::fromUtf8(fall.zeichen));
        EXPECT_EQ(AbgewieseneEingaben(ziel), 1);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8(fall.grund)))
            << QToolTip::text().toStdString();
        EXPECT_TRUE(ziel->Focused());
        // The field is as it was; nothing of the key went anywhere else.
        EXPECT_EQ(static_cast<QWidget*>(ziel->Handle())->property(textName).toString(), vorher);
        // bauvorhaben stays empty: the refused character was not passed on to another field.
        EXPECT_EQ(t.bauvorhaben->Text(), "");
        QToolTip::hideText();
    }
}

TEST_F(Formulartest, EinHalbGetipptesDatumWirdBeimVerlassenGemeldet) {
    struct TFall {
        const char* name;
        std::vector<Qt::Key> tasten; // after Tab into the date (on the day)
        TDatum soll;
        bool zeichen; // a sign that the typed date was not taken
    };
    // For example, "19" typed in the year leaves it incomplete. The date stays 14.03.2002, and the
    // tip names it and says "unvollständig". A single digit such as 3 on the day is a whole day
    // and is taken, with no sign.
    const TFall faelle[] = {
        {"two digits of the year",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_1, Qt::Key_9},
         {2002, 3, 14},
         true},
        {"day 0", {Qt::Key_0}, {2002, 3, 14}, true},
        {"month 0", {Qt::Key_Right, Qt::Key_0}, {2002, 3, 14}, true},
        {"one digit of the day is a day", {Qt::Key_3}, {2002, 3, 3}, false},
        {"one digit of the month is a month", {Qt::Key_Right, Qt::Key_7}, {2002, 7, 14}, false},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TDatumsform t;
        Zeigen(t.form);
        t.nummer->SetFocus();
        TasteDruecken(Qt::Key_Tab);
        for (Qt::Key k : fall.tasten) {
            TasteDruecken(k);
        }
        QToolTip::hideText();
        ASSERT_EQ(AbgewieseneEingaben(t.datum), 0);
        TasteDruecken(Qt::Key_Tab);
        // Events are processed so that a tip shown when the field is left exists before the
        // checks.
        QApplication::processEvents();
        // The Tab leaves in any case.
        EXPECT_TRUE(t.bauvorhaben->Focused());
        EXPECT_EQ(t.datum->Date(), fall.soll);
        EXPECT_EQ(AbgewieseneEingaben(t.datum), fall.zeichen ? 1 : 0);
        EXPECT_EQ(QToolTip::isVisible(), fall.zeichen);
        if (fall.zeichen) {
            EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8("unvollst\xC3\xA4ndig")));
            EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("14.03.2002")));
        }
        QToolTip::hideText();
    }
}

TEST_F(Formulartest, DerKnopfMitDemFokusZeigtSeinenRahmen) {
    struct TFall {
        const char* name;
        bool standard;
        bool bild;
    };
    // All four combinations of default and plain with and without a picture, since each may draw
    // its frame differently.
    const TFall faelle[] = {
        {"default button", true, false},
        {"plain button", false, false},
        {"default picture button", true, true},
        {"plain picture button", false, true},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TForm form;
        form.SetClientWidth(300);
        form.SetClientHeight(80);
        auto* feld = new TEdit(&form);
        feld->SetParent(&form);
        feld->SetBounds(10, 10, 100, 22);
        // TBitBtn is used through its TButton pointer; only SetKind needs the cast.
        TButton* knopf = fall.bild ? new TBitBtn(&form) : new TButton(&form);
        if (fall.bild) {
            // With the picture of the toolkit's help button.
            static_cast<TBitBtn*>(knopf)->SetKind(TBitBtnKind::bkHelp);
        }
        knopf->SetParent(&form);
        knopf->SetCaption("Weiter >");
        knopf->SetBounds(150, 40, 90, 26);
        knopf->SetDefault(fall.standard);
        Zeigen(form);
        feld->SetFocus();
        EXPECT_FALSE(FokusRahmenSichtbar(knopf));
        // The unfocused image is the reference for the two comparisons below.
        const QImage ohne = W(knopf)->grab().toImage();

        TasteDruecken(Qt::Key_Tab);
        ASSERT_TRUE(knopf->Focused());
        EXPECT_TRUE(FokusRahmenSichtbar(knopf));
        const QImage mit = W(knopf)->grab().toImage();
        // The focus shows on the screen.
        EXPECT_NE(ohne, mit);
        if (fall.standard) {
            // For default buttons the whole form is saved as a PNG in the KV_TEST_AUSGABE folder;
            // the picture variant gets the suffix "_bild".
            EXPECT_TRUE(W(&form)->grab().save(QStringLiteral(KV_TEST_AUSGABE "/knopf_fokusrahmen") +
                                              (fall.bild ? "_bild.png" : ".png")));
        }

        // With only the field and the button on the form, Tab from the button goes back to the
        // field.
        TasteDruecken(Qt::Key_Tab);
        EXPECT_TRUE(feld->Focused());
        EXPECT_FALSE(FokusRahmenSichtbar(knopf));
        // The image must match the first one exactly, so the frame leaves nothing behind.
        EXPECT_EQ(W(knopf)->grab().toImage(), ohne);
    }
}
