#include "process_start.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace sys {
namespace {

// Only calls that are safe between fork and exec follow in the child.
[[noreturn]] void Im_Kind_ausfuehren(const char* programm, const char* ordner, int fehlerkanal) {
    char* const argv[] = {const_cast<char*>(programm), nullptr};
    if (::chdir(ordner) == 0) ::execv(programm, argv);
    const int fehler = errno;
    [[maybe_unused]] const auto n = ::write(fehlerkanal, &fehler, sizeof fehler);
    ::_exit(127);
}

}  // namespace

bool Programm_starten(const std::string& programm, const std::string& arbeitsordner) {
    // A pipe that closes on a successful exec: anything read from it is the reason the start failed.
    int kanal[2];
    if (::pipe2(kanal, O_CLOEXEC) != 0) return false;
    const pid_t zwischen = ::fork();
    if (zwischen == 0) {
        // The program runs in a grandchild of its own session, so it is nobody's zombie and outlives us.
        ::close(kanal[0]);
        ::setsid();
        const pid_t enkel = ::fork();
        if (enkel == 0) Im_Kind_ausfuehren(programm.c_str(), arbeitsordner.c_str(), kanal[1]);
        if (enkel < 0) {
            const int fehler = errno;
            [[maybe_unused]] const auto n = ::write(kanal[1], &fehler, sizeof fehler);
        }
        ::_exit(0);
    }
    ::close(kanal[1]);
    bool gestartet = false;
    if (zwischen > 0) {
        int status = 0;
        while (::waitpid(zwischen, &status, 0) < 0 && errno == EINTR) {}
        int fehler = 0;
        ssize_t n;
        while ((n = ::read(kanal[0], &fehler, sizeof fehler)) < 0 && errno == EINTR) {}
        gestartet = n == 0;
    }
    ::close(kanal[0]);
    return gestartet;
}

void Programm_ausfuehren(const std::string& programm, const std::string& arbeitsordner) {
    if (::chdir(arbeitsordner.c_str()) != 0) return;
    char* const argv[] = {const_cast<char*>(programm.c_str()), nullptr};
    ::execv(programm.c_str(), argv);
}

std::string Eigenes_Programm() {
    std::error_code ec;
    const std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : programm.string();
}

std::string Eigener_Ordner() {
    const std::string programm = Eigenes_Programm();
    return programm.empty() ? std::string(".") : std::filesystem::path(programm).parent_path().string();
}

}  // namespace sys
