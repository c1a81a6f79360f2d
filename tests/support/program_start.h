#pragma once
// Every program-wide value back to its start value, and the language texts of a language as the start-up reads
// them from the current folder, with the settings the start-up takes from the settings file (currency, version).
#include <string>

namespace testing_program {

void Neu_beginnen(const std::string& sprache);

}  // namespace testing_program
