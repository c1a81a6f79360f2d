#pragma once
// One program per folder: a process holds a folder while it works there. The hold belongs to the process and
// ends with it, however it ends, so a program that crashed never keeps the next one out; taking it writes
// nothing into the folder, so it works in a read-only folder too.
#include <string>

namespace sys {

class Ordner_Halt {
public:
    Ordner_Halt() = default;
    ~Ordner_Halt();
    Ordner_Halt(Ordner_Halt&& anderer) noexcept;
    Ordner_Halt& operator=(Ordner_Halt&& anderer) noexcept;
    Ordner_Halt(const Ordner_Halt&) = delete;
    Ordner_Halt& operator=(const Ordner_Halt&) = delete;

    // Takes the folder for this process. False when another process holds it; a folder that cannot be held
    // at all (no such folder, a file system without locks) counts as free.
    bool Nehmen(const std::string& ordner);
    // Lets the folder go (as the end of the process does).
    void Freigeben();

private:
    int fd_ = -1;
};

}  // namespace sys
