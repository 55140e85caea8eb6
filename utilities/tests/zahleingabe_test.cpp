// What a number cell or field makes of a typed text: the value of a plain number or a formula,
// or a refusal with a message; never a number read from part of the text.
#include "utilities/zahleingabe.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ZahlEingabe, WerteUndAblehnungen) {
    struct TFall {
        const char* text;
        bool gueltig;
        double wert;
        bool formel;
    };
    const TFall faelle[] = {
        {"10*8*5,5", true, 440.0, true},
        {"10*8*5.5", true, 440.0, true},
        {"1,5", true, 1.5, false},
        {" 2.25 ", true, 2.25, false},
        {"-3", true, -3.0, false},
        {"(2+3)^2/5", true, 5.0, true},
        {"-0", true, 0.0, false},
        {"1.000,5", false, 0, false},
        {"1,000.5", false, 0, false},
        {"1.000.000", false, 0, false},
        {"12 m", false, 0, false},
        {"", false, 0, false},
        {"   ", false, 0, false},
        {"1e400", false, 0, false},
        {"1e3", false, 0, false},
        {"2*", false, 0, false},
        {".", false, 0, false},
        {"-", false, 0, false},
        {"5x", false, 0, false},
        {"9^999", false, 0, false},
        // A comma or a point is the separator of the number it stands in.
        {"1,5*1,5", true, 2.25, true},
        {"1.5*1,5", true, 2.25, true},
        {"(2,5+3,5)*2", true, 12.0, true},
        {"2,5^2", true, 6.25, true},
        {"1,5*1.000,5", false, 0, false},
        {"1,5,5", false, 0, false},
    };
    for (const TFall& f : faelle) {
        const TZahlEingabe e = ZahlEingabeLesen(f.text);
        EXPECT_EQ(e.gueltig, f.gueltig) << f.text;
        if (f.gueltig) {
            EXPECT_DOUBLE_EQ(e.wert, f.wert) << f.text;
            EXPECT_FALSE(std::signbit(e.wert) && e.wert == 0.0) << f.text;
            EXPECT_EQ(e.formel, f.formel) << f.text;
            EXPECT_TRUE(e.meldung.empty()) << f.text;
        } else {
            EXPECT_FALSE(e.meldung.empty()) << f.text;
        }
    }
}

TEST(ZahlEingabe, MeldungNenntDenTextAufDeutsch) {
    const TZahlEingabe e = ZahlEingabeLesen("12 m");
    EXPECT_NE(e.meldung.find("\"12 m\" ist keine Zahl"), std::string::npos) << e.meldung;
    EXPECT_NE(ZahlEingabeLesen("1.000,5").meldung.find("Punkt und Komma"), std::string::npos);
    EXPECT_NE(ZahlEingabeLesen("2*1,000.5").meldung.find("Punkt und Komma"), std::string::npos);
    EXPECT_NE(ZahlEingabeLesen("1,5,5").meldung.find("chstens ein Dezimaltrennzeichen"),
              std::string::npos);
    // A formula whose result leaves the number range is a formula all the same.
    for (const char* text : {"10^400", "10^-400", "9^999", "2*10^400"}) {
        const std::string m = ZahlEingabeLesen(text).meldung;
        EXPECT_NE(m.find("des Zahlenbereichs"), std::string::npos) << text << ": " << m;
        EXPECT_EQ(m.find("ist keine Zahl und keine g"), std::string::npos) << text;
    }
    EXPECT_NE(ZahlEingabeLesen("2*").meldung.find("ist keine Zahl und keine g"), std::string::npos);
    EXPECT_NE(ZahlEingabeLesen(std::string(400, '9')).meldung.find("Der Wert ist zu gro"),
              std::string::npos);
}

TEST(ZahlEingabe, WertAlsEingabeLiestSichZurueck) {
    for (double w : {440.0, 1.5, -0.0, 0.1, 1234567.125, 1e-8, 1e-9, -2.5e-7, 1e20, 1e9 + 0.5}) {
        const TZahlEingabe e = ZahlEingabeLesen(ZahlAlsEingabe(w));
        ASSERT_TRUE(e.gueltig) << w;
        EXPECT_EQ(e.wert, w == 0.0 ? 0.0 : w);
    }
    EXPECT_EQ(ZahlAlsEingabe(-0.0), "0");
    EXPECT_EQ(ZahlAlsEingabe(440.0), "440");
    // A formula's value as the field then shows it: never in exponent form.
    EXPECT_EQ(ZahlAlsEingabe(1e-8), "0.00000001");
    EXPECT_EQ(ZahlAlsEingabe(1e20), "100000000000000000000");
}

TEST(ZahlEingabe, MoeglicheZahlenUndMeldungstexte) {
    EXPECT_TRUE(ZahlMoeglich(0.0, 0, 1));
    EXPECT_TRUE(ZahlMoeglich(1.0, 0, 1));
    EXPECT_FALSE(ZahlMoeglich(std::nextafter(1.0, 2.0), 0, 1));
    EXPECT_FALSE(ZahlMoeglich(4.9e-324, 0, 1));
    EXPECT_FALSE(ZahlMoeglich(-4.9e-324, -1, 1));
    EXPECT_TRUE(ZahlMoeglich(2.2250738585072014e-308, 0, 1));
    EXPECT_FALSE(ZahlMoeglich(std::nan(""), 0, 1));
    EXPECT_FALSE(ZahlMoeglich(HUGE_VAL, 0, HUGE_VAL));
    EXPECT_EQ(ZahlFuerMeldung(0.0), "0");
    EXPECT_EQ(ZahlFuerMeldung(1e-8), "0,00000001");
    EXPECT_EQ(ZahlFuerMeldung(99999.0), "99999");
    EXPECT_EQ(ZahlFuerMeldung(-0.5), "-0,5");
    EXPECT_EQ(ZahlFuerMeldung(1e9), "1000000000");
    EXPECT_EQ(ZahlFuerMeldung(0.1 + 0.2), "0,3");
}

TEST(ZahlEingabe, GanzeZahlen) {
    EXPECT_EQ(GanzzahlEingabeLesen("3*4").wert, 12.0);
    EXPECT_TRUE(GanzzahlEingabeLesen("12").gueltig);
    EXPECT_FALSE(GanzzahlEingabeLesen("2,5").gueltig);
    EXPECT_FALSE(GanzzahlEingabeLesen("12 m").gueltig);
    EXPECT_FALSE(GanzzahlEingabeLesen("99999999999").gueltig);
}
