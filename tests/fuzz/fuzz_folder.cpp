/*
 * Keeps each fuzz target's files in temporary folders of its own, made under the system temp
 * folder and all removed at exit. Enter makes a folder the current and data folder with file
 * numbers closed. Scratch_folder empties its folder on each run, and Data_folder restores its
 * shipped copy on each run. Write_file and Remove_file act on whichever folder was entered last.
 */
#include "fuzz_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <vector>

#include "platform/files/file_io.h"

namespace fuzz {

namespace {

// The folder the files are written to: the plain scratch folder or the copy of the data folder, whichever the
// target uses.
std::string& Folder() {
    // Set only by Enter; Write_file and Remove_file build their paths on it.
    static std::string folder;
    return folder;
}

std::string Make_folder() {
    // mkdtemp replaces the six X in place and creates the folder, so it needs a writable,
    // null-ended buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "wendrasol-fuzz-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) std::abort();
    static std::vector<std::string> made;
    made.push_back(buffer.data());
    // The exit handler is registered once, on the first folder made. It reads the static list, so
    // folders made later are removed too.
    if (made.size() == 1)
        std::atexit([] {
            std::error_code ignored;
            for (const std::string& folder : made) std::filesystem::remove_all(folder, ignored);
        });
    return buffer.data();
}

// Makes the folder current and the data folder, with every file number closed and the file helpers at their start.
void Enter(const std::string& folder) {
    Folder() = folder;
    if (::chdir(folder.c_str()) != 0) std::abort();
    files::CloseAll();
    // The helpers are reset before Data_Folder is set, so the reset does not wipe that assignment.
    files::fileHelpers = files::FileHelpers{};
    files::fileHelpers.Data_Folder = folder;
}

// What a shipped file looked like after it was copied.
struct Copied {
    std::uintmax_t size;
    std::filesystem::file_time_type time;
};

}  // namespace

void Scratch_folder() {
    static const std::string folder = Make_folder();
    Enter(folder);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

void Data_folder() {
    namespace fs = std::filesystem;
    static const std::string folder = Make_folder();
    // Maps each file name to its size and write time after the copy. An empty map means this is
    // the first call.
    static std::map<std::string, Copied> shipped;
    const auto copy = [&](const fs::path& from) {
        const fs::path to = fs::path(folder) / from.filename();
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        shipped[from.filename().string()] = {fs::file_size(to), fs::last_write_time(to)};
    };
    Enter(folder);
    std::error_code ignored;
    if (shipped.empty()) {
        for (const auto& entry : fs::directory_iterator(WENDRASOL_DATA_DIR))
            if (entry.is_regular_file()) copy(entry.path());
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        const auto it = shipped.find(entry.path().filename().string());
        if (it == shipped.end()) {
            fs::remove_all(entry.path(), ignored);
        } else if (fs::file_size(entry.path(), ignored) != it->second.size ||
                   fs::last_write_time(entry.path(), ignored) != it->second.time) {
            copy(fs::path(WENDRASOL_DATA_DIR) / it->first);
        }
    }
    // Shipped files that a run deleted are copied back.
    for (const auto& [name, was] : shipped)
        if (!fs::exists(fs::path(folder) / name)) copy(fs::path(WENDRASOL_DATA_DIR) / name);
}

void Write_file(const std::string& name, std::string_view bytes) {
    // trunc drops the old contents, and binary keeps the bytes as given.
    std::ofstream out(Folder() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Write_file(const std::string& name, const std::uint8_t* data, std::size_t size) {
    Write_file(name, std::string_view(reinterpret_cast<const char*>(data), size));
}

void Remove_file(const std::string& name) {
    std::error_code ignored;
    // The error code is ignored, so a missing file is not an error.
    std::filesystem::remove(Folder() + "/" + name, ignored);
}

}  // namespace fuzz
