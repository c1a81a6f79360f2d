// The protocol file: its items and the line class of each.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_folder.h"
#include "protocol/protocol_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    fuzz::Write_file("ergEN1.DAT", data, size);
    for (const std::string& item : protocol::Protokoll_Items("ergEN1.DAT")) protocol::Zeile_einordnen(item);
    return 0;
}
