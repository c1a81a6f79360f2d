// The program started as a real process in a data folder, with a home folder of its own and no data folder named
// for it; as root it runs as another user, who owns the test's folders.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "program_run.h"
#include "temp_folder.h"

namespace testing_program {

inline bool Enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

struct ProgramInFolderTest : ::testing::Test {
    ProgramInFolderTest() {
        std::filesystem::create_directories(daten);
        std::filesystem::create_directories(home);
        testing_files::CopyDataFolder(daten);
    }
    // The start in a folder; the person's pictures, when named, go to the test's output folder.
    Start Start_in(const std::string& ordner, const std::string& bilder = "") const {
        Start start;
        start.programm = WENDRASOL_PROGRAM;
        start.ordner = ordner;
        start.umgebung = {{"HOME", home}, {"WENDRASOL_HOME", ""}, {"XDG_DATA_HOME", ""}};
        start.benutzer = benutzer;
        if (!bilder.empty()) {
            start.bilder = std::string(WENDRASOL_TEST_OUTPUT_DIR) + "/" + bilder;
            std::filesystem::create_directories(start.bilder);
        }
        return start;
    }
    Lauf Starten(const std::string& ordner, const std::string& bilder = "") const {
        return testing_program::Starten(Start_in(ordner, bilder));
    }

    // As root every folder can be written and every file read: the program then runs as another user, who owns
    // the test's folders.
    void Als_Benutzer() {
        if (::geteuid() != 0) return;
        benutzer = 65534;
        ::chmod(folder.path().c_str(), 0755);
        ::chown(folder.path().c_str(), benutzer, benutzer);
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder.path()))
            ::lchown(e.path().c_str(), benutzer, benutzer);
    }

    // An installation for every user: the program beside the complete shipped data, all root's and read-only (the
    // test's data folder moved there). Run as another user when the test runs as root.
    std::string Installation_fuer_alle() {
        const std::string installiert = folder / "opt";
        std::filesystem::rename(daten, installiert);
        std::filesystem::copy_file(WENDRASOL_PROGRAM, installiert + "/Wendrasol");
        Als_Benutzer();
        for (const auto& datei : std::filesystem::directory_iterator(installiert)) {
            ::lchown(datei.path().c_str(), 0, 0);
            ::chmod(datei.path().c_str(), datei.path().filename() == "Wendrasol" ? 0555 : 0444);
        }
        ::chown(installiert.c_str(), 0, 0);
        ::chmod(installiert.c_str(), 0555);
        return installiert;
    }
    // The user's own data folder, complete, as the starter of an installation for every user prepares it.
    void Eigener_Datenordner() {
        std::filesystem::create_directories(nutzer);
        testing_files::CopyDataFolder(nutzer);
        if (!benutzer) return;
        for (std::filesystem::path p = nutzer; p != folder.path(); p = p.parent_path()) ::chown(p.c_str(), benutzer, benutzer);
        for (const auto& e : std::filesystem::recursive_directory_iterator(nutzer)) ::lchown(e.path().c_str(), benutzer, benutzer);
    }

    testing_files::TempFolder folder;
    std::string daten = folder / "daten";
    std::string home = folder / "home";
    std::string nutzer = home + "/.local/share/Wendrasol";
    unsigned benutzer = 0;
};

}  // namespace testing_program
