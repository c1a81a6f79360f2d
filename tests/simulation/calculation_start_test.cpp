// The calculation start: the winter-limit check, the annual-course dialog and its answer, the run it starts and
// what the form shows afterwards; one run at a time; the print buttons.
#include <cmath>
#include <string>

#include "climate/annual_course.h"
#include "climate/climate_state.h"
#include "platform/runtime/str.h"
#include "shell/language_texts.h"
#include "rules/co2_rules.h"
#include "rules/condenser_rules.h"
#include "rules/headless_rules.h"
#include "rules/pick_rules.h"
#include "rules/temperature_rules.h"
#include "shell/settings.h"
#include "simulation/calculation_start.h"
#include "plant/field_table.h"
#include "year_fixture.h"

using climate::kJahresgangDatei;
using shell::texte;

namespace {

using namespace simulation;

// An ethane plant as the form makes it from the propane sample: the refrigerant and the condenser type picked, the
// temperature range "Normalkühlung" picked.
plant::Anlage Ethan(const plant::Anlage& propan, int verfluessiger) {
    plant::Anlage a = propan;
    rules::RegelnOhneFenster regeln;
    a.KaelteM = "ETHAN";
    rules::PickRefrigerant(a, regeln);
    a.Vfl_typ = plant::Wahl::Eintrag(verfluessiger);
    rules::Vfl_typ_Click(a, regeln);
    a.Tempbereich = plant::Wahl::Eintrag(plant::Temperaturbereich::Tempb_m6);
    rules::Tempbereich_Click(a, regeln);
    return a;
}

// The refusal names the winter control as the box holds it, by the caption the form shows, and the lowest whole
// degree the start accepts, which for isobutane lies above the list's highest entry of 43 °C; with that temperature
// typed the year computes whole. Before it names a value, the start tries it with the year: an ethane plant whose
// room gives a condensing temperature close under the table's end computes only once the room is lower too, which
// is named with the condensing temperature it gives, to be typed before the winter control (whose rule the room's
// would lower); an ethane plant condensing outdoors at 20 °C computes with no winter control, and the start names the
// condensers of the list with which it computes.
TEST_F(YearTest, WinterControlBelowTheCompressorsLimitIsRefusedNamingTheTemperatureThatComputes) {
    const plant::Anlage propan = Anlage("propane_air_cooled");
    const auto mit_Kaeltemittel = [&](const char* kaeltemittel, const char* winter) {
        plant::Anlage a = propan;
        a.KaelteM = kaeltemittel;
        rules::KaelteM_Click(a);
        a.WinterRGart = plant::Wahl::Getippt(winter);
        return a;
    };
    plant::Anlage aussen = Ethan(propan, static_cast<int>(plant::Kondensator::Luft_aussen));
    aussen.Tc.text = "20";
    aussen.WinterRGart = plant::Wahl::Getippt("20 °C");
    const std::string kopf_d = "Verdichter ausserhalb der Einsatzgrenzen oder Druckdifferenz zu gering!\r\n"
                               "Angegebene Temperatur Verflüssigung Winterregelung zu niedrig!\r\n"
                               "Temperatur Verflüssigung Winterregelung: ";
    const struct {
        plant::Anlage form;
        const char* sprache;
        std::string meldung;
        std::vector<std::pair<plant::Ort, std::string>> getippt;  // typed after it, in this order; none: it needs
    } cases[] = {
        {mit_Kaeltemittel("R290", "20 °C"), "GER",
         kopf_d + "\"20 °C\". Der Verdichter braucht im Winter eine Verflüssigungstemperatur von mindestens 22 °C: "
                  "bitte die Temperatur Verflüssigung Winterregelung auf 22 °C setzen.",
         {{&plant::Anlage::WinterRGart, "22 °C"}}},
        {mit_Kaeltemittel("R600a", "43 °C"), "GER",
         kopf_d + "\"43 °C\". Der Verdichter braucht im Winter eine Verflüssigungstemperatur von mindestens 46 °C: "
                  "bitte die Temperatur Verflüssigung Winterregelung auf 46 °C setzen.",
         {{&plant::Anlage::WinterRGart, "46 °C"}}},
        {mit_Kaeltemittel("R600a", " 43 °C"), "ENG",
         "Compressor outside its operating limits or pressure difference too small!\r\n"
         "The Temperature Condensation winter control given is too low!\r\n"
         "Temperature Condensation winter control: \"43 °C\". The compressor needs a winter condensing temperature "
         "of at least 46 °C: please set the Temperature Condensation winter control to 46 °C.",
         {{&plant::Anlage::WinterRGart, "46 °C"}}},
        {Ethan(propan, static_cast<int>(plant::Kondensator::Luft_innen)), "GER",
         kopf_d + "\"25 °C\". Der Verdichter braucht im Winter eine Verflüssigungstemperatur von mindestens 26 °C: "
                  "bitte Umgebungstemperatur \"20\" auf 16 °C (Temperatur Verflüssigung 26 °C) und danach die "
                  "Temperatur Verflüssigung Winterregelung auf 26 °C setzen; damit wird jede Stunde berechnet.",
         {{&plant::Anlage::tambient, "16"}, {&plant::Anlage::WinterRGart, "26 °C"}}},
        {Ethan(propan, static_cast<int>(plant::Kondensator::Luft_innen)), "ENG",
         "Compressor outside its operating limits or pressure difference too small!\r\n"
         "The Temperature Condensation winter control given is too low!\r\n"
         "Temperature Condensation winter control: \"25 °C\". The compressor needs a winter condensing temperature "
         "of at least 26 °C: please set Ambient temperature \"20\" to 16 °C (Temperature Condensation 26 °C) and "
         "then the Temperature Condensation winter control to 26 °C; with these every hour is calculated.",
         {{&plant::Anlage::tambient, "16"}, {&plant::Anlage::WinterRGart, "26 °C"}}},
        {aussen, "GER",
         kopf_d + "\"20 °C\". Der Verdichter braucht im Winter eine Verflüssigungstemperatur von mindestens 26 °C; mit "
                  "keiner Winterregelung von 26 °C an wird jede Stunde berechnet: die Anlage braucht einen dieser "
                  "Verflüssiger: \"Verflüssiger luftgekühlt - Innenaufstellung\", \"Verflüssiger wassergekühlt\" oder "
                  "\"Kaskade - indirekt\".",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meldung);
        shell::kparam.Sprache = c.sprache;
        plant::Anlage form = c.form;
        testing_files::WriteBytes(folder / "ERG_TEMP.DAT", "earlier\r\n");
        messages.clear();
        sim_host.dialog_modi.clear();
        erg = {};
        EXPECT_TRUE(Rechnen(form));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.meldung);
        EXPECT_TRUE(sim_host.dialog_modi.empty());
        EXPECT_EQ(erg.JG_gezeigt, 0);
        EXPECT_EQ(testing_files::ReadBytes(folder / "ERG_TEMP.DAT"), "earlier\r\n");
        if (c.getippt.empty()) continue;

        messages.clear();
        for (const auto& [box, text] : c.getippt) form = rules::Eingetippt(form, box, text);
        EXPECT_TRUE(Rechnen(form));
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(erg.Fehlstunden, 0);
        EXPECT_TRUE(erg.Saisonwert_gueltig);
    }
}

TEST_F(YearTest, CalculateRunsTheYearAfterTheConfirmedDialog) {
    plant::Anlage form = Anlage("propane_air_cooled");
    form.Tc.text = "40,0";
    ASSERT_TRUE(Rechnen(form));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(sim_host.dialog_modi, std::vector<std::int16_t>{1});
    EXPECT_EQ(erg.JG_gezeigt, 1);
    EXPECT_EQ(erg.Felder.Label30, " Eschborn/GERMANY_ ");
    EXPECT_EQ(erg.Felder.AnwendBereich, plant::Text(form, &plant::Anlage::AnwendBereich));
    EXPECT_TRUE(erg.Felder.VScroll1_oben);
    // The progress: one run, twelve months, 288 hours with their waits and three yields each.
    EXPECT_EQ(sim_host.laeufe, (std::vector<bool>{true, false}));
    EXPECT_EQ(sim_host.monate, (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    ASSERT_EQ(sim_host.stunden.size(), 288u);
    EXPECT_EQ(sim_host.stunden[0].Label64, texte.Kaeltemittel_Cap + " R290 / Januar /  1h");
    EXPECT_EQ(sim_host.stunden[0].Tc, "25");
    EXPECT_FALSE(sim_host.stunden[0].LeistZ.empty());
    EXPECT_EQ(sim_host.gewartet_ms, 288 * 2);
    EXPECT_EQ(sim_host.ereignisse, 288 * 3);
    // The results: the design Tc back as typed, the seasonal ratio in LeistZ, the grid and the verdict.
    EXPECT_EQ(erg.Felder.Tc, "40,0");
    EXPECT_EQ(erg.Felder.Punkt.LeistZ, rt::CStr(std::floor((erg.Jahr.Saison_Wert + 0.005) * 100) / 100));
    EXPECT_EQ(erg.Eingabe_geaendert, 0);
    EXPECT_TRUE(erg.Saisonwert_gueltig);
    EXPECT_TRUE(erg.RechPN2_sichtbar);
    EXPECT_TRUE(erg.Jahresraster);  // the panel takes the height of a year
    EXPECT_TRUE(erg.Meps.gezeigt);
    EXPECT_EQ(Ergebnisdatei().size(), 300u);
    EXPECT_FALSE(erg.laeuft);
}

TEST_F(YearTest, TheProfileButtonShowsTheDialogOnly) {
    const plant::Anlage form = Anlage("propane_air_cooled");
    ASSERT_TRUE(Rech_start(0, form, energie, erg, sim_host));
    EXPECT_EQ(sim_host.dialog_modi, std::vector<std::int16_t>{0});
    EXPECT_TRUE(testing_files::Exists(folder / kJahresgangDatei));
    EXPECT_FALSE(testing_files::Exists(folder / "ERG_TEMP.DAT"));
    EXPECT_FALSE(erg.Felder.Label30);
    EXPECT_EQ(erg.Felder.AnwendBereich, plant::Text(form, &plant::Anlage::AnwendBereich));
    EXPECT_EQ(erg.JG_gezeigt, 1);
}

// The dialog opens for the plant's application range and answers with the one the user leaves chosen, which the
// plant takes; the climate state is not the way between them.
TEST_F(YearTest, ThePlantTakesTheApplicationRangeTheDialogAnswers) {
    const plant::Anlage form = Anlage("propane_air_cooled");
    climate::klima.AnwendBer_Txt = "vorher";
    sim_host.anwendung_gewaehlt = texte.Profil2_Txt;
    ASSERT_TRUE(Rech_start(0, form, energie, erg, sim_host));
    EXPECT_EQ(sim_host.dialog_anwendungen, std::vector<std::string>{plant::Text(form, &plant::Anlage::AnwendBereich)});
    EXPECT_NE(texte.Profil2_Txt, plant::Text(form, &plant::Anlage::AnwendBereich));
    EXPECT_EQ(erg.Felder.AnwendBereich, texte.Profil2_Txt);
    EXPECT_EQ(climate::klima.AnwendBer_Txt, "vorher");
}

TEST_F(YearTest, ACancelledDialogStartsNoRun) {
    const plant::Anlage form = Anlage("propane_air_cooled");
    testing_files::WriteBytes(folder / "ERG_TEMP.DAT", "earlier\r\n");
    sim_host.bestaetigen = false;  // cancelled, or the file could not be written
    ASSERT_TRUE(Rechnen(form));
    EXPECT_TRUE(sim_host.laeufe.empty());
    EXPECT_EQ(testing_files::ReadBytes(folder / "ERG_TEMP.DAT"), "earlier\r\n");
    EXPECT_FALSE(erg.Felder.Label30);
    EXPECT_FALSE(erg.Felder.Punkt.LeistZ);
    EXPECT_FALSE(erg.RechPN2_sichtbar);
    EXPECT_EQ(erg.JG_gezeigt, 0);  // no course confirmed: the next run asks again
}

TEST_F(YearTest, ASecondStartIsRefusedWhileARunIsInProgress) {
    const plant::Anlage form = Anlage("propane_air_cooled");
    int abgelehnt = 0;
    sim_host.bei_Stunde = [&] {
        if (!Rech_start(1, form, energie, erg, sim_host)) ++abgelehnt;
        Drucken_oder_Rechnen(form, energie, erg, sim_host);
    };
    ASSERT_TRUE(Rechnen(form));
    EXPECT_EQ(abgelehnt, 288);
    EXPECT_EQ(sim_host.dialog_modi.size(), 1u);
    EXPECT_EQ(sim_host.protokolle, 0);
    sim_host.bei_Stunde = nullptr;
    EXPECT_TRUE(Rechnen(form));  // afterwards a start works again
}

TEST_F(YearTest, PrintButtonsPrintOrCalculate) {
    const plant::Anlage form = Anlage("propane_air_cooled");
    erg.Eingabe_geaendert = 1;
    Drucken_oder_Rechnen(form, energie, erg, sim_host);
    EXPECT_EQ(sim_host.protokolle, 0);
    EXPECT_EQ(sim_host.dialog_modi.size(), 1u);  // calculated instead
    EXPECT_EQ(erg.Eingabe_geaendert, 0);
    Drucken_oder_Rechnen(form, energie, erg, sim_host);
    EXPECT_EQ(sim_host.protokolle, 1);
    EXPECT_EQ(sim_host.dialog_modi.size(), 1u);
}

TEST_F(YearTest, AnIndirectPlantTypeCountsItsPumps) {
    plant::Anlage form = Anlage("ammonia_brine");
    form.Indirekt_Anlage = 0;
    ASSERT_TRUE(Rechnen(form));
    EXPECT_EQ(erg.Felder.Indirekt_Anlage, 1);
    EXPECT_GT(erg.Jahr.kWh_Pumpe, 0);
}

TEST_F(YearTest, ProgressBarWidthInSinglePrecision) {
    EXPECT_EQ(Rech_prog_bar_Breite(6, 125), 62.5F);
    EXPECT_EQ(Rech_prog_bar_Breite(12, 1000), 1000.0F);
}

}  // namespace
