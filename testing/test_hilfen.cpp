/*
 * Test helpers: a temporary folder that removes itself, a message-box hook that records boxes and
 * answers from a script, the strictness switch for unexpected boxes and dialogs, whole-file
 * reading and writing, and a mount-point lookup. TMessageBoxProtokoll installs its hook in the
 * constructor and puts the previous one back in the destructor, so nested instances must end in
 * reverse order of creation. Strictness is process-wide state, read once from KV_MELDUNGEN_STRENG
 * and changed by UnerwarteteMeldungenScheitern.
 */
#include "testing/test_hilfen.h"
#include "testing/unerwartete_meldung.h"

#include "main/resources/viruzo_texte.h"
#include "platform/kern/text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TTestVerzeichnis::TTestVerzeichnis() {
    std::string muster = (std::filesystem::temp_directory_path() / "kvtest.XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so muster names the created folder
    // afterwards.
    if (!mkdtemp(muster.data())) {
        throw std::runtime_error("kein temporäres Verzeichnis");
    }
    pfad_ = muster;
}

TTestVerzeichnis::~TTestVerzeichnis() {
    // Errors land in ec and are ignored, so the destructor does not throw.
    std::error_code ec;
    // Read-only folders made by a test must be writable again to be removed.
    for (auto& e : std::filesystem::recursive_directory_iterator(pfad_, ec)) {
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(pfad_, ec);
}

TMessageBoxProtokoll::TMessageBoxProtokoll(std::deque<int> antworten)
    : antworten_(std::move(antworten)) {
    // The hook captures this and stays installed until the destructor replaces it.
    vorher_ = SetMessageBoxHaken([this](const TMessageBoxAufruf& a) {
        aufrufe_.push_back(a);
        if (!antworten_.empty()) {
            int r = antworten_.front();
            antworten_.pop_front();
            return r;
        }
        return MessageBoxStandardAntwort(a.type);
    });
}

TMessageBoxProtokoll::TMessageBoxProtokoll(std::deque<int> antworten,
                                           std::function<void(std::size_t)> dazwischen)
    : antworten_(std::move(antworten)) {
    vorher_ = SetMessageBoxHaken([this, dazwischen](const TMessageBoxAufruf& a) {
        aufrufe_.push_back(a);
        if (dazwischen) {
            // The index of the box just recorded, 0 for the first.
            dazwischen(aufrufe_.size() - 1);
        }
        if (!antworten_.empty()) {
            int r = antworten_.front();
            antworten_.pop_front();
            return r;
        }
        return MessageBoxStandardAntwort(a.type);
    });
}

TMessageBoxProtokoll::~TMessageBoxProtokoll() {
    SetMessageBoxHaken(std::move(vorher_));
}

namespace {

bool& Streng() {
    static bool streng = [] {
        const char* e = std::getenv("KV_MELDUNGEN_STRENG");
        // Strict unless the variable is exactly "0"; "false" still means strict.
        return !(e && std::string(e) == "0");
    }();
    return streng;
}

} // namespace

bool UnerwarteteMeldungenScheitern(bool an) {
    // The old setting is returned so a test can restore it.
    const bool vorher = Streng();
    Streng() = an;
    return vorher;
}

bool UnerwarteteMeldungenScheitern() {
    return Streng();
}

int UnerwarteteMeldung(const TMessageBoxAufruf& a) {
    const std::string zeile =
        "Unerwartete Meldung „" + AnsiNachUtf8(a.caption) + "“: " + AnsiNachUtf8(a.text);
    std::fprintf(stderr, "%s\n", zeile.c_str());
    if (Streng()) {
        ADD_FAILURE() << zeile;
    }
    // The box still gets its default answer, so the code under test goes on.
    return MessageBoxStandardAntwort(a.type);
}

void UnerwarteterDialog(const std::string& caption) {
    const std::string zeile = "Unerwarteter Dialog „" + AnsiNachUtf8(caption) + "“";
    std::fprintf(stderr, "%s\n", zeile.c_str());
    if (Streng()) {
        ADD_FAILURE() << zeile;
    }
}

std::string DateiAlsText(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void TextAlsDatei(const std::string& pfad, const std::string& inhalt) {
    std::ofstream f(pfad, std::ios::binary);
    f << inhalt;
}

void StandardTexteRegistrieren() {
    ViruzoTexteRegistrieren();
}

std::string EinhaengepunktLautTabelle(const std::string& pfad) {
    std::error_code f;
    const std::string voll = std::filesystem::weakly_canonical(pfad, f).string();
    std::ifstream tabelle("/proc/self/mountinfo");
    std::string bester;
    for (std::string zeile; std::getline(tabelle, zeile);) {
        // Fields: id, parent, device, root, mount point, ...; blanks in names as \040.
        std::istringstream felder(zeile);
        std::string ort;
        // The fifth field is the mount point; a shorter line leaves its last field read.
        for (int i = 0; i < 5 && felder >> ort; ++i) {
        }
        for (std::size_t p = ort.find("\\040"); p != std::string::npos;
             p = ort.find("\\040", p + 1)) {
            ort.replace(p, 4, " ");
        }
        // The match must end at a separator, so "/mnt/ab" is not inside "/mnt/a"; with >= a later
        // entry of equal length wins.
        const bool enthaelt = ort == "/" || voll == ort ||
                              (voll.size() > ort.size() && voll.compare(0, ort.size(), ort) == 0 &&
                               voll[ort.size()] == '/');
        if (enthaelt && ort.size() >= bester.size()) {
            bester = ort;
        }
    }
    return bester;
}
