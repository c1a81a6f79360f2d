#pragma once
// The start-up's work that needs no window: the build constants, the run mode, the early settings read,
// the texts of the language and the protocol's info texts.

namespace shell {

void Programm_Start();

}  // namespace shell
