#include "delete_file.h"

#include <unistd.h>

#include "file_numbers.h"
#include "helper_state.h"
#include "open_helpers.h"
#include "path_resolution.h"
#include "platform/runtime/msgbox.h"

namespace files {

void Loeschwarnung_zeigen(const std::string& name, const std::string& folder) {
    const DeleteWarningTexts& t = fileHelpers.deleteWarning;
    const std::string crlf = "\r\n";
    const std::string text = t.Caption_269 + " : " + folder + " " + t.Caption_270 + "!" + crlf + crlf +
                             t.Caption_271 + "." + crlf + crlf + t.Caption_272 + "!" + crlf + crlf +
                             "System blocked." + crlf + crlf + "Can not delete/overwrite file:   - " + name + " - ";
    rt::MsgBox(text, rt::vbOKOnly + rt::vbCritical);
}

bool Datei_entfernen(const std::string& name) {
    const std::string target =
        detail::ResolvePath(detail::IsBareName(name) ? detail::JoinFolder(Data_Folder(), name) : name);
    if (!detail::IsRegularFile(target)) return true;
    if (!detail::IsWriteProtected(target)) ::unlink(target.c_str());
    return !detail::IsRegularFile(target);
}

void Datei_loesch(const std::string& name) {
    Datei_entfernen(name);
    if (fileHelpers.Loeschwarnung_gezeigt) return;
    const int nr = FreeFile();
    Open_Input(name, nr);
    const std::int64_t length = Lof(nr);
    Close(nr);
    if (length == 0) return;
    fileHelpers.Loeschwarnung_gezeigt = true;
    Loeschwarnung_zeigen(name, CurrentFolder());
}

}  // namespace files
