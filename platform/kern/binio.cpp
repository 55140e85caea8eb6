#include "platform/kern/binio.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

bool DateiInhaltLesen(const std::string& pfad, std::string& inhalt) {
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) {
        return false;
    }
    std::string s;
    char puffer[65536];
    std::size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) {
        s.append(puffer, n);
    }
    bool gut = !std::ferror(f);
    std::fclose(f);
    if (gut) {
        inhalt = std::move(s);
    }
    return gut;
}

bool TBinaerLeser::DateiLesen(const std::string& pfad) {
    std::string s;
    if (!DateiInhaltLesen(pfad, s)) {
        return false;
    }
    daten_ = std::move(s);
    pos_ = 0;
    fehler_ = false;
    return true;
}

bool TBinaerSchreiber::Speichern(const std::string& pfad) const {
    return AtomarSpeichern(pfad, daten_.data(), daten_.size());
}

bool AtomarSpeichern(const std::string& pfad, const void* daten, std::size_t n) {
    namespace fs = std::filesystem;
    fs::path ziel(pfad);
    fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    std::string muster = (ordner / ("." + ziel.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(muster.data());
    if (fd < 0) {
        return false;
    }
    // Keep the permissions of an existing target; a new file gets the usual 0666 & ~umask.
    struct stat st {};
    if (::stat(pfad.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        mode_t maske = ::umask(0);
        ::umask(maske);
        ::fchmod(fd, 0666 & ~maske);
    }
    const char* p = static_cast<const char*>(daten);
    std::size_t rest = n;
    bool gut = true;
    while (rest > 0) {
        ssize_t w = ::write(fd, p, rest);
        if (w < 0 && errno == EINTR) {
            continue;
        }
        if (w <= 0) {
            gut = false;
            break;
        }
        p += w;
        rest -= std::size_t(w);
    }
    if (gut && ::fsync(fd) != 0) {
        gut = false;
    }
    if (::close(fd) != 0) {
        gut = false;
    }
    if (gut && std::rename(muster.c_str(), pfad.c_str()) != 0) {
        gut = false;
    }
    if (!gut) {
        ::unlink(muster.c_str());
    }
    return gut;
}
