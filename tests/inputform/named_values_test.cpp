// What a refusal names computes when typed, in German and in English, as a user meets it on the form: a first start
// names the blank load profile before the annual course; an evaporating temperature too low names the lowest that
// computes; a condensing temperature that the cooling water or an indoor condenser's room gives names that box, as
// the form shows it, and its range; a CO2 plant's winter control names the highest its valve holds; the lowest winter
// control the compressor allows does not depend on what the box held before. The messages name the refrigerant as its list shows
// it, no file of the program, and speak the program's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_session.h"
#include "plant/plant_lists.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "real_click.h"
#include "sample_projects.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "simulation/cycle_calculation.h"
#include "temp_folder.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::ClickOn;
using testing_ui::Pick;
using testing_ui::TypeAndEnter;

namespace {

struct NamedValuesTest : FormSession, ::testing::WithParamInterface<const char*> {
    NamedValuesTest() : FormSession(GetParam()) {}

    static std::string Text(const char* deutsch, const char* englisch) {
        return shell::Deutsch_oder_Englisch(deutsch, englisch);
    }
    static std::string Kopf() {
        return Text("Mit diesen Eingaben wird nicht gerechnet:", "These inputs cannot be calculated with:");
    }

    // The one message of a calculation that refuses, which then shows no window.
    std::string Abgelehnt() {
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_TRUE(Fenster().empty());
        const std::vector<std::string> meldungen = Meldungen();
        EXPECT_EQ(meldungen.size(), 1u);
        const std::string meldung = meldungen.empty() ? "" : meldungen[0];
        for (const char* datei : {".DAT", ".dat", "Temp_Sim"})
            EXPECT_EQ(meldung.find(datei), std::string::npos) << meldung;
        return meldung;
    }
    // A calculation that runs its year to a seasonal ratio, without a message.
    void Rechnet(const std::string& was) {
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_EQ(Fenster(), std::vector<std::string>{"JahresGang"}) << was;
        const std::vector<std::string> meldungen = Meldungen();
        EXPECT_TRUE(meldungen.empty()) << was << ": " << (meldungen.empty() ? "" : meldungen[0]);
        EXPECT_GT(rt::NumberOf(form.LeistZ.Caption()), 0) << was;
    }
    // A text typed into a box with Enter; what that shows is not looked at.
    void Tippen(ui::Control& box, const std::string& text) {
        Zeigen(box);
        TypeAndEnter(box, text);
        Meldungen();
    }
};

// The number standing after `vor` in a message, up to the blank before its unit.
double Zahl_nach(const std::string& meldung, const std::string& vor) {
    const std::size_t an = meldung.find(vor);
    if (an == std::string::npos) {
        ADD_FAILURE() << "\"" << vor << "\" not in: " << meldung;
        return 0;
    }
    const std::size_t von = an + vor.size();
    return rt::NumberOf(meldung.substr(von, meldung.find(' ', von) - von));
}

// A first start has no load profile: the calculation names it before the annual course, and once it is picked the
// plant computes, after the winter control the start names.
TEST_P(NamedValuesTest, AFirstStartNamesTheBlankLoadProfileBeforeTheAnnualCourse) {
    TypeAndEnter(form.Q0, "20");
    Zeigen(form.RGart);
    Pick(form.RGart, form.RGart.List(0));
    Tippen(form.PumpCap, "1");
    Zeigen(form.KaelteM);
    Pick(form.KaelteM, "R290");
    Meldungen();
    EXPECT_EQ(Abgelehnt(), Kopf() + "\r\n" + Text("Auslastungsprofil: \"\" fehlt.", "Load profile: \"\" is missing."));

    Zeigen(form.AnwendBereich);
    Pick(form.AnwendBereich, form.AnwendBereich.List(3));
    const std::string winter = Abgelehnt();
    Tippen(form.WinterRGart, rt::CStr(Zahl_nach(winter, Text("Winterregelung auf ", "winter control to "))));
    Rechnet("the winter control named");
}

// t0 below the refrigerant's table, and at its first row, from which the plant evaporates below it at part load:
// both refusals name the lowest t0 that computes.
TEST_P(NamedValuesTest, AnEvaporatingTemperatureTooLowNamesTheLowestThatComputes) {
    Projekt_oeffnen(testing_samples::kPropan);
    const std::string ab =
        Text("rechnet mit Temperatur Verdampfung ab ", "calculates with Temperature Evaporation from ");
    Tippen(form.t0, "-100");
    const std::string ausserhalb = Abgelehnt();
    EXPECT_NE(ausserhalb.find(Text("außerhalb der Stoffdaten von R290 (-80 bis 95 °C)",
                                   "outside the property data of R290 (-80 to 95 °C)")),
              std::string::npos)
        << ausserhalb;
    const double tiefste = Zahl_nach(ausserhalb, ab);
    Tippen(form.t0, "-80");
    const std::string am_Anfang = Abgelehnt();
    EXPECT_NE(am_Anfang.find(Text("so nahe am Anfang der Stoffdaten von R290", "so close to the start of the property "
                                                                                "data of R290")),
              std::string::npos)
        << am_Anfang;
    EXPECT_EQ(Zahl_nach(am_Anfang, ab), tiefste);
    Tippen(form.t0, rt::CStr(tiefste));
    Rechnet("the lowest t0");
}

// The cooling water of a water-cooled condenser and the room of an indoor condenser give Tc: a value that gives a Tc
// beyond the table, or not above t0, is refused naming that box by the caption the form shows, and both ends of the
// range named compute.
TEST_P(NamedValuesTest, ACondensingTemperatureFromTheWaterOrTheRoomNamesThatBoxAndItsRange) {
    const struct {
        int verfluessiger;  // its place in the list
        ui::ComboBox& box;
        const char* deutsch;
        const char* englisch;
    } faelle[] = {
        {7, form.t_K_wasser, "Temperatur Vorlauf", "Temperature flow"},
        {1, form.tambient, "Umgebungstemperatur", "Ambient temperature"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.englisch);
        Projekt_oeffnen(testing_samples::kPropan);
        Zeigen(form.Vfl_typ);
        Pick(form.Vfl_typ, form.Vfl_typ.List(fall.verfluessiger));
        Meldungen();
        for (const char* getippt : {"-100", "-80"}) {
            Tippen(fall.box, getippt);
            const std::string meldung = Abgelehnt();
            EXPECT_EQ(meldung.find(Kopf() + "\r\n" + Text(fall.deutsch, fall.englisch) + ": \"" + getippt + "\" " +
                                   Text("gibt Temperatur Verflüssigung = ", "gives Temperature Condensation = ")),
                      0u)
                << meldung;
            const std::string bereich = meldung.substr(meldung.find(Text("rechnet hier mit", "calculates here with")));
            const double von = Zahl_nach(bereich, Text("rechnet hier mit ", "calculates here with "));
            const bool ein_Wert = bereich.find(Text(" bis ", " to ")) == std::string::npos;
            const double bis = ein_Wert ? von : Zahl_nach(bereich, Text(" bis ", " to "));
            for (const double wert : {von, bis}) {
                Tippen(fall.box, rt::CStr(wert));
                Rechnet(rt::CStr(wert));
            }
        }
    }
}

// A transcritical CO2 plant's valve holds the winter control at most at the gas-cooler outlet temperature it is
// built for; that temperature, named, computes.
TEST_P(NamedValuesTest, TheWinterControlOfATranscriticalCO2PlantNamesTheHighestItsValveHolds) {
    Projekt_oeffnen(testing_samples::kCO2);
    for (const char* getippt : {"200", "1e3", "150"}) {
        Tippen(form.WinterRGart, getippt);
        const std::string meldung = Abgelehnt();
        EXPECT_NE(meldung.find(Text("liegt über dem, was die Anlage mit R744 halten kann: höchstens 35 °C",
                                    "lies above what the plant can hold with R744: at most 35 °C")),
                  std::string::npos)
            << meldung;
    }
    Tippen(form.WinterRGart, "35");
    Rechnet("35 °C");
}

// The propane/butane blend evaporates at a pressure the winter control moves: whatever the box held, the start names
// the same lowest whole degree, which computes, and the degree below it is refused.
TEST_P(NamedValuesTest, TheLowestWinterControlNamedDoesNotDependOnWhatTheBoxHeld) {
    Projekt_oeffnen(testing_samples::kPropan);
    Zeigen(form.KaelteM);
    Pick(form.KaelteM, "R290_600");
    Meldungen();
    std::vector<double> genannt;
    for (const char* vorher : {"-20", "10", "-20"}) {
        Tippen(form.WinterRGart, vorher);
        Zeigen(form.Rechbutt_l);
        Berechnen();
        const std::vector<std::string> meldungen = Meldungen();
        ASSERT_EQ(meldungen.size(), 1u);
        genannt.push_back(Zahl_nach(meldungen[0], Text("mindestens ", "at least ")));
    }
    EXPECT_EQ(genannt, std::vector<double>(3, genannt[0]));
    Tippen(form.WinterRGart, rt::CStr(genannt[0] - 1));
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_EQ(Meldungen().size(), 1u);
    Tippen(form.WinterRGart, rt::CStr(genannt[0]));
    Rechnet("the lowest winter control named");
}

// The messages the program composes speak its language and begin with a capital letter: a text that is no winter
// control (with no example a plant might refuse), the back-calculation's two refusals and the compressor model's.
TEST_P(NamedValuesTest, TheProgramsOwnMessagesSpeakItsLanguage) {
    Projekt_oeffnen(testing_samples::kPropan);
    Zeigen(form.WinterRGart);
    TypeAndEnter(form.WinterRGart, "abc");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{Text(
                               "Temperatur Verflüssigung Winterregelung: \"abc\" ist weder eine Temperatur noch ein "
                               "Eintrag der Liste. Bitte tragen Sie eine Temperatur in °C ein oder wählen Sie einen "
                               "Eintrag aus der Liste.",
                               "Temperature Condensation winter control: \"abc\" is neither a temperature nor an entry "
                               "of the list. Please type a temperature in °C or choose an entry from the list.")});

    // An annual energy the fans and pumps alone exceed.
    Berechnen();
    Fenster();
    Zeigen(form.kWstunden);
    TypeAndEnter(form.kWstunden, "5");
    std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].find(Text("Aus 5 kWh/a lässt sich keine Kälteleistung über 0 kW zurückrechnen: Lüfter und "
                                     "Pumpen der Anlage brauchen schon ",
                                     "No refrigerating capacity above 0 kW can be backed out of 5 kWh/a: the plant's "
                                     "fans and pumps need ")),
              0u)
        << meldungen[0];

    // A method that calculates the design point alone (a project of it, the list offers none) backs nothing out.
    std::string projekt = rt::AnsiToUtf8(testing_files::ReadBytes(daten / testing_samples::kPropan));
    const std::string typ = "\"Gewerbekälteanlagen Normalkühlung (DX)\"";
    projekt.replace(projekt.find(typ), typ.size(),
                    "\"" + plant::Listentexte(plant::Liste::Anlagentyp, shell::texte)[6] + "\"");
    testing_files::WriteBytes(daten / "Methode.prj", rt::Utf8ToAnsi(projekt));
    Projekt_oeffnen("Methode.prj");
    Meldungen();
    Zeigen(form.kWstunden);
    TypeAndEnter(form.kWstunden, "30000");
    Fenster();
    meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], Text("Die Rückrechnung braucht eine Jahressimulation; die Methode ESEER rechnet nur den "
                                 "Auslegungspunkt.",
                                 "The back-calculation needs a year's simulation; the method ESEER calculates the "
                                 "design point only."));

    // An indoor gas cooler under the range to +4 °C condenses at 30 °C, close under CO2's critical point: there the
    // compressor model gives no positive work.
    Projekt_oeffnen(testing_samples::kCO2);
    for (ui::ComboBox* liste : {&form.Vfl_typ, &form.Tempbereich}) {
        Zeigen(*liste);
        Pick(*liste, liste->List(liste == &form.Vfl_typ ? 1 : 0));
    }
    Meldungen();
    Zeigen(form.Leistbutt);
    ClickOn(form.Leistbutt);
    meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], simulation::Winterfrage::Text());
    EXPECT_EQ(meldungen[1], Text("Der Betriebspunkt (Verdampfung 6 °C, Verflüssigung 30 °C) liegt außerhalb des "
                                 "Bereichs des Verdichtermodells: es ergibt keine positive Verdichterarbeit.",
                                 "The operating point (evaporating at 6 °C, condensing at 30 °C) lies outside the "
                                 "range of the compressor model: it gives no positive compression work."));
}

INSTANTIATE_TEST_SUITE_P(Languages, NamedValuesTest, ::testing::Values("GER", "ENG"));

}  // namespace
}  // namespace inputform_test
