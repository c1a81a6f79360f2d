#include "safe_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "path_resolution.h"
#include "shipped_files.h"

namespace files::detail {
namespace {

// A target that is a symbolic link is written where the link points, so the link stays.
std::string RealTarget(const std::string& target) {
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        auto real = std::filesystem::weakly_canonical(target, ec);
        if (!ec) return real.string();
    }
    return target;
}

// A file that grows beyond the process's file-size limit raises a signal whose default action ends the
// program; with the signal ignored the write fails instead, and the failure is reported like any other.
void FailWritesInsteadOfEnding() {
    static const bool ignored = (std::signal(SIGXFSZ, SIG_IGN), true);
    (void)ignored;
}

// Temporary files are named "." & target & "." & process number & "." & six random characters & the mark.
std::string TempPrefix(const std::string& fileName) { return "." + fileName + "."; }

// The process number of a temporary file's name when it is one of a target of that name ("" for any target);
// 0 when the name is no temporary file's.
long TempFileProcess(const std::string& name, const std::string& fileName) {
    if (name.size() < 2 + kTempFileMark.size() || name[0] != '.' || !name.ends_with(kTempFileMark)) return 0;
    const std::string core = name.substr(0, name.size() - kTempFileMark.size());
    const std::size_t random = core.rfind('.');
    if (random == std::string::npos || core.size() - random - 1 != 6) return 0;
    const std::size_t number = core.rfind('.', random - 1);
    if (number == std::string::npos || number == 0 || number + 1 == random) return 0;
    const std::string digits = core.substr(number + 1, random - number - 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) return 0;
    if (!fileName.empty() && core.compare(0, number + 1, TempPrefix(fileName)) != 0) return 0;
    return std::strtol(digits.c_str(), nullptr, 10);
}

// The names of the temporary files this process is writing at the moment. Never destroyed: files still open when the
// program ends are written by the file table's own end, after this would have gone.
std::set<std::string>& OwnTemporaries() {
    static auto* const names = new std::set<std::string>;
    return *names;
}

// The programs that write temporary files named so: the program, its starter and the installer.
bool OneOfOurPrograms(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    if (name == "Wendrasol" || name == kStarterdatei || name == "setup") return true;
    // Or the very program this process runs (a copy under another name, a test).
    struct stat own {}, other {};
    return ::stat("/proc/self/exe", &own) == 0 &&
           ::stat(("/proc/" + std::to_string(pid) + "/exe").c_str(), &other) == 0 && own.st_dev == other.st_dev &&
           own.st_ino == other.st_ino;
}

// Whether the process `pid` may still write: it runs, is no zombie (ended, its parent not yet told) and is one of the
// programs that write such files, not a later process that took the number of one that ended. A process the system
// does not show counts as writing.
bool StillWriting(long pid) {
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return true;
    // The state follows the name in parentheses, which may hold blanks and parentheses itself.
    const std::size_t name_end = line.rfind(')');
    if (name_end == std::string::npos || name_end + 2 >= line.size()) return true;
    const char state = line[name_end + 2];
    if (state == 'Z' || state == 'X' || state == 'x') return false;
    return OneOfOurPrograms(pid);
}

// Whether a temporary file named with the process number `pid` was left by a process that no longer writes it: one
// that no longer runs, or one that ran with this process's own number before (a program started again in a process
// namespace of its own takes the same number each time) when this process is not writing it.
bool LeftBehind(long pid, const std::string& name) {
    if (pid == ::getpid()) return !OwnTemporaries().contains(name);
    return !StillWriting(pid);
}

mode_t ModeForNewFile() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

int CreateTempFile(const std::string& target, std::string& path) {
    const std::filesystem::path targetPath(target);
    const std::string folder = targetPath.has_parent_path() ? targetPath.parent_path().string() : ".";
    const std::string fileName = targetPath.filename().string();
    RemoveStaleTemporaries(folder, fileName);
    std::string pattern =
        folder + "/" + TempPrefix(fileName) + std::to_string(::getpid()) + ".XXXXXX" + std::string(kTempFileMark);
    const int fd = ::mkostemps(pattern.data(), static_cast<int>(kTempFileMark.size()), O_CLOEXEC);
    if (fd >= 0) path = pattern;
    return fd;
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& fileName) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const long pid = TempFileProcess(entry->d_name, fileName);
        if (pid > 0 && LeftBehind(pid, entry->d_name)) stale.push_back(folder + "/" + entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& path : stale) ::unlink(path.c_str());
}

TempFile::TempFile(const std::string& target) : target_(RealTarget(target)) {
    FailWritesInsteadOfEnding();
    fd_ = CreateTempFile(target_, tempPath_);
    if (fd_ >= 0) {
        OwnTemporaries().insert(std::filesystem::path(tempPath_).filename().string());
    } else {
        error_ = errno;
    }
}

TempFile::~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (tempPath_.empty()) return;
    ::unlink(tempPath_.c_str());
    OwnTemporaries().erase(std::filesystem::path(tempPath_).filename().string());
}

void TempFile::Fail(int error) {
    if (!failed_ && error_ == 0) error_ = error;
    failed_ = true;
}

void TempFile::Append(std::string_view bytes) {
    if (fd_ < 0) { failed_ = true; return; }
    while (!bytes.empty() && !failed_) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail(errno);
        else if (n == 0) Fail(ENOSPC);  // the disk takes no more bytes
        else bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool TempFile::Commit() {
    if (fd_ < 0 || failed_) return false;
    if (IsWriteProtected(target_)) {
        Fail(EACCES);
        return false;
    }
    struct stat st {};
    const mode_t mode = ::stat(target_.c_str(), &st) == 0 ? (st.st_mode & 07777) : ModeForNewFile();
    if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0) Fail(errno);
    if (::close(fd_) != 0) Fail(errno);
    fd_ = -1;
    if (failed_) return false;
    if (std::rename(tempPath_.c_str(), target_.c_str()) != 0) {
        Fail(errno);
        return false;
    }
    OwnTemporaries().erase(std::filesystem::path(tempPath_).filename().string());
    tempPath_.clear();
    return true;
}

bool ReplaceFile(const std::string& target, std::string_view content, int& error) {
    TempFile temp(target);
    temp.Append(content);
    const bool ok = temp.Commit();
    error = temp.Error();
    return ok;
}

}  // namespace files::detail
