#include "shipped_file_restore.h"

#include <filesystem>

#include "platform/files/file_queries.h"
#include "platform/files/shipped_files.h"
#include "platform/system/process_start.h"

namespace shell {

namespace {

bool Derselbe_Ordner(const std::string& a, const std::string& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec);
}

}  // namespace

Zweisprachiger_Text Wiederherstellung(const std::string& datei, const std::string& ordner) {
    if (!files::Ist_Lieferdatei(datei)) return {};
    const std::string installation = files::Lieferordner(sys::Eigener_Ordner());
    const std::string eintrag_d = std::string("über den Eintrag „") + kMenueeintrag + "“ im Anwendungsmenü",
                      eintrag_e = std::string("from its entry \"") + kMenueeintrag + "\" in the applications menu";
    if (!Derselbe_Ordner(ordner, files::Nutzer_Datenordner()) || Derselbe_Ordner(ordner, installation))
        return {"Eine neue Installation von Wendrasol stellt sie wieder her.",
                "Installing Wendrasol again restores it."};
    if (files::Lieferstand_in(installation, datei) == files::Lieferstand::Wie_geliefert)
        return {"Ein Start " + eintrag_d + " stellt sie wieder her.",
                "Starting Wendrasol " + eintrag_e + " restores it."};
    return {"Auch die Installation in " + installation +
                " hat sie nicht wie geliefert: eine neue Installation von Wendrasol (durch Ihren Systemverwalter) "
                "stellt sie dort wieder her, danach ein Start " + eintrag_d + " in Ihrem Datenordner.",
            "The installation in " + installation +
                " does not hold it as shipped either: installing Wendrasol again (by your system administrator) "
                "restores it there, then starting Wendrasol " + eintrag_e + " restores it in your data folder."};
}

}  // namespace shell
