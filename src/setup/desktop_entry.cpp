#include "desktop_entry.h"

#include <sys/stat.h>

#include <filesystem>

#include "installer_folders.h"
#include "platform/files/path_resolution.h"
#include "platform/files/safe_replace.h"

namespace setup {

namespace {

// A value of a key: backslash, line breaks and tabs in their escaped form.
std::string Wert(const std::string& text) {
    std::string aus;
    for (char ch : text) {
        switch (ch) {
            case '\\': aus += "\\\\"; break;
            case '\n': aus += "\\n"; break;
            case '\r': aus += "\\r"; break;
            case '\t': aus += "\\t"; break;
            default: aus += ch;
        }
    }
    return aus;
}

// The program as one quoted argument of the command line of the Exec key.
std::string Befehl(const std::string& programm) {
    std::string zitat = "\"";
    for (char ch : programm) {
        if (ch == '"' || ch == '`' || ch == '$' || ch == '\\') zitat += '\\';
        if (ch == '%') zitat += '%';
        zitat += ch;
    }
    return Wert(zitat + "\"");
}

}  // namespace

std::string Desktop_Eintrag(const std::string& Datei, const std::string& Name, const std::string& Comment,
                            const std::string& WorkingDir) {
    std::string text = "[Desktop Entry]\nType=Application\nName=" + Wert(Name) + "\n";
    if (!Comment.empty()) text += "Comment=" + Wert(Comment) + "\n";
    text += "Exec=" + Befehl(Datei) + "\n";
    if (!WorkingDir.empty()) text += "Path=" + Wert(WorkingDir) + "\n";
    return text + "Terminal=false\n";
}

void CreateLink(const std::string& Datei, const std::string& LinkName, const std::string& Comment,
                const std::string& WorkingDir) {
    const std::filesystem::path pfad(LinkName);
    const std::string name = pfad.stem().string();
    if (!files::detail::ReplaceFile(LinkName, Desktop_Eintrag(Datei, name, Comment, WorkingDir))) return;
    ::chmod(LinkName.c_str(), 0755);
}

void Verknuepfungen_anlegen(const std::string& Ziel_Ordner, const std::string& Prog_Name, const std::string& Link_Name,
                            std::initializer_list<std::string> ordner, Installations_Anzeige& anzeige) {
    const std::string programm = files::detail::JoinFolder(Ziel_Ordner, kProgrammdatei);
    for (const std::string& o : ordner) {
        anzeige.Log(" ");
        anzeige.Log(o);
        if (!o.empty()) CreateLink(programm, o + "/" + Link_Name, Prog_Name, Ziel_Ordner);
    }
}

}  // namespace setup
