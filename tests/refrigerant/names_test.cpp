// Registry, name normalisation and the facts of each refrigerant.
#include "refrigerant/fluid.h"
#include "refrigerant/name_range.h"
#include "refrigerant/registry.h"
#include "refrigerant_test_state.h"

namespace refrigerant {

namespace {

using Registry = KreisTest;

// Leading and trailing blanks and letter case are ignored; aliases such as METHAN, ETHAN and
// ETHYLEN are renamed to their R numbers, while AMMONIAK, R717, CO2 and R744 keep the name given.
TEST_F(Registry, FindsEntriesByNameAndAlias) {
    struct Fall {
        const char* name;
        const char* datei;
        int16_t zeilen;
        int16_t gwp;
        // The name the fluid holds after the lookup; " r290 " finds its entry but keeps its blanks
        // and case.
        const char* name_danach;
    };
    const Fall faelle[] = {
        {" r290 ", "PROPAN.DAT", 38, 3, " r290 "},
        {"methan", "R50.DAT", 17, 21, "R50"},
        {"MeThAn", "R50.DAT", 17, 21, "R50"},
        {"ETHAN", "R170.DAT", 27, 6, "R170"},
        {"ETHYLEN", "R1150.DAT", 24, 2, "R1150"},
        {"R32", "R32.dat", 27, 650, "R32"},
        {"AMMONIAK", "AMMONIAK.DAT", 28, 0, "AMMONIAK"},
        {"R717", "AMMONIAK.DAT", 28, 0, "R717"},
        {"CO2", "CO2.DAT", 18, 1, "CO2"},
        {"R744", "CO2.DAT", 18, 1, "R744"},
        {"R600a", "R600A.DAT", 33, 3, "R600a"},
        {"R22", "R22.DAT", 31, 1810, "R22"},
        {"R422A", "ISC_79.DAT", 27, 3143, "R422A"},
        {"r403b", "ISC_69L.DAT", 25, 4310, "r403b"},
        {"AC9000", "R407C.DAT", 23, 1774, "AC9000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Kaeltemittel(f.name);
        EXPECT_EQ(fluid_->Satt_Zeilen, f.zeilen);
        EXPECT_EQ(fluid_->Tabellen_Datei, f.datei);
        EXPECT_EQ(fluid_->GWP, f.gwp);
        EXPECT_EQ(fluid_->Name, f.name_danach);
        // Every name that Kaeltemittel resolves is also found directly in the register.
        EXPECT_NE(KM_Register(f.name), nullptr);
    }
}

TEST_F(Registry, UnknownNameHasNoEntryAndKeepsItsName) {
    // A blank inside the name is not removed, so "R 600a" is unknown, and the empty name is
    // unknown too.
    for (const char* name : {"", "R999", "R 600a"}) {
        Kaeltemittel(name);
        EXPECT_EQ(KM_Register(name), nullptr);
        EXPECT_EQ(fluid_->Satt_Zeilen, 0);
        EXPECT_EQ(fluid_->Tabellen_Datei, "");
        EXPECT_EQ(fluid_->GWP, 0);
        EXPECT_EQ(fluid_->Name, name);
    }
}

using NameRange = KreisTest;

// Unlike the register, the range lookup removes inner blanks ("R 134a"), fixes case ("R134A"
// becomes "R134a", "co2" becomes "CO2") and renames ISC_69L to R403B; a trailing blank as in "R22
// " survives, a leading one does not.
TEST_F(NameRange, NormalisesSpellingAndSetsRange) {
    struct Fall {
        const char* name;
        const char* name_danach;
        int16_t t_min, t_max;
    };
    const Fall faelle[] = {
        {"R 134a", "R134a", -60, 85},   {"R134A", "R134a", -60, 85},  {"R600A", "R600a", -40, 105},
        {"ISC_69L", "R403B", -55, 65},  {"co2", "CO2", -55, 55},      {"CO2", "CO2", -55, 55},
        {"R744", "R744", -55, 55},      {"R50", "R50", -160, -95},    {"METHAN", "METHAN", -160, -95},
        {"R22 ", "R22 ", -60, 70},      {" R13b1", "R13B1", -60, 65}, {"R454C", "R454C", -40, 65},
        {"R124", "R124", -10, 95},      {"R723", "R723", -60, 65},    {"HFO1234yF", "HFO1234YF", -30, 80},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const KM_Anwendungsbereich b = KM_Bereich(f.name);
        EXPECT_EQ(b.Name, f.name_danach);
        EXPECT_EQ(b.tMin_KM, f.t_min);
        EXPECT_EQ(b.tMax_KM, f.t_max);
        // Feeding the normalised name back must give the same name and limits, so the
        // normalisation is idempotent.
        const KM_Anwendungsbereich wieder = KM_Bereich(b.Name);  // the usual spelling stays as it is
        EXPECT_EQ(wieder.Name, f.name_danach);
        EXPECT_EQ(wieder.tMin_KM, f.t_min);
        EXPECT_EQ(wieder.tMax_KM, f.t_max);
    }
}

TEST_F(NameRange, UnknownNameKeepsItsSpellingAndGetsOnlyTheDefaultUpperLimit) {
    // Lower-case "r22" is not recognised here even though the register accepts it; every unknown
    // name gets no lower limit and an upper limit of 65.
    for (const char* name : {"r22", "", "R 22"}) {
        const KM_Anwendungsbereich b = KM_Bereich(name);
        EXPECT_EQ(b.Name, name);
        EXPECT_FALSE(b.tMin_KM.has_value());
        EXPECT_EQ(b.tMax_KM, 65);
    }
}

TEST(PressureRatio, TableAndDefault) {
    struct Fall {
        const char* name;
        double pi_opt;
    };
    // Names without an entry of their own, the empty name among them, get 4.35.
    const Fall faelle[] = {
        {"CO2", 2.68},    {"R744", 2.68},   {"AMMONIAK", 5.35}, {"R717", 5.35},   {"R600a", 5.57},
        {"R600A", 5.57},  {"R134a", 5.34},  {"R134A", 5.34},    {"R152a", 5.6},   {"R13", 4.35},
        {"R23", 4.35},    {"R508A", 4.35},
        {"R123", 4.35},   {"R124", 4.35},   {"R227", 4.35},     {"", 4.35},       {"ISC_89", 4.4},
        {"R403B", 4.3},   {"HX4", 4.97},    {"R437A", 5.678},
        // a name as the registry takes it, without the blanks around it and in any case: every spelling of one
        // refrigerant has its ratio
        {"CO2 ", 2.68},   {"R290 ", 4.48},  {" R22", 4.85},     {"co2", 2.68},    {"r22", 4.85},
        {"R152A", 5.6},   {"r717", 5.35},   {"Ammoniak", 5.35}, {"Propan", 4.48}, {"r290", 4.48},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Fluid_von(f.name)->Fakten.Druckverh_opt, f.pi_opt);
    }
}

// The natural refrigerants are the ones this program calculates; every spelling of one has its factors on the
// compressor power and on the evaporator difference. Propylene's compressor power takes no factor.
TEST(RefrigerantFacts, NaturalRefrigerantsAndTheirFactors) {
    struct Fall {
        const char* name;
        bool erlaubt;
        double Verdichter, Verdampfer;
    };
    // Any name outside the natural group, the empty name included, is expected to be not permitted
    // with both factors at 1.
    const Fall faelle[] = {
        {"AMMONIAK", true, 0.89, 0.88}, {"r717", true, 0.89, 0.88},   {"R723", true, 0.89, 0.88},
        {"CO2", true, 1, 0.88},         {" R744 ", true, 1, 0.88},    {"PROPAN", true, 0.9, 0.92},
        {"R290", true, 0.9, 0.92},      {"R290_600", true, 0.9, 0.92}, {"R600a", true, 0.9, 0.92},
        {"PROPYLEN", true, 1, 0.92},    {"R1270", true, 1, 0.92},     {"ETHAN", true, 0.9, 0.92},
        {"R170", true, 0.9, 0.92},      {"ETHYLEN", true, 0.9, 0.92}, {"R1150", true, 0.9, 0.92},
        {"METHAN", true, 0.9, 0.92},    {"R50", true, 0.9, 0.92},     {"R134A", false, 1, 1},
        {"R404A", false, 1, 1},         {"ISC_49", false, 1, 1},      {"HFKW", false, 1, 1},
        {"", false, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Stofffakten& fakten = Fluid_von(f.name)->Fakten;
        EXPECT_EQ(fakten.erlaubt, f.erlaubt);
        EXPECT_EQ(fakten.Verdichter_Faktor, f.Verdichter);
        EXPECT_EQ(fakten.Verdampfer_Faktor, f.Verdampfer);
    }
}

}  // namespace

}  // namespace refrigerant
