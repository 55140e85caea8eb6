// Every dialog template of the program, opened offscreen with its own controls: each static
// text, check box, radio button, push button and group box title fits the rectangle its
// template gives it in the dialog font. The same for every page of the wizards' forms, whose
// radio buttons also stay clear of their group's title and frame, and for the columns of the
// catalogues' lists. The tests list every text that does not fit.
#include "main/catalogues/baustoff_datensatz.h"
#include "main/catalogues/baustoff_katalog.h"
#include "main/catalogues/bauteil_info.h"
#include "main/catalogues/bauteil_katalog.h"
#include "main/catalogues/fenster_info.h"
#include "main/catalogues/fenster_katalog.h"
#include "main/editors/bauteil_editor.h"
#include "main/editors/bauteil_einstellungen.h"
#include "main/editors/direktwerte.h"
#include "main/editors/fenster_editor.h"
#include "main/editors/flaechenanteile.h"
#include "main/editors/hersteller_dialog.h"
#include "main/editors/optimierung.h"
#include "main/editors/sommer_editor.h"
#include "main/editors/sommer_zuordnen.h"
#include "main/report/layout_blatt.h"
#include "main/resources/viruzo_texte.h"
#include "main/report/nachweise_dialog.h"
#include "main/shell/aufmass_dialog.h"
#include "main/shell/bauteil_dialoge.h"
#include "main/shell/formel_dialog.h"
#include "main/shell/optionen.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/sicherungskopie_dialog.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "main/shell/tests/shell_umgebung.h"
#include "main/shell/varianten_manager.h"
#include "main/shell/viruzo_anwendung.h"
#include "moisture/klima_ressourcen.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog.h"
#include "platform/qt/tastatur_haken.h"
#include "platform/baumliste/sfttree.h"
#include "main/editors/editor_gemeinsam.h"
#include "main/shell/tests/fenster_eingaben.h"
#include "wizards/ausweis.h"
#include "wizards/bauteil_wizard.h"
#include "wizards/heizung_assistent.h"
#include "wizards/huellflaeche.h"
#include "wizards/kfw.h"
#include "wizards/projekt_oeffnen_dialog.h"
#include "wizards/projekteinstellungen.h"
#include "wizards/sommer_fenster.h"
#include "wizards/sommer_raum.h"
#include "wizards/verschattung.h"
#include "wizards/zodudovu_texte.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each module's registration call is made before DialogVorlagen() is read. Both tests that walk
// the templates call this first; a module left out here simply goes unchecked.
void AlleVorlagenRegistrieren() {
    BaustoffDatensatzVorlagenRegistrieren();
    BaustoffKatalogVorlagenRegistrieren();
    BauteilInfoVorlageRegistrieren();
    BauteilKatalogVorlagenRegistrieren();
    FensterInfoVorlageRegistrieren();
    FensterKatalogVorlagenRegistrieren();
    BauteilEditorVorlagenRegistrieren();
    BauteilTypVorlageRegistrieren();
    DirektwertVorlagenRegistrieren();
    FensterEditorVorlagenRegistrieren();
    FlaechenbereicheVorlagenRegistrieren();
    HerstellerVorlageRegistrieren();
    OptimierungVorlageRegistrieren();
    SommerEditorVorlagenRegistrieren();
    SommerZuordnenVorlagenRegistrieren();
    LayoutBlattVorlagenRegistrieren();
    NachweisDialogVorlageRegistrieren();
    AufmassVorlagenRegistrieren();
    BauteilDialogeRegistrieren();
    FormelsammlungVorlagenRegistrieren();
    OptionenVorlageRegistrieren();
    ProjektDialogVorlageRegistrieren();
    ViruzoDialogVorlagenRegistrieren();
    VariantenVorlagenRegistrieren();
    ViruzoInfoVorlageRegistrieren();
    RarevoroRessourcenRegistrieren();
}

// A text as the control shows it: "&" marks a mnemonic, "&&" is one "&".
QString OhneKuerzel(QString t) {
    // The "&&" pairs are parked as \x01 before the single "&" marks are removed, so a literal
    // ampersand survives. For example, "A&&B &C" becomes "A\x01B &C", then "A\x01B C", then "A&B
    // C".
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// One text that does not fit: where it is (dialog or form, control and its shown text), the pixels
// it needs and the pixels it has. For a radio button on a group's frame, braucht holds the group's
// inner top and hat holds the button's top.
struct TZuBreit {
    std::string wo;
    int braucht;
    int hat;
};

// The room a control's text needs against the room it has; true when the text fits.
bool Passt(QWidget* w, int& braucht, int& hat) {
    // Everything is measured in the widget's own font. Widgets that are not labels, buttons or
    // group boxes pass, and so does a blank text. braucht and hat are only filled on the paths
    // that measure, so callers start them at 0.
    QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QString t = l->text();
        // contentsRect leaves out the label's frame and margins, so the text is compared against
        // the room actually left for it.
        hat = l->contentsRect().width();
        if (t.trimmed().isEmpty()) {
            return true;
        }
        // A label that does not wrap must hold its whole text on one line.
        if (!l->wordWrap()) {
            braucht = fm.horizontalAdvance(t);
            return braucht <= hat;
        }
        // A wrapping text: no word wider than the control, and all lines within its height.
        braucht = 0;
        // A wrapping label can break only between words, so its longest word must fit the width.
        // For example, words of 40 and 95 px in a label 90 px wide fail here with braucht 95 and
        // hat 90.
        for (const QString& wort : t.split(QRegularExpression(QStringLiteral("\\s+")))) {
            braucht = std::max(braucht, fm.horizontalAdvance(wort));
        }
        if (braucht > hat) {
            return false;
        }
        // The box is given a height of 100000 so that the measured height is never clipped. The
        // label's own alignment is passed so the lines break as the label breaks them. When this
        // fails, braucht and hat report heights, not widths.
        QRect r = fm.boundingRect(QRect(0, 0, hat, 100000), Qt::TextWordWrap | l->alignment(), t);
        if (r.height() > l->contentsRect().height()) {
            braucht = r.height();
            hat = l->contentsRect().height();
            return false;
        }
        return true;
    }
    // The option takes its state from the widget, so the style's pixel metrics below match this
    // control. Only the button branch uses it.
    QStyleOptionButton o;
    o.initFrom(w);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // Mnemonic marks take no room on screen, so they are stripped before measuring.
        const QString t = OhneKuerzel(b->text());
        if (t.trimmed().isEmpty()) {
            return true;
        }
        hat = w->width();
        // A text of several lines needs the width of its longest line.
        int text = 0;
        // Each line is measured on its own, and the widest one counts.
        for (const QString& zeile : t.split(QLatin1Char('\n'))) {
            text = std::max(text, fm.horizontalAdvance(zeile));
        }
        // A check box or radio button needs its indicator, the gap after it, and the text. For
        // example, an indicator of 13 px, a gap of 4 px and 120 px of text need 137 px.
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
            const int zeichen = w->style()->pixelMetric(
                radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &o, w);
            const int abstand = w->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                              : QStyle::PM_CheckBoxLabelSpacing,
                                                        &o, w);
            braucht = zeichen + abstand + text;
        } else {
            // A push button: the text between the frame's edges.
            braucht = text + 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, w) / 2 + 2;
        }
        return braucht <= hat;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        const QString t = OhneKuerzel(g->title());
        if (t.trimmed().isEmpty()) {
            return true;
        }
        hat = g->width();
        // The title of a group box is allowed a fixed 12 px beyond its text.
        braucht = fm.horizontalAdvance(t) + 12;
        return braucht <= hat;
    }
    return true;
}

// The text a control shows, used only to name it in the failure list. Button and group box texts
// lose their mnemonic marks; label texts are given unchanged.
std::string Gezeigt(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        return l->text().toStdString();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        return OhneKuerzel(b->text()).toStdString();
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        return OhneKuerzel(g->title()).toStdString();
    }
    return "";
}

// Only the dialog's direct children that have a live window are checked. Their handle is taken as
// the QWidget itself. Each failure is labelled with the template's id and title and the control's
// id.
std::vector<TZuBreit> ZuBreiteTexte(TDialog& d, const TDialogVorlage& v) {
    std::vector<TZuBreit> r;
    for (TWindow* k : d.GetChildren()) {
        if (!k->IsWindow()) {
            continue;
        }
        auto* w = static_cast<QWidget*>(k->GetHandle());
        int braucht = 0, hat = 0;
        if (!Passt(w, braucht, hat)) {
            std::ostringstream wo;
            wo << "Dialog " << v.id << " \"" << (v.titel ? v.titel : "") << "\", Steuer "
               << k->GetId() << " \"" << Gezeigt(w) << "\"";
            r.push_back({wo.str(), braucht, hat});
        }
    }
    return r;
}

} // namespace

// Every template is created without a parent, and all failures from all dialogs are gathered
// before one assertion, so a single run lists them all. Requiring more than 40 templates catches a
// registration that silently adds nothing.
TEST(DialogtextePassen, JederTextPasstInSeinRechteck) {
    TShellUmgebung u;
    AlleVorlagenRegistrieren();
    const auto vorlagen = DialogVorlagen();
    EXPECT_GT(vorlagen.size(), 40u);
    std::vector<TZuBreit> alle;
    for (const auto& [modul, v] : vorlagen) {
        TDialog d(nullptr, *v);
        // A template that cannot be created is a failure of its own, and the remaining templates
        // are still checked.
        if (!d.Create()) {
            ADD_FAILURE() << "Dialog " << v->id << " nicht erzeugt";
            continue;
        }
        for (const TZuBreit& z : ZuBreiteTexte(d, *v)) {
            alle.push_back(z);
        }
        // Each dialog is destroyed before the next one is built.
        d.Destroy();
    }
    std::ostringstream liste;
    for (const TZuBreit& z : alle) {
        liste << z.wo << ": braucht " << z.braucht << ", hat " << z.hat << "\n";
    }
    EXPECT_TRUE(alle.empty()) << alle.size() << " Texte passen nicht:\n" << liste.str();
}

// Units on the screens are written as on the pages: m² and m³, never m2, m3 or qm.
TEST(DialogtextePassen, EinheitenWieAufDenSeiten) {
    TShellUmgebung u;
    AlleVorlagenRegistrieren();
    // The unit must not follow an ASCII letter, digit or underscore, and must not be followed by a
    // digit. "20 m2" and "m3-Wert" match; "m23" and "Raumqm" do not.
    const QRegularExpression falsch(
        QStringLiteral("(^|[^A-Za-z0-9_])(m2|m3|qm|m\\^2|m\\^3)([^0-9]|$)"));
    std::vector<std::string> texte;
    for (const auto& [modul, v] : DialogVorlagen()) {
        // A missing title or control text is pushed as an empty string, which cannot match.
        texte.push_back(v->titel ? v->titel : "");
        for (std::size_t i = 0; i < v->anzahl; ++i) {
            texte.push_back(v->steuer[i].text ? v->steuer[i].text : "");
        }
    }
    // The program's string table is checked too, not only the dialog templates.
    for (const TStringEintrag& e : ViruzoTextTabelle()) {
        texte.push_back(e.text);
    }
    std::ostringstream gefunden;
    for (const std::string& t : texte) {
        // Texts are decoded as UTF-8 before matching.
        if (falsch.match(QString::fromUtf8(t.c_str())).hasMatch()) {
            gefunden << t << "\n";
        }
    }
    EXPECT_TRUE(gefunden.str().empty()) << gefunden.str();
}

namespace {

// The top of the inside of a group box, below its title and frame line, as the style draws it.
int GruppeInnenOben(QGroupBox* g) {
    // The option is built with the title and a frame line of width 1, as the group is drawn. The
    // top of the style's contents rectangle is then the first row below both.
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return g->style()
        ->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, g)
        .top();
}

// Every text of a form's pages that does not fit, and every radio button that covers the
// title or frame of its group box.
void FormularPruefen(formulare::TForm& f, const char* name, std::vector<TZuBreit>& r) {
    // Every page of every stacked widget is checked, including pages not currently shown. A form
    // without a stack is checked as one page.
    auto* fenster = static_cast<QWidget*>(f.Handle());
    std::vector<QWidget*> seiten;
    for (QStackedWidget* stapel : fenster->findChildren<QStackedWidget*>()) {
        for (int i = 0; i < stapel->count(); ++i) {
            seiten.push_back(stapel->widget(i));
        }
    }
    if (seiten.empty()) {
        seiten.push_back(fenster);
    }
    for (QWidget* seite : seiten) {
        for (QWidget* w : seite->findChildren<QWidget*>()) {
            // Visibility is judged relative to the page, so a hidden page is still checked, while
            // controls hidden on it are skipped.
            if (!w->isVisibleTo(seite)) {
                continue;
            }
            int braucht = 0, hat = 0;
            std::ostringstream wo;
            wo << "Formular " << name << ", \"" << Gezeigt(w) << "\"";
            // The location text is built before the size check so the frame check below can reuse
            // it.
            if (!Passt(w, braucht, hat)) {
                r.push_back({wo.str(), braucht, hat});
            }
            // Only radio buttons whose direct parent is a group box are checked. Their top, in the
            // group's coordinates, is compared with the group's inner top.
            auto* gruppe = qobject_cast<QGroupBox*>(w->parentWidget());
            if (qobject_cast<QRadioButton*>(w) && gruppe &&
                w->geometry().top() < GruppeInnenOben(gruppe)) {
                r.push_back(
                    {wo.str() + " auf dem Rahmen", GruppeInnenOben(gruppe), w->geometry().top()});
            }
        }
    }
}

} // namespace

// The modal hook is swapped for one that does nothing while the forms are shown, and the old hook
// is put back at the end.
TEST(DialogtextePassen, JederTextDerAssistentenseitenPasst) {
    TShellUmgebung u;
    zodudovu::TexteRegistrieren();
    formulare::TFormModalHaken alt = formulare::SetFormModalHaken([](formulare::TForm&) {});
    std::vector<std::pair<const char*, std::unique_ptr<formulare::TForm>>> formulare;
    formulare.emplace_back("Gebäudehüllflächen", std::make_unique<TForm1>(nullptr));
    formulare.emplace_back("Projekteinstellungen",
                           std::make_unique<TFormProjekteinstellungen>(nullptr));
    formulare.emplace_back("Anlage", std::make_unique<TFormAnlage>(nullptr));
    formulare.emplace_back("Ausweis", std::make_unique<TFormEBAusweis>(nullptr));
    formulare.emplace_back("Bauteiländerung", std::make_unique<TFormBauteilAenderung>(nullptr));
    formulare.emplace_back("Bauteil neu", std::make_unique<TFormBauteilNeu>(nullptr));
    formulare.emplace_back("KfW", std::make_unique<TFormKfWCO2>(nullptr));
    formulare.emplace_back("KfW Zusatz", std::make_unique<TFormKfWCO2Zusatz>(nullptr));
    formulare.emplace_back("Projekt öffnen", std::make_unique<TFormOpenDialog>(nullptr));
    formulare.emplace_back("Sommer Fenster", std::make_unique<TFormFenster>(nullptr));
    formulare.emplace_back("Sommer Fenster A1", std::make_unique<TFormFensterA1>(nullptr));
    formulare.emplace_back("Sommer Raum", std::make_unique<TFormRaum>(nullptr));
    formulare.emplace_back("Sommer Raum A1", std::make_unique<TFormRaumA1>(nullptr));
    formulare.emplace_back("Verschattung", std::make_unique<TFormVerschattung>(nullptr));
    std::vector<TZuBreit> alle;
    for (auto& [name, f] : formulare) {
        // Showing the form and pumping messages lays it out, so widgets have their real sizes when
        // measured.
        f->Show();
        TApplication::PumpWaitingMessages();
        FormularPruefen(*f, name, alle);
    }
    // The forms are destroyed before the previous modal hook is restored.
    formulare.clear();
    formulare::SetFormModalHaken(alt);
    std::ostringstream liste;
    for (const TZuBreit& z : alle) {
        liste << z.wo << ": braucht " << z.braucht << ", hat " << z.hat << "\n";
    }
    EXPECT_TRUE(alle.empty()) << alle.size() << " Texte passen nicht:\n" << liste.str();
}

namespace {

// The first window of type T below a window (its children and an MDI child's client window).
template <class T> T* ErstesFenster(TWindow* fenster) {
    // This is a depth-first search with an explicit stack that also tests the starting window. An
    // MDI child's client window is pushed separately, next to its children. The window found first
    // is the first in this stack order, which is not necessarily child order.
    std::vector<TWindow*> offen{fenster};
    while (!offen.empty()) {
        TWindow* w = offen.back();
        offen.pop_back();
        if (auto* l = dynamic_cast<T*>(w)) {
            return l;
        }
        for (TWindow* k : w->GetChildren()) {
            offen.push_back(k);
        }
        if (auto* kind = dynamic_cast<TMDIChild*>(w); kind && kind->GetClientWindow()) {
            offen.push_back(kind->GetClientWindow());
        }
    }
    return nullptr;
}

TSftTree* ErsteListe(TWindow* fenster) {
    return ErstesFenster<TSftTree>(fenster);
}

// Every column of the list that is narrower than its heading or widest cell needs.
std::string ZuSchmaleSpalten(TSftTree& liste, const std::string& wo) {
    // The widths as shown are saved first. Each column except the last is fitted by the list, its
    // needed width is read, and then its saved width is restored. This way later columns and the
    // saved picture keep the original layout.
    const std::vector<int> breiten = liste.Spaltenbreiten();
    std::ostringstream zuSchmal;
    for (int s = 0; s + 1 < liste.Spaltenzahl(); ++s) {
        // What the list itself needs for the heading and the widest cell of the column.
        liste.SpaltenAnpassen(s);
        const int braucht = liste.Spaltenbreiten()[std::size_t(s)];
        if (braucht > breiten[std::size_t(s)]) {
            zuSchmal << wo << ", Spalte " << s << " \"" << liste.Ueberschrift(s) << "\": braucht "
                     << braucht << ", hat " << breiten[std::size_t(s)] << "\n";
        }
        liste.SpaltenbreiteSetzen(s, breiten[std::size_t(s)]);
    }
    return zuSchmal.str();
}

} // namespace

// The catalogue browsers' lists (materials, components, windows, each on the catalogue it
// opens with) and Bauteil-Info's layer table: every heading and every cell whole in its column;
// the component list shows each type's U-value.
TEST(DialogtextePassen, KatalogspaltenZeigenKoepfeUndNamenGanz) {
    TShellUmgebung u;
    // The catalogue files are copied into the user's data folder before the shell starts, so each
    // browser opens on a known catalogue.
    for (const char* datei : {"bs_din.dat", "bt_qks.dat", "fnst_din.dat"}) {
        std::filesystem::copy_file(std::string(KV_TEST_AUSGABE) + "/daten/" + datei,
                                   u.daten + "/" + datei);
    }
    TGestarteteShell shell(BeispielProjekt());
    std::string zuSchmal;
    // Each command is chosen from the frame's menu; the active MDI child afterwards is taken as
    // the catalogue it opened.
    for (UINT befehl : {4000u, 4010u, 4005u}) {
        SCOPED_TRACE(befehl);
        ASSERT_TRUE(MenuePunktWaehlen(shell.Rahmen(), befehl));
        TApplication::PumpWaitingMessages();
        TMDIChild* katalog = shell.Client().GetActiveMDIChild();
        ASSERT_NE(katalog, nullptr);
        TSftTree* liste = ErsteListe(katalog);
        ASSERT_NE(liste, nullptr);
        // The records of the catalogue and the insert row.
        ASSERT_GT(liste->Zeilenzahl(), 1);
        zuSchmal += ZuSchmaleSpalten(*liste, "Katalog " + std::to_string(befehl));
        EXPECT_TRUE(FensterAlsPNG(*katalog, std::string(KV_TEST_AUSGABE) + "/katalog_" +
                                                std::to_string(befehl) + ".png"));
        if (befehl == 4010) {
            // The last row is the insert row and is skipped; every record row must show a U-value
            // in column 1.
            for (int z = 0; z + 1 < liste->Zeilenzahl(); ++z) {
                EXPECT_FALSE(liste->ZellText(z, 1).empty()) << "U-Wert der Zeile " << z;
            }
            // Bauteil-Info of the first component: its layer table, heads and values whole.
            liste->Auswaehlen(0);
            liste->CaretSetzen(0);
            auto* dlg = ErstesFenster<TBauteilBasisDialog>(katalog);
            ASSERT_NE(dlg, nullptr);
            bool gesehen = false;
            // The info dialog is checked inside the hook while it is open, then closed with
            // IDCANCEL. An ASSERT in the lambda leaves only the lambda; gesehen shows afterwards
            // that the hook ran.
            TModalHaken alt = SetModalHaken([&](TDialog& info) {
                gesehen = true;
                TSftTree* tabelle = ErsteListe(&info);
                ASSERT_NE(tabelle, nullptr);
                ASSERT_GT(tabelle->Zeilenzahl(), 2);
                zuSchmal += ZuSchmaleSpalten(*tabelle, "Bauteil-Info");
                EXPECT_TRUE(
                    FensterAlsPNG(info, std::string(KV_TEST_AUSGABE) + "/bauteil_info.png"));
                info.Destroy(IDCANCEL);
            });
            QTest::mouseClick(Widget(*dlg->ChildWithId(IDC_BTK_INFO)), Qt::LeftButton);
            TApplication::PumpWaitingMessages();
            SetModalHaken(std::move(alt));
            EXPECT_TRUE(gesehen);
        }
    }
    // Columns that are too narrow, from all lists, are reported together in one message.
    EXPECT_TRUE(zuSchmal.empty()) << zuSchmal;
}

// The project window in the frame on a large and on a small screen, to look at.
TEST(DialogtextePassen, ProjektfensterAlsBild) {
    // Screenshots for looking at by eye.
    TShellUmgebung u;
    TGestarteteShell shell(BeispielProjekt());
    auto* rahmen = static_cast<QWidget*>(shell.Rahmen().GetHandle());
    struct TGroesse {
        int b, h;
        const char* datei;
    };
    for (const TGroesse& g : {TGroesse{1600, 1000, "/projektfenster_1600x1000.png"},
                              TGroesse{1024, 768, "/projektfenster_1024x768.png"}}) {
        // The frame is restored to normal first, so the requested geometry is not overridden by a
        // maximised state. The grabbed image must then have exactly the requested width.
        rahmen->showNormal();
        rahmen->setGeometry(0, 0, g.b, g.h);
        TApplication::PumpWaitingMessages();
        QImage bild = rahmen->grab().toImage();
        EXPECT_EQ(bild.width(), g.b);
        EXPECT_TRUE(bild.save(QString::fromUtf8(KV_TEST_AUSGABE) + g.datei));
    }
}
