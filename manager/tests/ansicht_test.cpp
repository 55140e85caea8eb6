// The windows of the project manager drawn offscreen, for a look at them.
#include "manager/info.h"
#include "manager/intro.h"
#include "manager/tests/verwalt_hilfen.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

using namespace formulare;

class Ansicht : public verwalt_test::Verwaltungstest {
protected:
    // Shows the form and lets Qt process pending events so it is laid out and painted. It then
    // grabs the form's widget into an image and saves it in the test output folder. A failed save
    // fails the test, but the image is still returned for the size checks.
    static QImage Bild(TForm& f, const char* name) {
        f.Show();
        QApplication::processEvents();
        QImage bild = static_cast<QWidget*>(f.Handle())->grab().toImage();
        EXPECT_TRUE(bild.save(QString::fromUtf8(KV_TEST_AUSGABE "/") + name));
        return bild;
    }
};

TEST_F(Ansicht, HauptformOhneUndMitProjekt) {
    // A description with every line and a comment filled in, so each field of the main form has
    // text in the picture.
    std::string pfad = BeschreibungAnlegen("einfamilienhaus.pbe",
                                           {"2002-17",
                                            "14.03.2002",
                                            A("Einfamilienhaus Müller"),
                                            A("Lindenstraße 12"),
                                            "12345",
                                            "Musterstadt",
                                            "Nord",
                                            "117/3",
                                            A("Erika Müller"),
                                            A("Lindenstraße 12"),
                                            "12345",
                                            "Musterstadt",
                                            "0123 45678",
                                            "0123 45679",
                                            A("Ingenieurbüro Beispiel"),
                                            "Dipl.-Ing. A. Muster",
                                            "Am Markt 1",
                                            "12345",
                                            "Musterstadt",
                                            "0123 11111",
                                            "0123 22222",
                                            "1965",
                                            "",
                                            "2002"},
                                           "Sanierung des Daches und der Fenster.");
    // The new description heads the recent-file list. The assertion below expects the form to have
    // a project open right after construction.
    MruSetzen({pfad.c_str(), Datei("schule.pbe").c_str()});
    TFormPjVerw f(nullptr);
    f.SetWindowState(TWindowState::wsNormal);
    ASSERT_TRUE(f.ProjektOffen);
    QImage offen = Bild(f, "kvverwalt_projekt_offen.png");
    // The width is fixed at 814 pixels, so a layout change that widens the form fails here.
    EXPECT_EQ(offen.width(), 814);
    f.PageControl1->SetActivePage(f.TabSheetBearbeiter);
    Bild(f, "kvverwalt_bearbeiter.png");
    // Closing leaves the form without a project for the third picture.
    f.Schlieen2Click();
    Bild(f, "kvverwalt_kein_projekt.png");
}

TEST_F(Ansicht, IntroInfoUndService) {
    TIntroForm intro(nullptr);
    // Each dialog is expected at a fixed pixel size.
    EXPECT_EQ(Bild(intro, "kvverwalt_intro.png").size(), QSize(480, 360));
    TAboutBox about(nullptr);
    EXPECT_EQ(Bild(about, "kvverwalt_info.png").size(), QSize(473, 213));
    TOKBottomDlg service(nullptr);
    EXPECT_EQ(Bild(service, "kvverwalt_service.png").size(), QSize(521, 312));
}
