// The forms kit: forms built from components with published properties and event handlers,
// as the input wizards and the project manager are written. Components are owned by their
// owner (usually the form) and shown inside their parent; events are function members that
// receive the component that raised them.
//
// Every text that goes in or out of the kit is Windows-1252, as everywhere in the suite.
//
// The event rules the callers build on:
// - Setting Checked of a check box from code raises OnClick when the state changes.
// - Setting Checked of a radio button to true from code raises its OnClick when it was not
//   checked; the buttons beside it (same parent) are unchecked without an event. Unchecking
//   a radio button raises nothing.
// - Setting ItemIndex of a radio group from code raises OnClick when an item becomes selected
//   that was not; -1 (no item) raises nothing.
// - Setting ItemIndex of a combo box or a list box from code raises nothing.
// - OnChange of an edit or memo follows every change of its text, also from code.
// - OnExit of a control runs when the focus moves to another control of the same form. When
//   the handler puts the focus back (SetFocus), the move is undone without further events, and
//   a click that started the move is dropped. Buttons that cancel (Cancel or mrCancel) do not
//   take the focus when clicked, so they work while a field refuses to be left.
#pragma once

#include "platform/kern/wintypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace formulare {

class TObject;
class TComponent;
class TControl;
class TWinControl;
class TForm;
struct TSteuerImpl;

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Font of a control. Height is the character height in pixels; the name is mapped to the
// metric twins of the usual Windows fonts.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

class TObject {
public:
    virtual ~TObject() = default;
};

// A component is owned by its owner, which deletes it (before itself).
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int i) const { return components_.at(std::size_t(i)); }
    // The owned component of this name (or one owned by those), or null.
    TComponent* FindComponent(const std::string& name) const;

    std::string Name;
    int Tag = 0;

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
};

// A list of texts. The lists of the controls show their changes at once.
class TStrings {
public:
    virtual ~TStrings() = default;
    virtual int Count() const = 0;
    virtual std::string Get(int i) const = 0;
    virtual void Put(int i, const std::string& s) = 0;
    virtual void Insert(int i, const std::string& s) = 0;
    virtual void Delete(int i) = 0;
    virtual void Clear() = 0;

    int Add(const std::string& s);
    int IndexOf(const std::string& s) const;
    std::string operator[](int i) const { return Get(i); }
    // The lines joined by CR LF; SetText splits at CR LF, LF or CR.
    std::string Text() const;
    void SetText(const std::string& text);
    void Assign(const std::vector<std::string>& zeilen);
};

class TStringList : public TStrings {
public:
    int Count() const override { return int(zeilen_.size()); }
    std::string Get(int i) const override;
    void Put(int i, const std::string& s) override;
    void Insert(int i, const std::string& s) override;
    void Delete(int i) override;
    void Clear() override { zeilen_.clear(); }

private:
    std::vector<std::string> zeilen_;
};

// A visible element of a form.
class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    // The form the control is shown on, or null.
    TForm* ParentForm() const;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int x);
    void SetTop(int y);
    void SetWidth(int w);
    void SetHeight(int h);
    void SetBounds(int x, int y, int w, int h);
    int ClientWidth() const;
    int ClientHeight() const;

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible with every parent up to a shown form.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& f);

    std::string Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    bool ShowHint = true;

    // The caption or text of the control (Windows-1252).
    virtual std::string Caption() const;
    virtual void SetCaption(const std::string& text);

    // The screen window (opaque).
    HWND Handle() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // Private to the kit.
    TSteuerImpl* Impl() const { return impl_.get(); }

protected:
    TControl(TComponent* AOwner, TSteuerImpl* impl);
    void Click();
    void DblClick();
    friend struct TSteuerImpl;
    friend class TWinControl;

private:
    std::unique_ptr<TSteuerImpl> impl_;
    TWinControl* parent_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    TAlign align_ = TAlign::alNone;
    TFont font_;
    bool fontGesetzt_ = false;
    std::string hint_;
};

// A control that can hold the focus and other controls.
class TWinControl : public TControl {
public:
    int ControlCount() const { return int(controls_.size()); }
    TControl* Controls(int i) const { return controls_.at(std::size_t(i)); }

    // Moves the focus here; OnExit of the control that had it runs first (and may refuse).
    void SetFocus();
    bool Focused() const;
    bool CanFocus() const;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // The place among the controls of its parent that Tab visits (0 first). Setting it moves
    // the control there and those behind it one place on; a control put into a parent later
    // comes last. Tab goes through a form depth first: a container's controls follow it.
    int TabOrder() const;
    void SetTabOrder(int n);
    // The controls in the order Tab visits them (private to the kit).
    std::vector<TWinControl*> TabFolge() const;

    // Lays out the aligned children (runs by itself on every change of size or alignment).
    void Realign();

    ~TWinControl() override;

protected:
    TWinControl(TComponent* AOwner, TSteuerImpl* impl);
    // Places inner parts that are no controls of their own (after the aligned children).
    virtual void InnenAnordnen() {}

private:
    friend class TControl;
    std::vector<TControl*> controls_;
    // The tab order once one was set; controls not in it follow in the order they came.
    mutable std::vector<TWinControl*> tabFolge_;
};

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    std::string Caption() const override;
    void SetCaption(const std::string& text) override;
    void SetAlignment(TAlignment a);
    // Word wrap keeps the width; AutoSize fits the label to its text (on by default).
    void SetWordWrap(bool w);
    void SetAutoSize(bool a);
    // Grows the label's height to what its text needs at its width, so that no line is cut;
    // never shrinks it. Runs on every caption and size change.
    void HoeheEinpassen();

private:
    std::string text_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);
    // Loads a picture file (BMP, PNG …); false when it cannot be read.
    bool LoadFromFile(const std::string& pfad);
    bool LoadFromData(const void* daten, std::size_t groesse);
    bool Empty() const;
    void SetCenter(bool c);
    void SetStretch(bool s);
};

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    std::string Caption() const override;
    void SetCaption(const std::string& text) override;
    // The modal result the form takes on a click (before OnClick runs).
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r);
    // Enter presses the default button, Escape the cancel button (when they can take input).
    bool Default() const { return default_; }
    void SetDefault(bool d);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool c);
    // A click as by the user (a disabled or hidden button does nothing).
    void Click();

protected:
    TButton(TComponent* AOwner, TSteuerImpl* impl);
    void FokusRegelSetzen();

private:
    std::string text_;
    TModalResult modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose };
enum class TButtonLayout { blGlyphLeft, blGlyphRight };

// A button with a picture. The kinds bring the toolkit's caption, glyph and modal result.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);
    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind k);
    bool LoadGlyph(const std::string& pfad);
    void SetLayout(TButtonLayout l);

private:
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
};

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);
    std::string Caption() const override;
    void SetCaption(const std::string& text) override;
    bool Checked() const;
    void SetChecked(bool c);

private:
    friend struct TCheckImpl;
    std::string text_;
};

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    std::string Caption() const override;
    void SetCaption(const std::string& text) override;
    bool Checked() const;
    void SetChecked(bool c);

private:
    std::string text_;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);
    std::string Caption() const override;
    void SetCaption(const std::string& text) override;

private:
    std::string text_;
};

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);
    std::string Caption() const override;
    void SetCaption(const std::string& text) override;
    void SetBevelOuter(TPanelBevel b);

private:
    std::string text_;
};

// Radio buttons in a frame, one per item; ItemIndex -1 selects none.
class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;
    std::string Caption() const override;
    void SetCaption(const std::string& text) override;
    TStrings& Items();
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    void SetColumns(int n);
    // An item that cannot be chosen: its button shown disabled (the selection stays as it is).
    void SetItemEnabled(int i, bool an);
    bool ItemEnabled(int i) const;

    // Private to the kit.
    void KnoepfeAufbauen();
    void KnopfGewaehlt(int i);

protected:
    void InnenAnordnen() override;

private:
    std::string text_;
    int itemIndex_ = -1;
    int spalten_ = 1;
    struct Liste;
    std::unique_ptr<Liste> items_;
};

// A drop-down list without text entry.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;
    TStrings& Items();
    int ItemIndex() const;
    void SetItemIndex(int i);
    // The selected item's text, empty with none.
    std::string Text() const;
    // After a choice by the user: OnClick, then OnChange.
    TNotifyEvent OnChange;

    // A choice as by the user.
    void Auswaehlen(int i);

private:
    struct Liste;
    std::unique_ptr<Liste> items_;
};

class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;
    TStrings& Items();
    int ItemIndex() const;
    void SetItemIndex(int i);
    // A click or double click on an item as by the user.
    void KlickAuf(int i);
    void DoppelklickAuf(int i);

private:
    struct Liste;
    std::unique_ptr<Liste> items_;
};

// A one-line edit. MaxLength counts Windows-1252 bytes (0: no limit); typed or pasted text that
// is longer or holds characters Windows-1252 cannot hold is refused. Text set from code is cut
// to MaxLength.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);
    std::string Text() const;
    void SetText(const std::string& text);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    // Caret position in characters from 0; a position behind the end puts it at the end.
    int SelStart() const;
    void SetSelStart(int pos);
    int SelLength() const;
    void SetSelLength(int n);
    void SelectAll();
    bool ReadOnly() const;
    void SetReadOnly(bool r);
    std::string Caption() const override { return Text(); }
    void SetCaption(const std::string& text) override { SetText(text); }

    TNotifyEvent OnChange;

private:
    int maxLength_ = 0;
};

// A multi-line edit. Lines are joined by CR LF in Text; MaxLength counts those bytes too.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;
    TStrings& Lines();
    std::string Text() const;
    void SetText(const std::string& text);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    bool ReadOnly() const;
    void SetReadOnly(bool r);
    void SetScrollBars(TScrollStyle s);
    void SetWordWrap(bool w);

    TNotifyEvent OnChange;

    // Private to the kit.
    void NachAenderung(int position);

private:
    struct Liste;
    std::unique_ptr<Liste> lines_;
    int maxLength_ = 0;
    std::string letzterText_;
    bool pruefen_ = true;
};

// Rich text shown read-only by the callers; lines are added at run time.
class TRichEdit : public TMemo {
public:
    explicit TRichEdit(TComponent* AOwner);
};

// A calendar date; the picker shows the short German date "TT.MM.JJJJ".
struct TDatum {
    int Jahr = 0;
    int Monat = 0;
    int Tag = 0;
    bool operator==(const TDatum&) const = default;
};
bool DatumGueltig(const TDatum& d);
TDatum Heute();
// "TT.MM.JJJJ"
std::string DatumKurz(const TDatum& d);

class TDateTimePicker : public TWinControl {
public:
    explicit TDateTimePicker(TComponent* AOwner);
    TDatum Date() const;
    // An invalid date is refused (false) and the picker keeps its date.
    bool SetDate(const TDatum& d);
    std::string DateText() const { return DatumKurz(Date()); }
    TNotifyEvent OnChange;
};

// What the user sees of the keyboard on a control: whether a button draws its focus frame
// (while it has the focus, the default button too), and how many typed keys the control has
// refused with a sign (a beep and a tip that says why).
bool FokusRahmenSichtbar(const TControl* c);
int AbgewieseneEingaben(const TControl* c);

} // namespace formulare
