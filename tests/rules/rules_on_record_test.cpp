// The configuration rules on a bare plant record, without a form: a change of one field sets the fields that
// depend on it, the design point comes from the rules' host, and a list choice means the same in either language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language_texts_fixture.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "platform/runtime/text_functions.h"
#include "plant/plant_record.h"
#include "rules/compressor_rules.h"
#include "rules/condenser_rules.h"
#include "rules/fan_classes.h"
#include "rules/fan_power_rules.h"
#include "rules/rule_host.h"
#include "rules/temperature_rules.h"
#include "shell/language_texts.h"

namespace rules_test {

using plant::Anlage;
using plant::Wahl;

namespace {

// The design point as a fixed COP.
struct FesterPunkt : rules::RuleHost {
    // Auslegung_pruefen does nothing and Auslegungs_COP returns cop, so every fan power depends
    // only on this value, which a test may change between calls.
    double cop = 3;
    void Auslegung_pruefen(Anlage&) override {}
    std::optional<double> Auslegungs_COP(Anlage&) override { return cop; }
};

class RulesOnRecordTest : public ::testing::Test {
protected:
    // The German texts are made current for each test; the compressor test later swaps in each
    // language itself.
    RulesOnRecordTest() { shell::texte = testing_texts::Beide_Sprachen().GER; }

    FesterPunkt host;
};

TEST_F(RulesOnRecordTest, TheApplicationRangeOffersItsRangesAndTheRangeSetsTheTemperatures) {
    using plant::Anwendung;
    using plant::Temperaturbereich;
    // Positions of the ranges in Tempbereich_Liste, compared against what the rule offers.
    const int p10 = 0, p4 = 1, m6 = 2, m28 = 3, m40 = 4;
    struct Fall {
        const char* was;
        Anwendung anwendung;
        bool indirekt;
        const char* kaeltemittel;
        std::vector<int> angebot;
        Temperaturbereich bereich;
        std::string t_nutz, t0, dt;
    };
    const Fall faelle[] = {
        {"air conditioning offers +10 °C only", Anwendung::Profil1, false, "R290", {p10}, Temperaturbereich::Tempb_p10,
         "22", "10", "12"},
        {"a range shown before that the application offers stays", Anwendung::Profil4, false, "R290",
         {p10, p4, m6, m28, m40}, Temperaturbereich::Tempb_m28, "-18", "-28", "10"},
        {"through a brine circuit t0 lies 6 K lower", Anwendung::Profil5, true, "R290", {p4, m6, m28},
         Temperaturbereich::Tempb_m28, "-18", "-34", "10"},
        {"CO2 evaporates 2 K higher with 2 K less difference", Anwendung::Profil4, false, "R744",
         {p10, p4, m6, m28, m40}, Temperaturbereich::Tempb_m28, "-18", "-26", "8"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Anlage a;
        a.KaelteM_Name = fall.kaeltemittel;
        a.Indir_opt = fall.indirekt;
        a.AnwendBereich = Wahl::Eintrag(fall.anwendung);
        // Every case starts on -28 °C, which shows both outcomes. It is kept where the application
        // offers it (cases 2 to 4) and replaced where it is not (air conditioning offers only +10
        // °C).
        a.Tempbereich = Wahl::Eintrag(Temperaturbereich::Tempb_m28);
        a.LueftcapVerDa.text = "1.1";
        // Expected numbers: direct -28 °C gives t0 -28. Through brine it is -28 - 6 = -34. For
        // R744 it is -28 + 2 = -26 with difference 10 - 2 = 8.
        rules::AnwendBereich_Click(a, host);
        EXPECT_EQ(a.Tempbereich_Liste, fall.angebot);
        EXPECT_EQ(a.Tempbereich, Wahl::Eintrag(fall.bereich));
        EXPECT_EQ(a.t_nutz.text + " / " + a.t0.text + " / " + a.DT_v_combo.text,
                  fall.t_nutz + " / " + fall.t0 + " / " + fall.dt);
        // The new difference leaves the evaporator fan power alone while the range is being set.
        EXPECT_EQ(a.LueftcapVerDa.text, "1.1");
        // The rule must leave the host's hold-back flag at 0 once it is done.
        EXPECT_EQ(host.Anpass_Sperre, 0);
    }
}

TEST_F(RulesOnRecordTest, TheSystemSwitchedMovesTheEvaporatingTemperatureAndTheDefrostOptionsFollowTheUseTemperature) {
    Anlage a;
    a.t_nutz.text = "10";
    a.DT_v_combo.text = "8";
    a.dT_Sole = 6;
    a.Indir_opt = false;
    a.t0.text = "7";
    // t_nutz 10, difference 8 and brine 6 K give t0 10 - 8 = 2 direct and 10 - 8 - 6 = -4
    // indirect.
    rules::SetSystem(a, false);
    EXPECT_EQ(a.t0.text, "7") << "the system the plant has already runs no rule";
    rules::SetSystem(a, true);
    EXPECT_EQ(a.t0.text, "-4");
    rules::SetSystem(a, false);
    EXPECT_EQ(a.t0.text, "2");

    struct Fall {
        double tn, d;
        bool vorher, umluft;
    };
    // Off-cycle air defrost from a use temperature of 4 °C and an evaporating temperature of -2 °C on; one that
    // is not offered stays off.
    for (const Fall& fall : {Fall{3.9, 0, true, false}, Fall{4, 6, true, true}, Fall{4, 6, false, true},
                             Fall{4, 6.1, true, false}, Fall{4, 6.1, false, false}}) {
        // Umluft defrost is expected only with tn at least 4 and d at most 6. At 4 and 6 that is
        // an evaporating temperature of -2 °C, while 3.9 or 6.1 fail.
        SCOPED_TRACE(std::to_string(fall.tn) + "/" + std::to_string(fall.d));
        a.Umluft_Abt_frei = fall.vorher;
        // Electric defrost is cleared before each case so that a true afterwards can only come
        // from DefrostOptions.
        a.ELABTau_frei = false;
        rules::DefrostOptions(a, fall.tn, fall.d);
        EXPECT_EQ(a.Umluft_Abt_frei, fall.umluft);
        // Electric defrost is checked only where Umluft was on and is switched off.
        if (!fall.umluft && fall.vorher) {
            EXPECT_TRUE(a.ELABTau_frei) << "electric defrost comes back with it";
        }
    }
}

TEST_F(RulesOnRecordTest, EachCondenserTypeSetsItsTemperaturesAndTheFieldsItOffers) {
    using plant::Kondensator;
    struct Fall {
        Kondensator typ;
        plant::Anlagentyp anlagentyp;
        std::string tambient;
        bool tambient_frei;
        std::string t_K_wasser;
        bool wasser_sichtbar, kaskade;
        std::string Tc, dtVerfl, winter;
    };
    // Rechart6 only changes the water-cooled case, where the water and Tc drop to -6 and -4 °C.
    const auto R2 = plant::Anlagentyp::Rechart2, R6 = plant::Anlagentyp::Rechart6;
    const Fall faelle[] = {
        {Kondensator::Luft_aussen, R2, "35", false, "", false, false, "45", "10", "38 °C"},
        // Indoors the room's 20 °C may be typed over; the winter control never lies above the new Tc.
        {Kondensator::Luft_innen, R2, "20", true, "", false, false, "30", "10", "30 °C"},
        {Kondensator::Wasser, R2, "35", false, "32", true, false, "34", "4", "34°C"},
        {Kondensator::Wasser, R6, "35", false, "-6", true, false, "-4", "4", "-4°C"},
        {Kondensator::Booster, R2, "35", false, "-6", true, false, "-6", "0", "-6"},
        {Kondensator::Kaskade, R2, "35", false, "-6", true, true, "-2", "4", "38 °C"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(plant::Text(Wahl::Eintrag(fall.typ), plant::Liste::Kondensator, shell::texte));
        Anlage a;
        a.KaelteM_Name = "R290";
        a.Rechart_combo = Wahl::Eintrag(fall.anlagentyp);
        a.Vfl_typ = Wahl::Eintrag(fall.typ);
        a.VFlsize = Wahl::Eintrag(plant::Groesse::Stufe3_2);
        a.WinterRGart = Wahl::Eintrag(plant::Winterregelung::Grad38);
        // Both flags start opposite to the expected value, so a rule that never writes them fails
        // the case.
        a.tambient_frei = !fall.tambient_frei;
        a.t_K_wasser_sichtbar = !fall.wasser_sichtbar;
        // Air-cooled Tc is ambient plus 10 K: 35 + 10 = 45 outdoors, 20 + 10 = 30 indoors. The
        // cascade gives -6 + 4 = -2. Indoors the winter control of 38 °C is pulled down to 30 °C.
        rules::Verfl_Default(a, 0, host);
        EXPECT_EQ(a.tambient.text, fall.tambient);
        EXPECT_EQ(a.tambient_frei, fall.tambient_frei);
        EXPECT_EQ(a.t_K_wasser.text, fall.t_K_wasser);
        EXPECT_EQ(a.t_K_wasser_sichtbar, fall.wasser_sichtbar);
        EXPECT_EQ(a.t_K_wasser_Kaskade, fall.kaskade);
        EXPECT_EQ(a.Tc.text + " / " + a.dtVerfl.text, fall.Tc + " / " + fall.dtVerfl);
        EXPECT_EQ(rt::Trim(plant::Text(a, &Anlage::WinterRGart)), fall.winter);
    }
}

TEST_F(RulesOnRecordTest, AFanClassGivesItsPowerAtTheDesignPointAndThePowerGivesTheClassBack) {
    Anlage a;
    a.Q0.text = "100";
    a.dtVerfl.text = "10";
    a.Lamm_AB_combo.text = "18";
    a.DT_v_combo.text = "8";
    // The condenser's heat flow 100 (1 + 1/3) 15/10 = 200 kW by the ratio of class C, 69.
    a.VERFL_Eff_combo = "C";
    rules::Eff_class(a, 1, host);
    // 200 / 69 = 2.898..., cut to two decimals rather than rounded.
    EXPECT_DOUBLE_EQ(a.Lueftcap.Zahl(), 2.89);
    // With COP 6 the heat flow is 100 (1 + 1/6) 15/10 = 175 kW, and 175 / 69 = 2.536... gives
    // 2.53.
    host.cop = 6;
    rules::Eff_class(a, 1, host);
    EXPECT_DOUBLE_EQ(a.Lueftcap.Zahl(), 2.53) << "the design point's COP of the host";
    // The evaporator's 100 (18/4.5)^0.5 8/(1.25 8) = 160 kW by class B's 35; a text that is no class becomes B.
    a.VERDA_Eff_combo = "X";
    rules::Eff_class(a, 2, host);
    EXPECT_EQ(a.VERDA_Eff_combo, "B");
    // 160 / 35 = 4.571... cuts to 4.57.
    EXPECT_DOUBLE_EQ(a.LueftcapVerDa.Zahl(), 4.57);

    for (const char* klasse : rules::kFanClasses) {
        SCOPED_TRACE(klasse);
        a.VERFL_Eff_combo = klasse;
        a.VERDA_Eff_combo = klasse;
        rules::Eff_class(a, 1, host);
        rules::Eff_class(a, 2, host);
        // Both class texts are blanked so that only the Enter handlers below can restore them.
        a.VERFL_Eff_combo = a.VERDA_Eff_combo = "";
        // Key code 13 is Enter. Each handler reads the class back from the power just written, so
        // each class must survive the round trip through the two-decimal cut.
        rules::Lueftcap_KeyPress(a, 13, host);
        rules::LueftcapVerDa_KeyPress(a, 13, host);
        EXPECT_EQ(a.VERFL_Eff_combo, klasse);
        EXPECT_EQ(a.VERDA_Eff_combo, klasse);
    }
}

TEST_F(RulesOnRecordTest, TheCompressorTypeGivesTheSameCodeInEitherLanguage) {
    using plant::Verdichtertyp;
    struct Fall {
        Wahl typ;
        int code;
    };
    // Several types share code 1, among them a typed text that is in no list.
    const Fall faelle[] = {{Wahl::Eintrag(Verdichtertyp::VerdTyp1), 1}, {Wahl::Eintrag(Verdichtertyp::Rollkolben), 1},
                           {Wahl::Eintrag(Verdichtertyp::Scroll), 3},   {Wahl::Eintrag(Verdichtertyp::VerdTyp2), 2},
                           {Wahl::Eintrag(Verdichtertyp::Turbo), 1},    {Wahl::Getippt("Spirale"), 1}};
    for (const shell::Caption_Texte* t : {&testing_texts::Beide_Sprachen().GER, &testing_texts::Beide_Sprachen().ENG}) {
        // shell::texte is swapped, so the list texts differ between the two passes while the
        // expected codes stay the same.
        shell::texte = *t;
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(plant::Text(fall.typ, plant::Liste::Verdichtertyp, *t));
            Anlage a;
            a.verdichter_typ = fall.typ;
            rules::verdichter_typ_Click(a);
            EXPECT_EQ(a.VerdTyp_Nr, fall.code);
        }
    }
}

}  // namespace
}  // namespace rules_test
