#include "folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace sys {
namespace {

// A lock file that names no process is taken as held while it is this young: its writer is still writing.
constexpr std::time_t kSchreibzeit_s = 10;

// The process a lock file names: on which computer, its id and when it started (so that a later process with
// the same id is not taken for it).
struct Inhaber {
    std::string rechner;
    long pid = 0;
    unsigned long long start = 0;
};

std::string Rechnername() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// When a process of this computer started, in clock ticks since boot; 0 when there is no such process.
unsigned long long Startzeit(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string zeile;
    std::getline(in, zeile);
    // The name in parentheses may hold blanks; the fields after it are counted from the third.
    const std::size_t klammer = zeile.rfind(')');
    if (klammer == std::string::npos) return 0;
    std::istringstream felder(zeile.substr(klammer + 1));
    std::string feld;
    for (int nr = 3; nr <= 22; ++nr)
        if (!(felder >> feld)) return 0;
    try {
        return std::stoull(feld);
    } catch (...) {
        return 0;
    }
}

Inhaber Dieser_Prozess() { return {Rechnername(), static_cast<long>(::getpid()), Startzeit(::getpid())}; }

std::string Inhalt(const Inhaber& i) {
    return "Wendrasol " + std::to_string(i.pid) + " " + std::to_string(i.start) + " " + i.rechner + "\n";
}

std::optional<std::string> Lesen(const std::string& datei) {
    std::ifstream in(datei, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<Inhaber> Inhaber_von(const std::string& inhalt) {
    std::istringstream felder(inhalt);
    std::string wort;
    Inhaber i;
    if (!(felder >> wort >> i.pid >> i.start >> i.rechner) || wort != "Wendrasol" || i.pid <= 0) return std::nullopt;
    return i;
}

// Whether a lock file's process has ended: one of this computer whose id names no process or a later one. A
// process of another computer cannot be looked at and counts as running.
bool Verwaist(const std::string& datei, const std::string& inhalt) {
    if (const std::optional<Inhaber> i = Inhaber_von(inhalt))
        return i->rechner == Rechnername() && Startzeit(i->pid) != i->start;
    struct stat st {};
    return ::stat(datei.c_str(), &st) == 0 && std::time(nullptr) - st.st_mtime > kSchreibzeit_s;
}

bool Ist_dieser(const std::string& inhalt) { return inhalt == Inhalt(Dieser_Prozess()); }

// Writes the whole text; false with errno set when it could not. A write beyond the process's file-size limit
// fails (its signal ignored) instead of ending the program.
bool Schreiben(int fd, const std::string& text) {
    std::signal(SIGXFSZ, SIG_IGN);
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

}  // namespace

Ordner_Halt::~Ordner_Halt() { Freigeben(); }

Ordner_Halt::Ordner_Halt(Ordner_Halt&& anderer) noexcept
    : fd_(std::exchange(anderer.fd_, -1)),
      sperrdatei_(std::move(anderer.sperrdatei_)),
      fehler_(anderer.fehler_),
      inhaber_(std::move(anderer.inhaber_)) {
    anderer.sperrdatei_.clear();
}

Ordner_Halt& Ordner_Halt::operator=(Ordner_Halt&& anderer) noexcept {
    if (this != &anderer) {
        Freigeben();
        fd_ = std::exchange(anderer.fd_, -1);
        sperrdatei_ = std::exchange(anderer.sperrdatei_, std::string());
        fehler_ = anderer.fehler_;
        inhaber_ = std::move(anderer.inhaber_);
    }
    return *this;
}

Ordner_Halt::Ergebnis Ordner_Halt::Nehmen(const std::string& ordner) {
    Freigeben();
    fehler_ = 0;
    inhaber_.reset();
    // The lock lies on the folder itself: no lock file to write, none left behind. It is not handed on to
    // programs this one starts.
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        int ergebnis;
        while ((ergebnis = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
        if (ergebnis == 0) {
            fd_ = fd;
            return Ergebnis::Genommen;
        }
        const int fehler = errno;
        ::close(fd);
        if (fehler == EWOULDBLOCK) return Ergebnis::Belegt;
    }
    // No lock from the file system (ENOLCK, EOPNOTSUPP): a folder it cannot hold is not free.
    return Sperrdatei_nehmen(ordner);
}

Ordner_Halt::Ergebnis Ordner_Halt::Sperrdatei_nehmen(const std::string& ordner) {
    const std::string datei = ordner + "/" + kSperrdatei;
    // A lock file whose process has gone is removed, once, and the hold tried again.
    for (int versuch = 0; versuch < 2; ++versuch) {
        const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const bool geschrieben = Schreiben(fd, Inhalt(Dieser_Prozess()));
            const int fehler = errno;
            ::close(fd);
            if (geschrieben) {
                sperrdatei_ = datei;
                return Ergebnis::Genommen;
            }
            ::unlink(datei.c_str());
            fehler_ = fehler;
            return Ergebnis::Ungeschuetzt;
        }
        if (errno != EEXIST) {
            fehler_ = errno;
            return Ergebnis::Ungeschuetzt;
        }
        const std::optional<std::string> inhalt = Lesen(datei);
        if (!inhalt) continue;  // removed meanwhile
        if (Ist_dieser(*inhalt)) {
            // Left by the program this process replaced (the starter), whose hold goes on in it.
            sperrdatei_ = datei;
            return Ergebnis::Genommen;
        }
        if (!Verwaist(datei, *inhalt)) {
            if (const auto i = Inhaber_von(*inhalt))
                inhaber_ = Sperrinhaber{datei, i->rechner, i->pid, i->rechner != Rechnername()};
            return Ergebnis::Belegt;
        }
        // Removed only while it is still the one read, not one another start has written meanwhile.
        if (Lesen(datei) == inhalt) ::unlink(datei.c_str());
    }
    return Ergebnis::Belegt;
}

void Ordner_Halt::Freigeben() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!sperrdatei_.empty()) {
        const std::optional<std::string> inhalt = Lesen(sperrdatei_);
        if (inhalt && Ist_dieser(*inhalt)) ::unlink(sperrdatei_.c_str());
    }
    sperrdatei_.clear();
}

}  // namespace sys
