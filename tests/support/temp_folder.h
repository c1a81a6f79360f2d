#pragma once
// A fresh temporary folder that is the current folder and the data folder while a test runs; the file
// helpers start afresh in it and get their previous values back afterwards.
#include <initializer_list>
#include <string>

#include "platform/files/helper_state.h"

namespace testing_files {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
    std::string previous_;
    files::FileHelpers previousHelpers_;
};

// A temporary folder as above that starts as a copy of the shipped data folder.
class TempDataFolder : public TempFolder {
public:
    TempDataFolder();
};

// Copies every entry of the shipped data folder into an existing folder.
void CopyDataFolder(const std::string& target);
// Copies the named files of the shipped data folder into an existing folder.
void CopyDataFiles(const std::string& target, std::initializer_list<std::string> names);
// Copies the shipped language files of a language ("GER", "ENG": every file named stem.code) into an
// existing folder.
void CopyLanguageFiles(const std::string& target, const std::string& code);
void WriteBytes(const std::string& path, const std::string& bytes);
// The content of a shipped file.
std::string ShippedBytes(const std::string& name);
// The shipped propane table with one bit flipped on its way over a disk: the vapour enthalpy h'' at -5 °C reads
// 579.304 instead of 569.304.
std::string DamagedPropaneTable();
// The shipped German list "TalvCap.GER" with the lines "Ein/Aus" and "Drehzahlregelung (FU)" swapped: the same size and
// line count, but the fan control of each entry's place is the other one.
std::string SwappedGermanList();
std::string ReadBytes(const std::string& path);
bool Exists(const std::string& path);
void MakeReadOnly(const std::string& path);
// Names of the entries of a folder, sorted.
std::string Listing(const std::string& folder);
// Each entry of a folder with its size and the time of its last change, one a line, sorted: any write shows.
std::string State(const std::string& folder);

}  // namespace testing_files
