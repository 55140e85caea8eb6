// The operations of the project dialog's two trees on the sample project in a running shell:
// after each one the variant keeps every cross reference (the model's checker of the editing
// operations) and its envelope is computed anew; refusals change nothing; windows that show a
// deleted record are closed.
#include "main/editors/bauteil_editor.h"
#include "main/editors/editor_dienste.h"
#include "main/editors/fenster_editor.h"
#include "main/report/ansichten.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/baum_operationen.h"
#include "main/shell/bauteil_dialoge.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/tests/bearbeiten_pruefung.h"
#include "platform/qt/dialog_eingabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Each test starts a shell on a copy of x.pbt, takes the open dialog `d` and `v` from
// OffenesProjekt->AktuellesProjekt, and drives the dialog either by sending WM_COMMAND messages or
// by calling its operation methods directly. Modal dialogs pass through a hook installed in SetUp
// that counts them in `modale` and hands each to the test's `modal` callback, so a test answers
// input and settings dialogs by setting that callback before the step. Message boxes are recorded
// by TMessageBoxProtokoll objects, which are created with the answers the boxes are to get, in the
// order the boxes appear. After each change a test calls Pruefen, which runs the model's
// cross-reference check and compares the stored envelope figures with a recalculated copy. The
// helper A passes expected texts through Utf8NachAnsi before they are compared with recorded
// texts.
std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

class BaumOperationen : public ::testing::Test {
protected:
    // The order matters: the dialog and the project exist only once the shell has started, and the
    // baseline check runs before any hook is installed. The previous modal hook is kept so
    // TearDown can restore it.
    void SetUp() override {
        shell = std::make_unique<TGestarteteShell>(ProjektKopie(u, "x.pbt"));
        d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        v = OffenesProjekt->AktuellesProjekt;
        // The sample must already pass the cross-reference check, otherwise a later Pruefen
        // failure could not be blamed on the operation under test.
        ASSERT_EQ(bearbeiten::Fehler(*v), "");
        // `modale` counts every modal dialog even when no callback is set; with `modal` empty only
        // the count changes.
        modalVorher = SetModalHaken([this](TDialog& dlg) {
            ++modale;
            if (modal) {
                modal(dlg);
            }
        });
        // Zeroed after startup so that each test sees only what its own operations set.
        ProjektGeaendert = 0;
    }
    // Restores the hook kept in SetUp, clears the wizard replacement and pumps pending messages,
    // so no test's callbacks or queued messages reach the next test.
    void TearDown() override {
        SetModalHaken(std::move(modalVorher));
        HuellflaechenWizardSetzen({});
        TApplication::PumpWaitingMessages();
    }

    // The row of a record becomes the envelope tree's selection.
    void HuellWaehlen(int nummer, int art) {
        // HuellAktiv is set first so the dialog treats the envelope tree as the active one; a
        // negative row means the record has no row in the tree and stops the test.
        d->HuellAktiv = true;
        d->HuellZeileAktuell = HuellZeile(*v, nummer, art);
        ASSERT_GE(d->HuellZeileAktuell, 0);
        d->HuellAuswahlLesen();
    }
    void AufbauWaehlen(int schluessel, int art) {
        // HuellAktiv false marks the construction tree as active; the row is looked up by a type
        // number or a group index together with the row kind.
        d->HuellAktiv = false;
        d->AufbauZeileAktuell = AufbauZeile(*v, schluessel, art);
        ASSERT_GE(d->AufbauZeileAktuell, 0);
        d->AufbauAuswahlLesen();
    }

    // The variant as a fresh recalculation would leave its envelope: every facade, the
    // envelope area and the balance; differences are named.
    std::string NichtNachgerechnet() {
        // Works on a copy made from *v, so recalculating cannot hide a stale value in the variant
        // itself.
        TProjekt k(*v);
        for (TFassade* f : *k.Fassaden) {
            FassadeNeuBerechnen(k, f);
        }
        k.UmfassungsflaecheBerechnen();
        k.EnEV();
        std::string fehler;
        auto vergleich = [&](const char* was, double a, double b) {
            // Relative tolerance: for b = 100 a difference above 1e-9 * 101 = 1.01e-7 is reported,
            // for b = 0 anything above 1e-9.
            if (std::fabs(a - b) > 1e-9 * (1 + std::fabs(b))) {
                fehler += std::string(was) + ": " + std::to_string(a) + " statt " +
                          std::to_string(b) + "\n";
            }
        };
        vergleich("A", v->A, k.A);
        vergleich("A_Fenster", v->A_Fenster, k.A_Fenster);
        vergleich("A_Bauteile", v->A_Bauteile, k.A_Bauteile);
        vergleich("H_T", v->H_T[0], k.H_T[0]);
        // Facades are paired by index, which relies on the copy keeping the variant's facade
        // order.
        for (int i = 0; i < k.Fassaden->GetItemsInContainer(); ++i) {
            vergleich("Fassade", (*v->Fassaden)[i]->A, (*k.Fassaden)[i]->A);
        }
        return fehler;
    }

    void Pruefen(const char* schritt) {
        // The trace puts the step name on every failure from both checks, since one test calls
        // this several times.
        SCOPED_TRACE(schritt);
        EXPECT_EQ(bearbeiten::Fehler(*v), "");
        EXPECT_EQ(NichtNachgerechnet(), "");
    }

    // A placed component with nothing placed into it and no host.
    TPBauteil* EinfachesBauteil(int ausserFassade = -1) {
        // Returns the first match in list order, or null; the default -1 excludes a facade only if
        // some component had facade number -1.
        for (TPBauteil* b : *v->PBauteile) {
            if (b->Traeger.Nummer == -1 && b->Einbauten.IsEmpty() &&
                b->FassadenNummer != ausserFassade) {
                return b;
            }
        }
        return nullptr;
    }
    // A host with something placed into it, and one of its sub-items.
    TPBauteil* Traeger() {
        // The first component in list order with a non-empty Einbauten, or null; its own Traeger
        // field is not looked at.
        for (TPBauteil* b : *v->PBauteile) {
            if (!b->Einbauten.IsEmpty()) {
                return b;
            }
        }
        return nullptr;
    }

    // Declared before `shell`, so it is constructed first and destroyed after it; SetUp builds the
    // shell from ProjektKopie(u, ...).
    TShellUmgebung u;
    std::unique_ptr<TGestarteteShell> shell;
    TProjektDialog* d = nullptr;
    TProjekt* v = nullptr;
    // Replaced by a test before the step whose dialogs it is to answer.
    std::function<void(TDialog&)> modal;
    int modale = 0;
    // The hook that was in place before SetUp, restored in TearDown.
    TModalHaken modalVorher;
};

TEST_F(BaumOperationen, NeueHuellflaecheZaehltVonEinsUndWizardEntscheidet) {
    const int n = v->Fassaden->GetItemsInContainer();
    // With six facades numbered from 0, the name proposed below is count + 1 = 7, while the new
    // facade's Nummer is the count, 6.
    ASSERT_EQ(n, 6);
    std::string name;
    // A wizard result of 0 counts as a refusal: no facade is added and ProjektGeaendert stays 0.
    HuellflaechenWizardSetzen([&](TProjektDialog&, TFassade& f) {
        name = f.Name;
        return 0;
    });
    d->SendMessage(WM_COMMAND, 105, 0);
    EXPECT_EQ(name, A("Hüllfläche 7"));
    EXPECT_EQ(v->Fassaden->GetItemsInContainer(), n);
    EXPECT_EQ(ProjektGeaendert, 0);

    // Returning 1 keeps the facade with whatever the wizard wrote into it, here the name.
    HuellflaechenWizardSetzen([&](TProjektDialog&, TFassade& f) {
        std::strcpy(f.Name, "Dach Nord");
        return 1;
    });
    d->SendMessage(WM_COMMAND, 1080, 0);
    ASSERT_EQ(v->Fassaden->GetItemsInContainer(), n + 1);
    EXPECT_STREQ((*v->Fassaden)[n]->Name, "Dach Nord");
    EXPECT_EQ((*v->Fassaden)[n]->Nummer, n);
    EXPECT_EQ(d->Fassade, (*v->Fassaden)[n]);
    EXPECT_EQ(ProjektGeaendert, 1);
    Pruefen("neue Hüllfläche");
}

TEST_F(BaumOperationen, VerschiebenAufEigeneHuellflaecheUndUnterbauteilWirdOberbauteil) {
    TPBauteil* b = EinfachesBauteil();
    ASSERT_NE(b, nullptr);
    TFassade* eigene = v->FassadeSuchen(b->FassadenNummer);
    TMessageBoxProtokoll boxen;
    // The facade passed is b's own, so the move is refused with one box and nothing changes.
    d->ProjektbauteilVerschieben(b, nullptr, eigene);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text,
              A("Aktion nicht möglich!\nBauteil gehört bereits zur Hüllfläche!"));
    EXPECT_EQ(boxen.Aufrufe()[0].caption, "Bauteil verschieben");
    EXPECT_EQ(ProjektGeaendert, 0);

    // Into a host of the same facade, then back onto the facade: a top-level item again.
    TPBauteil* host = nullptr;
    // Takes the last other top-level component in list order, not necessarily one on b's facade;
    // the checks below expect b to take the host's facade number.
    for (TPBauteil* h : *v->PBauteile) {
        if (h != b && h->Traeger.Nummer == -1) {
            host = h;
        }
    }
    ASSERT_NE(host, nullptr);
    d->ProjektbauteilUnterordnen(b, nullptr, host, nullptr);
    EXPECT_EQ(b->Traeger.Nummer, host->Nummer);
    EXPECT_EQ(b->FassadenNummer, host->FassadenNummer);
    EXPECT_EQ(host->BaumZustand, 1);
    Pruefen("untergeordnet");
    // Looked up again because subordination may have moved b to the host's facade.
    eigene = v->FassadeSuchen(b->FassadenNummer);
    d->ProjektbauteilVerschieben(b, nullptr, eigene);
    EXPECT_EQ(b->Traeger.Nummer, -1);
    EXPECT_FALSE(host->Einbauten.HasMember(TTypNummer(int16_t(b->Bauteilart()), b->Nummer)));
    // No refusal this time (the calculation may have notices of its own about the facade).
    for (std::size_t i = 1; i < boxen.Aufrufe().size(); ++i) {
        EXPECT_NE(boxen.Aufrufe()[i].caption, "Bauteil verschieben");
    }
    Pruefen("zurück auf die Hüllfläche");

    // Onto another facade, with the elements placed into it.
    TPBauteil* t = Traeger();
    ASSERT_NE(t, nullptr);
    // Copied before the move so the check below does not depend on Einbauten after it.
    const std::vector<TTypNummer> innen(t->Einbauten.begin(), t->Einbauten.end());
    // Index 1 when the host's facade number is 0, else index 0.
    TFassade* ziel = (*v->Fassaden)[t->FassadenNummer == 0 ? 1 : 0];
    d->ProjektbauteilVerschieben(t, nullptr, ziel);
    EXPECT_EQ(t->FassadenNummer, ziel->Nummer);
    EXPECT_EQ(ziel->BaumZustand, 1);
    // The sub-items go with their host into the target facade's element list.
    for (const TTypNummer& e : innen) {
        EXPECT_TRUE(ziel->Elemente.HasMember(e));
    }
    Pruefen("auf andere Hüllfläche");
    // The value is 1 after several successful operations in this test.
    EXPECT_EQ(ProjektGeaendert, 1);
}

TEST_F(BaumOperationen, VerschachtelungsRegeln) {
    TPBauteil* t = Traeger();
    ASSERT_NE(t, nullptr);
    // Taken from a host found by Traeger(), so Einbauten has at least one entry.
    const TTypNummer sub = t->Einbauten[0];
    TPBauteil* b = EinfachesBauteil();
    ASSERT_NE(b, nullptr);
    const int fassadeVorher = t->FassadenNummer;

    // A host with sub-items cannot become a sub-item.
    d->ProjektbauteilUnterordnen(t, nullptr, b, nullptr);
    EXPECT_EQ(t->Traeger.Nummer, -1);
    EXPECT_TRUE(b->Einbauten.IsEmpty());
    EXPECT_EQ(t->FassadenNummer, fassadeVorher);
    // Nothing goes into a sub-item: placing a type there is refused with the message.
    TPBauteil* subB = sub.Typ == TTypNummer::Fenster ? nullptr : v->PBauteilSuchen(sub.Nummer);
    TPFenster* subF = sub.Typ == TTypNummer::Fenster ? v->PFensterSuchen(sub.Nummer) : nullptr;
    ASSERT_TRUE(subB || subF);
    // A sub-item cannot take b either: b stays top-level.
    d->ProjektbauteilUnterordnen(b, nullptr, subB, subF);
    EXPECT_EQ(b->Traeger.Nummer, -1);
    TMessageBoxProtokoll boxen({IDOK});
    const int anzahl = v->PBauteile->GetItemsInContainer();
    // Inserting a component type below a sub-item is refused with a warning and creates no placed
    // component.
    d->TypInProjektbauteilEinfuegen((*v->Bauteile)[0], nullptr, subB, subF);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_NE(boxen.Aufrufe()[0].text.find(A("ist selbst ein Unter-Bauteil")), std::string::npos);
    EXPECT_EQ(boxen.Aufrufe()[0].type, UINT(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(v->PBauteile->GetItemsInContainer(), anzahl);
    EXPECT_EQ(ProjektGeaendert, 0);

    // Into a top-level item it goes, on the host's facade.
    d->TypInProjektbauteilEinfuegen(nullptr, (*v->Fenster)[0], b, nullptr);
    ASSERT_EQ(boxen.Aufrufe().size(), 2u);
    EXPECT_EQ(boxen.Aufrufe()[1].caption, A("Fenster einfügen"));
    ASSERT_EQ(b->Einbauten.GetItemsInContainer(), 1);
    TPFenster* neu = v->PFensterSuchen(b->Einbauten[0].Nummer);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->FassadenNummer, b->FassadenNummer);
    // Traeger is the pair of b's component kind and b's number.
    EXPECT_EQ(neu->Traeger, TTypNummer(int16_t(b->Bauteilart()), b->Nummer));
    Pruefen("Typ in Bauteil");
    // Copied into another host.
    TPBauteil* b2 = EinfachesBauteil();
    ASSERT_NE(b2, nullptr);
    // The placed window `neu` is copied into b2, which ends with one sub-item.
    d->ProjektbauteilKopierenIn(nullptr, neu, b2, nullptr);
    EXPECT_EQ(b2->Einbauten.GetItemsInContainer(), 1);
    Pruefen("kopiert in Träger");
}

TEST_F(BaumOperationen, HuellflacheKopierenUndLoeschenMitFrage) {
    TFassade* f = nullptr;
    // The first facade that has elements, so the copy and the delete question have something to
    // carry.
    for (TFassade* x : *v->Fassaden) {
        if (!x->Elemente.IsEmpty()) {
            f = x;
            break;
        }
    }
    ASSERT_NE(f, nullptr);
    const int n = v->Fassaden->GetItemsInContainer();
    // `oben` counts the facade's elements whose Traeger number is -1; the copy must have at least
    // that many.
    int oben = 0;
    for (const TTypNummer& e : f->Elemente) {
        const TTypNummer tr = e.Typ == TTypNummer::Fenster ? v->PFensterSuchen(e.Nummer)->Traeger
                                                           : v->PBauteilSuchen(e.Nummer)->Traeger;
        oben += tr.Nummer == -1 ? 1 : 0;
    }
    HuellWaehlen(f->Nummer, HUELL_FASSADE);
    // Answers the name prompt of the copy command with Kopie and leaves every other modal dialog
    // alone.
    modal = [](TDialog& dlg) {
        if (auto* e = dynamic_cast<TInputDialog*>(&dlg)) {
            e->GetEingabe()->SetText("Kopie");
            dlg.SendMessage(WM_COMMAND, IDOK, 0);
        }
    };
    d->SendMessage(WM_COMMAND, 118, 0);
    ASSERT_EQ(v->Fassaden->GetItemsInContainer(), n + 1);
    TFassade* k = (*v->Fassaden)[n];
    EXPECT_STREQ(k->Name, "Kopie");
    EXPECT_EQ(k->BaumZustand, 1);
    EXPECT_EQ(d->Fassade, k);
    EXPECT_EQ(k->Elemente.GetItemsInContainer(), f->Elemente.GetItemsInContainer());
    EXPECT_GE(k->Elemente.GetItemsInContainer(), oben);
    Pruefen("Hüllfläche kopiert");

    // Delete with its question: No keeps it, Yes deletes it with everything on it.
    HuellWaehlen(k->Nummer, HUELL_FASSADE);
    ProjektGeaendert = 0;
    {
        // IDNO to the question: the facade stays and ProjektGeaendert stays 0.
        TMessageBoxProtokoll boxen({IDNO});
        d->SendMessage(WM_COMMAND, 106, 0);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].caption, A("Gebäudehüllfläche löschen"));
        EXPECT_EQ(boxen.Aufrufe()[0].text,
                  A("\"Kopie\" löschen? Die zugehörigen Projekt-Bauteile werden gelöscht!"));
        EXPECT_EQ(boxen.Aufrufe()[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
        EXPECT_EQ(v->Fassaden->GetItemsInContainer(), n + 1);
        EXPECT_EQ(ProjektGeaendert, 0);
    }
    // Counted before deleting so the drop can be compared with the copy's elements, e.g. 40
    // records with 5 on the copy leave 35.
    const int elemente = v->PBauteile->GetItemsInContainer() + v->PFenster->GetItemsInContainer();
    const int aufKopie = k->Elemente.GetItemsInContainer();
    {
        TMessageBoxProtokoll boxen({IDYES});
        // This command also deletes the selected facade after one question, here answered Yes.
        d->SendMessage(WM_COMMAND, 1083, 0);
        EXPECT_EQ(boxen.Aufrufe().size(), 1u);
    }
    EXPECT_EQ(v->Fassaden->GetItemsInContainer(), n);
    EXPECT_EQ(v->PBauteile->GetItemsInContainer() + v->PFenster->GetItemsInContainer(),
              elemente - aufKopie);
    EXPECT_EQ(ProjektGeaendert, 1);
    // The row of the facade before it is current.
    EXPECT_EQ(d->HuellZeileAktuell, HuellZeile(*v, n - 1, HUELL_FASSADE));
    Pruefen("Hüllfläche gelöscht");

    // An empty facade goes without a question.
    HuellflaechenWizardSetzen([](TProjektDialog&, TFassade&) { return 1; });
    d->HuellflaecheNeu();
    HuellWaehlen(n, HUELL_FASSADE);
    TMessageBoxProtokoll boxen;
    d->HuellflaecheLoeschen();
    EXPECT_TRUE(boxen.Aufrufe().empty());
    EXPECT_EQ(v->Fassaden->GetItemsInContainer(), n);
    Pruefen("leere Hüllfläche gelöscht");
}

TEST_F(BaumOperationen, NeuZuordnenVerschiebtVerwendungUndArt) {
    TPBauteil* b = EinfachesBauteil();
    ASSERT_NE(b, nullptr);
    TRBauteil* alt = b->Typ;
    TRBauteil* neu = nullptr;
    for (TRBauteil* r : *v->Bauteile) {
        if (r->Bauteilart != alt->Bauteilart) {
            neu = r;
        }
    }
    ASSERT_NE(neu, nullptr);
    TFassade* f = v->FassadeSuchen(b->FassadenNummer);
    const TTypNummer vorher(alt->Bauteilart, b->Nummer);
    const TTypNummer nachher(neu->Bauteilart, b->Nummer);

    // A window type for a placed component is refused.
    {
        TMessageBoxProtokoll boxen;
        d->TypNeuZuordnen(nullptr, (*v->Fenster)[0], b, nullptr);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text,
                  A("Zuordnung zwischen Bauteil und Fenster nicht möglich!"));
        EXPECT_EQ(b->Typ, alt);
    }
    TMessageBoxProtokoll boxen({IDCANCEL, IDOK});
    d->TypNeuZuordnen(neu, nullptr, b, nullptr);
    EXPECT_EQ(b->Typ, alt);
    d->TypNeuZuordnen(neu, nullptr, b, nullptr);
    ASSERT_EQ(boxen.Aufrufe().size(), 2u);
    EXPECT_EQ(boxen.Aufrufe()[1].caption, "Bauteil neu zuordnen");
    EXPECT_EQ(boxen.Aufrufe()[1].text.find("Ordne dem Projekt-Bauteil \""), 0u);
    EXPECT_EQ(b->Typ, neu);
    EXPECT_EQ(b->TypNummer, neu->TypNummer);
    EXPECT_FALSE(alt->Verwendungen.HasMember(vorher));
    EXPECT_TRUE(neu->Verwendungen.HasMember(nachher));
    EXPECT_FALSE(f->Elemente.HasMember(vorher));
    EXPECT_TRUE(f->Elemente.HasMember(nachher));
    Pruefen("neu zugeordnet");

    // A host's sub-item keeps its host's reference in step with the host's new kind.
    TPBauteil* t = Traeger();
    ASSERT_NE(t, nullptr);
    TRBauteil* anders = nullptr;
    for (TRBauteil* r : *v->Bauteile) {
        if (r->Bauteilart != t->Typ->Bauteilart) {
            anders = r;
        }
    }
    ASSERT_NE(anders, nullptr);
    TMessageBoxProtokoll ok({IDOK});
    d->TypNeuZuordnen(anders, nullptr, t, nullptr);
    Pruefen("Träger neu zugeordnet");
}

TEST_F(BaumOperationen, NeuerTypUebernimmtKlimaUndEinstellungenUndOeffnetEditor) {
    auto* roh = reinterpret_cast<std::uint8_t*>(static_cast<TProjektDaten*>(v));
    // Fills bytes 257 to 286 of v's TProjektDaten part with distinct values 7 to 36, so each
    // copied byte can be traced to its source below.
    for (int i = 257; i <= 286; ++i) {
        roh[i] = std::uint8_t(i - 250);
    }
    // Values set before the new type is made, so the memcmp checks below show Klima and
    // Temperaturen were taken from the variant.
    v->Klima.Theta_i_T = 17.25;
    v->Temperaturen.Theta_0 = 13.5;
    // The editor's type settings are asked for at once: a dialog of the editor's own.
    int einstellungen = 0;
    // Every modal dialog other than the new-type dialog counts as a settings dialog and is
    // cancelled; the new-type dialog gets a name and IDC_BN_SOFORT ticked.
    modal = [&](TDialog& dlg) {
        if (dlg.GetResId() != IDD_BAUTEIL_NEU) {
            ++einstellungen;
            dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
        } else {
            static_cast<TEdit*>(dlg.GetDlgItem(IDC_BN_NAME))->SetText("Neue Wand");
            static_cast<TCheckBox*>(dlg.GetDlgItem(IDC_BN_SOFORT))->Click();
            dlg.SendMessage(WM_COMMAND, IDOK, 0);
        }
    };
    const int typen = v->Bauteile->GetItemsInContainer();
    const int platziert = v->PBauteile->GetItemsInContainer();
    d->SendMessage(WM_COMMAND, 107, 0);
    ASSERT_EQ(v->Bauteile->GetItemsInContainer(), typen + 1);
    TRBauteil* b = nullptr;
    for (TRBauteil* r : *v->Bauteile) {
        if (std::strcmp(r->Name, "Neue Wand") == 0) {
            b = r;
        }
    }
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::memcmp(&b->Klima, &v->Klima, sizeof b->Klima), 0);
    EXPECT_EQ(std::memcmp(&b->Temperaturen, &v->Temperaturen, sizeof b->Temperaturen), 0);
    // Reads the new type through its TRBauteilAbbild part; each table row pairs a byte offset in
    // the variant's data with the offset where the type must hold the same byte.
    const auto* t = reinterpret_cast<const std::uint8_t*>(static_cast<TRBauteilAbbild*>(b));
    const struct {
        int variante, typ;
    } bytes[] = {{257, 382}, {261, 386}, {263, 388}, {266, 391}, {267, 396}, {269, 398}, {270, 400},
                 {274, 404}, {278, 407}, {283, 381}, {284, 392}, {285, 399}, {286, 405}};
    for (const auto& p : bytes) {
        // Streams the variant offset so a failure names the byte.
        EXPECT_EQ(t[p.typ], roh[p.variante]) << p.variante;
    }
    // Placed at once on the preselected facade, its editor opened with the type settings.
    EXPECT_EQ(v->PBauteile->GetItemsInContainer(), platziert + 1);
    EXPECT_EQ(b->Verwendungen.GetItemsInContainer(), 1);
    // Exactly one type editor is open, showing the new type, and exactly one settings dialog was
    // cancelled.
    ASSERT_EQ(BauteilWindows.size(), 1u);
    EXPECT_EQ(static_cast<TBauteilWindow*>(BauteilWindows[0])->Dialog->Bauteil, b);
    EXPECT_EQ(einstellungen, 1);
    EXPECT_EQ(ProjektGeaendert, 1);
    Pruefen("neuer Bauteiltyp");

    // A window type takes the window measures of the settings and opens its editor.
    AufbauWaehlen((*v->Fenster)[0]->TypNummer, AUFBAU_FENSTER);
    modal = [](TDialog& dlg) {
        if (dlg.GetResId() == IDD_BAUTEIL_NEU) {
            EXPECT_EQ(static_cast<TRadioButton*>(dlg.GetDlgItem(IDC_BN_FENSTER))->GetCheck(),
                      UINT(BF_CHECKED));
            dlg.SendMessage(WM_COMMAND, IDOK, 0);
        }
    };
    d->SendMessage(WM_COMMAND, 1070, 0);
    TRFenster* f = nullptr;
    for (TRFenster* r : *v->Fenster) {
        // The new window type is taken as the one with the highest TypNummer.
        if (!f || r->TypNummer > f->TypNummer) {
            f = r;
        }
    }
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->Name, "unbenannt");
    EXPECT_STREQ(f->Bezeichnung, "unbenannt");
    // Three bytes from offset 275 of the variant's data, filled above with 25, 26 and 27.
    EXPECT_EQ(std::memcmp(f->Massnahmen, roh + 275, 3), 0);
    EXPECT_EQ(FensterWindows.size(), 1u);
    Pruefen("neuer Fenstertyp");
}

TEST_F(BaumOperationen, GruppeLoeschenFragtAuchLeerUndMarkiertNachAbbruch) {
    int leer = -1;
    // Searches groups 0 to 8 for one that no type belongs to, stopping at the first.
    for (int g = 0; g < 9 && leer < 0; ++g) {
        bool belegt = false;
        for (TRBauteil* b : *v->Bauteile) {
            belegt = belegt || AufbauGruppe(b->Bauteilart) == g;
        }
        if (!belegt) {
            leer = g;
        }
    }
    ASSERT_GE(leer, 0);
    AufbauWaehlen(leer, AUFBAU_GRUPPE);
    TMessageBoxProtokoll boxen({IDCANCEL});
    d->SendMessage(WM_COMMAND, 109, 0);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].caption, A("Bauteile löschen"));
    EXPECT_EQ(boxen.Aufrufe()[0].type, UINT(MB_OKCANCEL | MB_ICONWARNING));
    // The text contains the string resource 7137 + group index, e.g. 7139 for group 2.
    EXPECT_NE(boxen.Aufrufe()[0].text.find(LadeText(UINT(7137 + leer))), std::string::npos);
    // Even after Cancel the project counts as changed.
    EXPECT_EQ(ProjektGeaendert, 1);
    Pruefen("Gruppe nicht gelöscht");

    // A whole group with its placed components and what is placed into them.
    TPBauteil* t = Traeger();
    ASSERT_NE(t, nullptr);
    // The group of a host, so deleting it takes placed components together with what is placed
    // into them.
    const int gruppe = AufbauGruppe(t->Typ->Bauteilart);
    AufbauWaehlen(gruppe, AUFBAU_GRUPPE);
    TMessageBoxProtokoll ok({IDOK});
    // IDOK confirms; afterwards no type of that group remains.
    d->SendMessage(WM_COMMAND, 12204, 0);
    for (TRBauteil* b : *v->Bauteile) {
        EXPECT_NE(AufbauGruppe(b->Bauteilart), gruppe);
    }
    Pruefen("Gruppe gelöscht");
}

TEST_F(BaumOperationen, TypKopierenUndNameKopieren) {
    TRBauteil* b = nullptr;
    // The last type used more than once, so copying its name reaches several placed components.
    for (TRBauteil* r : *v->Bauteile) {
        if (r->Verwendungen.GetItemsInContainer() > 1) {
            b = r;
        }
    }
    ASSERT_NE(b, nullptr);
    AufbauWaehlen(b->TypNummer, AUFBAU_BAUTEIL);
    modal = [](TDialog& dlg) {
        if (dlg.GetResId() == IDD_BAUTEIL_NAME) {
            // The name dialog's label must read Name before the edit is filled.
            EXPECT_EQ(dlg.GetDlgItem(IDC_NAME_TEXT)->GetWindowTextString(), "Name");
            static_cast<TEdit*>(dlg.GetDlgItem(IDC_NAME_EDIT))->SetText("Kopie");
            dlg.SendMessage(WM_COMMAND, IDOK, 0);
        }
    };
    const int typen = v->Bauteile->GetItemsInContainer();
    d->SendMessage(WM_COMMAND, 104, 0);
    ASSERT_EQ(v->Bauteile->GetItemsInContainer(), typen + 1);
    // The copy is looked up under the last issued number, one below NaechsteBauteilNummer.
    TRBauteil* k = v->RBauteilSuchen(v->NaechsteBauteilNummer - 1);
    ASSERT_NE(k, nullptr);
    EXPECT_STREQ(k->Name, "Kopie");
    EXPECT_TRUE(k->Verwendungen.IsEmpty());
    EXPECT_EQ(ProjektGeaendert, 1);
    Pruefen("Typ kopiert");

    // Its name to every placed component of the type.
    AufbauWaehlen(b->TypNummer, AUFBAU_BAUTEIL);
    TMessageBoxProtokoll boxen;
    d->SendMessage(WM_COMMAND, 11845, 0);
    for (const TTypNummer& e : b->Verwendungen) {
        EXPECT_STREQ(v->PBauteilSuchen(e.Nummer)->Name, b->Name);
    }
    // One notice box confirms the renaming.
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text,
              A("Die Namen der zugehörigen Projekt-Bauteile wurden geändert!"));
    // The copy has no usages, so NameKopieren only reports that there are none.
    AufbauWaehlen(k->TypNummer, AUFBAU_BAUTEIL);
    d->NameKopieren();
    ASSERT_EQ(boxen.Aufrufe().size(), 2u);
    EXPECT_EQ(boxen.Aufrufe()[1].text, A("Keine zugehörigen Projekt-Bauteile definiert!"));
}

// Deleting records closes the windows that show them, those of sub-items too; under the
// sanitizer a window left behind would read freed records at the next notice.
TEST_F(BaumOperationen, LoeschenSchliesstFensterDerGeloeschtenDatensaetze) {
    TPBauteil* t = Traeger();
    ASSERT_NE(t, nullptr);
    const TTypNummer sub = t->Einbauten[0];
    // Every window below is a child of the shell's MDI client.
    TMDIClient& client = shell->Client();
    auto oeffnen = [&](TWindow* w) {
        w->Create();
        return w;
    };
    // Data sheets for the host and its sub-item, created at once so they appear in
    // BauteilDatenWindows or FensterDatenWindows, as the count below checks.
    TWindow* blattTraeger = oeffnen(new TBauteilDatenWindow(client, "T", t->Typ, t));
    TWindow* blattSub = nullptr;
    if (sub.Typ == TTypNummer::Fenster) {
        TPFenster* p = v->PFensterSuchen(sub.Nummer);
        blattSub = oeffnen(new TFensterDatenWindow(client, "S", p->Typ, p));
    } else {
        TPBauteil* p = v->PBauteilSuchen(sub.Nummer);
        blattSub = oeffnen(new TBauteilDatenWindow(client, "S", p->Typ, p));
    }
    // A type editor for the host's type that also shows the host; it stays open after the delete
    // with its component cleared.
    TBauteilWindow* editor = BauteilEditorOeffnen(client, t->Typ, t, 1);
    ASSERT_EQ(BauteilDatenWindows.size() + FensterDatenWindows.size(), 2u);
    (void)blattTraeger;
    (void)blattSub;

    HuellWaehlen(t->FassadenNummer, HUELL_FASSADE);
    // Yes to the delete question removes the host's facade, the host and its sub-item, which
    // closes both data sheets.
    TMessageBoxProtokoll boxen({IDYES});
    d->SendMessage(WM_COMMAND, 106, 0);
    EXPECT_TRUE(BauteilDatenWindows.empty());
    EXPECT_TRUE(FensterDatenWindows.empty());
    // The editor keeps its type and forgets the deleted component.
    ASSERT_EQ(BauteilWindows.size(), 1u);
    EXPECT_EQ(editor->Dialog->PBauteil, nullptr);
    // Pumping and a change notice afterwards run the paths a window left behind would take, which
    // the sanitizer watches.
    TApplication::PumpWaitingMessages();
    ProjektAenderungMelden(2, 0);
    TApplication::PumpWaitingMessages();
    Pruefen("Hüllfläche mit offenen Fenstern gelöscht");

    // A type with its editor and data sheet.
    TRBauteil* typ = editor->Dialog->Bauteil;
    oeffnen(new TBauteilDatenWindow(client, "Typ", typ, nullptr));
    AufbauWaehlen(typ->TypNummer, AUFBAU_BAUTEIL);
    TMessageBoxProtokoll ok({IDOK});
    // IDOK confirms deleting the type, which also closes its data sheet and its editor.
    d->SendMessage(WM_COMMAND, 109, 0);
    EXPECT_TRUE(BauteilDatenWindows.empty());
    EXPECT_TRUE(BauteilWindows.empty());
    TApplication::PumpWaitingMessages();
    ProjektAenderungMelden(2, 0);
    TApplication::PumpWaitingMessages();
    Pruefen("Typ mit offenen Fenstern gelöscht");
}

} // namespace
