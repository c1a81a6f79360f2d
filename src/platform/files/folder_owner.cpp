/*
 * Tells who owns a path, and keeps one folder read-only for the run. Fremder_Eigentuemer answers
 * only for a process running as root, naming a non-root owner of the path, or else of its folder
 * or the nearest existing one above. Anderer_Eigentuemer compares with the effective user instead.
 * Nur_lesen_halten stores the folder that Nur_lesen_gehalten checks.
 */
#include "folder_owner.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace files {

namespace {

std::string nur_lesen_ordner;

std::string Ordner_von(const std::string& pfad) {
    const std::filesystem::path p(pfad);
    // A bare file name lies in the current folder.
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

std::optional<unsigned> Fremd(const struct stat& st) {
    // Owned by root: no other owner.
    if (st.st_uid == 0) return std::nullopt;
    return static_cast<unsigned>(st.st_uid);
}

}  // namespace

std::optional<unsigned> Fremder_Eigentuemer(const std::string& pfad) {
    if (::geteuid() != 0 || pfad.empty()) return std::nullopt;
    struct stat st {};
    if (::stat(pfad.c_str(), &st) == 0) {
        if (const auto uid = Fremd(st)) return uid;
        // A root-owned folder decides by itself; a root-owned file falls through to its folder.
        if (S_ISDIR(st.st_mode)) return std::nullopt;
    }
    // The folder it lies in decides, or the nearest one above that exists.
    std::filesystem::path ordner = Ordner_von(pfad);
    while (::stat(ordner.c_str(), &st) != 0) {
        // Stops at the top of the path, where the parent equals the path or there is none.
        if (!ordner.has_parent_path() || ordner.parent_path() == ordner) return std::nullopt;
        ordner = ordner.parent_path();
    }
    return Fremd(st);
}

std::string Benutzername(unsigned uid) {
    const passwd* eintrag = ::getpwuid(static_cast<uid_t>(uid));
    // A uid the system cannot name, such as 1000, gives "1000".
    return eintrag != nullptr && eintrag->pw_name != nullptr ? std::string(eintrag->pw_name) : std::to_string(uid);
}

std::optional<std::string> Anderer_Eigentuemer(const std::string& pfad) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0 || st.st_uid == ::geteuid()) return std::nullopt;
    return Benutzername(static_cast<unsigned>(st.st_uid));
}

void Nur_lesen_halten(const std::string& ordner) { nur_lesen_ordner = ordner; }

bool Nur_lesen_gehalten(const std::string& pfad) {
    if (nur_lesen_ordner.empty() || pfad.empty()) return false;
    std::error_code ec;
    // Errors go into ec, so a missing path compares as not equivalent.
    if (std::filesystem::equivalent(pfad, nur_lesen_ordner, ec)) return true;
    return std::filesystem::equivalent(Ordner_von(pfad), nur_lesen_ordner, ec);
}

}  // namespace files
