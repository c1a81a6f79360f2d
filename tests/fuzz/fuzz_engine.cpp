// The plant calculation on an input record as the input form hands it over, without the check of the form's
// commands: the design point in every mode that computes one, then the whole year with the annual-course dialog
// confirmed as it opens. Whatever the record holds, nothing shown, written or printed breaks the invariants of
// fuzz_invariants.h: the engine stops with a message instead.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_invariants.h"
#include "fuzz_program.h"
#include "plant/plant_lists.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "refrigerant/name_range.h"
#include "refrigerant/refrigerant_name.h"
#include "shell/language_texts.h"
#include "simulation/calculation_start.h"
#include "simulation/cycle_calculation.h"
#include "simulation/headless_host.h"

namespace {

using plant::Liste;

// A text of a box: mostly a number of the range a user types, now and then any text at all.
std::string Box(FuzzedDataProvider& in, double low, double high) {
    if (in.ConsumeIntegralInRange(0, 7) == 0) return in.ConsumeRandomLengthString(12);
    return rt::CStr(in.ConsumeFloatingPointInRange(low, high));
}

// An entry of a list, or now and then any text.
std::string Entry(FuzzedDataProvider& in, const std::vector<std::string>& list) {
    if (in.ConsumeIntegralInRange(0, 15) == 0) return in.ConsumeRandomLengthString(20);
    return list[in.ConsumeIntegralInRange<std::size_t>(0, list.size() - 1)];
}

// A choice in a list, as the form takes the text of an entry (mostly one of those given) or any text typed.
plant::Wahl Choice(FuzzedDataProvider& in, Liste liste, const std::vector<std::string>& list) {
    return plant::Wahl_des_Textes(liste, Entry(in, list), shell::texte);
}

plant::Anlage Record(FuzzedDataProvider& in) {
    const shell::Caption_Texte& t = shell::texte;
    plant::Anlage f;
    f.KaelteM = Entry(in, {"R290", "R717", "R744", "CO2", "R600A", "R134A", "R404A", "R1270", "R32", "PROPAN"});
    f.Q0.text = Box(in, -10, 2e5);
    f.t0.text = Box(in, -120, 60);
    f.Tc.text = Box(in, -60, 120);
    f.P_gasK.text = Box(in, 0, 200);
    f.Combo1 = Choice(in, Liste::Expansion, {t.Verdampf1_Txt, t.Verdampf2_Txt, t.Verdampf4_Txt, "Teilüberflutete Verdampfung"});
    f.Anlagenart_Combo = Choice(in, Liste::Anlagenart, {t.Anlagenart1_Cap + " - " + t.Standard_Cap, t.Anlagenart23_Cap + " - " + t.Einstufig_Cap,
                                    t.Anlagenart23_Cap + " - " + t.Zweistufig_Cap});
    f.Verdichterbauart = Choice(in, Liste::Verdichterbauart, {t.VerdBauart1_Txt, t.VerdBauart2_Txt, t.VerdBauart3_Txt});
    f.verdichter_typ = Choice(in, Liste::Verdichtertyp, {t.VerdTyp1_Txt, "Rollkolben", "Scroll", t.VerdTyp2_Txt, "Turbo"});
    f.Rechart_combo = Choice(in, Liste::Anlagentyp, {t.Rechart1_Txt, t.Rechart2_Txt, t.Rechart3_Txt, t.Rechart4_Txt, t.Rechart6_Txt,
                                 "Gewerbe-Klima-Prozesskälteanlagen AC (DX)", t.Methode_VDI_Txt + " VDI 2067"});
    f.RGart = Choice(in, Liste::Regelung, {t.RGart2_Txt, t.RGart4_Txt, t.RGart5_Txt, t.RGart3_Txt});
    f.WinterRGart = Choice(in, Liste::Winterregelung, {"43 °C", "25 °C", "10 °C", "-6°C", t.WinterRG_ohne_Txt});
    f.AnwendBereich = Choice(in, Liste::Anwendung, {t.Profil1_Txt, t.Profil2_Txt, t.Profil3_Txt, t.Profil4_Txt, t.Profil6_Txt, t.Profil7_Txt,
                                 t.Profil20_Txt, t.Profil21_Txt});
    f.ECO_OPT = in.ConsumeBool() ? 1 : 0;
    f.Gleitopt = in.ConsumeBool();
    f.dtVerfl_Wert = in.ConsumeFloatingPointInRange(-2.0, 20.0);
    f.Indirekt_Anlage = in.ConsumeBool() ? 1 : 0;
    f.t_nutz.text = Box(in, -60, 30);
    f.Lueftcap.text = Box(in, -5, 50);
    f.LueftcapVerDa.text = Box(in, -5, 50);
    f.PumpCap.text = Box(in, -5, 50);
    f.T_enth.text = Box(in, 0, 90);
    f.M_enth.text = Box(in, -100, 5000);
    f.T_heat.text = Box(in, 0, 90);
    f.Q_heat.text = Box(in, -50, 500);
    f.dt_freeC.text = Box(in, -5, 20);
    f.Pel_freeCool.text = Box(in, -5, 50);
    f.EnergKost.text = Box(in, -1, 1);
    f.Spezco2emission.text = Box(in, -1, 1);
    f.Tempbereich = Choice(in, Liste::Temperaturbereich, {t.Tempb_p10_Txt, t.Tempb_p4_Txt, t.Tempb_m6_Txt, t.Tempb_m28_Txt, t.Tempb_m40_Txt});
    f.DT_v_combo.text = Box(in, 0, 20);
    f.RGartL = Choice(in, Liste::Regelung_Pumpe_Luefter, {t.RGart2_Txt, t.RGart3_Txt});
    f.RGartP = Choice(in, Liste::Regelung_Pumpe_Luefter, {t.RGart2_Txt, t.RGart3_Txt});
    f.Vfl_typ = Choice(in, Liste::Kondensator, plant::Angebotstexte(plant::Liste::Kondensator, t, plant::Gaskuehlerwort(t)));
    f.tambient.text = Box(in, -20, 60);
    f.t_K_wasser.text = Box(in, -10, 50);
    f.WaterCheck = in.ConsumeBool() ? 1 : 0;
    f.HeizCheck = in.ConsumeBool() ? 1 : 0;
    f.FreeC_Check = in.ConsumeBool() ? 1 : 0;
    f.Indir_opt = in.ConsumeBool();
    f.Abtauoption = static_cast<plant::Abtauung>(in.ConsumeIntegralInRange(0, 5));
    return f;
}

// The plant's settings as the form's rules leave them for the record.
void Rules_state(plant::Anlage& f, FuzzedDataProvider& in) {
    f.KaelteM_Name = refrigerant::KM_Bereich(f.KaelteM).Name;
    const bool co2 = refrigerant::KM_ist_CO2(f.KaelteM);
    f.CO2_Transkrit = co2 && f.Tc.Zahl() > 31 ? 1 : 0;
    f.pGasK_bar = f.P_gasK.Zahl();
    f.ParaL_flag = co2 && in.ConsumeBool() ? 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Program_started();
    FuzzedDataProvider in(data, size);
    plant::Anlage form = Record(in);
    Rules_state(form, in);
    simulation::HeadlessHost host;
    simulation::Energiedaten energie;
    for (std::int16_t modus : {7, 6, 1, 0}) {
        refrigerant::Kreislauf kreis;
        simulation::Punktergebnis ergebnis;
        if (simulation::Kreis_Rech(modus, {}, form, energie, kreis, ergebnis, host) && modus != 0)
            fuzz::Point_invariants(ergebnis, kreis);
    }
    Rules_state(form, in);
    simulation::SimulationResults erg;
    simulation::Rech_start(1, form, energie, erg, host);
    fuzz::Year_invariants(erg);
    return 0;
}
