#pragma once
// Holding input files in memory for work that reads the same small files over and over (the year simulation's
// 288 hours read the design defaults, the pressure settings and the refrigerant's table at every hour).
#include <cstdint>

namespace files {

// While an instance lives, a file opened for sequential input is read from the disk the first time and from
// memory afterwards (a missing file stays missing); a file opened for writing through these helpers makes every
// file be read afresh. The current folder must not change meanwhile. Instances may nest.
class InputSnapshot {
public:
    InputSnapshot();
    ~InputSnapshot();
    InputSnapshot(const InputSnapshot&) = delete;
    InputSnapshot& operator=(const InputSnapshot&) = delete;
};

// 0 while no snapshot is active; otherwise a number that changes whenever the held files may have changed (a
// snapshot begins, a file is opened for writing). A cache above the file layer that keeps what it derived from
// a file may use its copy without looking at the disk as long as this number stays the same.
std::uint64_t InputSnapshotGeneration();

}  // namespace files
