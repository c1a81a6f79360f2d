// What the winter check names can be typed, and computes: a winter control refused names the lowest temperature
// that computes, which is typed into the winter-control box (whole or decimal, with or without "°C", with Enter or
// without), also above the list's 43 °C; a water-cooled or cascade condenser, which no winter control lowers or
// raises, is refused naming its cooling-water or upper-stage temperature, and the value named computes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_session.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "real_click.h"
#include "sample_projects.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::Pick;
using testing_ui::TypeAndEnter;
using testing_ui::TypeInto;

namespace {

using testing_samples::kPropan;
using testing_samples::kAmmoniak;

using WinterControlTest = FormSession;

// The temperature a refusal names after "text", as a number.
double Genannt(const std::string& meldung, const std::string& text) {
    const std::size_t a = meldung.find(text);
    if (a == std::string::npos) {
        ADD_FAILURE() << "\"" << text << "\" not in: " << meldung;
        return 0;
    }
    const std::size_t von = a + text.size();
    return rt::NumberOf(meldung.substr(von, meldung.find(" °C", von) - von));
}

// The one message of a command, which must refuse.
std::string Verweigert(std::vector<std::string> meldungen) {
    EXPECT_EQ(meldungen.size(), 1u);
    return meldungen.empty() ? std::string() : meldungen[0];
}

// The propane sample with a winter control it cannot run on, the same plant with isobutane, whose compressor needs
// more than the list's highest 43 °C, and the ammonia sample: the refusal names the lowest whole degree, and that
// degree typed in each way computes, as the issue measured the propane sample at 36 °C.
TEST_F(WinterControlTest, TheTemperatureTheRefusalNamesTypedComputes) {
    const struct {
        const std::string& projekt;
        const char* kaeltemittel;  // picked before, where not the sample's
        const char* winter;        // picked before
        const char* wie;           // the temperature typed: %s stands for it
        bool enter;
    } faelle[] = {
        {kPropan, nullptr, "15 °C", "%s", true},
        {kPropan, nullptr, "15 °C", "%s °C", false},
        {kPropan, nullptr, "ohne Winterregelung", "%s°C", true},
        {kPropan, "R600a", "43 °C", "%s", false},
        {kAmmoniak, nullptr, "10 °C", " %s °C ", true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.projekt + " " + (fall.kaeltemittel ? fall.kaeltemittel : "") + " " + fall.wie);
        Projekt_oeffnen(fall.projekt);
        if (fall.kaeltemittel) Pick(form.KaelteM, fall.kaeltemittel);
        Zeigen(form.WinterRGart);
        Pick(form.WinterRGart, fall.winter);
        Meldungen();
        Zeigen(form.Rechbutt_l);
        Berechnen();
        const std::string meldung = Verweigert(Meldungen());
        ASSERT_NE(meldung.find("Winterregelung: \"" + std::string(fall.winter) + "\""), std::string::npos) << meldung;
        const double noetig = Genannt(meldung, "auf ");
        EXPECT_EQ(noetig, Genannt(meldung, "mindestens "));
        if (fall.kaeltemittel) EXPECT_GT(noetig, 43);
        EXPECT_EQ(form.LeistZ.Caption(), "");

        std::string getippt = fall.wie;
        getippt.replace(getippt.find("%s"), 2, rt::CStr(noetig));
        Zeigen(form.WinterRGart);
        (fall.enter ? TypeAndEnter : TypeInto)(form.WinterRGart, getippt);
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_TRUE(Meldungen().empty());
        EXPECT_NE(form.LeistZ.Caption(), "");
        EXPECT_EQ(form.WinterRGart.Text(), rt::CStr(noetig) + " °C");
        EXPECT_EQ(plant::Text(form.Anlage, &plant::Anlage::WinterRGart), rt::CStr(noetig) + " °C");
    }
}

// The propane sample runs at 36 °C as the issue measured it (3.47, below its minimum); a decimal winter control in
// the program's format and one of the list's temperatures typed as a number are taken, and a text that is no
// temperature is refused as such.
TEST_F(WinterControlTest, ATemperatureTypedIsTakenAsThatTemperature) {
    Projekt_oeffnen(kPropan);
    const struct {
        const char* getippt;
        const char* gezeigt;
        const char* LeistZ;
    } faelle[] = {
        {"36 °C", "36 °C", "3.47"},
        {"38", "38 °C", nullptr},  // the list's entry, below
        {"39,5", "39.5 °C", nullptr},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        Zeigen(form.WinterRGart);
        TypeAndEnter(form.WinterRGart, fall.getippt);
        EXPECT_EQ(form.WinterRGart.Text(), fall.gezeigt);
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_TRUE(Meldungen().empty());
        if (fall.LeistZ) EXPECT_EQ(form.LeistZ.Caption(), fall.LeistZ);
        EXPECT_EQ(form.WinterRGart.ListIndex() == 1, fall.getippt == std::string("38"));
    }

    Zeigen(form.WinterRGart);
    TypeAndEnter(form.WinterRGart, "warm");
    const std::string meldung = Verweigert(Meldungen());
    EXPECT_NE(meldung.find("Winterregelung: \"warm\" ist weder eine Temperatur noch ein Eintrag der Liste"),
              std::string::npos)
        << meldung;
    EXPECT_EQ(form.WinterRGart.Text(), "39.5 °C");
}

// The cascade and booster plant type with a refrigerant other than CO2 condenses where its upper stage holds it:
// the refusal names that box with the lowest whole degree that computes (lower with an electronic expansion valve,
// where the valve's pressure difference sets it), a winter control does not change it, and the value named computes.
// The booster and the cascade condensers show their upper stage's box for it.
TEST_F(WinterControlTest, ACascadeIsCheckedAtTheTemperatureOfItsUpperStage) {
    modal.antwort = rt::vbYes;
    const struct {
        const char* kaeltemittel;
        int kondensator;  // the condenser picked after the plant type, 0: the one it sets (water-cooled)
        bool elektronisch;  // the valve the refusal names in brackets is picked, and its value typed
    } faelle[] = {
        {"R723", 0, false}, {"R723", 0, true}, {"PROPAN", 0, true}, {"ETHAN", 9, false}, {"ETHAN", 10, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.kaeltemittel) + " " + std::to_string(fall.kondensator) +
                     (fall.elektronisch ? " electronic" : ""));
        Projekt_oeffnen(kPropan);
        Pick(form.KaelteM, fall.kaeltemittel);
        Pick(form.Rechart_combo, form.Rechart_combo.List(5));
        Zeigen(form.Combo1);
        Pick(form.Combo1, "thermostatisch");
        if (fall.kondensator) {
            Zeigen(form.Vfl_typ);
            Pick(form.Vfl_typ, form.Vfl_typ.List(fall.kondensator - 1));
        }
        Zeigen(form.WinterRGart);
        TypeAndEnter(form.WinterRGart, "60");
        Meldungen();
        Zeigen(form.Rechbutt_l);
        Berechnen();
        std::string meldung = Verweigert(Meldungen());
        ASSERT_NE(meldung.find("Temperatur Verflüssigung (obere Stufe): \"-6\""), std::string::npos) << meldung;
        EXPECT_EQ(meldung.find("Winterregelung"), std::string::npos) << meldung;
        const double wert = Genannt(meldung, fall.elektronisch ? "\"elektronisch\": " : " auf ");
        if (fall.elektronisch) {
            EXPECT_LT(wert, Genannt(meldung, " auf "));
            Zeigen(form.Combo1);
            Pick(form.Combo1, "elektronisch");
            Meldungen();
        }
        Zeigen(form.t_K_wasser);
        TypeAndEnter(form.t_K_wasser, rt::CStr(wert));
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_TRUE(Meldungen().empty());
        EXPECT_NE(form.LeistZ.Caption(), "");
    }
}

}  // namespace
}  // namespace inputform_test
