#pragma once
// Dates of files for the tests that tell newer shipped data from older installed data.
#include <fcntl.h>
#include <sys/stat.h>

#include <string>

// Sets a file's modification time to the given second (a link's own time, not its target's).
inline void Datum(const std::string& pfad, long sekunde) {
    const timespec zeiten[2] = {{sekunde, 0}, {sekunde, 0}};
    ::utimensat(AT_FDCWD, pfad.c_str(), zeiten, AT_SYMLINK_NOFOLLOW);
}

inline bool Ist_Link(const std::string& pfad) {
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

inline mode_t Rechte(const std::string& pfad) {
    struct stat st {};
    ::lstat(pfad.c_str(), &st);
    return st.st_mode & 07777;
}
