/*
 * Makes owner-drawn combo boxes and buttons, glyph buttons and etched lines out of Qt widgets, and
 * adds helpers for edit lines, control colours, fonts, tab order, dialog codes and scrolling. A Qt
 * paint event, or the list delegate, wraps its QPainter in a TDC and calls ElementZeichnen or
 * Zeichnen. Those fill a DRAWITEMSTRUCT and pass it through Zustellen: first to the parent as
 * WM_DRAWITEM, then to the control's DrawItem. The edit-line functions rebuild the whole line
 * table from the Qt document on every call, so results always match the current text and wrapping.
 * Positions are Windows-1252 byte offsets in which each paragraph break counts as two.
 */
#include "platform/qt/steuer_eigen.h"

#include "platform/kern/ressourcen.h"
#include "platform/kern/schrift.h"
#include "platform/qt/dc_qt.h"
#include "platform/qt/fenster_qt.h"
#include "platform/qt/qt_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Gives null when the window has no widget yet or its widget is not a W, so callers can fall back
// or do nothing.
template <class W> W* WidgetVon(const TWindow* f) {
    return f->IsWindow() ? qobject_cast<W*>(static_cast<QWidget*>(f->GetHandle())) : nullptr;
}

// QRect's right and bottom are inclusive, while the TRect built here takes the edge past them;
// QRect(0, 0, 10, 5) has right() 9 and becomes TRect(0, 0, 10, 5).
TRect AusQRect(const QRect& r) {
    return TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

// Asks the parent first, then the control itself.
void Zustellen(TControl& steuer, TOwnerDraw& od, DRAWITEMSTRUCT& dis) {
    // The control id goes as wParam and the structure's address as lParam; with no parent the
    // control's own DrawItem runs at once.
    if (TWindow* p = steuer.GetParent();
        p && p->SendMessage(WM_DRAWITEM, WPARAM(steuer.GetId()), reinterpret_cast<LPARAM>(&dis))) {
        return;
    }
    od.DrawItem(dis);
}

// Paints each row of the dropped-down list through the combo's ElementZeichnen and sizes rows
// through its MeasureItem.
class TODComboDelegate : public QStyledItemDelegate {
public:
    TODComboDelegate(QObject* eltern, TOwnerDrawComboBox* combo)
        : QStyledItemDelegate(eltern), combo_(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        UINT zustand = 0;
        // A highlighted row is reported as both selected and focused.
        if (option.state & QStyle::State_Selected) {
            zustand |= ODS_SELECTED | ODS_FOCUS;
        }
        if (!(option.state & QStyle::State_Enabled)) {
            zustand |= ODS_DISABLED;
        }
        // The DC covers the whole paint device, or only the row rectangle when the painter has no
        // device.
        QSize geraet = painter->device()
                           ? QSize(painter->device()->width(), painter->device()->height())
                           : option.rect.size();
        auto dc = DCAusQPainter(*painter, TSize(geraet.width(), geraet.height()));
        // The DC is destroyed before restore(), so its whole life lies within the saved painter
        // state.
        painter->save();
        combo_->ElementZeichnen(*dc, index.row(), AusQRect(option.rect), zustand);
        dc.reset();
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Width starts as the row width; the combo's own MeasureItem writes only the height, so
        // the width passes through unchanged.
        MEASUREITEMSTRUCT mis;
        mis.CtlType = ODT_COMBOBOX;
        mis.CtlID = UINT(combo_->GetId());
        mis.itemID = UINT(index.row());
        mis.itemWidth = UINT(option.rect.width());
        combo_->MeasureItem(mis);
        return QSize(int(mis.itemWidth), int(mis.itemHeight));
    }

private:
    TOwnerDrawComboBox* combo_;
};

// The closed box draws its frame and arrow as usual and the selected entry through the
// program.
class TODCombo : public QComboBox {
public:
    TODCombo(QWidget* eltern, TOwnerDrawComboBox* combo) : QComboBox(eltern), combo_(combo) {}

protected:
    // Clearing the text and icon makes the style draw only the frame and arrow; the entry is then
    // drawn by the program into the edit-field rectangle. An empty combo has currentIndex() -1,
    // which ElementZeichnen turns into item id 0xFFFFFFFF.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        opt.currentText.clear();
        opt.currentIcon = QIcon();
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        QRect feld =
            style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        // ODS_COMBOBOXEDIT tells the handler it is drawing into the closed box rather than into
        // the list.
        UINT zustand = ODS_COMBOBOXEDIT;
        if (hasFocus()) {
            zustand |= ODS_SELECTED | ODS_FOCUS;
        }
        if (!isEnabled()) {
            zustand |= ODS_DISABLED;
        }
        auto dc = DCAusQPainter(p, TSize(width(), height()));
        combo_->ElementZeichnen(*dc, currentIndex(), AusQRect(feld), zustand);
    }

private:
    TOwnerDrawComboBox* combo_;
};

class TODKnopf : public QPushButton {
public:
    TODKnopf(QWidget* eltern, TOwnerDrawButton* knopf) : QPushButton(eltern), knopf_(knopf) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // No style frame is painted: the program draws the whole face. A pressed button is
        // reported as ODS_SELECTED.
        QPainter p(this);
        UINT zustand = 0;
        if (isDown()) {
            zustand |= ODS_SELECTED;
        }
        if (hasFocus()) {
            zustand |= ODS_FOCUS;
        }
        if (!isEnabled()) {
            zustand |= ODS_DISABLED;
        }
        auto dc = DCAusQPainter(p, TSize(width(), height()));
        knopf_->Zeichnen(*dc, TRect(0, 0, width(), height()), zustand);
    }

private:
    TOwnerDrawButton* knopf_;
};

QImage AlsQImage(const TBitmap& b) {
    // Pixel() is row-major with Width() entries per row; the index is computed in size_t. Example:
    // width 16, pixel (3, 2) is entry 2*16+3 = 35.
    QImage img(b.Width(), b.Height(), QImage::Format_RGB32);
    const auto& px = b.Pixel();
    for (int y = 0; y < b.Height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < b.Width(); ++x) {
            COLORREF c = px[std::size_t(y) * std::size_t(b.Width()) + std::size_t(x)];
            zeile[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    return img;
}

} // namespace

// ---------------------------------------------------------------------------------------

void TOwnerDraw::DrawItem(DRAWITEMSTRUCT& dis) {
    // itemAction is compared as one value, not as bits. Other values draw nothing.
    switch (dis.itemAction) {
    case ODA_DRAWENTIRE:
        ODADrawEntire(dis);
        break;
    case ODA_FOCUS:
        ODAFocus(dis);
        break;
    case ODA_SELECT:
        ODASelect(dis);
        break;
    default:
        break;
    }
}

// The default leaves the structure as the caller filled it.
void TOwnerDraw::MeasureItem(MEASUREITEMSTRUCT&) {}

TOwnerDrawComboBox::TOwnerDrawComboBox(TWindow* parent, int id, int x, int y, int w, int h,
                                       int elementHoehe, HINSTANCE module)
    : TComboBox(parent, id, x, y, w, h, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 0, module),
      elementHoehe_(elementHoehe) {}

TOwnerDrawComboBox::TOwnerDrawComboBox(TWindow* parent, int resourceId, int elementHoehe,
                                       HINSTANCE module)
    : TComboBox(parent, resourceId, 0, module), elementHoehe_(elementHoehe) {}

void TOwnerDrawComboBox::MeasureItem(MEASUREITEMSTRUCT& mis) {
    // Every entry gets elementHoehe_, whatever itemID asks for.
    mis.itemHeight = UINT(elementHoehe_);
}

void TOwnerDrawComboBox::ElementZeichnen(TDC& dc, int index, const TRect& r, UINT zustand) {
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_COMBOBOX;
    dis.CtlID = UINT(GetId());
    // -1, meaning no current entry, becomes 0xFFFFFFFF as the structure's comment describes.
    dis.itemID = index < 0 ? 0xFFFFFFFFu : UINT(index);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = zustand;
    dis.hwndItem = GetHandle();
    dis.hDC = &dc;
    dis.rcItem = r;
    Zustellen(*this, *this, dis);
    // A focused item gets a second delivery with ODA_FOCUS after its content, so the parent
    // receives two WM_DRAWITEM messages for it.
    if (zustand & ODS_FOCUS) {
        dis.itemAction = ODA_FOCUS;
        Zustellen(*this, *this, dis);
    }
}

void TOwnerDrawComboBox::ErzeugeBildschirmfenster() {
    // The delegate has the combo as its QObject parent, so it is deleted along with the combo.
    auto* c = new TODCombo(ElternWidget(this), this);
    c->setEditable(false);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setItemDelegate(new TODComboDelegate(c, this));
    // A template's height includes the dropped-down list; the closed box is one line high.
    c->setMaximumHeight(c->sizeHint().height());
    // activated is emitted only for a choice the user makes, so programmatic selection changes
    // send no CBN_SELCHANGE.
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), Empfaenger(this),
                     [this](int) { Melden(CBN_SELCHANGE); });
    GetImpl()->SetzeWidget(c);
}

TOwnerDrawButton::TOwnerDrawButton(TWindow* parent, int id, int x, int y, int w, int h,
                                   HINSTANCE module)
    : TButton(parent, id, "", x, y, w, h, false, module) {}

TOwnerDrawButton::TOwnerDrawButton(TWindow* parent, int resourceId, HINSTANCE module)
    : TButton(parent, resourceId, module) {}

// Unlike the combo, the button gets only one ODA_DRAWENTIRE delivery; focus is shown only through
// ODS_FOCUS in itemState.
void TOwnerDrawButton::Zeichnen(TDC& dc, const TRect& r, UINT zustand) {
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = UINT(GetId());
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = zustand;
    dis.hwndItem = GetHandle();
    dis.hDC = &dc;
    dis.rcItem = r;
    Zustellen(*this, *this, dis);
}

void TOwnerDrawButton::ErzeugeBildschirmfenster() {
    auto* b = new TODKnopf(ElternWidget(this), this);
    // Keeps Qt from making the button the dialog's default when it gets focus.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, Empfaenger(this), [this] { Melden(BN_CLICKED); });
    GetImpl()->SetzeWidget(b);
}

TGlyphButton::TGlyphButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                           UINT bitmapNummer, HINSTANCE module)
    : TButton(parent, id, text, x, y, w, h, false, module), bitmap_(bitmapNummer) {}

TGlyphButton::TGlyphButton(TWindow* parent, int resourceId, UINT bitmapNummer, HINSTANCE module)
    : TButton(parent, resourceId, module), bitmap_(bitmapNummer) {}

void TGlyphButton::ErzeugeBildschirmfenster() {
    // The base creates the widget first; before that, BildSetzen finds no QPushButton and does
    // nothing.
    TButton::ErzeugeBildschirmfenster();
    BildSetzen();
}

void TGlyphButton::SetBitmapNummer(UINT bitmapNummer) {
    // Before the widget exists this only stores the number; the picture is applied when the widget
    // is created.
    bitmap_ = bitmapNummer;
    BildSetzen();
}

void TGlyphButton::BildSetzen() {
    if (auto* b = WidgetVon<QPushButton>(this)) {
        TBitmap bild = LoadBitmap(GetModule(), bitmap_);
        // The old icon is removed first, so a failed load leaves the button without a picture
        // rather than with the previous one.
        b->setIcon(QIcon());
        if (!bild.IsNull()) {
            QImage img = AlsQImage(bild);
            // The glyphs' background colour is the colour of their lower left pixel.
            QImage maske =
                img.createMaskFromColor(img.pixel(0, img.height() - 1), Qt::MaskOutColor);
            img = img.convertToFormat(QImage::Format_ARGB32);
            img.setAlphaChannel(maske);
            b->setIcon(QIcon(QPixmap::fromImage(img)));
            // Showing the icon at the bitmap's own size avoids scaling.
            b->setIconSize(QSize(bild.Width(), bild.Height()));
        }
    }
}

TEtchedLine::TEtchedLine(TWindow* parent, int id, int x, int y, int w, int h, DWORD art,
                         HINSTANCE module)
    : TControl(parent, id, "", x, y, w, h, module) {
    stil_ = art;
    // A separator never takes focus, so it is taken out of the tab order.
    Attr.Style &= ~WS_TABSTOP;
}

TEtchedLine::TEtchedLine(TWindow* parent, int resourceId, HINSTANCE module)
    : TControl(parent, resourceId, module) {
    Attr.Style &= ~WS_TABSTOP;
}

void TEtchedLine::ErzeugeBildschirmfenster() {
    auto* f = new QFrame(ElternWidget(this));
    // The etched type is held in the low five style bits; any value other than horizontal or
    // vertical is drawn as a sunken box.
    DWORD art = stil_ & 0x1F;
    f->setFrameShape(art == SS_ETCHEDHORZ   ? QFrame::HLine
                     : art == SS_ETCHEDVERT ? QFrame::VLine
                                            : QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    GetImpl()->SetzeWidget(f);
}

// ---------------------------------------------------------------------------------------
// Line interface of the multi-line edit

namespace {

struct TZeile {
    // position and laenge are Windows-1252 byte counts; text is the line as Qt holds it.
    int position; // in the text with "\r\n" breaks
    int laenge;
    QString text;
};

// The lines as shown, and where each starts in the window system's text.
std::vector<TZeile> Zeilen(const TEdit& edit, int* cursorZeile = nullptr) {
    // Each block is one paragraph, and its layout lines are the wrapped lines. pos advances by the
    // block's byte length plus 2 for the break. Example: blocks "ab" and "cde" start at 0 and 4.
    std::vector<TZeile> zeilen;
    if (auto* t = WidgetVon<QPlainTextEdit>(&edit)) {
        int pos = 0;
        int cursorPos = t->textCursor().position();
        for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next()) {
            QTextLayout* lay = b.layout();
            // A block with no layout yet counts as a single line.
            int n = lay ? lay->lineCount() : 0;
            QString s = b.text();
            if (n <= 0) {
                if (cursorZeile && cursorPos >= b.position() &&
                    cursorPos <= b.position() + s.size()) {
                    *cursorZeile = int(zeilen.size());
                }
                zeilen.push_back({pos, int(Utf8NachAnsi(s.toStdString()).size()), s});
            } else {
                for (int i = 0; i < n; ++i) {
                    QTextLine l = lay->lineAt(i);
                    QString teil = s.mid(l.textStart(), l.textLength());
                    // Bytes before this line in its block, so a wrapped line starts at the block's
                    // position plus this offset.
                    int vorher = int(Utf8NachAnsi(s.left(l.textStart()).toStdString()).size());
                    int im = cursorPos - b.position();
                    // A caret exactly at a wrap point belongs to the next line; at the end of a
                    // block it belongs to the block's last line.
                    if (cursorZeile && im >= l.textStart() &&
                        (im < l.textStart() + l.textLength() || i == n - 1)) {
                        *cursorZeile = int(zeilen.size());
                    }
                    // The break a wrapped line ends with belongs to it, as shown.
                    zeilen.push_back(
                        {pos + vorher, int(Utf8NachAnsi(teil.toStdString()).size()), teil});
                }
            }
            pos += int(Utf8NachAnsi(s.toStdString()).size()) + 2;
        }
    } else {
        std::string s = edit.GetTextString();
        zeilen.push_back({0, int(s.size()), ZuQString(s)});
        if (cursorZeile) {
            *cursorZeile = 0;
        }
    }
    return zeilen;
}

// A position in the window system's text as a position in the Qt document.
int DokumentPosition(QPlainTextEdit* t, int position) {
    // Example with blocks "ab" and "cde": position 3 falls inside the first break and maps to the
    // end of "ab"; position 4 maps to the start of "cde".
    int pos = 0;
    for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next()) {
        QString s = b.text();
        int laenge = int(Utf8NachAnsi(s.toStdString()).size());
        if (position <= pos + laenge) {
            // Windows-1252 has one byte per character, so the offset is the same.
            return b.position() + std::min(position - pos, int(s.size()));
        }
        pos += laenge + 2;
        if (position < pos) {
            return b.position() + int(s.size()); // inside the break
        }
    }
    // Past all text: the last cursor position, because characterCount() includes the final
    // paragraph separator.
    return t->document()->characterCount() - 1;
}

} // namespace

int EditZeilenzahl(const TEdit& edit) {
    // Every call rebuilds the whole line table, so the cost grows with the length of the text.
    return int(Zeilen(edit).size());
}

int EditZeilenIndex(const TEdit& edit, int zeile) {
    int cursor = 0;
    auto z = Zeilen(edit, &cursor);
    // Any negative line number stands for the caret's line.
    if (zeile < 0) {
        zeile = cursor;
    }
    return zeile < int(z.size()) ? z[std::size_t(zeile)].position : -1;
}

int EditZeileVonPosition(const TEdit& edit, int position) {
    auto z = Zeilen(edit);
    for (std::size_t i = 1; i < z.size(); ++i) {
        if (position < z[i].position) {
            return int(i) - 1;
        }
    }
    return int(z.size()) - 1;
}

// The length leaves out the break that follows the line.
int EditZeilenLaenge(const TEdit& edit, int position) {
    auto z = Zeilen(edit);
    int i = EditZeileVonPosition(edit, position);
    return i >= 0 && i < int(z.size()) ? z[std::size_t(i)].laenge : 0;
}

int EditZeileHolen(const TEdit& edit, int zeile, char* buf, int size) {
    // Nothing is written when there is no room even for the terminator.
    if (!buf || size <= 0) {
        return 0;
    }
    auto z = Zeilen(edit);
    if (zeile < 0 || zeile >= int(z.size())) {
        buf[0] = 0;
        return 0;
    }
    std::string s = AusQString(z[std::size_t(zeile)].text);
    // Example: a 10-byte line with size 5 copies 4 bytes and the terminator, and returns 4.
    int n = std::min(int(s.size()), size - 1);
    std::memcpy(buf, s.data(), std::size_t(n));
    buf[n] = 0;
    return n;
}

void EditZeilenWaehlen(TEdit& edit, int von, int bis) {
    auto z = Zeilen(edit);
    // von must name an existing line; bis is then clamped into von..last.
    if (z.empty() || von < 0 || von >= int(z.size())) {
        return;
    }
    bis = std::clamp(bis, von, int(z.size()) - 1);
    int a = z[std::size_t(von)].position;
    // The end is the end of line bis, so the break after it is not selected.
    int e = z[std::size_t(bis)].position + z[std::size_t(bis)].laenge;
    if (auto* t = WidgetVon<QPlainTextEdit>(&edit)) {
        QTextCursor c(t->document());
        c.setPosition(DokumentPosition(t, a));
        c.setPosition(DokumentPosition(t, e), QTextCursor::KeepAnchor);
        t->setTextCursor(c);
    } else {
        edit.SetSelection(a, e);
    }
}

// Converts Qt document positions back into byte positions: the lengths of all earlier blocks plus
// 2 each, plus the bytes of the block's prefix. For a QLineEdit with no selection both ends sit at
// the cursor; otherwise the end is the start plus the selected text's length in Qt characters. Any
// other widget gives 0 and 0.
void EditAuswahl(const TEdit& edit, int* start, int* ende) {
    int a = 0, e = 0;
    if (auto* t = WidgetVon<QPlainTextEdit>(&edit)) {
        QTextCursor c = t->textCursor();
        auto umrechnen = [&](int dokPos) {
            QTextBlock b = t->document()->findBlock(dokPos);
            int pos = 0;
            for (QTextBlock x = t->document()->begin(); x.isValid() && x != b; x = x.next()) {
                pos += int(Utf8NachAnsi(x.text().toStdString()).size()) + 2;
            }
            return pos +
                   int(Utf8NachAnsi(b.text().left(dokPos - b.position()).toStdString()).size());
        };
        a = umrechnen(c.selectionStart());
        e = umrechnen(c.selectionEnd());
    } else if (auto* l = WidgetVon<QLineEdit>(&edit)) {
        a = l->selectionStart() < 0 ? l->cursorPosition() : l->selectionStart();
        e = l->selectionStart() < 0 ? a : a + int(l->selectedText().size());
    }
    if (start) {
        *start = a;
    }
    if (ende) {
        *ende = e;
    }
}

// ---------------------------------------------------------------------------------------
// Colours, fonts, tab order, dialog codes, scrolling

UINT SteuerFarbenNachricht(const TControl& steuer) {
    // Combo boxes share the list box message, and every kind not tested here, buttons included,
    // gets WM_CTLCOLORBTN.
    if (dynamic_cast<const TEdit*>(&steuer)) {
        return WM_CTLCOLOREDIT;
    }
    if (dynamic_cast<const TListBox*>(&steuer) || dynamic_cast<const TComboBox*>(&steuer)) {
        return WM_CTLCOLORLISTBOX;
    }
    if (dynamic_cast<const TScrollBar*>(&steuer)) {
        return WM_CTLCOLORSCROLLBAR;
    }
    if (dynamic_cast<const TStatic*>(&steuer)) {
        return WM_CTLCOLORSTATIC;
    }
    return WM_CTLCOLORBTN;
}

bool SteuerFarbenAnwenden(TControl& steuer) {
    // Needs both a parent to ask and a widget to colour. If the handler answers non-zero without
    // filling f, black on light grey is applied.
    TWindow* p = steuer.GetParent();
    auto* w = steuer.IsWindow() ? static_cast<QWidget*>(steuer.GetHandle()) : nullptr;
    if (!p || !w) {
        return false;
    }
    TSteuerFarben f;
    if (!p->SendMessage(SteuerFarbenNachricht(steuer), reinterpret_cast<WPARAM>(steuer.GetHandle()),
                        reinterpret_cast<LPARAM>(&f))) {
        return false;
    }
    QPalette pal = w->palette();
    QColor text(f.text.Red(), f.text.Green(), f.text.Blue());
    QColor grund(f.hintergrund.Red(), f.hintergrund.Green(), f.hintergrund.Blue());
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(rolle, text);
    }
    for (auto rolle : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        pal.setColor(rolle, grund);
    }
    w->setPalette(pal);
    // Without auto-fill the widget would not paint the Window colour behind itself.
    w->setAutoFillBackground(true);
    return true;
}

// Recurses into every descendant. A null family becomes an empty family name, and heights below 1
// become 1.
void DialogSchriftSetzen(TWindow& fenster, const char* familie, int pixelHoehe, bool fett) {
    auto* w = fenster.IsWindow() ? static_cast<QWidget*>(fenster.GetHandle()) : nullptr;
    if (!w) {
        return;
    }
    QFont f(ZuQString(familie ? familie : ""));
    f.setPixelSize(std::max(1, pixelHoehe));
    f.setBold(fett);
    w->setFont(f);
    for (TWindow* k : fenster.GetChildren()) {
        DialogSchriftSetzen(*k, familie, pixelHoehe, fett);
    }
}

void SteuerSchriftSetzen(TWindow& fenster, const TFont& schrift) {
    auto* w = fenster.IsWindow() ? static_cast<QWidget*>(fenster.GetHandle()) : nullptr;
    if (!w) {
        return;
    }
    const LOGFONT& lf = schrift.Log();
    QFont f = QtSchrift(SchriftInfo(lf), lf);
    // The sign of lfHeight is dropped: -13 and 13 both give 13 pixels, and 0 gives 1.
    f.setPixelSize(std::max(1, lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight));
    f.setHintingPreference(QFont::PreferDefaultHinting);
    w->setFont(f);
}

bool SchriftFett(const TWindow& fenster) {
    auto* w = fenster.IsWindow() ? static_cast<QWidget*>(fenster.GetHandle()) : nullptr;
    return w && w->font().bold();
}

bool SchriftKursiv(const TWindow& fenster) {
    auto* w = fenster.IsWindow() ? static_cast<QWidget*>(fenster.GetHandle()) : nullptr;
    return w && w->font().italic();
}

std::string SchriftFamilie(const TWindow& fenster) {
    auto* w = fenster.IsWindow() ? static_cast<QWidget*>(fenster.GetHandle()) : nullptr;
    return w ? AusQString(w->font().family()) : std::string();
}

int SchriftPixelHoehe(const TWindow& fenster) {
    auto* w = fenster.IsWindow() ? static_cast<QWidget*>(fenster.GetHandle()) : nullptr;
    // QFont::pixelSize() is -1 when the font's size was set in points.
    return w ? w->font().pixelSize() : 0;
}

namespace {

bool IstTabStopp(TWindow* k) {
    // The tab-stop bit may come from the window's own style or from the control's Stil(); the
    // child must also be created, visible and enabled.
    DWORD stil = k->Attr.Style;
    if (auto* c = dynamic_cast<TControl*>(k)) {
        stil |= c->Stil();
    }
    return (stil & WS_TABSTOP) && k->IsWindow() && k->IsWindowVisible() && k->IsWindowEnabled();
}

} // namespace

TWindow* GetNextDlgTabItem(TWindow& dialog, TWindow* steuer, bool zurueck) {
    const auto& kinder = dialog.GetChildren();
    int n = int(kinder.size());
    if (n == 0) {
        return nullptr;
    }
    int start = -1;
    // The loop doesn't break, so if steuer appears twice the last match wins.
    for (int i = 0; i < n; ++i) {
        if (kinder[std::size_t(i)] == steuer) {
            start = i;
        }
    }
    if (start < 0) {
        // An unknown steuer makes the first step land on child 0 going forward or on the last
        // child going backward.
        start = zurueck ? 0 : n - 1;
    }
    for (int s = 1; s <= n; ++s) {
        // Wraps in both directions: with n = 3, start 0 and one step back gives ((0 - 1) % 3 + 3)
        // % 3 = 2. At s = n the search reaches the start again, so steuer itself is returned when
        // it is the only tab stop.
        int i = ((start + (zurueck ? -s : s)) % n + n) % n;
        if (IstTabStopp(kinder[std::size_t(i)])) {
            return kinder[std::size_t(i)];
        }
    }
    return nullptr;
}

UINT DialogCode(const TWindow& steuer) {
    // Radio buttons and check boxes are tested before TButton, so they keep their own codes even
    // if they derive from it. Only a multi-line edit asks for all keys.
    if (auto* e = dynamic_cast<const TEdit*>(&steuer)) {
        UINT c = DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
        return e->IsMultiLine() ? c | DLGC_WANTALLKEYS : c;
    }
    if (dynamic_cast<const TRadioButton*>(&steuer)) {
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    }
    if (dynamic_cast<const TCheckBox*>(&steuer)) {
        return DLGC_BUTTON;
    }
    if (auto* b = dynamic_cast<const TButton*>(&steuer)) {
        return DLGC_BUTTON | (b->IsDefault() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    }
    if (dynamic_cast<const TComboBox*>(&steuer) || dynamic_cast<const TListBox*>(&steuer)) {
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    }
    if (dynamic_cast<const TStatic*>(&steuer)) {
        return DLGC_STATIC;
    }
    return 0;
}

void ScrollWindow(TWindow& fenster, int dx, int dy) {
    // QWidget::scroll also schedules a repaint of the uncovered area; a window without a widget is
    // left alone.
    if (auto* w = fenster.IsWindow() ? static_cast<QWidget*>(fenster.GetHandle()) : nullptr) {
        w->scroll(dx, dy);
    }
}
