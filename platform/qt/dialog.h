// Dialogs built from templates held as data: id, caption, size in dialog units, font, and the
// controls with class, id, text, rectangle and style. Dialog units become pixels by the
// average character size of the dialog font as the window system computes it. A dialog copies
// its transfer record into its controls when it is set up and out of them when it ends with
// OK; modal Execute returns the id of the command that ended it.
#pragma once

#include "platform/qt/fenster.h"
#include "platform/qt/steuer.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// Default button of a dialog: DM_GETDEFID gives MAKELRESULT(id, DC_HASDEFID), DM_SETDEFID
// makes button wParam the default one.
inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

// Dialog styles of a template.
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_CENTER = 0x0800;

// One control of a template. Texts are UTF-8 in the source.
struct TSteuerVorlage {
    const char* klasse; // "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR", ...
    int id;
    const char* text;
    short x, y, cx, cy; // dialog units
    DWORD stil;
};

struct TDialogVorlage {
    int id;
    const char* titel;  // UTF-8
    short x, y, cx, cy; // dialog units
    const char* schrift;
    int punkte;
    DWORD stil;
    const TSteuerVorlage* steuer;
    std::size_t anzahl;
};

// The templates of a module (null: the running program).
void DialogVorlageRegistrieren(HINSTANCE modul, const TDialogVorlage& vorlage);
const TDialogVorlage* DialogVorlageSuchen(HINSTANCE modul, int id);
// Every registered template with its module, by module and id.
std::vector<std::pair<HINSTANCE, const TDialogVorlage*>> DialogVorlagen();

// Controls of other classes in templates (the tree list): a factory by class name.
using TSteuerFabrik = std::function<TControl*(TWindow* parent, int id)>;
void SteuerKlasseRegistrieren(const char* klasse, TSteuerFabrik fabrik);

// Dialog base units (x: average character width, y: character height in pixels) of a font.
// The suite's dialog font "MS Sans Serif" 8 has 6 and 13 (8 and 16 with large fonts).
TSize DialogBasiseinheiten(const char* schrift, int punkte);
// The rounding of the window system's MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c);

class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, int resId, HINSTANCE module = nullptr);
    TDialog(TWindow* parent, const TDialogVorlage& vorlage);
    ~TDialog() override;

    // Modal: creates the dialog, runs a modal loop until it ends, removes the screen window
    // and returns the id of the ending command (-1 when there is no template).
    virtual int Execute();
    // Modeless.
    bool Create() override;
    bool IsModal() const { return modal_; }

    // The transfer record: its fields in the order the control objects were made, each of
    // the size its control transfers. A record of another size is not copied at all.
    void SetTransferBuffer(void* puffer, std::size_t groesse);
    void* GetTransferBuffer() const { return puffer_; }
    std::size_t TransferGroesse();
    virtual void TransferData(TTransferDirection richtung);

    // OK: close permission, then transfer out, then the end. Cancel ends without either.
    virtual void CmOk();
    virtual void CmCancel();
    void CloseWindow(int retVal = IDCANCEL) override;
    // Ends a modal dialog with retVal; a modeless one loses its screen window.
    void Destroy(int retVal = IDCANCEL) override;

    // Dialog units to pixels: each edge of the rectangle.
    bool MapDialogRect(TRect& r) const;
    TSize GetBasiseinheiten() const;
    const TDialogVorlage* GetVorlage() const;
    int GetResId() const { return resId_; }

protected:
    bool Find(TEreignis& e) override;
    void EvClose() override;
    void SetupWindow() override;
    void ErzeugeBildschirmfenster() override;

private:
    void SteuerelementeAusVorlage();
    int resId_;
    const TDialogVorlage* vorlage_;
    void* puffer_ = nullptr;
    std::size_t groesse_ = 0;
    bool modal_ = false;
    bool beendet_ = false;
    int ergebnis_ = IDCANCEL;
    void* schleife_ = nullptr;
};

// Test seam: runs when a modal dialog's loop has started (set controls, press buttons). It
// runs for every modal dialog, nested ones too; GetResId tells them apart. A dialog the
// script leaves open ends with IDCANCEL, so that no test waits for a user.
using TModalHaken = std::function<void(TDialog&)>;
TModalHaken SetModalHaken(TModalHaken haken);
