// The start: the intro's check of font size and screen, the program paths, the update switch
// and the service dialog that writes it.
#include "manager/info.h"
#include "manager/intro.h"
#include "manager/tests/verwalt_hilfen.h"

#include "main/resources/viruzo_texte.h"
#include "manager/pjverw.h"
#include "platform/qt/fenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <vector>

using namespace formulare;
namespace fs = std::filesystem;

// Fixture for the start tests on top of the common manager fixture: it restores the screen after
// each test and can write the raw update switch.
class Start : public verwalt_test::Verwaltungstest {
protected:
    // Puts the screen back to 1024x768 with font size 16 before the base teardown, so a test that
    // changed the screen with BildschirmSetzen leaves no other resolution to the tests after it.
    void TearDown() override {
        BildschirmSetzen(1024, 768, 16);
        Verwaltungstest::TearDown();
    }
    // Writes wert's bytes as they are, embedded zeros included and no terminator added, so each
    // case decides the stored size; a failed key creation ends the helper through ASSERT_EQ before
    // anything is written.
    static void Daten1Setzen(const std::string& wert) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, AktualisierungSchluessel, 0, nullptr, 0,
                                 KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, "Daten1", 0, REG_SZ, reinterpret_cast<const BYTE*>(wert.data()),
                      DWORD(wert.size()));
        RegCloseKey(key);
    }
};

TEST_F(Start, BildschirmMeldungenNachSchriftUndAufloesung) {
    struct Fall {
        int h, w, v;
        bool schrift, aufloesung;
    };
    // Each case is font size h, width w and height v with the messages expected. Read from the
    // cases, size 16 needs at least 800x600, sizes 17 to 20 need 1024x768, and only 24 adds the
    // font message; 16 at 800x599 misses by one line and gives only the resolution message.
    const Fall faelle[] = {
        {16, 800, 600, false, false},  {16, 800, 599, false, true},  {16, 799, 600, false, true},
        {20, 1024, 768, false, false}, {20, 1000, 768, false, true}, {17, 1024, 767, false, true},
        {24, 1280, 1024, true, false}, {24, 1000, 768, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.h) + " " + std::to_string(f.w) + "x" + std::to_string(f.v));
        auto m = BildschirmMeldungen(f.h, f.w, f.v);
        // The count must match the flags exactly; the font message comes first and the resolution
        // message last, so with both flags set there are two entries in that order.
        ASSERT_EQ(m.size(), std::size_t(f.schrift) + std::size_t(f.aufloesung));
        if (f.schrift) {
            EXPECT_EQ(m[0].caption, "Schriftarten");
        }
        if (f.aufloesung) {
            // Texts with umlauts go through A so they compare in Windows-1252, as the recorded
            // messages hold them.
            EXPECT_EQ(m.back().caption, A("Bildschirmauflösung"));
        }
    }
    // The name boundaries: 16 is small, 17 through 20 are large and 21 is already the other kind.
    EXPECT_EQ(SchriftartenName(16), "\"Kleine Schriftarten\"");
    EXPECT_EQ(SchriftartenName(17), A("\"Große Schriftarten\""));
    EXPECT_EQ(SchriftartenName(20), A("\"Große Schriftarten\""));
    EXPECT_EQ(SchriftartenName(21), "\"Weitere Schriftarten\"");
}

TEST_F(Start, IntroZeigtDieMeldungenFuerDenEingestelltenBildschirm) {
    TIntroForm intro(nullptr);
    // Before it is shown, the intro's timer is off at 1500 ms; timers in these tests tick only
    // through Ausloesen, since the fixture makes them manual.
    EXPECT_FALSE(intro.Timer1->Enabled());
    EXPECT_EQ(intro.Timer1->Interval(), 1500);
    intro.Show();
    // The screen is changed after the form exists and is shown, so the messages below prove the
    // check reads the screen when the timer fires, not when the intro is built.
    BildschirmSetzen(800, 599, 24);
    intro.Timer1->SetEnabled(true);
    ASSERT_TRUE(intro.Timer1->Ausloesen());
    EXPECT_FALSE(intro.Timer1->Enabled()); // once only
    EXPECT_FALSE(static_cast<QWidget*>(intro.Handle())->isVisible());
    // 800x599 at font size 24 gives both messages: the font warning first, with OK and the warning
    // icon, then the resolution text naming the current size and font name.
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[0].text,
              A("Sie haben \"Weitere Schriftarten\" eingestellt. Diese Einstellung "
                "desSchriftgragds kann zu Problemen mit der Darstellung führen."));
    EXPECT_EQ(Meldungen()[0].type, UINT(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(Meldungen()[1].text,
              A("Die Programme benötigen eine Bildschirmauflösung von mindestens 800x600 Pixel "
                "bei \"Kleinen Schriftarten\" und von mindestens 1024*768 Pixel bei \"Großen "
                "Schriftarten\". Die momentan gewählte Bildschirmauflösung ist 800x599 Pixel bei "
                "\"Weitere Schriftarten\". Bitte ändern Sie die Einstellungen in der "
                "\"Systemsteuerung\" mit dem Objekt \"Anzeige\"."));
    EXPECT_EQ(Meldungen()[1].caption, A("Bildschirmauflösung"));

    // Small fonts on the standard screen: nothing to say.
    BildschirmSetzen(1024, 768, 16);
    // A new empty protocol drops the two messages recorded above, so the second intro is checked
    // on its own; it need not be shown for its timer to fire.
    Antworten({});
    TIntroForm zweites(nullptr);
    zweites.Timer1->SetEnabled(true);
    zweites.Timer1->Ausloesen();
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(Start, AktualisierungsschalterAusDerRegistry) {
    EXPECT_TRUE(AktualisierungEin()); // no key
    struct Fall {
        std::string wert;
        bool ein;
    };
    // Stored sizes matter: std::string("00", 3) keeps the literal's terminator, giving '0', '0',
    // zero. A value starting with '0' reads as off at 1, 3 and 5 bytes, eight bytes of '0' read as
    // on, and a first byte of '1' or zero reads as on.
    const Fall faelle[] = {
        {std::string("0\0\0\0\0", 5), false}, {std::string("00", 3), false},
        {std::string("1\0", 2), true},        {std::string("\0", 1), true},
        {std::string("0", 1), false},         {std::string("0000000", 8), true}, // too long
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        // Each case overwrites the same value, so no case depends on the one before it.
        Daten1Setzen(f.wert);
        EXPECT_EQ(AktualisierungEin(), f.ein);
    }
    // The start never runs an updater and says nothing about it.
    AktualisierungStarten();
    EXPECT_TRUE(Meldungen().empty());
    // Only the upgrade assistant reports, with exactly one message that none is installed.
    UpgradeAssistentStarten();
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, "Es ist kein Upgrade Assistent installiert.");
}

TEST_F(Start, ServiceDialogSchreibtDenSchalterBeiJedemSchliessen) {
    TOKBottomDlg dlg(nullptr);
    // No value yet: the check is on, the box clear, and closing writes "1".
    bool angezeigt = true;
    // The modal hook acts in place of the user while ShowModal is open: it records the box's state
    // and presses OK, so ShowModal returns mrOk.
    SetFormModalHaken([&](TForm& f) {
        angezeigt = static_cast<TOKBottomDlg&>(f).CBKeineAktualisierung->Checked();
        static_cast<TOKBottomDlg&>(f).OKButton->Click();
    });
    EXPECT_EQ(dlg.ShowModal(), mrOk);
    EXPECT_FALSE(angezeigt);
    std::string wert;
    ASSERT_TRUE(WertLesen(AktualisierungSchluessel, "Daten1", wert));
    // The switch is stored as five bytes, '1' followed by zeros, the same layout the off value
    // below uses with '0'.
    ASSERT_EQ(wert.size(), 5u);
    EXPECT_EQ(wert[0], '1');
    EXPECT_EQ(wert[1], 0);
    EXPECT_TRUE(AktualisierungEin());

    // Ticking the box switches the check off.
    SetFormModalHaken([&](TForm& f) {
        static_cast<TOKBottomDlg&>(f).CBKeineAktualisierung->SetChecked(true);
        static_cast<TOKBottomDlg&>(f).OKButton->Click();
    });
    dlg.ShowModal();
    ASSERT_TRUE(WertLesen(AktualisierungSchluessel, "Daten1", wert));
    EXPECT_EQ(wert, std::string("0\0\0\0\0", 5));
    EXPECT_FALSE(AktualisierungEin());
    // Shown again, the box is ticked; closing by the title bar writes as well.
    SetFormModalHaken([&](TForm& f) {
        // This hook presses no button, so the dialog leaves ShowModal without OK; the switch stays
        // off, as written before.
        angezeigt = static_cast<TOKBottomDlg&>(f).CBKeineAktualisierung->Checked();
    });
    dlg.ShowModal();
    EXPECT_TRUE(angezeigt);
    EXPECT_FALSE(AktualisierungEin());
    // Replaces the hook that captures angezeigt by reference with an empty one while that local
    // still exists.
    SetFormModalHaken([](TForm&) {});
}

// Escape closes the service dialog and the about box as it closes every other dialog, with
// the key where the keyboard's input goes; the service dialog writes its switch then too.
TEST_F(Start, EscapeSchliesstServiceUndInfo) {
    TOKBottomDlg service(nullptr);
    TAboutBox about(nullptr);
    // Both dialogs run through the same steps as TForm pointers; the trace names the one that
    // failed by its caption.
    for (TForm* dlg : {static_cast<TForm*>(&service), static_cast<TForm*>(&about)}) {
        SCOPED_TRACE(dlg->Caption());
        TModalResult nachEscape = mrNone;
        SetFormModalHaken([&](TForm& f) {
            auto* w = static_cast<QWidget*>(f.Handle());
            // Activates the window and processes events so Qt has settled the focus before the key
            // is sent; Escape then goes to the focused widget, or to the form when nothing has
            // focus.
            w->activateWindow();
            QApplication::setActiveWindow(w);
            QApplication::processEvents();
            QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            QTest::keyClick(ziel, Qt::Key_Escape);
            // The modal result is read inside the hook, right after the key, while the dialog is
            // still running.
            nachEscape = f.ModalResult();
        });
        dlg->ShowModal();
        // Escape must have set some result other than mrNone and hidden the window; which result
        // it is stays open.
        EXPECT_NE(nachEscape, mrNone);
        EXPECT_FALSE(static_cast<QWidget*>(dlg->Handle())->isVisible());
    }
    SetFormModalHaken([](TForm&) {});
    std::string wert;
    // The fixture gives each test its own registry store, so a Daten1 value here can only come
    // from the service dialog closed by Escape.
    EXPECT_TRUE(WertLesen(AktualisierungSchluessel, "Daten1", wert));
}

TEST_F(Start, ProgrammPfadeAusInstallationBauordnerUndEinstellungen) {
    std::string home = Datei("home");
    fs::create_directories(home + "/Dokumente");
    const char* h = std::getenv("HOME");
    // HOME is pointed at a folder of the test and XDG_DOCUMENTS_DIR is removed, so the default
    // working folder lands under home/Dokumente.
    std::string altesHome = h ? h : "";
    const char* d = std::getenv("XDG_DOCUMENTS_DIR");
    std::string alteDokumente = d ? d : "";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    // Restores HOME, and XDG_DOCUMENTS_DIR when it had a value, on every exit of the test, a
    // failed ASSERT included.
    struct Zurueck {
        std::string home, dokumente;
        ~Zurueck() {
            setenv("HOME", home.c_str(), 1);
            if (!dokumente.empty()) {
                setenv("XDG_DOCUMENTS_DIR", dokumente.c_str(), 1);
            }
        }
    } zurueck{altesHome, alteDokumente};

    // Built: kvverwalt in <build>/manager, viruzo in <build>/main.
    fs::create_directories(Datei("bau/manager"));
    fs::create_directories(Datei("bau/main"));
    TextAlsDatei(Datei("bau/main/viruzo"), "");
    // From a build tree the program folder gets a trailing slash, viruzo is found in the sibling
    // main folder, Schallschutz stays empty without a setting, the start argument is kept as given
    // and the working folder is created as home/Dokumente/projekte.
    ProgrammPfadeSetzen(Datei("bau/manager"), "/p/haus.pbe");
    EXPECT_EQ(Pfade().ProgrammOrdner, Datei("bau/manager") + "/");
    EXPECT_EQ(Pfade().Viruzo, Datei("bau/main/viruzo"));
    EXPECT_EQ(Pfade().Schallschutz, "");
    EXPECT_EQ(Pfade().StartArgument, "/p/haus.pbe");
    EXPECT_EQ(Pfade().Arbeitsordner, home + "/Dokumente/projekte");
    EXPECT_TRUE(fs::is_directory(home + "/Dokumente/projekte"));

    // Installed: viruzo beside kvverwalt.
    fs::create_directories(Datei("inst/bin"));
    TextAlsDatei(Datei("inst/bin/viruzo"), "");
    ProgrammPfadeSetzen(Datei("inst/bin"), "");
    EXPECT_EQ(Pfade().Viruzo, Datei("inst/bin/viruzo"));
    // Neither: empty.
    ProgrammPfadeSetzen(Datei("leer"), "");
    EXPECT_EQ(Pfade().Viruzo, "");

    // The user's settings come first; a program that does not exist stays empty.
    fs::create_directories(Datei("arbeit"));
    TextAlsDatei(Datei("dornv"), "");
    // The settings file wins over the search: Arbeitsordner is taken as written and DORNVELT names
    // an existing file that fills Schallschutz, while KOLVIREN names a missing file and leaves
    // Viruzo empty even though inst/bin/viruzo exists.
    WritePrivateProfileString("Programme", "Arbeitsordner", Datei("arbeit").c_str(),
                              EinstellungsDatei);
    WritePrivateProfileString("Programme", "KOLVIREN", Datei("fehlt").c_str(), EinstellungsDatei);
    WritePrivateProfileString("Programme", "DORNVELT", Datei("dornv").c_str(), EinstellungsDatei);
    ProgrammPfadeSetzen(Datei("inst/bin"), "");
    EXPECT_EQ(Pfade().Arbeitsordner, Datei("arbeit"));
    EXPECT_EQ(Pfade().Viruzo, "");
    EXPECT_EQ(Pfade().Schallschutz, Datei("dornv"));

    char a0[] = "kvverwalt", a1[] = "/p/mein", a2[] = "haus.pbe";
    char* argv[] = {a0, a1, a2};
    // argv[0] is skipped and the rest is joined with single spaces, so a path the shell split at
    // its space comes back whole.
    EXPECT_EQ(StartArgumentAus(3, argv), "/p/mein haus.pbe");
}

namespace {

// What the texts of the suite must not promise: no updater exists and nothing is downloaded.
const char* const kVersprechen[] = {"herunterge",
                                    "herunterlad",
                                    "download",
                                    "automatische aktualisierung",
                                    "update",
                                    "aktualisierungsabfrage",
                                    "automatischen aufruf",
                                    "nach aktualisierungen gesucht"};

// Every text a form shows: labels, buttons, its caption.
void FormTexte(TForm& f, std::vector<std::string>& texte) {
    // The form's title comes first, then the labels and the buttons; isVisibleTo judges visibility
    // relative to the form, so a hidden child is skipped even when the form itself is not shown.
    auto* w = static_cast<QWidget*>(f.Handle());
    texte.push_back(w->windowTitle().toStdString());
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->isVisibleTo(w)) {
            texte.push_back(l->text().toStdString());
        }
    }
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b->isVisibleTo(w)) {
            texte.push_back(b->text().toStdString());
        }
    }
}

// Walks the menu depth first, taking each item's caption and hint converted from Windows-1252 to
// UTF-8, then the item's own subitems.
void MenueTexte(TMenuItem* m, std::vector<std::string>& texte) {
    for (int i = 0; i < m->Count(); ++i) {
        texte.push_back(AnsiNachUtf8(m->Items(i)->Caption()));
        texte.push_back(AnsiNachUtf8(m->Items(i)->Hint));
        MenueTexte(m->Items(i), texte);
    }
}

// Lowercases through QString so that umlauts and other non-ASCII letters of the UTF-8 text are
// lowered too; every phrase in kVersprechen is already lowercase.
std::string Klein(const std::string& t) {
    return QString::fromStdString(t).toLower().toStdString();
}

} // namespace

// The service dialog says where updates are published and nothing the suite does not do; no
// text of kvverwalt or viruzo speaks of a download or an automatic update.
TEST_F(Start, KeinTextVersprichtEinenDownloadOderEineAutomatischeAktualisierung) {
    std::vector<std::string> texte;
    TOKBottomDlg service(nullptr);
    // Shown and processed so the dialog is laid out before its texts are read and its picture is
    // taken.
    service.Show();
    QApplication::processEvents();
    FormTexte(service, texte);
    // Joins the dialog's texts one per line, searched as a whole and printed when the sentence is
    // missing.
    const std::string dienst = [&] {
        std::string t;
        for (const std::string& x : texte) {
            t += x + "\n";
        }
        return t;
    }();
    // The sentence is plain UTF-8 without A, since the widget texts come out of QString as UTF-8.
    EXPECT_NE(dienst.find("Aktualisierungen der vorliegenden Programmversion werden auf unserer "
                          "Homepage veröffentlicht."),
              std::string::npos)
        << dienst;
    // The section ends the frame; nothing hangs below it.
    QImage bild = static_cast<QWidget*>(service.Handle())->grab().toImage();
    // The picture goes to the test output folder to be looked at by eye; the test checks only that
    // it could be saved.
    EXPECT_TRUE(bild.save(QString::fromUtf8(KV_TEST_AUSGABE "/kvverwalt_service_texte.png")));
    TAboutBox about(nullptr);
    FormTexte(about, texte);
    TFormPjVerw haupt(nullptr);
    FormTexte(haupt, texte);
    MenueTexte(haupt.MainMenu1->Items(), texte);
    // Every text of viruzo's table is added as well.
    for (const TStringEintrag& e : ViruzoTextTabelle()) {
        texte.push_back(e.text);
    }
    // The lower bound guards against a collection that found almost nothing, which would let the
    // loop below pass.
    ASSERT_GT(texte.size(), 1000u);
    for (const std::string& t : texte) {
        for (const char* v : kVersprechen) {
            // Each text is lowered and searched for every phrase; a failure names the phrase and
            // the whole text.
            EXPECT_EQ(Klein(t).find(v), std::string::npos) << v << " in: " << t;
        }
    }
}
