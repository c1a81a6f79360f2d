// What the winter check names can be typed, and computes: a winter control refused names the lowest temperature
// that computes, which is typed into the winter-control box (whole or decimal, with or without "°C", with Enter or
// without), also above the list's 43 °C; a water-cooled or cascade condenser, which no winter control lowers or
// raises, computes at the temperature of its cooling water or upper stage.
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
// degree typed in each way computes, as measured on the propane sample at 36 °C.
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
        if (fall.kaeltemittel) {
            EXPECT_GT(noetig, 43);
        }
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

// The propane sample runs at 36 °C as measured before (3.47, below its minimum); a decimal winter control in
// the program's format and one of the list's temperatures typed as a number are taken, and a text that is no
// temperature, or a temperature beyond the refrigerant's table, is refused as such.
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
        if (fall.LeistZ) {
            EXPECT_EQ(form.LeistZ.Caption(), fall.LeistZ);
        }
        EXPECT_EQ(form.WinterRGart.ListIndex() == 1, fall.getippt == std::string("38"));
    }

    Zeigen(form.WinterRGart);
    TypeAndEnter(form.WinterRGart, "warm");
    const std::string meldung = Verweigert(Meldungen());
    EXPECT_NE(meldung.find("Winterregelung: \"warm\" ist weder eine Temperatur noch ein Eintrag der Liste"),
              std::string::npos)
        << meldung;
    EXPECT_EQ(form.WinterRGart.Text(), "39.5 °C");

    // A temperature beyond the refrigerant's table, at which no hour could condense, is refused by the command that
    // calculates, naming the table's end.
    Zeigen(form.WinterRGart);
    TypeAndEnter(form.WinterRGart, "150");
    EXPECT_TRUE(Meldungen().empty());
    const std::string tabelle =
        "Winterregelung: \"150 °C\" liegt über dem Ende der Stoffdaten von R290: höchstens 95 °C";
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_NE(Verweigert(Meldungen()).find(tabelle), std::string::npos);
    EXPECT_EQ(form.LeistZ.Caption(), "");
}

// The cascade and booster plant type with any refrigerant but CO2 condenses where its upper stage holds it, whatever
// the winter control says: with a winter control of 60 °C typed, every refrigerant of the list computes its year on
// each of the three condensers an upper stage or cooling water cools, its every hour condensing at the one
// temperature the upper stage or the water gives, none held (isobutane's hours, which the method's factors rate above
// the ideal cycle, keep its figures too).
TEST_F(WinterControlTest, ACascadeCondensesAtItsUpperStageWhateverTheWinterControl) {
    modal.antwort = rt::vbYes;
    Projekt_oeffnen(kPropan);
    std::vector<std::string> kaeltemittel;
    for (int i = 0; i < form.KaelteM.ListCount(); ++i)
        if (form.KaelteM.List(i) != "CO2") kaeltemittel.push_back(form.KaelteM.List(i));
    ASSERT_GE(kaeltemittel.size(), 13u);
    for (const std::string& km : kaeltemittel)
        for (int kondensator : {0, 9, 10}) {  // 0: the one the plant type sets
            SCOPED_TRACE(km + " " + std::to_string(kondensator));
            Projekt_oeffnen(kPropan);
            Pick(form.KaelteM, km);
            Pick(form.Rechart_combo, form.Rechart_combo.List(5));
            Zeigen(form.Combo1);
            Pick(form.Combo1, "thermostatisch");
            if (kondensator) {
                Zeigen(form.Vfl_typ);
                Pick(form.Vfl_typ, form.Vfl_typ.List(kondensator - 1));
            }
            Zeigen(form.WinterRGart);
            TypeAndEnter(form.WinterRGart, "60");
            Meldungen();
            Zeigen(form.Rechbutt_l);
            Berechnen();
            const std::vector<std::string> meldungen = Meldungen();
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
            EXPECT_GT(rt::NumberOf(form.LeistZ.Caption()), 0);
            std::vector<double> tc;
            for (const simulation::HourRow& stunde : form.Rechnung.Stunden)
                if (stunde.p.L > 0) {
                    EXPECT_FALSE(stunde.p.gehalten);
                    tc.push_back(stunde.p.tc);
                }
            ASSERT_FALSE(tc.empty());
            EXPECT_LT(tc.front(), 59);
            for (double t : tc) EXPECT_EQ(t, tc.front());
        }
}

}  // namespace
}  // namespace inputform_test
