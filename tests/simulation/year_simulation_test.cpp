// The year simulation's run as a whole: the hourly file it writes, the runs it refuses or stops with a message,
// hours whose cycle cannot be computed, a year without load, the method without hourly simulation, and the
// cycle of each hour in its own regime.
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "checked_plant_for_tests.h"
#include "climate/annual_course.h"
#include "climate/climate_state.h"
#include "project/project_reading.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "refrigerant/name_range.h"
#include "rules/headless_rules.h"
#include "rules/plant_type_rules.h"
#include "shell/language_texts.h"
#include "simulation/cycle_calculation.h"
#include "simulation/calculation_start.h"
#include "simulation/humid_air.h"
#include "year_fixture.h"
#include "year_run.h"

using climate::kJahresgangDatei;
using shell::texte;

namespace {

using namespace simulation;

// Replaces item `spalte` (1 to 10) of every month of the annual-course file.
void Jahresgang_aendern(const std::string& datei, int spalte, const std::string& text) {
    std::istringstream in(testing_files::ReadBytes(datei));
    std::string neu;
    int n = 0;
    for (std::string z; std::getline(in, z); ++n)
        neu += (n >= 4 && (n - 4) % 10 == spalte - 1 ? "\"" + text + "\"\r" : z) + "\n";
    testing_files::WriteBytes(datei, neu);
}

TEST_F(YearTest, HourlyFileHasAMonthLineAndTwentyFourHourLinesPerMonth) {
    const plant::Anlage form = Anlage("propane_air_cooled");
    sim_host.nach_Dialog = [&] { Jahresgang_aendern(folder / kJahresgangDatei, 2, "26,4"); };
    ASSERT_TRUE(Rechnen(form));
    const auto zeilen = Ergebnisdatei();
    ASSERT_EQ(zeilen.size(), 300u);
    for (int m = 0; m < 12; ++m) {
        const auto monat = Items(zeilen[25 * m]);
        ASSERT_EQ(monat.size(), 5u);
        EXPECT_EQ(monat[0], texte.Monat_Txt(m + 1));
        EXPECT_EQ(monat[1], "26,4");  // the annual course's text as it stands
        for (int h = 1; h <= 24; ++h) {
            const auto stunde = Items(zeilen[25 * m + h]);
            ASSERT_EQ(stunde.size(), 16u);
            EXPECT_EQ(stunde[0], rt::Str(h) + "h");  // 16 items: no number with a comma in an hour line
        }
    }
}

TEST_F(YearTest, AnIncompleteAnnualCourseStopsTheRun) {
    const plant::Anlage form = Anlage("propane_air_cooled");
    testing_files::WriteBytes(folder / "ERG_TEMP.DAT", "earlier\r\n");
    sim_host.nach_Dialog = [&] {
        std::string jahr = testing_files::ReadBytes(folder / kJahresgangDatei);
        testing_files::WriteBytes(folder / kJahresgangDatei, jahr.substr(0, jahr.size() / 2));
    };
    ASSERT_TRUE(Rechnen(form));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Jahresgang, Juli, Temperatur Tag (15:00) /[°C]: der Wert fehlt.");
    EXPECT_EQ(sim_host.laeufe, (std::vector<bool>{true, false}));
    EXPECT_TRUE(sim_host.stunden.empty());
    EXPECT_EQ(testing_files::ReadBytes(folder / "ERG_TEMP.DAT"), "earlier\r\n");
    EXPECT_FALSE(erg.Saisonwert_gueltig);
    EXPECT_FALSE(erg.Meps.gezeigt);
}

// The year simulation on its own, behind the calculation start that refuses such inputs: a figure no plant can have
// stops the run with a message that names it; nothing is written or shown, no verdict. A negative load in the annual
// course is refused by the course's own check, which names the month and the column.
TEST_F(YearTest, AFigureNoPlantCanHaveStopsTheRunWithoutAVerdict) {
    const std::string kopf = "Die Berechnung ergibt einen Wert, den keine Anlage haben kann: ";
    const struct {
        const char* feld;  // the input changed
        std::string text;
        int spalte;        // of the annual course changed after the dialog; 0: none
        std::string message_begins;
        bool hourly_file_kept;
        const char* anlage = "propane_air_cooled";
        std::string davor = "";  // the calculation's own words before the run's, on why its first hour stops
    } cases[] = {
        {"Lueftcap", "-5", 0, kopf + "Leistung Verflüssigerlüfter = -", true},
        // An evaporator difference far below 0 (a finding of the engine's fuzz target) wrecks the CO2 cycle: the
        // vapour leaving its evaporator, "superheated" by it, lies below the liquid fed to the evaporator, so that no
        // refrigerant takes heat from it, and no hour stands.
        {"DT_v_combo", "-244,2", 0,
         "288 von 288 Stunden der Jahressimulation lassen sich nicht berechnen; in der ersten (Januar, 1h) fördert der "
         "Verdichter kein Kältemittel, das dem Verdampfer Wärme entzieht.",
         true, "co2_transcritical"},
        {"EnergKost", "-0,2", 0, kopf + "Betriebskosten = -", false},
        {"Q0", "-500", 0, "Kälteleistung: \"-500\" liegt nicht über 0 kW: es wird nicht gerechnet.", true},
        {nullptr, "-20", 5, "Jahresgang, Januar, Kälteleistung Nacht /[%]: \"-20\" liegt außerhalb von 0 bis 100 %.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        plant::Anlage form = Anlage(c.anlage);
        ASSERT_TRUE(Rechnen(form));  // the annual course
        if (c.spalte) Jahresgang_aendern(folder / kJahresgangDatei, c.spalte, c.text);
        const std::string_view feld = c.feld ? c.feld : "";
        if (feld == "Lueftcap") form.Lueftcap.text = c.text;
        if (feld == "DT_v_combo") form.DT_v_combo.text = c.text;
        if (feld == "EnergKost") form.EnergKost.text = c.text;
        if (feld == "Q0") form.Q0.text = c.text;
        testing_files::WriteBytes(folder / "ERG_TEMP.DAT", "earlier\r\n");
        messages.clear();
        sim_host.laeufe.clear();
        erg = SimulationResults{};
        EXPECT_FALSE(Jahr(form));
        ASSERT_EQ(messages.size(), c.davor.empty() ? 1U : 2U);
        if (!c.davor.empty()) {
            EXPECT_EQ(messages.front(), c.davor);
        }
        EXPECT_EQ(messages.back().substr(0, c.message_begins.size()), c.message_begins) << messages.back();
        EXPECT_EQ(sim_host.laeufe, (std::vector<bool>{true, false}));
        EXPECT_EQ(testing_files::ReadBytes(folder / "ERG_TEMP.DAT") == "earlier\r\n", c.hourly_file_kept);
        EXPECT_FALSE(erg.Saisonwert_gueltig);
        EXPECT_FALSE(erg.Meps.gezeigt);
        EXPECT_EQ(erg.Felder.Punkt.LeistZ, "");
        EXPECT_FALSE(erg.Felder.Punkt.BetrKo);
    }
}

// The year is calculated for the reference location of the course the dialog confirmed, whatever the climate
// state holds, and leaves that state as it was.
TEST_F(YearTest, TheYearTakesItsLocationFromTheConfirmedCourse) {
    const plant::Anlage form = Anlage("propane_air_cooled");
    climate::klima.City_Name = "Atlantis";
    climate::klima.Country_Name = "Italy___";
    ASSERT_TRUE(Rechnen(form));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(erg.Fehlstunden, 0);
    EXPECT_TRUE(erg.Saisonwert_gueltig);
    EXPECT_EQ(erg.Felder.Label30, " Eschborn/GERMANY_ ");
    EXPECT_EQ(climate::klima.City_Name, "Atlantis");
    EXPECT_EQ(climate::klima.Country_Name, "Italy___");
}

TEST_F(YearTest, AReferenceCityMissingFromTheClimateFileStopsTheRun) {
    plant::Anlage form = Anlage("propane_air_cooled");
    form.Country_Name = "Italy";  // its city file has no Eschborn
    ASSERT_TRUE(Rechnen(form));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Der Bezugsort Eschborn fehlt in der Klimadatei Italy___.DAT im Datenordner " +
                               folder.path() +
                               ". Die Jahressimulation ist nicht möglich. Wendrasol liefert das Klima des Bezugsorts "
                               "in der Klimadatei AC_CITY.DAT (Germany); bitte wählen Sie im Jahresgang dieses Land.");
    EXPECT_TRUE(sim_host.stunden.empty());
    EXPECT_FALSE(testing_files::Exists(folder / "ERG_TEMP.DAT"));
}

// The year's own check, behind the calculation start that refuses a climate file that is not as shipped.
TEST_F(YearTest, AReferenceCityWithAnImplausibleValueStopsTheRun) {
    plant::Anlage form = Anlage("propane_air_cooled");
    ASSERT_TRUE(Rech_start(0, form, energie, erg, sim_host));  // the annual course alone
    std::filesystem::copy_file(std::filesystem::path(WENDRASOL_FIXTURES_DIR) / "climate/AC_CITY_1e300.DAT",
                               folder / "AC_CITY.DAT", std::filesystem::copy_options::overwrite_existing);
    messages.clear();
    EXPECT_FALSE(Jahr(form));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Die Klimadaten von Eschborn (AC_CITY.DAT) sind unplausibel: Sommertemperatur 1 = 1e300 "
                           "liegt außerhalb von -90 bis 60 °C. Die Berechnung wird nicht ausgeführt.");
    EXPECT_TRUE(sim_host.stunden.empty());
    EXPECT_FALSE(testing_files::Exists(folder / "ERG_TEMP.DAT"));
}

// The year's own stop, behind the calculation start that refuses the plant without the file.
TEST_F(YearTest, MissingHumidAirCoefficientsStopTheRunOfAWettedCondenser) {
    plant::Anlage form = Anlage("ammonia_brine");
    ASSERT_TRUE(Rech_start(0, form, energie, erg, sim_host));  // the annual course alone, no hour read yet
    std::filesystem::remove(folder / "hxdata.dat");
    messages.clear();
    erg = SimulationResults{};
    EXPECT_FALSE(Jahr(form));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Die Datei hxdata.dat mit den Werten feuchter Luft im Datenordner " + folder.path() +
                               " fehlt. Ohne sie wird nicht gerechnet. Eine neue Installation von Wendrasol stellt sie "
                               "wieder her.");
    EXPECT_FALSE(testing_files::Exists(folder / "ERG_TEMP.DAT"));
    EXPECT_EQ(sim_host.laeufe.back(), false);
    EXPECT_FALSE(erg.Saisonwert_gueltig);
    EXPECT_EQ(erg.Felder.Punkt.LeistZ, "");  // no seasonal ratio, not the hour's efficiency it stopped at
    EXPECT_EQ(erg.Felder.Tc, form.Tc.text);       // the design value back in the Tc box
}

TEST_F(YearTest, AYearWithoutLoadShowsNoEarlierSeasonalRatio) {
    const plant::Anlage form = Anlage("propane_air_cooled");
    ASSERT_TRUE(Rechnen(form));
    ASSERT_GT(erg.Jahr.Saison_Wert, 3);
    sim_host.nach_Dialog = [&] {
        Jahresgang_aendern(folder / kJahresgangDatei, 4, " 0");
        Jahresgang_aendern(folder / kJahresgangDatei, 5, " 0");
    };
    ASSERT_TRUE(Rechnen(form));
    EXPECT_EQ(erg.Jahr.Saison_Wert, 0);
    EXPECT_EQ(erg.Felder.Punkt.LeistZ, "0");
    EXPECT_EQ(erg.Jahr.kWh_Verd + erg.Jahr.kWh_Verfl + erg.Jahr.kWh_VerDa + erg.Jahr.kWh_Abtau, 0);
    EXPECT_EQ(erg.Jahr.COP_min, 38);
    EXPECT_FALSE(erg.Saisonwert_gueltig);
    EXPECT_FALSE(erg.Meps.gezeigt);  // no load, no seasonal ratio to judge
    EXPECT_EQ(erg.Meps.MEPS_Wert, 0);
    for (const std::string& z : Ergebnisdatei()) {
        if (Items(z).size() == 16) {
            EXPECT_EQ(Items(z)[5], " 0");
        }
    }
}

TEST_F(YearTest, TheDesignPointMethodSimulatesNoHours) {
    plant::Anlage form = Anlage("propane_air_cooled");
    ASSERT_TRUE(Rechnen(form));  // an hourly run first: none of its figures may stand for the next plant
    ASSERT_GT(erg.Jahr.kWh_Verd, 0);
    erg = SimulationResults{};
    sim_host.stunden.clear();
    form.Rechart_combo = plant::Wahl::Eintrag(plant::Anlagentyp::Methode_VDI);
    testing_files::WriteBytes(folder / "ERG_TEMP.DAT", "earlier\r\n");
    ASSERT_TRUE(Rechnen(form));
    EXPECT_EQ(erg.Felder.Punkt.LeistZ, "");
    EXPECT_EQ(erg.Jahr.Saison_Wert, 0);
    EXPECT_EQ(erg.Jahr.kWh_Verd + erg.Jahr.kWh_Verfl + erg.Jahr.kWh_VerDa + erg.Jahr.kWh_Abtau + erg.Jahr.kWh_Pumpe, 0);
    EXPECT_EQ(erg.ERG_Spread[1][2], erg.ERG_Spread[2][2]);  // every consumer row shows the same empty figure
    EXPECT_EQ(erg.Eff_Kennzahl, "ESEER");
    EXPECT_EQ(erg.JahresSim_OK, 0);
    EXPECT_TRUE(sim_host.stunden.empty());
    EXPECT_EQ(testing_files::ReadBytes(folder / "ERG_TEMP.DAT"), "earlier\r\n");
    EXPECT_EQ(erg.Eingabe_geaendert, 0);
    EXPECT_FALSE(erg.Meps.gezeigt);  // no seasonal ratio to judge
}

// The winter control at 28 °C lowers the design gas-cooler outlet of 35 °C to about 27.5 °C: a subcritical point,
// which the parallel compressor of the transcritical cycle would give a negative power and a message.
TEST_F(YearTest, TheAnnualSummaryRunsAtTheDesignPointInTheRegimeOfThatPoint) {
    plant::Anlage form = Anlage("co2_transcritical");
    form.WinterRGart = plant::Wahl::Eintrag(plant::Winterregelung::Grad28);
    ASSERT_TRUE(Rechnen(form));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(erg.Fehlstunden, 0);
    const double EER_Jahr = erg.Punkt.EER_Punkt;
    EXPECT_GT(EER_Jahr, 0);
    EXPECT_EQ(erg.Einstellungen.CO2_Transkrit, 1);  // the plant's own regime is back after the run
    Einstellungen_uebernehmen(form, erg.Einstellungen);
    Punktergebnis summe;
    Punktvorgabe am_Ende;
    am_Ende.dtV_K = 6 * 0.88;  // the run's evaporator difference: the plant's times the refrigerant's factor
    ASSERT_TRUE(Kreis_Rech(5, am_Ende, Geprueft(form), energie, kreis, summe, sim_host));
    EXPECT_EQ(summe.Werte.EER_Punkt, EER_Jahr);  // not the last hour's point at 20 °C
    EXPECT_EQ(summe.Einstellungen.CO2_Transkrit, 0);
}

// A run works on the plant's settings it was given and gives them back as it left them, whatever the hours set
// for themselves.
TEST_F(YearTest, TheRunGivesBackThePlantsSettings) {
    plant::Anlage form = Anlage("co2_transcritical");
    ASSERT_TRUE(Rechnen(form));
    ASSERT_EQ(erg.Fehlstunden, 0);
    const Anlageneinstellungen& e = erg.Einstellungen;
    EXPECT_EQ(e.KaelteM_Name, refrigerant::KM_Bereich(form.KaelteM).Name);
    EXPECT_EQ(e.CO2_Transkrit, 1);
    EXPECT_EQ(e.ParaL_flag, form.ParaL_flag);
}

// The gas-cooler pressure reaches the calculation once, as the number of its box: a copy the configuration rules
// keep beside it, one they have not brought up to date (beyond the CO2 table), is read neither by the design point
// of the calculation start nor by the year, and what the run sets for its hours goes back into no plant.
TEST_F(YearTest, TheGasCoolerPressureIsTheNumberOfItsBoxAlone) {
    plant::Anlage form = Anlage("co2_transcritical");
    // Held at 35 °C in winter, the design point stays transcritical at 35 °C, at the gas-cooler pressure.
    form.WinterRGart = plant::Wahl::Eintrag(plant::Winterregelung::Grad35);
    ASSERT_TRUE(Rechnen(form));
    ASSERT_EQ(erg.Fehlstunden, 0);
    const double Saison_Wert = erg.Jahr.Saison_Wert;
    form.pGasK_bar = 300;
    messages.clear();
    ASSERT_TRUE(Rechnen(form));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(erg.Start_abgelehnt);
    EXPECT_EQ(erg.Jahr.Saison_Wert, Saison_Wert);
    EXPECT_EQ(erg.Druecke.pc, 89);
    Einstellungen_uebernehmen(form, erg.Einstellungen);
    EXPECT_EQ(form.pGasK_bar, 300);
}

// The condenser's kind is its entry's, whatever word the captions hold just now: the ammonia plant's wetted
// condenser, named with the condenser word, and the CO2 plant's gas cooler, named with the gas-cooler word, give
// the same year with either word in the captions.
TEST_F(YearTest, TheYearDoesNotDependOnTheCondenserWordOfTheCaptions) {
    const struct {
        const char* anlage;
        bool Wasser;  // a wetted condenser evaporates water
    } faelle[] = {{"ammonia_brine", true}, {"co2_transcritical", false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.anlage);
        const plant::Anlage form = Anlage(fall.anlage);
        std::vector<Jahreswerte> jahre;
        for (const std::string& wort : {texte.Caption_14_Start, texte.GasK_Cap}) {
            texte.Verfluessiger_Cap = wort;
            ASSERT_TRUE(Rechnen(form));
            ASSERT_EQ(erg.Fehlstunden, 0);
            jahre.push_back(erg.Jahr);
        }
        EXPECT_EQ(jahre[0].Saison_Wert, jahre[1].Saison_Wert);
        EXPECT_EQ(jahre[0].kWh_Verfl, jahre[1].kWh_Verfl);
        EXPECT_EQ(jahre[0].Wasser_kg, jahre[1].Wasser_kg);
        EXPECT_EQ(jahre[0].Wasser_kg > 0, fall.Wasser);
    }
}

TEST_F(YearTest, EveryCO2HourRunsInItsOwnRegimeBelowTheCarnotLimit) {
    const plant::Anlage form = Anlage("co2_transcritical");
    ASSERT_TRUE(Rechnen(form));
    ASSERT_EQ(erg.Fehlstunden, 0);
    // The evaporator is never warmer than t0 + dtV_K (-6 °C + 0.88 x 6 K).
    const double T0 = -6 + 0.88 * 6 + 273.15;
    int unter = 0, ueber = 0;
    for (const std::string& z : Ergebnisdatei()) {
        const auto items = Items(z);
        if (items.size() != 16) continue;
        const double tc = std::stod(items[2]), EER = std::stod(items[3]);
        const double carnot = T0 / (tc + 273.15 - T0);
        EXPECT_GT(EER, 0) << z;
        EXPECT_LT(EER, carnot) << z;
        (tc > 30 ? ueber : unter)++;
    }
    EXPECT_GT(unter, 200);  // most of the year below the critical point
    EXPECT_GT(ueber, 0);
}

TEST_F(YearTest, HeatRecoveryTakesTheDischargeGasOfBothCompressorsOfAParallelPlant) {
    plant::Anlage form = Anlage("co2_transcritical");
    Punktvorgabe stunde;
    stunde.dtV_K = 6 * 0.88;
    stunde.Tc_Stunde = 35.0;
    double Q[2] = {};
    for (std::int16_t paral : {0, 1}) {
        form.ParaL_flag = paral;
        ASSERT_TRUE(Kreis_Rech(3, stunde, Geprueft(form), energie, kreis, punkt, sim_host));
        Q[paral] = kreis.Kreis_Zustand.Q_Enthitz_kW;
    }
    // The parallel compressor's gas leaves cooler, so the total is somewhat less than with the main compressors
    // alone, but far more than the parallel compressor's share of about a third.
    EXPECT_LT(Q[1], Q[0]);
    EXPECT_GT(Q[1], 0.7 * Q[0]);
}

}  // namespace

// Free cooling credits the seasonal ratio with the compressor energy it saves, beyond what the hours' ideal
// efficiencies alone would give: the ammonia brine plant with a use temperature of 10 °C runs on free cooling for
// much of the year and is computed, not refused. Free cooling that would draw more than the compressors saves
// nothing: the small plant with the large plant's free-cooling fans (a finding of the engine's fuzz target) saves
// 0, never less.
TEST_F(YearTest, FreeCoolingIsCreditedAndNeverSavesLessThanNothing) {
    const struct {
        const char* plant;
        const char* t_nutz;
        const char* winter;  // a winter control the compressor allows at the evaporating temperature, or the plant's
        bool spart;          // free cooling saves energy
    } cases[] = {{"ammonia_brine", "10", "25 °C", true},
                 {"ammonia_brine", "-2", nullptr, true},
                 {"ammonia_brine_5kW", "-2", nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plant) + ", " + c.t_nutz + " °C");
        plant::Anlage mit = Anlage(c.plant);
        // The brine leaves at the use temperature: the plant evaporates below it by its difference and the brine's.
        mit.t_nutz.text = c.t_nutz;
        mit.t0.text = rt::CStr(mit.t_nutz.Zahl() - mit.DT_v_combo.Zahl() - plant::kSole_K);
        if (c.winter) mit.WinterRGart = plant::Wahl::Getippt(c.winter);
        plant::Anlage ohne = mit;
        ohne.FreeC_Check = 0;
        Jahreswerte jahr[2];
        for (const plant::Anlage* form : {&ohne, &mit}) {
            messages.clear();
            erg = SimulationResults{};
            ASSERT_TRUE(Rechnen(*form));
            EXPECT_TRUE(messages.empty()) << messages[0];
            ASSERT_TRUE(erg.Saisonwert_gueltig);
            jahr[form == &mit] = erg.Jahr;
        }
        EXPECT_EQ(jahr[1].kWh_FreeC > 0, c.spart);
        EXPECT_GE(jahr[1].kWh_FreeC, 0);
        // The compressors draw what they draw without free cooling, less the saving.
        EXPECT_NEAR(jahr[1].kWh_Verd + jahr[1].kWh_FreeC, jahr[0].kWh_Verd, 1e-9 * jahr[0].kWh_Verd);
        EXPECT_EQ(jahr[1].Saison_Wert > jahr[0].Saison_Wert, c.spart);
    }
}

// A CO2 plant evaporating at 5 °C or above needs, by its compressor's pressure ratio, a high side above the
// critical point, where CO2's table ends: the high-pressure valve holds it, the year is computed with the winter
// control as chosen, and every hour stays below its ideal efficiency.
TEST_F(YearTest, CO2EvaporatingAt5DegreesOrAboveIsComputed) {
    const struct {
        const char* t0;
        plant::Anlagentyp typ;
    } cases[] = {{"5", plant::Anlagentyp::Rechart3}, {"6", plant::Anlagentyp::Rechart1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t0);
        plant::Anlage form = Anlage("co2_transcritical");
        form.t0.text = c.t0;
        form.t_nutz.text = rt::CStr(form.t0.Zahl() + form.DT_v_combo.Zahl());
        form.Rechart_combo = plant::Wahl::Eintrag(c.typ);
        form.PumpCap.text = "2";  // the pumps a brine plant type counts
        messages.clear();
        erg = SimulationResults{};
        ASSERT_TRUE(Rechnen(form));
        EXPECT_TRUE(messages.empty()) << messages[0];
        EXPECT_EQ(erg.Fehlstunden, 0);
        EXPECT_TRUE(erg.Saisonwert_gueltig);
        EXPECT_GT(erg.Jahr.Saison_Wert, 3);
    }
}

// The plant-kind, compressor and refrigerant factors can rate an hour at or above the ideal (Carnot) efficiency of its
// temperatures: R723 and propane in the ammonia plant, R723 in the CO2 plant. Such an hour keeps the method's figure,
// the year and its verdict are the method's, and the hours are counted with their share of the year's cold (their
// load over the year's, each times its month's days) and said beside the figures. The shipped plants have none.
TEST_F(YearTest, AnHourAboveTheIdealCycleKeepsTheMethodsFigureAndIsCounted) {
    const struct {
        const char* plant;
        const char* KaelteM;
    } cases[] = {{"ammonia_brine", "R723"}, {"ammonia_brine", "R290"}, {"co2_transcritical", "R723"},
                 {"propane_air_cooled", "R290"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plant) + ", " + c.KaelteM);
        // The refrigerant as the project file names it, so that its rules set the plant up for it.
        std::string projekt = testing_files::ReadBytes(Projektdatei(c.plant));
        const std::size_t item1 = projekt.find('\n') + 1;
        projekt.replace(item1, projekt.find('\r', item1) - item1, std::string("\"") + c.KaelteM + "\"");
        testing_files::WriteBytes(folder / "Anlage.prj", projekt);
        const plant::Anlage form = project::Projekt_lesen(folder / "Anlage.prj").value();
        messages.clear();
        erg = SimulationResults{};
        ASSERT_TRUE(Rechnen(form));
        EXPECT_TRUE(messages.empty()) << messages.front();
        ASSERT_TRUE(erg.Saisonwert_gueltig);
        EXPECT_TRUE(erg.Meps.gezeigt);
        EXPECT_EQ(erg.Felder.Punkt.LeistZ, rt::CStr(rt::Round2(erg.Jahr.Saison_Wert)));

        int ueber = 0;
        double last = 0, last_ueber = 0;
        for (const HourRow& r : erg.Stunden) {
            const double carnot = (r.p.t0 + 273.15) / (r.p.tc - r.p.t0);
            if (r.p.L > 0 && r.p.EER >= carnot) {
                ++ueber;
                last_ueber += r.p.L * r.p.D;
            }
            last += r.p.L * r.p.D;
        }
        const Jahreswerte& j = erg.Jahr;
        EXPECT_EQ(j.Stunden_ueber_Carnot > 0, std::string(c.plant) != "propane_air_cooled");
        EXPECT_EQ(j.Stunden_ueber_Carnot, ueber);
        EXPECT_NEAR(j.Kaelte_ueber_Carnot, 100 * last_ueber / last, 0.05);
        const std::string bericht = year_run::Jahresbericht(erg);
        const std::string zeile = "Stunden_ueber_Carnot = " + std::to_string(j.Stunden_ueber_Carnot) +
                                  "  Kaelteanteil =" + rt::StrZero(j.Kaelte_ueber_Carnot) + " %\n";
        EXPECT_EQ(bericht.find(zeile) != std::string::npos, j.Stunden_ueber_Carnot > 0) << bericht;
        EXPECT_EQ(bericht.find("Carnot") != std::string::npos, j.Stunden_ueber_Carnot > 0);
    }
}

// An hour that free cooling carries runs no compressor, so it recovers no heat: the ammonia plant heats from 244 of
// its 288 hours, not from the 44 winter hours free cooling takes over. The hourly file, the grid and the savings
// show it; without free cooling the same plant recovers the heat of every hour.
TEST_F(YearTest, AFreeCoolingHourRecoversNoHeat) {
    plant::Anlage mit = Anlage("ammonia_brine");
    plant::Anlage ohne = mit;
    ohne.FreeC_Check = 0;

    ASSERT_TRUE(Rechnen(ohne));
    EXPECT_NEAR(erg.Jahr.WRG_Heiz_kWh, 136720.26, 0.01);
    EXPECT_EQ(erg.Felder.WRGspar, "7161.53");

    ASSERT_TRUE(Rechnen(mit));
    ASSERT_TRUE(erg.Saisonwert_gueltig);
    EXPECT_NEAR(erg.Jahr.WRG_Heiz_kWh, 98827.89, 0.01);
    EXPECT_EQ(erg.Jahr.WRG_Heiz_Anteil, 57.5);
    EXPECT_EQ(erg.ERG_Spread[11][2].text, " 98827 kWh/a");
    EXPECT_EQ(erg.ERG_Spread[11][3].text, " 57.5 %");
    EXPECT_EQ(erg.Felder.WRGspar, "5176.69");
    EXPECT_EQ(erg.Felder.WRgCO2, "25.036");
    EXPECT_EQ(erg.Jahr.WRG_Ersparnis, 5176.69);
    EXPECT_EQ(erg.Jahr.WRG_CO2, 25.036);
    const auto zeilen = Ergebnisdatei();
    ASSERT_EQ(erg.Stunden.size(), 288u);
    int frei = 0, stunde = 0;
    for (const std::string& z : zeilen) {
        const auto items = Items(z);
        if (items.size() != 16) continue;
        const HourRow& r = erg.Stunden[stunde++];
        if (!r.v.FC) continue;
        ++frei;
        for (int i : {12, 13, 14}) EXPECT_EQ(items[i], " 0") << z;  // heat to heating and hot water, share
        EXPECT_EQ(items[4], rt::Str(rt::Round2(r.v.P_V)));  // the free-cooling fans
    }
    EXPECT_EQ(frei, 44);
}

// A plant that carries a load draws energy. Free cooling in every hour (the indoor condenser's room at 5 °C, 5 K
// below the use temperature of 12 °C) with fans of 0 kW, and no other consumer, would draw 0 kWh/a: the start
// refuses free cooling's fans of 0 kW, and the year itself, reached behind the start, refuses the figure no plant can
// have, with no seasonal ratio, no saving of 100 % and no verdict.
TEST_F(YearTest, AYearThatDrawsNoEnergyIsRefused) {
    plant::Anlage form = Anlage("propane_air_cooled");
    form.FreeC_Check = 1;
    form.Pel_freeCool.text = "0";
    form.dt_freeC.text = "5";
    form.t_nutz.text = "12";
    form.t0.text = "4";
    form.WinterRGart = plant::Wahl::Getippt("31 °C");  // what the compressor needs at that evaporating temperature
    form.Vfl_typ = plant::Wahl::Eintrag(plant::Kondensator::Luft_innen);
    form.tambient.text = "5";
    form.Lueftcap.text = "0";
    form.LueftcapVerDa.text = "0";
    form.Abtauoption = plant::Abtauung::ohneAbt;
    ASSERT_TRUE(Rechnen(form));
    EXPECT_EQ(messages, std::vector<std::string>{"Mit diesen Eingaben wird nicht gerechnet:\r\nLeistung Lüfter "
                                                 "Freie Kühlung: \"0\" muss über 0 kW liegen und darf 100000 kW "
                                                 "nicht übersteigen."});

    plant::Anlage mit_Luefter = form;
    mit_Luefter.Pel_freeCool.text = "1";
    ASSERT_TRUE(Rech_start(0, mit_Luefter, energie, erg, sim_host));  // the annual course alone
    testing_files::WriteBytes(folder / "ERG_TEMP.DAT", "earlier\r\n");
    messages.clear();
    erg = SimulationResults{};
    EXPECT_FALSE(Jahr(form));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Die Berechnung ergibt einen Wert, den keine Anlage haben kann: Jahresenergiebedarf = 0 "
                           "(Jahreswert). Die Berechnung wird ohne Ergebnis beendet; bitte die Eingaben prüfen.");
    EXPECT_FALSE(erg.Saisonwert_gueltig);
    EXPECT_FALSE(erg.Meps.gezeigt);
    EXPECT_EQ(erg.ERG_Spread[13][2].text, "");
    EXPECT_EQ(testing_files::ReadBytes(folder / "ERG_TEMP.DAT"), "earlier\r\n");
}

// The water of a wetted condenser is calculated with the free-cooling difference, whether free cooling is on or
// not: the start refuses a difference beyond its row's range, which the row gives every plant that reads the box,
// and the year itself, reached behind the start, one it cannot calculate the water with, each naming the box and
// what it holds, not the figure it would give.
TEST_F(YearTest, AFreeCoolingDifferenceTheWaterCannotBeCalculatedWithIsNamed) {
    plant::Anlage form = Anlage("ammonia_brine");
    form.FreeC_Check = 0;
    ASSERT_TRUE(Rech_start(0, form, energie, erg, sim_host));  // the annual course alone
    form.dt_freeC.text = "1e300";
    messages.clear();
    ASSERT_TRUE(Rechnen(form));
    const std::string kopf =
        "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperaturdifferenz Wärmetauscher: \"1e300\" ";
    EXPECT_EQ(messages, std::vector<std::string>{kopf + "muss über 0 K liegen und darf 30 K nicht übersteigen."});
    messages.clear();
    erg = SimulationResults{};
    EXPECT_FALSE(Jahr(form));
    EXPECT_EQ(messages, std::vector<std::string>{kopf + "ist zu groß für den Wasserverbrauch des Verflüssigers, der mit "
                                                        "dieser Temperaturdifferenz gerechnet wird."});
    EXPECT_FALSE(erg.Saisonwert_gueltig);
    EXPECT_FALSE(erg.Meps.gezeigt);
    // The largest difference its row allows gives the water as before.
    form.dt_freeC.text = "30";
    messages.clear();
    ASSERT_TRUE(Rechnen(form));
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_GT(erg.Jahr.Wasser_kg, 0);
}

// The minimum a - (Q_ref / Q0)^c falls to 0 and below at small capacities: there the plant is refused for the
// test, naming its capacity and the smallest capacity from which its class's minimum is defined; its seasonal ratio
// stands. At that capacity the minimum is 0.01 and judges. The propane plant at 5 W (the -6 °C range) and as a
// shock freezer of 0.25 kW (the -40 °C range, at the use temperature of its evaporating temperature).
TEST_F(YearTest, ACapacityWithoutAMinimumAbove0IsRefusedForTheTest) {
    const struct {
        const char* Q0;
        const char* t0;
        const char* kleinste;  // the smallest capacity named
        const char* bereich;
    } cases[] = {
        {"0,005", "-6", "0.00659", "Normalkühlung (to -6 °C)"},
        {"0,25", "-38", "0.29", "Schockfrosten (to -40 °C)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Q0);
        plant::Anlage form = Anlage("propane_air_cooled");
        form.Q0.text = c.Q0;
        form.t0.text = c.t0;
        form.t_nutz.text = rt::CStr(form.t0.Zahl() + form.DT_v_combo.Zahl());
        messages.clear();
        ASSERT_TRUE(Rechnen(form));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], std::string("Kälteleistung: \"") + c.Q0 +
                                   "\" kW: die Formel der Mindesteffizienz (MEPS) des Temperaturbereichs " +
                                   c.bereich + " ergibt hier keinen Wert über 0: sie ist erst ab " + c.kleinste +
                                   " kW bestimmt. Ein Nachweis der Mindesteffizienz ist für diese Anlage nicht "
                                   "möglich.");
        EXPECT_TRUE(erg.Saisonwert_gueltig);
        EXPECT_FALSE(erg.Meps.gezeigt);
        EXPECT_EQ(erg.Meps.MEPS_Wert, 0);

        form.Q0.text = c.kleinste;
        messages.clear();
        ASSERT_TRUE(Rechnen(form));
        EXPECT_TRUE(messages.empty()) << messages[0];
        EXPECT_TRUE(erg.Meps.gezeigt);
        EXPECT_EQ(erg.Meps.MEPS_Wert, 0.01);
    }
}


// An hour without load runs no compressor: no cycle of it is computed, judged or shown. A propane air-conditioning
// plant evaporating at 4.7 °C and condensing at 43 °C has no load in the winter hours of its profile, where its
// cycle model at the lift of the cold air would reach the ideal cycle; those hours show no efficiency, are neither
// held nor counted, and draw no energy.
TEST_F(YearTest, AnHourWithoutLoadIsNotJudged) {
    plant::Anlage form = Anlage("propane_air_cooled");
    rules::RegelnOhneFenster regeln;
    form.Rechart_combo = plant::Wahl::Eintrag(plant::Anlagentyp::Rechart5);
    rules::Rechart_combo_Click(form, regeln);
    form.t0.text = "4.7";
    form.t_nutz.text = rt::CStr(4.7 + form.DT_v_combo.Zahl());
    form.Tc.text = "43";
    form.WinterRGart = plant::Wahl::Eintrag(plant::Winterregelung::Grad32);  // the lowest the start accepts
    ASSERT_TRUE(Rechnen(form));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(erg.Saisonwert_gueltig);
    int ohne_Last = 0;
    for (const HourRow& r : erg.Stunden) {
        if (r.p.L > 0) continue;
        ++ohne_Last;
        EXPECT_EQ(r.p.EER, 0);
        EXPECT_FALSE(r.p.gehalten);
        EXPECT_FALSE(Ueber_Carnot(r.p));
        EXPECT_EQ(r.v.P_V, 0);
    }
    EXPECT_GT(ohne_Last, 24);
    const std::vector<std::string> zeilen = Ergebnisdatei();
    EXPECT_EQ(Items(zeilen[1])[6], " 0");  // Januar, 1h: no load
    EXPECT_EQ(Items(zeilen[1])[3], " 0");  // and no efficiency
    EXPECT_GT(erg.Jahr.COP_min, 0);
}
