// What a year simulation takes from the plant before its first hour: the method of the plant type, the winter
// temperature, the defrost kind and time, the hot-water heat, the rules it applies and the annual course it reads.
#include <filesystem>
#include <optional>
#include <string>

#include "calculation_fixture.h"
#include "checked_plant_for_tests.h"
#include "platform/runtime/str.h"
#include "climate/annual_course.h"
#include "shell/language_texts.h"
#include "simulation/annual_course_input.h"
#include "simulation/rules_before_run.h"
#include "simulation/seasonal_method.h"
#include "simulation/input_check.h"
#include "simulation/year_inputs.h"

using climate::kJahresgangDatei;
using shell::Caption_Texte;
using shell::texte;

namespace {

using namespace simulation;

TEST_F(CalculationTest, ThePlantTypeChoosesTheMethod) {
    const Caption_Texte& t = texte;
    const struct {
        std::string text;
        std::string kennzahl;
        int hourly;
        std::string anwend, temp;  // the ranges the text fixes, "" for none
    } cases[] = {
        {t.Rechart1_Txt, "SEER", 1, "", ""},
        {"Gewerbe-Klima-Prozesskälteanlagen AC (DX)", "SEER", 1, "", ""},
        {t.Rechart2_Txt, "SEPR", 1, "", ""},
        {t.Rechart3_Txt, "SEPR", 1, "", ""},
        {t.Rechart4_Txt, "SEPR", 1, "", ""},
        {t.Rechart6_Txt, "SEPR", 1, "", ""},
        {t.Methode_VDI_Txt + " VDI 2067", "ESEER", 0, "", ""},
        {t.Methode_VDI_Txt, "SEPR", 1, "", ""},  // the bare word is no method of its own
        {" " + t.Rechart1_Txt, "SEER", 1, "", ""},  // an entry shown with blanks is the entry
        {t.Berechnung_Cap + " SEPR " + t.Profil7_Txt + " " + t.Tempb_m28_Txt, "SEPR", 1, t.Profil7_Txt,
         t.Tempb_m28_Txt},
        {t.Berechnung_Cap + " SEER  " + t.Profil3_Txt, "SEER", 1, t.Profil3_Txt, t.Tempb_p10_Txt},
    };
    const auto text = [&](plant::Liste liste, const auto& platz) {
        return platz ? plant::Listentexte(liste, t)[static_cast<int>(*platz)] : std::string();
    };
    for (const auto& c : cases) {
        // The plant type as a project file names it.
        const SeasonalMethod m = Methode_der_Anlagenart(Choice(plant::Liste::Anlagentyp, c.text));
        EXPECT_EQ(m.Eff_Kennzahl, c.kennzahl) << c.text;
        EXPECT_EQ(m.JahresSim_OK, c.hourly) << c.text;
        EXPECT_EQ(text(plant::Liste::Anwendung, m.AnwendBereich), c.anwend) << c.text;
        EXPECT_EQ(text(plant::Liste::Temperaturbereich, m.Tempbereich), c.temp) << c.text;
    }
}

// The one reading of the winter control: a number with or without "°C"; no other text is a temperature.
TEST_F(CalculationTest, WinterTemperatureIsANumberWithOrWithoutTheDegreeSign) {
    const struct {
        std::string text;
        std::optional<double> t;
    } cases[] = {{"25 °C", 25},  {"25°C", 25},    {"  12,5 °C", 12.5}, {"18", 18},  {" 34°C", 34},
                 {"-6", -6},     {"+20", 20},      {"25 °F", {}},       {"25abc", {}}, {"20 K", {}},
                 {"ohne Winterregelung", {}},      {"", {}}};
    for (const auto& c : cases) EXPECT_EQ(Winter_Temperatur(c.text), c.t) << c.text;
}

TEST_F(CalculationTest, DefrostKindIsTheCodeOfTheOptionOn) {
    using enum plant::Abtauung;
    const struct {
        plant::Abtauung option;
        std::int16_t art;
    } cases[] = {{ELABTau, 0}, {HeissGAbt, 1}, {KaltGAbt, 2}, {Umluft_Abt, 3}, {WSoleAbt, 4}, {ohneAbt, 5}};
    for (const auto& c : cases) EXPECT_EQ(Abtau_Art_der_Optionen(c.option), c.art);
}

TEST_F(CalculationTest, DefrostTimeShrinksWithTheWarmerEvaporator) {
    const double basis = (6.0 / 8) * 30 * 8 / 8;  // 22.5 minutes at e = -6 °C with a = 6 K
    const struct {
        double t_nutz, DT_v, dtV_K, d_E, minutes;
    } cases[] = {
        {2, 8, 8, 8, basis * 0.9 * 0.8 * 0.67},                // about 10.9 minutes a day
        {-2, 8, 8, 8, (8.0 / 8) * 30 * 0.9 * 0.8},             // e = -10: a at most dtV_K, 0.72 of the base
        {5, 8, 8, 8, (3.0 / 8) * 30 * 0.9 * 0.8 * 0.67 * 0.47},  // e = -3
        {13, 8, 8, 8, 0},                                       // e = 5: no defrost
        {-30, 8, 8, 8, 30},                                     // e = -38: no shortening
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Abtau_Dauer_pro_Tag(c.t_nutz, c.DT_v, c.dtV_K, c.d_E), c.minutes, 1e-12) << c.t_nutz;
}

TEST_F(CalculationTest, HotWaterHeatFollowsAmountAndTemperatureRise) {
    testing_files::WriteBytes(folder / "SPEZBK.DAT", "\"15\"\r\n\"6\"\r\n\"6\"\r\n");
    plant::Anlage form;
    form.M_enth.text = "200";
    form.T_enth.text = "60";
    const YearInputs w = Laufwerte_lesen(Geprueft(form), 8);
    EXPECT_NEAR(w.Q_WW_Tag.value(), 4.19 * 200 * 45 / 3600, 1e-12);  // about 10.5 kWh a day
    EXPECT_NEAR(w.Q_WW_h.value(), 0.4365, 1e-4);
    EXPECT_EQ(w.dt_WTenth, 6);
}

TEST_F(CalculationTest, TemperatureRangeFollowsTheUseTemperature) {
    using enum plant::Temperaturbereich;
    const struct {
        double t0, DT_v;
        bool indirekt;
        plant::Temperaturbereich range;
    } cases[] = {
        {7, 8, false, Tempb_p10},  {6.9, 8, false, Tempb_p4},  {-1, 8, false, Tempb_p4},
        {-24, 8, false, Tempb_m6}, {-36, 8, false, Tempb_m28}, {-36.1, 8, false, Tempb_m40},
        {-13, 5, true, Tempb_m6},  {3, 8, true, Tempb_p10},
    };
    for (const auto& c : cases) EXPECT_EQ(Tempbereich_find(c.t0, c.DT_v, c.indirekt), c.range) << c.t0;
}

TEST_F(CalculationTest, EnergyDataTakePriceAndEmissionAndZeroTheRest) {
    energie.Betr_Std = 18;
    energie.Betr_Tage = 365;
    energie.Energie_Faktor = 0.9;
    energk_schreib(0.25, 0.38, energie);
    EXPECT_EQ(energie.Betr_Std, 0);
    EXPECT_EQ(energie.Betr_Tage, 0);
    EXPECT_EQ(energie.Energie_Faktor, 0);
    EXPECT_EQ(energie.Strompreis, 0.25);
    EXPECT_EQ(energie.CO2_Faktor, 0.38);
    EXPECT_EQ(testing_files::ReadBytes(folder / "energk.dat"), "0,0,.25,0,.38\r\n");
}

// An annual-course file of `monate` complete months as the dialog writes it.
std::string Jahresgang(int monate) {
    std::string text = "\"GERMANY_\"\r\n\"Eschborn\"\r\n\"\"\r\n\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    for (int m = 1; m <= monate; ++m) {
        for (const std::string& item : {"M" + std::to_string(m), std::string("26,4"), std::string("15,6"),
                                        std::string(" 80"), std::string(" 65")})
            text += "\"" + item + "\"\r\n";
        for (int i = 6; i <= 10; ++i) text += "\"\"\r\n";
    }
    return text;
}

TEST_F(CalculationTest, AnnualCourseIsReadAsFarAsTheFileHoldsIt) {
    testing_files::WriteBytes(folder / kJahresgangDatei, Jahresgang(12));
    const AnnualCourse jahr = Jahresgang_lesen();
    EXPECT_EQ(Jahresgang_pruefen(jahr), std::nullopt);
    const MonthCourse& dezember = jahr[11];
    EXPECT_EQ(dezember.Items[0], "M12");
    EXPECT_EQ(dezember.Items[1], "26,4");  // kept as written, for the hourly file
    EXPECT_EQ(dezember.tmax, 26.4);
    EXPECT_EQ(dezember.tmin, 15.6);
    EXPECT_EQ(dezember.L15, 80);
    EXPECT_EQ(dezember.L5, 65);

    // A file that ends early leaves the items behind its end empty, and no month repeats the one before: the check
    // names the first value missing.
    std::string kurz = Jahresgang(12);
    kurz.resize(kurz.size() - 5 * 4 - 2 * 7);  // December's hidden items and its two loads
    testing_files::WriteBytes(folder / kJahresgangDatei, kurz);
    auto fehler = Jahresgang_pruefen(Jahresgang_lesen());
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->monat, 12);
    EXPECT_EQ(fehler->spalte, 2);
    EXPECT_EQ(climate::Jahresgang_Meldung(*fehler),
              "Jahresgang, Dezember, Kälteleistung Tag /[%]: der Wert fehlt.");
    std::filesystem::remove(folder / kJahresgangDatei);
    fehler = Jahresgang_pruefen(Jahresgang_lesen());
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->monat, 1);
    EXPECT_EQ(fehler->spalte, 0);
}

}  // namespace
