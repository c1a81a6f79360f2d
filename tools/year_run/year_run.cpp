#include "year_run.h"

#include <sstream>

#include "platform/runtime/str.h"
#include "simulation/calculation_start.h"
#include "simulation/input_check.h"
#include "simulation/refusal_values.h"
#include "rules/headless_rules.h"

namespace year_run {

bool Eingaben_annehmen(const plant::Anlage& anlage) {
    simulation::Energiedaten energie;
    rules::JahrOhneFenster host;
    return simulation::Eingaben_annehmen(anlage, simulation::Suche_vor_der_Meldung(anlage, energie, host)).has_value();
}

simulation::SimulationResults Jahr_rechnen(const plant::Anlage& anlage) {
    simulation::SimulationResults erg;
    simulation::Energiedaten energie;
    rules::JahrOhneFenster host;
    simulation::Rech_start(1, anlage, energie, erg, host);
    return erg;
}

namespace {

// A figure as the pages print it: the Str form with a 0 before the point of a value below 1 (" 0.91", not " .91").
std::string Zahl(double x) { return rt::StrZero(x); }

void Feld(std::ostringstream& out, const char* name, const std::optional<std::string>& text) {
    out << name << " = " << (text ? "\"" + *text + "\"" : "(unverändert)") << "\n";
}

}  // namespace

std::string Jahresbericht(const simulation::SimulationResults& erg) {
    const simulation::Jahreswerte& j = erg.Jahr;
    std::ostringstream out;
    if (!erg.Eff_Kennzahl.empty()) out << "Methode = " << erg.Eff_Kennzahl << "\n";
    if (erg.Fehlstunden > 0) out << "Fehlstunden = " << erg.Fehlstunden << "\n";
    // A run without a seasonal ratio has no annual figures (a refused start, the design-point method, a year that
    // stopped, or one with hours left out): the form takes them off.
    if (!erg.Saisonwert_gueltig) return out.str();
    out << "Fehlstunden = 0\n";
    out << "kWh_Verd =" << Zahl(j.kWh_Verd) << "\n";
    out << "kWh_Verfl =" << Zahl(j.kWh_Verfl) << "\n";
    out << "kWh_VerDa =" << Zahl(j.kWh_VerDa) << "\n";
    out << "kWh_Abtau =" << Zahl(j.kWh_Abtau) << "\n";
    out << "kWh_Pumpe =" << Zahl(j.kWh_Pumpe) << "\n";
    out << "kWh_FreeC =" << Zahl(j.kWh_FreeC) << "\n";
    out << "Wasser_kg =" << Zahl(j.Wasser_kg) << "\n";
    out << "WRG_WW_kWh =" << Zahl(j.WRG_WW_kWh) << "  WRG_WW_Anteil =" << Zahl(j.WRG_WW_Anteil) << "\n";
    out << "WRG_Heiz_kWh =" << Zahl(j.WRG_Heiz_kWh) << "  WRG_Heiz_Anteil =" << Zahl(j.WRG_Heiz_Anteil) << "\n";
    out << "Saison_Wert =" << Zahl(j.Saison_Wert) << "\n";
    out << "COP_min =" << Zahl(j.COP_min) << "  COP_max =" << Zahl(j.COP_max) << "\n";
    // The hours the method's factors rate at or above the ideal cycle, with their share of the year's cold in %.
    if (j.Stunden_ueber_Carnot > 0)
        out << "Stunden_ueber_Carnot = " << j.Stunden_ueber_Carnot << "  Kaelteanteil =" << Zahl(j.Kaelte_ueber_Carnot)
            << " %\n";
    // The hours the head-pressure control held above what their air or water gave: those that condense, with the
    // highest condensing temperature they were held at; the transcritical ones, with the highest gas-cooler pressure
    // and outlet temperature they ran at.
    if (j.Stunden_gehalten > 0)
        out << "Stunden_gehalten = " << j.Stunden_gehalten << "  tc_hoechste =" << Zahl(j.tc_gehalten) << " °C\n";
    if (j.Stunden_gehalten_Gaskuehler > 0)
        out << "Stunden_gehalten_Gaskuehler = " << j.Stunden_gehalten_Gaskuehler << "  pGK_hoechste ="
            << Zahl(j.pGK_gehalten) << " bar  tGK_hoechste =" << Zahl(j.tGK_gehalten) << " °C\n";
    // A plant refused for the MEPS test has neither a minimum nor a verdict.
    const auto& m = erg.Meps;
    if (m.gezeigt) {
        out << "MEPS_Wert =" << Zahl(m.MEPS_Wert) << "  Eff_Wert =" << Zahl(m.Eff_Wert) << "\n";
        out << "Urteil = " << m.MEPS_OK_Label << "\n";
        out << "Skala = " << m.Ticks[0] << " / " << m.Ticks[1] << " / " << m.Ticks[2] << " / " << m.Ticks[3] << "\n";
    } else {
        out << "Urteil = (keins)\n";
    }
    const auto& f = erg.Felder;
    Feld(out, "LeistZ", f.Punkt.LeistZ);
    Feld(out, "kWstunden", f.Punkt.kWstunden);
    Feld(out, "Kaelte_P", f.Punkt.Kaelte_P);
    Feld(out, "BetrKo", f.Punkt.BetrKo);
    Feld(out, "co2consum", f.Punkt.co2consum);
    Feld(out, "WRGspar", f.WRGspar);
    Feld(out, "WRgCO2", f.WRgCO2);
    Feld(out, "Tempbereich", f.Tempbereich);
    out << "ERG_Spread:\n";
    for (const auto& zeile : erg.ERG_Spread) {
        out << " ";
        for (const plant::GridCell& zelle : zeile) out << "| " << zelle.text << " ";
        out << "|\n";
    }
    return out.str();
}

}  // namespace year_run
