#pragma once
// A fresh data folder for a shell test, with the shell's program-wide values reset, and the language files
// a test needs: entry n of stem & "." & lang reads "<stem> <lang> <n>".
#include <string>
#include <vector>

#include "platform/runtime/msgbox.h"
#include "temp_folder.h"

namespace shell {

class ShellTestFolder : public testing_files::TempFolder {
public:
    ShellTestFolder();
    ~ShellTestFolder();

    // Writes stem.lang with `count` entries, one quoted item a line.
    void Sprachdatei(const std::string& stamm, const std::string& sprache, int count) const;
    // Writes all nine caption files of a language with their full entry counts.
    void Alle_Sprachdateien(const std::string& sprache) const;
    // A text file of the given lines, each ended by CR LF.
    void Datei(const std::string& name, const std::vector<std::string>& zeilen) const;

    // The message boxes shown since the folder was made; each is answered with `antwort`.
    std::vector<rt::MsgBoxRequest> boxen;
    int antwort = rt::vbOK;

private:
    rt::MsgBoxHandler vorher_;
};

// The text of entry n of a generated language file.
std::string Eintrag(const std::string& stamm, const std::string& sprache, int n);

}  // namespace shell
