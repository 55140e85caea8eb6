// Facade record: defaults and texts, record form (also in the company of the placed
// components and windows that lie on it), deep copies, order, element search, the shares of
// the data sheet and data cut short.
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/tests/datensatz_hilfen.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TFassade Beispiel() {
    TFassade f;
    f.Nummer = 2;
    // The literal is split because a hex escape takes every following hex digit, and "\xfcd" would
    // swallow the 'd'.
    std::strcpy(f.Name, "S\xfc"
                        "dfassade");
    f.Art = 1;
    f.Orientierung = 0;
    f.Reserviert68[11] = 4.5;
    f.Reserviert1559 = 77;
    f.Erdreich = 5;
    std::strcpy(f.ErdreichBezeichnung, "Lehm");
    f.Elemente.Add(TTypNummer(10, 1));
    f.Elemente.Add(TTypNummer(0, 4));
    f.Elemente.Add(TTypNummer(10, 2));
    f.Texte.Add(Zeile(1, "zweite"));
    f.Texte.Add(Zeile(0, "erste"));
    return f;
}

// A facade with a placed wall (4) that holds the windows 1 and 2, as a project file lists
// them one after the other.
std::string FolgeSchreiben() {
    TBinaerSchreiber s;
    TFassade f = Beispiel();
    // This facade's Speichern is expected to return exactly 2, not just a true value.
    EXPECT_EQ(f.Speichern(s), 2);

    // The wall has number 4 and kind 0, matching the facade element (0, 4) and each window's
    // Traeger, and it lists the windows (10, 1) and (10, 2) that the facade also holds.
    TPBauteil wand;
    wand.Nummer = 4;
    wand.TypNummer = 0;
    wand.FassadenNummer = 2;
    wand.A_Brutto = 30;
    auto* linie = new TDimVolumen;
    linie->Nummer = 0;
    linie->Wert = 30;
    wand.Masse.Add(linie);
    wand.Einbauten.Add(TTypNummer(10, 1));
    wand.Einbauten.Add(TTypNummer(10, 2));
    EXPECT_TRUE(wand.Speichern(s));

    for (int n = 1; n <= 2; ++n) {
        TPFenster fenster;
        fenster.Nummer = std::int16_t(n);
        fenster.TypNummer = 0;
        fenster.FassadenNummer = 2;
        fenster.Traeger = TTypNummer(0, 4);
        EXPECT_TRUE(fenster.Speichern(s));
    }
    return s.Daten();
}

// Reads the sequence back and writes it again; false when any record failed.
bool FolgeLesen(const std::string& daten, std::string* wieder = nullptr) {
    // Records are read in the order FolgeSchreiben wrote them; any result other than 0 ends the
    // read with false, and `wieder` is then left untouched.
    TBinaerLeser l(daten);
    TBinaerSchreiber s;
    TFassade f;
    if (f.Oeffnen(l) != 0) {
        return false;
    }
    // Each record is written again right after it is read, so the caller can compare the rewritten
    // sequence byte for byte with the input.
    f.Speichern(s);
    TPBauteil wand;
    if (wand.Oeffnen(l) != 0) {
        return false;
    }
    wand.Speichern(s);
    for (int n = 0; n < 2; ++n) {
        TPFenster fenster;
        if (fenster.Oeffnen(l) != 0) {
            return false;
        }
        fenster.Speichern(s);
    }
    if (wieder) {
        *wieder = s.Daten();
    }
    // A read that leaves bytes unconsumed also counts as a failure.
    return l.AmEnde();
}

// Unlike Gespeichert, no result of Speichern is checked, so this also serves records that are only
// inspected.
std::string Form(const TFassade& f) {
    TBinaerSchreiber s;
    f.Speichern(s);
    return s.Daten();
}

// Two int16 counts precede the image: the element count, then the line count (3 and 2 for
// Beispiel).
constexpr std::size_t Kopf = 4;

} // namespace

// A default facade carries the texts and numbers below; the byte table further down proves that
// every other byte of its stored image is zero.
TEST(FassadeDatensatz, NeueFassadeHatDieVorgabenUndTexte) {
    TFassade f;
    EXPECT_EQ(f.Nummer, -1);
    EXPECT_STREQ(f.Name, "unbenannt");
    EXPECT_STREQ(f.Sonnenschutz1, "Ohne Sonnenschutzvorrichtungen");
    EXPECT_STREQ(f.Sonnenschutz2, "Ohne Sonnenschutzvorrichtungen");
    EXPECT_STREQ(f.GlasvorbauVerglasungText, "W\xe4rmeschutzverglasung");
    EXPECT_STREQ(f.GlasvorbauBodenText, "gedeckter Anstrich");
    EXPECT_STREQ(f.GlasvorbauTrennwandText, "heller Anstrich");
    EXPECT_EQ(f.Speicherbedarf(), 1875);

    // The values of the table at their offsets; zero everywhere else.
    std::string bild = Form(f).substr(Kopf);
    // Kopf is the two two-byte list counts, so a facade with empty lists stores 4 + 1563 bytes.
    ASSERT_EQ(bild.size(), 1563u);
    // breite picks how the value is read (1 byte, int16 or double); a width of 0 marks a text
    // whose textBreite bytes are only cleared, since its contents are checked by name above.
    struct Feld {
        std::size_t pos;
        std::size_t breite;
        double wert; // byte, int16 or double by width; texts are cleared unchecked (0 width)
        std::size_t textBreite = 0;
    };
    const Feld felder[] = {
        {0, 2, -1},       {2, 0, 0, 30},   {316, 8, 1.0},    {324, 8, 1.0},    {342, 8, 90.0},
        {350, 8, 0.5},    {358, 0, 0, 81}, {439, 8, 1.0},    {447, 0, 0, 81},  {528, 8, 1.0},
        {536, 8, 0.9},    {544, 8, 1.0},   {552, 8, 1.0},    {808, 1, 1},      {809, 1, 1},
        {826, 8, -1.0},   {834, 2, 1},     {836, 2, 1},      {843, 2, 4},      {895, 8, 2.0},
        {903, 8, 2.0},    {987, 8, 0.02},  {1139, 8, 0.3},   {1177, 2, 2},     {1188, 8, 0.5},
        {1196, 8, 1.0},   {1204, 8, 1.0},  {1220, 8, 30.0},  {1236, 0, 0, 81}, {1317, 8, 0.6},
        {1341, 0, 0, 81}, {1422, 8, 0.6},  {1430, 0, 0, 81}, {1511, 8, 0.4},
    };
    for (const Feld& fe : felder) {
        SCOPED_TRACE(fe.pos);
        if (fe.breite == 1) {
            EXPECT_EQ(std::uint8_t(bild[fe.pos]), std::uint8_t(fe.wert));
        } else if (fe.breite == 2) {
            EXPECT_EQ(WertBei<std::int16_t>(bild, fe.pos), std::int16_t(fe.wert));
        } else if (fe.breite == 8) {
            EXPECT_EQ(WertBei<double>(bild, fe.pos), fe.wert);
        }
        // Each checked field is zeroed after its check, e.g. {316, 8, 1.0} reads a double at 316
        // and then clears bytes 316 to 323, so the final comparison catches any non-zero byte the
        // table does not name.
        std::memset(bild.data() + fe.pos, 0, fe.breite ? fe.breite : fe.textBreite);
    }
    EXPECT_TRUE(bild == std::string(1563, '\0'));
}

TEST(FassadeDatensatz, SatzformKommtByteFuerByteZurueck) {
    const TFassade f = Beispiel();
    const std::string form = Form(f);
    // Counts, image, the entries before the lines.
    EXPECT_EQ(WertBei<std::int16_t>(form, 0), 3);
    EXPECT_EQ(WertBei<std::int16_t>(form, 2), 2);
    // The two four-byte words right after the 30-byte name at offset 2 are stored as zero even
    // when the lists are filled.
    EXPECT_EQ(WertBei<std::uint32_t>(form, Kopf + 32), 0u);
    EXPECT_EQ(WertBei<std::uint32_t>(form, Kopf + 36), 0u);
    EXPECT_EQ(WertBei<double>(form, Kopf + 68 + 88), 4.5);
    EXPECT_EQ(WertBei<std::int32_t>(form, Kopf + 1559), 77);
    // Three element entries of two int16 each and two lines of 131 bytes follow the image.
    ASSERT_EQ(form.size(), Kopf + 1563 + 3 * 4 + 2 * 131);
    EXPECT_EQ(WertBei<std::int16_t>(form, Kopf + 1563), 0); // (0, 4) first
    EXPECT_EQ(WertBei<std::int16_t>(form, Kopf + 1563 + 2), 4);
    // The text of a line starts after its two-byte number; the 12 bytes skipped are the three
    // element entries.
    EXPECT_STREQ(form.data() + Kopf + 1563 + 12 + 2, "erste");

    TFassade gelesen;
    TBinaerLeser l(form);
    ASSERT_EQ(gelesen.Oeffnen(l), 0);
    EXPECT_TRUE(Form(gelesen) == form);
    // A second read on the exhausted reader gives 1, not -1: no data at all is reported apart from
    // damage.
    EXPECT_EQ(gelesen.Oeffnen(l), 1);

    // The facade in the company of its placed component and windows.
    const std::string folge = FolgeSchreiben();
    std::string wieder;
    ASSERT_TRUE(FolgeLesen(folge, &wieder));
    EXPECT_TRUE(wieder == folge);
}

TEST(FassadeDatensatz, AbgeschnitteneDatenScheiternOhneAbsturz) {
    const std::string folge = FolgeSchreiben();
    // The cut starts at 0 bytes, where the facade's read gives 1, which FolgeLesen also treats as
    // failure.
    for (std::size_t n = 0; n < folge.size(); ++n) {
        ASSERT_FALSE(FolgeLesen(folge.substr(0, n))) << n;
    }
    const std::string form = Form(Beispiel());
    // Starting at 1 byte leaves out the empty input, which gives 1 rather than -1.
    for (std::size_t n = 1; n < form.size(); ++n) {
        // The facade starts with full lists so the checks below show that a failed read leaves
        // both lists empty rather than half filled or keeping the old entries.
        TFassade f = Beispiel();
        TBinaerLeser l(form.substr(0, n));
        ASSERT_EQ(f.Oeffnen(l), -1) << n;
        ASSERT_TRUE(f.Elemente.IsEmpty()) << n;
        ASSERT_TRUE(f.Texte.IsEmpty()) << n;
    }
    // A negative count at either position, element count or line count, is rejected as damage.
    for (std::size_t pos : {0u, 2u}) {
        std::string kaputt = form;
        const std::int16_t negativ = -1;
        std::memcpy(kaputt.data() + pos, &negativ, 2);
        TFassade f;
        TBinaerLeser l(kaputt);
        EXPECT_EQ(f.Oeffnen(l), -1) << pos;
    }
    // Texts without their zero are closed.
    std::string offen = form;
    // Filling image offset 845 with 50 bytes and offset 1430 with 81 bytes removes their zeros;
    // the reader keeps one byte less of each (49 and 80), so each text is closed inside its field.
    std::memset(offen.data() + Kopf + 845, 'x', 50);
    std::memset(offen.data() + Kopf + 1430, 'y', 81);
    TFassade f;
    TBinaerLeser l(offen);
    ASSERT_EQ(f.Oeffnen(l), 0);
    EXPECT_EQ(std::strlen(f.ErdreichBezeichnung), 49u);
    EXPECT_EQ(std::strlen(f.GlasvorbauTrennwandText), 80u);
}

TEST(FassadeDatensatz, KopienBesitzenEigeneListen) {
    TFassade quelle = Beispiel();
    // The copy is made on the heap and deleted below, so any list entry shared with the source
    // would leave the source's lines broken.
    auto* kopie = new TFassade(quelle);
    EXPECT_TRUE(Form(*kopie) == Form(quelle));
    EXPECT_NE(kopie->Texte[0], quelle.Texte[0]);
    kopie->Elemente.Add(TTypNummer(3, 3));
    delete kopie;
    EXPECT_STREQ(quelle.Texte[0]->Text, "erste");
    EXPECT_EQ(quelle.Elemente.GetItemsInContainer(), 3);

    TFassade ziel;
    ziel.Texte.Add(Zeile(5, "alt"));
    ziel.Texte.Add(Zeile(6, "alt"));
    ziel.Texte.Add(Zeile(7, "alt"));
    // The target's three old lines are dropped; afterwards its form equals the source's, not a mix
    // of both.
    ziel = quelle;
    EXPECT_TRUE(Form(ziel) == Form(quelle));
    // Self-assignment goes through a reference and must keep the lists intact.
    TFassade& selbst = ziel;
    ziel = selbst;
    EXPECT_TRUE(Form(ziel) == Form(quelle));
}

TEST(FassadeDatensatz, OrdnungSucheUndAnteile) {
    TFassade a, b;
    a.Nummer = -1;
    b.Nummer = 3;
    // Facades order by Nummer, and two facades with the same Nummer compare equal.
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    b.Nummer = -1;
    EXPECT_TRUE(a == b);
    std::int16_t gesucht = -1;
    EXPECT_TRUE(FassadeListCondFunc1(a, &gesucht));

    const TFassade f = Beispiel();
    // The element list is kept sorted as (0, 4), (10, 1), (10, 2), so GetIndex gives 0 for (0, 4),
    // 2 for (10, 2) and -1 for an absent pair.
    EXPECT_EQ(f.GetIndex(TTypNummer(0, 4)), 0);
    EXPECT_EQ(f.GetIndex(TTypNummer(10, 2)), 2);
    EXPECT_EQ(f.GetIndex(TTypNummer(10, 4)), -1);

    struct Fall {
        double A, A_Fenster;
        FensterBezugsgroessen bezug;
        double erwartet[6];
    };
    // All-zero references must give zero shares, not infinities or NaNs. In the second case, the
    // expected values for H_T[0] 8 against 80, Q_S 100 against 200 and Q_SHP 100 against 400 equal
    // a hundred times value over reference: 10, 50 and 25.
    const Fall faelle[] = {
        {0, 0, {0, 0, {0, 0}, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {40, 10, {150, 50, {80, 100}, 200, 400}, {25, 20, 10, 10, 50, 25}},
    };
    for (const Fall& fa : faelle) {
        TFassade x;
        x.A = fa.A;
        x.A_Fenster = fa.A_Fenster;
        x.H_T[0] = 8;
        x.H_T[1] = 10;
        x.Q_S = 100;
        x.Q_SHP = 100;
        FassadeStruct s;
        x.SetFassGroessen(s, fa.bezug);
        for (int i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(s[i], fa.erwartet[i]) << i;
        }
    }
}
