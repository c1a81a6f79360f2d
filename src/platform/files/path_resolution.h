#pragma once
// Turning stored file names into paths of this file system.
// Stored names use "\" as folder separator, and the files they name are found without regard to case.
#include <string>
#include <string_view>

namespace files::detail {

// The path of a stored name: "\" read as "/", and each folder and file name matched without regard to case
// against what exists. From the first part that does not exist on, the name is kept as given, so a new file
// is created with the name as the caller spelled it. An empty name gives an empty path.
std::string ResolvePath(std::string_view name);

// A name is bare when it holds neither "\" nor "/".
bool IsBareName(std::string_view name);

// Joins a folder and a bare name with one separator.
std::string JoinFolder(const std::string& folder, std::string_view name);

// True when the path names an existing file whose write permission is off: such a file is neither
// replaced nor deleted. True as well, also for a path that does not exist yet, where the owner of the path or of
// its folder keeps an administrator's process out (Fremder_Eigentuemer), and in the folder the run keeps read-only.
bool IsWriteProtected(const std::string& path);

// True when the path names an existing regular file.
bool IsRegularFile(const std::string& path);

}  // namespace files::detail
