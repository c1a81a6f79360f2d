#pragma once
// A scratch data folder with copies of the refrigerant fixture tables; the current folder and the
// data folder while a test runs, so that the tables open by bare name.
#include "refrigerant_test_state.h"
#include "temp_folder.h"

#include <filesystem>
#include <initializer_list>
#include <string>

namespace refrigerant {

class TableFolder : public KreisTest {
protected:
    void Kopiere(std::initializer_list<const char*> namen) {
        for (const char* name : namen)
            std::filesystem::copy_file(std::filesystem::path(WENDRASOL_FIXTURES_DIR) / "refrigerant" / name, ordner_ / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    void Schreibe(const std::string& name, const std::string& inhalt) { testing_files::WriteBytes(ordner_ / name, inhalt); }

private:
    testing_files::TempFolder ordner_;
};

}  // namespace refrigerant
