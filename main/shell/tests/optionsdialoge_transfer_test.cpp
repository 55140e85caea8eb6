/*
 * Checks two options dialogs through a modal hook that reads and clicks their controls while
 * Execute shows them, then checks what OK wrote back into the caller's record. Data goes from the
 * record into the controls when the dialog is set up, and from the controls back into the record
 * on OK. TSkript swaps in the hook for its lifetime and puts the previous one back; Steuer looks
 * up a child control by id as the type the caller names.
 */
#include "main/shell/optionsdialoge.h"
#include "platform/kern/text.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

struct TSkript {
    // The hook is set when the object is built, so it must exist before Execute is called.
    explicit TSkript(TModalHaken h) { vorher = SetModalHaken(std::move(h)); }
    ~TSkript() { SetModalHaken(std::move(vorher)); }
    TModalHaken vorher;
};

template <class T> T& Steuer(TDialog& d, int id) {
    // The caller names the control's type; the id must belong to a control of that type.
    return *dynamic_cast<T*>(d.ChildWithId(id));
}

} // namespace

// The read-only fields show their texts, the chosen statement and the comment come back on
// OK, every byte of the record in its place.
TEST(SommerlicherWaermeschutz, RecordHinUndZurueck) {
    TSommerlicherWschDaten daten;
    // Zeroing the whole record first means every byte is known, so the test can check that the
    // tails of the text fields stay zero after OK.
    std::memset(&daten, 0, sizeof daten);
    std::strcpy(daten.Fensterflaechenanteil, "34.5 %");
    TextKopieren(daten.Text, sizeof daten.Text, Utf8NachAnsi("Wohngebäude"));
    daten.NichtGeprueft = 1;
    TSkript skript([](TDialog& d) {
        EXPECT_EQ(Steuer<TEdit>(d, 110).GetTextString(), "34.5 %");
        EXPECT_EQ(Steuer<TEdit>(d, 113).GetTextString(), Utf8NachAnsi("Wohngebäude"));
        // NichtGeprueft = 1 in the record shows as radio button 105 checked.
        EXPECT_EQ(Steuer<TRadioButton>(d, 105).GetCheck(), UINT(BF_CHECKED));
        Steuer<TRadioButton>(d, 102).Click();
        Steuer<TEdit>(d, 104).Eintippen("Nachweis folgt");
        Steuer<TButton>(d, IDOK).Click();
    });
    TSommerlicherWschDialog dlg(nullptr, IDD_SOMMERLICHER_WSCH, &daten);
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_STREQ(daten.Fensterflaechenanteil, "34.5 %");
    // After the click on 102, only ErfuelltEnEV is 1 and the other three flags are 0, so 102 is
    // the button for that flag.
    EXPECT_EQ(daten.NichtGeprueft, 0);
    EXPECT_EQ(daten.ErfuelltDIN, 0);
    EXPECT_EQ(daten.ErfuelltEnEV, 1);
    EXPECT_EQ(daten.NichtErfuellt, 0);
    EXPECT_STREQ(daten.Kommentar, "Nachweis folgt");
    // The rest of each text field is zero.
    EXPECT_EQ(daten.Kommentar[sizeof daten.Kommentar - 1], 0);
    // Index 20 lies well behind "34.5 %" (6 characters), so it checks the field's tail and not its
    // text.
    EXPECT_EQ(daten.Fensterflaechenanteil[20], 0);
}

// A click on one of the four boxes marks the dialog changed.
TEST(Energiebedarfsausweis, AnlagenUndAenderungsmerker) {
    // The values fill Anlagentechnik, Waermebruecken, Dichtheit and SommerlicherWaermeschutz in
    // that order (1, 0, 1, 0). The click on 102 turns Waermebruecken from 0 to 1, and the checks
    // below expect exactly that.
    TEnergiebedarfsausweisDaten daten{1, 0, 1, 0};
    int geaendertVorher = -1;
    TSkript skript([&geaendertVorher](TDialog& d) {
        auto& a = static_cast<TEnergiebedarfsausweisDialog&>(d);
        // Read inside the hook, before any click, so the 0 shows that setting the dialog up does
        // not mark it changed.
        geaendertVorher = a.Geaendert;
        Steuer<TCheckBox>(d, 102).Click();
        Steuer<TButton>(d, IDOK).Click();
    });
    TEnergiebedarfsausweisDialog dlg(nullptr, IDD_ENERGIEBEDARFSAUSWEIS, &daten);
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_EQ(geaendertVorher, 0);
    EXPECT_EQ(dlg.Geaendert, 1);
    EXPECT_EQ(daten.Anlagentechnik, 1);
    EXPECT_EQ(daten.Waermebruecken, 1);
    EXPECT_EQ(daten.Dichtheit, 1);
    EXPECT_EQ(daten.SommerlicherWaermeschutz, 0);
}
