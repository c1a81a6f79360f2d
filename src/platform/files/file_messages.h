#pragma once
// What the file helpers tell the user, in the user's language (fileHelpers.messages).
#include <cstdint>
#include <string>
#include <vector>

namespace files {

// The largest file the helpers read (or keep when appending or writing records): far above every data file
// of the program. A larger file is refused with a message, never read in part.
inline constexpr std::int64_t kLargestFile = 64 * 1024 * 1024;

// A message about a file: the text, ":", a line break and the file's full path.
void ReportAboutFile(const std::string& text, const std::string& path);

// The one message for files that could not be saved, each left whole as it was: `headline` (by default the
// language's "The file could not be saved:", or "These files could not be saved:" for several), each file's full
// path on a line of its own, and why, in the language of the messages: the disk took no more data; or Wendrasol may
// not write there, with what the user can do about it; or the system's reason. The reason is that of the latest
// failed write unless `error` names another. `next`, when given, follows in a paragraph of its own: what the program
// does now and what the user can do.
void ReportSaveFailure(const std::vector<std::string>& paths, const std::string& headline = "", int error = -1,
                       const std::string& next = "");
void ReportSaveFailure(const std::string& path, const std::string& headline = "");

// "The file is too large to be read:" and the file's full path, once per file and run.
void ReportTooLarge(const std::string& path);

}  // namespace files
