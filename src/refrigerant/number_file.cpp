#include "number_file.h"

#include "platform/files/file_io.h"
#include "platform/files/input_snapshot.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>

namespace refrigerant {

namespace {

struct Stand {
    off_t groesse = 0;
    timespec geaendert{};
    std::shared_ptr<const std::vector<double>> zahlen;
};

bool gleich(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::shared_ptr<const std::vector<double>> lesen(const std::string& name) {
    auto zahlen = std::make_shared<std::vector<double>>();
    const int nr = files::FreeFile();
    files::Open_Input(name, nr);
    for (double v = 0; files::Input(nr, v);) zahlen->push_back(v);
    files::Close(nr);
    return zahlen;
}

// The numbers of a file as the disk held them within the input snapshot of their generation.
struct Gehalten {
    std::uint64_t generation = 0;
    std::shared_ptr<const std::vector<double>> zahlen;
};

std::shared_ptr<const std::vector<double>> Von_der_Platte(const std::string& name) {
    static std::map<std::string, Stand> gelesen;
    const std::string pfad = files::ResolveExisting(name);
    struct stat st {};
    if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    std::error_code fehler;
    const std::string schluessel = std::filesystem::absolute(pfad, fehler).string();
    Stand& stand = gelesen[schluessel];
    if (!stand.zahlen || stand.groesse != st.st_size || !gleich(stand.geaendert, st.st_mtim)) {
        stand = Stand{st.st_size, st.st_mtim, lesen(name)};
    }
    return stand.zahlen;
}

}  // namespace

std::shared_ptr<const std::vector<double>> Zahlen_der_Datei(const std::string& name) {
    const std::uint64_t generation = files::InputSnapshotGeneration();
    if (generation == 0) return Von_der_Platte(name);
    static std::map<std::string, Gehalten> gehalten;
    Gehalten& g = gehalten[name];
    if (g.generation != generation) g = {generation, Von_der_Platte(name)};
    return g.zahlen;
}

}  // namespace refrigerant
