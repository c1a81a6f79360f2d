#include "shipped_files.h"

#include <fnmatch.h>
#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "path_resolution.h"
#include "sha256.h"

namespace files {

namespace {

bool Passt_eines(const std::string& name, std::initializer_list<const char*> muster) {
    return std::any_of(muster.begin(), muster.end(),
                       [&](const char* m) { return ::fnmatch(m, name.c_str(), FNM_CASEFOLD) == 0; });
}

// The pictures and the icon that only the installer shows.
bool Nur_fuer_Installation(const std::string& name) {
    return Passt_eines(name, {"backg*.bmp", "slide*.bmp", "iceCube.bmp", "pic3.bmp", "pic4.bmp", "wendrasol.ico"});
}

// The shipped file of the name; nullptr for a name that is not shipped.
const Lieferdatei* Geliefert(const std::string& name) {
    const auto& liste = Lieferliste();
    const auto it = std::find_if(liste.begin(), liste.end(),
                                 [&](const Lieferdatei& d) { return ::strcasecmp(d.name, name.c_str()) == 0; });
    return it != liste.end() ? &*it : nullptr;
}

}  // namespace

bool Ist_Lieferdatei(const std::string& name) { return Geliefert(name) != nullptr; }

bool Nutzerdatei(const std::string& name) {
    return Passt_eines(name, {"kparam.dat", "temp_sim.dat", "spezbk.dat", "energk.dat", "eneract.dat", "subact.dat",
                              "talvopt.dat", "jg_temp.dat", "erg_temp.dat", "ergen1.dat", "profil*.prf", "*.lst",
                              "*.prj"});
}

bool Referenzdatei(const std::string& name) {
    // Of the shipped data files, the climate files (which the climate editor changes) and the language message
    // files are none.
    return Ist_Lieferdatei(name) && Passt_eines(name, {"*.dat", "*.rdm"}) && !Nutzerdatei(name) &&
           !Passt_eines(name, {"country.dat", "ac_city.dat", "ger.dat", "eng.dat", "fra.dat", "esp.dat", "ndl.dat",
                               "ita.dat", "por.dat", "swe.dat", "twa.dat"});
}

bool Wie_geliefert(const std::string& name, std::string_view inhalt) {
    const Lieferdatei* d = Geliefert(name);
    return d != nullptr && Sha256_hex(inhalt) == d->sha256;
}

Lieferstand Lieferstand_in(const std::string& ordner, const std::string& name) {
    const std::string pfad = detail::ResolvePath(detail::JoinFolder(ordner, name));
    if (!detail::IsRegularFile(pfad)) return Lieferstand::Fehlt;
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return datei && Wie_geliefert(name, inhalt.str()) ? Lieferstand::Wie_geliefert : Lieferstand::Abweichend;
}

std::vector<std::string> Fehlende_Lieferdateien(const std::string& ordner) {
    std::vector<std::string> fehlend;
    for (const Lieferdatei& d : Lieferliste()) {
        const std::string name = d.name;
        if (!Nutzerdatei(name) && !Nur_fuer_Installation(name) &&
            !detail::IsRegularFile(detail::ResolvePath(detail::JoinFolder(ordner, name))))
            fehlend.push_back(name);
    }
    return fehlend;
}

std::string Lieferordner(const std::string& programm_ordner) {
    const std::string daten = detail::JoinFolder(programm_ordner, "data");
    std::error_code ec;
    return std::filesystem::is_directory(daten, ec) ? daten : programm_ordner;
}

}  // namespace files
