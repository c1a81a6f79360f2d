/*
 * Answers questions about files and folders without opening any file. It resolves stored names,
 * measures files with stat, and finds the desktop user's folders from environment variables and
 * the XDG user-dirs file. Spezial_Ordner maps the shell's folder numbers onto those folders, and
 * Nutzer_Datenordner builds on its data folder.
 */
#include "file_queries.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "path_resolution.h"

namespace files {
namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? std::string(value) : fallback;
}

// A user folder from the XDG user-dirs file (lines like XDG_DESKTOP_DIR="$HOME/Desktop"), else the
// usual folder under home.
std::string UserDir(const std::string& home, const std::string& key, const std::string& fallback) {
    std::ifstream in(EnvOr("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs");
    const std::string prefix = "XDG_" + key + "_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        // Skips lines for other keys and lines whose value does not end in a quote.
        if (line.rfind(prefix, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        // Drops the 5 characters of "$HOME": with home /home/a, "$HOME/Desktop" becomes
        // /home/a/Desktop.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value;
    }
    // Reached when the file is missing or names no such key.
    return home + "/" + fallback;
}

}  // namespace

std::string ResolveExisting(std::string_view name) { return detail::ResolvePath(name); }

std::int64_t Datei_Laenge(const std::string& path) {
    struct stat st {};
    const std::string resolved = detail::ResolvePath(path);
    // A folder or other non-regular file also gives -1.
    if (resolved.empty() || ::stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

std::string Spezial_Ordner(std::int32_t folderCode) {
    const std::string home = EnvOr("HOME", "");
    // Without HOME every number gives an empty text.
    if (home.empty()) return {};
    switch (folderCode) {
        case 0:
        case 16: return UserDir(home, "DESKTOP", "Desktop");
        case 5: return UserDir(home, "DOCUMENTS", "Documents");
        case 13: return UserDir(home, "MUSIC", "Music");
        case 14: return UserDir(home, "VIDEOS", "Videos");
        case 39: return UserDir(home, "PICTURES", "Pictures");
        case 26: return EnvOr("XDG_CONFIG_HOME", home + "/.config");
        case 28: return EnvOr("XDG_DATA_HOME", home + "/.local/share");
        case 40: return home;
        default: return {};
    }
}

std::string Nutzer_Datenordner() {
    const std::string eigener = EnvOr("WENDRASOL_HOME", "");
    if (!eigener.empty()) return eigener;
    const std::string daten = Spezial_Ordner(28);
    // With XDG_DATA_HOME unset and home /home/a this is /home/a/.local/share/Wendrasol.
    return daten.empty() ? std::string() : daten + "/Wendrasol";
}

}  // namespace files
