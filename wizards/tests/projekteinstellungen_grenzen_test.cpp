// The project-settings form refuses to leave a numeric edit outside its bounds, and the two
// reset buttons of the moisture section write their standard values.
#include "projekteinstellungen_umgebung.h"
#include "utilities/zahleingabe.h"

using namespace formulare;
using pjtest::PJFormTest;
using zodudovu::A;

namespace {

using F = TFormProjekteinstellungen;

// One numeric edit of the form, reached through a pointer to member so the table can be built
// without a form object; `name` lets the test check that the pointer really leads to the edit it
// claims, and `min` and `max` are the inclusive bounds the range message must show.
struct TGrenzFall {
    TEdit* F::*feld;
    const char* name;
    double min;
    double max;
};

// Every numeric edit with the bounds the user gets to see.
const TGrenzFall kFaelle[] = {
    {&F::Edit4, "Edit4", -40, 100},
    {&F::Edit5, "Edit5", -40, 100},
    {&F::EditID114, "EditID114", -40, 100},
    {&F::EditID115, "EditID115", -40, 100},
    {&F::EditID107, "EditID107", 0, 100},
    {&F::Edit7, "Edit7", 0, 100},
    {&F::EditID116, "EditID116", 0, 100},
    {&F::EditID109, "EditID109", 0, 100},
    {&F::Edit8, "Edit8", 0, 8760},
    {&F::Edit9, "Edit9", 0, 8760},
    {&F::EditID117, "EditID117", -40, 100},
    {&F::Edit6, "Edit6", -40, 100},
    {&F::EditID123, "EditID123", -40, 100},
    {&F::Edit10, "Edit10", -40, 100},
    {&F::Edit11, "Edit11", -40, 100},
    {&F::Edit12, "Edit12", -40, 100},
    {&F::Edit13, "Edit13", -40, 100},
    {&F::Edit14, "Edit14", -40, 100},
    {&F::Edit15, "Edit15", -40, 100},
    {&F::Edit16, "Edit16", -40, 100},
    {&F::EditID102, "EditID102", 0, 100},
    {&F::EditID106, "EditID106", 0, 999},
    {&F::Edit17, "Edit17", 0, 99999},
    {&F::EditNutzungsfaktor, "EditNutzungsfaktor", 0, 1},
    {&F::EditAnteilAbluftanlage, "EditAnteilAbluftanlage", 0, 100},
    {&F::EditAusnutzungsgrad, "EditAusnutzungsgrad", 0, 100},
    {&F::EditCWirk, "EditCWirk", 0, 999},
    {&F::EditCWirkNA, "EditCWirkNA", 0, 999},
    {&F::EditNutzflaeche, "EditNutzflaeche", 0, 99999.99},
    {&F::EditeP, "EditeP", 0, 100},
    {&F::EditqP, "EditqP", 0, 9999},
    {&F::EditqHEP, "EditqHEP", 0, 9999},
    {&F::EditqTWP, "EditqTWP", 0, 9999},
    {&F::EditqTWHEP, "EditqTWHEP", 0, 9999},
    {&F::EditqLP, "EditqLP", 0, 9999},
    {&F::EditqLHEP, "EditqLHEP", 0, 9999},
    {&F::EditAbweichung_QP, "EditAbweichung_QP", -100, 1000},
    {&F::EditTWWDezentral1, "EditTWWDezentral1", 0, 100},
    {&F::EditTWWDezentral2, "EditTWWDezentral2", 0, 100},
    {&F::EditTWWDezentral3, "EditTWWDezentral3", 0, 100},
    {&F::EditTWWDezentral4, "EditTWWDezentral4", 0, 100},
    {&F::EditLAVerteilleitungen1, "EditLAVerteilleitungen1", 0, 100},
    {&F::EditLAVerteilleitungen2, "EditLAVerteilleitungen2", 0, 100},
    {&F::EditLAVerteilleitungen3, "EditLAVerteilleitungen3", 0, 100},
    {&F::Edit_HA_fP, "Edit_HA_fP", 0, 100},
    {&F::Edit_HASpitzenlast_fP, "Edit_HASpitzenlast_fP", 0, 100},
    {&F::Edit_TWW_fP, "Edit_TWW_fP", 0, 100},
    {&F::Edit_LA1_fP, "Edit_LA1_fP", 0, 100},
    {&F::Edit_LA2_fP, "Edit_LA2_fP", 0, 100},
    {&F::EditTabNutzflaeche, "EditTabNutzflaeche", 0, 999999},
    {&F::EditTabWaermebedarf, "EditTabWaermebedarf", 0, 999},
};

// Formats with exactly two decimals, so the values half a unit outside a bound stay exact: for
// Edit8 the cases become "0.00", "8760.00", "-0.50" and "8760.50", and for EditNutzflaeche the bad
// upper value 100000.49 still fits the 64-byte buffer.
std::string Zahl(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// Fixture that adds only the leaving helper to the common form environment.
class GrenzenTest : public PJFormTest {
protected:
    // Types `text` into the edit and leaves it for the help button. True when the edit let the
    // focus go; the messages shown go into `meldungen`.
    bool Verlassen(TEdit* edit, const std::string& text, std::vector<std::string>& meldungen) {
        // Walks up the parents to the nearest tab sheet; if the edit sits on none, `seite` stays
        // null.
        TTabSheet* seite = nullptr;
        for (TWinControl* p = edit->Parent(); p && !seite; p = p->Parent()) {
            seite = dynamic_cast<TTabSheet*>(p);
        }
        // The page is shown before the edit and its parents are forced visible and enabled, so
        // whatever showing the page switches off is switched back on before the edit takes the
        // focus.
        Zeige(seite);
        // Some edits are disabled or hidden by the page rules; here only the check matters.
        for (TControl* c = edit; c && c != seite; c = c->Parent()) {
            c->SetVisible(true);
            c->SetEnabled(true);
        }
        // The focus is taken before the text is set, so moving the focus to the help button
        // afterwards is a real leave of this edit, which is when the bounds are checked.
        edit->SetFocus();
        edit->SetText(text);
        // Set up after typing and before the focus moves, so only what the leave itself raises is
        // collected.
        TMessageBoxProtokoll protokoll;
        form->BitBtnHelp->SetFocus();
        for (const auto& a : protokoll.Aufrufe()) {
            meldungen.push_back(a.text);
        }
        // A refused value keeps the focus in the edit, so an edit that is still focused means the
        // value was rejected.
        const bool verlassen = !edit->Focused();
        if (!verlassen) {
            // Put a good value back so that the next case can leave it.
            edit->SetText("0");
        }
        return verlassen;
    }
};

} // namespace

TEST_F(GrenzenTest, JedesFeldNimmtSeineGrenzenUndWeistDarueberHinausAb) {
    Oeffnen(pjtest::Satz());
    Aktivieren();
    for (const TGrenzFall& f : kFaelle) {
        // Applies the member pointer to the live form.
        TEdit* edit = form->*f.feld;
        // ASSERT ends the whole test at the first entry whose pointer and name disagree, since
        // every later result would be credited to the wrong field.
        ASSERT_EQ(edit->Name, f.name);
        // The bounds as the user writes numbers, with a decimal comma.
        const std::string bereich = "Wert ist nicht im Bereich zwischen\n\n" +
                                    ZahlFuerMeldung(f.min) + " und " + ZahlFuerMeldung(f.max);
        // Both bounds are inclusive: min and max themselves must be left without any message.
        for (double gut : {f.min, f.max}) {
            std::vector<std::string> m;
            EXPECT_TRUE(Verlassen(edit, Zahl(gut), m)) << f.name << " " << gut;
            EXPECT_TRUE(m.empty()) << f.name << " " << gut;
        }
        // Half a unit outside each bound, e.g. EditNutzungsfaktor (0 to 1) gets "-0.50" and
        // "1.50", and EditAbweichung_QP gets "-100.50" and "1000.50".
        for (double schlecht : {f.min - 0.5, f.max + 0.5}) {
            std::vector<std::string> m;
            EXPECT_FALSE(Verlassen(edit, Zahl(schlecht), m)) << f.name << " " << schlecht;
            // Exactly one message per refusal.
            ASSERT_EQ(m.size(), 1u) << f.name;
            // `bereich` is compared whole, so the wording, the blank line and the format of both
            // bounds are all checked.
            EXPECT_EQ(m[0], bereich) << f.name;
            // The good value typed back lets the focus go again.
            edit->SetText(Zahl(f.min));
            form->BitBtnHelp->SetFocus();
            EXPECT_FALSE(edit->Focused()) << f.name;
        }
    }
}

// The cases the users meet: a year has 8760 hours, and the deviation from the requirement
// may not fall below -100 per cent.
TEST_F(GrenzenTest, StundenDesJahresUndAbweichung) {
    Oeffnen(pjtest::Satz());
    Aktivieren();
    struct TFall {
        TEdit* edit;
        const char* text;
        bool verlassen;
    };
    // Each case sits at or just past an edge: 8761 is one hour above 8760, -100.5 half a percent
    // below the floor, and 1000.01 only one hundredth above the top, so a check that rounded to
    // whole numbers would fail it.
    const TFall faelle[] = {
        {form->Edit8, "8761", false},
        {form->Edit8, "8760", true},
        {form->Edit8, "0", true},
        {form->EditAbweichung_QP, "-100.5", false},
        {form->EditAbweichung_QP, "-100", true},
        {form->EditAbweichung_QP, "1000", true},
        {form->EditAbweichung_QP, "1000.01", false},
    };
    for (const TFall& f : faelle) {
        std::vector<std::string> m;
        EXPECT_EQ(Verlassen(f.edit, f.text, m), f.verlassen) << f.edit->Name << " " << f.text;
        // A refusal must come with exactly one message, and an accepted value with none.
        EXPECT_EQ(m.size(), f.verlassen ? 0u : 1u) << f.edit->Name << " " << f.text;
    }
    std::vector<std::string> m;
    // Left once more only to read the message text; the expected string shows the bounds as whole
    // numbers without decimals.
    Verlassen(form->Edit8, "8761", m);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], "Wert ist nicht im Bereich zwischen\n\n0 und 8760");
}

TEST_F(GrenzenTest, DINWerteSetzenKlimaUndKommentarUndLassenWarnungUndFormel) {
    Oeffnen(pjtest::Satz());
    form->AbschnittStarten(5);
    // Both option boxes are ticked first, so the test can show that the DIN button leaves them as
    // they are.
    form->kgm->SetChecked(true);
    form->FormelnachSchildetal->SetChecked(true);
    for (TEdit* e :
         {form->Edit4, form->Edit5, form->EditID107, form->Edit7, form->Edit8, form->EditID117,
          form->Edit6, form->EditID114, form->EditID115, form->EditID116, form->EditID109,
          form->Edit9, form->EditID123, form->Edit10, form->Edit11}) {
        // Every climate edit gets the same non-standard value, so each one the button writes shows
        // up as changed, and one it skips keeps "33".
        e->SetText("33");
    }
    // A user comment that the button must replace with its own.
    form->EditID130->SetText("eigene Werte");
    form->ButtonDINWerte->Click();
    // The humidities are written as whole per cent (50, 70) and the durations in hours (1440,
    // 2160); Edit11 is set above but not listed, and is checked on its own below.
    const std::pair<TEdit*, const char*> erwartet[] = {
        {form->Edit4, "20"},     {form->Edit5, "-10"},    {form->EditID107, "50"},
        {form->Edit7, "80"},     {form->Edit8, "1440"},   {form->EditID117, "10"},
        {form->Edit6, "5"},      {form->EditID114, "12"}, {form->EditID115, "12"},
        {form->EditID116, "70"}, {form->EditID109, "70"}, {form->Edit9, "2160"},
        {form->EditID123, "12"}, {form->Edit10, "20"},
    };
    for (const auto& [edit, text] : erwartet) {
        EXPECT_EQ(edit->Text(), text) << edit->Name;
    }
    EXPECT_EQ(form->EditID130->Text(), "Randbedingungen nach DIN 4108-3");
    EXPECT_TRUE(form->kgm->Checked());
    EXPECT_TRUE(form->FormelnachSchildetal->Checked());
    // The temperature page is not the climate's.
    EXPECT_EQ(form->Edit11->Text(), "33");

    // "Fertig" stores the humidities as fractions again.
    for (int i = 0; i < 3; ++i) {
        // Three steps forward before "Fertig" writes the form into `satz`, which the checks below
        // read.
        form->BitBtnWeiter->Click();
    }
    form->BitBtnFertig->Click();
    // 50 on the page arrives as 0.5 and 70 as 0.7, while the 1440 hours are stored unchanged.
    EXPECT_DOUBLE_EQ(satz.TauPhiI, 0.5);
    EXPECT_DOUBLE_EQ(satz.VerdPhiE, 0.7);
    EXPECT_DOUBLE_EQ(satz.TauDauer, 1440);
    EXPECT_STREQ(satz.KlimaKommentar, "Randbedingungen nach DIN 4108-3");
}

TEST_F(GrenzenTest, StandardwerteDerTemperaturverlaeufe) {
    Oeffnen(pjtest::Satz());
    // Edit4 is set together with the temperature edits but belongs to the climate; the last
    // expectation shows that the temperature button leaves it at "1".
    for (TEdit* e : {form->Edit11, form->Edit12, form->Edit13, form->Edit14, form->Edit15,
                     form->Edit16, form->Edit4}) {
        e->SetText("1");
    }
    form->AbschnittStarten(5);
    // From the start of section 5, two steps forward must land on the temperature page; the ASSERT
    // stops the test if the page order changes.
    form->BitBtnWeiter->Click();
    form->BitBtnWeiter->Click();
    ASSERT_EQ(Aktiv(), "Temperatur");
    form->ButtonStandardwerte->Click();
    EXPECT_EQ(form->Edit11->Text(), "20");
    EXPECT_EQ(form->Edit12->Text(), "-10");
    EXPECT_EQ(form->Edit13->Text(), "20");
    EXPECT_EQ(form->Edit14->Text(), "12");
    EXPECT_EQ(form->Edit15->Text(), "25");
    EXPECT_EQ(form->Edit16->Text(), "65");
    EXPECT_EQ(form->Edit4->Text(), "1");
}
