#include "fuzz_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/files/file_io.h"

namespace fuzz {

namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

void Remove_folder() {
    std::error_code ignored;
    if (!Folder().empty()) std::filesystem::remove_all(Folder(), ignored);
}

}  // namespace

void Scratch_folder() {
    if (Folder().empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "wendrasol-fuzz-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data())) std::abort();
        Folder() = buffer.data();
        std::atexit(Remove_folder);
    }
    if (::chdir(Folder().c_str()) != 0) std::abort();
    files::CloseAll();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    files::fileHelpers = files::FileHelpers{};
    files::fileHelpers.Data_Folder = Folder();
}

void Write_file(const std::string& name, std::string_view bytes) {
    std::ofstream out(Folder() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Write_file(const std::string& name, const std::uint8_t* data, std::size_t size) {
    Write_file(name, std::string_view(reinterpret_cast<const char*>(data), size));
}

void Remove_file(const std::string& name) {
    std::error_code ignored;
    std::filesystem::remove(Folder() + "/" + name, ignored);
}

}  // namespace fuzz
