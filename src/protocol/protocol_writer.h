#pragma once
// The result protocol of the plant on the input form, written into the protocol text file "ergEN1.DAT" in
// the current folder: one quoted item per protocol line, laid out by in-line markers (protocol_lines.h).
#include <cstdint>

namespace protocol {

// Writes the protocol of the present inputs (protokollEingaben), the calculation state and the language's
// texts. `art` is not used. Nothing is reported; the file is replaced as a whole when it is closed.
void Protokoll_schreib(std::int16_t art);

}  // namespace protocol
