/*
 * Keeps the table of open files behind the numbers 1 to 255 and what became of the latest write.
 * Open helpers put a file on a number with Attach and find it with FileOf. Close takes a file off
 * its number, commits a written one and notes the outcome, which LastWriteSucceeded,
 * LastWriteRefusedByDisk and LastWriteError then report.
 */
#include "file_numbers.h"

#include <array>
#include <cerrno>

#include "file_table.h"
#include "system_reason.h"

namespace files {
namespace {

// One slot more than the largest number, so that a number indexes its slot directly; slot 0 stays
// empty.
std::array<std::unique_ptr<detail::OpenFile>, kMaxFileNumber + 1> table;
bool lastWriteOk = true;
// Holds an error only after a failure: NoteWriteOutcome sets it to 0 on success.
int lastWriteError = 0;

// When the program ends, files still open take their content as if closed (destroyed before the table).
struct CloseAtExit {
    // Defined after the table in the same file, so it is destroyed first and the files are still
    // there to be closed.
    ~CloseAtExit() { CloseAll(); }
} closeAtExit;

bool ValidNumber(int nr) { return nr >= 1 && nr <= kMaxFileNumber; }

}  // namespace

namespace detail {

OpenFile* FileOf(int nr) { return ValidNumber(nr) ? table[nr].get() : nullptr; }

void Attach(int nr, std::unique_ptr<OpenFile> file) {
    if (ValidNumber(nr)) table[nr] = std::move(file);
}

void NoteWriteOutcome(bool ok, int error) {
    lastWriteOk = ok;
    lastWriteError = ok ? 0 : error;
}

}  // namespace detail

// The lowest empty slot wins: with 1 and 2 taken and 3 free it returns 3, even when 4 is taken.
int FreeFile() {
    for (int nr = 1; nr <= kMaxFileNumber; ++nr)
        if (!table[nr]) return nr;
    return 0;
}

void Close(int nr) {
    if (!ValidNumber(nr) || !table[nr]) return;
    // Taken off its number before the commit, so the number is free again whether or not the write
    // succeeds.
    std::unique_ptr<detail::OpenFile> file = std::move(table[nr]);
    switch (file->mode) {
        case detail::Mode::Output:
        case detail::Mode::Append:
            detail::NoteWriteOutcome(file->out->Commit(), file->out->Error());
            break;
        case detail::Mode::Random:
            // A record file with no record written leaves the disk and the last write outcome
            // untouched.
            if (file->dirty) {
                int error = 0;
                const bool ok = detail::ReplaceFile(file->path, file->data, error);
                detail::NoteWriteOutcome(ok, error);
            }
            break;
        case detail::Mode::Input:
            break;
    }
}

void CloseAll() {
    for (int nr = 1; nr <= kMaxFileNumber; ++nr) Close(nr);
}

bool IsOpen(int nr) { return detail::FileOf(nr) != nullptr; }

bool Eof(int nr) {
    const detail::OpenFile* file = detail::FileOf(nr);
    if (!file) return true;
    switch (file->mode) {
        case detail::Mode::Input: return file->pos >= file->data.size();
        case detail::Mode::Random: return file->lastGetShort;
        default: return true;
    }
}

std::int64_t Lof(int nr) {
    const detail::OpenFile* file = detail::FileOf(nr);
    if (!file) return 0;
    if (file->mode == detail::Mode::Output || file->mode == detail::Mode::Append) return file->written;
    return static_cast<std::int64_t>(file->data.size());
}

bool LastWriteSucceeded() { return lastWriteOk; }

bool LastWriteRefusedByDisk() { return !lastWriteOk && Datentraeger_voll(lastWriteError); }

int LastWriteError() { return lastWriteOk ? 0 : lastWriteError; }

}  // namespace files
