#pragma once
// What the file helpers tell the user, in the user's language (fileHelpers.messages).
#include <cstdint>
#include <string>

namespace files {

// The largest file the helpers read (or keep when appending or writing records): far above every data file
// of the program. A larger file is refused with a message, never read in part.
inline constexpr std::int64_t kLargestFile = 64 * 1024 * 1024;

// A message about a file: the text, ":", a line break and the file's full path.
void ReportAboutFile(const std::string& text, const std::string& path);

// "The file could not be saved:" and the file's full path. Shown where something the user keeps is not
// written; the old file is then left whole.
void ReportSaveFailure(const std::string& path);

// "The file is too large to be read:" and the file's full path, once per file and run.
void ReportTooLarge(const std::string& path);

}  // namespace files
