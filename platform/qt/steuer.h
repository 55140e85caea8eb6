// Controls: edit, static, push button, check box, radio button, group box, combo box, list box
// and scroll bar, each a child window reached by its id. A control tells its parent of what
// the user did with WM_COMMAND (id, notification code, control). Controls that take part in a
// dialog's transfer record copy their field in at set-up and out on OK.
#pragma once

#include "platform/qt/fenster.h"

#include <cstddef>
#include <string>
#include <vector>

// Control styles of the templates.
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_CHECKBOX = 0x0002;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
inline constexpr DWORD BS_RADIOBUTTON = 0x0004;
inline constexpr DWORD BS_3STATE = 0x0005;
inline constexpr DWORD BS_AUTO3STATE = 0x0006;
inline constexpr DWORD BS_GROUPBOX = 0x0007;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
inline constexpr DWORD BS_OWNERDRAW = 0x000B;
inline constexpr DWORD BS_TYPEMASK = 0x000F;
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_PASSWORD = 0x0020;
inline constexpr DWORD ES_AUTOVSCROLL = 0x0040;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr DWORD ES_WANTRETURN = 0x1000;
inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_BLACKFRAME = 0x0007;
inline constexpr DWORD SS_ETCHEDHORZ = 0x0010;
inline constexpr DWORD SS_ETCHEDVERT = 0x0011;
inline constexpr DWORD SS_ETCHEDFRAME = 0x0012;
inline constexpr DWORD SS_NOPREFIX = 0x0080;
inline constexpr DWORD CBS_SIMPLE = 0x0001;
inline constexpr DWORD CBS_DROPDOWN = 0x0002;
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr DWORD CBS_SORT = 0x0100;
inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD SBS_HORZ = 0x0000;
inline constexpr DWORD SBS_VERT = 0x0001;

// Results of list and combo operations.
enum : int {
    LB_ERR = -1,
    CB_ERR = -1,
};

enum class TTransferDirection { tdGetData, tdSetData, tdSizeData };

class TEdit;

// Checks the text of an edit: while typing (IsValidInput) and when the field is tested, on the
// close of its dialog (IsValid; on failure Error tells the user). The edit owns its validator.
class TValidator {
public:
    TValidator() = default;
    virtual ~TValidator() = default;
    // Shows why the last IsValid failed; this base shows nothing.
    virtual void Error(TWindow* owner);
    // May the field hold this text while typing? The text may be changed in place (it never
    // grows). suppressFill is not used by the suite's validators.
    virtual bool IsValidInput(char* text, bool suppressFill);
    // Is the text a complete value?
    virtual bool IsValid(const char* text);
    // The text the field shows once it is left or checked: a validator that reads formulas
    // gives the value of a valid one; this base gives the text as it stands.
    virtual std::string Eingabetext(const char* text);
    // Transfers the value for the dialog; 0 means the edit transfers its text itself.
    virtual UINT Transfer(char* text, void* buffer, TTransferDirection richtung);
    // IsValid, and on failure Error.
    bool Valid(const char* text, TWindow* owner = nullptr);
};

// Base of the controls.
class TControl : public TWindow {
public:
    // A control made by code at a place in pixels of the parent's client area.
    TControl(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
             HINSTANCE module = nullptr);
    // A control of the parent's dialog template, attached by its id.
    TControl(TWindow* parent, int resourceId, HINSTANCE module = nullptr);

    // Transfer record field: size in bytes, and the copy in or out. A control without
    // transfer has size 0.
    void EnableTransfer() { transfer_ = true; }
    void DisableTransfer() { transfer_ = false; }
    bool TransferAn() const { return transfer_; }
    virtual UINT Transfer(void* buffer, TTransferDirection richtung);

    // Attaches the control to a template item: style and text come from there.
    void AusVorlage(DWORD stil, const char* text);
    DWORD Stil() const { return stil_; }
    const std::string& Anfangstext() const { return anfangstext_; }

    // Tells the parent: WM_COMMAND with this id and the code.
    void Melden(UINT code);

    // Radio buttons with the same group number and parent form one group; a dialog numbers
    // them by the WS_GROUP items of its template.
    void SetGruppe(int gruppe) { gruppe_ = gruppe; }
    int GetGruppe() const { return gruppe_; }

protected:
    int gruppe_ = 0;
    bool transfer_ = false;
    DWORD stil_ = 0;
    std::string anfangstext_;
};

class TStatic : public TControl {
public:
    TStatic(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
            UINT textLimit = 0, HINSTANCE module = nullptr);
    TStatic(TWindow* parent, int resourceId, UINT textLimit = 0, HINSTANCE module = nullptr);
    // Windows-1252 texts.
    virtual void SetText(const char* text);
    virtual std::string GetTextString() const;
    int GetText(char* buf, int size) const;
    int GetTextLen() const { return int(GetTextString().size()); }
    void Clear() { SetText(""); }
    // Height in pixels the text takes, wrapped as shown, at that width in pixels; 0 when the
    // control shows no wrapped text (not created, a frame, an edit).
    int TextHoehe(int breite) const;
    UINT GetTextLimit() const { return textLimit_; }
    UINT Transfer(void* buffer, TTransferDirection richtung) override;
    void SetWindowText(const char* text) override { SetText(text); }
    std::string GetWindowTextString() const override { return GetTextString(); }

protected:
    void ErzeugeBildschirmfenster() override;
    UINT textLimit_;
    std::string text_;
};

// Edit field; a single line unless ES_MULTILINE. The text limit counts the closing zero, as
// the transfer field char[textLimit] does.
class TEdit : public TStatic {
public:
    TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLimit = 0,
          bool multiline = false, HINSTANCE module = nullptr);
    TEdit(TWindow* parent, int resourceId, UINT textLimit = 0, HINSTANCE module = nullptr);
    ~TEdit() override;

    void SetText(const char* text) override;
    std::string GetTextString() const override;
    void SetValidator(TValidator* validator);
    TValidator* GetValidator() const { return validator_; }
    // The validator's check of the current text; with reportError its message on failure.
    bool IsValid(bool reportError = false);
    bool CanClose() override;
    void LimitText(UINT textLimit);
    bool IsModified() const;
    void ClearModify();
    void SetSelection(int start, int end);
    void SetReadOnly(bool an);
    bool IsMultiLine() const;
    int GetNumLines() const;
    // Line `zeile` as shown (without line break).
    std::string GetLine(int zeile) const;
    void Insert(const char* text);
    // The edit operations of the Edit menu: undo, cut, copy, paste, delete the selection,
    // clear the whole text, select the whole text; the selected text and its range (character
    // offsets, end exclusive; -1, -1 without a window).
    void Undo();
    void Cut();
    void Copy();
    void Paste();
    void DeleteSelection();
    void Clear();
    void SelectAll();
    std::string GetSelectedText() const;
    void GetSelection(int& start, int& end) const;
    // Finds `text` from the selection on (downwards from its end, upwards from its start) and
    // selects it; false (selection unchanged) when it is not there. With grossKlein the case
    // counts; with ganzesWort only whole words match.
    bool Suchen(const std::string& text, bool abwaerts, bool grossKlein, bool ganzesWort);
    // Replaces the selection when it is `text` (as Suchen compares), then finds the next one.
    // True when something was replaced or found.
    bool Ersetzen(const std::string& text, const std::string& durch, bool abwaerts, bool grossKlein,
                  bool ganzesWort);
    // Replaces every occurrence in the whole text; the number replaced.
    int AlleErsetzen(const std::string& text, const std::string& durch, bool grossKlein,
                     bool ganzesWort);
    // Types the text (Windows-1252) key by key as the user does: each key passes the
    // validator's typing filter. For tests and scripted input.
    void Eintippen(const char* text);

    // Lets the layer's Qt side see the validator adaptor (private use).
    struct QtTeil;
    QtTeil* GetQtTeil() const { return qt_; }

protected:
    void ErzeugeBildschirmfenster() override;
    void CleanupWindow() override;
    // The parent learns of the focus: EN_SETFOCUS, EN_KILLFOCUS.
    void EvSetFocus(HWND verloren) override;
    void EvKillFocus(HWND erhalten) override;
    // Shows the validator's text for what the field holds (a formula's value).
    void EingabetextZeigen();

private:
    TValidator* validator_ = nullptr;
    QtTeil* qt_ = nullptr;
};

class TButton : public TControl {
public:
    TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
            bool isDefault = false, HINSTANCE module = nullptr);
    TButton(TWindow* parent, int resourceId, HINSTANCE module = nullptr);
    void SetText(const char* text);
    // A click as the user makes it: the parent gets BN_CLICKED.
    void Click();
    bool IsDefault() const;
    // Makes the button the dialog's default button (Enter presses it) or a plain one.
    void SetDefault(bool an);

protected:
    void ErzeugeBildschirmfenster() override;
};

enum : UINT {
    BF_UNCHECKED = 0,
    BF_CHECKED = 1,
    BF_GRAYED = 2,
};

class TGroupBox;

class TCheckBox : public TControl {
public:
    TCheckBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
              TGroupBox* group = nullptr, HINSTANCE module = nullptr);
    TCheckBox(TWindow* parent, int resourceId, TGroupBox* group = nullptr,
              HINSTANCE module = nullptr);
    UINT GetCheck() const;
    void SetCheck(UINT zustand);
    void Check() { SetCheck(BF_CHECKED); }
    void Uncheck() { SetCheck(BF_UNCHECKED); }
    void Toggle();
    // A click as the user makes it.
    void Click();
    // Transfer field: uint16, 1 checked, 0 not.
    UINT Transfer(void* buffer, TTransferDirection richtung) override;

protected:
    void ErzeugeBildschirmfenster() override;
    UINT zustand_ = BF_UNCHECKED;
};

// An automatic radio button: of the buttons of one group (from a WS_GROUP item to the next)
// exactly the clicked one is checked.
class TRadioButton : public TCheckBox {
public:
    TRadioButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                 TGroupBox* group = nullptr, HINSTANCE module = nullptr);
    TRadioButton(TWindow* parent, int resourceId, TGroupBox* group = nullptr,
                 HINSTANCE module = nullptr);

protected:
    void ErzeugeBildschirmfenster() override;
};

class TGroupBox : public TControl {
public:
    TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
              HINSTANCE module = nullptr);
    TGroupBox(TWindow* parent, int resourceId, HINSTANCE module = nullptr);

protected:
    void ErzeugeBildschirmfenster() override;
};

// The list data of a list or combo box in a transfer: the texts and the selected index. In
// the transfer record the box's field is a 32-bit slot (where a pointer to this stood),
// written as 0; the data itself is bound to the box with SetTransferDaten.
struct TListenDaten {
    std::vector<std::string> texte; // Windows-1252
    int auswahl = -1;
    // The text of the edit part of a combo box.
    std::string text;
};

// A list of texts with one selected entry (or none, -1).
class TListBox : public TControl {
public:
    TListBox(TWindow* parent, int id, int x, int y, int w, int h, HINSTANCE module = nullptr);
    TListBox(TWindow* parent, int resourceId, HINSTANCE module = nullptr);

    int AddString(const char* text);
    // Inserts before `index`; -1 appends. Returns the index or LB_ERR.
    int InsertString(const char* text, int index);
    // Returns the number of entries left, or LB_ERR.
    int DeleteString(int index);
    void ClearList();
    int GetCount() const;
    int GetStringLen(int index) const;
    // Windows-1252; empty and LB_ERR for an index outside the list.
    std::string GetStringText(int index) const;
    int GetString(char* buf, int index) const;
    int GetSelIndex() const;
    // -1 removes the selection. Returns index or LB_ERR.
    int SetSelIndex(int index);
    int GetTopIndex() const;
    int SetTopIndex(int index);
    // Height of an entry in pixels.
    int GetItemHeight(int index) const;
    // The index of the entry at a client point, or LB_ERR.
    int IndexAusPunkt(const TPoint& p) const;

    // A bar inverted over the entries: toggled on and off by drawing it twice at one row.
    void BalkenUmkehren(int y, int breite, int hoehe);
    bool BalkenSichtbar(int y) const;

    // Transfer: a 4-byte slot in the record, the list through the bound data.
    void SetTransferDaten(TListenDaten* daten) {
        daten_ = daten;
        transfer_ = daten != nullptr;
    }
    UINT Transfer(void* buffer, TTransferDirection richtung) override;

protected:
    void ErzeugeBildschirmfenster() override;
    TListenDaten* daten_ = nullptr;
};

class TComboBox : public TControl {
public:
    TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style, UINT textLimit,
              HINSTANCE module = nullptr);
    TComboBox(TWindow* parent, int resourceId, UINT textLimit = 0, HINSTANCE module = nullptr);

    int AddString(const char* text);
    int InsertString(const char* text, int index);
    int DeleteString(int index);
    void ClearList();
    int GetCount() const;
    std::string GetStringText(int index) const;
    int GetSelIndex() const;
    int SetSelIndex(int index);
    // The text of the edit part (or of the selected entry).
    std::string GetTextString() const;
    void SetText(const char* text);

    // Transfer: a 4-byte slot in the record, the list through the bound data.
    void SetTransferDaten(TListenDaten* daten) {
        daten_ = daten;
        transfer_ = daten != nullptr;
    }
    UINT Transfer(void* buffer, TTransferDirection richtung) override;

protected:
    void ErzeugeBildschirmfenster() override;
    UINT textLimit_;
    TListenDaten* daten_ = nullptr;
};

class TScrollBar : public TControl {
public:
    TScrollBar(TWindow* parent, int id, int x, int y, int w, int h, bool horizontal,
               HINSTANCE module = nullptr);
    TScrollBar(TWindow* parent, int resourceId, HINSTANCE module = nullptr);
    void SetRange(int min, int max);
    void GetRange(int& min, int& max) const;
    int GetPosition() const;
    void SetPosition(int pos);
    int LineMagnitude = 1;
    int PageMagnitude = 10;

protected:
    void ErzeugeBildschirmfenster() override;
};

// Width of a vertical scroll bar in pixels.
int VScrollBreite();
