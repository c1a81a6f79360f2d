#pragma once
// Writing the installer's files without ever following a link: a file is written beside its target and
// takes the target's place in one step, with its permissions set before; a link at the target is
// replaced by the file, never written through.
#include <sys/stat.h>

#include <string>
#include <string_view>

namespace setup {

// True when the path names a regular file (not a link) whose write permission is off: it is neither
// replaced nor deleted.
bool Schreibgeschuetzt(const std::string& pfad);

// A new file beside its target, waiting to take the target's place. A folder at the target is never replaced, nor
// is a write-protected file, except in the install folder of an installation for every user, which is no one's and
// whose files are replaced whatever their permissions. Removed again unless it has taken its place. It is named as the
// program names its temporary files (files::detail::CreateTempFile), and those of the target that a process killed
// while writing left behind are removed first.
class Neue_Datei {
public:
    // Writes the content with the given permissions and, when given, the modification time of its source.
    Neue_Datei(const std::string& ziel, std::string_view inhalt, mode_t rechte, const timespec* geaendert = nullptr,
               bool schreibgeschuetzte_ersetzen = false);
    ~Neue_Datei();
    Neue_Datei(const Neue_Datei&) = delete;
    Neue_Datei& operator=(const Neue_Datei&) = delete;

    // True when the file is written completely and may take the target's place.
    bool Bereit() const { return !temp_.empty(); }
    // Puts the file in the target's place. False, and the target stays as it was, when it cannot.
    bool Einsetzen();
    // The system's error number of the step that failed (no space, file too large, permission refused); 0
    // while nothing failed.
    int Fehler() const { return fehler_; }

private:
    std::string ziel_;
    std::string temp_;
    int fehler_ = 0;
    bool schreibgeschuetzte_ersetzen_ = false;
};

// Removes what an earlier run killed while it wrote left in the folder: the program's temporary files (named with its
// mark) of a process that no longer writes. Hidden files without the mark stay, whatever they look like: a user's
// own, and those that starters and installers before the mark left.
void Verwaiste_Zwischendateien_entfernen(const std::string& ordner);

// The system's reason for an error number, as the log shows it after a failed step ("No space left on
// device").
std::string Fehlergrund(int fehler);

// Writes the content as the target with the given permissions. False when nothing was written; `fehler`, when
// given, then takes the system's error number of why. For every user a write-protected target is replaced too.
bool Datei_schreiben(const std::string& ziel, std::string_view inhalt, mode_t rechte, int* fehler = nullptr,
                     bool fuer_alle = false);

// Reads a regular file, never through a link. False when it is none or cannot be read.
bool Datei_lesen(const std::string& pfad, std::string& inhalt, struct stat& st);

// The permissions of an installed copy of a source: for every user (a system-wide installation) readable
// by all and writable by its owner only, executable when the source is; otherwise the source's own,
// writable by the user.
mode_t Rechte_der_Kopie(const struct stat& quelle, bool fuer_alle);

// Copies a regular file (never a link) onto the target, with the source's modification time, so that a
// later installation can tell whether its copy is newer; for every user a write-protected target is replaced too.
// False when nothing was copied; `fehler`, when given, then receives the system's error number of the step that
// failed.
bool Datei_kopieren(const std::string& quelle, const std::string& ziel, bool fuer_alle, int* fehler = nullptr);

}  // namespace setup
