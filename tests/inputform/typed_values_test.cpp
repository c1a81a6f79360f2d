// A value typed into a box counts when a command starts, as Enter would make it count; a refrigerant typed into
// its list counts as picked when the list holds it, and is refused otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form_session.h"
#include "platform/runtime/cp1252.h"
#include "project/forms/project_dialog.h"
#include "project/plant_record.h"
#include "real_click.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::ClickOn;
using testing_ui::TypeAndEnter;
using testing_ui::TypeInto;

namespace {

const std::string kPropan = "Beispiel Propan Gewerbekaelte.prj";

using TypedValuesTest = FormSession;

// The propane sample condenses at an ambient of 32 °C plus the condenser temperature difference.
TEST_F(TypedValuesTest, EveryCommandTakesAValueTypedWithoutEnter) {
    bei["ProjLaden"] = [](ui::Form& f) { TypeAndEnter(static_cast<project::ProjLaden&>(f).ProNam, "Halle 9.prj"); };
    const struct {
        const char* befehl;
        std::function<void()> starten;
    } befehle[] = {
        {"calculate", [&] { Berechnen(); }},
        {"print", [&] { ClickOn(form.Printbutt_l); }},
        {"annual course", [&] { ClickOn(form.Profilbutt_l); }},
        {"design point",
         [&] {
             Zeigen(form.Leistbutt);
             ClickOn(form.Leistbutt);
         }},
        {"diagram", [&] { ClickOn(form.Command3D4_l); }},
        {"results viewer", [&] { ClickOn(form.DiaG_l); }},
        {"results panel",
         [&] {
             Zeigen(form.Command3D6);
             ClickOn(form.Command3D6);
         }},
        {"save", [&] { form.SpeichUnt.Action()->trigger(); }},
    };
    for (const auto& b : befehle) {
        Projekt_oeffnen(kPropan);
        ASSERT_EQ(form.Tc.Text(), "40");
        Zeigen(form.dtVerfl);
        TypeInto(form.dtVerfl, "15");
        b.starten();
        EXPECT_EQ(form.Anlage.dtVerfl_Wert, 15) << b.befehl;
        EXPECT_EQ(form.Tc.Text(), "47") << b.befehl;
    }
}

// The year computed on values typed without Enter is the year on the same values confirmed with Enter: the
// condenser difference with its condensing temperature, the evaporating temperature with its use temperature.
TEST_F(TypedValuesTest, AYearOnTypedValuesIsTheYearOnTheValuesConfirmed) {
    struct Ergebnis {
        std::string LeistZ, kWstunden, Tc, t_nutz;
        bool operator==(const Ergebnis&) const = default;
    };
    const struct {
        ui::Control& feld;
        const char* text;
    } faelle[] = {{form.dtVerfl, "15"}, {form.t0, "-10"}};
    for (const auto& fall : faelle) {
        std::vector<Ergebnis> ergebnisse;
        for (const bool enter : {false, true}) {
            Projekt_oeffnen(kPropan);
            Berechnen();
            Zeigen(fall.feld);
            (enter ? TypeAndEnter : TypeInto)(fall.feld, fall.text);
            Zeigen(form.Rechbutt_l);
            Berechnen();
            ergebnisse.push_back({form.LeistZ.Caption(), form.kWstunden.Text(), form.Tc.Text(), form.t_nutz.Text()});
        }
        EXPECT_EQ(ergebnisse[0], ergebnisse[1]) << fall.feld.Name();
        EXPECT_NE(ergebnisse[0].LeistZ, "4.07") << fall.feld.Name();
    }
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(TypedValuesTest, AValueTypedAfterARunIsCalculatedBeforeItIsPrinted) {
    Projekt_oeffnen(kPropan);
    Berechnen();
    Fenster();
    Zeigen(form.dtVerfl);
    TypeInto(form.dtVerfl, "5");
    ClickOn(form.Printbutt_l);
    EXPECT_EQ(Fenster(), std::vector<std::string>{"JahresGang"});
    const std::string LeistZ = form.LeistZ.Caption();
    EXPECT_NE(LeistZ, "4.07");
    ClickOn(form.Printbutt_l);
    EXPECT_EQ(Fenster(), std::vector<std::string>{"ErgebEdit"});
    const std::string protokoll = rt::AnsiToUtf8(testing_files::ReadBytes(daten / "ergEN1.DAT"));
    EXPECT_NE(protokoll.find("dt = 5 K"), std::string::npos);
    EXPECT_NE(protokoll.find("SEPR : " + LeistZ), std::string::npos);
}

TEST_F(TypedValuesTest, ARefrigerantTypedIntoItsListCountsAsPickedOrIsRefused) {
    Projekt_oeffnen(kPropan);
    TypeInto(form.KaelteM, "r717");
    Berechnen();
    EXPECT_EQ(form.KaelteM.Text(), "R717");
    EXPECT_EQ(form.Anlage.KaelteM_Name, "R717");
    EXPECT_EQ(project::Satz_der_Anlage(form.Anlage_lesen())[0], "R717");
    EXPECT_TRUE(Meldungen().empty());

    TypeAndEnter(form.KaelteM, "R404A");
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("\"R404A\""), std::string::npos);
    EXPECT_EQ(form.KaelteM.Text(), "R717");
    EXPECT_EQ(form.Anlage.KaelteM_Name, "R717");
}

}  // namespace
}  // namespace inputform_test
