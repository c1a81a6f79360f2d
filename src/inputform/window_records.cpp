/*
 * Builds the inputs that the diagram, the protocol, the results page and the heat-recovery dialog
 * need, each from the plant read off the form by Anlage_lesen and from the last calculation in
 * Rechnung. The page header is built once by Kopf_der_Anlage and shared by the diagram, the
 * protocol and the results. The winter line comes from the year's result and is left out when the
 * winter control already shows the same temperature. The methods that write into the plant take
 * the form's values first, change the field, and then show the plant again.
 */
#include <cmath>

#include "heating_page.h"
#include "inputform/projektdaten.h"
#include "plant/field_table.h"
#include "platform/runtime/rounding.h"
#include "rules/energy_data_file.h"
#include "simulation/input_check.h"
#include "simulation/hour_energies.h"
#include "simulation/year_inputs.h"

namespace inputform {

using plant::Text;
using A = plant::Anlage;

namespace {

// The winter control holds the condensing temperature of every plant but one whose condenser the cooling water or an
// upper stage cools: only then does the protocol print its line and the diagram draw its winter pass.
bool Winterregelung_haelt(const plant::Anlage& a) { return !simulation::Gilt_fuer(a, plant::Gilt::Kuehlwasser); }

}  // namespace

shell::Seitenkopf Projektdaten::Kopf_der_Anlage() const {
    const plant::Anlage a = Anlage_lesen();
    // The caption and its value are joined by the separator string, so each header line carries
    // both parts.
    return {a.ProjektNam, a.ProBeschr, WRGEinsp[11].Caption(), WRGEinsp[9].Caption() + "§$&" + a.Str_Hnr,
            WRGEinsp[10].Caption() + "§$&" + a.PLZ_ort};
}

std::optional<double> Projektdaten::Winter_des_Jahres() const {
    // A result that no longer fits the inputs, or has no condensing temperature at minimum
    // pressure, gives no winter value.
    if (!Ergebnis_passt() || !Rechnung.tc_bei_pc_min) return std::nullopt;
    return *Rechnung.tc_bei_pc_min;
}

std::optional<double> Projektdaten::Winter_im_Protokoll() const {
    const std::optional<double> jahr = Winter_des_Jahres();
    if (!jahr) return std::nullopt;
    // The value is compared as the protocol prints it, cut to two decimals by rt::CutDecimal.
    const double gedruckt = rt::CutDecimal(*jahr, 2);
    const std::optional<double> regelung = simulation::Winter_Temperatur(Text(Anlage_lesen(), &A::WinterRGart));
    // Example: a year value of 12.3456 prints as 12.34; a control reading "12,34 °C" gives 12.34,
    // so the difference is below 0.005 and no line is printed.
    if (regelung && std::fabs(*regelung - gedruckt) < 0.005) return std::nullopt;
    return gedruckt;
}

diagram::DiagrammEingaben Projektdaten::Eingaben_fuer_Diagramm(const simulation::CheckedPlant& geprueft) const {
    const plant::Anlage a = Anlage_lesen();
    diagram::DiagrammEingaben e;
    e.Combo1 = a.Combo1;
    e.Check3D1 = a.Check3D1 == plant::kAn;
    e.Anlagenart_Combo = a.Anlagenart_Combo;
    // Calling value() requires that the checked plant carries t0 and Tc; an empty one throws
    // std::bad_optional_access.
    e.t0 = geprueft.t0.value();
    e.Tc = geprueft.Tc.value();
    e.ECO_OPT = a.ECO_OPT == plant::kAn;
    e.WinterRGart = geprueft.WinterRGart;
    e.Winter_des_Jahres = Winter_des_Jahres();
    e.Winterregelung = Winterregelung_haelt(a);
    e.P_gasK = geprueft.P_gasK;
    e.KaelteM_Name = a.KaelteM_Name;
    e.CO2_Transkrit = a.CO2_Transkrit;
    e.Kopf = Kopf_der_Anlage();
    return e;
}

protocol::ProtokollEingaben Projektdaten::Eingaben_fuer_Protokoll() const {
    const plant::Anlage a = Anlage_lesen();
    protocol::ProtokollEingaben e;
    e.Caption = Caption();
    e.Anlage = a;
    e.Kopf = Kopf_der_Anlage();
    e.Ergebnis = Rechnung;
    // The defrost the form's options choose, read as the year simulation reads them: a run without hours (the
    // VDI method) leaves the calculation's defrost kind from an earlier run.
    e.Abtau_Art = simulation::Abtau_Art_der_Optionen(a.Abtauoption);
    e.Sole_Pumpen = simulation::Gilt_fuer(a, plant::Gilt::Sole);
    e.Winterregelung = Winterregelung_haelt(a);
    e.p0 = Rechnung.Druecke.p0;
    e.pc = Rechnung.Druecke.pc;
    e.pc_min = Rechnung.pc_min;
    e.tc_min = Winter_im_Protokoll();
    return e;
}

results::ErgebnisEingaben Projektdaten::Eingaben_fuer_Ergebnisse() const {
    const plant::Anlage a = Anlage_lesen();
    std::vector<bool> ueber_Carnot;
    // Gives one flag per hour row, in the order of Rechnung.Stunden.
    for (const simulation::HourRow& stunde : Rechnung.Stunden) ueber_Carnot.push_back(simulation::Ueber_Carnot(stunde.p));
    return {a.KaelteM_Name,         Text(a, &A::Combo1),           Text(a, &A::RGart),
            WRGEinsp[0].Caption(),  Rechnung.Jahr.WRG_Ersparnis,   Label_t[3].Caption(),
            Rechnung.Jahr.WRG_CO2,  simulation::Abtau_Faktor(Rechnung.Abtau_Art), Kopf_der_Anlage(),
            ueber_Carnot};
}

dialogs::WRG_Eingaben Projektdaten::Eingaben_fuer_WRG() const {
    const plant::Anlage a = Anlage_lesen();
    return {a.Q_heat.text, a.T_heat.text};
}

void Projektdaten::Mauszeiger(int zeiger) { SetMousePointer(zeiger); }

void Projektdaten::Kreis_Rech(refrigerant::Kreislauf& kreis) { Kreis_Rech(6, &kreis); }

void Projektdaten::energk_schreib() { rules::energk_schreib(Anlage, Energie); }

void Projektdaten::KaelteM_zeigen(const std::string& name) {
    // The plant takes the form's values before the refrigerant is set, so showing it afterwards
    // keeps the form's other inputs.
    Anlage_uebernehmen();
    Anlage.KaelteM = name;
    Anlage_zeigen();
}

void Projektdaten::WRG_uebernehmen(const dialogs::WRG_Eingaben& heizung) {
    Anlage_uebernehmen();
    Anlage.Q_heat.text = heizung.Q_heat;
    Anlage.T_heat.text = heizung.T_heat;
    Anlage_zeigen();
    // The specific figures are read only after the plant shows the new heating load and flow
    // temperature.
    SPEZBK_lesen(*this);
}

}  // namespace inputform
