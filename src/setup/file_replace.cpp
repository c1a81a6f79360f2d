#include "file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/files/path_resolution.h"

namespace setup {

bool Schreibgeschuetzt(const std::string& pfad) {
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && files::detail::IsWriteProtected(pfad);
}

namespace {

// True when nothing at the target keeps a new file from taking its place.
bool Ersetzbar(const std::string& ziel) {
    struct stat st {};
    if (::lstat(ziel.c_str(), &st) != 0) return errno == ENOENT;
    return !S_ISDIR(st.st_mode) && !Schreibgeschuetzt(ziel);
}

// A file that grows beyond the process's file-size limit raises a signal whose default action ends the
// program; with the signal ignored the write fails instead, and the failure is logged like any other.
void Schreibfehler_statt_Ende() {
    static const bool ignoriert = (std::signal(SIGXFSZ, SIG_IGN), true);
    (void)ignoriert;
}

bool Alles_schreiben(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

Neue_Datei::Neue_Datei(const std::string& ziel, std::string_view inhalt, mode_t rechte, const timespec* geaendert)
    : ziel_(ziel) {
    Schreibfehler_statt_Ende();
    if (!Ersetzbar(ziel)) return;
    const std::filesystem::path pfad(ziel);
    const std::string ordner = pfad.has_parent_path() ? pfad.parent_path().string() : ".";
    std::string muster = ordner + "/." + pfad.filename().string() + ".XXXXXX";
    std::vector<char> name(muster.begin(), muster.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return;
    const timespec zeiten[2] = {geaendert ? *geaendert : timespec{0, UTIME_OMIT},
                                geaendert ? *geaendert : timespec{0, UTIME_OMIT}};
    bool gut = Alles_schreiben(fd, inhalt) && ::fchmod(fd, rechte) == 0 && ::futimens(fd, zeiten) == 0 &&
               ::fsync(fd) == 0;
    gut = ::close(fd) == 0 && gut;
    if (gut)
        temp_ = name.data();
    else
        ::unlink(name.data());
}

Neue_Datei::~Neue_Datei() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool Neue_Datei::Einsetzen() {
    // A rename replaces a link itself, never the file it points to.
    if (temp_.empty() || !Ersetzbar(ziel_) || std::rename(temp_.c_str(), ziel_.c_str()) != 0) return false;
    temp_.clear();
    return true;
}

bool Datei_schreiben(const std::string& ziel, std::string_view inhalt, mode_t rechte) {
    return Neue_Datei(ziel, inhalt, rechte).Einsetzen();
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

bool Datei_kopieren(const std::string& quelle, const std::string& ziel, bool fuer_alle) {
    std::string inhalt;
    struct stat st {};
    if (!Datei_lesen(quelle, inhalt, st)) return false;
    return Neue_Datei(ziel, inhalt, Rechte_der_Kopie(st, fuer_alle), &st.st_mtim).Einsetzen();
}

}  // namespace setup
