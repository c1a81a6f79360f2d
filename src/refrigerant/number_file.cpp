#include "number_file.h"

#include "platform/files/file_io.h"
#include "platform/files/input_snapshot.h"
#include "platform/runtime/val.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <optional>

namespace refrigerant {

namespace {

// The items of a file as numbers; nur_Zahlen false when one of them is not a number as a whole.
struct Gelesen {
    std::shared_ptr<const std::vector<double>> zahlen;
    bool nur_Zahlen = false;
};

// What identifies one state of a file: a rewrite of the same size within one tick of a coarse clock
// still changes the inode (a replaced file) or the change time.
struct Stand {
    dev_t geraet = 0;
    ino_t inode = 0;
    off_t groesse = 0;
    timespec geaendert{};
    timespec status_geaendert{};
    Gelesen gelesen;
};

bool gleich(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool derselbe(const Stand& s, const struct stat& st) {
    return s.gelesen.zahlen && s.geraet == st.st_dev && s.inode == st.st_ino && s.groesse == st.st_size &&
           gleich(s.geaendert, st.st_mtim) && gleich(s.status_geaendert, st.st_ctim);
}

Gelesen lesen(const std::string& name) {
    auto zahlen = std::make_shared<std::vector<double>>();
    bool nur_Zahlen = true;
    const int nr = files::FreeFile();
    files::Open_Input(name, nr);
    for (std::string item; files::Input(nr, item);) {
        const std::optional<double> zahl = rt::AsNumber(item);
        nur_Zahlen = nur_Zahlen && zahl.has_value();
        zahlen->push_back(zahl.value_or(0));
    }
    nur_Zahlen = nur_Zahlen && files::IsOpen(nr);
    files::Close(nr);
    return {zahlen, nur_Zahlen};
}

// The numbers of a file as the disk held them within the input snapshot of their generation.
struct Gehalten {
    std::uint64_t generation = 0;
    Gelesen gelesen;
};

Gelesen Von_der_Platte(const std::string& name) {
    static std::map<std::string, Stand> staende;
    const std::string pfad = files::ResolveExisting(name);
    struct stat st {};
    if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    std::error_code fehler;
    const std::string schluessel = std::filesystem::absolute(pfad, fehler).string();
    Stand& stand = staende[schluessel];
    if (!derselbe(stand, st)) stand = Stand{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim, lesen(name)};
    return stand.gelesen;
}

Gelesen Gehalten_oder_gelesen(const std::string& name) {
    const std::uint64_t generation = files::InputSnapshotGeneration();
    if (generation == 0) return Von_der_Platte(name);
    static std::map<std::string, Gehalten> gehalten;
    Gehalten& g = gehalten[name];
    if (g.generation != generation) g = {generation, Von_der_Platte(name)};
    return g.gelesen;
}

}  // namespace

std::shared_ptr<const std::vector<double>> Zahlen_der_Datei(const std::string& name, std::size_t breite) {
    const Gelesen gelesen = Gehalten_oder_gelesen(name);
    if (!gelesen.zahlen || !gelesen.nur_Zahlen || breite == 0 || gelesen.zahlen->size() % breite != 0) return nullptr;
    return gelesen.zahlen;
}

}  // namespace refrigerant
