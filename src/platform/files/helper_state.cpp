/*
 * Reads and changes the process's current folder, and defines the one fileHelpers instance.
 */
#include "helper_state.h"

#include <unistd.h>

#include <vector>

#include "path_resolution.h"

namespace files {

std::string CurrentFolder() {
    std::vector<char> buffer(4096);
    // Empty when getcwd fails, for example on a path longer than 4096 bytes.
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) return {};
    return buffer.data();
}

bool ChDir(const std::string& folder) {
    const std::string path = detail::ResolvePath(folder);
    return !path.empty() && ::chdir(path.c_str()) == 0;
}

FileHelpers fileHelpers;

}  // namespace files
