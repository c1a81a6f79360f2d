/*
 * Warns the user in a message box that a file could not be saved, naming its path.
 */
#include "save_failure.h"

#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"

namespace dialogs {

void Speicherfehler_melden(const std::string& datei) {
    rt::MsgBox("Die Datei konnte nicht gespeichert werden: " + files::CurrentFolder() + "/" + datei,
               rt::vbOKOnly + rt::vbExclamation);
}

}  // namespace dialogs
