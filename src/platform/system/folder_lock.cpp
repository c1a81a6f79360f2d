#include "folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace sys {

Ordner_Halt::~Ordner_Halt() { Freigeben(); }

Ordner_Halt::Ordner_Halt(Ordner_Halt&& anderer) noexcept : fd_(std::exchange(anderer.fd_, -1)) {}

Ordner_Halt& Ordner_Halt::operator=(Ordner_Halt&& anderer) noexcept {
    if (this != &anderer) {
        Freigeben();
        fd_ = std::exchange(anderer.fd_, -1);
    }
    return *this;
}

bool Ordner_Halt::Nehmen(const std::string& ordner) {
    Freigeben();
    // The lock lies on the folder itself: no lock file to write, none left behind. It is not handed on to
    // programs this one starts.
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    int ergebnis;
    while ((ergebnis = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (ergebnis == 0) {
        fd_ = fd;
        return true;
    }
    const bool belegt = errno == EWOULDBLOCK;
    ::close(fd);
    return !belegt;
}

void Ordner_Halt::Freigeben() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace sys
