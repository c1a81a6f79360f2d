// A value typed into a box counts when a command starts, as Enter would make it count, in the order the boxes were
// typed into; a text typed into a list (a refrigerant, a condenser type, a fan class ...) counts as the pick of the
// entry it names, and is refused when it names none.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "form_session.h"
#include "platform/runtime/cp1252.h"
#include "project/forms/project_dialog.h"
#include "project/plant_record.h"
#include "real_click.h"
#include "sample_projects.h"
#include "simulation/cycle_calculation.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::ClickOn;
using testing_ui::Pick;
using testing_ui::TypeAndEnter;
using testing_ui::TypeInto;

namespace {

using testing_samples::kPropan;
using testing_samples::kAmmoniak;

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
        EXPECT_EQ(form.Anlage.dtVerfl.text, "15") << b.befehl;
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
    EXPECT_EQ(Meldungen(), std::vector<std::string>{simulation::Winterfrage::Text()});

    TypeAndEnter(form.KaelteM, "R404A");
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("\"R404A\""), std::string::npos);
    EXPECT_EQ(form.KaelteM.Text(), "R717");
    EXPECT_EQ(form.Anlage.KaelteM_Name, "R717");
}

// An entry typed with blanks around it and in other letters is the entry picked, with the rule the pick runs where
// the list has one: at Enter, and at the next command without Enter.
TEST_F(TypedValuesTest, AListEntryTypedCountsAsItsPickWithTheRuleThePickRuns) {
    struct Ergebnis {
        std::string LeistZ, kWstunden, Lueftcap, t_K_wasser;
        std::vector<std::string> meldungen;
        bool operator==(const Ergebnis&) const = default;
    };
    const auto getippt = [](std::string eintrag) {
        for (char& c : eintrag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return "  " + eintrag + " ";
    };
    const struct {
        ui::ComboBox& liste;
        int platz;  // the entry's place in the list of the sample
        const char* LeistZ;  // the seasonal ratio of the entry picked, where it is known
        const std::string& projekt = kPropan;  // 4.07
    } faelle[] = {
        {form.Vfl_typ, 7, "3.87"},  // water-cooled: the cooling water's temperature comes with the pick
        {form.Vfl_typ, 8, ""},  // the booster's upper stage at the evaporating temperature: refused, as picked
        {form.verdichter_typ, 3, "4.21"},  // the screw compressor's type code
        {form.VERFL_Eff_combo, 6, nullptr},  // class F: the fan power of that class
        // The lists whose pick runs no rule: the calculation reads their entry.
        {form.Anlagenart_Combo, 1, "4.72"},  // "Verbundanlage - einstufig"
        {form.Verdichterbauart, 0, "4.22"},
        {form.RGartL, 1, "4.22"},
        {form.RGartP, 0, "6.11", kAmmoniak},  // the brine pumps switched on and off, from 6.51
        {form.WinterRGart, 6, "4.23"},  // 22 °C: every hour as its air gives it
    };
    for (const auto& fall : faelle) {
        std::vector<Ergebnis> ergebnisse;
        std::string eintrag;
        for (const char* weg : {"picked", "typed and Enter", "typed"}) {
            // Each way after a run of the sample.
            Projekt_oeffnen(fall.projekt);
            Berechnen();
            eintrag = fall.liste.List(fall.platz);
            Zeigen(fall.liste);
            if (weg == std::string("picked"))
                Pick(fall.liste, eintrag);
            else
                (weg == std::string("typed") ? TypeInto : TypeAndEnter)(fall.liste, getippt(eintrag));
            Zeigen(form.Rechbutt_l);
            Berechnen();
            EXPECT_EQ(fall.liste.Text(), eintrag) << weg;
            ergebnisse.push_back({form.LeistZ.Caption(), form.kWstunden.Text(), form.Lueftcap.Text(),
                                  form.t_K_wasser.Text(), Meldungen()});
        }
        EXPECT_EQ(ergebnisse[1], ergebnisse[0]) << eintrag;
        EXPECT_EQ(ergebnisse[2], ergebnisse[0]) << eintrag;
        if (fall.LeistZ) {
            EXPECT_EQ(ergebnisse[0].LeistZ, fall.LeistZ) << eintrag;
        }
        EXPECT_NE(ergebnisse[0].LeistZ, "4.07") << eintrag;
        EXPECT_EQ(ergebnisse[0].meldungen.size(), ergebnisse[0].LeistZ.empty() ? 1u : 0u) << eintrag;
    }
}

// A text that is no entry is refused with one message naming the list and the text, the list shows its entry
// again and the command does not go on: a list with a rule and one without. Enter refuses the text and no more; the
// calculate button's start refuses it and, as every refusal of the start, takes the previous results off the form.
TEST_F(TypedValuesTest, AListTextThatIsNoEntryIsRefusedAndTheListKeepsItsEntry) {
    Projekt_oeffnen(kPropan);
    const struct {
        ui::ComboBox& liste;
        const char* getippt;
        const char* name;
    } faelle[] = {{form.Vfl_typ, "Verflüssiger wasser", "Typ Verflüssiger"},
                  {form.Anlagenart_Combo, "Verbundanlage", "Typ Berechnung"}};
    for (const auto& fall : faelle) {
        Zeigen(form.Rechbutt_l);
        Berechnen();
        Fenster();
        const std::string eintrag = fall.liste.Text();
        for (const bool enter : {true, false}) {
            Zeigen(fall.liste);
            (enter ? TypeAndEnter : TypeInto)(fall.liste, fall.getippt);
            if (!enter) {
                Zeigen(form.Rechbutt_l);
                Berechnen();
            }
            const std::vector<std::string> meldungen = Meldungen();
            ASSERT_EQ(meldungen.size(), 1u) << enter;
            EXPECT_NE(meldungen[0].find(std::string(fall.name) + ": \"" + fall.getippt + "\""), std::string::npos)
                << meldungen[0];
            EXPECT_EQ(fall.liste.Text(), eintrag) << enter;
            EXPECT_FALSE(fall.liste.Typed()) << enter;
            EXPECT_TRUE(Fenster().empty()) << enter;
            EXPECT_EQ(form.LeistZ.Caption(), enter ? "4.07" : "") << enter;
        }
    }
}

// Whichever command refuses a list's text, the results of the last run go off the form with the message, as at the
// calculate button: no figure of that run stays beside the capacity typed with it, no window opens, and the results
// panel opened again shows an empty grid. The saves and the ways out that keep the plant refuse it so too.
TEST_F(TypedValuesTest, EveryCommandThatRefusesAListTextTakesThePreviousResultsOff) {
    const struct {
        const char* befehl;
        const std::string& projekt;
        ui::Control* knopf;
        ui::Menu* menue = nullptr;
    } befehle[] = {
        {"calculate", kPropan, &form.Rechbutt_l},     {"design point", kPropan, &form.Leistbutt},
        {"diagram", kPropan, &form.Command3D4_l},     {"results viewer", kPropan, &form.DiaG_l},
        {"results panel", kPropan, &form.Command3D6}, {"gas-cooler pressure", testing_samples::kCO2, &form.Druck_butt},
        {"save", kPropan, nullptr, &form.ProjSpeich}, {"save as", kPropan, nullptr, &form.SpeichUnt},
        {"O.K.", kPropan, &form.Abbrechen_l},         {"end menu", kPropan, nullptr, &form.EndeProj},
    };
    for (const auto& b : befehle) {
        SCOPED_TRACE(b.befehl);
        Projekt_oeffnen(b.projekt);
        Zeigen(form.Rechbutt_l);
        Berechnen();
        ASSERT_NE(form.LeistZ.Caption(), "");
        Fenster();
        Meldungen();
        Zeigen(form.Q0);
        TypeInto(form.Q0, "50");
        Zeigen(form.RGartL);
        TypeInto(form.RGartL, "Lüfter");
        if (b.knopf) {
            Zeigen(*b.knopf);
            ClickOn(*b.knopf);
        } else {
            b.menue->Action()->trigger();
        }
        EXPECT_EQ(Meldungen().size(), 1u);
        EXPECT_TRUE(Fenster().empty());
        EXPECT_EQ(form.Q0.Text(), "50");
        for (const ui::Label* feld : {&form.LeistZ, &form.BetrKo, &form.co2consum, &form.Kaelte_P})
            EXPECT_EQ(feld->Caption(), "") << feld->Name();
        EXPECT_EQ(form.kWstunden.Text(), "");
        EXPECT_FALSE(form.RechPN2.Visible());
        Zeigen(form.Command3D6);
        ClickOn(form.Command3D6);
        EXPECT_TRUE(form.RechPN2.Visible());
        EXPECT_EQ(form.ERG_Spread.TextMatrix(1, 2), "");
    }
}

// Each box typed into takes its text after the rules of the boxes typed into before it, which may have written it.
TEST_F(TypedValuesTest, BoxesTypedWithoutEnterTakeEffectInTheOrderTheyWereTyped) {
    const struct {
        ui::TextBox& erst;
        const char* erst_text;
        ui::TextBox& dann;
        const char* dann_text;
        const char* t0;
        const char* LeistZ;
    } faelle[] = {
        {form.t_nutz, "-1", form.t0, "-12", "-12", "3.38"},
        {form.t0, "-12", form.t_nutz, "-1", "-9", "3.6"},  // the use temperature less the difference of 8 K
    };
    for (const auto& fall : faelle) {
        Projekt_oeffnen(kPropan);
        Zeigen(fall.erst);
        TypeInto(fall.erst, fall.erst_text);
        Zeigen(fall.dann);
        TypeInto(fall.dann, fall.dann_text);
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_EQ(form.t0.Text(), fall.t0) << fall.erst.Name();
        EXPECT_EQ(form.LeistZ.Caption(), fall.LeistZ) << fall.erst.Name();
    }
}

}  // namespace
}  // namespace inputform_test
