#pragma once
// The result protocol of the plant on the input form, written into the protocol text file "ergEN1.DAT" in
// the current folder: one quoted item per protocol line, laid out by in-line markers (protocol_lines.h).
#include <cstdint>

#include "protocol/protocol_inputs.h"

namespace protocol {

// Writes the protocol of the inputs `e` and the language's texts; of the climate state it reads the project's
// City_Name and Country_Name. `art` is not used. The file is replaced as a whole when it is closed;
// false when it could not be written (it then holds the earlier protocol). A user text too long for one line
// is cut with "…" (the additional designation is wrapped); the verdict and the efficiency chart are left out
// when there is no minimum efficiency or no achieved seasonal value.
bool Protokoll_schreib(const ProtokollEingaben& e, std::int16_t art);

}  // namespace protocol
