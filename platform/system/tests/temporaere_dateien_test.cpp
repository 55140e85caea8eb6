// The temporary folder, unique files in it found again by their pattern, the file functions,
// free space without overflow and files dropped onto a window.
#include "platform/kern/binio.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"
#include "platform/system/dateien.h"
#include "platform/system/tests/system_umgebung.h"

#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <QDropEvent>
#include <QCoreApplication>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixture with fresh folders; the temporary folder ends up below Cache().
class Dateien : public TSystemUmgebung {};

} // namespace

TEST_F(Dateien, TemporaereDateiIstEinmaligUndWirdUeberIhrMusterGefunden) {
    char ordner[MAX_PATH];
    // The folder lies under the XDG_CACHE_HOME set by SetUp, ends in a slash and is open to its
    // owner only (0700).
    DWORD n = GetTempPath(MAX_PATH, ordner);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(std::string(ordner), Cache() + "/kolviren/temp/");
    struct stat st {};
    ASSERT_EQ(::stat(ordner, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    char klein[4];
    // Four bytes are too small, so the call returns the size needed: the path's length plus the
    // terminator.
    EXPECT_EQ(GetTempPath(sizeof klein, klein), n + 1) << "too small: the size needed";

    std::set<std::string> namen;
    // Forty names with the prefix "BT0" are made in the folder; each file is created and each name
    // is distinct.
    for (int i = 0; i < 40; ++i) {
        char pfad[MAX_PATH];
        ASSERT_NE(GetTempFileName(ordner, "BT0", 0, pfad), 0u);
        EXPECT_TRUE(DateiVorhanden(pfad));
        EXPECT_EQ(std::string(pfad).rfind(std::string(ordner) + "BT0", 0), 0u);
        namen.insert(std::filesystem::path(pfad).filename().string());
    }
    EXPECT_EQ(namen.size(), 40u);
    // Other files in the folder are not listed.
    TextAlsDatei(std::string(ordner) + "XY1234.TMP", "x");
    // A folder whose name matches the pattern too.
    std::filesystem::create_directory(std::string(ordner) + "BT0ordner");
    // Only the names of files matching the pattern come back, so neither XY1234.TMP nor the folder
    // BT0ordner is listed.
    auto gefunden = DateienSuchen((std::string(ordner) + "BT0*.*").c_str());
    EXPECT_EQ(std::set<std::string>(gefunden.begin(), gefunden.end()), namen);
    // Only the number is formed when one is given.
    char pfad[MAX_PATH];
    // A nonzero number is used as given: the first three characters of the prefix, "001A" for 0x1A
    // and ".TMP". The number is returned, and no file is created.
    EXPECT_EQ(GetTempFileName(ordner, "BT0X", 0x1A, pfad), 0x1Au);
    EXPECT_EQ(std::string(pfad), std::string(ordner) + "BT0001A.TMP");
    EXPECT_FALSE(DateiVorhanden(pfad));
}

TEST_F(Dateien, NamensmusterWieAufDemFenstersystem) {
    // Matching ignores case, and "*.*" also matches a name without a dot, so "BT0" fits "BT0*.*".
    // "?" stands for exactly one character, while "*" may stand for none.
    struct Fall {
        const char* muster;
        const char* name;
        bool passt;
    } faelle[] = {
        {"BT0*.*", "BT01A2B.TMP", true}, {"BT0*.*", "bt01a2b.tmp", true},
        {"BT0*.*", "BT0", true},         {"BT0*.*", "BT1.TMP", false},
        {"*.*", "ohne_punkt", true},     {"*.pb?", "haus.pb3", true},
        {"*.pb?", "haus.pb", false},     {"a*b*c", "axxbyyc", true},
        {"a*b*c", "axxbyy", false},      {"*", "", true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(NamePasst(f.muster, f.name), f.passt) << f.muster << " " << f.name;
    }
}

TEST_F(Dateien, KopierenUmbenennenLoeschenUndDatum) {
    std::string a = Datei("a.pbt"), b = Datei("b.pbt"), c = Datei("c.pbt");
    TextAlsDatei(a, "inhalt");
    // With TRUE the copy happens only when the target is missing, so the second copy is refused
    // and b keeps "inhalt".
    EXPECT_TRUE(CopyFile(a.c_str(), b.c_str(), TRUE));
    EXPECT_EQ(DateiAlsText(b), "inhalt");
    TextAlsDatei(a, "neu");
    EXPECT_FALSE(CopyFile(a.c_str(), b.c_str(), TRUE));
    EXPECT_EQ(DateiAlsText(b), "inhalt");
    EXPECT_TRUE(CopyFile(a.c_str(), b.c_str(), FALSE));
    EXPECT_EQ(DateiAlsText(b), "neu");
    // A missing source fails and leaves the target as it was.
    EXPECT_FALSE(CopyFile(Datei("fehlt").c_str(), b.c_str(), FALSE));
    EXPECT_EQ(DateiAlsText(b), "neu");

    // MoveFile does not replace an existing target; a moves to the free name c.
    EXPECT_FALSE(MoveFile(a.c_str(), b.c_str())) << "the target exists";
    EXPECT_TRUE(MoveFile(a.c_str(), c.c_str()));
    EXPECT_FALSE(DateiVorhanden(a.c_str()));
    // c holds "neu", three bytes. The folder has no size (-1) but counts as present.
    EXPECT_EQ(DateiGroesse(c.c_str()), 3);
    EXPECT_EQ(DateiGroesse(Datei("").c_str()), -1) << "a folder has no size";
    EXPECT_TRUE(DateiVorhanden(Datei("").c_str())) << "a folder counts as present";

    // The modification time is set and read back in seconds since the epoch; for the missing a the
    // read fails.
    ASSERT_TRUE(DateiDatumSetzen(c.c_str(), 1000000000));
    std::time_t t = 0;
    ASSERT_TRUE(DateiDatum(c.c_str(), &t));
    EXPECT_EQ(t, 1000000000);
    EXPECT_FALSE(DateiDatum(a.c_str(), &t));

    EXPECT_TRUE(DeleteFile(c.c_str()));
    // The second delete finds nothing to remove.
    EXPECT_FALSE(DeleteFile(c.c_str()));
}

TEST_F(Dateien, FreierSpeicherOhneUeberlauf) {
    // A volume of many terabytes: blocks times block size beyond 32 bits, and the product
    // itself at the edge of 64 bits.
    EXPECT_EQ(SpeicherplatzBytes(std::uint64_t(3) << 32, 4096), std::uint64_t(3) << 44);
    // (UINT64_MAX/2)·4 exceeds 64 bits; the result is held at UINT64_MAX instead of wrapping.
    EXPECT_EQ(SpeicherplatzBytes(UINT64_MAX / 2, 4), UINT64_MAX);
    EXPECT_EQ(SpeicherplatzBytes(0, 4096), 0u);

    std::uint64_t frei = 0, gesamt = 0, freiAlle = 0;
    // A path that does not exist yet is accepted, and the three sizes keep frei ≤ freiAlle ≤
    // gesamt.
    ASSERT_TRUE(GetDiskFreeSpaceEx(Datei("noch/nicht/da.pbt").c_str(), &frei, &gesamt, &freiAlle));
    EXPECT_GT(gesamt, 0u);
    EXPECT_LE(frei, freiAlle);
    EXPECT_LE(freiAlle, gesamt);
    // An empty path fails; the other output pointers may be null.
    EXPECT_FALSE(GetDiskFreeSpaceEx("", &frei, nullptr, nullptr));
}

// The file system a path needs is named by where it is mounted, also for a file that does not
// exist yet, and for one on another file system than the root's.
TEST_F(Dateien, DateisystemDesPfades) {
    // The reference is the mount point that the table lists for the test folder.
    const std::string hier = EinhaengepunktLautTabelle(Datei(""));
    ASSERT_FALSE(hier.empty());
    EXPECT_EQ(DateisystemVon(Datei("").c_str()), hier);
    // A file not yet created resolves to the same mount point, and an empty path gives an empty
    // name.
    EXPECT_EQ(DateisystemVon(Datei("noch/nicht/da.pbt").c_str()), hier);
    EXPECT_EQ(DateisystemVon(""), "");
    struct stat wurzel {};
    struct stat shm {};
    // Runs only where /dev/shm is a writable file system on another device than "/".
    if (::stat("/", &wurzel) == 0 && ::stat("/dev/shm", &shm) == 0 && shm.st_dev != wurzel.st_dev &&
        ::access("/dev/shm", W_OK) == 0) {
        std::string ordner = "/dev/shm/kvtest-XXXXXX";
        // mkdtemp replaces XXXXXX in place, hence the writable data().
        ASSERT_NE(::mkdtemp(ordner.data()), nullptr);
        TextAlsDatei(ordner + "/da.pbt", "x");
        EXPECT_EQ(DateisystemVon((ordner + "/da.pbt").c_str()), "/dev/shm");
        // A missing sub-folder on that file system also resolves to /dev/shm; the folder is
        // removed afterwards.
        EXPECT_EQ(DateisystemVon((ordner + "/neu/x.pbt").c_str()), "/dev/shm");
        std::filesystem::remove_all(ordner);
    }
}

namespace {

// A window that records what EvDropFiles receives: the paths, the drop point and whether that
// point lay in the client area.
class TAblageFenster : public TWindow {
public:
    TAblageFenster() : TWindow(nullptr, "Ablage") {
        // 300 by 200, so the point (40, 30) lies inside and (5000, 10) outside.
        Attr.W = 300;
        Attr.H = 200;
    }
    std::vector<std::string> pfade;
    LONG x = -1, y = -1;
    bool imClient = false;

protected:
    bool Find(TEreignis& e) override {
        // The table is built once; messages not in it go on to TWindow::Find.
        static const TAntworten<TAblageFenster> t =
            TAntworten<TAblageFenster>().Nachricht(WM_DROPFILES, &TAblageFenster::EvDropFiles);
        return t.Suchen(this, e) || TWindow::Find(e);
    }
    LRESULT EvDropFiles(WPARAM w, LPARAM) {
        auto drop = reinterpret_cast<HDROP>(w);
        // Index 0xFFFFFFFF asks for the number of files instead of a name.
        UINT n = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < n; ++i) {
            char buf[MAX_PATH];
            DragQueryFile(drop, i, buf, sizeof buf);
            pfade.push_back(buf);
        }
        // Returns whether the point lies in the client area. DragFinish then releases the drop
        // handle, which is not used after it.
        imClient = DragQueryPoint(drop, &x, &y);
        DragFinish(drop);
        return 0;
    }
};

} // namespace

TEST_F(Dateien, FallengelasseneDateienErreichenDasFenster) {
    TAblageFenster f;
    ASSERT_TRUE(f.Create());
    auto* w = static_cast<QWidget*>(f.GetHandle());
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(QString::fromStdString(Datei("eins.pbt"))),
                   QUrl::fromLocalFile(QString::fromStdString(Datei("zwei.pbt")))});
    auto fallen = [&] {
        // Qt hands a drop only to the widget that took the drag's entry.
        QDragEnterEvent an(QPoint(40, 30), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &an);
        QDropEvent e(QPointF(40, 30), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    fallen();
    // The window does not take drops yet, so nothing arrives.
    EXPECT_TRUE(f.pfade.empty()) << "not before the window accepts files";
    // Turns on acceptDrops on the widget; the second drop then brings both paths and the point
    // (40, 30).
    DragAcceptFiles(&f, true);
    EXPECT_TRUE(w->acceptDrops());
    fallen();
    EXPECT_EQ(f.pfade, (std::vector<std::string>{Datei("eins.pbt"), Datei("zwei.pbt")}));
    EXPECT_EQ(f.x, 40);
    EXPECT_EQ(f.y, 30);
    EXPECT_TRUE(f.imClient);
    // Delivered directly, with a point outside the client area.
    f.pfade.clear();
    // Delivers WM_DROPFILES without going through Qt; x = 5000 lies beyond the 300-pixel width.
    DateienFallenLassen(&f, {"/a/b.pbt"}, 5000, 10);
    EXPECT_EQ(f.pfade, std::vector<std::string>{"/a/b.pbt"});
    EXPECT_FALSE(f.imClient);
    // Turning acceptance off again stops delivery.
    DragAcceptFiles(&f, false);
    f.pfade.clear();
    fallen();
    EXPECT_TRUE(f.pfade.empty());
}

// A file name with umlauts: inside the suite Windows-1252, on disk UTF-8; listed, copied,
// renamed and deleted under its right name. A name Windows-1252 cannot hold is not listed.
TEST_F(Dateien, DateinamenMitUmlautenLiegenAlsUtf8AufDerPlatte) {
    namespace fs = std::filesystem;
    // Turns the UTF-8 literal into Windows-1252 bytes, the form names take inside the suite.
    const std::string ansi = Utf8NachAnsi("Neubau Müller – Straße 5");
    const std::string pfad = Datei(ansi + ".pbe");
    // A copy from a missing source fails and creates no file; AtomarSpeichern then writes the
    // three bytes.
    ASSERT_TRUE(CopyFile(Datei("gibt_es_nicht").c_str(), pfad.c_str(), FALSE) == FALSE);
    ASSERT_TRUE(AtomarSpeichern(pfad, "abc", 3));
    // On disk the name is UTF-8.
    EXPECT_TRUE(fs::exists(fs::path(Datei("")) / "Neubau Müller – Straße 5.pbe"));
    EXPECT_TRUE(DateiVorhanden(pfad.c_str()));
    EXPECT_EQ(DateiGroesse(pfad.c_str()), 3);
    std::time_t t = 0;
    EXPECT_TRUE(DateiDatum(pfad.c_str(), &t));

    // A name of the file system that Windows-1252 cannot hold is left out of the listing.
    std::ofstream(fs::path(Datei("")) / "Haus Ωmega.pbe") << "x";
    // Ω has no Windows-1252 form, so only the first file is listed, under its Windows-1252 name.
    EXPECT_EQ(DateienSuchen(Datei("*.pbe").c_str()), std::vector<std::string>{ansi + ".pbe"});

    const std::string kopie = Datei(Utf8NachAnsi("Kopie Größe.pbe"));
    // Copy and rename take Windows-1252 names and produce UTF-8 names on disk.
    EXPECT_TRUE(CopyFile(pfad.c_str(), kopie.c_str(), TRUE));
    EXPECT_TRUE(fs::exists(fs::path(Datei("")) / "Kopie Größe.pbe"));
    const std::string neu = Datei(Utf8NachAnsi("Umbenannt Ä.pbe"));
    EXPECT_TRUE(MoveFile(kopie.c_str(), neu.c_str()));
    EXPECT_TRUE(fs::exists(fs::path(Datei("")) / "Umbenannt Ä.pbe"));
    EXPECT_FALSE(DateiVorhanden(kopie.c_str()));
    EXPECT_TRUE(DeleteFile(neu.c_str()));
    EXPECT_TRUE(DeleteFile(pfad.c_str()));
    // Once deleted, the UTF-8 name is gone from the folder.
    EXPECT_FALSE(fs::exists(fs::path(Datei("")) / "Neubau Müller – Straße 5.pbe"));
}
