#include "shipped_files.h"

#include <fnmatch.h>

#include <algorithm>
#include <iterator>

#include "path_resolution.h"

namespace files {

namespace {

bool Passt_eines(const std::string& name, std::initializer_list<const char*> muster) {
    return std::any_of(muster.begin(), muster.end(),
                       [&](const char* m) { return ::fnmatch(m, name.c_str(), FNM_CASEFOLD) == 0; });
}

}  // namespace

bool Nur_fuer_Installation(const std::string& name) {
    return Passt_eines(name, {"backg*.bmp", "slide*.bmp", "iceCube.bmp", "pic3.bmp", "pic4.bmp", "wendrasol.ico"});
}

bool Nutzerdatei(const std::string& name) {
    return Passt_eines(name, {"kparam.dat", "temp_sim.dat", "spezbk.dat", "energk.dat", "eneract.dat", "subact.dat",
                              "talvopt.dat", "jg_temp.dat", "erg_temp.dat", "ergen1.dat", "profil*.prf", "*.lst",
                              "*.prj"});
}

std::vector<std::string> Fehlende_Lieferdateien(const std::string& ordner) {
    std::vector<std::string> fehlend;
    for (const std::string& name : Lieferdateien())
        if (!Nutzerdatei(name) && !Nur_fuer_Installation(name) &&
            !detail::IsRegularFile(detail::ResolvePath(detail::JoinFolder(ordner, name))))
            fehlend.push_back(name);
    return fehlend;
}

}  // namespace files
