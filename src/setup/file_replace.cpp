#include "file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/files/path_resolution.h"
#include "platform/files/safe_replace.h"

namespace setup {

bool Schreibgeschuetzt(const std::string& pfad) {
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && files::detail::IsWriteProtected(pfad);
}

namespace {

// 0 when nothing at the target keeps a new file from taking its place; else the error number of what does.
int Ersetzbar(const std::string& ziel, bool schreibgeschuetzte_ersetzen) {
    struct stat st {};
    if (::lstat(ziel.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    return !schreibgeschuetzte_ersetzen && Schreibgeschuetzt(ziel) ? EACCES : 0;
}

// A file that grows beyond the process's file-size limit raises a signal whose default action ends the
// program; with the signal ignored the write fails instead, and the failure is logged like any other.
void Schreibfehler_statt_Ende() {
    static const bool ignoriert = (std::signal(SIGXFSZ, SIG_IGN), true);
    (void)ignoriert;
}

// 0 when the whole content is written; else the error number of the write that failed.
int Alles_schreiben(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// The error number of a call that failed: its own, or the one already noted.
int Fehler_aus(int bisher, bool gut) { return bisher != 0 || gut ? bisher : errno; }

}  // namespace

Neue_Datei::Neue_Datei(const std::string& ziel, std::string_view inhalt, mode_t rechte, const timespec* geaendert,
                       bool schreibgeschuetzte_ersetzen)
    : ziel_(ziel), schreibgeschuetzte_ersetzen_(schreibgeschuetzte_ersetzen) {
    Schreibfehler_statt_Ende();
    if ((fehler_ = Ersetzbar(ziel, schreibgeschuetzte_ersetzen_)) != 0) return;
    std::string name;
    const int fd = files::detail::CreateTempFile(ziel, name);
    if (fd < 0) {
        fehler_ = errno;
        return;
    }
    const timespec zeiten[2] = {geaendert ? *geaendert : timespec{0, UTIME_OMIT},
                                geaendert ? *geaendert : timespec{0, UTIME_OMIT}};
    fehler_ = Alles_schreiben(fd, inhalt);
    fehler_ = Fehler_aus(fehler_, ::fchmod(fd, rechte) == 0);
    fehler_ = Fehler_aus(fehler_, ::futimens(fd, zeiten) == 0);
    fehler_ = Fehler_aus(fehler_, ::fsync(fd) == 0);
    fehler_ = Fehler_aus(fehler_, ::close(fd) == 0);
    if (fehler_ == 0)
        temp_ = name;
    else
        ::unlink(name.c_str());
}

Neue_Datei::~Neue_Datei() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool Neue_Datei::Einsetzen() {
    if (temp_.empty()) return false;
    if ((fehler_ = Ersetzbar(ziel_, schreibgeschuetzte_ersetzen_)) != 0) return false;
    // A rename replaces a link itself, never the file it points to.
    if (std::rename(temp_.c_str(), ziel_.c_str()) != 0) {
        fehler_ = errno;
        return false;
    }
    temp_.clear();
    return true;
}

std::string Fehlergrund(int fehler) {
    return fehler != 0 ? std::string(std::strerror(fehler)) : std::string("Unknown error");
}

void Verwaiste_Zwischendateien_entfernen(const std::string& ordner) { files::detail::RemoveStaleTemporaries(ordner); }

bool Datei_schreiben(const std::string& ziel, std::string_view inhalt, mode_t rechte, int* fehler, bool fuer_alle) {
    Neue_Datei neu(ziel, inhalt, rechte, nullptr, fuer_alle);
    if (neu.Einsetzen()) return true;
    if (fehler) *fehler = neu.Fehler();
    return false;
}

bool Datei_lesen(const std::string& pfad, std::string& inhalt, struct stat& st) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    bool gut = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    inhalt.clear();
    char puffer[65536];
    while (gut) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) gut = false;
        if (n <= 0) break;
        inhalt.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return gut;
}

mode_t Rechte_der_Kopie(const struct stat& quelle, bool fuer_alle) {
    if (!fuer_alle) return (quelle.st_mode & 0777) | S_IWUSR;
    return (quelle.st_mode & 0111) ? 0755 : 0644;
}

bool Datei_kopieren(const std::string& quelle, const std::string& ziel, bool fuer_alle, int* fehler) {
    std::string inhalt;
    struct stat st {};
    errno = 0;
    if (!Datei_lesen(quelle, inhalt, st)) {
        if (fehler) *fehler = errno != 0 ? errno : EINVAL;
        return false;
    }
    Neue_Datei neu(ziel, inhalt, Rechte_der_Kopie(st, fuer_alle), &st.st_mtim, fuer_alle);
    if (neu.Einsetzen()) return true;
    if (fehler) *fehler = neu.Fehler();
    return false;
}

}  // namespace setup
