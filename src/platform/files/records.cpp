/*
 * Reads and writes fixed-length records in the in-memory copy of a file opened for records, and
 * edits fields inside one record string. RecordFile accepts only an attached record-mode number
 * and n from 1. RecordStart keeps the record's end within kLargestFile. Put changes only the
 * memory copy and sets the dirty flag. Get fills a whole record and notes whether it ran past the
 * data.
 */
#include "records.h"

#include <algorithm>
#include <cerrno>

#include "file_messages.h"
#include "file_table.h"

namespace files {
namespace {

detail::OpenFile* RecordFile(int nr, std::int64_t n) {
    detail::OpenFile* file = detail::FileOf(nr);
    if (!file || file->mode != detail::Mode::Random || n < 1) return nullptr;
    return file;
}

// The byte offset of record n when the record ends within kLargestFile; false for a number whose record lies
// beyond (the offset of a huge number would otherwise wrap round to an early record).
bool RecordStart(const detail::OpenFile& file, std::int64_t n, std::size_t& start) {
    const auto length = static_cast<std::int64_t>(file.recordLength);
    // The test is (n-1)*length + length <= kLargestFile, rearranged by division so that no product
    // is formed that could overflow.
    if (n - 1 > (kLargestFile - length) / length) return false;
    start = static_cast<std::size_t>((n - 1) * length);
    return true;
}

}  // namespace

bool Get(int nr, std::int64_t n, std::string& record) {
    detail::OpenFile* file = RecordFile(nr, n);
    if (!file) return false;
    const std::size_t length = file->recordLength;
    std::size_t start = 0;
    const bool inRange = RecordStart(*file, n, start);
    // The record is zero-filled first; copy then takes only the bytes the data has. For example,
    // with 200 bytes of data and length 128, record 2 starts at 128, gets 72 bytes, and the rest
    // stays zero.
    record.assign(length, '\0');
    if (inRange && start < file->data.size()) file->data.copy(record.data(), length, start);
    // The flag is set for a record beyond the limit and for one that runs past the data, as in the
    // 72-byte example.
    file->lastGetShort = !inRange || start + length > file->data.size();
    return true;
}

bool Put(int nr, std::int64_t n, std::string_view record) {
    detail::OpenFile* file = RecordFile(nr, n);
    if (!file) return false;
    const std::size_t length = file->recordLength;
    std::size_t start = 0;
    if (!file->writable || !RecordStart(*file, n, start)) {
        // A write-protected file reports EACCES; a record beyond the limit reports no error
        // number.
        detail::NoteWriteOutcome(false, file->writable ? 0 : EACCES);
        return false;
    }
    // Writing record 3 of length 128 into 100 bytes first grows the data to 384 with zero bytes.
    if (file->data.size() < start + length) file->data.resize(start + length, '\0');
    const std::size_t used = std::min(record.size(), length);
    file->data.replace(start, used, record.substr(0, used));
    // Whatever part of the record the given bytes do not fill is set to zero, clearing older
    // content.
    std::fill_n(file->data.begin() + static_cast<std::ptrdiff_t>(start + used), length - used, '\0');
    file->dirty = true;
    return true;
}

std::string FieldText(std::string_view record, std::size_t offset, std::size_t width) {
    // substr clamps the width, so a field running past the record's end comes back shorter.
    if (offset >= record.size()) return {};
    return std::string(record.substr(offset, width));
}

void SetFieldText(std::string& record, std::size_t offset, std::size_t width, std::string_view bytes) {
    if (record.size() < offset + width) record.resize(offset + width, '\0');
    const std::size_t used = std::min(bytes.size(), width);
    record.replace(offset, used, bytes.substr(0, used));
    // Unlike Put's zero padding, a text field is padded with blanks.
    std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(offset + used), width - used, ' ');
}

}  // namespace files
