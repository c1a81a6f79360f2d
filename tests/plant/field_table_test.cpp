// The field table: each item of the plant record file belongs to one field, every number box the calculation reads
// has its range, and two plants calculate alike exactly when the fields the calculation reads agree.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/runtime/number_text.h"
#include "plant/field_table.h"

namespace plant_test {

using plant::Anlage;
using plant::Art;
using plant::Feld;

TEST(FieldTableTest, EveryItemOfTheFileBelongsToOneFieldAndEveryListFieldNamesItsList) {
    std::map<int, std::string> items;
    for (const Feld& feld : plant::Felder()) {
        SCOPED_TRACE(feld.name);
        if (feld.item != 0) {
            EXPECT_TRUE(items.emplace(feld.item, feld.name).second) << "item " << feld.item;
        }
        const bool wahl = std::holds_alternative<plant::Wahl Anlage::*>(feld.ort);
        EXPECT_EQ(wahl, feld.art == Art::Liste);
        if (wahl) {
            ASSERT_TRUE(feld.liste);
            EXPECT_TRUE(plant::Sprachliste(*feld.liste));
            EXPECT_TRUE(feld.deutsch && feld.englisch);
        }
        EXPECT_EQ(std::holds_alternative<std::monostate>(feld.ort), feld.art == Art::Leer || feld.art == Art::Sprache);
        EXPECT_EQ(plant::Feld_namens(feld.name), &feld);
    }
    ASSERT_EQ(items.size(), static_cast<std::size_t>(plant::kItems));
    EXPECT_EQ(items.begin()->first, 1);
    EXPECT_EQ(items.rbegin()->first, plant::kItems);
}

// The checks at Enter, at every command and of a file know a box by its row alone: a number box the user types into
// without a name, a range or a blank's meaning would go to the calculation unchecked.
TEST(FieldTableTest, EveryNumberBoxAUserTypesIntoIsDescribedByItsRow) {
    int boxen = 0;
    for (const Feld& feld : plant::Felder()) {
        SCOPED_TRACE(feld.name);
        if (feld.art != Art::Zahl || !feld.steuerelement) continue;
        ++boxen;
        EXPECT_TRUE(feld.deutsch && feld.englisch);
        EXPECT_TRUE(feld.ab && feld.bis && *feld.ab < *feld.bis);
        // A blank that stands for the default stands for a value the row allows.
        if (feld.leer == plant::Leer::Vorgabe) {
            const auto vorgabe = rt::TypedNumber(feld.vorgabe);
            ASSERT_TRUE(vorgabe);
            EXPECT_TRUE(*vorgabe >= *feld.ab && *vorgabe <= *feld.bis);
        }
    }
    EXPECT_GT(boxen, 0);
}

TEST(FieldTableTest, TwoPlantsCalculateAlikeExactlyWhenTheFieldsTheCalculationReadsAgree) {
    struct Fall {
        const char* was;
        std::function<void(Anlage&)> aendern;
        bool gleich;
    };
    const Fall faelle[] = {
        {"the capacity as typed", [](Anlage& a) { a.Q0.text = "20,0"; }, false},
        {"the plant type", [](Anlage& a) { a.Rechart_combo = plant::Wahl::Eintrag(plant::Anlagentyp::Rechart6); },
         false},
        {"the refrigerant the plant is keyed on", [](Anlage& a) { a.KaelteM_Name = "R744"; }, false},
        {"the gas-cooler pressure of the box", [](Anlage& a) { a.P_gasK.text = "90"; }, false},
        // The calculation takes the gas-cooler pressure from its box alone.
        {"the rules' copy of the gas-cooler pressure", [](Anlage& a) { a.pGasK_bar = 90; }, true},
        {"the defrost option", [](Anlage& a) { a.Abtauoption = plant::Abtauung::ohneAbt; }, false},
        {"the parallel compression", [](Anlage& a) { a.ParaL_flag = 1; }, false},
        {"the project name", [](Anlage& a) { a.ProjektNam = "Halle 2"; }, true},
        // Printed beside the results: a run on another class is another run.
        {"the evaporator fan class", [](Anlage& a) { a.VERDA_Eff_combo = "A"; }, false},
        {"the fin spacing", [](Anlage& a) { a.Lamm_AB_combo.text = "12"; }, false},
        {"the parallel-compression box alone", [](Anlage& a) { a.ParaL_Check = plant::kAn; }, true},
        {"the results flag of the last calculation", [](Anlage& a) { a.JahresSim_OK = 1; }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Anlage a, b;
        a.Q0.text = "20";
        b = a;
        fall.aendern(b);
        EXPECT_EQ(plant::Gleiche_Rechnung(a, b), fall.gleich);
    }
}

}  // namespace plant_test
