#include "shipped_files.h"

#include <fnmatch.h>
#include <strings.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>

#include "input_snapshot.h"
#include "path_resolution.h"
#include "sha256.h"

namespace files {

namespace {

bool Passt_eines(const std::string& name, std::initializer_list<const char*> muster) {
    return std::any_of(muster.begin(), muster.end(),
                       [&](const char* m) { return ::fnmatch(m, name.c_str(), FNM_CASEFOLD) == 0; });
}

// The shipped file of the name; nullptr for a name that is not shipped.
const Lieferdatei* Geliefert(const std::string& name) {
    const auto& liste = Lieferliste();
    const auto it = std::find_if(liste.begin(), liste.end(),
                                 [&](const Lieferdatei& d) { return ::strcasecmp(d.name, name.c_str()) == 0; });
    return it != liste.end() ? &*it : nullptr;
}

// The state of a file by which a change to it shows: the file (device and inode), its size, when its content was
// last changed and when the file itself was (which no tool that keeps the modification time can set back).
struct Dateistand {
    dev_t geraet;
    ino_t inode;
    off_t groesse;
    std::int64_t geaendert_s, geaendert_ns, status_s, status_ns;
    bool operator==(const Dateistand&) const = default;
};

Dateistand Dateistand_von(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec,
            st.st_ctim.tv_nsec};
}

std::string Klein(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool Ist_Lieferdatei(const std::string& name) { return Geliefert(name) != nullptr; }

bool Nur_fuer_Installation(const std::string& name) {
    return Passt_eines(name, {"backg*.bmp", "slide*.bmp", "iceCube.bmp", "pic3.bmp", "pic4.bmp", "wendrasol.ico"});
}

bool Nutzerdatei(const std::string& name) {
    return Passt_eines(name, {"kparam.dat", "temp_sim.dat", "spezbk.dat", "energk.dat", "eneract.dat", "talvopt.dat",
                              "jg_temp.dat", "erg_temp.dat", "ergen1.dat", "profil*.prf", "*.lst", "*.prj"});
}

bool Logo(const std::string& name) { return Passt_eines(name, {"qzsample.jpg"}); }

bool Inhaltsgeprueft(const std::string& name) { return Ist_Lieferdatei(name) && !Nutzerdatei(name) && !Logo(name); }

bool Referenzdatei(const std::string& name) {
    // The answer follows from the name alone, and the calculation asks at every check of a plant.
    static std::mutex sperre;
    static std::map<std::string, bool> bekannt;
    const std::lock_guard<std::mutex> halten(sperre);
    const auto it = bekannt.find(name);
    if (it != bekannt.end()) return it->second;
    // Of the shipped data files, the language message files are none.
    const bool referenz =
        Ist_Lieferdatei(name) && Passt_eines(name, {"*.dat", "*.rdm"}) && !Nutzerdatei(name) &&
        !Passt_eines(name, {"ger.dat", "eng.dat", "fra.dat", "esp.dat", "ndl.dat", "ita.dat", "por.dat", "swe.dat",
                            "twa.dat"});
    bekannt.emplace(name, referenz);
    return referenz;
}

bool Wie_geliefert(const std::string& name, std::string_view inhalt) {
    const Lieferdatei* d = Geliefert(name);
    return d != nullptr && Sha256_hex(inhalt) == d->sha256;
}

namespace {

// Within an input snapshot the files stand still: the answer found in it holds until its generation changes.
struct Im_Schnappschuss {
    std::uint64_t generation = 0;
    Lieferstand stand = Lieferstand::Fehlt;
};
std::mutex schnappschuss_sperre;
std::map<std::pair<std::string, std::string>, Im_Schnappschuss> im_Schnappschuss;

Lieferstand Lieferstand_von_der_Platte(const std::string& ordner, const std::string& name);

}  // namespace

Lieferstand Lieferstand_in(const std::string& ordner, const std::string& name) {
    const std::uint64_t generation = InputSnapshotGeneration();
    if (generation == 0) return Lieferstand_von_der_Platte(ordner, name);
    const std::pair<std::string, std::string> schluessel{ordner, Klein(name)};
    {
        const std::lock_guard<std::mutex> halten(schnappschuss_sperre);
        const auto it = im_Schnappschuss.find(schluessel);
        if (it != im_Schnappschuss.end() && it->second.generation == generation) return it->second.stand;
    }
    const Lieferstand stand = Lieferstand_von_der_Platte(ordner, name);
    const std::lock_guard<std::mutex> halten(schnappschuss_sperre);
    im_Schnappschuss[schluessel] = {generation, stand};
    return stand;
}

namespace {

Lieferstand Lieferstand_von_der_Platte(const std::string& ordner, const std::string& name) {
    const std::string pfad = detail::ResolvePath(detail::JoinFolder(ordner, name));
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Lieferstand::Fehlt;
    // The content of a file is read and compared once for each state of the file; the calculation asks at every
    // start.
    const Dateistand stand = Dateistand_von(st);
    static std::mutex sperre;
    static std::map<std::pair<std::string, std::string>, std::pair<Dateistand, Lieferstand>> geprueft;
    const std::pair<std::string, std::string> schluessel{pfad, Klein(name)};
    {
        const std::lock_guard<std::mutex> halten(sperre);
        const auto it = geprueft.find(schluessel);
        if (it != geprueft.end() && it->second.first == stand) return it->second.second;
    }
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    const Lieferstand ergebnis =
        datei && Wie_geliefert(name, inhalt.str()) ? Lieferstand::Wie_geliefert : Lieferstand::Abweichend;
    // What was read is the file of that state only when the state is still the same afterwards.
    struct stat danach {};
    if (::stat(pfad.c_str(), &danach) == 0 && Dateistand_von(danach) == stand) {
        const std::lock_guard<std::mutex> halten(sperre);
        geprueft[schluessel] = {stand, ergebnis};
    }
    return ergebnis;
}

}  // namespace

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

std::string Installation_fuer_alle(const std::string& programm_ordner) {
    const std::string starter = detail::JoinFolder(programm_ordner, kStarterdatei);
    struct stat st {};
    if (::stat(starter.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return Lieferordner(programm_ordner);
}

}  // namespace files
