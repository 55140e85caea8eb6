/*
 * Checks the text layer against fixed cases: the round trip between UTF-8 and Windows-1252 and the
 * '?' left for what cannot be held, the locale-free German name order, the numbered string tables
 * read through LoadString and LadeText, the crossing of file names between the file system and the
 * suite, and the German causes for errno values. The string-table cases need a table registered
 * under the null module handle before they run. Their expected values come from Utf8NachAnsi of
 * the UTF-8 source text, so the tables and the tests use one conversion.
 */
#include "platform/kern/text.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <gtest/gtest.h>

// Every case is checked in both directions, so the two conversions must be exact inverses on these
// texts. The euro sign and the typographic quotes and dash come from the table of special bytes
// 0x80 to 0x9F; the umlauts come from the range that maps to itself. The empty case checks that
// nothing is added to empty input.
TEST(Zeichensatz, Utf8UndWindows1252HinUndZurueck) {
    struct Fall {
        const char* utf8;
        const char* ansi;
    };
    const Fall faelle[] = {
        {"Prüfung", "Pr\xFC"
                    "fung"},
        {"Größe ß €", "Gr\xF6\xDF"
                      "e \xDF \x80"},
        {"„Zitat“ – Ende", "\x84Zitat\x93 \x96 Ende"},
        {"ÄÖÜäöü", "\xC4\xD6\xDC\xE4\xF6\xFC"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Utf8NachAnsi(f.utf8), f.ansi) << f.utf8;
        EXPECT_EQ(AnsiNachUtf8(f.ansi), f.utf8) << f.utf8;
    }
}

// Each case reaches '?' by a different path. λ is a valid two-byte sequence with no Windows-1252
// byte. 中 is a valid three-byte sequence that becomes a single '?', not three. A lead byte cut off
// at the end becomes one '?'. 0xFF can start no sequence.
TEST(Zeichensatz, NichtDarstellbaresWirdFragezeichen) {
    EXPECT_EQ(Utf8NachAnsi("λ = 0,04"), "? = 0,04");
    EXPECT_EQ(Utf8NachAnsi("中"), "?");
    EXPECT_EQ(Utf8NachAnsi("a\xC3"), "a?"); // cut sequence
    EXPECT_EQ(Utf8NachAnsi("\xFF"), "?");
}

TEST(Namensordnung, DeutscheRegelOhneGebietsschema) {
    struct Fall {
        const char* a;
        const char* b;
        int vorzeichen;
    };
    // Worked tie: "Straße" and "Strasse" both fold to "strasse". The byte order then compares 0xDF
    // with 's' (0x73), so ß sorts after s and the result is 1. Against "Strasze", folding already
    // decides: 's' comes before 'z', so the result is -1.
    const Fall faelle[] = {
        {"abc", "ABC", 0},      // case only: equal
        {"Apfel", "birne", -1}, // case ignored
        {"M\xFC"
         "ller",
         "Muller", 1}, // ü sorts as u, tie broken by bytes
        {"M\xFC"
         "ller",
         "Mumm", -1},
        {"Stra\xDF"
         "e",
         "Strasse", 1},
        {"Stra\xDF"
         "e",
         "Strasze", -1},
        {"\xC4rger", "Argument", -1}, // Ä as a: "arger" < "argument"
        {"x", "x", 0},
    };
    // Each pair is compared both ways, because the tie-break by byte order must also flip its
    // sign.
    for (const auto& f : faelle) {
        int r = lstrcmpi(f.a, f.b);
        // (r > 0) - (r < 0) turns any result into -1, 0 or 1, so the check does not need lstrcmpi
        // to return exactly ±1.
        EXPECT_EQ((r > 0) - (r < 0), f.vorzeichen) << f.a << " / " << f.b;
        int g = lstrcmpi(f.b, f.a);
        EXPECT_EQ((g > 0) - (g < 0), -f.vorzeichen) << f.b << " / " << f.a;
    }
}

// Each number is looked up three ways. The count returned by LoadString must equal the byte length
// of the Windows-1252 text, not of the UTF-8 source; the two differ by one byte for each umlaut or
// ß. The buffer contents must match, and LadeText must give the same text without a length limit.
TEST(StringTabelle, JederTextDerBibliothekenLaedtMitUmlautenAlsWindows1252) {
    struct Fall {
        UINT nummer;
        const char* utf8;
    };
    // Every text the libraries load by number.
    const Fall faelle[] = {
        {7106, "Eingabe-Prüfung"},
        {7606, "Eingabe-Format:\n\nVorzeichen (optional)\nZiffern"},
        {7607, "Wert ist nicht im Bereich zwischen\n\n%d und %d"},
        {7608, "Wert ist nicht im Bereich zwischen\n\n%3.2lf und %3.2lf"},
        {7609, "Eingabe-Format:\n\nVorzeichen (optional)\nVorkomma-Ziffern\nKomma (optional)\n"
               "Nachkomma-Ziffern (optional)"},
        {7629, "Kein Windows Timer mehr verfügbar"},
        {7630, "Ungültiges Argument in Funktion %s"},
        {7631, "Kein Fehler"},
        {7632, "unbekannte Ursache"},
        {7633, "Eingabefehler"},
        {7634, "unbekanntes Zeichen"},
        {7635, ") erwartet, Funktion"},
        {7636, ") erwartet"},
        {7637, "keine Fortsetzung nach ("},
        {7638, "Division durch 0"},
        {7639, "Überlauf"},
        {7640, "negativer, nicht ganzzahliger Exponent"},
        {7641, "zu große/kleine Zahl in der Eingabe"},
        {7642, "Name nicht definiert"},
        {7643, "Eingabefehler Funktionsdefinition"},
        {7644, "keine Variable"},
        {7645, "Ungültiges Argument in Potenz-Funktion (^) "},
        {7182, "unbenannt"},
        {7610, "Bereich 1"},
        {7611, "Ohne Sonnenschutzvorrichtungen"},
        {7612, "Randbedingungen nach DIN 4108-3"},
        {7613, "Wärmeschutzverglasung"},
        {7614, "gedeckter Anstrich"},
        {7615, "heller Anstrich"},
        {7616, "Erdberührtes Bauteil"},
        {7617, "Das Projektbauteil \"%s\" muss vom Typ \"Erdberührtes Bauteil\" sein! Ändern Sie "
               "den Typ des Bauteils."},
        {7618, "Standardprojekt"},
        {7619, "Erdgas"},
        {7620, "zentral"},
        {7621, "keine"},
        {7622, "Variante %d"},
        {7623, "außen"},
        {7624, "innen"},
        {7625, "Probleme mit Windows-Resourcen\nBitte schließen Sie andere Anwendungen und\n"
               "versuchen Sie es danach erneut"},
        {7626, "Sättigungsdampfdruck / Temperatur"},
        {7627, "Temperatur"},
        {7628, "Dampfdruck"},
        {7087, "Fenster"},
        {7144, "Gebäudetrennwand"},
        {7242, "Fassade"},
        {7307, "Hüllfläche"},
        {7244, "Bodenplatte auf Erdreich"},
        {7245, "Aufgeständerte Bodenplatte"},
        {7246, "Beheizter Keller"},
        {7247, "Unbeheizter Keller"},
        {7248, "Teiweise beheizter Keller"},
        {7249, "Hüllfläche zu unbeheiztem Raum"},
        {7250, "Hüllfläche zu niedrig beheiztem Raum"},
        {7251, "Hüllfläche zu unbeheiztem Glasvorbau"},
        {7528, "Süd"},
        {7529, "Süd-Ost"},
        {7530, "Süd-West"},
        {7531, "Ost"},
        {7532, "West"},
        {7533, "Nord-West"},
        {7534, "Nord-Ost"},
        {7535, "Nord"},
        {7536, "Horizontal"},
        {7537, "Unten Außenluft"},
        {7748, "Härtefall"},
        {8063, "Bauteilaufbau"},
        {8065, "Außenluft"},
        {8066, "Außenluft (Hinterlüftet)"},
        {8067, "Außenluft nach oben"},
        {8068, "Außenluft nach unten"},
        {8069, "nicht ausgebauter Dachraum"},
        {8070, "niedrig/unbeheizter Raum"},
        {8071, "Erdreich"},
        {8072, "unbeheizter Raum"},
        {8073, "Nachbargebäude"},
    };
    for (const auto& f : faelle) {
        // 256 bytes hold every text in the list, so no case is cut and the count equals the full
        // length.
        char buf[256];
        std::string erwartet = Utf8NachAnsi(f.utf8);
        EXPECT_EQ(LoadString(nullptr, f.nummer, buf, sizeof buf), int(erwartet.size())) << f.nummer;
        EXPECT_EQ(std::string(buf), erwartet) << f.nummer;
        EXPECT_EQ(LadeText(f.nummer), erwartet) << f.nummer;
    }
}

TEST(StringTabelle, KurzerPufferSchneidetUndUnbekannteNummerIstLeer) {
    char buf[5];
    // Five bytes hold four characters and the terminating zero, so the count is 4, not the full
    // length.
    EXPECT_EQ(LoadString(nullptr, 7616, buf, sizeof buf), 4);
    EXPECT_STREQ(buf, "Erdb");
    char umlaut[7];
    // Seven bytes hold six Windows-1252 bytes, with the leading Ü taking one byte; in the UTF-8
    // source it would take two.
    LoadString(nullptr, 7639, umlaut, sizeof umlaut); // "Überlauf"
    EXPECT_EQ(std::string(umlaut), "\xDC"
                                   "berla");
    // The buffer is filled with 'x' first, so the empty result shows that LoadString wrote the
    // terminating zero for an unknown number.
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(LoadString(nullptr, 1, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(LadeText(1), "");
}

// File names cross between the file system's UTF-8 and the suite's Windows-1252 in one place:
// what Windows-1252 can hold comes in and goes out unchanged; anything else is refused.
TEST(Zeichensatz, DateinamenZwischenSystemUndProgramm) {
    struct Fall {
        const char* system; // UTF-8 as the file system has it
        bool darstellbar;
        const char* ansi;
    };
    // "Frage?.pbe" checks that a real '?' passes, although AnsiVonUnicode also returns '?' for
    // characters it cannot map. U+0081 is refused because no table entry equals it.
    const Fall faelle[] = {
        {"/home/x/Neubau Müller – Straße 5.pbe", true,
         "/home/x/Neubau M\xFCller \x96 Stra\xDF"
         "e 5.pbe"},
        {"Preis 5 €.pbe", true, "Preis 5 \x80.pbe"},
        {"Frage?.pbe", true, "Frage?.pbe"},
        {"", true, ""},
        {"Haus Ωmega.pbe", false, ""},            // Greek: not in Windows-1252
        {"Haus \xF0\x9F\x8F\xA0.pbe", false, ""}, // a house symbol
        {"Haus \xFC.pbe", false, ""},             // no UTF-8 (a Windows-1252 byte on disk)
        {"Haus \xC2\x81.pbe", false, ""},         // U+0081: no character of Windows-1252
    };
    for (const auto& f : faelle) {
        // ansi starts non-empty, so the expected empty string on refusal shows that PfadAusSystem
        // clears it.
        std::string ansi = "alt";
        EXPECT_EQ(PfadAusSystem(f.system, ansi), f.darstellbar) << f.system;
        EXPECT_EQ(ansi, f.ansi) << f.system;
        // Only accepted names are taken back: SystemPfad must reproduce the system's bytes
        // exactly.
        if (f.darstellbar) {
            EXPECT_EQ(SystemPfad(ansi), f.system);
        }
    }
    // The message names the file as far as it can, and asks for another name.
    const std::string m = PfadNichtDarstellbarText("Haus Ωmega.pbe");
    // The Greek letter shows as '?' because the message converts the name with Utf8NachAnsi, which
    // replaces instead of refusing.
    EXPECT_EQ(m, Utf8NachAnsi("Der Dateiname \"Haus ?mega.pbe\"\nenthält Zeichen, die das "
                              "Programm nicht darstellen kann.\nBitte wählen Sie einen anderen "
                              "Namen!"));
    // A folder of the environment is never refused.
    EXPECT_EQ(UmgebungsPfad("/home/jürgen"), "/home/j\xFCrgen");
}

// German causes for the common errno values; others keep the system's text with the number.
TEST(FehlerText, DeutscheTexteFuerHaeufigeUrsachen) {
    const struct {
        int fehler;
        const char* text;
    } faelle[] = {
        {ENOENT, "Die Datei oder der Ordner ist nicht vorhanden."},
        {EACCES, "Die Berechtigung für diesen Zugriff fehlt."},
        {EPERM, "Die Berechtigung für diesen Zugriff fehlt."},
        {ENOSPC, "Auf dem Datenträger ist kein Platz mehr."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ELOOP, "Der Pfad enthält eine Schleife symbolischer Verknüpfungen."},
    };
    for (const auto& f : faelle) {
        // FehlerText returns Windows-1252, so its result is converted back before it is compared
        // with the UTF-8 literals.
        EXPECT_EQ(AnsiNachUtf8(FehlerText(f.fehler)), f.text) << f.fehler;
    }
    // EDOM has no German text, so the expected result is the system description followed by the
    // number in parentheses; the test expects the conversion to leave that description unchanged.
    EXPECT_EQ(FehlerText(EDOM),
              std::string(strerrordesc_np(EDOM)) + " (" + std::to_string(EDOM) + ")");
    // A number with no errno meaning still gives a text, because FehlerText has a fallback when
    // the system has no description.
    EXPECT_FALSE(FehlerText(99999).empty());
}
