#include "install_copy.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "install_display.h"
#include "platform/files/file_queries.h"
#include "platform/files/path_resolution.h"
#include "platform/files/safe_replace.h"

namespace setup {

namespace {

std::string Klein(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

bool Passt(const std::string& name, const std::string& muster) {
    return ::fnmatch(muster.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

bool Regulaere_Datei_ohne_Link(const std::string& pfad) {
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool Nutzerdatei(const std::string& name) {
    static const char* const muster[] = {"kparam.dat", "temp_sim.dat", "spezbk.dat", "energk.dat", "eneract.dat",
                                         "subact.dat", "talvopt.dat", "country.dat", "*city*.dat", "profil*.prf",
                                         "jg_temp.dat", "erg_temp.dat", "ergen1.dat", "*.lst", "*.rdm", "*.prj"};
    return std::any_of(std::begin(muster), std::end(muster), [&](const char* m) { return Passt(name, m); });
}

std::string Pfad_in(const std::string& ordner, const std::string& name) {
    return files::ResolveExisting(files::detail::JoinFolder(ordner, name));
}

std::vector<std::string> Dateien_mit_Muster(const std::string& ordner, const std::string& muster) {
    std::vector<std::string> namen;
    std::error_code ec;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner, ec)) {
        const std::string name = eintrag.path().filename().string();
        if (name.empty() || name[0] == '.' || !Passt(name, muster)) continue;
        if (Regulaere_Datei_ohne_Link(eintrag.path().string())) namen.push_back(name);
    }
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string ka = Klein(a), kb = Klein(b);
        return ka != kb ? ka < kb : a < b;
    });
    return namen;
}

std::string Dateiname(const std::string& pfad) { return std::filesystem::path(pfad).filename().string(); }

bool Datei_kopieren(const std::string& quelle, const std::string& ziel) {
    struct stat st {};
    if (::lstat(quelle.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (files::detail::IsWriteProtected(ziel)) return false;
    struct stat zs {};
    if (::lstat(ziel.c_str(), &zs) == 0 && S_ISDIR(zs.st_mode)) return false;
    std::ifstream in(quelle, std::ios::binary);
    if (!in) return false;
    std::ostringstream inhalt;
    inhalt << in.rdbuf();
    if (in.bad()) return false;
    files::detail::TempFile datei(ziel);
    if (!datei.IsOpen()) return false;
    datei.Append(inhalt.view());
    if (!datei.Commit()) return false;
    return ::chmod(ziel.c_str(), (st.st_mode & 0777) | S_IWUSR) == 0;
}

void Datei_installieren(const std::string& quelle, const std::string& ziel) {
    if (Nutzerdatei(Dateiname(ziel)) && ::access(ziel.c_str(), F_OK) == 0) return;
    Datei_kopieren(quelle, ziel);
}

void Ordner_anlegen(const std::string& ordner) {
    std::error_code ec;
    if (!ordner.empty()) std::filesystem::create_directory(ordner, ec);
}

void Datei_entfernen(const std::string& pfad) {
    if (!files::detail::IsRegularFile(pfad) || files::detail::IsWriteProtected(pfad)) return;
    std::error_code ec;
    std::filesystem::remove(pfad, ec);
}

void Schreibschutz_weg(const std::string& pfad, Installations_Anzeige& anzeige) {
    if (::access(pfad.c_str(), F_OK) != 0) return;
    anzeige.Ereignisse();
    if (files::detail::IsWriteProtected(pfad)) anzeige.Log(pfad + ":  File still write protected.");
}

}  // namespace setup
