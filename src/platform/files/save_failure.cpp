#include "save_failure.h"

#include "file_io.h"
#include "helper_state.h"
#include "platform/runtime/msgbox.h"

namespace files {

void Speicherfehler_melden(const std::string& datei) {
    // The language's words for a file that is write-protected or in use.
    const DeleteWarningTexts& t = fileHelpers.deleteWarning;
    const std::string zeile = "\r\n\r\n";
    rt::MsgBox(CurrentFolder() + "/" + datei + zeile + t.Caption_271 + "." + zeile + t.Caption_272 + "!",
               rt::vbOKOnly + rt::vbExclamation);
}

}  // namespace files
