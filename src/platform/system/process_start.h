#pragma once
// Starting another program: as a new process beside this one, or in this process's place. Neither goes
// through a shell, so nothing in a path is ever read as a command. Where the running program lies.
#include <string>

namespace sys {

// Starts the program as a new process in the given working folder, without arguments, and does not
// wait for it; the new process lives on when this one ends. False when it could not be started (no
// such program, not executable, no such folder).
bool Programm_starten(const std::string& programm, const std::string& arbeitsordner);

// Runs the program without arguments in this process's place, in the given working folder. Returns
// only when it could not be started.
void Programm_ausfuehren(const std::string& programm, const std::string& arbeitsordner);

// The file of the running program and the folder it lies in; "" and "." when the system does not tell.
std::string Eigenes_Programm();
std::string Eigener_Ordner();

}  // namespace sys
