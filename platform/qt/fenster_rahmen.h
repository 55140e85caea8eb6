// Frame windows with menu, tool bar and status bar, and the MDI family: the frame, its client
// that holds the child windows, and the child windows, each with a client window of its own
// (often a dialog). Commands of menus and tool buttons go along one route: the frame's own
// table, then its client window; in an MDI frame the active child's client window, the
// child, then the MDI client. The same route decides whether a command is enabled.
#pragma once

#include "platform/qt/fenster.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Menu item flags.
enum : UINT {
    MF_STRING = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_CHECKED = 0x0008,
    MF_POPUP = 0x0010,
    MF_SEPARATOR = 0x0800,
};

// A menu bar or popup menu: items with command ids and texts ("&" marks the mnemonic, "\t"
// starts the shortcut text), separators and popups. Texts are Windows-1252.
class TMenu {
public:
    TMenu() = default;
    TMenu(const TMenu& andere);
    TMenu& operator=(const TMenu& andere);

    void AppendMenu(UINT flags, UINT id, const char* text);
    // Takes the popup over.
    void AppendPopup(const char* text, TMenu* popup);
    int GetMenuItemCount() const { return int(eintraege_.size()); }
    // The id of the item; 0xFFFFFFFF for a popup, 0 for a separator.
    UINT GetMenuItemID(int pos) const;
    TMenu* GetSubMenu(int pos) const;
    std::string GetMenuString(int pos) const;
    UINT GetMenuState(int pos) const;
    // Enabled and checked states as the enablers set them when the menu opened.
    void EnableMenuItem(int pos, bool an);
    void CheckMenuItem(int pos, bool an);

private:
    struct Eintrag {
        UINT flags = 0;
        UINT id = 0;
        std::string text;
        std::shared_ptr<TMenu> popup;
    };
    std::vector<Eintrag> eintraege_;
};

// Menus held as data: the items in order, each with its depth; the items of a popup follow
// it one level deeper. Texts are UTF-8 in the source.
struct TMenueVorlage {
    int tiefe;
    UINT flags;
    UINT id;
    const char* text;
};
void MenueVorlageRegistrieren(HINSTANCE modul, int id, const TMenueVorlage* eintraege,
                              std::size_t anzahl);
// The menu `id` of the module into `menue`; false when there is none.
bool LoadMenu(HINSTANCE modul, int id, TMenu& menue);

// TrackPopupMenu flags.
enum : UINT {
    TPM_LEFTALIGN = 0x0000,
    TPM_RIGHTBUTTON = 0x0002,
    TPM_RETURNCMD = 0x0100,
};
// Shows the popup at a screen point for `owner`. Its items ask their enablers along the
// owner's route; the chosen command goes to the owner as WM_COMMAND (with TPM_RETURNCMD it is
// only returned). Returns the command, or 0 when none was chosen.
// The chosen command is first offered to the application (ProcessAppMsg, WM_COMMAND with
// lParam 0); when the application takes it (menu help mode), nothing is sent and 0 returned.
UINT TrackPopupMenu(TMenu& popup, UINT flags, const TPoint& bildschirm, TWindow& owner);
// The property that marks a popup menu (and its submenus) as one of the suite's command menus.
inline constexpr const char* kBefehlsmenue = "kv_befehlsmenue";
// The screen point the last popup menu was asked to open at (tests).
TPoint LetztePopupLage();
// Test seam: with a hook set, the hook chooses instead of the user; it gets the popup and
// the enabled state of each item and returns a command id or 0.
using TPopupHaken = std::function<UINT(const TMenu& popup, const std::vector<bool>& frei)>;
TPopupHaken SetPopupHaken(TPopupHaken haken);

// Route of a command from a frame: true when a window on it took the command.
bool BefehlAusfuehren(TWindow& rahmen, UINT id);
// The enabler of a command along the route: with no enabler and no handler the command is
// greyed; with a handler but no enabler it is enabled.
void BefehlFreigabe(TWindow& rahmen, TCommandEnabler& ce);

// A tool bar: buttons with command ids (their hint is the string of that number) and
// separators of a width in pixels. Buttons follow the command enablers.
class TControlBar : public TWindow {
public:
    explicit TControlBar(TWindow* parent, int id = 32041);
    void ButtonEinfuegen(UINT befehl, const char* text = nullptr);
    void TrennerEinfuegen(int breite = 6);
    // Applies the enablers of the frame to the buttons.
    void Aktualisieren(TWindow& rahmen);
    bool IstFreigegeben(UINT befehl) const;
    // A click on the button of the command (for tests and keyboard use).
    bool Klicken(UINT befehl);
    int AnzahlButtons() const;

protected:
    void ErzeugeBildschirmfenster() override;

private:
    struct Gadget {
        UINT befehl;
        std::string text;
        int trenner;
        bool frei = true;
    };
    std::vector<Gadget> gadgets_;
};

// A status bar: a message area (hints) and text fields of a width in characters.
class TStatusBar : public TWindow {
public:
    enum Ausrichtung { Links, Mitte, Rechts };
    explicit TStatusBar(TWindow* parent, int id = 32040);
    // Returns the field's index.
    int FeldEinfuegen(int zeichen, Ausrichtung a = Links);
    void SetFeldText(int feld, const char* text);
    std::string GetFeldText(int feld) const;
    void SetHintText(const char* text);
    std::string GetHintText() const;

protected:
    void ErzeugeBildschirmfenster() override;

private:
    struct Feld {
        int zeichen;
        Ausrichtung ausrichtung;
        std::string text;
    };
    std::vector<Feld> felder_;
    std::string hint_;
};

// A top-level window with a client window, menu, tool bar and status bar.
class TFrameWindow : public TWindow {
public:
    TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd = nullptr,
                 bool shrinkToClient = false, HINSTANCE module = nullptr);
    TWindow* GetClientWindow() const { return client_; }
    void SetClientWindow(TWindow* client);
    // The frame keeps its own copy of the menu.
    void AssignMenu(const TMenu& menue);
    const TMenu* GetMenu() const { return menue_.get(); }
    void SetWerkzeugleiste(TControlBar* leiste);
    void SetStatusleiste(TStatusBar* leiste);
    TControlBar* GetWerkzeugleiste() const { return werkzeug_; }
    TStatusBar* GetStatusleiste() const { return status_; }
    // Shows or hides the bar with this id (the tool bar 32041, the status bar 32040).
    void LeisteZeigen(int id, bool an);
    // Opens the menu's popup at pos as the user does: its items ask their enablers. Returns
    // the enabled state of every item of that popup (tests and the help mode use it).
    std::vector<bool> MenueOeffnen(int pos);
    // The command route below the frame: the client window.
    bool BefehlWeiterleiten(TEreignis& e) override;
    virtual bool UnterBefehlWeiterleiten(TEreignis& e);

protected:
    void ErzeugeBildschirmfenster() override;
    void SetupWindow() override;
    LRESULT EvCommand(UINT id, HWND ctl, UINT notifyCode) override;

private:
    void MenueAufbauen();
    TWindow* client_;
    std::unique_ptr<TMenu> menue_;
    TControlBar* werkzeug_ = nullptr;
    TStatusBar* status_ = nullptr;
};

class TMDIChild;

// The client area of an MDI frame that holds the child windows.
class TMDIClient : public TWindow {
public:
    explicit TMDIClient(HINSTANCE module = nullptr);
    TMDIChild* GetActiveMDIChild() const;
    std::vector<TMDIChild*> GetMDIChildren() const;
    // Asks every child's close permission and closes them; a refusal stops there.
    bool CloseChildren();
    void CascadeChildren();
    void TileChildren();
    void ArrangeIcons();
    void SetBkgndColor(COLORREF farbe);
    // Active child's client window, the child, then this window.
    bool BefehlWeiterleiten(TEreignis& e) override;
    void AktivesKindSetzen(TMDIChild* kind);
    // The window keys of the MDI desktop, handled here for every window of the frame and not
    // left to the toolkit, whose own keys differ between platforms: Ctrl+F4 closes the active
    // child through its close permission, Ctrl+Tab and Ctrl+F6 activate the next child and
    // with Shift the previous one. True when the key (a virtual-key code) was one of them.
    bool MdiTaste(UINT taste, bool strg, bool umschalt, bool alt);
    // Activates the next child in the order the children were opened, or the previous one;
    // after the last comes the first.
    void NaechstesKindAktivieren(bool rueckwaerts);

protected:
    void ErzeugeBildschirmfenster() override;
    // Called after the active child changed and the children heard of it; neu is null when
    // no child is left active.
    virtual void AktivesKindGewechselt(TMDIChild* neu) { (void)neu; }

private:
    COLORREF hintergrund_ = 0x00C0C0C0;
    TMDIChild* aktiv_ = nullptr;
    friend class TMDIChild;
};

class TMDIFrame : public TFrameWindow {
public:
    TMDIFrame(const char* title, TMDIClient* client, HINSTANCE module = nullptr);
    TMDIClient* GetMDIClient() const;
};

// A child window of an MDI client, with a client window of its own.
class TMDIChild : public TWindow {
public:
    TMDIChild(TMDIClient& parent, const char* title, TWindow* clientWnd = nullptr,
              bool shrinkToClient = false, HINSTANCE module = nullptr);
    ~TMDIChild() override;
    TWindow* GetClientWindow() const { return client_; }
    void SetClientWindow(TWindow* client);
    TMDIClient* GetMDIClient() const;
    // Makes this the active child.
    void Aktivieren();
    bool IstAktiv() const;
    // The restored size (for storing it).
    TRect GetNormalRect() const;
    bool BefehlWeiterleiten(TEreignis& e) override;
    // Closes the child when its close permission allows it; the object goes once the
    // current message has been handled. Returns whether it closed.
    bool Schliessen();
    void CloseWindow(int retVal = 0) override;

protected:
    void ErzeugeBildschirmfenster() override;
    void SetupWindow() override;
    void EvClose() override;

private:
    TWindow* client_;
};

// Deletes a window object once the current message has been handled.
void FensterVerurteilen(TWindow* fenster);
