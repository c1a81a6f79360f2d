#pragma once
// What every fuzz target shares: a scratch folder that is the current folder and the data folder while the
// target runs (made on first use, removed when the target ends), and the fuzzer's input written into it as
// the file a reader opens.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Makes the scratch folder the current and the data folder (making it on the first call), closes every
// file number, empties the folder and puts the file helpers back to their start.
void Scratch_folder();

// Writes bytes as a file of the scratch folder, replacing what it held.
void Write_file(const std::string& name, std::string_view bytes);
void Write_file(const std::string& name, const std::uint8_t* data, std::size_t size);

// Removes a file of the scratch folder, if it is there.
void Remove_file(const std::string& name);

}  // namespace fuzz
