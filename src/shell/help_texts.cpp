/*
 * Reads help texts from the data folder: one loader joins a file's items up to the first blank
 * one, the other joins the "#" lines of a file of fixed records, each converted from ANSI to
 * UTF-8.
 */
#include "help_texts.h"

#include <string_view>

#include "platform/files/file_io.h"
#include "platform/runtime/cp1252.h"
#include "settings.h"
#include "platform/runtime/text_functions.h"

namespace shell {

using rt::RTrim;
using rt::Trim;

std::string Simhilfe_lesen(const std::string& datei) {
    const int nr = files::FreeFile();
    files::Open_Input_Data(datei, nr);
    std::string text;
    std::string item;
    while (files::Input(nr, item)) {
        const std::string kern = Trim(item);
        if (kern.empty()) break;
        // Only the test trims. The item is appended with its blanks, and the final Trim removes
        // blanks only at the two ends of the whole text.
        text += (kern == "Z" || kern == "z") ? std::string("\r\n") : item;
    }
    files::Close(nr);
    return Trim(text);
}

std::string Hilfetext_laden() {
    const std::string datei = "Helvarin." + kparam.Sprache;
    std::string text;
    if (!files::SafeBareName(datei) || files::Datei_Laenge(files::Data_Folder() + "/" + datei) < 0) return text;
    const int nr = files::FreeFile();
    files::Open_Random_Data(datei, nr, 0);
    std::string satz;
    for (int n = 1; n <= 210; ++n) {
        // A record that fails to read, is empty or lacks "#" is skipped, and the loop still visits
        // all 210 records.
        if (!files::Get(nr, n, satz) || satz.empty() || satz[0] != '#') continue;
        const std::string zeile = rt::AnsiToUtf8(files::FieldText(satz, 1, 127));
        text += RTrim(zeile);
    }
    files::Close(nr);
    return text;
}

}  // namespace shell
