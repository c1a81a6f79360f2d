#include "results/hourly_result_file.h"

#include "platform/files/file_io.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"

namespace results {

namespace {

// Reads items in file order until the file ends; the rest keep their empty texts.
template <std::size_t N>
bool Zeile_lesen(int nr, std::array<std::string, N>& items) {
    for (std::string& item : items)
        if (!files::Input(nr, item)) return false;
    return true;
}

// The defrost energy of the hour as the year counts it, in the file's number form.
void Abtauung_gezaehlt(std::string& item, double faktor) {
    if (faktor == 1 || rt::Trim(item).empty()) return;
    item = rt::Str(rt::Round2(rt::NumberOf(item) * faktor));
}

}  // namespace

Erg_Datei Erg_Temp_lesen(double Abtau_Faktor) {
    Erg_Datei datei;
    if (files::Datei_Laenge(kErgebnisDatei) > kGroessteErgebnisDatei) {
        files::ReportTooLarge(kErgebnisDatei);
        return datei;
    }
    const int nr = files::FreeFile();
    files::Open_Input(kErgebnisDatei, nr);
    bool weiter = files::IsOpen(nr);
    for (Erg_Monat& monat : datei) {
        weiter = weiter && Zeile_lesen(nr, monat.Monatszeile);
        for (auto& stunde : monat.Stundenzeile) {
            weiter = weiter && Zeile_lesen(nr, stunde);
            Abtauung_gezaehlt(stunde[9], Abtau_Faktor);
        }
    }
    files::Close(nr);
    return datei;
}

}  // namespace results
