#include "heat_recovery_file.h"

#include "heat_recovery_tables.h"
#include "platform/files/file_io.h"
#include "platform/runtime/number_text.h"

namespace dialogs {

using shell::Caption_Texte;

namespace {

// Items 1 to 9 as given, then the ten empty items, 20 to 26 from the fields and item 27 when given.
bool Schreiben(const std::array<std::string, 9>& kopf, const SPEZBK_Felder& f,
               const std::optional<std::string>& item27) {
    const int nr = files::FreeFile();
    files::Open_Output(SPEZBK_Datei, nr);
    for (const std::string& item : kopf) files::Write(nr, {item});
    files::Write(nr, {"", "", "", "", "", "", "", "", "", ""});
    for (const std::string& preis : f.Preis) files::Write(nr, {preis});
    for (const std::string* item : {&f.Brennstoff, &f.Kesseltyp, &f.Bereitschaft}) files::Write(nr, {*item});
    if (item27) files::Write(nr, {*item27});
    files::Close(nr);
    return files::LastWriteSucceeded();
}

}  // namespace

void SPEZBK_Default(const Caption_Texte& t) {
    if (files::Datei_Laenge(SPEZBK_Datei) > 0) return;
    SPEZBK_Felder f;
    f.Preis = {".55", ".71", ".26", ".14"};
    f.Brennstoff = t.Brennst1_Txt;
    f.Kesseltyp = t.Stufe4_2;
    f.Bereitschaft = t.Stufe3_2;
    Schreiben({"15", "6", "6", t.Brennst1_Txt, ".55", "10.5", "2.66", "90", "8"}, f, std::nullopt);
}

std::vector<std::string> SPEZBK_Items(std::size_t anzahl) {
    std::vector<std::string> items;
    items.reserve(anzahl);
    const int nr = files::FreeFile();
    files::Open_Input(SPEZBK_Datei, nr);
    std::string text;
    while (items.size() < anzahl) {
        files::Input(nr, text);
        items.push_back(text);
    }
    files::Close(nr);
    return items;
}

SPEZBK_Felder SPEZBK_Felder_lesen() {
    const std::vector<std::string> i = SPEZBK_Items(26);
    SPEZBK_Felder f;
    f.tWasser = i[0];
    f.dt_WTenth = i[1];
    f.DT_verfl = i[2];
    f.WirkGK = i[7];
    f.Verlust = i[8];
    f.Preis = {i[19], i[20], i[21], i[22]};
    f.Brennstoff = i[23];
    f.Kesseltyp = i[24];
    f.Bereitschaft = i[25];
    return f;
}

bool SPEZBK_Felder_schreiben(const SPEZBK_Felder& f, const Caption_Texte& t,
                             const std::optional<std::string>& item27) {
    const int brennstoff = Brennstoff_Nr(f.Brennstoff, t);
    const std::string preis = brennstoff == 0 ? std::string() : f.Preis[brennstoff - 1];
    return Schreiben({f.tWasser, f.dt_WTenth, f.DT_verfl, f.Brennstoff, preis,
                      rt::CStr(Brennstoff_Wert(f.Brennstoff, 1, t)), rt::CStr(Brennstoff_Wert(f.Brennstoff, 2, t)),
                      f.WirkGK, f.Verlust},
                     f, item27);
}

SPEZBK_Waermetauscher SPEZBK_Waermetauscher_lesen() {
    const std::vector<std::string> i = SPEZBK_Items(3);
    return {rt::NumberOf(i[0]), rt::NumberOf(i[1]), rt::NumberOf(i[2])};
}

SPEZBK_Brennstoffwerte SPEZBK_Brennstoffwerte_lesen() {
    const std::vector<std::string> i = SPEZBK_Items(9);
    return {rt::NumberOf(i[4]), rt::NumberOf(i[5]), rt::NumberOf(i[6])};
}

}  // namespace dialogs
