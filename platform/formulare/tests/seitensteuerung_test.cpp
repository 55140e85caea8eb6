// Pages with hidden tabs whose order is rearranged at run time, as the wizards move through
// them with "Weiter" and "Zurück".
#include "platform/formulare/tests/formular_hilfen.h"

#include <string>
#include <vector>

using namespace formulare;
using formulare_test::Formulartest;

namespace {

struct TAssistent {
    TForm form;
    TPageControl* seiten = new TPageControl(&form);
    std::vector<TTabSheet*> seite;
    std::vector<std::string> protokoll;

    TAssistent() {
        seiten->SetAlign(TAlign::alClient);
        for (const char* name : {"Start", "Klima", "Temperatur"}) {
            auto* s = new TTabSheet(seiten);
            s->SetCaption(name);
            s->SetTabVisible(false);
            s->OnShow = [this, name](TObject*) { protokoll.push_back(std::string("+") + name); };
            s->OnHide = [this, name](TObject*) { protokoll.push_back(std::string("-") + name); };
            seite.push_back(s);
        }
    }
    // The wizards' buttons decide by the page index of the active page.
    void Weiter() {
        int p = seiten->ActivePage()->PageIndex();
        if (p + 1 < seiten->PageCount()) {
            seiten->SetActivePage(seiten->Pages(p + 1));
        }
    }
    void Zurueck() {
        int p = seiten->ActivePage()->PageIndex();
        if (p > 0) {
            seiten->SetActivePage(seiten->Pages(p - 1));
        }
    }
    std::string Aktiv() const { return seiten->ActivePage()->Caption(); }
};

} // namespace

TEST_F(Formulartest, VerborgeneReiterInNeuerReihenfolge) {
    TAssistent a;
    formulare_test::Zeigen(a.form);
    EXPECT_EQ(a.Aktiv(), "Start");
    EXPECT_EQ(a.protokoll, (std::vector<std::string>{"+Start"}));
    for (TTabSheet* s : a.seite) {
        EXPECT_EQ(s->TabIndex(), -1);
    }

    // The section button puts its pages behind "Start" in its own order.
    a.seite[2]->SetPageIndex(1);
    a.seite[1]->SetPageIndex(2);
    EXPECT_EQ(a.seite[0]->PageIndex(), 0);
    EXPECT_EQ(a.seite[2]->PageIndex(), 1);
    EXPECT_EQ(a.seite[1]->PageIndex(), 2);
    EXPECT_EQ(a.protokoll.size(), 1u) << "reordering shows or hides nothing";

    a.protokoll.clear();
    a.Weiter();
    EXPECT_EQ(a.Aktiv(), "Temperatur");
    a.Weiter();
    EXPECT_EQ(a.Aktiv(), "Klima");
    a.Weiter(); // the last page stays
    a.Zurueck();
    EXPECT_EQ(a.Aktiv(), "Temperatur");
    a.Zurueck();
    EXPECT_EQ(a.Aktiv(), "Start");
    // One hide and one show per change, the page left first.
    EXPECT_EQ(a.protokoll,
              (std::vector<std::string>{"-Start", "+Temperatur", "-Temperatur", "+Klima", "-Klima",
                                        "+Temperatur", "-Temperatur", "+Start"}));

    // Activating the active page again changes nothing.
    a.protokoll.clear();
    a.seiten->SetActivePage(a.seite[0]);
    EXPECT_TRUE(a.protokoll.empty());
}

TEST_F(Formulartest, SeitenereignisseFolgenDerSichtbarkeitDesFormulars) {
    TAssistent a;
    // Not shown yet: a page becomes active but is not shown.
    a.seiten->SetActivePage(a.seite[1]);
    EXPECT_TRUE(a.protokoll.empty());
    formulare_test::Zeigen(a.form);
    EXPECT_EQ(a.protokoll, (std::vector<std::string>{"+Klima"}));
    a.form.Hide();
    EXPECT_EQ(a.protokoll, (std::vector<std::string>{"+Klima", "-Klima"}));
}

TEST_F(Formulartest, SichtbareReiterUndNaechsteSeite) {
    TForm form;
    auto* pc = new TPageControl(&form);
    pc->SetBounds(0, 0, 300, 200);
    auto* s1 = new TTabSheet(pc);
    auto* s2 = new TTabSheet(pc);
    auto* s3 = new TTabSheet(pc);
    s1->SetCaption("Projektbeschreibung");
    s2->SetCaption("Bearbeiter");
    s3->SetCaption("Vorgehensweise");
    s2->SetTabVisible(false);
    EXPECT_EQ(s1->TabIndex(), 0);
    EXPECT_EQ(s2->TabIndex(), -1);
    EXPECT_EQ(s3->TabIndex(), 1);
    EXPECT_EQ(pc->FindNextPage(s1, true, true), s3);
    EXPECT_EQ(pc->FindNextPage(s1, true, false), s2);
    EXPECT_EQ(pc->FindNextPage(s1, false, true), s3); // wraps round
    pc->SelectNextPage(true);
    EXPECT_EQ(pc->ActivePage(), s3);
    EXPECT_EQ(pc->ActivePageIndex(), 2);
    // A page taken out leaves a valid active page.
    delete s3;
    EXPECT_EQ(pc->PageCount(), 2);
    EXPECT_EQ(pc->ActivePage(), s1);
}
