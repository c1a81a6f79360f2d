#pragma once
// The program-wide values of the file helpers.
#include <set>
#include <string>

#include "system_reason.h"

namespace files {

// The caption texts of the delete warning (entries 269 to 272 of the language's caption file); the language loader
// fills them.
struct DeleteWarningTexts {
    std::string Caption_269;
    std::string Caption_270;
    std::string Caption_271;
    std::string Caption_272;
};

// The texts of the file helpers' own messages (entries 273 and 274 of the language's caption file, the save
// failure of several files and why the disk refused a save); the language loader fills them. Until it has, they
// are English.
struct FileMessageTexts {
    std::string saveFailed = "The file could not be saved";
    std::string saveFailedSeveral = "These files could not be saved";
    std::string tooLarge = "The file is too large to be read";
    std::string diskRefused = "The disk took no more data: it is full or will not take a file that large";
    // The language of the system's reasons the messages give.
    Sprache sprache = Sprache::Englisch;
};

// The current folder of the process.
std::string CurrentFolder();
// Makes a folder (a stored name: "\" read as a separator, found without regard to case) the current folder of
// the process; false, with the current folder unchanged, when it cannot be entered.
bool ChDir(const std::string& folder);

// Where the program can save nothing and why, as the start told the user: the folder it works in, the reason and what
// the user can do, each in German and in English. An empty folder while it can save where it works.
struct ReadOnlyWorkFolder {
    std::string folder;
    std::string reasonGerman, reasonEnglish;
    std::string remedyGerman, remedyEnglish;
};

struct FileHelpers {
    // The folder of the program's data files: the current folder at start; the settings reader sets it.
    std::string Data_Folder = CurrentFolder();
    // Becomes true when Datei_loesch has shown its warning; never reset during a run.
    bool Loeschwarnung_gezeigt = false;
    DeleteWarningTexts deleteWarning;
    FileMessageTexts messages;
    // The files reported as too large in this run: each is reported once.
    std::set<std::string> tooLargeReported;
    // Every later message about a file there that cannot be saved gives the start's reason and remedy.
    ReadOnlyWorkFolder readOnlyFolder;
};

extern FileHelpers fileHelpers;

inline const std::string& Data_Folder() { return fileHelpers.Data_Folder; }

}  // namespace files
