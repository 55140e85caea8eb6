#include "platform/kern/dateisperre.h"

#include "platform/kern/text.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

TDateiSperre::TDateiSperre(const std::string& pfad, int wartenMs) {
    const std::string name = SystemPfad(pfad);
    int fd = -1;
    do {
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        fehler_ = errno;
        return;
    }
    // flock belongs to the open file, not to the process: a second object of this program
    // waits as another program does.
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(wartenMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            break;
        }
        if (std::chrono::steady_clock::now() >= ende) {
            errno = EWOULDBLOCK;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    fehler_ = errno;
    ::close(fd);
}

TDateiSperre::~TDateiSperre() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

std::uint64_t TDateiSperre::Generation() const {
    std::uint64_t n = 0;
    if (fd_ < 0 || ::pread(fd_, &n, sizeof n, 0) != ssize_t(sizeof n)) {
        return 0;
    }
    return n;
}

bool TDateiSperre::GenerationErhoehen() {
    const std::uint64_t n = Generation() + 1;
    return fd_ >= 0 && ::pwrite(fd_, &n, sizeof n, 0) == ssize_t(sizeof n);
}

TDateiStand DateiStand(const std::string& pfad) {
    TDateiStand s;
    struct stat st {};
    if (::stat(SystemPfad(pfad).c_str(), &st) != 0) {
        return s;
    }
    s.Vorhanden = true;
    s.Groesse = std::uint64_t(st.st_size);
    s.ZeitNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.Geraet = std::uint64_t(st.st_dev);
    s.Knoten = std::uint64_t(st.st_ino);
    return s;
}

std::uint64_t SperrGeneration(const std::string& pfad) {
    const int fd = ::open(SystemPfad(pfad).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    std::uint64_t n = 0;
    if (::pread(fd, &n, sizeof n, 0) != ssize_t(sizeof n)) {
        n = 0;
    }
    ::close(fd);
    return n;
}
