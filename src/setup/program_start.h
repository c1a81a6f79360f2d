#pragma once
// Starting the installed main program.
#include <string>

namespace setup {

// Starts the program as a new process with the given working folder, without arguments and without a
// shell, and does not wait for it. False when it could not be started.
bool Programm_starten(const std::string& programm, const std::string& arbeitsordner);

}  // namespace setup
