/*
 * Answers the installer's folder questions on a Linux desktop. It maps the shell-style
 * special-folder numbers to per-user or system folders, and picks the system places when
 * setupZustand.Systemweit is set. It turns typed text into absolute folders and tests write access
 * at the nearest folder that exists. Docu_Folder_find builds on GetSpecialFolder, and
 * Ordner_beschreibbar builds on Schreibhindernis.
 */
#include "installer_folders.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/files/file_queries.h"
#include "platform/files/path_resolution.h"
#include "platform/files/shipped_files.h"

namespace setup {
namespace {

// The first folder of XDG_DATA_DIRS, where menu entries for every user belong.
std::string System_Datenordner() {
    const char* ordner = std::getenv("XDG_DATA_DIRS");
    const std::string liste = ordner ? ordner : "";
    // Only the text before the first ':' counts, so "/usr/share:/usr/local/share" gives
    // "/usr/share"; an unset or empty list, or one starting with ':', falls back to
    // "/usr/local/share".
    const std::string erster = liste.substr(0, liste.find(':'));
    return erster.empty() ? std::string("/usr/local/share") : erster;
}

}  // namespace

std::string GetSpecialFolder(std::int32_t CSIDL) {
    const std::string daten = files::Spezial_Ordner(28);
    switch (CSIDL) {
        case kMenueOrdner:
            if (setupZustand.Systemweit) return System_Datenordner() + "/applications";
            return daten.empty() ? std::string() : daten + "/applications";
        case kDesktopOrdner: return files::Spezial_Ordner(0);
        case kProgrammOrdner: return setupZustand.Systemweit ? std::string("/opt") : daten;
        case kDokumentOrdner: return files::Spezial_Ordner(5);
        default: return {};
    }
}

std::string Docu_Folder_find(std::int16_t art) {
    std::string D = GetSpecialFolder(kDokumentOrdner);
    // P is cut from the documents folder before the program-folder fallback, so it stays "" when
    // that folder is unknown or shorter than 10 characters; "/home/a/Documents" gives "/home/a".
    const std::string P = D.size() < 10 ? std::string() : D.substr(0, D.size() - 10);
    if (D.empty()) D = GetSpecialFolder(kProgrammOrdner);
    if (art == 1) return D;
    if (art == 2) return P;
    return {};
}

std::string Absoluter_Ordner(const std::string& text) {
    if (text.empty()) return {};
    std::string ordner = text;
    const std::string home = files::Spezial_Ordner(40);
    // Only "~" alone or "~/..." is expanded: "~/proj/" with home "/home/a" becomes
    // "/home/a/proj/", then "/home/a/proj" once the trailing slash is dropped; "~other" stays as
    // typed.
    if (!home.empty() && (ordner == "~" || ordner.starts_with("~/"))) ordner = home + ordner.substr(1);
    std::error_code ec;
    std::string pfad = std::filesystem::absolute(ordner, ec).lexically_normal().string();
    if (ec) return ordner;
    while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
    return pfad;
}

int Schreibhindernis(const std::string& ordner, std::string* geprueft) {
    if (ordner.empty()) return ENOENT;
    std::error_code ec;
    std::filesystem::path pfad = std::filesystem::absolute(ordner, ec);
    // Climbs to the nearest existing ancestor and stops at the root, whose parent is itself; for
    // "/opt/neu/app" under an existing "/opt", "/opt" is tested and written to geprueft.
    while (!std::filesystem::exists(pfad, ec) && pfad.has_parent_path() && pfad.parent_path() != pfad)
        pfad = pfad.parent_path();
    if (geprueft) *geprueft = pfad.string();
    if (!std::filesystem::is_directory(pfad, ec)) return ENOTDIR;
    return ::access(pfad.c_str(), W_OK) == 0 ? 0 : errno;
}

bool Ordner_beschreibbar(const std::string& ordner) { return Schreibhindernis(ordner) == 0; }

std::string System_Name() {
    struct utsname u {};
    const std::string bits = std::to_string(sizeof(void*) * 8) + " bit";
    // When uname fails only the word size remains, such as "64 bit".
    if (::uname(&u) != 0) return bits;
    return std::string(u.sysname) + " " + u.release + " - " + bits;
}

Setup_Quelle Setup_Quelle_finden(const std::string& programm_ordner) {
    return {files::Lieferordner(programm_ordner), files::detail::JoinFolder(programm_ordner, kProgrammdatei),
            files::detail::JoinFolder(programm_ordner, kStarterdatei)};
}

}  // namespace setup
