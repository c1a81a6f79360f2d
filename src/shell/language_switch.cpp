/*
 * Checks, looks up and switches the language of the interface texts. Sprache_wechseln runs
 * Sprache_pruef before anything else and only then stores the code in kparam.Sprache, which the
 * loaders read to pick their files, so a refused code leaves every text as it was.
 */
#include "language_switch.h"

#include <string_view>

#include "help_texts.h"
#include "language_check.h"
#include "language_loaders.h"
#include "language_texts.h"
#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "settings.h"
#include "platform/runtime/text_functions.h"

namespace shell {

using rt::Trim;
using rt::Upper;

int Sprache_pruef(const std::string& code) {
    if (Sprache_vorhanden(code)) return 0;
    rt::MsgBox(texte.Sprache_Cap + " " + texte.Hinweis_Cap[61], rt::vbOKOnly + rt::vbExclamation);
    return 1;
}

std::string Text_uebersetz(const std::string& stamm, const std::string& von, const std::string& nach,
                           const std::string& text) {
    std::string ergebnis = Trim(text);
    const std::string gesucht = Upper(ergebnis);
    const int quelle = files::FreeFile();
    files::Open_Input_Data(stamm + "." + von, quelle);
    const int ziel = files::FreeFile();
    files::Open_Input_Data(stamm + "." + nach, ziel);
    for (;;) {
        std::string a, b;
        files::Input(quelle, a);
        files::Input(ziel, b);
        if (a.empty() && b.empty()) break;
        // Both sides are compared trimmed and in capitals, so " pump " finds "PUMP"; the partner
        // item b is returned as read, without trimming.
        if (Upper(Trim(a)) == gesucht) {
            ergebnis = b;
            break;
        }
    }
    files::Close(ziel);
    files::Close(quelle);
    return ergebnis;
}

bool Sprache_wechseln(const std::string& code, const std::function<void()>& Start_Caption_setz) {
    if (Sprache_pruef(code) == 1) return false;
    kparam.Sprache = code;
    // Cleared so that a later kparam_lesen keeps this code instead of the substitute language and
    // kparam_speichern writes it.
    einstellungsStand.Sprache_der_Datei.clear();
    Caption_laden();
    VerbCapt_laden();
    if (code == "ENG" || code == "GER") {
        TalvCap_laden();
        Start_Caption_setz();
    } else {
        Start_Caption_setz();
        TalvCap_laden();
    }
    Hilfetext_laden();
    if (code == "SWE") kparam_schreib();
    InfoTXT_laden();
    return true;
}

}  // namespace shell
