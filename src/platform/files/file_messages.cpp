#include "file_messages.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "file_numbers.h"
#include "folder_owner.h"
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

// The path as the list of a save failure shows it: with its owner when that is another user.
std::string Listed(const std::string& path, Sprache sprache) {
    const std::string full = FullPath(path);
    const std::optional<std::string> owner = Anderer_Eigentuemer(full);
    if (!owner) return full;
    return full + (sprache == Sprache::Deutsch ? " (gehört " : " (belongs to ") + *owner + ")";
}

// Whether some of the files belong to another user and lie in a folder the user may write, where deleting them makes
// room for the program's own.
bool OthersFilesToDelete(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const std::string full = FullPath(path);
        const std::string folder = std::filesystem::path(full).parent_path().string();
        if (Anderer_Eigentuemer(full) && !detail::IsWriteProtected(folder)) return true;
    }
    return false;
}

// Whether some of the files lie in the folder where, as the start said, the program can save nothing.
bool InReadOnlyWorkFolder(const std::vector<std::string>& paths) {
    const std::string& folder = fileHelpers.readOnlyFolder.folder;
    if (folder.empty()) return false;
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& path) {
        std::error_code ec;
        return std::filesystem::equivalent(std::filesystem::path(FullPath(path)).parent_path(), folder, ec);
    });
}

// Why files could not be saved, and what the user can do about it.
std::string WhyNotSaved(int error, const std::vector<std::string>& paths, Sprache sprache) {
    const FileMessageTexts& m = fileHelpers.messages;
    const bool deutsch = sprache == Sprache::Deutsch;
    const bool several = paths.size() > 1;
    const std::string them = several ? "them" : "it";
    if (InReadOnlyWorkFolder(paths)) {
        // The start's reason and remedy: to the administrator in another user's folder the cause is a rule, not a
        // permission.
        const ReadOnlyWorkFolder& r = fileHelpers.readOnlyFolder;
        return deutsch ? "Wendrasol kann im Ordner " + r.folder + " nichts speichern (" + r.reasonGerman + "). " +
                             r.remedyGerman
                       : "Wendrasol cannot save anything in the folder " + r.folder + " (" + r.reasonEnglish + "). " +
                             r.remedyEnglish;
    }
    if (Datentraeger_voll(error)) return m.diskRefused + ".";
    const bool inInstallation = std::any_of(paths.begin(), paths.end(),
                                            [](const std::string& path) { return Nur_lesen_gehalten(FullPath(path)); });
    if ((error == EACCES || error == EPERM) && inInstallation)
        return deutsch ? "Wendrasol schreibt nichts in die Installation für alle Benutzer: sie ist niemandes "
                         "Arbeitsordner."
                       : "Wendrasol writes nothing into the installation for every user: it is no one's working "
                         "folder.";
    if ((error == EACCES || error == EPERM) && OthersFilesToDelete(paths))
        return deutsch ? std::string("Wendrasol darf ") + (several ? "Dateien" : "eine Datei") +
                             " eines anderen Benutzers nicht schreiben. Löschen Sie sie (in Ihrem Ordner dürfen Sie das); "
                             "danach legt Wendrasol sie beim nächsten Speichern als " + (several ? "Ihre eigenen" : "Ihre eigene") +
                             " wieder an."
                       : std::string("Wendrasol may not write ") + (several ? "files" : "a file") +
                             " of another user. Delete " + them + " (in your folder you may); then Wendrasol makes " +
                             them + " again as your own the next time it saves.";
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

void ReportSaveFailure(const std::vector<std::string>& paths, const std::string& headline, int error,
                       const std::string& next) {
    const FileMessageTexts& m = fileHelpers.messages;
    std::string text = headline.empty() ? (paths.size() > 1 ? m.saveFailedSeveral : m.saveFailed) + ":" : headline;
    for (const std::string& path : paths) text += "\r\n" + Listed(path, m.sprache);
    text += "\r\n\r\n" + WhyNotSaved(error < 0 ? LastWriteError() : error, paths, m.sprache);
    if (!next.empty()) text += "\r\n\r\n" + next;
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
