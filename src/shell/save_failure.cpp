/*
 * Shows the file's path under the current folder, then Caption_271 and Caption_272, each after a
 * blank line, as a warning box.
 */
#include "save_failure.h"

#include "language_texts.h"
#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"

namespace shell {

void Speicherfehler_melden(const std::string& datei) {
    const std::string zeile = "\r\n\r\n";
    rt::MsgBox(files::CurrentFolder() + "/" + datei + zeile + texte.Caption_271 + "." + zeile + texte.Caption_272 + "!",
               rt::vbOKOnly + rt::vbExclamation);
}

}  // namespace shell
