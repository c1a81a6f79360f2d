#include "file_messages.h"

#include <cerrno>

#include "file_numbers.h"
#include "helper_state.h"
#include "path_resolution.h"
#include "platform/runtime/msgbox.h"
#include "system_reason.h"

namespace files {
namespace {

// The path as the user finds it: a relative one joined to the current folder.
std::string FullPath(const std::string& path) {
    const std::string resolved = detail::ResolvePath(path);
    if (!resolved.empty() && resolved.front() == '/') return resolved;
    return detail::JoinFolder(CurrentFolder(), resolved);
}

// Why files could not be saved, and what the user can do about it.
std::string WhyNotSaved(int error, bool several, Sprache sprache) {
    const FileMessageTexts& m = fileHelpers.messages;
    const bool deutsch = sprache == Sprache::Deutsch;
    const std::string them = several ? "them" : "it";
    if (Datentraeger_voll(error)) return m.diskRefused + ".";
    if (error == EACCES || error == EPERM)
        return deutsch ? std::string("Wendrasol darf sie nicht schreiben (keine Berechtigung). Prüfen Sie die "
                                     "Zugriffsrechte ") +
                             (several ? "der Dateien" : "der Datei") +
                             " und ihres Ordners, oder lassen Sie sie von Ihrem Systemverwalter prüfen."
                       : "Wendrasol may not write " + them + " (permission denied). Check the access rights of " +
                             (several ? "the files and their folder" : "the file and its folder") +
                             ", or have your system administrator check them.";
    if (error == 0) return deutsch ? "Wendrasol kann sie nicht schreiben." : "Wendrasol cannot write " + them + ".";
    return deutsch ? "Wendrasol kann sie nicht schreiben: " + Systemgrund(error, sprache) + "."
                   : "Wendrasol cannot write " + them + ": " + Systemgrund(error, sprache) + ".";
}

}  // namespace

void ReportAboutFile(const std::string& text, const std::string& path) {
    rt::MsgBox(text + ":\r\n" + FullPath(path), rt::vbOKOnly + rt::vbExclamation);
}

void ReportSaveFailure(const std::vector<std::string>& paths, const std::string& headline, int error) {
    const FileMessageTexts& m = fileHelpers.messages;
    std::string text = headline.empty() ? (paths.size() > 1 ? m.saveFailedSeveral : m.saveFailed) + ":" : headline;
    for (const std::string& path : paths) text += "\r\n" + FullPath(path);
    text += "\r\n\r\n" + WhyNotSaved(error < 0 ? LastWriteError() : error, paths.size() > 1, m.sprache);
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
