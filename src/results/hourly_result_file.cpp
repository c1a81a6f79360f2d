#include "results/hourly_result_file.h"

#include "platform/files/file_io.h"
#include "platform/runtime/number_text.h"

namespace results {

namespace {

// Reads items in file order until the file ends; the rest keep their empty texts.
template <std::size_t N>
bool Zeile_lesen(int nr, std::array<std::string, N>& items) {
    for (std::string& item : items)
        if (!files::Input(nr, item)) return false;
    return true;
}

}  // namespace

Erg_Datei Erg_Temp_lesen() {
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
        for (auto& stunde : monat.Stundenzeile) weiter = weiter && Zeile_lesen(nr, stunde);
    }
    files::Close(nr);
    return datei;
}

}  // namespace results
