#include "temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/files/file_io.h"

namespace testing_files {

TempFolder::TempFolder() {
    previous_ = files::CurrentFolder();
    previousHelpers_ = files::fileHelpers;
    std::string pattern = std::filesystem::temp_directory_path().string() + "/wendrasol-files-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    path_ = ::mkdtemp(buffer.data());
    if (::chdir(path_.c_str()) != 0) path_.clear();
    files::CloseAll();
    files::fileHelpers = files::FileHelpers{};
}

TempFolder::~TempFolder() {
    files::CloseAll();
    files::fileHelpers = previousHelpers_;
    if (::chdir(previous_.c_str()) != 0) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TempDataFolder::TempDataFolder() { CopyDataFolder(path()); }

void CopyDataFolder(const std::string& target) {
    for (const auto& entry : std::filesystem::directory_iterator(WENDRASOL_DATA_DIR))
        std::filesystem::copy(entry.path(), target + "/" + entry.path().filename().string());
}

void CopyDataFiles(const std::string& target, std::initializer_list<std::string> names) {
    for (const std::string& name : names)
        std::filesystem::copy_file(std::filesystem::path(WENDRASOL_DATA_DIR) / name, target + "/" + name);
}

void CopyLanguageFiles(const std::string& target, const std::string& code) {
    for (const auto& entry : std::filesystem::directory_iterator(WENDRASOL_DATA_DIR))
        if (entry.path().extension() == "." + code) CopyDataFiles(target, {entry.path().filename().string()});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string ShippedBytes(const std::string& name) {
    return ReadBytes((std::filesystem::path(WENDRASOL_DATA_DIR) / name).string());
}

std::string DamagedPropaneTable() {
    std::string tabelle = ShippedBytes("PROPAN.DAT");
    tabelle.replace(tabelle.find(",569.304,"), 9, ",579.304,");
    return tabelle;
}

std::string SwappedGermanList() {
    std::string liste = ShippedBytes("TalvCap.GER");
    const std::string ein = "\"Ein/Aus\"\r\n\"Drehzahlregelung (FU)\"\r\n";
    liste.replace(liste.find(ein), ein.size(), "\"Drehzahlregelung (FU)\"\r\n\"Ein/Aus\"\r\n");
    return liste;
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

void MakeReadOnly(const std::string& path) { ::chmod(path.c_str(), 0444); }

std::string Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : " ") + name;
    return out;
}

std::string State(const std::string& folder) {
    std::vector<std::string> lines;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        lines.push_back(entry.path().filename().string() + " " + std::to_string(st.st_size) + " " +
                        std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec));
    }
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

}  // namespace testing_files
