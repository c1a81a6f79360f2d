#include "file_messages.h"

#include "platform/runtime/msgbox.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"

namespace project {

using shell::Deutsch_oder_Englisch;

namespace {

const std::string kZeilenwechsel = "\r\n";

void Melden(const std::string& text) { rt::MsgBox(text, rt::vbOKOnly + rt::vbExclamation); }

}  // namespace

void Fremde_Datei_melden(const std::string& pfad) {
    Melden(Deutsch_oder_Englisch("Die Datei ist kein Projekt dieses Programms und wird nicht geöffnet:",
                                 "The file is not a project of this program and is not opened:") +
           kZeilenwechsel + pfad);
}

bool Ersetzen_fragen(const std::string& pfad) {
    const std::string frage = Deutsch_oder_Englisch("Die Datei ist schon vorhanden. Soll sie ersetzt werden?",
                                                    "The file exists already. Do you want to replace it?");
    return rt::MsgBox(frage + kZeilenwechsel + pfad, rt::vbYesNo + rt::vbQuestion + rt::vbDefaultButton2) ==
           rt::vbYes;
}

void Kein_Dateiname_melden(const std::string& name) {
    Melden(Deutsch_oder_Englisch("Bitte einen Dateinamen ohne Ordner angeben:",
                                 "Please give a file name without a folder:") +
           kZeilenwechsel + "\"" + name + "\"");
}

void Unbekannte_Listentexte_melden(const std::vector<std::string>& felder) {
    std::string text = Deutsch_oder_Englisch(
        "Diese Einträge stehen in keiner Liste des Programms; die Felder erhalten ihre Vorgabe:",
        "These entries are in none of the program's lists; the fields take their defaults:");
    for (const std::string& feld : felder) text += kZeilenwechsel + feld;
    Melden(text);
}

void Nicht_gefunden_melden(const std::string& pfad) {
    Melden(shell::texte.Hinweis_Cap[58] + kZeilenwechsel + pfad);
}

void Kein_Ordnername_melden(const std::string& name) {
    Melden(Deutsch_oder_Englisch("Bitte nur den Namen des neuen Ordners angeben, ohne \"/\", \"\\\" und \"..\":",
                                 "Please give the new folder's name alone, without \"/\", \"\\\" and \"..\":") +
           kZeilenwechsel + "\"" + name + "\"");
}

void Ordner_nicht_angelegt_melden(const std::string& pfad) {
    Melden(Deutsch_oder_Englisch("Der Ordner konnte nicht angelegt werden:", "The folder could not be created:") +
           kZeilenwechsel + pfad);
}

}  // namespace project
