// The edit laid over a report page to type an input field's text: a multi-line edit with
// control id 1 and no scroll bars, made once per report window and shown over the field
// being typed. It tells the window of every change (EN_CHANGE), on which the window lets the
// field grow with its lines.
#pragma once

#include "platform/kern/gdi.h"
#include "platform/qt/steuer.h"

#include <memory>

inline constexpr int kEingabefeldId = 1;

class TBauteilEdit : public TEdit {
public:
    explicit TBauteilEdit(TWindow* parent);
    // The edit's own font becomes a copy of the given one.
    void SchriftSetzen(const TFont& schrift);
    const TFont* Schrift() const { return schrift_.get(); }
    // The text as the window system's edit gives it: lines end with CR LF.
    std::string Text() const;
    // Puts a text with CR LF or LF line ends into the edit.
    void TextSetzen(const std::string& text);

private:
    std::unique_ptr<TFont> schrift_;
};
