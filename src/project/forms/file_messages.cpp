#include "file_messages.h"

#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "shell/language_texts.h"
#include "shell/settings.h"
#include "platform/runtime/text_functions.h"

namespace project {

namespace {

// The German text for the language GER, the English one for every other language.
const char* Deutsch_oder_Englisch(const char* deutsch, const char* englisch) {
    return rt::Upper(shell::kparam.Sprache) == "GER" ? deutsch : englisch;
}

void Melden(const std::string& text) { rt::MsgBox(text, rt::vbOKOnly + rt::vbExclamation); }

}  // namespace

void Nicht_gespeichert_melden(const std::string& pfad) { Melden(shell::texte.Hinweis_Cap[50] + "\r\n" + pfad); }

void Fremde_Datei_melden(const std::string& pfad) {
    Melden(std::string(Deutsch_oder_Englisch("Die Datei ist kein Projekt dieses Programms und wird nicht geöffnet:",
                                             "The file is not a project of this program and is not opened:")) +
           "\r\n" + pfad);
}

void Schreibfehler_melden(const std::vector<std::string>& dateien) {
    std::string text = Deutsch_oder_Englisch("Diese Dateien konnten nicht gespeichert werden:",
                                             "These files could not be saved:");
    for (const std::string& datei : dateien) text += "\r\n" + files::CurrentFolder() + "/" + datei;
    Melden(text);
}

}  // namespace project
