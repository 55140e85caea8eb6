// Edits keep to the byte limit of the record field behind them, in Windows-1252, and refuse
// characters that Windows-1252 cannot hold.
#include "platform/formulare/tests/formular_hilfen.h"
#include "platform/kern/text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace formulare;
using formulare_test::Formulartest;
using formulare_test::W;

namespace {

// Types one character as the keyboard does (also characters beyond ASCII).
void Tippen(QWidget* w, const QString& zeichen) {
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &los);
}

} // namespace

TEST_F(Formulartest, EditBegrenztAufBytesUndWindows1252) {
    TForm form;
    auto* e = new TEdit(&form);
    e->SetMaxLength(5);
    int aenderungen = 0;
    e->OnChange = [&](TObject*) { ++aenderungen; };
    formulare_test::Zeigen(form);
    e->SetFocus();
    struct TFall {
        const char* zeichen; // UTF-8
        bool genommen;
    };
    const TFall faelle[] = {
        {"a", true},
        {"\xC3\xA4", true},     // ä: one byte
        {"\xE2\x82\xAC", true}, // €: one byte (0x80)
        {"\xCE\xA9", false},    // Greek Omega: not in Windows-1252
        {"\xE2\x80\x94", true}, // em dash: 0x97
        {"x", true},
        {"y", false}, // the sixth byte
    };
    std::string erwartet;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.zeichen);
        Tippen(W(e), QString::fromUtf8(f.zeichen));
        if (f.genommen) {
            erwartet += Utf8NachAnsi(f.zeichen);
        }
        EXPECT_EQ(e->Text(), erwartet);
    }
    EXPECT_EQ(e->Text(), "a\xE4\x80\x97x");
    EXPECT_EQ(aenderungen, 5);

    // Pasted text is held to the limit as well.
    e->SetText("");
    auto* q = static_cast<QLineEdit*>(W(e));
    q->insert(QString::fromUtf8("\xCE\xA9\xCE\xA9"));
    EXPECT_EQ(e->Text(), "");
    q->insert(QStringLiteral("1234567"));
    EXPECT_EQ(e->Text(), "12345");
}

TEST_F(Formulartest, EditTextAusProgrammUndSchreibmarke) {
    TForm form;
    auto* e = new TEdit(&form);
    e->SetMaxLength(4);
    std::vector<std::string> gesehen;
    e->OnChange = [&](TObject*) { gesehen.push_back(e->Text()); };
    e->SetText("12,5x"); // cut to the limit, change raised
    EXPECT_EQ(e->Text(), "12,5");
    e->SetText("12,5"); // same text: no change
    EXPECT_EQ(gesehen, (std::vector<std::string>{"12,5"}));

    // A change handler that corrects the text raises the change once more, with a clean text.
    gesehen.clear();
    e->OnChange = [&](TObject*) {
        gesehen.push_back(e->Text());
        std::string t = e->Text();
        if (auto k = t.find(','); k != std::string::npos) {
            t[k] = '.';
            e->SetText(t);
            e->SetSelStart(int(k) + 1);
        }
    };
    e->SetText("3,");
    EXPECT_EQ(e->Text(), "3.");
    EXPECT_EQ(gesehen, (std::vector<std::string>{"3,", "3."}));
    EXPECT_EQ(e->SelStart(), 2);
    e->SetSelStart(99); // behind the end: at the end
    EXPECT_EQ(e->SelStart(), 2);
}

TEST_F(Formulartest, MemoZaehltZeilenumbruecheAlsZweiBytes) {
    TForm form;
    auto* m = new TMemo(&form);
    m->SetMaxLength(8);
    int aenderungen = 0;
    m->OnChange = [&](TObject*) { ++aenderungen; };
    m->Lines().Add("abc");
    m->Lines().Add("de");
    EXPECT_EQ(m->Text(), "abc\r\nde");
    EXPECT_EQ(m->Lines().Count(), 2);
    EXPECT_EQ(m->Lines()[1], "de");
    EXPECT_EQ(aenderungen, 2) << "one change per line added";
    formulare_test::Zeigen(form);
    m->SetFocus();
    auto* q = static_cast<QPlainTextEdit*>(W(m));
    q->moveCursor(QTextCursor::End);
    Tippen(W(m), QStringLiteral("f"));
    EXPECT_EQ(m->Text(), "abc\r\ndef"); // 8 bytes
    Tippen(W(m), QStringLiteral("g"));
    EXPECT_EQ(m->Text(), "abc\r\ndef");
    EXPECT_EQ(aenderungen, 3) << "the refused key changed nothing";
    EXPECT_EQ(q->textCursor().position(), 7);
    m->SetText("");
    Tippen(W(m), QString::fromUtf8("\xCE\xA9"));
    EXPECT_EQ(m->Text(), "");
    // From code the text is cut to the limit.
    m->SetText("1\r\n2\r\n3\r\n4");
    EXPECT_EQ(m->Text(), "1\r\n2\r\n3");
}
