/*
 * Each public open resolves a name, closes the number and builds the right kind of open file, then
 * attaches it to the number only on success. Output and append go through a temporary file. Input
 * and record files are read whole into memory. Input opens go through the snapshot store first. A
 * held input is served from the snapshot, and every fresh input open is recorded there, found or
 * not. Any open for writing or records drops the held inputs. Names from outside input are checked
 * with SafeBareName and opened in the data folder.
 */
#include "open_helpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <memory>

#include "file_messages.h"
#include "file_numbers.h"
#include "file_table.h"
#include "helper_state.h"
#include "input_snapshot_store.h"
#include "path_resolution.h"

namespace files {
namespace {

using detail::Mode;
using detail::OpenFile;

// The whole content of a regular file (never a FIFO or a device, which could block or never end). A file
// larger than kLargestFile is refused with a message; a read that fails on the way gives nothing.
bool ReadWholeFile(const std::string& path, std::string& content) {
    // O_NONBLOCK lets the open of a FIFO return at once, so the S_ISREG test below can refuse it
    // instead of blocking here.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok && st.st_size > kLargestFile) {
        ok = false;
        ReportTooLarge(path);
    }
    std::string bytes;
    if (ok) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read cut short by a signal is retried rather than taken as an error.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Zero bytes means the end of the file and counts as success; a negative count ends
            // the read as a failure.
            ok = n == 0;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (static_cast<std::int64_t>(bytes.size()) > kLargestFile) {  // it grew while being read
            ok = false;
            ReportTooLarge(path);
        }
    }
    ::close(fd);
    // On any failure the caller's string keeps its old content.
    if (ok) content = std::move(bytes);
    return ok;
}

bool CreateEmpty(const std::string& path) {
    // O_EXCL makes the call fail when the file already exists, so an existing file is never
    // truncated here.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    return ::close(fd) == 0;
}

// Output and append: the new content goes to a temporary file that replaces the target on close. `error` takes the
// system's error number of why the file cannot be opened.
std::unique_ptr<OpenFile> OpenForWriting(const std::string& path, Mode mode, int& error) {
    // An empty path reports a missing file and a write-protected one reports no permission, before
    // any temporary file is created.
    error = path.empty() ? ENOENT : detail::IsWriteProtected(path) ? EACCES : 0;
    if (error) return nullptr;
    const bool exists = ::access(path.c_str(), F_OK) == 0;
    // An existing path that is no regular file (a folder, a device) is refused rather than
    // replaced.
    if (exists && !detail::IsRegularFile(path)) {
        error = EISDIR;
        return nullptr;
    }
    auto file = std::make_unique<OpenFile>();
    file->mode = mode;
    file->path = path;
    file->out = std::make_unique<detail::TempFile>(path);
    if (!file->out->IsOpen()) {
        error = file->out->Error();
        return nullptr;
    }
    // Append copies the old content into the temporary file first, because the temporary file
    // replaces the whole target on close. The written count then starts at the old size.
    if (mode == Mode::Append && exists) {
        std::string old;
        // errno is cleared so that a failure without a system error (too large, not a regular
        // file) reports EIO rather than an unrelated earlier value.
        errno = 0;
        if (!ReadWholeFile(path, old)) {
            error = errno != 0 ? errno : EIO;
            return nullptr;
        }
        file->out->Append(old);
        file->written = static_cast<std::int64_t>(old.size());
    }
    return file;
}

std::unique_ptr<OpenFile> OpenForInput(const std::string& path) {
    auto file = std::make_unique<OpenFile>();
    if (path.empty() || !ReadWholeFile(path, file->data)) return nullptr;
    file->path = path;
    return file;
}

std::unique_ptr<OpenFile> OpenForRecords(const std::string& path, int recordLength) {
    if (path.empty() || recordLength < 0) return nullptr;
    auto file = std::make_unique<OpenFile>();
    file->mode = Mode::Random;
    file->path = path;
    // A record length of 0 means 128 bytes; a length of 64 stays 64.
    file->recordLength = recordLength == 0 ? 128 : static_cast<std::size_t>(recordLength);
    // An existing file is loaded whole so records can be read and changed in memory. A missing one
    // is only created empty, so that a later close has a file to replace.
    if (::access(path.c_str(), F_OK) == 0) {
        if (!ReadWholeFile(path, file->data)) return nullptr;
        file->writable = !detail::IsWriteProtected(path);
    } else if (!CreateEmpty(path)) {
        return nullptr;
    }
    return file;
}

// An input held by an active snapshot; false when the file must be opened from the disk.
bool OpenHeldInput(const std::string& name, int nr) {
    const detail::HeldInput* held = detail::FindHeldInput(name);
    if (!held) return false;
    // The number is closed even when the held input is absent. The open then counts as handled, so
    // the open fails as it did when the snapshot was taken instead of looking at the disk again.
    Close(nr);
    if (!held->present) return true;
    auto file = std::make_unique<OpenFile>();
    file->path = held->path;
    file->data = held->data;
    detail::Attach(nr, std::move(file));
    return true;
}

void OpenPath(const std::string& name, int nr, Mode mode, int recordLength = 0) {
    if (mode == Mode::Input && OpenHeldInput(name, nr)) return;
    // Once anything may be written, the held inputs are dropped, so later input opens read the
    // disk again rather than older snapshot content.
    if (mode != Mode::Input) detail::ForgetHeldInputs();
    const std::string path = detail::ResolvePath(name);
    Close(nr);
    std::unique_ptr<OpenFile> file;
    switch (mode) {
        case Mode::Output:
        case Mode::Append: {
            int error = 0;
            file = OpenForWriting(path, mode, error);
            if (!file) detail::NoteWriteOutcome(false, error);
            break;
        }
        case Mode::Input:
            file = OpenForInput(path);
            // A failed input open is held as well, as an empty HeldInput, so repeating it gives
            // the same failure.
            detail::HoldInput(name, file ? detail::HeldInput{true, file->path, file->data} : detail::HeldInput{});
            break;
        case Mode::Random: file = OpenForRecords(path, recordLength); break;
    }
    if (file) detail::Attach(nr, std::move(file));
}

std::string InDataFolder(const std::string& name) { return detail::JoinFolder(Data_Folder(), name); }

void OpenData(const std::string& name, int nr, Mode mode, int recordLength = 0) {
    if (SafeBareName(name)) {
        OpenPath(InDataFolder(name), nr, mode, recordLength);
        return;
    }
    // A name that fails SafeBareName leaves the number closed. Only output and append record the
    // failed write outcome.
    Close(nr);
    if (mode == Mode::Output || mode == Mode::Append) detail::NoteWriteOutcome(false);
}

}  // namespace

void Open_Output(const std::string& name, int nr) { OpenPath(name, nr, Mode::Output); }
void Open_Append(const std::string& name, int nr) { OpenPath(name, nr, Mode::Append); }
void Open_Input(const std::string& name, int nr) { OpenPath(name, nr, Mode::Input); }

void Open_Random(const std::string& name, int nr, int recordLength) {
    // Only Open_Random puts a bare name into the data folder; the other plain opens resolve it in
    // the current folder.
    OpenPath(detail::IsBareName(name) ? InDataFolder(name) : name, nr, Mode::Random, recordLength);
}

bool SafeBareName(const std::string& name) {
    if (name.empty() || !detail::IsBareName(name) || name.find("..") != std::string::npos) return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    // A name such as "C:x" holds no separator but is refused as a drive name; "a..b" is already
    // refused by the ".." test.
    const bool drive = name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
    return !drive;
}

void Open_Output_Data(const std::string& name, int nr) { OpenData(name, nr, Mode::Output); }
void Open_Input_Data(const std::string& name, int nr) { OpenData(name, nr, Mode::Input); }
void Open_Random_Data(const std::string& name, int nr, int recordLength) {
    OpenData(name, nr, Mode::Random, recordLength);
}

}  // namespace files
