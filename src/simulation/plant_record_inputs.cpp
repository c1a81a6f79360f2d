/*
 * Builds the calculation's PlantInputs from a plant record and moves the plant's settings between
 * the record, the refrigerant state KM and the climate state. One table of member pointers pairs
 * each text of PlantInputs with the plant field it holds. Eingaben_der_Anlage fills the texts
 * through that table, and Feld_der_Box searches it the other way, so a text left out of the table
 * is neither filled nor found. Anlage_einsetzen and Anlage_nachfuehren are the two directions of
 * one handover of seven settings plus country and city.
 */
#include "plant_record_inputs.h"

#include <utility>

#include "climate/climate_state.h"
#include "refrigerant/refrigerant_state.h"

namespace simulation {

using plant::Anlage;

namespace {

// The texts of PlantInputs and the fields they hold.
const std::pair<std::string PlantInputs::*, plant::Ort> kTexte[] = {
    {&PlantInputs::Q0, &Anlage::Q0},
    {&PlantInputs::t0, &Anlage::t0},
    {&PlantInputs::Tc, &Anlage::Tc},
    {&PlantInputs::P_gasK, &Anlage::P_gasK},
    {&PlantInputs::KaelteM, &Anlage::KaelteM},
    {&PlantInputs::Combo1, &Anlage::Combo1},
    {&PlantInputs::Anlagenart_Combo, &Anlage::Anlagenart_Combo},
    {&PlantInputs::Verdichterbauart, &Anlage::Verdichterbauart},
    {&PlantInputs::verdichter_typ, &Anlage::verdichter_typ},
    {&PlantInputs::Rechart_combo, &Anlage::Rechart_combo},
    {&PlantInputs::RGart, &Anlage::RGart},
    {&PlantInputs::WinterRGart, &Anlage::WinterRGart},
    {&PlantInputs::AnwendBereich, &Anlage::AnwendBereich},
    {&PlantInputs::t_nutz, &Anlage::t_nutz},
    {&PlantInputs::Lueftcap, &Anlage::Lueftcap},
    {&PlantInputs::LueftcapVerDa, &Anlage::LueftcapVerDa},
    {&PlantInputs::PumpCap, &Anlage::PumpCap},
    {&PlantInputs::T_enth, &Anlage::T_enth},
    {&PlantInputs::M_enth, &Anlage::M_enth},
    {&PlantInputs::T_heat, &Anlage::T_heat},
    {&PlantInputs::Q_heat, &Anlage::Q_heat},
    {&PlantInputs::dt_freeC, &Anlage::dt_freeC},
    {&PlantInputs::Pel_freeCool, &Anlage::Pel_freeCool},
    {&PlantInputs::EnergKost, &Anlage::EnergKost},
    {&PlantInputs::Spezco2emission, &Anlage::Spezco2emission},
    {&PlantInputs::kWstunden, &Anlage::kWstunden},
    {&PlantInputs::Tempbereich, &Anlage::Tempbereich},
    {&PlantInputs::DT_v_combo, &Anlage::DT_v_combo},
    {&PlantInputs::RGartL, &Anlage::RGartL},
    {&PlantInputs::RGartP, &Anlage::RGartP},
    {&PlantInputs::Vfl_typ, &Anlage::Vfl_typ},
    {&PlantInputs::tambient, &Anlage::tambient},
    {&PlantInputs::t_K_wasser, &Anlage::t_K_wasser},
};

// The values are listed in the struct's field order; this version takes the gas-cooler pressure
// and dtV_K from the record.
Anlageneinstellungen Einstellungen_der_Anlage(const Anlage& a) {
    return {a.KaelteM_Name, a.CO2_Transkrit, a.ParaL_flag, a.pGasK_bar, a.VerdTyp_Nr, a.VerdBauart_Nr, a.dtV_K};
}

}  // namespace

PlantInputs Eingaben_der_Anlage(const Anlage& a) {
    PlantInputs e;
    // Each text comes through plant::Text, so the table's order plays no part.
    for (const auto& [box, ort] : kTexte) e.*box = plant::Text(a, ort);
    e.Check3D1 = a.Check3D1;
    e.ECO_OPT = a.ECO_OPT;
    e.Gleitopt = a.Gleitopt;
    e.dtVerfl_Wert = a.dtVerfl_Wert;
    e.Indirekt_Anlage = a.Indirekt_Anlage;
    e.WaterCheck = a.WaterCheck;
    e.HeizCheck = a.HeizCheck;
    e.FreeC_Check = a.FreeC_Check;
    e.Indir_opt = a.Indir_opt;
    using plant::Abtauung;
    // At most one of these five flags is set; an Abtauoption matching none leaves all false, which
    // PlantInputs reads as electric defrost.
    e.WSoleAbt = a.Abtauoption == Abtauung::WSoleAbt;
    e.KaltGAbt = a.Abtauoption == Abtauung::KaltGAbt;
    e.HeissGAbt = a.Abtauoption == Abtauung::HeissGAbt;
    e.Umluft_Abt = a.Abtauoption == Abtauung::Umluft_Abt;
    e.ohneAbt = a.Abtauoption == Abtauung::ohneAbt;
    e.Einstellungen = Einstellungen_der_Anlage(a);
    return e;
}

// A linear search by member pointer; it returns null for a member the table does not pair.
const plant::Feld* Feld_der_Box(std::string PlantInputs::*box) {
    for (const auto& [b, ort] : kTexte)
        if (b == box) return &plant::Feld_von(ort);
    return nullptr;
}

// Overwrites the shared refrigerant state KM, which later calculations read.
void Einstellungen_einsetzen(const Anlageneinstellungen& e) {
    refrigerant::Kaeltemittel_Zustand& km = refrigerant::KM;
    km.KaelteM_Name = e.KaelteM_Name;
    km.CO2_Transkrit = e.CO2_Transkrit;
    km.ParaL_flag = e.ParaL_flag;
    km.pGasK_bar = e.pGasK_bar;
    km.VerdTyp_Nr = e.VerdTyp_Nr;
    km.VerdBauart_Nr = e.VerdBauart_Nr;
    km.dtV_K = e.dtV_K;
}

// Reads the same seven fields back, so setting and then reading compares equal with operator==.
Anlageneinstellungen Einstellungen_jetzt() {
    const refrigerant::Kaeltemittel_Zustand& km = refrigerant::KM;
    return {km.KaelteM_Name, km.CO2_Transkrit, km.ParaL_flag, km.pGasK_bar, km.VerdTyp_Nr, km.VerdBauart_Nr, km.dtV_K};
}

// The settings go in first, then the reference location into the climate state.
void Anlage_einsetzen(const Anlage& a) {
    Einstellungen_einsetzen(Einstellungen_der_Anlage(a));
    climate::klima.Country_Name = a.Country_Name;
    climate::klima.City_Name = a.City_Name;
}

void Einstellungen_uebernehmen(Anlage& a, const Anlageneinstellungen& e) {
    a.KaelteM_Name = e.KaelteM_Name;
    a.CO2_Transkrit = e.CO2_Transkrit;
    a.ParaL_flag = e.ParaL_flag;
    a.pGasK_bar = e.pGasK_bar;
    a.VerdTyp_Nr = e.VerdTyp_Nr;
    a.VerdBauart_Nr = e.VerdBauart_Nr;
    a.dtV_K = e.dtV_K;
}

// Mirrors Anlage_einsetzen, taking the settings and the location from the program state into the
// record.
void Anlage_nachfuehren(Anlage& a) {
    Einstellungen_uebernehmen(a, Einstellungen_jetzt());
    a.Country_Name = climate::klima.Country_Name;
    a.City_Name = climate::klima.City_Name;
}

}  // namespace simulation
