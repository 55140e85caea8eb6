// The small standard dialog that asks for one line of text: caption, prompt, and an edit
// field that starts with the buffer's text and writes it back on OK.
#pragma once

#include "platform/qt/dialog.h"

inline constexpr int ID_EINGABE = 4090;
inline constexpr int ID_AUFFORDERUNG = 4091;

class TInputDialog : public TDialog {
public:
    // buffer holds bufferSize bytes (Windows-1252, zero-terminated); on OK it receives the
    // field's text, cut to bufferSize - 1 bytes. The dialog owns the validator.
    TInputDialog(TWindow* parent, const char* title, const char* prompt, char* buffer,
                 int bufferSize, HINSTANCE module = nullptr, TValidator* validator = nullptr);
    TEdit* GetEingabe() const { return eingabe_; }
    const std::string& GetPrompt() const { return prompt_; }

protected:
    void SetupWindow() override;

private:
    std::string prompt_;
    TEdit* eingabe_;
};
