#include "catalogue_files.h"

#include "platform/files/file_io.h"
#include "platform/files/path_resolution.h"
#include "platform/runtime/cp1252.h"

namespace refrigerant {

std::string Katalog_Schluessel(const std::string& name) {
    // Characters count as single bytes of the files' code page.
    return rt::AnsiToUtf8(rt::Utf8ToAnsi(name).substr(0, 7));
}

bool Katalog_Datei_vorhanden(const std::string& name) {
    return files::SafeBareName(name) &&
           files::Datei_Laenge(files::detail::JoinFolder(files::Data_Folder(), name)) >= 0;
}

}  // namespace refrigerant
