#include "shipped_file_restore.h"

#include <filesystem>

#include "data_folder_start.h"
#include "platform/files/file_queries.h"
#include "platform/files/path_resolution.h"
#include "platform/files/shipped_files.h"
#include "platform/system/process_start.h"

namespace shell {

namespace {

bool Derselbe_Ordner(const std::string& a, const std::string& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec);
}

}  // namespace

Zweisprachiger_Text Wiederherstellung(const std::string& datei, const std::string& ordner, bool mehrere) {
    if (!files::Ist_Lieferdatei(datei)) return {};
    const std::string installation = files::Lieferordner(sys::Eigener_Ordner());
    const std::string eintrag_d = std::string("über den Eintrag „") + kMenueeintrag + "“ im Anwendungsmenü",
                      eintrag_e = std::string("from its entry \"") + kMenueeintrag + "\" in the applications menu";
    const std::string es = mehrere ? "them" : "it";
    // Neither the start from the menu entry nor installing for one user replaces a file whose write permission is
    // off; installing for every user replaces every file of its install folder.
    using namespace files::detail;
    const bool schreibgeschuetzt = IsWriteProtected(ResolvePath(JoinFolder(ordner, datei))) &&
                                   !IsWriteProtected(ordner) && files::Installation_fuer_alle(ordner).empty();
    // What restores the file, said alone or after what frees a write-protected one first.
    struct Abhilfe {
        std::string deutsch, danach_deutsch, englisch, danach_englisch;
    };
    const auto sagen = [&](const Abhilfe& a) -> Zweisprachiger_Text {
        if (!schreibgeschuetzt) return {a.deutsch + ".", a.englisch + "."};
        return {std::string(mehrere ? "Sie sind" : "Sie ist") +
                    " schreibgeschützt: machen Sie sie mit „chmod u+w“ beschreibbar oder löschen Sie sie; danach " +
                    a.danach_deutsch + ".",
                std::string(mehrere ? "They are" : "It is") + " write-protected: make " + es +
                    " writable with \"chmod u+w\" or delete " + es + "; then " + a.danach_englisch + "."};
    };
    if (!Derselbe_Ordner(ordner, files::Nutzer_Datenordner()) || Derselbe_Ordner(ordner, installation))
        return sagen({"Eine neue Installation von Wendrasol stellt sie wieder her",
                      "stellt eine neue Installation von Wendrasol sie wieder her",
                      "Installing Wendrasol again restores " + es, "installing Wendrasol again restores " + es});
    // A program that lies in no installation (the year-run tool beside the build) cannot look into the one the user's
    // folder comes from: it says what a start says of an installation that holds the file as shipped.
    if (!Haelt_Daten(installation) || files::Lieferstand_in(installation, datei) == files::Lieferstand::Wie_geliefert)
        return sagen({"Ein Start " + eintrag_d + " stellt sie wieder her",
                      "stellt ein Start " + eintrag_d + " sie wieder her",
                      "Starting Wendrasol " + eintrag_e + " restores " + es,
                      "starting Wendrasol " + eintrag_e + " restores " + es});
    return sagen({"Auch die Installation in " + installation +
                      " hat sie nicht wie geliefert: eine neue Installation von Wendrasol (durch Ihren "
                      "Systemverwalter) stellt sie dort wieder her, danach ein Start " + eintrag_d +
                      " in Ihrem Datenordner",
                  "stellt eine neue Installation von Wendrasol (durch Ihren Systemverwalter) sie in der Installation " +
                      installation + " wieder her, die sie auch nicht wie geliefert hat, und dann ein Start " +
                      eintrag_d + " in Ihrem Datenordner",
                  "The installation in " + installation + " does not hold " + es +
                      " as shipped either: installing Wendrasol again (by your system administrator) restores " + es +
                      " there, then starting Wendrasol " + eintrag_e + " restores " + es + " in your data folder",
                  "installing Wendrasol again (by your system administrator) restores " + es + " in the installation " +
                      installation + ", which does not hold " + es + " as shipped either, and then starting " +
                      "Wendrasol " + eintrag_e + " restores " + es + " in your data folder"});
}

}  // namespace shell
