#pragma once
// The SHA-256 digest (FIPS 180-4) of a content, the checksum the build notes for every shipped file.
#include <string>
#include <string_view>

namespace files {

// The digest as 64 lower-case hexadecimal digits.
std::string Sha256_hex(std::string_view inhalt);

}  // namespace files
