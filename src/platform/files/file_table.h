#pragma once
// The open files behind the file numbers (shared by the open helpers, the readers and the writers).
#include <cstdint>
#include <memory>
#include <string>

#include "safe_replace.h"

namespace files::detail {

enum class Mode { Input, Output, Append, Random };

struct OpenFile {
    Mode mode = Mode::Input;
    std::string path;
    std::string data;               // input: the whole file; random: the records
    std::size_t pos = 0;            // input: read position in data
    std::unique_ptr<TempFile> out;  // output and append: the file being written
    std::int64_t written = 0;       // output and append: bytes in the file being written
    std::size_t recordLength = 0;   // random
    bool writable = true;           // random: false for a write-protected file
    bool dirty = false;             // random: a record was written
    bool lastGetShort = false;      // random: the latest Get ran past the end
};

// The open file of a number, or nullptr.
OpenFile* FileOf(int nr);

// Puts an open file on a number (the number must be free: the open helpers close it first).
void Attach(int nr, std::unique_ptr<OpenFile> file);

// Records the outcome of writing a file for LastWriteSucceeded, with the system's error number of a failure.
void NoteWriteOutcome(bool ok, int error = 0);

}  // namespace files::detail
