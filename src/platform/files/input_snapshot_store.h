#pragma once
// The files an active InputSnapshot holds, for the open helpers.
#include <map>
#include <string>

namespace files::detail {

struct HeldInput {
    bool present = false;  // false: the file was missing
    std::string path;      // where it was found
    std::string data;      // its whole content
};

// The held copy of a file opened by this name, or nullptr (no snapshot active, or not opened yet).
const HeldInput* FindHeldInput(const std::string& name);
// Keeps a file opened by this name while a snapshot is active.
void HoldInput(const std::string& name, HeldInput input);
// A file is being written: every held file is dropped.
void ForgetHeldInputs();

}  // namespace files::detail
