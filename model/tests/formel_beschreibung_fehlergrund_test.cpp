// The formula collection and the description file keep why they could not be read or saved.
#include "model/beschreibung.h"
#include "model/dateikopf.h"
#include "model/formel.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The version field is zeroed before the text is copied so unused bytes are written as zero.
std::string Kopf(int dateityp, const char* version = AktuelleDateiVersion) {
    TDateiKopf kopf;
    std::memset(kopf.Version, 0, sizeof kopf.Version);
    TextKopieren(kopf.Version, sizeof kopf.Version, version);
    kopf.Dateityp = std::int16_t(dateityp);
    TBinaerSchreiber s;
    kopf.Schreiben(s);
    return s.Daten();
}

TEST(FormelFehlergrund, LesenUndSpeichern) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("formel.dat");
    const struct {
        std::string inhalt; // empty: no file
        int ergebnis;
        TFehlerGrund grund;
    } faelle[] = {
        {"", -2, TFehlerGrund::NichtVorhanden},
        {Kopf(DateitypBeschreibung), 0, TFehlerGrund::FremdeDatei},
        {Kopf(DateitypFormeln, "EN_9.00"), -1, TFehlerGrund::NeuereVersion},
        {Kopf(DateitypFormeln, "3.00"), -1, TFehlerGrund::AeltereVersion},
        {Kopf(DateitypFormeln) + std::string("0Fl\0a*b", 7), 0, TFehlerGrund::Abgeschnitten},
        {Kopf(DateitypFormeln) + std::string("0Fl\0a*b\0\0", 9), 1, TFehlerGrund::Keiner},
    };
    for (const auto& f : faelle) {
        std::filesystem::remove(pfad);
        if (!f.inhalt.empty())
            TextAlsDatei(pfad, f.inhalt);
        TFormelSammlung s(dir.Pfad().c_str());
        EXPECT_EQ(s.Oeffnen(), f.ergebnis) << f.inhalt.size();
        EXPECT_EQ(s.LetzterFehler().Grund, f.grund) << f.inhalt.size();
        // After a refused read, saving returns 0, gives the reason Gesperrt and leaves the file's
        // bytes as they were.
        if (f.ergebnis == 0 || f.ergebnis == -1) {
            EXPECT_EQ(s.Speichern(), 0);
            EXPECT_EQ(s.LetzterFehler().Grund, TFehlerGrund::Gesperrt);
            EXPECT_EQ(DateiAlsText(pfad), f.inhalt);
        }
    }
    // A folder that does not exist is reported as OrdnerFehlt when saving.
    TFormelSammlung ohneOrdner(dir.Datei("fehlt").c_str());
    EXPECT_EQ(ohneOrdner.Speichern(), 0);
    EXPECT_EQ(ohneOrdner.LetzterFehler().Grund, TFehlerGrund::OrdnerFehlt);
}

TEST(BeschreibungFehlergrund, LesenUndSpeichern) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("p.pbe");
    TBeschreibung b;
    TDateiFehler f;
    // The description's Oeffnen returns 1 on any failure and 0 on success; the reason and the
    // record kind come back in the TDateiFehler.
    EXPECT_EQ(b.Oeffnen(pfad, &f), 1);
    EXPECT_EQ(f.Grund, TFehlerGrund::NichtVorhanden);
    TextAlsDatei(pfad, Kopf(DateitypProjekt));
    EXPECT_EQ(b.Oeffnen(pfad, &f), 1);
    EXPECT_EQ(f.Grund, TFehlerGrund::FremdeDatei);
    TextAlsDatei(pfad, Kopf(DateitypBeschreibung) + "kurz");
    EXPECT_EQ(b.Oeffnen(pfad, &f), 1);
    EXPECT_EQ(f.Grund, TFehlerGrund::Abgeschnitten);
    EXPECT_EQ(f.Satz, TSatzArt::Beschreibung);
    // The message is built in the ANSI code page and converted to UTF-8 before comparison.
    EXPECT_EQ(AnsiNachUtf8(DateiFehlerText(f)),
              "Die Datei ist beschädigt: sie endet zu früh (in der Projektbeschreibung).");
    EXPECT_TRUE(b.Speichern(pfad, &f));
    EXPECT_EQ(f.Grund, TFehlerGrund::Keiner);
    EXPECT_EQ(b.Oeffnen(pfad, &f), 0);
    // Saving into a missing folder returns false with the reason OrdnerFehlt.
    EXPECT_FALSE(b.Speichern(dir.Datei("fehlt/p.pbe"), &f));
    EXPECT_EQ(f.Grund, TFehlerGrund::OrdnerFehlt);
}

} // namespace
