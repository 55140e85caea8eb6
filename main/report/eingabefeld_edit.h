// The edit laid over a report page to type an input field's text: a multi-line edit with
// control id 1 and no scroll bars, made once per report window and shown over the field
// being typed. It tells the window of every change (EN_CHANGE), on which the window lets the
// field grow with its lines. It shows its text in its own font (the report's Kommentar font,
// set before it is created) and answers the Edit menu itself: undo, cut, copy, paste, delete,
// clear, "Alles markieren", and find and replace in modeless dialogs that search its text.
// Before each of these, and after each key and click, it sends its parent the change notice
// (WM_COMMAND with its id and code kAenderungsmeldung).
#pragma once

#include "platform/kern/gdi.h"
#include "platform/qt/steuer.h"
#include "platform/qt/suchen_dialog.h"

#include <memory>

inline constexpr int kEingabefeldId = 1;
// Commands of the Edit menu that the edit answers.
inline constexpr UINT CM_EDIT_RUECKGAENGIG = 24321;
inline constexpr UINT CM_EDIT_AUSSCHNEIDEN = 24322;
inline constexpr UINT CM_EDIT_KOPIEREN = 24323;
inline constexpr UINT CM_EDIT_EINFUEGEN = 24324;
inline constexpr UINT CM_EDIT_LOESCHEN = 24325;
inline constexpr UINT CM_EDIT_LEEREN = 24326;
inline constexpr UINT CM_EDIT_SUCHEN = 24351;
inline constexpr UINT CM_EDIT_ERSETZEN = 24352;
inline constexpr UINT CM_EDIT_WEITERSUCHEN = 24353;
inline constexpr UINT CM_EDIT_ALLESMARKIEREN = 6509;
// The change notice's code.
inline constexpr UINT kAenderungsmeldung = 300;

class TBauteilEdit : public TEdit {
public:
    explicit TBauteilEdit(TWindow* parent);
    ~TBauteilEdit() override;
    // The edit's own font becomes a copy of the given one (shown at once when the edit is on
    // the screen, else when it is created).
    void SchriftSetzen(const TFont& schrift);
    const TFont* Schrift() const { return schrift_.get(); }
    // The open find or replace dialog (null when none was opened) and their settings.
    TSuchenDialog* SuchDialog() const { return suchen_.get(); }
    TSuchenDialog* ErsetzDialog() const { return ersetzen_.get(); }
    TSuchdaten Suchdaten;
    // The text as the window system's edit gives it: lines end with CR LF.
    std::string Text() const;
    // Puts a text with CR LF or LF line ends into the edit.
    void TextSetzen(const std::string& text);

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void EvLButtonDown(UINT modKeys, const TPoint& p) override;

private:
    void Aenderungsmeldung();
    void CmRueckgaengig();
    void CmAusschneiden();
    void CmKopieren();
    void CmEinfuegen();
    void CmLoeschen();
    void CmLeeren();
    void CmAllesMarkieren();
    void CmSuchen();
    void CmErsetzen();
    void CmWeitersuchen();

    std::unique_ptr<TFont> schrift_;
    std::unique_ptr<TSuchenDialog> suchen_;
    std::unique_ptr<TSuchenDialog> ersetzen_;
};
