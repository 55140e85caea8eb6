// The controls of the forms kit.
#include "platform/formulare/intern.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QCheckBox>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <algorithm>
#include <cmath>

namespace formulare {

namespace {

// Buttons drop the press that began a focus move which the field left refused.
template <class Basis> class TKlickbar : public Basis {
public:
    using Basis::Basis;

protected:
    // When KlickVerworfen reports that the press began a focus move which the field being left
    // refused, the press is accepted and never reaches the button, so no pressed state or click
    // can start from it.
    void mousePressEvent(QMouseEvent* e) override {
        if (KlickVerworfen(this, false)) {
            e->accept();
            return;
        }
        Basis::mousePressEvent(e);
    }
    // The release is checked the same way, with the second argument set for a release, so that a
    // click dropped at the press cannot complete at the release either.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (KlickVerworfen(this, true)) {
            e->accept();
            return;
        }
        Basis::mouseReleaseEvent(e);
    }
};

// A push button shows where the focus is by a dotted frame inside its edge. The style's own
// sign is not enough: the default button carries its frame whether it has the focus or not, so
// a keyboard user could not tell that Tab had reached "Weiter" or "OK".
class TKnopf : public TKlickbar<QPushButton> {
public:
    using TKlickbar<QPushButton>::TKlickbar;

protected:
    // The property is set before the base handler runs and update() comes after it, so the next
    // paint already sees the new state. FokusRahmenSichtbar reads the same property.
    void focusInEvent(QFocusEvent* e) override {
        setProperty(kFokusRahmen, true);
        TKlickbar<QPushButton>::focusInEvent(e);
        update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        setProperty(kFokusRahmen, false);
        TKlickbar<QPushButton>::focusOutEvent(e);
        update();
    }
    // The style paints the button first, and the dotted frame is drawn over it only while the
    // property says the button has the focus.
    void paintEvent(QPaintEvent* e) override {
        TKlickbar<QPushButton>::paintEvent(e);
        if (!property(kFokusRahmen).toBool()) {
            return;
        }
        QPainter p(this);
        QPen stift(palette().color(QPalette::ButtonText));
        stift.setStyle(Qt::DotLine);
        p.setPen(stift);
        // A stroked QRect covers its size plus the pen width. On a 100 by 30 button, the adjusted
        // rect runs from 4 to 94 and 4 to 24, and the drawn line reaches 95 and 25, which leaves
        // four pixels clear on every side.
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
};

using TKastenKnopf = TKlickbar<QCheckBox>;

// A radio button that the user can only check; the exclusion is the kit's own.
class TRadioKnopf : public TKlickbar<QRadioButton> {
public:
    using TKlickbar<QRadioButton>::TKlickbar;

protected:
    // The button is never unchecked here: a click on a checked button changes nothing, so only
    // code or the owner's exclusion can clear it.
    void nextCheckState() override {
        if (!isChecked()) {
            setChecked(true);
        }
    }
};

// Typed and pasted text must fit the byte limit and Windows-1252.
class TAnsiPruefer : public QValidator {
public:
    explicit TAnsiPruefer(QObject* eltern) : QValidator(eltern) {}
    // A limit of 0 or less means the byte limit is not checked; TEdit::SetMaxLength keeps this in
    // step with the field.
    int grenze = 0;
    // The validator never returns Intermediate: text is either taken whole or refused, and a
    // refusal makes QLineEdit emit inputRejected.
    State validate(QString& text, int&) const override {
        if (!AnsiDarstellbar(text)) {
            return Invalid;
        }
        if (grenze > 0 && AnsiLaenge(text) > grenze) {
            return Invalid;
        }
        return Acceptable;
    }
};

// A list box that gets the focus selects nothing by itself.
class TListe : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // The signals stay blocked during the base handler and the reset, so no currentRowChanged
    // reaches TListBox. A row that Qt makes current on focus alone is undone, but only when no row
    // was current before.
    void focusInEvent(QFocusEvent* e) override {
        int vorher = currentRow();
        QSignalBlocker b(this);
        QListWidget::focusInEvent(e);
        if (vorher < 0 && currentRow() >= 0) {
            setCurrentRow(-1);
        }
    }
};

// A frame that draws its caption centred over the whole widget after the frame itself, used by
// TPanel.
class TTafel : public QFrame {
public:
    using QFrame::QFrame;
    QString text;

protected:
    // Nothing extra is painted for an empty caption; TPanel::SetCaption calls update() after
    // changing text.
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (!text.isEmpty()) {
            QPainter p(this);
            p.drawText(rect(), Qt::AlignCenter, text);
        }
    }
};

// The cast is unchecked, so each control must ask for the widget class it was built with, or a
// base of it.
template <class W> W* Fenster(const TControl* c) {
    return static_cast<W*>(c->Impl()->widget.data());
}

// Builds the implementation for a control that holds only its own widget.
TSteuerImpl* Einfach(QWidget* w) {
    return new TSteuerImpl(w);
}

// Builds the implementation for the container controls (group box, panel, radio group), which pass
// the same widget as the second argument too.
TSteuerImpl* MitInhalt(QWidget* w) {
    return new TSteuerImpl(w, w);
}

// Whether the control could take input: it and every parent up to the form are visible and
// enabled (by their own flags, so that forms that are not shown can be driven in tests).
bool Bedienbar(const TControl* c) {
    // The walk stops at the first TForm, whose own flags are not looked at. A null control counts
    // as usable.
    for (; c && !dynamic_cast<const TForm*>(c); c = c->Parent()) {
        if (!c->Visible() || !c->Enabled()) {
            return false;
        }
    }
    return true;
}

} // namespace

// Each refusal adds one to a counter kept on the widget, which AbgewieseneEingaben reads back, and
// then beeps.
void EingabeAbgewiesen(QWidget* w, const QString& warum, QPoint wo, bool nachFokuswechsel) {
    w->setProperty(kAbgewiesen, w->property(kAbgewiesen).toInt() + 1);
    QApplication::beep();
    // Right after a focus change, the tooltip is shown from the event loop instead of at once. The
    // timer's context object w drops the call if the widget is gone by then.
    if (!nachFokuswechsel) {
        QToolTip::showText(w->mapToGlobal(wo), warum, w);
        return;
    }
    QTimer::singleShot(0, w, [w, warum, wo] { QToolTip::showText(w->mapToGlobal(wo), warum, w); });
}

// Reports whether the push button drew its dotted focus frame; a control without a widget reports
// false.
bool FokusRahmenSichtbar(const TControl* c) {
    QWidget* w = c->Impl()->widget;
    return w && w->property(kFokusRahmen).toBool();
}

// Gives the number of refused inputs counted by EingabeAbgewiesen, or 0 when there is no widget.
int AbgewieseneEingaben(const TControl* c) {
    QWidget* w = c->Impl()->widget;
    return w ? w->property(kAbgewiesen).toInt() : 0;
}

// ---- TLabel ---------------------------------------------------------------------------------

namespace {

// The font a label shows is settled only when it is shown (the form's font reaches it then):
// its height is fitted again at that moment and on every later font change.
class TLabelFilter : public QObject {
public:
    // The filter is a child of the QLabel and so goes with it.
    TLabelFilter(QLabel* l, TLabel* label) : QObject(l), label_(label) {}
    // Returning false lets every event go on to the label; the filter only reacts to them.
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::Show || ev->type() == QEvent::FontChange) {
            label_->HoeheEinpassen();
        }
        return false;
    }

private:
    TLabel* label_;
};

} // namespace

// Plain text format makes characters such as '<' show as typed instead of being taken as markup.
TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, Einfach(new QLabel)) {
    auto* l = Fenster<QLabel>(this);
    l->setTextFormat(Qt::PlainText);
    l->installEventFilter(new TLabelFilter(l, this));
}

std::string TLabel::Caption() const {
    return text_;
}

// The caption is kept as given, so Caption() returns exactly what was set and not a text read back
// from the widget.
void TLabel::SetCaption(const std::string& text) {
    text_ = text;
    auto* l = Fenster<QLabel>(this);
    l->setText(ZuQ(text));
    // Auto size keeps the width and fits the height when text is wrapped, since wrapping depends
    // on the width; otherwise the label takes its natural size. The height is held to at least 1.
    if (autoSize_) {
        if (wordWrap_) {
            l->resize(l->width(), std::max(l->heightForWidth(l->width()), 1));
        } else {
            l->adjustSize();
        }
    }
    // This runs after any auto sizing, so a label that is still too short for its font grows here
    // too.
    HoeheEinpassen();
}

void TLabel::HoeheEinpassen() {
    auto* l = Fenster<QLabel>(this);
    // An empty caption or a label with no width yet is left as it is; the Show event calls again
    // once the width is known.
    if (text_.empty() || l->width() <= 0) {
        return;
    }
    const QFontMetrics fm(l->font());
    // rand is the part of the height taken by frame and margins, which the text rect does not
    // include.
    const int rand = l->height() - l->contentsRect().height();
    const int flags = (wordWrap_ ? Qt::TextWordWrap : 0) | int(l->alignment());
    // The tall 100000 rect keeps the measurement from being cut off. For example, a 16 pixel line
    // wrapped twice with a rand of 2 needs 34, so a label 20 high is resized to 34.
    int noetig = fm.boundingRect(QRect(0, 0, std::max(1, l->contentsRect().width()), 100000), flags,
                                 l->text())
                     .height() +
                 rand;
    // For wrapped text, the label's own heightForWidth can ask for more than the metrics do, so
    // the larger of the two is taken.
    if (wordWrap_) {
        noetig = std::max(noetig, l->heightForWidth(l->width()));
    }
    // The height only ever grows here; a label that is taller than needed keeps its height.
    if (noetig > l->height()) {
        l->resize(l->width(), noetig);
    }
}

void TLabel::SetAlignment(TAlignment a) {
    // Any value other than centre or right justify, left included, maps to left. The text always
    // sits at the top.
    Qt::Alignment q = a == TAlignment::taCenter         ? Qt::AlignHCenter
                      : a == TAlignment::taRightJustify ? Qt::AlignRight
                                                        : Qt::AlignLeft;
    Fenster<QLabel>(this)->setAlignment(q | Qt::AlignTop);
}

// SetCaption runs again so that the size and height follow the new wrapping.
void TLabel::SetWordWrap(bool w) {
    wordWrap_ = w;
    Fenster<QLabel>(this)->setWordWrap(w);
    SetCaption(text_);
}

// Turning auto size on resizes at once through SetCaption; turning it off leaves the current size.
void TLabel::SetAutoSize(bool a) {
    autoSize_ = a;
    SetCaption(text_);
}

// ---- TImage ---------------------------------------------------------------------------------

TImage::TImage(TComponent* AOwner) : TControl(AOwner, Einfach(new QLabel)) {}

// A file that fails to load leaves the image shown before and returns false.
bool TImage::LoadFromFile(const std::string& pfad) {
    QPixmap p;
    if (!p.load(ZuQ(pfad))) {
        return false;
    }
    Fenster<QLabel>(this)->setPixmap(p);
    return true;
}

// The byte count is narrowed to uint for Qt, so data larger than uint can hold is not passed
// whole.
bool TImage::LoadFromData(const void* daten, std::size_t groesse) {
    QPixmap p;
    if (!p.loadFromData(static_cast<const uchar*>(daten), uint(groesse))) {
        return false;
    }
    Fenster<QLabel>(this)->setPixmap(p);
    return true;
}

bool TImage::Empty() const {
    return Fenster<QLabel>(this)->pixmap().isNull();
}

// Centring works on both axes; without it, the picture sits at the top left.
void TImage::SetCenter(bool c) {
    Fenster<QLabel>(this)->setAlignment(c ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

// With scaled contents, the label stretches the pixmap to its whole size, so the aspect ratio is
// not kept.
void TImage::SetStretch(bool s) {
    Fenster<QLabel>(this)->setScaledContents(s);
}

// ---- TButton, TBitBtn -----------------------------------------------------------------------

TButton::TButton(TComponent* AOwner) : TButton(AOwner, Einfach(new TKnopf)) {}

// Auto default is off so that a button with the focus does not take over Enter from the default
// button. Each clicked signal, from mouse or keyboard, runs Click().
TButton::TButton(TComponent* AOwner, TSteuerImpl* impl) : TWinControl(AOwner, impl) {
    auto* k = Fenster<QPushButton>(this);
    k->setAutoDefault(false);
    QObject::connect(k, &QPushButton::clicked, k, [this] { Click(); });
}

std::string TButton::Caption() const {
    return text_;
}

void TButton::SetCaption(const std::string& text) {
    text_ = text;
    Fenster<QPushButton>(this)->setText(ZuQ(text));
}

// The focus rule depends on the modal result, so it is worked out again here.
void TButton::SetModalResult(TModalResult r) {
    modalResult_ = r;
    FokusRegelSetzen();
}

void TButton::SetDefault(bool d) {
    default_ = d;
    Fenster<QPushButton>(this)->setDefault(d);
}

// Both the cancel flag and mrCancel make a button cancelling, so either setter refreshes the rule.
void TButton::SetCancel(bool c) {
    cancel_ = c;
    FokusRegelSetzen();
}

// A cancelling button does not take the focus when clicked: the field that has it would
// otherwise run its check first and could keep the user from cancelling.
void TButton::FokusRegelSetzen() {
    // TabFocus still lets the keyboard reach the button, but a mouse click no longer moves the
    // focus to it.
    bool abbrechend = cancel_ || modalResult_ == mrCancel;
    Fenster<QPushButton>(this)->setFocusPolicy(abbrechend ? Qt::TabFocus : Qt::StrongFocus);
}

// A click on a hidden or disabled control, or on one inside such a parent, does nothing, also when
// it comes from code.
void TButton::Click() {
    if (!Bedienbar(this)) {
        return;
    }
    // The form gets the modal result before the OnClick handler in TControl::Click runs, so that
    // handler can read it and change it.
    if (modalResult_ != mrNone) {
        if (TForm* f = ParentForm()) {
            f->SetModalResult(modalResult_);
        }
    }
    TControl::Click();
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner, Einfach(new TKnopf)) {}

// The setters run in this order because SetModalResult and SetCancel both reset the focus rule.
// Kinds that set no modal result (help, close, custom) leave any earlier default, cancel or result
// as it was.
void TBitBtn::SetKind(TBitBtnKind k) {
    kind_ = k;
    auto* knopf = Fenster<QPushButton>(this);
    QStyle* st = knopf->style();
    switch (k) {
    case TBitBtnKind::bkOK:
        SetCaption("OK");
        SetModalResult(mrOk);
        SetDefault(true);
        knopf->setIcon(st->standardIcon(QStyle::SP_DialogOkButton));
        break;
    case TBitBtnKind::bkCancel:
        SetCaption("Abbrechen");
        SetModalResult(mrCancel);
        SetCancel(true);
        knopf->setIcon(st->standardIcon(QStyle::SP_DialogCancelButton));
        break;
    case TBitBtnKind::bkHelp:
        SetCaption("&Hilfe");
        knopf->setIcon(st->standardIcon(QStyle::SP_DialogHelpButton));
        break;
    case TBitBtnKind::bkYes:
        SetCaption("&Ja");
        SetModalResult(mrYes);
        SetDefault(true);
        knopf->setIcon(st->standardIcon(QStyle::SP_DialogYesButton));
        break;
    case TBitBtnKind::bkNo:
        // The "no" button is also marked cancelling, so like "cancel" it takes no focus when
        // clicked.
        SetCaption("&Nein");
        SetModalResult(mrNo);
        SetCancel(true);
        knopf->setIcon(st->standardIcon(QStyle::SP_DialogNoButton));
        break;
    case TBitBtnKind::bkClose:
        SetCaption("&Schlie\xDF"
                   "en");
        knopf->setIcon(st->standardIcon(QStyle::SP_DialogCloseButton));
        break;
    // A custom kind changes nothing, not even the caption or icon.
    case TBitBtnKind::bkCustom:
        break;
    }
}

// On a load failure, the current icon stays and the call returns false.
bool TBitBtn::LoadGlyph(const std::string& pfad) {
    QPixmap p;
    if (!p.load(ZuQ(pfad))) {
        return false;
    }
    Fenster<QPushButton>(this)->setIcon(QIcon(p));
    return true;
}

// Right to left flips the whole button's layout direction, which puts the icon after the text.
void TBitBtn::SetLayout(TButtonLayout l) {
    Fenster<QPushButton>(this)->setLayoutDirection(
        l == TButtonLayout::blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

// ---- TCheckBox, TRadioButton ----------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, Einfach(new TKastenKnopf)) {
    // toggled fires only when the state really changes, so SetChecked with the current value gives
    // no click.
    auto* k = Fenster<QCheckBox>(this);
    // Every change of the state, by the user or from code, is a click.
    QObject::connect(k, &QCheckBox::toggled, k, [this](bool) { Click(); });
}

std::string TCheckBox::Caption() const {
    return text_;
}

void TCheckBox::SetCaption(const std::string& text) {
    text_ = text;
    Fenster<QCheckBox>(this)->setText(ZuQ(text));
}

bool TCheckBox::Checked() const {
    return Fenster<QCheckBox>(this)->isChecked();
}

// Setting the state from code also runs Click() through the toggled signal.
void TCheckBox::SetChecked(bool c) {
    Fenster<QCheckBox>(this)->setChecked(c);
}

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner, Einfach(new TRadioKnopf)) {
    // Qt's own exclusion is off; the kit's own exclusion below works only among the TRadioButton
    // controls of the same parent.
    auto* k = Fenster<QRadioButton>(this);
    k->setAutoExclusive(false);
    // Going off gives no click: only the button that turns on reports one.
    QObject::connect(k, &QRadioButton::toggled, k, [this](bool an) {
        if (!an) {
            return;
        }
        // The radio buttons beside it go off without an event; then this one's click.
        if (TWinControl* p = Parent()) {
            for (int i = 0; i < p->ControlCount(); ++i) {
                auto* r = dynamic_cast<TRadioButton*>(p->Controls(i));
                if (r && r != this && r->Checked()) {
                    // Blocking each sibling's signals keeps its own handler from running and from
                    // reporting a click of its own.
                    QSignalBlocker b(Fenster<QRadioButton>(r));
                    Fenster<QRadioButton>(r)->setChecked(false);
                }
            }
        }
        Click();
    });
}

std::string TRadioButton::Caption() const {
    return text_;
}

void TRadioButton::SetCaption(const std::string& text) {
    text_ = text;
    Fenster<QRadioButton>(this)->setText(ZuQ(text));
}

bool TRadioButton::Checked() const {
    return Fenster<QRadioButton>(this)->isChecked();
}

void TRadioButton::SetChecked(bool c) {
    Fenster<QRadioButton>(this)->setChecked(c);
}

// ---- TGroupBox, TPanel ----------------------------------------------------------------------

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner, MitInhalt(new QGroupBox)) {}

std::string TGroupBox::Caption() const {
    return text_;
}

void TGroupBox::SetCaption(const std::string& text) {
    text_ = text;
    Fenster<QGroupBox>(this)->setTitle(ZuQ(text));
}

// A new panel starts with a raised frame.
TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, MitInhalt(new TTafel)) {
    SetBevelOuter(TPanelBevel::bvRaised);
}

std::string TPanel::Caption() const {
    return text_;
}

// TTafel paints the caption, so the text is stored and a repaint requested.
void TPanel::SetCaption(const std::string& text) {
    text_ = text;
    auto* t = Fenster<TTafel>(this);
    t->text = ZuQ(text);
    t->update();
}

// Each bevel maps to one frame style; an inner bevel is not modelled.
void TPanel::SetBevelOuter(TPanelBevel b) {
    auto* t = Fenster<TTafel>(this);
    switch (b) {
    case TPanelBevel::bvNone:
        t->setFrameStyle(QFrame::NoFrame);
        break;
    case TPanelBevel::bvLowered:
        t->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case TPanelBevel::bvRaised:
        t->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
}

// ---- TRadioGroup ----------------------------------------------------------------------------

struct TRadioGroup::Liste : TStrings {
    // The owning group, which is told to rebuild its buttons after every change to the items.
    TRadioGroup* g;
    std::vector<std::string> z;
    // One button per item, in item order. QPointer makes a button deleted elsewhere read as null
    // instead of dangling.
    std::vector<QPointer<QRadioButton>> knoepfe;
    // Indexes can be listed here before their button exists; KnoepfeAufbauen applies them whenever
    // it builds the buttons.
    std::vector<int> gesperrt; // items that cannot be chosen
    int Count() const override { return int(z.size()); }
    // An index out of range reads as an empty string.
    std::string Get(int i) const override {
        return i >= 0 && i < Count() ? z[std::size_t(i)] : std::string();
    }
    void Put(int i, const std::string& s) override {
        if (i >= 0 && i < Count()) {
            z[std::size_t(i)] = s;
            g->KnoepfeAufbauen();
        }
    }
    // The position is clamped, so Insert(10, ...) on three items appends and a negative position
    // inserts first.
    void Insert(int i, const std::string& s) override {
        z.insert(z.begin() + std::clamp(i, 0, Count()), s);
        g->KnoepfeAufbauen();
    }
    // Delete and Put ignore an index out of range and then do not rebuild.
    void Delete(int i) override {
        if (i >= 0 && i < Count()) {
            z.erase(z.begin() + i);
            g->KnoepfeAufbauen();
        }
    }
    void Clear() override {
        z.clear();
        g->KnoepfeAufbauen();
    }
};

// The items list is created here and given its back pointer before anything can change it.
TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TWinControl(AOwner, MitInhalt(new QGroupBox)), items_(new Liste) {
    items_->g = this;
}

TRadioGroup::~TRadioGroup() = default;

std::string TRadioGroup::Caption() const {
    return text_;
}

void TRadioGroup::SetCaption(const std::string& text) {
    text_ = text;
    Fenster<QGroupBox>(this)->setTitle(ZuQ(text));
}

TStrings& TRadioGroup::Items() {
    return *items_;
}

void TRadioGroup::SetColumns(int n) {
    // There is always at least one column; 0 or a negative count gives one.
    spalten_ = std::max(1, n);
    InnenAnordnen();
}

// The buttons follow the items; the selection stays where it still exists, without an event.
void TRadioGroup::KnoepfeAufbauen() {
    // Deleting through the QPointer is a no-op for a button that is already gone.
    for (auto& k : items_->knoepfe) {
        delete k.data();
    }
    items_->knoepfe.clear();
    // A selection past the new end moves to the last item. For example, index 4 with three items
    // left becomes 2; with no items left it becomes -1.
    if (itemIndex_ >= items_->Count()) {
        itemIndex_ = items_->Count() - 1;
    }
    auto* box = Fenster<QGroupBox>(this);
    for (int i = 0; i < items_->Count(); ++i) {
        auto* k = new TRadioKnopf(ZuQ(items_->z[std::size_t(i)]), box);
        k->setAutoExclusive(false);
        // The state is set before the signal is connected, so rebuilding gives no KnopfGewaehlt
        // and no click.
        k->setChecked(i == itemIndex_);
        k->setEnabled(std::find(items_->gesperrt.begin(), items_->gesperrt.end(), i) ==
                      items_->gesperrt.end());
        // The index is captured per button; this works because every change to the items rebuilds
        // all the buttons.
        QObject::connect(k, &QRadioButton::toggled, k, [this, i](bool an) {
            if (an) {
                KnopfGewaehlt(i);
            }
        });
        // Buttons made after the group box is already shown stay hidden unless shown here.
        k->show();
        items_->knoepfe.emplace_back(k);
    }
    InnenAnordnen();
}

void TRadioGroup::SetItemEnabled(int i, bool an) {
    auto& g = items_->gesperrt;
    // Any earlier entry for i is removed first, so each index appears at most once.
    g.erase(std::remove(g.begin(), g.end(), i), g.end());
    if (!an) {
        g.push_back(i);
    }
    // With no button yet for i, only the list changes, and the state is applied at the next
    // rebuild.
    if (i >= 0 && i < int(items_->knoepfe.size()) && items_->knoepfe[std::size_t(i)]) {
        items_->knoepfe[std::size_t(i)]->setEnabled(an);
    }
}

// Any index not in the list counts as enabled, also one outside the items.
bool TRadioGroup::ItemEnabled(int i) const {
    return std::find(items_->gesperrt.begin(), items_->gesperrt.end(), i) == items_->gesperrt.end();
}

// The other buttons are cleared with their signals blocked, so only this choice leads to a click.
void TRadioGroup::KnopfGewaehlt(int i) {
    for (int j = 0; j < int(items_->knoepfe.size()); ++j) {
        QRadioButton* k = items_->knoepfe[std::size_t(j)];
        if (j != i && k && k->isChecked()) {
            QSignalBlocker b(k);
            k->setChecked(false);
        }
    }
    itemIndex_ = i;
    Click();
}

// The index is clamped to the items. For example, 7 with three items gives 2, and -5 gives -1.
// Asking for the current index does nothing.
void TRadioGroup::SetItemIndex(int i) {
    i = std::clamp(i, -1, items_->Count() - 1);
    if (i == itemIndex_) {
        return;
    }
    if (i < 0) {
        // Selecting no item is no click.
        if (QRadioButton* k = items_->knoepfe[std::size_t(itemIndex_)]) {
            QSignalBlocker b(k);
            k->setChecked(false);
        }
        itemIndex_ = -1;
        return;
    }
    // Checking the button emits toggled, which runs KnopfGewaehlt, so choosing an item from code
    // stores the index and clicks, unlike choosing none.
    items_->knoepfe[std::size_t(i)]->setChecked(true);
}

// The buttons share the inside of the frame in columns, top to bottom.
void TRadioGroup::InnenAnordnen() {
    auto* box = Fenster<QGroupBox>(this);
    int n = int(items_->knoepfe.size());
    if (!n) {
        return;
    }
    // The buttons start below the title and the frame line as the style draws them, so that
    // the first one never covers the frame.
    QStyleOptionGroupBox opt;
    // The option is filled like the group box's own paint option, so the style reports the same
    // contents rect it paints.
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect innen =
        box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, box);
    // The first row starts at whichever is lower: one font line plus 2 below the top, or just
    // inside the style's contents rect.
    int oben = std::max(box->fontMetrics().height() + 2, innen.top() + 1);
    // The buttons fill one column top to bottom, then the next. For example, five buttons in two
    // columns give three rows: button 3 is column 1, row 0.
    int zeilen = (n + spalten_ - 1) / spalten_;
    // There are 8 pixels of margin on each side. For example, a box 216 wide with two columns
    // gives 100 per column, so column 1 starts at x 108.
    int breite = std::max(1, (box->width() - 16) / spalten_);
    // The height left below the first row's top, less 4 at the bottom, is split evenly. For
    // example, a box 120 high with the top at 20 and three rows gives 32 per row. Each size is
    // held to at least 1.
    int hoehe = std::max(1, (box->height() - oben - 4) / zeilen);
    for (int i = 0; i < n; ++i) {
        QRadioButton* k = items_->knoepfe[std::size_t(i)];
        int sp = i / zeilen;
        int ze = i % zeilen;
        k->setGeometry(8 + sp * breite, oben + ze * hoehe, breite, hoehe);
    }
}

// ---- TComboBox ------------------------------------------------------------------------------

namespace {

// An implementation that also carries a flag for changes made by code. The combo box, list box and
// date picker share it, and their signal handlers skip their events while the flag is set.
struct TComboImpl : TSteuerImpl {
    using TSteuerImpl::TSteuerImpl;
    bool vomProgramm = false;
};

// Sets the flag for its lifetime and then restores the old value instead of clearing it, so nested
// guards do not end an outer guard early.
struct TSperre {
    explicit TSperre(bool& b) : b_(b), alt_(b) { b_ = true; }
    ~TSperre() { b_ = alt_; }
    bool& b_;
    bool alt_;
};

} // namespace

struct TComboBox::Liste : TStrings {
    TComboBox* c;
    QComboBox* box() const { return Fenster<QComboBox>(c); }
    bool& sperre() const { return static_cast<TComboImpl*>(c->Impl())->vomProgramm; }
    int Count() const override { return box()->count(); }
    std::string Get(int i) const override { return AusQ(box()->itemText(i)); }
    void Put(int i, const std::string& s) override { box()->setItemText(i, ZuQ(s)); }
    // The flag is held for the whole insert, so the index moves made here give no OnChange.
    void Insert(int i, const std::string& s) override {
        TSperre sp(sperre());
        int alt = box()->currentIndex();
        box()->insertItem(std::clamp(i, 0, Count()), ZuQ(s));
        // A new item never selects itself.
        box()->setCurrentIndex(alt < 0 ? -1 : box()->currentIndex());
    }
    // Removing the selected item moves Qt's selection without an event from this control.
    void Delete(int i) override {
        TSperre sp(sperre());
        box()->removeItem(i);
    }
    void Clear() override {
        TSperre sp(sperre());
        box()->clear();
    }
};

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner, new TComboImpl(new QComboBox)), items_(new Liste) {
    items_->c = this;
    auto* b = Fenster<QComboBox>(this);
    b->setEditable(false);
    // A change made by the user gives one click and then OnChange. Changes from code are dropped
    // here while the flag is set.
    QObject::connect(b, &QComboBox::currentIndexChanged, b, [this](int) {
        if (static_cast<TComboImpl*>(Impl())->vomProgramm) {
            return;
        }
        TControl::Click();
        if (OnChange) {
            OnChange(this);
        }
    });
}

TComboBox::~TComboBox() = default;

TStrings& TComboBox::Items() {
    return *items_;
}

int TComboBox::ItemIndex() const {
    return Fenster<QComboBox>(this)->currentIndex();
}

// An index out of range selects nothing. The flag keeps this from reporting a click or OnChange.
void TComboBox::SetItemIndex(int i) {
    TSperre sp(static_cast<TComboImpl*>(Impl())->vomProgramm);
    auto* b = Fenster<QComboBox>(this);
    b->setCurrentIndex(i >= 0 && i < b->count() ? i : -1);
}

std::string TComboBox::Text() const {
    return AusQ(Fenster<QComboBox>(this)->currentText());
}

// Unlike SetItemIndex, the flag is not set, so a real change of the index reports a click and
// OnChange as a user choice would. An index out of range is ignored.
void TComboBox::Auswaehlen(int i) {
    auto* b = Fenster<QComboBox>(this);
    if (i >= 0 && i < b->count()) {
        b->setCurrentIndex(i);
    }
}

// ---- TListBox -------------------------------------------------------------------------------

struct TListBox::Liste : TStrings {
    TListBox* l;
    QListWidget* w() const { return Fenster<QListWidget>(l); }
    // The list box uses TComboImpl as well, so the same flag guards its programmatic changes.
    bool& sperre() const { return static_cast<TComboImpl*>(l->Impl())->vomProgramm; }
    int Count() const override { return w()->count(); }
    // An index with no item reads as an empty string, and Put does nothing for it.
    std::string Get(int i) const override {
        QListWidgetItem* it = w()->item(i);
        return it ? AusQ(it->text()) : std::string();
    }
    void Put(int i, const std::string& s) override {
        if (QListWidgetItem* it = w()->item(i)) {
            it->setText(ZuQ(s));
        }
    }
    void Insert(int i, const std::string& s) override {
        TSperre sp(sperre());
        w()->insertItem(std::clamp(i, 0, Count()), ZuQ(s));
    }
    void Delete(int i) override {
        TSperre sp(sperre());
        // takeItem gives null for an index out of range, and deleting null does nothing.
        delete w()->takeItem(i);
    }
    void Clear() override {
        TSperre sp(sperre());
        w()->clear();
    }
};

TListBox::TListBox(TComponent* AOwner)
    : TWinControl(AOwner, new TComboImpl(new TListe)), items_(new Liste) {
    items_->l = this;
    auto* w = Fenster<QListWidget>(this);
    // A click on an item (also on the selected one) and a move of the selection by the keys.
    QObject::connect(w, &QListWidget::itemClicked, w, [this](QListWidgetItem*) { Click(); });
    QObject::connect(w, &QListWidget::itemDoubleClicked, w,
                     [this](QListWidgetItem*) { DblClick(); });
    // Moves made by the keys are reported here. While a mouse button is down, the move comes from
    // a click that itemClicked already reports, so it is skipped to avoid a second click.
    QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int) {
        if (!static_cast<TComboImpl*>(Impl())->vomProgramm &&
            QGuiApplication::mouseButtons() == Qt::NoButton) {
            Click();
        }
    });
}

TListBox::~TListBox() = default;

TStrings& TListBox::Items() {
    return *items_;
}

int TListBox::ItemIndex() const {
    return Fenster<QListWidget>(this)->currentRow();
}

// The flag keeps currentRowChanged from reporting this as a click.
void TListBox::SetItemIndex(int i) {
    TSperre sp(static_cast<TComboImpl*>(Impl())->vomProgramm);
    auto* w = Fenster<QListWidget>(this);
    w->setCurrentRow(i >= 0 && i < w->count() ? i : -1);
    // Clearing the selection too means no item stays highlighted after the current row is dropped.
    if (i < 0) {
        w->clearSelection();
    }
}

// The index is set silently first, so each call reports exactly one click.
void TListBox::KlickAuf(int i) {
    SetItemIndex(i);
    Click();
}

void TListBox::DoppelklickAuf(int i) {
    SetItemIndex(i);
    DblClick();
}

// ---- TEdit ----------------------------------------------------------------------------------

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, Einfach(new QLineEdit)) {
    auto* e = Fenster<QLineEdit>(this);
    // The validator's parent is the line edit, which owns it; SetMaxLength later casts back to it.
    e->setValidator(new TAnsiPruefer(e));
    QObject::connect(e, &QLineEdit::inputRejected, e, [this, e] {
        // The message is chosen by the text already held: a field that is already full gets the
        // length message, any other refusal gets the character message. It shows below the field's
        // left edge.
        const bool voll = maxLength_ > 0 && AnsiLaenge(e->text()) >= maxLength_;
        EingabeAbgewiesen(
            e,
            voll ? QString::fromUtf8("Das Feld nimmt höchstens %1 Zeichen auf.").arg(maxLength_)
                 : QString::fromUtf8("Dieses Zeichen kann das Feld nicht aufnehmen."),
            QPoint(0, e->height()));
    });
    // QLineEdit emits textChanged for text set from code too, so SetText also reports OnChange.
    QObject::connect(e, &QLineEdit::textChanged, e, [this](const QString&) {
        if (OnChange) {
            OnChange(this);
        }
    });
}

std::string TEdit::Text() const {
    return AusQ(Fenster<QLineEdit>(this)->text());
}

void TEdit::SetText(const std::string& text) {
    auto* e = Fenster<QLineEdit>(this);
    QString q = ZuQ(text);
    // The text is cut to maxLength_ UTF-16 units before it is set.
    if (maxLength_ > 0 && q.size() > maxLength_) {
        q.truncate(maxLength_);
    }
    // Equal text is not set again, which spares an OnChange and keeps the caret where it is.
    if (q != e->text()) {
        e->setText(q);
    }
}

// A negative limit is treated as 0, meaning no byte limit.
void TEdit::SetMaxLength(int n) {
    maxLength_ = std::max(0, n);
    auto* e = Fenster<QLineEdit>(this);
    // The cast is to the TAnsiPruefer installed in the constructor; replacing the validator would
    // break this line.
    static_cast<TAnsiPruefer*>(const_cast<QValidator*>(e->validator()))->grenze = maxLength_;
    e->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

int TEdit::SelStart() const {
    auto* e = Fenster<QLineEdit>(this);
    // With a selection, its start is returned; otherwise, the caret position.
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

void TEdit::SetSelStart(int pos) {
    auto* e = Fenster<QLineEdit>(this);
    e->setCursorPosition(std::clamp(pos, 0, int(e->text().size())));
}

int TEdit::SelLength() const {
    return int(Fenster<QLineEdit>(this)->selectedText().size());
}

void TEdit::SetSelLength(int n) {
    auto* e = Fenster<QLineEdit>(this);
    // The selection runs from SelStart and is clamped to the end of the text. For example, with 10
    // characters, a start of 7 and a length of 5, only 3 are selected.
    int start = SelStart();
    e->setSelection(start, std::clamp(n, 0, int(e->text().size()) - start));
}

void TEdit::SelectAll() {
    Fenster<QLineEdit>(this)->selectAll();
}

bool TEdit::ReadOnly() const {
    return Fenster<QLineEdit>(this)->isReadOnly();
}

void TEdit::SetReadOnly(bool r) {
    Fenster<QLineEdit>(this)->setReadOnly(r);
}

// ---- TMemo, TRichEdit -----------------------------------------------------------------------

namespace {

QString AusAnsiZeilen(const std::string& text) {
    QString q = ZuQ(text);
    // CRLF must be replaced before lone CR. The other order would turn each CRLF into two line
    // breaks. For example, "a\r\nb\rc" becomes "a\nb\nc".
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

// Every LF gets a CR in front of it, so the text goes back out with CRLF line ends.
std::string ZuAnsiZeilen(const QString& q) {
    std::string s = AusQ(q);
    std::string r;
    r.reserve(s.size());
    for (char c : s) {
        if (c == '\n') {
            r += '\r';
        }
        r += c;
    }
    return r;
}

} // namespace

struct TMemo::Liste : TStrings {
    TMemo* m;
    // Lines are split from the widget's text on each call, and nothing is cached. An empty text
    // gives no lines instead of one empty line.
    std::vector<std::string> zeilen() const {
        std::vector<std::string> r;
        QString t = Fenster<QPlainTextEdit>(m)->toPlainText();
        if (t.isEmpty()) {
            return r;
        }
        for (const QString& z : t.split(QLatin1Char('\n'))) {
            r.push_back(AusQ(z));
        }
        return r;
    }
    // Lines are joined with CRLF and go through SetText, so the length limit applies and a change
    // is reported once.
    void setzen(const std::vector<std::string>& z) {
        std::string t;
        for (std::size_t i = 0; i < z.size(); ++i) {
            t += (i ? "\r\n" : "") + z[i];
        }
        m->SetText(t);
    }
    int Count() const override { return int(zeilen().size()); }
    std::string Get(int i) const override {
        auto z = zeilen();
        return i >= 0 && i < int(z.size()) ? z[std::size_t(i)] : std::string();
    }
    // Put, Insert and Delete each rebuild the whole text, and an index out of range leaves it
    // alone.
    void Put(int i, const std::string& s) override {
        auto z = zeilen();
        if (i >= 0 && i < int(z.size())) {
            z[std::size_t(i)] = s;
            setzen(z);
        }
    }
    void Insert(int i, const std::string& s) override {
        auto z = zeilen();
        z.insert(z.begin() + std::clamp(i, 0, int(z.size())), s);
        setzen(z);
    }
    void Delete(int i) override {
        auto z = zeilen();
        if (i >= 0 && i < int(z.size())) {
            z.erase(z.begin() + i);
            setzen(z);
        }
    }
    // Clearing goes through SetText as well, so it reports one change unless the memo was already
    // empty.
    void Clear() override { m->SetText(""); }
};

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner, Einfach(new QPlainTextEdit)), lines_(new Liste) {
    lines_->m = this;
    auto* e = Fenster<QPlainTextEdit>(this);
    // Tab goes on to the next control, as in every field of a form; a memo takes no tabs.
    e->setTabChangesFocus(true);
    // One notification per change of the text (a text set from code is one change).
    QObject::connect(e, &QPlainTextEdit::textChanged, e,
                     [this, e] { NachAenderung(e->textCursor().position()); });
}

TMemo::~TMemo() = default;

TStrings& TMemo::Lines() {
    return *lines_;
}

// The text is returned with CRLF line ends.
std::string TMemo::Text() const {
    return ZuAnsiZeilen(Fenster<QPlainTextEdit>(this)->toPlainText());
}

void TMemo::SetText(const std::string& text) {
    QString q = AusAnsiZeilen(text);
    // One character at a time is dropped from the end until the text fits the byte limit.
    while (maxLength_ > 0 && AnsiLaenge(q) > maxLength_) {
        q.chop(1);
    }
    auto* e = Fenster<QPlainTextEdit>(this);
    // Equal text is not set again, so no change notification follows.
    if (q == e->toPlainText()) {
        return;
    }
    e->setPlainText(q);
}

// Typed or pasted text that breaks the limit or Windows-1252 is taken back.
void TMemo::NachAenderung(int position) {
    auto* e = Fenster<QPlainTextEdit>(this);
    // While pruefen_ is false, changes are neither checked nor reported.
    if (!pruefen_) {
        return;
    }
    QString jetzt = e->toPlainText();
    if (!AnsiDarstellbar(jetzt) || (maxLength_ > 0 && AnsiLaenge(jetzt) > maxLength_)) {
        // letzterText_ holds the last accepted text with CRLF ends, so it is turned back into LF
        // ends before it is restored.
        QString vorher = AusAnsiZeilen(letzterText_);
        pruefen_ = false;
        {
            // Blocking signals keeps the restore from coming back into this method and from
            // reporting OnChange.
            QSignalBlocker b(e);
            e->setPlainText(vorher);
        }
        pruefen_ = true;
        // The caret goes back to where the refused input began.
        int zurueck = position - int(jetzt.size() - vorher.size());
        QTextCursor c = e->textCursor();
        c.setPosition(std::clamp(zurueck, 0, int(vorher.size())));
        e->setTextCursor(c);
        e->viewport()->update();
        // The length message applies only when every character could be shown; otherwise the
        // character message wins.
        const bool darstellbar = AnsiDarstellbar(jetzt);
        EingabeAbgewiesen(
            e,
            darstellbar
                ? QString::fromUtf8("Das Feld nimmt höchstens %1 Zeichen auf.").arg(maxLength_)
                : QString::fromUtf8("Dieses Zeichen kann das Feld nicht aufnehmen."),
            e->viewport()->mapTo(e, e->cursorRect().bottomLeft()));
        return;
    }
    // The accepted text is stored before OnChange runs, so a handler that reads Text sees the same
    // state.
    letzterText_ = ZuAnsiZeilen(jetzt);
    if (OnChange) {
        OnChange(this);
    }
}

void TMemo::SetMaxLength(int n) {
    // Setting a limit does not cut text that is already there; the limit is only checked at the
    // next change or SetText.
    maxLength_ = std::max(0, n);
}

bool TMemo::ReadOnly() const {
    return Fenster<QPlainTextEdit>(this)->isReadOnly();
}

void TMemo::SetReadOnly(bool r) {
    Fenster<QPlainTextEdit>(this)->setReadOnly(r);
}

void TMemo::SetScrollBars(TScrollStyle s) {
    auto* e = Fenster<QPlainTextEdit>(this);
    bool v = s == TScrollStyle::ssVertical || s == TScrollStyle::ssBoth;
    bool h = s == TScrollStyle::ssHorizontal || s == TScrollStyle::ssBoth;
    // A scroll bar that is asked for is always shown and one that is not is never shown, not only
    // as the text needs.
    e->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool w) {
    Fenster<QPlainTextEdit>(this)->setLineWrapMode(w ? QPlainTextEdit::WidgetWidth
                                                     : QPlainTextEdit::NoWrap);
}

// Builds the same control as TMemo with no changes.
TRichEdit::TRichEdit(TComponent* AOwner) : TMemo(AOwner) {}

// ---- TDateTimePicker ------------------------------------------------------------------------

namespace {

// The fields are passed straight to QDate, so an impossible date gives an invalid QDate.
QDate ZuQDate(const TDatum& d) {
    return QDate(d.Jahr, d.Monat, d.Tag);
}

// The date edit as the date pickers of forms work: Tab leaves the field at once, the arrow
// keys go through its parts (left and right choose day, month or year, up and down change it),
// and digits type the part; a part that is full goes on to the next. A key that changes
// nothing (a letter, a digit that makes no date) is refused with a sign, and so is a date left
// unfinished.
class TDatumFeld : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    // The QWidget version is called on purpose: it skips QDateEdit's use of Tab for moving between
    // parts, so Tab always leaves the field.
    bool focusNextPrevChild(bool vor) override { return QWidget::focusNextPrevChild(vor); }

    void keyPressEvent(QKeyEvent* e) override {
        // The keypad modifier is ignored, so arrows on the number pad act like the others.
        const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
        if ((e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) && mod == Qt::NoModifier) {
            // Moving past the first or last part does nothing, yet the key is accepted either way
            // so that the base class never handles it.
            const int i = currentSectionIndex() + (e->key() == Qt::Key_Right ? 1 : -1);
            if (i >= 0 && i < sectionCount()) {
                setCurrentSectionIndex(i);
                setSelectedSection(sectionAt(i));
            }
            e->accept();
            return;
        }
        const QString zeichen = e->text();
        // Only printable keys without Ctrl, Alt or Meta count as typed, so shortcuts are never
        // reported as refused.
        const bool getippt = !zeichen.isEmpty() && zeichen.at(0).isPrint() &&
                             !(mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const QString vorher = text();
        const int stelle = lineEdit()->cursorPosition();
        const int teil = currentSectionIndex();
        QDateEdit::keyPressEvent(e);
        // A typed key that changed neither the text, the caret nor the part had no effect, so it
        // counts as refused.
        if (getippt && text() == vorher && lineEdit()->cursorPosition() == stelle &&
            currentSectionIndex() == teil) {
            const QString warum =
                zeichen.at(0).isDigit()
                    ? QString::fromUtf8("Diese Ziffer ergibt kein gültiges Datum (TT.MM.JJJJ).")
                    : QString::fromUtf8("Das Datum nimmt nur Ziffern auf (TT.MM.JJJJ).");
            EingabeAbgewiesen(this, warum + Bedienung(), QPoint(0, height()));
        }
    }

    // A date left half typed ("14.03.19") goes back to the last whole date: the user is told,
    // as the typed digits are gone.
    void focusOutEvent(QFocusEvent* e) override {
        // The text is read before the base handler, which puts back the last whole date.
        const QString getippt = text();
        QDateEdit::focusOutEvent(e);
        // Opening the calendar popup takes the focus but is not a leave. A typed text that parses
        // to the date held lost nothing.
        if (e->reason() == Qt::PopupFocusReason ||
            QDate::fromString(getippt, QStringLiteral("d.M.yyyy")) == date()) {
            return;
        }
        EingabeAbgewiesen(this,
                          QString::fromUtf8("Das Datum „%1“ ist unvollständig oder ungültig; es "
                                            "bleibt beim %2.")
                                  .arg(getippt, text()) +
                              Bedienung(),
                          QPoint(0, height()), true);
    }

private:
    static QString Bedienung() {
        return QString::fromUtf8(
            "\nPfeiltasten: Tag, Monat oder Jahr wählen und ändern; Tab: nächstes Feld.");
    }
};

} // namespace

bool DatumGueltig(const TDatum& d) {
    QDate q = ZuQDate(d);
    // Besides Qt's own check, the year must lie in the range allowed here.
    return q.isValid() && d.Jahr >= 1752 && d.Jahr <= 9999;
}

TDatum Heute() {
    QDate q = QDate::currentDate();
    return {q.year(), q.month(), q.day()};
}

std::string DatumKurz(const TDatum& d) {
    char puffer[32];
    // Each part is zero padded. For example, day 5 and month 3 give "05.03." followed by the year
    // padded to four digits.
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", d.Tag, d.Monat, d.Jahr);
    return puffer;
}

TDateTimePicker::TDateTimePicker(TComponent* AOwner)
    : TWinControl(AOwner, new TComboImpl(new TDatumFeld)) {
    auto* e = Fenster<QDateEdit>(this);
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    {
        // The first date is set under the flag, so building the control reports no OnChange.
        TSperre sp(static_cast<TComboImpl*>(Impl())->vomProgramm);
        e->setDate(QDate::currentDate());
    }
    // Only changes made by the user reach OnChange; SetDate and the first date hold the flag.
    QObject::connect(e, &QDateEdit::dateChanged, e, [this](QDate) {
        if (!static_cast<TComboImpl*>(Impl())->vomProgramm && OnChange) {
            OnChange(this);
        }
    });
}

TDatum TDateTimePicker::Date() const {
    QDate q = Fenster<QDateEdit>(this)->date();
    return {q.year(), q.month(), q.day()};
}

// A date that fails the check returns false and leaves the date shown. A valid one is set without
// OnChange.
bool TDateTimePicker::SetDate(const TDatum& d) {
    if (!DatumGueltig(d)) {
        return false;
    }
    TSperre sp(static_cast<TComboImpl*>(Impl())->vomProgramm);
    Fenster<QDateEdit>(this)->setDate(ZuQDate(d));
    return true;
}

} // namespace formulare
