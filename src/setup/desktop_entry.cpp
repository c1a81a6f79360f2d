/*
 * Builds freedesktop desktop entry text and writes it as executable launcher files.
 * Desktop_Eintrag escapes every value and quotes the program. CreateLink takes the entry name from
 * the file name and writes the file. Verknuepfungen_anlegen picks the program, working folder and
 * icon for the run, then places one entry in the menu folder and one in the desktop folder.
 */
#include "desktop_entry.h"

#include <filesystem>

#include "file_replace.h"
#include "install_copy.h"
#include "installer_folders.h"
#include "platform/files/path_resolution.h"

namespace setup {
namespace {

// The menu categories of an engineering program.
constexpr const char* kKategorien = "Science;Engineering;";

// A value of a key: backslash, line breaks and tabs in their escaped form.
std::string Wert(const std::string& text) {
    std::string aus;
    // Only backslash, line feed, carriage return and tab change; every other byte passes through
    // as it is.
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
        // Escaping happens in two layers. Inside the quotes these four characters take a backslash
        // and % is doubled, then Wert escapes the whole string, so /opt/a$b becomes "/opt/a\\$b"
        // in the file.
        if (ch == '"' || ch == '`' || ch == '$' || ch == '\\') zitat += '\\';
        if (ch == '%') zitat += '%';
        zitat += ch;
    }
    return Wert(zitat + "\"");
}

}  // namespace

std::string Desktop_Eintrag(const std::string& Datei, const std::string& Name, const std::string& Comment,
                            const std::string& WorkingDir, const std::string& Icon) {
    // Name is written even when it is empty; Comment, Icon and Path appear only when given.
    std::string text = "[Desktop Entry]\nType=Application\nName=" + Wert(Name) + "\n";
    if (!Comment.empty()) text += "Comment=" + Wert(Comment) + "\n";
    if (!Icon.empty()) text += "Icon=" + Wert(Icon) + "\n";
    text += "Exec=" + Befehl(Datei) + "\n";
    if (!WorkingDir.empty()) text += "Path=" + Wert(WorkingDir) + "\n";
    return text + "Terminal=false\nCategories=" + kKategorien + "\n";
}

bool CreateLink(const std::string& Datei, const std::string& LinkName, const std::string& Comment,
                const std::string& WorkingDir, const std::string& Icon) {
    // Example: /home/u/Desktop/Prog.desktop gives the entry name Prog.
    const std::string name = std::filesystem::path(LinkName).stem().string();
    return Datei_schreiben(LinkName, Desktop_Eintrag(Datei, name, Comment, WorkingDir, Icon), 0755);
}

void Verknuepfungen_anlegen(Installation& lauf, const std::string& Prog_Name, const std::string& Link_Name,
                            const std::string& menue, const std::string& desktop, Installations_Anzeige& anzeige) {
    const std::string programm =
        files::detail::JoinFolder(lauf.Ziel_Ordner, lauf.Systemweit ? kStarterdatei : kProgrammdatei);
    // An installation for every user passes an empty folder, so its entry has no Path key.
    const std::string arbeitsordner = lauf.Systemweit ? std::string() : lauf.Ziel_Ordner;
    std::string bild = Pfad_in(lauf.Daten_Ordner, "wendrasol.ico");
    // The icon is named only when its file exists; otherwise the entry has no Icon key.
    if (!files::detail::IsRegularFile(bild)) bild.clear();
    std::error_code ec;
    for (const Verknuepfungsort& ort : {Verknuepfungsort{true, menue}, {false, desktop}}) {
        anzeige.Log(" ");
        anzeige.Log(ort.Ordner);
        const std::string datei = ort.Ordner + "/" + Link_Name;
        // The menu folder is made with its parents; a desktop folder the user does not have stays without one.
        int fehler = 0;
        std::string warum;
        // The checks run in order and the first that fails gives the reason. Only the menu folder
        // is created here; the desktop folder must already exist.
        if (ort.Ordner.empty())
            warum = "its folder is unknown";
        else if (ort.Menue && !Ordner_anlegen(ort.Ordner, lauf.Systemweit, &fehler))
            warum = "folder " + ort.Ordner + " not created: " + Fehlergrund(fehler);
        else if (!std::filesystem::is_directory(ort.Ordner, ec))
            warum = "folder " + ort.Ordner + " does not exist";
        if (warum.empty()) {
            if (!CreateLink(programm, datei, Prog_Name, arbeitsordner, bild))
                Fehlschlag(lauf, anzeige, datei + ":  File not written.");
            continue;
        }
        // With no folder the log names only the link, not a path starting with a slash.
        anzeige.Log((ort.Ordner.empty() ? Link_Name : datei) + ":  " + (ort.Menue ? "Menu entry" : "Desktop link") +
                    " not created: " + warum + ".");
        lauf.Ausgelassene_Verknuepfungen.push_back(ort);
    }
}

}  // namespace setup
