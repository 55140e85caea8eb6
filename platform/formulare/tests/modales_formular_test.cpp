// Scripted modal forms: the script sets controls and presses buttons, the caller reads the
// result and the values; the title bar's close is Cancel; a form may refuse to close.
#include "platform/formulare/tests/formular_hilfen.h"

using namespace formulare;
using formulare_test::Formulartest;

namespace {

// A small wizard form as a start function builds it: fill, show modally, copy back on OK.
struct TEingabeForm : TForm {
    explicit TEingabeForm(TComponent* owner) : TForm(owner) {
        Name = "EingabeForm";
        SetCaption("Eingabe");
        name->Name = "Name";
        art->Name = "Art";
        ok->Name = "OK";
        ok->SetKind(TBitBtnKind::bkOK);
        abbrechen->Name = "Abbrechen";
        abbrechen->SetKind(TBitBtnKind::bkCancel);
        art->Items().Assign({"Au\xDF"
                             "enluft",
                             "Erdreich"});
    }
    TEdit* name = new TEdit(this);
    TRadioGroup* art = new TRadioGroup(this);
    TBitBtn* ok = new TBitBtn(this);
    TBitBtn* abbrechen = new TBitBtn(this);
};

struct TSatz {
    std::string name;
    int art = 0;
};

bool StartEingabe(TSatz& satz) {
    TEingabeForm* form = nullptr;
    Application->CreateForm(form);
    form->name->SetText(satz.name);
    form->art->SetItemIndex(satz.art);
    bool ok = form->ShowModal() == mrOk;
    if (ok) {
        satz.name = form->name->Text();
        satz.art = form->art->ItemIndex();
    }
    delete form;
    return ok;
}

} // namespace

TEST_F(Formulartest, GeskriptetesFormularLiefertOkUndAbbruch) {
    struct TFall {
        const char* name;
        std::function<void(TForm&)> skript;
        int erwartetOk;
        TSatz erwartet;
    };
    auto setzen = [](TForm& f) {
        static_cast<TEdit*>(f.FindComponent("Name"))
            ->SetText("S\xFC"
                      "dfassade");
        static_cast<TRadioGroup*>(f.FindComponent("Art"))->SetItemIndex(1);
    };
    const TFall faelle[] = {
        {"OK takes the values",
         [&](TForm& f) {
             setzen(f);
             static_cast<TButton*>(f.FindComponent("OK"))->Click();
         },
         1,
         {"S\xFC"
          "dfassade",
          1}},
        {"Cancel keeps the record",
         [&](TForm& f) {
             setzen(f);
             static_cast<TButton*>(f.FindComponent("Abbrechen"))->Click();
         },
         0,
         {"Nordwand", 0}},
        {"title-bar close is Cancel",
         [&](TForm& f) {
             setzen(f);
             f.TitelleisteSchliessen();
         },
         0,
         {"Nordwand", 0}},
        {"Enter presses the default button",
         [&](TForm& f) {
             setzen(f);
             auto* e = static_cast<TEdit*>(f.FindComponent("Name"));
             e->SetFocus();
             QTest::keyClick(formulare_test::W(e), Qt::Key_Return);
         },
         1,
         {"S\xFC"
          "dfassade",
          1}},
        {"a form left open by the script ends with Cancel",
         [&](TForm& f) { setzen(f); },
         0,
         {"Nordwand", 0}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetFormModalHaken([&](TForm& f) {
            ASSERT_TRUE(f.Modal());
            fall.skript(f);
        });
        TSatz satz{"Nordwand", 0};
        EXPECT_EQ(StartEingabe(satz), fall.erwartetOk == 1);
        EXPECT_EQ(satz.name, fall.erwartet.name);
        EXPECT_EQ(satz.art, fall.erwartet.art);
    }
}

TEST_F(Formulartest, FormularOhneSchliessfeldUndVerweigertesSchliessen) {
    TForm form;
    auto* fertig = new TButton(&form);
    fertig->SetModalResult(mrOk);
    auto* schliessen = new TButton(&form);
    int versuche = 0;
    bool erlaubt = false;
    form.OnCloseQuery = [&](TObject*, bool& darf) {
        ++versuche;
        darf = erlaubt;
    };
    form.SetCloseBox(false);
    schliessen->OnClick = [&](TObject*) {
        erlaubt = true;
        form.Close();
    };
    SetFormModalHaken([&](TForm& f) {
        f.TitelleisteSchliessen(); // no close box: nothing happens
        EXPECT_EQ(versuche, 0);
        fertig->Click(); // refused by OnCloseQuery: the form stays
        QTest::qWait(1);
        EXPECT_EQ(versuche, 1);
        EXPECT_EQ(f.ModalResult(), mrNone);
        schliessen->Click();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(versuche, 2);
}

// A handler may take a button's result back, as a dialog does whose shares do not add up.
TEST_F(Formulartest, KlickhandlerNimmtErgebnisZurueck) {
    TForm form;
    auto* ok = new TBitBtn(&form);
    ok->SetKind(TBitBtnKind::bkOK);
    int summe = 99;
    ok->OnClick = [&](TObject*) {
        if (summe != 100) {
            form.SetModalResult(mrNone);
        }
    };
    SetFormModalHaken([&](TForm& f) {
        ok->Click();
        QTest::qWait(1);
        EXPECT_TRUE(f.Modal());
        summe = 100;
        ok->Click();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

// Nested modal forms each meet the script; the inner result does not end the outer form.
TEST_F(Formulartest, VerschachtelteModaleFormulare) {
    TForm aussen;
    aussen.Name = "aussen";
    auto* knopf = new TButton(&aussen);
    int innenErgebnis = -1;
    knopf->OnClick = [&](TObject*) {
        TForm innen;
        innen.Name = "innen";
        auto* ok = new TBitBtn(&innen);
        ok->SetKind(TBitBtnKind::bkOK);
        innenErgebnis = innen.ShowModal();
    };
    SetFormModalHaken([&](TForm& f) {
        if (f.Name == "aussen") {
            knopf->Click();
            EXPECT_TRUE(f.Modal());
        } else {
            static_cast<TButton*>(f.Controls(0))->Click();
        }
    });
    EXPECT_EQ(aussen.ShowModal(), mrCancel);
    EXPECT_EQ(innenErgebnis, mrOk);
}

// A wizard's footer: "Weiter" clicked on the page before the last hides itself and shows
// "Fertig" in its place. The focus the click gave "Weiter" goes to the footer, not to the
// "Abbrechen" that follows it in the tab order, so Enter then finishes the form with "Fertig".
TEST_F(Formulartest, VerborgenerKnopfMitFokusLaesstEnterDemStandardknopf) {
    TForm form;
    auto* fuss = new TPanel(&form);
    fuss->SetParent(&form);
    fuss->SetBounds(0, 200, 400, 40);
    auto* weiter = new TButton(&form);
    auto* fertig = new TButton(&form);
    auto* abbrechen = new TButton(&form);
    int x = 10;
    for (TButton* b : {weiter, fertig, abbrechen}) {
        b->SetParent(fuss);
        b->SetBounds(x, 8, 90, 26);
        x += 100;
    }
    weiter->SetCaption("Weiter");
    fertig->SetCaption("Fertig");
    abbrechen->SetCaption("Abbrechen");
    weiter->SetDefault(true);
    fertig->SetDefault(true);
    fertig->SetModalResult(mrOk);
    abbrechen->SetModalResult(mrCancel);
    // Cancelling buttons take the focus by Tab; give this one the click focus of a plain button
    // too, so that the next control in the tab order is surely a button that cancels.
    formulare_test::W(abbrechen)->setFocusPolicy(Qt::StrongFocus);
    fertig->Hide();
    weiter->OnClick = [&](TObject*) {
        weiter->Hide();
        fertig->Show();
    };
    TModalResult nachEnter = mrNone;
    SetFormModalHaken([&](TForm& f) {
        formulare_test::Zeigen(f);
        QWidget* w = formulare_test::W(weiter);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        ASSERT_TRUE(fertig->Visible());
        EXPECT_FALSE(abbrechen->Focused());
        QWidget* ziel = QApplication::focusWidget();
        ASSERT_NE(ziel, nullptr);
        QTest::keyClick(ziel, Qt::Key_Return);
        nachEnter = f.ModalResult();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(nachEnter, mrOk);
}

// A form just shown has its focus in its first field, or, with none, on its default button:
// never on a "Abbrechen" or "Hilfe" that was made first. Enter then takes the default button.
TEST_F(Formulartest, ErsterFokusImFeldOderAufDemStandardknopf) {
    for (bool mitFeld : {true, false}) {
        SCOPED_TRACE(mitFeld ? "mit Feld" : "nur Knöpfe");
        TForm form;
        auto* abbrechen = new TButton(&form);
        abbrechen->SetParent(&form);
        abbrechen->SetBounds(10, 200, 90, 26);
        abbrechen->SetModalResult(mrCancel);
        formulare_test::W(abbrechen)->setFocusPolicy(Qt::StrongFocus);
        auto* hilfe = new TButton(&form);
        hilfe->SetParent(&form);
        hilfe->SetBounds(110, 200, 90, 26);
        int hilfeGedrueckt = 0;
        hilfe->OnClick = [&](TObject*) { ++hilfeGedrueckt; };
        auto* ok = new TButton(&form);
        ok->SetParent(&form);
        ok->SetBounds(210, 200, 90, 26);
        ok->SetDefault(true);
        ok->SetModalResult(mrOk);
        TEdit* feld = nullptr;
        if (mitFeld) {
            feld = new TEdit(&form);
            feld->SetParent(&form);
            feld->SetBounds(10, 10, 200, 22);
        }
        bool fokusRichtig = false;
        SetFormModalHaken([&](TForm& f) {
            formulare_test::Zeigen(f);
            fokusRichtig = mitFeld ? feld->Focused() : ok->Focused();
            QWidget* ziel = QApplication::focusWidget();
            ASSERT_NE(ziel, nullptr);
            QTest::keyClick(ziel, Qt::Key_Return);
        });
        EXPECT_EQ(form.ShowModal(), mrOk);
        EXPECT_TRUE(fokusRichtig);
        EXPECT_EQ(hilfeGedrueckt, 0);
    }
}
