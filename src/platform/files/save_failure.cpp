#include "save_failure.h"

#include "file_io.h"
#include "file_numbers.h"
#include "helper_state.h"
#include "platform/runtime/msgbox.h"

namespace files {

void Speicherfehler_melden(const std::string& datei) {
    const std::string zeile = "\r\n\r\n";
    const std::string pfad = CurrentFolder() + "/" + datei;
    if (LastWriteRefusedByDisk()) {
        const FileMessageTexts& m = fileHelpers.messages;
        rt::MsgBox(pfad + zeile + m.saveFailed + ":" + zeile + m.diskRefused + ".", rt::vbOKOnly + rt::vbExclamation);
        return;
    }
    // The language's words for a file that is write-protected or in use.
    const DeleteWarningTexts& t = fileHelpers.deleteWarning;
    rt::MsgBox(pfad + zeile + t.Caption_271 + "." + zeile + t.Caption_272 + "!", rt::vbOKOnly + rt::vbExclamation);
}

}  // namespace files
