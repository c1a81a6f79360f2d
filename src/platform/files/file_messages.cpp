#include "file_messages.h"

#include "helper_state.h"
#include "path_resolution.h"
#include "platform/runtime/msgbox.h"

namespace files {
namespace {

// The path as the user finds it: a relative one joined to the current folder.
std::string FullPath(const std::string& path) {
    const std::string resolved = detail::ResolvePath(path);
    if (!resolved.empty() && resolved.front() == '/') return resolved;
    return detail::JoinFolder(CurrentFolder(), resolved);
}

}  // namespace

void ReportAboutFile(const std::string& text, const std::string& path) {
    rt::MsgBox(text + ":\r\n" + FullPath(path), rt::vbOKOnly + rt::vbExclamation);
}

void ReportSaveFailure(const std::string& path) { ReportAboutFile(fileHelpers.messages.saveFailed, path); }

void ReportTooLarge(const std::string& path) {
    if (!fileHelpers.tooLargeReported.insert(FullPath(path)).second) return;
    ReportAboutFile(fileHelpers.messages.tooLarge, path);
}

}  // namespace files
