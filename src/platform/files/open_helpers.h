#pragma once
// Opening files on file numbers. Every helper first closes the number; when the open fails the number
// stays closed, so every later read, write or end-of-file test on it fails as well and nothing is shown.
//
// Names: "\" is read as a folder separator; an existing file is found without regard to case; a bare
// name (no "\" and no "/") opens in the current folder, except for Open_Random, which puts it in the
// data folder. File attributes are left alone: a file whose write permission is off stays so and is
// never replaced; an open for writing fails.
// Files being written take their new content when the number is closed (see file_numbers.h).
// Only regular files are read; one larger than kLargestFile is refused with a message (file_messages.h),
// so it is neither read in part nor appended to.
#include <string>

namespace files {

// Sequential text, written from the start: a missing file is created, an existing one emptied.
void Open_Output(const std::string& name, int nr);
// Sequential text, written after the file's last byte: a missing file is created.
void Open_Append(const std::string& name, int nr);
// Sequential text, read from the start: a missing file fails.
void Open_Input(const std::string& name, int nr);
// Fixed-length records, read and written, numbered from 1; record length 0 means 128 bytes. A missing file
// is created empty. A write-protected file opens for reading only: its records are not written.
void Open_Random(const std::string& name, int nr, int recordLength);

// True when a name built from outside input (a refrigerant, a country, a catalogue key, a language code)
// is a bare file name: not empty, no folder separator, no drive ("X:"), no ".." and no control character
// (a NUL byte would cut the name short).
bool SafeBareName(const std::string& name);

// The opens for names built from outside input: the file opens in the data folder, and only when its
// name is a SafeBareName; any other name fails as a missing file does.
void Open_Output_Data(const std::string& name, int nr);
void Open_Input_Data(const std::string& name, int nr);
void Open_Random_Data(const std::string& name, int nr, int recordLength);

}  // namespace files
