// Every row of the field table that says for which plants the calculation reads its box holds to what the engine
// does: on a plant the row names, another value in the box changes the year (its hourly file, its annual figures or
// the design pressures it leaves for the protocol); on a plant it does not name, the box's lowest value, a blank and
// its highest value give the same year to the byte. The free-cooling difference is read with free cooling ticked
// and for the water of every wetted condenser.
#include <algorithm>
#include <set>
#include <string>

#include "plant/field_table.h"
#include "platform/runtime/str.h"
#include "rules/condenser_rules.h"
#include "rules/headless_rules.h"
#include "year_fixture.h"
#include "simulation/input_check.h"
#include "year_run.h"

namespace {

using plant::Gilt;

struct FieldReading : YearTest {
    // The year of the plant with the box set to the text, as the year-run tool runs it: everything it leaves.
    std::string Jahr(plant::Anlage a, plant::Zahlfeld plant::Anlage::*box, const std::string& text) {
        (a.*box).text = text;
        messages.clear();
        const simulation::SimulationResults e = year_run::Jahr_rechnen(a);
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_TRUE(e.Saisonwert_gueltig);
        return year_run::Jahresbericht(e) + testing_files::ReadBytes(folder / "ERG_TEMP.DAT") +
               rt::Str(e.Druecke.p0) + rt::Str(e.Druecke.pc) + rt::Str(e.pc_min);
    }
    // A reference plant with another condenser type, as its rule sets it up.
    plant::Anlage Mit_Verfluessiger(const std::string& name, plant::Kondensator k) {
        plant::Anlage a = Anlage(name);
        rules::RegelnOhneFenster regeln;
        a.Vfl_typ = plant::Wahl::Eintrag(k);
        rules::Vfl_typ_Click(a, regeln);
        return a;
    }
};

TEST_F(FieldReading, EveryRowIsReadForThePlantsItNamesAndForNoOther) {
    plant::Anlage propan = Anlage("propane_air_cooled");  // air-cooled outdoors, hot water, no heating, no free cooling
    plant::Anlage ammoniak = Anlage("ammonia_brine");     // brine, adiabatic condenser, heating, free cooling
    plant::Anlage ammoniak_ohne_freie_Kuehlung = ammoniak;
    ammoniak_ohne_freie_Kuehlung.FreeC_Check = 0;
    plant::Anlage propan_freie_Kuehlung = propan;
    propan_freie_Kuehlung.FreeC_Check = 1;
    propan_freie_Kuehlung.Pel_freeCool.text = "1";
    // For each kind of row: plants that read its boxes, and plants that do not.
    const struct {
        Gilt gilt;
        std::vector<plant::Anlage> liest, liest_nicht;
    } arten[] = {
        {Gilt::Innenaufstellung, {Mit_Verfluessiger("propane_air_cooled", plant::Kondensator::Luft_innen)}, {propan}},
        {Gilt::Kuehlwasser, {Mit_Verfluessiger("propane_air_cooled", plant::Kondensator::Wasser)}, {propan}},
        {Gilt::Transkritisch, {Anlage("co2_transcritical")}, {propan}},
        {Gilt::Sole, {ammoniak}, {propan}},
        {Gilt::Warmwasser, {propan}, {ammoniak}},
        {Gilt::Heizung, {ammoniak}, {propan}},
        {Gilt::Freie_Kuehlung, {ammoniak}, {propan, ammoniak_ohne_freie_Kuehlung}},
        {Gilt::Freie_Kuehlung_oder_Wasser,
         {ammoniak, ammoniak_ohne_freie_Kuehlung, propan_freie_Kuehlung,
          Mit_Verfluessiger("ammonia_brine", plant::Kondensator::Kuehlturm)},
         {propan}},
    };
    std::set<Gilt> gesehen;
    for (const plant::Feld& feld : plant::Felder()) {
        if (feld.gilt == Gilt::Immer) continue;
        SCOPED_TRACE(feld.name);
        const auto box = std::get<plant::Zahlfeld plant::Anlage::*>(feld.ort);
        const auto art =
            std::find_if(std::begin(arten), std::end(arten), [&](const auto& a) { return a.gilt == feld.gilt; });
        ASSERT_NE(art, std::end(arten)) << "a row for plants no case names";
        gesehen.insert(feld.gilt);
        for (const plant::Anlage& a : art->liest) {
            SCOPED_TRACE(a.ProjektNam + ", reads it");
            EXPECT_TRUE(simulation::Gilt_fuer(a, feld.gilt));
            const double wert = plant::Zahl(a, box);
            const double anderer = feld.bis && wert + 1 > *feld.bis ? wert - 1 : wert + 1;
            EXPECT_NE(Jahr(a, box, rt::CStr(wert)), Jahr(a, box, rt::CStr(anderer))) << wert << " and " << anderer;
        }
        for (const plant::Anlage& a : art->liest_nicht) {
            SCOPED_TRACE(a.ProjektNam + ", does not read it");
            EXPECT_FALSE(simulation::Gilt_fuer(a, feld.gilt));
            const std::string leer = Jahr(a, box, "");
            EXPECT_EQ(Jahr(a, box, rt::CStr(*feld.ab)), leer) << "lowest value " << *feld.ab;
            EXPECT_EQ(Jahr(a, box, rt::CStr(*feld.bis)), leer) << "highest value " << *feld.bis;
        }
    }
    EXPECT_EQ(gesehen.size(), std::size(arten));
}

}  // namespace
