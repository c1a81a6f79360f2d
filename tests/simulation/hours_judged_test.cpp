// Every hour of a year is judged before it counts: its condensation above its evaporation, its cycle's own efficiency
// (before the method's factors) below the ideal (Carnot) efficiency of its temperatures, refrigerant that moves and
// takes heat from the evaporator, isentropic work and positive work from the compressor model's law, an efficiency
// above 0. An hour that does not stand so is held (or its gas-cooler pressure raised) and judged again; one that
// still does not stand ends the year without figures and verdict, and the message names a box and a value with which
// every hour stands, typed as the form takes it, or what the plant needs.
// The plants of tests/fixtures/hours_judged each took such hours as figures before.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "language_texts_fixture.h"
#include "platform/files/file_io.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "plant/field_table.h"
#include "project/project_files.h"
#include "project/project_reading.h"
#include "project/project_state.h"
#include "refrigerant/ideal_cycle.h"
#include "rules/headless_rules.h"
#include "simulation/box_names.h"
#include "shell/settings.h"
#include "year_fixture.h"
#include "year_run.h"

namespace {

using simulation::HourRow;
using simulation::SimulationResults;

struct HoursJudged : YearTest {
    plant::Anlage Judged(const std::string& name) {
        return Judged_from(std::string(WENDRASOL_FIXTURES_DIR) + "/hours_judged/" + name + ".prj");
    }
    plant::Anlage Judged_from(const std::string& pfad) {
        const auto a = project::Projekt_lesen(pfad);
        EXPECT_TRUE(a) << pfad;
        return a.value_or(plant::Anlage{});
    }
    // The year of the plant from the calculate button, its messages and results fresh.
    void Year(const plant::Anlage& form) {
        messages.clear();
        erg = SimulationResults{};
        Rechnen(form);
    }
    // The year's figures as a case names them: its seasonal ratio, verdict and minimum, and one extreme of its hours'
    // efficiencies ("COP_min" or "COP_max").
    std::string Urteil(const std::string& extrem) const {
        const double wert = extrem == "COP_min" ? erg.Jahr.COP_min : erg.Jahr.COP_max;
        return erg.Felder.Punkt.LeistZ.value_or("") + " " + erg.Meps.MEPS_OK_Label + rt::Str(erg.Meps.MEPS_Wert) + " " +
               extrem + rt::Str(wert);
    }
    // Every hour with load stands: the judgement the year passed, checked from the hour's own figures.
    static void EveryHourStands(const SimulationResults& e) {
        ASSERT_EQ(e.Stunden.size(), 288u);
        int ueber = 0;
        for (const HourRow& r : e.Stunden) {
            if (r.p.L == 0) continue;
            EXPECT_GT(r.p.EER_Carnot_Kreislauf, 0);  // a condensation above the evaporation
            EXPECT_LT(r.p.EER_Kreislauf, r.p.EER_Carnot_Kreislauf);
            EXPECT_GT(r.p.P_Gesetz, 0);
            // Refrigerant that moves, takes heat from the evaporator, some of it evaporating there (its expansion
            // starts below the saturated vapour at the evaporating pressure), and is compressed with work above 0.
            EXPECT_GT(r.p.m_KM, 0);
            EXPECT_GT(r.p.Kaelteeffekt, 0);
            EXPECT_GT(r.p.Verdampft, 0);
            EXPECT_GT(r.p.P_Isentrop.value_or(0), 0);
            // A transcritical compressor works at least as hard as isentropic compression.
            if (r.p.transkritisch) {
                EXPECT_TRUE(r.p.P_Isentrop);
                EXPECT_GE(r.p.P_Kreislauf, r.p.P_Isentrop.value_or(0) * (1 - 1e-12));
            }
            // Above the ideal cycle of the temperatures the hour line shows, through the method's factors alone.
            ueber += r.p.EER >= refrigerant::IdealEfficiency(r.p.t0 + 273.15, r.p.tc + 273.15);
        }
        EXPECT_EQ(e.Jahr.Stunden_ueber_Carnot, ueber);
    }
};

// Ethane close under its critical point and in an indoor condenser above its table's end: each year ends without
// figures, its hourly file and results left as they were, and the message names the box as the form shows it and a
// value of it, with the condensing temperature its rule derives from it; typed there as the form takes it (its rule
// runs), or written into the project file with that condensing temperature, that value gives a year whose every hour
// stands.
// Where no value of the condenser difference, the winter control or the evaporating temperature computes (the
// air-cooled condenser's summer hours lie close under the critical point at any of them), the message says what the
// plant needs, naming no data file.
TEST_F(HoursJudged, AYearWithAnHourThatDoesNotStandEndsWithoutFiguresNamingAValueThatComputes) {
    const std::string keine_Arbeit = "gibt das Verdichtermodell der Verdichtung keine positive Arbeit";
    const struct {
        const char* plant;
        std::string meldung;  // the year's last message
        std::vector<std::string> davor;  // the calculation's own words before it
    } cases[] = {
        {"ethane_water_cooled_floating",
         "15 von 288 Stunden der Jahressimulation lassen sich nicht berechnen; in der ersten (Januar, 1h) " +
             keine_Arbeit +
             ". Die Berechnung wird ohne Ergebnis beendet. Temperatur Vorlauf: \"20\"; mit 19 °C "
             "(Temperatur Verflüssigung 21 °C) wird jede Stunde berechnet.",
         {"Der Betriebspunkt (Verdampfung -2.4 °C, Verflüssigung 22.2 °C) liegt außerhalb des Bereichs des "
          "Verdichtermodells: es ergibt keine positive Verdichterarbeit."}},
        {"ethane_cascade_floating",
         "10 von 288 Stunden der Jahressimulation lassen sich nicht berechnen; in der ersten (Januar, 1h) " +
             keine_Arbeit +
             ". Die Berechnung wird ohne Ergebnis beendet. Temperatur Verflüssigung (obere Stufe): \"-6\"; mit "
             "-5 °C (Temperatur Verflüssigung -1 °C) wird jede Stunde berechnet.",
         {"Der Betriebspunkt (Verdampfung -2.4 °C, Verflüssigung -1.7 °C) liegt außerhalb des Bereichs des "
          "Verdichtermodells: es ergibt keine positive Verdichterarbeit."}},
        {"ethane_indoor",
         "288 von 288 Stunden der Jahressimulation lassen sich nicht berechnen; in der ersten (Januar, 1h) ist der "
         "Kältekreis nicht berechenbar. Die Berechnung wird ohne Ergebnis beendet. Umgebungstemperatur: \"20\"; mit "
         "17 °C (Temperatur Verflüssigung 27 °C) wird jede Stunde berechnet.",
         {"Die Verflüssigungstemperatur 30.8 °C liegt außerhalb der Tabelle von R170 (-105 °C bis 30 °C)."}},
        {"ethane_air_cooled",
         "46 von 288 Stunden der Jahressimulation lassen sich nicht berechnen; in der ersten (Juni, 11h) " +
             keine_Arbeit +
             ". Die Berechnung wird ohne Ergebnis beendet. Mit keinem Wert von Temperaturdifferenz Verflüssiger, "
             "Temperatur Verflüssigung Winterregelung oder Temperatur Verdampfung wird jede Stunde berechnet: die "
             "Anlage braucht einen dieser Verflüssiger: \"Verflüssiger luftgekühlt - Innenaufstellung\", "
             "\"Verflüssiger wassergekühlt\" oder \"Kaskade - indirekt\".",
         {"Der Betriebspunkt (Verdampfung -6.7 °C, Verflüssigung 28.1 °C) liegt außerhalb des Bereichs des "
          "Verdichtermodells: es ergibt keine positive Verdichterarbeit."}},
        // CO2 in a room at 54 °C, evaporating at 15 °C: its gas cooler's outlet lies above the evaporator's saturated
        // vapour up to 109 bar, and above that pressure the parallel compressor's law gives no positive work. 24 hours
        // had stood expanding that outlet directly, where nothing evaporates; the room named was 49 °C, whose summer
        // hours do the same.
        {"co2_parallel_indoor_54",
         "288 von 288 Stunden der Jahressimulation lassen sich nicht berechnen; in der ersten (Januar, 1h) fördert der "
         "Verdichter kein Kältemittel, das dem Verdampfer Wärme entzieht. Die Berechnung wird ohne Ergebnis beendet. "
         "Umgebungstemperatur: \"54\"; mit 38 °C (Temperatur Austritt Gaskühler 53 °C) wird jede Stunde berechnet.",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plant);
        const plant::Anlage form = Judged(c.plant);
        testing_files::WriteBytes(folder / "ERG_TEMP.DAT", "earlier\r\n");
        Year(form);
        std::vector<std::string> erwartet = c.davor;
        erwartet.push_back(c.meldung);
        EXPECT_EQ(messages, erwartet);
        EXPECT_GT(erg.Fehlstunden, 0);
        EXPECT_FALSE(erg.Saisonwert_gueltig);
        EXPECT_FALSE(erg.Meps.gezeigt);
        EXPECT_TRUE(erg.Stunden.empty());
        EXPECT_EQ(erg.Felder.Punkt.LeistZ, "");
        EXPECT_EQ(testing_files::ReadBytes(folder / "ERG_TEMP.DAT"), "earlier\r\n");
        if (erg.Werte_die_rechnen.empty()) continue;

        ASSERT_EQ(erg.Werte_die_rechnen.size(), 1u);
        const simulation::NamedValue wert = erg.Werte_die_rechnen.front();
        const plant::Anlage getippt = rules::Eingetippt(form, wert.box, wert.text);
        Year(getippt);
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(erg.Fehlstunden, 0);
        EXPECT_TRUE(erg.Saisonwert_gueltig);
        EveryHourStands(erg);

        // The project file given the value and the condensing temperature the message names with it, and opened
        // again, computes too: the file's Tc is not taken again by the form's rule.
        EXPECT_NE(c.meldung.find("(" + simulation::Boxname(getippt, &plant::Anlage::Tc) + " " + getippt.Tc.text + " °C)"),
                  std::string::npos);
        plant::Anlage datei = form;
        plant::Text_setzen(datei, plant::Feld_von(wert.box), wert.text, shell::texte);
        datei.Tc.text = getippt.Tc.text;
        project::projekt.Proj_Datei = "Genannt.prj";
        ASSERT_TRUE(project::Proj_speich(datei, "SIM_PRO", folder.path()));
        Year(Judged_from(folder.path() + "/Genannt.prj"));
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_TRUE(erg.Saisonwert_gueltig);
    }
}

// The outdoor condenser's ethane plant is told the condensers it computes with: each, picked as the form picks it,
// gives figures or a refusal that names the value to type.
TEST_F(HoursJudged, EachCondenserTheRefusalNamesLeadsToFigures) {
    const plant::Anlage form = Judged("ethane_air_cooled");
    for (const char* verfluessiger :
         {"Verflüssiger luftgekühlt - Innenaufstellung", "Verflüssiger wassergekühlt", "Kaskade - indirekt"}) {
        SCOPED_TRACE(verfluessiger);
        const plant::Anlage gewaehlt = rules::Eingetippt(form, &plant::Anlage::Vfl_typ, verfluessiger);
        Year(gewaehlt);
        if (erg.Saisonwert_gueltig) continue;
        if (erg.Werte_die_rechnen.empty()) {
            ASSERT_FALSE(messages.empty());
            EXPECT_NE(messages.back().find("die Anlage rechnet hier mit"), std::string::npos) << messages.back();
            continue;
        }
        plant::Anlage getippt = gewaehlt;
        for (const simulation::NamedValue& wert : erg.Werte_die_rechnen)
            getippt = rules::Eingetippt(getippt, wert.box, wert.text);
        Year(getippt);
        EXPECT_TRUE(erg.Saisonwert_gueltig);
        EveryHourStands(erg);
    }
}

// The English program says the same in English, the refrigerant as its list shows it and the boxes by their
// captions.
TEST_F(HoursJudged, TheRefusalSpeaksTheProgramsLanguage) {
    shell::kparam.Sprache = "ENG";
    shell::texte = testing_texts::Beide_Sprachen().ENG;
    Year(Judged("ethane_indoor"));
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "The condensing temperature 30.8 °C lies outside the table of R170 (-105 °C to 30 °C).",
                            "288 of the 288 hours of the year simulation cannot be calculated; in the first (January, "
                            "1h) the refrigerant cycle cannot be computed. The calculation ends without a result. "
                            "Ambient temperature: \"20\"; with 17 °C (Temperature Condensation 27 °C) every hour is "
                            "calculated."}));
    Year(Judged("ethane_air_cooled"));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0],
              "The operating point (evaporating at -6.7 °C, condensing at 28.1 °C) lies outside the range of the "
              "compressor model: it gives no positive compression work.");
    EXPECT_EQ(messages[1],
              "46 of the 288 hours of the year simulation cannot be calculated; in the first (June, 11h) the "
              "compressor model gives the compression no positive work. The calculation ends without a result. No "
              "value of Temperature difference Condenser, Temperature Condensation winter control or Temperature "
              "Evaporation has every hour calculated: the plant needs one of these condensers: \"Condenser "
              "air-cooled - indoor installation\", \"Condenser water-cooled\" or \"Cascade - indirect\".");
    Year(Judged("co2_parallel_indoor_54"));
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "288 of the 288 hours of the year simulation cannot be calculated; in the first (January, "
                            "1h) the compressor moves no refrigerant that takes heat from the evaporator. The "
                            "calculation ends without a result. Ambient temperature: \"54\"; with 38 °C (Temperature "
                            "outlet Gas cooler 53 °C) every hour is calculated."}));
}

// CO2 whose gas cooler in a warm room leaves the gas hotter than the vapour of the intermediate pressure: the flash gas
// of its balance comes out below 0, and no flash gas forms. Expanded directly into the evaporator, that outlet lay above
// the evaporator's saturated vapour as well, so that nothing evaporated and the refrigerating effect was the suction
// superheat alone; such hours stood:
// - with parallel compression in a room at 50 °C, evaporating at 5 °C: 20 hours, down to an efficiency of 0.04; the
//   year's compressors drew 1,586 MWh, SEPR 1.94;
// - a chilled-water plant evaporating at 0 °C, its gas cooler in a room at 54 °C: 257 hours, SEER 0.10, down to 0.03.
// An hour stands only where something evaporates: such an hour is held, its gas-cooler pressure raised to the lowest
// whole bar at which the outlet lies below the evaporator's saturated vapour, where the flash gas forms, and judged
// again, as the other hours of both years are held for their own reasons; the room at 50 °C draws 187 MWh for its
// compressors.
TEST_F(HoursJudged, AnHourInWhichNothingEvaporatesIsHeld) {
    const struct {
        const char* plant;
        const char* urteil;
        int nichts_verdampft;  // its hours whose own cycle evaporated nothing
        double pGK;            // the highest gas-cooler pressure its held hours ran at, bar
    } cases[] = {{"co2_parallel_indoor_50", "1.87 SEPR < MEPS 5.34 COP_min 1.81", 20, 144},
                 {"co2_chilled_water_indoor_54", "0.16 SEER < MEPS 4.26 COP_min .06", 257, 107}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plant);
        Year(Judged(c.plant));
        EXPECT_TRUE(messages.empty()) << messages.front();
        ASSERT_TRUE(erg.Saisonwert_gueltig);
        EXPECT_EQ(Urteil("COP_min"), c.urteil);
        EveryHourStands(erg);
        // The hours whose own cycle evaporated nothing, its refrigerating effect the superheat alone.
        int nichts_verdampft = 0;
        for (const HourRow& r : erg.Stunden) {
            ASSERT_GT(r.p.L, 0);
            EXPECT_TRUE(r.p.gehalten && r.p.transkritisch);
            ASSERT_TRUE(r.p.Vor_dem_Halten);
            EXPECT_GT(r.p.m_Flashgas, 0);
            const simulation::Eigener_Kreislauf& eigen = *r.p.Vor_dem_Halten;
            if (eigen.Verdampft > 0 || !(eigen.Kaelteeffekt > 0)) continue;
            ++nichts_verdampft;
            EXPECT_EQ(eigen.Mangel, simulation::Stundenmangel::Kein_Kaeltemittel);
        }
        EXPECT_EQ(nichts_verdampft, c.nichts_verdampft);
        // Said as what they are: transcritical hours whose gas-cooler pressure the valve raised.
        EXPECT_EQ(erg.Jahr.Stunden_gehalten, 0);
        EXPECT_EQ(erg.Jahr.Stunden_gehalten_Gaskuehler, 288);
        EXPECT_EQ(erg.Jahr.pGK_gehalten, c.pGK);
    }
}

// CO2 with parallel compression, its gas cooler in a room at 54 °C, evaporating at -5 °C: where no flash gas forms,
// July's 11h expands its gas cooler's outlet directly and takes 0.0011 of its compressors' work from the evaporator.
// The year stopped on that efficiency as a figure no plant can have, naming its seventeen digits and no value. An
// efficiency that shows as 0 is no hour of a plant: the hour is held, its gas-cooler pressure raised, and stands.
TEST_F(HoursJudged, AnHourWhoseEfficiencyShowsAs0IsHeld) {
    Year(Judged("co2_indoor_54_evaporating_-5"));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(erg.Saisonwert_gueltig);
    EveryHourStands(erg);
    for (const HourRow& r : erg.Stunden) EXPECT_TRUE(r.p.L == 0 || rt::Round2(r.p.EER) > 0);
    const HourRow& juli_11h = erg.Stunden[6 * 24 + 10];
    EXPECT_TRUE(juli_11h.p.gehalten);
    EXPECT_EQ(erg.Jahr.COP_min, 0.01);
}

// Hours whose own cycle reaches the ideal cycle (CO2 evaporating at 12 °C under the highest winter control its gas
// cooler holds, 35 °C; CO2 chilled water, up to an efficiency of 85.56, which stood as SEER 5.25 > 5.21) or whose law
// gives no positive work (isobutane on a booster, up to 219.77, which stood as SEPR 25.50) do not stand unheld. Held,
// or their gas-cooler pressure raised, and judged again with their compressors at least at isentropic compression
// they stand (CO2 at 12 °C stood as SEPR 7.86 with efficiencies up to 12.13, its compressors below ideal compression;
// chilled water as 2.43 up to 9.92): the year keeps the figures of hours that stand, and says the hours above the
// ideal cycle only where the method's factors alone put them there. The chilled-water plant's gas cooler now runs at
// the pressure of the outlet its cycle runs at, where its hours stand unheld (SEER 1.85 up to 4.17); at the pressure of
// the hour's own temperature they were held at a raised pressure (1.65 up to 3.91).
TEST_F(HoursJudged, HeldHoursStandOnlyOnceTheyPassTheJudgement) {
    const struct {
        const char* plant;
        const char* urteil;
        // The year_run's line of its held hours: those that condense, with the highest condensing temperature they
        // were held at; transcritical ones, with the highest gas-cooler pressure and outlet temperature.
        const char* gehalten;
    } cases[] = {{"co2_evaporating_12_winter_35", "5.14 SEPR > MEPS 4.68 COP_max 6.88",
                  "Stunden_gehalten_Gaskuehler = 288  pGK_hoechste = 93 bar  tGK_hoechste = 35 °C\n"},
                 {"co2_chilled_water_floating", "1.85 SEER < MEPS 5.21 COP_max 4.17", ""},
                 {"isobutane_booster_floating", "14.84 SEPR > MEPS 9.32 COP_max 106.32",
                  "Stunden_gehalten = 159  tc_hoechste = 55.9 °C\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plant);
        Year(Judged(c.plant));
        EXPECT_TRUE(messages.empty()) << messages.front();
        ASSERT_TRUE(erg.Saisonwert_gueltig);
        EXPECT_EQ(Urteil("COP_max"), c.urteil);
        EveryHourStands(erg);
        // The year says how many hours were held, and how.
        int gehalten = 0;
        for (const HourRow& r : erg.Stunden) gehalten += r.p.gehalten;
        EXPECT_EQ(erg.Jahr.Stunden_gehalten + erg.Jahr.Stunden_gehalten_Gaskuehler, gehalten);
        const std::string bericht = year_run::Jahresbericht(erg);
        const std::size_t zeile = bericht.find("Stunden_gehalten");
        EXPECT_EQ(zeile == std::string::npos ? "" : bericht.substr(zeile, bericht.find("MEPS_Wert") - zeile),
                  c.gehalten)
            << bericht;
    }
}

// CO2 with floating evaporation far below its gas cooler runs its cycle at a gas-cooler outlet shifted with the
// evaporation (the chilled-water plant: in most of its hours). The hour is judged at that temperature; the hours above
// the ideal cycle are counted on the temperatures its line in the hourly file shows, as the reader of the file counts
// them.
TEST_F(HoursJudged, HoursAboveTheIdealCycleAreCountedOnTheTemperaturesTheHourlyFileShows) {
    Year(Judged("co2_chilled_water_floating"));
    ASSERT_TRUE(erg.Saisonwert_gueltig);
    std::vector<std::string> zeilen;
    for (const std::string& zeile : Ergebnisdatei())
        if (Items(zeile).size() == 16) zeilen.push_back(zeile);
    ASSERT_EQ(zeilen.size(), erg.Stunden.size());
    int verschoben = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const HourRow& r = erg.Stunden[i];
        if (r.p.L == 0) continue;
        const double tc = rt::NumberOf(Items(zeilen[i])[2]);
        EXPECT_NEAR(r.p.EER_Carnot, refrigerant::IdealEfficiency(r.p.t0 + 273.15, tc + 273.15), 1e-3);
        verschoben += std::fabs(r.p.EER_Carnot_Kreislauf - r.p.EER_Carnot) > 1e-3;
    }
    EXPECT_GT(verschoben, 100);
    EveryHourStands(erg);
}

// CO2 plants that printed hours no plant can run, and one that said what no hour ran at:
// - air conditioning on a cascade whose upper stage holds 27 °C, partly flooded with floating evaporation: its gas
//   cooler ran at the pressure of the hour's 27.4 °C (66.6 bar) while its cycle ran 8 K hotter, where CO2 leaves the
//   gas cooler as vapour; 59 hours moved refrigerant below 0 at a positive work of the law (up to 1,090,510 kW), an
//   isentropic work below 0 and efficiencies from 0.01 (SEPR 2.37);
// - a small plant with a dry cooler, flooded with floating evaporation: hours at 0.21 whose gas cooler left vapour at
//   31 °C and 60.5 bar (SEPR 0.66);
// - CO2 picked on the propane sample at 25 °C, partly flooded with floating evaporation: every hour computed, and the
//   year said that an evaporating temperature of 30.3 °C lay beyond the CO2 table, where only the annual summary's
//   point floats without load.
// Now every hour's gas cooler runs at the pressure of the outlet its cycle runs at, every hour moves refrigerant that
// takes heat from the evaporator, the lowest hourly efficiency is a real cycle's and none lies above the ideal cycle;
// and nothing is said, in German or English.
TEST_F(HoursJudged, EveryHourMovesRefrigerantAtTheGasCoolerPressureOfItsOutlet) {
    const struct {
        const char* plant;
        const char* urteil;
    } cases[] = {
        {"r744_cascade_air_conditioning", "5.96 SEPR < MEPS 9.43 COP_min 4.66"},
        {"co2_flooded_dry_cooler_floating", "0.68 SEPR < MEPS 1.69 COP_min .74"},
        // Hours where no flash gas forms expand directly (1.5 with the balance's flash gas below 0).
        {"co2_evaporating_25_floating", "1.51 SEPR < MEPS 6.4 COP_min 1.49"},
    };
    const auto& sprachen = testing_texts::Beide_Sprachen();
    for (const auto& sprache : {std::pair{"GER", &sprachen.GER}, std::pair{"ENG", &sprachen.ENG}}) {
        shell::kparam.Sprache = sprache.first;
        shell::texte = *sprache.second;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.plant) + " " + sprache.first);
            Year(Judged(c.plant));
            EXPECT_TRUE(messages.empty()) << messages.front();
            ASSERT_TRUE(erg.Saisonwert_gueltig);
            EXPECT_EQ(Urteil("COP_min"), c.urteil);
            EXPECT_GE(erg.Jahr.COP_min, 0.5);
            EXPECT_EQ(erg.Jahr.Stunden_ueber_Carnot, 0);
            EveryHourStands(erg);
        }
    }
}

}  // namespace
