#include "file_messages.h"

#include "file_numbers.h"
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

void ReportSaveFailure(const std::vector<std::string>& paths, const std::string& headline) {
    const FileMessageTexts& m = fileHelpers.messages;
    std::string text = headline.empty() ? (paths.size() > 1 ? m.saveFailedSeveral : m.saveFailed) + ":" : headline;
    for (const std::string& path : paths) text += "\r\n" + FullPath(path);
    const std::string absatz = "\r\n\r\n";
    if (LastWriteRefusedByDisk()) {
        text += absatz + m.diskRefused + ".";
    } else {
        // The language's words for a file that is write-protected or in use.
        const DeleteWarningTexts& t = fileHelpers.deleteWarning;
        if (!t.Caption_271.empty()) text += absatz + t.Caption_271 + ".";
        if (!t.Caption_272.empty()) text += absatz + t.Caption_272 + "!";
    }
    rt::MsgBox(text, rt::vbOKOnly + rt::vbExclamation);
}

void ReportSaveFailure(const std::string& path, const std::string& headline) {
    ReportSaveFailure(std::vector<std::string>{path}, headline);
}

void ReportTooLarge(const std::string& path) {
    if (!fileHelpers.tooLargeReported.insert(FullPath(path)).second) return;
    ReportAboutFile(fileHelpers.messages.tooLarge, path);
}

}  // namespace files
