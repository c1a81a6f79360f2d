// The check of the boxes before a command calculates: the inputs of the reproducing cases are refused with a message
// that names the field and repeats what it holds; every reference plant passes.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "calculation_fixture.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "shell/language_texts.h"
#include "shell/settings.h"
#include "simulation/input_check.h"
#include "project/project_reading.h"
#include "year_fixture.h"

namespace {

using simulation::Eingaben_Meldung;
using simulation::Eingaben_pruefen;
using shell::texte;

// A change of a plant: a box set to a text, two changes one after the other, free cooling ticked with its fans.
using Aenderung = std::function<void(plant::Anlage&)>;
Aenderung box(plant::Zahlfeld plant::Anlage::*b, const char* text) {
    return [=](plant::Anlage& a) { (a.*b).text = text; };
}
Aenderung mit(Aenderung vorher, Aenderung dann) {
    return [=](plant::Anlage& a) {
        vorher(a);
        dann(a);
    };
}
void freie_Kuehlung(plant::Anlage& a) {
    a.FreeC_Check = plant::kAn;
    a.Pel_freeCool.text = "2";
}

struct InputCheck : YearTest {
    // The message for a plant: empty when it passes.
    std::string Meldung(const plant::Anlage& form, simulation::Umfang umfang = simulation::Umfang::Befehl) {
        const auto fehler = Eingaben_pruefen(form, umfang);
        return fehler.empty() ? "" : Eingaben_Meldung(fehler);
    }

    // A plant with every box the calculation reads filled in as the form fills them.
    plant::Anlage Ausgefuellt(const std::string& kaeltemittel, const char* t0, const char* tc, const char* Q0) {
        plant::Anlage form = Plant(kaeltemittel, 0, 0, 0);
        form.t0.text = t0;
        form.Tc.text = tc;
        form.Q0.text = Q0;
        const std::optional<double> t0_Zahl = rt::TypedNumber(t0);
        form.t_nutz.text = t0_Zahl ? rt::CStr(*t0_Zahl + 8) : "0";
        form.DT_v_combo.text = "8";
        form.EnergKost.text = "0,25";
        form.Spezco2emission.text = "0,38";
        form.dtVerfl.text = "10";
        form.Lueftcap.text = "1,2";
        form.LueftcapVerDa.text = ",8";
        return form;
    }
};

TEST_F(InputCheck, RefusesWhatCannotBeCalculatedNamingTheFieldAndWhatItHolds) {
    const std::string kopf = "Mit diesen Eingaben wird nicht gerechnet:\r\n";
    const auto propan = [&](const char* t0, const char* tc, const char* Q0) { return Ausgefuellt("R290", t0, tc, Q0); };
    plant::Anlage co2_kalt = Ausgefuellt("CO2", "10", "0", "50");
    plant::Anlage co2_gk = Ausgefuellt("R744", "-6", "35", "80");
    co2_gk.P_gasK.text = "200";
    plant::Anlage luefter = propan("-10", "40", "25");
    luefter.Lueftcap.text = "-1,5";
    plant::Anlage warmwasser = propan("-10", "40", "25");
    warmwasser.WaterCheck = 1;
    warmwasser.T_enth.text = "sechzig";
    warmwasser.M_enth.text = "300";
    // A booster's upper stage refused: the evaporating temperature is not judged against the condensing
    // temperature the old upper stage gave.
    plant::Anlage booster = propan("-6", "-6", "25");
    booster.Vfl_typ = plant::Wahl::Eintrag(plant::Kondensator::Booster);
    booster.t_K_wasser.text = "250";
    // A cascade's evaporating temperature is judged against its upper stage alone, whatever the Tc box keeps: below
    // it (the hours condense at 5 + 10 °C) or above it (the booster's at -5 °C). Scroll compressors: a piston
    // compressor's lowest condensing pressure at 0 °C lies beyond ethane's table.
    const auto stufe = [&](plant::Kondensator art, const char* tc, const char* oben) {
        plant::Anlage a = Ausgefuellt("R170", "0", tc, "25");
        a.verdichter_typ = plant::Wahl::Eintrag(plant::Verdichtertyp::Scroll);
        a.Vfl_typ = plant::Wahl::Eintrag(art);
        a.t_K_wasser.text = oben;
        return a;
    };
    const struct {
        plant::Anlage form;
        std::string message;
    } cases[] = {
        {propan("-10", "40", "25"), ""},
        {propan("-10", "xyz", "25"), kopf + "Temperatur Verflüssigung: \"xyz\" ist keine Zahl."},
        {propan("-10", "40", "-500"),
         kopf + "Kälteleistung: \"-500\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen."},
        {propan("-10", "40", "abc"), kopf + "Kälteleistung: \"abc\" ist keine Zahl."},
        {propan("-10", "40", "1E+9"),
         kopf + "Kälteleistung: \"1E+9\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen."},
        {propan("-10", "40", ""), kopf + "Kälteleistung: \"\" fehlt."},
        {Ausgefuellt("", "-10", "40", "25"), kopf + "Kältemittel: \"\" fehlt."},
        {propan("-10", "150", "25"),
         kopf + "Temperatur Verflüssigung: \"150\" liegt außerhalb der Stoffdaten von R290 (-80 bis 95 °C)."},
        {propan("-6", "-6", "25"),
         kopf + "Temperatur Verdampfung: \"-6\" liegt nicht mindestens 1 K unter Temperatur Verflüssigung = \"-6\"; "
                "die Anlage rechnet mit Temperatur Verdampfung bis -7 °C."},
        {co2_kalt, kopf + "Temperatur Verdampfung: \"10\" liegt nicht mindestens 1 K unter Temperatur Verflüssigung "
                          "= \"0\"; die Anlage rechnet mit Temperatur Verdampfung bis -1 °C."},
        {co2_gk, kopf + "Druck Gaskühler: \"200\" liegt außerhalb der Stoffdaten von R744 über dem kritischen Punkt "
                         "(30 bis 170 bar)."},
        {luefter, kopf + "Leistung Lüfter (Verflüssiger): \"-1,5\" liegt unter 0 kW."},
        {warmwasser, kopf + "Warmwassertemperatur: \"sechzig\" ist keine Zahl."},
        {booster, kopf + "Temperatur Verflüssigung (obere Stufe): \"250\" liegt über 200 °C."},
        {stufe(plant::Kondensator::Kaskade, "-5", "5"), ""},
        {stufe(plant::Kondensator::Booster, "20", "-5"),
         kopf + "Temperatur Verflüssigung (obere Stufe): \"-5\" gibt Temperatur Verflüssigung = -5 °C, nicht "
                "mindestens 1 K über Temperatur Verdampfung = \"0\": die Anlage rechnet hier mit 1 bis 30 °C."},
        // An evaporating temperature at the table's end names the highest below the condensing temperature.
        {propan("60", "40", "25"),
         kopf + "Temperatur Verdampfung: \"60\" liegt so nahe am Ende der Stoffdaten von R290 (95 °C), dass die "
                "Überhitzung des Sauggases oder der Verflüssigungsdruck, den Expansionsventil und Verdichter brauchen, "
                "darüber hinausgeht; die Anlage rechnet mit Temperatur Verdampfung bis 39 °C."},
        {propan("192", "40", "25"),
         kopf + "Temperatur Verdampfung: \"192\" liegt außerhalb der Stoffdaten von R290 (-80 bis 95 °C); die Anlage "
                "rechnet mit Temperatur Verdampfung bis 39 °C."},
    };
    for (const auto& c : cases) EXPECT_EQ(Meldung(c.form), c.message) << c.message;

    // In English the same, in the program's English texts.
    shell::kparam.Sprache = "ENG";
    EXPECT_EQ(Meldung(propan("-10", "150", "-500")),
              "These inputs cannot be calculated with:\r\n"
              "Refrigerating capacity: \"-500\" must lie above 0 kW and not exceed 100000 kW.\r\n"
              "Temperature Condensation: \"150\" lies outside the property data of R290 (-80 to 95 °C).");
    plant::Anlage duenn = Ausgefuellt("R600a", "-49.5", "40", "25");
    duenn.DT_v_combo.text = "40";
    duenn.t_nutz.text = "-60";
    EXPECT_EQ(Meldung(duenn), "These inputs cannot be calculated with:\r\n"
                              "Temperature difference Evaporator: \"40\" lies above 30 K.");
    duenn.DT_v_combo.text = "8";
    duenn.t_nutz.text = "";
    EXPECT_EQ(Meldung(duenn), "These inputs cannot be calculated with:\r\n"
                              "Use temperature room/medium: \"\" is missing.\r\n"
                              "Temperature Evaporation: \"-49.5\" lies so close to the start of the property "
                              "data of R600a (-50 °C) that the plant evaporates below it at part load; the plant "
                              "calculates with Temperature Evaporation from -49 °C.");
    shell::kparam.Sprache = "GER";

    // Several boxes in one message, in the order of the field table.
    EXPECT_EQ(Meldung(propan("kalt", "150", "0")),
              kopf + "Kälteleistung: \"0\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen.\r\n"
                     "Temperatur Verdampfung: \"kalt\" ist keine Zahl.\r\n"
                     "Temperatur Verflüssigung: \"150\" liegt außerhalb der Stoffdaten von R290 (-80 bis 95 °C).");
}

// Every box the calculation reads holds a number in its range, or is refused naming what it holds: a blank one
// where nothing counts in its place, letters, a unit, a value below what the calculation can compute or far above
// any plant. The use temperature lies not below the evaporating temperature, and the evaporating temperature so far
// above the table's first row that the hours stay in the table.
TEST_F(InputCheck, EveryBoxTheCalculationReadsIsRefusedBlankOrOutOfItsRange) {
    const std::string kopf = "Mit diesen Eingaben wird nicht gerechnet:\r\n";
    using A = plant::Anlage;
    const auto mit = [&](plant::Zahlfeld A::*box, const char* text) {
        plant::Anlage form = Ausgefuellt("R290", "-10", "40", "25");
        (form.*box).text = text;
        return form;
    };
    plant::Anlage ohne_Regelung = Ausgefuellt("R290", "-10", "40", "25");
    ohne_Regelung.RGart = plant::Wahl::Getippt(" ");
    plant::Anlage wassergekuehlt = Ausgefuellt("R290", "-10", "40", "25");
    wassergekuehlt.Vfl_typ = plant::Wahl::Eintrag(plant::Kondensator::Wasser);
    plant::Anlage luftgekuehlt = wassergekuehlt;
    luftgekuehlt.Vfl_typ = plant::Wahl::Eintrag(plant::Kondensator::Luft_aussen);
    plant::Anlage gaskuehler = Ausgefuellt("R744", "-6", "35", "80");
    gaskuehler.P_gasK.text = "70";
    const struct {
        plant::Anlage form;
        std::string meldung;
    } faelle[] = {
        {mit(&A::dtVerfl, "abc"), "Temperaturdifferenz Verflüssiger: \"abc\" ist keine Zahl."},
        {mit(&A::dtVerfl, "8 K"), "Temperaturdifferenz Verflüssiger: \"8 K\" ist keine Zahl."},
        {mit(&A::dtVerfl, ""), "Temperaturdifferenz Verflüssiger: \"\" fehlt."},
        {mit(&A::dtVerfl, "-3"), "Temperaturdifferenz Verflüssiger: \"-3\" liegt unter 0 K."},
        {mit(&A::dtVerfl, "0"), ""},
        {mit(&A::DT_v_combo, "-8"), "Temperaturdifferenz Verdampfer: \"-8\" liegt unter 0 K."},
        {mit(&A::DT_v_combo, "1e300"), "Temperaturdifferenz Verdampfer: \"1e300\" liegt über 30 K."},
        {mit(&A::DT_v_combo, " "), "Temperaturdifferenz Verdampfer: \" \" fehlt."},
        {mit(&A::t_nutz, ""),
         "Nutztemperatur Raum/Medium: \"\" fehlt; Temperatur Verdampfung = \"-10\" und Temperaturdifferenz "
         "Verdampfer = \"8\" ergeben -2 °C."},
        {mit(&A::t_nutz, "-20"),
         "Nutztemperatur Raum/Medium: \"-20\" passt nicht zu Temperatur Verdampfung = \"-10\" und Temperaturdifferenz "
         "Verdampfer = \"8\", die zusammen -2 °C ergeben."},
        {mit(&A::Lueftcap, ""), "Leistung Lüfter (Verflüssiger): \"\" fehlt."},
        {mit(&A::LueftcapVerDa, "1e300"), "Leistung Lüfter (Verdampfer): \"1e300\" liegt über 100000 kW."},
        {mit(&A::PumpCap, "1E+6"), "Leistung Sekundärkreis Pumpen: \"1E+6\" liegt über 100000 kW."},
        {mit(&A::EnergKost, "1E+20"), "Energiepreis: \"1E+20\" liegt über 1000."},
        {mit(&A::Spezco2emission, "1E+9"), "Emission CO2: \"1E+9\" liegt über 10 kg/kWh."},
        {ohne_Regelung, "Regelung Verdichter: \" \" fehlt."},
        {wassergekuehlt, "Temperatur Vorlauf: \"\" fehlt."},
        {luftgekuehlt, ""},
        {gaskuehler, "Druck Gaskühler: \"70\" liegt unter 74 bar."},
        {Ausgefuellt("R600a", "-49.5", "40", "25"),
         "Temperatur Verdampfung: \"-49.5\" liegt so nahe am Anfang der Stoffdaten von R600a (-50 °C), dass die "
         "Anlage bei Teillast darunter verdampft; die Anlage rechnet mit Temperatur Verdampfung ab -49 °C."},
        {Ausgefuellt("R600a", "-49", "40", "25"), ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Meldung(fall.form), fall.meldung.empty() ? "" : kopf + fall.meldung) << fall.meldung;

    // The design point a rule computes to fill a blank fan power does not wait for it.
    EXPECT_EQ(Meldung(mit(&A::Lueftcap, ""), simulation::Umfang::Regel), "");
    // At Enter in the use temperature its rule sets the evaporating temperature from it.
    EXPECT_TRUE(simulation::Box_pruefen(mit(&A::t_nutz, "-20"), &A::t_nutz).empty());
    EXPECT_EQ(simulation::Box_pruefen(mit(&A::dtVerfl, "abc"), &A::dtVerfl).size(), 1u);
    EXPECT_TRUE(simulation::Box_pruefen(mit(&A::dtVerfl, "abc"), &A::Tc).empty());
}

// What a box holds is judged by its row alone: its range, what a blank stands for, and whether this plant reads it.
// Free cooling, the pumps of a brine circuit and the hot water need what they are calculated with; where a plant does
// not read a box, a blank or a 0 is no fault, letters are.
TEST_F(InputCheck, EachBoxIsJudgedByItsRowAndThePlantThatReadsIt) {
    using A = plant::Anlage;
    struct Fall {
        std::function<void(A&)> aendern;
        std::string meldung;  // the line of the message, or nothing
    };
    const auto Sole = [](A& a) { a.Rechart_combo = plant::Wahl::Eintrag(plant::Anlagentyp::Rechart2); };
    const auto adiabat = [](A& a) { a.Vfl_typ = plant::Wahl::Eintrag(plant::Kondensator::Fam2_adiabat); };
    const auto Kuehlturm = [](A& a) { a.Vfl_typ = plant::Wahl::Eintrag(plant::Kondensator::Kuehlturm); };
    const std::string lamellen = "Lamellenabstand: \"";
    const std::string lamellen_bereich = "\" muss über 0 mm liegen und darf 50 mm nicht übersteigen.";
    const std::string freeC = "Temperaturdifferenz Wärmetauscher: \"";
    const std::string freeC_bereich = "\" muss über 0 K liegen und darf 30 K nicht übersteigen.";
    const Fall faelle[] = {
        {box(&A::Lamm_AB_combo, "abc"), lamellen + "abc\" ist keine Zahl."},
        {box(&A::Lamm_AB_combo, ""), lamellen + "\" fehlt."},
        {box(&A::Lamm_AB_combo, "0"), lamellen + "0" + lamellen_bereich},
        {box(&A::Lamm_AB_combo, "-4"), lamellen + "-4" + lamellen_bereich},
        {box(&A::Lamm_AB_combo, "500"), lamellen + "500" + lamellen_bereich},
        {box(&A::Lamm_AB_combo, "12"), ""},
        // A blank free-cooling difference is the 5 K of a file without one; 0 K would cool for nothing, below 0 with
        // air warmer than the medium.
        {mit(freie_Kuehlung, box(&A::dt_freeC, "")), ""},
        {mit(freie_Kuehlung, box(&A::dt_freeC, "0")), freeC + "0" + freeC_bereich},
        {mit(freie_Kuehlung, box(&A::dt_freeC, "-30")), freeC + "-30" + freeC_bereich},
        {mit(freie_Kuehlung, box(&A::dt_freeC, "300")), freeC + "300" + freeC_bereich},
        {mit(freie_Kuehlung, box(&A::Pel_freeCool, "")), "Leistung Lüfter Freie Kühlung: \"\" fehlt."},
        {mit(freie_Kuehlung, box(&A::Pel_freeCool, "0")),
         "Leistung Lüfter Freie Kühlung: \"0\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen."},
        {box(&A::Pel_freeCool, "0"), ""},
        {box(&A::dt_freeC, "abc"), "Temperaturdifferenz Wärmetauscher: \"abc\" ist keine Zahl."},
        // A wetted condenser's water is calculated with the difference, free cooling on or off.
        {box(&A::dt_freeC, "0"), ""},
        {mit(adiabat, box(&A::dt_freeC, "0")), freeC + "0" + freeC_bereich},
        {mit(Kuehlturm, box(&A::dt_freeC, "0")), freeC + "0" + freeC_bereich},
        {mit(Sole, box(&A::PumpCap, "")), "Leistung Sekundärkreis Pumpen: \"\" fehlt."},
        {mit(Sole, box(&A::PumpCap, "0")),
         "Leistung Sekundärkreis Pumpen: \"0\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen."},
        {box(&A::PumpCap, ""), ""},
        {mit([](A& a) { a.WaterCheck = plant::kAn; }, box(&A::T_enth, "60")), "Warmwassermenge: \"\" fehlt."},
        {mit([](A& a) { a.HeizCheck = plant::kAn; }, box(&A::T_heat, "45")), "Heizlast: \"\" fehlt."},
        {mit([](A& a) { a.HeizCheck = plant::kAn; }, box(&A::Q_heat, "1e300")),
         "Heizungsvorlauftemperatur: \"\" fehlt.\r\nHeizlast: \"1e300\" liegt über 100000 kW."},
        {box(&A::t_nutz, "1e300"), "Nutztemperatur Raum/Medium: \"1e300\" liegt über 200 °C."},
        {box(&A::Spezco2emission, ""), "Emission CO2: \"\" fehlt."},
        {box(&A::WartungI, "22 X"), "DOVO-Kälteleistung: \"22 X\" ist keine Zahl."},
        {box(&A::WartungI, ""), ""},
        {box(&A::Leitungsdimension, "2,5"), "Anzahl Verdichter: \"2,5\" ist keine ganze Zahl."},
        // The use temperature an indirect plant's brine difference lies above its evaporating temperature.
        {[](A& a) {
             a.Indir_opt = true;
             a.t0.text = "-12";
             a.t_nutz.text = "30";
         },
         "Nutztemperatur Raum/Medium: \"30\" passt nicht zu Temperatur Verdampfung = \"-12\", Temperaturdifferenz "
         "Solekühler = \"8\" und 6 K Sole, die zusammen 2 °C ergeben."},
        {[](A& a) {
             a.Indir_opt = true;
             a.t0.text = "-12";
             a.t_nutz.text = "2,04";
         },
         ""},
        // A German point before three digits may separate thousands.
        {box(&A::Q0, "1.200"),
         "Kälteleistung: \"1.200\" ist mehrdeutig: der Punkt kann Tausender abtrennen oder Dezimalstellen; bitte "
         "ohne Tausendertrennzeichen schreiben."},
        {box(&A::Q0, "1,200"), ""},
    };
    for (const Fall& fall : faelle) {
        plant::Anlage form = Ausgefuellt("R290", "-10", "40", "25");
        fall.aendern(form);
        EXPECT_EQ(Meldung(form), fall.meldung.empty() ? "" : "Mit diesen Eingaben wird nicht gerechnet:\r\n" + fall.meldung)
            << fall.meldung;
    }

    // In English the comma separates thousands.
    shell::kparam.Sprache = "ENG";
    plant::Anlage pumpe = Ausgefuellt("R290", "-10", "40", "25");
    pumpe.Rechart_combo = plant::Wahl::Eintrag(plant::Anlagentyp::Rechart2);
    pumpe.PumpCap.text = "1,200";
    EXPECT_EQ(Meldung(pumpe), "These inputs cannot be calculated with:\r\nPower secondary circuit Pumps: \"1,200\" is "
                              "ambiguous: the comma may separate thousands or decimals; please write it without a "
                              "thousands separator.");
    for (const char* zahl : {"1.200", "1,2", "1,25", "1,2500", "1200"}) {
        pumpe.PumpCap.text = zahl;
        EXPECT_EQ(Meldung(pumpe), "") << zahl;
    }
    shell::kparam.Sprache = "GER";

    // The design point a rule computes while it sets the temperatures does not compare the use temperature yet.
    plant::Anlage regel = Ausgefuellt("R290", "-10", "40", "25");
    regel.t_nutz.text = "12";
    EXPECT_EQ(Meldung(regel, simulation::Umfang::Regel), "");
}

// Only the input check makes the plant a calculation takes.
static_assert(!std::is_default_constructible_v<simulation::CheckedPlant>);
static_assert(!std::is_constructible_v<simulation::CheckedPlant, const plant::Anlage&>);

// What the check admits is the plant the calculation takes: each number as its row reads it, nothing where the plant
// does not read the box or a blank box is left open; nothing at all for a plant the check refuses.
TEST_F(InputCheck, TheAdmittedPlantHoldsTheNumbersAsItsRowsReadThem) {
    using A = plant::Anlage;
    using C = simulation::CheckedPlant;
    struct Fall {
        std::function<void(A&)> aendern;
        const std::optional<double> C::*zahl;
        std::optional<double> erwartet;
        simulation::Umfang umfang = simulation::Umfang::Befehl;
    };
    const auto gaskuehler = [](A& a) {
        a.KaelteM = "R744";
        a.t0.text = "-6";
        a.Tc.text = "35";
        a.t_nutz.text = "2";
    };
    const auto innen = [](A& a) { a.Vfl_typ = plant::Wahl::Eintrag(plant::Kondensator::Luft_innen); };
    const auto winter = [](const std::string& text) {
        return [=](A& a) { a.WinterRGart = Choice(plant::Liste::Winterregelung, text); };
    };
    const Fall faelle[] = {
        {box(&A::Q0, "25,5"), &C::Q0, 25.5},
        {box(&A::P_gasK, ""), &C::P_gasK, std::nullopt},  // propane has no gas cooler
        {box(&A::P_gasK, "120"), &C::P_gasK, std::nullopt},
        {mit(gaskuehler, box(&A::P_gasK, "")), &C::P_gasK, 95},  // the row's default
        {mit(gaskuehler, box(&A::P_gasK, "120")), &C::P_gasK, 120},
        {box(&A::dt_freeC, "7"), &C::dt_freeC, std::nullopt},
        {mit(freie_Kuehlung, box(&A::dt_freeC, "")), &C::dt_freeC, 5},
        {box(&A::tambient, "20"), &C::tambient, std::nullopt},
        {mit(innen, box(&A::tambient, "20")), &C::tambient, 20},
        {box(&A::kWstunden, ""), &C::kWstunden, std::nullopt},  // left open
        {box(&A::kWstunden, "91000"), &C::kWstunden, 91000},
        {box(&A::dtVerfl, ""), &C::dtVerfl, 0, simulation::Umfang::Regel},
        {winter(" 20 °C"), &C::WinterRGart, 20},
        {winter(""), &C::WinterRGart, 0},
        {winter(texte.WinterRG_ohne_Txt), &C::WinterRGart, std::nullopt},
    };
    for (const Fall& fall : faelle) {
        plant::Anlage form = Ausgefuellt("R290", "-10", "40", "25");
        fall.aendern(form);
        const std::optional<C> geprueft = simulation::CheckPlant(form, fall.umfang);
        ASSERT_TRUE(geprueft) << Meldung(form, fall.umfang);
        EXPECT_EQ((*geprueft).*fall.zahl, fall.erwartet) << Meldung(form);
    }
    plant::Anlage abgelehnt = Ausgefuellt("R290", "-10", "40", "25");
    abgelehnt.dtVerfl.text = "";
    EXPECT_FALSE(simulation::CheckPlant(abgelehnt));
}

TEST_F(InputCheck, EveryReferencePlantAndShippedSamplePasses) {
    for (const char* name : {"propane_air_cooled", "ammonia_brine", "co2_transcritical"})
        EXPECT_EQ(Meldung(Anlage(name)), "") << name;
    int beispiele = 0;
    for (const auto& datei : std::filesystem::directory_iterator(WENDRASOL_DATA_DIR)) {
        if (datei.path().extension() != ".prj") continue;
        ++beispiele;
        const auto eingaben = project::Projekt_lesen(datei.path().string());
        ASSERT_TRUE(eingaben) << datei.path();
        EXPECT_EQ(Meldung(*eingaben), "") << datei.path();
    }
    EXPECT_EQ(beispiele, 6);
}

}  // namespace
