#include "folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files/safe_replace.h"

namespace sys {
namespace {

// A lock file that names no process is read again after this long, in case its writer (on a file system without hard
// links) is between making and writing it.
constexpr auto kSchreibpause = std::chrono::milliseconds(100);
// A temporary file of a lock file's writer this old belongs to none that still writes.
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
// process of another computer cannot be looked at and counts as running. A file that names no process (empty, as a
// crash between making and writing it leaves one) holds nothing.
bool Verwaist(const std::string& inhalt) {
    if (const std::optional<Inhaber> i = Inhaber_von(inhalt))
        return i->rechner == Rechnername() && Startzeit(i->pid) != i->start;
    return true;
}

bool Ist_dieser(const std::string& inhalt) { return inhalt == Inhalt(Dieser_Prozess()); }

// The lock file's content, once its writer had time to write it: a file that names no process is read again after
// a moment.
std::optional<std::string> Geschrieben_lesen(const std::string& datei) {
    const std::optional<std::string> inhalt = Lesen(datei);
    if (!inhalt || Inhaber_von(*inhalt)) return inhalt;
    std::this_thread::sleep_for(kSchreibpause);
    return Lesen(datei);
}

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

// The lock file's temporary files: its name & "." & six random characters & the mark of the program's temporary
// files.
constexpr std::size_t kZufall = 6;
std::string Entwurfsmuster(const std::string& datei) {
    return datei + "." + std::string(kZufall, 'X') + std::string(files::detail::kTempFileMark);
}

// Removes the temporary files that writers of the lock file left when they ended before they had put it in place;
// files of other names stay.
void Verwaiste_Entwuerfe_entfernen(const std::string& ordner) {
    const std::string anfang = std::string(kSperrdatei) + ".";
    const std::string_view marke = files::detail::kTempFileMark;
    std::error_code ec;
    std::vector<std::string> alt;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner, ec)) {
        const std::string name = eintrag.path().filename().string();
        struct stat st {};
        if (name.size() == anfang.size() + kZufall + marke.size() && name.starts_with(anfang) && name.ends_with(marke) &&
            ::lstat(eintrag.path().c_str(), &st) == 0 &&
            S_ISREG(st.st_mode) && std::time(nullptr) - st.st_mtime > kSchreibzeit_s)
            alt.push_back(eintrag.path().string());
    }
    for (const std::string& pfad : alt) ::unlink(pfad.c_str());
}

// Makes the lock file with its whole content, so that no one sees it empty or half written: written beside it first
// and then linked under its name, which fails when there is one. Where the file system has no hard links, it is
// made and written at once. 0 when it is made; EEXIST when there is one; else the system's error number.
int Sperrdatei_anlegen(const std::string& datei, const std::string& inhalt) {
    std::string muster = Entwurfsmuster(datei);
    const int fd = ::mkostemps(muster.data(), static_cast<int>(files::detail::kTempFileMark.size()), O_CLOEXEC);
    if (fd < 0) return errno;
    const bool geschrieben = ::fchmod(fd, 0644) == 0 && Schreiben(fd, inhalt);
    int fehler = geschrieben ? 0 : errno;
    ::close(fd);
    if (geschrieben) fehler = ::link(muster.c_str(), datei.c_str()) == 0 ? 0 : errno;
    ::unlink(muster.c_str());
    if (fehler != EPERM && fehler != EOPNOTSUPP && fehler != ENOSYS) return fehler;
    // No hard links here.
    const int direkt = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (direkt < 0) return errno;
    fehler = Schreiben(direkt, inhalt) ? 0 : errno;
    ::close(direkt);
    if (fehler != 0) ::unlink(datei.c_str());
    return fehler;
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
    Verwaiste_Entwuerfe_entfernen(ordner);
    // A lock file whose process has gone is removed, once, and the hold tried again.
    for (int versuch = 0; versuch < 2; ++versuch) {
        const int fehler = Sperrdatei_anlegen(datei, Inhalt(Dieser_Prozess()));
        if (fehler == 0) {
            sperrdatei_ = datei;
            return Ergebnis::Genommen;
        }
        if (fehler != EEXIST) {
            fehler_ = fehler;
            return Ergebnis::Ungeschuetzt;
        }
        const std::optional<std::string> inhalt = Geschrieben_lesen(datei);
        if (!inhalt) continue;  // removed meanwhile
        if (Ist_dieser(*inhalt)) {
            // Left by the program this process replaced (the starter), whose hold goes on in it.
            sperrdatei_ = datei;
            return Ergebnis::Genommen;
        }
        if (!Verwaist(*inhalt)) {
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
