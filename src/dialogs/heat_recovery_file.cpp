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

// The numbers of the defaults; the list choices are none.
SPEZBK_Felder DefaultNumbers() {
    SPEZBK_Felder f;
    f.tWasser = "15";
    f.dt_WTenth = "6";
    f.DT_verfl = "6";
    f.WirkGK = "90";
    f.Verlust = "8";
    f.Preis = {".55", ".71", ".26", ".14"};
    return f;
}

// Items 1 to 9 of the fields: 4 the fuel, 5 its price, 6 and 7 its heating value and CO2 factor in the regional
// number form; 5 to 7 are empty for a fuel text that is none of the four.
std::array<std::string, 9> FirstNineItems(const SPEZBK_Felder& f, const Caption_Texte& t) {
    const int brennstoff = Brennstoff_Nr(f.Brennstoff, t);
    const std::string preis = brennstoff == 0 ? std::string() : f.Preis[brennstoff - 1];
    return {f.tWasser,
            f.dt_WTenth,
            f.DT_verfl,
            f.Brennstoff,
            preis,
            rt::CStr(Brennstoff_Wert(f.Brennstoff, 1, t)),
            rt::CStr(Brennstoff_Wert(f.Brennstoff, 2, t)),
            f.WirkGK,
            f.Verlust};
}

}  // namespace

void SPEZBK_Default(const Caption_Texte& t) {
    SPEZBK_Felder standard = DefaultNumbers();
    const std::array<std::string, 9> standardkopf = {"15", "6", "6", t.Brennst1_Txt, ".55", "10.5", "2.66", "90", "8"};
    if (files::Datei_Laenge(SPEZBK_Datei) <= 0) {
        standard.Brennstoff = t.Brennst1_Txt;
        standard.Kesseltyp = t.Stufe4_2;
        standard.Bereitschaft = t.Stufe3_2;
        Schreiben(standardkopf, standard, std::nullopt);
        return;
    }
    // Empty or missing number items, such as an exit of an earlier version wrote them from an empty copy or a file
    // cut short leaves them, take the defaults; the list choices stay, but an empty fuel choice takes the fuel that
    // item 4 names.
    SPEZBK_Felder f = SPEZBK_Felder_lesen();
    const std::vector<std::string> stehend = SPEZBK_Items(7);
    standard.Brennstoff = stehend[3];
    bool ergaenzt = FillEmptyItems(f, standard);
    std::array<std::string, 9> kopf = FirstNineItems(f, t);
    const bool ohne_Brennstoff = Brennstoff_Nr(f.Brennstoff, t) == 0;
    for (std::size_t i = 4; i < 7; ++i) {
        if (!stehend[i].empty()) continue;
        ergaenzt = true;
        if (ohne_Brennstoff) kopf[i] = standardkopf[i];
    }
    if (ergaenzt) Schreiben(kopf, f, std::nullopt);
}

bool FillEmptyItems(SPEZBK_Felder& felder, const SPEZBK_Felder& aus) {
    bool ergaenzt = false;
    const auto ergaenze = [&ergaenzt](std::string& item, const std::string& ersatz) {
        if (!item.empty() || ersatz.empty()) return;
        item = ersatz;
        ergaenzt = true;
    };
    ergaenze(felder.tWasser, aus.tWasser);
    ergaenze(felder.dt_WTenth, aus.dt_WTenth);
    ergaenze(felder.DT_verfl, aus.DT_verfl);
    ergaenze(felder.WirkGK, aus.WirkGK);
    ergaenze(felder.Verlust, aus.Verlust);
    for (std::size_t i = 0; i < felder.Preis.size(); ++i) ergaenze(felder.Preis[i], aus.Preis[i]);
    ergaenze(felder.Brennstoff, aus.Brennstoff);
    ergaenze(felder.Kesseltyp, aus.Kesseltyp);
    ergaenze(felder.Bereitschaft, aus.Bereitschaft);
    return ergaenzt;
}

std::vector<std::string> SPEZBK_Items(std::size_t anzahl) {
    std::vector<std::string> items;
    items.reserve(anzahl);
    const int nr = files::FreeFile();
    files::Open_Input(SPEZBK_Datei, nr);
    while (items.size() < anzahl) {
        // An item beyond the end of a short file counts as empty, so that the defaults can take its place.
        std::string text;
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
    return Schreiben(FirstNineItems(f, t), f, item27);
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
