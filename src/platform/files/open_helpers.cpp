#include "open_helpers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>

#include "file_numbers.h"
#include "file_table.h"
#include "helper_state.h"
#include "input_snapshot_store.h"
#include "path_resolution.h"

namespace files {
namespace {

using detail::Mode;
using detail::OpenFile;

bool ReadWholeFile(const std::string& path, std::string& content) {
    if (!detail::IsRegularFile(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return false;
    content = std::move(bytes).str();
    return true;
}

bool CreateEmpty(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    return ::close(fd) == 0;
}

// Output and append: the new content goes to a temporary file that replaces the target on close.
std::unique_ptr<OpenFile> OpenForWriting(const std::string& path, Mode mode) {
    if (path.empty() || detail::IsWriteProtected(path)) return nullptr;
    const bool exists = ::access(path.c_str(), F_OK) == 0;
    if (exists && !detail::IsRegularFile(path)) return nullptr;
    auto file = std::make_unique<OpenFile>();
    file->mode = mode;
    file->path = path;
    file->out = std::make_unique<detail::TempFile>(path);
    if (!file->out->IsOpen()) return nullptr;
    if (mode == Mode::Append && exists) {
        std::string old;
        if (!ReadWholeFile(path, old)) return nullptr;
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
    file->recordLength = recordLength == 0 ? 128 : static_cast<std::size_t>(recordLength);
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
    if (mode != Mode::Input) detail::ForgetHeldInputs();
    const std::string path = detail::ResolvePath(name);
    Close(nr);
    std::unique_ptr<OpenFile> file;
    switch (mode) {
        case Mode::Output:
        case Mode::Append:
            file = OpenForWriting(path, mode);
            if (!file) detail::NoteWriteOutcome(false);
            break;
        case Mode::Input:
            file = OpenForInput(path);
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
    Close(nr);
    if (mode == Mode::Output || mode == Mode::Append) detail::NoteWriteOutcome(false);
}

}  // namespace

void Open_Output(const std::string& name, int nr) { OpenPath(name, nr, Mode::Output); }
void Open_Append(const std::string& name, int nr) { OpenPath(name, nr, Mode::Append); }
void Open_Input(const std::string& name, int nr) { OpenPath(name, nr, Mode::Input); }

void Open_Random(const std::string& name, int nr, int recordLength) {
    OpenPath(detail::IsBareName(name) ? InDataFolder(name) : name, nr, Mode::Random, recordLength);
}

bool SafeBareName(const std::string& name) {
    if (name.empty() || !detail::IsBareName(name) || name.find("..") != std::string::npos) return false;
    const bool drive = name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
    return !drive;
}

void Open_Output_Data(const std::string& name, int nr) { OpenData(name, nr, Mode::Output); }
void Open_Append_Data(const std::string& name, int nr) { OpenData(name, nr, Mode::Append); }
void Open_Input_Data(const std::string& name, int nr) { OpenData(name, nr, Mode::Input); }
void Open_Random_Data(const std::string& name, int nr, int recordLength) {
    OpenData(name, nr, Mode::Random, recordLength);
}

}  // namespace files
