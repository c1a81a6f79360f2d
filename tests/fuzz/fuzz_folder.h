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

// A scratch folder holding a copy of the shipped data folder, made the current and the data folder (copied on the
// first call; a folder of its own, beside the plain scratch folder). Every later call closes every file number,
// puts the file helpers back to their start and undoes what the last run did to the folder: a file it wrote is
// removed, a shipped file it changed is copied again.
void Data_folder();

// Writes bytes as a file of the scratch folder, replacing what it held.
void Write_file(const std::string& name, std::string_view bytes);
void Write_file(const std::string& name, const std::uint8_t* data, std::size_t size);

// Removes a file of the scratch folder, if it is there.
void Remove_file(const std::string& name);

}  // namespace fuzz
