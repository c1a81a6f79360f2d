#pragma once
// Fixed-length records of files opened with Open_Random, and the byte fields inside a record.
// A record is raw bytes: text fields stay in the file's code page until the caller decodes them.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace files {

// Reads record n (from 1) into `record`, exactly one record length of bytes; the part that lies beyond the
// end of the file reads as zero bytes (and Eof becomes true), and so does a record beyond kLargestFile.
// Returns false, leaving `record` unchanged, when the number has no record file open or n is below 1.
bool Get(int nr, std::int64_t n, std::string& record);

// Writes record n (from 1): `record` cut or padded with zero bytes to the record length; a file shorter
// than the record grows, zero-filled. The file takes the new content when the number is closed. Returns
// false, and nothing is written, when the number has no record file open, n is below 1, the record would end
// beyond kLargestFile, or the file is write-protected.
bool Put(int nr, std::int64_t n, std::string_view record);

// A fixed-width text field of a record (0-based offset, width in bytes), as raw bytes; the part beyond
// the record's end is left out.
std::string FieldText(std::string_view record, std::size_t offset, std::size_t width);

// Sets a fixed-width text field: the bytes cut to the width or padded with blanks. The record grows with
// zero bytes when it is too short.
void SetFieldText(std::string& record, std::size_t offset, std::size_t width, std::string_view bytes);

// Little-endian numbers in a record: std::int16_t, std::int32_t, float (single), double.
template <typename T>
T FieldNumber(std::string_view record, std::size_t offset) {
    static_assert(std::is_arithmetic_v<T> && std::endian::native == std::endian::little);
    T value{};
    if (offset + sizeof(T) <= record.size()) std::memcpy(&value, record.data() + offset, sizeof(T));
    return value;
}

template <typename T>
void SetFieldNumber(std::string& record, std::size_t offset, T value) {
    static_assert(std::is_arithmetic_v<T> && std::endian::native == std::endian::little);
    if (record.size() < offset + sizeof(T)) record.resize(offset + sizeof(T), '\0');
    std::memcpy(record.data() + offset, &value, sizeof(T));
}

}  // namespace files
