// The notice interface without a window system: the default button answers at once; a box
// installed behind it is asked; the test seam comes before both.
#include "platform/kern/messagebox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(MessageBox, OhneAnzeigeAntwortetDerStandardknopf) {
    struct Fall {
        UINT type;
        int antwort;
    };
    const Fall faelle[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
        // A default button beyond the box's buttons: the first.
        {MB_YESNO | MB_DEFBUTTON3, IDYES},
    };
    auto alteAnzeige = SetMessageBoxAnzeige(nullptr);
    auto alterHaken = SetMessageBoxHaken(nullptr);
    for (const Fall& f : faelle) {
        EXPECT_EQ(MessageBox(nullptr, "Text", "Titel", f.type), f.antwort) << f.type;
        EXPECT_EQ(MessageBoxStandardAntwort(f.type), f.antwort) << f.type;
    }
    SetMessageBoxAnzeige(alteAnzeige);
    SetMessageBoxHaken(alterHaken);
}

TEST(MessageBox, AnzeigeUndHakenInIhrerReihenfolge) {
    std::vector<std::string> gezeigt;
    auto alteAnzeige = SetMessageBoxAnzeige([&](const TMessageBoxAufruf& a) {
        gezeigt.push_back("Anzeige: " + a.caption + ": " + a.text);
        return IDNO;
    });
    auto alterHaken = SetMessageBoxHaken(nullptr);
    EXPECT_EQ(MessageBox(nullptr, "Speichern?", "Frage", MB_YESNO), IDNO);
    // Null texts arrive as empty ones.
    EXPECT_EQ(MessageBox(nullptr, nullptr, nullptr, MB_YESNO), IDNO);
    auto vorher = SetMessageBoxHaken([&](const TMessageBoxAufruf& a) {
        gezeigt.push_back("Haken: " + a.text);
        return IDCANCEL;
    });
    EXPECT_FALSE(vorher);
    EXPECT_EQ(MessageBox(nullptr, "Abbrechen?", "Frage", MB_YESNOCANCEL), IDCANCEL);
    // The previous seam comes back, and with none the box installed behind it answers again.
    EXPECT_TRUE(SetMessageBoxHaken(nullptr));
    EXPECT_EQ(MessageBox(nullptr, "Noch einmal", "Frage", MB_OK), IDNO);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"Anzeige: Frage: Speichern?",
                                                 "Anzeige: : ", "Haken: Abbrechen?",
                                                 "Anzeige: Frage: Noch einmal"}));
    SetMessageBoxAnzeige(alteAnzeige);
    SetMessageBoxHaken(alterHaken);
}
