#include "save_failure.h"

#include "file_io.h"
#include "platform/runtime/msgbox.h"

namespace files {

void Speicherfehler_melden(const std::string& datei) {
    rt::MsgBox("Die Datei konnte nicht gespeichert werden: " + CurrentFolder() + "/" + datei,
               rt::vbOKOnly + rt::vbExclamation);
}

}  // namespace files
