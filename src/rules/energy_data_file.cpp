#include "energy_data_file.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "field_values.h"
#include "platform/files/file_io.h"
#include "platform/files/path_resolution.h"
#include "platform/files/safe_replace.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "platform/runtime/val.h"
#include "simulation/rules_before_run.h"

namespace rules {

namespace {

constexpr const char* kEnergk_Datei = "energk.dat";
constexpr int kEnter = 13;

// A number as the file writes it: an optional sign, digits with at most one point, an optional exponent.
bool IsNumberText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool ziffern = false, punkt = false;
    for (; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            ziffern = true;
        else if (text[i] == '.' && !punkt)
            punkt = true;
        else
            break;
    }
    if (!ziffern) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        const std::size_t anfang = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        if (i == anfang) return false;
    }
    return i == text.size();
}

// The field's text of an item: its number in the plain form, or the default for an item that is missing,
// empty or no number.
std::string FieldText(const std::optional<std::string>& item, const char* standard) {
    if (!item) return standard;
    const std::string text = rt::Trim(*item);
    return IsNumberText(text) ? rt::Str(rt::Val(text)) : standard;
}

// The file's path: the name in the current folder, as its readers and writers open it.
std::string EnergyFilePath() {
    return files::detail::ResolvePath(files::detail::JoinFolder(files::CurrentFolder(), kEnergk_Datei));
}

// The five items of the file as it stands; none for an item it does not hold.
std::array<std::optional<std::string>, 5> FileItems() {
    std::array<std::optional<std::string>, 5> items;
    const int nr = files::FreeFile();
    files::Open_Input(kEnergk_Datei, nr);
    for (std::optional<std::string>& item : items) {
        std::string text;
        if (!files::Input(nr, text)) break;
        item = text;
    }
    files::Close(nr);
    return items;
}

// The value written for a field: its number; for a blank field the number the file holds in its place, if any.
std::optional<double> ValueToWrite(const plant::Zahlfeld& feld, const std::optional<std::string>& item) {
    if (!rt::Trim(feld.text).empty()) return feld.Zahl();
    const std::string text = item ? rt::Trim(*item) : std::string();
    if (IsNumberText(text)) return rt::Val(text);
    return std::nullopt;
}

// The price and the CO2 factor the file is written with.
std::pair<std::optional<double>, std::optional<double>> ValuesToWrite(const plant::Anlage& a) {
    const std::array<std::optional<std::string>, 5> items = FileItems();
    return {ValueToWrite(a.EnergKost, items[2]), ValueToWrite(a.Spezco2emission, items[4])};
}

void WriteOnEnter(plant::Anlage& a, int KeyAscii, simulation::Energiedaten& e) {
    if (KeyAscii != kEnter) return;
    RefrigerantRange(a);
    rules::energk_schreib(a, e);
}

}  // namespace

void energk_lesen(plant::Anlage& a, simulation::Energiedaten& e) {
    const std::array<std::optional<std::string>, 5> items = FileItems();
    const std::array<double*, 5> werte = {&e.Betr_Std, &e.Energie_Faktor, &e.Strompreis, &e.Betr_Tage, &e.CO2_Faktor};
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) *werte[i] = rt::Val(*items[i]);
    a.EnergKost.text = FieldText(items[2], ".18");
    a.Spezco2emission.text = FieldText(items[4], ".58");
}

void energk_Datei_schreiben(const plant::Anlage& a) {
    const auto [preis, co2] = ValuesToWrite(a);
    simulation::energk_Datei_schreiben(preis, co2);
}

void energk_schreib(const plant::Anlage& a, simulation::Energiedaten& e) {
    const auto [preis, co2] = ValuesToWrite(a);
    e.Betr_Std = 0;
    e.Energie_Faktor = 0;
    e.Betr_Tage = 0;
    if (preis) e.Strompreis = *preis;
    if (co2) e.CO2_Faktor = *co2;
    simulation::energk_Datei_schreiben(preis, co2);
}

void energk_vom_Arbeitsstand(plant::Anlage& a, simulation::Energiedaten& e, const std::optional<std::string>& preis,
                             const std::optional<std::string>& co2) {
    const std::array<std::optional<std::string>, 5> items = FileItems();
    bool andere = false;
    const auto nehmen = [&](plant::Zahlfeld& feld, const std::optional<std::string>& wert,
                            const std::optional<std::string>& item) {
        if (!wert || rt::Trim(*wert).empty()) return;
        feld.text = *wert;
        const std::string datei = item ? rt::Trim(*item) : std::string();
        if (!IsNumberText(datei) || rt::Val(datei) != feld.Zahl()) andere = true;
    };
    nehmen(a.EnergKost, preis, items[2]);
    nehmen(a.Spezco2emission, co2, items[4]);
    if (andere) energk_schreib(a, e);
}

Energiedatei_Stand energk_Stand() {
    const std::string pfad = EnergyFilePath();
    if (!files::detail::IsRegularFile(pfad)) return {true, std::nullopt};
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    if (!datei) return {};
    return {true, inhalt.str()};
}

bool energk_zuruecksetzen(const Energiedatei_Stand& stand, int& fehler) {
    fehler = 0;
    if (!stand.bekannt) return true;
    const Energiedatei_Stand jetzt = energk_Stand();
    if (jetzt.bekannt && jetzt.inhalt == stand.inhalt) return true;
    if (stand.inhalt) return files::detail::ReplaceFile(EnergyFilePath(), *stand.inhalt, fehler);
    if (files::Datei_entfernen(EnergyFilePath())) return true;
    fehler = EACCES;
    return false;
}

void EnergKost_KeyPress(plant::Anlage& a, int KeyAscii, RuleHost& host) { WriteOnEnter(a, KeyAscii, host.Energie); }

void Spezco2emission_KeyPress(plant::Anlage& a, int KeyAscii, RuleHost& host) {
    WriteOnEnter(a, KeyAscii, host.Energie);
}

}  // namespace rules
