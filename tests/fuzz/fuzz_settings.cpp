// The settings file: both reads, and the write of what was read. A file the program wrote reads back without
// a failed check and the same: reading and writing it again gives the same bytes. (The first write may change
// what the user typed by hand: a double quote inside a text becomes two apostrophes.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_folder.h"
#include "platform/runtime/state_reset.h"
#include "shell/settings.h"

namespace {

std::string Content(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    rt::ResetProgramState();
    fuzz::Write_file(shell::kparam_Datei, data, size);
    shell::kparam_Kopf_lesen();
    shell::kparam_lesen();
    if (shell::einstellungsStand.Lesefehler) {
        shell::kparam_schreib();  // writes nothing
        return 0;
    }
    shell::kparam_schreib();
    shell::kparam_lesen();
    if (shell::einstellungsStand.Lesefehler) std::abort();  // what the program wrote does not read back
    shell::kparam_schreib();
    const std::string written = Content(shell::kparam_Datei);
    shell::kparam_lesen();
    shell::kparam_schreib();
    if (Content(shell::kparam_Datei) != written) std::abort();  // a setting changed on its way through the file
    return 0;
}
