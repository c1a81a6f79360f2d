#pragma once
// A copy of the shipped data folder as the current folder, the shell started in German as the program
// starts it (texts, settings), and a modal hook that hands every modal window to the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modal_recorder.h"
#include "temp_folder.h"

namespace ui { class Form; }

namespace climate {

struct KlimaFensterTest : ::testing::Test, ModalRecorder {
    KlimaFensterTest();

    // The lines of a file of the folder without their CR LF, decoded to UTF-8; none when it is missing.
    std::vector<std::string> Zeilen(const std::string& name) const;
    // Writes the window as a PNG to the test output folder.
    static void Bild_speichern(ui::Form& form, const std::string& name);

    testing_files::TempDataFolder folder;
};

}  // namespace climate
