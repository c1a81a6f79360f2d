/*
 * Turns stored names into paths of this file system. ResolvePath replaces "\" with "/" and walks
 * the path part by part. A part is kept when it exists as written. Otherwise FindEntry scans the
 * folder for an entry that matches it without regard to case. After the first part with no match,
 * the rest is kept as given. The remaining helpers join names and test file kinds and write
 * protection with stat and access.
 */
#include "path_resolution.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "folder_owner.h"

namespace files::detail {
namespace {

// Case folding for comparing names: ASCII letters and the accented capitals of Latin-1 (as UTF-8).
std::string Folded(std::string_view name) {
    std::string out(name);
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        // ASCII capitals become lower case by adding 32, so "A" (0x41) becomes "a" (0x61).
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 32);
            ++i;
        }
    }
    return out;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of a folder whose name equals the wanted one without regard to case; the first in
// sorted order when several do. Empty when there is none.
std::string FindEntry(const std::string& folder, std::string_view wanted) {
    // An empty folder means the current one.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    const std::string key = Folded(wanted);
    std::vector<std::string> matches;
    while (const dirent* entry = ::readdir(dir)) {
        if (Folded(entry->d_name) == key) matches.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    if (matches.empty()) return {};
    // Byte order decides between several matches, so "Data" wins over "data" because capitals sort
    // first.
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

bool IsBareName(std::string_view name) { return name.find_first_of("\\/") == std::string_view::npos; }

std::string JoinFolder(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    if (folder.back() == '/' || folder.back() == '\\') return folder + std::string(name);
    return folder + "/" + std::string(name);
}

std::string ResolvePath(std::string_view name) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty()) return path;

    // A leading "/" is kept so an absolute name stays absolute.
    std::string result = path.front() == '/' ? "/" : "";
    bool matching = true;
    std::size_t start = 0;
    // The loop runs up to the end of the string so that the last part is handled. Empty parts from
    // "//" or a trailing "/" are skipped.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;

        std::string candidate = JoinFolder(result, part);
        // "." and ".." are kept literally, and a part that exists exactly as written is never
        // searched for.
        if (matching && part != "." && part != ".." && !Exists(candidate)) {
            const std::string found = FindEntry(result, part);
            if (found.empty()) matching = false;
            else candidate = JoinFolder(result, found);
        }
        result = candidate;
    }
    return result;
}

bool IsWriteProtected(const std::string& path) {
    struct stat st {};
    // A file counts as protected when no write bit is set, or when this process may not write it.
    if (::stat(path.c_str(), &st) == 0 &&
        ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0))
        return true;
    // These checks also run when stat fails, so a path that does not exist yet can still be
    // protected.
    return Fremder_Eigentuemer(path).has_value() || Nur_lesen_gehalten(path);
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace files::detail
