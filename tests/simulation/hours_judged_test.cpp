// Every hour of a year is judged before it counts: its condensation above its evaporation, its cycle's own efficiency
// (before the method's factors) below the ideal (Carnot) efficiency of its temperatures, positive work from the
// compressor model's law, an efficiency above 0. An hour that does not stand so is held (or its gas-cooler pressure
// raised) and judged again; one that still does not stand ends the year without figures and verdict, and the message
// names a box and a value with which every hour stands, typed as the form takes it, or what the plant needs.
// The plants of tests/fixtures/hours_judged each took such hours as figures before.
#include <cmath>
#include <string>
#include <vector>

#include "language_texts_fixture.h"
#include "platform/files/file_io.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "plant/field_table.h"
#include "project/project_files.h"
#include "project/project_reading.h"
#include "project/project_state.h"
#include "refrigerant/ideal_cycle.h"
#include "rules/headless_rules.h"
#include "shell/settings.h"
#include "year_fixture.h"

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
    // Every hour with load stands: the judgement the year passed, checked from the hour's own figures.
    static void EveryHourStands(const SimulationResults& e) {
        ASSERT_EQ(e.Stunden.size(), 288u);
        int ueber = 0;
        for (const HourRow& r : e.Stunden) {
            if (r.p.L == 0) continue;
            EXPECT_GT(r.p.EER_Carnot_Kreislauf, 0);  // a condensation above the evaporation
            EXPECT_LT(r.p.EER_Kreislauf, r.p.EER_Carnot_Kreislauf);
            EXPECT_GT(r.p.P_Gesetz, 0);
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
             "Anlage braucht ein anderes Kältemittel, eine Kaskade oder einen Booster (zwei Verdichtungsstufen).",
         {"Der Betriebspunkt (Verdampfung -6.7 °C, Verflüssigung 28.1 °C) liegt außerhalb des Bereichs des "
          "Verdichtermodells: es ergibt keine positive Verdichterarbeit."}},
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
        if (!erg.Wert_der_rechnet) continue;

        const simulation::NamedValue wert = *erg.Wert_der_rechnet;
        const plant::Anlage getippt = rules::Eingetippt(form, wert.box, wert.text);
        Year(getippt);
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(erg.Fehlstunden, 0);
        EXPECT_TRUE(erg.Saisonwert_gueltig);
        EveryHourStands(erg);

        // The project file given the value and the condensing temperature the message names with it, and opened
        // again, computes too: the file's Tc is not taken again by the form's rule.
        EXPECT_NE(c.meldung.find("(Temperatur Verflüssigung " + getippt.Tc.text + " °C)"), std::string::npos);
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
              "Evaporation has every hour calculated: the plant needs another refrigerant, a cascade or a booster "
              "(two compression stages).");
}

// Hours whose own cycle reaches the ideal cycle (CO2 evaporating at 12 °C under the highest winter control its gas
// cooler holds, 35 °C; CO2 chilled water, up to an efficiency of 85.56, which stood as SEER 5.25 > 5.21) or whose law
// gives no positive work (isobutane on a booster, up to 219.77, which stood as SEPR 25.50) do not stand unheld. Held,
// or their gas-cooler pressure raised, and judged again with their compressors at least at isentropic compression
// they stand (CO2 at 12 °C stood as SEPR 7.86 with efficiencies up to 12.13, its compressors below ideal compression;
// chilled water as 2.43 up to 9.92): the year keeps the figures of hours that stand, and says the hours above the
// ideal cycle only where the method's factors alone put them there.
TEST_F(HoursJudged, HeldHoursStandOnlyOnceTheyPassTheJudgement) {
    const struct {
        const char* plant;
        const char* urteil;
    } cases[] = {{"co2_evaporating_12_winter_35", "5.14 SEPR > MEPS 4.68 COP_max 6.88"},
                 {"co2_chilled_water_floating", "1.65 SEER < MEPS 5.21 COP_max 3.91"},
                 {"isobutane_booster_floating", "14.84 SEPR > MEPS 9.32 COP_max 106.32"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plant);
        Year(Judged(c.plant));
        EXPECT_TRUE(messages.empty()) << messages.front();
        ASSERT_TRUE(erg.Saisonwert_gueltig);
        EXPECT_EQ(erg.Felder.Punkt.LeistZ.value_or("") + " " + erg.Meps.MEPS_OK_Label + rt::Str(erg.Meps.MEPS_Wert) +
                      " COP_max" + rt::Str(erg.Jahr.COP_max),
                  c.urteil);
        EveryHourStands(erg);
        int gehalten = 0;
        for (const HourRow& r : erg.Stunden) gehalten += r.p.gehalten;
        EXPECT_GT(gehalten, 100);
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

}  // namespace
