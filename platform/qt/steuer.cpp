/*
 * Gives the suite's window-style controls their Qt widgets. A control keeps its settings (stil_,
 * Attr, anfangstext_) in its own object until ErzeugeBildschirmfenster creates the widget and
 * passes it to GetImpl()->SetzeWidget. Later calls reach that widget through the Widget template;
 * most of them do nothing, or return a fallback value, while no window exists. The user's actions
 * go to the parent as WM_COMMAND notifications through Melden, or as scroll messages from scroll
 * bars. Changes the program makes itself are kept from notifying by a flag or a QSignalBlocker.
 * Transfer copies a control's state to and from the caller's record buffer.
 */
#include "platform/qt/steuer.h"

#include "platform/qt/fenster_qt.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

// The text a static shows: "&" marks a mnemonic, "&&" is one "&".
QString OhneKuerzel(const std::string& ansi, bool nachVorlage) {
    // With SS_NOPREFIX set, every "&" is shown as it stands.
    if (!nachVorlage) {
        return ZuQString(ansi);
    }
    std::string s;
    // Example: "Save && &Quit" becomes "Save & Quit". A doubled sign yields one "&", a single one
    // is dropped, and a lone "&" at the end vanishes.
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        if (ansi[i] == '&') {
            if (i + 1 < ansi.size() && ansi[i + 1] == '&') {
                s += '&';
                ++i;
            }
            continue;
        }
        s += ansi[i];
    }
    return ZuQString(s);
}

// A Windows button text with "&" as Qt's mnemonic marker (the same sign).
QString KnopfText(const std::string& ansi) {
    return ZuQString(ansi);
}

// The static_cast does not check the class. Callers either name the class their control's
// ErzeugeBildschirmfenster created, or ask for QWidget and test the result with qobject_cast.
template <class W> W* Widget(const TWindow* f) {
    return f->IsWindow() ? static_cast<W*>(static_cast<QWidget*>(f->GetHandle())) : nullptr;
}

// Every entry of a list box has the height of the list's font, as in the window system; so
// the height is known before the first entry exists.
class TZeilenDelegate : public QStyledItemDelegate {
public:
    TZeilenDelegate(int hoehe, QObject* eltern) : QStyledItemDelegate(eltern), hoehe_(hoehe) {}
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QSize s = QStyledItemDelegate::sizeHint(o, i);
        // Only the height is fixed; the width stays the one the style computes.
        s.setHeight(hoehe_);
        return s;
    }
    int Hoehe() const { return hoehe_; }

private:
    int hoehe_;
};

// The list widget with the bars that the drag lists invert over their entries.
class TListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Each bar is stored by its top y, width and height. The set holds a bar once, so inverting
    // the same bar twice removes it again (see BalkenUmkehren).
    std::set<std::pair<int, std::pair<int, int>>> balken; // (y, (width, height))
    // True while the program itself changes the list (see TProgrammWahl), so that such selection
    // changes are not reported as the user's.
    bool programm = false;

protected:
    void paintEvent(QPaintEvent* ev) override {
        // The bars are painted after the entries on every repaint, so they stay after scrolling
        // and updates.
        QListWidget::paintEvent(ev);
        if (balken.empty()) {
            return;
        }
        QPainter p(viewport());
        // XOR painting: the white vertical-line pattern inverts the entries beneath it, and pixels
        // painted by two overlapping bars return to their former colour.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        for (const auto& [y, g] : balken) {
            p.fillRect(QRect(0, y, g.first, g.second), QBrush(Qt::white, Qt::VerPattern));
        }
    }
};

} // namespace

// ---- TValidator -------------------------------------------------------------------------

void TValidator::Error(TWindow*) {}

// The base class accepts every keystroke and every text; Error does nothing.
bool TValidator::IsValidInput(char*, bool) {
    return true;
}

bool TValidator::IsValid(const char*) {
    return true;
}

// Gives the text the field should show for an entry: the base class returns it unchanged, and null
// as an empty string.
std::string TValidator::Eingabetext(const char* text) {
    return text ? text : "";
}

UINT TValidator::Transfer(char*, void*, TTransferDirection) {
    return 0;
}

// A null text is checked as an empty one. On failure Error runs before false is returned.
bool TValidator::Valid(const char* text, TWindow* owner) {
    if (!IsValid(text ? text : "")) {
        Error(owner);
        return false;
    }
    return true;
}

// ---- TControl ---------------------------------------------------------------------------

TControl::TControl(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                   HINSTANCE module)
    : TWindow(parent, text, module), anfangstext_(text ? text : "") {
    // A control made from coordinates starts visible and as a tab stop; statics and group boxes
    // remove WS_TABSTOP again.
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
}

TControl::TControl(TWindow* parent, int resourceId, HINSTANCE module)
    : TWindow(parent, nullptr, module) {
    // A control from a template gets only its id here; AusVorlage later supplies its style and
    // text.
    Attr.Id = resourceId;
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
}

void TControl::AusVorlage(DWORD stil, const char* text) {
    // A template's style word splits in two: the low 16 bits are the control's own style, kept in
    // stil_, and the high 16 bits the window style, with WS_CHILD forced on. Example: 0x50010001
    // gives stil_ 0x0001 and Attr.Style 0x50010000 | WS_CHILD.
    stil_ = stil & 0xFFFF;
    Attr.Style = (stil & 0xFFFF0000u) | WS_CHILD;
    anfangstext_ = text ? text : "";
}

UINT TControl::Transfer(void*, TTransferDirection) {
    return 0;
}

// The notification goes to the parent as WM_COMMAND: the low word holds the control's id, the high
// word the code, and lParam the control's handle. Nothing is sent when there is no parent.
void TControl::Melden(UINT code) {
    if (TWindow* p = GetParent()) {
        p->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(Attr.Id), WORD(code)),
                       reinterpret_cast<LPARAM>(GetHandle()));
    }
}

// ---- TStatic ----------------------------------------------------------------------------

TStatic::TStatic(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                 UINT textLimit, HINSTANCE module)
    : TControl(parent, id, text, x, y, w, h, module), textLimit_(textLimit),
      text_(text ? text : "") {
    // A static is not a tab stop.
    Attr.Style &= ~WS_TABSTOP;
}

TStatic::TStatic(TWindow* parent, int resourceId, UINT textLimit, HINSTANCE module)
    : TControl(parent, resourceId, module), textLimit_(textLimit) {}

void TStatic::ErzeugeBildschirmfenster() {
    // The text given before the window existed becomes the shown text; after this, SetText changes
    // only text_.
    text_ = anfangstext_;
    // The low five bits of the style pick the kind of static. Lines and frames become a QFrame
    // without text; any other kind becomes a word-wrapping label.
    DWORD art = stil_ & 0x1F;
    if (art == SS_ETCHEDHORZ || art == SS_ETCHEDVERT || art == SS_ETCHEDFRAME ||
        art == SS_BLACKFRAME) {
        auto* f = new QFrame(ElternWidget(this));
        f->setFrameShape(art == SS_ETCHEDHORZ   ? QFrame::HLine
                         : art == SS_ETCHEDVERT ? QFrame::VLine
                                                : QFrame::Box);
        // SS_BLACKFRAME draws a plain box; the etched kinds draw a sunken one.
        f->setFrameShadow(art == SS_BLACKFRAME ? QFrame::Plain : QFrame::Sunken);
        GetImpl()->SetzeWidget(f);
        return;
    }
    auto* l = new QLabel(ElternWidget(this));
    l->setText(OhneKuerzel(text_, !(stil_ & SS_NOPREFIX)));
    l->setWordWrap(true);
    l->setAlignment((art == SS_CENTER  ? Qt::AlignHCenter
                     : art == SS_RIGHT ? Qt::AlignRight
                                       : Qt::AlignLeft) |
                    Qt::AlignTop);
    GetImpl()->SetzeWidget(l);
}

void TStatic::SetText(const char* text) {
    text_ = text ? text : "";
    // A frame has no label, so its text is stored but not shown.
    if (auto* l = qobject_cast<QLabel*>(Widget<QWidget>(this))) {
        l->setText(OhneKuerzel(text_, !(stil_ & SS_NOPREFIX)));
    }
}

int TStatic::TextHoehe(int breite) const {
    const auto* l = qobject_cast<const QLabel*>(Widget<QWidget>(this));
    // Gives the height the label needs at that width, or 0 when there is no wrapping label (a
    // frame, or no window yet).
    return l && l->wordWrap() ? l->heightForWidth(breite) : 0;
}

std::string TStatic::GetTextString() const {
    // Before the window exists this is the constructor's or the template's text.
    return IsWindow() ? text_ : anfangstext_;
}

int TStatic::GetText(char* buf, int size) const {
    if (!buf || size <= 0) {
        return 0;
    }
    std::string s = GetTextString();
    // Copies at most size - 1 bytes, always ends them with a zero, and returns the number of bytes
    // copied. Example: text "Hello" with size 4 gives "Hel" and 3.
    std::size_t n = std::min(s.size(), std::size_t(size - 1));
    std::memcpy(buf, s.data(), n);
    buf[n] = 0;
    return int(n);
}

UINT TStatic::Transfer(void* buffer, TTransferDirection richtung) {
    // The field takes part only when transfer_ is set (edits set it) and textLimit_, the size of
    // the record's field in bytes, is not 0.
    if (!transfer_ || textLimit_ == 0) {
        return 0;
    }
    auto* feld = static_cast<char*>(buffer);
    if (richtung == TTransferDirection::tdGetData) {
        // The field is zeroed first, so a shorter text comes out zero-ended and padded. Example:
        // textLimit_ 8 and "abc" give "abc" followed by five zeros; at most textLimit_ - 1 bytes
        // of text are copied.
        std::memset(feld, 0, textLimit_);
        std::string s = GetTextString();
        std::memcpy(feld, s.data(), std::min<std::size_t>(s.size(), textLimit_ - 1));
    } else if (richtung == TTransferDirection::tdSetData) {
        // The field need not end in a zero: never read past it.
        std::string s(feld, strnlen(feld, textLimit_ - 1));
        SetText(s.c_str());
    }
    // The record moves on by the field's size, whatever was copied.
    return textLimit_;
}

// ---- TEdit ------------------------------------------------------------------------------

struct TEdit::QtTeil {
    // Connects Qt's validator to the control's TValidator. Each edit of the line is converted to
    // Windows-1252, offered to IsValidInput, and may come back rewritten.
    class Adapter : public QValidator {
    public:
        explicit Adapter(TEdit* e) : edit(e) {}
        State validate(QString& s, int&) const override {
            TValidator* v = edit ? edit->GetValidator() : nullptr;
            // Text set by the program, and a field without a validator, pass unchecked. edit is
            // null once CleanupWindow has run.
            if (programm || !v) {
                return Acceptable;
            }
            std::string ansi = AusQString(s);
            // The check gets a writable, zero-ended copy, because IsValidInput takes a char* and
            // its result is read back below.
            std::vector<char> puffer(ansi.begin(), ansi.end());
            puffer.push_back(0);
            // Invalid makes the line edit refuse the change, so the field keeps its former text.
            if (!v->IsValidInput(puffer.data(), false)) {
                return Invalid;
            }
            QString neu = ZuQString(puffer.data());
            // Qt's string is written only when the validator changed the text.
            if (neu != s) {
                s = neu;
            }
            return Acceptable;
        }
        TEdit* edit;
        bool programm = false;
    };
    // The adapter is owned by the line edit, its Qt parent, and not by this struct.
    Adapter* adapter = nullptr;
    // Set when the user types in a one-line edit, or on any change of a multi-line text.
    // IsModified reads it and ClearModify resets it.
    bool geaendert = false;
};

TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLimit,
             bool multiline, HINSTANCE module)
    : TStatic(parent, id, text, x, y, w, h, textLimit, module), qt_(new QtTeil) {
    // An edit made from coordinates is a bordered tab stop that scrolls sideways; multiline adds
    // ES_MULTILINE.
    Attr.Style |= WS_TABSTOP | WS_BORDER;
    stil_ = ES_AUTOHSCROLL | (multiline ? DWORD(ES_MULTILINE) : DWORD(0));
    transfer_ = true;
}

TEdit::TEdit(TWindow* parent, int resourceId, UINT textLimit, HINSTANCE module)
    : TStatic(parent, resourceId, textLimit, module), qt_(new QtTeil) {
    transfer_ = true;
}

// Destroy runs first, so CleanupWindow detaches the adapter before the validator and the Qt part
// are deleted.
TEdit::~TEdit() {
    Destroy();
    delete validator_;
    delete qt_;
}

void TEdit::ErzeugeBildschirmfenster() {
    QWidget* eltern = ElternWidget(this);
    if (stil_ & ES_MULTILINE) {
        auto* t = new QPlainTextEdit(eltern);
        t->setPlainText(ZuQString(anfangstext_));
        t->setReadOnly(stil_ & ES_READONLY);
        // ES_AUTOHSCROLL keeps long lines unwrapped; without it they wrap at the widget's width.
        t->setLineWrapMode((stil_ & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap
                                                    : QPlainTextEdit::WidgetWidth);
        // In the multi-line edit every change marks the text modified, including one made by
        // SetText; the one-line edit below sets the mark only for the user's changes.
        QObject::connect(t, &QPlainTextEdit::textChanged, Empfaenger(this), [this] {
            qt_->geaendert = true;
            Melden(EN_CHANGE);
        });
        GetImpl()->SetzeWidget(t, t->viewport());
        return;
    }
    auto* l = new QLineEdit(eltern);
    // Parented to the line edit, the adapter is deleted together with the widget.
    qt_->adapter = new QtTeil::Adapter(this);
    l->setValidator(qt_->adapter);
    qt_->adapter->setParent(l);
    // The limit counts a closing zero: textLimit_ 11 allows 10 characters, and 0 or 1 leaves the
    // length open.
    if (textLimit_ > 1) {
        l->setMaxLength(int(textLimit_ - 1));
    }
    // The first text is set with the validator's typing filter switched off.
    qt_->adapter->programm = true;
    l->setText(ZuQString(anfangstext_));
    qt_->adapter->programm = false;
    l->setReadOnly(stil_ & ES_READONLY);
    l->setAlignment((stil_ & 3) == ES_RIGHT    ? Qt::AlignRight
                    : (stil_ & 3) == ES_CENTER ? Qt::AlignHCenter
                                               : Qt::AlignLeft);
    // textChanged fires for the program's changes and the user's, and sends EN_CHANGE; textEdited
    // fires only for the user's, and only it sets the modified mark.
    QObject::connect(l, &QLineEdit::textChanged, Empfaenger(this), [this] { Melden(EN_CHANGE); });
    QObject::connect(l, &QLineEdit::textEdited, Empfaenger(this),
                     [this] { qt_->geaendert = true; });
    GetImpl()->SetzeWidget(l);
}

void TEdit::CleanupWindow() {
    // The field's widget goes later than this object: it must not ask the validator again.
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        l->setValidator(nullptr);
    }
    if (qt_->adapter) {
        // The adapter lives on with the widget; with edit cleared it accepts everything from now
        // on.
        qt_->adapter->edit = nullptr;
        qt_->adapter = nullptr;
    }
    TStatic::CleanupWindow();
}

void TEdit::EvSetFocus(HWND) {
    DefaultProcessing();
    Melden(EN_SETFOCUS);
}

void TEdit::EvKillFocus(HWND) {
    DefaultProcessing();
    // Leaving the field shows the validator's form of the entered text before EN_KILLFOCUS is
    // sent.
    EingabetextZeigen();
    Melden(EN_KILLFOCUS);
}

void TEdit::EingabetextZeigen() {
    if (!validator_) {
        return;
    }
    const std::string text = GetTextString();
    const std::string neu = validator_->Eingabetext(text.c_str());
    // A value longer than the field holds would be cut to another number: the formula, which
    // holds the value whole, then stays.
    if (neu != text && (textLimit_ <= 1 || neu.size() <= textLimit_ - 1)) {
        // Example: textLimit_ 6 holds 5 characters, so a rewritten text of 8 characters is not set
        // and the typed text stays.
        SetText(neu.c_str());
    }
}

void TEdit::SetText(const char* text) {
    // Before the window exists the text is only stored, for ErzeugeBildschirmfenster to show.
    if (!IsWindow()) {
        anfangstext_ = text ? text : "";
        return;
    }
    QString q = ZuQString(text ? text : "");
    if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        t->setPlainText(q);
    } else if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        // Set by the program: the validator's typing filter does not run, as on the screen.
        if (qt_->adapter) {
            qt_->adapter->programm = true;
        }
        l->setText(q);
        if (qt_->adapter) {
            qt_->adapter->programm = false;
        }
    }
}

std::string TEdit::GetTextString() const {
    if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        return AusQString(t->toPlainText());
    }
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        return AusQString(l->text());
    }
    return anfangstext_;
}

void TEdit::SetValidator(TValidator* validator) {
    // The edit owns its validator. A new one deletes the old one, setting the same pointer again
    // keeps it, and null deletes the current one.
    if (validator_ != validator) {
        delete validator_;
    }
    validator_ = validator;
}

bool TEdit::IsValid(bool reportError) {
    if (!validator_) {
        return true;
    }
    std::string text = GetTextString();
    // With reportError the validator's Error runs on failure. A valid text is then shown in the
    // validator's form.
    const bool gueltig =
        reportError ? validator_->Valid(text.c_str(), this) : validator_->IsValid(text.c_str());
    if (gueltig) {
        EingabetextZeigen();
    }
    return gueltig;
}

bool TEdit::CanClose() {
    bool ok = TStatic::CanClose();
    // A disabled field, or one without a validator, is not checked. An invalid one gets the focus
    // with its whole text selected, and keeps the window from closing.
    if (ok && IsWindowEnabled() && validator_) {
        ok = IsValid(true);
        if (!ok) {
            SetFocus();
            SetSelection(0, -1);
        }
    }
    return ok;
}

void TEdit::LimitText(UINT textLimit) {
    // The stored limit always changes. The widget's maximum changes only for a one-line edit and a
    // limit above 1; a limit of 0 or 1 leaves it as it was.
    textLimit_ = textLimit;
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this)); l && textLimit > 1) {
        l->setMaxLength(int(textLimit - 1));
    }
}

bool TEdit::IsModified() const {
    return qt_->geaendert;
}

void TEdit::ClearModify() {
    qt_->geaendert = false;
}

void TEdit::SetSelection(int start, int end) {
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        int n = int(l->text().size());
        // Positions are clamped to the text, and an end of -1 means the end of the text. Example:
        // with 5 characters, SetSelection(2, -1) selects 3 from position 2, and SetSelection(0,
        // 99) selects all 5.
        int a = std::clamp(start, 0, n);
        int b = end < 0 ? n : std::clamp(end, 0, n);
        l->setSelection(a, b - a);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        QTextCursor c = t->textCursor();
        // characterCount includes the document's closing paragraph separator, hence the minus one.
        int n = t->document()->characterCount() - 1;
        c.setPosition(std::clamp(start, 0, n));
        c.setPosition(end < 0 ? n : std::clamp(end, 0, n), QTextCursor::KeepAnchor);
        t->setTextCursor(c);
    }
}

void TEdit::SetReadOnly(bool an) {
    // The flag is kept in stil_ too, so a window created later starts read-only.
    stil_ = an ? (stil_ | ES_READONLY) : (stil_ & ~ES_READONLY);
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        l->setReadOnly(an);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        t->setReadOnly(an);
    }
}

bool TEdit::IsMultiLine() const {
    return stil_ & ES_MULTILINE;
}

int TEdit::GetNumLines() const {
    if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        int n = 0;
        // Counts the lines as shown after wrapping; a block without a layout counts as one line.
        for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next()) {
            n += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
        }
        return n;
    }
    return 1;
}

std::string TEdit::GetLine(int zeile) const {
    if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        int n = 0;
        for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next()) {
            QTextLayout* lay = b.layout();
            // A block that is not laid out counts as one line holding its whole text.
            int zeilen = lay ? lay->lineCount() : 0;
            if (zeilen <= 0) {
                if (n == zeile) {
                    return AusQString(b.text());
                }
                ++n;
                continue;
            }
            for (int i = 0; i < zeilen; ++i, ++n) {
                if (n == zeile) {
                    QTextLine z = lay->lineAt(i);
                    // Returns the shown line's slice of its block, so a wrapped paragraph yields
                    // several lines.
                    return AusQString(b.text().mid(z.textStart(), z.textLength()));
                }
            }
        }
        return "";
    }
    return zeile == 0 ? GetTextString() : "";
}

void TEdit::Insert(const char* text) {
    QString q = ZuQString(text ? text : "");
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        // Inserts at the cursor and replaces any selection.
        l->insert(q);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        t->insertPlainText(q);
    }
}

namespace {

QTextDocument::FindFlags Suchart(bool abwaerts, bool grossKlein, bool ganzesWort) {
    QTextDocument::FindFlags f;
    if (!abwaerts) {
        f |= QTextDocument::FindBackward;
    }
    if (grossKlein) {
        f |= QTextDocument::FindCaseSensitively;
    }
    if (ganzesWort) {
        f |= QTextDocument::FindWholeWords;
    }
    return f;
}

// The text of a one-line edit as a document, to search it the same way.
bool ZeileSuchen(QLineEdit* l, const QString& text, QTextDocument::FindFlags f) {
    // The line is copied into a temporary document, so that QTextDocument::find applies the same
    // flags and word rules as the multi-line search.
    QTextDocument doc(l->text());
    QTextCursor c(&doc);
    const int a = l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
    const int e = l->hasSelectedText() ? a + int(l->selectedText().size()) : a;
    // A forward search starts after the selection and a backward search at its start, so repeating
    // the search moves on instead of finding the current match again.
    c.setPosition((f & QTextDocument::FindBackward) ? a : e);
    QTextCursor t = doc.find(text, c, f);
    if (t.isNull()) {
        return false;
    }
    // The match is shown as the field's new selection.
    l->setSelection(t.selectionStart(), t.selectionEnd() - t.selectionStart());
    return true;
}

bool GleicherText(const QString& a, const QString& b, bool grossKlein) {
    return a.compare(b, grossKlein ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

} // namespace

void TEdit::Undo() {
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        l->undo();
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        t->undo();
    }
}

void TEdit::Cut() {
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        l->cut();
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        t->cut();
    }
}

void TEdit::Copy() {
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        l->copy();
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        t->copy();
    }
}

void TEdit::Paste() {
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        l->paste();
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        t->paste();
    }
}

void TEdit::DeleteSelection() {
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        l->del();
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        t->textCursor().removeSelectedText();
    }
}

void TEdit::Clear() {
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        l->clear();
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        t->clear();
    }
}

void TEdit::SelectAll() {
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        l->selectAll();
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        t->selectAll();
    }
}

std::string TEdit::GetSelectedText() const {
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        return AusQString(l->selectedText());
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        QString q = t->textCursor().selectedText();
        // QTextCursor marks paragraph breaks with U+2029; they become newlines here.
        q.replace(QChar(0x2029), QLatin1Char('\n'));
        return AusQString(q);
    }
    return {};
}

void TEdit::GetSelection(int& start, int& end) const {
    start = end = -1;
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        // Without a selection both ends are the cursor position; without a window both stay -1.
        start = l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
        end = l->hasSelectedText() ? start + int(l->selectedText().size()) : start;
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        start = t->textCursor().selectionStart();
        end = t->textCursor().selectionEnd();
    }
}

bool TEdit::Suchen(const std::string& text, bool abwaerts, bool grossKlein, bool ganzesWort) {
    if (text.empty()) {
        return false;
    }
    const QString q = ZuQString(text.c_str());
    const QTextDocument::FindFlags f = Suchart(abwaerts, grossKlein, ganzesWort);
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        return ZeileSuchen(l, q, f);
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        // The multi-line edit searches from its cursor and selects the match itself.
        return t->find(q, f);
    }
    return false;
}

bool TEdit::Ersetzen(const std::string& text, const std::string& durch, bool abwaerts,
                     bool grossKlein, bool ganzesWort) {
    bool ersetzt = false;
    // If the current selection already is the searched text, it is replaced first and the next
    // match is selected after it. The result is true if either step succeeded.
    if (!text.empty() &&
        GleicherText(ZuQString(GetSelectedText().c_str()), ZuQString(text.c_str()), grossKlein)) {
        Insert(durch.c_str());
        ersetzt = true;
    }
    return Suchen(text, abwaerts, grossKlein, ganzesWort) || ersetzt;
}

int TEdit::AlleErsetzen(const std::string& text, const std::string& durch, bool grossKlein,
                        bool ganzesWort) {
    if (text.empty()) {
        return 0;
    }
    // From the start, downwards, each replacement once.
    if (auto* l = qobject_cast<QLineEdit*>(Widget<QWidget>(this))) {
        l->setCursorPosition(0);
        l->deselect();
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(Widget<QWidget>(this))) {
        QTextCursor c = t->textCursor();
        c.setPosition(0);
        t->setTextCursor(c);
    } else {
        return 0;
    }
    int n = 0;
    // Each replacement leaves the cursor after the inserted text, so a replacement that contains
    // the searched text is not found again, and the loop ends when no match follows.
    while (Suchen(text, true, grossKlein, ganzesWort)) {
        Insert(durch.c_str());
        ++n;
    }
    return n;
}

// Sends a press and a release event for each byte, as if typed, so the validator's filter and the
// edit notifications run as for real keys.
void TEdit::Eintippen(const char* text) {
    QWidget* w = Widget<QWidget>(this);
    if (!w || !text) {
        return;
    }
    for (const char* p = text; *p; ++p) {
        char c = *p;
        int taste = Qt::Key_unknown;
        // Letters map to their Qt key whatever their case; the event's text keeps the case.
        if (c >= 'a' && c <= 'z') {
            taste = Qt::Key_A + (c - 'a');
        } else if (c >= 'A' && c <= 'Z') {
            taste = Qt::Key_A + (c - 'A');
        } else if (c >= '0' && c <= '9') {
            taste = Qt::Key_0 + (c - '0');
        } else if (static_cast<unsigned char>(c) < 128) {
            taste = c; // Qt's keys of the printable ASCII signs are their codes
        }
        // Bytes of 128 and above keep Key_unknown but carry their Windows-1252 character as the
        // event's text.
        QString zeichen = ZuQString(std::string(1, c));
        QKeyEvent unten(QEvent::KeyPress, taste, Qt::NoModifier, zeichen);
        QCoreApplication::sendEvent(w, &unten);
        QKeyEvent oben(QEvent::KeyRelease, taste, Qt::NoModifier, zeichen);
        QCoreApplication::sendEvent(w, &oben);
    }
}

// ---- TButton ----------------------------------------------------------------------------

TButton::TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                 bool isDefault, HINSTANCE module)
    : TControl(parent, id, text, x, y, w, h, module) {
    stil_ = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

TButton::TButton(TWindow* parent, int resourceId, HINSTANCE module)
    : TControl(parent, resourceId, module) {}

void TButton::ErzeugeBildschirmfenster() {
    auto* b = new QPushButton(KnopfText(anfangstext_), ElternWidget(this));
    b->setDefault((stil_ & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    // Only the button made default reacts to Enter; the others do not become default when they get
    // the focus.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, Empfaenger(this), [this] { Melden(BN_CLICKED); });
    GetImpl()->SetzeWidget(b);
}

void TButton::SetText(const char* text) {
    anfangstext_ = text ? text : "";
    if (auto* b = Widget<QPushButton>(this)) {
        b->setText(KnopfText(anfangstext_));
    }
}

void TButton::Click() {
    // A disabled button, or one with no window yet, does nothing. click() emits clicked, so the
    // parent gets BN_CLICKED as it would from the mouse.
    if (auto* b = Widget<QPushButton>(this); b && b->isEnabled()) {
        b->click();
    }
}

bool TButton::IsDefault() const {
    return (stil_ & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

void TButton::SetDefault(bool an) {
    // The BS_TYPEMASK bits are cleared before the new button kind is set.
    stil_ = (stil_ & ~BS_TYPEMASK) | (an ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    if (auto* b = Widget<QPushButton>(this)) {
        b->setDefault(an);
    }
}

// ---- TCheckBox, TRadioButton ------------------------------------------------------------

TCheckBox::TCheckBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                     TGroupBox*, HINSTANCE module)
    : TControl(parent, id, text, x, y, w, h, module) {
    stil_ = BS_AUTOCHECKBOX;
    transfer_ = true;
}

TCheckBox::TCheckBox(TWindow* parent, int resourceId, TGroupBox*, HINSTANCE module)
    : TControl(parent, resourceId, module) {
    transfer_ = true;
}

void TCheckBox::ErzeugeBildschirmfenster() {
    auto* c = new QCheckBox(KnopfText(anfangstext_), ElternWidget(this));
    // A state set before the window existed is carried over to the widget.
    c->setChecked(zustand_ == BF_CHECKED);
    QObject::connect(c, &QCheckBox::clicked, Empfaenger(this), [this](bool an) {
        zustand_ = an ? BF_CHECKED : BF_UNCHECKED;
        Melden(BN_CLICKED);
    });
    GetImpl()->SetzeWidget(c);
}

UINT TCheckBox::GetCheck() const {
    return zustand_;
}

void TCheckBox::SetCheck(UINT zustand) {
    // Any value other than BF_CHECKED is stored as unchecked.
    zustand_ = zustand == BF_CHECKED ? BF_CHECKED : BF_UNCHECKED;
    // QAbstractButton fits both the check box's widget and a radio button's.
    if (auto* b = Widget<QAbstractButton>(this)) {
        b->setChecked(zustand_ == BF_CHECKED);
    }
}

void TCheckBox::Toggle() {
    SetCheck(zustand_ == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED);
}

void TCheckBox::Click() {
    if (auto* b = Widget<QAbstractButton>(this); b && b->isEnabled()) {
        b->click();
    }
}

UINT TCheckBox::Transfer(void* buffer, TTransferDirection richtung) {
    if (!transfer_) {
        return 0;
    }
    // The record holds a 16-bit word: 1 for checked, 0 for unchecked. On reading, any value other
    // than 1 unchecks.
    std::uint16_t wert = 0;
    if (richtung == TTransferDirection::tdGetData) {
        wert = GetCheck() == BF_CHECKED ? 1 : 0;
        std::memcpy(buffer, &wert, sizeof wert);
    } else if (richtung == TTransferDirection::tdSetData) {
        std::memcpy(&wert, buffer, sizeof wert);
        SetCheck(wert == 1 ? BF_CHECKED : BF_UNCHECKED);
    }
    return sizeof wert;
}

// A radio button is a check box with another style; its check state and Transfer are inherited.
TRadioButton::TRadioButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                           TGroupBox* group, HINSTANCE module)
    : TCheckBox(parent, id, text, x, y, w, h, group, module) {
    stil_ = BS_AUTORADIOBUTTON;
}

TRadioButton::TRadioButton(TWindow* parent, int resourceId, TGroupBox* group, HINSTANCE module)
    : TCheckBox(parent, resourceId, group, module) {}

void TRadioButton::ErzeugeBildschirmfenster() {
    auto* r = new QRadioButton(KnopfText(anfangstext_), ElternWidget(this));
    // The group is ours: Qt's exclusive groups cannot show "none checked".
    r->setAutoExclusive(false);
    r->setChecked(zustand_ == BF_CHECKED);
    QObject::connect(r, &QRadioButton::clicked, Empfaenger(this), [this](bool) {
        // A click checks this button and unchecks every other radio button of the same parent
        // whose GetGruppe equals gruppe_; the notification is sent afterwards.
        SetCheck(BF_CHECKED);
        if (TWindow* p = GetParent()) {
            for (TWindow* k : p->GetChildren()) {
                auto* andere = dynamic_cast<TRadioButton*>(k);
                if (andere && andere != this && andere->GetGruppe() == gruppe_) {
                    andere->SetCheck(BF_UNCHECKED);
                }
            }
        }
        Melden(BN_CLICKED);
    });
    GetImpl()->SetzeWidget(r);
}

// ---- TGroupBox --------------------------------------------------------------------------

TGroupBox::TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                     HINSTANCE module)
    : TControl(parent, id, text, x, y, w, h, module) {
    Attr.Style &= ~WS_TABSTOP;
}

TGroupBox::TGroupBox(TWindow* parent, int resourceId, HINSTANCE module)
    : TControl(parent, resourceId, module) {}

namespace {

// A group box as the window system draws it: the etched frame's top line runs through the
// middle of the title, so that the controls a template places just below the title stand
// inside the frame.
class TGruppenWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        // Example: a font height of 14 puts the frame's top line at y 7, through the middle of the
        // title.
        const QRect r = rect().adjusted(0, fm.height() / 2, -1, -1);
        p.setPen(palette().color(QPalette::Dark));
        // A dark rectangle and a light one set off by one pixel give the etched look.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(r.adjusted(1, 1, 0, 0));
        const QString t = title();
        if (!t.isEmpty()) {
            // The title starts one average character width plus two pixels from the left edge.
            const int x = fm.averageCharWidth() + 2;
            const QRect feld(x - 2, 0, fm.horizontalAdvance(t) + 4, fm.height());
            // The title's box is filled with the background first, so the frame line does not
            // cross the text.
            p.fillRect(feld, palette().color(backgroundRole()));
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                     QPalette::WindowText));
            p.drawText(feld.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, t);
        }
    }
};

} // namespace

void TGroupBox::ErzeugeBildschirmfenster() {
    auto* g = new TGruppenWidget(OhneKuerzel(anfangstext_, true), ElternWidget(this));
    // Mouse clicks pass through to the controls placed inside the frame.
    g->setAttribute(Qt::WA_TransparentForMouseEvents);
    GetImpl()->SetzeWidget(g);
}

// ---- TListBox ---------------------------------------------------------------------------

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h, HINSTANCE module)
    : TControl(parent, id, nullptr, x, y, w, h, module) {
    stil_ = LBS_NOTIFY;
    Attr.Style |= WS_BORDER | WS_VSCROLL;
}

TListBox::TListBox(TWindow* parent, int resourceId, HINSTANCE module)
    : TControl(parent, resourceId, module) {}

void TListBox::ErzeugeBildschirmfenster() {
    auto* l = new TListWidget(ElternWidget(this));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    l->setUniformItemSizes(true);
    l->setSortingEnabled(false);
    // The row height is set to the font's height before any entry exists, so GetItemHeight can
    // answer at once.
    l->setItemDelegate(new TZeilenDelegate(l->fontMetrics().height(), l));
    // A mouse press moves the current row before the selection; the notification waits for the
    // selection, so that GetSelIndex already reads the row the user chose.
    QObject::connect(l->selectionModel(), &QItemSelectionModel::selectionChanged, Empfaenger(this),
                     [this, l](const QItemSelection&, const QItemSelection&) {
                         // Changes made by the program (see TProgrammWahl) are not reported.
                         if (!l->programm && (stil_ & LBS_NOTIFY)) {
                             Melden(LBN_SELCHANGE);
                         }
                     });
    QObject::connect(l, &QListWidget::itemDoubleClicked, Empfaenger(this),
                     [this](QListWidgetItem*) {
                         if (stil_ & LBS_NOTIFY) {
                             Melden(LBN_DBLCLK);
                         }
                     });
    GetImpl()->SetzeWidget(l, l->viewport());
}

namespace {
// Raises the list's programm flag for as long as this object lives, so changes made within one
// call are not sent as LBN_SELCHANGE. A null list is allowed.
struct TProgrammWahl {
    explicit TProgrammWahl(TListWidget* l) : liste(l) {
        if (liste) {
            liste->programm = true;
        }
    }
    ~TProgrammWahl() {
        if (liste) {
            liste->programm = false;
        }
    }
    TListWidget* liste;
};
} // namespace

int TListBox::AddString(const char* text) {
    return InsertString(text, -1);
}

int TListBox::InsertString(const char* text, int index) {
    auto* l = Widget<TListWidget>(this);
    if (!l) {
        return LB_ERR;
    }
    TProgrammWahl wahl(l);
    int n = l->count();
    // A negative index appends, and an index past the end fails. Example: with 3 entries, index 3
    // appends at row 3 and index 4 gives LB_ERR.
    if (index < 0 || index > n) {
        if (index > n) {
            return LB_ERR;
        }
        index = n;
    }
    l->insertItem(index, ZuQString(text ? text : ""));
    return index;
}

int TListBox::DeleteString(int index) {
    auto* l = Widget<TListWidget>(this);
    if (!l || index < 0 || index >= l->count()) {
        return LB_ERR;
    }
    TProgrammWahl wahl(l);
    delete l->takeItem(index);
    // Returns the number of entries left.
    return l->count();
}

void TListBox::ClearList() {
    if (auto* l = Widget<TListWidget>(this)) {
        TProgrammWahl wahl(l);
        l->clear();
    }
}

int TListBox::GetCount() const {
    auto* l = Widget<TListWidget>(this);
    return l ? l->count() : LB_ERR;
}

int TListBox::GetStringLen(int index) const {
    auto* l = Widget<TListWidget>(this);
    if (!l || index < 0 || index >= l->count()) {
        return LB_ERR;
    }
    return int(GetStringText(index).size());
}

std::string TListBox::GetStringText(int index) const {
    auto* l = Widget<TListWidget>(this);
    if (!l || index < 0 || index >= l->count()) {
        return "";
    }
    return AusQString(l->item(index)->text());
}

int TListBox::GetString(char* buf, int index) const {
    // buf must hold GetStringLen(index) + 1 bytes, since the closing zero is copied too.
    if (GetStringLen(index) == LB_ERR) {
        return LB_ERR;
    }
    std::string s = GetStringText(index);
    std::memcpy(buf, s.c_str(), s.size() + 1);
    return int(s.size());
}

int TListBox::GetSelIndex() const {
    auto* l = Widget<TListWidget>(this);
    if (!l) {
        return LB_ERR;
    }
    auto gewaehlt = l->selectedItems();
    // With single selection the first selected item is the only one.
    return gewaehlt.isEmpty() ? LB_ERR : l->row(gewaehlt.front());
}

int TListBox::SetSelIndex(int index) {
    auto* l = Widget<TListWidget>(this);
    if (!l) {
        return LB_ERR;
    }
    TProgrammWahl wahl(l);
    if (index < 0 || index >= l->count()) {
        // A negative index clears the selection and returns 0; an index past the end clears it too
        // but returns LB_ERR.
        l->clearSelection();
        l->setCurrentRow(-1);
        return index < 0 ? 0 : LB_ERR;
    }
    // ClearAndSelect makes the row both the current one and the only selected one.
    l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    return index;
}

int TListBox::GetTopIndex() const {
    auto* l = Widget<TListWidget>(this);
    if (!l || l->count() == 0) {
        return 0;
    }
    // The row under the viewport's point (1, 1) is the top visible row.
    QModelIndex i = l->indexAt(QPoint(1, 1));
    return i.isValid() ? i.row() : 0;
}

int TListBox::SetTopIndex(int index) {
    auto* l = Widget<TListWidget>(this);
    if (!l || index < 0 || index >= l->count()) {
        return LB_ERR;
    }
    // With ScrollPerItem the scroll bar counts rows, so its value is the index of the top row.
    l->verticalScrollBar()->setValue(index);
    return 0;
}

int TListBox::GetItemHeight(int index) const {
    auto* l = Widget<TListWidget>(this);
    if (!l) {
        return LB_ERR;
    }
    (void)index;
    // All rows share the delegate's height, so the index is not used; the delegate is the
    // TZeilenDelegate set when the window was created.
    return static_cast<TZeilenDelegate*>(l->itemDelegate())->Hoehe();
}

int TListBox::IndexAusPunkt(const TPoint& p) const {
    auto* l = Widget<TListWidget>(this);
    if (!l) {
        return LB_ERR;
    }
    QModelIndex i = l->indexAt(QPoint(p.x, p.y));
    return i.isValid() ? i.row() : LB_ERR;
}

void TListBox::BalkenUmkehren(int y, int breite, int hoehe) {
    auto* l = Widget<TListWidget>(this);
    if (!l) {
        return;
    }
    auto eintrag = std::make_pair(y, std::make_pair(breite, hoehe));
    // Inverting a bar that is already there removes it, as a second XOR restores the entries. Only
    // the bar's strip is repainted.
    auto it = l->balken.find(eintrag);
    if (it != l->balken.end()) {
        l->balken.erase(it);
    } else {
        l->balken.insert(eintrag);
    }
    l->viewport()->update(0, y, breite, hoehe);
}

bool TListBox::BalkenSichtbar(int y) const {
    auto* l = Widget<TListWidget>(this);
    if (!l) {
        return false;
    }
    // True if any bar starts at that y, whatever its size.
    return std::any_of(l->balken.begin(), l->balken.end(),
                       [y](const auto& b) { return b.first == y; });
}

namespace {

// The slot of the list data in a record: 32 bits, written as 0, never read.
constexpr UINT kListenSlot = 4;

// Shared by list and combo boxes. The texts and the selection travel through the TListenDaten
// object outside the record; the record only gets a zeroed four-byte slot. Without data nothing
// moves and no slot is counted.
template <class Box>
UINT ListenTransfer(Box& box, TListenDaten* daten, void* buffer, TTransferDirection richtung) {
    if (!daten) {
        return 0;
    }
    if (richtung == TTransferDirection::tdSetData) {
        // Setting refills the list from scratch, then selects daten->auswahl; -1 leaves nothing
        // selected.
        box.ClearList();
        for (const auto& t : daten->texte) {
            box.AddString(t.c_str());
        }
        box.SetSelIndex(daten->auswahl);
    } else if (richtung == TTransferDirection::tdGetData) {
        std::memset(buffer, 0, kListenSlot);
        daten->texte.clear();
        for (int i = 0; i < box.GetCount(); ++i) {
            daten->texte.push_back(box.GetStringText(i));
        }
        daten->auswahl = box.GetSelIndex();
    }
    return kListenSlot;
}

} // namespace

UINT TListBox::Transfer(void* buffer, TTransferDirection richtung) {
    return transfer_ ? ListenTransfer(*this, daten_, buffer, richtung) : 0;
}

UINT TComboBox::Transfer(void* buffer, TTransferDirection richtung) {
    if (!transfer_) {
        return 0;
    }
    UINT n = ListenTransfer(*this, daten_, buffer, richtung);
    // An empty text leaves whatever the selection put into the edit field.
    if (daten_ && richtung == TTransferDirection::tdSetData && !daten_->text.empty()) {
        SetText(daten_->text.c_str());
    } else if (daten_ && richtung == TTransferDirection::tdGetData) {
        daten_->text = GetTextString();
    }
    return n;
}

// ---- TComboBox --------------------------------------------------------------------------

TComboBox::TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style,
                     UINT textLimit, HINSTANCE module)
    : TControl(parent, id, nullptr, x, y, w, h, module), textLimit_(textLimit) {
    // Only the low 16 bits of the style are the combo box's own. Its low two bits pick the kind,
    // and only CBS_DROPDOWNLIST gets a box the user cannot type in.
    stil_ = style & 0xFFFF;
}

TComboBox::TComboBox(TWindow* parent, int resourceId, UINT textLimit, HINSTANCE module)
    : TControl(parent, resourceId, module), textLimit_(textLimit) {}

void TComboBox::ErzeugeBildschirmfenster() {
    auto* c = new QComboBox(ElternWidget(this));
    c->setEditable((stil_ & 3) != CBS_DROPDOWNLIST);
    // Pressing Enter in an editable box never adds the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    // A template's height includes the dropped-down list; the closed box is one line high.
    c->setMaximumHeight(c->sizeHint().height());
    // activated fires only on the user's choice, not on setCurrentIndex, so the program's changes
    // are not notified.
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), Empfaenger(this),
                     [this](int) { Melden(CBN_SELCHANGE); });
    GetImpl()->SetzeWidget(c);
}

int TComboBox::AddString(const char* text) {
    return InsertString(text, -1);
}

int TComboBox::InsertString(const char* text, int index) {
    auto* c = Widget<QComboBox>(this);
    // A negative index appends, and an index past the end fails, as in the list box.
    if (!c || index > c->count()) {
        return CB_ERR;
    }
    if (index < 0) {
        index = c->count();
    }
    // Signals are blocked, so the program's change is not reported.
    QSignalBlocker sperre(c);
    c->insertItem(index, ZuQString(text ? text : ""));
    // QComboBox selects the first item put into an empty box; it is deselected again, so a new
    // list starts with no selection and GetSelIndex gives -1.
    if (c->count() == 1) {
        c->setCurrentIndex(-1);
    }
    return index;
}

int TComboBox::DeleteString(int index) {
    auto* c = Widget<QComboBox>(this);
    if (!c || index < 0 || index >= c->count()) {
        return CB_ERR;
    }
    QSignalBlocker sperre(c);
    c->removeItem(index);
    return c->count();
}

void TComboBox::ClearList() {
    if (auto* c = Widget<QComboBox>(this)) {
        QSignalBlocker sperre(c);
        c->clear();
    }
}

int TComboBox::GetCount() const {
    auto* c = Widget<QComboBox>(this);
    return c ? c->count() : CB_ERR;
}

std::string TComboBox::GetStringText(int index) const {
    auto* c = Widget<QComboBox>(this);
    if (!c || index < 0 || index >= c->count()) {
        return "";
    }
    return AusQString(c->itemText(index));
}

int TComboBox::GetSelIndex() const {
    auto* c = Widget<QComboBox>(this);
    return c ? c->currentIndex() : CB_ERR;
}

int TComboBox::SetSelIndex(int index) {
    auto* c = Widget<QComboBox>(this);
    if (!c || index >= c->count()) {
        return CB_ERR;
    }
    QSignalBlocker sperre(c);
    // Any negative index clears the selection and is returned unchanged.
    c->setCurrentIndex(index < 0 ? -1 : index);
    return index;
}

std::string TComboBox::GetTextString() const {
    auto* c = Widget<QComboBox>(this);
    // Gives the edit text of an editable box, or the selected item's text otherwise; empty without
    // a window.
    return c ? AusQString(c->currentText()) : "";
}

void TComboBox::SetText(const char* text) {
    auto* c = Widget<QComboBox>(this);
    // A drop-down list has no edit text, so the call does nothing there.
    if (c && c->isEditable()) {
        c->setEditText(ZuQString(text ? text : ""));
    }
}

// ---- TScrollBar -------------------------------------------------------------------------

TScrollBar::TScrollBar(TWindow* parent, int id, int x, int y, int w, int h, bool horizontal,
                       HINSTANCE module)
    : TControl(parent, id, nullptr, x, y, w, h, module) {
    stil_ = horizontal ? SBS_HORZ : SBS_VERT;
}

TScrollBar::TScrollBar(TWindow* parent, int resourceId, HINSTANCE module)
    : TControl(parent, resourceId, module) {}

void TScrollBar::ErzeugeBildschirmfenster() {
    bool senkrecht = stil_ & SBS_VERT;
    auto* s = new QScrollBar(senkrecht ? Qt::Vertical : Qt::Horizontal, ElternWidget(this));
    s->setSingleStep(LineMagnitude);
    s->setPageStep(PageMagnitude);
    QObject::connect(s, &QAbstractSlider::actionTriggered, Empfaenger(this),
                     [this, senkrecht](int aktion) {
                         UINT code = SB_ENDSCROLL;
                         // RollCode turns Qt's slider action into the scroll code; an action for
                         // which it returns false sends nothing.
                         if (!RollCode(aktion, code)) {
                             return;
                         }
                         if (TWindow* p = GetParent()) {
                             auto* sb = Widget<QScrollBar>(this);
                             // The slider position goes into the high word of the message, and
                             // WORD cuts it to its low 16 bits.
                             int pos = sb ? sb->sliderPosition() : 0;
                             p->SendMessage(senkrecht ? WM_VSCROLL : WM_HSCROLL,
                                            MAKEWPARAM(WORD(code), WORD(pos)),
                                            reinterpret_cast<LPARAM>(GetHandle()));
                         }
                     });
    GetImpl()->SetzeWidget(s);
}

void TScrollBar::SetRange(int min, int max) {
    if (auto* s = Widget<QScrollBar>(this)) {
        s->setRange(min, max);
    }
}

void TScrollBar::GetRange(int& min, int& max) const {
    auto* s = Widget<QScrollBar>(this);
    min = s ? s->minimum() : 0;
    max = s ? s->maximum() : 0;
}

int TScrollBar::GetPosition() const {
    auto* s = Widget<QScrollBar>(this);
    return s ? s->value() : 0;
}

void TScrollBar::SetPosition(int pos) {
    if (auto* s = Widget<QScrollBar>(this)) {
        s->setValue(pos);
    }
}

int VScrollBreite() {
    return GetSystemMetrics(SM_CXVSCROLL);
}
