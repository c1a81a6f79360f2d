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
#include "plant/plant_lists.h"
#include "refrigerant/name_range.h"
#include "shell/language_texts.h"
#include "simulation/annual_course_input.h"
#include "simulation/calculation_start.h"
#include "simulation/headless_host.h"

namespace {

// The annual-course dialog confirmed with the fuzzer's file in place of the course it shows.
class CourseHost : public simulation::HeadlessHost {
public:
    explicit CourseHost(std::string_view datei) : datei_(datei) {}
    simulation::Jahresgang_Antwort JahresGang_zeigen(std::int16_t,
                                                     const simulation::Jahresgang_Wahl& vorschlag) override {
        fuzz::Write_file(climate::kJahresgangDatei, datei_);
        return {true, {vorschlag.Anwendung, climate::kBezugsort, vorschlag.Land}};
    }

private:
    std::string_view datei_;
};

// An air-cooled propane plant for commercial refrigeration, -6/40 °C, 25 kW, with every consumer.
plant::Anlage Propane() {
    using plant::Wahl;
    plant::Anlage f;
    f.KaelteM = "R290";
    f.Q0.text = "25";
    f.t0.text = "-6";
    f.Tc.text = "40";
    f.Combo1 = Wahl::Eintrag(plant::Expansion::Verdampf1);
    f.Anlagenart_Combo = Wahl::Eintrag(plant::Anlagenart::Standard);
    f.Verdichterbauart = Wahl::Eintrag(plant::Verdichterbauart::VerdBauart2);
    f.verdichter_typ = Wahl::Eintrag(plant::Verdichtertyp::VerdTyp1);
    f.Rechart_combo = Wahl::Eintrag(plant::Anlagentyp::Rechart3);
    f.RGart = Wahl::Eintrag(plant::Regelung::RGart2);
    f.WinterRGart = Wahl::Getippt("20 °C");
    f.AnwendBereich = Wahl::Eintrag(plant::Anwendung::Profil4);
    f.dtVerfl.text = "10";
    f.t_nutz.text = "2";
    f.Lueftcap.text = "1.5";
    f.LueftcapVerDa.text = "0.8";
    f.EnergKost.text = "0.25";
    f.Spezco2emission.text = "0.4";
    f.DT_v_combo.text = "8";
    f.Vfl_typ = Wahl::Eintrag(plant::Kondensator::Luft_aussen);
    f.WaterCheck = 1;
    f.T_enth.text = "55";
    f.M_enth.text = "300";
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

    plant::Anlage propan = Propane();
    propan.KaelteM_Name = refrigerant::KM_Bereich("R290").Name;
    CourseHost host(datei);
    simulation::SimulationResults erg;
    simulation::Energiedaten energie;
    simulation::Rech_start(1, propan, energie, erg, host);
    if (!genommen && (erg.Saisonwert_gueltig || erg.RechPN2_sichtbar)) std::abort();
    fuzz::Year_invariants(erg);
    return 0;
}
