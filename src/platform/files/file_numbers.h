#pragma once
// File numbers: a whole number from 1 to 255 names an open file until it is closed or opened again.
#include <cstdint>

namespace files {

constexpr int kMaxFileNumber = 255;

// The lowest number with no open file; 0 when all 255 are taken (an open on 0 fails).
int FreeFile();

// Closes the file of a number; harmless when the number has no open file. A file written through the
// number takes its new content now (see LastWriteSucceeded).
void Close(int nr);

// Closes every open file.
void CloseAll();

// True when the number has an open file.
bool IsOpen(int nr);

// End of file: an input file read to its last item; a record file whose last Get ran past its end;
// always true for a file being written and for a number with no open file (a failing end-of-file test
// counts as the end).
bool Eof(int nr);

// Length in bytes of the number's file (for a file being written: what it holds so far); 0 when the
// number has no open file.
std::int64_t Lof(int nr);

// Whether the latest file written through these helpers reached the disk whole: false after an open for
// writing that failed (missing folder, write-protected file), a record write refused on a write-protected
// file, or a write or replace on close that failed. In each of those cases the old file is left whole.
// Places where the user saves something read it right after the close.
bool LastWriteSucceeded();

// After a failed write: true when the disk refused the bytes (it is full, a quota or the size limit of files was
// reached, or it reported an error), false when the file could not be written for another reason (write-protected,
// in use, its folder missing).
bool LastWriteRefusedByDisk();

// After a failed write: the system's error number of why (0 when the system gave none).
int LastWriteError();

}  // namespace files
