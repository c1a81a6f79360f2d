/*
 * Gives each shell test a fresh folder whose constructor resets program-wide values and installs a
 * message-box handler that records each request and answers with antwort. The destructor restores
 * the handler that was in place before. Generated language files hold entries "<stem> <lang> <n>",
 * so tests can predict any caption.
 */
#include "shell_test_folder.h"

#include "platform/runtime/cp1252.h"
#include "platform/runtime/state_reset.h"

namespace shell {

ShellTestFolder::ShellTestFolder() {
    rt::ResetProgramState();
    vorher_ = rt::SetMsgBoxHandler([this](const rt::MsgBoxRequest& r) {
        boxen.push_back(r);
        return antwort;
    });
}

ShellTestFolder::~ShellTestFolder() { rt::SetMsgBoxHandler(vorher_); }

std::string Eintrag(const std::string& stamm, const std::string& sprache, int n) {
    return stamm + " " + sprache + " " + std::to_string(n);
}

void ShellTestFolder::Sprachdatei(const std::string& stamm, const std::string& sprache, int count) const {
    std::vector<std::string> zeilen;
    for (int n = 1; n <= count; ++n) zeilen.push_back("\"" + Eintrag(stamm, sprache, n) + "\"");
    Datei(stamm + "." + sprache, zeilen);
}

void ShellTestFolder::Alle_Sprachdateien(const std::string& sprache) const {
    // The entry count each caption file is written with.
    const std::pair<const char*, int> dateien[] = {{"Caption", 311}, {"DrawCap", 22},  {"SoleCapt", 28},
                                                   {"VerbCapt", 24}, {"HEATCAP", 57},  {"HXCapt", 20},
                                                   {"AirCoCap", 118}, {"PEDcap", 30}, {"TalvCap", 87}};
    for (const auto& [stamm, count] : dateien) Sprachdatei(stamm, sprache, count);
}

void ShellTestFolder::Datei(const std::string& name, const std::vector<std::string>& zeilen) const {
    std::string bytes;
    // Each line is converted to CP1252 and ended with CR LF, as the program's own files are.
    for (const std::string& z : zeilen) bytes += rt::Utf8ToAnsi(z) + "\r\n";
    testing_files::WriteBytes(*this / name, bytes);
}

}  // namespace shell
