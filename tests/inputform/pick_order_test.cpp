// The order of two picks does not decide the plant. At the first start (no working state) a user types the capacity
// and the pumps and picks the compressor control, then picks the plant type and the refrigerant in either order,
// answering the design-point question with Yes: no pick shows a refusal of a box the user has not reached, both
// orders end in the same plant, and it calculates. On every sample opened, in either language, every two of the
// picks of plant type and refrigerant, refrigerant and condenser, refrigerant and temperature range, condenser and
// temperature range end in the same plant in either order.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "climate/forms/annual_course_dialog.h"
#include "form_session.h"
#include "language_session.h"
#include "inputform/projektdaten.h"
#include "modal_recorder.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "platform/runtime/number_text.h"
#include "program_start.h"
#include "project/plant_record.h"
#include "real_click.h"
#include "sample_projects.h"
#include "shell/language_texts.h"
#include "simulation/cycle_calculation.h"
#include "temp_folder.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::ClickOn;
using testing_ui::Pick;
using testing_ui::TypeAndEnter;

namespace {

struct Ende {
    plant::Anlage anlage;             // after the two picks
    std::vector<std::string> fragen;  // the messages of the picks
    std::vector<std::string> meldungen;  // of the calculation
    std::string LeistZ;
};

// The fields of the field table in which two plants differ, with their texts.
std::string Unterschiede(const plant::Anlage& a, const plant::Anlage& b) {
    std::string text;
    for (const plant::Feld& feld : plant::Felder()) {
        const std::string x = plant::Text(a, feld, shell::texte), y = plant::Text(b, feld, shell::texte);
        if (x != y) text += std::string(feld.name) + ": \"" + x + "\" / \"" + y + "\"; ";
    }
    return text.empty() ? "what the form shows beside the fields" : text;
}

class PickOrderTest : public ::testing::TestWithParam<std::tuple<int, const char*>> {
protected:
    PickOrderTest() {
        modal.antwort = rt::vbYes;
        modal.fenster = [](ui::Form& f) {
            if (auto* j = dynamic_cast<climate::JahresGang*>(&f); j && j->Loaded()) ClickOn(j->OKbutt_l);
        };
    }

    std::vector<std::string> Meldungen() {
        std::vector<std::string> texte;
        for (const rt::MsgBoxRequest& box : modal.boxen) texte.push_back(box.prompt);
        modal.boxen.clear();
        return texte;
    }

    // A first start in the data folder, the boxes the calculation cannot do without, the two picks, and the
    // calculation.
    Ende Waehlen(bool typ_zuerst) {
        testing_files::TempDataFolder daten;
        testing_program::Neu_beginnen("GER");
        const auto form = std::make_unique<inputform::Projektdaten>();
        form->Load();
        form->Show();
        const std::function<void()> typ = [&] {
            Pick(form->Rechart_combo, form->Rechart_combo.List(std::get<0>(GetParam()) - 1));
        };
        const std::function<void()> kaeltemittel = [&] { Pick(form->KaelteM, std::get<1>(GetParam())); };
        TypeAndEnter(form->Q0, "20");
        Ins_Bild(*form, form->RGart);
        Pick(form->RGart, form->RGart.List(0));
        Ins_Bild(*form, form->PumpCap);
        TypeAndEnter(form->PumpCap, "1");
        Ins_Bild(*form, form->KaelteM);
        Meldungen();
        Ende ende;
        (typ_zuerst ? typ : kaeltemittel)();
        (typ_zuerst ? kaeltemittel : typ)();
        ende.anlage = form->Anlage_lesen();
        ende.fragen = Meldungen();
        Ins_Bild(*form, form->Rechbutt_l);
        ClickOn(form->Rechbutt_l);
        ende.meldungen = Meldungen();
        ende.LeistZ = form->LeistZ.Caption();
        form->Hide();
        return ende;
    }

    ModalRecorder modal;
};

TEST_P(PickOrderTest, BothOrdersEndInTheSamePlantThatCalculates) {
    const Ende typ_zuerst = Waehlen(true);
    const Ende kaeltemittel_zuerst = Waehlen(false);
    for (const Ende* ende : {&typ_zuerst, &kaeltemittel_zuerst}) {
        // A pick asks its question of a plant that can be calculated, and refuses nothing.
        for (const std::string& frage : ende->fragen) EXPECT_EQ(frage, simulation::Winterfrage::Text());
        EXPECT_TRUE(ende->meldungen.empty()) << ende->meldungen.front();
        EXPECT_GT(rt::NumberOf(ende->LeistZ), 0);
    }
    // The refrigerant picked after the plant type asks where the plant's winter control is read: not for the
    // cascade type's condenser.
    EXPECT_EQ(typ_zuerst.fragen.empty(), std::get<0>(GetParam()) == 6);
    EXPECT_EQ(typ_zuerst.LeistZ, kaeltemittel_zuerst.LeistZ);
    // The plants, as the calculation reads them, as a project file keeps them and as the form shows them.
    const plant::Anlage& b = kaeltemittel_zuerst.anlage;
    EXPECT_TRUE(plant::Gleiche_Rechnung(typ_zuerst.anlage, b)) << Unterschiede(typ_zuerst.anlage, b);
    EXPECT_EQ(project::Satz_der_Anlage(typ_zuerst.anlage), project::Satz_der_Anlage(b))
        << Unterschiede(typ_zuerst.anlage, b);
    EXPECT_TRUE(typ_zuerst.anlage == b) << Unterschiede(typ_zuerst.anlage, b);
}

INSTANTIATE_TEST_SUITE_P(EveryPlantType, PickOrderTest,
                         ::testing::Combine(::testing::Range(1, 7), ::testing::Values("PROPAN", "AMMONIAK", "CO2")),
                         [](const auto& info) {
                             return "Type" + std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

// The picks whose rules set none of each other's choices: the plant type sets the condenser and the temperature
// range itself, so a plant type picked after them replaces them.
enum class Wahl { Anlagentyp, Kaeltemittel, Verfluessiger, Temperaturbereich };

struct Paar {
    Wahl x, y;
};
constexpr Paar kPaare[] = {{Wahl::Anlagentyp, Wahl::Kaeltemittel},
                           {Wahl::Kaeltemittel, Wahl::Verfluessiger},
                           {Wahl::Kaeltemittel, Wahl::Temperaturbereich},
                           {Wahl::Verfluessiger, Wahl::Temperaturbereich}};

const std::vector<std::string>& Kaeltemittel() {
    static const std::vector<std::string> namen = plant::Listentexte(plant::Liste::Kaeltemittel, {});
    return namen;
}

class OpenedPlantPickOrderTest : public FormSession,
                                 public ::testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    OpenedPlantPickOrderTest() : FormSession(std::get<0>(GetParam())) { modal.antwort = rt::vbYes; }

    ui::ComboBox& Liste(Wahl wahl) {
        switch (wahl) {
        case Wahl::Anlagentyp: return form.Rechart_combo;
        case Wahl::Kaeltemittel: return form.KaelteM;
        case Wahl::Verfluessiger: return form.Vfl_typ;
        case Wahl::Temperaturbereich: return form.Tempbereich;
        }
        return form.KaelteM;
    }
    // How many entries the list offers on the sample: the plant types, the refrigerants, the condensers, the ranges
    // of its application.
    int Eintraege(Wahl wahl) {
        if (wahl == Wahl::Anlagentyp) return 6;
        if (wahl == Wahl::Kaeltemittel) return static_cast<int>(Kaeltemittel().size());
        return Liste(wahl).ListCount();
    }
    // The k-th entry picked in its open list, the list scrolled into the window first; false when the list offers
    // no such entry now.
    bool Waehlen(Wahl wahl, int k) {
        ui::ComboBox& liste = Liste(wahl);
        if (wahl != Wahl::Kaeltemittel && k >= liste.ListCount()) return false;
        const std::string eintrag = wahl == Wahl::Kaeltemittel ? Kaeltemittel()[k] : liste.List(k);
        Zeigen(liste);
        Pick(liste, eintrag);
        return true;
    }
    // The sample opened, then the two picks; the plant they leave.
    std::optional<plant::Anlage> Nacheinander(Wahl erste, int i, Wahl zweite, int j) {
        Projekt_oeffnen(std::get<1>(GetParam()));
        Meldungen();
        if (!Waehlen(erste, i) || !Waehlen(zweite, j)) return std::nullopt;
        // A pick asks the design point's question and refuses nothing.
        for (const std::string& meldung : Meldungen()) EXPECT_EQ(meldung, simulation::Winterfrage::Text());
        return form.Anlage_lesen();
    }
};

// The values a design point gives the plant: the winter control its question proposes and the power of the
// condenser fans' class. A plant the design point cannot calculate (a condensing temperature beyond its
// refrigerant's table, a cascade above its evaporation) keeps those of the last plant it could calculate, whichever
// pick that was; the next pick that leaves a plant it can calculate sets them.
bool Nur_Werte_des_Auslegungspunkts(plant::Anlage a, const plant::Anlage& b) {
    a.WinterRGart = b.WinterRGart;
    a.Lueftcap = b.Lueftcap;
    return a == b;
}

TEST_P(OpenedPlantPickOrderTest, EveryTwoPicksEndInTheSamePlantInEitherOrder) {
    for (const Paar& paar : kPaare) {
        Projekt_oeffnen(std::get<1>(GetParam()));
        const int n = Eintraege(paar.x), m = Eintraege(paar.y);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < m; ++j) {
                SCOPED_TRACE(std::to_string(static_cast<int>(paar.x)) + "/" + std::to_string(static_cast<int>(paar.y)) +
                             " " + std::to_string(i) + "," + std::to_string(j));
                const std::optional<plant::Anlage> xy = Nacheinander(paar.x, i, paar.y, j);
                const std::optional<plant::Anlage> yx = Nacheinander(paar.y, j, paar.x, i);
                if (!xy || !yx) continue;
                if (*xy == *yx) continue;
                EXPECT_TRUE(Nur_Werte_des_Auslegungspunkts(*xy, *yx)) << Unterschiede(*xy, *yx);
                EXPECT_FALSE(form.Auslegungs_COP(form.Anlage)) << Unterschiede(*xy, *yx);
            }
        }
    }
}

// On the propane sample, CO2 picked after the commercial DX type gets what the type gives CO2, as in the other order:
// a gas cooler at 40 °C with its 5 K, t0 2 K higher, partly flooded evaporation at a floating evaporating
// temperature; and both orders calculate the same seasonal ratio.
using CO2AfterThePlantTypeTest = FormSession;
TEST_F(CO2AfterThePlantTypeTest, GetsTheCO2PresetsOfThePlantType) {
    modal.antwort = rt::vbYes;
    std::vector<std::string> LeistZ;
    for (const bool typ_zuerst : {true, false}) {
        Projekt_oeffnen(testing_samples::kPropan);
        const std::function<void()> typ = [&] {
            Zeigen(form.Rechart_combo);
            Pick(form.Rechart_combo, form.Rechart_combo.List(2));
        };
        const std::function<void()> co2 = [&] {
            Zeigen(form.KaelteM);
            Pick(form.KaelteM, "R744");
        };
        (typ_zuerst ? typ : co2)();
        (typ_zuerst ? co2 : typ)();
        EXPECT_EQ(form.Anlage.Vfl_typ, plant::Kondensator::GasK_aussen);
        EXPECT_EQ(form.Tc.Text() + " " + form.dtVerfl.Text() + " " + form.t0.Text(), "40 5 -4");
        EXPECT_EQ(form.Anlage.Combo1, plant::Expansion::Teilueberflutet);
        EXPECT_TRUE(form.Gleitopt.Value());
        Meldungen();
        Zeigen(form.Rechbutt_l);
        ClickOn(form.Rechbutt_l);
        EXPECT_TRUE(Meldungen().empty());
        LeistZ.push_back(form.LeistZ.Caption());
    }
    EXPECT_EQ(LeistZ[0], LeistZ[1]);
    EXPECT_GT(rt::NumberOf(LeistZ[0]), 0);
}

// The CO2 sample in German and English.
class CO2SamplePickTest : public LanguageSession {
protected:
    CO2SamplePickTest() { modal.antwort = rt::vbYes; }

    // The sample opened, the picks made; the calculation's messages, none expected.
    std::vector<std::string> Berechnet(const std::vector<std::function<void()>>& picks) {
        Projekt_oeffnen(GetParam().projekt);
        for (const auto& pick : picks) pick();
        for (const std::string& meldung : Meldungen()) EXPECT_EQ(meldung, simulation::Winterfrage::Text());
        Zeigen(form.Rechbutt_l);
        Berechnen();
        return Meldungen();
    }
    // The pick of an entry by its text, or of the list's k-th entry as the list stands then.
    std::function<void()> Waehlen(ui::ComboBox& liste, const std::string& eintrag) {
        return [this, &liste, eintrag] {
            Zeigen(liste);
            Pick(liste, eintrag);
        };
    }
    std::function<void()> Waehlen(ui::ComboBox& liste, int k) {
        return [this, &liste, k] {
            Zeigen(liste);
            Pick(liste, liste.List(k));
        };
    }
};

// Two picks whose plant the design point's method cannot calculate at its design temperatures, but whose year runs:
// the DX air-conditioning type with R744 (12 / 40 °C, transcritical) and an indoor gas cooler under the range to +4 °C
// (6 / 30 °C, close under the critical point). The condenser fans follow the plant the last pick leaves, through its
// hour of the year at full load and the design condensing temperature: either order ends with the same fan power and
// the same seasonal ratio.
TEST_P(CO2SamplePickTest, TheCondenserFansFollowThePlantTheLastPickLeaves) {
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> paare = {
        {Waehlen(form.Rechart_combo, 4), Waehlen(form.KaelteM, "R744")},
        {Waehlen(form.Vfl_typ, 1), Waehlen(form.Tempbereich, 0)}};
    for (const auto& [x, y] : paare) {
        std::vector<std::string> Lueftcap, LeistZ;
        for (const bool x_zuerst : {true, false}) {
            const std::vector<std::string> meldungen = Berechnet({x_zuerst ? x : y, x_zuerst ? y : x});
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
            Lueftcap.push_back(form.Lueftcap.Text());
            LeistZ.push_back(form.LeistZ.Caption());
        }
        SCOPED_TRACE(form.Rechart_combo.Text() + " / " + form.Vfl_typ.Text() + " / " + form.Tempbereich.Text());
        EXPECT_EQ(Lueftcap[0], Lueftcap[1]);
        EXPECT_GT(rt::NumberOf(Lueftcap[0]), 0);
        EXPECT_EQ(LeistZ[0], LeistZ[1]);
        EXPECT_GT(rt::NumberOf(LeistZ[0]), 0);
    }
}

// A refrigerant other than CO2 picked on the CO2 sample takes its presets' evaporator difference, 8 K for CO2's 6 K;
// the evaporating temperature the sample holds stays, and the use temperature follows the two, 2 °C for the sample's
// 0 °C: the plant calculates after the one pick.
TEST_P(CO2SamplePickTest, ANonCO2RefrigerantKeepsTheUseTemperatureToItsEvaporation) {
    for (const char* kaeltemittel : {"PROPAN", "AMMONIAK", "R290", "R1270"}) {
        SCOPED_TRACE(kaeltemittel);
        const std::vector<std::string> meldungen = Berechnet({Waehlen(form.KaelteM, kaeltemittel)});
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        EXPECT_EQ(form.t0.Text() + " / " + form.DT_v_combo.Text() + " / " + form.t_nutz.Text(), "-6 / 8 / 2");
        EXPECT_GT(rt::NumberOf(form.LeistZ.Caption()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, CO2SamplePickTest,
                         Beide_Sprachen(testing_samples::kCO2.c_str(),
                                        "Sample CO2 transcritical parallel compression.prj"),
                         Sprachname);

INSTANTIATE_TEST_SUITE_P(
    SamplesInBothLanguages, OpenedPlantPickOrderTest,
    ::testing::Combine(::testing::Values("GER", "ENG"),
                       ::testing::Values(testing_samples::kPropan.c_str(), testing_samples::kAmmoniak.c_str(),
                                         testing_samples::kCO2.c_str(), "Sample propane commercial refrigeration.prj",
                                         "Sample ammonia brine process cooling.prj",
                                         "Sample CO2 transcritical parallel compression.prj")),
    [](const auto& info) {
        std::string name = std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
}  // namespace inputform_test
