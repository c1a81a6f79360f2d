// The annual-course file "JG_Temp.dat" as the year simulation reads it, with a plant that runs a whole year on it:
// a course the check refuses runs no year and shows nothing; a course it takes holds only values within their
// ranges, and the year on it breaks none of the invariants of fuzz_invariants.h.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "climate/annual_course.h"
#include "fuzz_folder.h"
#include "fuzz_invariants.h"
#include "fuzz_program.h"
#include "refrigerant/name_range.h"
#include "refrigerant/refrigerant_state.h"
#include "shell/language_texts.h"
#include "simulation/annual_course_input.h"
#include "simulation/calculation_start.h"
#include "simulation/headless_host.h"

namespace {

// The annual-course dialog confirmed with the fuzzer's file in place of the course it shows.
class CourseHost : public simulation::HeadlessHost {
public:
    explicit CourseHost(std::string_view datei) : datei_(datei) {}
    bool JahresGang_zeigen(std::int16_t) override {
        fuzz::Write_file(climate::kJahresgangDatei, datei_);
        return true;
    }

private:
    std::string_view datei_;
};

// An air-cooled propane plant for commercial refrigeration, -6/40 °C, 25 kW, with every consumer.
simulation::PlantInputs Propane() {
    const shell::Caption_Texte& t = shell::texte;
    simulation::PlantInputs f;
    f.KaelteM = "R290";
    f.Q0 = "25";
    f.t0 = "-6";
    f.Tc = "40";
    f.Combo1 = t.Verdampf1_Txt;
    f.Anlagenart_Combo = t.Anlagenart1_Cap + " - " + t.Standard_Cap;
    f.Verdichterbauart = t.VerdBauart2_Txt;
    f.verdichter_typ = t.VerdTyp1_Txt;
    f.Rechart_combo = t.Rechart3_Txt;
    f.RGart = t.RGart2_Txt;
    f.WinterRGart = "20 °C";
    f.AnwendBereich = t.Profil4_Txt;
    f.dtVerfl_Wert = 10;
    f.t_nutz = "2";
    f.Lueftcap = "1.5";
    f.LueftcapVerDa = "0.8";
    f.EnergKost = "0.25";
    f.Spezco2emission = "0.4";
    f.DT_v_combo = "8";
    f.Vfl_typ = t.Verfluessiger_Cap + " " + t.Vfl_Luft_Txt + " - Außenaufstellung";
    f.WaterCheck = 1;
    f.T_enth = "55";
    f.M_enth = "300";
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Program_started();
    const std::string_view datei(reinterpret_cast<const char*>(data), size);
    fuzz::Write_file(climate::kJahresgangDatei, datei);
    const simulation::AnnualCourse jahr = simulation::Jahresgang_lesen();
    const bool genommen = !simulation::Jahresgang_pruefen(jahr);
    if (genommen)
        for (const simulation::MonthCourse& m : jahr)
            if (m.tmax < -90 || m.tmax > 60 || m.tmin < -90 || m.tmin > 60 || m.L15 < 0 || m.L15 > 100 || m.L5 < 0 ||
                m.L5 > 100)
                std::abort();

    simulation::PlantInputs propan = Propane();
    propan.Einstellungen.KaelteM_Name = refrigerant::KM_Bereich("R290").Name;
    CourseHost host(datei);
    simulation::SimulationResults erg;
    simulation::Energiedaten energie;
    simulation::Rech_start(1, propan, energie, erg, host);
    if (!genommen && (erg.Saisonwert_gueltig || erg.RechPN2_sichtbar)) std::abort();
    fuzz::Year_invariants(erg);
    return 0;
}
