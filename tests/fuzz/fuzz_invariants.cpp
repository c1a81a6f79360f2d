#include "fuzz_invariants.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_io.h"
#include "platform/files/item_reader.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/val.h"
#include "platform/runtime/text_functions.h"
#include "simulation/hourly_result_output.h"

namespace fuzz {

namespace {

void Must(bool holds) {
    if (!holds) std::abort();
}

bool Figure(double x) { return std::isfinite(x); }
bool Amount(double x) { return std::isfinite(x) && x >= 0; }

// A text the form shows: no "nan" or "inf", and, where it is an amount, no minus sign.
void Shown(const std::optional<std::string>& text, bool amount) {
    if (!text) return;
    std::string t = *text;
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Must(t.find("nan") == std::string::npos && t.find("inf") == std::string::npos);
    if (amount) Must(rt::Trim(t).rfind('-', 0) != 0);
}

// The hourly result file: 16 items an hour line, every number finite, the efficiency, the powers, the energy, the
// load, the heating demand and the recovered heat not below 0.
void Hourly_file() {
    const int nr = files::FreeFile();
    files::Open_Input(simulation::kErgebnisDatei, nr);
    if (!files::IsOpen(nr)) return;
    std::string zeile;
    while (files::LineInput(nr, zeile)) {
        std::vector<std::string> items;
        for (std::size_t anfang = 0; anfang <= zeile.size();) {
            std::size_t komma = zeile.find(',', anfang);
            if (komma == std::string::npos) komma = zeile.size();
            items.push_back(zeile.substr(anfang, komma - anfang));
            anfang = komma + 1;
        }
        if (items.size() != 16) continue;
        for (std::size_t i = 1; i < items.size(); ++i) {
            const std::string text = rt::Trim(items[i]);
            const auto wert = rt::AsNumber(text.size() >= 2 && text.front() == '"' ? text.substr(1, text.size() - 2) : text);
            Must(wert.has_value());
            if (i >= 3) Must(*wert >= 0);
        }
    }
    files::Close(nr);
}

}  // namespace

void Point_invariants(const simulation::Punktergebnis& ergebnis, const refrigerant::Kreislauf& kreis) {
    const refrigerant::Kreis_Zustand_Typ& kz = kreis.Kreis_Zustand;
    const simulation::Punktwerte& w = ergebnis.Werte;
    Must(Amount(kz.P_Verd_kW));
    Must(Figure(w.EER_Punkt));
    if (kz.P_Verd_kW > 0 && w.EER_Carnot > 0) Must(kreis.Q0_kW / kz.P_Verd_kW <= w.EER_Carnot * (1 + 1e-9));
    const simulation::PointResults& felder = ergebnis.Felder;
    Shown(felder.LeistZ, true);
    Shown(felder.Kaelte_P, false);
    Shown(felder.BetrKo, true);
    Shown(felder.kWstunden, true);
    Shown(felder.co2consum, false);
    Shown(felder.tSLeit, false);
}

void Year_invariants(const simulation::SimulationResults& erg) {
    if (erg.Meps.gezeigt) Must(erg.Saisonwert_gueltig);
    const simulation::FieldTexts& f = erg.Felder;
    for (const auto* text : {&f.Punkt.LeistZ, &f.Punkt.BetrKo, &f.Punkt.kWstunden, &f.WRGspar}) Shown(*text, true);
    for (const auto* text : {&f.Punkt.Kaelte_P, &f.Punkt.co2consum, &f.WRgCO2}) Shown(*text, false);
    for (const auto& zeile : erg.ERG_Spread)
        for (std::size_t spalte = 1; spalte < zeile.size(); ++spalte) Shown(zeile[spalte], spalte == 2);
    if (!erg.Saisonwert_gueltig) return;
    const simulation::Jahreswerte& j = erg.Jahr;
    for (double energie : {j.kWh_Verd, j.kWh_Abtau, j.kWh_Verfl, j.kWh_VerDa, j.kWh_Pumpe, j.kWh_FreeC, j.Wasser_kg,
                           j.WRG_WW_kWh, j.WRG_Heiz_kWh, erg.Punkt.Betr_Kosten, j.Saison_Wert})
        Must(Amount(energie));
    Must(Figure(j.COP_min) && Figure(j.COP_max));
    Hourly_file();
}

}  // namespace fuzz
